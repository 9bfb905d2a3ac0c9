// The bar's stylesheet, and its groups of rules in the order it appends them.
//
// Each function appends one group (or, for the expanded layout, a media rule
// left open so that the appearance variants go inside it) from the bar's
// settings as they are now.
#pragma once

#include "output/StylesheetWriter.h"

class CBarSettings;

// The whole stylesheet, every selector scoped to the placeholder "$ID$".
CString BarStylesheet(const CBarSettings& bar);

// The narrowest window width of the expanded layout: one pixel past the
// breakpoint, so that at the breakpoint itself only the narrow layout
// applies, as the preview draws it. Wide, so that the largest breakpoint
// does not wrap.
long long ExpandedLayoutMinWidth(const CBarSettings& bar);

// The hide, show and hidden helpers.
void WriteUtilityClasses(const CBarSettings& bar, CStylesheetWriter& css);
// Text, reset and link rules.
void WriteTextRules(const CBarSettings& bar, CStylesheetWriter& css);
// Container clearing and the collapsible container.
void WriteContainerRules(const CBarSettings& bar, CStylesheetWriter& css);
// The caret and the drop-down list.
void WriteDropDownRules(const CBarSettings& bar, CStylesheetWriter& css);
// The navigation items.
void WriteNavigationItems(const CBarSettings& bar, CStylesheetWriter& css);
// The bar element and the header clearing.
void WriteBarElement(const CBarSettings& bar, CStylesheetWriter& css);
// The collapsed (mobile) menu, rules that hold at every width.
void WriteCollapsedMenu(const CBarSettings& bar, CStylesheetWriter& css);
// The menu icons.
void WriteMenuIcons(const CBarSettings& bar, CStylesheetWriter& css);
// Opens the min-width media rule of the expanded layout and writes its
// rules; the caller writes the appearance variants and then closes it.
void WriteExpandedLayout(const CBarSettings& bar, CStylesheetWriter& css);
// The pill, stacked, tab and justified variants; renames the Bootstrap
// class names of each group to "navbar-nav" over the whole text so far.
void WriteAppearanceVariants(const CBarSettings& bar, CStylesheetWriter& css);
// The max-width media rule of the narrow layout.
void WriteNarrowLayout(const CBarSettings& bar, CStylesheetWriter& css);
// The second min-width media rule, with the expanded colours.
void WriteExpandedColours(const CBarSettings& bar, CStylesheetWriter& css);
