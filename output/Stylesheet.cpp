// The bar's stylesheet: its groups of rules appended to one text in a fixed
// order, every selector scoped to the placeholder "$ID$".
#include "output/Stylesheet.h"

#include "core/BarSettings.h"
#include "output/HtmlEncode.h"

#include <utility>

namespace {
// Room for the fixed text of every group with some to spare, so that the
// text grows without reallocating; only the font name varies in length.
constexpr int kExpectedLength = 16 * 1024;
} // namespace

CString BarStylesheet(const CBarSettings& bar) {
    CString text;
    text.Preallocate(kExpectedLength + bar.m_strFontName.GetLength());
    CStylesheetWriter css(text);
    WriteUtilityClasses(bar, css);
    WriteTextRules(bar, css);
    WriteContainerRules(bar, css);
    WriteDropDownRules(bar, css);
    WriteNavigationItems(bar, css);
    WriteBarElement(bar, css);
    WriteCollapsedMenu(bar, css);
    WriteMenuIcons(bar, css);
    WriteExpandedLayout(bar, css);
    WriteAppearanceVariants(bar, css);
    css.End(); // closes the expanded layout around the variants
    WriteNarrowLayout(bar, css);
    WriteExpandedColours(bar, css);
    return WithoutNulCharacters(std::move(text));
}
