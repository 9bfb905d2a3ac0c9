// The whole stylesheet: the order of its groups of rules, the line conventions
// every line keeps, and the class renaming that runs over all of it.
#include "tests/output/stylesheet_text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace stylesheet_test;

namespace {
// Builds whole stylesheets with GetCSS and checks what holds across the separate groups of rules:
// CRLF lines, brace depth, group order, the step from one media rule to the next, and the renamed
// list classes. SplitLines and LineAt turn the text into lines or line positions for these checks.
// Both rely on the CRLF endings that the first test checks, and SplitLines drops whatever follows
// the last one. The fixture gives each test a new bar, but the loops inside a test keep changing
// that same bar, so a setting lasts until it is assigned again.
std::vector<std::u16string> SplitLines(const CString& text) {
    std::vector<std::u16string> lines;
    const std::u16string& all = text.str();
    size_t from = 0;
    for (size_t end = all.find(u"\r\n"); end != std::u16string::npos;
         end = all.find(u"\r\n", from)) {
        lines.push_back(all.substr(from, end - from));
        from = end + 2;
    }
    return lines;
}

bool StartsWith(std::u16string_view line, std::u16string_view start) {
    return line.substr(0, start.size()) == start;
}

// Position of the n-th (from 0) line equal to `line`, or npos.
size_t LineAt(const CString& text, std::u16string_view line, int occurrence = 0) {
    // The newline put in front of both strings lets the first line match like any other and keeps
    // a match from starting inside a longer line. It also shifts the text by one, so the index
    // found in all is the offset of the line itself in text: a first line gives 0.
    const std::u16string whole = u"\n" + std::u16string(line) + u"\r\n";
    const std::u16string all = u"\n" + text.str();
    size_t at = all.find(whole);
    // Resuming one character on, not past the whole match, lets the closing newline of one line
    // serve as the opening newline of an equal line right after it.
    for (int seen = 0; at != std::u16string::npos && seen < occurrence; ++seen)
        at = all.find(whole, at + 1);
    return at;
}

class StylesheetAssemblyTest : public ::testing::Test {
protected:
    CCorvidaExtension bar;
};
} // namespace

TEST_F(StylesheetAssemblyTest, EveryLineEndsWithCrLfAndNoneIsBlank) {
    for (int appearance = 0; appearance <= 6; ++appearance) {
        bar.m_nAppearance = appearance;
        bar.m_nTextAlign = appearance % 4;
        const CString css = bar.GetCSS();
        ASSERT_GE(css.GetLength(), 2);
        EXPECT_EQ(css.Right(2), CString(u"\r\n"));
        for (int at = 0; at < css.GetLength(); ++at) {
            if (css[at] == u'\r') {
                ASSERT_TRUE(at + 1 < css.GetLength() && css[at + 1] == u'\n') << at;
            }
            if (css[at] == u'\n') {
                ASSERT_TRUE(at > 0 && css[at - 1] == u'\r') << at;
            }
        }
        EXPECT_EQ(css.Find(u"\r\n\r\n"), -1);
        EXPECT_NE(css.Left(2), CString(u"\r\n"));
    }
}

TEST_F(StylesheetAssemblyTest, LinesAreSelectorsBracesOrIndentedDeclarations) {
    for (int appearance = 0; appearance <= 6; ++appearance) {
        bar.m_nAppearance = appearance;
        bar.m_nTextAlign = 2;
        int depth = 0;
        int mediaRules = 0;
        int shortIndents = 0;
        bool inMedia = false;
        for (const std::u16string& line : SplitLines(bar.GetCSS())) {
            const std::string shown = ToUtf8(line);
            if (line == u"{") {
                ++depth;
            } else if (line == u"}") {
                ASSERT_GT(depth, 0) << "unbalanced, appearance " << appearance;
                --depth;
                // A rule inside a media rule closes from 2 to 1, so the flag lasts until the media
                // rule's own brace brings the depth to 0.
                if (depth == 0)
                    inMedia = false;
            } else if (StartsWith(line, u"@media (")) {
                EXPECT_EQ(depth, 0) << shown;
                inMedia = true;
                ++mediaRules;
            } else if (StartsWith(line, u"   ")) {
                // This case must be tested before the two-space one, since these lines start with
                // two spaces as well. Declarations keep the same indent at depth 2 as at depth 1.
                EXPECT_EQ(depth, inMedia ? 2 : 1) << shown;
                EXPECT_NE(line[3], u' ') << shown;
            } else if (StartsWith(line, u"  ")) {
                ++shortIndents;
                EXPECT_EQ(line, u"  clear: both;");
            } else {
                // Every selector is scoped to the bar by the placeholder.
                EXPECT_TRUE(StartsWith(line, u".$ID$") || StartsWith(line, u"#$ID$")) << shown;
                EXPECT_EQ(depth, inMedia ? 1 : 0) << shown;
            }
        }
        EXPECT_EQ(depth, 0) << "appearance " << appearance;
        EXPECT_EQ(mediaRules, 3) << "appearance " << appearance;
        EXPECT_EQ(shortIndents, 1) << "appearance " << appearance;
    }
}

TEST_F(StylesheetAssemblyTest, RuleGroupsFollowEachOtherInTheirFixedOrder) {
    // Appearance 1 writes the ".navbar-nav > li " line, whose spaces set it apart from the
    // expanded layout's ".navbar-nav>li ". Alignment 2 is needed for the "#$ID$ .dropdown
    // .menu-icon" rule, which the other alignments do not write.
    bar.m_nAppearance = 1;
    bar.m_nTextAlign = 2;
    const CString css = bar.GetCSS();
    // The first line of each group of rules, in order, with the appearance
    // variants before the first media rule closes.
    const struct {
        std::u16string_view line;
        // The hover rule of .navbar-link needs occurrence 1 because the collapsed menu has already
        // written that line once. The second min-width rule needs it because the expanded layout
        // opened the first.
        int occurrence;
    } firstLines[] = {
        {u".$ID$ .hide ", 0},
        {u".$ID$ .nav, .$ID$ .navbar-text", 0},
        {u".$ID$ .container ", 0},
        {u".$ID$ .caret ", 0},
        {u".$ID$ .nav>li ", 0},
        {u".$ID$", 0},
        {u".$ID$-navbar-collapse ", 0},
        {u"#$ID$ .menu-icon", 0},
        {u"#$ID$ .dropdown .menu-icon", 0},
        {u"@media (min-width: 481px) ", 0},
        {u".$ID$ .navbar-right .dropdown-menu ", 0},
        {u".$ID$ .navbar-nav > li ", 0},
        {u"@media (max-width: 480px) ", 0},
        {u"@media (min-width: 481px) ", 1},
        {u".$ID$ .navbar-link:hover ", 1},
    };
    // The first group starts at offset 0, equal to this value, so the comparison below has to
    // allow equality.
    size_t previous = 0;
    for (const auto& first : firstLines) {
        const size_t at = LineAt(css, first.line, first.occurrence);
        ASSERT_NE(at, std::u16string::npos) << ToUtf8(first.line);
        EXPECT_GE(at, previous) << ToUtf8(first.line);
        previous = at;
    }
    EXPECT_TRUE(css.view().starts_with(u".$ID$ .hide \r\n{\r\n"));
    EXPECT_TRUE(
        css.view().ends_with(u".$ID$ .navbar-link:hover \r\n{\r\n   color: #fff;\r\n}\r\n}\r\n"));
}

TEST_F(StylesheetAssemblyTest, VariantsCloseTheExpandedLayoutBeforeTheNarrowOne) {
    // The last line each appearance writes into the first media rule.
    const struct {
        int appearance;
        const char16_t* lastRuleEnd;
    } cases[] = {
        {0, u"   border-bottom-color: #FFFFFF;\r\n}\r\n"}, // the expanded layout's own last rule
        {1, u"   border-color: #316497;\r\n}\r\n"},
        {2, u"   margin-bottom: 0px;\r\n}\r\n"},
        {3, u"   top: 45%;\r\n}\r\n"},
        {4, u"   border-bottom-color: transparent;\r\n}\r\n"},
        {5, u"   margin-bottom: 0px;\r\n}\r\n"},
        {6, u"   border-bottom-color: #FFFFFF;\r\n}\r\n"},
    };
    for (const auto& c : cases) {
        bar.m_nAppearance = c.appearance;
        const CString css = bar.GetCSS();
        // The brace in the table's text closes the last inner rule, and the one added here closes
        // the media rule. Nothing may stand between that brace and the narrow layout, which opens
        // at 480 for a bar whose breakpoint is left unchanged.
        const std::u16string expected =
            std::u16string(c.lastRuleEnd) + u"}\r\n@media (max-width: 480px) \r\n{\r\n";
        EXPECT_NE(css.Find(expected), -1) << "appearance " << c.appearance;
    }
}

TEST_F(StylesheetAssemblyTest, PublishedVariantsNameTheBarsOwnList) {
    const struct {
        int appearance;
        bool justified;
    } cases[] = {{1, false}, {2, true}, {3, false}, {4, false}, {5, true}};
    for (const auto& c : cases) {
        bar.m_nAppearance = c.appearance;
        const CString css = bar.GetCSS();
        EXPECT_EQ(css.Find(u"nav-pills"), -1) << c.appearance;
        EXPECT_EQ(css.Find(u"nav-stacked"), -1) << c.appearance;
        EXPECT_EQ(css.Find(u"nav-tabs"), -1) << c.appearance;
        // The renaming leaves nav-justified as it is; of these five appearances only 2 and 5 write
        // it.
        EXPECT_EQ(css.Find(u"nav-justified") != -1, c.justified) << c.appearance;
    }
}

TEST_F(StylesheetAssemblyTest, RenamingRunsOverTheWholeTextIncludingTheFontName) {
    // The renaming of a group's class name happens only where that group is
    // written, case-sensitively, over everything written before it.
    const struct {
        int appearance;
        const char16_t* font;
        const char16_t* published;
    } cases[] = {
        {1, u"nav-pills Sans", u"navbar-nav Sans"},
        {2, u"nav-pills Sans", u"navbar-nav Sans"},
        {3, u"nav-pills nav-stacked", u"navbar-nav navbar-nav"},
        {1, u"nav-pillsnav-pills", u"navbar-navnavbar-nav"},
        {1, u"Nav-Pills", u"Nav-Pills"},
        {1, u"nav-stacked nav-tabs", u"nav-stacked nav-tabs"},
        {0, u"nav-pills", u"nav-pills"},
        {4, u"nav-pills nav-tabs", u"nav-pills navbar-nav"},
        {5, u"nav-tabs", u"navbar-nav"},
        {6, u"nav-pills nav-tabs", u"nav-pills nav-tabs"},
    };
    for (const auto& c : cases) {
        bar.m_nAppearance = c.appearance;
        // The font name is written in the text rules, ahead of the variants, so it passes through
        // the same replacement as the selectors. Appearance 3 replaces both nav-pills and
        // nav-stacked and gives navbar-nav twice, while 4 changes nav-tabs and leaves nav-pills
        // alone.
        bar.m_strFontName = c.font;
        const CString rule = Rule(bar.GetCSS(), u".$ID$ .nav, .$ID$ .navbar-text");
        const std::u16string line =
            u"\r\n   font-family: " + std::u16string(c.published) + u";\r\n";
        EXPECT_NE(rule.Find(line), -1) << ToUtf8(c.font) << ", appearance " << c.appearance;
    }
}

TEST_F(StylesheetAssemblyTest, EachCallReadsTheSettingsAsTheyAreThen) {
    bar.m_nAppearance = 1;
    const CString pills = bar.GetCSS();
    // The bar is changed after its first stylesheet, so text kept from that call would still show
    // the "li + li" rule or the old widths 480 and 481.
    bar.m_nAppearance = 0;
    bar.m_nBreakpoint = 768;
    const CString plain = bar.GetCSS();
    EXPECT_NE(pills.Find(u".$ID$ .navbar-nav > li + li \r\n"), -1);
    EXPECT_EQ(plain.Find(u".$ID$ .navbar-nav > li + li \r\n"), -1);
    EXPECT_EQ(plain.Find(u"480px"), -1);
    EXPECT_EQ(plain.Find(u"481px"), -1);
    EXPECT_NE(LineAt(plain, u"@media (min-width: 769px) ", 1), std::u16string::npos);
}
