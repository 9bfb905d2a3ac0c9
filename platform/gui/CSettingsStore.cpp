/*
 * Reads and writes text values in one group of a per-user QSettings store. The constructor opens
 * the store and enters the group, which then prefixes the names passed to ReadText and WriteText.
 * Status and IsWritable answer from the same QSettings object, so a caller can ask them before it
 * touches a value.
 */
#include "platform/gui/CSettingsStore.h"

#include "platform/gui/QtText.h"

#include <QSettings>

struct CSettingsStore::Settings {
    Settings(const QString& organisation, const QString& application)
        : settings(QSettings::NativeFormat, QSettings::UserScope, organisation, application) {}
    QSettings settings;
};

CSettingsStore::CSettingsStore(const CString& organisation, const CString& application,
                               const CString& group)
    : m_pSettings(std::make_unique<Settings>(ToQString(organisation), ToQString(application))) {
    // The group is never left again, so names stay relative to it for the object's life.
    if (!group.IsEmpty())
        m_pSettings->settings.beginGroup(ToQString(group));
}

CSettingsStore::~CSettingsStore() = default;

SettingsStoreStatus CSettingsStore::Status() const {
    switch (m_pSettings->settings.status()) {
    case QSettings::NoError:
        break;
    case QSettings::AccessError:
        return SettingsStoreStatus::AccessDenied;
    case QSettings::FormatError:
        return SettingsStoreStatus::Damaged;
    }
    return SettingsStoreStatus::Ready;
}

bool CSettingsStore::IsWritable() const {
    return m_pSettings->settings.isWritable();
}

std::optional<CString> CSettingsStore::ReadText(const CString& name) const {
    const QVariant value = m_pSettings->settings.value(ToQString(name));
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        return std::nullopt;
    return FromQString(value.toString());
}

bool CSettingsStore::WriteText(const CString& name, const CString& value) {
    m_pSettings->settings.setValue(ToQString(name), ToQString(value));
    // setValue only changes the copy in memory; sync carries it to the store, so the status below
    // can tell of a failed write.
    m_pSettings->settings.sync();
    return m_pSettings->settings.status() == QSettings::NoError;
}
