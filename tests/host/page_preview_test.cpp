// The design window's browser pane: the page `publish` writes, rendered by the
// engine off-screen (software rendering), following the bar's changes and the
// chosen screen width, with its drop-downs and phone menu working.
// A build without the engine (as the sanitizer build is: the engine is not
// built for them) has no pane to test.
#if LUMIVEX_WEBENGINE
#include "DesignWindowFixture.h"
#include "ModalSteps.h"
#include "host/BarFile.h"
#include "host/BarJson.h"
#include "host/design/BarDocument.h"
#include "host/design/DesignWindow.h"
#include "host/design/PagePreview.h"
#include "host/design/PageView.h"
#include "tests/EventLoopWait.h"

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QSplitter>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace fs = std::filesystem;

namespace {
// How long the engine may take to show a page on a loaded machine before a
// test gives up; the pane's speed is measured in bench/, not here.
constexpr int kPagePatience = 20000;

// Whether the phone header's toggle shows, and whether a drop-down list is open.
const QString kToggleShown = QStringLiteral(
    "String(getComputedStyle(document.querySelector('#Lumivex1 .navbar-toggle')).display "
    "!= 'none')");
const QString kDropDownShown =
    QStringLiteral("String(!!document.querySelector('#Lumivex1 .dropdown.open .dropdown-menu') && "
                   "getComputedStyle(document.querySelector('#Lumivex1 .dropdown.open "
                   ".dropdown-menu')).display == 'block')");

QColor ColourOf(std::uint32_t value) {
    return {static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
            static_cast<int>((value >> 16) & 0xFF)};
}

class PagePreviewTest : public DesignWindowFixture {
protected:
    PagePreviewTest() : DesignWindowFixture("preview") {}

    // Opens the window; F12 shows the pane, which the window remembers.
    void OpenWindowWithThePane(DesignSetup setup = {}) {
        OpenWindow(std::move(setup));
        if (!Pane().isVisible())
            Key(Qt::Key_F12);
        ASSERT_TRUE(Pane().isVisible());
    }

    PagePreview& Pane() { return Window().Preview(); }

    // Waits until the pane shows the page of the latest change.
    bool WaitForPage() {
        if (!Pane().Problem().isEmpty())
            return false;
        return RunEventsUntil([this] { return Pane().IsCurrent(); }, kPagePatience);
    }

    // Waits until the engine's picture at `point` of the page has `colour`.
    ::testing::AssertionResult WaitForColour(QPoint point, const QColor& colour) {
        QColor seen;
        const bool shown = RunEventsUntil(
            [&] {
                const QImage page = Pane().PageImage();
                if (page.isNull() || !page.rect().contains(point))
                    return false;
                seen = QColor(page.pixel(point));
                return seen == colour;
            },
            kPagePatience);
        if (shown)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the pane shows " << seen.name().toStdString() << " where "
               << colour.name().toStdString() << " belongs";
    }

    // Waits until the engine's picture of `area` (in the view's pixels) is no
    // longer what it was in `before`. The page's state changes before the
    // engine paints it: a test that reads the state and then the picture
    // waits for this in between.
    ::testing::AssertionResult WaitForPaintIn(QRect area, const QImage& before) {
        const bool painted = RunEventsUntil(
            [&] {
                const QImage now = Pane().PageImage();
                const QRect shown = area & now.rect() & before.rect();
                return !shown.isEmpty() && now.copy(shown) != before.copy(shown);
            },
            kPagePatience);
        if (painted)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the pane still shows what it showed before in " << area.x() << "," << area.y()
               << " " << area.width() << "x" << area.height();
    }

    // The bar's colours as its settings hold them.
    BarJson Json() { return BarBytesToJson(Document().PageBytes()); }

    // Runs JavaScript in the page and returns its result, which must be a string.
    QString Evaluate(const QString& script) {
        auto* view = qobject_cast<QWebEngineView*>(Pane().PageWidget());
        if (!view)
            return QStringLiteral("no page");
        QString result;
        bool done = false;
        view->page()->runJavaScript(script, [&](const QVariant& value) {
            result = value.toString();
            done = true;
        });
        if (!RunEventsUntil([&] { return done; }, kPagePatience))
            return QStringLiteral("no answer");
        return result;
    }

    // Where an element of the page stands in the engine's view.
    QRect ElementRect(const char* selector) {
        const QStringList parts =
            Evaluate(QStringLiteral("(function(){const e=document.querySelector('%1');"
                                    "if(!e)return '';const r=e.getBoundingClientRect();"
                                    "return [r.left,r.top,r.width,r.height].map(Math.round)"
                                    ".join(' ');})()")
                         .arg(QString::fromLatin1(selector)))
                .split(u' ', Qt::SkipEmptyParts);
        if (parts.size() != 4)
            return {};
        return {parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt()};
    }

    // A click as the user makes it, on the widget that takes the engine's input.
    void Click(QPoint point) {
        QWidget* view = Pane().PageWidget();
        QWidget* input = view->focusProxy() ? view->focusProxy() : view;
        QTest::mouseMove(input, point);
        QTest::mouseClick(input, Qt::LeftButton, Qt::NoModifier, point);
    }
};

// Properties, on the Style page: Tab from the font list reaches the bar's
// Background box, Space opens its palette (the bar's own colour is none of
// its cells), Left goes to the first cell, Right twice and Down to a colour
// of the second row, and Enter takes it; then OK.
void ChooseAnotherBackgroundColour() {
    ModalSteps steps({[](QWidget& sheet) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        for (int i = 0; i < 40 && QApplication::focusWidget()->accessibleName() !=
                                      QStringLiteral("Background:");
             ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget()->accessibleName(), QStringLiteral("Background:"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QWidget* palette = QApplication::activePopupWidget();
        ASSERT_NE(palette, nullptr) << "Space opened no palette";
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down})
            QTest::keyClick(palette, key);
        QTest::keyClick(palette, Qt::Key_Return);
        // Enter would open the box again, which has the focus: a click on OK.
        for (QPushButton* button : sheet.findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("OK"))
                QTest::mouseClick(button, Qt::LeftButton);
        }
    }});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::AltModifier);
}

TEST_F(PagePreviewTest, ThePaneShowsTheBarsNewColourAfterPropertiesAndFollowsUndoAndRedo) {
    OpenWindowWithThePane();
    ASSERT_TRUE(WaitForPage()) << Pane().Problem().toStdString();
    // A point of the second button's background (the first is the active one),
    // left of its text.
    const QRect button = ElementRect("#Lumivex1 .navbar-nav > li:nth-child(2) > a");
    ASSERT_FALSE(button.isEmpty());
    const QPoint point(button.left() + 4, button.center().y());
    const QColor before = ColourOf(Json().at("m_crBackground").get<std::uint32_t>());
    ASSERT_TRUE(WaitForColour(point, before)) << "the page's bar shows its background colour";

    ChooseAnotherBackgroundColour();
    const QColor after = ColourOf(Json().at("m_crBackground").get<std::uint32_t>());
    ASSERT_NE(after, before) << "the palette gave another colour";
    ASSERT_EQ(Json().at("m_crBackground").get<std::uint32_t>() >> 24, 0u) << "not transparent";
    EXPECT_TRUE(WaitForColour(point, after));
    SavePicture(Window(), "preview-new-colour");

    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(WaitForColour(point, before)) << "undo";
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(WaitForColour(point, after)) << "Ctrl+Y redoes";
    EXPECT_TRUE(Pane().Problem().isEmpty()) << Pane().Problem().toStdString();
}

TEST_F(PagePreviewTest, ThePaneIsAsWideAsTheScreenWidthAndShowsThePhoneHeaderAt480) {
    DesignSetup setup;
    setup.narrowerBreakpoints = {768, 480};
    OpenWindowWithThePane(setup);
    ASSERT_TRUE(WaitForPage()) << Pane().Problem().toStdString();
    EXPECT_EQ(Evaluate(QStringLiteral("String(window.innerWidth)")), QStringLiteral("1024"));
    EXPECT_EQ(Evaluate(kToggleShown), QStringLiteral("false"));

    Key(Qt::Key_3, Qt::ControlModifier);
    ASSERT_TRUE(WaitForPage());
    EXPECT_EQ(Pane().PageWidget()->width(), 480);
    EXPECT_EQ(Evaluate(QStringLiteral("String(window.innerWidth)")), QStringLiteral("480"));
    EXPECT_EQ(Evaluate(kToggleShown), QStringLiteral("true"));

    // A click on the toggle opens the phone menu with the buttons stacked.
    const QRect toggle = ElementRect("#Lumivex1 .navbar-toggle");
    ASSERT_FALSE(toggle.isEmpty());
    const QImage folded = Pane().PageImage();
    Click(toggle.center());
    EXPECT_TRUE(RunEventsUntil(
        [this] {
            return Evaluate(
                       QStringLiteral("String(document.querySelector('#Lumivex1 "
                                      ".Lumivex1-navbar-collapse').classList.contains('in'))")) ==
                   QStringLiteral("true");
        },
        kPagePatience))
        << "the phone menu opened";
    // The menu opens by sliding down; its first button shows once it is open.
    EXPECT_TRUE(WaitForPaintIn(
        ElementRect("#Lumivex1 .Lumivex1-navbar-collapse .navbar-nav > li:first-child"), folded));
    SavePicture(Window(), "preview-phone-menu");

    Key(Qt::Key_2, Qt::ControlModifier);
    ASSERT_TRUE(WaitForPage());
    EXPECT_EQ(Evaluate(QStringLiteral("String(window.innerWidth)")), QStringLiteral("768"));
}

TEST_F(PagePreviewTest, AClickOnAButtonWithItemsOpensItsDropDown) {
    OpenWindowWithThePane();
    ASSERT_TRUE(WaitForPage()) << Pane().Problem().toStdString();
    const QRect button = ElementRect("#Lumivex1 .dropdown-toggle");
    ASSERT_FALSE(button.isEmpty());
    EXPECT_EQ(Evaluate(kDropDownShown), QStringLiteral("false"));
    const QImage closed = Pane().PageImage();
    Click(button.center());
    EXPECT_TRUE(RunEventsUntil(
        [this] { return Evaluate(kDropDownShown) == QStringLiteral("true"); }, kPagePatience));
    EXPECT_TRUE(WaitForPaintIn(ElementRect("#Lumivex1 .dropdown.open .dropdown-menu"), closed));
    SavePicture(Window(), "preview-drop-down");
}

TEST_F(PagePreviewTest, F12HidesThePaneAndTheWindowRemembersItAndWhereItStands) {
    // The first window starts without the pane; OpenWindow's F12 showed it.
    OpenWindowWithThePane();
    auto* splitter = Window().findChild<QSplitter*>();
    ASSERT_NE(splitter, nullptr);
    EXPECT_EQ(splitter->orientation(), Qt::Vertical) << "below the drawing the first time";
    Key(Qt::Key_F12);
    EXPECT_FALSE(Pane().isVisible());

    ReopenWindow();
    EXPECT_FALSE(Pane().isVisible()) << "hidden, as the last window left it";
    Key(Qt::Key_F12);
    EXPECT_TRUE(Pane().isVisible());
    // View > Preview Beside, from the keyboard.
    QTest::keyClick(&Window(), Qt::Key_V, Qt::AltModifier);
    ASSERT_TRUE(RunEventsUntil([] { return QApplication::activePopupWidget() != nullptr; }));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_B);
    splitter = Window().findChild<QSplitter*>();
    EXPECT_EQ(splitter->orientation(), Qt::Horizontal);

    ReopenWindow();
    splitter = Window().findChild<QSplitter*>();
    EXPECT_TRUE(Pane().isVisible()) << "shown, as the last window left it";
    EXPECT_EQ(splitter->orientation(), Qt::Horizontal) << "beside, as the last window left it";
}

// The engine's page process can die (a refused sandbox, no memory): the pane
// then says so in one line, and the drawing, undo and saving go on.
TEST_F(PagePreviewTest, WhenTheEnginesPageProcessDiesThePaneSaysWhyAndTheWindowWorks) {
    OpenWindowWithThePane();
    ASSERT_TRUE(WaitForPage()) << Pane().Problem().toStdString();
    auto* view = qobject_cast<QWebEngineView*>(Pane().PageWidget());
    ASSERT_NE(view, nullptr);
    // The engine's own address that ends its page process, as a crash does.
    view->page()->load(QUrl(QStringLiteral("chrome://crash")));
    ASSERT_TRUE(RunEventsUntil([this] { return !Pane().Problem().isEmpty(); }, kPagePatience));
    const QString problem = Pane().Problem();
    EXPECT_TRUE(problem.startsWith(QStringLiteral("Page Preview stopped: ")))
        << problem.toStdString();
    EXPECT_FALSE(problem.contains(u'\n')) << "one line";
    EXPECT_EQ(Pane().PageWidget(), nullptr);

    const int width = Document().ObjectRect().width();
    Window().View().setFocus();
    Key(Qt::Key_Left);
    EXPECT_EQ(Document().ObjectRect().width(), width - 10);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Document().ObjectRect().width(), width);
    SavePicture(Window(), "preview-stopped");
}
} // namespace
#endif // LUMIVEX_WEBENGINE
