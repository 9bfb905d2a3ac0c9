// Properties as the host calls it: the sheet "Lumivex" over a bar, its
// General page driven through the real list and buttons, and what OK and
// Cancel leave in the bar.
#include "../platform/DialogTestSupport.h"
#include "editor/MenuDataClipboard.h"
#include "module/CorvidaExtension.h"
#include "platform/gui/CListBox.h"
#include "platform/gui/CPropertySheet.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/GuiApplication.h"
#include "platform/gui/MessageBox.h"
#include "resources/ControlIds.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace General = GeneralPageControl;
namespace Style = StylePageControl;

// Plays the user of the General page: reads go to the real controls and clicks are mouse events
// sent to them, so a disabled button ignores them just as it would for a user. It holds references
// to the running sheet and its page and is valid only inside the modal hook.
struct Page {
    CPropertySheet& sheet;
    CPropertyPage& page;
    CListBox& List() { return *static_cast<CListBox*>(page.GetDlgItem(General::kButtonList)); }
    QPushButton* Button(int id) {
        return qobject_cast<QPushButton*>(page.GetDlgItem(id)->Widget());
    }
    void Click(int id) { QTest::mouseClick(Button(id), Qt::LeftButton); }
    // Clicks the line; -1 Ctrl+clicks the selected line, which leaves none selected.
    void Select(int line) {
        auto* list = qobject_cast<QListWidget*>(page.GetDlgItem(General::kButtonList)->Widget());
        // With nothing selected there is no line to Ctrl+click, and the wanted state is already
        // there.
        const int clicked = line < 0 ? List().GetCurSel() : line;
        if (clicked < 0)
            return;
        // An item view takes its mouse input on the viewport, and visualItemRect() is given in the
        // viewport's coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton,
                          line < 0 ? Qt::ControlModifier : Qt::KeyboardModifiers(),
                          list->visualItemRect(list->item(clicked)).center());
    }
    // Which of Edit, Remove, Move Up and Move Down can be pressed, as "ERUD"
    // with "-" for a disabled one.
    std::string Offered() {
        // On the first of several lines this gives "ER-D", since Move Up has nowhere to go; with
        // no selection it gives "----".
        std::string offered;
        for (const auto& [id, letter] :
             {std::pair{General::kEdit, 'E'}, std::pair{General::kRemove, 'R'},
              std::pair{General::kMoveUp, 'U'}, std::pair{General::kMoveDown, 'D'}})
            offered += Button(id)->isEnabled() ? letter : '-';
        return offered;
    }
    // Read from the list box itself, so this is what the user sees and not the bar's m_aButtons,
    // which changes only on OK.
    std::vector<std::u16string> Lines() {
        std::vector<std::u16string> lines;
        for (int i = 0; i < List().GetCount(); ++i) {
            CString text;
            List().GetText(i, text);
            lines.push_back(text.str());
        }
        return lines;
    }
    void Ok() { QTest::mouseClick(SheetButton(IDOK), Qt::LeftButton); }
    void Cancel() { QTest::mouseClick(SheetButton(IDCANCEL), Qt::LeftButton); }
    QPushButton* SheetButton(int id) {
        return qobject_cast<QPushButton*>(sheet.GetDlgItem(id)->Widget());
    }
};

// Runs Properties on the bar with `drive` as the user of its General page.
void RunProperties(CCorvidaExtension& bar, const std::function<void(Page&)>& drive) {
    // Expectations placed in drive would be skipped silently if the hook were not called; the flag
    // makes such a run fail instead. bar.Properties() calls the hook with the dialog and returns
    // after it, so capturing locals by reference is enough.
    bool shown = false;
    CDialog::ScopedModalHook hook([&](CDialog& dialog) {
        auto& sheet = dynamic_cast<CPropertySheet&>(dialog);
        Page page{sheet, *sheet.GetPage(0)};
        shown = true;
        drive(page);
    });
    bar.Properties(nullptr);
    ASSERT_TRUE(shown);
}

std::vector<std::u16string> Captions(const CMenuItemArray& buttons) {
    std::vector<std::u16string> captions;
    for (int i = 0; i < buttons.GetSize(); ++i)
        captions.push_back(buttons[i].m_strText.str());
    return captions;
}

const std::vector<std::u16string> kDefaultCaptions = {u"ABOUT", u"SERVICES", u"PROJECTS",
                                                      u"SOCIAL MEDIA", u"CONTACT US"};

class PropertiesSheetTest : public ::testing::Test {
protected:
    // The application object has to exist before the clipboard is asked for. Skipping on other
    // platforms also keeps the clear() below from wiping the user's real clipboard.
    void SetUp() override {
        EnsureGuiApplication();
        if (QGuiApplication::platformName() != "offscreen")
            GTEST_SKIP() << "only on the off-screen platform, whose clipboard is the test's own";
        SetDialogDpi(96);
        // Clipboard contents outlive a test, so buttons copied by an earlier one would enable
        // Paste in the next.
        QApplication::clipboard()->clear();
    }
    void TearDown() override { SetDialogDpi(0); }
};

TEST_F(PropertiesSheetTest, ANewBarsSheetListsItsFiveButtonsWithTheFirstSelected) {
    CCorvidaExtension bar;
    RunProperties(bar, [](Page& page) {
        EXPECT_EQ(page.sheet.Widget()->windowTitle(), "Lumivex");
        EXPECT_EQ(page.Lines(), kDefaultCaptions);
        EXPECT_EQ(page.List().GetCurSel(), 0);
        EXPECT_FALSE(page.Button(General::kPaste)->isEnabled())
            << "the clipboard offers no buttons";
        EXPECT_TRUE(page.SheetButton(IDHELP)->isVisible());
        SaveScreenshot(*page.sheet.Widget(), "properties-general");
    });
}

TEST_F(PropertiesSheetTest, RemoveAndMovesFollowTheSelectionRules) {
    struct Step {
        int select; // line to click first; -2 keeps the selection, -1 clears it
        int button;
        std::vector<std::u16string> lines;
        int selectedAfter;
        const char* offered; // Offered() afterwards
    };
    const std::vector<std::u16string> d = kDefaultCaptions;
    const std::vector<Step> steps = {
        {0, General::kMoveUp, d, 0, "ER-D"},   // the first line goes no higher
        {4, General::kMoveDown, d, 4, "ERU-"}, // the last no lower
        {-1, General::kMoveDown, d, -1, "----"},
        {-1, General::kRemove, d, -1, "----"},
        {1, General::kMoveUp, {d[1], d[0], d[2], d[3], d[4]}, 0, "ER-D"},
        {-2, General::kMoveDown, {d[0], d[1], d[2], d[3], d[4]}, 1, "ERUD"},
        {-2, General::kMoveDown, {d[0], d[2], d[1], d[3], d[4]}, 2, "ERUD"},
        // The line that takes the removed one's place is selected.
        {-2, General::kRemove, {d[0], d[2], d[3], d[4]}, 2, "ERUD"},
        {-2, General::kMoveUp, {d[0], d[3], d[2], d[4]}, 1, "ERUD"},
        {3, General::kRemove, {d[0], d[3], d[2]}, 2, "ERU-"}, // the last: the new last line
    };
    CCorvidaExtension bar;
    RunProperties(bar, [&](Page& page) {
        EXPECT_EQ(page.Offered(), "ER-D") << "the first line is selected when the page opens";
        for (size_t i = 0; i < steps.size(); ++i) {
            const Step& step = steps[i];
            if (step.select != -2)
                page.Select(step.select);
            // In the first four steps the button is disabled, so the click does nothing and the
            // expected list stays d.
            page.Click(step.button);
            EXPECT_EQ(page.Lines(), step.lines) << "step " << i;
            EXPECT_EQ(page.List().GetCurSel(), step.selectedAfter) << "step " << i;
            EXPECT_EQ(page.Offered(), step.offered) << "step " << i;
        }
        SaveScreenshot(*page.sheet.Widget(), "properties-general-last-selected");
        page.Ok();
    });
    // The sheet's edits stay out of the bar until OK; here the result must arrive in the order
    // last shown.
    EXPECT_EQ(Captions(bar.m_aButtons), (std::vector<std::u16string>{d[0], d[3], d[2]}));
    EXPECT_EQ(bar.m_aButtons[0].m_aItems.GetSize(), 6) << "buttons keep their items when moved";
    EXPECT_EQ(bar.m_aButtons[0].m_bActive, 1);
}

TEST_F(PropertiesSheetTest, AButtonThatCanActNoMoreHandsTheKeysToTheList) {
    CCorvidaExtension bar;
    RunProperties(bar, [](Page& page) {
        page.Select(1);
        page.Click(General::kMoveUp); // the mouse leaves the focus on Move Up, now disabled
        EXPECT_FALSE(page.Button(General::kMoveUp)->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(),
                  page.page.GetDlgItem(General::kButtonList)->Widget());
        page.Cancel();
    });
}

TEST_F(PropertiesSheetTest, CancelAfterRemoveMovesOrPasteLeavesTheBarAsItWas) {
    const std::vector<std::function<void(Page&)>> edits = {
        [](Page& page) { page.Click(General::kRemove); },
        [](Page& page) {
            page.Select(2);
            page.Click(General::kMoveUp);
            page.Click(General::kMoveDown);
            page.Click(General::kMoveDown);
        },
        [](Page& page) {
            CMenuBarItemArray other;
            CMenuBarItem button;
            button.m_strText = u"PASTED";
            other.Add(button);
            page.Click(General::kCopy); // enables Paste
            // Copy has enabled Paste in the page; this call then overwrites the clipboard with a
            // single button. The paste replaces the whole list, five lines by one, rather than
            // adding to it.
            CopyMenuData(other);
            page.Click(General::kPaste);
            EXPECT_EQ(page.Lines(), (std::vector<std::u16string>{u"PASTED"}));
        },
    };
    for (size_t i = 0; i < edits.size(); ++i) {
        CCorvidaExtension bar;
        // A copy taken before the sheet opens, since comparing the bar with itself afterwards
        // would prove nothing.
        const CMenuItemArray before = bar.m_aButtons;
        // OK writes font sizes into this map, so a changed count would show that Cancel had stored
        // something.
        const auto breakpoints = bar.m_mapBreakpointData.GetCount();
        RunProperties(bar, [&](Page& page) {
            edits[i](page);
            page.Cancel();
        });
        EXPECT_TRUE(bar.m_aButtons == before) << "edit " << i;
        EXPECT_EQ(bar.m_mapBreakpointData.GetCount(), breakpoints) << "edit " << i;
    }
}

TEST_F(PropertiesSheetTest, CopyThenPasteGivesTheSameButtonsAllInactive) {
    CCorvidaExtension bar;
    // These three fields are set so that the checks after OK can show that icon, link and target
    // survive the trip through the clipboard.
    bar.m_aButtons[0].m_strIcon = u"home";
    bar.m_aButtons[1].m_strURL = u"./services.html";
    bar.m_aButtons[1].m_strTarget = u"_blank";
    RunProperties(bar, [](Page& page) {
        page.Select(3);
        page.Click(General::kCopy); // whatever is selected, every button is copied
        EXPECT_TRUE(page.Button(General::kPaste)->isEnabled());
        page.Click(General::kPaste);
        EXPECT_EQ(page.Lines(), kDefaultCaptions);
        EXPECT_EQ(page.List().GetCurSel(), 0) << "the first pasted button is selected";
        EXPECT_EQ(page.Offered(), "ER-D");
        page.Ok();
    });
    CCorvidaExtension fresh;
    ASSERT_EQ(bar.m_aButtons.GetSize(), 5);
    for (int i = 0; i < 5; ++i) {
        // Pasting clears the mark even on the first button, which is active in a new bar.
        EXPECT_EQ(bar.m_aButtons[i].m_bActive, 0) << i;
        EXPECT_TRUE(bar.m_aButtons[i].m_aItems == fresh.m_aButtons[i].m_aItems) << i;
    }
    EXPECT_EQ(bar.m_aButtons[0].m_strIcon, CString(u"home"));
    EXPECT_EQ(bar.m_aButtons[1].m_strURL, CString(u"./services.html"));
    EXPECT_EQ(bar.m_aButtons[1].m_strTarget, CString(u"_blank"));
}

TEST_F(PropertiesSheetTest, PastingDamagedDataReportsItAndLeavesTheList) {
    std::vector<CString> messages;
    // Answers the box with IDOK at once, so the test does not wait for a user, and records the
    // text for the count at the end.
    ScopedMessageBoxHook boxes([&](const CString& text, UINT) {
        messages.push_back(text);
        return IDOK;
    });
    CCorvidaExtension bar;
    RunProperties(bar, [&](Page& page) {
        const std::vector<std::uint8_t> cut = {0x03, 0x00, 0xFF, 0xFE, 0xFF, 0x09, 0x41, 0x00};
        // Stored under the format that menu data uses, so it is the content and not a missing
        // format that makes the paste fail.
        SetClipboardBytes(MenuDataClipboardFormat(), cut);
        // The clipboard was empty when the page opened, which left Paste disabled; a click on a
        // disabled button would be ignored and no message would appear.
        page.Button(General::kPaste)->setEnabled(true);
        page.Click(General::kPaste);
        EXPECT_EQ(page.Lines(), kDefaultCaptions);
        EXPECT_EQ(page.List().GetCurSel(), 0);
        EXPECT_FALSE(page.sheet.IsEnded()) << "the page stays usable";
        // Removing one line shows that the failed paste left the list and its selection in a
        // working state.
        page.Click(General::kRemove);
        EXPECT_EQ(page.Lines().size(), 4u);
        page.Cancel();
    });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_FALSE(messages[0].IsEmpty());
}

TEST_F(PropertiesSheetTest, OkWithoutChangesStillStoresTheFontSizeForTheCurrentBreakpoint) {
    CCorvidaExtension bar;
    // Makes 768 the current breakpoint before the sheet opens. After OK the font size stands under
    // that key as text, and the entry under -1 holds 8 as well, although nothing was edited.
    bar.LoadBreakpointData(768, 0);
    RunProperties(bar, [](Page& page) { page.Ok(); });
    CString size;
    ASSERT_TRUE(bar.m_mapBreakpointData.Lookup(u"768", size));
    EXPECT_EQ(size, CString(u"8"));
    ASSERT_TRUE(bar.m_mapBreakpointData.Lookup(u"-1", size));
    EXPECT_EQ(size, CString(u"8"));
    EXPECT_EQ(Captions(bar.m_aButtons), kDefaultCaptions);
}

TEST_F(PropertiesSheetTest, TheKeyboardReachesEveryButtonOfThePage) {
    CCorvidaExtension bar;
    RunProperties(bar, [](Page& page) {
        // Alt+D moves ABOUT down, Alt+U back up, Alt+R removes it.
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused, page.page.GetDlgItem(General::kButtonList)->Widget())
            << "the list starts with the focus";
        // The key goes to the focused widget, and the letter works as the accelerator of a button
        // on the page. The later calls ask for the focus again, because an action may have moved
        // it: ABOUT reaching the top disables Move Up, for instance.
        QTest::keyClick(focused, Qt::Key_D, Qt::AltModifier);
        EXPECT_EQ(page.Lines()[1], u"ABOUT");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
        EXPECT_EQ(page.Lines()[0], u"ABOUT");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
        EXPECT_EQ(page.Lines()[0], u"SERVICES");
        // The line that took ABOUT's place is selected: Alt+R removes it too.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
        EXPECT_EQ(page.Lines()[0], u"PROJECTS");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(page.sheet.IsEnded());
    });
    // Five buttons less the two removed: Return acted as OK and did not merely close the sheet.
    EXPECT_EQ(bar.m_aButtons.GetSize(), 3);
}

TEST_F(PropertiesSheetTest, TheStylePagesChoicesReachTheBarOnlyThroughOk) {
    struct Case {
        const char* name;
        std::function<void(CPropertySheet&, CPropertyPage&)> edit;
        bool ok;
        std::function<void(const CCorvidaExtension&)> check;
    };
    const auto lineEdit = [](CPropertyPage& page, int id) {
        return qobject_cast<QLineEdit*>(page.GetDlgItem(id)->Widget());
    };
    const Case cases[] = {
        {"padding typed and OK",
         [&](CPropertySheet&, CPropertyPage& style) {
             auto* box = lineEdit(style, Style::kPaddingLeft);
             box->setText("150");
         },
         true, [](const CCorvidaExtension& bar) { EXPECT_EQ(bar.m_nPaddingLeft, 150); }},
        {"padding typed and Cancel",
         [&](CPropertySheet&, CPropertyPage& style) {
             lineEdit(style, Style::kPaddingLeft)->setText("150");
         },
         false,
         [](const CCorvidaExtension& bar) {
             // A new bar supplies the value to expect, so the check holds whatever the default is.
             EXPECT_EQ(bar.m_nPaddingLeft, CCorvidaExtension().m_nPaddingLeft);
         }},
        {"size picked by keyboard",
         [&](CPropertySheet&, CPropertyPage& style) {
             QWidget* size = style.GetDlgItem(Style::kSize)->Widget();
             size->setFocus();
             QTest::keyClicks(size, "12");
         },
         true, [](const CCorvidaExtension& bar) { EXPECT_EQ(bar.m_nFontSize, 12); }},
    };
    for (const Case& c : cases) {
        CCorvidaExtension bar;
        CDialog::ScopedModalHook hook([&](CDialog& dialog) {
            auto& sheet = dynamic_cast<CPropertySheet&>(dialog);
            ASSERT_EQ(sheet.GetPageCount(), 2);
            // The edits look up and focus controls of the second page, so it is made the active
            // one first.
            ASSERT_TRUE(sheet.SetActivePage(1));
            c.edit(sheet, *sheet.GetPage(1));
            QTest::mouseClick(
                qobject_cast<QPushButton*>(sheet.GetDlgItem(c.ok ? IDOK : IDCANCEL)->Widget()),
                Qt::LeftButton);
            EXPECT_TRUE(sheet.IsEnded()) << c.name;
        });
        bar.Properties(nullptr);
        c.check(bar);
    }
}

TEST_F(PropertiesSheetTest, ABreakpointsFontSizeIsStoredBesideTheOthers) {
    CCorvidaExtension bar;
    bar.LoadBreakpointData(768, 0);
    CDialog::ScopedModalHook hook([&](CDialog& dialog) {
        auto& sheet = dynamic_cast<CPropertySheet&>(dialog);
        ASSERT_TRUE(sheet.SetActivePage(1));
        QWidget* size = sheet.GetPage(1)->GetDlgItem(Style::kSize)->Widget();
        size->setFocus();
        QTest::keyClicks(size, "12");
        // Return is pressed in the size box itself and has to work as OK from there. Only the
        // entry of the current breakpoint changes: 768 gets 12 and -1 keeps 8.
        QTest::keyClick(size, Qt::Key_Return);
    });
    bar.Properties(nullptr);
    CString points;
    ASSERT_TRUE(bar.m_mapBreakpointData.Lookup(u"768", points));
    EXPECT_EQ(points, CString(u"12"));
    ASSERT_TRUE(bar.m_mapBreakpointData.Lookup(u"-1", points));
    EXPECT_EQ(points, CString(u"8"));
}

TEST_F(PropertiesSheetTest, AWordInANumberBoxKeepsTheSheetOnTheStylePage) {
    CCorvidaExtension bar;
    std::vector<CString> messages;
    ScopedMessageBoxHook boxes([&](const CString& text, UINT) {
        messages.push_back(text);
        return IDOK;
    });
    CDialog::ScopedModalHook hook([&](CDialog& dialog) {
        auto& sheet = dynamic_cast<CPropertySheet&>(dialog);
        ASSERT_TRUE(sheet.SetActivePage(1));
        auto* spacing =
            qobject_cast<QLineEdit*>(sheet.GetPage(1)->GetDlgItem(Style::kSpacing)->Widget());
        // Return asks for OK, but the text is no number: one message appears, the sheet stays open
        // and the focus is on the box that needs correcting.
        spacing->setText("abc");
        QTest::keyClick(spacing, Qt::Key_Return);
        EXPECT_FALSE(sheet.IsEnded());
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        EXPECT_EQ(QApplication::focusWidget(), spacing);
        SaveScreenshot(*sheet.Widget(), "properties-style");
        // Escape gets the user out without correcting the box. It must not check the text again,
        // so the message count stays at one.
        QTest::keyClick(spacing, Qt::Key_Escape);
    });
    bar.Properties(nullptr);
    EXPECT_EQ(messages.size(), 1u);
    // The spacing equals that of a new bar, so the rejected text left no trace in it.
    EXPECT_EQ(bar.m_nSpacing, CCorvidaExtension().m_nSpacing);
}
} // namespace
