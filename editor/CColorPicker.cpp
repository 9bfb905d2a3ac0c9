/*
 * Draws a button as a colour swatch with an arrow and runs the popup that changes the colour. A
 * click reaches DropDown, which creates the popup; the popup reports back through WindowProc,
 * which stores the final colour and passes the news to the parent. A colour may be set before the
 * control has a window, since PreSubclassWindow applies it later.
 */
#include "editor/CColorPicker.h"

#include "core/NamedValues.h"
#include "editor/CColorPopup.h"
#include "editor/ColorName.h"
#include "editor/DropArrow.h"
#include "platform/gui/CDC.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CColorPicker)

CColorPicker::CColorPicker() : m_crColor(GetSysColor(COLOR_BTNFACE)), m_rcArrow{} {
    m_strCustomText = u"More Colors...";
}

CColorPicker::~CColorPicker() {
    // The popup may outlive the picker, so its pointer back is cut here.
    if (m_pPopup)
        m_pPopup->DetachPicker();
}

void CColorPicker::SetColor(COLORREF color) {
    // Stored before the window check, so that a colour set early is kept.
    m_crColor = color;
    if (!HasWindow())
        return;
    SetAccessibleValue(GetColorName(color));
    SetToolTipText(GetColorToolTip(color));
    Invalidate();
    UpdateWindow();
}

void CColorPicker::SetDefaultText(const char16_t* text) {
    m_strDefaultText = text ? text : u"";
}

void CColorPicker::PreSubclassWindow() {
    // The button types are values of one field, not separate flags, so the whole field is
    // replaced.
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    SizeToArrow();
    SetAccessibleValue(GetColorName(m_crColor));
    SetToolTipText(GetColorToolTip(m_crColor));
}

// With edges of 2 and scroll thumbs of 17, d is 17: the height becomes 21 and the width at least
// 38. In a client area of 100 by 21 the arrow then takes 81 to 98 across and 2 to 19 down.
void CColorPicker::SizeToArrow() {
    const int ex = GetSystemMetrics(SM_CXEDGE);
    const int ey = GetSystemMetrics(SM_CYEDGE);
    const int w = std::max(5 * ex, GetSystemMetrics(SM_CXHTHUMB));
    const int h = std::max(5 * ey, GetSystemMetrics(SM_CYVTHUMB));
    const int d = std::max(w, h);

    RECT window;
    GetWindowRect(&window);
    // MoveWindow takes a child's place in its parent's coordinates, not the screen's.
    if (CWnd* parent = GetParent())
        parent->ScreenToClient(&window);
    const int width = std::max<int>(window.right - window.left, 2 * (d + ex));
    const int height = d + 2 * ey;
    MoveWindow(window.left, window.top, width, height);

    RECT client;
    GetClientRect(&client);
    m_rcArrow = {client.right - d - ex, client.top + ey, client.right - ex, client.bottom - ey};
}

void CColorPicker::DrawArrow(CDC& dc, bool pressed, bool disabled) {
    if (!m_theme.IsAppThemed()) {
        DrawDropArrow(dc, m_rcArrow, pressed, disabled);
        return;
    }
    // The theme of the application's window, kept open for the next drawing.
    if (m_theme.OpenThemeData(GetTopLevelParent(), u"COMBOBOX")) {
        m_theme.DrawThemeBackground(&dc, CP_DROPDOWNBUTTON, pressed ? CBXS_PRESSED : CBXS_NORMAL,
                                    &m_rcArrow, nullptr);
    }
    m_theme.CloseThemeData(1);
}

void CColorPicker::DrawItem(DRAWITEMSTRUCT* item) {
    CDC& dc = *item->hDC;
    const RECT face = item->rcItem;
    // m_bDropped keeps the arrow pressed while the popup is open, though the mouse button is up
    // again.
    const bool selected = (item->itemState & ODS_SELECTED) || m_bDropped;
    const bool disabled = (item->itemState & ODS_DISABLED) != 0;

    DrawArrow(dc, selected, disabled);

    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    dc.Draw3dRect(face.left, face.top, face.right - face.left, face.bottom - face.top, shadow,
                  shadow);

    RECT swatch{face.left + 3, face.top + 3, face.right - 3, face.bottom - 3};
    // With a face of 100 by 21 and an arrow 17 wide, the swatch ends at 80 across and 19 down.
    swatch.right -= m_rcArrow.right - m_rcArrow.left;
    swatch.bottom += 1;
    const bool plain = disabled || m_crColor == kTransparentColor;
    dc.FillSolidRect(&swatch, plain ? GetSysColor(COLOR_BTNFACE) : m_crColor);

    if (item->itemState & ODS_FOCUS) {
        const RECT focus{swatch.left + 1, swatch.top + 1, swatch.right - 1, swatch.bottom - 1};
        dc.DrawFocusRect(&focus);
    }
}

BOOL CColorPicker::OnReflectedCommand(UINT code) {
    if (code == BN_CLICKED)
        DropDown();
    return 0;
}

void CColorPicker::DropDown() {
    if (m_pPopup || !HasWindow())
        return;
    m_bDropped = 1;
    Invalidate();
    RECT window;
    GetWindowRect(&window);
    // The popup deletes itself with its window; the picker only points to it and must not delete
    // it.
    m_pPopup = new CColorPopup(POINT{window.left, window.bottom}, GetColor(), this,
                               m_strDefaultText, m_strCustomText);
    NotifyParent(WM_COLOR_DROPDOWN, GetColor());
}

void CColorPicker::NotifyParent(UINT message, COLORREF color) {
    if (CWnd* parent = GetParent())
        parent->SendMessage(message, color, GetDlgCtrlID());
}

LRESULT CColorPicker::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const auto color = static_cast<COLORREF>(wParam);
    switch (message) {
    case WM_COLOR_SELENDOK:
    case WM_COLOR_SELENDCANCEL:
        m_bDropped = 0;
        // Cleared before the parent is told, so that its handlers find the picker closed.
        m_pPopup = nullptr;
        SetColor(color);
        NotifyParent(WM_COLOR_CLOSEUP, color);
        NotifyParent(message, color);
        return 0;
    case WM_COLOR_SELCHANGE:
        // Only passed on: GetColor keeps the old colour until the popup ends.
        NotifyParent(message, color);
        return 0;
    default:
        return CButton::WindowProc(message, wParam, lParam);
    }
}

void DDX_ColorPicker(CDataExchange* dx, int id, COLORREF& color) {
    auto* picker = dynamic_cast<CColorPicker*>(dx->PrepareCtrl(id));
    if (!picker)
        return;
    if (dx->m_bSaveAndValidate)
        color = picker->GetColor();
    else
        picker->SetColor(color);
}

CWnd* CColorPicker::GetAccessibleDropDown() const {
    return m_pPopup;
}
