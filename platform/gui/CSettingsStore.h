// A group of the per-user settings store, over QSettings in its native format:
// an organisation's application names the store (the registry on Windows,
// $XDG_CONFIG_HOME/<organisation>/<application>.conf on Linux) and a group
// path ("a/b", empty for the top) the place inside it. Values are texts.
#pragma once

#include "platform/base/CString.h"

#include <memory>
#include <optional>

// Whether the store could be read when it was opened.
enum class SettingsStoreStatus { Ready, AccessDenied, Damaged };

class CSettingsStore {
public:
    CSettingsStore(const CString& organisation, const CString& application, const CString& group);
    ~CSettingsStore();
    CSettingsStore(const CSettingsStore&) = delete;
    CSettingsStore& operator=(const CSettingsStore&) = delete;

    SettingsStoreStatus Status() const;
    // Whether values can be written into the store's file.
    bool IsWritable() const;

    // The value's text; none when it is missing or not a text (a list, an
    // unquoted text with commas written by hand, is not one).
    std::optional<CString> ReadText(const CString& name) const;
    // Writes the value and makes it lasting before returning; false when the
    // store could not keep it.
    bool WriteText(const CString& name, const CString& value);

private:
    struct Settings;
    std::unique_ptr<Settings> m_pSettings;
};
