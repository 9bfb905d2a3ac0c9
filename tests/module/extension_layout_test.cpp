// The object as the host sees it: the table of virtual operations in its
// fixed order, and the settings at the places the object has always kept
// them, on the 64-bit Linux the module is built for.
#include "module/CorvidaExtension.h"

#include <cstddef>
#include <cstring>
#include <gtest/gtest.h>

namespace {
// Holds the module's object to a fixed binary layout by measuring it as compiled. One helper gives
// a field's distance in bytes from the start of the object, the other reads a virtual operation's
// table index out of a member pointer. Each test lists names with measured and expected numbers
// and compares them row by row. The member is taken by reference, because the address of a copy
// would say nothing about the object.
std::ptrdiff_t At(const CCorvidaExtension& bar, const auto& member) {
    return reinterpret_cast<const char*>(&member) - reinterpret_cast<const char*>(&bar);
}

// A pointer to a virtual operation holds, by the Itanium C++ ABI, one more
// than the operation's byte offset in the table of virtual operations; the
// destructor takes the table's first two places (complete and deleting).
template <class Operation> std::ptrdiff_t Slot(Operation operation) {
    // A member function pointer is two words in this ABI, the function part and an adjustment to
    // the object pointer. Another size would mean another ABI, where the decoding below has no
    // meaning, so the build stops.
    static_assert(sizeof operation == 2 * sizeof(std::ptrdiff_t));
    std::ptrdiff_t words[2];
    // Copying the bytes is the defined way to look inside a member pointer, which cannot be cast
    // to an integer.
    std::memcpy(words, &operation, sizeof words);
    // A non-virtual function leaves its own address here, which is even, while a table offset plus
    // one is odd.
    if (words[0] % 2 != 1)
        return -1; // not a virtual operation
    // GetVersion in place 2 lies 16 bytes into the table, is stored as 17, and gives (17 - 1) / 8
    // = 2 with 8-byte pointers.
    return (words[0] - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}

// One row of either table. The numbers are table indexes in the first test and byte offsets in the
// second; the name serves only the failure message.
struct Place {
    const char* name;
    std::ptrdiff_t actual;
    std::ptrdiff_t expected;
};

// A caller built separately reaches a virtual operation by its index, not its name. Declaring a
// new one between two of these, or swapping two, would make such a caller run the wrong function,
// though everything still compiles. The rows run from 2 to 39 without a gap, in declaration order.
TEST(ExtensionLayout, TheVirtualOperationsKeepTheirPlacesInTheTable) {
    const Place slots[] = {
        {"GetVersion", Slot(&CCorvidaExtension::GetVersion), 2},
        {"Draw", Slot(&CCorvidaExtension::Draw), 3},
        {"Properties", Slot(&CCorvidaExtension::Properties), 4},
        {"GetHtml", Slot(&CCorvidaExtension::GetHtml), 5},
        {"GetHeaderHtml", Slot(&CCorvidaExtension::GetHeaderHtml), 6},
        {"CopyFiles", Slot(&CCorvidaExtension::CopyFiles), 7},
        {"Move", Slot(&CCorvidaExtension::Move), 8},
        {"Serialize", Slot(&CCorvidaExtension::Serialize), 9},
        {"UseDIV", Slot(&CCorvidaExtension::UseDIV), 10},
        {"GetMinimumSize", Slot(&CCorvidaExtension::GetMinimumSize), 11},
        {"GetBkColor", Slot(&CCorvidaExtension::GetBkColor), 12},
        {"GetStartofPageHTML", Slot(&CCorvidaExtension::GetStartofPageHTML), 13},
        {"GetUniqueName", Slot(&CCorvidaExtension::GetUniqueName), 14},
        {"SetUniqueName", Slot(&CCorvidaExtension::SetUniqueName), 15},
        {"SetSiteStructure", Slot(&CCorvidaExtension::SetSiteStructure), 16},
        {"SetID", Slot(&CCorvidaExtension::SetID), 17},
        {"IncludePngFix", Slot(&CCorvidaExtension::IncludePngFix), 18},
        {"GetURLCount", Slot(&CCorvidaExtension::GetURLCount), 19},
        {"GetURL", Slot(&CCorvidaExtension::GetURL), 20},
        {"SetURL", Slot(&CCorvidaExtension::SetURL), 21},
        {"GetBeginOfBodyHTML", Slot(&CCorvidaExtension::GetBeginOfBodyHTML), 22},
        {"GetAssetCount", Slot(&CCorvidaExtension::GetAssetCount), 23},
        {"GetAssetFileName", Slot(&CCorvidaExtension::GetAssetFileName), 24},
        {"SetAssetFileName", Slot(&CCorvidaExtension::SetAssetFileName), 25},
        {"GetDocumentReadyScript", Slot(&CCorvidaExtension::GetDocumentReadyScript), 26},
        {"IncludeResource", Slot(&CCorvidaExtension::IncludeResource), 27},
        {"GetTheme", Slot(&CCorvidaExtension::GetTheme), 28},
        {"SetPublishFolders", Slot(&CCorvidaExtension::SetPublishFolders), 29},
        {"SetRootFolder", Slot(&CCorvidaExtension::SetRootFolder), 30},
        {"SetSharedFolder", Slot(&CCorvidaExtension::SetSharedFolder), 31},
        {"SetStyleSheet", Slot(&CCorvidaExtension::SetStyleSheet), 32},
        {"GetEndOfBodyHTML", Slot(&CCorvidaExtension::GetEndOfBodyHTML), 33},
        {"GetBkImage", Slot(&CCorvidaExtension::GetBkImage), 34},
        {"GetCSS", Slot(&CCorvidaExtension::GetCSS), 35},
        {"IncludeFonts", Slot(&CCorvidaExtension::IncludeFonts), 36},
        {"GetDisplayMode", Slot(&CCorvidaExtension::GetDisplayMode), 37},
        {"LoadBreakpointData", Slot(&CCorvidaExtension::LoadBreakpointData), 38},
        {"GetBreakPointCSS", Slot(&CCorvidaExtension::GetBreakPointCSS), 39},
    };
    // The check does not stop at the first mismatch. When an operation has been inserted, each row
    // from that point on is off by one, so the first name reported shows where.
    for (const Place& slot : slots)
        EXPECT_EQ(slot.actual, slot.expected) << slot.name;
}

// Fields are also found by position, so adding, removing, reordering or retyping one moves those
// behind it.
TEST(ExtensionLayout, EverySettingKeepsItsOffsetInTheObject) {
    // Narrower pointers would change the table pointer at the front, the strings and the
    // containers, and with them nearly all offsets. The test of virtual operations needs no such
    // guard, since it divides by the pointer size.
    if (sizeof(void*) != 8)
        GTEST_SKIP() << "the offsets are those of a 64-bit build";
    // Only addresses within the object are used, so the values its constructor sets do not matter.
    const CCorvidaExtension bar;
    // The first field starts at 8 because the pointer to the virtual table fills the first 8
    // bytes. Offsets depend on the size of the field types too: m_siteTree starts at 136 and the
    // next field at 504, so a larger tree type would push back all the rows after it. A new field
    // small enough to fit into alignment padding may move nothing.
    const Place members[] = {
        {"m_rcBounds", At(bar, bar.m_rcBounds), 8},
        {"m_nID", At(bar, bar.m_nID), 24},
        {"m_strFontName", At(bar, bar.m_strFontName), 32},
        {"m_nFontSize", At(bar, bar.m_nFontSize), 64},
        {"m_nReserved1", At(bar, bar.m_nReserved1), 68},
        {"m_nReserved2", At(bar, bar.m_nReserved2), 72},
        {"m_nFontStyle", At(bar, bar.m_nFontStyle), 76},
        {"m_nTextAlign", At(bar, bar.m_nTextAlign), 80},
        {"m_nMobileIconPosition", At(bar, bar.m_nMobileIconPosition), 84},
        {"m_nBorderWidth", At(bar, bar.m_nBorderWidth), 88},
        {"m_strMobileTitle", At(bar, bar.m_strMobileTitle), 96},
        {"m_nBarHeight", At(bar, bar.m_nBarHeight), 128},
        {"m_nMaxHeight", At(bar, bar.m_nMaxHeight), 132},
        {"m_siteTree", At(bar, bar.m_siteTree), 136},
        {"m_nFullWidth", At(bar, bar.m_nFullWidth), 504},
        {"m_nArrowOffset", At(bar, bar.m_nArrowOffset), 508},
        {"m_nIconOffset", At(bar, bar.m_nIconOffset), 512},
        {"m_nSpacing", At(bar, bar.m_nSpacing), 516},
        {"m_nBorderRadius", At(bar, bar.m_nBorderRadius), 520},
        {"m_nSubBorderRadius", At(bar, bar.m_nSubBorderRadius), 524},
        {"m_nAppearance", At(bar, bar.m_nAppearance), 528},
        {"m_aButtons", At(bar, bar.m_aButtons), 536},
        {"m_aPublishFolders", At(bar, bar.m_aPublishFolders), 568},
        {"m_crText", At(bar, bar.m_crText), 592},
        {"m_crTextHover", At(bar, bar.m_crTextHover), 596},
        {"m_crTextActive", At(bar, bar.m_crTextActive), 600},
        {"m_crBackground", At(bar, bar.m_crBackground), 604},
        {"m_crBackgroundHover", At(bar, bar.m_crBackgroundHover), 608},
        {"m_crBackgroundActive", At(bar, bar.m_crBackgroundActive), 612},
        {"m_crBorder", At(bar, bar.m_crBorder), 616},
        {"m_crBorderHover", At(bar, bar.m_crBorderHover), 620},
        {"m_crBorderActive", At(bar, bar.m_crBorderActive), 624},
        {"m_crSubText", At(bar, bar.m_crSubText), 628},
        {"m_crSubBackground", At(bar, bar.m_crSubBackground), 632},
        {"m_crSubTextHover", At(bar, bar.m_crSubTextHover), 636},
        {"m_crSubBackgroundHover", At(bar, bar.m_crSubBackgroundHover), 640},
        {"m_crSubBorder", At(bar, bar.m_crSubBorder), 644},
        {"m_crSubShadow", At(bar, bar.m_crSubShadow), 648},
        {"m_nBreakpoint", At(bar, bar.m_nBreakpoint), 652},
        {"m_nPaddingBottom", At(bar, bar.m_nPaddingBottom), 656},
        {"m_nPaddingLeft", At(bar, bar.m_nPaddingLeft), 660},
        {"m_nPaddingRight", At(bar, bar.m_nPaddingRight), 664},
        {"m_nPaddingTop", At(bar, bar.m_nPaddingTop), 668},
        {"m_nSubPaddingBottom", At(bar, bar.m_nSubPaddingBottom), 672},
        {"m_nSubPaddingLeft", At(bar, bar.m_nSubPaddingLeft), 676},
        {"m_nSubPaddingRight", At(bar, bar.m_nSubPaddingRight), 680},
        {"m_nSubPaddingTop", At(bar, bar.m_nSubPaddingTop), 684},
        {"m_nCurrentBreakpoint", At(bar, bar.m_nCurrentBreakpoint), 688},
        {"m_mapBreakpointData", At(bar, bar.m_mapBreakpointData), 696},
    };
    // The last row starts at 696, which leaves 80 bytes up to the full size of 776. Whatever lies
    // in them behind the map is held by the size check alone, not by an offset of its own.
    for (const Place& member : members)
        EXPECT_EQ(member.actual, member.expected) << member.name;
    // The table of link slots and the archive size hint follow the settings.
    EXPECT_EQ(sizeof(CCorvidaExtension), 776U);
}
} // namespace
