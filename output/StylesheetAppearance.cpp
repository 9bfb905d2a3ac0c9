// The stylesheet's appearance variants: how the buttons look on wide pages (plain bar,
// pills, stacked pills, tabs, justified), inside the expanded layout.
#include "core/BarSettings.h"
#include "output/Stylesheet.h"
#include "output/ValueFormat.h"

namespace {
void WritePills(const CBarSettings& bar, CStylesheetWriter& css) {
    css.Begin({u".$ID$ .nav-pills > li "});
    css.Declare(u"float: left;");
    css.End();
    // Justified pills space every button on its right; the others put the
    // space between neighbours only.
    if (FromStored<Appearance>(bar.m_nAppearance) == Appearance::PillsJustified) {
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

void WriteStackedPills(const CBarSettings& bar, CStylesheetWriter& css) {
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

void WriteTabs(const CBarSettings& bar, CStylesheetWriter& css) {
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

void WriteAppearanceVariants(const CBarSettings& bar, CStylesheetWriter& css) {
    const auto appearance = FromStored<Appearance>(bar.m_nAppearance);
    // The markup's list carries "navbar-nav" beside Bootstrap's variant class;
    // each group is written with Bootstrap's name and then renamed in all of
    // the text so far, so that the rules reach the bar's own list.
    if (IsPills(appearance)) {
        WritePills(bar, css);
        css.RenameAll(u"nav-pills", u"navbar-nav");
    }
    if (appearance == Appearance::PillsStacked) {
        WriteStackedPills(bar, css);
        css.RenameAll(u"nav-stacked", u"navbar-nav");
    }
    if (IsTabs(appearance)) {
        WriteTabs(bar, css);
        css.RenameAll(u"nav-tabs", u"navbar-nav");
    }
    if (IsJustified(appearance))
        WriteJustified(css);
}
