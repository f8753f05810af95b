#include "core/LazyLibrary.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace quarlo;

// Declared by hand, as a library's header would: the forwards below are checked against these.
extern "C" const char *zlibVersion(void);
extern "C" int quarlo_absent_function(int value);

QUARLO_LAZY_FORWARD("libz.so.1", const char *, zlibVersion, (void), (), nullptr)
QUARLO_LAZY_FORWARD("libquarlo-absent.so.0", int, quarlo_absent_function, (int value), (value), -value)

TEST(LazyLibrary, AnswersTheSymbolOrNothing) {
    void *first = quarlo::lazySymbol("libc.so.6", "strlen");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(quarlo::lazySymbol("libc.so.6", "strlen"), first);
    EXPECT_EQ(quarlo::lazySymbol("libc.so.6", "quarlo_no_such_symbol"), nullptr);
    EXPECT_EQ(quarlo::lazySymbol("libquarlo-absent.so.0", "strlen"), nullptr);
}

TEST(LazyLibrary, ForwardsToTheLibraryOrAnswersTheFallback) {
    const char *version = zlibVersion();
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(std::strncmp(version, "1.", 2), 0) << version;
    EXPECT_EQ(quarlo_absent_function(5), -5);
}
