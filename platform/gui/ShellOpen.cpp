#include "platform/gui/ShellOpen.h"

#include "platform/gui/GuiApplication.h"

#include <QDesktopServices>
#include <QUrl>

void ShellOpenFile(const CString& path) {
    EnsureGuiApplication();
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(QString::fromUtf16(path.GetString(), path.GetLength())));
}
