#include "host/BarPreview.h"

#include "host/BarFile.h"
#include "host/publish/NodeModules.h"
#include "module/CorvidaExtension.h"
#include "platform/base/FileIO.h"
#include "platform/gui/CDC.h"
#include "platform/gui/GuiApplication.h"

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <string>

namespace {
// Larger pictures are refused rather than allocated.
constexpr int kMaxPictureSide = 16384;

std::filesystem::path IconFontFile() {
    return NodeModulesFolder() / "font-awesome" / "fonts" / "fontawesome-webfont.ttf";
}

// A page the size of the picture, white as the page behind the bar.
QImage WhitePage(int width, int height, int dpi) {
    QImage page(width, height, QImage::Format_RGB32);
    page.fill(Qt::white);
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
    page.setDotsPerMeterX(dotsPerMetre);
    page.setDotsPerMeterY(dotsPerMetre);
    return page;
}
} // namespace

void PrepareBarDrawing() {
    static bool prepared = false;
    if (prepared)
        return;
    EnsureGuiApplication();
    // Without the font the glyphs fall back to another face; the bar still draws.
    RegisterFontFile(IconFontFile().string());
    prepared = true;
}

void MeasureBarHeight(CCorvidaExtension& bar, int width) {
    PrepareBarDrawing();
    // One pixel row is enough: the clip keeps the drawing cheap, the
    // measurement does not depend on the height.
    QImage scratch = WhitePage(std::max(1, width), 1, 96);
    CDC dc(scratch, 96);
    const RECT rect{0, 0, width, 1};
    bar.Draw(&dc, &rect);
}

int WriteBarPicture(CCorvidaExtension& bar, const BarPictureSize& size,
                    const std::filesystem::path& png) {
    PrepareBarDrawing();
    int height = size.height;
    if (height == 0) {
        int minimumWidth = 0;
        bar.GetMinimumSize(minimumWidth, height);
    }
    if (size.width < 1 || size.width > kMaxPictureSide || height < 1 || height > kMaxPictureSide)
        throw BarPreviewError("the picture must be 1 to " + std::to_string(kMaxPictureSide) +
                              " pixels wide and high, not " + std::to_string(size.width) + " x " +
                              std::to_string(height));
    QImage page = WhitePage(size.width, height, size.dpi);
    {
        CDC dc(page, size.dpi);
        const RECT rect{0, 0, size.width, height};
        bar.Draw(&dc, &rect);
    }
    // Encoded in memory and written like every other file, so a picture is
    // replaced whole or not at all.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    if (!buffer.open(QIODevice::WriteOnly) || !page.save(&buffer, "PNG"))
        throw BarPreviewError(png.string() + ": cannot write the picture: encoding failed");
    try {
        WriteFileAtomically(
            png, std::string_view(encoded.constData(), static_cast<std::size_t>(encoded.size())));
    } catch (const CFileException& error) {
        throw BarPreviewError(png.string() + ": cannot write the picture: " + error.what());
    }
    return StoredBarHeight(bar);
}
