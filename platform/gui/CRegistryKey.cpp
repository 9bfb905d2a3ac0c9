/*
 * Presents a slice of the Windows registry interface on top of QSettings in its native per-user
 * format. Create parses a path, opens the store and hands it to m_pStore as its last step, so a
 * failed open leaves the key as it was. The query and set calls then work relative to the group
 * chosen there and answer with Windows error codes, and Close drops the store.
 */
#include "platform/gui/CRegistryKey.h"

#include "platform/gui/QtText.h"

#include <QSettings>
#include <QStringList>
#include <algorithm>

struct CRegistryKey::Store {
    Store(const QString& organisation, const QString& application)
        : settings(QSettings::NativeFormat, QSettings::UserScope, organisation, application) {}
    QSettings settings;
    bool writable = false;
};

CRegistryKey::CRegistryKey() = default;
CRegistryKey::~CRegistryKey() = default;

LONG CRegistryKey::Create(RegistryRoot, const CString& path, RegistryAccess access) {
    const QStringList parts = ToQString(path).split(u'\\', Qt::SkipEmptyParts);
    // "Software\Org\App\View\Main" opens organisation Org, application App and group "View/Main".
    // Empty parts are skipped, so doubled backslashes do not shift the names.
    if (parts.size() < 3 || parts[0].compare(u"Software", Qt::CaseInsensitive) != 0)
        return ERROR_BAD_PATHNAME;
    auto store = std::make_unique<Store>(parts[1], parts[2]);
    switch (store->settings.status()) {
    case QSettings::NoError:
        break;
    case QSettings::AccessError:
        return ERROR_ACCESS_DENIED;
    case QSettings::FormatError:
        return ERROR_BADDB;
    }
    store->writable = store->settings.isWritable();
    // Other access modes still open a read-only store; SetStringValue then refuses each write
    // through the kept flag.
    if (access == RegistryAccess::AllAccess && !store->writable)
        return ERROR_ACCESS_DENIED;
    if (parts.size() > 3)
        store->settings.beginGroup(parts.mid(3).join(u'/'));
    m_pStore = std::move(store);
    return ERROR_SUCCESS;
}

LONG CRegistryKey::QueryStringValue(const CString& name, char16_t* buffer, ULONG* bytes) const {
    if (!m_pStore)
        return ERROR_INVALID_HANDLE;
    const QVariant value = m_pStore->settings.value(ToQString(name));
    // A list (an unquoted text with commas, written by hand) is not a string value.
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        return ERROR_FILE_NOT_FOUND;
    const QString text = value.toString();
    const auto needed = static_cast<ULONG>((text.size() + 1) * sizeof(char16_t));
    // The count is room on entry and need on return, both in bytes with the terminator: "abc"
    // needs 8. It is stored before the check, so a caller told ERROR_MORE_DATA knows what to
    // allocate.
    const ULONG room = *bytes;
    *bytes = needed;
    if (needed > room)
        return ERROR_MORE_DATA;
    std::ranges::copy(ViewOf(text), buffer);
    buffer[text.size()] = u'\0';
    return ERROR_SUCCESS;
}

LONG CRegistryKey::SetStringValue(const CString& name, const CString& value) {
    if (!m_pStore)
        return ERROR_INVALID_HANDLE;
    if (!m_pStore->writable)
        return ERROR_ACCESS_DENIED;
    m_pStore->settings.setValue(ToQString(name), ToQString(value));
    m_pStore->settings.sync();
    return m_pStore->settings.status() == QSettings::NoError ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

void CRegistryKey::Close() {
    m_pStore.reset();
}
