// Reordering a list's rows with the mouse: a row pressed and dragged shows a
// line where it would land, between two rows (or before the first, after the
// last), and its release there hands the row's index and the index it would
// take to `dropped`. The list changes nothing itself: whoever owns the rows
// moves them, so a drag does what the owner's own move commands do.
#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

class QAbstractItemView;
class QWidget;

class RowDragger : public QObject {
public:
    using Dropped = std::function<void(int from, int to)>;
    RowDragger(QAbstractItemView* view, Dropped dropped);

    // The drop line while a row is dragged, for a look at it.
    const QWidget* DropLine() const { return m_dropLine; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The gap the pointer is nearest: 0 before the first row, n after the last.
    int GapAt(QPoint point) const;
    void ShowDropLine(int gap);
    void Finish(QEvent* release);

    QAbstractItemView* m_view;
    Dropped m_dropped;
    QWidget* m_dropLine;
    int m_pressedRow = -1;
    QPoint m_pressedAt;
    bool m_bDragging = false;
};
