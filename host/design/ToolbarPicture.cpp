/*
 * Enlarges a small bitmap by whole factors and gathers the results in one icon, a pixmap for each
 * screen density. ToolbarPicture asks EnlargePixelArt for each factor, which converts the picture
 * to RGB32 and passes it to Twice or Thrice. Both build a new image and read only the old one, so
 * a pixel already written never affects its neighbours.
 */
#include "host/design/ToolbarPicture.h"

#include <QPixmap>
#include <algorithm>

namespace {
// The pixel at (x, y), the nearest edge pixel outside the picture.
QRgb At(const QImage& image, int x, int y) {
    // An empty image would make the upper bound -1, which std::clamp does not allow; the callers'
    // loops never get here with one.
    return image.pixel(std::clamp(x, 0, image.width() - 1), std::clamp(y, 0, image.height() - 1));
}

// Each pixel as a 2 x 2 block (Scale2x).
QImage Twice(const QImage& image) {
    QImage out(image.size() * 2, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = At(image, x, y);
            const QRgb up = At(image, x, y - 1);
            const QRgb left = At(image, x - 1, y);
            const QRgb right = At(image, x + 1, y);
            const QRgb down = At(image, x, y + 1);
            // With left and up black and p, right and down white, only the top left quarter turns
            // black. Where up equals down or left equals right there is no corner to round, and
            // all four quarters stay p.
            const bool edge = up != down && left != right;
            out.setPixel(2 * x, 2 * y, edge && left == up ? up : p);
            out.setPixel(2 * x + 1, 2 * y, edge && up == right ? right : p);
            out.setPixel(2 * x, 2 * y + 1, edge && left == down ? left : p);
            out.setPixel(2 * x + 1, 2 * y + 1, edge && down == right ? right : p);
        }
    }
    return out;
}

// Each pixel as a 3 x 3 block (Scale3x).
QImage Thrice(const QImage& image) {
    QImage out(image.size() * 3, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb a = At(image, x - 1, y - 1);
            const QRgb b = At(image, x, y - 1);
            const QRgb c = At(image, x + 1, y - 1);
            const QRgb d = At(image, x - 1, y);
            const QRgb e = At(image, x, y);
            const QRgb f = At(image, x + 1, y);
            const QRgb g = At(image, x - 1, y + 1);
            const QRgb h = At(image, x, y + 1);
            const QRgb i = At(image, x + 1, y + 1);
            QRgb block[9];
            std::fill(std::begin(block), std::end(block), e);
            if (b != h && d != f) {
                block[0] = d == b ? d : e;
                // A middle cell takes the neighbour's colour only beside a rounded corner, and
                // only if the diagonal pixel past its other end differs from e.
                block[1] = (d == b && e != c) || (b == f && e != a) ? b : e;
                block[2] = b == f ? f : e;
                block[3] = (d == b && e != g) || (d == h && e != a) ? d : e;
                block[5] = (b == f && e != i) || (h == f && e != c) ? f : e;
                block[6] = d == h ? d : e;
                block[7] = (d == h && e != i) || (h == f && e != g) ? h : e;
                block[8] = h == f ? f : e;
            }
            // Cell k is column k % 3 of row k / 3: 5 is the right end of the middle row.
            for (int k = 0; k < 9; ++k)
                out.setPixel(3 * x + k % 3, 3 * y + k / 3, block[k]);
        }
    }
    return out;
}
} // namespace

QImage EnlargePixelArt(const QImage& image, int factor) {
    QImage source = image.convertToFormat(QImage::Format_RGB32);
    switch (factor) {
    case 2:
        return Twice(source);
    case 3:
        return Thrice(source);
    case 4:
        // The second doubling rounds the corners of the first one's result again.
        return Twice(Twice(source));
    default:
        // Factor 1 lands here, as does any factor without a case: the size stays as it was.
        return source;
    }
}

QIcon ToolbarPicture(const QImage& bitmap) {
    QIcon icon;
    if (bitmap.isNull())
        return icon;
    for (int factor = 1; factor <= 4; ++factor) {
        QPixmap pixmap = QPixmap::fromImage(EnlargePixelArt(bitmap, factor));
        // The ratio keeps the size in logical pixels equal: 16 pixels at factor 3 become 48, shown
        // as 16.
        pixmap.setDevicePixelRatio(factor);
        icon.addPixmap(pixmap);
    }
    return icon;
}
