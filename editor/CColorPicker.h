// The colour picker: an owner-drawn button whose face shows the chosen colour
// as a swatch with a drop-down arrow at the right. A click opens the colour
// popup below it (CColorPopup); what the popup ends with becomes the colour.
//
// The picker tells its parent what happens with messages whose wParam is the
// colour and lParam the picker's id: WM_COLOR_DROPDOWN when the popup opens,
// WM_COLOR_SELCHANGE as the highlight moves, WM_COLOR_CLOSEUP when it closes,
// then WM_COLOR_SELENDOK or WM_COLOR_SELENDCANCEL. Dialogs read the colour with
// DDX_ColorPicker; screen readers read it as the accessible value ("#RRGGBB",
// a colour's name, or "transparent").
#pragma once

#include "editor/CThemeHelper.h"
#include "platform/base/CObject.h"
#include "platform/gui/CButton.h"
#include "platform/gui/CDataExchange.h"

class CColorPopup;

inline constexpr UINT WM_COLOR_SELCHANGE = 2025;
inline constexpr UINT WM_COLOR_DROPDOWN = 2026;
inline constexpr UINT WM_COLOR_CLOSEUP = 2027;
inline constexpr UINT WM_COLOR_SELENDOK = 2028;
inline constexpr UINT WM_COLOR_SELENDCANCEL = 2029;

class CColorPicker : public CButton, public CObject {
    DECLARE_DYNCREATE(CColorPicker)

public:
    CColorPicker();
    ~CColorPicker() override;

    COLORREF GetColor() const { return m_crColor; }
    // Stores the colour and repaints the face at once.
    void SetColor(COLORREF color);
    // The text of the popup's default box, which offers transparent; empty
    // (or null) for a popup without one.
    void SetDefaultText(const char16_t* text);
    const CString& GetDefaultText() const { return m_strDefaultText; }

    // Opens the popup below the picker, as a click does.
    void DropDown();
    // The open popup, or null.
    CColorPopup* GetPopup() const { return m_pPopup; }
    bool IsDropped() const { return m_bDropped != 0; }
    // Where the arrow is drawn, in client coordinates.
    const RECT& GetArrowRect() const { return m_rcArrow; }
    const CThemeHelper& GetTheme() const { return m_theme; }
    // Read as a drop-down whose list is the open popup.
    bool IsAccessibleDropDown() const override { return true; }
    CWnd* GetAccessibleDropDown() const override;

    void PreSubclassWindow() override;
    void DrawItem(DRAWITEMSTRUCT* item) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Its own click opens the popup; the parent hears the click as well.
    BOOL OnReflectedCommand(UINT code) override;

private:
    // Fits the control's height to the arrow and records the arrow's place.
    void SizeToArrow();
    void DrawArrow(CDC& dc, bool pressed, bool disabled);
    void NotifyParent(UINT message, COLORREF color);

    // Draws the arrow in the current visual style; one theme per picker.
    CThemeHelper m_theme;
    int m_bDropped = 0;
    COLORREF m_crColor;
    RECT m_rcArrow;
    CString m_strDefaultText;
    CString m_strCustomText;
    CColorPopup* m_pPopup = nullptr;

    friend class CColorPopup;
};

// Loading sets the picker `id` to `color`; saving reads the picker's colour.
void DDX_ColorPicker(CDataExchange* dx, int id, COLORREF& color);
