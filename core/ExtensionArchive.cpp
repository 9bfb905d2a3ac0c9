#include "core/ExtensionArchive.h"

#include "core/ArchiveLayout.h"
#include "platform/base/CArchive.h"

#include <algorithm>
#include <vector>

namespace {
// The form each kind of member is stored in, so that the layout's list and
// the members' types cannot disagree.
template <class Member> constexpr ArchivedForm FormOf();
template <> constexpr ArchivedForm FormOf<int>() {
    return ArchivedForm::Integer;
}
template <> constexpr ArchivedForm FormOf<COLORREF>() {
    return ArchivedForm::Colour;
}
template <> constexpr ArchivedForm FormOf<CString>() {
    return ArchivedForm::String;
}
template <> constexpr ArchivedForm FormOf<CMenuItemArray>() {
    return ArchivedForm::Buttons;
}
template <> constexpr ArchivedForm FormOf<CMapStringToString>() {
    return ArchivedForm::BreakpointMap;
}

// Visits every stored member after the version, in archive order.
template <class Visit> void ForEachArchivedMember(CBarSettings& bar, Visit&& visit) {
#define LVX_VISIT_ARCHIVED_MEMBER(member, form)                                                    \
    static_assert(FormOf<decltype(CBarSettings::member)>() == ArchivedForm::form,                  \
                  #member " is not of the form the archive stores it in");                         \
    visit(bar.member);
    LVX_ARCHIVED_MEMBERS(LVX_VISIT_ARCHIVED_MEMBER)
#undef LVX_VISIT_ARCHIVED_MEMBER
}

struct Storer {
    CArchive& ar;
    void operator()(int value) { ar << static_cast<std::int32_t>(value); }
    void operator()(COLORREF value) { ar << static_cast<std::uint32_t>(value); }
    void operator()(const CString& value) { ar << value; }
    void operator()(CMenuItemArray& buttons) { buttons.Serialize(ar); }
    // The map is always written, whatever version the object was loaded from.
    void operator()(CMapStringToString& map) {
        ar.WriteCount(static_cast<std::uint32_t>(map.GetCount()));
        for (const auto& [key, value] : map)
            ar << key << value;
    }
};

struct Loader {
    CArchive& ar;
    std::int32_t version;
    void operator()(int& value) {
        std::int32_t read = 0;
        ar >> read;
        value = read;
    }
    void operator()(COLORREF& value) {
        std::uint32_t read = 0;
        ar >> read;
        value = read;
    }
    void operator()(CString& value) { ar >> value; }
    // The buttons are replaced, never appended to.
    void operator()(CMenuItemArray& buttons) {
        buttons.RemoveAll();
        buttons.Serialize(ar);
    }
    // Merged, unlike the buttons, which are replaced: each stored entry is set
    // over the object's own, and an entry the archive does not name stays.
    // The entry SetDefaults made for the current breakpoint is one of them, so
    // the breakpoint the object was made under keeps a font size to go back
    // to; the next store writes the merged map.
    void operator()(CMapStringToString& map) {
        if (version <= kLastVersionWithoutBreakpoints)
            return;
        const std::uint32_t count = ar.ReadCount();
        ar.CheckCount(count, kMinBreakpointEntryBytes);
        // A store writes the keys in order, and the map takes keys in order
        // in linear time; a file with them out of order (a damaged or hostile
        // one) is put in order first, so that it cannot take quadratic time.
        // Of keys given twice the later one wins, as when each is set in turn.
        std::vector<CMapStringToString::Entry> entries;
        entries.reserve(ar.RoomToReserve(count, kMinBreakpointEntryBytes));
        const auto setAll = [&map, &entries] {
            // Keys already in order, as every store writes them, need no sort:
            // checking takes one pass, where the merge sort takes several.
            const auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
            if (!std::is_sorted(entries.begin(), entries.end(), byKey))
                std::stable_sort(entries.begin(), entries.end(), byKey);
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (i + 1 < entries.size() && entries[i + 1].first == entries[i].first)
                    continue;
                map.SetAt(entries[i].first, std::move(entries[i].second));
            }
        };
        try {
            for (std::uint32_t i = 0; i < count; ++i) {
                CString key;
                CString value;
                ar >> key >> value;
                entries.emplace_back(std::move(key), std::move(value));
            }
        } catch (...) {
            setAll(); // a failed load leaves what was read, as the lists do
            throw;
        }
        setAll();
    }
};
} // namespace

void SerializeSettings(CBarSettings& bar, CArchive& ar) {
    if (ar.IsStoring()) {
        ar << kArchiveVersion;
        ForEachArchivedMember(bar, Storer{ar});
        return;
    }
    std::int32_t version = 0;
    ar >> version;
    ForEachArchivedMember(bar, Loader{ar, version});
}
