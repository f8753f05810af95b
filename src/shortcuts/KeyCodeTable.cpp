#include "shortcuts/KeyCodeTable.h"

std::optional<int> evdevFromVirtualKey(std::uint16_t) { return std::nullopt; }
std::optional<std::uint16_t> virtualKeyFromEvdev(int) { return std::nullopt; }
