// The button editor's item list: its copies of the items and its actions.
#include "editor/ButtonItemRows.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Every field derives from the one text: Item(u"A") has the URL "./A.html", the target "_blank"
// and the icon "star". Two calls with the same arguments therefore build equal items, which the
// copy test uses for its expected value.
CMenuItem Item(const char16_t* text, int active = 0) {
    CMenuItem item;
    item.m_strText = text;
    // The CString comes first so that + joins strings; a literal and a character pointer can't be
    // added.
    item.m_strURL = CString(u"./") + text + u".html";
    item.m_strTarget = u"_blank";
    item.m_strIcon = u"star";
    item.m_bActive = active;
    return item;
}

// Joins the texts with commas, so one comparison checks both the number of rows and their order.
// No rows give an empty string.
std::string Order(const CButtonItemRows& rows) {
    std::string order;
    for (int i = 0; i < rows.GetCount(); ++i)
        order += (i ? "," : "") + ToUtf8(rows.GetItem(i).m_strText.view());
    return order;
}

// The array is gone when this returns, so the returned rows have to live on their own copies.
CButtonItemRows Rows(std::initializer_list<const char16_t*> texts) {
    CMenuItemArray items;
    for (const char16_t* text : texts)
        items.Add(Item(text));
    CButtonItemRows rows;
    rows.Load(items);
    return rows;
}

TEST(ButtonItemRows, CopyTheItemsWithoutTheirChildrenAndRebuildThemInRowOrder) {
    CMenuItemArray items;
    items.Add(Item(u"A", 1));
    items.Add(Item(u"B"));
    // The child is added before a fresh item is compared, and the rebuilt item is also asked
    // directly whether its children are empty.
    items[0].m_aItems.Add(Item(u"child"));
    CButtonItemRows rows;
    rows.Load(items);
    items[0].m_strText = u"changed"; // the rows hold copies
    EXPECT_EQ(Order(rows), "A,B");

    const CMenuItemArray rebuilt = rows.BuildItems();
    ASSERT_EQ(rebuilt.GetSize(), 2);
    CMenuItem expected = Item(u"A", 1);
    EXPECT_EQ(rebuilt[0], expected);
    EXPECT_TRUE(rebuilt[0].m_aItems.IsEmpty());

    CButtonItemRows empty;
    empty.Load(CMenuItemArray());
    EXPECT_TRUE(empty.BuildItems().IsEmpty());
}

TEST(ButtonItemRows, MoveTheSelectedRowAndKeepItSelected) {
    enum class Op { Up, Down, Remove, RemoveAll };
    struct Case {
        int selected;
        Op op;
        bool changed;
        const char* order;
        int selectedAfter;
    };
    // Each case starts from "A,---,C", so index 1 is the divider. A refused action must report
    // false and leave both order and selection as they were.
    const Case cases[] = {
        {1, Op::Up, true, "---,A,C", 0},    // a divider moves like any item
        {0, Op::Up, false, "A,---,C", 0},   // the first row stays
        {-1, Op::Up, false, "A,---,C", -1}, // nothing selected
        {1, Op::Down, true, "A,C,---", 2},
        {2, Op::Down, false, "A,---,C", 2}, // the last row stays
        {-1, Op::Down, false, "A,---,C", -1},
        {1, Op::Remove, true, "A,C", 1},   // the next row takes its place and the selection
        {2, Op::Remove, true, "A,---", 1}, // the last: the new last row is selected
        {-1, Op::Remove, false, "A,---,C", -1},
        {1, Op::RemoveAll, true, "", -1},
    };
    for (const Case& c : cases) {
        // Fresh rows for each case, so no action sees the result of the one before.
        CButtonItemRows rows = Rows({u"A", u"---", u"C"});
        rows.Select(c.selected);
        // RemoveAll gives no answer that is read here, so its case keeps this true and its table
        // row has to expect true.
        bool changed = true;
        switch (c.op) {
        case Op::Up:
            changed = rows.MoveSelectedUp();
            break;
        case Op::Down:
            changed = rows.MoveSelectedDown();
            break;
        case Op::Remove:
            changed = rows.RemoveSelected();
            break;
        case Op::RemoveAll:
            rows.RemoveAll();
            break;
        }
        // Names the failing case by selection and enum value: "1 op 0" is Up on the divider.
        const std::string name =
            std::to_string(c.selected) + " op " + std::to_string(static_cast<int>(c.op));
        EXPECT_EQ(changed, c.changed) << name;
        EXPECT_EQ(Order(rows), c.order) << name;
        EXPECT_EQ(rows.GetSelected(), c.selectedAfter) << name;
    }
}

TEST(ButtonItemRows, AddAppendsAnInactiveItemAndEditKeepsTheActiveFlag) {
    CMenuItemArray items;
    items.Add(Item(u"A", 1));
    CButtonItemRows rows;
    rows.Load(items);
    rows.Select(0);
    // Append returns the new row's index, 1 after the single loaded row, and leaves the selection
    // on row 0.
    EXPECT_EQ(rows.Append(u"Mail", u"mailto:me@a.example", u"", u"envelope"), 1);
    EXPECT_EQ(rows.GetSelected(), 0);
    EXPECT_EQ(rows.GetItem(1).m_strURL, u"mailto:me@a.example");
    EXPECT_EQ(rows.GetItem(1).m_bActive, 0);

    EXPECT_TRUE(rows.EditSelected(u"B", u"http://b", u"_top", u""));
    const CMenuItem& edited = rows.GetItem(0);
    EXPECT_EQ(edited.m_strText, u"B");
    EXPECT_EQ(edited.m_strURL, u"http://b");
    EXPECT_EQ(edited.m_strTarget, u"_top");
    EXPECT_EQ(edited.m_strIcon, u"");
    EXPECT_EQ(edited.m_bActive, 1);

    rows.Select(-1);
    EXPECT_FALSE(rows.EditSelected(u"C", u"", u"", u""));
    rows.Select(7); // no such row: nothing is selected
    EXPECT_EQ(rows.GetSelected(), -1);
    // The refused edit left no trace: "C" is in no row.
    EXPECT_EQ(Order(rows), "B,Mail");
}

TEST(ButtonItemRows, ColumnsAreAsWideAsTheWiderFitButNeverUnderTenPixels) {
    struct Case {
        int content, header, width;
    };
    // The result is the largest of content, header and 10: 9 and 3 give 10, 3 and 42 give 42, 120
    // and 42 give 120.
    for (const Case& c : {Case{0, 0, 10}, Case{9, 3, 10}, Case{3, 9, 10}, Case{10, 0, 10},
                          Case{3, 42, 42}, Case{120, 42, 120}}) {
        EXPECT_EQ(AutoSizedColumnWidth(c.content, c.header), c.width)
            << c.content << "/" << c.header;
    }
}

} // namespace
