// Saving and opening: the settings in the project archive.
#include "core/ExtensionArchive.h"
#include "module/CorvidaExtension.h"
#include "platform/base/CArchive.h"

#include <cstddef>

void CCorvidaExtension::Serialize(CArchive& ar) {
    const std::size_t start = ar.GetPosition();
    if (ar.IsStoring())
        ar.Reserve(m_archiveSizeHint);
    SerializeSettings(*this, ar);
    m_archiveSizeHint = ar.GetPosition() - start;
}
