// The dialog layer driven through its real widgets: a small template with one
// control of each kind, built, exchanged, clicked and typed into.
#include "platform/gui/CButton.h"
#include "platform/gui/CComboBox.h"
#include "platform/gui/CDataExchange.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/CEdit.h"
#include "platform/gui/CListBox.h"
#include "platform/gui/CListCtrl.h"
#include "platform/gui/CPaintDC.h"
#include "platform/gui/CSpinButtonCtrl.h"
#include "platform/gui/CStatic.h"
#include "platform/gui/CTreeCtrl.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/GuiApplication.h"
#include "platform/gui/MessageBox.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// Runs real dialogs and plays the user with Qt's test events. A static template lists the
// controls, and the sample dialog ties them to its members through one data exchange function and
// logs notifications through a table. Each test hands a function to a modal hook, which calls it
// with the shown dialog while DoModal is running; checks on the members follow once DoModal has
// returned. The fixture pins the resolution so that layout doesn't depend on the screen. Two tests
// leave the sample dialog aside, one for sorted and editable combo boxes and one for a custom
// window.
constexpr std::u16string_view kSizes[] = {u"small", u"Medium", u"large"};
constexpr std::u16string_view kLines[] = {u"one", u"two", u"three"};

// Gives a control both a tab stop and visibility; control 108 leaves it out so that it has the tab
// stop alone.
constexpr DWORD kTab = WS_TABSTOP | WS_VISIBLE;
// The order matters, not just the contents. Tab follows it, a label names the control after it,
// and the up-down pairs with the edit right before it, so moving an entry changes behaviour that
// several tests check. The labels and the group box share IDC_STATIC and can't be told apart by
// id.
constexpr DialogControl kControls[] = {
    {IDC_STATIC, ControlKind::GroupBox, u"Settings", {4, 4, 200, 120}, WS_VISIBLE},
    {IDC_STATIC, ControlKind::Label, u"&Name:", {10, 16, 40, 12}, WS_VISIBLE},
    {101, ControlKind::Edit, u"", {52, 16, 80, 12}, kTab | ES_AUTOHSCROLL},
    {IDC_STATIC, ControlKind::Label, u"&Count:", {10, 32, 40, 12}, WS_VISIBLE},
    {102, ControlKind::Edit, u"", {52, 32, 40, 12}, kTab | ES_AUTOHSCROLL},
    {103,
     ControlKind::UpDown,
     u"",
     {92, 32, 11, 14},
     WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS |
         UDS_NOTHOUSANDS},
    {IDC_STATIC, ControlKind::Label, u"Si&ze:", {10, 48, 40, 12}, WS_VISIBLE},
    {104,
     ControlKind::ComboBox,
     u"",
     {52, 48, 60, 60},
     kTab | CBS_DROPDOWNLIST | WS_VSCROLL,
     kSizes},
    {105, ControlKind::CheckBox, u"&Active", {120, 48, 50, 10}, kTab | BS_AUTOCHECKBOX},
    {106, ControlKind::ListBox, u"", {10, 64, 100, 40}, kTab | LBS_NOTIFY | WS_BORDER, kLines},
    {107, ControlKind::PushButton, u"", {120, 64, 50, 14}, kTab | BS_OWNERDRAW},
    {108, ControlKind::Edit, u"", {120, 84, 50, 12}, WS_TABSTOP | ES_AUTOHSCROLL},
    {109, ControlKind::PushButton, u"&Reset", {120, 100, 50, 14}, kTab},
    {IDOK, ControlKind::PushButton, u"OK", {100, 130, 50, 14}, kTab | BS_DEFPUSHBUTTON},
    {IDCANCEL, ControlKind::PushButton, u"Cancel", {154, 130, 50, 14}, kTab},
};
// Position and size in the control list are dialog units, scaled by this font, so a change of face
// or point size moves every control.
constexpr DialogTemplate kTemplate{
    1, u"Sample", u"MS Sans Serif", 8, 210, 150, WS_POPUP | WS_CAPTION | WS_SYSMENU, kControls};

// A swatch drawn by its owner: a red face, blue when pushed.
class CSwatch : public CButton {
public:
    // Counts paint calls, so a test can tell that the object itself did the drawing.
    int drawn = 0;
    void DrawItem(DRAWITEMSTRUCT* item) override {
        ++drawn;
        item->hDC->FillSolidRect(&item->rcItem, (item->itemState & ODS_SELECTED) ? RGB(0, 0, 255)
                                                                                 : RGB(255, 0, 0));
    }
};

// Binds each kind of control to a member and records which handlers ran, in order. The starting
// values differ from what an empty control would give, so a load that did nothing would be
// noticed.
class CSampleDialog : public CDialog {
public:
    CSampleDialog() : CDialog(kTemplate) {}

    CString m_strName = u"first";
    int m_nCount = 5;
    // An index into the size list, so 1 starts on "Medium".
    int m_nSize = 1;
    int m_bActive = 1;
    // -1 stands for no selected line.
    int m_nLine = -1;
    std::vector<std::string> events;
    // Takes the place of the button with id 107 once the data exchange has bound it; from then on
    // looking up that id returns this member.
    CSwatch m_swatch;

    // The base class goes first, and the range is set on the control afterwards. The nonzero
    // result leaves the starting focus to the dialog, which puts it on the first tab stop.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // The cast relies on 103 being the up-down in the template. The arrow key test depends on
        // the limits 0 and 99.
        static_cast<CSpinButtonCtrl*>(GetDlgItem(103))->SetRange(0, 99);
        return 1;
    }
    // One body serves both directions: it fills the controls when the dialog opens and reads them
    // back on OK. The exchange object carries the direction, so a new field needs just one line
    // here.
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Control(dx, 107, m_swatch);
        DDX_Text(dx, 101, m_strName);
        // The integer form refuses text that isn't a whole number, which keeps the dialog open;
        // the string form above takes the text as it is.
        DDX_Text(dx, 102, m_nCount);
        DDX_CBIndex(dx, 104, m_nSize);
        DDX_Check(dx, 105, m_bActive);
        DDX_LBIndex(dx, 106, m_nLine);
    }

protected:
    // Called with a control's id and a notification code. The table is looked up by both, so an
    // event without an entry, such as a click on the swatch, runs none of these handlers.
    bool OnNotification(int id, UINT code, NMHDR* header, LRESULT* result) override {
        // Kept inside the member function so that it can name the private handlers.
        static constexpr NotificationEntry<CSampleDialog> kNotifications[] = {
            OnCommandEntry(109, BN_CLICKED, &CSampleDialog::OnReset),
            OnCommandEntry(104, CBN_SELCHANGE, &CSampleDialog::OnSizeChanged),
            OnCommandEntry(106, LBN_DBLCLK, &CSampleDialog::OnLineDoubleClicked),
            OnCommandEntry(101, EN_CHANGE, &CSampleDialog::OnNameChanged),
        };
        return DispatchNotification(*this, kNotifications, id, code, header, result);
    }

private:
    void OnReset() { events.push_back("reset"); }
    // Reads the selection from the control during the notification, so the logged index shows that
    // the change had already been made when the handler ran.
    void OnSizeChanged() { events.push_back("size " + std::to_string(Combo().GetCurSel())); }
    void OnLineDoubleClicked() { events.push_back("line"); }
    void OnNameChanged() { events.push_back("name"); }
    // Works only while the dialog has its controls, as the pointer is used without a test for
    // null.
    CComboBox& Combo() { return *static_cast<CComboBox*>(GetDlgItem(104)); }
};

// Gives the Qt widget behind a control so that test events can be sent to it; an unknown id gives
// null.
QWidget* WidgetOfId(CDialog& dialog, int id) {
    CWnd* control = dialog.GetDlgItem(id);
    return control ? control->Widget() : nullptr;
}

// Null when no widget has the focus, so callers that send keys to it depend on something being
// focused.
QWidget* Focused() {
    return QApplication::focusWidget();
}

// Runs the sample dialog with `drive` as its user; the dialog's result.
INT_PTR RunSample(CSampleDialog& dialog, const std::function<void(CSampleDialog&)>& drive) {
    // The hook holds for this scope only. The cast is sound because the dialog being run is the
    // sample dialog passed in.
    CDialog::ScopedModalHook hook(
        [&](CDialog& shown) { drive(static_cast<CSampleDialog&>(shown)); });
    // Many tests never end the dialog themselves, so DoModal has to come back once the hook is
    // done; those tests ignore the result.
    return dialog.DoModal();
}

class DialogLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureGuiApplication();
        // Fixed at 96 so that the pixel sizes measured here match what the dialog uses, whatever
        // the screen.
        SetDialogDpi(96);
    }
    // The pinned value isn't part of the fixture object and would otherwise stay in force for
    // tests that run later.
    void TearDown() override { SetDialogDpi(0); }
};

TEST_F(DialogLayerTest, ControlsStandAtTheirTemplateRectanglesInTheFontsUnits) {
    CSampleDialog dialog;
    RunSample(dialog, [](CSampleDialog& shown) {
        // Uses the face, point size and resolution the dialog itself is built with; any other
        // values would give different pixels.
        const DialogBaseUnits units = MeasureDialogBaseUnits(u"MS Sans Serif", 8, 96);
        // Guards against tiny or zero units, which would make the rectangles below agree for no
        // good reason. A fatal check leaves just the lambda, and the dialog still finishes.
        ASSERT_GT(units.cx, 3);
        ASSERT_GT(units.cy, 8);
        struct Case {
            int id;
            DialogUnitsRect rect;
        };
        // Edits, the list and buttons keep their rectangle; the edit with an
        // up-down beside it gives up the arrows' width.
        for (const Case& c : {Case{101, {52, 16, 80, 12}}, Case{106, {10, 64, 100, 40}},
                              Case{IDOK, {100, 130, 50, 14}}}) {
            // Horizontal units are quarters of the base width and vertical ones eighths of the
            // base height: with a base of 6 by 16, x 52 is pixel 78 and y 16 is pixel 32.
            const RECT expected = DialogUnitsToPixels(c.rect, units);
            RECT actual;
            shown.GetDlgItem(c.id)->GetWindowRect(&actual);
            // Window rectangles come in screen coordinates and have to be moved into the dialog's
            // before they are compared.
            shown.ScreenToClient(&actual);
            EXPECT_EQ(actual, expected) << "control " << c.id;
        }
        RECT count, arrows, countTemplate = DialogUnitsToPixels({52, 32, 40, 12}, units);
        shown.GetDlgItem(102)->GetWindowRect(&count);
        shown.GetDlgItem(103)->GetWindowRect(&arrows);
        shown.ScreenToClient(&count);
        shown.ScreenToClient(&arrows);
        // The up-down takes its place from the edit and not from its own entry: the template gives
        // it a height of 14 units, but it ends up with the edit's 12 and sits against the edit's
        // right side.
        EXPECT_EQ(arrows.right, countTemplate.right);
        EXPECT_EQ(arrows.top, countTemplate.top);
        EXPECT_EQ(arrows.bottom - arrows.top, countTemplate.bottom - countTemplate.top);
        EXPECT_GT(count.right, arrows.left) << "the arrows overlap the box's border";
        EXPECT_LT(count.right - count.left, countTemplate.right - countTemplate.left);

        RECT client;
        shown.GetClientRect(&client);
        // The template's size is that of the client area, so the caption and frame come on top of
        // it.
        const RECT size = DialogUnitsToPixels({0, 0, 210, 150}, units);
        EXPECT_EQ(client.right, size.right);
        EXPECT_EQ(client.bottom, size.bottom);
    });
}

TEST_F(DialogLayerTest, EachIdHandsOutItsKindsClass) {
    CSampleDialog dialog;
    RunSample(dialog, [](CSampleDialog& shown) {
        // The dynamic casts check the class of the object handed out, which is what makes the
        // static casts in the other tests valid.
        EXPECT_NE(dynamic_cast<CEdit*>(shown.GetDlgItem(101)), nullptr);
        EXPECT_NE(dynamic_cast<CSpinButtonCtrl*>(shown.GetDlgItem(103)), nullptr);
        EXPECT_NE(dynamic_cast<CComboBox*>(shown.GetDlgItem(104)), nullptr);
        EXPECT_NE(dynamic_cast<CButton*>(shown.GetDlgItem(105)), nullptr);
        EXPECT_NE(dynamic_cast<CListBox*>(shown.GetDlgItem(106)), nullptr);
        EXPECT_EQ(shown.GetDlgItem(107), &shown.m_swatch) << "the bound member answers for its id";
        // Null is the answer for an id no control has.
        EXPECT_EQ(shown.GetDlgItem(999), nullptr);
        EXPECT_FALSE(shown.GetDlgItem(108)->IsWindowVisible()) << "no WS_VISIBLE: created hidden";
        EXPECT_EQ(shown.GetDlgItem(104)->GetParent(), &shown);
    });
}

TEST_F(DialogLayerTest, LoadingFillsTheControlsAndOkReadsThemBack) {
    CSampleDialog dialog;
    const INT_PTR result = RunSample(dialog, [](CSampleDialog& shown) {
        // These values were put there by the exchange before the hook ran.
        EXPECT_EQ(shown.GetDlgItem(101)->GetWindowText(), CString(u"first"));
        EXPECT_EQ(shown.GetDlgItem(102)->GetWindowText(), CString(u"5"));
        EXPECT_EQ(static_cast<CComboBox*>(shown.GetDlgItem(104))->GetCurSel(), 1);
        EXPECT_EQ(static_cast<CListBox*>(shown.GetDlgItem(106))->GetCurSel(), -1);

        auto* name = static_cast<QLineEdit*>(WidgetOfId(shown, 101));
        name->clear();
        QTest::keyClicks(name, "second");
        auto* count = static_cast<QLineEdit*>(WidgetOfId(shown, 102));
        // Blanks around the number are dropped. The value -12 lies outside the up-down's 0 to 99,
        // which limits stepping but not what may be typed.
        count->setText(" -12 ");
        // The box starts checked from m_bActive, so one click clears it and 0 is read back.
        QTest::mouseClick(WidgetOfId(shown, 105), Qt::LeftButton);
        static_cast<CListBox*>(shown.GetDlgItem(106))->SetCurSel(2);
        name->setFocus();
        // Enter goes to the edit, which passes it on to the dialog; OK is pressed because the
        // template marks it as the default button.
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_TRUE(shown.IsEnded()) << "Enter presses the default button";
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_strName, CString(u"second"));
    EXPECT_EQ(dialog.m_nCount, -12);
    EXPECT_EQ(dialog.m_bActive, 0);
    EXPECT_EQ(dialog.m_nLine, 2);
    // The size was not touched, so it must come back as it was loaded.
    EXPECT_EQ(dialog.m_nSize, 1);
}

TEST_F(DialogLayerTest, EscapeCancelsAndLeavesTheMembers) {
    CSampleDialog dialog;
    const INT_PTR result = RunSample(dialog, [](CSampleDialog& shown) {
        auto* name = static_cast<QLineEdit*>(WidgetOfId(shown, 101));
        QTest::keyClicks(name, "changed");
        // The text has already changed in the control by now, so an unchanged member afterwards
        // shows that Cancel reads nothing back.
        QTest::keyClick(name, Qt::Key_Escape);
        EXPECT_TRUE(shown.IsEnded());
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.m_strName, CString(u"first"));
}

TEST_F(DialogLayerTest, AnIntegerBoxRefusesWhatIsNotAnIntegerAndKeepsTheDialogOpen) {
    struct Case {
        const char* text;
        bool accepted;
        int value;
    };
    // A sign and outer blanks are accepted, and so is 150 although it is beyond the up-down's
    // range. Refused are an empty box, inner blanks, a double sign, hexadecimal, digits other than
    // 0 to 9, and 2147483648, one more than an int can hold.
    const Case cases[] = {
        {"150", true, 150},       {"  7 ", true, 7},
        {"+3", true, 3},          {"-2147483648", true, INT_MIN},
        {"abc", false, 0},        {"12a", false, 0},
        {"", false, 0},           {"1 2", false, 0},
        {"2147483648", false, 0}, {"+-1", false, 0},
        {"0x10", false, 0},       {"١٢", false, 0},
    };
    for (const Case& c : cases) {
        CSampleDialog dialog;
        std::vector<CString> messages;
        // Catches the message and answers it at once; a real message box would wait for a user.
        ScopedMessageBoxHook boxes([&](const CString& text, UINT) {
            messages.push_back(text);
            return IDOK;
        });
        RunSample(dialog, [&](CSampleDialog& shown) {
            auto* count = static_cast<QLineEdit*>(WidgetOfId(shown, 102));
            count->setText(QString::fromUtf8(c.text));
            // Moves the focus away from the count box first, so finding it there afterwards proves
            // that the refusal brought it back.
            WidgetOfId(shown, 101)->setFocus();
            QTest::mouseClick(WidgetOfId(shown, IDOK), Qt::LeftButton);
            EXPECT_EQ(shown.IsEnded(), c.accepted) << c.text;
            if (!c.accepted) {
                EXPECT_EQ(Focused(), count) << c.text;
                // The refused text is selected as a whole, so that typing replaces it. For the
                // empty case both sides are empty.
                EXPECT_EQ(count->selectedText(), count->text()) << c.text;
            }
        });
        if (c.accepted) {
            EXPECT_TRUE(messages.empty()) << c.text;
            EXPECT_EQ(dialog.m_nCount, c.value) << c.text;
        } else {
            // Fatal, because the next line reads the first message.
            ASSERT_EQ(messages.size(), 1u) << c.text;
            // The field's name in the message is the text of the label before it, without the
            // ampersand.
            EXPECT_EQ(messages[0], CString(u"Count: please enter a whole number."));
            // A refused text leaves the member at its starting value.
            EXPECT_EQ(dialog.m_nCount, 5) << c.text;
        }
    }
}

TEST_F(DialogLayerTest, TabWalksTheTemplateOrderPastLabelsArrowsAndHiddenControls) {
    CSampleDialog dialog;
    RunSample(dialog, [](CSampleDialog& shown) {
        EXPECT_EQ(Focused(), WidgetOfId(shown, 101)) << "the first tab stop starts with the focus";
        std::vector<int> order;
        // Nine presses visit the eight other stops and then wrap round to 101. The up-down has no
        // tab stop, and 108 has one but is hidden, so neither appears.
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(Focused(), Qt::Key_Tab);
            CWnd* focused = CWnd::GetFocus();
            // 0 records that nothing had the focus, which keeps the list the right length and
            // makes the comparison fail readably.
            order.push_back(focused ? focused->GetDlgCtrlID() : 0);
        }
        EXPECT_EQ(order, (std::vector<int>{102, 104, 105, 106, 107, 109, IDOK, IDCANCEL, 101}));
        // Qt reports Shift+Tab as a key of its own. Going back from the first stop wraps to the
        // last.
        QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), IDCANCEL);
    });
}

TEST_F(DialogLayerTest, AltWithAMnemonicFocusesTheLabelledControlOrPressesTheButton) {
    CSampleDialog dialog;
    RunSample(dialog, [](CSampleDialog& shown) {
        struct Case {
            Qt::Key key;
            int focused;
        };
        // C and Z belong to labels, so the control after the label gets the focus. N comes last
        // because 101 has the focus at the start, and trying it first would show no movement.
        for (const Case& c : {Case{Qt::Key_C, 102}, Case{Qt::Key_Z, 104}, Case{Qt::Key_N, 101}}) {
            QTest::keyClick(Focused(), c.key, Qt::AltModifier);
            ASSERT_NE(CWnd::GetFocus(), nullptr);
            EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), c.focused);
        }
        // The letter belongs to a button, which is pressed and so logs its handler.
        QTest::keyClick(Focused(), Qt::Key_R, Qt::AltModifier);
        EXPECT_EQ(shown.events.back(), "reset");
        const int before = static_cast<CButton*>(shown.GetDlgItem(105))->GetCheck();
        QTest::keyClick(Focused(), Qt::Key_A, Qt::AltModifier);
        // Compared with the state before, so only the toggle matters and not which way it went.
        EXPECT_NE(static_cast<CButton*>(shown.GetDlgItem(105))->GetCheck(), before);
    });
}

TEST_F(DialogLayerTest, ArrowKeysStepTheBuddysUpDownWithinItsRange) {
    CSampleDialog dialog;
    RunSample(dialog, [](CSampleDialog& shown) {
        auto* count = static_cast<QLineEdit*>(WidgetOfId(shown, 102));
        struct Case {
            const char* start;
            Qt::Key key;
            int presses;
            const char* after;
        };
        // Stepping starts from the number in the box and stops at the limits: 98 up three times
        // stays at 99, 150 up once drops to 99, and -4 down becomes 0. Text that isn't a number is
        // ignored in favour of the control's own position, so "7x" gives 5 + 1 = 6.
        const Case cases[] = {
            {"5", Qt::Key_Up, 1, "6"},   {"5", Qt::Key_Down, 2, "3"},  {"98", Qt::Key_Up, 3, "99"},
            {"1", Qt::Key_Down, 4, "0"}, {"150", Qt::Key_Up, 1, "99"}, {"-4", Qt::Key_Down, 1, "0"},
            {"7x", Qt::Key_Up, 1, "6"},
        };
        for (const Case& c : cases) {
            // Sets the position before the text, so that the case with unreadable text has a known
            // 5 to fall back on.
            static_cast<CSpinButtonCtrl*>(shown.GetDlgItem(103))->SetPos(5);
            count->setText(QString::fromUtf8(c.start));
            for (int i = 0; i < c.presses; ++i)
                QTest::keyClick(count, c.key);
            EXPECT_EQ(count->text().toStdString(), c.after) << c.start;
        }
        // The arrows themselves step too, and never take the focus.
        count->setText("10");
        QWidget* arrows = WidgetOfId(shown, 103);
        // Two pixels from the top hits the up arrow; the second click lands near the bottom, on
        // the down arrow.
        QTest::mouseClick(arrows, Qt::LeftButton, {}, QPoint(arrows->width() / 2, 2));
        EXPECT_EQ(count->text(), "11");
        QTest::mouseClick(arrows, Qt::LeftButton, {},
                          QPoint(arrows->width() / 2, arrows->height() - 3));
        EXPECT_EQ(count->text(), "10");
        EXPECT_EQ(arrows->focusPolicy(), Qt::NoFocus);
    });
}

TEST_F(DialogLayerTest, NotificationsReachTheirHandlersThroughTheTable) {
    CSampleDialog dialog;
    RunSample(dialog, [](CSampleDialog& shown) {
        // Drops whatever was logged while the dialog was loading, so the final comparison covers
        // just the steps below.
        shown.events.clear();
        auto* combo = static_cast<QComboBox*>(WidgetOfId(shown, 104));
        combo->setFocus();
        // Moves the selection from 1 to 2 as a user would, which logs "size 2".
        QTest::keyClick(combo, Qt::Key_Down);
        static_cast<CComboBox*>(shown.GetDlgItem(104))->SetCurSel(0); // by program: no notification
        auto* list = static_cast<QListWidget*>(WidgetOfId(shown, 106));
        const QRect line = list->visualItemRect(list->item(1));
        // Clicks go to the viewport because that is the widget a Qt list receives mouse events
        // through. The single click must log nothing, as the table has an entry for the double
        // click alone.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line.center());
        // One character makes one change notification; a longer text would log "name" once per
        // letter.
        QTest::keyClicks(WidgetOfId(shown, 101), "x");
        QTest::mouseClick(WidgetOfId(shown, 109), Qt::LeftButton);
        EXPECT_EQ(shown.events, (std::vector<std::string>{"size 2", "line", "name", "reset"}));
    });
}

TEST_F(DialogLayerTest, AnOwnerDrawnButtonIsPaintedByItsObject) {
    CSampleDialog dialog;
    RunSample(dialog, [](CSampleDialog& shown) {
        QWidget* button = WidgetOfId(shown, 107);
        // Grabbing renders the widget at once, so the drawing has happened by the next line
        // without waiting for the event loop.
        const QImage face = button->grab().toImage();
        EXPECT_GT(shown.m_swatch.drawn, 0);
        EXPECT_EQ(face.pixelColor(face.width() / 2, face.height() / 2), QColor(255, 0, 0));
        // The button is held down while the second picture is taken, as the blue face shows only
        // in the pushed state.
        QTest::mousePress(button, Qt::LeftButton);
        const QImage pushed = button->grab().toImage();
        EXPECT_EQ(pushed.pixelColor(pushed.width() / 2, pushed.height() / 2), QColor(0, 0, 255));
        QTest::mouseRelease(button, Qt::LeftButton);
    });
}

TEST_F(DialogLayerTest, LabelsGiveTheirTextToTheControlTheyName) {
    CSampleDialog dialog;
    RunSample(dialog, [](CSampleDialog& shown) {
        struct Case {
            int id;
            const char* name;
        };
        // The accessible name is the label's text with the mnemonic mark removed, so "Si&ze:" is
        // reported as "Size:".
        for (const Case& c : {Case{101, "Name:"}, Case{102, "Count:"}, Case{104, "Size:"}}) {
            QAccessibleInterface* accessible =
                QAccessible::queryAccessibleInterface(WidgetOfId(shown, c.id));
            ASSERT_NE(accessible, nullptr);
            EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), c.name);
        }
        // The count label names the edit that follows it and goes no further down the template.
        EXPECT_TRUE(shown.GetDlgItem(103)->GetAccessibleName().IsEmpty())
            << "the up-down control is not what the label names";
    });
}

TEST_F(DialogLayerTest, ComboBoxEntriesSortFindAndSelectAsOnThePlatform) {
    // Static because the constexpr template below refers to this array, which needs a fixed
    // address.
    static constexpr DialogControl kSorted[] = {
        {201, ControlKind::ComboBox, u"", {4, 4, 80, 60}, kTab | CBS_DROPDOWNLIST | CBS_SORT},
        {202, ControlKind::ComboBox, u"", {4, 24, 80, 60}, kTab | CBS_DROPDOWN},
    };
    static constexpr DialogTemplate kSortedTemplate{2,  u"Sorted", u"MS Sans Serif", 8, 90,
                                                    50, 0,         kSorted};
    CDialog dialog(kSortedTemplate);
    CDialog::ScopedModalHook hook([](CDialog& shown) {
        auto* sorted = static_cast<CComboBox*>(shown.GetDlgItem(201));
        // Added out of order and in mixed case, so that neither insertion order nor a plain
        // comparison of character codes would give the expected list.
        for (const char16_t* name : {u"Verdana", u"arial", u"Courier", u"Arial Black", u"times"})
            sorted->AddString(name);
        std::vector<std::u16string> names;
        for (int i = 0; i < sorted->GetCount(); ++i)
            names.push_back(sorted->GetLBText(i).str());
        EXPECT_EQ(names, (std::vector<std::u16string>{u"arial", u"Arial Black", u"Courier",
                                                      u"times", u"Verdana"}));
        EXPECT_EQ(sorted->GetCurSel(), -1) << "adding selects nothing";
        struct Find {
            int start;
            const char16_t* text;
            int found;
        };
        // The search starts after the given index, ignores case, matches beginnings and wraps
        // round. From 0, "ari" finds 1; from 1 it passes the end and finds 0; from 4, "v" goes
        // through the whole list and returns to 4 itself.
        for (const Find& f : {Find{-1, u"ARI", 0}, Find{0, u"ari", 1}, Find{1, u"ari", 0},
                              Find{-1, u"t", 3}, Find{-1, u"zz", CB_ERR}, Find{4, u"v", 4}}) {
            // Printing two characters is fine for the one-letter texts too, since their
            // terminating zero is the second.
            EXPECT_EQ(sorted->FindString(f.start, f.text), f.found)
                << f.start << " " << std::string(f.text, f.text + 2);
        }
        // Needs the whole text to match, though still without regard to case.
        EXPECT_EQ(sorted->FindStringExact(-1, u"arial black"), 1);
        EXPECT_EQ(sorted->SelectString(-1, u"cour"), 2);
        EXPECT_EQ(sorted->GetCurSel(), 2);
        // An index past the end reports an error and also clears the selection made just before.
        EXPECT_EQ(sorted->SetCurSel(9), CB_ERR);
        EXPECT_EQ(sorted->GetCurSel(), -1);

        auto* editable = static_cast<CComboBox*>(shown.GetDlgItem(202));
        // This text isn't in the list; an editable box keeps it as its own text.
        editable->SetWindowText(u"_top");
        EXPECT_EQ(editable->GetWindowText(), CString(u"_top"));
    });
    dialog.DoModal();
}

// A window of its own, painted and clicked through its hooks.
class CTarget : public CWnd {
public:
    std::vector<std::string> events;
    void OnPaint() override {
        CPaintDC dc(this);
        RECT client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, RGB(0, 128, 0));
    }
    void OnLButtonDown(UINT, POINT point) override {
        events.push_back("down " + std::to_string(point.x) + "," + std::to_string(point.y));
    }
    // The left arrow is kept here, while other keys are also passed on to the default handling.
    void OnKeyDown(UINT key, UINT, UINT) override {
        events.push_back("key " + std::to_string(key));
        if (key != VK_LEFT)
            Default();
    }
    void OnSetFocus(CWnd*) override { events.push_back("focus"); }
};

TEST_F(DialogLayerTest, AWindowOfItsOwnPaintsThroughTheDcAndHearsMouseAndKeys) {
    CDialog dialog(kTemplate);
    CDialog::ScopedModalHook hook([](CDialog& shown) {
        // Lives only as long as the hook's call, so its window is destroyed below before the
        // object goes out of scope.
        CTarget target;
        ASSERT_TRUE(
            target.Create(&shown, RECT{10, 10, 50, 40}, 300, WS_CHILD | WS_VISIBLE | WS_TABSTOP));
        EXPECT_EQ(shown.GetDlgItem(300), &target);
        const QImage picture = target.Widget()->grab().toImage();
        // The window is 40 by 30, so this is its centre.
        EXPECT_EQ(picture.pixelColor(20, 15), QColor(0, 128, 0));
        QTest::mouseClick(target.Widget(), Qt::LeftButton, {}, QPoint(7, 9));
        // Adds no second "focus" entry, because the click before it had already given the window
        // the focus.
        target.SetFocus();
        QTest::keyClick(target.Widget(), Qt::Key_Left);
        EXPECT_EQ(target.events,
                  (std::vector<std::string>{"focus", "down 7,9", "key " + std::to_string(VK_LEFT)}))
            << "a click focuses a window that is a tab stop, then reaches it";
        target.DestroyWindow();
        EXPECT_FALSE(target.HasWindow());
        // Destroying the window also takes it out of the dialog's lookup, so the id no longer
        // leads to the object.
        EXPECT_EQ(shown.GetDlgItem(300), nullptr);
    });
    dialog.DoModal();
}
} // namespace
