// Opens an extension module and resolves its five exports by name: the whole
// boundary between a host and the module.
#pragma once

#include "module/CorvidaExtension.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

struct ModuleExports {
    CCorvidaExtension* (*CreateExtensionObject)() = nullptr;
    void (*DeleteExtensionObject)(CCorvidaExtension*) = nullptr;
    HBITMAP (*GetToolbarBitmap)() = nullptr;
    unsigned (*GetToolbarText)(char16_t* buffer, unsigned max) = nullptr;
    unsigned (*GetDescription)(char16_t* buffer, unsigned max) = nullptr;
};

class ModuleLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LoadedModule {
public:
    // Throws ModuleLoadError when the file cannot be opened or lacks an export.
    explicit LoadedModule(const std::filesystem::path& file);
    ~LoadedModule();
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    struct ObjectDeleter {
        void (*deleteObject)(CCorvidaExtension*);
        void operator()(CCorvidaExtension* object) const { deleteObject(object); }
    };
    using ObjectPtr = std::unique_ptr<CCorvidaExtension, ObjectDeleter>;

    // A new object with its defaults; throws ModuleLoadError if the module returns null.
    ObjectPtr CreateObject() const;
    const ModuleExports& Exports() const { return m_exports; }
    const std::filesystem::path& File() const { return m_file; }

private:
    std::filesystem::path m_file;
    void* m_handle = nullptr;
    ModuleExports m_exports;
};

// The module beside the running program, unless LUMIVEX_MODULE names another.
std::filesystem::path DefaultModulePath();
