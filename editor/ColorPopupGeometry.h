// The colour popup's geometry and navigation, apart from its window: where
// the default box, the grid of named colours and the "More Colors..." box go,
// which item a point or an arrow key leads to, which item opens as chosen, and
// where the popup stands on the screen.
//
// Items: 0 to 139 are the colour cells, row by row; the two boxes and "no
// item" have the negative values below. A box exists only when it has text.
#pragma once

#include "core/NamedValues.h"
#include "editor/NamedColors.h"
#include "platform/base/WinTypes.h"

#include <optional>

inline constexpr int NO_CELL = -1;
inline constexpr int CUSTOM_BOX = -2;
inline constexpr int DEFAULT_BOX = -3;

inline constexpr int kColorColumns = 14;
inline constexpr int kColorRows = (kNamedColorCount + kColorColumns - 1) / kColorColumns;
inline constexpr int kColorCellSize = 18;

class CColorPopupGeometry {
public:
    // `margin` is the system's edge width; each text size is the box's text
    // measured in the popup's font, or nullopt when the popup has no such box.
    CColorPopupGeometry(int margin, std::optional<SIZE> defaultText,
                        std::optional<SIZE> customText);

    int Margin() const { return m_nMargin; }
    int CellSize() const { return m_nCellSize; }
    bool HasDefaultBox() const { return m_bDefaultBox; }
    bool HasCustomBox() const { return m_bCustomBox; }

    // The window's size, and the boxes and cells in its client coordinates.
    SIZE WindowSize() const { return m_windowSize; }
    const RECT& DefaultBox() const { return m_rcDefault; }
    const RECT& CustomBox() const { return m_rcCustom; }
    RECT CellRect(int index) const;
    // The cell's or the box's rectangle; empty for NO_CELL and missing boxes.
    RECT ItemRect(int item) const;

    // `item`, or NO_CELL when it names a box the popup does not have or no item.
    int ExistingItem(int item) const;

    // The item under a point of the client area; nullopt where the point is on
    // no item (the margins around the grid and the boxes), which leaves the
    // hot item as it is.
    std::optional<int> HitTest(POINT client) const;

private:
    int m_nMargin;
    int m_nCellSize;
    bool m_bDefaultBox;
    bool m_bCustomBox;
    int m_nGridTop;
    SIZE m_windowSize;
    RECT m_rcDefault;
    RECT m_rcCustom;
};

enum class ColorPopupKey { Left, Right, Up, Down };

// The item an arrow key moves the hot item to. From no item, Left and Up act
// as from the first cell, Right and Down as from the last one; a step off the
// grid goes to a box when there is one, else wraps round the grid.
int NextHotItem(int hot, ColorPopupKey key, bool hasDefaultBox, bool hasCustomBox);

// The item that shows the colour the popup opens with: the default box for
// transparent (when there is one), else the first cell of that colour, else
// the custom box, else none.
int ChosenItem(COLORREF initial, bool hasDefaultBox, bool hasCustomBox);

// The popup's window in screen coordinates: from `origin` (the picker's lower
// left corner), moved left to end at the screen's right edge, right to start
// at its left edge, and above the picker when it would pass the screen's bottom.
RECT PlaceColorPopup(POINT origin, SIZE window, int pickerHeight, const RECT& screen);
