// The host application's own settings: the names under which it keeps them
// (its registry key name and its profile name, "Corvida" for both unless the
// host says otherwise) and the entries of its profile. They are the settings
// store of organisation <registry key> and application <profile>
// (platform/gui/CSettingsStore.h), each section a group of it.
#pragma once

#include "platform/base/CString.h"

void SetHostSettingsNames(const CString& registryKey, const CString& profileName);
const CString& GetHostRegistryKey();
const CString& GetHostProfileName();

// An entry of a section of the host's profile, or `fallback` when it has none.
CString GetProfileString(const CString& section, const CString& entry, const CString& fallback);
// False when the profile cannot be written; the entry is then not stored.
bool WriteProfileString(const CString& section, const CString& entry, const CString& value);
