// The stylesheet's expanded colours: the colours of the expanded bar, in a
// second min-width media rule after the narrow layout.
#include "core/BarSettings.h"
#include "output/Stylesheet.h"
#include "output/ValueFormat.h"

// Colours the bar in windows wider than the breakpoint from its normal, hover and active settings.
// Values used more than once are formatted up front and shared by the link and caret rules, so
// that a caret follows the text beside it. BarStylesheet calls this last, so at equal selector
// weight these rules win against the expanded layout and the appearance variants written before
// them.
void WriteExpandedColours(const CBarSettings& bar, CStylesheetWriter& css) {
    // The plain bar paints the whole bar element; every other appearance
    // (unknown ones included) gives each button its own border instead.
    const bool plainBar = FromStored<Appearance>(bar.m_nAppearance) == Appearance::Default;
    const CString text = FormatColor(bar.m_crText);
    const CString textHover = FormatColor(bar.m_crTextHover);
    const CString textActive = FormatColor(bar.m_crTextActive);
    const CString backgroundHover = FormatBackground(bar.m_crBackgroundHover);
    const CString borderHover = FormatColor(bar.m_crBorderHover);

    css.BeginMedia(u"min-width", ExpandedLayoutMinWidth(bar));
    if (plainBar) {
        css.Begin({u".$ID$ "});
        css.Declare(u"background-color: ", FormatBackground(bar.m_crBackground), u";");
        css.Declare(u"border-color: ", FormatColor(bar.m_crBorder), u";");
        css.Declare(u"border-radius: ", FormatInt(bar.m_nBorderRadius), u"px;");
        css.End();
    }
    css.Begin({u".$ID$ .navbar-nav>li>a "});
    css.Declare(u"color: ", text, u";");
    css.End();
    css.Begin({u".$ID$ .navbar-nav>li>a:hover,", u".$ID$ .navbar-nav>li>a:focus "});
    css.Declare(u"color: ", textHover, u";");
    css.Declare(u"background-color: ", backgroundHover, u";");
    if (!plainBar)
        css.Declare(u"border-color: ", borderHover, u";");
    css.End();
    // The hover and focus forms are needed: "li>a:hover" above weighs three classes and two
    // elements, more than the three classes and one element of ".active>a", so without them the
    // current item would take the hover colours under the mouse.
    css.Begin({u".$ID$ .navbar-nav>.active>a,", u".$ID$ .navbar-nav>.active>a:hover,",
               u".$ID$ .navbar-nav>.active>a:focus "});
    css.Declare(u"color: ", textActive, u";");
    css.Declare(u"background-color: ", FormatBackground(bar.m_crBackgroundActive), u";");
    css.End();
    css.Begin({u".$ID$ .navbar-toggle "});
    css.Declare(u"border-color: #333;");
    css.End();
    css.Begin({u".$ID$ .navbar-toggle:hover,", u".$ID$ .navbar-toggle:focus "});
    css.Declare(u"background-color: #333;");
    css.End();
    css.Begin({u".$ID$ .navbar-toggle .icon-bar "});
    css.Declare(u"background-color: #fff;");
    css.End();
    css.Begin({u".$ID$-navbar-collapse"});
    css.Declare(u"border-color: #356ba2;");
    css.End();
    css.Begin({u".$ID$ .navbar-nav>.open>a,", u".$ID$ .navbar-nav>.open>a:hover,",
               u".$ID$ .navbar-nav>.open>a:focus "});
    css.Declare(u"background-color: ", backgroundHover, u";");
    css.Declare(u"color: ", textHover, u";");
    if (!plainBar)
        css.Declare(u"border-color: ", borderHover, u";");
    css.End();
    // This may stand before the plain caret rule below because ":hover" makes it heavier. Focus is
    // not repeated here: the focus rule from WriteExpandedLayout outweighs the plain one in the
    // same way.
    css.Begin({u".$ID$ .navbar-nav>.dropdown>a:hover .caret "});
    css.DeclareCaretColour(textHover);
    css.End();
    css.Begin({u".$ID$ .navbar-nav>.dropdown>a .caret"});
    css.DeclareCaretColour(text);
    css.End();
    css.Begin({u".$ID$ .navbar-nav > li.active > a > .caret,",
               u".$ID$ .navbar-nav > li.active > a:hover > .caret,",
               u".$ID$ .navbar-nav > li.active > a:focus > .caret"});
    css.DeclareCaretColour(textActive);
    css.End();
    // Must stay after the plain ".dropdown" caret rule: ".open>a .caret" has the same weight, so
    // only the order gives an opened list's caret the hover colour once the mouse has left it.
    css.Begin({u".$ID$ .navbar-nav>.open>a .caret,", u".$ID$ .navbar-nav>.open>a:hover .caret,",
               u".$ID$ .navbar-nav>.open>a:focus .caret "});
    css.DeclareCaretColour(textHover);
    css.End();
    css.Begin({u".$ID$ .navbar-link "});
    css.Declare(u"color: ", text, u";");
    css.End();
    css.Begin({u".$ID$ .navbar-link:hover "});
    css.Declare(u"color: #fff;");
    css.End();
    // The End before this one closed the last block; this one closes the media rule.
    css.End();
}
