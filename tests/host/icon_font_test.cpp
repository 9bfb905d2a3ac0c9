// The icon font where the host lets the module draw: after the preparation
// every drawing verb makes (the property sheet's included), an entry of the
// button editor's icon list shows the icon's own glyph, not the box a font
// without that character draws in its place.
#include "core/IconTable.h"
#include "editor/CButtonDialog.h"
#include "editor/IconItemPainter.h"
#include "host/BarPreview.h"
#include "host/publish/NodeModules.h"
#include "platform/base/CString.h"
#include "resources/ControlIds.h"
#include "tests/ComboBoxSteps.h"
#include "tests/TestPicture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <gtest/gtest.h>

namespace {

// Ten points at the screen's 96 dots per inch, as the list draws its glyphs.
constexpr int kGlyphPixels = 13;

// Pixels clearly darker than the white they are drawn on.
int InkOf(const QImage& image) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 160;
    return ink;
}

// The glyph for `code` straight from the font file, at `pixels` size, in a
// box of the entry's height: what the entry must show whatever is registered.
QImage GlyphFromTheFontFile(char16_t code, int pixels) {
    const QString file = QString::fromStdString(
        (NodeModulesFolder() / "font-awesome" / "fonts" / "fontawesome-webfont.ttf").string());
    QRawFont font(file, pixels);
    EXPECT_TRUE(font.isValid()) << file.toStdString();
    QImage image(kIconTextIndent, kIconItemHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QGlyphRun run;
    run.setRawFont(font);
    const QString text{QChar(code)};
    run.setGlyphIndexes(font.glyphIndexesForString(text));
    run.setPositions({QPointF(kIconGlyphInset, kIconItemHeight / 2.0 + font.ascent() / 2.0 - 1)});
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.drawGlyphRun(QPointF(0, 0), run);
    return image;
}

int EntryOf(std::u16string_view name) {
    const auto table = GetIconTable();
    for (size_t i = 0; i < table.size(); ++i)
        if (std::u16string_view(table[i].name) == name)
            return static_cast<int>(i) + 1; // after "(None)"
    return -1;
}

TEST(IconFont, TheButtonEditorsIconListShowsTheFontsGlyphs) {
    PrepareBarDrawing();
    struct Case {
        const char16_t* name;
        char16_t code;
    };
    // In list order: going down, the entry above the highlight stays in view.
    const Case cases[] = {{u"envelope", 0xF0E0}, {u"gear", 0xF013}, {u"home", 0xF015}};
    CButtonDialog dialog;
    CDialog::ScopedModalHook hook([&](CDialog& shown) {
        auto* icons =
            qobject_cast<QComboBox*>(shown.GetDlgItem(ButtonDialogControl::kIcon)->Widget());
        ASSERT_NE(icons, nullptr);
        icons->setFocus(Qt::TabFocusReason);
        QTest::keyClick(icons, Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* list = icons->view();
        ASSERT_TRUE(list->isVisible());
        for (const Case& c : cases) {
            const int entry = EntryOf(c.name);
            ASSERT_GT(entry, 0);
            // The arrows go one past the entry, which stays in view unselected.
            HighlightInOpenList(*icons, entry + 1);
            const QRect row = list->visualRect(list->model()->index(entry, 0));
            const QImage shown = list->viewport()->grab().toImage().copy(
                row.left(), row.top(), kIconTextIndent, row.height());
            const QImage expected = GlyphFromTheFontFile(c.code, kGlyphPixels);
            const int inkShown = InkOf(shown);
            const int inkExpected = InkOf(expected);
            EXPECT_GT(inkExpected, 20) << "the font file draws the glyph";
            // Rasterised the same way the counts agree closely; a replacement
            // box or another face's character does not come near them.
            EXPECT_NEAR(inkShown, inkExpected, inkExpected / 5)
                << ToUtf8(std::u16string_view(c.name));
        }
        SaveTestPicture(*list->viewport(), "editor", "button-dialog-icon-list");
        QTest::keyClick(list, Qt::Key_Escape);
        shown.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

} // namespace
