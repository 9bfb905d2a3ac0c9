// The stylesheet's first rules: utility classes, text and link rules, and the
// container with the collapsible part.
#include "tests/output/stylesheet_text.h"

#include <gtest/gtest.h>
#include <string>

using namespace stylesheet_test;

namespace {
// Runs the writers of the stylesheet's opening rules one at a time through WrittenBy and compares
// their text with expected CSS. Tests of an unchanged bar compare everything a writer puts out,
// which fixes the order of the rules as well as their content; tests that vary a setting pick out
// one rule with Rule. TextRule rebuilds the first text rule from the parts that settings change,
// so a case names just those parts.
class StylesheetBaseTest : public ::testing::Test {
protected:
    CCorvidaExtension bar;
};

// The first of the text rules from its varying lines; an empty
// alignment line means none is written.
CString TextRule(const std::string& fontName, const std::string& pixels,
                 const std::string& weightLine, const std::string& styleLine,
                 const std::string& colour, const std::string& alignLine) {
    std::string lines = ".$ID$ .nav, .$ID$ .navbar-text\n{\n";
    lines += "   font-family: " + fontName + ";\n";
    lines += "   font-size: " + pixels + "px;\n";
    lines += "   " + weightLine + "\n";
    lines += "   " + styleLine + "\n";
    lines += "   color: " + colour + ";\n";
    // With no alignment the closing brace follows the colour line directly; adding an empty entry
    // would leave a line of three spaces in the expected rule.
    if (!alignLine.empty())
        lines += "   " + alignLine + "\n";
    lines += "}\n";
    return Lines(lines);
}
} // namespace

TEST_F(StylesheetBaseTest, UtilityClassesAreFixed) {
    // The ␣ shows a selector line that ends in a space. The .hide and .show lines have one and
    // .hidden does not, and the comparison depends on that difference.
    EXPECT_EQ(Utf8(WrittenBy(WriteUtilityClasses, bar)), Utf8(Lines(R"(
.$ID$ .hide␣
{
   display: none!important;
}
.$ID$ .show␣
{
   display: block!important;
}
.$ID$ .hidden
{
   display: none!important;
   visibility: hidden!important;
}
)")));
}

TEST_F(StylesheetBaseTest, TextRulesOfTheDefaultBar) {
    // Two text colours meet here: the first rule takes m_crSubText, #454545 by default, and the
    // later .navbar-text rule takes m_crText, #FFFFFF by default.
    EXPECT_EQ(Utf8(WrittenBy(WriteTextRules, bar)), Utf8(Lines(R"(
.$ID$ .nav, .$ID$ .navbar-text
{
   font-family: Arial;
   font-size: 11px;
   font-weight: normal;
   font-style: normal;
   color: #454545;
   text-align: left;
}
.$ID$ .nav, .$ID$ *
{
   margin: 0;
   padding: 0;
   -webkit-box-sizing: border-box;
   -moz-box-sizing: border-box;
   box-sizing: border-box;
   list-style: none;
}
.$ID$ .nav:before,
.$ID$ .nav:after␣
{
   content: " ";
   display: table;
}
.$ID$ .nav:after␣
{
   clear: both;
}
.$ID$ .navbar-text
{
   color: #FFFFFF;
   margin: 0;
   padding: 10px 15px 10px 0px;
}
.$ID$ .nav a␣
{
   text-decoration: none;
}
.$ID$ .nav a:hover,
.$ID$ .nav a:focus␣
{
   color: #76a3d2;
}
.$ID$ .nav ul
{
   margin-top: 0;
   margin-bottom: 10px;
}
.$ID$ .nav ul ul
{
   margin-bottom: 0;
}
)")));
}

TEST_F(StylesheetBaseTest, FontStyleGivesWeightAndSlant) {
    // The style does not act as two independent bits. Styles 1 and 3 are italic and 2, 3 and 4 are
    // bold, yet 4 has neither of the two low bits set, and -1, with all bits set, is neither bold
    // nor italic.
    const struct {
        int style;
        const char* weight;
        const char* slant;
    } cases[] = {
        {0, "font-weight: normal;", "font-style: normal;"},
        {1, "font-weight: normal;", "font-style: italic;"},
        {2, "font-weight: bold;", "font-style: normal;"},
        {3, "font-weight: bold;", "font-style: italic;"},
        {4, "font-weight: bold;", "font-style: normal;"},
        {-1, "font-weight: normal;", "font-style: normal;"},
    };
    for (const auto& c : cases) {
        bar.m_nFontStyle = c.style;
        const CString text = WrittenBy(WriteTextRules, bar);
        EXPECT_EQ(Utf8(Rule(text, u".$ID$ .nav, .$ID$ .navbar-text")),
                  Utf8(TextRule("Arial", "11", c.weight, c.slant, "#454545", "text-align: left;")))
            << "style " << c.style;
    }
}

TEST_F(StylesheetBaseTest, TextAlignmentLineOnlyForTheThreeKnownAlignments) {
    // Values on either side of 0 to 2 leave the line out; they do not fall back to left.
    const struct {
        int align;
        const char* line;
    } cases[] = {
        {0, "text-align: left;"},
        {1, "text-align: center;"},
        {2, "text-align: right;"},
        {3, ""},
        {-1, ""},
    };
    for (const auto& c : cases) {
        bar.m_nTextAlign = c.align;
        const CString text = WrittenBy(WriteTextRules, bar);
        EXPECT_EQ(Utf8(Rule(text, u".$ID$ .nav, .$ID$ .navbar-text")),
                  Utf8(TextRule("Arial", "11", "font-weight: normal;", "font-style: normal;",
                                "#454545", c.line)))
            << "alignment " << c.align;
    }
}

TEST_F(StylesheetBaseTest, FontNameAndSizeAreWrittenAsStored) {
    // The pixel sizes do not follow one ratio: 96 gives 128 and 80 gives 107, four thirds rounded,
    // but 13 gives 19 and 40 gives 64. A size of -2 still gives 8, 7 keeps one decimal as 9.3, and
    // an empty name leaves an empty font-family value.
    const struct {
        const char16_t* name;
        int points;
        const char* nameText;
        const char* pixels;
    } cases[] = {
        {u"Times New Roman", 7, "Times New Roman", "9.3"},
        {u"", 13, "", "19"},
        {u"'Open Sans', sans-serif", 40, "'Open Sans', sans-serif", "64"},
        {u"Verdana", 80, "Verdana", "107"},
        {u"Verdana", 96, "Verdana", "128"},
        {u"Verdana", -2, "Verdana", "8"},
    };
    for (const auto& c : cases) {
        bar.m_strFontName = c.name;
        bar.m_nFontSize = c.points;
        // A COLORREF holds red in its low byte, so 0x00332211 is written as #112233.
        bar.m_crSubText = 0x00332211;
        const CString text = WrittenBy(WriteTextRules, bar);
        EXPECT_EQ(Utf8(Rule(text, u".$ID$ .nav, .$ID$ .navbar-text")),
                  Utf8(TextRule(c.nameText, c.pixels, "font-weight: normal;", "font-style: normal;",
                                "#112233", "text-align: left;")))
            << c.nameText << " " << c.points;
    }
}

TEST_F(StylesheetBaseTest, TitlePaddingStartsAtTheEdgeOnlyWhenTheToggleIsOnTheRight) {
    bar.m_nPaddingTop = -3;
    bar.m_nPaddingRight = -4;
    bar.m_nPaddingBottom = 0;
    bar.m_nPaddingLeft = -6;
    bar.m_crText = kTransparentColor; // a text colour has no transparent form
    // Position 0 writes 0px in place of the left padding, while 1 and 2 write the stored -6.
    // Negative paddings are not clamped, and the transparent text colour comes out as #000000.
    const struct {
        int iconPosition;
        const char* padding;
    } cases[] = {
        {0, "padding: -3px -4px 0px 0px;"},
        {1, "padding: -3px -4px 0px -6px;"},
        {2, "padding: -3px -4px 0px -6px;"},
    };
    for (const auto& c : cases) {
        bar.m_nMobileIconPosition = c.iconPosition;
        const CString text = WrittenBy(WriteTextRules, bar);
        EXPECT_EQ(Utf8(Rule(text, u".$ID$ .navbar-text")),
                  Utf8(Lines(std::string(".$ID$ .navbar-text\n{\n   color: #000000;\n"
                                         "   margin: 0;\n   ") +
                             c.padding + "\n}\n")))
            << "icon position " << c.iconPosition;
    }
}

TEST_F(StylesheetBaseTest, ContainerRulesAreFixedWithTheOneShortIndent) {
    // The clearing rules for .container come twice, and only the second "clear: both" is indented
    // by two spaces. The whole-stylesheet test counts exactly one such line, so a change of indent
    // here has to be matched there.
    EXPECT_EQ(Utf8(WrittenBy(WriteContainerRules, bar)), Utf8(Lines(R"(
.$ID$ .container␣
{
   margin-right: auto;
   margin-left: auto;
}
.$ID$ .container:before,
.$ID$ .container:after␣
{
   content: " ";
   display: table;
}
.$ID$ .container:after␣
{
   clear: both;
}
.$ID$ .container:before,
.$ID$ .container:after␣
{
   content: " ";
   display: table;
}
.$ID$ .container:after␣
{
  clear: both;
}
.$ID$ .collapse␣
{
   display: none;
}
.$ID$ .collapse.in␣
{
   display: block;
}
.$ID$ .collapsing␣
{
   position: relative;
   height: 0;
   overflow: hidden;
}
)")));
}
