/*
 * Shows the named colours and up to two extra boxes, follows the mouse and the arrow keys, and
 * reports one final colour to the picker. The geometry object decides where each item lies;
 * painting, hit testing and the accessible items all ask it. Mouse and keyboard both move the hot
 * item through ChangeHot, which keeps m_crResult up to date, and both finish in EndSelection. That
 * call destroys the window, and with it the object, so nothing may use the popup afterwards.
 */
#include "editor/CColorPopup.h"

#include "core/NamedValues.h"
#include "editor/CColorPicker.h"
#include "editor/ColorPopupPainter.h"
#include "platform/gui/CColorDialog.h"
#include "platform/gui/CDC.h"
#include "platform/gui/CPaintDC.h"
#include "platform/gui/MessageFont.h"

#include <optional>

namespace {

// No value stands for an absent box, as opposed to a box with a measured size.
std::optional<SIZE> MeasuredText(CDC& dc, const CString& text) {
    if (text.IsEmpty())
        return std::nullopt;
    return dc.GetTextExtent(text);
}

} // namespace

CColorPopup::CColorPopup(POINT origin, COLORREF initial, CColorPicker* picker,
                         const CString& defaultText, const CString& customText)
    : m_strDefaultText(defaultText), m_strCustomText(customText), m_crInitial(initial),
      m_crResult(initial), m_pPicker(picker) {
    const LOGFONT messageFont = GetMessageFont();
    m_font.CreateFontIndirect(&messageFont);
    {
        // The font is selected before measuring, so that the boxes fit the text as OnPaint draws
        // it. The block lets go of the screen DC before the window is created.
        const std::unique_ptr<CDC> measure = CDC::CreateScreenDC();
        measure->SelectObject(&m_font);
        m_geometry = std::make_unique<CColorPopupGeometry>(GetSystemMetrics(SM_CXEDGE),
                                                           MeasuredText(*measure, m_strDefaultText),
                                                           MeasuredText(*measure, m_strCustomText));
    }

    RECT pickerRect{};
    if (picker)
        picker->GetWindowRect(&pickerRect);
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const RECT placed = PlaceColorPopup(origin, m_geometry->WindowSize(),
                                        pickerRect.bottom - pickerRect.top, screen);
    m_nChosenIndex =
        ChosenItem(m_crInitial, m_geometry->HasDefaultBox(), m_geometry->HasCustomBox());
    CreatePopup(picker, placed);

    m_toolTips.Create(this);
    for (int index = 0; index < kNamedColorCount; ++index) {
        const RECT cell = m_geometry->CellRect(index);
        // Tool ids are the cell index plus one, so that no tool has the id 0.
        m_toolTips.AddTool(this, kNamedColors[static_cast<size_t>(index)].name, &cell,
                           static_cast<UINT>(index + 1));
    }
    // With the mouse captured, a release outside the popup arrives here too and can cancel it.
    SetCapture();
}

CColorPopup::~CColorPopup() {
    // After a normal end the picker has already cleared its pointer, and its parent may even have
    // opened a new popup; the comparison keeps this one from closing that.
    if (m_pPicker && m_pPicker->m_pPopup == this) {
        m_pPicker->m_pPopup = nullptr;
        m_pPicker->m_bDropped = 0;
    }
}

void CColorPopup::OnPaint() {
    CPaintDC dc(this);
    dc.SelectObject(&m_font);
    const ColorPopupLook look{m_geometry.get(), m_strDefaultText, m_strCustomText, m_nHotIndex,
                              m_nChosenIndex};
    PaintColorPopup(dc, look);
}

void CColorPopup::OnMouseMove(UINT, POINT point) {
    const std::optional<int> item = m_geometry->HitTest(point);
    // Between items the last hot item stays hot, so a release there still takes it.
    if (item && *item != m_nHotIndex)
        ChangeHot(*item);
}

void CColorPopup::OnLButtonDown(UINT, POINT) {
    // The popup ends when the button is released, inside it or not.
}

void CColorPopup::OnLButtonUp(UINT, POINT point) {
    RECT client;
    GetClientRect(&client);
    const bool inside = point.x >= client.left && point.x < client.right && point.y >= client.top &&
                        point.y < client.bottom;
    // A release inside with no hot item ends with OK and the opening colour, which m_crResult
    // holds from the start.
    EndSelection(inside);
}

void CColorPopup::OnKeyDown(UINT key, UINT, UINT) {
    const bool hasDefault = m_geometry->HasDefaultBox();
    const bool hasCustom = m_geometry->HasCustomBox();
    switch (key) {
    case VK_LEFT:
        ChangeHot(NextHotItem(m_nHotIndex, ColorPopupKey::Left, hasDefault, hasCustom));
        return;
    case VK_RIGHT:
        ChangeHot(NextHotItem(m_nHotIndex, ColorPopupKey::Right, hasDefault, hasCustom));
        return;
    case VK_UP:
        ChangeHot(NextHotItem(m_nHotIndex, ColorPopupKey::Up, hasDefault, hasCustom));
        return;
    case VK_DOWN:
        ChangeHot(NextHotItem(m_nHotIndex, ColorPopupKey::Down, hasDefault, hasCustom));
        return;
    case VK_RETURN:
    case VK_SPACE:
        EndSelection(true);
        return;
    case VK_ESCAPE:
        EndSelection(false);
        return;
    default:
        Default();
    }
}

void CColorPopup::OnKillFocus(CWnd*) {
    ReleaseCapture();
}

void CColorPopup::OnActivateApp(BOOL active, DWORD) {
    // While the colour dialog is open this has no effect, because EndSelection returns early.
    if (!active)
        EndSelection(false);
}

void CColorPopup::PostNcDestroy() {
    // The picker creates the popup with new, and this is the last call for its window, so the
    // object frees itself here.
    delete this;
}

void CColorPopup::InvalidateItem(int item) {
    const RECT rect = m_geometry->ItemRect(item);
    // An item without an area has nothing to repaint.
    if (rect.right > rect.left)
        InvalidateRect(&rect, 0);
}

int CColorPopup::GetAccessibleItemCount() const {
    return kNamedColorCount + (m_geometry->HasDefaultBox() ? 1 : 0) +
           (m_geometry->HasCustomBox() ? 1 : 0);
}

// With 140 colours and both boxes, index 0 is the default box, 1 to 140 are cells 0 to 139, and
// 141 is the custom box. Without a default box the cells start at 0 and the custom box is 140.
int CColorPopup::ItemOfAccessibleIndex(int index) const {
    if (m_geometry->HasDefaultBox()) {
        if (index == 0)
            return DEFAULT_BOX;
        --index;
    }
    if (index >= 0 && index < kNamedColorCount)
        return index;
    return index == kNamedColorCount && m_geometry->HasCustomBox() ? CUSTOM_BOX : NO_CELL;
}

CWnd::AccessibleItem CColorPopup::GetAccessibleItem(int index) const {
    const int item = ItemOfAccessibleIndex(index);
    AccessibleItem accessible;
    accessible.rect = m_geometry->ItemRect(item);
    if (item >= 0)
        accessible.name = kNamedColors[static_cast<size_t>(item)].name;
    else if (item == DEFAULT_BOX)
        accessible.name = m_strDefaultText;
    else if (item == CUSTOM_BOX)
        accessible.name = m_strCustomText;
    return accessible;
}

// Searches for the index that maps to the hot item, so the numbering is kept in
// ItemOfAccessibleIndex alone; -1 means nothing is hot.
int CColorPopup::GetAccessibleFocusItem() const {
    for (int index = 0; index < GetAccessibleItemCount(); ++index)
        if (m_nHotIndex != NO_CELL && ItemOfAccessibleIndex(index) == m_nHotIndex)
            return index;
    return -1;
}

void CColorPopup::ChangeHot(int item) {
    item = m_geometry->ExistingItem(item);
    const int previous = m_nHotIndex;
    // Set before the calls below, since GetAccessibleFocusItem reads it.
    m_nHotIndex = item;
    InvalidateItem(previous);
    InvalidateItem(item);
    if (const int focused = GetAccessibleFocusItem(); focused >= 0)
        NotifyAccessibleFocus(focused);

    if (item >= 0) {
        m_crResult = kNamedColors[static_cast<size_t>(item)].color;
        Notify(WM_COLOR_SELCHANGE, m_crResult);
    } else if (item == DEFAULT_BOX) {
        m_crResult = kTransparentColor;
        Notify(WM_COLOR_SELCHANGE, m_crResult);
    } else if (item == CUSTOM_BOX) {
        // The custom box has no colour of its own yet, so the picker hears the opening one.
        // m_crResult may keep an earlier cell's colour, which EndSelection replaces.
        Notify(WM_COLOR_SELCHANGE, m_crInitial);
    }
}

void CColorPopup::Notify(UINT message, COLORREF color) {
    if (m_pPicker)
        m_pPicker->SendMessage(message, color, 0);
}

void CColorPopup::EndSelection(bool ok) {
    // The colour dialog taking the focus closes the popup's window as a
    // popup, which asks for an end; the popup ends only once the dialog
    // answers, so the picker stays dropped and hears one close-up.
    if (m_bEnded || m_bColorDialogOpen)
        return;
    // Released before the colour dialog opens, which needs the mouse itself.
    ReleaseCapture();
    if (!ok) {
        m_crResult = m_crInitial;
    } else if (m_nHotIndex == CUSTOM_BOX) {
        CColorDialog dialog(m_crInitial, CC_FULLOPEN | CC_ANYCOLOR, this);
        m_bColorDialogOpen = 1;
        if (dialog.DoModal() == IDOK) {
            m_crResult = dialog.GetColor();
        } else {
            // Cancelling the dialog cancels the whole popup; it does not return to the cells.
            ok = false;
            m_crResult = m_crInitial;
        }
        m_bColorDialogOpen = 0;
    }
    Notify(ok ? WM_COLOR_SELENDOK : WM_COLOR_SELENDCANCEL, m_crResult);
    // Set before DestroyWindow, so that messages sent during the destruction cannot end the popup
    // again.
    m_bEnded = true;
    DestroyWindow();
}
