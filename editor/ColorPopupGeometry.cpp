/*
 * Lays out the colour popup, finds the item under a point and steps between items by arrow key.
 * The constructor fixes the boxes, the cell size and the grid's top, and CellRect, ItemRect and
 * HitTest work from those values. The boxes have negative numbers, so ExistingItem screens an item
 * before ItemRect uses it as a cell index. The free functions share no state with the class.
 */
#include "editor/ColorPopupGeometry.h"

#include <algorithm>

namespace {

// The right and bottom edges are outside, so a point on the border of two touching rectangles
// belongs to one of them only.
bool Contains(const RECT& rect, POINT point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top &&
           point.y < rect.bottom;
}

constexpr int kFirstCell = 0;
constexpr int kLastCell = kNamedColorCount - 1;

} // namespace

// A cell grows with the margin once 2 * margin + 7 passes 18: margin 2 keeps 18, margin 6 gives
// 19.
CColorPopupGeometry::CColorPopupGeometry(int margin, std::optional<SIZE> defaultText,
                                         std::optional<SIZE> customText)
    : m_nMargin(margin), m_nCellSize(std::max(kColorCellSize, 2 * margin + 7)),
      m_bDefaultBox(defaultText.has_value()), m_bCustomBox(customText.has_value()),
      m_nGridTop(0), m_rcDefault{}, m_rcCustom{} {
    const int m = m_nMargin;
    const int s = m_nCellSize;
    int textWidth = 0;
    int boxHeight = 0;
    // Both boxes get the height of the taller text, and either one can widen the window to the
    // wider text.
    for (const std::optional<SIZE>& text : {defaultText, customText}) {
        if (!text)
            continue;
        textWidth = std::max(textWidth, text->cx + 2 * m);
        boxHeight = std::max(boxHeight, text->cy + 4 * m + 2);
    }

    int width = 2 * m + kColorColumns * s;
    int height = 2 * m + kColorRows * s;
    m_nGridTop = m;
    if (m_bDefaultBox) {
        width = std::max(width, textWidth);
        // With margin 2 and a text 13 high, boxHeight is 23, the box runs from 2 to 27 and the
        // grid starts at 29.
        m_rcDefault = {m, m, width - m, boxHeight + 2 * m};
        height += boxHeight + 3 * m;
        m_nGridTop += (m_rcDefault.bottom - m_rcDefault.top) + m;
    }
    if (m_bCustomBox) {
        width = std::max(width, textWidth);
        // Uses the height reached so far as its top, so it must be set before height grows.
        // Continuing the example with ten rows of 18, the box runs from 213 to 238 in a window 242
        // high.
        m_rcCustom = {m, height, width - m, height + m + boxHeight};
        height += boxHeight + 3 * m;
    }
    m_windowSize = {width, height};
}

RECT CColorPopupGeometry::CellRect(int index) const {
    const int column = index % kColorColumns;
    const int row = index / kColorColumns;
    const int left = column * m_nCellSize + m_nMargin;
    const int top = row * m_nCellSize + m_nGridTop;
    return {left, top, left + m_nCellSize, top + m_nCellSize};
}

RECT CColorPopupGeometry::ItemRect(int item) const {
    switch (ExistingItem(item)) {
    case NO_CELL:
        return {};
    case DEFAULT_BOX:
        return m_rcDefault;
    case CUSTOM_BOX:
        return m_rcCustom;
    default:
        return CellRect(item);
    }
}

int CColorPopupGeometry::ExistingItem(int item) const {
    if (item == DEFAULT_BOX)
        return m_bDefaultBox ? item : NO_CELL;
    if (item == CUSTOM_BOX)
        return m_bCustomBox ? item : NO_CELL;
    return item >= kFirstCell && item <= kLastCell ? item : NO_CELL;
}

std::optional<int> CColorPopupGeometry::HitTest(POINT client) const {
    if (m_bCustomBox && Contains(m_rcCustom, client))
        return CUSTOM_BOX;
    if (m_bDefaultBox && Contains(m_rcDefault, client))
        return DEFAULT_BOX;
    const int x = client.x - m_nMargin;
    const int y = client.y - m_nGridTop;
    // Tested before dividing, because integer division rounds toward zero: -1 / 18 is 0 and would
    // hit the first column or row from the margin.
    if (x < 0 || y < 0)
        return std::nullopt;
    const int column = x / m_nCellSize;
    const int row = y / m_nCellSize;
    if (column >= kColorColumns || row >= kColorRows)
        return std::nullopt;
    const int index = row * kColorColumns + column;
    // Matters when the last row is only partly filled; its empty places are no item.
    if (index > kLastCell)
        return std::nullopt;
    return index;
}

int NextHotItem(int hot, ColorPopupKey key, bool hasDefaultBox, bool hasCustomBox) {
    if (hot == DEFAULT_BOX && !hasDefaultBox)
        hot = NO_CELL;
    if (hot == CUSTOM_BOX && !hasCustomBox)
        hot = NO_CELL;
    // DEFAULT_BOX is the lowest item value, so this drops what lies below it or past the last
    // cell. Missing boxes were dropped above.
    if (hot < DEFAULT_BOX || hot > kLastCell)
        hot = NO_CELL;
    // The start cell is the one the key steps off at once: without boxes, Left from no item gives
    // the last cell and Right gives the first.
    if (hot == NO_CELL)
        hot = key == ColorPopupKey::Left || key == ColorPopupKey::Up ? kFirstCell : kLastCell;

    // "The default box, else the custom box, else `last`", and the other way round.
    const auto defaultFirst = [&](int last) {
        // The items form a ring of default box, cells, custom box and back to the default box.
        // Going backward from the first cell therefore meets the default box first, and going
        // forward from the last cell the custom box.
        return hasDefaultBox ? DEFAULT_BOX : hasCustomBox ? CUSTOM_BOX : last;
    };
    const auto customFirst = [&](int last) {
        return hasCustomBox ? CUSTOM_BOX : hasDefaultBox ? DEFAULT_BOX : last;
    };

    if (hot == DEFAULT_BOX) {
        switch (key) {
        case ColorPopupKey::Left:
        case ColorPopupKey::Up:
            return hasCustomBox ? CUSTOM_BOX : kLastCell;
        case ColorPopupKey::Right:
        case ColorPopupKey::Down:
            return kFirstCell;
        }
    }
    if (hot == CUSTOM_BOX) {
        switch (key) {
        case ColorPopupKey::Left:
        case ColorPopupKey::Up:
            return kLastCell;
        case ColorPopupKey::Right:
        case ColorPopupKey::Down:
            return hasDefaultBox ? DEFAULT_BOX : kFirstCell;
        }
    }
    switch (key) {
    case ColorPopupKey::Left:
        return hot > kFirstCell ? hot - 1 : defaultFirst(kLastCell);
    case ColorPopupKey::Right:
        return hot < kLastCell ? hot + 1 : customFirst(kFirstCell);
    case ColorPopupKey::Up:
        // Cell 20 goes to 6, while cell 5 leaves the grid; the column is not kept when the step
        // wraps.
        return hot >= kColorColumns ? hot - kColorColumns : defaultFirst(kLastCell);
    case ColorPopupKey::Down:
        return hot + kColorColumns <= kLastCell ? hot + kColorColumns : customFirst(kFirstCell);
    }
    return hot;
}

int ChosenItem(COLORREF initial, bool hasDefaultBox, bool hasCustomBox) {
    // Transparent without a default box goes on to the search below like any other colour.
    if (initial == kTransparentColor && hasDefaultBox)
        return DEFAULT_BOX;
    if (const int index = FindNamedColor(initial); index >= 0)
        return index;
    return hasCustomBox ? CUSTOM_BOX : NO_CELL;
}

RECT PlaceColorPopup(POINT origin, SIZE window, int pickerHeight, const RECT& screen) {
    RECT rect{origin.x, origin.y, origin.x + window.cx, origin.y + window.cy};
    const auto moveBy = [&rect](int dx, int dy) {
        rect.left += dx;
        rect.right += dx;
        rect.top += dy;
        rect.bottom += dy;
    };
    if (rect.right > screen.right)
        moveBy(screen.right - rect.right, 0);
    // Tested after the right edge, so a popup wider than the screen ends up aligned at the left.
    if (rect.left < screen.left)
        moveBy(screen.left - rect.left, 0);
    // The origin is the picker's lower edge, so moving up by both heights puts the popup's bottom
    // on the picker's top: origin 1000, popup 242 and picker 20 give 738 to 980.
    if (rect.bottom > screen.bottom)
        moveBy(0, -(window.cy + pickerHeight));
    return rect;
}
