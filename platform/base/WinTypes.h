// The few Windows types that cross the module boundary, in a portable form.
#pragma once

#include <cstdint>
#include <vector>

using BOOL = int;
using COLORREF = std::uint32_t;

struct RECT {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    friend bool operator==(const RECT&, const RECT&) = default;
};

struct POINT {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

struct SIZE {
    std::int32_t cx = 0;
    std::int32_t cy = 0;
};

// A device context: the drawing surface a host hands to Draw (see platform/gui/CDC.h).
class CDC;
using HDC = CDC*;

// A parent window for modal dialogs; opaque to the module.
struct OpaqueWindow;
using HWND = OpaqueWindow*;

// A device-independent bitmap handed to the host, which owns and frees it.
struct BitmapData {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 24;
    // Rows top to bottom, pixels as blue, green, red bytes, no row padding.
    std::vector<std::uint8_t> bgr;
};
using HBITMAP = BitmapData*;

inline BOOL DeleteObject(HBITMAP bitmap) {
    delete bitmap;
    return 1;
}

constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GetGValue(COLORREF c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
