// The General page's Add and Edit: the button editor opened from the sheet,
// with the link dialog inside it, and what the sheet's OK leaves in the bar.
#include "module/CorvidaExtension.h"
#include "platform/gui/CListBox.h"
#include "platform/gui/CPropertySheet.h"
#include "resources/ControlIds.h"
#include "tests/editor/DialogTestSupport.h"

#include <QListWidget>
#include <QPushButton>

namespace {

namespace General = GeneralPageControl;
namespace Button = ButtonDialogControl;
namespace Link = MenuItemDialogControl;

// Plays the user in the real property sheet: Properties opens it on the fixture's bar, a
// CModalScript supplies a step for each dialog that opens, and the bar is examined once the sheet
// has closed. The helpers reach the General page as page 0; the reference cast throws if the
// dialog handed in is not a property sheet.
CPropertyPage& GeneralPage(CDialog& sheet) {
    return *dynamic_cast<CPropertySheet&>(sheet).GetPage(0);
}

// The cast is unchecked, so kButtonList must stay a CListBox on the page.
CListBox& Lines(CDialog& sheet) {
    return *static_cast<CListBox*>(GeneralPage(sheet).GetDlgItem(General::kButtonList));
}

// The page's controls are looked up on the page, while OK and Cancel are looked up on the sheet
// itself.
void ClickOnPage(CDialog& sheet, int id) {
    QTest::mouseClick(GeneralPage(sheet).GetDlgItem(id)->Widget(), Qt::LeftButton);
}

std::u16string LineText(CDialog& sheet, int line) {
    CString text;
    Lines(sheet).GetText(line, text);
    return text.str();
}

class GeneralPageButtonsTest : public ::testing::Test {
protected:
    // The first test compares the whole settings file, so nothing an earlier test wrote may
    // remain. The fixture's bar is a member and is therefore constructed before this runs.
    void SetUp() override { CSettingsSandbox::Wipe(); }
    CCorvidaExtension m_bar;
};

TEST_F(GeneralPageButtonsTest, AddAppendsAndSelectsANewButtonWithAnEMailItemThatSurvivesEveryOk) {
    // The count is read rather than written in. Since Add appends, the old count is also the index
    // of the new line and of the new button.
    const int before = m_bar.m_aButtons.GetSize();
    {
        // The steps stand in the order the dialogs open: the sheet, the button editor, then the
        // link dialog. They nest, the sheet's step waiting inside its click on Add while the other
        // two run.
        CModalScript script({
            [&](CDialog& sheet) {
                // The click returns after the button editor has closed, so the checks below see
                // the finished line.
                ClickOnPage(sheet, General::kAdd);
                ASSERT_EQ(Lines(sheet).GetCount(), before + 1);
                EXPECT_EQ(LineText(sheet, before), u"CONTACT");
                EXPECT_EQ(Lines(sheet).GetCurSel(), before);
                QTest::mouseClick(sheet.GetDlgItem(IDOK)->Widget(), Qt::LeftButton);
            },
            [](CDialog& button) {
                EXPECT_EQ(button.GetWindowText(), CString(u"Add Button"));
                EXPECT_EQ(button.GetDlgItem(Button::kButtonText)->GetWindowText(),
                          CString(u"Button"));
                Type(button, Button::kButtonText, QStringLiteral("CONTACT"));
                Click(button, Button::kAdd);
                Click(button, IDOK);
            },
            [](CDialog& link) {
                Type(link, Link::kText, QStringLiteral("Write to us"));
                Choose(link, Link::kLinkTo, 2);
                Type(link, Link::kUrl, QStringLiteral("mailto:team@a.example"));
                Click(link, IDOK);
            },
        });
        m_bar.Properties(nullptr);
    }
    // Stops the test before the index below could run past the end of the array.
    ASSERT_EQ(m_bar.m_aButtons.GetSize(), before + 1);
    const CMenuItem& added = m_bar.m_aButtons[before];
    EXPECT_EQ(added.m_strText, CString(u"CONTACT"));
    // The address belongs to the item typed in the link dialog; the button around it keeps an
    // empty link of its own.
    EXPECT_EQ(added.m_strURL, CString(u""));
    EXPECT_EQ(added.m_bActive, 0);
    ASSERT_EQ(added.m_aItems.GetSize(), 1);
    EXPECT_EQ(added.m_aItems[0].m_strURL, CString(u"mailto:team@a.example"));
    // The full text is compared, so an additional key or a second history entry fails here too.
    EXPECT_EQ(CSettingsSandbox::ReadSettingsFile(),
              "[URL_History]\nURL_History0=mailto:team@a.example|\n");
}

TEST_F(GeneralPageButtonsTest, EditKeepsTheButtonsLinkAndTargetAndLeavesNoLineSelected) {
    // The editor step below touches neither value, so both must come through the edit unchanged.
    m_bar.m_aButtons[0].m_strURL = u"./about.html";
    m_bar.m_aButtons[0].m_strTarget = u"_top";
    // A copy, because the sheet's OK replaces the caption in the bar.
    const CString firstCaption = m_bar.m_aButtons[0].m_strText;
    {
        CModalScript script({
            [&](CDialog& sheet) {
                ClickOnPage(sheet,
                            General::kEdit); // the first line is selected when the page opens
                EXPECT_EQ(LineText(sheet, 0), u"WHO WE ARE");
                EXPECT_EQ(Lines(sheet).GetCurSel(), -1);
                EXPECT_FALSE(GeneralPage(sheet).GetDlgItem(General::kEdit)->IsWindowEnabled());
                ClickOnPage(sheet, General::kEdit); // no line selected: nothing opens
                QTest::mouseClick(sheet.GetDlgItem(IDOK)->Widget(), Qt::LeftButton);
            },
            [&](CDialog& button) {
                EXPECT_EQ(button.GetWindowText(), CString(u"Edit Button"));
                EXPECT_EQ(button.GetDlgItem(Button::kButtonText)->GetWindowText(), firstCaption);
                Type(button, Button::kButtonText, QStringLiteral("WHO WE ARE"));
                QTest::mouseClick(Control(button, Button::kActive), Qt::LeftButton);
                Click(button, IDOK);
            },
        });
        m_bar.Properties(nullptr);
    }
    const CMenuItem& edited = m_bar.m_aButtons[0];
    EXPECT_EQ(edited.m_strText, CString(u"WHO WE ARE"));
    EXPECT_EQ(edited.m_strURL, CString(u"./about.html"));
    EXPECT_EQ(edited.m_strTarget, CString(u"_top"));
}

TEST_F(GeneralPageButtonsTest, ACancelledButtonEditorOrSheetLeavesTheBarAsItWas) {
    // A copy of the whole array, to hold against the bar after the sheet is cancelled.
    const CMenuItemArray before = m_bar.m_aButtons;
    {
        CModalScript script({
            [](CDialog& sheet) {
                // Add meets the first button step, which cancels. Edit then meets the second,
                // which empties the button and presses OK, so a change is pending in the sheet
                // when it is cancelled.
                ClickOnPage(sheet, General::kAdd);
                ClickOnPage(sheet, General::kEdit);
                QTest::mouseClick(sheet.GetDlgItem(IDCANCEL)->Widget(), Qt::LeftButton);
            },
            [](CDialog& button) { Click(button, IDCANCEL); },
            [](CDialog& button) {
                Click(button, Button::kRemoveAll); // Remove All, then the whole sheet is cancelled
                Click(button, IDOK);
            },
        });
        m_bar.Properties(nullptr);
    }
    EXPECT_EQ(m_bar.m_aButtons, before);
}

} // namespace
