// The stylesheet's menu rules: the caret and the drop-down list, the
// navigation items, and the bar element with its header clearing.
#include "core/BarSettings.h"
#include "output/Stylesheet.h"
#include "output/ValueFormat.h"

namespace {
// The drop shadow colour that has always meant "no drop shadow".
constexpr COLORREF kNoShadowColor = 0x00FEFEFE;

// A transparent shadow is no shadow either: it is written like #FEFEFE, not
// as the black shadow its colour bytes would give.
bool HasDropShadow(COLORREF shadow) {
    return shadow != kNoShadowColor && shadow != kTransparentColor;
}

// Writes one rule from Begin to End. Where a property appears twice, the later value that a
// browser understands wins, so the order counts.
void WriteDropDownList(const CBarSettings& bar, CStylesheetWriter& css) {
    css.Begin({u".$ID$ .dropdown-menu "});
    css.Declare(u"position: absolute;");
    // Counts from the nearest positioned ancestor, which the position: relative of .dropdown and
    // of .nav>li provides, so the list hangs just below its own button.
    css.Declare(u"top: 100%;");
    css.Declare(u"left: 0;");
    css.Declare(u"z-index: 1000;");
    // Hidden until the .open>.dropdown-menu rule in WriteDropDownRules shows it; that selector has
    // one class more, so it wins whatever the order.
    css.Declare(u"display: none;");
    css.Declare(u"float: left;");
    // Under a stacked pill the list is as wide as its button.
    if (FromStored<Appearance>(bar.m_nAppearance) == Appearance::PillsStacked)
        css.Declare(u"width: 100%;");
    else
        css.Declare(u"min-width: 160px;");
    css.Declare(u"padding: 5px 0;");
    css.Declare(u"margin: 2px 0 0;");
    css.Declare(u"list-style: none;");
    // Sizes between table rows go up to the next row: 10 points give 13px, while 13 points take
    // the 14-point row and give 19px.
    css.Declare(u"font-size: ", FormatFontPixels(bar.m_nFontSize), u"px;");
    css.Declare(u"background-color: ", FormatBackground(bar.m_crSubBackground), u";");
    css.Declare(u"border: 1px solid ", FormatColor(bar.m_crSubBorder), u";");
    const bool shadow = HasDropShadow(bar.m_crSubShadow);
    // Browsers that read rgba() take the translucent border over the solid one.
    if (shadow)
        css.Declare(u"border: 1px solid ", FormatRgba(bar.m_crSubBorder, 20), u";");
    css.Declare(u"border-radius: ", FormatInt(bar.m_nSubBorderRadius), u"px;");
    if (shadow) {
        // A percentage, not a fraction: 18 becomes the alpha 0.18, so a black shadow reads
        // rgba(0,0,0,0.18).
        const CString shadowColour = FormatRgba(bar.m_crSubShadow, 18);
        css.Declare(u"-webkit-box-shadow: 0 6px 12px ", shadowColour, u";");
        css.Declare(u"box-shadow: 0 6px 12px ", shadowColour, u";");
    }
    // Keeps the list's background from showing through under the translucent border.
    css.Declare(u"background-clip: padding-box;");
    css.End();
}
} // namespace

void WriteDropDownRules(const CBarSettings& bar, CStylesheetWriter& css) {
    css.Begin({u".$ID$ .caret "});
    css.Declare(u"display: inline-block;");
    css.Declare(u"width: 0;");
    css.Declare(u"height: 0;");
    css.Declare(u"margin-left: ", FormatInt(bar.m_nArrowOffset), u"px;");
    css.Declare(u"vertical-align: middle;");
    // A box without size leaves only its borders: the coloured top edge between two transparent
    // sides forms a triangle 8px wide and 4px high that points down.
    css.Declare(u"border-top: 4px solid #000;");
    css.Declare(u"border-right: 4px solid transparent;");
    css.Declare(u"border-left: 4px solid transparent;");
    css.Declare(u"border-bottom: 0 dotted;");
    css.End();
    css.Begin({u".$ID$ .dropdown "});
    css.Declare(u"position: relative;");
    css.End();
    css.Begin({u".$ID$ .dropdown-toggle:focus "});
    css.Declare(u"outline: 0;");
    css.End();

    WriteDropDownList(bar, css);

    css.Begin({u".$ID$ .dropdown-menu .divider "});
    css.Declare(u"height: 1px;");
    css.Declare(u"margin: 9px 0;");
    css.Declare(u"overflow: hidden;");
    css.Declare(u"background-color: ", FormatColor(bar.m_crSubBorder), u";");
    css.End();
    css.Begin({u".$ID$ .dropdown-menu>li>a "});
    css.Declare(u"display: block;");
    // CSS reads four paddings clockwise from the top, hence this order of settings: 1, 2, 3 and 4
    // give padding: 1px 2px 3px 4px.
    css.Declare(u"padding: ", FormatInt(bar.m_nSubPaddingTop), u"px ",
                FormatInt(bar.m_nSubPaddingRight), u"px ", FormatInt(bar.m_nSubPaddingBottom),
                u"px ", FormatInt(bar.m_nSubPaddingLeft), u"px;");
    css.Declare(u"clear: both;");
    // Without a unit the factor scales with the link's own font size: 13px text gets lines of
    // about 18.57px.
    css.Declare(u"line-height: 1.428571429;");
    css.Declare(u"color: ", FormatColor(bar.m_crSubText), u";");
    // Long labels stay on one line, so the list grows beyond its 160px minimum instead of wrapping
    // them.
    css.Declare(u"white-space: nowrap;");
    css.End();
    css.Begin({u".$ID$ .dropdown-menu>li>a:hover,", u".$ID$ .dropdown-menu>li>a:focus "});
    css.Declare(u"text-decoration: none;");
    css.Declare(u"color: ", FormatColor(bar.m_crSubTextHover), u";");
    css.Declare(u"background-color: ", FormatBackground(bar.m_crSubBackgroundHover), u";");
    css.End();
    // The :hover and :focus forms are needed: .active>a alone is less specific than li>a:hover
    // above, so a hovered active item would otherwise take the hover colours.
    css.Begin({u".$ID$ .dropdown-menu>.active>a,", u".$ID$ .dropdown-menu>.active>a:hover,",
               u".$ID$ .dropdown-menu>.active>a:focus "});
    css.Declare(u"color: #fff;");
    css.Declare(u"text-decoration: none;");
    css.Declare(u"outline: 0;");
    css.Declare(u"background-color: ", FormatBackground(bar.m_crBackground), u";");
    css.End();
    css.Begin({u".$ID$ .open>.dropdown-menu "});
    css.Declare(u"display: block;");
    css.End();
    css.Begin({u".$ID$ .open>a "});
    css.Declare(u"outline: 0;");
    css.End();
    css.Begin({u".$ID$ .dropdown-header "});
    css.Declare(u"display: block;");
    css.Declare(u"padding: 3px 20px;");
    css.Declare(u"line-height: 1.428571429;");
    css.Declare(u"color: #aeaeae;");
    css.End();
    // Fixed at all four edges, the backdrop covers the viewport, yet its z-index of 990 stays
    // below the list's 1000 as long as both share a stacking context.
    css.Begin({u".$ID$ .dropdown-backdrop "});
    css.Declare(u"position: fixed;");
    css.Declare(u"left: 0;");
    css.Declare(u"right: 0;");
    css.Declare(u"bottom: 0;");
    css.Declare(u"top: 0;");
    css.Declare(u"z-index: 990;");
    css.End();
}

void WriteNavigationItems(const CBarSettings& bar, CStylesheetWriter& css) {
    css.Begin({u".$ID$ .nav>li "});
    css.Declare(u"position: relative;");
    css.Declare(u"display: block;");
    css.End();
    css.Begin({u".$ID$ .nav>li>a "});
    css.Declare(u"position: relative;");
    css.Declare(u"display: block;");
    css.Declare(u"padding: ", FormatInt(bar.m_nPaddingTop), u"px ", FormatInt(bar.m_nPaddingRight),
                u"px ", FormatInt(bar.m_nPaddingBottom), u"px ", FormatInt(bar.m_nPaddingLeft),
                u"px;");
    css.End();
    css.Begin({u".$ID$ .nav .open>a,", u".$ID$ .nav .open>a:hover,", u".$ID$ .nav .open>a:focus "});
    css.Declare(u"background-color: #ccc;");
    css.Declare(u"border-color: ", FormatBackground(bar.m_crBackground), u";");
    css.End();
    css.Begin({u".$ID$ .nav .nav-divider "});
    css.Declare(u"height: 1px;");
    css.Declare(u"margin: 9px 0;");
    css.Declare(u"overflow: hidden;");
    css.Declare(u"background-color: ", FormatColor(bar.m_crSubBorder), u";");
    css.End();
    css.Begin({u".$ID$ .nav>li>a>img "});
    css.Declare(u"max-width: none;");
    css.End();
    // The extra .nav class makes this colour outrank the black of the plain .caret rule. The
    // bottom colour written with it has no visible effect there, as that border is 0 wide.
    css.Begin({u".$ID$ .nav .caret "});
    css.DeclareCaretColour(FormatBackground(bar.m_crBackground));
    css.End();
}

// Writes the same text whatever the settings are, which is why the first parameter has no name.
void WriteBarElement(const CBarSettings& /*bar*/, CStylesheetWriter& css) {
    css.Begin({u".$ID$"});
    css.Declare(u"position: relative;");
    css.Declare(u"border: 1px solid transparent;");
    css.End();
    // The clearing pair of the bar element is written twice.
    css.ClearFloats(u".$ID$:before,", u".$ID$:after ");
    css.ClearFloats(u".$ID$:before,", u".$ID$:after ");
    css.ClearFloats(u".$ID$ .navbar-header:before,", u".$ID$ .navbar-header:after ");
}
