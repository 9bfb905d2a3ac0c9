// The menu item link dialog driven through its widgets: each link kind, the
// bookmarks, the special pages, the page and file choosers and the history.
#include "editor/CMenuItemDialog.h"
#include "editor/CSelectPageDialog.h"
#include "platform/gui/CComboBox.h"
#include "platform/gui/CEdit.h"
#include "platform/gui/CFileDialog.h"
#include "platform/gui/DialogUnits.h"
#include "resources/ControlIds.h"
#include "tests/editor/DialogTestSupport.h"
#include "tests/editor/SiteFixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

namespace Link = MenuItemDialogControl;
namespace Pages = SelectPageDialogControl;

// Each test runs a real modal CMenuItemDialog over a loaded site while a scripted step plays the
// user, then checks what the dialog left in its public members, in the settings file or for the
// next dialog. Link, target and text go in before DoModal and come out after it, and the checks on
// widgets have to happen inside the step, while the dialog is open. The settings file is shared by
// all dialogs of a test, which is how the address history passes from one to the next, so the
// fixture wipes it before each test.
class MenuItemDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        CSettingsSandbox::Wipe();
        m_site.Load(kSampleSite);
    }

    // Runs the dialog for an item with this link and target; `drive` is the user.
    INT_PTR Run(CMenuItemDialog& dialog, const CString& url, const CString& target,
                const CModalScript::Step& drive, std::deque<CModalScript::Step> nested = {}) {
        // Run overwrites text, link and target on every call, so a test can preset only other
        // members, such as the icon or the add mode. The fixed text "Link" matters: without a text
        // the dialog does not offer OK.
        dialog.m_pSiteTree = &m_site;
        dialog.m_strText = u"Link";
        dialog.m_strURL = url;
        dialog.m_strTarget = target;
        // The script serves dialogs in the order they open. The step for the menu item dialog goes
        // to the front, and those in `nested` wait for dialogs that it opens itself.
        nested.push_front(drive);
        CModalScript script(std::move(nested));
        return dialog.DoModal();
    }

    CSiteTree m_site;
};

// This and the helpers below use the control without a null check, so the id must belong to the
// dialog that is passed in.
CString Text(CDialog& dialog, int id) {
    return dialog.GetDlgItem(id)->GetWindowText();
}

// The page field without a page: empty, the hint in grey in its place.
void ExpectNoPageChosen(CDialog& dialog) {
    EXPECT_EQ(Text(dialog, Link::kPageName), CString());
    EXPECT_EQ(static_cast<CEdit*>(dialog.GetDlgItem(Link::kPageName))->GetCueBanner(),
              CString(kNoPageChosen));
}

CComboBox& Combo(CDialog& dialog, int id) {
    return *static_cast<CComboBox*>(dialog.GetDlgItem(id));
}

// The comparison with 0 turns the Windows-style BOOL into a bool, so that a test can compare it
// directly with a condition such as `field == c.field`.
bool Shown(CDialog& dialog, int id) {
    return dialog.GetDlgItem(id)->IsWindowVisible() != 0;
}

bool Enabled(CDialog& dialog, int id) {
    return dialog.GetDlgItem(id)->IsWindowEnabled() != 0;
}

QTreeWidget& PageTree(CDialog& pages) {
    return *static_cast<QTreeWidget*>(Control(pages, Pages::kPageTree));
}

// In the nested page dialog: selects the one page of that name, and OK.
void ChoosePage(CDialog& pages, const QString& name) {
    // The search is recursive because pages lie below the site and its folders. The name has to be
    // unique in the tree: with two matches, the page taken would depend on the tree's order.
    const QList<QTreeWidgetItem*> found =
        PageTree(pages).findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    PageTree(pages).setCurrentItem(found.front());
    Click(pages, IDOK);
}

TEST_F(MenuItemDialogTest, ANewItemOpensOnThePageKindAndOkStoresAnEmptyLink) {
    CMenuItemDialog dialog;
    const INT_PTR result = Run(dialog, u"", u"", [](CDialog& shown) {
        EXPECT_EQ(shown.GetWindowText(), CString(u"Add Menu Item"));
        EXPECT_EQ(Text(shown, Link::kText), CString(u"Link"));
        // The kinds are numbered by their place in this list, and the tests below use the numbers
        // directly: 0 web address, 1 page, 2 e-mail, 3 file, 4 special page.
        EXPECT_EQ(Combo(shown, Link::kLinkTo).GetCurSel(), 1);
        EXPECT_EQ(Combo(shown, Link::kLinkTo).GetCount(), 5);
        EXPECT_EQ(Text(shown, Link::kUrlLabel), CString(u"&Page:"));
        ExpectNoPageChosen(shown);
        EXPECT_TRUE(Shown(shown, Link::kPageName) && Shown(shown, Link::kSelect));
        EXPECT_FALSE(Shown(shown, Link::kUrl) || Shown(shown, Link::kFileName) ||
                     Shown(shown, Link::kSpecialPage));
        // The current page's bookmarks, sorted after the empty entry.
        EXPECT_EQ(Combo(shown, Link::kBookmark).GetCount(), 4);
        EXPECT_EQ(Combo(shown, Link::kBookmark).GetLBText(1), CString(u"about"));
        EXPECT_EQ(QApplication::focusWidget(), Control(shown, Link::kText));
        SavePicture(shown, "link-dialog-page");

        // OK is offered only while the item has a text.
        Type(shown, Link::kText, QString());
        EXPECT_FALSE(Enabled(shown, IDOK));
        Type(shown, Link::kText, QStringLiteral("Contact us"));
        EXPECT_TRUE(Enabled(shown, IDOK));
        Click(shown, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_strText, CString(u"Contact us"));
    EXPECT_EQ(dialog.m_strURL, CString(u""));
    EXPECT_EQ(dialog.m_strTarget, CString(u"")); // an empty target stays empty
}

TEST_F(MenuItemDialogTest, ThePageFieldShowsThePagesOwnNameAndTakesNoTyping) {
    CMenuItemDialog found;
    Run(found, u"./products/lamps.html", u"", [](CDialog& shown) {
        // The page's own name, not the file's, by which it was found.
        EXPECT_EQ(Text(shown, Link::kPageName), CString(u"Lamps"));
        // Typing is sent to the field as a user would send it, and the page name must survive. The
        // link belongs to the page chosen, so a typed name would no longer match what OK stores.
        Type(shown, Link::kPageName, QStringLiteral("chairs"));
        EXPECT_EQ(Text(shown, Link::kPageName), CString(u"Lamps"));
        SavePicture(shown, "link-dialog-page-found");
        Click(shown, IDOK);
    });
    EXPECT_EQ(found.m_strURL, CString(u"./products/lamps.html"));

    // Without a page the hint is no text: nothing to copy, nothing that
    // another kind could take over as its link.
    CMenuItemDialog none;
    Run(none, u"", u"", [](CDialog& shown) {
        // "before" is a marker. If the hint were real text in the field, Ctrl+A and Ctrl+C would
        // select it and replace the marker; with an empty field the copy has nothing to take.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QWidget* field = Control(shown, Link::kPageName);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
        Type(shown, Link::kPageName, QStringLiteral("Lamps"));
        ExpectNoPageChosen(shown);
        Choose(shown, Link::kLinkTo, 0);
        EXPECT_EQ(Text(shown, Link::kUrl), CString(u"http://"));
        Choose(shown, Link::kLinkTo, 1);
        ExpectNoPageChosen(shown);
        Click(shown, IDOK);
    });
    EXPECT_EQ(none.m_strURL, CString(u""));
}

TEST_F(MenuItemDialogTest, AnIconTheTableDoesNotHoldIsKeptUnlessTheUserChoosesAnother) {
    const struct {
        const char16_t* stored;
        const char16_t* shown; // the picker's entry; "" for the first, no icon
        bool choose;           // the user picks "home"
        const char16_t* result;
    } cases[] = {
        {u"home", u"home", false, u"home"},
        {u"fa-phone", u"", false, u"fa-phone"},
        {u"fa-phone", u"", true, u"home"},
    };
    // The second and third cases look the same when the dialog opens: "fa-phone" has no entry, so
    // the picker stands on its first one. They differ in what the user does. Without a choice the
    // stored name has to come back, so OK cannot simply take the icon from the selected entry.
    for (const auto& c : cases) {
        CMenuItemDialog dialog;
        dialog.m_strIcon = c.stored;
        Run(dialog, u"", u"", [&c](CDialog& shown) {
            CComboBox& icons = Combo(shown, Link::kIcon);
            ASSERT_GE(icons.GetCurSel(), 0);
            // Entry 0 is mapped to an empty string whatever its caption is, which lets the table
            // write "" for "no icon".
            EXPECT_EQ(icons.GetCurSel() == 0 ? CString() : icons.GetLBText(icons.GetCurSel()),
                      CString(c.shown));
            if (c.choose)
                Choose(shown, Link::kIcon, icons.FindStringExact(-1, u"home"));
            Click(shown, IDOK);
        });
        EXPECT_EQ(dialog.m_strIcon, CString(c.result)) << ToUtf8(c.stored);
    }
}

TEST_F(MenuItemDialogTest, APageLinkWithABookmarkReopensWithBothAndTheEmptyBookmarkDropsIt) {
    CMenuItemDialog dialog;
    // The add mode is on unless a test turns it off; here that changes the title from "Add Menu
    // Item" to "Edit Menu Item".
    dialog.m_bAddMode = 0;
    // The link is split at the "#": "./page.html" finds the page, whose own name is shown, and
    // "top" selects the bookmark.
    Run(dialog, u"./page.html#top", u"", [](CDialog& shown) {
        EXPECT_EQ(shown.GetWindowText(), CString(u"Edit Menu Item"));
        EXPECT_EQ(Combo(shown, Link::kLinkTo).GetCurSel(), 1);
        EXPECT_EQ(Text(shown, Link::kPageName), CString(u"page"));
        CComboBox& bookmarks = Combo(shown, Link::kBookmark);
        ASSERT_GE(bookmarks.GetCurSel(), 0);
        EXPECT_EQ(bookmarks.GetLBText(bookmarks.GetCurSel()), CString(u"top"));
        // The entry with an empty text stands for no bookmark. Choosing it must drop the "#" along
        // with the name, which gives "./page.html" and not "./page.html#".
        Choose(shown, Link::kBookmark, bookmarks.FindStringExact(-1, u""));
        Click(shown, IDOK);
    });
    EXPECT_EQ(dialog.m_strURL, CString(u"./page.html"));
}

TEST_F(MenuItemDialogTest, EachKindProducesItsLinkAndShowsItsFields) {
    struct Case {
        int kind;
        const char* picture;
        const char16_t* label;
        int field;
        const char16_t* stored;
    };
    const Case cases[] = {
        {0, "link-dialog-web", u"&URL:", Link::kUrl, u"http://"},
        // The item's own kind chosen again keeps its address.
        {2, "link-dialog-email", u"T&o:", Link::kUrl, u"mailto:me@a.example"},
        {3, "link-dialog-file", u"Filename:", Link::kFileName, u"file://"},
        {4, "link-dialog-special", u"Type:", Link::kSpecialPage, u"smartlink://parent"},
        {1, "link-dialog-page-chosen", u"&Page:", Link::kPageName, u""},
    };
    for (const Case& c : cases) {
        CMenuItemDialog dialog;
        Run(dialog, u"mailto:me@a.example", u"_top", [&](CDialog& shown) {
            Choose(shown, Link::kLinkTo, c.kind);
            EXPECT_EQ(Text(shown, Link::kUrlLabel), CString(c.label)) << c.picture;
            // The web and e-mail kinds share the URL field, so five kinds need four fields. The
            // loop checks all four, which also catches a field of the previous kind that was left
            // visible.
            for (int field : {Link::kUrl, Link::kPageName, Link::kFileName, Link::kSpecialPage})
                EXPECT_EQ(Shown(shown, field), field == c.field) << c.picture << " " << field;
            // Bookmarks apply to the page kind alone, and a target to every kind but e-mail.
            EXPECT_EQ(Enabled(shown, Link::kBookmark), c.kind == 1) << c.picture;
            EXPECT_EQ(Enabled(shown, Link::kTarget), c.kind != 2) << c.picture;
            SavePicture(shown, c.picture);
            Click(shown, IDOK);
        });
        EXPECT_EQ(dialog.m_strURL, CString(c.stored)) << c.picture;
    }
}

TEST_F(MenuItemDialogTest, ChoosingTheKindOrTargetAlreadyChosenKeepsTheLink) {
    struct Case {
        const char16_t* url;
        const char16_t* target;
        int list; // the list whose chosen entry is chosen again
    };
    // Each link holds something that a reset to the kind's preset would lose: an address after the
    // scheme, a bookmark, a path with a space. The last case does the same for a target name of
    // the user's own, "sidebar".
    const Case cases[] = {
        {u"http://example.org/shop", u"", Link::kLinkTo},
        {u"mailto:me@a.example", u"", Link::kLinkTo},
        {u"./products/lamps.html#prices", u"_blank", Link::kLinkTo},
        {u"file:///srv/price list.pdf", u"", Link::kLinkTo},
        {u"http://example.org/shop", u"sidebar", Link::kTarget},
    };
    using Chooser = void (*)(CDialog&, int, int);
    // Keys and mouse reach the list in different ways, so both are tried on every case.
    const std::pair<const char*, Chooser> choosers[] = {{"keys", &Choose},
                                                        {"mouse", &ChooseWithMouse}};
    for (const Case& c : cases) {
        for (const auto& [by, choose] : choosers) {
            const std::string what = ToUtf8(c.url) + " " + ToUtf8(c.target) + " by " + by;
            SCOPED_TRACE(what);
            CMenuItemDialog dialog;
            Run(dialog, c.url, c.target, [&](CDialog& shown) {
                // The current entry is read and then chosen again. The selection does not change,
                // yet the list can still report a choice, and the dialog must not treat that
                // report as a change of kind or target.
                choose(shown, c.list, Combo(shown, c.list).GetCurSel());
                Click(shown, IDOK);
            });
            EXPECT_EQ(dialog.m_strURL, CString(c.url)) << what;
            EXPECT_EQ(dialog.m_strTarget, CString(c.target)) << what;
        }
    }
}

TEST_F(MenuItemDialogTest, TheClosedKindListStepsWithTheArrowsAndKeepsTheFocus) {
    CMenuItemDialog dialog;
    Run(dialog, u"http://a.example", u"", [](CDialog& shown) {
        QWidget* kinds = Control(shown, Link::kLinkTo);
        // Down to the page kind, on to e-mail and back up: each step changes
        // the kind, and the next arrow reaches the list again.
        const std::pair<int, const char16_t*> steps[] = {
            {1, u"&Page:"}, {1, u"T&o:"}, {-1, u"&Page:"}};
        // The web link opens the list at 0, and the steps lead to 0 + 1 = 1, 1 + 1 = 2 and 2 - 1 =
        // 1.
        int expected = 0;
        for (const auto& [step, label] : steps) {
            Step(shown, Link::kLinkTo, step);
            expected += step;
            EXPECT_EQ(Combo(shown, Link::kLinkTo).GetCurSel(), expected);
            EXPECT_EQ(Text(shown, Link::kUrlLabel), CString(label));
            // The focus has to stay on the list while it is closed. If a step moved it to the new
            // kind's field, the next arrow key would go there and the list could not be stepped
            // further.
            EXPECT_EQ(QApplication::focusWidget(), kinds) << "after the step to " << expected;
        }
        EXPECT_EQ(Combo(shown, Link::kBookmark).GetCurSel(), 0) << "no bookmark was chosen";
        QTest::keyClick(kinds, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.m_strURL, CString()) << "no page was chosen";

    // Alt with a letter that no label or button has finds no entry either.
    CMenuItemDialog missed;
    Run(missed, u"http://a.example", u"", [](CDialog& shown) {
        // A step of 0 leaves the web kind selected. Were the Alt letters taken as a search in the
        // list, they could move it to another kind and the stored address would be lost.
        Step(shown, Link::kLinkTo, 0);
        for (const Qt::Key key : {Qt::Key_P, Qt::Key_E, Qt::Key_F})
            QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        EXPECT_EQ(Combo(shown, Link::kLinkTo).GetCurSel(), 0);
        Click(shown, IDOK);
    });
    EXPECT_EQ(missed.m_strURL, CString(u"http://a.example"));

    // Taken from the opened list, by keys or by mouse, the kind sends the
    // focus to its field.
    CMenuItemDialog opened;
    Run(opened, u"http://a.example", u"", [](CDialog& shown) {
        // For the page kind the focus goes to the Select button and not to the page field, since
        // that field takes no typing.
        Choose(shown, Link::kLinkTo, 1);
        EXPECT_EQ(QApplication::focusWidget(), Control(shown, Link::kSelect));
        ChooseWithMouse(shown, Link::kLinkTo, 2);
        EXPECT_EQ(QApplication::focusWidget(), Control(shown, Link::kUrl));
        Click(shown, IDCANCEL);
    });
}

TEST_F(MenuItemDialogTest, AnAddressTypedOverTheKindsPresetIsStoredWithOneScheme) {
    // How the user reaches the URL field after choosing the kind.
    enum class Reach { FromTheList, Tab, Click, End };
    struct Case {
        int kind;
        Reach reach;
        const char* typed; // "^V" pastes the rest
        const char16_t* stored;
    };
    const Case cases[] = {
        {0, Reach::FromTheList, "https://example.com/docs", u"https://example.com/docs"},
        {2, Reach::FromTheList, "hello@example.com", u"mailto:hello@example.com"},
        {2, Reach::Tab, "hello@example.com", u"mailto:hello@example.com"},
        {0, Reach::Click, "https://c.example", u"https://c.example"},
        // Typed or pasted after the preset, an address with its own scheme
        // replaces it; a host with a port does not.
        {0, Reach::End, "https://example.com/docs", u"https://example.com/docs"},
        {0, Reach::End, "^Vftp://files.example/a", u"ftp://files.example/a"},
        {0, Reach::End, "localhost:8080/x", u"http://localhost:8080/x"},
        {2, Reach::End, "mailto:me@a.example", u"mailto:me@a.example"},
        {2, Reach::End, "^Vmailto:me@a.example", u"mailto:me@a.example"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CMenuItemDialog dialog;
        Run(dialog, u"", u"", [&](CDialog& shown) {
            auto* field = static_cast<QComboBox*>(Control(shown, Link::kUrl));
            if (c.reach == Reach::Tab || c.reach == Reach::Click) {
                // An empty link opens the dialog on the page kind, number 1, so the step is the
                // distance from there: +1 to e-mail, -1 to the web. Choose would not do here,
                // because it already moves the focus to the field and leaves nothing for Tab or
                // the click to show.
                Step(shown, Link::kLinkTo, c.kind - 1); // from the page kind, the focus kept
                if (c.reach == Reach::Tab)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                else
                    QTest::mouseClick(field->lineEdit(), Qt::LeftButton);
            } else {
                Choose(shown, Link::kLinkTo, c.kind);
            }
            // The keys below are sent straight to the field, so this is where the test proves that
            // a user's typing would arrive there too.
            ASSERT_EQ(QApplication::focusWidget(), field);
            // End puts the cursor behind the preset and removes the selection. In the other cases
            // the selection must cover the whole text, or typing would leave part of the preset
            // behind.
            if (c.reach == Reach::End)
                QTest::keyClick(field, Qt::Key_End);
            else
                EXPECT_EQ(field->lineEdit()->selectedText(), field->currentText())
                    << "the preset is selected";
            const std::string typed = c.typed;
            // A paste arrives in the field as one change, whereas keyClicks sends one character at
            // a time. The scheme has to be recognised both ways, so "^V" is cut off and the
            // remainder goes through the clipboard.
            if (typed.starts_with("^V")) {
                QApplication::clipboard()->setText(QString::fromStdString(typed.substr(2)));
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            } else {
                QTest::keyClicks(field, QString::fromStdString(typed));
            }
            Click(shown, IDOK);
        });
        EXPECT_EQ(dialog.m_strURL, CString(c.stored));
    }
}

TEST_F(MenuItemDialogTest, TheHistoryKeepsOnlyAddressesTypedForTheWebAndEMailKinds) {
    struct Case {
        const char* name;
        const char16_t* url;
        std::function<void(CDialog&)> drive;
        std::string history; // "" when nothing is stored
    };
    // This step confirms without touching anything, so a link that was merely opened must not
    // count as typed.
    const auto ok = [](CDialog& shown) { Click(shown, IDOK); };
    const Case cases[] = {
        {"a special page", u"http://a.example",
         [](CDialog& shown) {
             Choose(shown, Link::kLinkTo, 4);
             Choose(shown, Link::kSpecialPage, 6);
             Click(shown, IDOK);
         },
         ""},
        {"a bookmark of this page", u"#about", ok, ""},
        {"a file", u"file:///srv/price list.pdf", ok, ""},
        {"the e-mail preset", u"",
         [](CDialog& shown) {
             Choose(shown, Link::kLinkTo, 2);
             Click(shown, IDOK);
         },
         ""},
        {"a web address", u"",
         [](CDialog& shown) {
             Choose(shown, Link::kLinkTo, 0);
             QTest::keyClicks(QApplication::focusWidget(), "https://a.example");
             Click(shown, IDOK);
         },
         "[URL_History]\nURL_History0=https://a.example|\n"},
        {"an e-mail address", u"",
         [](CDialog& shown) {
             Choose(shown, Link::kLinkTo, 2);
             QTest::keyClicks(QApplication::focusWidget(), "me@a.example");
             Click(shown, IDOK);
         },
         "[URL_History]\nURL_History0=mailto:me@a.example|\n"},
    };
    for (const Case& c : cases) {
        // The fixture wipes the settings once per test, but here each case needs its own empty
        // start. Otherwise an address saved by one case would show up in the check of the next.
        CSettingsSandbox::Wipe();
        CMenuItemDialog dialog;
        Run(dialog, c.url, u"", c.drive);
        // With nothing to remember, OK must not even create the settings file, which is stricter
        // than finding an empty history in it.
        if (c.history.empty())
            EXPECT_FALSE(std::filesystem::exists(CSettingsSandbox::SettingsFile())) << c.name;
        else
            EXPECT_EQ(CSettingsSandbox::ReadSettingsFile(), c.history) << c.name;
    }
}

TEST_F(MenuItemDialogTest, AfterALongAddressTheNextDialogOffersEveryAddress) {
    // The address has 17 + 263 = 280 characters. It is stored first, so the three short ones
    // follow it in the history, and reading that stopped at or cut off the long entry would show
    // as a wrong count or text below.
    const QString longAddress = QStringLiteral("http://a.example/") + QString(263, u'x');
    const QString addresses[] = {longAddress, QStringLiteral("http://b.example"),
                                 QStringLiteral("http://c.example"),
                                 QStringLiteral("http://d.example")};
    for (const QString& address : addresses) {
        CMenuItemDialog dialog;
        Run(dialog, u"http://a.example", u"", [&](CDialog& shown) {
            Type(shown, Link::kUrl, address);
            Click(shown, IDOK);
        });
    }
    CMenuItemDialog next;
    Run(next, u"http://a.example", u"", [&](CDialog& shown) {
        CComboBox& history = Combo(shown, Link::kUrl);
        ASSERT_EQ(history.GetCount(), 4);
        // The list keeps the order of entry, oldest first, so index i matches the i-th address
        // typed. The long one has to come back whole.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(history.GetLBText(i), CString(FromUtf8(addresses[i].toStdString())));
        Click(shown, IDCANCEL);
    });
}

TEST_F(MenuItemDialogTest, TheFieldsLabelNamesAndLeadsToTheFieldOfEachKind) {
    struct Case {
        int kind;
        const char* name;
        int field;
        Qt::Key mnemonic; // Qt::Key_unknown: the caption has none
    };
    const Case cases[] = {
        {0, "URL:", Link::kUrl, Qt::Key_U},
        {1, "Page:", Link::kPageName, Qt::Key_P},
        {2, "To:", Link::kUrl, Qt::Key_O},
        {3, "Filename:", Link::kFileName, Qt::Key_unknown},
        {4, "Type:", Link::kSpecialPage, Qt::Key_unknown},
    };
    CMenuItemDialog dialog;
    Run(dialog, u"http://a.example", u"", [&](CDialog& shown) {
        auto* label = static_cast<QLabel*>(Control(shown, Link::kUrlLabel));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // The step is the distance from the current kind to the wanted one: 0 for the first
            // case, then +1 each time. Stepping leaves the focus in the list, whereas a choice
            // from the opened list would send it to a field.
            Step(shown, Link::kLinkTo, c.kind - Combo(shown, Link::kLinkTo).GetCurSel());
            ASSERT_TRUE(Shown(shown, c.field));
            // One label serves every field, so its buddy has to move with the kind. Qt derives
            // both the mnemonic's destination and the name that a screen reader announces from the
            // buddy.
            EXPECT_EQ(label->buddy(), Control(shown, c.field));
            QAccessibleInterface* field =
                QAccessible::queryAccessibleInterface(Control(shown, c.field));
            ASSERT_NE(field, nullptr);
            // The accessible name is the caption without its "&": "T&o:" is announced as "To:" and
            // reacts to Alt+O.
            EXPECT_EQ(field->text(QAccessible::Name).toStdString(), c.name);
            if (c.mnemonic == Qt::Key_unknown)
                continue;
            // Alt+X goes to the item's text, the label's mnemonic to the field.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
            ASSERT_EQ(QApplication::focusWidget(), Control(shown, Link::kText));
            QTest::keyClick(QApplication::focusWidget(), c.mnemonic, Qt::AltModifier);
            EXPECT_EQ(QApplication::focusWidget(), Control(shown, c.field));
            // The focus goes back to the list, so that each kind is tested from the same place.
            Combo(shown, Link::kLinkTo).SetFocus();
        }
        Click(shown, IDCANCEL);
    });
}

TEST_F(MenuItemDialogTest, TheFieldsLabelFitsTheCaptionOfEveryKindAtEachResolution) {
    // The label is fitted to the template's caption when the dialog opens;
    // the kinds put longer ones there later.
    for (const int dpi : {96, 144}) {
        SetDialogDpi(dpi);
        CMenuItemDialog dialog;
        Run(dialog, u"", u"", [&](CDialog& shown) {
            const QWidget* label = shown.GetDlgItem(Link::kUrlLabel)->Widget();
            // The number of kinds is read from the list, so a kind added later is measured as
            // well.
            for (int kind = 0; kind < Combo(shown, Link::kLinkTo).GetCount(); ++kind) {
                Choose(shown, Link::kLinkTo, kind);
                // The "&" only marks the mnemonic and is not drawn, so it must not count towards
                // the width.
                const QString caption =
                    QString::fromStdU16String(Text(shown, Link::kUrlLabel).str()).remove(u'&');
                // The width is measured with the label's own font at 96 and at 144 dpi, since
                // rounding and font size can make a caption fit at one resolution and not at the
                // other.
                EXPECT_LE(label->fontMetrics().horizontalAdvance(caption),
                          label->contentsRect().width())
                    << caption.toStdString() << " at " << dpi << " dpi";
            }
            Click(shown, IDCANCEL);
        });
    }
    // The resolution outlives the dialogs, so it is set back here; otherwise the tests that follow
    // would run at 144 dpi.
    SetDialogDpi(0);
}

TEST_F(MenuItemDialogTest, ASpecialPageIsChosenFromItsListAndAStoredOneIsKept) {
    CMenuItemDialog chosen;
    Run(chosen, u"http://a.example", u"_blank", [](CDialog& shown) {
        Choose(shown, Link::kLinkTo, 4);
        EXPECT_EQ(QApplication::focusWidget(), Control(shown, Link::kSpecialPage));
        Choose(shown, Link::kSpecialPage, 6);
        EXPECT_TRUE(Enabled(shown, Link::kTarget));
        Click(shown, IDOK);
    });
    // Entry 6 of the list is the print link. The target given at the start survives the change
    // from the web kind to the special one.
    EXPECT_EQ(chosen.m_strURL, CString(u"smartlink://print"));
    EXPECT_EQ(chosen.m_strTarget, CString(u"_blank"));

    for (const char16_t* stored : {u"smartlink://next", u"SMARTLINK://Next"}) {
        CMenuItemDialog kept;
        Run(kept, stored, u"", [&](CDialog& shown) {
            EXPECT_EQ(Combo(shown, Link::kLinkTo).GetCurSel(), 4);
            EXPECT_TRUE(Shown(shown, Link::kSpecialPage));
            // Only the exact link names an entry.
            EXPECT_EQ(Combo(shown, Link::kSpecialPage).GetCurSel(), stored[0] == u's' ? 2 : -1);
            Click(shown, IDOK);
        });
        EXPECT_EQ(kept.m_strURL, CString(stored));
    }
}

TEST_F(MenuItemDialogTest, SelectChoosesAPageInTheNestedPageDialog) {
    CMenuItemDialog dialog;
    Run(dialog, u"", u"",
        [](CDialog& shown) {
            // The click returns only after the nested page dialog has closed, so the next line
            // already sees the page chosen there.
            Click(shown, Link::kSelect);
            EXPECT_EQ(Text(shown, Link::kPageName), CString(u"Lamps"));
            CComboBox& bookmarks = Combo(shown, Link::kBookmark);
            // The bookmarks are now those of the chosen page: the empty entry and two more, where
            // the page before had three.
            EXPECT_EQ(bookmarks.GetCount(), 3);
            Choose(shown, Link::kBookmark, bookmarks.FindStringExact(-1, u"prices"));
            Click(shown, IDOK);
        },
        {[](CDialog& pages) {
            auto& page = static_cast<CSelectPageDialog&>(pages);
            // With no page chosen, the page dialog receives the hint text as its selected name,
            // not an empty string.
            EXPECT_EQ(page.m_strSelectName, CString(kNoPageChosen));
            ChoosePage(pages, QStringLiteral("Lamps"));
        }});
    EXPECT_EQ(dialog.m_strURL, CString(u"./products/lamps.html#prices"));
}

TEST_F(MenuItemDialogTest, OnALargeSiteAStoredPageLinkIsKeptAndAnotherPageChosen) {
    // This replaces the sample site loaded by the fixture, and must happen before Run hands the
    // site to the dialog.
    m_site.Load(LargeSite());
    CMenuItemDialog kept;
    Run(kept, u"./folder99/page9998.html#top", u"", [](CDialog& shown) {
        EXPECT_EQ(Combo(shown, Link::kLinkTo).GetCurSel(), 1);
        EXPECT_EQ(Text(shown, Link::kPageName), CString(u"page9998"));
        EXPECT_EQ(Combo(shown, Link::kBookmark).GetCurSel(),
                  Combo(shown, Link::kBookmark).FindStringExact(-1, u"top"));
        Click(shown, IDOK);
    });
    EXPECT_EQ(kept.m_strURL, CString(u"./folder99/page9998.html#top"));

    CMenuItemDialog chosen;
    Run(chosen, u"./folder99/page9998.html#top", u"",
        [](CDialog& shown) {
            Click(shown, Link::kSelect);
            EXPECT_EQ(Text(shown, Link::kPageName), CString(u"page42"));
            Click(shown, IDOK);
        },
        {[](CDialog& pages) {
            // The page dialog opens on the page that the link already names, even among many
            // folders, so a user can see where the current page lies.
            QTreeWidgetItem* preselected = PageTree(pages).currentItem();
            ASSERT_NE(preselected, nullptr);
            EXPECT_EQ(preselected->text(0), QStringLiteral("page9998"));
            // The old link ended in "#top". Choosing another page must not carry that bookmark
            // over, as the new page need not have it.
            ChoosePage(pages, QStringLiteral("page42"));
        }});
    // A page chosen anew starts without a bookmark.
    EXPECT_EQ(chosen.m_strURL, CString(u"./folder0/page42.html"));
}

TEST_F(MenuItemDialogTest, BrowseStoresTheChosenFileWithItsPrefix) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("price list.pdf"));
    QFile file(path);
    // The file is left empty, but it has to exist, because a file dialog for opening does not
    // accept a name that is not there.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The hook stands in for the user in the file dialog that Browse opens: it selects the file
    // and presses Open. It has to be in place before the menu item dialog runs.
    CFileDialog::ScopedHook files([&](QFileDialog& shown) {
        shown.selectFile(path);
        shown.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->click();
    });
    CMenuItemDialog dialog;
    Run(dialog, u"http://a.example", u"", [&](CDialog& shown) {
        Choose(shown, Link::kLinkTo, 3);
        EXPECT_EQ(QApplication::focusWidget(), Control(shown, Link::kFileName));
        Click(shown, Link::kBrowse);
        EXPECT_EQ(Text(shown, Link::kFileName), CString(FromUtf8(path.toStdString())));
        Click(shown, IDOK);
    });
    const CString stored = CString(u"file://") + FromUtf8(path.toStdString());
    EXPECT_EQ(dialog.m_strURL, stored);

    CMenuItemDialog reopened;
    // Reopening checks the way back: the prefix is taken off again, so the field shows the plain
    // path.
    Run(reopened, stored, u"", [&](CDialog& shown) {
        EXPECT_EQ(Text(shown, Link::kFileName), CString(FromUtf8(path.toStdString())));
        Click(shown, IDCANCEL);
    });
}

TEST_F(MenuItemDialogTest, TargetsShowTheStoredTargetAndTheValueBoxTakesAnyName) {
    CMenuItemDialog dialog;
    Run(dialog, u"http://a.example", u"_top", [](CDialog& shown) {
        // Entry 2 is the one that leaves the value box open, and "_top" is shown there. Entry 1
        // has the fixed value "_blank", so the box displays it but is disabled.
        EXPECT_EQ(Combo(shown, Link::kTarget).GetCurSel(), 2);
        EXPECT_TRUE(Enabled(shown, Link::kValue));
        EXPECT_EQ(Text(shown, Link::kValue), CString(u"_top"));
        Choose(shown, Link::kTarget, 1);
        EXPECT_FALSE(Enabled(shown, Link::kValue));
        EXPECT_EQ(Text(shown, Link::kValue), CString(u"_blank"));
        // The box has to be opened by entry 2 before anything can be typed into it; the typed name
        // then replaces "_blank" as the stored target.
        Choose(shown, Link::kTarget, 2);
        Type(shown, Link::kValue, QStringLiteral("sidebar"));
        Click(shown, IDOK);
    });
    EXPECT_EQ(dialog.m_strTarget, CString(u"sidebar"));
}

TEST_F(MenuItemDialogTest, OkRemembersTheTypedAddressAndCancelChangesNothing) {
    CMenuItemDialog cancelled;
    Run(cancelled, u"http://a.example", u"", [](CDialog& shown) {
        Type(shown, Link::kUrl, QStringLiteral("http://b.example"));
        // Escape in the URL field must cancel the whole dialog. This part comes first in the test
        // because it expects no settings file, and the confirmed dialog below creates one.
        QTest::keyClick(Control(shown, Link::kUrl), Qt::Key_Escape);
    });
    EXPECT_EQ(cancelled.m_strURL, CString(u"http://a.example"));
    EXPECT_FALSE(std::filesystem::exists(CSettingsSandbox::SettingsFile()));

    CMenuItemDialog confirmed;
    Run(confirmed, u"http://a.example", u"", [](CDialog& shown) {
        Type(shown, Link::kUrl, QStringLiteral("  http://b.example  "));
        QTest::keyClick(Control(shown, Link::kUrl), Qt::Key_Return);
    });
    EXPECT_EQ(confirmed.m_strURL, CString(u"  http://b.example  ")); // stored as typed
    EXPECT_EQ(CSettingsSandbox::ReadSettingsFile(),
              "[URL_History]\nURL_History0=http://b.example|\n");

    CMenuItemDialog next;
    // The history saved by the previous dialog is offered whatever kind the new link has. The
    // opened e-mail address stands in the field but not in the list, since it was never confirmed
    // as typed.
    Run(next, u"mailto:x@a.example", u"", [](CDialog& shown) {
        CComboBox& history = Combo(shown, Link::kUrl);
        ASSERT_EQ(history.GetCount(), 1);
        EXPECT_EQ(history.GetLBText(0), CString(u"http://b.example"));
        EXPECT_EQ(Text(shown, Link::kUrl), CString(u"mailto:x@a.example"));
        Click(shown, IDCANCEL);
    });
}

// A site file of stray brackets, as deep as the reader nests it: the dialog
// finds no current page and its page chooser shows the site alone.
TEST_F(MenuItemDialogTest, ASiteOfStrayBracketsOpensWithoutAPageAndWithAnEmptyChooser) {
    // The depth of 150000 also puts the code that walks the site to the test: one nested call per
    // level could exhaust the stack.
    m_site.Load(StrayBracketSite(150000));
    CMenuItemDialog dialog;
    const INT_PTR result = Run(dialog, u"", u"",
                               [](CDialog& shown) {
                                   ExpectNoPageChosen(shown);
                                   Click(shown, Link::kSelect);
                                   // Cancelling the chooser must leave the page field as it was,
                                   // with the hint still in place.
                                   ExpectNoPageChosen(shown);
                                   Click(shown, IDCANCEL);
                               },
                               {[](CDialog& pages) {
                                   // The top item is the site itself; no children means that the
                                   // brackets produced neither pages nor folders.
                                   EXPECT_EQ(PageTree(pages).topLevelItem(0)->childCount(), 0);
                                   Click(pages, IDCANCEL);
                               }});
    EXPECT_EQ(result, IDCANCEL);
}

} // namespace
