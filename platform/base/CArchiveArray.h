// The archive form of an owning array of serializable elements: the count,
// then each element's own form.
#pragma once

#include "platform/base/CArchive.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

// Keeps an archive's nesting depth for the lifetime of one nested value.
class CArchiveNestingScope {
public:
    explicit CArchiveNestingScope(CArchive& ar) : m_ar(ar) { m_ar.EnterNested(); }
    ~CArchiveNestingScope() { m_ar.LeaveNested(); }
    CArchiveNestingScope(const CArchiveNestingScope&) = delete;
    CArchiveNestingScope& operator=(const CArchiveNestingScope&) = delete;

private:
    CArchive& m_ar;
};

// Stores or loads `array`. Loading sizes the array to the count read (surplus
// elements destroyed), and each element reads itself in place. Elements beyond
// the old size are made in place as they are read, in room reserved for the
// count only as far as the archive's budget allows (CArchive::RoomToReserve),
// so the memory a load takes follows the bytes actually present, not the
// counts an archive claims: nested claims could otherwise multiply into far
// more than the file holds.
template <class Array> void SerializeArray(CArchive& ar, Array& array, std::size_t minBytesEach) {
    // The elements are held by value, so each is exactly of the element
    // type: calling its Serialize directly saves a virtual call per element.
    using Element = std::remove_cvref_t<decltype(*array.begin())>;
    CArchiveNestingScope nesting(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<std::uint32_t>(array.GetSize()));
        for (Element& element : array)
            element.Element::Serialize(ar);
        return;
    }
    const std::uint32_t count = ar.ReadCount();
    ar.CheckCount(count, minBytesEach);
    const int size = static_cast<int>(count);
    if (array.GetSize() > size)
        array.SetSize(size);
    const int kept = array.GetSize();
    if (kept < size)
        array.Reserve(kept + static_cast<int>(ar.RoomToReserve(count - kept, minBytesEach)));
    for (int i = 0; i < kept; ++i)
        array[i].Element::Serialize(ar);
    for (int i = kept; i < size; ++i)
        array.AddDefault().Element::Serialize(ar);
}
