// The stylesheet's media rules that switch between the
// expanded bar (wider than the breakpoint) and the narrow layout (up to and
// including the breakpoint width).
#include "core/BarSettings.h"
#include "output/Stylesheet.h"
#include "output/ValueFormat.h"

// Divides the window widths between two media rules that meet at the breakpoint: a breakpoint of
// 767 gives "max-width" 767 for the narrow layout and "min-width" 768 for the expanded one. The
// cast comes before the addition, because adding 1 to the largest int first would overflow.
// WriteNarrowLayout closes its own rule, while WriteExpandedLayout relies on BarStylesheet to
// close the one it opens.
long long ExpandedLayoutMinWidth(const CBarSettings& bar) {
    return static_cast<long long>(bar.m_nBreakpoint) + 1;
}

// Each Begin here has its End, but BeginMedia has none, so the caller owes exactly one more.
// Without it the narrow layout would be nested in this rule, and no whole pixel width satisfies
// both conditions.
void WriteExpandedLayout(const CBarSettings& bar, CStylesheetWriter& css) {
    css.BeginMedia(u"min-width", ExpandedLayoutMinWidth(bar));
    css.Begin({u".$ID$ .navbar-right .dropdown-menu "});
    css.Declare(u"right: 0;");
    css.Declare(u"left: auto;");
    css.End();
    css.Begin({u".$ID$ .navbar-header "});
    css.Declare(u"float: left;");
    css.End();
    // The container is always shown; the collapse script no longer hides it.
    css.Begin({u".$ID$-navbar-collapse "});
    css.Declare(u"width: auto;");
    css.Declare(u"border-top: 0;");
    css.Declare(u"box-shadow: none;");
    css.End();
    css.Begin({u".$ID$-navbar-collapse.collapse "});
    css.Declare(u"display: block!important;");
    // The collapse script sets heights inline on the element, and only an "!important" declaration
    // in a stylesheet outranks those.
    css.Declare(u"height: auto!important;");
    css.Declare(u"padding-bottom: 0;");
    css.Declare(u"overflow: visible!important;");
    css.End();
    css.Begin({u".$ID$-navbar-collapse.in "});
    css.Declare(u"overflow-y: auto;");
    css.End();
    css.Begin({u".$ID$-navbar-collapse .navbar-text:last-child "});
    css.Declare(u"margin-right: 0;");
    css.End();
    css.Begin({u".$ID$ .navbar-toggle, #$ID$-navbar-text"});
    css.Declare(u"display: none;");
    css.End();
    css.Begin({u".$ID$ .navbar-nav "});
    css.Declare(u"margin: 0;");
    css.End();
    // Puts the buttons in a row. Stacked and justified variants undo this with "float: none" at
    // the same weight, which works because they are written later.
    css.Begin({u".$ID$ .navbar-nav>li "});
    css.Declare(u"float: left;");
    css.End();
    css.Begin({u".$ID$ .container>.navbar-header,", u".$ID$ .container>.$ID$-navbar-collapse "});
    css.Declare(u"margin-right: 0;");
    css.Declare(u"margin-left: 0;");
    css.End();
    css.Begin({u".$ID$ .navbar-nav>.dropdown>a:hover .caret,",
               u".$ID$ .navbar-nav>.dropdown>a:focus .caret "});
    css.DeclareCaretColour(FormatColor(bar.m_crTextHover));
    css.End();
    // Left open: the appearance variants follow inside this media rule.
}

// Paints the bar with the drop-down background, m_crSubBackground, where the expanded plain bar
// uses m_crBackground, so the collapsed menu and the lists opened in it share one ground.
void WriteNarrowLayout(const CBarSettings& bar, CStylesheetWriter& css) {
    css.BeginMedia(u"max-width", bar.m_nBreakpoint);
    css.Begin({u".$ID$ "});
    css.Declare(u"background-color: ", FormatBackground(bar.m_crSubBackground), u";");
    css.Declare(u"border-color: ", FormatColor(bar.m_crBorder), u";");
    css.End();
    css.Begin({u".$ID$ .navbar-nav "});
    css.Declare(u"margin: 0;");
    css.End();
    // An opened drop-down list flows inside the collapsed menu.
    css.Begin({u".$ID$ .navbar-nav .open .dropdown-menu "});
    css.Declare(u"position: static;");
    css.Declare(u"float: none;");
    css.Declare(u"width: auto;");
    css.Declare(u"margin-top: 0;");
    css.Declare(u"background-color: transparent;");
    css.Declare(u"border: 0;");
    css.Declare(u"box-shadow: none;");
    css.End();
    css.Begin({u".$ID$ .navbar-nav .open .dropdown-menu>li>a,",
               u".$ID$ .navbar-nav .open .dropdown-menu .dropdown-header "});
    // The left padding is 10px more than the right, which indents the entries of an opened list.
    css.Declare(u"padding: 5px 15px 5px 25px;");
    css.End();
    css.Begin({u".$ID$ .navbar-nav .open .dropdown-menu>li>a "});
    css.Declare(u"line-height: 20px;");
    css.End();
    css.Begin({u".$ID$ .navbar-nav .open .dropdown-menu>li>a:hover,",
               u".$ID$ .navbar-nav .open .dropdown-menu>li>a:focus "});
    css.Declare(u"background-image: none;");
    css.End();
    css.End();
}
