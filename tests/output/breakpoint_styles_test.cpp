// Per-breakpoint font sizes: storing the current size, making a breakpoint
// current, and the two short style rules for one breakpoint.
#include "tests/output/stylesheet_text.h"

#include <climits>
#include <gtest/gtest.h>
#include <map>
#include <string>

using namespace stylesheet_test;

namespace {
class BreakpointStylesTest : public ::testing::Test {
protected:
    std::map<std::string, std::string> Entries() const {
        std::map<std::string, std::string> entries;
        for (const auto& [key, value] : bar.m_mapBreakpointData)
            entries[Utf8(key)] = Utf8(value);
        return entries;
    }
    CCorvidaExtension bar;
};

// The two rules for a breakpoint: the text size, then the icon box.
CString BreakpointRules(const std::string& textPixels, const std::string& iconPixels) {
    return Lines(".$ID$ .nav, .$ID$ .navbar-text, .$ID$ .dropdown-menu\n{\n   font-size: " +
                 textPixels + "px;\n}\n#$ID$ .menu-icon\n{\n   font-size: " + iconPixels +
                 "px;\n   width: " + iconPixels + "px;\n}\n");
}
} // namespace

TEST_F(BreakpointStylesTest, NewBarHoldsTheDefaultSizeUnderItsFirstBreakpoint) {
    EXPECT_EQ(bar.m_nCurrentBreakpoint, -1);
    EXPECT_EQ(Entries(), (std::map<std::string, std::string>{{"-1", "8"}}));
    EXPECT_EQ(Utf8(bar.GetBreakPointCSS(0, 0, -1, 0)), Utf8(BreakpointRules("11", "11")));
}

TEST_F(BreakpointStylesTest, StoredValuesAreReadFromTheirFirstField) {
    // `size` is what making the breakpoint current sets; a size of 0 makes
    // the breakpoint rules fall back to the current size (8 points, 11 px).
    const struct {
        const char16_t* stored;
        int size;
        const char* textPixels;
    } cases[] = {
        {u"14", 14, "19"},
        {u"14|20|more", 14, "19"},
        {u"12px", 12, "16"},
        {u"  12", 12, "16"},
        {u"\t+12", 12, "16"},
        {u"-3", -3, "8"},
        {u"0", 0, "11"},
        {u"abc", 0, "11"},
        {u"", 0, "11"},
        {u"|14", 0, "11"},
        {u"- 5", 0, "11"},
        {u"80", 80, "107"},
        {u"99999999999", INT_MAX, "2863311529"},
        {u"-99999999999", INT_MIN, "8"},
    };
    for (const auto& c : cases) {
        CCorvidaExtension fresh;
        fresh.m_mapBreakpointData.SetAt(u"768", c.stored);
        // The icon box always takes the size that is current in the object.
        EXPECT_EQ(Utf8(fresh.GetBreakPointCSS(0, 0, 768, 0)),
                  Utf8(BreakpointRules(c.textPixels, "11")))
            << Utf8(CString(c.stored));
        EXPECT_EQ(fresh.m_nFontSize, 8) << "the rules change nothing";

        fresh.LoadBreakpointData(768, 0);
        EXPECT_EQ(fresh.m_nCurrentBreakpoint, 768);
        EXPECT_EQ(fresh.m_nFontSize, c.size) << Utf8(CString(c.stored));
    }
}

TEST_F(BreakpointStylesTest, TextSizeFollowsTheBreakpointAndIconSizeTheCurrentFont) {
    bar.m_mapBreakpointData.SetAt(u"768", u"14");
    EXPECT_EQ(Utf8(bar.GetBreakPointCSS(0, 0, 768, 0)), Utf8(BreakpointRules("19", "11")));
    bar.m_nFontSize = 40;
    EXPECT_EQ(Utf8(bar.GetBreakPointCSS(0, 0, 768, 0)), Utf8(BreakpointRules("19", "64")));
    // A breakpoint without an entry uses the current size for both.
    EXPECT_EQ(Utf8(bar.GetBreakPointCSS(0, 0, 1024, 0)), Utf8(BreakpointRules("64", "64")));
}

TEST_F(BreakpointStylesTest, KeysCompareAsExactText) {
    bar.m_mapBreakpointData.SetAt(u"0768", u"14");
    bar.m_mapBreakpointData.SetAt(u" 768", u"14");
    EXPECT_EQ(Utf8(bar.GetBreakPointCSS(0, 0, 768, 0)), Utf8(BreakpointRules("11", "11")));
    bar.LoadBreakpointData(768, 0);
    EXPECT_EQ(bar.m_nFontSize, 8);
}

TEST_F(BreakpointStylesTest, ArgumentsOtherThanTheKeyChangeNothing) {
    bar.m_mapBreakpointData.SetAt(u"768", u"14");
    const std::string expected = Utf8(BreakpointRules("19", "11"));
    EXPECT_EQ(Utf8(bar.GetBreakPointCSS(-1, INT_MAX, 768, 480)), expected);
    EXPECT_EQ(Utf8(bar.GetBreakPointCSS(768, 768, 768, 768)), expected);

    bar.LoadBreakpointData(768, -1);
    EXPECT_EQ(bar.m_nFontSize, 14);
    bar.LoadBreakpointData(-1, 768);
    EXPECT_EQ(bar.m_nFontSize, 8);
    EXPECT_EQ(bar.m_nCurrentBreakpoint, -1);
}

TEST_F(BreakpointStylesTest, MakingAnUnknownBreakpointCurrentKeepsTheSizeUntilStored) {
    bar.LoadBreakpointData(768, 0);
    EXPECT_EQ(bar.m_nCurrentBreakpoint, 768);
    EXPECT_EQ(bar.m_nFontSize, 8);
    EXPECT_EQ(Entries(), (std::map<std::string, std::string>{{"-1", "8"}}));

    // The user confirms 12 points in the property sheet.
    bar.m_nFontSize = 12;
    bar.StoreBreakpointData();
    EXPECT_EQ(Entries(), (std::map<std::string, std::string>{{"-1", "8"}, {"768", "12"}}));

    // Back and forth between the two breakpoints.
    bar.LoadBreakpointData(-1, 0);
    EXPECT_EQ(bar.m_nFontSize, 8);
    bar.LoadBreakpointData(768, 0);
    EXPECT_EQ(bar.m_nFontSize, 12);
}

TEST_F(BreakpointStylesTest, StoringReplacesTheWholeValue) {
    bar.m_mapBreakpointData.SetAt(u"768", u"14|20|more");
    bar.LoadBreakpointData(768, 0);
    bar.m_nFontSize = -9;
    bar.StoreBreakpointData();
    EXPECT_EQ(Entries(), (std::map<std::string, std::string>{{"-1", "8"}, {"768", "-9"}}));
}
