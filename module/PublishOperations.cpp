// What the host asks for when it publishes or previews a page: the markup,
// the stylesheet and the breakpoint rules, the head's scripts and the files,
// and the publish sub-folder table it hands over first.
#include "core/BreakpointData.h"
#include "module/CorvidaExtension.h"
#include "output/Assets.h"
#include "output/BreakpointStyles.h"
#include "output/Markup.h"
#include "output/PublishSubFolders.h"
#include "output/Stylesheet.h"

CString CCorvidaExtension::GetHtml(const char16_t* /*unused*/) {
    return BarMarkup(*this);
}

CString CCorvidaExtension::GetCSS() {
    return BarStylesheet(*this);
}

void CCorvidaExtension::LoadBreakpointData(int breakpoint, int /*unused*/) {
    MakeBreakpointCurrent(*this, breakpoint);
}

CString CCorvidaExtension::GetBreakPointCSS(int /*unused1*/, int /*unused2*/, int breakpoint,
                                            int /*unused4*/) {
    return BreakpointStylesheet(*this, breakpoint);
}

CString CCorvidaExtension::GetHeaderHtml() {
    return HeaderHtml(*this);
}

CString CCorvidaExtension::GetDocumentReadyScript() {
    return DocumentReadyScript();
}

void CCorvidaExtension::IncludeResource(CStringArray& names) {
    AddHostResources(*this, names);
}

void CCorvidaExtension::IncludeFonts(CStringArray& names) {
    AddHostFonts(*this, names);
}

int CCorvidaExtension::CopyFiles(const char16_t* folder, const char16_t* /*unused*/) {
    return CopyPublishedFiles(*this, folder);
}

void CCorvidaExtension::SetPublishFolders(CStringArray& folders) {
    m_aPublishFolders = folders;
}

CString CCorvidaExtension::GetRealURL(const char16_t* link) {
    return RealUrl(*this, link);
}

CString CCorvidaExtension::GetPublishSubFolder(const char16_t* fileName) {
    return PublishSubFolder(*this, fileName);
}

CString CCorvidaExtension::PrepareImagesFolder(const char16_t* folder, const char16_t* fileName) {
    return PreparePublishSubFolder(*this, folder, fileName);
}
