// The sections of the bar's stylesheet, in the order GetCSS appends them.
//
// Each function appends one section (or, for the expanded layout, a media
// block left open so that the appearance variants go inside it) from the
// bar's settings as they are now.
#pragma once

#include "output/StylesheetWriter.h"

class CCorvidaExtension;

// 1: the hide, show and hidden helpers.
void WriteUtilityClasses(const CCorvidaExtension& bar, CStylesheetWriter& css);
// 2: text, reset and link rules.
void WriteTextRules(const CCorvidaExtension& bar, CStylesheetWriter& css);
// 3: container clearing and the collapsible container.
void WriteContainerRules(const CCorvidaExtension& bar, CStylesheetWriter& css);
// 4: the caret and the drop-down list.
void WriteDropDownRules(const CCorvidaExtension& bar, CStylesheetWriter& css);
// 5: the navigation items.
void WriteNavigationItems(const CCorvidaExtension& bar, CStylesheetWriter& css);
// 6: the bar element and the header clearing.
void WriteBarElement(const CCorvidaExtension& bar, CStylesheetWriter& css);
// 7: the collapsed (mobile) menu, rules that hold at every width.
void WriteCollapsedMenu(const CCorvidaExtension& bar, CStylesheetWriter& css);
// 8: the menu icons.
void WriteMenuIcons(const CCorvidaExtension& bar, CStylesheetWriter& css);
// 9: opens the min-width media block of the expanded layout and writes its
// rules; the caller writes the appearance variants and then closes it.
void WriteExpandedLayout(const CCorvidaExtension& bar, CStylesheetWriter& css);
// 10: the pill, stacked, tab and justified variants; renames the Bootstrap
// class names of each group to "navbar-nav" over the whole text so far.
void WriteAppearanceVariants(const CCorvidaExtension& bar, CStylesheetWriter& css);
// 11: the max-width media block of the narrow layout.
void WriteNarrowLayout(const CCorvidaExtension& bar, CStylesheetWriter& css);
// 12: the second min-width media block with the expanded colours.
void WriteExpandedColours(const CCorvidaExtension& bar, CStylesheetWriter& css);
