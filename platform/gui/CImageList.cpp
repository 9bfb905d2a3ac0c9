/*
 * Decodes image bytes into heap-held icons and keeps copies of them, scaled to one size, for Qt
 * controls to draw. Create sets the size Add scales to; Icon then hands the pictures back by the
 * index Add returned.
 */
#include "platform/gui/CImageList.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <algorithm>

struct IconData {
    QImage image;
};

HICON CreateIconFromImageData(std::span<const unsigned char> bytes) {
    QImage image;
    if (!image.loadFromData(bytes.data(), static_cast<int>(bytes.size())))
        return nullptr;
    return new IconData{std::move(image)};
}

BOOL DestroyIcon(HICON icon) {
    delete icon;
    return 1;
}

QIcon IconToQIcon(HICON icon) {
    return icon ? QIcon(QPixmap::fromImage(icon->image)) : QIcon();
}

CImageList::CImageList() = default;
CImageList::~CImageList() = default;

BOOL CImageList::Create(int cx, int cy, UINT, int initial, int) {
    if (cx <= 0 || cy <= 0)
        return 0;
    m_size = {cx, cy};
    // A second Create drops the pictures held so far, so indexes handed out earlier no longer
    // hold.
    m_images.clear();
    m_images.reserve(static_cast<std::size_t>(std::max(initial, 0)));
    return 1;
}

int CImageList::Add(HICON icon) {
    if (!icon || m_size.cx <= 0)
        return -1;
    // The aspect ratio is not kept: a 32x16 picture in a 16x16 list is squeezed to half its width.
    const QImage scaled = icon->image.size() == QSize(m_size.cx, m_size.cy)
                              ? icon->image
                              : icon->image.scaled(m_size.cx, m_size.cy, Qt::IgnoreAspectRatio,
                                                   Qt::SmoothTransformation);
    m_images.push_back(std::make_unique<QIcon>(QPixmap::fromImage(scaled)));
    return GetImageCount() - 1;
}

QIcon CImageList::Icon(int index) const {
    if (index < 0 || index >= GetImageCount())
        return QIcon();
    return *m_images[static_cast<std::size_t>(index)];
}
