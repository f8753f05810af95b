"""The installed program: `cmake --install` lays out the programs, their data, the launcher, the
icon, the metainfo, the manual pages and the completions, and the installed programs use the data
folder of their own prefix and no other (none of the source tree).

With QUARLO_INSTALLED_PREFIX set (tools/test-package.sh sets /usr after installing the .deb), the
same checks run against what is installed there instead, leaving its files as they are."""

import configparser
import os
import shutil
import subprocess
import tempfile
import unittest

from harness import AREA_OVERLAY, COPIED, QUARLO_BIN, QuarloTestCase, png_pixels, png_size, sound_span

BUILD_DIR = os.path.dirname(os.path.dirname(os.path.abspath(QUARLO_BIN)))
SOUNDS = ("Basso", "Blow", "Frog", "Funk", "Hero", "Pop", "Sosumi", "Submarine")
APP_ID = "org.quarlo.quarlo"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
BACKGROUND = "Black and White Gradient Macbook Wallpaper_Texture.png"


INSTALLED_PREFIX = os.environ.get("QUARLO_INSTALLED_PREFIX")
own_prefix_only = unittest.skipIf(INSTALLED_PREFIX, "changes files of the prefix")


@unittest.skipUnless((INSTALLED_PREFIX or os.path.isfile(os.path.join(BUILD_DIR, "CMakeCache.txt")))
                     and shutil.which("ffmpeg"), "needs the build tree of QUARLO_BIN and ffmpeg")
class InstallTest(QuarloTestCase):
    sound = True

    @classmethod
    def setUpClass(cls):
        if INSTALLED_PREFIX:
            cls.prefix = INSTALLED_PREFIX
            cls.scratch = tempfile.mkdtemp(prefix="quarlo-installed-")
        else:
            cls.prefix = cls.scratch = tempfile.mkdtemp(prefix="quarlo-install-")
            subprocess.run(["cmake", "--install", BUILD_DIR, "--prefix", cls.prefix], check=True,
                           stdout=subprocess.DEVNULL, timeout=120)
        super().setUpClass()
        cls.desktop.quarlo_bin = os.path.join(cls.prefix, "bin", "quarlo")

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def installed(self, *parts):
        return os.path.join(self.prefix, *parts)

    def test_the_programs_their_data_and_the_desktop_files_are_in_the_usual_places(self):
        for program in ("quarlo", "quarlo-render"):
            self.assertTrue(os.access(self.installed("bin", program), os.X_OK), program)
        for name in SOUNDS:
            self.assertTrue(os.path.isfile(self.installed("share", "quarlo", "sounds", name + ".oga")), name)
        self.assertTrue(os.path.isfile(self.installed("share", "quarlo", "public", BACKGROUND)))
        desktop = configparser.ConfigParser(interpolation=None)
        desktop.optionxform = str
        desktop.read(self.installed("share", "applications", APP_ID + ".desktop"))
        entry = desktop["Desktop Entry"]
        self.assertEqual((entry["Type"], entry["Exec"], entry["Icon"]), ("Application", "quarlo", APP_ID))
        self.assertEqual(desktop["Desktop Action CaptureArea"]["Exec"], "quarlo --capture-area")
        icons = self.installed("share", "icons", "hicolor")
        self.assertTrue(os.path.isfile(os.path.join(icons, "scalable", "apps", APP_ID + ".svg")))
        for size in ICON_SIZES:
            self.assertTrue(os.path.isfile(os.path.join(icons, "%dx%d" % (size, size), "apps", APP_ID + ".png")), size)
        self.assertTrue(os.path.isfile(self.installed("share", "metainfo", APP_ID + ".metainfo.xml")))
        for page in ("quarlo.1.gz", "quarlo-render.1.gz"):
            self.assertTrue(os.path.isfile(self.installed("share", "man", "man1", page)), page)
        share = self.installed("share")
        for path in ("bash-completion/completions/quarlo", "bash-completion/completions/quarlo-render",
                     "zsh/%s/_quarlo" % self.zsh_folder(), "zsh/%s/_quarlo-render" % self.zsh_folder(),
                     "fish/vendor_completions.d/quarlo.fish", "fish/vendor_completions.d/quarlo-render.fish"):
            self.assertTrue(os.path.isfile(os.path.join(share, path)), path)
        # The application icon is not copied into the program's own data folder as well.
        self.assertFalse(os.path.exists(self.installed("share", "quarlo", "icons", "app")))

    def zsh_folder(self):
        return "vendor-completions" if self.prefix.rstrip("/").endswith("/usr") else "site-functions"

    def test_quarlo_render_takes_the_default_background_from_its_own_prefix_only(self):
        work = tempfile.mkdtemp(dir=self.scratch)
        shot = os.path.join(work, "shot.png")
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "color=c=red:s=64x48", "-frames:v", "1",
                        shot], check=True, timeout=60)

        def padding_pixel():
            out = os.path.join(work, "out.png")
            r = subprocess.run([self.installed("bin", "quarlo-render"), shot, out], capture_output=True, text=True,
                               timeout=60)
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(out, "rb") as f:
                data = f.read()
            # Left of the picture, in the padding, away from the canvas's rounded corners.
            middle = png_size(data)[1] // 2
            return png_pixels(data, max_rows=middle + 1)[2][middle][4]

        installed = self.installed("share", "quarlo", "public", BACKGROUND)
        with_background = padding_pixel()
        r, g, b, _ = with_background
        self.assertLess(max(r, g, b) - min(r, g, b), 12, "the grey texture: %r" % (with_background,))
        if INSTALLED_PREFIX:
            return
        # The same grey texture the source tree holds; without the installed copy it is not used.
        os.rename(installed, installed + ".away")
        try:
            without_background = padding_pixel()
        finally:
            os.rename(installed + ".away", installed)
        self.assertNotEqual(without_background, with_background)

    def test_the_installed_program_speaks_the_chosen_language_and_plays_its_sound(self):
        d = self.desktop
        d.write_settings({"soundEffectsEnabled": True, "soundEffectsVolume": 1.0, "captureSound": "Frog"})
        d.start_quarlo(extra_env={"LANGUAGE": "de"})
        recorder = d.start_recording()
        try:
            self.assertEqual(d.quarlo_command("--capture-area").returncode, 0)
            d.wait_window(AREA_OVERLAY)
            d.drag(200, 150, 600, 450)
            d.wait_window("Kopiert", timeout=10)
            d.wait_until(lambda: sound_span(recorder.audio()), 20, "the capture sound in the sink")
        finally:
            recorder.stop()

    @own_prefix_only
    def test_the_installed_program_plays_the_sound_of_its_own_data_folder(self):
        # A sound of 2 s in place of the installed "Hero" (the shipped one lasts under a second).
        installed_hero = self.installed("share", "quarlo", "sounds", "Hero.oga")
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=660:duration=2",
                        "-c:a", "libvorbis", "-f", "ogg", installed_hero], check=True, timeout=60)
        d = self.desktop
        d.write_settings({"soundEffectsEnabled": True, "soundEffectsVolume": 1.0, "captureSound": "Hero"})
        d.start_quarlo()
        recorder = d.start_recording()
        try:
            self.assertEqual(d.quarlo_command("--capture-area").returncode, 0)
            d.wait_window(AREA_OVERLAY)
            d.drag(200, 150, 600, 450)
            d.wait_window(COPIED)

            def ended():
                span = sound_span(recorder.audio())
                return span if span and recorder.seconds() - span[1] >= 0.5 else None

            first, last = d.wait_until(ended, 20, "the sound in the sink")
        finally:
            recorder.stop()
        self.assertGreater(last - first, 1.5, "the installed file played")


if __name__ == "__main__":
    unittest.main()
