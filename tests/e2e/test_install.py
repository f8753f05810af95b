"""The installed program: `cmake --install` lays out the program, its data and its launcher, and the
installed program plays the sounds of its own data folder rather than the source tree's."""

import configparser
import os
import shutil
import subprocess
import tempfile
import unittest

from harness import AREA_OVERLAY, COPIED, QUARLO_BIN, QuarloTestCase, sound_span

BUILD_DIR = os.path.dirname(os.path.dirname(os.path.abspath(QUARLO_BIN)))
SOUNDS = ("Basso", "Blow", "Frog", "Funk", "Hero", "Pop", "Sosumi", "Submarine")


@unittest.skipUnless(os.path.isfile(os.path.join(BUILD_DIR, "CMakeCache.txt")) and shutil.which("ffmpeg"),
                     "needs the build tree of QUARLO_BIN and ffmpeg")
class InstallTest(QuarloTestCase):
    sound = True

    @classmethod
    def setUpClass(cls):
        cls.prefix = tempfile.mkdtemp(prefix="quarlo-install-")
        subprocess.run(["cmake", "--install", BUILD_DIR, "--prefix", cls.prefix], check=True,
                       stdout=subprocess.DEVNULL, timeout=120)
        super().setUpClass()

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        shutil.rmtree(cls.prefix, ignore_errors=True)

    def installed(self, *parts):
        return os.path.join(self.prefix, *parts)

    def test_the_program_its_data_and_its_launcher_are_in_the_usual_places(self):
        self.assertTrue(os.access(self.installed("bin", "quarlo"), os.X_OK))
        for name in SOUNDS:
            self.assertTrue(os.path.isfile(self.installed("share", "quarlo", "sounds", name + ".oga")), name)
        self.assertTrue(os.path.isfile(self.installed(
            "share", "quarlo", "public", "Black and White Gradient Macbook Wallpaper_Texture.png")))
        self.assertTrue(os.path.isfile(self.installed("share", "icons", "hicolor", "scalable", "apps", "quarlo.svg")))
        desktop = configparser.ConfigParser(interpolation=None)
        desktop.optionxform = str
        desktop.read(self.installed("share", "applications", "quarlo.desktop"))
        entry = desktop["Desktop Entry"]
        self.assertEqual((entry["Type"], entry["Exec"], entry["Icon"]), ("Application", "quarlo", "quarlo"))
        self.assertEqual(desktop["Desktop Action CaptureArea"]["Exec"], "quarlo --capture-area")

    def test_the_installed_program_plays_the_sound_of_its_own_data_folder(self):
        # A sound of 2 s in place of the installed "Hero" (the shipped one lasts under a second).
        installed_hero = self.installed("share", "quarlo", "sounds", "Hero.oga")
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=660:duration=2",
                        "-c:a", "libvorbis", "-f", "ogg", installed_hero], check=True, timeout=60)
        d = self.desktop
        d.write_settings({"soundEffectsEnabled": True, "soundEffectsVolume": 1.0, "captureSound": "Hero"})
        d.quarlo_bin = self.installed("bin", "quarlo")
        try:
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
        finally:
            d.quarlo_bin = QUARLO_BIN
        self.assertGreater(last - first, 1.5, "the installed file played")


if __name__ == "__main__":
    unittest.main()
