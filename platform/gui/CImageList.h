// A list of small pictures of one size that tree and list controls draw
// their items with, and the icons put into it.
#pragma once

#include "platform/base/WindowDefs.h"

#include <memory>
#include <span>
#include <vector>

class QIcon;

// An icon made from the bytes of an image file (PNG, ICO, BMP); owned by the
// caller, freed with DestroyIcon.
struct IconData;
using HICON = IconData*;
HICON CreateIconFromImageData(std::span<const unsigned char> bytes);
BOOL DestroyIcon(HICON icon);
// For the dialog layer: the icon as Qt draws it (an empty icon for null).
QIcon IconToQIcon(HICON icon);

inline constexpr UINT ILC_MASK = 0x1;
inline constexpr UINT ILC_COLOR32 = 0x20;
inline constexpr int TVSIL_NORMAL = 0;

class CImageList {
public:
    CImageList();
    ~CImageList();
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    // Adds a copy of the icon, scaled to the list's size; its index, or -1.
    int Add(HICON icon);
    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    SIZE GetImageSize() const { return m_size; }

    // For the dialog layer: the picture at `index`, or an empty icon.
    QIcon Icon(int index) const;

private:
    SIZE m_size;
    std::vector<std::unique_ptr<QIcon>> m_images;
};
