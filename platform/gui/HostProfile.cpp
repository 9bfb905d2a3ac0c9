/*
 * Keeps the host's two settings names in one process-wide pair and opens a settings store under
 * them anew for each profile read or write. The names are looked up at each call, so a host that
 * wants its own must set them before the first access.
 */
#include "platform/gui/HostProfile.h"

#include "platform/gui/CSettingsStore.h"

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
    // Assigns into the one static pair, so references handed out earlier by the getters show the
    // new names.
    Names() = {registryKey, profileName};
}

const CString& GetHostRegistryKey() {
    return Names().registryKey;
}

const CString& GetHostProfileName() {
    return Names().profileName;
}

CString GetProfileString(const CString& section, const CString& entry, const CString& fallback) {
    const CSettingsStore store(GetHostRegistryKey(), GetHostProfileName(), section);
    if (store.Status() != SettingsStoreStatus::Ready)
        return fallback;
    return store.ReadText(entry).value_or(fallback);
}

bool WriteProfileString(const CString& section, const CString& entry, const CString& value) {
    CSettingsStore store(GetHostRegistryKey(), GetHostProfileName(), section);
    return store.Status() == SettingsStoreStatus::Ready && store.IsWritable() &&
           store.WriteText(entry, value);
}
