/*
 * Keeps one theme handle for one window and class list. OpenThemeData reuses the handle while both
 * match and otherwise closes and replaces it, so an earlier handle must not be used after that.
 * The destructor closes whatever is still open.
 */
#include "editor/CThemeHelper.h"

#include "platform/gui/CWnd.h"

struct ThemeData {
    CString classList;
};

CThemeHelper::~CThemeHelper() {
    CloseThemeData(0);
}

BOOL CThemeHelper::IsAppThemed() const {
    return IsStyleThemed() ? 1 : 0;
}

HTHEME CThemeHelper::OpenThemeData(CWnd* window, const CString& classList) {
    if (!IsAppThemed())
        return nullptr;
    CString requested = classList.Left(260);
    // Replaced before the cache test, since an empty request's zero-length prefix would match any
    // cached list.
    if (requested.IsEmpty())
        requested = u"Window";
    if (m_hTheme && m_pWindow == window && window && window->HasWindow()) {
        // Only the cached text is cut, so "win" matches a cached "Window" but "WindowText" does
        // not.
        CString cached = m_strClassList.Left(requested.GetLength());
        if (cached.CompareNoCase(requested.view()) == 0)
            return m_hTheme;
    }
    CloseThemeData(0);
    m_hTheme = new ThemeData{requested};
    m_strClassList = requested;
    m_pWindow = window;
    ++m_nOpened;
    return m_hTheme;
}

BOOL CThemeHelper::DrawThemeBackground(CDC* dc, int part, int state, const RECT* rect,
                                       const RECT*) {
    if (!m_hTheme || !dc || !rect || part != CP_DROPDOWNBUTTON)
        return 1;
    DrawComboDropDownButton(*dc, *rect, state);
    return 1;
}

void CThemeHelper::CloseThemeData(BOOL keep) {
    if (keep)
        return;
    delete m_hTheme;
    m_hTheme = nullptr;
    m_strClassList.Empty();
    m_pWindow = nullptr;
}
