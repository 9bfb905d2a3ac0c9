/*
 * Passes the path as a file URL to the desktop's opener, ignoring its result.
 */
#include "platform/gui/ShellOpen.h"

#include "platform/gui/GuiApplication.h"
#include "platform/gui/QtText.h"

#include <QDesktopServices>
#include <QUrl>

void ShellOpenFile(const CString& path) {
    EnsureGuiApplication();
    QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(path)));
}
