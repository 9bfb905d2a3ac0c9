#include "editor/StyleSettings.h"

#include "core/BarSettings.h"
#include "core/DecimalText.h"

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

void CStyleSettings::LoadFrom(const CBarSettings& bar) {
#define LUMIVEX_LOAD(name) name = bar.name;
    LUMIVEX_STYLE_SETTINGS(LUMIVEX_LOAD)
#undef LUMIVEX_LOAD
}

void CStyleSettings::StoreTo(CBarSettings& bar) const {
#define LUMIVEX_STORE(name) bar.name = name;
    LUMIVEX_STYLE_SETTINGS(LUMIVEX_STORE)
#undef LUMIVEX_STORE
}

namespace {

using S = CStyleSettings;

// Every box holds a length in pixels. The breakpoint has no up-down control
// and takes only digits as typed, so any whole number the data exchange reads.
constexpr StyleIntegerBox kIntegerBoxes[] = {
    {5080, 5081, 0, 99, &S::m_nIconOffset, u"Icon offset", false},
    {5082, 5083, 0, 99, &S::m_nSpacing, u"Spacing", false},
    {5063, 0, 0, std::numeric_limits<int>::max(), &S::m_nBreakpoint, u"Breakpoint", true},
    {5067, 5068, 0, 9999, &S::m_nMaxHeight, u"Max-height", true},
    {5058, 5059, 0, 99, &S::m_nPaddingLeft, u"Padding left", false}, // main menu
    {5062, 5064, 0, 99, &S::m_nPaddingRight, u"Padding right", false},
    {5070, 5071, 0, 99, &S::m_nArrowOffset, u"Arrow offset", false},
    {5060, 5061, 0, 99, &S::m_nPaddingTop, u"Padding top", false},
    {5065, 5066, 0, 99, &S::m_nPaddingBottom, u"Padding bottom", false},
    {5084, 5085, 0, 99, &S::m_nBorderRadius, u"Border radius", false},
    {5072, 5073, 0, 99, &S::m_nSubPaddingLeft, u"Padding left", false}, // drop-down menu
    {5074, 5075, 0, 99, &S::m_nSubPaddingRight, u"Padding right", false},
    {5076, 5077, 0, 99, &S::m_nSubPaddingTop, u"Padding top", false},
    {5078, 5079, 0, 99, &S::m_nSubPaddingBottom, u"Padding bottom", false},
    {5086, 5087, 0, 99, &S::m_nSubBorderRadius, u"Border radius", false},
};

constexpr StyleIndexList kIndexLists[] = {
    {276, &S::m_nFontStyle},           // "Style:"
    {5044, &S::m_nTextAlign},          // "Text alignment:"
    {5046, &S::m_nFullWidth},          // "Full width:"
    {148, &S::m_nAppearance},          // "Appearance:"
    {5045, &S::m_nMobileIconPosition}, // "Icon position:"
};

constexpr StyleColorPicker kColorPickers[] = {
    {153, &S::m_crBackground, true},
    {150, &S::m_crBackgroundHover, true},
    {160, &S::m_crBackgroundActive, true},
    {149, &S::m_crText, false},
    {151, &S::m_crTextHover, false},
    {162, &S::m_crTextActive, false},
    {154, &S::m_crBorder, false},
    {159, &S::m_crBorderHover, false},
    {163, &S::m_crBorderActive, false},
    {155, &S::m_crSubBackground, true},
    {152, &S::m_crSubText, false},
    {156, &S::m_crSubBorder, false},
    {158, &S::m_crSubBackgroundHover, true},
    {157, &S::m_crSubTextHover, false},
    {161, &S::m_crSubShadow, true},
};

} // namespace

CString IntegerBoxToolTip(const StyleIntegerBox& box) {
    return CString(box.caption) + u" in pixels, " + FormatLong(box.lower) + u" to " +
           FormatLong(box.upper);
}

CString FontSizeToolTip() {
    return CString(u"Size in points, ") + FormatLong(kFontSizes.front()) + u" to " +
           FormatLong(kFontSizes.back());
}

std::span<const StyleIntegerBox> StyleIntegerBoxes() {
    return kIntegerBoxes;
}

std::span<const StyleIndexList> StyleIndexLists() {
    return kIndexLists;
}

std::span<const StyleColorPicker> StyleColorPickers() {
    return kColorPickers;
}

int FindEntryWithPrefix(std::span<const CString> entries, const CString& prefix) {
    for (size_t i = 0; i < entries.size(); ++i) {
        const CString& entry = entries[i];
        if (entry.GetLength() >= prefix.GetLength() &&
            entry.Left(prefix.GetLength()).CompareNoCase(prefix.view()) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

int FontEntryFor(std::span<const CString> entries, const CString& faceName) {
    const int entry = FindEntryWithPrefix(entries, faceName);
    return entry >= 0 ? entry : FindEntryWithPrefix(entries, CString(u"Arial"));
}

int SizeEntryFor(int points) {
    const auto* found = std::find(kFontSizes.begin(), kFontSizes.end(), points);
    return found == kFontSizes.end() ? -1 : static_cast<int>(found - kFontSizes.begin());
}
