/*
 * Shows tooltips for rectangles inside one window. Create installs a Watcher as an event filter on
 * the owner's widget, and AddTool fills the list the Watcher searches on each tooltip request.
 * Create must come first, since AddTool refuses tools without a Watcher, and a second Create
 * fails.
 */
#include "platform/gui/CToolTipCtrl.h"

#include "platform/gui/CWnd.h"
#include "platform/gui/QtText.h"

#include <QEvent>
#include <QHelpEvent>
#include <QObject>
#include <QPointer>
#include <QToolTip>
#include <QWidget>

// Answers the window's tooltip requests from the tools.
class CToolTipCtrl::Watcher : public QObject {
public:
    Watcher(CToolTipCtrl& control, QWidget* widget) : m_control(control), m_widget(widget) {
        widget->installEventFilter(this);
    }
    ~Watcher() override {
        if (m_widget)
            m_widget->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_widget || event->type() != QEvent::ToolTip)
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        const POINT point{help->pos().x(), help->pos().y()};
        // Tools are tried in the order they were added, so the first wins where rectangles
        // overlap. Right and bottom edges are outside.
        for (const Tool& tool : m_control.m_tools) {
            if (point.x >= tool.rect.left && point.x < tool.rect.right &&
                point.y >= tool.rect.top && point.y < tool.rect.bottom) {
                const QRect area(tool.rect.left, tool.rect.top, tool.rect.right - tool.rect.left,
                                 tool.rect.bottom - tool.rect.top);
                // Passing the tool's rectangle makes Qt hide the tip once the mouse leaves it.
                QToolTip::showText(help->globalPos(), ToQString(tool.text), m_widget, area);
                return true;
            }
        }
        // Between tools the request is still consumed, so the widget's own tooltip does not
        // appear.
        QToolTip::hideText();
        return true;
    }

private:
    CToolTipCtrl& m_control;
    // Becomes null if the widget goes first, which the destructor checks before removing the
    // filter.
    QPointer<QWidget> m_widget;
};

CToolTipCtrl::CToolTipCtrl() = default;

CToolTipCtrl::~CToolTipCtrl() = default;

BOOL CToolTipCtrl::Create(CWnd* owner) {
    if (!owner || !owner->Widget() || m_watcher)
        return 0;
    m_watcher = std::make_unique<Watcher>(*this, owner->Widget());
    return 1;
}

BOOL CToolTipCtrl::AddTool(CWnd*, const CString& text, const RECT* rect, UINT id) {
    if (!rect || !m_watcher)
        return 0;
    m_tools.push_back(Tool{id, *rect, text});
    return 1;
}
