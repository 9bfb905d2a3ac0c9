/*
 * Filters the mouse events of a list's viewport and turns a left-button press, move and release
 * into one call that reports a row's move. The press records the row and the point, moves beyond
 * the drag distance show a line at the nearest gap, and the release clears that state, lets the
 * view end its press and then calls the owner.
 */
#include "platform/gui/RowDragger.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>

RowDragger::RowDragger(QAbstractItemView* view, Dropped dropped)
    : QObject(view), m_view(view), m_dropped(std::move(dropped)),
      m_dropLine(new QWidget(view->viewport())) {
    m_dropLine->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dropLine->setBackgroundRole(QPalette::Highlight);
    m_dropLine->setAutoFillBackground(true);
    m_dropLine->hide();
    view->viewport()->installEventFilter(this);
}

int RowDragger::GapAt(QPoint point) const {
    const QAbstractItemModel* rows = m_view->model();
    const int count = rows->rowCount(m_view->rootIndex());
    for (int row = 0; row < count; ++row) {
        const QRect place = m_view->visualRect(rows->index(row, 0, m_view->rootIndex()));
        // A row's middle divides its two gaps: with rows 20 pixels high, y = 5 gives gap 0 and y =
        // 15 gives gap 1.
        if (point.y() < place.center().y())
            return row;
    }
    return count;
}

void RowDragger::ShowDropLine(int gap) {
    const QAbstractItemModel* rows = m_view->model();
    const int count = rows->rowCount(m_view->rootIndex());
    int y = 0;
    // The gap after the last row has no row below it, so its line goes under the last one; an
    // empty list keeps y at 0.
    if (gap < count)
        y = m_view->visualRect(rows->index(gap, 0, m_view->rootIndex())).top();
    else if (count > 0)
        y = m_view->visualRect(rows->index(count - 1, 0, m_view->rootIndex())).bottom() + 1;
    // Two pixels across the list, over the boundary between the rows.
    m_dropLine->setGeometry(0, std::max(0, y - 1), m_view->viewport()->width(), 2);
    m_dropLine->show();
    m_dropLine->raise();
}

bool RowDragger::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_view->viewport())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        m_bDragging = false;
        m_pressedRow = -1;
        if (press->button() == Qt::LeftButton) {
            m_pressedAt = press->position().toPoint();
            // A press on empty space finds no index and gives row -1, which keeps a drag from
            // starting.
            m_pressedRow = m_view->indexAt(m_pressedAt).row();
        }
        return false; // the press selects the row as ever
    }
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        if (m_pressedRow < 0 || !(move->buttons() & Qt::LeftButton))
            return false;
        const QPoint at = move->position().toPoint();
        // Once a drag has begun, coming back near the press point does not end it.
        if (!m_bDragging &&
            (at - m_pressedAt).manhattanLength() < QApplication::startDragDistance())
            return true;
        m_bDragging = true;
        ShowDropLine(GapAt(at));
        // The selection stays on the dragged row rather than following the pointer.
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (m_bDragging && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            Finish(event);
            return true;
        }
        m_pressedRow = -1;
        return false;
    default:
        return false;
    }
}

void RowDragger::Finish(QEvent* release) {
    const int from = m_pressedRow;
    const int gap = GapAt(static_cast<QMouseEvent*>(release)->position().toPoint());
    // Cleared before the release is sent again: it passes through this filter once more, and with
    // the flag still set it would call Finish endlessly.
    m_bDragging = false;
    m_pressedRow = -1;
    m_dropLine->hide();
    // The list ends its press first; then the rows move.
    QApplication::sendEvent(m_view->viewport(), release);
    // Taking the row out moves the later gaps up by one: row 1 dropped at gap 3 ends as row 2,
    // while gaps 1 and 2 both leave it in place.
    const int to = gap > from ? gap - 1 : gap;
    if (to != from)
        m_dropped(from, to);
}
