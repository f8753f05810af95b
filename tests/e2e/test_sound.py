"""Capture sounds: a capture plays the chosen sound into the null sink at the chosen volume, and
nothing when sound effects are off."""

import threading
import unittest

from harness import AREA_OVERLAY, QuarloTestCase, peak

# Long enough to span the whole capture; the null sink's monitor may deliver slower than real
# time while nothing plays, so the recording only ever lasts longer than asked.
RECORD_SECONDS = 3.0


class SoundTest(QuarloTestCase):
    sound = True

    def capture_while_recording(self):
        """Records the sink while one area capture runs; returns the raw audio."""
        d = self.desktop
        audio = {}
        recorder = threading.Thread(target=lambda: audio.setdefault("raw", d.record_sink(RECORD_SECONDS)))
        recorder.start()
        try:
            self.assertEqual(d.quarlo_command("--capture-area").returncode, 0)
            d.wait_window(AREA_OVERLAY)
            d.drag(200, 150, 600, 450)
            d.wait_window("copied")
        finally:
            recorder.join()
        return audio.get("raw", b"")

    def test_capture_plays_the_chosen_sound_at_the_chosen_volume(self):
        d = self.desktop
        d.write_settings({"soundEffectsEnabled": True, "soundEffectsVolume": 1.0, "captureSound": "Hero"})
        d.start_quarlo()
        loud = peak(self.capture_while_recording())
        self.assertGreater(loud, 3000, "the sound reaches the sink")

        # The pipeline reads the settings afresh for every capture.
        d.wait_no_window("copied", timeout=8)
        d.write_settings({"soundEffectsEnabled": True, "soundEffectsVolume": 0.25, "captureSound": "Hero"})
        quiet = peak(self.capture_while_recording())
        # 0.25 is -12 dB, a quarter of the amplitude.
        self.assertGreater(quiet, 0, "a quiet sound still plays")
        self.assertAlmostEqual(quiet / loud, 0.25, delta=0.08)

    def test_no_sound_when_sound_effects_are_off(self):
        d = self.desktop
        d.write_settings({"soundEffectsEnabled": False, "soundEffectsVolume": 1.0, "captureSound": "Hero"})
        d.start_quarlo()
        self.assertEqual(peak(self.capture_while_recording()), 0)


if __name__ == "__main__":
    unittest.main()
