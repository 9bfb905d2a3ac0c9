// A new object: every setting's default, the default menu, the breakpoint
// entry, and the fixed answers of the object kind.
#include "module/CorvidaExtension.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Reads an object nobody has touched since its construction, so these are the constructor's
// values. A changed default also changes the bytes expected by the archive tests.
TEST(ExtensionDefaults, EverySettingHoldsItsDefault) {
    const CCorvidaExtension bar;
    // One row type serves both integers and colours: long long holds every value of either, so -1
    // and 0x00FFFFFF compare without a change of sign.
    struct Case {
        const char* member;
        long long actual;
        long long expected;
    };
    const Case cases[] = {
        {"m_nID", bar.m_nID, 0},
        {"m_nFontSize", bar.m_nFontSize, 8},
        {"m_nReserved1", bar.m_nReserved1, 10},
        {"m_nReserved2", bar.m_nReserved2, 2},
        {"m_nFontStyle", bar.m_nFontStyle, 0},
        {"m_nTextAlign", bar.m_nTextAlign, 0},
        {"m_nMobileIconPosition", bar.m_nMobileIconPosition, 0},
        {"m_nBorderWidth", bar.m_nBorderWidth, 1},
        {"m_nBarHeight", bar.m_nBarHeight, 0},
        {"m_nMaxHeight", bar.m_nMaxHeight, 340},
        {"m_nFullWidth", bar.m_nFullWidth, 1},
        {"m_nArrowOffset", bar.m_nArrowOffset, 4},
        {"m_nIconOffset", bar.m_nIconOffset, 4},
        {"m_nSpacing", bar.m_nSpacing, 2},
        {"m_nBorderRadius", bar.m_nBorderRadius, 4},
        {"m_nSubBorderRadius", bar.m_nSubBorderRadius, 4},
        {"m_nAppearance", bar.m_nAppearance, 1},
        // Colours are 0x00BBGGRR: #3E7DBD is stored as 0x00BD7D3E.
        {"m_crText", bar.m_crText, 0x00FFFFFF},
        {"m_crTextHover", bar.m_crTextHover, 0x00FFFFFF},
        {"m_crTextActive", bar.m_crTextActive, 0x00FFFFFF},
        {"m_crBackground", bar.m_crBackground, 0x00BD7D3E},
        {"m_crBackgroundHover", bar.m_crBackgroundHover, 0x00AA7038},
        {"m_crBackgroundActive", bar.m_crBackgroundActive, 0x00976431},
        {"m_crBorder", bar.m_crBorder, 0x00976431},
        {"m_crBorderHover", bar.m_crBorderHover, 0x00976431},
        {"m_crBorderActive", bar.m_crBorderActive, 0x00976431},
        {"m_crSubText", bar.m_crSubText, 0x00454545},
        {"m_crSubBackground", bar.m_crSubBackground, 0x00FFFFFF},
        {"m_crSubTextHover", bar.m_crSubTextHover, 0x00454545},
        {"m_crSubBackgroundHover", bar.m_crSubBackgroundHover, 0x00F5F5F5},
        {"m_crSubBorder", bar.m_crSubBorder, 0x00E5E5E5},
        {"m_crSubShadow", bar.m_crSubShadow, 0x00000000},
        {"m_nBreakpoint", bar.m_nBreakpoint, 480},
        {"m_nPaddingBottom", bar.m_nPaddingBottom, 10},
        {"m_nPaddingLeft", bar.m_nPaddingLeft, 15},
        {"m_nPaddingRight", bar.m_nPaddingRight, 15},
        {"m_nPaddingTop", bar.m_nPaddingTop, 10},
        {"m_nSubPaddingBottom", bar.m_nSubPaddingBottom, 3},
        {"m_nSubPaddingLeft", bar.m_nSubPaddingLeft, 20},
        {"m_nSubPaddingRight", bar.m_nSubPaddingRight, 20},
        {"m_nSubPaddingTop", bar.m_nSubPaddingTop, 3},
        {"m_nCurrentBreakpoint", bar.m_nCurrentBreakpoint, -1},
    };
    // Goes on after a mismatch, so one run names all the members that differ.
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.member;
    EXPECT_EQ(bar.m_strFontName, u"Arial");
    EXPECT_EQ(bar.m_strMobileTitle, u"Menu");
    // The bounds, publish folders and site tree start empty; nothing in the default menu depends
    // on them.
    EXPECT_EQ(bar.m_rcBounds, RECT{});
    EXPECT_TRUE(bar.m_aPublishFolders.IsEmpty());
    EXPECT_TRUE(bar.m_siteTree.m_root.m_strName.IsEmpty());
}

TEST(ExtensionDefaults, TheMenuHasTheFiveButtonsAndTheirItemsInOrder) {
    const CCorvidaExtension bar;
    // A button's text, its active flag and the texts of its items. ABOUT alone is active.
    struct Row {
        const char16_t* text;
        int active;
        std::vector<const char16_t*> items;
    };
    const std::vector<Row> rows = {
        {u"ABOUT",
         1,
         {u"History", u"Executives", u"Board of Directors", u"Offices", u"---", u"Legal"}},
        {u"SERVICES",
         0,
         {u"Web Design", u"Internet Marketing", u"Hosting", u"Domain Names", u"---", u"Planning",
          u"Deployment", u"---", u"Other solutions"}},
        {u"PROJECTS", 0, {u"Current projects", u"Older project", u"Under development"}},
        {u"SOCIAL MEDIA",
         0,
         {u"Facebook", u"Twitter", u"LinkedIn", u"---", u"YouTube", u"Instagram", u"Pinterest"}},
        {u"CONTACT US", 0, {u"United Kingdom", u"France", u"Germany", u"---", u"USA"}},
    };
    // The counts are asserted rather than expected, here and for the items, because the loops
    // index the expected rows by the object's own sizes and a longer list would read past their
    // end.
    ASSERT_EQ(bar.m_aButtons.GetSize(), static_cast<int>(rows.size()));
    for (int b = 0; b < bar.m_aButtons.GetSize(); ++b) {
        const CMenuItem& button = bar.m_aButtons[b];
        const Row& row = rows[b];
        EXPECT_EQ(button.m_strText, row.text);
        EXPECT_EQ(button.m_bActive, row.active);
        ASSERT_EQ(button.m_aItems.GetSize(), static_cast<int>(row.items.size())) << b;
        for (int i = 0; i < button.m_aItems.GetSize(); ++i) {
            const CMenuItem& item = button.m_aItems[i];
            EXPECT_EQ(item.m_strText, row.items[i]);
            // The text is wrapped in a CString so that the characters are compared; two bare
            // pointers would compare addresses. Only the three-dash items may count as dividers.
            EXPECT_EQ(item.IsDivider(), CString(row.items[i]) == u"---");
            EXPECT_TRUE(item.m_strURL.IsEmpty() && item.m_strTarget.IsEmpty() &&
                        item.m_strIcon.IsEmpty());
            EXPECT_EQ(item.m_bActive, 0);
            // The default menu ends at the second level, although items can hold further ones.
            EXPECT_TRUE(item.m_aItems.IsEmpty());
        }
        EXPECT_TRUE(button.m_strURL.IsEmpty() && button.m_strIcon.IsEmpty());
    }
}

// The entry ties two defaults together: its key is the initial current breakpoint, -1, and its
// value the default font size, 8, both as text. Changing either default means changing this pair
// and the one in the archive tests.
TEST(ExtensionDefaults, TheBreakpointMapHoldsOnlyTheDefaultSizeUnderMinusOne) {
    const CCorvidaExtension bar;
    ASSERT_EQ(bar.m_mapBreakpointData.GetCount(), 1);
    CString value;
    ASSERT_TRUE(bar.m_mapBreakpointData.Lookup(u"-1", value));
    EXPECT_EQ(value, u"8");
}

// SetDefaults is not a reset to the constructed state. Called on an object that has its menu
// already, it adds five buttons to the five, and it writes the font size under whichever
// breakpoint is current, so that has to be set before the call.
TEST(ExtensionDefaults, SetDefaultsAppendsTheMenuAndStoresUnderTheCurrentBreakpoint) {
    CCorvidaExtension bar;
    bar.m_nCurrentBreakpoint = 768;
    bar.m_nFontSize = 30;
    bar.m_nBarHeight = 44;
    bar.SetDefaults();
    EXPECT_EQ(bar.m_aButtons.GetSize(), 10);
    EXPECT_EQ(bar.m_nFontSize, 8);
    EXPECT_EQ(bar.m_nBarHeight, 44); // the measured height is left alone
    CString value;
    ASSERT_TRUE(bar.m_mapBreakpointData.Lookup(u"768", value));
    EXPECT_EQ(value, u"8");
    // The new 768 entry stands beside the constructed -1 entry, which is not removed.
    EXPECT_EQ(bar.m_mapBreakpointData.GetCount(), 2);
}

TEST(ExtensionTrivialOperations, AnswerExactly) {
    CCorvidaExtension bar;
    // This is the object kind's own number, separate from the 101 that opens the archive.
    EXPECT_EQ(bar.GetVersion(), 10);
    EXPECT_EQ(bar.UseDIV(), 1);
    EXPECT_EQ(bar.IncludePngFix(), 0);
    EXPECT_EQ(bar.GetAssetCount(), 0);
    // With a count of 0, every index is out of range; one below, at and above zero must all give
    // an empty text instead of failing.
    for (int index : {-1, 0, 5})
        EXPECT_TRUE(bar.GetAssetFileName(index).IsEmpty()) << index;
    for (const CString& text :
         {bar.GetBkColor(), bar.GetUniqueName(), bar.GetTheme(), bar.GetStartofPageHTML(),
          bar.GetBeginOfBodyHTML(), bar.GetEndOfBodyHTML(), bar.GetBkImage()})
        EXPECT_TRUE(text.IsEmpty());

    // The display mode follows m_nFullWidth, which is 1 in a new object, and is read anew at each
    // call: clearing the setting changes the answer at once.
    EXPECT_EQ(bar.GetDisplayMode(), 1);
    bar.m_nFullWidth = 0;
    EXPECT_EQ(bar.GetDisplayMode(), 0);

    // These two calls do change the object: the ID is archived, while the bounds given to Move are
    // not.
    bar.SetID(42);
    EXPECT_EQ(bar.m_nID, 42);
    const RECT rect{10, 20, 300, 64};
    bar.Move(&rect);
    EXPECT_EQ(bar.m_rcBounds, rect);

    // These are accepted without effect on the answers: the unique name and the asset name stay
    // empty after being set. For the folders and the stylesheet the test asks only that the calls
    // can be made.
    bar.SetUniqueName(u"x");
    bar.SetAssetFileName(0, u"x");
    bar.SetRootFolder(u"/x");
    bar.SetSharedFolder(u"/x");
    bar.SetStyleSheet(u"x.css");
    EXPECT_TRUE(bar.GetUniqueName().IsEmpty());
    EXPECT_TRUE(bar.GetAssetFileName(0).IsEmpty());
}

} // namespace
