// The dialog layer: windows, controls, dialogs and data exchange, over Qt 6
// Widgets, under the names the system's dialog code expects. Nothing in these
// headers includes Qt, so editor code stays free of it.
//
// How to use it
// -------------
// * A dialog is built from a template (platform/base/DialogTemplate.h; the
//   module's templates are data in resources/DialogTemplates.h):
//   `class CMyDialog : public CDialog { CMyDialog() :
//   CDialog(ModuleDialogTemplate(kButtonDialogTemplateId)) {} };`. `DoModal()` creates the
//   controls at the template's rectangles (dialog units of the template font,
//   platform/gui/DialogUnits.h), calls `OnInitDialog()` (whose default runs
//   `UpdateData(FALSE)`), runs the dialog and returns IDOK or IDCANCEL.
//   Tests install `CDialog::ScopedModalHook`: DoModal then shows the dialog
//   and hands it to the hook instead of running an event loop; the hook drives
//   the real widgets and ends it with `EndDialog` (or OK / Cancel clicks).
// * Controls are addressed by id: `GetDlgItem(id)` returns a CWnd whose
//   dynamic type is the kind's class (CEdit, CComboBox, CListBox, CButton,
//   CListCtrl, CTreeCtrl, CSpinButtonCtrl, CStatic), so a static_cast to it is
//   safe. A member control is bound with `DDX_Control` (or
//   `SubclassDlgItem`); from then on the window calls that object's hooks.
// * Notifications: one table per dialog maps (id, code) to a handler; the
//   dialog overrides `OnNotification` with `DispatchNotification(*this,
//   kTable, ...)` (platform/gui/CDialog.h). Commands (BN_CLICKED, CBN_SELCHANGE,
//   EN_CHANGE, LBN_DBLCLK, ...) take `void()` handlers, WM_NOTIFY codes
//   (NM_DBLCLK, LVN_DELETEITEM, TVN_SELCHANGED, ...) take
//   `void(NMHDR*, LRESULT*)`. IDOK and IDCANCEL clicks call OnOK / OnCancel.
// * Hooks: every window calls its CWnd's virtual OnPaint, OnEraseBkgnd,
//   OnMouseMove, OnLButtonDown/Up/DblClk, OnKeyDown, OnChar, OnSetFocus,
//   OnKillFocus, OnSize, OnDestroy, PostNcDestroy, OnActivateApp. A handler
//   that wants the window's own behaviour too calls `Default()`; the base
//   handlers do just that. Paint with `CPaintDC dc(this)` (platform/gui/CDC.h
//   drawing into the window). Owner-drawn buttons (BS_OWNERDRAW, which
//   `ModifyStyle` may add before binding) and combo boxes (CBS_OWNERDRAWFIXED)
//   call `DrawItem` (and `MeasureItem` for combo entries) instead.
// * Custom windows: `Create` makes a child window, `CreatePopup` a
//   borderless top-level popup that gets every mouse event while it is open
//   (as with a capture: clicks outside arrive with points outside its client
//   rectangle; the base OnLButtonDown closes it and it hears
//   OnActivateApp(FALSE)); `SetCapture`, `DestroyWindow`, `SendMessage` (to
//   `WindowProc`) work as on the platform.
// * Data exchange (platform/gui/CDataExchange.h): DDX_Text for CString and int
//   (an int that does not parse shows "LABEL: please enter a whole number.",
//   focuses the box and fails the exchange, which keeps the dialog or sheet
//   open),
//   DDX_CBIndex / DDX_LBIndex (-1 for none), DDX_CBString, DDX_Check,
//   DDX_Control.
// * Message boxes go through `AfxMessageBox` (platform/gui/MessageBox.h), which
//   tests capture with its scoped hook.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/ScopedHook.h"
#include "platform/base/WindowDefs.h"

#include <functional>
#include <memory>

class QWidget;
class CDC;
class CFont;
class WidgetHook;
struct IconData;
using HICON = IconData*;

class CWnd {
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // ---- The window ----
    HWND GetSafeHwnd() const;
    bool HasWindow() const { return m_widget != nullptr; }
    // The CWnd of a window handle: its bound object, else one that lives as
    // long as the window. Null for a null handle.
    static CWnd* FromHandle(HWND window);
    // Binds this object to the dialog's control `id`: the control calls this
    // object's hooks from now on. PreSubclassWindow runs first.
    BOOL SubclassDlgItem(int id, CWnd* parent);
    BOOL SubclassWindow(HWND window);
    HWND UnsubclassWindow();

    // A child window at `rect` (parent client pixels), drawn and handled by
    // this object's hooks.
    BOOL Create(CWnd* parent, const RECT& rect, int id, DWORD style = WS_CHILD | WS_VISIBLE);
    // A borderless top-level window at `screenRect`, owned by `owner`, that
    // takes the keyboard and every mouse event while it is open. Closed by the
    // system (the base handling of a click outside, the application losing
    // the focus), it calls OnActivateApp(FALSE).
    BOOL CreatePopup(CWnd* owner, const RECT& screenRect);
    BOOL DestroyWindow();

    int GetDlgCtrlID() const;
    CWnd* GetDlgItem(int id) const;
    // While one is installed, GetDlgItem hands the hook the window it was
    // asked of and the id, found or not: the tests hold the ids the editor
    // looks up to the dialogs' templates with it.
    using ControlLookupHook = std::function<void(const CWnd& window, int id)>;
    class ScopedControlLookupHook : public ScopedHook<ControlLookupHook> {
    public:
        explicit ScopedControlLookupHook(ControlLookupHook hook);
    };
    CWnd* GetParent() const;
    // The top-level window this one belongs to.
    CWnd* GetTopLevelParent() const;

    void SetWindowText(const CString& text);
    void GetWindowText(CString& text) const;
    CString GetWindowText() const;

    BOOL EnableWindow(BOOL enable = 1);
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;
    CWnd* SetFocus();
    static CWnd* GetFocus();

    void GetClientRect(RECT* rect) const;
    // In screen coordinates.
    void GetWindowRect(RECT* rect) const;
    void ScreenToClient(POINT* point) const;
    void ScreenToClient(RECT* rect) const;
    // In the parent's client coordinates (screen for top-level windows).
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = 1);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);

    void Invalidate(BOOL erase = 1);
    void InvalidateRect(const RECT* rect, BOOL erase = 1);
    void UpdateWindow();
    void RedrawWindow();
    void SetRedraw(BOOL redraw = 1);

    DWORD GetStyle() const { return m_style; }
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);

    // The resolution the window lays out and draws at.
    int GetDpi() const;
    // A font description of the window's font at its resolution.
    LOGFONT GetFontDescription() const;

    // The name and value screen readers read for the window.
    void SetAccessibleName(const CString& name);
    CString GetAccessibleName() const;
    void SetAccessibleValue(const CString& value);
    CString GetAccessibleValue() const;
    // What a screen reader says about the window after its name and value.
    void SetAccessibleDescription(const CString& description);
    CString GetAccessibleDescription() const;
    // A window that draws items of its own (the colour popup's cells and
    // boxes) tells screen readers about them: each is a button with a name
    // and a rectangle in client coordinates, one of them may have the focus.
    struct AccessibleItem {
        CString name;
        RECT rect{};
    };
    virtual int GetAccessibleItemCount() const { return 0; }
    virtual AccessibleItem GetAccessibleItem(int) const { return {}; }
    // The item with the focus, or -1.
    virtual int GetAccessibleFocusItem() const { return -1; }
    // Tells screen readers that `item` has the focus now.
    void NotifyAccessibleFocus(int item);
    // A control that drops a window down is read as a drop-down, with that
    // window (while it is open) as its child, as a drop-down has its list.
    virtual bool IsAccessibleDropDown() const { return false; }
    virtual CWnd* GetAccessibleDropDown() const { return nullptr; }
    void SetToolTipText(const CString& text);
    // The window's icon in its caption (small) or task switcher (big); the
    // window keeps its own copy. Returns null: the icon set before is not kept.
    HICON SetIcon(HICON icon, BOOL bigIcon);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SetCapture();
    static void ReleaseCapture();

    // ---- Hooks the window calls ----
    virtual void PreSubclassWindow() {}
    virtual void OnPaint() { Default(); }
    virtual BOOL OnEraseBkgnd(CDC*) {
        Default();
        return 1;
    }
    virtual void OnMouseMove(UINT, POINT) { Default(); }
    virtual void OnLButtonDown(UINT, POINT) { Default(); }
    virtual void OnLButtonUp(UINT, POINT) { Default(); }
    virtual void OnLButtonDblClk(UINT, POINT) { Default(); }
    virtual void OnKeyDown(UINT, UINT, UINT) { Default(); }
    virtual void OnChar(UINT, UINT, UINT) { Default(); }
    virtual void OnSetFocus(CWnd*) { Default(); }
    virtual void OnKillFocus(CWnd*) { Default(); }
    virtual void OnSize(UINT, int, int) { Default(); }
    virtual void OnGetMinMaxInfo(MINMAXINFO*) {}
    virtual void OnActivateApp(BOOL, DWORD) {}
    virtual void OnDestroy() {}
    // After the window is gone; a window that owns itself deletes itself here.
    virtual void PostNcDestroy() {}
    // Owner drawing, for BS_OWNERDRAW buttons and CBS_OWNERDRAWFIXED combo boxes.
    virtual void DrawItem(DRAWITEMSTRUCT*) {}
    virtual void MeasureItem(MEASUREITEMSTRUCT*) {}
    // Messages sent with SendMessage.
    virtual LRESULT WindowProc(UINT, WPARAM, LPARAM) { return 0; }
    // A child's command (LOWORD(wParam) = id, HIWORD = code); true when handled.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // The control's own command notification, before its parent hears it;
    // true keeps it from the parent.
    virtual BOOL OnReflectedCommand(UINT) { return 0; }
    // A child's notification (lParam = NMHDR*); true when handled.
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);

    // ---- For the dialog layer itself ----
    QWidget* Widget() const { return m_widget; }
    void AttachWidget(QWidget* widget, DWORD style);
    void DetachWidget();
    // Whether the last hook asked for the window's own handling.
    bool TakeDefaultRequest();

protected:
    // Asks for the window's own handling of the message being handled.
    void Default() { m_defaultRequested = true; }

private:
    QWidget* m_widget = nullptr;
    DWORD m_style = 0;
    bool m_defaultRequested = false;
    bool m_ownsWidget = false;
};

// A control's window and its bound object, or null: for the dialog layer.
CWnd* BoundWindow(QWidget* widget);

// The system colours and metrics of the current style.
COLORREF GetSysColor(int index);
int GetSystemMetrics(int index);
