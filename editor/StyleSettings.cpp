/*
 * Copies the look settings between the bar and this object and describes the style page's controls
 * as tables. One name list, LUMIVEX_STYLE_SETTINGS, is expanded for both copy directions, so
 * LoadFrom and StoreTo cover the same members. Three constant tables tie control ids to members
 * through member pointers, so that a caller can handle the controls in loops. The font name, font
 * size, mobile title and m_nReserved1 are copied but have no row in these tables. The remaining
 * functions build tooltip texts and find the list entry for a stored font name or size.
 */
#include "editor/StyleSettings.h"

#include "core/BarSettings.h"
#include "core/DecimalText.h"
#include "resources/ControlIds.h"

#include <algorithm>
#include <limits>

// Every setting the page holds, by name: the object and the page name them alike.
#define LUMIVEX_STYLE_SETTINGS(X)                                                                  \
    X(m_strFontName)                                                                               \
    X(m_nFontSize)                                                                                 \
    X(m_nReserved1)                                                                                \
    X(m_nFontStyle)                                                                                \
    X(m_nTextAlign)                                                                                \
    X(m_nMobileIconPosition)                                                                       \
    X(m_strMobileTitle)                                                                            \
    X(m_nMaxHeight)                                                                                \
    X(m_nFullWidth)                                                                                \
    X(m_nArrowOffset)                                                                              \
    X(m_nIconOffset)                                                                               \
    X(m_nSpacing)                                                                                  \
    X(m_nBorderRadius)                                                                             \
    X(m_nSubBorderRadius)                                                                          \
    X(m_nAppearance)                                                                               \
    X(m_nBreakpoint)                                                                               \
    X(m_nPaddingTop)                                                                               \
    X(m_nPaddingBottom)                                                                            \
    X(m_nPaddingLeft)                                                                              \
    X(m_nPaddingRight)                                                                             \
    X(m_nSubPaddingTop)                                                                            \
    X(m_nSubPaddingBottom)                                                                         \
    X(m_nSubPaddingLeft)                                                                           \
    X(m_nSubPaddingRight)                                                                          \
    X(m_crText)                                                                                    \
    X(m_crTextHover)                                                                               \
    X(m_crTextActive)                                                                              \
    X(m_crBackground)                                                                              \
    X(m_crBackgroundHover)                                                                         \
    X(m_crBackgroundActive)                                                                        \
    X(m_crBorder)                                                                                  \
    X(m_crBorderHover)                                                                             \
    X(m_crBorderActive)                                                                            \
    X(m_crSubText)                                                                                 \
    X(m_crSubBackground)                                                                           \
    X(m_crSubTextHover)                                                                            \
    X(m_crSubBackgroundHover)                                                                      \
    X(m_crSubBorder)                                                                               \
    X(m_crSubShadow)

// The macro turns each listed name into one assignment, so m_nSpacing becomes `m_nSpacing =
// bar.m_nSpacing;`. A listed name has to exist in both classes or this does not compile. A member
// that is left off the list still compiles, but is copied in neither direction.
void CStyleSettings::LoadFrom(const CBarSettings& bar) {
#define LUMIVEX_LOAD(name) name = bar.name;
    LUMIVEX_STYLE_SETTINGS(LUMIVEX_LOAD)
#undef LUMIVEX_LOAD
}

// Writes every listed setting, changed or not, so LoadFrom has to run first on the same object;
// otherwise the bar's look is overwritten with whatever the members held before. Settings without
// a table row, such as m_nReserved1, make the round trip as well.
void CStyleSettings::StoreTo(CBarSettings& bar) const {
#define LUMIVEX_STORE(name) bar.name = name;
    LUMIVEX_STYLE_SETTINGS(LUMIVEX_STORE)
#undef LUMIVEX_STORE
}

namespace {

using S = CStyleSettings;
namespace Id = StylePageControl;

// Every box holds a length in pixels. The breakpoint has no up-down control
// and takes only digits as typed, so any whole number the data exchange reads.
constexpr StyleIntegerBox kIntegerBoxes[] = {
    {Id::kIconOffset, Id::kIconOffsetSpin, 0, 99, &S::m_nIconOffset, u"Icon offset", false},
    {Id::kSpacing, Id::kSpacingSpin, 0, 99, &S::m_nSpacing, u"Spacing", false},
    {Id::kBreakpoint, 0, 0, std::numeric_limits<int>::max(), &S::m_nBreakpoint, u"Breakpoint",
     true},
    {Id::kMaxHeight, Id::kMaxHeightSpin, 0, 9999, &S::m_nMaxHeight, u"Max-height", true},
    // The main menu's boxes.
    {Id::kPaddingLeft, Id::kPaddingLeftSpin, 0, 99, &S::m_nPaddingLeft, u"Padding left", false},
    {Id::kPaddingRight, Id::kPaddingRightSpin, 0, 99, &S::m_nPaddingRight, u"Padding right", false},
    {Id::kArrowOffset, Id::kArrowOffsetSpin, 0, 99, &S::m_nArrowOffset, u"Arrow offset", false},
    {Id::kPaddingTop, Id::kPaddingTopSpin, 0, 99, &S::m_nPaddingTop, u"Padding top", false},
    {Id::kPaddingBottom, Id::kPaddingBottomSpin, 0, 99, &S::m_nPaddingBottom, u"Padding bottom",
     false},
    {Id::kBorderRadius, Id::kBorderRadiusSpin, 0, 99, &S::m_nBorderRadius, u"Border radius", false},
    // The drop-down menu's boxes.
    {Id::kDropDownPaddingLeft, Id::kDropDownPaddingLeftSpin, 0, 99, &S::m_nSubPaddingLeft,
     u"Padding left", false},
    {Id::kDropDownPaddingRight, Id::kDropDownPaddingRightSpin, 0, 99, &S::m_nSubPaddingRight,
     u"Padding right", false},
    {Id::kDropDownPaddingTop, Id::kDropDownPaddingTopSpin, 0, 99, &S::m_nSubPaddingTop,
     u"Padding top", false},
    {Id::kDropDownPaddingBottom, Id::kDropDownPaddingBottomSpin, 0, 99, &S::m_nSubPaddingBottom,
     u"Padding bottom", false},
    {Id::kDropDownBorderRadius, Id::kDropDownBorderRadiusSpin, 0, 99, &S::m_nSubBorderRadius,
     u"Border radius", false},
};

// A row only ties a control id to the member that holds the chosen index. The copying to and from
// the bar goes by LUMIVEX_STYLE_SETTINGS, so a new list needs its member named there as well as a
// row here.
constexpr StyleIndexList kIndexLists[] = {
    {Id::kStyle, &S::m_nFontStyle},                 // "Style:"
    {Id::kTextAlignment, &S::m_nTextAlign},         // "Text alignment:"
    {Id::kFullWidth, &S::m_nFullWidth},             // "Full width:"
    {Id::kAppearance, &S::m_nAppearance},           // "Appearance:"
    {Id::kIconPosition, &S::m_nMobileIconPosition}, // "Icon position:"
};

// The kDropDown ids and kDropShadow go with the m_crSub members, the other ids with the main
// menu's colours. The flag is true for the backgrounds and the shadow and false for text and
// borders. As with the other tables, a colour is copied only if its member is also in
// LUMIVEX_STYLE_SETTINGS.
constexpr StyleColorPicker kColorPickers[] = {
    {Id::kBackground, &S::m_crBackground, true},
    {Id::kBackgroundHover, &S::m_crBackgroundHover, true},
    {Id::kBackgroundActive, &S::m_crBackgroundActive, true},
    {Id::kText, &S::m_crText, false},
    {Id::kTextHover, &S::m_crTextHover, false},
    {Id::kTextActive, &S::m_crTextActive, false},
    {Id::kBorder, &S::m_crBorder, false},
    {Id::kBorderHover, &S::m_crBorderHover, false},
    {Id::kBorderActive, &S::m_crBorderActive, false},
    {Id::kDropDownBackground, &S::m_crSubBackground, true},
    {Id::kDropDownText, &S::m_crSubText, false},
    {Id::kDropDownBorder, &S::m_crSubBorder, false},
    {Id::kDropDownBackgroundHover, &S::m_crSubBackgroundHover, true},
    {Id::kDropDownTextHover, &S::m_crSubTextHover, false},
    {Id::kDropShadow, &S::m_crSubShadow, true},
};

} // namespace

// Takes the limits from the box's own row, so the text follows when a range in the table changes:
// the first row gives "Icon offset in pixels, 0 to 99".
CString IntegerBoxToolTip(const StyleIntegerBox& box) {
    return CString(box.caption) + u" in pixels, " + FormatLong(box.lower) + u" to " +
           FormatLong(box.upper);
}

// Uses the first and last entries as the limits, which is right only while kFontSizes is not empty
// and runs from the smallest size to the largest.
CString FontSizeToolTip() {
    return CString(u"Size in points, ") + FormatLong(kFontSizes.front()) + u" to " +
           FormatLong(kFontSizes.back());
}

// The span refers to a constant table with static storage, so callers may keep it for as long as
// the program runs. The same holds for the two functions below.
std::span<const StyleIntegerBox> StyleIntegerBoxes() {
    return kIntegerBoxes;
}

std::span<const StyleIndexList> StyleIndexLists() {
    return kIndexLists;
}

std::span<const StyleColorPicker> StyleColorPickers() {
    return kColorPickers;
}

// Returns the index of the first entry that begins with `prefix`, ignoring case, or -1 if none
// does. The order of the entries decides between several matches: with "Arial Black" before
// "Arial", the prefix "arial" gives 0. An empty prefix matches the first entry, whatever it is.
int FindEntryWithPrefix(std::span<const CString> entries, const CString& prefix) {
    for (size_t i = 0; i < entries.size(); ++i) {
        const CString& entry = entries[i];
        if (entry.GetLength() >= prefix.GetLength() &&
            entry.Left(prefix.GetLength()).CompareNoCase(prefix.view()) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

// Falls back to the first entry beginning with "Arial" when no entry begins with the stored face
// name. The result is still -1 when that is not in the list either, so callers have to allow for
// no selection.
int FontEntryFor(std::span<const CString> entries, const CString& faceName) {
    const int entry = FindEntryWithPrefix(entries, faceName);
    return entry >= 0 ? entry : FindEntryWithPrefix(entries, CString(u"Arial"));
}

// Only an exact size has an entry; one between two listed sizes is not rounded to a neighbour but
// gives -1. The index is the position in kFontSizes, so a list box using it must hold the sizes in
// that same order.
int SizeEntryFor(int points) {
    const auto* found = std::find(kFontSizes.begin(), kFontSizes.end(), points);
    return found == kFontSizes.end() ? -1 : static_cast<int>(found - kFontSizes.begin());
}
