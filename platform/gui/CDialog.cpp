/*
 * Builds a dialog's window from its template, runs it and carries its result back. DoModal calls
 * CreateIndirect, which attaches the window, builds the controls and calls OnInitDialog, where the
 * members are loaded into the controls. OnCommand leads to OnOK or OnCancel, and both finish
 * through EndDialog, which stores m_result and closes the window without destroying it. DoModal
 * then reads the result, lets the lists report their rows and deletes the window. A dialog made
 * directly by CreateIndirect keeps its window until the destructor.
 */
#include "platform/gui/CDialog.h"

#include "platform/gui/CDataExchange.h"
#include "platform/gui/CListCtrl.h"
#include "platform/gui/ControlWidgets.h"
#include "platform/gui/DialogLoader.h"
#include "platform/gui/GuiApplication.h"
#include "platform/gui/QtText.h"

#include <QApplication>
#include <QShortcut>

namespace {
CDialog::ModalHook& CurrentModalHook() {
    // Empty until a ScopedModalHook fills it; DoModal tests it to choose between the hook and an
    // event loop.
    static CDialog::ModalHook hook;
    return hook;
}

// The focus chain is a ring, so the search ends when it comes back to the window. Visibility is
// asked relative to the window because the window itself is not shown yet, and the ancestor test
// passes over widgets elsewhere in the ring, as can happen for a page inside a larger window.
QWidget* FirstTabStop(QWidget* window) {
    QWidget* widget = window->nextInFocusChain();
    while (widget && widget != window) {
        if (widget->isVisibleTo(window) && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus) && window->isAncestorOf(widget))
            return widget;
        widget = widget->nextInFocusChain();
    }
    return nullptr;
}
} // namespace

CDialog::ScopedModalHook::ScopedModalHook(ModalHook hook)
    : ScopedHook(CurrentModalHook(), std::move(hook)) {}

CDialog::CDialog(const DialogTemplate& dialogTemplate, CWnd* parent)
    : m_pParentWnd(parent), m_template(&dialogTemplate) {}

CDialog::~CDialog() {
    if (QWidget* widget = Widget()) {
        // The hook is cleared before the widget is deleted, so events during its destruction do
        // not call into this half-destroyed object.
        if (auto* hooked = dynamic_cast<WidgetHook*>(widget); hooked && hooked->hook == this)
            hooked->hook = nullptr;
        DetachWidget();
        delete widget;
    }
}

void CDialog::CreateControls() {
    // Needs the window attached already, since the controls are built into it and it is then sized
    // to the client area returned.
    const SIZE client = BuildDialogControls(*this, *m_template, DialogDpi());
    Widget()->resize(client.cx, client.cy);
}

BOOL CDialog::CreateIndirect(CWnd* parent, bool asChild) {
    if (HasWindow())
        return 0;
    // Must come before the first widget, which Qt cannot create without an application object.
    EnsureGuiApplication();
    QWidget* parentWidget = parent ? parent->Widget() : nullptr;
    QWidget* window = nullptr;
    if (asChild) {
        auto* page = new Hooked<QWidget>(parentWidget);
        page->hook = this;
        window = page;
    } else {
        auto* dialog = new DialogWidget(parentWidget);
        dialog->hook = this;
        dialog->setModal(true);
        window = dialog;
    }
    AttachWidget(window, m_template->style);
    window->setWindowTitle(ToQString(m_template->title));
    CreateControls();
    if (!asChild)
        QObject::connect(new QShortcut(QKeySequence(Qt::Key_F1), window), &QShortcut::activated,
                         window, [window] { RequestHelpFrom(window); });
    // Fixes the size CreateControls has just set, so this has to stay after it.
    if (!asChild && (m_template->style & WS_THICKFRAME) == 0)
        window->setFixedSize(window->size());
    if (!asChild && (m_template->style & WS_MAXIMIZEBOX))
        window->setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // Cleared before OnInitDialog, not after, so an EndDialog called from there survives and
    // DoModal can see it.
    m_result.reset();
    const BOOL focusFirst = OnInitDialog();
    // OnInitDialog returns 0 when it has set the focus itself; then the first tab stop is not
    // focused.
    if (focusFirst)
        if (QWidget* first = FirstTabStop(window))
            first->setFocus(Qt::TabFocusReason);
    return 1;
}

INT_PTR CDialog::DoModal() {
    QWidget* owner = m_pParentWnd ? m_pParentWnd->Widget() : QApplication::activeWindow();
    // Fails with -1 when this object already has a window.
    if (!CreateIndirect(owner ? BoundWindow(owner) : nullptr))
        return -1;
    auto* dialog = static_cast<DialogWidget*>(Widget());
    int result = IDCANCEL;
    // Works on a copy, so the function being run stays alive even if the installed hook is changed
    // meanwhile.
    if (const ModalHook hook = CurrentModalHook()) {
        // Noted before the window is shown and activated, then given back, so the hook finds the
        // focus OnInitDialog left.
        QWidget* focused = dialog->focusWidget();
        dialog->show();
        QApplication::setActiveWindow(dialog);
        if (focused)
            focused->setFocus(Qt::OtherFocusReason);
        hook(*this);
        result = m_result.value_or(IDCANCEL);
    } else if (!m_result) {
        // Tells EndDialog that an event loop is running and has to be finished, not just the
        // window hidden.
        m_inExec = true;
        result = dialog->exec();
        m_inExec = false;
        if (m_result)
            result = *m_result;
    } else {
        // EndDialog was already called during creation, so the dialog is never shown.
        result = *m_result;
    }
    // Must run while the list widgets and their bound objects still exist.
    DestroyControls();
    // The window goes with its controls; OnDestroy runs on the way.
    dialog->DetachFromHook();
    delete dialog;
    return result;
}

// Destroys nothing itself: it sends the lists' delete notices and leaves the window to the caller.
void CDialog::DestroyControls() {
    QWidget* window = Widget();
    if (!window)
        return;
    // Report lists tell their owner about every row they drop.
    const auto views = window->findChildren<ListViewWidget*>();
    for (ListViewWidget* view : views)
        if (auto* list = dynamic_cast<CListCtrl*>(BoundWindow(view)))
            list->NotifyDeleteAll();
}

void CDialog::EndDialog(int result) {
    // Stored before the window is touched, so IsEnded is already true when closing triggers
    // further calls. For a page, which is not a DialogWidget, storing the result is all that
    // happens.
    m_result = result;
    if (auto* dialog = dynamic_cast<DialogWidget*>(Widget())) {
        if (m_inExec)
            dialog->Finish(result);
        else
            dialog->hide();
    }
}

void CDialog::RequestHelpFrom(QWidget* start) {
    // Like the platform's help message, which goes to the owner when the
    // dialog does not answer it: the dialogs opened from a page reach the sheet.
    for (QWidget* window = start ? start->window() : nullptr; window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        if (auto* dialog = dynamic_cast<CDialog*>(BoundWindow(window));
            dialog && dialog->OnHelpKey())
            return;
    }
}

BOOL CDialog::OnInitDialog() {
    UpdateData(0);
    return 1;
}

void CDialog::OnOK() {
    if (UpdateData(1))
        EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

// Returns 0 only for a DataExchangeFailure; other exceptions pass through to the caller.
BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    CDataExchange exchange(this, saveAndValidate);
    try {
        DoDataExchange(&exchange);
    } catch (const DataExchangeFailure&) {
        return 0;
    }
    return 1;
}

void CDialog::GotoDlgCtrl(CWnd* control) {
    if (control)
        control->SetFocus();
}

bool CDialog::OnNotification(int, UINT, NMHDR*, LRESULT*) {
    return false;
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM) {
    // The low word is the control id and the high word the notification code: 0x00000001 is id 1
    // (IDOK) with code 0 (BN_CLICKED).
    const int id = LOWORD(wParam);
    const UINT code = static_cast<UINT>(HIWORD(wParam));
    // The dialog's table is asked first, so an entry for IDOK or IDCANCEL replaces the default
    // call of OnOK or OnCancel.
    if (OnNotification(id, code, nullptr, nullptr))
        return 1;
    if (code == BN_CLICKED && id == IDOK) {
        OnOK();
        return 1;
    }
    if (code == BN_CLICKED && id == IDCANCEL) {
        OnCancel();
        return 1;
    }
    return 0;
}

BOOL CDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // A notification's lParam is its header, as the platform passes it.
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header)
        return 0;
    return OnNotification(static_cast<int>(wParam), header->code, header, result) ? 1 : 0;
}
