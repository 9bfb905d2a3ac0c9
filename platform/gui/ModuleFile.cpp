/*
 * Asks the dynamic loader which file holds this function's own address and returns its canonical
 * path, the loader's name if that fails, or an empty string.
 */
#include "platform/gui/ModuleFile.h"

#include <dlfcn.h>
#include <filesystem>
#include <string>

CString GetModuleFileName() {
    Dl_info info{};
    if (!::dladdr(reinterpret_cast<void*>(&GetModuleFileName), &info) || !info.dli_fname)
        return {};
    std::error_code error;
    const std::filesystem::path path =
        std::filesystem::weakly_canonical(std::filesystem::path(info.dli_fname), error);
    const std::u16string text = (error ? std::filesystem::path(info.dli_fname) : path).u16string();
    return CString(text);
}
