/*
 * Keeps a dialog's controls in step with its size. InitResizing takes the starting picture: the
 * client size, the grip and the layout map's controls. OnSize then passes each new client size to
 * ApplyLayout, which shifts the recorded edges by the growth since that picture. Until
 * InitResizing has run there are no records, so sizing moves nothing.
 */
#include "editor/CResizableDialog.h"

#include "platform/gui/WindowSizing.h"

namespace {
constexpr LayoutMapEntry kNoLayout[] = {{-1, 0}};

// Converted from screen to client coordinates, because SetWindowPos places a child relative to its
// parent's client area.
RECT ChildRect(const CWnd& dialog, CWnd& child) {
    RECT rect;
    child.GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    return rect;
}
} // namespace

const LayoutMapEntry* CResizableDialog::GetLayoutMap() const {
    return kNoLayout;
}

CWnd* CResizableDialog::GetGrip() const {
    return GetDlgItem(AFX_IDW_SIZE_BOX);
}

void CResizableDialog::InitResizing(BOOL withGrip, BOOL withMinimumSize, DWORD styles) {
    if (!HasWindow())
        return;
    ModifyStyle(0, styles);
    if (styles & WS_THICKFRAME)
        AllowWindowResizing(*this);
    m_records.clear();
    RECT client;
    GetClientRect(&client);
    m_initialClient = SIZE{client.right, client.bottom};
    m_minimumSize = SIZE{-1, -1};
    m_bHasGrip = false;
    if (withGrip && !GetDlgItem(AFX_IDW_SIZE_BOX))
        CreateSizeGrip(*this, AFX_IDW_SIZE_BOX);
    if (CWnd* grip = GetDlgItem(AFX_IDW_SIZE_BOX); grip && withGrip) {
        m_bHasGrip = true;
        m_records.push_back({AFX_IDW_SIZE_BOX, LAYOUT_MOVE_X | LAYOUT_MOVE_Y | LAYOUT_REPAINT,
                             ChildRect(*this, *grip)});
    }
    if (withMinimumSize) {
        RECT window;
        GetWindowRect(&window);
        m_minimumSize = SIZE{window.right - window.left, window.bottom - window.top};
        MINMAXINFO info;
        // m_minimumSize must be set first, as a negative width makes OnGetMinMaxInfo leave the
        // structure alone. The call is virtual, so a derived class can alter the limit.
        OnGetMinMaxInfo(&info);
        SetMinimumTrackSize(*this, SIZE{info.ptMinTrackSize.x, info.ptMinTrackSize.y});
    }
    for (const LayoutMapEntry* entry = GetLayoutMap(); entry && entry->id != -1; ++entry)
        if (CWnd* child = GetDlgItem(entry->id))
            m_records.push_back({entry->id, entry->flags, ChildRect(*this, *child)});
}

void CResizableDialog::OnGetMinMaxInfo(MINMAXINFO* info) {
    if (info && m_minimumSize.cx >= 0)
        info->ptMinTrackSize = POINT{m_minimumSize.cx, m_minimumSize.cy};
}

void CResizableDialog::OnSize(UINT type, int cx, int cy) {
    Default();
    if (m_bHasGrip)
        if (CWnd* grip = GetGrip())
            grip->ShowWindow(type == SIZE_MAXIMIZED ? SW_HIDE : SW_SHOW);
    // A minimised window has no useful client size, and laying out to it would collapse the
    // controls.
    if (type == SIZE_MINIMIZED)
        return;
    ApplyLayout(cx, cy);
}

void CResizableDialog::ApplyLayout(int cx, int cy) {
    // If the client grew from 300 to 340, dx is 40: a control from 10 to 110 becomes 10 to 150
    // with LAYOUT_RESIZE_X, or 50 to 150 with LAYOUT_MOVE_X.
    const int dx = cx - m_initialClient.cx;
    const int dy = cy - m_initialClient.cy;
    for (const LayoutRecord& record : m_records) {
        CWnd* child = GetDlgItem(record.id);
        if (!child)
            continue;
        // Starting from the present rectangle leaves an axis without flags as it is.
        RECT rect = ChildRect(*this, *child);
        if (record.flags & (LAYOUT_RESIZE_X | LAYOUT_MOVE_X)) {
            rect.right = record.rect.right + dx;
            if (record.flags & LAYOUT_MOVE_X)
                rect.left = record.rect.left + dx;
        }
        if (record.flags & (LAYOUT_RESIZE_Y | LAYOUT_MOVE_Y)) {
            rect.bottom = record.rect.bottom + dy;
            if (record.flags & LAYOUT_MOVE_Y)
                rect.top = record.rect.top + dy;
        }
        if (record.flags & LAYOUT_REPAINT)
            child->Invalidate();
        if (record.flags & 0x1F)
            child->SetWindowPos(nullptr, rect.left, rect.top, rect.right - rect.left,
                                rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    RedrawWindow();
}
