/*
 * Runs Qt's colour dialog modally and keeps the colour the user accepted. DoModal builds the
 * dialog on its own stack and publishes it in m_dialog, so the current-colour methods reach the
 * live dialog only while DoModal runs. A hook installed by ScopedModalHook takes the place of the
 * modal loop.
 */
#include "platform/gui/CColorDialog.h"

#include "platform/gui/CDialog.h"
#include "platform/gui/CWnd.h"
#include "platform/gui/DialogButtons.h"
#include "platform/gui/GuiApplication.h"

#include <QColor>
#include <QColorDialog>
#include <QShortcut>
#include <utility>

namespace {

// One slot for the whole program, returned by reference so that ScopedHook can swap its content
// and put it back.
CColorDialog::ModalHook& CurrentHook() {
    static CColorDialog::ModalHook hook;
    return hook;
}

QColor ToQColor(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

} // namespace

CColorDialog::ScopedModalHook::ScopedModalHook(ModalHook hook)
    : ScopedHook(CurrentHook(), std::move(hook)) {}

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd* parent)
    : m_crInitial(initial), m_crResult(initial), m_flags(flags), m_pParent(parent) {}

INT_PTR CColorDialog::DoModal() {
    EnsureGuiApplication();
    QColorDialog dialog(m_pParent ? m_pParent->Widget() : nullptr);
    dialog.setCurrentColor(ToQColor(m_crInitial));
    dialog.setOption(QColorDialog::ShowAlphaChannel, false);
    RemoveButtonIcons(dialog);
    // F1 opens the manual here too, as in the dialog the colour was asked for from.
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_F1), &dialog), &QShortcut::activated,
                     &dialog, [&dialog] { CDialog::RequestHelpFrom(&dialog); });
    m_dialog = &dialog;
    INT_PTR result = IDCANCEL;
    if (const ModalHook& hook = CurrentHook()) {
        dialog.show();
        result = hook(*this);
    } else {
        result = dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
    }
    // Must come before m_dialog is cleared: GetCurrentColor would otherwise return the old
    // m_crResult. After a cancel the earlier colour stays.
    if (result == IDOK)
        m_crResult = GetCurrentColor();
    m_dialog = nullptr;
    return result;
}

// With no dialog open this is the last accepted colour, or the initial one.
COLORREF CColorDialog::GetCurrentColor() const {
    if (!m_dialog)
        return m_crResult;
    const QColor color = m_dialog->currentColor();
    return RGB(color.red(), color.green(), color.blue());
}

void CColorDialog::SetCurrentColor(COLORREF color) {
    if (m_dialog)
        m_dialog->setCurrentColor(ToQColor(color));
}
