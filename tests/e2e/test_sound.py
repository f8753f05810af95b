"""Capture sounds: a capture plays the chosen sound into the null sink at the chosen volume, and
nothing when sound effects are off."""

import unittest

from harness import AREA_OVERLAY, COPIED, QuarloTestCase, peak, sound_span

# Silence after a sound before it counts as finished, and how long a capture that should stay
# silent is listened to after its toast (the sound would start before the toast).
TRAILING_SILENCE = 0.5
LISTEN_AFTER_TOAST = 2.0


class SoundTest(QuarloTestCase):
    sound = True

    def capture(self):
        d = self.desktop
        self.assertEqual(d.quarlo_command("--capture-area").returncode, 0)
        d.wait_window(AREA_OVERLAY)
        d.drag(200, 150, 600, 450)
        d.wait_window(COPIED)

    def capture_with_sound(self):
        """Records one area capture until its sound has ended; returns the raw audio."""
        d = self.desktop
        recorder = d.start_recording()
        try:
            self.capture()

            def finished():
                audio = recorder.audio()
                span = sound_span(audio)
                return span is not None and recorder.seconds() - span[1] >= TRAILING_SILENCE

            d.wait_until(finished, 15, "the capture sound in the sink")
        finally:
            audio = recorder.stop()
        return audio

    def test_capture_plays_the_chosen_sound_at_the_chosen_volume(self):
        d = self.desktop
        d.write_settings({"soundEffectsEnabled": True, "soundEffectsVolume": 1.0, "captureSound": "Hero"})
        d.start_quarlo()
        loud = peak(self.capture_with_sound())
        self.assertGreater(loud, 3000, "the sound reaches the sink")

        # The pipeline reads the settings afresh for every capture.
        d.wait_no_window(COPIED, timeout=8)
        d.write_settings({"soundEffectsEnabled": True, "soundEffectsVolume": 0.25, "captureSound": "Hero"})
        quiet = peak(self.capture_with_sound())
        # 0.25 is -12 dB, a quarter of the amplitude.
        self.assertAlmostEqual(quiet / loud, 0.25, delta=0.08)

    def test_the_sound_library_and_the_decoders_are_loaded_on_first_use_only(self):
        d = self.desktop
        d.write_settings({"soundEffectsEnabled": True, "soundEffectsVolume": 1.0, "captureSound": "Pop"})
        app = d.start_quarlo()

        def mapped(name):
            with open("/proc/%d/maps" % app.pid) as maps:
                return any(("/" + name) in line for line in maps)

        for library in ("libcanberra.so", "libavcodec.so", "libavformat.so", "libheif.so"):
            self.assertFalse(mapped(library), library + " at start")
        self.capture_with_sound()
        self.assertTrue(mapped("libcanberra.so"))

    def test_no_sound_when_sound_effects_are_off(self):
        d = self.desktop
        d.write_settings({"soundEffectsEnabled": False, "soundEffectsVolume": 1.0, "captureSound": "Hero"})
        d.start_quarlo()
        recorder = d.start_recording()
        try:
            self.capture()
            heard_until = recorder.seconds() + LISTEN_AFTER_TOAST
            d.wait_until(lambda: recorder.seconds() >= heard_until, 20, "the recording to go on")
        finally:
            audio = recorder.stop()
        self.assertEqual(peak(audio), 0)


if __name__ == "__main__":
    unittest.main()
