// A key of the per-user settings store, with the registry's operations and
// error codes. Keys are paths of the form
// "Software\<organisation>\<application>\<group>...": the organisation and
// application name the store (platform/gui/CSettingsStore.h), and the rest
// names a group inside it.
#pragma once

#include "platform/base/CString.h"

#include <cstdint>
#include <memory>

class CSettingsStore;

using LONG = std::int32_t;
using ULONG = std::uint32_t;

inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;
inline constexpr LONG ERROR_ACCESS_DENIED = 5;
inline constexpr LONG ERROR_INVALID_HANDLE = 6;
inline constexpr LONG ERROR_BAD_PATHNAME = 161;
inline constexpr LONG ERROR_MORE_DATA = 234;
inline constexpr LONG ERROR_BADDB = 1009;

// The one root the system uses: the current user's settings.
enum class RegistryRoot { CurrentUser };
// Reading only, or reading and writing.
enum class RegistryAccess { Read, AllAccess };

class CRegistryKey {
public:
    CRegistryKey();
    ~CRegistryKey();
    CRegistryKey(const CRegistryKey&) = delete;
    CRegistryKey& operator=(const CRegistryKey&) = delete;

    // Creates or opens the key. On success the key held before is closed and
    // the new one kept; on failure the old one stays and the error is returned
    // (a store that cannot be read, is damaged, or cannot be written when
    // writing was asked for).
    LONG Create(RegistryRoot root, const CString& path, RegistryAccess access);

    // Reads a string value into `buffer`, whose size `*bytes` counts bytes,
    // terminated; `*bytes` receives the bytes the value takes with its
    // terminator. ERROR_MORE_DATA when it does not fit.
    LONG QueryStringValue(const CString& name, char16_t* buffer, ULONG* bytes) const;
    // Writes a string value and makes it lasting before returning.
    LONG SetStringValue(const CString& name, const CString& value);

    void Close();
    bool IsOpen() const { return m_pStore != nullptr; }

private:
    std::unique_ptr<CSettingsStore> m_pStore;
    // Whether the store could be written when the key was opened.
    bool m_bWritable = false;
};
