"""The launcher, the AppStream metainfo, the icons, the manual pages and the shell completions:
each passes its validator, and the completions offer what the programs' --help texts list."""

import glob
import gzip
import os
import re
import shutil
import struct
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ET

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RESOURCES = os.path.join(ROOT, "resources")
COMPLETIONS = os.path.join(RESOURCES, "completions")
APP_ID = os.environ.get("QUARLO_APP_ID", "org.quarlo.quarlo")
QUARLO_BIN = os.environ.get("QUARLO_BIN", os.path.join(ROOT, "build", "bin", "quarlo"))
RENDER_BIN = os.environ.get("QUARLO_RENDER_BIN", os.path.join(ROOT, "build", "bin", "quarlo-render"))
MAN_DIR = os.environ.get("QUARLO_MAN_DIR", os.path.join(ROOT, "build", "man"))
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)


def run(argv, **kwargs):
    return subprocess.run(argv, capture_output=True, text=True, timeout=60, **kwargs)


def help_options(program):
    """The options a --help text lists: every "-x" or "--word" at the start of an indented line, and
    the Qt options it names."""
    text = run([program, "--help"]).stdout
    options = set()
    for line in text.splitlines():
        match = re.match(r"\s+(-\w)?(?:,\s*)?(--[\w-]+)?", line)
        if match:
            options.update(o for o in match.groups() if o)
    options.update(re.findall(r"(?<![\w-])(-(?:platform|display|style))\b", text))
    return options


class LauncherAndMetainfo(unittest.TestCase):
    def test_the_desktop_entry_passes_desktop_file_validate(self):
        r = run(["desktop-file-validate", os.path.join(RESOURCES, APP_ID + ".desktop")])
        self.assertEqual((r.returncode, r.stdout + r.stderr), (0, ""))

    def test_the_metainfo_passes_appstreamcli_and_names_this_release(self):
        path = os.path.join(RESOURCES, APP_ID + ".metainfo.xml")
        r = run(["appstreamcli", "validate", "--no-net", "--pedantic", "--no-color", path])
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
        self.assertNotRegex(r.stdout, r"(?m)^[EWIP]:", r.stdout)
        root = ET.parse(path).getroot()
        self.assertEqual(root.findtext("id"), APP_ID)
        self.assertEqual(root.find("launchable").text, APP_ID + ".desktop")
        newest = root.find("releases/release")
        self.assertEqual(newest.get("version"), os.environ.get("QUARLO_VERSION", newest.get("version")))
        self.assertRegex(newest.get("date"), r"^\d{4}-\d\d-\d\d$")
        self.assertIsNotNone(root.find("content_rating"))
        # Each screenshot is a picture the harness made, kept beside the metainfo in doc/.
        for image in root.iter("image"):
            local = os.path.join(ROOT, "doc", "screenshots", os.path.basename(image.text))
            with open(local, "rb") as f:
                head = f.read(24)
            self.assertEqual(head[:8], b"\x89PNG\r\n\x1a\n", local)
            self.assertEqual(struct.unpack(">II", head[16:24]), (int(image.get("width")), int(image.get("height"))))


class Icons(unittest.TestCase):
    def test_every_hicolor_png_has_the_size_of_its_folder(self):
        for size in ICON_SIZES:
            path = os.path.join(RESOURCES, "icons", "app", "hicolor", "%dx%d" % (size, size), "apps", APP_ID + ".png")
            with open(path, "rb") as f:
                head = f.read(26)
            self.assertEqual(struct.unpack(">II", head[16:24]), (size, size), path)
            self.assertEqual(head[25], 6, "RGBA: %s" % path)  # colour type 6, transparent around the tile

    def test_the_svg_is_well_formed_and_square(self):
        root = ET.parse(os.path.join(RESOURCES, "icons", "app", APP_ID + ".svg")).getroot()
        self.assertEqual(root.get("viewBox"), "0 0 128 128")


class ManualPages(unittest.TestCase):
    def test_both_pages_are_built_and_render_without_groff_warnings(self):
        for page in ("quarlo.1", "quarlo-render.1"):
            with gzip.open(os.path.join(MAN_DIR, page + ".gz"), "rt") as f:
                source = f.read()
            self.assertIn(".TH \"%s\" \"1\"" % page[:-2], source)
            r = run(["groff", "-man", "-ww", "-z", "-Tutf8"], input=source)
            self.assertEqual((r.returncode, r.stderr), (0, ""), page)

    def test_each_page_names_every_option_of_its_help_text(self):
        for program, page in ((QUARLO_BIN, "quarlo.1"), (RENDER_BIN, "quarlo-render.1")):
            with gzip.open(os.path.join(MAN_DIR, page + ".gz"), "rt") as f:
                text = f.read().replace("\\-", "-")
            for option in help_options(program):
                self.assertIn(option, text, "%s in %s" % (option, page))


@unittest.skipUnless(shutil.which("bash"), "needs bash")
class BashCompletion(unittest.TestCase):
    def complete(self, script, *words):
        """What the completion function offers for the command line `words` (the last is the word
        being completed)."""
        function = "_quarlo" if script == "quarlo" else "_quarlo_render"
        quoted = " ".join("'%s'" % w for w in words)
        program = ("compopt() { :; }; source '%s'; COMP_WORDS=(%s); COMP_CWORD=%d; %s; "
                   "printf '%%s\\n' \"${COMPREPLY[@]}\"" % (os.path.join(COMPLETIONS, "bash", script), quoted,
                                                            len(words) - 1, function))
        r = run(["bash", "--norc", "--noprofile", "-c", program], cwd=self.folder)
        self.assertEqual(r.returncode, 0, r.stderr)
        return [line for line in r.stdout.splitlines() if line]

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="quarlo-completion-")
        self.addCleanup(shutil.rmtree, self.folder)
        for name in ("style.json", "shot.png", "notes.txt"):
            open(os.path.join(self.folder, name), "w").close()

    def test_quarlo(self):
        self.assertEqual(set(self.complete("quarlo", "quarlo", "")), help_options(QUARLO_BIN))
        self.assertEqual(self.complete("quarlo", "quarlo", "--capture-w"), ["--capture-window"])
        # One action per call: after one, only Qt's options are left.
        self.assertEqual(set(self.complete("quarlo", "quarlo", "--quit", "-")), {"-platform", "-display", "-style"})
        self.assertEqual(self.complete("quarlo", "quarlo", "-platform", "way"), ["wayland"])

    def test_quarlo_render(self):
        self.assertEqual(set(self.complete("quarlo-render", "quarlo-render", "-")), help_options(RENDER_BIN) | {"--"})
        self.assertEqual(self.complete("quarlo-render", "quarlo-render", "--style", ""), ["style.json"])
        self.assertEqual(self.complete("quarlo-render", "quarlo-render", "--scale", ""), [])
        self.assertEqual(set(self.complete("quarlo-render", "quarlo-render", "--style", "style.json", "")),
                         {"style.json", "shot.png", "notes.txt"})


@unittest.skipUnless(shutil.which("fish"), "needs fish")
class FishCompletion(unittest.TestCase):
    def complete(self, script, line):
        r = run(["fish", "--no-config", "-c", "source '%s'; complete -C'%s'" % (
            os.path.join(COMPLETIONS, "fish", script + ".fish"), line)])
        self.assertEqual(r.returncode, 0, r.stderr)
        return {entry.split("\t")[0] for entry in r.stdout.splitlines()}

    def test_both_programs(self):
        self.assertLessEqual(help_options(QUARLO_BIN), self.complete("quarlo", "quarlo -"))
        self.assertEqual(self.complete("quarlo", "quarlo --quit -"), {"-platform", "-display", "-style", "-stylesheet",
                                                                    "-reverse"})
        self.assertEqual(self.complete("quarlo", "quarlo -style F"), {"Fusion"})
        self.assertEqual(self.complete("quarlo-render", "quarlo-render -"), help_options(RENDER_BIN))


@unittest.skipUnless(shutil.which("zsh"), "needs zsh")
class ZshCompletion(unittest.TestCase):
    def test_both_functions_load_for_their_programs(self):
        folder = os.path.join(COMPLETIONS, "zsh")
        for script in glob.glob(os.path.join(folder, "_*")):
            r = run(["zsh", "-n", script])
            self.assertEqual((r.returncode, r.stderr), (0, ""), script)
        r = run(["zsh", "-f", "-c", "fpath=(%s $fpath); autoload -Uz compinit; compinit -u -D; "
                 "print -- ${_comps[quarlo]} ${_comps[quarlo-render]}" % folder])
        self.assertEqual(r.stdout.split(), ["_quarlo", "_quarlo-render"], r.stderr)

    def test_every_option_of_the_help_texts_is_offered(self):
        for program, script in ((QUARLO_BIN, "_quarlo"), (RENDER_BIN, "_quarlo-render")):
            with open(os.path.join(COMPLETIONS, "zsh", script)) as f:
                text = f.read()
            for option in help_options(program):
                self.assertRegex(text, r"[\s\"'({,)]%s[\[},]" % re.escape(option), "%s in %s" % (option, script))


if __name__ == "__main__":
    unittest.main()
