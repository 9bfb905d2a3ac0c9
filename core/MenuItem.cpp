/*
 * Archives one menu node and, through its child array, the subtree below it.
 */
#include "core/MenuItem.h"

IMPLEMENT_SERIAL(CMenuItem, 1)

CMenuItem::CMenuItem() = default;

void CMenuItem::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        PrefetchChildTexts(m_aItems);
    SerializeTexts(ar);
    if (ar.IsStoring()) {
        // Stored at a fixed 32 bits, the width the load reads.
        ar << static_cast<std::int32_t>(m_bActive);
    } else {
        std::int32_t active = 0;
        ar >> active;
        m_bActive = active;
    }
    m_aItems.Serialize(ar);
}
