// The stylesheet's collapsed menu of narrow pages, with its
// toggle button, and the menu icons.
#include "core/BarSettings.h"
#include "output/Stylesheet.h"
#include "output/ValueFormat.h"

namespace {
// The three icon bars and their two gaps are 14 pixels high; the toggle
// button's vertical padding centres them in a button as high as a measured
// bar button. Computed wide so that no stored value can overflow.
void DeclareTogglePadding(const CBarSettings& bar, CStylesheetWriter& css) {
    const long long top =
        (static_cast<long long>(bar.m_nBarHeight) - (2LL * bar.m_nBorderWidth + 14)) / 2;
    const long long bottom = top - 1;
    css.Declare(u"padding: ", FormatLong(top), u"px ", FormatInt(10), u"px ", FormatLong(bottom),
                u"px ", FormatInt(10), u"px;");
}

void WriteToggleButton(const CBarSettings& bar, CStylesheetWriter& css) {
    css.Begin({u".$ID$ .navbar-toggle "});
    css.Declare(u"position: relative;");
    // Any position but the left one floats the toggle to the right.
    if (FromStored<MobileIconPosition>(bar.m_nMobileIconPosition) == MobileIconPosition::Left)
        css.Declare(u"float: left;");
    else
        css.Declare(u"float: right;");
    DeclareTogglePadding(bar, css);
    css.Declare(u"background-color: transparent;");
    css.Declare(u"border: 1px solid transparent;");
    css.Declare(u"border-radius: ", FormatInt(bar.m_nSubBorderRadius), u"px;");
    css.End();
    css.Begin({u".$ID$ .navbar-toggle .icon-bar "});
    css.Declare(u"display: block;");
    css.Declare(u"width: 22px;");
    css.Declare(u"height: 2px;");
    css.Declare(u"border-radius: 1px;");
    css.End();
    css.Begin({u".$ID$ .navbar-toggle .icon-bar+.icon-bar "});
    css.Declare(u"margin-top: 4px;");
    css.End();
}

// Collapsed, the items look like drop-down items, in the drop-down colours.
void WriteCollapsedItemColours(const CBarSettings& bar, CStylesheetWriter& css) {
    const CString text = FormatColor(bar.m_crSubText);
    const CString textHover = FormatColor(bar.m_crSubTextHover);
    const CString backgroundHover = FormatBackground(bar.m_crSubBackgroundHover);

    css.Begin({u".$ID$ .navbar-nav>li>a "});
    css.Declare(u"color: ", text, u";");
    css.End();
    css.Begin({u".$ID$ .navbar-nav>li>a:hover,", u".$ID$ .navbar-nav>li>a:focus "});
    css.Declare(u"background-color: ", backgroundHover, u";");
    css.Declare(u"color: ", textHover, u";");
    css.Declare(u"text-decoration: none;");
    css.End();
    css.Begin({u".$ID$ .navbar-nav>.active>a,", u".$ID$ .navbar-nav>.active>a:hover,",
               u".$ID$ .navbar-nav>.active>a:focus "});
    css.Declare(u"color: ", textHover, u";");
    css.Declare(u"background-color: ", backgroundHover, u";");
    css.End();
    css.Begin({u".$ID$ .navbar-toggle "});
    css.Declare(u"border-color: transparent;");
    css.End();
    css.Begin({u".$ID$ .navbar-toggle:hover,", u".$ID$ .navbar-toggle:focus "});
    css.Declare(u"background-color: transparent;");
    css.End();
    css.Begin({u".$ID$ .navbar-toggle .icon-bar "});
    css.Declare(u"background-color: ", FormatColor(bar.m_crText), u";");
    css.End();
    css.Begin({u".$ID$-navbar-collapse"});
    css.Declare(u"border-color: ", FormatColor(bar.m_crSubBorder), u";");
    css.End();
    css.Begin({u".$ID$ .navbar-nav>.dropdown>a:hover .caret,",
               u".$ID$ .navbar-nav>.dropdown>a:focus .caret "});
    css.DeclareCaretColour(textHover);
    css.End();
    css.Begin({u".$ID$ .navbar-nav>.open>a,", u".$ID$ .navbar-nav>.open>a:hover,",
               u".$ID$ .navbar-nav>.open>a:focus "});
    css.Declare(u"background-color: ", backgroundHover, u";");
    css.Declare(u"color: ", textHover, u";");
    css.End();
    css.Begin({u".$ID$ .navbar-nav>.open>a .caret,", u".$ID$ .navbar-nav>.open>a:hover .caret,",
               u".$ID$ .navbar-nav>.open>a:focus .caret "});
    css.DeclareCaretColour(textHover);
    css.End();
    css.Begin({u".$ID$ .navbar-nav>.dropdown>a .caret "});
    css.DeclareCaretColour(text);
    css.End();
    css.Begin({u".$ID$ .navbar-link "});
    css.Declare(u"color: ", text, u";");
    css.End();
    css.Begin({u".$ID$ .navbar-link:hover "});
    css.Declare(u"color: ", textHover, u";");
    css.End();
}
} // namespace

void WriteCollapsedMenu(const CBarSettings& bar, CStylesheetWriter& css) {
    css.Begin({u".$ID$-navbar-collapse "});
    css.Declare(u"border-color: ", FormatColor(bar.m_crSubBorder), u";");
    css.Declare(u"border-top: 1px solid transparent;");
    css.Declare(u"box-shadow: inset 0 1px 0 rgba(255, 255, 255, .1);");
    css.Declare(u"max-height: ", FormatInt(bar.m_nMaxHeight), u"px;");
    css.Declare(u"overflow-x: visible;");
    // The bar keeps no setting for the container's side paddings.
    css.Declare(u"padding-left: ", FormatInt(0), u"px;");
    css.Declare(u"padding-right: ", FormatInt(0), u"px;");
    css.Declare(u"-webkit-overflow-scrolling: touch;");
    css.End();
    // The clearing pair of the container is written twice.
    css.ClearFloats(u".$ID$-navbar-collapse:before,", u".$ID$-navbar-collapse:after ");
    css.ClearFloats(u".$ID$-navbar-collapse:before,", u".$ID$-navbar-collapse:after ");
    css.Begin({u".$ID$-navbar-collapse.in "});
    css.Declare(u"overflow-y: auto;");
    css.End();

    WriteToggleButton(bar, css);

    css.Begin({u".$ID$ .navbar-nav "});
    css.Declare(u"margin: 6px -15px;");
    css.End();
    css.Begin({u".$ID$ .navbar-nav>li>.dropdown-menu "});
    css.Declare(u"margin-top: 0;");
    css.Declare(u"border-top-right-radius: 0;");
    css.Declare(u"border-top-left-radius: 0;");
    css.End();
    css.Begin({u".$ID$ .navbar-text "});
    css.Declare(u"float: left;");
    css.End();

    WriteCollapsedItemColours(bar, css);

    // The header with the toggle and the title keeps the main colours.
    css.Begin({u".$ID$ .navbar-header"});
    css.Declare(u"background-color: ", FormatBackground(bar.m_crBackground), u";");
    css.Declare(u"color: ", FormatColor(bar.m_crText), u";");
    css.End();
}

void WriteMenuIcons(const CBarSettings& bar, CStylesheetWriter& css) {
    // The icon box is as wide as the font is high.
    const CString pixels = FormatFontPixels(bar.m_nFontSize);
    const CString offset = FormatInt(bar.m_nIconOffset);
    const bool rightAligned = FromStored<TextAlign>(bar.m_nTextAlign) == TextAlign::Right;
    css.Begin({u"#$ID$ .menu-icon"});
    css.Declare(u"font-size: ", pixels, u"px;");
    if (rightAligned)
        css.Declare(u"margin-left: ", offset, u"px;");
    else
        css.Declare(u"margin-right: ", offset, u"px;");
    css.Declare(u"width: ", pixels, u"px;");
    css.End();
    if (!rightAligned)
        return;
    // Inside a drop-down the offset stays on the right of the icon.
    css.Begin({u"#$ID$ .dropdown .menu-icon"});
    css.Declare(u"margin-left: 0;");
    css.Declare(u"margin-right: ", offset, u"px;");
    css.End();
}
