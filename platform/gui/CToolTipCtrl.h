// Tooltips for parts of a window: each tool is a rectangle of the window's
// client area with its text, shown when the mouse rests on it.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/WindowDefs.h"

#include <memory>
#include <vector>

class CWnd;
class QObject;

class CToolTipCtrl {
public:
    CToolTipCtrl();
    ~CToolTipCtrl();
    CToolTipCtrl(const CToolTipCtrl&) = delete;
    CToolTipCtrl& operator=(const CToolTipCtrl&) = delete;

    // Starts watching `owner`'s window for the mouse resting on a tool.
    BOOL Create(CWnd* owner);
    // A tool: `rect` in `window`'s client coordinates (the owner's window).
    BOOL AddTool(CWnd* window, const CString& text, const RECT* rect, UINT id);

private:
    struct Tool {
        UINT id;
        RECT rect;
        CString text;
    };
    class Watcher;

    std::vector<Tool> m_tools;
    std::unique_ptr<Watcher> m_watcher;
};
