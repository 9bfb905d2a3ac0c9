// Generated texts not written yet: each returns its empty result until built.
#include "core/CorvidaExtension.h"

// Answers the extension's requests for output with empty texts, zero counts and a null menu item,
// and leaves the arrays passed in as they are. The one call that changes the object is
// SetPublishFolders, whose copied table PublishSubFolder later searches and lowers.
CString CCorvidaExtension::GetHtml(const char16_t*) { return {}; }
CString CCorvidaExtension::GetHeaderHtml() { return {}; }
int CCorvidaExtension::CopyFiles(const char16_t*, const char16_t*) { return 1; }
int CCorvidaExtension::GetURLCount() { return 0; }
CString CCorvidaExtension::GetURL(int) { return {}; }
void CCorvidaExtension::SetURL(int, const char16_t*) {}
CString CCorvidaExtension::GetDocumentReadyScript() { return {}; }
void CCorvidaExtension::IncludeResource(CStringArray&) {}
void CCorvidaExtension::SetPublishFolders(CStringArray& folders) { m_aPublishFolders = folders; }
void CCorvidaExtension::IncludeFonts(CStringArray&) {}
// The link comes back unchanged here, even one to a local file; the rewriting is done by RealUrl.
CString CCorvidaExtension::GetRealURL(const char16_t* link) { return CString(link); }
CString CCorvidaExtension::GetPublishSubFolder(const char16_t*) { return {}; }
CString CCorvidaExtension::PrepareImagesFolder(const char16_t*, const char16_t*) { return {}; }
int CCorvidaExtension::GetURLCountMenu(CMenuItem*) { return 0; }
CMenuItem* CCorvidaExtension::GetMenuItem(int, int&, CMenuItem*) { return nullptr; }
