// A dialog whose controls follow its size by a layout map: each listed control
// grows (LAYOUT_RESIZE_X/Y) or moves (LAYOUT_MOVE_X/Y) with the dialog's
// client size. Every position is computed from the rectangles recorded when
// InitResizing ran, so resizing and resizing back restores them exactly. A
// size grip stands in the lower right corner (hidden while maximised), and
// the dialog can be kept from shrinking below its opening size; the window
// system's part of that is platform/gui/WindowSizing.h.
#pragma once

#include "platform/gui/CDialog.h"

#include <vector>

inline constexpr int LAYOUT_RESIZE_X = 0x01;
inline constexpr int LAYOUT_RESIZE_Y = 0x02;
inline constexpr int LAYOUT_MOVE_X = 0x04;
inline constexpr int LAYOUT_MOVE_Y = 0x08;
inline constexpr int LAYOUT_REPAINT = 0x10;
// The id of the size grip.
inline constexpr int AFX_IDW_SIZE_BOX = 59393;

struct LayoutMapEntry {
    int id;
    int flags;
};

class CResizableDialog : public CDialog {
public:
    using CDialog::CDialog;

    // Called by OnInitDialog after the standard initialisation: adds `styles`
    // to the dialog, records the layout map's controls, and makes the grip
    // and the minimum size when asked for.
    void InitResizing(BOOL withGrip, BOOL withMinimumSize,
                      DWORD styles = WS_CLIPCHILDREN | WS_THICKFRAME);

    // The map, ended by {-1, 0}; the base has none.
    virtual const LayoutMapEntry* GetLayoutMap() const;

    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;

    bool HasGrip() const { return m_bHasGrip; }
    CWnd* GetGrip() const;

private:
    struct LayoutRecord {
        int id;
        int flags;
        RECT rect;
    };
    void ApplyLayout(int cx, int cy);

    std::vector<LayoutRecord> m_records;
    SIZE m_initialClient;
    SIZE m_minimumSize{-1, -1};
    bool m_bHasGrip = false;
};
