// What the standard controls' files share: the widget behind a control and
// the item data role, for the dialog layer's own files.
#pragma once

#include "platform/gui/CWnd.h"

#include <Qt>

class QAbstractItemView;

// The widget of `wnd` as the Qt class its control kind makes, or null when
// the window has no widget or another kind.
template <class Widget> Widget* As(const CWnd* wnd) {
    return wnd ? dynamic_cast<Widget*>(wnd->Widget()) : nullptr;
}

// The role under which a list or tree item keeps its item data.
inline constexpr int kDataRole = Qt::UserRole + 1;

// Lets the rows of `view` be dragged to another place; the drop is sent to
// the view's window as NM_ROWDROPPED. Once per view.
void LetRowsBeDragged(QAbstractItemView* view);
