/*
 * Carries out registry-style calls on a CSettingsStore. Create splits the path, opens a store and
 * keeps it once every check has passed; reads and writes go to that store until Close drops it,
 * and without one they return ERROR_INVALID_HANDLE.
 */
#include "editor/CRegistryKey.h"

#include "platform/gui/CSettingsStore.h"

#include <algorithm>
#include <vector>

namespace {
// The path's parts between backslashes, empty parts skipped.
std::vector<CString> PathParts(const CString& path) {
    std::vector<CString> parts;
    int start = 0;
    // For "A\B" the passes start at 0 and 2, and the next start, 4, exceeds the length 3 and ends
    // the loop.
    while (start <= path.GetLength()) {
        int end = path.Find(u'\\', start);
        if (end < 0)
            end = path.GetLength();
        if (end > start)
            parts.push_back(path.Mid(start, end - start));
        start = end + 1;
    }
    return parts;
}
} // namespace

CRegistryKey::CRegistryKey() = default;
CRegistryKey::~CRegistryKey() = default;

LONG CRegistryKey::Create(RegistryRoot, const CString& path, RegistryAccess access) {
    const std::vector<CString> parts = PathParts(path);
    if (parts.size() < 3 || parts[0].CompareNoCase(u"Software") != 0)
        return ERROR_BAD_PATHNAME;
    CString group;
    // "Software\Org\App\A\B" opens the store of Org and App with the group "A/B"; a path of just
    // three parts gives an empty group.
    for (std::size_t i = 3; i < parts.size(); ++i)
        group += (i > 3 ? CString(u"/") : CString()) + parts[i];
    auto store = std::make_unique<CSettingsStore>(parts[1], parts[2], group);
    switch (store->Status()) {
    case SettingsStoreStatus::Ready:
        break;
    case SettingsStoreStatus::AccessDenied:
        return ERROR_ACCESS_DENIED;
    case SettingsStoreStatus::Damaged:
        return ERROR_BADDB;
    }
    const bool writable = store->IsWritable();
    // A store that cannot be written still opens for Read; SetStringValue then refuses by
    // m_bWritable.
    if (access == RegistryAccess::AllAccess && !writable)
        return ERROR_ACCESS_DENIED;
    m_pStore = std::move(store);
    m_bWritable = writable;
    return ERROR_SUCCESS;
}

LONG CRegistryKey::QueryStringValue(const CString& name, char16_t* buffer, ULONG* bytes) const {
    if (!m_pStore)
        return ERROR_INVALID_HANDLE;
    const std::optional<CString> text = m_pStore->ReadText(name);
    if (!text)
        return ERROR_FILE_NOT_FOUND;
    // Sizes are in bytes: "abc" needs (3 + 1) * 2 = 8. The caller's size is saved before *bytes is
    // overwritten, and a buffer too small is left untouched.
    const auto needed = static_cast<ULONG>((text->GetLength() + 1) * sizeof(char16_t));
    const ULONG room = *bytes;
    *bytes = needed;
    if (needed > room)
        return ERROR_MORE_DATA;
    std::ranges::copy(text->view(), buffer);
    buffer[text->GetLength()] = u'\0';
    return ERROR_SUCCESS;
}

LONG CRegistryKey::SetStringValue(const CString& name, const CString& value) {
    if (!m_pStore)
        return ERROR_INVALID_HANDLE;
    if (!m_bWritable)
        return ERROR_ACCESS_DENIED;
    return m_pStore->WriteText(name, value) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

void CRegistryKey::Close() {
    m_pStore.reset();
    m_bWritable = false;
}
