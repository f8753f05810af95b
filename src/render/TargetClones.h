#pragma once
// QUARLO_AVX2_CLONES marks a hot loop to be compiled twice, for AVX2 and for the baseline, with
// the choice made once at load time. It expands to nothing where that cannot work: off x86-64
// (aarch64 has no such clones), under ThreadSanitizer (whose runtime is not ready when the ifunc
// resolvers run before main), and when the build turns it off (QUARLO_NO_TARGET_CLONES).

#if defined(__SANITIZE_THREAD__)
#define QUARLO_TSAN_BUILD 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define QUARLO_TSAN_BUILD 1
#endif
#endif

#if defined(__x86_64__) && !defined(QUARLO_NO_TARGET_CLONES) && !defined(QUARLO_TSAN_BUILD)
#define QUARLO_AVX2_CLONES __attribute__((target_clones("avx2", "default")))
// Loops written with AVX2 intrinsics, chosen at run time, where the compiler's own vectors fall
// short (sums of absolute bytes, say).
#define QUARLO_AVX2_PATHS 1
#else
#define QUARLO_AVX2_CLONES
#define QUARLO_AVX2_PATHS 0
#endif
