// The colour picker and its popup, driven through the real widgets: what the
// popup opens with, the keys and the mouse, how it ends, where it stands on
// the screen, "More Colors...", the notifications and the accessible value.
#include "EditorTestSupport.h"
#include "core/NamedValues.h"
#include "editor/CColorPicker.h"
#include "editor/CColorPopup.h"
#include "platform/base/CObject.h"
#include "platform/gui/CColorDialog.h"
#include "platform/gui/CDialog.h"
#include "tests/ButtonIconStyle.h"
#include "tests/ScreenDensity.h"

#include <QApplication>
#include <QColorDialog>
#include <QHelpEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// One id ties the parts together: the template's button, the data exchange and the last field of
// each recorded notification.
constexpr int kPickerId = 101;

// The template holds an ordinary push button in the picker's place; the dialog's data exchange
// binds m_picker to it.
constexpr DialogControl kControls[] = {
    {kPickerId,
     ControlKind::PushButton,
     u"",
     {10, 10, 80, 14},
     BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
    {IDOK,
     ControlKind::PushButton,
     u"OK",
     {10, 40, 50, 14},
     BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
};
constexpr DialogTemplate kTemplate{
    900, u"Colour", u"MS Shell Dlg", 8, 120, 60, WS_POPUP | WS_CAPTION | DS_MODALFRAME, kControls};

// One notification as the dialog received it. The defaulted comparison covers all three fields, so
// a right message with a wrong colour or id still fails.
struct Message {
    UINT message;
    COLORREF color;
    LPARAM id;
    bool operator==(const Message&) const = default;
    // GoogleTest finds this by argument type and uses it to print a failed comparison. The colour
    // is written in hex, and the stream goes back to decimal for the id.
    friend void PrintTo(const Message& m, std::ostream* out) {
        *out << "{" << m.message << ", 0x" << std::hex << m.color << std::dec << ", " << m.id
             << "}";
    }
};

// Hosts the picker the way a real dialog would: m_crColor goes in through the constructor and
// comes back through the data exchange, while WindowProc records what the picker reports.
class PickerDialog : public CDialog {
public:
    explicit PickerDialog(COLORREF color, const char16_t* defaultText = u"transparent")
        : CDialog(kTemplate), m_crColor(color), m_defaultText(defaultText) {}

    BOOL OnInitDialog() override {
        // The text goes in before the base call, which in MFC runs the first data exchange, so the
        // picker already knows whether it has a default box when it gets its colour.
        m_picker.SetDefaultText(m_defaultText);
        return CDialog::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* dx) override {
        // The control is bound before its colour is exchanged, since the second line works on the
        // picker that the first one attaches.
        DDX_Control(dx, kPickerId, m_picker);
        DDX_ColorPicker(dx, kPickerId, m_crColor);
    }
    // The range test relies on the picker's message numbers lying between these two. The colour
    // travels in wParam and the control id in lParam. Recorded messages still go on to the base
    // class.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message >= WM_COLOR_SELCHANGE && message <= WM_COLOR_SELENDCANCEL)
            messages.push_back({message, static_cast<COLORREF>(wParam), lParam});
        return CDialog::WindowProc(message, wParam, lParam);
    }

    // F1 reaches the dialog from the colour dialog it opened.
    bool OnHelpKey() override {
        ++helpAsked;
        return true;
    }

    CColorPicker m_picker;
    COLORREF m_crColor;
    // Only the pointer is kept, so the text must outlive the dialog; the tests pass literals.
    const char16_t* m_defaultText;
    std::vector<Message> messages;
    int helpAsked = 0;
};

// Runs the dialog with `drive` as its user; returns how it ended.
INT_PTR RunDialog(PickerDialog& dialog, const std::function<void(PickerDialog&)>& drive) {
    // The hook runs inside DoModal, so `drive` works on a dialog that is already set up. It
    // captures by reference, which holds because DoModal returns before this function does.
    CDialog::ScopedModalHook hook([&](CDialog&) {
        drive(dialog);
        // A drive that closed the dialog itself keeps its own result; otherwise the dialog ends
        // here with IDOK, so that DoModal can return.
        if (!dialog.IsEnded())
            dialog.EndDialog(IDOK);
        // 1 is the saving direction: it copies the picker's colour into m_crColor, which the tests
        // read after the dialog has ended.
        dialog.UpdateData(1);
    });
    return dialog.DoModal();
}

QWidget* PickerWidget(PickerDialog& dialog) {
    return dialog.GetDlgItem(kPickerId)->Widget();
}

// Opens the popup with a real click. It throws when there is none, because a reference can't be
// empty and a mere failed expectation would let the caller go on. The reference is good only until
// the popup closes, so tests ask m_picker.GetPopup() afterwards.
CColorPopup& OpenPopup(PickerDialog& dialog) {
    QTest::mouseClick(PickerWidget(dialog), Qt::LeftButton);
    CColorPopup* popup = dialog.m_picker.GetPopup();
    if (!popup)
        throw std::runtime_error("the click opened no popup");
    return *popup;
}

// Moves the mouse over `point` of the window, whether or not it was there before.
void Hover(QWidget* window, QPoint point) {
    // The event carries the point both in window and in screen coordinates. sendEvent delivers it
    // before returning, so the hot item can be checked on the next line.
    QMouseEvent move(QEvent::MouseMove, point, window->mapToGlobal(point), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
}

QPoint CentreOf(const RECT& rect) {
    return QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

TEST(ColorPicker, ChoosingTransparentStoresTheTransparentColour) {
    PickerDialog dialog(RGB(10, 20, 30));
    RunDialog(dialog, [](PickerDialog& d) {
        CColorPopup& popup = OpenPopup(d);
        QWidget* window = popup.Widget();
        // The box's place comes from the popup's own geometry, so the test needs no pixel
        // positions of its own. The mouse moves there before it clicks, as a user's would.
        const QPoint box = CentreOf(popup.GetGeometry().DefaultBox());
        Hover(window, box);
        QTest::mouseClick(window, Qt::LeftButton, {}, box);
        EXPECT_EQ(d.m_picker.GetPopup(), nullptr) << "the popup is gone";
    });
    // Both ends are checked: the dialog's variable after the exchange and the control itself.
    EXPECT_EQ(dialog.m_crColor, kTransparentColor);
    EXPECT_EQ(dialog.m_picker.GetColor(), kTransparentColor);
}

TEST(ColorPicker, EscapeOrAClickOutsideRestoresTheOpeningColourAfterHovering) {
    const COLORREF opening = RGB(10, 20, 30);
    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "Escape" : "a click outside");
        PickerDialog dialog(opening);
        RunDialog(dialog, [&](PickerDialog& d) {
            CColorPopup& popup = OpenPopup(d);
            QWidget* window = popup.Widget();
            // Rows have 14 cells. Cell 30 is row 2, column 2 (2 * 14 + 2); Right goes to 31 and
            // Down adds 14, which gives 45.
            Hover(window, CentreOf(popup.GetGeometry().CellRect(30)));
            QTest::keyClick(window, Qt::Key_Right);
            QTest::keyClick(window, Qt::Key_Down);
            EXPECT_EQ(popup.GetHotIndex(), 45);
            // Before it closes, the popup's result already follows the hot cell. That makes the
            // check for the opening colour below meaningful: there is a change to undo.
            EXPECT_EQ(popup.GetResult(), kNamedColors[45].color);
            // The outside click is sent to the popup's own window with negative coordinates, which
            // lie above and to the left of it.
            if (byEscape)
                QTest::keyClick(window, Qt::Key_Escape);
            else
                QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(-20, -20));
            EXPECT_EQ(d.m_picker.GetPopup(), nullptr);
            EXPECT_FALSE(d.m_picker.IsDropped());
        });
        EXPECT_EQ(dialog.m_crColor, opening);
        // Stops the test before back() could be called on an empty list, and shows that the popup
        // reported more than its end.
        ASSERT_GE(dialog.messages.size(), 3u);
        EXPECT_EQ(dialog.messages.back(), (Message{WM_COLOR_SELENDCANCEL, opening, kPickerId}));
    }
}

// Each case opens a popup with nothing hot and types its keys. With a default text, the first Left
// lands on the default box and Right goes to cell 0. For the last case another Right gives cell 1,
// and Down adds a row of 14: cell 15. Without a default text there is no default box to pass
// through, so the same keys can end elsewhere.
TEST(ColorPicker, TheKeysWalkThePopupAndEnterTakesTheHotColour) {
    struct Case {
        const char* name;
        const char16_t* defaultText;
        std::vector<Qt::Key> keys;
        int hot;
    };
    // From no item Left starts at the first cell and Right at the last one.
    const Case cases[] = {
        {"both boxes: Up from the top row",
         u"transparent",
         {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up},
         DEFAULT_BOX},
        {"custom box only: Up from the top row",
         u"",
         {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up},
         CUSTOM_BOX},
        {"custom box only: Down from the bottom row and on",
         u"",
         {Qt::Key_Left, Qt::Key_Left, Qt::Key_Down, Qt::Key_Down},
         0},
        {"both boxes: Right from the last cell",
         u"transparent",
         {Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Right},
         CUSTOM_BOX},
        {"both boxes: a cell in the second row",
         u"transparent",
         {Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down},
         15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PickerDialog dialog(RGB(1, 2, 3), c.defaultText);
        RunDialog(dialog, [&](PickerDialog& d) {
            CColorPopup& popup = OpenPopup(d);
            for (const Qt::Key key : c.keys)
                QTest::keyClick(popup.Widget(), key);
            EXPECT_EQ(popup.GetHotIndex(), c.hot);
            // Return takes a cell's colour. For the two boxes the test has only the hot index to
            // check, so Escape closes the popup without choosing.
            QTest::keyClick(popup.Widget(), c.hot >= 0 ? Qt::Key_Return : Qt::Key_Escape);
        });
        if (c.hot >= 0) {
            // A cell's index is also its index in kNamedColors.
            EXPECT_EQ(dialog.m_crColor, kNamedColors[static_cast<size_t>(c.hot)].color);
        }
    }
}

// A colour can match the default box, a named cell, or neither, which leaves the custom box.
// Magenta is row 3, column 12, so cell 3 * 14 + 12 = 54; a second name has the same colour, and
// the cell that counts is this one.
TEST(ColorPicker, ThePopupOpensWithTheItemOfTheColourChosen) {
    struct Case {
        COLORREF color;
        const char16_t* defaultText;
        int chosen;
    };
    const Case cases[] = {
        {kTransparentColor, u"transparent", DEFAULT_BOX},
        {RGB(255, 0, 255), u"transparent", 3 * 14 + 12}, // "Magenta", not "Fuchsia"
        {RGB(1, 2, 3), u"", CUSTOM_BOX},
    };
    for (const Case& c : cases) {
        PickerDialog dialog(c.color, c.defaultText);
        RunDialog(dialog, [&](PickerDialog& d) {
            CColorPopup& popup = OpenPopup(d);
            EXPECT_EQ(popup.GetChosenIndex(), c.chosen);
            // The chosen item and the hot item are separate: nothing is hot until a key or the
            // mouse makes it so.
            EXPECT_EQ(popup.GetHotIndex(), NO_CELL);
            QTest::keyClick(popup.Widget(), Qt::Key_Escape);
        });
    }
}

TEST(ColorPicker, TellsItsParentWhatHappensInOrder) {
    const COLORREF opening = RGB(1, 2, 3);
    PickerDialog dialog(opening);
    RunDialog(dialog, [](PickerDialog& d) {
        CColorPopup& popup = OpenPopup(d);
        QTest::keyClick(popup.Widget(), Qt::Key_Left); // from no item: the default box
        QTest::keyClick(popup.Widget(), Qt::Key_Right);
        QTest::keyClick(popup.Widget(), Qt::Key_Return);
    });
    // Each move sends its own SELCHANGE with the new hot colour. CLOSEUP comes before SELENDOK,
    // and both carry the final colour.
    const std::vector<Message> expected = {
        {WM_COLOR_DROPDOWN, opening, kPickerId},
        {WM_COLOR_SELCHANGE, kTransparentColor, kPickerId},
        {WM_COLOR_SELCHANGE, kNamedColors[0].color, kPickerId},
        {WM_COLOR_CLOSEUP, kNamedColors[0].color, kPickerId},
        {WM_COLOR_SELENDOK, kNamedColors[0].color, kPickerId},
    };
    // Comparing whole lists also catches a message that is repeated or extra.
    EXPECT_EQ(dialog.messages, expected);
    EXPECT_EQ(dialog.m_crColor, kNamedColors[0].color);
}

// Two hooks are nested here: the click made by the dialog's drive opens the colour dialog, whose
// own hook answers for the user. What that hook sees is stored in outer variables and checked once
// both dialogs are done.
TEST(ColorPicker, MoreColorsTakesTheColourDialogsChoiceAndItsCancelChangesNothing) {
    const COLORREF opening = RGB(1, 2, 3);
    const COLORREF picked = RGB(200, 100, 50);
    for (const INT_PTR answer : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(answer == IDOK ? "OK" : "Cancel");
        PickerDialog dialog(opening);
        COLORREF dialogStart = 0;
        std::vector<Message> whileOpen;
        bool droppedWhileOpen = false;
        CColorDialog::ScopedModalHook colourDialog([&](CColorDialog& d) {
            dialogStart = d.GetCurrentColor();
            // The colour dialog has the focus now, as it has for its user.
            QApplication::processEvents();
            // Taken after the waiting events have run, so a popup that closed on losing the focus
            // would show up here as an early CLOSEUP.
            whileOpen = dialog.messages;
            droppedWhileOpen = dialog.m_picker.IsDropped();
            // The new colour is set for Cancel too, so that case proves a colour picked and then
            // cancelled is dropped.
            d.SetCurrentColor(picked);
            return answer;
        });
        RunDialog(dialog, [](PickerDialog& d) {
            CColorPopup& popup = OpenPopup(d);
            const QPoint box = CentreOf(popup.GetGeometry().CustomBox());
            Hover(popup.Widget(), box);
            EXPECT_EQ(popup.GetHotIndex(), CUSTOM_BOX);
            QTest::mouseClick(popup.Widget(), Qt::LeftButton, {}, box);
        });
        EXPECT_EQ(dialogStart, opening);
        EXPECT_EQ(dialog.m_crColor, answer == IDOK ? picked : opening);
        // The picker stays dropped while the colour dialog runs; it closes
        // up once, with the dialog's answer.
        EXPECT_TRUE(droppedWhileOpen);
        // The custom box has no colour of its own: hovering over it reports the opening colour.
        const std::vector<Message> opened = {{WM_COLOR_DROPDOWN, opening, kPickerId},
                                             {WM_COLOR_SELCHANGE, opening, kPickerId}};
        EXPECT_EQ(whileOpen, opened);
        std::vector<Message> expected = opened;
        const COLORREF result = answer == IDOK ? picked : opening;
        // CLOSEUP already carries the final colour, the picked one after OK and the opening one
        // after Cancel. Only the last message tells the two endings apart.
        expected.push_back({WM_COLOR_CLOSEUP, result, kPickerId});
        expected.push_back(
            {answer == IDOK ? WM_COLOR_SELENDOK : WM_COLOR_SELENDCANCEL, result, kPickerId});
        EXPECT_EQ(dialog.messages, expected);
    }
}

TEST(ColorPicker, TheColourDialogHasTextButtonsAndF1AsksTheDialogItWasOpenedFrom) {
    // On a desktop whose style puts pictures on standard buttons.
    const ButtonIconStyle icons;
    PickerDialog dialog(RGB(1, 2, 3));
    // Starts with an entry, and helpBefore with -1, so the checks at the end fail if the hook
    // never ran or found no dialog.
    QStringList withIcons{QStringLiteral("no colour dialog")};
    int helpBefore = -1;
    CColorDialog::ScopedModalHook colourDialog([&](CColorDialog&) {
        QColorDialog* shown = nullptr;
        // Looks through the application's windows for the visible QColorDialog, because the test
        // needs the real Qt widget for its buttons and its keyboard focus.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* colours = qobject_cast<QColorDialog*>(window);
                colours && colours->isVisible())
                shown = colours;
        if (!shown)
            return IDCANCEL;
        // The window is made active and waited for, so that it has its focus as for a user before
        // F1 is pressed.
        QApplication::setActiveWindow(shown);
        EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
        withIcons = ButtonsWithIcons(*shown);
        SaveTestPicture(shown->grab().toImage(), "colour-dialog");
        helpBefore = dialog.helpAsked;
        // The key goes to the widget with the focus, or to the dialog itself when none has it.
        QTest::keyClick(shown->focusWidget() ? shown->focusWidget() : shown, Qt::Key_F1);
        return IDCANCEL;
    });
    RunDialog(dialog, [](PickerDialog& d) {
        CColorPopup& popup = OpenPopup(d);
        const QPoint box = CentreOf(popup.GetGeometry().CustomBox());
        Hover(popup.Widget(), box);
        QTest::mouseClick(popup.Widget(), Qt::LeftButton, {}, box);
    });
    EXPECT_EQ(withIcons, QStringList());
    // Together these show that F1 alone asked for help, and exactly once: 0 before the key, 1
    // after it.
    EXPECT_EQ(helpBefore, 0);
    EXPECT_EQ(dialog.helpAsked, 1);
}

TEST(ColorPicker, ThePopupStaysOnTheScreen) {
    // Width and height serve below as the right and bottom edges, which fits a primary screen that
    // begins at 0,0.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    struct Case {
        const char* name;
        QPoint dialogAt;
        bool above;
        bool shifted;
    };
    // The two directions are independent: too little room below puts the popup above the picker,
    // too little at the right shifts it left, and the corner does both.
    const Case cases[] = {
        {"room below", QPoint(20, 20), false, false},
        {"near the bottom", QPoint(20, screen.height() - 120), true, false},
        {"near the right edge", QPoint(screen.width() - 150, 20), false, true},
        {"near the bottom right corner", QPoint(screen.width() - 150, screen.height() - 120), true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PickerDialog dialog(RGB(1, 2, 3));
        RunDialog(dialog, [&](PickerDialog& d) {
            // The dialog moves before the picker's rectangle is read and before the popup opens,
            // so both belong to the new place.
            d.Widget()->move(c.dialogAt);
            RECT picker;
            d.m_picker.GetWindowRect(&picker);
            CColorPopup& popup = OpenPopup(d);
            RECT placed;
            popup.GetWindowRect(&placed);
            const SIZE size = popup.GetGeometry().WindowSize();
            // Near an edge the popup is moved, not made narrower.
            EXPECT_EQ(placed.right - placed.left, size.cx);
            EXPECT_LE(placed.right, screen.width());
            EXPECT_LE(placed.bottom, screen.height());
            if (c.above) {
                // Whether above or below, the popup touches the picker without a gap or an
                // overlap.
                EXPECT_EQ(placed.bottom, picker.top) << "above the picker";
            } else {
                EXPECT_EQ(placed.top, picker.bottom) << "below the picker";
            }
            if (c.shifted) {
                // It shifts just far enough to end at the screen's edge, which puts its left side
                // left of the picker's.
                EXPECT_EQ(placed.right, screen.width()) << "shifted left";
                EXPECT_LT(placed.left, picker.left);
            } else {
                EXPECT_EQ(placed.left, picker.left);
            }
            QTest::keyClick(popup.Widget(), Qt::Key_Escape);
        });
    }
}

TEST(ColorPicker, EachCellHasItsNameAsTooltip) {
    PickerDialog dialog(RGB(1, 2, 3));
    RunDialog(dialog, [](PickerDialog& d) {
        CColorPopup& popup = OpenPopup(d);
        // Cells from different rows and columns: 52 is row 3, column 10, and 139 is row 9, column
        // 13.
        for (const int index : {0, 1, 52, 139}) {
            const QPoint at = CentreOf(popup.GetGeometry().CellRect(index));
            // The help event is sent directly, so the test needn't wait for the tooltip delay. The
            // popup must answer it by itself, from the position in the event.
            QHelpEvent help(QEvent::ToolTip, at, popup.Widget()->mapToGlobal(at));
            QApplication::sendEvent(popup.Widget(), &help);
            EXPECT_EQ(QToolTip::text().toStdU16String(),
                      std::u16string(kNamedColors[static_cast<size_t>(index)].name));
        }
        SaveTestPicture(popup.Widget()->grab().toImage(), "color-popup-open");
        QTest::keyClick(popup.Widget(), Qt::Key_Escape);
    });
}

// Run again with QT_SCALE_FACTOR=2 (as ColorPicker.HighDensityScreen): the
// popup is then painted with two pixels for each of its own, not enlarged.
TEST(ColorPicker, ThePopupIsPaintedWithThePixelsTheScreenHas) {
    PickerDialog dialog(RGB(1, 2, 3));
    RunDialog(dialog, [](PickerDialog& d) {
        CColorPopup& popup = OpenPopup(d);
        const QImage image = popup.Widget()->grab().toImage();
        // The expected ratio comes from the screen, so the same test holds at normal and at
        // doubled density.
        const qreal ratio = ScreenDensity(*popup.Widget());
        EXPECT_EQ(image.devicePixelRatio(), ratio);
        // With one image pixel for each unit, an enlarged picture can't be told from a sharp one,
        // so the captions are measured only from 2 upwards.
        if (ratio >= 2) {
            // The captions of the two buttons, well inside their frames, whose
            // solid grey lines would count as blurred text.
            TextDensity text;
            for (const RECT& box :
                 {popup.GetGeometry().DefaultBox(), popup.GetGeometry().CustomBox()}) {
                // The geometry is in the popup's own units and the image has two pixels for each,
                // hence the factor 2. The 12 pixels cut from each side are 6 units.
                const QRect inside = QRect(2 * box.left, 2 * box.top, 2 * (box.right - box.left),
                                           2 * (box.bottom - box.top))
                                         .adjusted(12, 12, -12, -12);
                text += MeasureTextDensity(image, inside);
            }
            // An empty area would have no grey or even squares to complain about, so enough ink is
            // required first.
            EXPECT_GT(text.ink, 200) << "the caption was drawn";
            EXPECT_TRUE(text.DrawnWithTheScreensPixels())
                << text.grey << " of " << text.ink << " are grey, " << text.unevenSquares
                << " squares uneven";
            SaveTestPicture(image, "color-popup-high-density");
        }
        QTest::keyClick(popup.Widget(), Qt::Key_Escape);
    });
}

// Run again with QT_SCALE_FACTOR=2 (as ColorPickerArrow.HighDensityScreen):
// the face's drop arrow, in the style and classic alike, is then drawn with two
// pixels for each of its own. An arrow drawn small and enlarged has every
// square of four image pixels alike.
TEST(ColorPickerArrow, ItsArrowIsDrawnWithThePixelsTheScreenHas) {
    // The style belongs to the whole application. Its name is kept so that the last line can put
    // it back for the tests that follow.
    const QString style = QApplication::style()->name();
    // The order matters: the first pass uses the style the application started with, and only the
    // second switches to the classic one.
    for (const bool classic : {false, true}) {
        if (classic)
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
        PickerDialog dialog(RGB(255, 0, 255));
        RunDialog(dialog, [&](PickerDialog& d) {
            const QImage image = PickerWidget(d)->grab().toImage();
            const qreal ratio = ScreenDensity(*PickerWidget(d));
            EXPECT_EQ(image.devicePixelRatio(), ratio);
            // The arrow's rectangle is in the picker's units; scaling it gives the same area in
            // the grabbed image.
            const RECT arrow = d.m_picker.GetArrowRect();
            const int scale = static_cast<int>(ratio);
            const TextDensity drawn =
                MeasureTextDensity(image, QRect(scale * arrow.left, scale * arrow.top,
                                                scale * (arrow.right - arrow.left),
                                                scale * (arrow.bottom - arrow.top)));
            EXPECT_GT(drawn.ink, 0) << (classic ? "classic" : "styled") << ": an arrow is drawn";
            if (ratio >= 2) {
                // One square with differing pixels is enough, as plain enlarging would leave none.
                EXPECT_GT(drawn.unevenSquares, 0)
                    << (classic ? "classic" : "styled") << ": the arrow is an enlarged picture";
                SaveTestPicture(image, classic ? "picker-arrow-classic-high-density"
                                               : "picker-arrow-high-density");
            }
        });
    }
    QApplication::setStyle(style);
}

TEST(ColorPicker, ReadsOutItsColourAsItsAccessibleValue) {
    struct Case {
        COLORREF color;
        const char16_t* value;
    };
    // Three ways to a value: the default text for transparent, the name of a known colour, and
    // otherwise # with red, green and blue in hex, so 0x12, 0x34, 0x56 give "#123456".
    for (const Case c :
         {Case{kTransparentColor, u"transparent"}, Case{RGB(255, 0, 255), u"Magenta"},
          Case{RGB(0x12, 0x34, 0x56), u"#123456"}}) {
        PickerDialog dialog(c.color);
        RunDialog(dialog, [&](PickerDialog& d) {
            EXPECT_EQ(d.m_picker.GetAccessibleValue(), c.value);
            SaveTestPicture(d.Widget()->grab().toImage(), "picker-" + ToUtf8(c.value));
        });
    }
}

// Qt's QRgb keeps red in its third byte and COLORREF in its lowest, so the parts are taken out and
// put together again, not compared as numbers.
COLORREF PixelAt(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

// The face shows the colour only when there is one and the picker is enabled; transparent and
// disabled both leave the plain button face.
TEST(ColorPicker, ItsFaceShowsTheColourOrTheButtonFace) {
    struct Case {
        COLORREF color;
        bool enabled;
        COLORREF swatch;
    };
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const Case cases[] = {
        {RGB(255, 0, 255), true, RGB(255, 0, 255)},
        {kTransparentColor, true, face},
        {RGB(255, 0, 255), false, face},
    };
    for (const Case& c : cases) {
        PickerDialog dialog(c.color);
        RunDialog(dialog, [&](PickerDialog& d) {
            d.m_picker.EnableWindow(c.enabled);
            const QImage image = PickerWidget(d)->grab().toImage();
            const RECT arrow = d.m_picker.GetArrowRect();
            // Two samples at half height, near the left edge and just before the arrow, show that
            // the swatch fills the space between.
            EXPECT_EQ(PixelAt(image, 5, image.height() / 2), c.swatch);
            EXPECT_EQ(PixelAt(image, arrow.left - 5, image.height() / 2), c.swatch);
            EXPECT_EQ(PixelAt(image, 0, 0), GetSysColor(COLOR_BTNSHADOW)) << "the frame";
        });
    }
}

TEST(ColorPicker, DrawsTheArrowInTheStyleOrClassicallyAndKeepsOneTheme) {
    // Indexed by the loop's bool: 0 is the arrow in the starting style, 1 the classic one.
    QImage arrows[2];
    const QString style = QApplication::style()->name();
    for (const bool classic : {false, true}) {
        if (classic)
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
        PickerDialog dialog(RGB(255, 0, 255));
        RunDialog(dialog, [&](PickerDialog& d) {
            QWidget* picker = PickerWidget(d);
            // Several paintings in a row would raise the open count if each opened the theme anew;
            // it must stay at 1, or at 0 for the classic style, which uses none.
            for (int i = 0; i < 3; ++i)
                picker->repaint();
            const RECT arrow = d.m_picker.GetArrowRect();
            arrows[classic] = picker->grab().toImage().copy(
                arrow.left, arrow.top, arrow.right - arrow.left, arrow.bottom - arrow.top);
            EXPECT_EQ(d.m_picker.GetTheme().GetOpenCount(), classic ? 0 : 1);
        });
    }
    // Restored before the comparisons, which need only the saved images.
    QApplication::setStyle(style);
    EXPECT_NE(arrows[0], arrows[1]);
    // The classic arrow: a dark triangle in the middle of a raised button.
    const QImage& classicArrow = arrows[1];
    EXPECT_EQ(PixelAt(classicArrow, classicArrow.width() / 2, classicArrow.height() / 2),
              GetSysColor(COLOR_BTNTEXT));
}

TEST(ColorPicker, IsCreatableFromItsRuntimeClass) {
    // The runtime class creates the object without the caller naming its type; the name and the
    // factory are checked through it.
    const CRuntimeClass& runtime = CColorPicker::kRuntimeClass;
    EXPECT_STREQ(runtime.m_lpszClassName, "CColorPicker");
    // The factory returns a new object through its base pointer, and the unique_ptr deletes it.
    std::unique_ptr<CObject> made(runtime.m_pfnCreateObject());
    ASSERT_NE(dynamic_cast<CColorPicker*>(made.get()), nullptr);
    // The address is compared, so the object has to return this very class record and not one
    // inherited from a base.
    EXPECT_EQ(made->GetRuntimeClass(), &runtime);
}

} // namespace
