#pragma once

namespace quarlo {

// The durations of a toast's life, in milliseconds. Tests shrink them; the program uses the
// defaults.
struct ToastTiming {
    int fadeIn = 200;
    int plainDisplay = 1800;
    int interactiveDisplay = 3000;
    int fadeOut = 300;

    bool operator==(const ToastTiming &) const = default;
};

} // namespace quarlo
