/*
 * Changes the size limits of a window's Qt widget and adds a grip control to it; a CWnd without a
 * widget is left alone.
 */
#include "platform/gui/WindowSizing.h"

#include "platform/gui/WidgetHook.h"

#include <QSizeGrip>

namespace {
// The size grip as a control of the dialog, addressable by its id.
class GripWidget : public Hooked<QSizeGrip> {
public:
    using Hooked<QSizeGrip>::Hooked;
};
} // namespace

void AllowWindowResizing(CWnd& window) {
    if (QWidget* widget = window.Widget()) {
        // This also clears a minimum set by SetMinimumTrackSize, so that call has to come after
        // this one.
        widget->setMinimumSize(0, 0);
        widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void SetMinimumTrackSize(CWnd& window, SIZE size) {
    if (QWidget* widget = window.Widget())
        widget->setMinimumSize(size.cx, size.cy);
}

CWnd* CreateSizeGrip(CWnd& window, int id) {
    QWidget* parent = window.Widget();
    if (!parent)
        return nullptr;
    // The parent widget owns the grip and deletes it with its other children.
    auto* grip = new GripWidget(parent);
    grip->controlId = id;
    const QSize size = grip->sizeHint();
    grip->setGeometry(parent->width() - size.width(), parent->height() - size.height(),
                      size.width(), size.height());
    grip->show();
    return BoundWindow(grip);
}
