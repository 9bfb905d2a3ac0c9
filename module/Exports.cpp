// The five plain functions the host resolves by name.
#include "module/CorvidaExtension.h"
#include "platform/base/Export.h"
#include "resources/ModuleResources.h"

#include <cstdint>
#include <new>
#include <string_view>

namespace {
constexpr std::u16string_view kToolbarText = u"Lumivex";
constexpr std::u16string_view kDescription = u"Responsive Lumivex.";

// lstrcpynW: at most max - 1 units and a NUL; the result is the whole text's
// length, or max when max is smaller.
unsigned CopyText(std::u16string_view text, char16_t* buffer, unsigned max) {
    // A null buffer skips the copy but still gets the length; a zero `max` must not reach max - 1,
    // which would wrap around.
    if (buffer && max > 0) {
        const std::size_t count = std::min<std::size_t>(text.size(), max - 1);
        text.copy(buffer, count);
        buffer[count] = u'\0';
    }
    // For a text of 7 units, a `max` of 4 writes 3 units and the NUL and returns 4; a `max` of 20
    // returns 7.
    return std::min<unsigned>(static_cast<unsigned>(text.size()), max);
}

std::uint32_t ReadLE32(const unsigned char* p) {
    // The top byte is widened to unsigned first, since shifting 128 or more by 24 does not fit an
    // int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// The toolbar picture is kept as a 24-bit bottom-up BMP file.
HBITMAP DecodeBitmap(std::span<const unsigned char> bmp) {
    constexpr std::size_t kFileHeader = 14;
    // The two headers take 14 + 40 bytes, which covers the fields read below at 10, 18 and 22.
    if (bmp.size() < kFileHeader + 40 || bmp[0] != 'B' || bmp[1] != 'M')
        return nullptr;
    const std::uint32_t pixelsAt = ReadLE32(&bmp[10]);
    const auto width = static_cast<int>(ReadLE32(&bmp[kFileHeader + 4]));
    const auto height = static_cast<int>(ReadLE32(&bmp[kFileHeader + 8]));
    // Rows in the file are padded to a multiple of 4 bytes: a width of 5 has 15 bytes of pixels
    // and a stride of 16.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t(3);
    // A negative height, which marks a top-down BMP, is refused here because the copy below
    // assumes bottom-up rows.
    if (width <= 0 || height <= 0 || pixelsAt + stride * height > bmp.size())
        return nullptr;
    auto* bitmap = new (std::nothrow) BitmapData;
    if (!bitmap)
        return nullptr;
    bitmap->width = width;
    bitmap->height = height;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    bitmap->bgr.resize(rowBytes * height);
    for (int y = 0; y < height; ++y) {
        // The file's last row is the top of the picture, so y = 0 reads it first; the padding is
        // left behind.
        const unsigned char* row = &bmp[pixelsAt + stride * (height - 1 - y)];
        std::copy_n(row, rowBytes, bitmap->bgr.begin() + static_cast<std::ptrdiff_t>(rowBytes * y));
    }
    return bitmap;
}
} // namespace

extern "C" {

LVX_EXPORT CCorvidaExtension* CreateExtensionObject() {
    // Gives null when the object's memory cannot be allocated.
    return new (std::nothrow) CCorvidaExtension;
}

LVX_EXPORT void DeleteExtensionObject(CCorvidaExtension* object) {
    // Pairs with CreateExtensionObject, so the module that allocated the object also frees it;
    // null does nothing.
    delete object;
}

LVX_EXPORT HBITMAP GetToolbarBitmap() {
    const ModuleResource* resource = FindModuleResource(kToolbarBitmapId, u"BITMAP");
    return resource ? DecodeBitmap(resource->data) : nullptr;
}

LVX_EXPORT unsigned GetToolbarText(char16_t* buffer, unsigned max) {
    return CopyText(kToolbarText, buffer, max);
}

LVX_EXPORT unsigned GetDescription(char16_t* buffer, unsigned max) {
    return CopyText(kDescription, buffer, max);
}

} // extern "C"
