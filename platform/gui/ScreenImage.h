// An image to draw on for a widget: it has as many pixels as the widget's
// screen shows (its device pixel ratio) for each of the drawing's, so a drawing
// made on it through a DC stays sharp on a high-density screen.
#pragma once

#include <QImage>
#include <QSize>

// `size` in the drawing's pixels, at least one each way; not yet filled.
QImage ScreenImage(QSize size, qreal devicePixelRatio);
