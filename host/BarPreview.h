// Drawing a bar off-screen through its Draw operation, as the designer's
// editor does: for pictures of the bar and for the height drawing measures.
#pragma once

#include <filesystem>
#include <stdexcept>

class CCorvidaExtension;

class BarPreviewError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Makes drawing possible in this process: a GUI application (off-screen when
// there is no display) with the Font Awesome web font of the installed npm
// package ($LUMIVEX_NODE_MODULES when set) registered. Every verb whose
// process the module draws in calls it: the bar's drawing and the icon
// pickers of the property editor take their glyphs from that font. Safe to
// call often.
void PrepareBarDrawing();

// Draws the bar `width` pixels wide on a scratch surface. Drawing is how the
// bar measures its row height and keeps it for its stylesheet; the host reads
// it back, when it needs it, with StoredBarHeight.
void MeasureBarHeight(CCorvidaExtension& bar, int width);

struct BarPictureSize {
    int width = 900;
    int height = 0; // 0: the bar's minimum height
    int dpi = 96;
};

// Draws the bar over a white page of the given size and writes it as a PNG
// file; returns the row height the drawing measured. Throws BarPreviewError for a size out
// of range or a file that cannot be written.
int WriteBarPicture(CCorvidaExtension& bar, const BarPictureSize& size,
                    const std::filesystem::path& png);
