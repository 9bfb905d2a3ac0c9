// The bar's stylesheet: its groups of rules appended to one text in a fixed
// order, every selector scoped to the placeholder "$ID$".
#include "output/Stylesheet.h"

#include "core/CorvidaExtension.h"
#include "output/HtmlEncode.h"

#include <utility>

namespace {
// Room for the fixed text of every group with some to spare, so that the
// text grows without reallocating; only the font name varies in length.
constexpr int kExpectedLength = 16 * 1024;
} // namespace

CString CCorvidaExtension::GetCSS() {
    CString text;
    text.Preallocate(kExpectedLength + m_strFontName.GetLength());
    CStylesheetWriter css(text);
    WriteUtilityClasses(*this, css);
    WriteTextRules(*this, css);
    WriteContainerRules(*this, css);
    WriteDropDownRules(*this, css);
    WriteNavigationItems(*this, css);
    WriteBarElement(*this, css);
    WriteCollapsedMenu(*this, css);
    WriteMenuIcons(*this, css);
    WriteExpandedLayout(*this, css);
    WriteAppearanceVariants(*this, css);
    css.End(); // closes the expanded layout around the variants
    WriteNarrowLayout(*this, css);
    WriteExpandedColours(*this, css);
    return WithoutNulCharacters(std::move(text));
}
