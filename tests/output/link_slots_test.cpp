// The link slots the host rewrites: every node of the menu tree, numbered in
// depth-first pre-order, buttons and dividers included.
#include "platform/base/CArchive.h"
#include "tests/output/markup_text.h"

#include <climits>
#include <gtest/gtest.h>

using namespace markup_test;

namespace {
// B0 > I0 > G0 > D0, G0's sibling G1, I0's sibling I1; B1 > I2; B2 alone.
class NestedSlotsTest : public ::testing::Test {
protected:
    // Tests also call this in the middle of a loop to get the unchanged menu back, so it must work
    // on a bar that is already filled.
    void SetUp() override {
        CMenuItem g0 = Entry(u"G0", u"g0");
        // Children go in before their parent is added further up. The arrays hold items by value,
        // so a D0 added to g0 after i0 took it would not reach the menu.
        g0.m_aItems.Add(Entry(u"D0", u"d0"));
        CMenuItem i0 = Entry(u"I0", u"i0");
        i0.m_aItems.Add(g0);
        i0.m_aItems.Add(Entry(u"G1", u"g1"));
        CMenuItem b0 = Button(u"B0", {i0, Entry(u"I1", u"i1")});
        b0.m_strURL = u"b0";
        // The text "---" makes this item a divider. It has a link and a number like other items.
        CMenuItem b1 = Button(u"B1", {Entry(u"---", u"i2")});
        b1.m_strURL = u"b1";
        CMenuItem b2 = Button(u"B2");
        b2.m_strURL = u"b2";
        bar.m_aButtons.RemoveAll();
        for (CMenuItem* button : {&b0, &b1, &b2})
            bar.m_aButtons.Add(*button);
    }
    // Reads each slot in order through the bar's own count, so a wrong count shows up as a list
    // that is too short or too long.
    std::vector<std::string> Links() {
        std::vector<std::string> links;
        for (int index = 0; index < bar.GetURLCount(); ++index)
            links.push_back(Utf8(bar.GetURL(index)));
        return links;
    }

    CCorvidaExtension bar;
    // The position in this list is the slot number: b0 is 0, d0 at the bottom is 3, and b1 follows
    // at 6 after the whole branch of b0.
    const std::vector<std::string> preOrder = {"b0", "i0", "g0", "d0", "g1",
                                               "i1", "b1", "i2", "b2"};
};
} // namespace

TEST_F(NestedSlotsTest, NodesAreNumberedParentFirstAtEveryDepth) {
    EXPECT_EQ(bar.GetURLCount(), 9);
    EXPECT_EQ(Links(), preOrder);
    // The count for one node leaves out the node itself: below B0 are I0, G0, D0, G1 and I1, which
    // makes 5. With the buttons added, the total is 6 + 2 + 1 = 9.
    EXPECT_EQ(bar.GetURLCountMenu(&bar.m_aButtons[0]), 5);
    EXPECT_EQ(bar.GetURLCountMenu(&bar.m_aButtons[0].m_aItems[0]), 3);
    EXPECT_EQ(bar.GetURLCountMenu(&bar.m_aButtons[2]), 0);
}

TEST_F(NestedSlotsTest, SetUrlChangesExactlyThatNode) {
    for (int index = 0; index < 9; ++index) {
        // Without a fresh menu, the links rewritten in earlier rounds would still read "new".
        SetUp();
        bar.SetURL(index, u"new");
        std::vector<std::string> expected = preOrder;
        expected[static_cast<size_t>(index)] = "new";
        EXPECT_EQ(Links(), expected) << index;
    }
}

TEST_F(NestedSlotsTest, IndexesOutsideTheTreeFindNothing) {
    const CMenuItemArray before = bar.m_aButtons;
    // The slots run from 0 to 8, so -1 and 9 are the nearest misses, and the two limits of int
    // check that the search copes with the extremes.
    for (int index : {-1, 9, 10, 1000, INT_MIN, INT_MAX}) {
        EXPECT_EQ(Utf8(bar.GetURL(index)), "") << index;
        bar.SetURL(index, u"changed");
        // The walk counts up on reaching a node, so starting at -1 gives the first button number
        // 0. For index -1 the counter equals the index before the walk begins, and that must not
        // count as a hit.
        int counter = -1;
        EXPECT_EQ(bar.GetMenuItem(index, counter, nullptr), nullptr) << index;
    }
    // Compared by value against the copy taken above, which shows that a SetURL outside the tree
    // changed nothing in it.
    EXPECT_TRUE(bar.m_aButtons == before);
}

// With nullptr as the last argument the walk starts at the buttons. It stops at the node it
// returns, so the counter ends at the index asked for and does not run on to the end of the tree.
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
    // 35 slots means numbers 0 to 34, and the cases below check both ends. The divider "---" holds
    // slot 5, which is why Legal is 6.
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

// In an empty menu even index 0 is outside, and setting it must not create a slot.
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
    // Slot 0 is the button and slot 1 its single item. The page shows the button's text with the
    // item's link, so this change is stored but does not show in the markup.
    bar.SetURL(0, u"http://button.example/");
    EXPECT_NE(Utf8(bar.GetHtml(u"")).find("<a href=\"./news.html\">NEWS</a>"), std::string::npos);
    bar.SetURL(1, u"./latest.html");
    EXPECT_NE(Utf8(bar.GetHtml(u"")).find("<a href=\"./latest.html\">NEWS</a>"), std::string::npos);
    // The button's own link is still kept, even though the markup uses the item's.
    EXPECT_EQ(Utf8(bar.GetURL(0)), "http://button.example/");
}

// The loop wraps the bottom item kDepth - 1 times, which makes kDepth nodes in slots 0 to kDepth -
// 1. The bottom is therefore the last of them, and the button LAST follows in slot kDepth.
TEST(LinkSlotsTest, AChainAsDeepAsAnArchiveMayHoldIsNumberedToTheBottom) {
    constexpr int kDepth = CArchive::kMaxNesting;
    CMenuItem chain = Entry(u"bottom", u"./bottom.html");
    for (int level = 1; level < kDepth; ++level) {
        CMenuItem parent = Entry(u"level", u"");
        // The chain is moved and not copied, because a copy at each level would duplicate
        // everything below it again.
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

// The slots are read from a table of the menu's nodes once one has been asked
// for; every way of changing the menu's shape afterwards must show in the
// next read, as a walk of the menu as it is now finds it. A stale table would
// hand out the old numbering or nodes that no longer exist (which the
// sanitizer build reports).
TEST_F(NestedSlotsTest, EveryChangeToTheMenuShowsInTheNextRead) {
    struct Change {
        const char* what;
        // The lambdas capture nothing, so they fit a plain function pointer and get the bar as
        // their argument.
        void (*apply)(CCorvidaExtension& bar);
    };
    const Change changes[] = {
        {"a button added", [](CCorvidaExtension& b) { b.m_aButtons.Add(Entry(u"B3", u"b3")); }},
        {"a button removed", [](CCorvidaExtension& b) { b.m_aButtons.RemoveAt(0); }},
        {"a button inserted first",
         [](CCorvidaExtension& b) { b.m_aButtons.InsertAt(0, Entry(u"N", u"n")); }},
        {"the menu emptied", [](CCorvidaExtension& b) { b.m_aButtons.RemoveAll(); }},
        {"the menu cut short", [](CCorvidaExtension& b) { b.m_aButtons.SetSize(1); }},
        {"an item added deep down",
         [](CCorvidaExtension& b) { b.m_aButtons[0].m_aItems[0].m_aItems.Add(Entry(u"X", u"x")); }},
        {"a button replaced through SetAt",
         [](CCorvidaExtension& b) { b.m_aButtons.SetAt(1, Entry(u"R", u"r")); }},
        {"a kept reference's items replaced",
         [](CCorvidaExtension& b) {
             // The reference is taken before the read, so nothing is called on the bar between
             // making the table and changing the items behind it.
             CMenuItem& first = b.m_aButtons[0];
             (void)b.GetURL(3); // the table is made with the reference held
             first.m_aItems = CMenuItemArray();
         }},
        {"a kept reference moved from",
         [](CCorvidaExtension& b) {
             CMenuItem& first = b.m_aButtons[0];
             (void)b.GetURL(3);
             // What the moved-from button still holds is not assumed, since the expected links
             // come from a walk of the menu afterwards.
             CMenuItem taken(std::move(first));
             (void)taken;
         }},
        {"a kept reference's list swapped",
         [](CCorvidaExtension& b) {
             CMenuItemArray& items = b.m_aButtons[0].m_aItems;
             CMenuItemArray& other = b.m_aButtons[1].m_aItems;
             (void)b.GetURL(3);
             // The total stays at nine, so comparing counts could not reveal a stale table. The
             // order does change: slot 3 was d0 and becomes i0, because B0 now has just I2 below
             // it.
             std::swap(items, other);
         }},
        {"the whole menu loaded again",
         [](CCorvidaExtension& b) {
             CCorvidaExtension source;
             CArchive out;
             // The same Serialize writes into an archive made without data and reads from one made
             // with bytes. The source is a new bar, so its default menu is what gets loaded.
             source.Serialize(out);
             const std::vector<std::uint8_t> bytes = out.CopyStoredBytes();
             CArchive in(bytes);
             b.Serialize(in);
         }},
        {"a kept reference loaded on its own",
         [](CCorvidaExtension& b) {
             CMenuItem& first = b.m_aButtons[0];
             (void)b.GetURL(3);
             CMenuItem source = Entry(u"L", u"l");
             source.m_aItems.Add(Entry(u"L1", u"l1"));
             source.m_aItems.Add(Entry(u"L2", u"l2"));
             CArchive out;
             source.Serialize(out);
             const std::vector<std::uint8_t> bytes = out.CopyStoredBytes();
             CArchive in(bytes);
             // This loads the button through the kept reference, without going through the bar
             // that made the table.
             first.Serialize(in);
         }},
    };
    for (const Change& change : changes) {
        // Each change starts from the full menu, because the one before it may have emptied or cut
        // it.
        SetUp();
        // Reading the links before the change matters: with no table made yet, a stale one could
        // not be noticed.
        EXPECT_EQ(Links(), preOrder) << change.what; // the table is made here
        change.apply(bar);
        const int count = bar.GetURLCount();
        // The range goes one past the menu at both ends, where the walk gives nullptr and the link
        // must be empty.
        for (int index = -1; index <= count; ++index) {
            int counter = -1;
            const CMenuItem* walked = bar.GetMenuItem(index, counter, nullptr);
            EXPECT_EQ(Utf8(bar.GetURL(index)), walked ? Utf8(walked->m_strURL) : "")
                << change.what << ", slot " << index;
        }
        // Rewriting goes to the node the walk finds, too.
        if (count > 0) {
            // This is skipped for the emptied menu: there count - 1 would be -1, and the walk
            // below would return nullptr.
            bar.SetURL(count - 1, u"rewritten");
            int counter = -1;
            EXPECT_EQ(Utf8(bar.GetMenuItem(count - 1, counter, nullptr)->m_strURL), "rewritten")
                << change.what;
        }
    }
}
