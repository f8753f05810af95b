#pragma once
// System-wide key grabs. A grab claims one key combination (evdev key code plus the Shift,
// Control, Alt and Super bits of the stored modifier word) for this program on the whole
// desktop, whichever window has focus and whatever the Caps Lock and Num Lock states. Presses of
// a grabbed key are handed to the grab's callback on the main thread, after the native event
// handling has returned. ungrab releases exactly what one grab took.
//
// The application object owns the grabber createKeyGrabber chooses for this session and hands it
// to what grabs; tests pass their own.
#include "platform/KeyPress.h"
#include "platform/SessionType.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace quarlo {

class KeyGrabber {
public:
    using Token = std::uint64_t;
    using Callback = std::function<void(const KeyPress &)>;

    enum class Failure {
        None,
        Unavailable,        // this session offers no global grabs
        HeldByOtherProgram, // another client grabbed the combination first
        UnknownKey,         // the key has no code on this desktop
        Failed,             // any other refusal
    };
    struct Result {
        std::optional<Token> token;
        Failure failure = Failure::None;
    };

    virtual ~KeyGrabber() = default;

    virtual bool isAvailable() const = 0;
    // Whether a grab takes hold at once and without asking anybody, so one can be held for a few
    // seconds (Escape during a countdown). A desktop that binds grabs through a dialog cannot.
    virtual bool grabsAtOnce() const { return false; }
    // The callback receives every press of the grabbed key while the grab lasts.
    virtual Result grab(int evdevCode, std::uint64_t modifierFlags, Callback callback) = 0;
    // Unknown or already released tokens are ignored.
    virtual void ungrab(Token token) = 0;
    // Names a grab for desktops that list the shortcuts programs hold: a stable `id` and a
    // description for people. Grabbers that need no names ignore it.
    virtual void describe(Token token, const QString &id, const QString &description) {
        (void)token, (void)id, (void)description;
    }
};

// The X11 grabber on an X11 session; in a Wayland session the desktop portal's GlobalShortcuts
// where the portal offers them, else the null grabber with one notice on stderr telling the user
// to bind the capture commands in the desktop's own settings; elsewhere the null grabber.
std::unique_ptr<KeyGrabber> createKeyGrabber(SessionType session);

// A session without global grabs: every grab fails as unavailable.
class NullKeyGrabber final : public KeyGrabber {
public:
    bool isAvailable() const override { return false; }
    Result grab(int, std::uint64_t, Callback) override { return {std::nullopt, Failure::Unavailable}; }
    void ungrab(Token) override {}
};

} // namespace quarlo
