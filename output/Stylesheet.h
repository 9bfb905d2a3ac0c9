// The groups of rules of the bar's stylesheet, in the order GetCSS appends
// them.
//
// Each function appends one group (or, for the expanded layout, a media rule
// left open so that the appearance variants go inside it) from the bar's
// settings as they are now.
#pragma once

#include "output/StylesheetWriter.h"

class CCorvidaExtension;

// The narrowest window width of the expanded layout: one pixel past the
// breakpoint, so that at the breakpoint itself only the narrow layout
// applies, as the preview draws it. Wide, so that the largest breakpoint
// does not wrap.
long long ExpandedLayoutMinWidth(const CCorvidaExtension& bar);

// The hide, show and hidden helpers.
void WriteUtilityClasses(const CCorvidaExtension& bar, CStylesheetWriter& css);
// Text, reset and link rules.
void WriteTextRules(const CCorvidaExtension& bar, CStylesheetWriter& css);
// Container clearing and the collapsible container.
void WriteContainerRules(const CCorvidaExtension& bar, CStylesheetWriter& css);
// The caret and the drop-down list.
void WriteDropDownRules(const CCorvidaExtension& bar, CStylesheetWriter& css);
// The navigation items.
void WriteNavigationItems(const CCorvidaExtension& bar, CStylesheetWriter& css);
// The bar element and the header clearing.
void WriteBarElement(const CCorvidaExtension& bar, CStylesheetWriter& css);
// The collapsed (mobile) menu, rules that hold at every width.
void WriteCollapsedMenu(const CCorvidaExtension& bar, CStylesheetWriter& css);
// The menu icons.
void WriteMenuIcons(const CCorvidaExtension& bar, CStylesheetWriter& css);
// Opens the min-width media rule of the expanded layout and writes its
// rules; the caller writes the appearance variants and then closes it.
void WriteExpandedLayout(const CCorvidaExtension& bar, CStylesheetWriter& css);
// The pill, stacked, tab and justified variants; renames the Bootstrap
// class names of each group to "navbar-nav" over the whole text so far.
void WriteAppearanceVariants(const CCorvidaExtension& bar, CStylesheetWriter& css);
// The max-width media rule of the narrow layout.
void WriteNarrowLayout(const CCorvidaExtension& bar, CStylesheetWriter& css);
// The second min-width media rule, with the expanded colours.
void WriteExpandedColours(const CCorvidaExtension& bar, CStylesheetWriter& css);
