// The visual style, as far as the colour picker needs it: whether the
// application draws in a themed style, and the combo box drop-down button in
// it. Qt's style stands in for the visual-style library: a style that draws a
// combo box's drop-down arrow counts as themed. A helper opens its theme when
// first asked and keeps one handle until it is closed or the helper goes away.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/WindowDefs.h"

class CDC;
class CWnd;

struct ThemeData;
using HTHEME = ThemeData*;

// The combo box's drop-down button and its states.
inline constexpr int CP_DROPDOWNBUTTON = 1;
inline constexpr int CBXS_NORMAL = 1;
inline constexpr int CBXS_HOT = 2;
inline constexpr int CBXS_PRESSED = 3;
inline constexpr int CBXS_DISABLED = 4;

class CThemeHelper {
public:
    CThemeHelper() = default;
    ~CThemeHelper();
    CThemeHelper(const CThemeHelper&) = delete;
    CThemeHelper& operator=(const CThemeHelper&) = delete;

    BOOL IsAppThemed() const;
    // The open theme when it was opened for this window with a class list
    // that begins with `classList` (ignoring case); otherwise closes it and
    // opens a new one. An empty class list means the window's own class.
    HTHEME OpenThemeData(CWnd* window, const CString& classList);
    // Draws the part in the open theme; TRUE without drawing when none is open.
    BOOL DrawThemeBackground(CDC* dc, int part, int state, const RECT* rect, const RECT* clip);
    // With `keep`, nothing; otherwise closes the open theme.
    void CloseThemeData(BOOL keep = 0);

    // How many themes this helper has opened: one per helper in normal use.
    int GetOpenCount() const { return m_nOpened; }

private:
    HTHEME m_hTheme = nullptr;
    CString m_strClassList;
    CWnd* m_pWindow = nullptr;
    int m_nOpened = 0;
};
