// The colour popup's geometry without its window: the boxes and cells with
// and without the default and custom boxes, hit testing, the arrow-key walks,
// the item that opens as chosen and the placement on the screen.
#include "editor/ColorPopupGeometry.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

// This stands outside the unnamed namespace because GoogleTest's printer finds it by
// argument-dependent lookup, which searches the namespace of RECT itself. Inside the unnamed
// namespace it would not be found and a failed comparison would show raw bytes instead of the four
// edges.
std::ostream& operator<<(std::ostream& out, const RECT& r) {
    return out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

constexpr int kMargin = 2;
// Both texts are narrower than the 252 pixels of the grid (14 cells of 18), so with these sizes
// the grid alone decides the window's width.
constexpr SIZE kDefaultText{60, 13};
constexpr SIZE kCustomText{70, 13};
// Box height with these texts: 13 + 4 x 2 + 2.
constexpr int kBox = 23;

// The name is no input to the geometry; it goes into SCOPED_TRACE to tell which combination
// failed.
struct Boxes {
    bool withDefault;
    bool withCustom;
    const char* name;
};

// A box is left out by passing no text size for it, so the two flags become an engaged or an empty
// optional.
CColorPopupGeometry Layout(const Boxes& boxes, int margin = kMargin) {
    return CColorPopupGeometry(margin,
                               boxes.withDefault ? std::optional<SIZE>(kDefaultText) : std::nullopt,
                               boxes.withCustom ? std::optional<SIZE>(kCustomText) : std::nullopt);
}

// The window is 2 + 10 x 18 + 2 = 184 high without boxes, and each box adds 23 + 6 = 29. With both
// boxes the height is therefore 242, the grid starts at 29 and ends at 209, and the custom box
// runs from 213 to 238.
TEST(ColorPopupGeometry, LaysOutTheBoxesAroundTheGrid) {
    struct Case {
        Boxes boxes;
        SIZE window;
        RECT defaultBox;
        RECT customBox;
        RECT firstCell;
        RECT lastCell;
    };
    // 14 cells of 18 across, 10 rows, a margin of 2 around them.
    const int grid = 2 + kBox + 2 + 2; // where the grid starts below a default box
    // An empty pair of braces is a rectangle of zeros, which is what ItemRect must return for a
    // box the popup does not have.
    const Case cases[] = {
        {{false, false, "no boxes"}, {256, 184}, {}, {}, {2, 2, 20, 20}, {236, 164, 254, 182}},
        {{true, false, "default box"},
         {256, 184 + kBox + 6},
         {2, 2, 254, kBox + 4},
         {},
         {2, grid, 20, grid + 18},
         {236, grid + 162, 254, grid + 180}},
        {{false, true, "custom box"},
         {256, 184 + kBox + 6},
         {},
         {2, 184, 254, 184 + 2 + kBox},
         {2, 2, 20, 20},
         {236, 164, 254, 182}},
        {{true, true, "both boxes"},
         {256, 184 + 2 * (kBox + 6)},
         {2, 2, 254, kBox + 4},
         {2, 184 + kBox + 6, 254, 184 + kBox + 6 + 2 + kBox},
         {2, grid, 20, grid + 18},
         {236, grid + 162, 254, grid + 180}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxes.name);
        const CColorPopupGeometry g = Layout(c.boxes);
        EXPECT_EQ(g.CellSize(), 18);
        EXPECT_EQ(g.WindowSize().cx, c.window.cx);
        EXPECT_EQ(g.WindowSize().cy, c.window.cy);
        EXPECT_EQ(g.ItemRect(DEFAULT_BOX), c.defaultBox);
        EXPECT_EQ(g.ItemRect(CUSTOM_BOX), c.customBox);
        EXPECT_EQ(g.CellRect(0), c.firstCell);
        // Cell 139 is the last of 14 x 10, at column 13 and row 9. Without a default box its left
        // edge is 2 + 13 x 18 = 236 and its top is 2 + 9 x 18 = 164.
        EXPECT_EQ(g.CellRect(139), c.lastCell);
    }
}

// The wider text decides for both boxes: 300 plus a margin of 2 on each side makes a window of
// 304, and each box ends at 302 although the default text needs only 40.
TEST(ColorPopupGeometry, AWideTextWidensTheWindowAndBothBoxes) {
    const CColorPopupGeometry g(kMargin, SIZE{40, 13}, SIZE{300, 13});
    EXPECT_EQ(g.WindowSize().cx, 304);
    EXPECT_EQ(g.DefaultBox().right, 302);
    EXPECT_EQ(g.CustomBox().right, 302);
    EXPECT_EQ(g.CellRect(13).right, 254); // the grid keeps its width, from the left
}

// Two margins and seven pixels give 17 at a margin of 5, so the usual 18 still holds; a margin of
// 6 gives 19 and takes over. The window then grows with the cells, to 12 + 14 x 19 = 278.
TEST(ColorPopupGeometry, ACellIsAtLeastTwoMarginsAndSevenPixels) {
    EXPECT_EQ(Layout({false, false, ""}, 5).CellSize(), 18);
    EXPECT_EQ(Layout({false, false, ""}, 6).CellSize(), 19);
    EXPECT_EQ(Layout({false, false, ""}, 6).WindowSize().cx, 12 + 14 * 19);
}

// CellRect and HitTest must stay inverse to each other, or a click would choose another colour
// than the one under the pointer.
TEST(ColorPopupGeometry, APointFindsTheItemDrawnUnderIt) {
    for (const Boxes& boxes : {Boxes{false, false, "no boxes"}, Boxes{true, true, "both boxes"},
                               Boxes{true, false, "default box"}}) {
        SCOPED_TRACE(boxes.name);
        const CColorPopupGeometry g = Layout(boxes);
        for (int index = 0; index < kNamedColorCount; ++index) {
            const RECT cell = g.CellRect(index);
            // A cell owns its left and top edges but not its right and bottom ones. The points at
            // right - 1 and bottom - 1 are the last ones inside, and one pixel further belongs to
            // the neighbour.
            for (const POINT p :
                 {POINT{cell.left, cell.top}, POINT{cell.right - 1, cell.bottom - 1},
                  POINT{(cell.left + cell.right) / 2, cell.top + 1}})
                ASSERT_EQ(g.HitTest(p), std::optional<int>(index))
                    << index << " at " << p.x << "," << p.y;
        }
        const SIZE w = g.WindowSize();
        EXPECT_EQ(g.HitTest({0, 0}), std::nullopt) << "the frame";
        // The grid ends at 254 in a window of 256, so x = 255 lies past the last column.
        EXPECT_EQ(g.HitTest({w.cx - 1, w.cy / 2}), std::nullopt) << "the right margin";
        EXPECT_EQ(g.HitTest({w.cx + 5, w.cy / 2}), std::nullopt) << "outside";
        EXPECT_EQ(g.HitTest({-3, 10}), std::nullopt) << "outside to the left";
        if (boxes.withDefault) {
            EXPECT_EQ(g.HitTest({100, g.DefaultBox().top + 3}), std::optional<int>(DEFAULT_BOX));
        }
        if (boxes.withCustom) {
            EXPECT_EQ(g.HitTest({100, g.CustomBox().bottom - 1}), std::optional<int>(CUSTOM_BOX));
        } else {
            // Without a custom box the last pixel row is margin: y = 183 under a grid ending at
            // 182 without boxes, or y = 212 under one ending at 209 with the default box.
            EXPECT_EQ(g.HitTest({100, w.cy - 1}), std::nullopt) << "below the grid";
        }
    }
}

TEST(ColorPopupGeometry, ABoxThePopupLacksCountsAsNoItem) {
    const CColorPopupGeometry g = Layout({false, true, "custom box"});
    EXPECT_EQ(g.ExistingItem(DEFAULT_BOX), NO_CELL);
    EXPECT_EQ(g.ExistingItem(CUSTOM_BOX), CUSTOM_BOX);
    EXPECT_EQ(g.ExistingItem(139), 139);
    // 140 is one past the last cell and must count as no item, just like a missing box.
    EXPECT_EQ(g.ExistingItem(140), NO_CELL);
}

// Each walk is a single key press from a given item, not a step that continues the walk before it.
struct Walk {
    int from;
    ColorPopupKey key;
    int to;
};

std::string KeyName(ColorPopupKey key) {
    switch (key) {
    case ColorPopupKey::Left:
        return "Left";
    case ColorPopupKey::Right:
        return "Right";
    case ColorPopupKey::Up:
        return "Up";
    case ColorPopupKey::Down:
        return "Down";
    }
    return "?";
}

// A failure is reported at the same source line for each row of a table, so the message has to
// carry the key and the starting item. EXPECT_EQ lets the remaining rows run after a failure.
void CheckWalks(bool withDefault, bool withCustom, std::initializer_list<Walk> walks) {
    for (const Walk& w : walks)
        EXPECT_EQ(NextHotItem(w.from, w.key, withDefault, withCustom), w.to)
            << KeyName(w.key) << " from " << w.from;
}

using K = ColorPopupKey;

// The items form a ring: the default box, cells 0 to 139, the custom box, and round again. Left
// and Right move by one, Up and Down by a row of 14. A step that leaves the grid lands on the box
// at that end: 5 - 14 is below 0 and gives the default box, 130 + 14 = 144 is above 139 and gives
// the custom box.
TEST(ColorPopupKeys, WalkTheGridAndBothBoxes) {
    CheckWalks(true, true,
               {
                   {20, K::Left, 19},
                   {14, K::Left, 13}, // first column: the last cell of the row above
                   {0, K::Left, DEFAULT_BOX},
                   {20, K::Right, 21},
                   {13, K::Right, 14}, // last column: the first cell of the next row
                   {139, K::Right, CUSTOM_BOX},
                   {20, K::Up, 6},
                   {5, K::Up, DEFAULT_BOX},
                   {20, K::Down, 34},
                   {130, K::Down, CUSTOM_BOX},
                   {DEFAULT_BOX, K::Left, CUSTOM_BOX},
                   {DEFAULT_BOX, K::Up, CUSTOM_BOX},
                   {DEFAULT_BOX, K::Right, 0},
                   {DEFAULT_BOX, K::Down, 0},
                   {CUSTOM_BOX, K::Left, 139},
                   {CUSTOM_BOX, K::Up, 139},
                   {CUSTOM_BOX, K::Right, DEFAULT_BOX},
                   {CUSTOM_BOX, K::Down, DEFAULT_BOX},
                   // From no item, Left and Up start at the first cell, Right and Down at the last.
                   {NO_CELL, K::Left, DEFAULT_BOX},
                   {NO_CELL, K::Up, DEFAULT_BOX},
                   {NO_CELL, K::Right, CUSTOM_BOX},
                   {NO_CELL, K::Down, CUSTOM_BOX},
               });
}

// With one box the ring closes through it, so leaving the grid at either end leads to the custom
// box. The missing default box is treated as no item: Down then starts from the last cell and
// steps on to the custom box.
TEST(ColorPopupKeys, WalkWithTheCustomBoxOnly) {
    CheckWalks(false, true,
               {
                   {0, K::Left, CUSTOM_BOX},
                   {5, K::Up, CUSTOM_BOX}, // the top row goes to "More Colors..."
                   {139, K::Right, CUSTOM_BOX},
                   {135, K::Down, CUSTOM_BOX},
                   {CUSTOM_BOX, K::Right, 0},
                   {CUSTOM_BOX, K::Down, 0},
                   {CUSTOM_BOX, K::Left, 139},
                   {DEFAULT_BOX, K::Down, CUSTOM_BOX}, // a missing box counts as no item
                   {NO_CELL, K::Up, CUSTOM_BOX},
               });
}

// The default box now follows the last cell as well as preceding the first, so it is reached from
// both ends of the grid.
TEST(ColorPopupKeys, WalkWithTheDefaultBoxOnly) {
    CheckWalks(true, false,
               {
                   {0, K::Left, DEFAULT_BOX},
                   {5, K::Up, DEFAULT_BOX},
                   {139, K::Right, DEFAULT_BOX},
                   {135, K::Down, DEFAULT_BOX},
                   {DEFAULT_BOX, K::Left, 139},
                   {DEFAULT_BOX, K::Up, 139},
                   {DEFAULT_BOX, K::Right, 0},
               });
}

// Without boxes cells 139 and 0 are neighbours. Wrapping does not keep the column: Up from 5 gives
// 139 and not 131, and Down from 135 gives 0 and not 9.
TEST(ColorPopupKeys, WalkRoundTheGridWithoutBoxes) {
    CheckWalks(false, false,
               {
                   {0, K::Left, 139},
                   {5, K::Up, 139}, // the top row goes to the last cell, "Sea Shell"
                   {139, K::Right, 0},
                   {135, K::Down, 0},
                   {70, K::Up, 56},
                   {70, K::Down, 84},
                   {NO_CELL, K::Left, 139},
                   {NO_CELL, K::Right, 0},
                   {CUSTOM_BOX, K::Down, 0},
               });
}

TEST(ColorPopupChosenItem, IsTheDefaultBoxACellTheCustomBoxOrNone) {
    struct Case {
        COLORREF initial;
        bool withDefault;
        bool withCustom;
        int chosen;
    };
    // COLORREF keeps red in the lowest byte, so 0x00EEF5FF is red FF, green F5, blue EE. The
    // transparent colour prefers the default box; without that box it is handled like a colour the
    // grid lacks, which opens on the custom box or, if that is missing too, on no item.
    const Case cases[] = {
        {kTransparentColor, true, true, DEFAULT_BOX},
        {kTransparentColor, false, true, CUSTOM_BOX},
        {kTransparentColor, false, false, NO_CELL},
        {0x00000000, true, true, 0},
        {0x00FF00FF, true, true, 3 * 14 + 12}, // "Magenta", row 4
        {0x00EEF5FF, false, false, 139},
        {RGB(1, 2, 3), true, true, CUSTOM_BOX},
        {RGB(1, 2, 3), true, false, NO_CELL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChosenItem(c.initial, c.withDefault, c.withCustom), c.chosen)
            << std::hex << c.initial << " " << c.withDefault << c.withCustom;
}

// The origin is where the popup's top left corner goes if there is room.
TEST(ColorPopupPlacement, StaysOnTheScreen) {
    const RECT screen{0, 0, 1920, 1080};
    const SIZE popup{256, 242};
    const int picker = 22;
    struct Case {
        const char* name;
        POINT origin;
        RECT placed;
    };
    // A popup that would pass the bottom moves up by its own height and the picker's: 900 + 242 =
    // 1142 exceeds 1080, so the top becomes 900 - 242 - 22 = 636. Sideways it is only shifted:
    // 1800 + 256 exceeds 1920, so the left edge becomes 1664. Ending exactly on the edge, as 838 +
    // 242 = 1080 does, still fits.
    const Case cases[] = {
        {"room below", {100, 500}, {100, 500, 356, 742}},
        {"near the bottom: above the picker", {100, 900}, {100, 636, 356, 878}},
        {"near the right edge: shifted left", {1800, 500}, {1664, 500, 1920, 742}},
        {"the bottom right corner", {1900, 1050}, {1664, 786, 1920, 1028}},
        {"left of the screen", {-40, 100}, {0, 100, 256, 342}},
        {"just fits", {1664, 838}, {1664, 838, 1920, 1080}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceColorPopup(c.origin, popup, picker, screen), c.placed) << c.name;

    // This screen does not start at zero, so the limits must come from the rectangle's edges and
    // not from its width: 3200 - 256 = 2944.
    const RECT second{1920, 0, 3200, 1024};
    EXPECT_EQ(PlaceColorPopup({3100, 10}, popup, picker, second), (RECT{2944, 10, 3200, 252}))
        << "a second screen to the right";
}

} // namespace
