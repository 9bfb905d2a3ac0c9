// The page as the designer lays it out: a white page with the bar object on
// it, drawn by the bar itself, with handles to resize it by mouse and keys.
#pragma once

#include <QImage>
#include <QWidget>

class BarDocument;

class PageView : public QWidget {
    Q_OBJECT

public:
    // Room round the page, in which the page's shadow and the handles show.
    static constexpr int kPageInset = 12;
    // The page is at least this high, and this much higher than the object.
    static constexpr int kMinimumPageHeight = 360;
    static constexpr int kRoomBelowObject = 120;

    explicit PageView(BarDocument& document, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // Where the page's top-left corner stands in the view.
    QPoint PageOrigin() const { return {kPageInset, kPageInset}; }
    // The page as last drawn, without the handles, with as many pixels per
    // page pixel as the screen has (its device pixel ratio).
    const QImage& PageImage() const { return m_page; }

signals:
    void PropertiesRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    enum class Edge { None, Right, Bottom, Corner };

    void RenderPage();
    QRect ObjectRectInView() const;
    QRect HandleRect(Edge edge) const;
    Edge EdgeAt(QPoint point) const;
    void UpdateDescription();

    BarDocument& m_document;
    QSize m_pageSize; // in the page's own pixels
    QImage m_page;
    Edge m_dragEdge = Edge::None;
    QPoint m_dragOrigin;
    QSize m_dragStartSize;
};
