// The stylesheet's first rules: utility classes, text and link rules, and the
// container with the collapsible part of the bar.
#include "core/BarSettings.h"
#include "output/Stylesheet.h"
#include "output/ValueFormat.h"

// Writes the opening rules of the stylesheet through the shared writer: helper classes, then text
// and reset rules, then the container with its collapsible part. A block runs from Begin through
// its Declare lines to End, so leaving a function in between would leave the block open. Later
// groups build on these defaults and override them by a heavier selector or, at equal weight, by
// coming later.
void WriteUtilityClasses(const CBarSettings& /*bar*/, CStylesheetWriter& css) {
    css.Begin({u".$ID$ .hide "});
    css.Declare(u"display: none!important;");
    css.End();
    css.Begin({u".$ID$ .show "});
    css.Declare(u"display: block!important;");
    css.End();
    css.Begin({u".$ID$ .hidden"});
    css.Declare(u"display: none!important;");
    css.Declare(u"visibility: hidden!important;");
    css.End();
}

// Sets the font for the list and the mobile title together, resets the spacing, then puts back
// what single elements need. The reset has to stay light: ".$ID$ *" weighs one class, so a rule
// such as ".$ID$ .navbar-text" with two wins against it.
void WriteTextRules(const CBarSettings& bar, CStylesheetWriter& css) {
    css.Begin({u".$ID$ .nav, .$ID$ .navbar-text"});
    css.Declare(u"font-family: ", bar.m_strFontName, u";");
    css.Declare(u"font-size: ", FormatFontPixels(bar.m_nFontSize), u"px;");
    const auto style = FromStored<FontStyle>(bar.m_nFontStyle);
    // The normal weight is written out too, since the list could otherwise inherit a bold one from
    // the page around it.
    if (IsBold(style))
        css.Declare(u"font-weight: bold;");
    else
        css.Declare(u"font-weight: normal;");
    if (IsItalic(style))
        css.Declare(u"font-style: italic;");
    else
        css.Declare(u"font-style: normal;");
    // The title loses this colour to the ".navbar-text" block below, which has the same weight and
    // comes later; the list keeps it.
    css.Declare(u"color: ", FormatColor(bar.m_crSubText), u";");
    switch (FromStored<TextAlign>(bar.m_nTextAlign)) {
    case TextAlign::Left:
        css.Declare(u"text-align: left;");
        break;
    case TextAlign::Center:
        css.Declare(u"text-align: center;");
        break;
    case TextAlign::Right:
        css.Declare(u"text-align: right;");
        break;
    default: // an unknown alignment leaves the browser's own
        break;
    }
    css.End();

    css.Begin({u".$ID$ .nav, .$ID$ *"});
    css.Declare(u"margin: 0;");
    css.Declare(u"padding: 0;");
    css.Declare(u"-webkit-box-sizing: border-box;");
    css.Declare(u"-moz-box-sizing: border-box;");
    css.Declare(u"box-sizing: border-box;");
    css.Declare(u"list-style: none;");
    css.End();
    css.ClearFloats(u".$ID$ .nav:before,", u".$ID$ .nav:after ");

    // With the toggle button on the left the mobile title follows it, so it
    // needs no left padding of its own.
    const bool toggleOnLeft =
        FromStored<MobileIconPosition>(bar.m_nMobileIconPosition) == MobileIconPosition::Left;
    const int titleLeft = toggleOnLeft ? 0 : bar.m_nPaddingLeft;
    css.Begin({u".$ID$ .navbar-text"});
    css.Declare(u"color: ", FormatColor(bar.m_crText), u";");
    css.Declare(u"margin: 0;");
    // CSS reads the four values as top, right, bottom, left: paddings of 10, 15, 10 and 15 with
    // the toggle on the left give "10px 15px 10px 0px".
    css.Declare(u"padding: ", FormatInt(bar.m_nPaddingTop), u"px ", FormatInt(bar.m_nPaddingRight),
                u"px ", FormatInt(bar.m_nPaddingBottom), u"px ", FormatInt(titleLeft), u"px;");
    css.End();

    css.Begin({u".$ID$ .nav a "});
    css.Declare(u"text-decoration: none;");
    css.End();
    css.Begin({u".$ID$ .nav a:hover,", u".$ID$ .nav a:focus "});
    css.Declare(u"color: #76a3d2;");
    css.End();
    css.Begin({u".$ID$ .nav ul"});
    css.Declare(u"margin-top: 0;");
    css.Declare(u"margin-bottom: 10px;");
    css.End();
    // One more "ul" in the selector outweighs the 10px above, so nested lists add no gap of their
    // own.
    css.Begin({u".$ID$ .nav ul ul"});
    css.Declare(u"margin-bottom: 0;");
    css.End();
}

void WriteContainerRules(const CBarSettings& /*bar*/, CStylesheetWriter& css) {
    css.Begin({u".$ID$ .container "});
    css.Declare(u"margin-right: auto;");
    css.Declare(u"margin-left: auto;");
    css.End();
    // The clearing pair is written twice; the second clear line is indented
    // by two blanks only, as published pages have always carried it.
    css.ClearFloats(u".$ID$ .container:before,", u".$ID$ .container:after ");
    css.Begin({u".$ID$ .container:before,", u".$ID$ .container:after "});
    css.Declare(u"content: \" \";");
    css.Declare(u"display: table;");
    css.End();
    css.Begin({u".$ID$ .container:after "});
    css.Line(u"  clear: both;");
    css.End();

    css.Begin({u".$ID$ .collapse "});
    css.Declare(u"display: none;");
    css.End();
    // Two classes on one element outweigh ".collapse" alone, so adding "in" shows the container
    // without taking away the class that hides it.
    css.Begin({u".$ID$ .collapse.in "});
    css.Declare(u"display: block;");
    css.End();
    css.Begin({u".$ID$ .collapsing "});
    css.Declare(u"position: relative;");
    css.Declare(u"height: 0;");
    css.Declare(u"overflow: hidden;");
    css.End();
}
