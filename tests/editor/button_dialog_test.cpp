// The button editor driven through its widgets, with the link dialog it
// opens for Add and Edit.
#include "editor/CButtonDialog.h"
#include "editor/CMenuItemDialog.h"
#include "platform/gui/CListCtrl.h"
#include "resources/ControlIds.h"
#include "tests/editor/DialogTestSupport.h"
#include "tests/editor/SiteFixture.h"

#include <QApplication>
#include <QTreeWidget>
#include <utility>

namespace {

namespace Button = ButtonDialogControl;
namespace Link = MenuItemDialogControl;

CMenuItem Item(const char16_t* text, const char16_t* url, int active = 0) {
    CMenuItem item;
    item.m_strText = text;
    item.m_strURL = url;
    item.m_strTarget = u"_blank";
    item.m_strIcon = u"star";
    item.m_bActive = active;
    return item;
}

CListCtrl& List(CDialog& dialog) {
    return *static_cast<CListCtrl*>(dialog.GetDlgItem(Button::kItems));
}

std::string Column(CDialog& dialog, int column) {
    std::string texts;
    for (int row = 0; row < List(dialog).GetItemCount(); ++row)
        texts += (row ? "," : "") + ToUtf8(List(dialog).GetItemText(row, column).view());
    return texts;
}

// Clicks the row, as a user selects it.
void SelectRow(CDialog& dialog, int row) {
    auto* view = static_cast<QTreeWidget*>(Control(dialog, Button::kItems));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualItemRect(view->topLevelItem(row)).center());
}

int SelectedRow(CDialog& dialog) {
    return List(dialog).GetNextItem(-1, LVNI_SELECTED);
}

class ButtonDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        CSettingsSandbox::Wipe();
        m_site.Load(kSampleSite);
        m_dialog.m_pSiteTree = &m_site;
        m_dialog.m_strText = u"ABOUT";
        m_dialog.m_strIcon = u"info";
        m_dialog.m_aItems.Add(Item(u"History", u"./history.html", 1));
        m_dialog.m_aItems.Add(Item(u"---", u""));
        m_dialog.m_aItems.Add(Item(u"Team", u"http://team.example"));
    }
    INT_PTR Run(std::deque<CModalScript::Step> steps) {
        CModalScript script(std::move(steps));
        return m_dialog.DoModal();
    }

    CSiteTree m_site;
    CButtonDialog m_dialog;
};

TEST_F(ButtonDialogTest, OpensWithTheButtonAndOneRowPerItem) {
    Run({[](CDialog& shown) {
        EXPECT_EQ(shown.GetWindowText(), CString(u"Add Button"));
        EXPECT_EQ(shown.GetDlgItem(Button::kButtonText)->GetWindowText(), CString(u"ABOUT"));
        EXPECT_EQ(Column(shown, 0), "History,---,Team");
        EXPECT_EQ(Column(shown, 1), "./history.html,,http://team.example");
        EXPECT_EQ(SelectedRow(shown), -1);
        auto& icons = *static_cast<CComboBox*>(shown.GetDlgItem(Button::kIcon));
        EXPECT_EQ(icons.GetLBText(icons.GetCurSel()), CString(u"info"));
        SavePicture(shown, "button-dialog");
        Click(shown, IDCANCEL);
    }});
}

TEST_F(ButtonDialogTest, AnAddedEMailItemShowsAtOnceAndSurvivesOk) {
    const INT_PTR result = Run({
        [](CDialog& shown) {
            Click(shown, Button::kAdd);
            EXPECT_EQ(Column(shown, 0), "History,---,Team,Write to us");
            EXPECT_EQ(Column(shown, 1),
                      "./history.html,,http://team.example,mailto:team@a.example");
            Click(shown, IDOK);
        },
        [](CDialog& link) {
            EXPECT_EQ(link.GetWindowText(), CString(u"Add Menu Item"));
            EXPECT_EQ(link.GetDlgItem(Link::kText)->GetWindowText(), CString(u"Link"));
            Type(link, Link::kText, QStringLiteral("Write to us"));
            Choose(link, Link::kLinkTo, 2);
            Type(link, Link::kUrl, QStringLiteral("mailto:team@a.example"));
            Click(link, IDOK);
        },
    });
    ASSERT_EQ(result, IDOK);
    ASSERT_EQ(m_dialog.m_aItems.GetSize(), 4);
    const CMenuItem& added = m_dialog.m_aItems[3];
    EXPECT_EQ(added.m_strText, CString(u"Write to us"));
    EXPECT_EQ(added.m_strURL, CString(u"mailto:team@a.example"));
    EXPECT_EQ(added.m_strTarget, CString(u""));
    EXPECT_EQ(added.m_bActive, 0);
    EXPECT_EQ(m_dialog.m_aItems[0].m_bActive, 1);
}

TEST_F(ButtonDialogTest, EditingAnItemKeepsItsActiveFlagAndADoubleClickEditsToo) {
    Run({
        [](CDialog& shown) {
            Click(shown, Button::kEdit); // nothing selected: no dialog opens
            auto* view = static_cast<QTreeWidget*>(Control(shown, Button::kItems));
            const QRect row = view->visualItemRect(view->topLevelItem(0));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, row.center());
            EXPECT_EQ(Column(shown, 0), "Our history,---,Team");
            EXPECT_EQ(Column(shown, 1), "http://history.example,,http://team.example");
            Click(shown, IDOK);
        },
        [](CDialog& link) {
            EXPECT_EQ(link.GetWindowText(), CString(u"Edit Menu Item"));
            Type(link, Link::kText, QStringLiteral("Our history"));
            Choose(link, Link::kLinkTo, 0);
            Type(link, Link::kUrl, QStringLiteral("http://history.example"));
            Click(link, IDOK);
        },
    });
    const CMenuItem& edited = m_dialog.m_aItems[0];
    EXPECT_EQ(edited.m_strText, CString(u"Our history"));
    EXPECT_EQ(edited.m_strTarget, CString(u"_blank"));
    EXPECT_EQ(edited.m_strIcon, CString(u"star"));
    EXPECT_EQ(edited.m_bActive, 1);
}

// Which of Edit, Remove, Move Up and Move Down can be pressed, as "ERUD"
// with "-" for a disabled one.
std::string Offered(CDialog& dialog) {
    std::string offered;
    for (const auto& [id, letter] :
         {std::pair{Button::kEdit, 'E'}, std::pair{Button::kRemove, 'R'},
          std::pair{Button::kMoveUp, 'U'}, std::pair{Button::kMoveDown, 'D'}})
        offered += Control(dialog, id)->isEnabled() ? letter : '-';
    return offered;
}

TEST_F(ButtonDialogTest, MovesRemovalsAndTheirSelection) {
    struct Step {
        int select; // the row clicked first; -1 keeps the selection
        int button;
        const char* order;
        int selectedAfter;
        const char* offered; // Offered() afterwards
    };
    const Step steps[] = {
        {1, Button::kMoveUp, "---,History,Team", 0, "ER-D"}, // the divider moves like any item
        {-1, Button::kMoveDown, "History,---,Team", 1, "ERUD"},
        {-1, Button::kMoveDown, "History,Team,---", 2, "ERU-"}, // the last row goes no lower
        {-1, Button::kRemove, "History,Team", 1, "ERU-"}, // the new last row takes the selection
        {0, Button::kRemove, "Team", 0, "ER--"}, // the next row takes the removed one's place
        {-1, Button::kRemove, "", -1, "----"},
    };
    Run({[&](CDialog& shown) {
        EXPECT_EQ(Offered(shown), "----") << "nothing is selected when the dialog opens";
        for (const Step& step : steps) {
            if (step.select >= 0)
                SelectRow(shown, step.select);
            Click(shown, step.button);
            EXPECT_EQ(Column(shown, 0), step.order) << step.order;
            EXPECT_EQ(SelectedRow(shown), step.selectedAfter) << step.order;
            EXPECT_EQ(Offered(shown), step.offered) << step.order;
        }
        EXPECT_EQ(QApplication::focusWidget(), Control(shown, Button::kItems))
            << "Remove, disabled once the list is empty, hands the keys to the list";
        Click(shown, IDCANCEL);
    }});

    // Alt+R twice removes two items; the moves keep the selection with the keys too.
    Run({[](CDialog& shown) {
        SelectRow(shown, 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
        EXPECT_EQ(Column(shown, 0), "---,History,Team");
        EXPECT_EQ(List(shown).GetItemState(1, LVIS_FOCUSED), LVIS_FOCUSED);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
        EXPECT_EQ(Column(shown, 0), "---");
        SavePicture(shown, "button-dialog-after-removals");
        Click(shown, IDOK);
    }});
    ASSERT_EQ(m_dialog.m_aItems.GetSize(), 1);
    EXPECT_EQ(m_dialog.m_aItems[0].m_strText, CString(u"---"));
}

TEST_F(ButtonDialogTest, EditKeepsTheRowSelectedAndRemoveAllOffersNothing) {
    Run({[](CDialog& shown) {
             SelectRow(shown, 2);
             Click(shown, Button::kEdit);
             EXPECT_EQ(SelectedRow(shown), 2);
             EXPECT_EQ(Offered(shown), "ERU-");
             Click(shown, Button::kRemoveAll);
             EXPECT_EQ(Offered(shown), "----");
             Click(shown, IDCANCEL);
         },
         [](CDialog& link) { Click(link, IDOK); }});
}

TEST_F(ButtonDialogTest, RemoveAllThenCancelLeavesTheItemsAndThenOkLeavesNone) {
    const CMenuItemArray before = m_dialog.m_aItems;
    EXPECT_EQ(Run({[](CDialog& shown) {
                  Click(shown, Button::kRemoveAll);
                  EXPECT_EQ(List(shown).GetItemCount(), 0);
                  Click(shown, IDCANCEL);
              }}),
              IDCANCEL);
    EXPECT_EQ(m_dialog.m_aItems, before);

    Run({[](CDialog& shown) {
        Click(shown, Button::kRemoveAll);
        QTest::mouseClick(Control(shown, Button::kActive), Qt::LeftButton);
        Click(shown, IDOK);
    }});
    EXPECT_TRUE(m_dialog.m_aItems.IsEmpty());
    EXPECT_EQ(m_dialog.m_bActive, 1);
}

// Whether every text of `column` reads whole: the column is at least as wide
// as the widest text with the room the list keeps around it.
bool ColumnShowsItsTexts(CDialog& dialog, int column) {
    auto* view = static_cast<QTreeWidget*>(Control(dialog, Button::kItems));
    for (int row = 0; row < view->topLevelItemCount(); ++row) {
        const QString text = view->topLevelItem(row)->text(column);
        if (view->fontMetrics().horizontalAdvance(text) + 6 > view->columnWidth(column))
            return false;
    }
    return true;
}

int ListInnerWidth(CDialog& dialog) {
    return static_cast<QTreeWidget*>(Control(dialog, Button::kItems))->viewport()->width();
}

// A new button gets three items; each reads whole in both columns at once,
// and the URL column reaches the list's right edge. Editing an item to a
// longer text widens its column again, past the list's edge if need be. Never narrower than ten
// pixels.
TEST_F(ButtonDialogTest, ColumnsFitTheirTextsAfterAddAndEditAndTheLastFillsTheList) {
    m_dialog.m_aItems.RemoveAll();
    m_dialog.m_strText = u"SERVICES";
    struct Added {
        const char* text;
        int kind; // entry of "Link To:"
        const char* address;
    };
    const Added added[] = {
        {"Documentation", 0, "http://docs.example.org/manual/index.html"},
        {"Write to the team", 2, "mailto:team@example.org"},
        {"Downloads", 0, "https://example.org/downloads/latest"},
    };
    std::deque<CModalScript::Step> steps;
    steps.push_back([](CDialog& shown) {
        CListCtrl& list = List(shown);
        EXPECT_GE(list.GetColumnWidth(0), 10);
        EXPECT_GE(list.GetColumnWidth(1), 10);
        EXPECT_EQ(list.GetColumnWidth(0) + list.GetColumnWidth(1), ListInnerWidth(shown))
            << "an empty list is filled by its columns too";
        for (int i = 0; i < 3; ++i) {
            Click(shown, Button::kAdd);
            EXPECT_TRUE(ColumnShowsItsTexts(shown, 0)) << "after Add " << i + 1;
            EXPECT_TRUE(ColumnShowsItsTexts(shown, 1)) << "after Add " << i + 1;
            EXPECT_EQ(list.GetColumnWidth(0) + list.GetColumnWidth(1), ListInnerWidth(shown))
                << "after Add " << i + 1;
        }
        SavePicture(shown, "button-dialog-three-added");
        SelectRow(shown, 2);
        Click(shown, Button::kEdit);
        // Both texts of the row read whole now, the list scrolling sideways.
        EXPECT_TRUE(ColumnShowsItsTexts(shown, 0)) << "after Edit";
        EXPECT_TRUE(ColumnShowsItsTexts(shown, 1)) << "after Edit";
        EXPECT_GT(list.GetColumnWidth(0) + list.GetColumnWidth(1), ListInnerWidth(shown));
        Click(shown, IDCANCEL);
    });
    for (const Added& item : added) {
        steps.push_back([item](CDialog& link) {
            Type(link, Link::kText, QString::fromUtf8(item.text));
            Choose(link, Link::kLinkTo, item.kind);
            Type(link, Link::kUrl, QString::fromUtf8(item.address));
            Click(link, IDOK);
        });
    }
    steps.push_back([](CDialog& link) {
        Type(link, Link::kText, QStringLiteral("Downloads for every platform we build for"));
        Click(link, IDOK);
    });
    Run(std::move(steps));
}

} // namespace
