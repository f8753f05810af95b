#pragma once
// The fixed correspondence between the stored modifier bits and the X11 core modifier masks:
// Shift <-> ShiftMask, Control <-> ControlMask, Alt <-> Mod1, Super <-> Mod4.
// Caps Lock (LockMask) and Num Lock (Mod2) never take part in a grab; grabs are made once for
// each of their four combinations instead.
#include <array>
#include <cstdint>

namespace quarlo {

namespace X11Mask {
inline constexpr std::uint16_t Shift = 1 << 0;
inline constexpr std::uint16_t Lock = 1 << 1;
inline constexpr std::uint16_t Control = 1 << 2;
inline constexpr std::uint16_t Mod1 = 1 << 3;
inline constexpr std::uint16_t Mod2 = 1 << 4;
inline constexpr std::uint16_t Mod4 = 1 << 6;
} // namespace X11Mask

// The X mask for the Shift/Control/Alt/Super bits of `flags`; other bits are dropped.
std::uint16_t x11ModifiersFromFlags(std::uint64_t flags);
// The stored modifier word for an X event state: the four bits, Caps Lock as LockFlag::CapsLock.
std::uint64_t modifierFlagsFromX11State(std::uint16_t state);

// The lock combinations a grab is repeated for, so that neither lock state blocks a match.
inline constexpr std::array<std::uint16_t, 4> x11LockVariants = {0, X11Mask::Lock, X11Mask::Mod2,
                                                                 X11Mask::Lock | X11Mask::Mod2};

} // namespace quarlo
