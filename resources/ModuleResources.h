// The module's own resources: bitmaps and carried files, embedded at build time.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

struct ModuleResource {
    std::u16string_view name; // "#31813" for a numbered resource
    std::u16string_view type; // "BITMAP", "JS", ...
    std::span<const unsigned char> data;
};

extern const ModuleResource kModuleResources[];
extern const std::size_t kModuleResourceCount;

// The resource of that name and type, both compared without regard to case, or null.
const ModuleResource* FindModuleResource(std::u16string_view name, std::u16string_view type);
// The numbered resource of that type, listed under "#" and its number, or null.
const ModuleResource* FindModuleResource(int id, std::u16string_view type);

// The resource id of the toolbar bitmap. The build's list of resources
// (resources.cmake) is CMake, which cannot read this header, so it spells the
// same number; GetToolbarBitmap's test fails if the two ever differ.
inline constexpr int kToolbarBitmapId = 31813;
