// The colour popup: a borderless window below its picker with the 140 named
// colours, an optional default box at the top and "More Colors..." at the
// bottom, which opens the system's colour dialog. It holds the keyboard and
// the mouse while it is open, ends once (with a colour or cancelled), tells
// its picker, and deletes itself with its window.
#pragma once

#include "editor/ColorPopupGeometry.h"
#include "platform/gui/CToolTipCtrl.h"
#include "platform/gui/CWnd.h"
#include "platform/gui/GdiObjects.h"

#include <memory>

class CColorPicker;

class CColorPopup : public CWnd {
public:
    // Opens at `origin` (the picker's lower left corner, screen coordinates),
    // moved where needed to stay on the screen.
    CColorPopup(POINT origin, COLORREF initial, CColorPicker* picker, const CString& defaultText,
                const CString& customText);
    ~CColorPopup() override;

    int GetHotIndex() const { return m_nHotIndex; }
    int GetChosenIndex() const { return m_nChosenIndex; }
    COLORREF GetResult() const { return m_crResult; }
    const CColorPopupGeometry& GetGeometry() const { return *m_geometry; }
    // The picker goes away first: the popup tells it nothing more.
    void DetachPicker() { m_pPicker = nullptr; }

    // Ends the popup with the hot item's colour (OK) or the opening colour.
    void EndSelection(bool ok);

    void OnPaint() override;
    void OnMouseMove(UINT flags, POINT point) override;
    void OnLButtonDown(UINT flags, POINT point) override;
    void OnLButtonUp(UINT flags, POINT point) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnKillFocus(CWnd* newFocus) override;
    void OnActivateApp(BOOL active, DWORD thread) override;
    void PostNcDestroy() override;

    // Screen readers read the default box, the cells and "More Colors...",
    // in that order, as buttons named by their texts and colour names; the
    // hot item has the focus.
    int GetAccessibleItemCount() const override;
    AccessibleItem GetAccessibleItem(int index) const override;
    int GetAccessibleFocusItem() const override;

private:
    // The popup's item (a cell or a box) that screen readers number `index`.
    int ItemOfAccessibleIndex(int index) const;
    void ChangeHot(int item);
    void InvalidateItem(int item);
    void Notify(UINT message, COLORREF color);

    int m_nHotIndex = NO_CELL;
    int m_nChosenIndex = NO_CELL;
    CString m_strDefaultText;
    CString m_strCustomText;
    std::unique_ptr<CColorPopupGeometry> m_geometry;
    CFont m_font;
    CToolTipCtrl m_toolTips;
    COLORREF m_crInitial;
    COLORREF m_crResult;
    CColorPicker* m_pPicker;
    int m_bColorDialogOpen = 0;
    bool m_bEnded = false;
};
