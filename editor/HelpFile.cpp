#include "editor/HelpFile.h"

#include "platform/ModuleFile.h"
#include "platform/ShellOpen.h"

CString HelpFilePathFor(const CString& modulePath) {
    CString path = modulePath;
    path.Replace(u".cvx64", u".pdf");
    path.Replace(u".cvx", u".pdf");
    path.Replace(u".ucvx", u".pdf");
    return path;
}

void OpenHelpFile() {
    ShellOpenFile(HelpFilePathFor(GetModuleFileName()));
}
