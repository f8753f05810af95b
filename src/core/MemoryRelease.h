#pragma once
// Gives memory that was freed back to the system. glibc keeps freed blocks in its arenas (one per
// thread that allocated), so after an editor session the idle tray process would stay at the
// size of its busiest moment; malloc_trim returns the free pages of every arena. Harmless where
// the C library has no such call.
#include <cstddef>

namespace quarlo {

namespace MemoryRelease {
// Pixel buffers of a megabyte or more get pages of their own, returned whole when freed. glibc
// otherwise raises that threshold to the largest block freed so far (up to 32 MB), so after one
// editor session every picture buffer lands in the heap, where fragments keep it resident.
// The render threads allocate little besides those buffers, so they share a few arenas rather
// than each keeping one of its own, whose freed fragments would stay resident while the tray
// process idles.
// Call once at start-up, before other threads run.
void configureAllocator();
// Returns the free heap pages now; cheap when little is free.
void giveBackFreedMemory();
// The process's resident memory in bytes (0 where unknown).
std::size_t residentBytes();
} // namespace MemoryRelease

} // namespace quarlo
