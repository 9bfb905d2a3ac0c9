/*
 * Opens a shared library, fills a table with its exported functions while the constructor runs,
 * and hands out objects which that library both makes and frees. Objects must be gone before their
 * LoadedModule is, because its destructor closes the library whose code their deleter calls.
 */
#include "host/ModuleLoader.h"

#include <cstdlib>
#include <dlfcn.h>
#include <unistd.h>

namespace {
// Function is deduced from the slot, and dlsym compares names only, so the types declared in
// ModuleExports must match the module's own signatures.
template <class Function> void Resolve(void* handle, const char* name, Function& slot) {
    void* symbol = ::dlsym(handle, name);
    if (!symbol)
        throw ModuleLoadError(std::string("the module does not export ") + name);
    slot = reinterpret_cast<Function>(symbol);
}
} // namespace

LoadedModule::LoadedModule(const std::filesystem::path& file) : m_file(file) {
    // RTLD_NOW makes a missing symbol fail here, not at a later call.
    m_handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        const char* why = ::dlerror();
        throw ModuleLoadError("cannot load " + file.string() + ": " +
                              (why ? why : "unknown error"));
    }
    // The destructor does not run when a constructor throws, so the handle is closed here.
    try {
        Resolve(m_handle, "CreateExtensionObject", m_exports.CreateExtensionObject);
        Resolve(m_handle, "DeleteExtensionObject", m_exports.DeleteExtensionObject);
        Resolve(m_handle, "GetToolbarBitmap", m_exports.GetToolbarBitmap);
        Resolve(m_handle, "GetToolbarText", m_exports.GetToolbarText);
        Resolve(m_handle, "GetDescription", m_exports.GetDescription);
    } catch (...) {
        ::dlclose(m_handle);
        throw;
    }
}

LoadedModule::~LoadedModule() {
    if (m_handle)
        ::dlclose(m_handle);
}

LoadedModule::ObjectPtr LoadedModule::CreateObject() const {
    CCorvidaExtension* object = m_exports.CreateExtensionObject();
    if (!object)
        throw ModuleLoadError("the module could not create an object");
    return ObjectPtr(object, ObjectDeleter{m_exports.DeleteExtensionObject});
}

std::filesystem::path DefaultModulePath() {
    // A variable set to an empty string counts as unset.
    if (const char* overridePath = std::getenv("LUMIVEX_MODULE"); overridePath && *overridePath)
        return overridePath;
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return "Lumivex.cvx";
    return self.parent_path() / "Lumivex.cvx";
}
