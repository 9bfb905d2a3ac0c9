// The menu model: deep copies, the two conversions and the archive forms.
#include "core/MenuBarItem.h"
#include "core/MenuItem.h"
#include "platform/base/CArchive.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

CMenuItem Item(const char16_t* text, std::initializer_list<CMenuItem> children = {}) {
    CMenuItem item;
    item.m_strText = text;
    item.m_strURL = CString(u"./") + text + u".html";
    item.m_strTarget = u"_blank";
    item.m_strIcon = u"home";
    for (const CMenuItem& child : children)
        item.m_aItems.Add(child);
    return item;
}

std::vector<std::uint8_t> Store(CObject& object) {
    CArchive ar;
    object.Serialize(ar);
    return ar.CopyStoredBytes();
}

TEST(MenuItemCopy, IsDeepAndResizesTheTargetsChildren) {
    CMenuItem five = Item(u"five", {Item(u"1"), Item(u"2"), Item(u"3"), Item(u"4"), Item(u"5")});
    const CMenuItem three = Item(u"three", {Item(u"a", {Item(u"deep")}), Item(u"b"), Item(u"c")});
    five.m_bActive = 1;
    five = three;
    EXPECT_EQ(five, three);
    EXPECT_EQ(five.m_aItems.GetSize(), 3);
    EXPECT_EQ(five.m_bActive, 0);

    // The copy owns its own subtree: changing it leaves the source alone.
    five.m_aItems[0].m_aItems[0].m_strText = u"changed";
    EXPECT_EQ(three.m_aItems[0].m_aItems[0].m_strText, u"deep");

    CMenuItem copy(three);
    EXPECT_EQ(copy, three);

    CMenuItem& self = copy;
    copy = self;
    EXPECT_EQ(copy, three);
}

TEST(MenuItemArrayCopy, CopiesEveryElementDeeply) {
    CMenuItemArray source;
    source.Add(Item(u"x", {Item(u"y")}));
    CMenuItemArray copy = source;
    copy[0].m_aItems[0].m_strURL = u"mailto:a@b.c";
    EXPECT_EQ(source[0].m_aItems[0].m_strURL, u"./y.html");
}

TEST(MenuConversions, CarryTextsLinksTargetsIconsAndChildrenButNotTheActiveFlag) {
    CMenuItem button = Item(u"ABOUT", {Item(u"History", {Item(u"1900")}), Item(u"---")});
    button.m_bActive = 1;
    button.m_aItems[0].m_aItems[0].m_bActive = 1;

    const CMenuBarItem clip = CMenuBarItem::FromMenuItem(button);
    EXPECT_EQ(clip.m_strText, u"ABOUT");
    EXPECT_EQ(clip.m_strURL, u"./ABOUT.html");
    EXPECT_EQ(clip.m_strTarget, u"_blank");
    EXPECT_EQ(clip.m_strIcon, u"home");
    EXPECT_TRUE(clip.m_strReserved.IsEmpty());
    ASSERT_EQ(clip.m_aItems.GetSize(), 2);
    EXPECT_EQ(clip.m_aItems[0].m_aItems[0].m_strText, u"1900");

    const CMenuItem back = clip.ToMenuItem();
    CMenuItem expected = button;
    expected.m_bActive = 0;
    expected.m_aItems[0].m_aItems[0].m_bActive = 0;
    EXPECT_EQ(back, expected);
}

TEST(MenuItemArchive, WritesTheFieldsInOrderWithNoClassInformation) {
    // "PROJECTS" cut down to its first item "Current projects".
    CMenuItem button;
    button.m_strText = u"PROJECTS";
    CMenuItem item;
    item.m_strText = u"Current projects";
    button.m_aItems.Add(item);

    std::vector<std::uint8_t> expected = {0xFF, 0xFE, 0xFF, 8};
    for (char ch : std::string("PROJECTS"))
        expected.insert(expected.end(), {static_cast<std::uint8_t>(ch), 0});
    for (int i = 0; i < 3; ++i)
        expected.insert(expected.end(), {0xFF, 0xFE, 0xFF, 0});
    expected.insert(expected.end(), {0, 0, 0, 0, 1, 0});
    expected.insert(expected.end(), {0xFF, 0xFE, 0xFF, 16});
    for (char ch : std::string("Current projects"))
        expected.insert(expected.end(), {static_cast<std::uint8_t>(ch), 0});
    for (int i = 0; i < 3; ++i)
        expected.insert(expected.end(), {0xFF, 0xFE, 0xFF, 0});
    expected.insert(expected.end(), {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(Store(button), expected);

    CMenuItemArray empty;
    EXPECT_EQ(Store(empty), (std::vector<std::uint8_t>{0, 0}));
}

TEST(MenuItemArchive, LoadingResizesInPlaceAndRoundTrips) {
    CMenuItem source = Item(u"b", {Item(u"1", {Item(u"1.1")}), Item(u"2")});
    source.m_bActive = 1;
    const auto bytes = Store(source);

    CMenuItem target = Item(u"old", {Item(u"a"), Item(u"b"), Item(u"c"), Item(u"d")});
    CArchive in(bytes);
    target.Serialize(in);
    EXPECT_EQ(target, source);
    EXPECT_EQ(in.GetRemaining(), 0u);

    // Nodes that had children and load none lose them; nodes that had none
    // and load some gain them.
    CMenuItem parents =
        Item(u"old", {Item(u"a", {Item(u"x"), Item(u"y")}), Item(u"b", {Item(u"z")})});
    CArchive again(bytes);
    parents.Serialize(again);
    EXPECT_EQ(parents, source);
    EXPECT_EQ(again.GetRemaining(), 0u);
}

// A load gives the long texts blocks cut from the archive's arena. They
// must stay right in a menu edited after the load, in texts taken out of it,
// and in menus copied from it, after the archive and the loaded menu are gone.
TEST(MenuItemArchive, LoadedTextsOutliveTheArchiveAndTheMenuAndTakeEdits) {
    CMenuItem source = Item(u"a button of the loaded bar",
                            {Item(u"first item of the menu", {Item(u"a nested item")}),
                             Item(u"second item of the menu")});
    const auto bytes = Store(source);

    auto loaded = std::make_unique<CMenuItem>();
    auto archive = std::make_unique<CArchive>(bytes);
    loaded->Serialize(*archive);
    archive.reset();
    ASSERT_EQ(*loaded, source);

    CMenuItem copiedMenu = *loaded;
    CString taken = std::move(loaded->m_aItems[1].m_strURL);
    const CString copied = loaded->m_aItems[1].m_strText;
    CMenuItem movedMenu = std::move(loaded->m_aItems[0]);
    loaded->m_aItems.RemoveAt(0);
    loaded->m_strText += u" (renamed)";       // grows past its block
    loaded->m_strURL.SetAt(0, u'#');          // edits in place
    loaded->m_aItems[0].m_strText = u"short"; // shrinks within its block
    const CMenuItem edited = *loaded;
    loaded.reset();

    EXPECT_EQ(copiedMenu, source);
    EXPECT_EQ(taken, u"./second item of the menu.html");
    EXPECT_EQ(copied, u"second item of the menu");
    EXPECT_EQ(movedMenu, source.m_aItems[0]);

    // The edited menu holds, and stores, exactly its edits.
    CMenuItem expected = source;
    expected.m_aItems.RemoveAt(0);
    expected.m_strText = u"a button of the loaded bar (renamed)";
    expected.m_strURL = u"#/a button of the loaded bar.html";
    expected.m_aItems[0].m_strText = u"short";
    expected.m_aItems[0].m_strURL = u"";
    EXPECT_EQ(edited, expected);
    CMenuItem editedCopy = edited;
    EXPECT_EQ(Store(editedCopy), Store(expected));
}

TEST(MenuBarItemArchive, WritesFiveStringsThenTheChildren) {
    CMenuBarItem clip;
    clip.m_strText = u"A";
    clip.m_aItems.SetSize(1);
    const std::vector<std::uint8_t> expected = {
        0xFF, 0xFE, 0xFF, 1, 'A', 0, // the text "A"
        0xFF, 0xFE, 0xFF, 0,         // the link
        0xFF, 0xFE, 0xFF, 0,         // the target
        0xFF, 0xFE, 0xFF, 0,         // the icon
        0xFF, 0xFE, 0xFF, 0,         // the reserved string
        1,    0,                     // the count of children
        0xFF, 0xFE, 0xFF, 0,         // the child's empty text,
        0xFF, 0xFE, 0xFF, 0,         // link,
        0xFF, 0xFE, 0xFF, 0,         // target,
        0xFF, 0xFE, 0xFF, 0,         // icon
        0xFF, 0xFE, 0xFF, 0,         // and reserved string
        0,    0,                     // and no children of its own
    };
    EXPECT_EQ(Store(clip), expected);
    CMenuBarItem back;
    CArchive in(expected);
    back.Serialize(in);
    EXPECT_EQ(back, clip);
}

// Nested menus deeper than the archive allows are refused, not followed down
// until the stack runs out.
TEST(MenuItemArchive, RefusesNestingBeyondTheLimit) {
    auto nested = [](int levels) {
        std::vector<std::uint8_t> bytes;
        for (int i = 0; i < levels; ++i)
            bytes.insert(bytes.end(), {0, 0, 0, 0, 0, 0, 0, 0, 1, 0}); // unmarked strings
        bytes.insert(bytes.end(), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        return bytes;
    };
    // The array of a node is one level; a node `levels` deep holds levels + 1 arrays.
    const auto allowed = nested(CArchive::kMaxNesting - 1);
    CMenuItem item;
    CArchive ok(allowed);
    EXPECT_NO_THROW(item.Serialize(ok));
    EXPECT_EQ(ok.GetRemaining(), 0u);

    const auto tooDeep = nested(CArchive::kMaxNesting);
    CArchive refused(tooDeep);
    try {
        item.Serialize(refused);
        ADD_FAILURE() << "no exception";
    } catch (const CArchiveException& error) {
        EXPECT_EQ(error.m_cause, CArchiveException::badData);
    }
}

} // namespace
