/*
 * Paints a window by way of an image: PaintTarget makes and fills it, the DC draws on it, and the
 * destructor copies it to the widget.
 */
#include "platform/gui/CPaintDC.h"

#include "platform/gui/CWnd.h"
#include "platform/gui/ScreenImage.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

PaintTarget::PaintTarget(CWnd* window) : widget(window ? window->Widget() : nullptr) {
    image = std::make_unique<QImage>(ScreenImage(widget ? widget->size() : QSize(1, 1),
                                                 widget ? widget->devicePixelRatioF() : 1.0));
    image->fill(widget ? widget->palette().color(widget->backgroundRole()) : QColor(Qt::white));
}

PaintTarget::~PaintTarget() {
    if (!widget)
        return;
    QPainter painter(widget);
    painter.drawImage(0, 0, *image);
}

// PaintTarget is the first base, so the image exists before CDC needs it and outlives it.
CPaintDC::CPaintDC(CWnd* window)
    : PaintTarget(window), CDC(*image, window ? window->GetDpi() : 96) {}
