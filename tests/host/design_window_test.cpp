// The design window of `lumivex edit`, driven through its real widgets with
// the real module loaded: the page view, the breakpoint selector, the bar's
// property sheet, undo and redo, the bar file, publishing and the manual.
#include "CliRun.h"
#include "DesignWindowFixture.h"
#include "ModalSteps.h"
#include "PublishedCss.h"
#include "host/BarFile.h"
#include "host/BarJson.h"
#include "host/design/BarDocument.h"
#include "host/design/DesignWindow.h"
#include "host/design/PageView.h"
#include "host/publish/PagePublisher.h"
#include "host/publish/SiteText.h"
#include "platform/gui/GuiApplication.h"
#include "tests/ButtonIconStyle.h"
#include "tests/ComboBoxSteps.h"
#include "tests/ScratchFolder.h"
#include "tests/ScreenDensity.h"
#include "tests/SettingsSandbox.h"
#include "tests/TestOutput.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {
// Catches what the window hands to the desktop to open (the published page,
// the manual), so no browser or reader starts.
class OpenedUrls : public QObject {
    Q_OBJECT

public:
    OpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;

public slots:
    void Open(const QUrl& url) { urls.append(url); }
};

std::vector<std::uint8_t> FileBytes(const fs::path& file) {
    const std::string bytes = ReadWholeFile(file);
    return {bytes.begin(), bytes.end()};
}

// Types `text` into a dialog's field and presses Enter once the running step
// is over, so that the windows Enter opens are answered by the steps that follow.
void TypeLater(QLineEdit* edit, const QString& text) {
    ASSERT_NE(edit, nullptr);
    QTimer::singleShot(0, edit, [edit, text] { TypeAndEnter(edit, text); });
}

// A message box's button texts, left to right.
QStringList ButtonTexts(QWidget& box) {
    QStringList texts;
    auto* buttons = box.findChild<QDialogButtonBox*>();
    if (!buttons)
        return texts;
    QList<QAbstractButton*> list = buttons->buttons();
    std::sort(list.begin(), list.end(),
              [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
    for (QAbstractButton* button : list)
        texts << button->text();
    return texts;
}

class DesignWindowTest : public DesignWindowFixture {
protected:
    DesignWindowTest() : DesignWindowFixture("design") {}

    // Properties, where Alt+R removes the selected button (ABOUT in a new
    // bar) and Enter is OK: a change the file keeps.
    void RemoveFirstButton() {
        ModalSteps steps({[](QWidget& sheet) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
            QTest::keyClick(&sheet, Qt::Key_Return);
        }});
        Window().EditProperties();
    }

    std::vector<std::uint8_t> Bytes() { return BarBytes(Document().Bar()); }
    BarJson Json() { return BarBytesToJson(Bytes()); }
    QSize ObjectSize() { return Document().ObjectRect().size(); }
    QString StatusLabel(const char* name) {
        auto* label = Window().statusBar()->findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("no status label %1").arg(name);
    }
    QString SizeStatus() { return StatusLabel("layoutStatus"); }
    // The window's layouts take a few passes over the events to settle after
    // a resize or a new text: the status line then asks for the height of its
    // rows at its width, and the status bar is no higher than it must be.
    ::testing::AssertionResult WaitForTheStatusLine() {
        QStatusBar& bar = *Window().statusBar();
        QWidget& line = *bar.findChild<QLabel*>(QStringLiteral("layoutStatus"))->parentWidget();
        const auto settled = [&] {
            return line.minimumHeight() == line.heightForWidth(line.width()) &&
                   line.height() >= line.minimumHeight() &&
                   bar.height() == bar.minimumSizeHint().height();
        };
        if (QTest::qWaitFor(settled, 5000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the status line is " << line.height() << " high, asks for "
               << line.minimumHeight() << ", its rows take " << line.heightForWidth(line.width())
               << "; the status bar is " << bar.height() << " high, needs "
               << bar.minimumSizeHint().height();
    }
    QString PropertiesStatus() { return StatusLabel("propertiesStatus"); }

    // Properties, where Ctrl+Tab shows the Style page with the font list
    // focused; Tab reaches the size list, where typing picks a size; Enter is OK.
    void ChooseFontSize(const QString& size) {
        ModalSteps steps({[&size](QWidget&) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), size);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }});
        Key(Qt::Key_Return, Qt::AltModifier);
    }

    // The height of the bar's first button as the page shows it: the rows of
    // its background colour below its top-left corner, which grow with the
    // font size.
    int DrawnRowHeight() {
        const QImage& page = View().PageImage();
        const qreal ratio = page.devicePixelRatio();
        const QRect object = Document().ObjectRect();
        const int x = static_cast<int>((object.left() + 2) * ratio);
        const int top = static_cast<int>((object.top() + 2) * ratio);
        const QRgb background = page.pixel(x, top);
        EXPECT_NE(background, qRgb(0xFF, 0xFF, 0xFF)) << "the first button has a background";
        int y = top;
        while (y < page.height() && page.pixel(x, y) == background)
            ++y;
        return static_cast<int>((y - top) / ratio);
    }
    bool TitleShowsUnsaved() {
        return Window().isWindowModified() &&
               Window().windowTitle().contains(QStringLiteral("[*]"));
    }

    // Whether the bar on the page shows the mobile look: the toggle's three
    // bars, 24 pixels wide, 2 high and 6 apart, in the text colour, where the
    // bar's settings place them.
    bool ShowsToggle() {
        const BarJson json = Json();
        const QRect object = Document().ObjectRect();
        const int rowHeight = json.at("m_nBarHeight").get<int>();
        const int left = object.left() + json.at("m_nBorderWidth").get<int>() +
                         json.at("m_nPaddingLeft").get<int>();
        const int top = object.top() + (rowHeight - 14) / 2;
        const auto text = json.at("m_crText").get<std::uint32_t>();
        const QColor colour(static_cast<int>(text & 0xFF), static_cast<int>((text >> 8) & 0xFF),
                            static_cast<int>((text >> 16) & 0xFF));
        const QImage& page = View().PageImage();
        for (int bar = 0; bar < 3; ++bar) {
            for (int y = top + 6 * bar; y < top + 6 * bar + 2; ++y) {
                for (int x = left; x < left + 24; ++x) {
                    if (page.pixelColor(x, y) != colour)
                        return false;
                }
            }
        }
        return true;
    }
};

TEST_F(DesignWindowTest, TheBarSwitchesToTheMobileLookExactlyAtItsBreakpoint) {
    OpenWindow();
    EXPECT_EQ(QApplication::focusWidget(), &View()) << "the page view has the keys at the start";
    EXPECT_EQ(ObjectSize().width(), 1024 - 2 * BarDocument::kObjectMargin);
    EXPECT_FALSE(ShowsToggle());
    EXPECT_TRUE(WaitForTheStatusLine());
    SavePicture(Window(), "window-desktop");

    // The default bar folds at 480 pixels: one pixel wider is the desktop look.
    Document().Resize({481, 0});
    EXPECT_FALSE(ShowsToggle());
    Key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(ObjectSize().width(), 480);
    EXPECT_TRUE(ShowsToggle());
    EXPECT_TRUE(
        SizeStatus().startsWith(QStringLiteral("480 \u00d7 %1 px").arg(ObjectSize().height())))
        << SizeStatus().toStdString();
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_FALSE(ShowsToggle());

    Document().Resize({375, 0});
    EXPECT_TRUE(WaitForTheStatusLine());
    SavePicture(Window(), "window-phone");
}

// Run again with QT_SCALE_FACTOR=2 (as DesignWindowTest.HighDensityScreen):
// the page then has two pixels for each of its own, so the bar stays sharp.
TEST_F(DesignWindowTest, ThePageHasAsManyPixelsAsTheScreenShows) {
    OpenWindow();
    const qreal ratio = ScreenDensity(View());
    const QImage& page = View().PageImage();
    EXPECT_EQ(page.devicePixelRatio(), ratio);
    EXPECT_EQ(page.deviceIndependentSize().toSize().width(), Document().PageWidth());
    EXPECT_EQ(View().sizeHint(), page.deviceIndependentSize().toSize() +
                                     QSize(2 * PageView::kPageInset, 2 * PageView::kPageInset));
    // The bar starts at its rectangle's top, in the screen's pixels.
    const QRect object = Document().ObjectRect();
    const int column = static_cast<int>(object.center().x() * ratio);
    int firstDrawn = -1;
    for (int y = 0; y < page.height() && firstDrawn < 0; ++y) {
        if (page.pixel(column, y) != qRgb(0xFF, 0xFF, 0xFF))
            firstDrawn = y;
    }
    EXPECT_EQ(firstDrawn, static_cast<int>(object.top() * ratio));
    if (ratio != 1.0)
        SavePicture(Window(), "window-desktop-high-density");
}

// Run again with QT_SCALE_FACTOR=2 (as DesignWindowTest.HighDensityScreen):
// the toolbar's Properties picture is then drawn with twice the module
// bitmap's pixels, none of them a blend of its colours, and its corners and
// triangle follow the outline at the finer pixels.
TEST_F(DesignWindowTest, ThePropertiesPictureHasThePixelsTheScreenHas) {
    OpenWindow();
    const qreal ratio = ScreenDensity(View());
    std::unique_ptr<BitmapData> bitmap(Module().Exports().GetToolbarBitmap());
    ASSERT_NE(bitmap, nullptr);
    std::set<QRgb> colours;
    for (std::size_t i = 0; i + 2 < bitmap->bgr.size(); i += 3)
        colours.insert(qRgb(bitmap->bgr[i + 2], bitmap->bgr[i + 1], bitmap->bgr[i]));

    auto* tools = Window().findChild<QToolBar*>(QStringLiteral("design"));
    ASSERT_NE(tools, nullptr);
    QAction* properties = nullptr;
    for (QAction* action : tools->actions()) {
        if (action->text() == QStringLiteral("&Properties..."))
            properties = action;
    }
    ASSERT_NE(properties, nullptr);
    const QImage picture = properties->icon().pixmap(QSize(16, 16), ratio).toImage();
    ASSERT_EQ(picture.size(), QSize(16, 16) * ratio);
    bool rounded = false;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            ASSERT_EQ(colours.count(picture.pixel(x, y) | 0xFF000000U), 1u)
                << "a blend at " << x << "," << y;
            const int block = static_cast<int>(ratio);
            rounded = rounded || picture.pixel(x, y) != picture.pixel(x - x % block, y - y % block);
        }
    }
    EXPECT_EQ(rounded, ratio > 1) << "the outline follows the finer pixels";

    // The button shows exactly that picture, pixel for pixel.
    const QImage button =
        tools->widgetForAction(properties)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage wanted = picture.convertToFormat(QImage::Format_RGB32);
    bool found = false;
    for (int top = 0; !found && top + wanted.height() <= button.height(); ++top) {
        for (int left = 0; !found && left + wanted.width() <= button.width(); ++left)
            found = button.copy(left, top, wanted.width(), wanted.height()) == wanted;
    }
    EXPECT_TRUE(found) << "the toolbar draws the picture unscaled";
    SavePicture(*tools, ratio > 1 ? "toolbar-high-density" : "toolbar");
}

TEST_F(DesignWindowTest, ArrowKeysResizeByTenAndWithShiftByOneEachAStepOfItsOwn) {
    OpenWindow();
    const QSize start = ObjectSize();
    struct Press {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QSize change;
    };
    const Press presses[] = {
        {Qt::Key_Left, Qt::NoModifier, {-10, 0}},  {Qt::Key_Left, Qt::ShiftModifier, {-1, 0}},
        {Qt::Key_Right, Qt::NoModifier, {10, 0}},  {Qt::Key_Down, Qt::NoModifier, {0, 10}},
        {Qt::Key_Down, Qt::ShiftModifier, {0, 1}}, {Qt::Key_Up, Qt::ShiftModifier, {0, -1}},
    };
    std::vector<QSize> sizes{start};
    for (const Press& press : presses) {
        Key(press.key, press.modifiers);
        EXPECT_EQ(ObjectSize(), sizes.back() + press.change) << press.key;
        sizes.push_back(ObjectSize());
    }
    EXPECT_FALSE(Window().isWindowModified())
        << "the file keeps no size, so saving changes nothing";
    // The height never goes under the bar's minimum, which it then follows.
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    EXPECT_EQ(ObjectSize().height(), Document().MinimumSize().height());
    sizes.push_back(ObjectSize());

    for (auto size = sizes.rbegin() + 1; size != sizes.rend(); ++size) {
        Key(Qt::Key_Z, Qt::ControlModifier);
        if (*size != *(size - 1)) {
            EXPECT_EQ(ObjectSize(), *size);
        }
    }
    EXPECT_EQ(ObjectSize(), start);
    EXPECT_FALSE(Window().isWindowModified());
}

TEST_F(DesignWindowTest, AHeldArrowKeyIsOneStepHoweverOftenItRepeats) {
    OpenWindow();
    Key(Qt::Key_Right);
    const QSize afterPress = ObjectSize();
    // The first press of a hold, then its repeats, as the window system sends them.
    const auto press = [this](bool repeat) {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(&View(), &event);
    };
    press(false);
    for (int repeat = 0; repeat < 5; ++repeat)
        press(true);
    EXPECT_EQ(ObjectSize(), afterPress - QSize(60, 0));

    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ObjectSize(), afterPress) << "one undo takes back the whole hold";
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ObjectSize(), afterPress - QSize(10, 0)) << "but not the press before it";
    Key(Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(ObjectSize(), afterPress - QSize(60, 0));
}

TEST_F(DesignWindowTest, DraggingTheRightHandleFollowsThePointerAndUndoesAsOneStep) {
    OpenWindow();
    const QRect object = Document().ObjectRect().translated(View().PageOrigin());
    const QPoint handle(object.right() + 1, object.center().y());
    QTest::mousePress(&View(), Qt::LeftButton, Qt::NoModifier, handle);
    for (int dx : {-100, -300, -520})
        QTest::mouseMove(&View(), handle + QPoint(dx, 40));
    EXPECT_EQ(ObjectSize().width(), object.width() - 520);
    EXPECT_EQ(ObjectSize().height(), object.height()) << "the right edge changes the width only";
    QTest::mouseRelease(&View(), Qt::LeftButton, Qt::NoModifier, handle + QPoint(-520, 40));
    EXPECT_TRUE(ShowsToggle());

    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ObjectSize(), object.size());
    EXPECT_FALSE(Document().UndoStack().canUndo());
}

// The walk through the window: 768 gets 12 points, the page keeps
// its 8, and 480, which has no size of its own, takes 768's; the drawing, the
// saved file and the published stylesheet all agree.
TEST_F(DesignWindowTest, EachScreenWidthKeepsItsOwnFontSizeAndANarrowerOneInheritsIt) {
    DesignSetup setup;
    setup.narrowerBreakpoints = {768, 480};
    const fs::path file = m_dir / "bar.lvx";
    OpenWindow(setup);
    Document().NewBarAt(file);
    auto* selector = Window().findChild<QComboBox*>();
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->accessibleName(), QStringLiteral("Screen width"));
    // A screen reader reads it by its label, its entry as the value.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(selector);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Screen width"));
    EXPECT_EQ(read->text(QAccessible::Value), selector->currentText());
    ASSERT_EQ(selector->count(), 3);
    EXPECT_EQ(selector->itemText(0), QStringLiteral("1024 px (page)"));
    EXPECT_EQ(selector->itemText(1), QStringLiteral("768 px"));
    const int pageRow = DrawnRowHeight();

    ChooseWithKeys(*selector, 1);
    EXPECT_EQ(Document().BreakpointKey(), 768);
    EXPECT_EQ(PropertiesStatus(), QStringLiteral("Properties set the font size for 768 px"));
    ChooseFontSize(QStringLiteral("12"));
    const int biggerRow = DrawnRowHeight();
    EXPECT_GT(biggerRow, pageRow) << "the 768 px page is drawn with 12 points";
    EXPECT_TRUE(TitleShowsUnsaved());

    // Back to the page: its own 8 points, drawn and stored.
    Key(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(PropertiesStatus(),
              QStringLiteral("Properties set the font size for 1024 px (page)"));
    EXPECT_EQ(DrawnRowHeight(), pageRow);
    EXPECT_EQ(Json().at("m_nFontSize"), 8);
    // 480 has no size of its own and shows 768's.
    Key(Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(Document().BreakpointKey(), 480);
    EXPECT_EQ(DrawnRowHeight(), biggerRow);
    EXPECT_EQ(Json().at("m_nFontSize"), 12);

    // Saved while 480 is current, the file holds the page's size.
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Window().isWindowModified());
    const BarJson saved = BarBytesToJson(FileBytes(file));
    EXPECT_EQ(saved.at("m_nFontSize"), 8);
    EXPECT_EQ(saved.at("m_mapBreakpointData"), BarJson({{"-1", "8"}, {"768", "12"}}))
        << saved.dump(2);
    // Choosing another width changes nothing the file holds.
    Key(Qt::Key_2, Qt::ControlModifier);
    EXPECT_FALSE(Window().isWindowModified());

    PublishRequest request;
    request.barFile = file;
    request.outDir = m_dir / "site";
    request.breakpoints = {768, 480};
    request.nodeModules = LUMIVEX_NODE_MODULES;
    PublishPage(Module(), request);
    const std::string css = ReadWholeFile(m_dir / "site/css/index.css");
    EXPECT_EQ(FontSizeIn(css, "@media (min-width: 769px)"), "11");
    EXPECT_EQ(FontSizeIn(css, "@media (min-width: 481px) and (max-width: 768px)"), "16");
    EXPECT_EQ(FontSizeIn(css, "@media (max-width: 480px)"), "16");

    // Undo at 768 takes the size back everywhere; the page's stays 8.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(DrawnRowHeight(), pageRow);
    EXPECT_EQ(BarBytesToJson(Document().PageBytes()).at("m_mapBreakpointData"),
              BarJson({{"-1", "8"}}));
}

// Sizes the page width set before: an earlier window kept them under the
// page width's own key, and Properties there keep doing so.
TEST_F(DesignWindowTest, ABarWithItsPageSizeUnderThePageWidthOpensWithThatSize) {
    auto old = Module().CreateObject();
    old->m_mapBreakpointData.SetAt(u"1024", u"14");
    old->m_mapBreakpointData.SetAt(u"768", u"12");
    old->m_nFontSize = 12;
    const fs::path file = m_dir / "old.lvx";
    SaveBarFile(*old, file);
    auto fresh = Module().CreateObject();
    fresh->m_nFontSize = 14;
    fresh->StoreBreakpointData();
    const fs::path reference = m_dir / "fourteen.lvx";
    SaveBarFile(*fresh, reference);

    DesignSetup setup;
    setup.narrowerBreakpoints = {768, 480};
    OpenWindow(setup, reference);
    const int fourteenRow = DrawnRowHeight();
    OpenWindow(setup, file);
    EXPECT_EQ(DrawnRowHeight(), fourteenRow);
    EXPECT_EQ(Json().at("m_nFontSize"), 14);
    Key(Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(Json().at("m_nFontSize"), 12) << "480 inherits 768's size";
    Key(Qt::Key_1, Qt::ControlModifier);
    ChooseFontSize(QStringLiteral("16"));
    const BarJson json = BarBytesToJson(Document().PageBytes());
    EXPECT_EQ(json.at("m_mapBreakpointData").at("1024"), "16") << json.dump(2);
    EXPECT_EQ(json.at("m_mapBreakpointData").at("-1"), "8") << json.dump(2);
    EXPECT_EQ(json.at("m_nFontSize"), 16);
}

// Stored sizes near the integer limits neither overflow the object's
// rectangle nor make the page an image larger than the screen.
TEST_F(DesignWindowTest, ABarAskingForAHugeSizeStaysOnAPageTheScreenCanShow) {
    struct Case {
        const char* what;
        std::function<void(CCorvidaExtension&)> set;
    };
    const Case cases[] = {
        {"top padding at the limit", [](CCorvidaExtension& bar) { bar.m_nPaddingTop = INT_MAX; }},
        {"top padding of a hundred million",
         [](CCorvidaExtension& bar) { bar.m_nPaddingTop = 100'000'000; }},
        {"paddings and border at the limits",
         [](CCorvidaExtension& bar) {
             bar.m_nPaddingTop = INT_MAX;
             bar.m_nPaddingBottom = INT_MAX;
             bar.m_nPaddingLeft = INT_MAX;
             bar.m_nBorderWidth = INT_MAX;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto huge = Module().CreateObject();
        c.set(*huge);
        const fs::path file = m_dir / "huge.lvx";
        SaveBarFile(*huge, file);
        OpenWindow({}, file);
        const QRect object = Document().ObjectRect();
        EXPECT_GT(object.height(), 0);
        EXPECT_LE(object.height(), BarDocument::kMaxObjectHeight);
        const QImage& page = View().PageImage();
        ASSERT_FALSE(page.isNull());
        EXPECT_LE(page.deviceIndependentSize().height(),
                  std::max(View().screen()->size().height(), PageView::kMinimumPageHeight));
        EXPECT_EQ(page.deviceIndependentSize().width(), Document().PageWidth());
        // Still a window to work in: a resize and a save.
        Key(Qt::Key_Down);
        Key(Qt::Key_Right);
        Key(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(LoadBarFile(Module(), file)->m_nPaddingTop, huge->m_nPaddingTop);
    }
}

// The page is as wide as the chosen screen width, the bar keeps its share of
// it, and the status line says which layout shows.
TEST_F(DesignWindowTest, ThePageIsAsWideAsTheChosenScreenWidth) {
    DesignSetup setup;
    setup.narrowerBreakpoints = {768, 480};
    OpenWindow(setup);
    const int height = ObjectSize().height();
    EXPECT_EQ(
        SizeStatus(),
        QStringLiteral("984 \u00d7 %1 px \u00b7 page 1024 px \u00b7 desktop layout").arg(height));
    EXPECT_FALSE(ShowsToggle());

    struct Step {
        Qt::Key key;
        int page;
        int width;
        bool phone;
    };
    for (const Step& step : {Step{Qt::Key_2, 768, 728, false}, Step{Qt::Key_3, 480, 440, true},
                             Step{Qt::Key_1, 1024, 984, false}}) {
        Key(step.key, Qt::ControlModifier);
        SCOPED_TRACE(step.page);
        EXPECT_EQ(View().PageImage().deviceIndependentSize().toSize().width(), step.page);
        EXPECT_EQ(ObjectSize().width(), step.width);
        EXPECT_EQ(ShowsToggle(), step.phone);
        const QString layout = step.phone ? QStringLiteral("phone layout (the bar folds at 480 px)")
                                          : QStringLiteral("desktop layout");
        EXPECT_EQ(SizeStatus(), QStringLiteral("%1 \u00d7 %2 px \u00b7 page %3 px \u00b7 %4")
                                    .arg(step.width)
                                    .arg(ObjectSize().height())
                                    .arg(step.page)
                                    .arg(layout));
        if (step.page == 480) {
            EXPECT_TRUE(WaitForTheStatusLine());
            SavePicture(Window(), "window-480");
        }
    }

    // Narrowed by 100 pixels on the 480 px page, the bar keeps that share of
    // the room between the margins on the page's own width.
    Key(Qt::Key_3, Qt::ControlModifier);
    for (int i = 0; i < 10; ++i)
        Key(Qt::Key_Left);
    EXPECT_EQ(ObjectSize().width(), 340);
    Key(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(ObjectSize().width(), 760); // 340 / 440 of 984
    Key(Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(ObjectSize().width(), 340);
    EXPECT_FALSE(Window().isWindowModified()) << "the object's size is not in the file";
}

// Whether the label shows its whole text: the text, wrapped where the label
// wraps, fits in it, and nothing around it cuts the label off.
::testing::AssertionResult ReadsWhole(QLabel& label) {
    const QRect room = label.contentsRect();
    const int flags = label.wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    const QRect text = label.fontMetrics().boundingRect(room, flags, label.text());
    if (text.width() > room.width() || text.height() > room.height())
        return ::testing::AssertionFailure()
               << "\"" << label.text().toStdString() << "\" needs " << text.width() << " x "
               << text.height() << ", has " << room.width() << " x " << room.height();
    if (label.visibleRegion().boundingRect() != label.rect())
        return ::testing::AssertionFailure()
               << "\"" << label.text().toStdString() << "\" is cut off: it shows "
               << label.visibleRegion().boundingRect().width() << " of " << label.width();
    return ::testing::AssertionSuccess();
}

// Every label of the status line, the message with them, reads whole at every
// width the window takes, from its narrowest to a wide one.
TEST_F(DesignWindowTest, TheStatusLineReadsWholeAtEveryWidthTheWindowTakes) {
    DesignSetup setup;
    setup.narrowerBreakpoints = {768, 480};
    const fs::path file = m_dir / "a-bar-with-a-rather-long-name-for-the-status-line.lvx";
    OpenWindow(setup);
    Document().NewBarAt(file);
    Key(Qt::Key_3, Qt::ControlModifier);
    Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(Window().statusBar()->currentMessage().startsWith(QStringLiteral("Saved ")));
    const QStringList names = {QStringLiteral("statusMessage"), QStringLiteral("checksStatus"),
                               QStringLiteral("propertiesStatus"), QStringLiteral("layoutStatus")};
    const int narrowest = Window().minimumSizeHint().width();
    for (const int width : {narrowest, 480, 640, 1088, 1600}) {
        SCOPED_TRACE(width);
        Window().resize(width, 560);
        EXPECT_EQ(Window().width(), std::max(width, narrowest));
        const auto allReadWhole = [&] {
            for (const QString& name : names) {
                auto* label = Window().statusBar()->findChild<QLabel*>(name);
                if (!label)
                    return ::testing::AssertionFailure() << "no label " << name.toStdString();
                if (!label->isVisible())
                    return ::testing::AssertionFailure() << name.toStdString() << " is hidden";
                if (const auto whole = ReadsWhole(*label); !whole)
                    return whole;
            }
            return ::testing::AssertionSuccess();
        };
        // The window's layouts take a few passes over the events to settle:
        // the status bar ends as high as its rows.
        EXPECT_TRUE(WaitForTheStatusLine());
        EXPECT_TRUE(allReadWhole());
        // The message in full where a part of it is cut short.
        EXPECT_EQ(Window().statusBar()->findChild<QLabel*>(names[0])->toolTip(),
                  Window().statusBar()->currentMessage());
        if (width == narrowest || width == 480 || width == 1088)
            SavePicture(Window(), "status-line-" + std::to_string(width == narrowest ? 0 : width));
    }
}

TEST_F(DesignWindowTest, UndoAfterPropertiesRestoresTheExactBytesAndRedoReappliesThem) {
    OpenWindow();
    const std::vector<std::uint8_t> before = Bytes();
    {
        // Alt+R removes ABOUT, the selected button; Enter is OK.
        ModalSteps steps({[](QWidget& sheet) {
            EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Lumivex"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }});
        Window().EditProperties();
    }
    const std::vector<std::uint8_t> after = Bytes();
    ASSERT_NE(after, before);
    EXPECT_EQ(Json().at("m_aButtons").size(), 4u);

    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Bytes(), before);
    EXPECT_FALSE(Window().isWindowModified());
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Bytes(), after);
    EXPECT_TRUE(TitleShowsUnsaved());
}

TEST_F(DesignWindowTest, ADoubleClickOnTheBarOpensItsPropertiesAndCancelChangesNothing) {
    OpenWindow();
    const std::vector<std::uint8_t> before = Bytes();
    int opened = 0;
    {
        ModalSteps steps({[&opened](QWidget&) {
            ++opened;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }});
        const QPoint inside = Document().ObjectRect().translated(View().PageOrigin()).center();
        QTest::mouseDClick(&View(), Qt::LeftButton, Qt::NoModifier, inside);
    }
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Bytes(), before);
    EXPECT_FALSE(Document().UndoStack().canUndo());
    EXPECT_FALSE(Window().isWindowModified());
}

TEST_F(DesignWindowTest, SaveReplacesTheFileWholeThroughARename) {
    const fs::path bar = m_dir / "bar.lvx";
    BarDocument(Module(), {}).SaveAs(bar);
    OpenWindow({}, bar);
    struct stat original {};
    ASSERT_EQ(::stat(bar.c_str(), &original), 0);
    RemoveFirstButton();
    EXPECT_TRUE(TitleShowsUnsaved());
    EXPECT_TRUE(Window().windowTitle().startsWith(QStringLiteral("bar.lvx")));
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Window().isWindowModified());

    struct stat saved {};
    ASSERT_EQ(::stat(bar.c_str(), &saved), 0);
    EXPECT_NE(saved.st_ino, original.st_ino) << "a new file renamed over the old one";
    const std::string bytes = ReadWholeFile(bar);
    const std::vector<std::uint8_t> expected = Bytes();
    EXPECT_EQ(bytes, std::string(expected.begin(), expected.end()));
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1)
        << "no temporary file is left";
    EXPECT_EQ(LoadBarFile(Module(), bar)->GetURLCount(), Document().Bar().GetURLCount());

    // "Saved" stays only while the bar is as saved: a change, or an undo,
    // takes it away; a resize, which the file does not keep, leaves it.
    const QString savedMessage =
        QStringLiteral("Saved %1").arg(QString::fromStdString(bar.string()));
    EXPECT_EQ(Window().statusBar()->currentMessage(), savedMessage);
    Key(Qt::Key_Left);
    EXPECT_EQ(Window().statusBar()->currentMessage(), savedMessage);
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(TitleShowsUnsaved());
    EXPECT_EQ(Window().statusBar()->currentMessage(), QString());
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Window().statusBar()->currentMessage(), savedMessage);
    RemoveFirstButton();
    EXPECT_EQ(Window().statusBar()->currentMessage(), QString());
}

TEST_F(DesignWindowTest, AFailedSaveSaysWhyAndKeepsTheChangesUnsaved) {
    const fs::path bar = m_dir / "bar.lvx";
    BarDocument(Module(), {}).SaveAs(bar);
    OpenWindow({}, bar);
    RemoveFirstButton();
    // Meanwhile a folder has taken the file's place: no file can be renamed over it.
    fs::remove(bar);
    fs::create_directories(bar);
    Write("bar.lvx/kept", "kept");
    QString message;
    {
        ModalSteps steps({[&message](QWidget& box) {
            message = MessageText(box);
            Press(box, QMessageBox::Ok);
        }});
        Key(Qt::Key_S, Qt::ControlModifier);
    }
    EXPECT_EQ(message, QStringLiteral("bar.lvx cannot be saved (is a directory)."));
    EXPECT_EQ(Window().statusBar()->currentMessage(), message);
    EXPECT_TRUE(TitleShowsUnsaved());
    EXPECT_EQ(ReadWholeFile(bar / "kept"), "kept");
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1)
        << "no temporary file is left";
}

// Another program's write of the bar file: over its bytes, or a new file
// renamed over it as editors save.
enum class OtherWrite { InPlace, ByRename };

void WriteAsAnotherProgram(const fs::path& bar, OtherWrite how) {
    const std::string theirs = "another program's bar";
    if (how == OtherWrite::InPlace) {
        std::ofstream(bar, std::ios::binary | std::ios::trunc) << theirs;
        return;
    }
    const fs::path temp = bar.parent_path() / "theirs.tmp";
    std::ofstream(temp, std::ios::binary) << theirs;
    fs::rename(temp, bar);
}

TEST_F(DesignWindowTest, SaveAsksBeforeOverwritingWhatAnotherProgramWrote) {
    const fs::path bar = m_dir / "bar.lvx";
    const fs::path other = m_dir / "mine.lvx";
    // What the user answers, with the keys a user presses.
    struct Case {
        const char* answer;
        OtherWrite how;
        std::function<void(QWidget&)> press;
        bool overwrites;
        bool savesAs;
    };
    const auto key = [](Qt::Key which, Qt::KeyboardModifiers modifiers) {
        return [which, modifiers](QWidget& box) { QTest::keyClick(&box, which, modifiers); };
    };
    const Case cases[] = {
        {"Overwrite", OtherWrite::InPlace, key(Qt::Key_O, Qt::AltModifier), true, false},
        {"Overwrite", OtherWrite::ByRename, key(Qt::Key_O, Qt::AltModifier), true, false},
        {"Cancel", OtherWrite::ByRename, key(Qt::Key_Escape, Qt::NoModifier), false, false},
        {"Save As (the default)", OtherWrite::InPlace, key(Qt::Key_Return, Qt::NoModifier), false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        fs::remove(other);
        BarDocument(Module(), {}).SaveAs(bar);
        OpenWindow({}, bar);
        RemoveFirstButton();
        WriteAsAnotherProgram(bar, c.how);
        QString question;
        std::deque<ModalSteps::Step> steps{[&question, &c](QWidget& box) {
            question = MessageText(box);
            c.press(box);
        }};
        if (c.savesAs) {
            steps.emplace_back([&other](QWidget& dialog) {
                ASSERT_NE(qobject_cast<QFileDialog*>(&dialog), nullptr);
                TypeAndEnter(dialog.findChild<QLineEdit*>("fileNameEdit"),
                             QString::fromStdString(other.string()));
            });
        }
        {
            ModalSteps answers(std::move(steps));
            Key(Qt::Key_S, Qt::ControlModifier);
        }
        EXPECT_EQ(
            question,
            QStringLiteral("bar.lvx was changed by another program. Overwrite it, or Save As?"));
        const std::vector<std::uint8_t> ours = Document().PageBytes();
        EXPECT_EQ(FileBytes(bar) == ours, c.overwrites);
        EXPECT_EQ(ReadWholeFile(bar) == "another program's bar", !c.overwrites);
        EXPECT_EQ(fs::exists(other) && FileBytes(other) == ours, c.savesAs);
        EXPECT_EQ(TitleShowsUnsaved(), !c.overwrites && !c.savesAs);
        if (c.overwrites || c.savesAs) {
            // Saved now: the next save asks nothing.
            RemoveFirstButton();
            Key(Qt::Key_S, Qt::ControlModifier);
            EXPECT_FALSE(TitleShowsUnsaved());
        }
    }
}

TEST_F(DesignWindowTest, AReadOnlyBarIsLeftAsItIsAndSaveAsIsOffered) {
    const fs::path bar = m_dir / "bar.lvx";
    const fs::path other = m_dir / "copy.lvx";
    BarDocument(Module(), {}).SaveAs(bar);
    const std::string before = ReadWholeFile(bar);
    ASSERT_EQ(::chmod(bar.c_str(), 0444), 0);
    for (const bool savesAs : {false, true}) {
        SCOPED_TRACE(savesAs);
        OpenWindow({}, bar);
        RemoveFirstButton();
        QString question;
        std::deque<ModalSteps::Step> steps{[&question, savesAs](QWidget& box) {
            question = MessageText(box);
            if (savesAs)
                QTest::keyClick(&box, Qt::Key_A, Qt::AltModifier);
            else
                Press(box, QMessageBox::Cancel);
        }};
        if (savesAs) {
            steps.emplace_back([&other](QWidget& dialog) {
                TypeAndEnter(dialog.findChild<QLineEdit*>("fileNameEdit"),
                             QString::fromStdString(other.string()));
            });
        }
        {
            ModalSteps answers(std::move(steps));
            Key(Qt::Key_S, Qt::ControlModifier);
        }
        EXPECT_EQ(question,
                  QStringLiteral("bar.lvx is read-only. Save the bar under another name?"));
        EXPECT_EQ(ReadWholeFile(bar), before);
        EXPECT_EQ(fs::status(bar).permissions(), fs::perms(0444));
        EXPECT_EQ(fs::exists(other), savesAs);
        EXPECT_EQ(TitleShowsUnsaved(), !savesAs);
    }
    EXPECT_EQ(Document().File(), other);
}

// Save As has the desktop's key, which the File menu shows on its line:
// Ctrl+Shift+S opens the dialog, and the bar goes under the name typed there,
// the file it came from left as it was.
TEST_F(DesignWindowTest, CtrlShiftSSavesAsAndTheFileMenuShowsTheKey) {
    const fs::path bar = m_dir / "bar.lvx";
    const fs::path copy = m_dir / "copy.lvx";
    BarDocument(Module(), {}).SaveAs(bar);
    const std::string before = ReadWholeFile(bar);
    OpenWindow({}, bar);

    Key(Qt::Key_F, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "Alt+F opens the File menu";
    SavePicture(*menu, "file-menu");
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(list, nullptr);
    QString shown;
    for (int i = 0; i < list->childCount(); ++i) {
        if (list->child(i)->text(QAccessible::Name) == QStringLiteral("Save As..."))
            shown = list->child(i)->text(QAccessible::Accelerator);
    }
    EXPECT_EQ(shown.toStdString(), "Ctrl+Shift+S");
    QTest::keyClick(menu, Qt::Key_Escape);
    if (QApplication::activePopupWidget())
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);

    RemoveFirstButton();
    QString title;
    {
        ModalSteps steps({[&title, &copy](QWidget& dialog) {
            ASSERT_NE(qobject_cast<QFileDialog*>(&dialog), nullptr);
            title = dialog.windowTitle();
            TypeAndEnter(dialog.findChild<QLineEdit*>("fileNameEdit"),
                         QString::fromStdString(copy.string()));
        }});
        Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    }
    EXPECT_EQ(title.toStdString(), "Save Bar As");
    EXPECT_EQ(Document().File(), copy);
    EXPECT_EQ(FileBytes(copy), Document().PageBytes());
    EXPECT_EQ(ReadWholeFile(bar), before);
    EXPECT_FALSE(TitleShowsUnsaved());
    EXPECT_TRUE(Window().windowTitle().startsWith(QStringLiteral("copy.lvx")))
        << Window().windowTitle().toStdString();
}

TEST_F(DesignWindowTest, SaveThroughALinkWritesTheLinkedBarAndKeepsItsMode) {
    fs::create_directories(m_dir / "real");
    const fs::path real = m_dir / "real" / "bar.lvx";
    const fs::path link = m_dir / "bar.lvx";
    BarDocument(Module(), {}).SaveAs(real);
    ASSERT_EQ(::chmod(real.c_str(), 0600), 0);
    fs::create_symlink("real/bar.lvx", link);
    OpenWindow({}, link);
    RemoveFirstButton();
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(TitleShowsUnsaved());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(FileBytes(real), Document().PageBytes());
    EXPECT_EQ(fs::status(real).permissions(), fs::perms(0600));
    // A second save finds the file as the first one left it.
    RemoveFirstButton();
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(TitleShowsUnsaved());
    EXPECT_EQ(FileBytes(real), Document().PageBytes());
}

TEST_F(DesignWindowTest, ClosingWithChangesAsksAndCancelSaveAndDiscardDoWhatTheySay) {
    const fs::path bar = m_dir / "bar.lvx";
    BarDocument(Module(), {}).SaveAs(bar);
    const std::string before = ReadWholeFile(bar);

    struct Case {
        QMessageBox::StandardButton answer;
        bool closes;
        bool saves;
    };
    for (const Case& c :
         {Case{QMessageBox::Cancel, false, false}, Case{QMessageBox::Discard, true, false},
          Case{QMessageBox::Save, true, true}}) {
        OpenWindow({}, bar);
        RemoveFirstButton();
        QString question;
        {
            ModalSteps steps({[&question, &c](QWidget& box) {
                if (c.answer == QMessageBox::Cancel)
                    SavePicture(box, "unsaved-changes");
                question = MessageText(box);
                Press(box, c.answer);
            }});
            Key(Qt::Key_Q, Qt::ControlModifier);
        }
        EXPECT_EQ(question, QStringLiteral("Save the changes to bar.lvx?"));
        EXPECT_EQ(Window().isVisible(), !c.closes) << c.answer;
        EXPECT_EQ(ReadWholeFile(bar) != before, c.saves) << c.answer;
    }
    // Unchanged, the window closes without asking.
    OpenWindow({}, bar);
    Window().close();
    EXPECT_FALSE(Window().isVisible());
}

TEST_F(DesignWindowTest, TheUnsavedQuestionAndThePublishDialogHaveTextButtonsWithMnemonics) {
    // On a desktop whose style puts pictures on standard buttons.
    const ButtonIconStyle icons;
    OpenedUrls opened;
    OpenWindow();
    RemoveFirstButton();
    // The Publish dialog; Alt+C is Cancel.
    {
        ModalSteps steps({[](QWidget& dialog) {
            SavePicture(dialog, "publish-dialog-buttons");
            EXPECT_EQ(ButtonsWithIcons(dialog), QStringList());
            EXPECT_EQ(ButtonsWithoutMnemonics(dialog), QStringList());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        }});
        Key(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    }
    EXPECT_TRUE(opened.urls.isEmpty()) << "cancelled: nothing published";
    // Closing asks about the changes; Alt+C keeps the window, Alt+D closes it
    // without saving.
    for (const Qt::Key key : {Qt::Key_C, Qt::Key_D}) {
        OpenWindow();
        RemoveFirstButton();
        ModalSteps steps({[key](QWidget& box) {
            if (key == Qt::Key_C)
                SavePicture(box, "unsaved-changes-buttons");
            EXPECT_EQ(ButtonsWithIcons(box), QStringList());
            EXPECT_EQ(ButtonsWithoutMnemonics(box), QStringList());
            QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        }});
        Key(Qt::Key_Q, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(Window().isVisible(), key == Qt::Key_C);
    }
}

TEST_F(DesignWindowTest, OpenRefusesADamagedFileAndKeepsTheBarAsItWas) {
    OpenWindow();
    RemoveFirstButton();
    const std::vector<std::uint8_t> before = Bytes();
    Write("damaged.lvx", std::string("\x65\x00\x00\x00\x01\x00", 6));
    QString message;
    {
        ModalSteps steps({[](QWidget& box) { Press(box, QMessageBox::Discard); },
                          [this](QWidget& dialog) {
                              // The file's name typed into the dialog's name field.
                              ASSERT_NE(qobject_cast<QFileDialog*>(&dialog), nullptr);
                              TypeAndEnter(
                                  dialog.findChild<QLineEdit*>("fileNameEdit"),
                                  QString::fromStdString((m_dir / "damaged.lvx").string()));
                          },
                          [&message](QWidget& box) {
                              message = MessageText(box);
                              Press(box, QMessageBox::Ok);
                          }});
        Key(Qt::Key_O, Qt::ControlModifier);
    }
    EXPECT_EQ(message, QStringLiteral(
                           "damaged.lvx is not a Lumivex bar, or it is damaged (it ends early)."));
    EXPECT_EQ(Bytes(), before);
    EXPECT_FALSE(Document().File().has_value());
    EXPECT_TRUE(Window().windowTitle().startsWith(QStringLiteral("Untitled")));
}

TEST_F(DesignWindowTest, PublishWritesThePageOpensItAndAFailureChangesNothing) {
    OpenedUrls opened;
    OpenWindow();
    const fs::path out = m_dir / "site";
    {
        ModalSteps steps({[&out](QWidget& dialog) {
            SavePicture(dialog, "publish-dialog");
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Publish"));
            auto* folder = dialog.findChild<QLineEdit*>();
            ASSERT_NE(folder, nullptr);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(folder);
            ASSERT_NE(accessible, nullptr);
            EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Folder"));
            EXPECT_EQ(folder->text().toStdString(),
                      (fs::path(QDir::homePath().toStdString()) / "lumivex-site").string());
            TypeAndEnter(folder, QString::fromStdString(out.string()));
        }});
        Key(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    }
    ASSERT_TRUE(fs::is_regular_file(out / "index.html"))
        << Window().statusBar()->currentMessage().toStdString();
    EXPECT_NE(ReadWholeFile(out / "index.html").find("Lumivex1"), std::string::npos);
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls[0],
              QUrl::fromLocalFile(QString::fromStdString((out / "index.html").string())));
    EXPECT_EQ(Window().statusBar()->currentMessage().toStdString(),
              "Published " + (out / "index.html").string());

    // A page the designer wrote by hand is replaced only when the designer
    // says so: the question names the files, Cancel goes back to the dialog
    // with nothing changed, and Replace publishes over them.
    const fs::path own = m_dir / "own";
    fs::create_directories(own / "css");
    Write("own/index.html", "<p>mine</p>");
    Write("own/css/index.css", "p{}");
    Write("own/notes.txt", "mine");
    const auto ownFiles = [&own] {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(own)) {
            if (entry.is_regular_file())
                files[fs::relative(entry.path(), own).string()] = ReadWholeFile(entry.path());
        }
        return files;
    };
    const auto before = ownFiles();
    QString question;
    QString folderShown;
    {
        ModalSteps steps(
            {[&own, &out](QWidget& dialog) {
                 // The dialog offers the folder published last.
                 auto* folder = dialog.findChild<QLineEdit*>();
                 ASSERT_NE(folder, nullptr);
                 EXPECT_EQ(folder->text().toStdString(), out.string());
                 // Enter once this step is over: the question opens over the dialog.
                 TypeLater(folder, QString::fromStdString(own.string()));
             },
             [&question](QWidget& box) {
                 question = MessageText(box);
                 EXPECT_EQ(ButtonsWithoutMnemonics(box), QStringList());
                 EXPECT_EQ(ButtonTexts(box),
                           QStringList({QStringLiteral("&Replace"), QStringLiteral("&Cancel")}));
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
             },
             [&folderShown](QWidget& dialog) {
                 EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Publish"));
                 folderShown = dialog.findChild<QLineEdit*>()->text();
                 QTest::keyClick(&dialog, Qt::Key_Escape);
             }});
        Window().PublishBar();
    }
    EXPECT_TRUE(question.contains(QString::fromStdString(own.string()))) << question.toStdString();
    for (const char* named : {"\nindex.html", "\ncss/index.css"})
        EXPECT_TRUE(question.contains(QString::fromLatin1(named))) << named;
    EXPECT_FALSE(question.contains(QStringLiteral("notes.txt"))) << "the page leaves it alone";
    EXPECT_FALSE(question.contains(QStringLiteral("--force")));
    EXPECT_EQ(folderShown.toStdString(), own.string()) << "Cancel went back to the dialog";
    EXPECT_EQ(ownFiles(), before);
    EXPECT_EQ(opened.urls.size(), 1);

    {
        ModalSteps steps(
            {[&own](QWidget& dialog) {
                 TypeLater(dialog.findChild<QLineEdit*>(), QString::fromStdString(own.string()));
             },
             [](QWidget&) {
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
             }});
        Window().PublishBar();
    }
    EXPECT_NE(ReadWholeFile(own / "index.html").find("Lumivex1"), std::string::npos);
    EXPECT_NE(ReadWholeFile(own / "css/index.css"), "p{}");
    EXPECT_EQ(ReadWholeFile(own / "notes.txt"), "mine");
    ASSERT_EQ(opened.urls.size(), 2);
    EXPECT_EQ(opened.urls[1],
              QUrl::fromLocalFile(QString::fromStdString((own / "index.html").string())));

    // A folder that cannot take the page: the message says why over the
    // dialog, which stays open for another folder.
    Write("a-file", "not a folder");
    const fs::path again = m_dir / "again";
    QString message;
    {
        ModalSteps steps({[this](QWidget& dialog) {
                              TypeLater(dialog.findChild<QLineEdit*>(),
                                        QString::fromStdString((m_dir / "a-file").string()));
                          },
                          [&message](QWidget& box) {
                              message = MessageText(box);
                              Press(box, QMessageBox::Ok);
                          },
                          [&again](QWidget& dialog) {
                              TypeLater(dialog.findChild<QLineEdit*>(),
                                        QString::fromStdString(again.string()));
                          }});
        Window().PublishBar();
    }
    EXPECT_TRUE(message.startsWith(QStringLiteral("Not published: "))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("a-file"))) << message.toStdString();
    EXPECT_EQ(ReadWholeFile(m_dir / "a-file"), "not a folder");
    EXPECT_TRUE(fs::is_regular_file(again / "index.html"));
    EXPECT_EQ(opened.urls.size(), 3);

    // Escape leaves the dialog and publishes nothing.
    fs::remove_all(out);
    {
        ModalSteps steps({[](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }});
        Window().PublishBar();
    }
    EXPECT_FALSE(fs::exists(out));
    EXPECT_EQ(opened.urls.size(), 3);
}

TEST_F(DesignWindowTest, PublishCountsItsWarningsInPlainEnglish) {
    // Buttons whose icons do not exist: each one is a warning when publishing.
    struct Case {
        int unknownIcons;
        const char* counted;
    };
    for (const Case& c : {Case{1, " with 1 warning"}, Case{2, " with 2 warnings"}}) {
        SCOPED_TRACE(c.unknownIcons);
        OpenedUrls opened;
        BarDocument fresh(Module(), {});
        const BarJson defaults = BarBytesToJson(BarBytes(fresh.Bar()));
        BarJson json = defaults;
        for (int i = 0; i < c.unknownIcons; ++i)
            json["m_aButtons"][static_cast<std::size_t>(i)]["m_strIcon"] = "no-such-icon";
        const fs::path bar = m_dir / "warned.lvx";
        WriteBarFile(BarJsonToBytes(json, defaults), bar);
        OpenWindow({}, bar);
        const fs::path out = m_dir / ("site" + std::to_string(c.unknownIcons));
        QString warned;
        {
            ModalSteps steps({[&out](QWidget& dialog) {
                                  TypeAndEnter(dialog.findChild<QLineEdit*>(),
                                               QString::fromStdString(out.string()));
                              },
                              [&warned](QWidget& box) {
                                  warned = MessageText(box);
                                  EXPECT_EQ(ButtonsWithoutMnemonics(box), QStringList());
                                  Press(box, QMessageBox::Ok);
                              }});
            Key(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        }
        EXPECT_EQ(warned.count(QStringLiteral("no-such-icon")), c.unknownIcons)
            << warned.toStdString();
        EXPECT_EQ(Window().statusBar()->currentMessage().toStdString(),
                  "Published " + (out / "index.html").string() + c.counted);
    }
}

TEST_F(DesignWindowTest, PublishingIntoTheCurrentFolderKeepsTheWindowAndTheFolder) {
    OpenedUrls opened;
    OpenWindow();
    const fs::path out = m_dir / "site";
    fs::create_directories(out);
    Write("site/notes.txt", "mine");
    const fs::path before = fs::current_path();
    fs::current_path(out);
    // Twice: the first publish makes the page, the second, into ".", replaces it.
    for (const std::string& typed : {out.string(), std::string(".")}) {
        SCOPED_TRACE(typed);
        {
            ModalSteps steps({[&typed](QWidget& dialog) {
                auto* folder = dialog.findChild<QLineEdit*>();
                ASSERT_NE(folder, nullptr);
                TypeAndEnter(folder, QString::fromStdString(typed));
            }});
            Key(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        }
        EXPECT_TRUE(Window().isVisible());
        EXPECT_EQ(Window().statusBar()->currentMessage().toStdString(),
                  "Published " + (out / "index.html").string());
        std::error_code error;
        EXPECT_EQ(fs::current_path(error), out) << error.message();
        EXPECT_TRUE(fs::is_regular_file("index.html"));
        EXPECT_EQ(ReadWholeFile("notes.txt"), "mine");
    }
    EXPECT_EQ(opened.urls.size(), 2);
    fs::current_path(before);
}

TEST_F(DesignWindowTest, ThePublishDialogWorksFromTheKeyboardAlone) {
    OpenedUrls opened;
    OpenWindow();
    const fs::path out = m_dir / "keys";
    {
        ModalSteps steps({[&out](QWidget& dialog) {
            const auto focusedText = [] {
                QWidget* focused = QApplication::focusWidget();
                return focused ? focused->property("text").toString() : QString();
            };
            // Tab walks every control and comes back to the folder; so does Shift+Tab.
            QStringList forward;
            for (int i = 0; i < 4; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                forward << focusedText();
            }
            EXPECT_EQ(forward.mid(0, 1), QStringList{QStringLiteral("&Browse...")});
            EXPECT_TRUE(forward.contains(QStringLiteral("&Publish")) &&
                        forward.contains(QStringLiteral("&Cancel")))
                << forward.join(u'|').toStdString();
            EXPECT_EQ(QApplication::focusWidget(), dialog.findChild<QLineEdit*>());
            for (int i = 0; i < 4; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            EXPECT_EQ(QApplication::focusWidget(), dialog.findChild<QLineEdit*>());
            // Having passed Cancel, Enter in the folder still publishes.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(out.string()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }});
        Key(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    }
    EXPECT_TRUE(fs::is_regular_file(out / "index.html"));
    EXPECT_EQ(opened.urls.size(), 1);
}

TEST_F(DesignWindowTest, HelpOpensTheManualBesideTheModule) {
    OpenedUrls opened;
    OpenWindow();
    Key(Qt::Key_F1);
    ASSERT_EQ(opened.urls.size(), 1);
    const fs::path manual = fs::path(LUMIVEX_MODULE_PATH).parent_path() / "Lumivex.pdf";
    EXPECT_EQ(opened.urls[0], QUrl::fromLocalFile(QString::fromStdString(manual.string())));
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The lines of the open Check list, as the designer reads them.
std::vector<std::string> CheckListLines(QWidget& dialog) {
    std::vector<std::string> lines;
    auto* list = dialog.findChild<QListWidget*>();
    EXPECT_NE(list, nullptr);
    if (list) {
        for (int row = 0; row < list->count(); ++row)
            lines.push_back(list->item(row)->text().toStdString());
    }
    return lines;
}

TEST_F(DesignWindowTest, TheStatusLineCountsFailingChecksAndBarCheckListsThemForProperties) {
    const fs::path bar = m_dir / "bar.lvx";
    ASSERT_EQ(RunCli("new " + bar.string()).status, 0);
    const std::vector<std::string> checked = LinesOf(RunCli("check " + bar.string()).out);
    OpenWindow({}, bar);
    // White on the default blue twice, and the 25 items without a link.
    EXPECT_EQ(StatusLabel("checksStatus"), QStringLiteral("27 checks fail: see Bar > Check"));

    // Bar > Check by its mnemonics lists what `lumivex check` prints; Down
    // twice and Enter choose the third, which opens Properties, where Alt+R
    // removes ABOUT and its five items without a link, and Enter is OK.
    int sheets = 0;
    {
        ModalSteps steps({[&](QWidget& dialog) {
                              EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Check"));
                              EXPECT_EQ(CheckListLines(dialog), checked);
                              SavePicture(dialog, "check-list");
                              QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                              QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                              QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                          },
                          [&](QWidget& sheet) {
                              ++sheets;
                              QTest::keyClick(QApplication::focusWidget(), Qt::Key_R,
                                              Qt::AltModifier);
                              QTest::keyClick(&sheet, Qt::Key_Return);
                          }});
        Key(Qt::Key_B, Qt::AltModifier);
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr) << "Alt+B opens the Bar menu";
        QTest::keyClick(menu, Qt::Key_C);
    }
    EXPECT_EQ(sheets, 1);
    EXPECT_EQ(StatusLabel("checksStatus"), QStringLiteral("22 checks fail: see Bar > Check"));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(StatusLabel("checksStatus"), QStringLiteral("27 checks fail: see Bar > Check"));

    // Closing the list with Escape opens nothing.
    {
        ModalSteps steps(
            {[](QWidget&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }});
        Key(Qt::Key_F7);
    }
    EXPECT_EQ(Document().UndoStack().index(), 0);
}

TEST_F(DesignWindowTest, ABarThatPassesEveryCheckSaysNothingAndItsListSaysSo) {
    // A darker blue for the white text, and a link on every item.
    const BarJson json = {
        {"m_crBackground", 0x00976431},
        {"m_aButtons",
         {{{"m_strText", "HOME"},
           {"m_aItems", {{{"m_strText", "Home"}, {"m_strURL", "http://a.example/"}}}}}}}};
    std::ofstream(m_dir / "bar.json") << json.dump();
    const fs::path bar = m_dir / "bar.lvx";
    ASSERT_EQ(RunCli("import " + (m_dir / "bar.json").string() + " " + bar.string()).status, 0);
    OpenWindow({}, bar);
    EXPECT_EQ(StatusLabel("checksStatus"), QString());
    ModalSteps steps({[](QWidget& dialog) {
        EXPECT_TRUE(CheckListLines(dialog).empty());
        EXPECT_NE(dialog.findChild<QLabel*>()->text().indexOf(QStringLiteral("Every check passes")),
                  -1);
        // Enter chooses nothing: the list closes without opening Properties.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        if (dialog.isVisible())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }});
    Key(Qt::Key_F7);
}

TEST_F(DesignWindowTest, EveryCommandHasAMenuEntryWithItsShortcut) {
    OpenWindow();
    std::map<QString, QList<QKeySequence>> shortcuts;
    for (QAction* menu : Window().menuBar()->actions()) {
        for (QAction* action : menu->menu()->actions()) {
            if (!action->isSeparator())
                shortcuts[QString(action->text()).remove(u'&')] = action->shortcuts();
        }
    }
    const std::pair<const char*, QKeySequence> expected[] = {
        {"New", QKeySequence(QKeySequence::New)},
        {"Open...", QKeySequence(QKeySequence::Open)},
        {"Save", QKeySequence(QKeySequence::Save)},
        {"Save As...", QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
        {"Publish...", QKeySequence(QStringLiteral("Ctrl+Shift+P"))},
        {"Quit", QKeySequence(QStringLiteral("Ctrl+Q"))},
        {"Undo", QKeySequence(QStringLiteral("Ctrl+Z"))},
        {"Redo", QKeySequence(QStringLiteral("Ctrl+Shift+Z"))},
        {"Properties...", QKeySequence(QStringLiteral("Alt+Return"))},
        {"Check...", QKeySequence(QStringLiteral("F7"))},
        {"Lumivex Manual", QKeySequence(QKeySequence::HelpContents)},
        {"1024 px (page)", QKeySequence(QStringLiteral("Ctrl+1"))},
    };
    for (const auto& [name, keys] : expected) {
        ASSERT_TRUE(shortcuts.count(QString::fromUtf8(name))) << name;
        EXPECT_FALSE(keys.isEmpty()) << name;
        EXPECT_TRUE(shortcuts[QString::fromUtf8(name)].contains(keys)) << name;
    }
    // The desktop's own Save As keys work too, where it names any.
    for (const QKeySequence& keys : QKeySequence::keyBindings(QKeySequence::SaveAs))
        EXPECT_TRUE(shortcuts[QStringLiteral("Save As...")].contains(keys))
            << keys.toString().toStdString();
    EXPECT_EQ(View().accessibleName(), QStringLiteral("Page"));
}
// Keyboard users: Tab goes from the page to the toolbar's screen widths and
// back, the arrows step the list there, and every control Tab reaches is
// named for a screen reader.
TEST_F(DesignWindowTest, TabReachesTheScreenWidthListAndEveryControlItReachesHasAName) {
    DesignSetup setup;
    setup.narrowerBreakpoints = {768, 480};
    OpenWindow(setup);
    auto* selector = Window().findChild<QComboBox*>();
    ASSERT_NE(selector, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), &View());
    Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), selector);
    Key(Qt::Key_Down);
    EXPECT_EQ(Document().BreakpointKey(), 768) << "a closed list steps with the arrows";
    EXPECT_EQ(PropertiesStatus(), QStringLiteral("Properties set the font size for 768 px"));
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &View()) << "and Tab goes round";
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), selector);
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), &View());

    for (QWidget* widget : Window().findChildren<QWidget*>()) {
        if (!widget->isVisible() || !(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy())
            continue;
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(read, nullptr) << widget->metaObject()->className();
        EXPECT_FALSE(read->text(QAccessible::Name).isEmpty())
            << widget->metaObject()->className() << " " << widget->objectName().toStdString();
    }
}

// A site file of stray brackets, which the bar's reader nests as deep as it
// lets elements nest: the link dialog and its page chooser open over it from
// the window's Properties, and the window and its bar stay as they were.
TEST_F(DesignWindowTest, ASiteOfStrayBracketsOpensInTheLinkAndPageDialogs) {
    const fs::path siteFile = m_dir / "brackets.xml";
    {
        std::ofstream out(siteFile, std::ios::binary);
        out << "<site>" << std::string(150000, '>') << "</site>";
    }
    DesignSetup setup;
    setup.siteFile = siteFile;
    setup.siteText = ReadSiteFile(siteFile).text;
    OpenWindow(setup);
    const std::vector<std::uint8_t> before = Bytes();
    std::vector<QString> titles;
    // Alt+key opens the next dialog, and Escape closes this one once that has
    // closed. The keys are pressed after the step returns, so that the steps
    // go on answering the dialogs opened meanwhile.
    const auto escapeAfter = [&titles](Qt::Key key) {
        return [&titles, key](QWidget& modal) {
            titles.push_back(modal.windowTitle());
            QTimer::singleShot(0, &modal, [&modal, key] {
                QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
                QTest::keyClick(&modal, Qt::Key_Escape);
            });
        };
    };
    int pagesShown = -1;
    {
        // Edit the first button, add an item to it, Select a page for the item.
        ModalSteps steps({escapeAfter(Qt::Key_E), escapeAfter(Qt::Key_A), escapeAfter(Qt::Key_S),
                          [&titles, &pagesShown](QWidget& pages) {
                              titles.push_back(pages.windowTitle());
                              auto* tree = pages.findChild<QTreeWidget*>();
                              ASSERT_NE(tree, nullptr);
                              pagesShown = tree->topLevelItem(0)->childCount();
                              QTest::keyClick(&pages, Qt::Key_Escape);
                          }});
        Window().EditProperties();
    }
    ASSERT_EQ(titles.size(), 4u);
    EXPECT_EQ(titles[2], QStringLiteral("Add Menu Item"));
    EXPECT_EQ(titles[3], QStringLiteral("Select Page"));
    EXPECT_EQ(pagesShown, 0);
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Bytes(), before);
}
} // namespace

#include "design_window_test.moc"
