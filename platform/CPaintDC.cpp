/*
 * Lets a window be painted through an off-screen image, which must exist before the CDC base
 * receives it and which PaintTarget's destructor copies to the widget.
 */
#include "platform/CPaintDC.h"

#include "platform/CWnd.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>

PaintTarget::PaintTarget(CWnd* window) : widget(window ? window->Widget() : nullptr) {
    const QSize size = widget ? widget->size() : QSize(1, 1);
    // As many pixels as the screen shows, so the drawing stays sharp on a
    // high-density screen.
    const qreal ratio = widget ? widget->devicePixelRatioF() : 1.0;
    // At ratio 1.5 a width of 101 gives 151 pixels; the minimum of 1 keeps an empty widget from
    // producing a null image.
    image = std::make_unique<QImage>(std::max(1, static_cast<int>(size.width() * ratio)),
                                     std::max(1, static_cast<int>(size.height() * ratio)),
                                     QImage::Format_RGB32);
    image->setDevicePixelRatio(ratio);
    image->fill(widget ? widget->palette().color(widget->backgroundRole()) : QColor(Qt::white));
}

PaintTarget::~PaintTarget() {
    if (!widget)
        return;
    QPainter painter(widget);
    painter.drawImage(0, 0, *image);
}

CPaintDC::CPaintDC(CWnd* window)
    : PaintTarget(window), CDC(*image, window ? window->GetDpi() : 96) {}
