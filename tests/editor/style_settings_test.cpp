// The Style page's settings apart from its window: the copy from the object
// and back, the font entry a stored name selects and the size list's entries.
#include "editor/StyleSettings.h"
#include "module/CorvidaExtension.h"
#include "platform/base/CArchive.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Checks how a bar's style settings travel to the page object and back, and how a stored font name
// or size picks a list entry. The copy test fills one bar with unusual values, passes them through
// the page into a fresh bar and compares the two bars' serialized bytes, so one comparison covers
// whatever Serialize writes. The two lookup tests run tables of inputs against the expected index,
// where -1 means no entry.
std::vector<std::uint8_t> Store(CCorvidaExtension& bar) {
    CArchive ar;
    bar.Serialize(ar);
    return ar.CopyStoredBytes();
}

// Every setting of the bar set to a value no default has.
void SetUnusualValues(CCorvidaExtension& bar) {
    bar.m_strFontName = u"Georgia";
    bar.m_strMobileTitle = u"Navigation";
    // The values run from 101 to 125, one for each field, so two fields swapped on the way also
    // change the stored bytes. A setting missing from this list would keep its default in both
    // bars and pass the comparison without being copied.
    int next = 101;
    for (int* value : {&bar.m_nFontSize,        &bar.m_nReserved1,          &bar.m_nFontStyle,
                       &bar.m_nTextAlign,       &bar.m_nMobileIconPosition, &bar.m_nMaxHeight,
                       &bar.m_nFullWidth,       &bar.m_nArrowOffset,        &bar.m_nIconOffset,
                       &bar.m_nSpacing,         &bar.m_nBorderRadius,       &bar.m_nSubBorderRadius,
                       &bar.m_nAppearance,      &bar.m_nBreakpoint,         &bar.m_nPaddingTop,
                       &bar.m_nPaddingBottom,   &bar.m_nPaddingLeft,        &bar.m_nPaddingRight,
                       &bar.m_nSubPaddingTop,   &bar.m_nSubPaddingBottom,   &bar.m_nSubPaddingLeft,
                       &bar.m_nSubPaddingRight, &bar.m_nBorderWidth,        &bar.m_nBarHeight,
                       &bar.m_nReserved2})
        *value = next++;
    // The step is added before the store, so the first colour is 0x00112131 and the fifteenth
    // 0x001F2F3F, all different.
    COLORREF colour = 0x00102030;
    for (COLORREF* value :
         {&bar.m_crText, &bar.m_crTextHover, &bar.m_crTextActive, &bar.m_crBackground,
          &bar.m_crBackgroundHover, &bar.m_crBackgroundActive, &bar.m_crBorder,
          &bar.m_crBorderHover, &bar.m_crBorderActive, &bar.m_crSubText, &bar.m_crSubBackground,
          &bar.m_crSubTextHover, &bar.m_crSubBackgroundHover, &bar.m_crSubBorder,
          &bar.m_crSubShadow})
        *value = colour += 0x00010101;
}

TEST(StyleSettings, CarryEveryStyleSettingThereAndBackAndNoOther) {
    CCorvidaExtension source;
    SetUnusualValues(source);
    CStyleSettings page;
    page.LoadFrom(source);

    CCorvidaExtension target;
    // Supplies the defaults to compare with, so the test names no default value itself.
    const CCorvidaExtension untouched;
    page.StoreTo(target);
    EXPECT_EQ(target.m_nBorderWidth, untouched.m_nBorderWidth);
    EXPECT_EQ(target.m_nBarHeight, untouched.m_nBarHeight);
    EXPECT_EQ(target.m_nReserved2, untouched.m_nReserved2);
    EXPECT_EQ(target.m_aButtons.GetSize(), untouched.m_aButtons.GetSize());

    // With the three settings the page leaves alone set alike, the stored
    // bars are the same byte for byte: every other setting came across.
    target.m_nBorderWidth = source.m_nBorderWidth;
    // These copies must follow the checks above, which expect the target to hold its defaults
    // still.
    target.m_nBarHeight = source.m_nBarHeight;
    target.m_nReserved2 = source.m_nReserved2;
    EXPECT_EQ(Store(target), Store(source));
}

TEST(StyleSettings, TheFontEntryIsThePrefixMatchElseArial) {
    const std::vector<CString> fonts = {u"Arial",       u"Arial Black", u"Courier New",
                                        u"DejaVu Sans", u"Georgia",     u"Verdana"};
    struct Case {
        const char16_t* stored;
        int entry;
    };
    // Letter case is ignored, and the stored name must be the beginning of an entry, not the
    // reverse: "Dej" finds "DejaVu Sans" at 3, while "Courier New Bold" and "Georgia " with its
    // trailing space are longer than any match and fall back to Arial at 0.
    const Case cases[] = {
        {u"Verdana", 5},  {u"verdana", 5},     {u"Dej", 3}, {u"Arial Black", 1},
        {u"Arial", 0},    {u"Garamond", 0},    {u"", 0},    {u"Courier New Bold", 0},
        {u"Georgia ", 0}, {u"DEJAVU SANS", 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FontEntryFor(fonts, c.stored), c.entry) << ToUtf8(c.stored);

    // With no Arial to fall back to, an unmatched name gives -1.
    const std::vector<CString> noArial = {u"Courier New", u"Verdana"};
    EXPECT_EQ(FontEntryFor(noArial, u"Garamond"), -1);
    EXPECT_EQ(FontEntryFor(noArial, u"cour"), 0);
    EXPECT_EQ(FontEntryFor({}, u"Arial"), -1);
}

TEST(StyleSettings, ASizeOutsideTheListHasNoEntry) {
    struct Case {
        int points;
        int entry;
    };
    // Only exact sizes count: 16 is entry 10 and 18 is entry 11, so 17 has no entry and isn't
    // rounded to a neighbour.
    for (const Case c : {Case{6, 0}, Case{8, 2}, Case{16, 10}, Case{18, 11}, Case{96, 25},
                         Case{17, -1}, Case{5, -1}, Case{0, -1}, Case{-8, -1}, Case{100, -1}})
        EXPECT_EQ(SizeEntryFor(c.points), c.entry) << c.points;
}

} // namespace
