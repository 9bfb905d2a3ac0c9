// Integers as decimal text, as the stylesheet, the breakpoint map and the
// property editor write them.
#include "core/DecimalText.h"

#include <climits>
#include <gtest/gtest.h>

namespace {
TEST(DecimalText, IntegersAreWrittenAsPlainDecimals) {
    const struct {
        int value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {-3, "-3"},
        {480, "480"},
        {-17, "-17"},
        {1000000, "1000000"},
        {INT_MAX, "2147483647"},
        {INT_MIN, "-2147483648"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToUtf8(FormatInt(c.value).view()), c.text) << c.value;
}
} // namespace
