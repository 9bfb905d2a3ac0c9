// The host application's own settings: the names under which it keeps them
// (its registry key name and its profile name, "Corvida" for both unless the
// host says otherwise) and the entries of its profile.
#pragma once

#include "platform/base/CString.h"

void SetHostSettingsNames(const CString& registryKey, const CString& profileName);
const CString& GetHostRegistryKey();
const CString& GetHostProfileName();

// "Software\<registry key>\<profile>\<section>": the key of a section of the
// host's settings, or of the module's own part of them.
CString HostSettingsPath(const CString& section);

// An entry of a section of the host's profile, or `fallback` when it has none.
CString GetProfileString(const CString& section, const CString& entry, const CString& fallback);
// False when the profile cannot be written; the entry is then not stored.
bool WriteProfileString(const CString& section, const CString& entry, const CString& value);
