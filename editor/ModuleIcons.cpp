/*
 * Finds an icon by the resource name made from its number, so 131 is looked up as "#131".
 */
#include "editor/ModuleIcons.h"

#include "resources/ModuleResources.h"

#include <string>

HICON LoadModuleIcon(int id) {
    const std::string name = "#" + std::to_string(id);
    const ModuleResource* resource =
        FindModuleResource(std::u16string(name.begin(), name.end()), u"ICON");
    return resource ? CreateIconFromImageData(resource->data) : nullptr;
}
