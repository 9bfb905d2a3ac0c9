// The colour picker's theme handle: a helper opens its theme when first
// asked and keeps one handle until it is closed or the helper goes away; the
// style itself is platform/gui/ThemeParts.h.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/WindowDefs.h"
#include "platform/gui/ThemeParts.h"

class CDC;
class CWnd;

struct ThemeData;
using HTHEME = ThemeData*;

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
