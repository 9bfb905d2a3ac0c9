// A dialog built from a template (see platform/gui/CWnd.h for the whole layer).
// One table per dialog maps (control id, notification code) to its handler:
//
//   bool CMyDialog::OnNotification(int id, UINT code, NMHDR* header, LRESULT* result) {
//       static constexpr NotificationEntry<CMyDialog> kNotifications[] = {
//           OnCommandEntry(5027, BN_CLICKED, &CMyDialog::OnAdd),
//           OnNotifyEntry(5059, NM_DBLCLK, &CMyDialog::OnDblClkItems),
//       };
//       return DispatchNotification(*this, kNotifications, id, code, header, result);
//   }
#pragma once

#include "platform/base/DialogTemplate.h"
#include "platform/base/ScopedHook.h"
#include "platform/gui/CWnd.h"

#include <functional>
#include <optional>
#include <span>

class CDataExchange;

template <class T> struct NotificationEntry {
    int id = 0;
    UINT code = 0;
    void (T::*command)() = nullptr;
    void (T::*notify)(NMHDR*, LRESULT*) = nullptr;
};

template <class T>
constexpr NotificationEntry<T> OnCommandEntry(int id, UINT code, void (T::*handler)()) {
    return NotificationEntry<T>{id, code, handler, nullptr};
}

template <class T>
constexpr NotificationEntry<T> OnNotifyEntry(int id, UINT code,
                                             void (T::*handler)(NMHDR*, LRESULT*)) {
    return NotificationEntry<T>{id, code, nullptr, handler};
}

// Calls the handler the table gives for (id, code); false when it gives none.
template <class T>
bool DispatchNotification(T& self, std::span<const NotificationEntry<T>> table, int id, UINT code,
                          NMHDR* header, LRESULT* result) {
    for (const NotificationEntry<T>& entry : table) {
        if (entry.id != id || entry.code != code)
            continue;
        if (entry.command)
            (self.*entry.command)();
        else if (entry.notify) {
            LRESULT ignored = 0;
            (self.*entry.notify)(header, result ? result : &ignored);
        }
        return true;
    }
    return false;
}

template <class T, size_t N>
bool DispatchNotification(T& self, const NotificationEntry<T> (&table)[N], int id, UINT code,
                          NMHDR* header, LRESULT* result) {
    return DispatchNotification(self, std::span<const NotificationEntry<T>>(table), id, code,
                                header, result);
}

class CDialog : public CWnd {
public:
    explicit CDialog(const DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
    ~CDialog() override;

    // Creates the dialog, runs OnInitDialog, runs it modally and destroys it;
    // IDOK or IDCANCEL (or what EndDialog was given).
    virtual INT_PTR DoModal();
    void EndDialog(int result);
    bool IsEnded() const { return m_result.has_value(); }

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    BOOL UpdateData(BOOL saveAndValidate = 1);
    virtual void DoDataExchange(CDataExchange*) {}

    // Moves the focus to `control`.
    void GotoDlgCtrl(CWnd* control);

    const DialogTemplate& GetTemplate() const { return *m_template; }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // While one is installed, DoModal shows the dialog and hands it to the
    // hook instead of running an event loop; a dialog the hook leaves open
    // ends with IDCANCEL.
    using ModalHook = std::function<void(CDialog&)>;
    class ScopedModalHook : public ScopedHook<ModalHook> {
    public:
        explicit ScopedModalHook(ModalHook hook);
    };

    // Makes the window and its controls without running it: for pictures,
    // benchmarks and the pages of a sheet. `asChild` makes it a child of
    // `parent` (a page); otherwise a top-level dialog owned by it.
    BOOL CreateIndirect(CWnd* parent, bool asChild = false);

protected:
    // F1 in the dialog: true when this dialog gave help. Otherwise the window
    // that opened the dialog is asked, and so on up to the property sheet,
    // whose Help button is pressed.
    virtual bool OnHelpKey() { return false; }
    // The dialog's notification table; see the top of this header.
    virtual bool OnNotification(int id, UINT code, NMHDR* header, LRESULT* result);
    // Builds the controls; the default builds the template's.
    virtual void CreateControls();
    CWnd* m_pParentWnd = nullptr;

public:
    // Runs when the window is about to be destroyed: report lists tell the
    // dialog about every row they drop.
    void DestroyControls();

    // F1 in `window`: asks the dialog there, then the windows that own it in
    // turn, for help (for dialogs of Qt's own that the module opens as well).
    static void RequestHelpFrom(QWidget* window);

private:
    const DialogTemplate* m_template;
    std::optional<int> m_result;
    bool m_inExec = false;
};
