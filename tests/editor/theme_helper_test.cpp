// The visual-style stand-in: themed under a style that draws combo box arrows,
// one theme handle per helper, opened lazily and reused.
#include "editor/CThemeHelper.h"
#include "platform/gui/CDC.h"
#include "platform/gui/CWnd.h"
#include "platform/gui/GuiApplication.h"

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Exercises the theme helper against the real application style: when it opens a handle, when it
// draws and when it reports no theme. Each test calls EnsureGuiApplication first, because a
// QWidget needs a running application object. A theme must be opened before drawing has an effect.
// The style belongs to the whole process, so the test that changes it also puts it back.
TEST(ThemeHelper, OpensOneThemePerHelperAndReusesItForTheSameWindowAndClass) {
    EnsureGuiApplication();
    QWidget window;
    CWnd* wnd = CWnd::FromHandle(reinterpret_cast<HWND>(&window));
    CThemeHelper helper;
    ASSERT_TRUE(helper.IsAppThemed()) << QApplication::style()->name().toStdString();
    EXPECT_EQ(helper.GetOpenCount(), 0) << "nothing is opened before it is needed";
    const HTHEME first = helper.OpenThemeData(wnd, u"COMBOBOX");
    ASSERT_NE(first, nullptr);
    // The class name in another letter case gives the same handle, and closing with 1 keeps it for
    // the next call, so the count stays 1 after fifty rounds.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(helper.OpenThemeData(wnd, u"combobox"), first);
        helper.CloseThemeData(1);
    }
    EXPECT_EQ(helper.GetOpenCount(), 1);
    QWidget other;
    helper.OpenThemeData(CWnd::FromHandle(reinterpret_cast<HWND>(&other)), u"COMBOBOX");
    EXPECT_EQ(helper.GetOpenCount(), 2) << "another window opens its own";
    helper.CloseThemeData(0);
    helper.OpenThemeData(wnd, u"COMBOBOX");
    // The count is a running total of openings: it goes on to 3 after the close.
    EXPECT_EQ(helper.GetOpenCount(), 3);
}

TEST(ThemeHelper, DrawsTheDropDownButtonOnlyWithAnOpenTheme) {
    EnsureGuiApplication();
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    CDC dc(image);
    const RECT rect{10, 5, 27, 25};
    CThemeHelper helper;
    // The call reports success even with no theme open, so the pixel is what shows that nothing
    // was drawn.
    EXPECT_TRUE(helper.DrawThemeBackground(&dc, CP_DROPDOWNBUTTON, CBXS_NORMAL, &rect, nullptr));
    EXPECT_EQ(dc.GetPixel(18, 15), RGB(255, 255, 255)) << "no theme: nothing drawn";
    QWidget window;
    helper.OpenThemeData(CWnd::FromHandle(reinterpret_cast<HWND>(&window)), u"COMBOBOX");
    helper.DrawThemeBackground(&dc, CP_DROPDOWNBUTTON, CBXS_NORMAL, &rect, nullptr);
    int changed = 0;
    // Right and bottom are exclusive, so this looks at 17 by 20, or 340, pixels; how many change
    // depends on the style.
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            changed += dc.GetPixel(x, y) != RGB(255, 255, 255);
    EXPECT_GT(changed, 20);
    EXPECT_EQ(dc.GetPixel(5, 2), RGB(255, 255, 255)) << "nothing outside the rectangle";
    EXPECT_EQ(dc.GetPixel(30, 27), RGB(255, 255, 255));
}

TEST(ThemeHelper, TheClassicStyleIsNotThemed) {
    EnsureGuiApplication();
    QStyle* before = QApplication::style();
    // The name is copied now because setStyle deletes the previous application style, after which
    // the pointer must not be used.
    const QString name = before->name();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    CThemeHelper helper;
    EXPECT_FALSE(helper.IsAppThemed());
    QWidget window;
    // A non-fatal check lets the test reach the line that restores the style; leaving early would
    // keep the classic style for later tests.
    EXPECT_EQ(helper.OpenThemeData(CWnd::FromHandle(reinterpret_cast<HWND>(&window)), u"COMBOBOX"),
              nullptr);
    QApplication::setStyle(name);
    EXPECT_TRUE(CThemeHelper().IsAppThemed());
}
} // namespace
