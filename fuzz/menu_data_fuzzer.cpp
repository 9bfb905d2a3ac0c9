// Reads arbitrary bytes as the button list pasted from the clipboard, as the
// General page's Paste does. A read either raises the archive error or gives
// buttons whose clipboard form reads again to the same bytes, and that become
// menu nodes and come back unchanged; anything else (a crash, a sanitizer
// report, a leak, a different second store) is a fault.
#include "core/MenuBarItem.h"
#include "core/MenuItem.h"
#include "platform/base/CArchive.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {
std::vector<std::uint8_t> Store(CMenuBarItemArray& data) {
    CArchive ar;
    data.Serialize(ar);
    ar.Close();
    return ar.CopyStoredBytes();
}

// The menu node form carries every text of the clipboard form but its reserved one.
bool SameTextsThroughout(const CMenuBarItem& a, const CMenuBarItem& b) {
    if (a.m_strText != b.m_strText || a.m_strURL != b.m_strURL || a.m_strTarget != b.m_strTarget ||
        a.m_strIcon != b.m_strIcon || a.m_aItems.GetSize() != b.m_aItems.GetSize())
        return false;
    for (int i = 0; i < a.m_aItems.GetSize(); ++i)
        if (!SameTextsThroughout(a.m_aItems[i], b.m_aItems[i]))
            return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CMenuBarItemArray pasted;
    CArchive in(std::span<const std::uint8_t>(data, size));
    try {
        pasted.Serialize(in);
        in.Close();
    } catch (const CArchiveException&) {
        return 0;
    }
    const std::vector<std::uint8_t> first = Store(pasted);
    CMenuBarItemArray again;
    CArchive reread(first);
    again.Serialize(reread);
    if (reread.GetRemaining() != 0 || Store(again) != first)
        __builtin_trap();
    // Paste turns each button into a menu node; copying it back gives the same texts.
    for (int i = 0; i < pasted.GetSize(); ++i)
        if (!SameTextsThroughout(CMenuBarItem::FromMenuItem(pasted[i].ToMenuItem()), pasted[i]))
            __builtin_trap();
    return 0;
}
