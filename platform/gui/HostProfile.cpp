#include "platform/gui/HostProfile.h"

#include "platform/gui/CRegistryKey.h"

#include <vector>

namespace {

struct HostNames {
    CString registryKey = u"Corvida";
    CString profileName = u"Corvida";
};

HostNames& Names() {
    static HostNames names;
    return names;
}

} // namespace

void SetHostSettingsNames(const CString& registryKey, const CString& profileName) {
    Names() = {registryKey, profileName};
}

const CString& GetHostRegistryKey() {
    return Names().registryKey;
}

const CString& GetHostProfileName() {
    return Names().profileName;
}

CString HostSettingsPath(const CString& section) {
    return CString(u"Software\\") + GetHostRegistryKey() + u"\\" + GetHostProfileName() + u"\\" +
           section;
}

CString GetProfileString(const CString& section, const CString& entry, const CString& fallback) {
    CRegistryKey key;
    if (key.Create(RegistryRoot::CurrentUser, HostSettingsPath(section), RegistryAccess::Read) !=
        ERROR_SUCCESS)
        return fallback;
    ULONG bytes = 0;
    if (key.QueryStringValue(entry, nullptr, &bytes) != ERROR_MORE_DATA)
        return fallback;
    std::vector<char16_t> buffer(bytes / sizeof(char16_t));
    if (key.QueryStringValue(entry, buffer.data(), &bytes) != ERROR_SUCCESS)
        return fallback;
    return CString(std::u16string_view(buffer.data(), buffer.size() - 1));
}

bool WriteProfileString(const CString& section, const CString& entry, const CString& value) {
    CRegistryKey key;
    return key.Create(RegistryRoot::CurrentUser, HostSettingsPath(section),
                      RegistryAccess::AllAccess) == ERROR_SUCCESS &&
           key.SetStringValue(entry, value) == ERROR_SUCCESS;
}
