// The page selection dialog's tree and rules without its widgets.
#include "core/SiteTree.h"
#include "editor/PageTreeModel.h"
#include "editor/SiteSearch.h"
#include "tests/editor/SiteFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Build() fills m_model from m_site before each test, and the items point to nodes of that tree.
// m_site is declared first and so destroyed last, which keeps the tree alive for as long as the
// model.
class PageTreeModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_site.Load(kSampleSite);
        m_model.Build(&m_site);
    }
    int Find(const char16_t* text) const { return m_model.FindItemByText(text); }

    CSiteTree m_site;
    CPageTreeModel m_model;
};

TEST_F(PageTreeModelTest, HoldsFoldersAndPagesInDisplayOrderUnderTheRoot) {
    struct Row {
        std::string text;
        PageImage image;
        std::string parent;
    };
    std::vector<Row> rows;
    for (const CPageTreeItem& item : m_model.Items()) {
        rows.push_back(
            {ToUtf8(item.m_strText.view()), item.m_image,
             item.m_nParent < 0 ? "" : ToUtf8(m_model.Items()[item.m_nParent].m_strText.view())});
    }
    // Positions in this list are the item numbers that the other tests use: 0 is the root, 4 Desk
    // lamps, 5 Chairs, 6 Archive and 7 the lower-case chairs. A parent comes before its children,
    // and a page can be a parent too, as Lamps is for Desk lamps.
    const std::vector<std::tuple<std::string, PageImage, std::string>> expected{
        {"Web Site", PageImage::House, ""},          {"Home", PageImage::Page, "Web Site"},
        {"Products", PageImage::Folder, "Web Site"}, {"Lamps", PageImage::Page, "Products"},
        {"Desk lamps", PageImage::Page, "Lamps"},    {"Chairs", PageImage::Page, "Products"},
        {"Archive", PageImage::Folder, "Web Site"},  {"chairs", PageImage::Page, "Archive"},
        {"page", PageImage::Page, "Web Site"},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].text, std::get<0>(expected[i])) << i;
        EXPECT_EQ(rows[i].image, std::get<1>(expected[i])) << i;
        EXPECT_EQ(rows[i].parent, std::get<2>(expected[i])) << i;
    }
    // The root is made by the model and stands for no element of the site, so code that takes a
    // node from an item has to expect null here.
    EXPECT_EQ(m_model.Items()[0].m_pNode, nullptr);
    // The tree keeps element names in lower case.
    EXPECT_EQ(m_model.Items()[Find(u"Products")].m_pNode->m_strName, u"folder");
}

TEST_F(PageTreeModelTest, AnEmptyOrMissingSiteGivesOnlyTheRoot) {
    CSiteTree empty;
    // The cast gives both list elements the same type, without which the loop's initializer list
    // could not be deduced.
    for (CSiteTree* tree : {&empty, static_cast<CSiteTree*>(nullptr)}) {
        CPageTreeModel model;
        model.Build(tree);
        ASSERT_EQ(model.Items().size(), 1u);
        EXPECT_FALSE(model.EndsWith(CPageTreeModel::kRoot));
    }
}

TEST_F(PageTreeModelTest, FindsTheFirstItemOfAnyCaseInDisplayOrder) {
    struct Case {
        const char16_t* name;
        int item;
    };
    // Chairs and chairs both match any spelling, and the lower index, 5, wins over 7. The last two
    // names occur in none of the nine rows, so they are not found.
    const Case cases[] = {
        {u"CHAIRS", 5}, {u"chairs", 5}, {u"web site", 0},        {u"desk LAMPS", 4},
        {u"", -1},      {u"top", -1},   {u"Inside a group", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Find(c.name), c.item) << ToUtf8(c.name);
}

TEST_F(PageTreeModelTest, OpeningSelectsTheNamedPageOrExpandsTheRememberedFolder) {
    struct Case {
        const char16_t* select;
        const char16_t* last;
        int selected;
        int expanded;
    };
    // A page name takes precedence over the remembered folder, even when the page is missing. The
    // folder counts only when the name is empty or kNoPageChosen, and it is matched in any case:
    // archive expands item 6.
    const Case cases[] = {
        {u"Desk lamps", u"Archive", 4, -1}, // a page inside closed folders; the folder unused
        {u"Gone", u"Archive", -1, -1},      // a missing page: nothing else happens
        {kNoPageChosen, u"Archive", -1, 6}, {u"", u"archive", -1, 6}, {u"", u"", -1, -1},
        {u"", u"Removed folder", -1, -1},
    };
    for (const Case& c : cases) {
        const CPageTreeOpening opening = m_model.Open(c.select, c.last);
        EXPECT_EQ(opening.m_nSelect, c.selected) << ToUtf8(c.select) << "/" << ToUtf8(c.last);
        EXPECT_EQ(opening.m_nExpand, c.expanded) << ToUtf8(c.select) << "/" << ToUtf8(c.last);
    }
}

TEST_F(PageTreeModelTest, OnlyPagesAreAccepted) {
    struct Case {
        int item;
        OkButtonChange button;
        bool ends;
        bool hasNode;
    };
    // Having a node is not enough to be accepted: Products has one, yet EndsWith() is false and
    // the button goes off. For the root and for -1 the button keeps its state.
    const Case cases[] = {
        {Find(u"Chairs"), OkButtonChange::Enable, true, true},
        {Find(u"Lamps"), OkButtonChange::Enable, true, true}, // a page with a child page
        {Find(u"Products"), OkButtonChange::Disable, false, true},
        {CPageTreeModel::kRoot, OkButtonChange::Keep, false, false},
        {-1, OkButtonChange::Keep, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_model.OkButtonFor(c.item), c.button) << c.item;
        EXPECT_EQ(m_model.EndsWith(c.item), c.ends) << c.item;
        EXPECT_EQ(m_model.NodeForOk(c.item) != nullptr, c.hasNode) << c.item;
    }
}

TEST_F(PageTreeModelTest, RemembersOpenedItemsOtherThanTheRoot) {
    EXPECT_TRUE(m_model.RemembersExpansion(Find(u"Archive")));
    EXPECT_FALSE(m_model.RemembersExpansion(CPageTreeModel::kRoot));
    EXPECT_FALSE(m_model.RemembersExpansion(-1));
}

// Sites nested as deep as the reader lets them: the tree and the searches
// walk every level without running out of stack.
TEST(PageTreeModelDepth, DeeplyNestedSitesAreShownAndSearchedWhole) {
    CSiteTree site;
    site.Load(NestedFolderSite(1200));
    CPageTreeModel model;
    model.Build(&site);
    // The root item, the 1,200 folders and the page; past the reader's cap
    // they stand side by side in the last folder that fits.
    ASSERT_EQ(model.Items().size(), 1202u);
    const int deep = model.FindItemByText(u"Deep");
    // Rules out -1 and the root, so the cast to an unsigned index below is valid.
    ASSERT_GT(deep, 0);
    const CPageTreeItem& page = model.Items()[static_cast<std::size_t>(deep)];
    EXPECT_EQ(page.m_image, PageImage::Page);
    // Nesting stops at the reader's cap, so the page's parent is the folder numbered kMaxDepth - 2
    // and not F1200, which lies beside the page.
    const int holder = static_cast<int>(CSiteTree::kMaxDepth) - 2;
    EXPECT_EQ(model.Items()[static_cast<std::size_t>(page.m_nParent)].m_strText,
              CString(u"F" + FromUtf8(std::to_string(holder))));
    EXPECT_EQ(FindCurrentPage(site), page.m_pNode);
    // The search ignores case, f1200 for F1200, while the attribute keeps the case it was written
    // in.
    CSiteNode* last = FindNodeByName(site, u"f1200");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetAttribute(u"name"), u"F1200");

    // Stray brackets nest elements that are neither folders nor pages.
    site.Load(StrayBracketSite(150000));
    // Build() replaces the earlier 1,202 items, so the reference page must not be used from here
    // on.
    model.Build(&site);
    EXPECT_EQ(model.Items().size(), 1u);
    EXPECT_EQ(FindCurrentPage(site), nullptr);
    EXPECT_EQ(FindNodeByName(site, u"Deep"), nullptr);
}

} // namespace
