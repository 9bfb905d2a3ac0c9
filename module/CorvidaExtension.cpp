// The object's life and its fixed answers: what this kind of object says
// whatever its settings, and the context the host hands over.
#include "module/CorvidaExtension.h"

#include <cstddef>

// The object keeps the layout it has always had: the table of virtual
// operations, then every setting at its place right after it; what is not a
// setting follows them. (tests/module holds the offset of every member.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof" // exact for a class without virtual bases
static_assert(offsetof(CCorvidaExtension, m_rcBounds) == sizeof(void*));
static_assert(offsetof(CCorvidaExtension, m_mapBreakpointData) ==
              sizeof(void*) + offsetof(CBarSettings, m_mapBreakpointData));
#pragma GCC diagnostic pop

CCorvidaExtension::CCorvidaExtension() = default;

CCorvidaExtension::~CCorvidaExtension() = default;

int CCorvidaExtension::GetVersion() {
    return kExtensionInterfaceVersion;
}
int CCorvidaExtension::UseDIV() {
    return 1;
}
int CCorvidaExtension::IncludePngFix() {
    return 0;
}
int CCorvidaExtension::GetDisplayMode() {
    return m_nFullWidth;
}
void CCorvidaExtension::SetID(int id) {
    m_nID = id;
}
void CCorvidaExtension::Move(const RECT* rect) {
    if (rect)
        m_rcBounds = *rect;
}
void CCorvidaExtension::SetSiteStructure(const char16_t* text) {
    m_siteTree.Load(CString(text));
}

CString CCorvidaExtension::GetBkColor() {
    return {};
}
CString CCorvidaExtension::GetStartofPageHTML() {
    return {};
}
CString CCorvidaExtension::GetUniqueName() {
    return {};
}
void CCorvidaExtension::SetUniqueName(const char16_t*) {}
CString CCorvidaExtension::GetBeginOfBodyHTML() {
    return {};
}
int CCorvidaExtension::GetAssetCount() {
    return 0;
}
CString CCorvidaExtension::GetAssetFileName(int) {
    return {};
}
void CCorvidaExtension::SetAssetFileName(int, const char16_t*) {}
CString CCorvidaExtension::GetTheme() {
    return {};
}
void CCorvidaExtension::SetRootFolder(const char16_t*) {}
void CCorvidaExtension::SetSharedFolder(const char16_t*) {}
void CCorvidaExtension::SetStyleSheet(const char16_t*) {}
CString CCorvidaExtension::GetEndOfBodyHTML() {
    return {};
}
CString CCorvidaExtension::GetBkImage() {
    return {};
}
