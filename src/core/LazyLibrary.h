#pragma once
// Shared libraries opened on their first use instead of at program start.
//
// A library linked the usual way is mapped and relocated before main() runs, by every start of
// the program, even when only a rare path calls it (FFmpeg and libheif for the editor's
// backgrounds, libcanberra for sounds). Instead, a file of the layer that uses the library
// defines each function that layer calls with the header's own signature (the compiler rejects a
// mismatch) and forwards it to the real one, looked up once: QUARLO_LAZY_FORWARD. The library is
// then no link dependency at all (the programs link with --as-needed).
//
// Guarantees:
// - lazySymbol opens each library once, by whichever thread asks first, never closes it, and
//   answers the symbol, or nullptr when the library or the symbol is missing. Thread-safe.
// - A forwarded function looks its symbol up once; when it is missing it answers `fallback`
//   (nothing for a void function), which each caller picks as that library's own failure, so a
//   missing library reads as a failed call.
// - Variadic functions cannot be forwarded; callers use a library's non-variadic forms.
namespace quarlo {

void *lazySymbol(const char *soname, const char *symbol);

} // namespace quarlo

#define QUARLO_LAZY_FORWARD(soname, R, name, params, args, ...)                                              \
    extern "C" R name params {                                                                               \
        static const auto real = reinterpret_cast<decltype(&name)>(quarlo::lazySymbol(soname, #name));       \
        if (!real)                                                                                           \
            return __VA_ARGS__;                                                                              \
        return real args;                                                                                    \
    }
