// The link slots the host rewrites: every node of the menu tree, numbered in
// depth-first pre-order, buttons and dividers included.
#include "platform/CArchive.h"
#include "tests/output/markup_text.h"

#include <climits>
#include <gtest/gtest.h>

using namespace markup_test;

namespace {
// B0 > I0 > G0 > D0, G0's sibling G1, I0's sibling I1; B1 > I2; B2 alone.
class NestedSlotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        CMenuItem g0 = Entry(u"G0", u"g0");
        g0.m_aItems.Add(Entry(u"D0", u"d0"));
        CMenuItem i0 = Entry(u"I0", u"i0");
        i0.m_aItems.Add(g0);
        i0.m_aItems.Add(Entry(u"G1", u"g1"));
        CMenuItem b0 = Button(u"B0", {i0, Entry(u"I1", u"i1")});
        b0.m_strURL = u"b0";
        CMenuItem b1 = Button(u"B1", {Entry(u"---", u"i2")});
        b1.m_strURL = u"b1";
        CMenuItem b2 = Button(u"B2");
        b2.m_strURL = u"b2";
        bar.m_aButtons.RemoveAll();
        for (CMenuItem* button : {&b0, &b1, &b2})
            bar.m_aButtons.Add(*button);
    }
    std::vector<std::string> Links() {
        std::vector<std::string> links;
        for (int index = 0; index < bar.GetURLCount(); ++index)
            links.push_back(Utf8(bar.GetURL(index)));
        return links;
    }

    CCorvidaExtension bar;
    const std::vector<std::string> preOrder = {"b0", "i0", "g0", "d0", "g1",
                                               "i1", "b1", "i2", "b2"};
};
} // namespace

TEST_F(NestedSlotsTest, NodesAreNumberedParentFirstAtEveryDepth) {
    EXPECT_EQ(bar.GetURLCount(), 9);
    EXPECT_EQ(Links(), preOrder);
    EXPECT_EQ(bar.GetURLCountMenu(&bar.m_aButtons[0]), 5);
    EXPECT_EQ(bar.GetURLCountMenu(&bar.m_aButtons[0].m_aItems[0]), 3);
    EXPECT_EQ(bar.GetURLCountMenu(&bar.m_aButtons[2]), 0);
}

TEST_F(NestedSlotsTest, SetUrlChangesExactlyThatNode) {
    for (int index = 0; index < 9; ++index) {
        SetUp();
        bar.SetURL(index, u"new");
        std::vector<std::string> expected = preOrder;
        expected[static_cast<size_t>(index)] = "new";
        EXPECT_EQ(Links(), expected) << index;
    }
}

TEST_F(NestedSlotsTest, IndexesOutsideTheTreeFindNothing) {
    const CMenuItemArray before = bar.m_aButtons;
    for (int index : {-1, 9, 10, 1000, INT_MIN, INT_MAX}) {
        EXPECT_EQ(Utf8(bar.GetURL(index)), "") << index;
        bar.SetURL(index, u"changed");
        int counter = -1;
        EXPECT_EQ(bar.GetMenuItem(index, counter, nullptr), nullptr) << index;
    }
    EXPECT_TRUE(bar.m_aButtons == before);
}

TEST_F(NestedSlotsTest, TheWalkLeavesTheCounterAtTheFoundNumber) {
    for (int index = 0; index < 9; ++index) {
        int counter = -1;
        const CMenuItem* node = bar.GetMenuItem(index, counter, nullptr);
        ASSERT_NE(node, nullptr) << index;
        EXPECT_EQ(Utf8(node->m_strURL), preOrder[static_cast<size_t>(index)]);
        EXPECT_EQ(counter, index);
    }
}

TEST(LinkSlotsTest, DefaultMenuNumbering) {
    CCorvidaExtension bar;
    EXPECT_EQ(bar.GetURLCount(), 35);
    const struct {
        int index;
        const char* text;
    } cases[] = {{0, "ABOUT"},         {1, "History"},
                 {5, "---"},           {6, "Legal"},
                 {7, "SERVICES"},      {16, "Other solutions"},
                 {17, "PROJECTS"},     {20, "Under development"},
                 {21, "SOCIAL MEDIA"}, {28, "Pinterest"},
                 {29, "CONTACT US"},   {34, "USA"}};
    for (const auto& c : cases) {
        int counter = -1;
        const CMenuItem* node = bar.GetMenuItem(c.index, counter, nullptr);
        ASSERT_NE(node, nullptr) << c.index;
        EXPECT_EQ(Utf8(node->m_strText), c.text) << c.index;
    }
}

TEST(LinkSlotsTest, EmptyMenuHasNoSlots) {
    CCorvidaExtension bar;
    bar.m_aButtons.RemoveAll();
    EXPECT_EQ(bar.GetURLCount(), 0);
    EXPECT_EQ(Utf8(bar.GetURL(0)), "");
    bar.SetURL(0, u"nowhere");
    EXPECT_EQ(bar.GetURLCount(), 0);
}

TEST(LinkSlotsTest, MarkupOfAOneItemButtonUsesTheItemsSlot) {
    CCorvidaExtension bar;
    bar.m_aButtons.RemoveAll();
    bar.m_aButtons.Add(Button(u"NEWS", {Entry(u"Latest", u"./news.html")}));
    bar.SetURL(0, u"http://button.example/");
    EXPECT_NE(Utf8(bar.GetHtml(u"")).find("<a href=\"./news.html\">NEWS</a>"), std::string::npos);
    bar.SetURL(1, u"./latest.html");
    EXPECT_NE(Utf8(bar.GetHtml(u"")).find("<a href=\"./latest.html\">NEWS</a>"), std::string::npos);
    EXPECT_EQ(Utf8(bar.GetURL(0)), "http://button.example/");
}

TEST(LinkSlotsTest, AChainAsDeepAsAnArchiveMayHoldIsNumberedToTheBottom) {
    constexpr int kDepth = CArchive::kMaxNesting;
    CMenuItem chain = Entry(u"bottom", u"./bottom.html");
    for (int level = 1; level < kDepth; ++level) {
        CMenuItem parent = Entry(u"level", u"");
        parent.m_aItems.Add(std::move(chain));
        chain = std::move(parent);
    }
    CCorvidaExtension bar;
    bar.m_aButtons.RemoveAll();
    bar.m_aButtons.Add(std::move(chain));
    bar.m_aButtons.Add(Button(u"LAST"));
    EXPECT_EQ(bar.GetURLCount(), kDepth + 1);
    EXPECT_EQ(Utf8(bar.GetURL(kDepth - 1)), "./bottom.html");
    bar.SetURL(kDepth, u"./last.html");
    EXPECT_EQ(Utf8(bar.m_aButtons[1].m_strURL), "./last.html");
}
