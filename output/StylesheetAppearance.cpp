// Stylesheet sections 10 and 12: how the buttons look on wide pages (plain
// bar, pills, stacked pills, tabs, justified) and the expanded colours.
#include "core/CorvidaExtension.h"
#include "output/Stylesheet.h"
#include "output/ValueFormat.h"

namespace {
// Appearance indexes of the Style page's list.
constexpr int kPlainBar = 0;
constexpr int kPills = 1;
constexpr int kPillsJustified = 2;
constexpr int kPillsStacked = 3;
constexpr int kTabs = 4;
constexpr int kTabsJustified = 5;

void WritePills(const CCorvidaExtension& bar, CStylesheetWriter& css) {
    css.Begin({u".$ID$ .nav-pills > li "});
    css.Declare(u"float: left;");
    css.End();
    // Justified pills space every button on its right; the others put the
    // space between neighbours only.
    if (bar.m_nAppearance == kPillsJustified) {
        css.Begin({u".$ID$ .nav-pills > li > a "});
        css.Declare(u"margin-right: ", FormatInt(bar.m_nSpacing), u"px;");
    } else {
        css.Begin({u".$ID$ .nav-pills > li + li "});
        css.Declare(u"margin-left: ", FormatInt(bar.m_nSpacing), u"px;");
    }
    css.End();
    css.Begin({u".$ID$ .nav-pills > li > a "});
    css.Declare(u"border-radius: ", FormatInt(bar.m_nBorderRadius), u"px;");
    css.Declare(u"color: ", FormatColor(bar.m_crText), u";");
    css.Declare(u"background-color: ", FormatBackground(bar.m_crBackground), u";");
    css.Declare(u"border: 1px solid ", FormatColor(bar.m_crBorder), u";");
    css.End();
    css.Begin({u".$ID$ .nav-pills > li.active > a, .$ID$ .nav-pills > li.active > a:focus, "
               u".$ID$ .nav-pills > li.active > a:hover "});
    css.Declare(u"color: ", FormatColor(bar.m_crTextActive), u";");
    css.Declare(u"background-color: ", FormatBackground(bar.m_crBackgroundActive), u";");
    css.Declare(u"border-color: ", FormatColor(bar.m_crBorderActive), u";");
    css.End();
}

void WriteStackedPills(const CCorvidaExtension& bar, CStylesheetWriter& css) {
    css.Begin({u".$ID$ .nav-stacked > li"});
    css.Declare(u"float: none;");
    css.End();
    css.Begin({u".$ID$ .nav-stacked > li + li"});
    css.Declare(u"margin-top: ", FormatInt(bar.m_nSpacing), u"px;");
    css.Declare(u"margin-left: 0px;");
    css.End();
    // Every caret moves to its button's right edge, inset by the padding.
    css.Begin({u".$ID$ .caret"});
    css.Declare(u"position: absolute;");
    css.Declare(u"left: auto;");
    css.Declare(u"right: ", FormatInt(bar.m_nPaddingRight), u"px;");
    css.Declare(u"top: 45%;");
    css.End();
}

void WriteTabs(const CCorvidaExtension& bar, CStylesheetWriter& css) {
    const CString radius = FormatInt(bar.m_nBorderRadius);
    const CString borderActive = FormatColor(bar.m_crBorderActive);
    css.Begin({u".$ID$ .nav-tabs "});
    css.Declare(u"border-bottom: 1px solid ", borderActive, u";");
    css.End();
    css.Begin({u".$ID$ .nav-tabs > li "});
    css.Declare(u"float: left;");
    css.End();
    css.Begin({u".$ID$ .nav-tabs > li > a "});
    css.Declare(u"margin-right: ", FormatInt(bar.m_nSpacing), u"px;");
    css.Declare(u"color: ", FormatColor(bar.m_crText), u";");
    css.Declare(u"background-color: ", FormatBackground(bar.m_crBackground), u";");
    css.Declare(u"border: 1px solid transparent;");
    // Only the two upper corners of a tab are rounded.
    css.Declare(u"border-radius: ", radius, u"px ", radius, u"px 0 0;");
    css.End();
    css.Begin({u".$ID$ .nav-tabs > li.active > a, .$ID$ .nav-tabs > li.active > a:focus, "
               u".$ID$ .nav-tabs > li.active > a:hover "});
    css.Declare(u"color: ", FormatColor(bar.m_crTextActive), u";");
    css.Declare(u"background-color: ", FormatBackground(bar.m_crBackgroundActive), u";");
    css.Declare(u"cursor: default;");
    css.Declare(u"border: 1px solid ", borderActive, u";");
    css.Declare(u"border-bottom-color: transparent;");
    css.End();
}

void WriteJustified(CStylesheetWriter& css) {
    css.Begin({u".$ID$ .nav .nav-justified "});
    css.Declare(u"width: 100%;");
    css.End();
    css.Begin({u".$ID$ .nav-justified > li "});
    css.Declare(u"display: table-cell;");
    css.Declare(u"width: 1%;");
    css.End();
    css.Begin({u".$ID$ .nav-justified > li "});
    css.Declare(u"float: none;");
    css.End();
    css.Begin({u".$ID$ .nav-justified > li > a "});
    css.Declare(u"margin-bottom: 5px;");
    css.Declare(u"text-align: center;");
    css.End();
    css.Begin({u".$ID$ .nav-justified > li > a "});
    css.Declare(u"margin-bottom: 0px;");
    css.End();
}
} // namespace

void WriteAppearanceVariants(const CCorvidaExtension& bar, CStylesheetWriter& css) {
    const int appearance = bar.m_nAppearance;
    // The markup's list carries "navbar-nav" beside Bootstrap's variant class;
    // each group is written with Bootstrap's name and then renamed in all of
    // the text so far, so that the rules reach the bar's own list.
    if (appearance == kPills || appearance == kPillsJustified || appearance == kPillsStacked) {
        WritePills(bar, css);
        css.RenameAll(u"nav-pills", u"navbar-nav");
    }
    if (appearance == kPillsStacked) {
        WriteStackedPills(bar, css);
        css.RenameAll(u"nav-stacked", u"navbar-nav");
    }
    if (appearance == kTabs || appearance == kTabsJustified) {
        WriteTabs(bar, css);
        css.RenameAll(u"nav-tabs", u"navbar-nav");
    }
    if (appearance == kPillsJustified || appearance == kTabsJustified)
        WriteJustified(css);
}

void WriteExpandedColours(const CCorvidaExtension& bar, CStylesheetWriter& css) {
    // The plain bar paints the whole bar element; every other appearance
    // (unknown ones included) gives each button its own border instead.
    const bool plainBar = bar.m_nAppearance == kPlainBar;
    const CString text = FormatColor(bar.m_crText);
    const CString textHover = FormatColor(bar.m_crTextHover);
    const CString textActive = FormatColor(bar.m_crTextActive);
    const CString backgroundHover = FormatBackground(bar.m_crBackgroundHover);
    const CString borderHover = FormatColor(bar.m_crBorderHover);

    css.BeginMedia(u"min-width", bar.m_nBreakpoint);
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
    css.End();
}
