/*
 * Builds a modal Qt message box from Windows style flags and translates the pressed button back to
 * an ID code. A hook in the shared slot takes the call first, before an application object or a
 * widget is made, so a hooked call needs neither.
 */
#include "platform/gui/MessageBox.h"

#include "platform/gui/DialogButtons.h"
#include "platform/gui/GuiApplication.h"
#include "platform/gui/QtText.h"

#include <QApplication>
#include <QMessageBox>

namespace {
ScopedMessageBoxHook::Hook& CurrentHook() {
    static ScopedMessageBoxHook::Hook hook;
    return hook;
}
} // namespace

ScopedMessageBoxHook::ScopedMessageBoxHook(Hook hook)
    : ScopedHook(CurrentHook(), std::move(hook)) {}

int AfxMessageBox(const CString& text, UINT type) {
    if (const auto& hook = CurrentHook())
        return hook(text, type);
    EnsureGuiApplication();
    const QString message = ToQString(text);
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QStringLiteral("Lumivex"));
    box.setText(message);
    // Bits 4 to 7 of the type choose the icon and bits 0 to 3 the buttons, so MB_YESNO |
    // MB_ICONQUESTION, 0x24, gives 0x20 here and 0x4 below.
    switch (type & 0xF0) {
    case MB_ICONERROR:
        box.setIcon(QMessageBox::Critical);
        break;
    case MB_ICONQUESTION:
        box.setIcon(QMessageBox::Question);
        break;
    case MB_ICONWARNING:
        box.setIcon(QMessageBox::Warning);
        break;
    case MB_ICONINFORMATION:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    switch (type & 0xF) {
    case MB_OKCANCEL:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MB_YESNO:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    // Comes after setStandardButtons, which creates the buttons these two work on.
    RemoveButtonIcons(box);
    GiveButtonsMnemonics(box);
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return IDCANCEL;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        return IDOK;
    }
}
