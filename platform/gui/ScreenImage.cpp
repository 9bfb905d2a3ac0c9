/*
 * Allocates the image in device pixels: 100 by 20 at ratio 1.5 gives 150 by 30.
 */
#include "platform/gui/ScreenImage.h"

#include <algorithm>

QImage ScreenImage(QSize size, qreal devicePixelRatio) {
    const QSizeF drawing(std::max(1, size.width()), std::max(1, size.height()));
    QImage image((drawing * devicePixelRatio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}
