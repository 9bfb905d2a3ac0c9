/*
 * Derives the manual's path from the running module's path and hands it to the shell, directly or
 * when a sheet notification asks for help.
 */
#include "editor/HelpFile.h"

#include "platform/gui/ModuleFile.h"
#include "platform/gui/ShellOpen.h"

namespace {
constexpr const char16_t* kModuleExtensions[] = {u".cvx64", u".cvx", u".ucvx"};
} // namespace

CString HelpFilePathFor(const CString& modulePath) {
    const int nameStart = modulePath.ReverseFind(u'/') + 1;
    const int dot = modulePath.ReverseFind(u'.');
    // A dot before the name belongs to a folder, as in "/a.cvx/b". Without a slash nameStart is 0,
    // so a missing dot (-1) also ends here.
    if (dot < nameStart)
        return modulePath;
    const CString extension = modulePath.Mid(dot);
    for (const char16_t* known : kModuleExtensions) {
        if (extension == CString(known))
            return modulePath.Left(dot) + CString(u".pdf");
    }
    return modulePath;
}

void OpenHelpFile() {
    ShellOpenFile(HelpFilePathFor(GetModuleFileName()));
}

void OpenHelpFileOnHelpNotification(LPARAM lParam) {
    if (const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        header && header->code == PSN_HELP)
        OpenHelpFile();
}
