// The popup's named colours: the CSS values of their keywords, with Fuchsia
// and Aqua one off so that every colour matches exactly one cell, and the
// readable names of colours.
#include "editor/ColorName.h"
#include "editor/ColorPopupGeometry.h"
#include "editor/NamedColors.h"
#include "platform/base/CString.h"

#include <QColor>
#include <QString>
#include <gtest/gtest.h>
#include <set>

namespace {

TEST(NamedColors, HoldTheCssValuesOfTheirKeywordsExceptFuchsiaAndAqua) {
    for (const NamedColor& entry : kNamedColors) {
        // Dark Slate Gray becomes darkslategray, the form of the CSS keyword that QColor looks up.
        QString keyword = QString::fromStdU16String(entry.name).remove(u' ').toLower();
        const QColor css = QColor::fromString(keyword);
        ASSERT_TRUE(css.isValid()) << keyword.toStdString();
        COLORREF expected = RGB(css.red(), css.green(), css.blue());
        // In CSS fuchsia equals magenta and aqua equals cyan. Lowering each 255 to 254 gives the
        // pairs different values, so a lookup by value finds one cell.
        if (keyword == u"fuchsia")
            expected = RGB(254, 0, 254);
        if (keyword == u"aqua")
            expected = RGB(0, 254, 254);
        EXPECT_EQ(entry.color, expected) << keyword.toStdString();
    }
}

TEST(NamedColors, StandInGridOrderAndEachValueAndNameOnlyOnce) {
    EXPECT_EQ(CString(kNamedColors.front().name), u"Black");
    EXPECT_EQ(CString(kNamedColors[1].name), u"Midnight Blue");
    // A COLORREF holds red in its lowest byte and blue in its third: CSS #191970 is red 0x19,
    // green 0x19, blue 0x70 and so reads 0x00701919.
    EXPECT_EQ(kNamedColors[1].color, 0x00701919u);
    EXPECT_EQ(CString(kNamedColors[kColorColumns].name), u"Dark Slate Gray"); // row 2
    EXPECT_EQ(CString(kNamedColors.back().name), u"Sea Shell");
    EXPECT_EQ(kNamedColors.back().color, 0x00EEF5FFu);
    std::set<COLORREF> values;
    std::set<std::u16string> names;
    for (const NamedColor& entry : kNamedColors) {
        // insert() reports false in second when the value is already there, and the message then
        // names the repeated entry.
        EXPECT_TRUE(values.insert(entry.color).second) << ToUtf8(entry.name);
        EXPECT_TRUE(names.insert(entry.name).second) << ToUtf8(entry.name);
    }
}

TEST(NamedColors, PureMagentaAndCyanAreTheirOwnCellsNotFuchsiaAndAqua) {
    struct Case {
        COLORREF color;
        int row;
        const char16_t* name;
    };
    const Case cases[] = {
        {0x00FF00FF, 3, u"Magenta"},
        {0x00FE00FE, 2, u"Fuchsia"},
        {0x00FFFF00, 9, u"Cyan"},
        {0x00FEFE00, 8, u"Aqua"},
    };
    for (const Case& c : cases) {
        const int index = FindNamedColor(c.color);
        ASSERT_GE(index, 0) << ToUtf8(c.name);
        // Cells lie row after row, so dividing the index by the column count gives the row,
        // counted from 0.
        EXPECT_EQ(index / kColorColumns, c.row) << ToUtf8(c.name);
        EXPECT_EQ(CString(kNamedColors[static_cast<size_t>(index)].name), c.name);
    }
    // Only an exact match counts; there is no nearest colour.
    EXPECT_EQ(FindNamedColor(RGB(1, 2, 3)), -1);
}

TEST(ColorName, IsTransparentANameOrTheHexForm) {
    struct Case {
        COLORREF color;
        const char16_t* text;
    };
    // The top byte alone separates transparent, 0xFF000000, from Black. The hex form puts red
    // first, unlike the number: RGB(0x12, 0x34, 0x56) is 0x00563412 and reads #123456, with
    // letters in capitals.
    const Case cases[] = {
        {0xFF000000, u"transparent"},
        {0x00000000, u"Black"},
        {0x00FF00FF, u"Magenta"},
        {0x00FE00FE, u"Fuchsia"},
        {RGB(0x12, 0x34, 0x56), u"#123456"},
        {RGB(0xAB, 0xCD, 0xEF), u"#ABCDEF"},
        {RGB(0xFF, 0xFF, 0xFE), u"#FFFFFE"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetColorName(c.color), c.text) << std::hex << c.color;
}

} // namespace
