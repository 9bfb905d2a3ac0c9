/*
 * Draws the bar's page into an image and lets the designer resize the bar on it by dragging edges
 * or with the arrow keys. The mouse and key handlers only hand sizes to the document; its Changed
 * signal brings the result back, redrawing the image through RenderPage and repainting the widget.
 * Painting copies that image and lays the selection over it. Hit testing and handles use view
 * coordinates, which are the page's moved by PageOrigin.
 */
#include "host/design/PageView.h"

#include "host/design/BarDocument.h"
#include "module/CorvidaExtension.h"
#include "platform/gui/CDC.h"
#include "platform/gui/ScreenImage.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {
// Half the side of a handle's square, and how near the pointer must come to
// an edge to take it.
constexpr int kHandleHalf = 3;
// Reaches to both sides: with the edge at x = 200, a pointer from 196 to 204 takes it.
constexpr int kGrip = 4;
// The arrow keys resize by this much, and by one pixel with Shift.
constexpr int kKeyStep = 10;
} // namespace

PageView::PageView(BarDocument& document, QWidget* parent) : QWidget(parent), m_document(document) {
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves arrive only while a button is held, and the cursor could not change
    // over an edge.
    setMouseTracking(true);
    setAccessibleName(tr("Page"));
    connect(&m_document, &BarDocument::Changed, this, [this] {
        // Comes first, because it sets m_pageSize, from which sizeHint answers once the geometry
        // is updated.
        RenderPage();
        updateGeometry();
        update();
    });
    RenderPage();
}

QSize PageView::sizeHint() const {
    return m_pageSize + QSize(2 * kPageInset, 2 * kPageInset);
}

void PageView::RenderPage() {
    // An object at top 20 and 300 high has its bottom() at 319, so the page becomes 319 + 1 + 120
    // = 440 high; one at top 0 and 200 high gives 320, raised to 360.
    const QRect object = m_document.ObjectRect();
    m_pageSize = QSize(m_document.PageWidth(),
                       std::max(kMinimumPageHeight, object.bottom() + 1 + kRoomBelowObject));
    // The page's image is kept within the screen's height: a bar asking for
    // more than a screen shows is cut off there rather than drawn, at the
    // screen's density, into an image nobody could see whole.
    if (const QScreen* shown = screen())
        m_pageSize.setHeight(
            std::min(m_pageSize.height(), std::max(kMinimumPageHeight, shown->size().height())));
    // Drawn again on the same image while the page keeps its size and screen.
    if (m_page.deviceIndependentSize().toSize() != m_pageSize ||
        m_page.devicePixelRatio() != devicePixelRatioF())
        m_page = ScreenImage(m_pageSize, devicePixelRatioF());
    // The image may be the one used before, so the last drawing is wiped first.
    m_page.fill(Qt::white);
    {
        // The bar draws itself at its rectangle, in the page's own coordinates.
        CDC dc(m_page, 96);
        // RECT's right and bottom lie one past the last pixel, while QRect's right() and bottom()
        // are the last pixel itself; hence the sums.
        const RECT rect{object.left(), object.top(), object.left() + object.width(),
                        object.top() + object.height()};
        m_document.Bar().Draw(&dc, &rect);
    }
    UpdateDescription();
}

void PageView::UpdateDescription() {
    const QRect object = m_document.ObjectRect();
    setAccessibleDescription(tr("The navigation bar, %1 by %2 pixels; the arrow keys resize it")
                                 .arg(object.width())
                                 .arg(object.height()));
}

QRect PageView::ObjectRectInView() const {
    return m_document.ObjectRect().translated(PageOrigin());
}

QRect PageView::HandleRect(Edge edge) const {
    // Handles are centred on the first pixel past the object, the same line EdgeAt measures from.
    // Each is 7 pixels square: a centre at x = 200 covers 197 to 203.
    const QRect object = ObjectRectInView();
    QPoint centre;
    switch (edge) {
    case Edge::Right:
        centre = QPoint(object.right() + 1, object.center().y());
        break;
    case Edge::Bottom:
        centre = QPoint(object.center().x(), object.bottom() + 1);
        break;
    case Edge::Corner:
        centre = QPoint(object.right() + 1, object.bottom() + 1);
        break;
    case Edge::None:
        return {};
    }
    return {centre.x() - kHandleHalf, centre.y() - kHandleHalf, 2 * kHandleHalf + 1,
            2 * kHandleHalf + 1};
}

PageView::Edge PageView::EdgeAt(QPoint point) const {
    const QRect object = ObjectRectInView();
    const bool nearRight = std::abs(point.x() - (object.right() + 1)) <= kGrip;
    const bool nearBottom = std::abs(point.y() - (object.bottom() + 1)) <= kGrip;
    const bool besideRows = point.y() >= object.top() && point.y() <= object.bottom() + kGrip;
    const bool belowColumns = point.x() >= object.left() && point.x() <= object.right() + kGrip;
    // Tested before the single edges, since a point near the corner can satisfy their conditions
    // too.
    if (nearRight && nearBottom)
        return Edge::Corner;
    // The whole length of an edge can be gripped, not just the handle in its middle.
    if (nearRight && besideRows)
        return Edge::Right;
    if (nearBottom && belowColumns)
        return Edge::Bottom;
    return Edge::None;
}

void PageView::paintEvent(QPaintEvent* /*event*/) {
    // The window went to a screen of another density.
    if (m_page.devicePixelRatio() != devicePixelRatioF())
        RenderPage();
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    const QRect page(PageOrigin(), m_pageSize);
    painter.fillRect(page.translated(2, 2), palette().color(QPalette::Shadow));
    painter.drawImage(PageOrigin(), m_page);

    // The selection: a dashed frame round the object and its three handles.
    const QRect object = ObjectRectInView();
    const QColor accent = palette().color(hasFocus() ? QPalette::Highlight : QPalette::Dark);
    QPen frame(accent, 1, Qt::DashLine);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so this frame
    // runs just outside the object on all four sides and covers none of it.
    painter.drawRect(object.adjusted(-1, -1, 0, 0));
    painter.setPen(QPen(accent.darker(), 1));
    painter.setBrush(accent);
    // Made one smaller for the same reason, so that the outline ends on the handle's own last
    // pixels.
    for (Edge edge : {Edge::Right, Edge::Bottom, Edge::Corner})
        painter.drawRect(HandleRect(edge).adjusted(0, 0, -1, -1));
}

void PageView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton)
        return;
    // Stays set until the release and marks a drag in progress; a press away from the edges leaves
    // it at None, and BeginDrag is not called.
    m_dragEdge = EdgeAt(event->position().toPoint());
    if (m_dragEdge == Edge::None)
        return;
    m_dragOrigin = event->position().toPoint();
    m_dragStartSize = m_document.ObjectRect().size();
    m_document.BeginDrag();
}

void PageView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    // The cursor is chosen only between drags, so it keeps its shape when the pointer strays from
    // the edge during one.
    if (m_dragEdge == Edge::None) {
        switch (EdgeAt(point)) {
        case Edge::Right:
            setCursor(Qt::SizeHorCursor);
            break;
        case Edge::Bottom:
            setCursor(Qt::SizeVerCursor);
            break;
        case Edge::Corner:
            setCursor(Qt::SizeFDiagCursor);
            break;
        case Edge::None:
            unsetCursor();
            break;
        }
        return;
    }
    // Measured from the press, not from the last move, so differences do not add up: a right-edge
    // drag from width 600, pressed at x = 612 and now at 640, asks for 628. The corner changes
    // both sides.
    const QPoint moved = point - m_dragOrigin;
    QSize size = m_dragStartSize;
    if (m_dragEdge != Edge::Bottom)
        size.rwidth() += moved.x();
    if (m_dragEdge != Edge::Right)
        size.rheight() += moved.y();
    m_document.DragTo(size);
}

void PageView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || m_dragEdge == Edge::None)
        return;
    // Cleared by the left button only, so releasing another one leaves the drag running; EndDrag
    // pairs with the BeginDrag of the press.
    m_dragEdge = Edge::None;
    m_document.EndDrag();
}

// The base class would treat the second press as an ordinary one; not calling it keeps a double
// click from starting another drag.
void PageView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton &&
        ObjectRectInView().contains(event->position().toPoint()))
        emit PropertiesRequested();
}

void PageView::keyPressEvent(QKeyEvent* event) {
    const int step = event->modifiers().testFlag(Qt::ShiftModifier) ? 1 : kKeyStep;
    // The keypad flag is ignored, so arrows on the keypad work as well. With Ctrl, Alt or Meta
    // held the key counts as unknown and goes to the base class, leaving such combinations to
    // others.
    const Qt::KeyboardModifiers others =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    QSize size = m_document.ObjectRect().size();
    switch (others == Qt::NoModifier ? event->key() : Qt::Key_unknown) {
    case Qt::Key_Left:
        size.rwidth() -= step;
        break;
    case Qt::Key_Right:
        size.rwidth() += step;
        break;
    case Qt::Key_Up:
        size.rheight() -= step;
        break;
    case Qt::Key_Down:
        size.rheight() += step;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // A held key repeats its press: the whole hold is one step to undo.
    m_document.Resize(size, event->isAutoRepeat() ? ResizeStep::ContinuesThePrevious
                                                  : ResizeStep::OfItsOwn);
    // Tells assistive technology to read the description again, whose text holds the object's size
    // and is set by UpdateDescription at each rendering.
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

// paintEvent picks the frame's colour by hasFocus(), so both focus handlers ask for a repaint.
void PageView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void PageView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}
