// The host's shared text helpers: replacements that do not feed on their own
// output, case handling that leaves every byte outside A to Z alone, and
// hexadecimal digits of either case with nothing just outside their ranges.
#include "host/publish/TextUtilities.h"

#include <gtest/gtest.h>
#include <utility>

namespace {
TEST(TextUtilities, ReplaceAllReplacesEachOccurrenceOnce) {
    struct Case {
        std::string text, from, to, expected;
    };
    const Case cases[] = {
        {"$ID$ and $ID$", "$ID$", "Lumivex1", "Lumivex1 and Lumivex1"},
        {"$ID$", "$ID$", "[$ID$]", "[$ID$]"}, // the replacement holds the pattern
        {"aaa", "a", "aa", "aaaaaa"},
        {"$ID$$ID$.x $ID", "$ID$", "Lumivex12",
         "Lumivex12Lumivex12.x $ID"}, // side by side, cut off
        {"$ID$", "$ID$", "", ""},
        {"no match", "$ID$", "x", "no match"},
        {"keep", "", "x", "keep"}, // an empty pattern changes nothing
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        ReplaceAll(text, c.from, c.to);
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

TEST(TextUtilities, CaseHandlingTouchesOnlyAsciiLetters) {
    EXPECT_EQ(AsciiLower("JS|Scripts/\xC3\x84Z"), "js|scripts/\xC3\x84z");
    EXPECT_TRUE(EqualsAsciiNoCase("PAGE", "page"));
    EXPECT_FALSE(EqualsAsciiNoCase("page", "pages"));
    EXPECT_FALSE(EqualsAsciiNoCase("\xC3\x84", "\xC3\xA4")); // not ASCII: compared as bytes
    EXPECT_TRUE(StartsWithAsciiNoCase("SmartLink://next", "smartlink://"));
    EXPECT_FALSE(StartsWithAsciiNoCase("smart", "smartlink://"));
}

TEST(TextUtilities, HexDigitValueReadsBothCasesAndRefusesTheBytesAround) {
    const std::pair<unsigned char, int> cases[] = {
        {'0', 0},  {'9', 9},  {'a', 10}, {'f', 15},  {'A', 10},  {'F', 15},
        {'/', -1}, {':', -1}, {'`', -1}, {'g', -1},  {'@', -1},  {'G', -1},
        {'%', -1}, {' ', -1}, {0, -1},   {0xC3, -1}, {0xE6, -1}, // 'C' and 'f' with the high bit
                                                                 // set
    };
    for (const auto& [c, value] : cases)
        EXPECT_EQ(HexDigitValue(c), value) << static_cast<int>(c);
}
} // namespace
