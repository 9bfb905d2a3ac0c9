// The stylesheet's menu rules: the caret and the drop-down list, the
// navigation items, and the bar element.
#include "tests/output/stylesheet_text.h"

#include <gtest/gtest.h>
#include <string>

using namespace stylesheet_test;

namespace {
// Checks three writers: the caret and drop-down list, the navigation items, and the bar element.
// An unchanged bar is compared with a writer's complete output, so order and repeated rules count;
// most setting tests compare single rules taken out with Rule. For the drop-down list, a test
// edits the fields of DropDownLines that its setting should affect, and DropDownRule turns them
// into the text that DropDownRuleOf must return. A change to the list's defaults or fixed lines
// has to be made both in these helpers and in the full text of the default test.
class StylesheetMenuTest : public ::testing::Test {
protected:
    CCorvidaExtension bar;
};

// The initial values are those of an unchanged bar, so a test starts from a new object and sets
// only the fields its setting should change.
struct DropDownLines {
    std::string width = "min-width: 160px;";
    std::string pixels = "11";
    std::string background = "#FFFFFF";
    std::string border = "#E5E5E5";
    std::string translucentBorder = "rgba(229,229,229,0.20)"; // empty: no second border
    std::string radius = "4";
    std::string shadow = "rgba(0,0,0,0.18)"; // empty: no shadow lines
};

CString DropDownRule(const DropDownLines& d) {
    std::string lines = R"(.$ID$ .dropdown-menu␣
{
   position: absolute;
   top: 100%;
   left: 0;
   z-index: 1000;
   display: none;
   float: left;
)";
    lines += "   " + d.width + "\n";
    lines += "   padding: 5px 0;\n   margin: 2px 0 0;\n   list-style: none;\n";
    lines += "   font-size: " + d.pixels + "px;\n";
    lines += "   background-color: " + d.background + ";\n";
    lines += "   border: 1px solid " + d.border + ";\n";
    // The opaque border line is written in either case. Where both are present the translucent one
    // must come second, because a browser that understands rgba uses the later declaration.
    if (!d.translucentBorder.empty())
        lines += "   border: 1px solid " + d.translucentBorder + ";\n";
    lines += "   border-radius: " + d.radius + "px;\n";
    if (!d.shadow.empty()) {
        lines += "   -webkit-box-shadow: 0 6px 12px " + d.shadow + ";\n";
        lines += "   box-shadow: 0 6px 12px " + d.shadow + ";\n";
    }
    lines += "   background-clip: padding-box;\n}\n";
    return Lines(lines);
}

CString DropDownRuleOf(const CCorvidaExtension& bar) {
    return Rule(WrittenBy(WriteDropDownRules, bar), u".$ID$ .dropdown-menu ");
}
} // namespace

TEST_F(StylesheetMenuTest, DropDownRulesOfTheDefaultBar) {
    // Two colours serve more than one rule: the list's border colour #E5E5E5 also fills the
    // divider, and the bar's background #3E7DBD marks the active item.
    EXPECT_EQ(Utf8(WrittenBy(WriteDropDownRules, bar)), Utf8(Lines(R"(
.$ID$ .caret␣
{
   display: inline-block;
   width: 0;
   height: 0;
   margin-left: 4px;
   vertical-align: middle;
   border-top: 4px solid #000;
   border-right: 4px solid transparent;
   border-left: 4px solid transparent;
   border-bottom: 0 dotted;
}
.$ID$ .dropdown␣
{
   position: relative;
}
.$ID$ .dropdown-toggle:focus␣
{
   outline: 0;
}
.$ID$ .dropdown-menu␣
{
   position: absolute;
   top: 100%;
   left: 0;
   z-index: 1000;
   display: none;
   float: left;
   min-width: 160px;
   padding: 5px 0;
   margin: 2px 0 0;
   list-style: none;
   font-size: 11px;
   background-color: #FFFFFF;
   border: 1px solid #E5E5E5;
   border: 1px solid rgba(229,229,229,0.20);
   border-radius: 4px;
   -webkit-box-shadow: 0 6px 12px rgba(0,0,0,0.18);
   box-shadow: 0 6px 12px rgba(0,0,0,0.18);
   background-clip: padding-box;
}
.$ID$ .dropdown-menu .divider␣
{
   height: 1px;
   margin: 9px 0;
   overflow: hidden;
   background-color: #E5E5E5;
}
.$ID$ .dropdown-menu>li>a␣
{
   display: block;
   padding: 3px 20px 3px 20px;
   clear: both;
   line-height: 1.428571429;
   color: #454545;
   white-space: nowrap;
}
.$ID$ .dropdown-menu>li>a:hover,
.$ID$ .dropdown-menu>li>a:focus␣
{
   text-decoration: none;
   color: #454545;
   background-color: #F5F5F5;
}
.$ID$ .dropdown-menu>.active>a,
.$ID$ .dropdown-menu>.active>a:hover,
.$ID$ .dropdown-menu>.active>a:focus␣
{
   color: #fff;
   text-decoration: none;
   outline: 0;
   background-color: #3E7DBD;
}
.$ID$ .open>.dropdown-menu␣
{
   display: block;
}
.$ID$ .open>a␣
{
   outline: 0;
}
.$ID$ .dropdown-header␣
{
   display: block;
   padding: 3px 20px;
   line-height: 1.428571429;
   color: #aeaeae;
}
.$ID$ .dropdown-backdrop␣
{
   position: fixed;
   left: 0;
   right: 0;
   bottom: 0;
   top: 0;
   z-index: 990;
}
)")));
}

TEST_F(StylesheetMenuTest, OnlyStackedPillsMakeTheDropDownFullWidth) {
    // The range starts below 0 to cover an unknown appearance, which keeps the minimum width. Only
    // 3 replaces it with a full width.
    for (int appearance = -1; appearance <= 6; ++appearance) {
        bar.m_nAppearance = appearance;
        DropDownLines expected;
        if (appearance == 3)
            expected.width = "width: 100%;";
        EXPECT_EQ(Utf8(DropDownRuleOf(bar)), Utf8(DropDownRule(expected)))
            << "appearance " << appearance;
    }
}

TEST_F(StylesheetMenuTest, ShadowColourDecidesTheTranslucentBorderAndTheShadowLines) {
    // The "no shadow" test compares the whole 32-bit value with 0x00FEFEFE, so 0x01FEFEFE still
    // draws a shadow even though its visible colour is the same; the high byte is then left out of
    // the rgba text. Red is the low byte: 0x00BD7D3E splits into 3E, 7D and BD and is written as
    // 62,125,189.
    const struct {
        COLORREF shadow;
        bool drawn;
        const char* rgba;
    } cases[] = {
        {0x00000000, true, "rgba(0,0,0,0.18)"},
        {0x00FEFEFE, false, ""},
        {0x00FEFEFF, true, "rgba(255,254,254,0.18)"}, // one bit away from "no shadow"
        {0x00FFFEFE, true, "rgba(254,254,255,0.18)"},
        {0x01FEFEFE, true, "rgba(254,254,254,0.18)"},
        {0x00BD7D3E, true, "rgba(62,125,189,0.18)"},
        // A transparent shadow is no shadow, like #FEFEFE.
        {kTransparentColor, false, ""},
    };
    for (const auto& c : cases) {
        bar.m_crSubShadow = c.shadow;
        DropDownLines expected;
        // Without a shadow the translucent border goes too, while the opaque one stays. The empty
        // rgba text set below makes DropDownRule leave out both shadow lines.
        if (!c.drawn)
            expected.translucentBorder.clear();
        expected.shadow = c.rgba;
        EXPECT_EQ(Utf8(DropDownRuleOf(bar)), Utf8(DropDownRule(expected))) << std::hex << c.shadow;
    }
}

TEST_F(StylesheetMenuTest, DropDownListTakesItsSettings) {
    bar.m_nFontSize = 29;
    bar.m_crSubBackground = 0x00030201;
    bar.m_crSubBorder = kTransparentColor; // a border colour has no transparent form
    bar.m_nSubBorderRadius = -2;
    DropDownLines expected;
    expected.pixels = "48";
    expected.background = "#010203";
    // A transparent border colour turns into black in both forms, #000000 and rgba(0,0,0,0.20),
    // whereas the transparent background further down becomes the word transparent.
    expected.border = "#000000";
    expected.translucentBorder = "rgba(0,0,0,0.20)";
    expected.radius = "-2";
    EXPECT_EQ(Utf8(DropDownRuleOf(bar)), Utf8(DropDownRule(expected)));

    // The earlier settings stay in force, so this second comparison shows that only the background
    // line changes.
    bar.m_crSubBackground = kTransparentColor;
    expected.background = "transparent";
    EXPECT_EQ(Utf8(DropDownRuleOf(bar)), Utf8(DropDownRule(expected)));
}

TEST_F(StylesheetMenuTest, DropDownItemsTakeTheirSettings) {
    // Zero and negative numbers are written as they are. The four paddings differ from each other
    // and appear in the order top, right, bottom, left as -1px 0px 7px -12px, so a swapped side
    // shows.
    bar.m_nArrowOffset = -2;
    bar.m_nSubPaddingTop = -1;
    bar.m_nSubPaddingRight = 0;
    bar.m_nSubPaddingBottom = 7;
    bar.m_nSubPaddingLeft = -12;
    bar.m_crSubText = 0x00112233;
    bar.m_crSubTextHover = 0x00445566;
    bar.m_crSubBorder = 0x00778899;
    bar.m_crSubBackgroundHover = kTransparentColor;
    // The active item takes its background from this setting and the hovered item from
    // m_crSubBackgroundHover, and both accept the transparent value. The active item's text
    // remains #fff although the text colours above are changed.
    bar.m_crBackground = kTransparentColor;
    const CString text = WrittenBy(WriteDropDownRules, bar);
    const struct {
        std::u16string_view firstLine;
        const char* expected;
    } cases[] = {
        {u".$ID$ .caret ", R"(.$ID$ .caret␣
{
   display: inline-block;
   width: 0;
   height: 0;
   margin-left: -2px;
   vertical-align: middle;
   border-top: 4px solid #000;
   border-right: 4px solid transparent;
   border-left: 4px solid transparent;
   border-bottom: 0 dotted;
}
)"},
        {u".$ID$ .dropdown-menu .divider ", R"(.$ID$ .dropdown-menu .divider␣
{
   height: 1px;
   margin: 9px 0;
   overflow: hidden;
   background-color: #998877;
}
)"},
        {u".$ID$ .dropdown-menu>li>a ", R"(.$ID$ .dropdown-menu>li>a␣
{
   display: block;
   padding: -1px 0px 7px -12px;
   clear: both;
   line-height: 1.428571429;
   color: #332211;
   white-space: nowrap;
}
)"},
        {u".$ID$ .dropdown-menu>li>a:hover,", R"(.$ID$ .dropdown-menu>li>a:hover,
.$ID$ .dropdown-menu>li>a:focus␣
{
   text-decoration: none;
   color: #665544;
   background-color: transparent;
}
)"},
        {u".$ID$ .dropdown-menu>.active>a,", R"(.$ID$ .dropdown-menu>.active>a,
.$ID$ .dropdown-menu>.active>a:hover,
.$ID$ .dropdown-menu>.active>a:focus␣
{
   color: #fff;
   text-decoration: none;
   outline: 0;
   background-color: transparent;
}
)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8(Rule(text, c.firstLine)), Utf8(Lines(c.expected))) << Utf8(c.firstLine);
}

TEST_F(StylesheetMenuTest, NavigationItemsOfTheDefaultBar) {
    EXPECT_EQ(Utf8(WrittenBy(WriteNavigationItems, bar)), Utf8(Lines(R"(
.$ID$ .nav>li␣
{
   position: relative;
   display: block;
}
.$ID$ .nav>li>a␣
{
   position: relative;
   display: block;
   padding: 10px 15px 10px 15px;
}
.$ID$ .nav .open>a,
.$ID$ .nav .open>a:hover,
.$ID$ .nav .open>a:focus␣
{
   background-color: #ccc;
   border-color: #3E7DBD;
}
.$ID$ .nav .nav-divider␣
{
   height: 1px;
   margin: 9px 0;
   overflow: hidden;
   background-color: #E5E5E5;
}
.$ID$ .nav>li>a>img␣
{
   max-width: none;
}
.$ID$ .nav .caret␣
{
   border-top-color: #3E7DBD;
   border-bottom-color: #3E7DBD;
}
)")));
}

TEST_F(StylesheetMenuTest, NavigationItemsWithNegativePaddingsAndATransparentBackground) {
    bar.m_nPaddingTop = -1;
    bar.m_nPaddingRight = 0;
    bar.m_nPaddingBottom = 7;
    bar.m_nPaddingLeft = -12;
    // This colour reaches three places in the navigation items: the border of an open item and the
    // top and bottom borders of its caret. All three become transparent, while the #ccc behind an
    // open item does not follow it. The divider uses m_crSubBorder, so 0x00302010 below gives
    // #102030.
    bar.m_crBackground = kTransparentColor;
    bar.m_crSubBorder = 0x00302010;
    EXPECT_EQ(Utf8(WrittenBy(WriteNavigationItems, bar)), Utf8(Lines(R"(
.$ID$ .nav>li␣
{
   position: relative;
   display: block;
}
.$ID$ .nav>li>a␣
{
   position: relative;
   display: block;
   padding: -1px 0px 7px -12px;
}
.$ID$ .nav .open>a,
.$ID$ .nav .open>a:hover,
.$ID$ .nav .open>a:focus␣
{
   background-color: #ccc;
   border-color: transparent;
}
.$ID$ .nav .nav-divider␣
{
   height: 1px;
   margin: 9px 0;
   overflow: hidden;
   background-color: #102030;
}
.$ID$ .nav>li>a>img␣
{
   max-width: none;
}
.$ID$ .nav .caret␣
{
   border-top-color: transparent;
   border-bottom-color: transparent;
}
)")));
}

TEST_F(StylesheetMenuTest, BarElementClearsItsFloatsTwiceAndTheHeaderOnce) {
    // The second copy of the clearing rules is part of the expected text, so dropping it from the
    // writer fails this test. The first selector, .$ID$, ends without a space, while the narrow
    // layout writes it with one; the group-order test finds this rule by that exact line.
    EXPECT_EQ(Utf8(WrittenBy(WriteBarElement, bar)), Utf8(Lines(R"(
.$ID$
{
   position: relative;
   border: 1px solid transparent;
}
.$ID$:before,
.$ID$:after␣
{
   content: " ";
   display: table;
}
.$ID$:after␣
{
   clear: both;
}
.$ID$:before,
.$ID$:after␣
{
   content: " ";
   display: table;
}
.$ID$:after␣
{
   clear: both;
}
.$ID$ .navbar-header:before,
.$ID$ .navbar-header:after␣
{
   content: " ";
   display: table;
}
.$ID$ .navbar-header:after␣
{
   clear: both;
}
)")));
}
