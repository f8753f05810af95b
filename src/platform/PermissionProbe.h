#pragma once
// Cheap checks, never prompting, of the two things capture needs: whether global key presses can
// reach the program ("accessibility trust": an X11 session, or a Wayland session whose desktop
// portal binds shortcuts) and whether the screen can be captured ("screen recording": an X11
// display is reachable, or in a Wayland session a desktop portal is). Tests inject their own probe.
#include <memory>

namespace quarlo {

class KeyGrabber;

class PermissionProbe {
public:
    virtual ~PermissionProbe() = default;
    virtual bool accessibilityTrusted() const = 0;
    virtual bool screenRecordingGranted() const = 0;
    // Whether a later check could answer differently. Where it cannot, whoever watches the
    // answers reads them once and stops polling.
    virtual bool answersCanChange() const { return true; }
};

// The probe of this session. In a Wayland session keys reach the program where `grabber` (the
// session's own, which outlives the probe) is available.
std::unique_ptr<PermissionProbe> createPermissionProbe(const KeyGrabber &grabber);

} // namespace quarlo
