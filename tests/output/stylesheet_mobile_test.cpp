// The stylesheet's collapsed menu and menu icons, and the media rules that
// switch between the expanded and narrow layouts.
#include "tests/output/stylesheet_text.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

using namespace stylesheet_test;

namespace {
// Every colour the mobile rules read gets a value of its own, so that a
// colour written in the wrong place shows.
class StylesheetMobileTest : public ::testing::Test {
protected:
    // A COLORREF holds red in its low byte, so 0x11 is written as #110000 and a colour in the
    // output points back to one setting. The narrow layout test gives 0x77 to m_crBorder, so a
    // colour added here has to avoid that value as well. Tests that need another colour assign it
    // before they call a writer.
    StylesheetMobileTest() {
        bar.m_crSubText = 0x00000011;            // #110000
        bar.m_crSubTextHover = 0x00000022;       // #220000
        bar.m_crSubBackgroundHover = 0x00000033; // #330000
        bar.m_crText = 0x00000044;               // #440000
        bar.m_crBackground = 0x00000055;         // #550000
        bar.m_crSubBorder = 0x00000066;          // #660000
        bar.m_crTextHover = 0x00000088;          // #880000
    }
    CCorvidaExtension bar;
};
} // namespace

TEST_F(StylesheetMobileTest, CollapsedMenuTakesTheDropDownColours) {
    bar.m_nMaxHeight = 0;
    bar.m_nSubBorderRadius = -3;
    // A new bar has not been measured: height 0, border width 1.
    EXPECT_EQ(Utf8(WrittenBy(WriteCollapsedMenu, bar)), Utf8(Lines(R"(
.$ID$-navbar-collapse␣
{
   border-color: #660000;
   border-top: 1px solid transparent;
   box-shadow: inset 0 1px 0 rgba(255, 255, 255, .1);
   max-height: 0px;
   overflow-x: visible;
   padding-left: 0px;
   padding-right: 0px;
   -webkit-overflow-scrolling: touch;
}
.$ID$-navbar-collapse:before,
.$ID$-navbar-collapse:after␣
{
   content: " ";
   display: table;
}
.$ID$-navbar-collapse:after␣
{
   clear: both;
}
.$ID$-navbar-collapse:before,
.$ID$-navbar-collapse:after␣
{
   content: " ";
   display: table;
}
.$ID$-navbar-collapse:after␣
{
   clear: both;
}
.$ID$-navbar-collapse.in␣
{
   overflow-y: auto;
}
.$ID$ .navbar-toggle␣
{
   position: relative;
   float: left;
   padding: -8px 10px -9px 10px;
   background-color: transparent;
   border: 1px solid transparent;
   border-radius: -3px;
}
.$ID$ .navbar-toggle .icon-bar␣
{
   display: block;
   width: 22px;
   height: 2px;
   border-radius: 1px;
}
.$ID$ .navbar-toggle .icon-bar+.icon-bar␣
{
   margin-top: 4px;
}
.$ID$ .navbar-nav␣
{
   margin: 6px -15px;
}
.$ID$ .navbar-nav>li>.dropdown-menu␣
{
   margin-top: 0;
   border-top-right-radius: 0;
   border-top-left-radius: 0;
}
.$ID$ .navbar-text␣
{
   float: left;
}
.$ID$ .navbar-nav>li>a␣
{
   color: #110000;
}
.$ID$ .navbar-nav>li>a:hover,
.$ID$ .navbar-nav>li>a:focus␣
{
   background-color: #330000;
   color: #220000;
   text-decoration: none;
}
.$ID$ .navbar-nav>.active>a,
.$ID$ .navbar-nav>.active>a:hover,
.$ID$ .navbar-nav>.active>a:focus␣
{
   color: #220000;
   background-color: #330000;
}
.$ID$ .navbar-toggle␣
{
   border-color: transparent;
}
.$ID$ .navbar-toggle:hover,
.$ID$ .navbar-toggle:focus␣
{
   background-color: transparent;
}
.$ID$ .navbar-toggle .icon-bar␣
{
   background-color: #440000;
}
.$ID$-navbar-collapse
{
   border-color: #660000;
}
.$ID$ .navbar-nav>.dropdown>a:hover .caret,
.$ID$ .navbar-nav>.dropdown>a:focus .caret␣
{
   border-top-color: #220000;
   border-bottom-color: #220000;
}
.$ID$ .navbar-nav>.open>a,
.$ID$ .navbar-nav>.open>a:hover,
.$ID$ .navbar-nav>.open>a:focus␣
{
   background-color: #330000;
   color: #220000;
}
.$ID$ .navbar-nav>.open>a .caret,
.$ID$ .navbar-nav>.open>a:hover .caret,
.$ID$ .navbar-nav>.open>a:focus .caret␣
{
   border-top-color: #220000;
   border-bottom-color: #220000;
}
.$ID$ .navbar-nav>.dropdown>a .caret␣
{
   border-top-color: #110000;
   border-bottom-color: #110000;
}
.$ID$ .navbar-link␣
{
   color: #110000;
}
.$ID$ .navbar-link:hover␣
{
   color: #220000;
}
.$ID$ .navbar-header
{
   background-color: #550000;
   color: #440000;
}
)")));
}

TEST_F(StylesheetMobileTest, TransparentBackgroundsOfTheCollapsedMenu) {
    // The first of these fills the open item and the second the header. Each becomes the word
    // transparent, while the text colours beside them keep their values.
    bar.m_crSubBackgroundHover = kTransparentColor;
    bar.m_crBackground = kTransparentColor;
    const CString text = WrittenBy(WriteCollapsedMenu, bar);
    EXPECT_EQ(Utf8(Rule(text, u".$ID$ .navbar-nav>.open>a,")), Utf8(Lines(R"(
.$ID$ .navbar-nav>.open>a,
.$ID$ .navbar-nav>.open>a:hover,
.$ID$ .navbar-nav>.open>a:focus␣
{
   background-color: transparent;
   color: #220000;
}
)")));
    EXPECT_EQ(Utf8(Rule(text, u".$ID$ .navbar-header")), Utf8(Lines(R"(
.$ID$ .navbar-header
{
   background-color: transparent;
   color: #440000;
}
)")));
}

TEST_F(StylesheetMobileTest, ToggleButtonSideAndPaddingFromTheMeasuredHeight) {
    // The rows all fit a top padding of (height - 2 * border - 14) / 2, with the bottom one pixel
    // less. For height 35 and border 1 that is 19 / 2, cut to 9, and so 8 below; 50 and 3 give 30
    // / 2 = 15 and 14. The row with INT_MAX twice needs arithmetic wider than int: the sum before
    // halving is -2147483661, which is below INT_MIN, and half of it is cut to -1073741830.
    const struct {
        int iconPosition;
        int barHeight;
        int borderWidth;
        const char* side;
        const char* padding;
    } cases[] = {
        {0, 35, 1, "left", "9px 10px 8px 10px"},
        {1, 36, 1, "right", "10px 10px 9px 10px"},
        {2, 37, 1, "right", "10px 10px 9px 10px"},
        {0, 0, 1, "left", "-8px 10px -9px 10px"},
        {0, -3, 0, "left", "-8px 10px -9px 10px"}, // -17 / 2 rounds toward zero
        {1, 50, 3, "right", "15px 10px 14px 10px"},
        {-1, INT_MAX, INT_MAX, "right", "-1073741830px 10px -1073741831px 10px"},
    };
    for (const auto& c : cases) {
        // Only position 0 floats the button left; 1, 2 and the unknown -1 all float it right.
        bar.m_nMobileIconPosition = c.iconPosition;
        bar.m_nBarHeight = c.barHeight;
        bar.m_nBorderWidth = c.borderWidth;
        const std::string expected = std::string(".$ID$ .navbar-toggle␣\n{\n") +
                                     "   position: relative;\n   float: " + c.side + ";\n" +
                                     "   padding: " + c.padding + ";\n" +
                                     "   background-color: transparent;\n"
                                     "   border: 1px solid transparent;\n"
                                     "   border-radius: 4px;\n}\n";
        EXPECT_EQ(Utf8(Rule(WrittenBy(WriteCollapsedMenu, bar), u".$ID$ .navbar-toggle ")),
                  Utf8(Lines(expected)))
            << c.barHeight << " high, border " << c.borderWidth;
    }
}

TEST_F(StylesheetMobileTest, IconsSitOnTheSideTheTextAlignmentLeavesFree) {
    // Size 13 becomes 19px, as it does for the text, and sets both the icon's font size and its
    // width.
    bar.m_nFontSize = 13;
    bar.m_nIconOffset = -5;
    const char* const beforeText = R"(
#$ID$ .menu-icon
{
   font-size: 19px;
   margin-right: -5px;
   width: 19px;
}
)";
    // Alignment 2 puts the offset on the icon's left, then needs a second rule to turn it round
    // for icons inside drop-down items, where "margin-left: 0" cancels the first rule's margin.
    // Alignments 3 and -1 still get the icon rule, unlike the text-align line, which is left out
    // for them.
    const struct {
        int align;
        const char* expected;
    } cases[] = {
        {0, beforeText},
        {1, beforeText},
        {2, R"(
#$ID$ .menu-icon
{
   font-size: 19px;
   margin-left: -5px;
   width: 19px;
}
#$ID$ .dropdown .menu-icon
{
   margin-left: 0;
   margin-right: -5px;
}
)"},
        {3, beforeText},
        {-1, beforeText},
    };
    for (const auto& c : cases) {
        bar.m_nTextAlign = c.align;
        EXPECT_EQ(Utf8(WrittenBy(WriteMenuIcons, bar)), Utf8(Lines(c.expected)))
            << "alignment " << c.align;
    }
}

TEST_F(StylesheetMobileTest, ExpandedLayoutOpensItsMediaRule) {
    // The media rule stays open: the appearance variants and "}" follow it. It
    // starts one pixel past the breakpoint of 480, which is narrow.
    EXPECT_EQ(Utf8(WrittenBy(WriteExpandedLayout, bar)), Utf8(Lines(R"(
@media (min-width: 481px)␣
{
.$ID$ .navbar-right .dropdown-menu␣
{
   right: 0;
   left: auto;
}
.$ID$ .navbar-header␣
{
   float: left;
}
.$ID$-navbar-collapse␣
{
   width: auto;
   border-top: 0;
   box-shadow: none;
}
.$ID$-navbar-collapse.collapse␣
{
   display: block!important;
   height: auto!important;
   padding-bottom: 0;
   overflow: visible!important;
}
.$ID$-navbar-collapse.in␣
{
   overflow-y: auto;
}
.$ID$-navbar-collapse .navbar-text:last-child␣
{
   margin-right: 0;
}
.$ID$ .navbar-toggle, #$ID$-navbar-text
{
   display: none;
}
.$ID$ .navbar-nav␣
{
   margin: 0;
}
.$ID$ .navbar-nav>li␣
{
   float: left;
}
.$ID$ .container>.navbar-header,
.$ID$ .container>.$ID$-navbar-collapse␣
{
   margin-right: 0;
   margin-left: 0;
}
.$ID$ .navbar-nav>.dropdown>a:hover .caret,
.$ID$ .navbar-nav>.dropdown>a:focus .caret␣
{
   border-top-color: #880000;
   border-bottom-color: #880000;
}
)")));
}

TEST_F(StylesheetMobileTest, NarrowLayoutIsAClosedMediaRule) {
    bar.m_nBreakpoint = 768;
    // This is the only transparent setting in the test. A bar background read from m_crBackground
    // instead would show as #550000, the fixture's value.
    bar.m_crSubBackground = kTransparentColor;
    bar.m_crBorder = 0x00000077;
    // The expected text ends with two braces, one for the last inner rule and one for the media
    // rule, so this writer's output is complete by itself, unlike that of the expanded layout.
    EXPECT_EQ(Utf8(WrittenBy(WriteNarrowLayout, bar)), Utf8(Lines(R"(
@media (max-width: 768px)␣
{
.$ID$␣
{
   background-color: transparent;
   border-color: #770000;
}
.$ID$ .navbar-nav␣
{
   margin: 0;
}
.$ID$ .navbar-nav .open .dropdown-menu␣
{
   position: static;
   float: none;
   width: auto;
   margin-top: 0;
   background-color: transparent;
   border: 0;
   box-shadow: none;
}
.$ID$ .navbar-nav .open .dropdown-menu>li>a,
.$ID$ .navbar-nav .open .dropdown-menu .dropdown-header␣
{
   padding: 5px 15px 5px 25px;
}
.$ID$ .navbar-nav .open .dropdown-menu>li>a␣
{
   line-height: 20px;
}
.$ID$ .navbar-nav .open .dropdown-menu>li>a:hover,
.$ID$ .navbar-nav .open .dropdown-menu>li>a:focus␣
{
   background-image: none;
}
}
)")));
}

TEST_F(StylesheetMobileTest, ExpandedRulesOpenPastTheBreakpointAndTheNarrowOneAtIt) {
    // At the breakpoint width itself exactly one layout applies: the narrow
    // one. Both expanded media rules start one pixel wider, counted without
    // wrapping at either end of the stored range.
    const struct {
        // With a 32-bit int, INT_MAX plus one is 2147483648 and no longer fits, so the addition
        // has to be done in a wider type. Negative widths are written as they stand: -1 gives 0
        // for the expanded rules and -1 for the narrow one.
        int breakpoint;
        const char* expanded;
        const char* narrow;
    } cases[] = {
        {480, "481", "480"},
        {768, "769", "768"},
        {0, "1", "0"},
        {-1, "0", "-1"},
        {INT_MAX, "2147483648", "2147483647"},
        {INT_MIN, "-2147483647", "-2147483648"},
    };
    for (const auto& c : cases) {
        bar.m_nBreakpoint = c.breakpoint;
        // The space and the CRLF are spelled out here because these strings are compared with the
        // written text without going through Lines.
        const std::string expanded =
            std::string("@media (min-width: ") + c.expanded + "px) \r\n{\r\n";
        const std::string narrow = std::string("@media (max-width: ") + c.narrow + "px) \r\n{\r\n";
        // The media line has to be the very first thing each writer puts out. Both expanded
        // writers are held to the same start, so the layout and its colours switch at the same
        // width.
        EXPECT_TRUE(Utf8(WrittenBy(WriteExpandedLayout, bar)).starts_with(expanded))
            << c.breakpoint;
        EXPECT_TRUE(Utf8(WrittenBy(WriteNarrowLayout, bar)).starts_with(narrow)) << c.breakpoint;
        EXPECT_TRUE(Utf8(WrittenBy(WriteExpandedColours, bar)).starts_with(expanded))
            << c.breakpoint;
    }
}
