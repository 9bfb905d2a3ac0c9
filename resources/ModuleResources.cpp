/*
 * Finds embedded resources by scanning the table in order; a numeric id is first turned into a
 * name and then takes the same path.
 */
#include "resources/ModuleResources.h"

#include "platform/base/CString.h"

#include <string>

const ModuleResource* FindModuleResource(std::u16string_view name, std::u16string_view type) {
    for (std::size_t i = 0; i < kModuleResourceCount; ++i) {
        // The result points into the table itself, so callers must not free it; among duplicates
        // the first entry wins.
        const ModuleResource& resource = kModuleResources[i];
        if (CString(resource.name).CompareNoCase(name) == 0 &&
            CString(resource.type).CompareNoCase(type) == 0)
            return &resource;
    }
    return nullptr;
}

const ModuleResource* FindModuleResource(int id, std::u16string_view type) {
    // Id 31813 becomes "#31813".
    CString name(u"#");
    for (char digit : std::to_string(id))
        name += static_cast<char16_t>(digit);
    return FindModuleResource(name.view(), type);
}
