// The module's dialog templates, as data: the property pages, the button and
// menu item dialogs and the page selection dialog.
#pragma once

#include "platform/base/DialogTemplate.h"

#include <span>

inline constexpr int kButtonDialogTemplateId = 31810;
inline constexpr int kStylePageTemplateId = 31811;
inline constexpr int kGeneralPageTemplateId = 31812;
inline constexpr int kMenuItemDialogTemplateId = 31814;
inline constexpr int kSelectPageDialogTemplateId = 31734;

// Every template the module carries.
std::span<const DialogTemplate> ModuleDialogTemplates();
// The template with that id; an id the module has no template for is a
// programming error and ends the process.
const DialogTemplate& ModuleDialogTemplate(int id);
