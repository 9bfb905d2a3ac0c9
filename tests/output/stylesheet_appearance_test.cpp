// The stylesheet's appearance variants inside the expanded
// layout and the expanded colours.
#include "tests/output/stylesheet_text.h"

#include <gtest/gtest.h>
#include <string>

using namespace stylesheet_test;

namespace {
// Each main colour gets a value of its own, so that a colour written in the
// wrong place shows.
class StylesheetAppearanceTest : public ::testing::Test {
protected:
    StylesheetAppearanceTest() {
        // Red is the lowest byte of a stored colour, so 0x00000011 is written as #110000.
        bar.m_crText = 0x00000011;             // #110000
        bar.m_crTextHover = 0x00000022;        // #220000
        bar.m_crTextActive = 0x00000033;       // #330000
        bar.m_crBackground = 0x00000044;       // #440000
        bar.m_crBackgroundHover = 0x00000055;  // #550000
        bar.m_crBackgroundActive = 0x00000066; // #660000
        bar.m_crBorder = 0x00000077;           // #770000
        bar.m_crBorderHover = 0x00000088;      // #880000
        bar.m_crBorderActive = 0x00000099;     // #990000
        // The three sizes differ as well: 3 appears in the gaps between buttons, 5 in the corner
        // radii and 14 as the caret's distance from the right edge.
        bar.m_nSpacing = 3;
        bar.m_nBorderRadius = 5;
        bar.m_nPaddingRight = 14;
    }
    CCorvidaExtension bar;
};

// The variant groups as published, that is after the renaming of the pill,
// stacked and tab class names to "navbar-nav".
const char* const kPillFloat = R"(
.$ID$ .navbar-nav > li␣
{
   float: left;
}
)";
// The gap goes to the buttons after the first, so the row starts without one. Used for plain and
// stacked pills.
const char* const kPillSpacingBetween = R"(
.$ID$ .navbar-nav > li + li␣
{
   margin-left: 3px;
}
)";
// Justified pills carry the gap as a right margin on the link instead.
const char* const kPillSpacingRight = R"(
.$ID$ .navbar-nav > li > a␣
{
   margin-right: 3px;
}
)";
const char* const kPillLook = R"(
.$ID$ .navbar-nav > li > a␣
{
   border-radius: 5px;
   color: #110000;
   background-color: #440000;
   border: 1px solid #770000;
}
.$ID$ .navbar-nav > li.active > a, .$ID$ .navbar-nav > li.active > a:focus, .$ID$ .navbar-nav > li.active > a:hover␣
{
   color: #330000;
   background-color: #660000;
   border-color: #990000;
}
)";
// Takes back what the pill groups before it set: float none replaces float left, and the gap moves
// from margin-left to margin-top. The selectors weigh the same, so this works because the group
// comes later in the stylesheet.
const char* const kStacked = R"(
.$ID$ .navbar-nav > li
{
   float: none;
}
.$ID$ .navbar-nav > li + li
{
   margin-top: 3px;
   margin-left: 0px;
}
.$ID$ .caret
{
   position: absolute;
   left: auto;
   right: 14px;
   top: 45%;
}
)";
// The line under the tabs and the active tab's frame share the active border colour #990000, and
// the active tab's own bottom edge is transparent. An inactive tab has a transparent border, so
// the normal border colour #770000 does not occur here.
const char* const kTabs = R"(
.$ID$ .navbar-nav␣
{
   border-bottom: 1px solid #990000;
}
.$ID$ .navbar-nav > li␣
{
   float: left;
}
.$ID$ .navbar-nav > li > a␣
{
   margin-right: 3px;
   color: #110000;
   background-color: #440000;
   border: 1px solid transparent;
   border-radius: 5px 5px 0 0;
}
.$ID$ .navbar-nav > li.active > a, .$ID$ .navbar-nav > li.active > a:focus, .$ID$ .navbar-nav > li.active > a:hover␣
{
   color: #330000;
   background-color: #660000;
   cursor: default;
   border: 1px solid #990000;
   border-bottom-color: transparent;
}
)";
// The justified class name is not renamed. Coming after the pill or tab rules, its float of none
// wins over their float left at equal weight; in the same way the second margin rule, 0px, wins
// over the 5px above it.
const char* const kJustified = R"(
.$ID$ .nav .nav-justified␣
{
   width: 100%;
}
.$ID$ .nav-justified > li␣
{
   display: table-cell;
   width: 1%;
}
.$ID$ .nav-justified > li␣
{
   float: none;
}
.$ID$ .nav-justified > li > a␣
{
   margin-bottom: 5px;
   text-align: center;
}
.$ID$ .nav-justified > li > a␣
{
   margin-bottom: 0px;
}
)";

// The order of the pieces is part of the expectation, because later rules of equal weight override
// earlier ones.
CString Joined(std::initializer_list<const char*> pieces) {
    CString text;
    for (const char* piece : pieces)
        text += Lines(piece);
    return text;
}

// The expanded colours as the rules give them: the bar element's rule for the plain bar
// only, the hover and open border colours for every other appearance.
CString ExpandedColours(bool plainBar) {
    std::string lines = "@media (min-width: 481px)␣\n{\n";
    if (plainBar)
        lines += R"(.$ID$␣
{
   background-color: #440000;
   border-color: #770000;
   border-radius: 5px;
}
)";
    // Holds its own indentation and line break, so for the plain bar it vanishes without leaving
    // an empty line. It is inserted in the hover rule and in the rule for an open drop-down.
    const std::string border = plainBar ? "" : "   border-color: #880000;\n";
    lines += R"(.$ID$ .navbar-nav>li>a␣
{
   color: #110000;
}
.$ID$ .navbar-nav>li>a:hover,
.$ID$ .navbar-nav>li>a:focus␣
{
   color: #220000;
   background-color: #550000;
)" + border + R"(}
.$ID$ .navbar-nav>.active>a,
.$ID$ .navbar-nav>.active>a:hover,
.$ID$ .navbar-nav>.active>a:focus␣
{
   color: #330000;
   background-color: #660000;
}
.$ID$ .navbar-toggle␣
{
   border-color: #333;
}
.$ID$ .navbar-toggle:hover,
.$ID$ .navbar-toggle:focus␣
{
   background-color: #333;
}
.$ID$ .navbar-toggle .icon-bar␣
{
   background-color: #fff;
}
.$ID$-navbar-collapse
{
   border-color: #356ba2;
}
.$ID$ .navbar-nav>.open>a,
.$ID$ .navbar-nav>.open>a:hover,
.$ID$ .navbar-nav>.open>a:focus␣
{
   background-color: #550000;
   color: #220000;
)" + border + R"(}
.$ID$ .navbar-nav>.dropdown>a:hover .caret␣
{
   border-top-color: #220000;
   border-bottom-color: #220000;
}
.$ID$ .navbar-nav>.dropdown>a .caret
{
   border-top-color: #110000;
   border-bottom-color: #110000;
}
.$ID$ .navbar-nav > li.active > a > .caret,
.$ID$ .navbar-nav > li.active > a:hover > .caret,
.$ID$ .navbar-nav > li.active > a:focus > .caret
{
   border-top-color: #330000;
   border-bottom-color: #330000;
}
.$ID$ .navbar-nav>.open>a .caret,
.$ID$ .navbar-nav>.open>a:hover .caret,
.$ID$ .navbar-nav>.open>a:focus .caret␣
{
   border-top-color: #220000;
   border-bottom-color: #220000;
}
.$ID$ .navbar-link␣
{
   color: #110000;
}
.$ID$ .navbar-link:hover␣
{
   color: #fff;
}
}
)";
    return Lines(lines);
}
} // namespace

TEST_F(StylesheetAppearanceTest, EachAppearanceWritesItsVariantGroups) {
    // Appearance 0 and the out-of-range values 6 and -1 write nothing. The justified and stacked
    // groups come last, after the pill or tab rules they adjust.
    const struct {
        int appearance;
        CString expected;
    } cases[] = {
        {0, {}},
        {1, Joined({kPillFloat, kPillSpacingBetween, kPillLook})},
        {2, Joined({kPillFloat, kPillSpacingRight, kPillLook, kJustified})},
        {3, Joined({kPillFloat, kPillSpacingBetween, kPillLook, kStacked})},
        {4, Joined({kTabs})},
        {5, Joined({kTabs, kJustified})},
        {6, {}},
        {-1, {}},
    };
    for (const auto& c : cases) {
        bar.m_nAppearance = c.appearance;
        EXPECT_EQ(Utf8(WrittenBy(WriteAppearanceVariants, bar)), Utf8(c.expected))
            << "appearance " << c.appearance;
    }
}

TEST_F(StylesheetAppearanceTest, TransparentButtonBackgroundsInPillsAndTabs) {
    // A background with this value comes out as the word transparent, a pill's border as #000000.
    bar.m_crBackground = kTransparentColor;
    bar.m_crBackgroundActive = kTransparentColor;
    bar.m_crBorder = kTransparentColor; // borders have no transparent form
    bar.m_nAppearance = 1;
    const CString pills = WrittenBy(WriteAppearanceVariants, bar);
    EXPECT_EQ(Utf8(Rule(pills, u".$ID$ .navbar-nav > li > a ")), Utf8(Lines(R"(
.$ID$ .navbar-nav > li > a␣
{
   border-radius: 5px;
   color: #110000;
   background-color: transparent;
   border: 1px solid #000000;
}
)")));
    // These two lines are neighbours in the active rule; in the normal pill rule the border
    // shorthand follows the background instead.
    EXPECT_NE(pills.Find(u"   background-color: transparent;\r\n   border-color: #990000;\r\n"),
              -1);

    // The bar keeps the settings from above. The black border does not show here because normal
    // tabs have a fixed transparent border.
    bar.m_nAppearance = 4;
    const CString tabs = WrittenBy(WriteAppearanceVariants, bar);
    EXPECT_EQ(Utf8(Rule(tabs, u".$ID$ .navbar-nav > li > a ")), Utf8(Lines(R"(
.$ID$ .navbar-nav > li > a␣
{
   margin-right: 3px;
   color: #110000;
   background-color: transparent;
   border: 1px solid transparent;
   border-radius: 5px 5px 0 0;
}
)")));
    EXPECT_NE(tabs.Find(u"   background-color: transparent;\r\n   cursor: default;\r\n"), -1);
}

TEST_F(StylesheetAppearanceTest, OnlyThePlainBarPaintsTheBarElement) {
    // The loop goes one step past both ends of 0 to 5. At -1 and 6 the bar element's rule is left
    // out and the hover border is written, although no variant groups exist for these values.
    for (int appearance = -1; appearance <= 6; ++appearance) {
        bar.m_nAppearance = appearance;
        EXPECT_EQ(Utf8(WrittenBy(WriteExpandedColours, bar)),
                  Utf8(ExpandedColours(appearance == 0)))
            << "appearance " << appearance;
    }
}

TEST_F(StylesheetAppearanceTest, TransparentHoverAndActiveBackgroundsOfTheExpandedBar) {
    // Appearance 0 is needed for the bar element's rule to exist; it also keeps the border line
    // out of the hover and open rules below.
    bar.m_nAppearance = 0;
    bar.m_crBackground = kTransparentColor;
    bar.m_crBackgroundHover = kTransparentColor;
    bar.m_crBackgroundActive = kTransparentColor;
    const CString text = WrittenBy(WriteExpandedColours, bar);
    EXPECT_EQ(Utf8(Rule(text, u".$ID$ ")), Utf8(Lines(R"(
.$ID$␣
{
   background-color: transparent;
   border-color: #770000;
   border-radius: 5px;
}
)")));
    EXPECT_EQ(Utf8(Rule(text, u".$ID$ .navbar-nav>li>a:hover,")), Utf8(Lines(R"(
.$ID$ .navbar-nav>li>a:hover,
.$ID$ .navbar-nav>li>a:focus␣
{
   color: #220000;
   background-color: transparent;
}
)")));
    EXPECT_EQ(Utf8(Rule(text, u".$ID$ .navbar-nav>.active>a,")), Utf8(Lines(R"(
.$ID$ .navbar-nav>.active>a,
.$ID$ .navbar-nav>.active>a:hover,
.$ID$ .navbar-nav>.active>a:focus␣
{
   color: #330000;
   background-color: transparent;
}
)")));
    // An open drop-down takes the hover background, so it turns transparent along with the hover
    // rule.
    EXPECT_EQ(Utf8(Rule(text, u".$ID$ .navbar-nav>.open>a,")), Utf8(Lines(R"(
.$ID$ .navbar-nav>.open>a,
.$ID$ .navbar-nav>.open>a:hover,
.$ID$ .navbar-nav>.open>a:focus␣
{
   background-color: transparent;
   color: #220000;
}
)")));
}
