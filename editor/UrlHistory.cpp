/*
 * Keeps a list of typed addresses in memory and mirrors it to numbered string values under one
 * registry key of the current user. LoadHistory has to come first, since it opens the key and sets
 * the section name from which SaveHistory builds the value names. AddToHistory changes the list
 * and then saves it whole, because dropping the oldest entry shifts the index, and so the value
 * name, of those after it.
 */
#include "editor/UrlHistory.h"

#include "core/DecimalText.h"
#include "platform/gui/HostProfile.h"

#include <vector>

namespace {

// Room for one value's text, its terminator included, at the first try; a
// longer value is read again into the room it asks for.
constexpr int kValueRoom = 260;

// "Software\<registry key>\<profile>\<section>": the history's key among the
// host's settings.
CString HistoryKeyPath(const CString& section) {
    return CString(u"Software\\") + GetHostRegistryKey() + u"\\" + GetHostProfileName() + u"\\" +
           section;
}

CString ValueName(const CString& section, int index) {
    return section + FormatInt(index);
}

// The value's text; empty when it is missing, unreadable or empty.
CString ReadValue(const CRegistryKey& key, const CString& name) {
    std::vector<char16_t> buffer(kValueRoom);
    auto bytes = static_cast<ULONG>(buffer.size() * sizeof(char16_t));
    LONG status = key.QueryStringValue(name, buffer.data(), &bytes);
    if (status == ERROR_MORE_DATA) {
        // `bytes` now holds the size needed; the extra unit covers an odd count, so 601 bytes give
        // 301 units.
        buffer.assign(bytes / sizeof(char16_t) + 1, u'\0');
        bytes = static_cast<ULONG>(buffer.size() * sizeof(char16_t));
        status = key.QueryStringValue(name, buffer.data(), &bytes);
    }
    return status == ERROR_SUCCESS ? CString(buffer.data()) : CString();
}

} // namespace

void CUrlHistory::LoadHistory(const CString& section) {
    if (m_regKey.Create(RegistryRoot::CurrentUser, HistoryKeyPath(section),
                        RegistryAccess::AllAccess) != ERROR_SUCCESS)
        return;
    m_strSection = section;
    for (int i = 0;; ++i) {
        const CString text = ReadValue(m_regKey, ValueName(section, i));
        if (text.IsEmpty())
            break;
        CHistoryEntry entry;
        const int bar = text.Find(u'|');
        if (bar < 0) {
            entry.m_strText = text;
        } else {
            // "a|b|c" gives the text "a" and the name "b"; whatever follows the second bar is
            // dropped.
            entry.m_strText = text.Left(bar);
            const int end = text.Find(u'|', bar + 1);
            entry.m_strName = end < 0 ? text.Mid(bar + 1) : text.Mid(bar + 1, end - bar - 1);
        }
        m_aEntries.push_back(std::move(entry));
    }
}

int CUrlHistory::AddToHistory(const CString& editText) {
    CString candidate = editText;
    candidate.Trim();
    // "./" is looked for anywhere in the text, so "../x" is turned down too.
    if (candidate.IsEmpty() || candidate.Find(u"./") >= 0 || candidate == u"http://")
        return -1;
    int index = -1;
    for (std::size_t i = 0; i < m_aEntries.size(); ++i) {
        if (m_aEntries[i].m_strText.CompareNoCase(candidate.view()) == 0) {
            index = static_cast<int>(i);
            break;
        }
    }
    if (index < 0) {
        // With a limit of 16, a 17th address removes entry 0 and gets index 15. The emptiness test
        // keeps erase valid when the limit is zero or less.
        if (static_cast<int>(m_aEntries.size()) >= m_nMaxEntries && !m_aEntries.empty())
            m_aEntries.erase(m_aEntries.begin());
        m_aEntries.push_back({candidate, CString()});
        index = static_cast<int>(m_aEntries.size()) - 1;
    }
    SaveHistory();
    return index;
}

void CUrlHistory::SaveHistory() {
    for (std::size_t i = 0; i < m_aEntries.size(); ++i) {
        // An entry without a name is stored as "address|", which loads again with an empty name.
        m_regKey.SetStringValue(ValueName(m_strSection, static_cast<int>(i)),
                                m_aEntries[i].m_strText + u'|' + m_aEntries[i].m_strName);
    }
}
