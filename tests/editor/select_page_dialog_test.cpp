// The page selection dialog driven through its tree: what it opens with,
// what it accepts, what it remembers, and its pictures.
#include "editor/CSelectPageDialog.h"
#include "platform/gui/HostProfile.h"
#include "resources/ControlIds.h"
#include "tests/editor/DialogTestSupport.h"
#include "tests/editor/SiteFixture.h"

#include <QTreeWidget>
#include <functional>

namespace {

constexpr int kTree = SelectPageDialogControl::kPageTree;

QTreeWidget* Tree(CDialog& dialog) {
    // The cast is unchecked: it holds only while the template's tree control is backed by a
    // QTreeWidget.
    return static_cast<QTreeWidget*>(Control(dialog, kTree));
}

QTreeWidgetItem* Find(CDialog& dialog, const char* text) {
    // The match covers the whole text at any depth, closed folders included. With several items of
    // one text the first is returned, and with none null, which most callers here dereference
    // without a test.
    const QList<QTreeWidgetItem*> found =
        Tree(dialog)->findItems(QString::fromUtf8(text), Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

void DoubleClick(CDialog& dialog, QTreeWidgetItem* item) {
    QTreeWidget* tree = Tree(dialog);
    // The item's rectangle is in viewport coordinates and moves with scrolling, so the scrolling
    // has to come before the centre is taken. A plain click precedes the double-click, as it does
    // with a real mouse.
    tree->scrollToItem(item);
    const QPoint centre = tree->visualItemRect(item).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, centre);
}

class SelectPageDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        CSettingsSandbox::Wipe();
        m_site.Load(kSampleSite);
        m_dialog.m_pSiteTree = &m_site;
    }
    INT_PTR Run(const CModalScript::Step& drive) {
        // The script is a named local so that it lives until DoModal returns; a temporary would be
        // gone before the dialog opened. Each drive in these tests finishes by ending the dialog
        // itself.
        CModalScript script({drive});
        return m_dialog.DoModal();
    }
    CString LastExpanded() { return GetProfileString(u"Settings", u"LastExpanded", u"(none)"); }

    // The dialog holds a pointer to the site. Members are destroyed in reverse order, so declaring
    // the site first makes it outlive the dialog.
    CSiteTree m_site;
    CSelectPageDialog m_dialog;
};

TEST_F(SelectPageDialogTest, ShowsFoldersAndPagesWithTheirPicturesUnderTheSite) {
    Run([](CDialog& shown) {
        EXPECT_EQ(shown.GetWindowText(), CString(u"Select Page"));
        QTreeWidget* tree = Tree(shown);
        // The lines below dereference the first item, so a wrong count has to stop here. The
        // assertion leaves only this lambda, not the whole test.
        ASSERT_EQ(tree->topLevelItemCount(), 1);
        QTreeWidgetItem* root = tree->topLevelItem(0);
        EXPECT_EQ(root->text(0), QStringLiteral("Web Site"));
        EXPECT_TRUE(root->isExpanded());
        QStringList top;
        for (int i = 0; i < root->childCount(); ++i)
            top << root->child(i)->text(0);
        // The order is not alphabetical: the tree must keep the order given here and not sort.
        EXPECT_EQ(top, (QStringList{"Home", "Products", "Archive", "page"}));
        auto& control = *static_cast<CTreeCtrl*>(shown.GetDlgItem(kTree));
        const auto image = [&](const char* text) {
            // The control's item handle is the address of the Qt item itself, which is what makes
            // this cast work.
            return control.GetItemImage(reinterpret_cast<HTREEITEM>(Find(shown, text)));
        };
        EXPECT_EQ(image("Web Site"), 0);
        EXPECT_EQ(image("Desk lamps"), 1);
        EXPECT_EQ(image("Products"), 2);
        EXPECT_FALSE(Find(shown, "Web Site")->icon(0).isNull());
        EXPECT_FALSE(shown.Widget()->windowIcon().isNull());
        SavePicture(shown, "page-dialog");
        Click(shown, IDCANCEL);
    });
}

TEST_F(SelectPageDialogTest, APageIsPreselectedInsideAClosedFolderWithoutTheRememberedOne) {
    ASSERT_TRUE(WriteProfileString(u"Settings", u"LastExpanded", u"Archive"));
    // The name differs from the page's title in case and must still find it.
    m_dialog.m_strSelectName = u"desk lamps";
    const INT_PTR result = Run([](CDialog& shown) {
        QTreeWidgetItem* page = Find(shown, "Desk lamps");
        EXPECT_EQ(Tree(shown)->currentItem(), page);
        EXPECT_TRUE(page->isSelected());
        // The folder around the preselected page is opened so that the page can be seen, while the
        // remembered folder stays closed: a preselected page takes precedence over it.
        EXPECT_TRUE(Find(shown, "Lamps")->isExpanded());
        EXPECT_FALSE(Find(shown, "Archive")->isExpanded());
        // Return typed in the tree must end the dialog as OK does, without a click on the button.
        QTest::keyClick(Tree(shown), Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_NE(m_dialog.m_pSelectedNode, nullptr);
    EXPECT_EQ(m_dialog.m_pSelectedNode->GetAttribute(u"url"), CString(u"./products/desk.html"));
    EXPECT_EQ(LastExpanded(), CString(u"Archive")); // opening by program is not remembered
}

TEST_F(SelectPageDialogTest, TheRememberedFolderOpensExpandedButNotSelected) {
    // Both the constant and an empty name mean that no page is preselected, and only then does the
    // remembered folder open. The setting is in lower case, so its match ignores case too.
    for (const char16_t* name : {kNoPageChosen, u""}) {
        ASSERT_TRUE(WriteProfileString(u"Settings", u"LastExpanded", u"archive"));
        m_dialog.m_strSelectName = name;
        Run([](CDialog& shown) {
            QTreeWidgetItem* folder = Find(shown, "Archive");
            EXPECT_TRUE(folder->isExpanded());
            EXPECT_FALSE(folder->isSelected());
            EXPECT_EQ(Tree(shown)->selectedItems().size(), 0);
            Click(shown, IDCANCEL);
        });
    }
}

TEST_F(SelectPageDialogTest, AFolderCannotBeChosenAndADoubleClickedPageEndsTheDialog) {
    const INT_PTR result = Run([](CDialog& shown) {
        QTreeWidgetItem* folder = Find(shown, "Products");
        Tree(shown)->setCurrentItem(folder);
        EXPECT_FALSE(shown.GetDlgItem(IDOK)->IsWindowEnabled());
        DoubleClick(shown, folder);
        EXPECT_FALSE(shown.IsEnded());
        EXPECT_TRUE(folder->isExpanded()); // the double-click opened it

        Tree(shown)->setCurrentItem(Find(shown, "Web Site")); // the root changes nothing
        EXPECT_FALSE(shown.GetDlgItem(IDOK)->IsWindowEnabled());
        Tree(shown)->setCurrentItem(Find(shown, "Chairs"));
        EXPECT_TRUE(shown.GetDlgItem(IDOK)->IsWindowEnabled());
        DoubleClick(shown, Find(shown, "Chairs"));
        EXPECT_TRUE(shown.IsEnded());
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_NE(m_dialog.m_pSelectedNode, nullptr);
    EXPECT_EQ(m_dialog.m_pSelectedNode->GetAttribute(u"url"), CString(u"./products/chairs.html"));
}

// Moves the tree's selection to the item with the arrow keys, from the top.
void SelectWithKeys(QTreeWidget* tree, QTreeWidgetItem* item) {
    tree->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tree, Qt::Key_Home);
    // Down visits only rows that are showing, so the item's folders must be open already. The
    // limit of 20 steps keeps an item that is never reached from looping forever.
    for (int i = 0; i < 20 && tree->currentItem() != item; ++i)
        QTest::keyClick(tree, Qt::Key_Down);
    ASSERT_EQ(tree->currentItem(), item);
}

TEST_F(SelectPageDialogTest, AFolderOpenedByKeyboardOrMouseIsRememberedAndClosingItIsNot) {
    using Open = std::function<void(CDialog&, QTreeWidgetItem*)>;
    const std::pair<const char*, Open> ways[] = {
        {"Right on the selected folder",
         [](CDialog& shown, QTreeWidgetItem* folder) {
             SelectWithKeys(Tree(shown), folder);
             QTest::keyClick(Tree(shown), Qt::Key_Right);
         }},
        {"+ on the selected folder",
         [](CDialog& shown, QTreeWidgetItem* folder) {
             SelectWithKeys(Tree(shown), folder);
             QTest::keyClick(Tree(shown), Qt::Key_Plus);
         }},
        {"a double-click",
         [](CDialog& shown, QTreeWidgetItem* folder) { DoubleClick(shown, folder); }},
        {"a click on the expander of a folder not selected",
         [](CDialog& shown, QTreeWidgetItem* folder) {
             QTreeWidget* tree = Tree(shown);
             // The item's rectangle starts after its indentation, with the expander in the step to
             // the left of it. For a line starting at 40 and an indentation of 20 the click lands
             // at 30, outside the item's text, so the folder is opened without being selected
             // first.
             const QRect line = tree->visualItemRect(folder);
             QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                               QPoint(line.left() - tree->indentation() / 2, line.center().y()));
         }},
    };
    for (const auto& [way, open] : ways) {
        // The round before left Archive in the setting, which would open that folder at the start
        // and leave nothing for this way to open. Another name makes each round begin with it
        // closed.
        ASSERT_TRUE(WriteProfileString(u"Settings", u"LastExpanded", u"page"));
        Run([&](CDialog& shown) {
            QTreeWidgetItem* archive = Find(shown, "Archive");
            open(shown, archive);
            EXPECT_TRUE(archive->isExpanded()) << way;
            // The setting is read while the dialog is still open: it is written when the folder
            // opens, not when the dialog ends.
            EXPECT_EQ(LastExpanded(), CString(u"Archive")) << way;
            // Closing it again, and closing another, changes nothing.
            SelectWithKeys(Tree(shown), archive);
            QTest::keyClick(Tree(shown), Qt::Key_Left);
            EXPECT_FALSE(archive->isExpanded()) << way;
            Click(shown, IDCANCEL);
        });
        // Cancel does not take the remembered folder back.
        EXPECT_EQ(LastExpanded(), CString(u"Archive")) << way;
    }
}

TEST_F(SelectPageDialogTest, TheTreeFillsAGrownDialogWhichNeverShrinksBelowItsOpeningSize) {
    Run([](CDialog& shown) {
        QWidget* window = shown.Widget();
        const QSize opening = window->size();
        const QRect tree = Control(shown, kTree)->geometry();
        const QRect ok = Control(shown, IDOK)->geometry();
        window->resize(opening + QSize(120, 80));
        EXPECT_EQ(Control(shown, kTree)->geometry(), tree.adjusted(0, 0, 120, 80));
        EXPECT_EQ(Control(shown, IDOK)->geometry(), ok.translated(120, 80));
        SavePicture(shown, "page-dialog-grown");
        // The request is below the opening size, so the window stops there, and the tree must
        // return to its first rectangle exactly after having been 120 by 80 larger.
        window->resize(opening - QSize(60, 60));
        EXPECT_EQ(window->size(), opening);
        EXPECT_EQ(Control(shown, kTree)->geometry(), tree);
        Click(shown, IDCANCEL);
    });
}

TEST_F(SelectPageDialogTest, AnEmptySiteShowsOnlyTheSiteAndOkDoesNothing) {
    // This replaces the sample site the fixture loaded; the dialog already points to the same
    // object.
    m_site.Load(u"");
    const INT_PTR result = Run([](CDialog& shown) {
        EXPECT_EQ(Tree(shown)->topLevelItem(0)->childCount(), 0);
        Tree(shown)->setCurrentItem(Tree(shown)->topLevelItem(0));
        Click(shown, IDOK);
        EXPECT_FALSE(shown.IsEnded());
        Click(shown, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(m_dialog.m_pSelectedNode, nullptr);
}

// Sites nested as deep as the reader lets them: a file of stray brackets
// shows the site alone, and folders past the nesting cap are all there.
TEST_F(SelectPageDialogTest, DeeplyNestedSitesOpenAndTheDeepestPageCanBeChosen) {
    // At this depth, code that called itself once for each bracket could run out of stack.
    m_site.Load(StrayBracketSite(150000));
    EXPECT_EQ(Run([](CDialog& shown) {
                  EXPECT_EQ(Tree(shown)->topLevelItem(0)->childCount(), 0);
                  Click(shown, IDCANCEL);
              }),
              IDCANCEL);

    m_site.Load(NestedFolderSite(1200));
    m_dialog.m_strSelectName = u"Deep";
    const INT_PTR result = Run([](CDialog& shown) {
        QTreeWidgetItem* page = Tree(shown)->currentItem();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->text(0), QStringLiteral("Deep"));
        // Levels past the cap are not nested further but stand side by side, so the parent of the
        // deepest page has 1200 - 997 = 203 children.
        EXPECT_EQ(page->parent()->childCount(), 1200 - 997);
        // A preselected page can be accepted at once, with nothing selected by hand.
        Click(shown, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_NE(m_dialog.m_pSelectedNode, nullptr);
    EXPECT_EQ(m_dialog.m_pSelectedNode->GetAttribute(u"url"), u"./deep.html");
}

} // namespace
