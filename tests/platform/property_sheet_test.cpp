// The property sheet driven through its real widgets: two pages built from
// the module's page templates, switched by the keyboard, kept open by a page
// that refuses its data, ended by OK, Cancel and Help.
#include "DialogTestSupport.h"
#include "platform/gui/CDataExchange.h"
#include "platform/gui/CPropertySheet.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/GuiApplication.h"
#include "platform/gui/MessageBox.h"
#include "resources/ControlIds.h"
#include "resources/DialogTemplates.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// Runs a two-page CPropertySheet modally and works it with simulated keys and clicks. The page
// classes append their callbacks to this shared log, which the fixture clears before each test, so
// a test can compare the exact order in which pages were shown, left, accepted or asked for help.
// Every test builds a Sheet, installs a ScopedModalHook and then calls DoModal; the hook acts on
// the open sheet, and the result, the log and the pages' members are checked afterwards.
std::vector<std::string> g_events;

class CListPage : public CPropertyPage {
public:
    CListPage() : CPropertyPage(ModuleDialogTemplate(kGeneralPageTemplateId)) {}
    BOOL OnSetActive() override {
        g_events.push_back("general shown");
        return 1;
    }
    // Logged before the base class decides, so the entry says that the page was asked to leave,
    // not that it agreed.
    BOOL OnKillActive() override {
        g_events.push_back("general left");
        return CPropertyPage::OnKillActive();
    }
    void OnOK() override { g_events.push_back("general ok"); }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        // lParam carries a pointer to the NMHDR; the notification still goes on to the base class
        // after it is logged.
        if (reinterpret_cast<NMHDR*>(lParam)->code == PSN_HELP)
            g_events.push_back("general help");
        return CPropertyPage::OnNotify(wParam, lParam, result);
    }
};

// The page with data to validate. It overrides neither OnSetActive nor OnKillActive, so showing or
// leaving it adds nothing to g_events and the expected logs hold no such entries.
class CSpacingPage : public CPropertyPage {
public:
    CSpacingPage() : CPropertyPage(ModuleDialogTemplate(kStylePageTemplateId)) {}
    int m_nSpacing = 4;
    CString m_strTitle = u"Menu";
    // Ties the two edits to the members. Text that is not a number in the spacing edit fails the
    // exchange, which is what keeps the sheet on this page.
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Text(dx, StylePageControl::kSpacing, m_nSpacing);
        DDX_Text(dx, StylePageControl::kMobileTitle, m_strTitle);
    }
    // Does not call the base class, so the 150 that the refusal test finds in m_nSpacing was not
    // stored by the base OnOK.
    void OnOK() override { g_events.push_back("style ok"); }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        if (reinterpret_cast<NMHDR*>(lParam)->code == PSN_HELP)
            g_events.push_back("style help");
        return CPropertyPage::OnNotify(wParam, lParam, result);
    }
};

// The pages are declared before the sheet, which is given their addresses; members are destroyed
// in reverse order, so the pages outlive it.
struct Sheet {
    CListPage general;
    CSpacingPage style;
    CPropertySheet sheet{u"Lumivex"};
    Sheet() {
        // The flags are added to those the constructors set. Help is asked for on the sheet and on
        // each page as well.
        sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_HASHELP;
        general.m_psp.dwFlags |= PSP_HASHELP;
        style.m_psp.dwFlags |= PSP_HASHELP;
        sheet.AddPage(&general);
        sheet.AddPage(&style);
    }
};

QWidget* Focused() {
    return QApplication::focusWidget();
}

// Gives null both when the dialog has no control of that id and when the control is not a push
// button.
QPushButton* ButtonOf(CDialog& dialog, int id) {
    CWnd* button = dialog.GetDlgItem(id);
    return button ? qobject_cast<QPushButton*>(button->Widget()) : nullptr;
}

class PropertySheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureGuiApplication();
        SetDialogDpi(96);
        g_events.clear();
    }
    void TearDown() override { SetDialogDpi(0); }
};

TEST_F(PropertySheetTest, ShowsItsCaptionTabsAndOkCancelHelpWithoutApply) {
    Sheet s;
    CDialog::ScopedModalHook hook([](CDialog& shown) {
        EXPECT_EQ(shown.Widget()->windowTitle(), "Lumivex");
        auto* tabs = shown.Widget()->findChild<QTabWidget*>();
        ASSERT_NE(tabs, nullptr);
        ASSERT_EQ(tabs->count(), 2);
        EXPECT_EQ(tabs->tabText(0), "General");
        EXPECT_EQ(tabs->tabText(1), "Style");
        std::vector<std::string> buttons;
        // Only direct children are listed, which keeps out any button inside the tab widget or its
        // pages.
        for (QPushButton* button :
             shown.Widget()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
            buttons.push_back(button->text().toStdString());
        EXPECT_EQ(buttons, (std::vector<std::string>{"OK", "Cancel", "Help"}));
        EXPECT_TRUE(ButtonOf(shown, IDOK)->isDefault());
        // The buttons stand below the tabs, inside the sheet.
        EXPECT_GT(ButtonOf(shown, IDOK)->y(), tabs->geometry().bottom());
        EXPECT_TRUE(shown.Widget()->rect().contains(ButtonOf(shown, IDHELP)->geometry()));
        SaveScreenshot(*shown.Widget(), "sheet-pages");
    });
    // The hook presses no button, and a run left that way is expected to end as a cancel.
    EXPECT_EQ(s.sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(g_events.front(), "general shown") << "the first page is made when the sheet opens";
}

TEST_F(PropertySheetTest, CtrlTabAndCtrlPageKeysSwitchPagesBothWays) {
    Sheet s;
    CDialog::ScopedModalHook hook([&](CDialog& shown) {
        auto& sheet = static_cast<CPropertySheet&>(shown);
        struct Case {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int page;
        };
        // Each row starts on the page where the one before it ended: 0, 1, 0, 1, 0, 1. The second
        // Ctrl+Tab wraps from the last page to the first, and the final Ctrl+Shift+Tab wraps from
        // the first to the last.
        const Case cases[] = {
            {Qt::Key_Tab, Qt::ControlModifier, 1},
            {Qt::Key_Tab, Qt::ControlModifier, 0},
            {Qt::Key_PageDown, Qt::ControlModifier, 1},
            {Qt::Key_PageUp, Qt::ControlModifier, 0},
            {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1},
        };
        for (const Case& c : cases) {
            // The focus is looked up again for every key, because the previous switch may have
            // moved it to another page.
            QTest::keyClick(Focused(), c.key, c.modifiers);
            EXPECT_EQ(sheet.GetActiveIndex(), c.page) << c.key;
            EXPECT_EQ(shown.Widget()->findChild<QTabWidget*>()->currentIndex(), c.page);
        }
    });
    s.sheet.DoModal();
}

TEST_F(PropertySheetTest, APageThatRefusesItsDataKeepsTheSheetOnItWithTheBoxFocused) {
    Sheet s;
    std::vector<CString> messages;
    // Answers each message box at once, so none waits for a user, and keeps its text for counting.
    ScopedMessageBoxHook boxes([&](const CString& text, UINT) {
        messages.push_back(text);
        return IDOK;
    });
    const INT_PTR result = [&] {
        CDialog::ScopedModalHook hook([&](CDialog& shown) {
            auto& sheet = static_cast<CPropertySheet&>(shown);
            sheet.SetActivePage(1);
            auto* spacing =
                qobject_cast<QLineEdit*>(s.style.GetDlgItem(StylePageControl::kSpacing)->Widget());
            spacing->setText("abc");
            // Leaving the page by the keyboard, and OK, both stop at the box.
            QTest::keyClick(Focused(), Qt::Key_PageUp, Qt::ControlModifier);
            EXPECT_EQ(sheet.GetActiveIndex(), 1);
            EXPECT_EQ(Focused(), spacing);
            QTest::mouseClick(ButtonOf(shown, IDOK), Qt::LeftButton);
            EXPECT_FALSE(shown.IsEnded());
            EXPECT_EQ(sheet.GetActiveIndex(), 1);
            EXPECT_EQ(Focused(), spacing);
            // With a valid number, Return in the edit acts as the default button, OK, and the
            // sheet may end.
            spacing->setText("150");
            QTest::keyClick(spacing, Qt::Key_Return);
            EXPECT_TRUE(shown.IsEnded());
        });
        return s.sheet.DoModal();
    }();
    EXPECT_EQ(result, IDOK);
    // One message for the refused Ctrl+PageUp and one for the refused OK.
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(s.style.m_nSpacing, 150);
    // "general left" comes from SetActivePage(1). The refused attempts add nothing: both pages get
    // OnOK only once the data is accepted, in page order.
    EXPECT_EQ(g_events, (std::vector<std::string>{"general shown", "general left", "general ok",
                                                  "style ok"}));
}

TEST_F(PropertySheetTest, CancelAndEscapeLeaveThePagesMembers) {
    for (const bool escape : {false, true}) {
        // A new Sheet for each round, so the spacing starts at 4 again.
        Sheet s;
        CDialog::ScopedModalHook hook([&](CDialog& shown) {
            static_cast<CPropertySheet&>(shown).SetActivePage(1);
            auto* spacing =
                qobject_cast<QLineEdit*>(s.style.GetDlgItem(StylePageControl::kSpacing)->Widget());
            spacing->setText("77");
            if (escape)
                QTest::keyClick(spacing, Qt::Key_Escape);
            else
                QTest::mouseClick(ButtonOf(shown, IDCANCEL), Qt::LeftButton);
        });
        EXPECT_EQ(s.sheet.DoModal(), IDCANCEL);
        // The 77 typed into the edit never reaches the member.
        EXPECT_EQ(s.style.m_nSpacing, 4);
    }
}

TEST_F(PropertySheetTest, HelpTellsTheShownPage) {
    Sheet s;
    CDialog::ScopedModalHook hook([&](CDialog& shown) {
        QTest::mouseClick(ButtonOf(shown, IDHELP), Qt::LeftButton);
        static_cast<CPropertySheet&>(shown).SetActivePage(1);
        QTest::mouseClick(ButtonOf(shown, IDHELP), Qt::LeftButton);
        EXPECT_FALSE(shown.IsEnded()) << "the sheet stays open";
    });
    s.sheet.DoModal();
    // "general left" comes from the page switch between the two clicks; closing the sheet
    // afterwards adds no entry.
    EXPECT_EQ(g_events, (std::vector<std::string>{"general shown", "general help", "general left",
                                                  "style help"}));
}
} // namespace
