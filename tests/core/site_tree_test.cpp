// The site structure reader: the tree it builds, its attribute and text rules,
// and the tag scanner on its own.
#include "core/SiteTree.h"
#include "module/CorvidaExtension.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

std::vector<CSiteNode*> Children(const CSiteTree& tree, CSiteNode& node) {
    std::vector<CSiteNode*> children;
    for (CSiteNode* child = tree.GetFirstChild(&node); child; child = tree.GetNextChild(&node))
        children.push_back(child);
    return children;
}

TEST(SiteTreeLoad, AnEmptyTextLeavesAnEmptyTree) {
    CSiteTree tree;
    EXPECT_EQ(tree.Load(u""), 1);
    EXPECT_TRUE(tree.m_root.m_strName.IsEmpty());
    EXPECT_EQ(tree.GetFirstChild(&tree.m_root), nullptr);
    EXPECT_EQ(tree.m_pCurrent, &tree.m_root);
}

TEST(SiteTreeLoad, BuildsFoldersPagesAndBookmarksAfterADeclarationAndAComment) {
    CSiteTree tree;
    tree.Load(u"<?xml version=\"1.0\"?>\r\n<!-- the project -->\r\n"
              u"<site>\r\n"
              u"  <folder name=\"Products\">\r\n"
              u"    <page name=\"Lamps\" url=\"lamps.html\"/>\r\n"
              u"  </folder>\r\n"
              u"  <page name=\"Home\" url=\"index.html\" current_page=\"true\">\r\n"
              u"    <bookmark name=\"top\" />\r\n"
              u"  </page>\r\n"
              u"</site>\r\n");
    EXPECT_EQ(tree.m_root.m_strName, u"site");
    EXPECT_EQ(tree.m_pCurrent, &tree.m_root);
    const auto top = Children(tree, tree.m_root);
    ASSERT_EQ(top.size(), 2u);

    EXPECT_EQ(top[0]->m_strName, u"folder");
    EXPECT_EQ(top[0]->GetAttribute(u"name"), u"Products");
    EXPECT_EQ(top[0]->m_pParent, &tree.m_root);
    const auto folder = Children(tree, *top[0]);
    ASSERT_EQ(folder.size(), 1u);
    EXPECT_EQ(folder[0]->GetAttribute(u"url"), u"lamps.html");
    EXPECT_EQ(folder[0]->m_strAttributes, u"name=\"Lamps\" url=\"lamps.html\"");

    EXPECT_EQ(top[1]->GetAttribute(u"current_page"), u"true");
    EXPECT_EQ(top[1]->GetAttribute(u"Current_Page"), u""); // exact-case lookup
    const auto page = Children(tree, *top[1]);
    ASSERT_EQ(page.size(), 1u);
    EXPECT_EQ(page[0]->m_strName, u"bookmark");
    EXPECT_EQ(page[0]->GetAttribute(u"name"), u"top");
}

TEST(SiteTreeLoad, AnElementsTextIsTheLastRunOfDataWhileItWasCurrent) {
    CSiteTree tree;
    tree.Load(u"<site> first <page>  inside  </page> after </site>");
    EXPECT_EQ(tree.m_root.m_strText, u"after");
    EXPECT_EQ(tree.m_root.m_listChildren[0]->m_strText, u"inside");
}

TEST(SiteTreeLoad, StrayBracketsFollowTheScannerRules) {
    // A ">" outside a tag is a tag of its own with an empty name; the data
    // around it is one run, without the bracket.
    CSiteTree tree;
    tree.Load(u"<site>ab>cd<x/>");
    ASSERT_EQ(tree.m_root.m_listChildren.size(), 1u);
    const CSiteNode& unnamed = *tree.m_root.m_listChildren[0];
    EXPECT_TRUE(unnamed.m_strName.IsEmpty());
    EXPECT_EQ(unnamed.m_strText, u"abcd");
    ASSERT_EQ(unnamed.m_listChildren.size(), 1u);
    EXPECT_EQ(unnamed.m_listChildren[0]->m_strName, u"x");

    // A second "<" inside a tag empties the current text and joins the tag.
    tree.Load(u"<site>xy<a <b>");
    EXPECT_TRUE(tree.m_root.m_strText.IsEmpty());
    ASSERT_EQ(tree.m_root.m_listChildren.size(), 1u);
    EXPECT_EQ(tree.m_root.m_listChildren[0]->m_strName, u"a");
    EXPECT_EQ(tree.m_root.m_listChildren[0]->m_strAttributes, u"b");
}

// The data is trimmed of the C locale's white space and of nothing else,
// however long the run is (the reader passes over runs of white space
// several units at a time) and wherever the first other unit lies in it.
TEST(SiteTreeLoad, TheDataIsTrimmedOfTheCLocalesWhiteSpaceOnly) {
    const std::u16string spaces = u" \t\n\v\f\r";
    // Units next to the white space in value, and "\0" and "\b", which lie
    // just below the tab.
    const std::u16string others = {u'\0', u'\b',   u'\x0E',   u'\x1F',
                                   u'!',  u'\xA0', u'\x3000', u'\xFFF7'};
    CSiteTree tree;
    for (std::size_t run = 0; run <= 20; ++run) {
        std::u16string white;
        for (std::size_t i = 0; i < run; ++i)
            white += spaces[i % spaces.size()];
        for (const char16_t other : others) {
            const std::u16string kept = std::u16string(1, other) + white + u"x";
            tree.Load(CString(u"<site><page/>" + white + kept + white + u"</site>"));
            EXPECT_EQ(tree.m_root.m_strText, CString(kept))
                << "run " << run << ", unit " << static_cast<int>(other);
        }
        tree.Load(CString(u"<site>" + white + u"<page>" + white + u"</page>" + white + u"</site>"));
        EXPECT_TRUE(tree.m_root.m_strText.IsEmpty()) << "run " << run;
        EXPECT_TRUE(tree.m_root.m_listChildren[0]->m_strText.IsEmpty()) << "run " << run;
    }
    // Around a ">" outside a tag the pieces are joined first, so only the
    // white space at the ends of the whole goes.
    tree.Load(u"<site>  a  >  b  <x/>");
    EXPECT_EQ(tree.m_root.m_listChildren[0]->m_strText, u"a    b");
}

TEST(SiteTreeLoad, AttributeValuesFollowTheQuoteRules) {
    struct Case {
        const char16_t* tag;
        std::vector<std::pair<const char16_t*, const char16_t*>> attributes;
    };
    const Case cases[] = {
        {u"<page name=\"A &amp; B\"/>", {{u"name", u"A &amp; B"}}},
        {u"<page name = \" spaced \" >", {{u"name", u" spaced "}}},
        {u"<page checked name=\"x\"/>", {{u"checked name", u"x"}}},
        // A value without quotes takes the next quoted value; the owner gets nothing.
        {u"<page a=1 b=\"2\" c=\"3\">", {{u"a", u"2"}, {u"c", u"3"}}},
        {u"<page a=\"1\" b=2>", {{u"a", u"1"}, {u"b", u""}}},
        {u"<page a=\"open>", {{u"a", u"open"}}},
        {u"<page a='single'>", {{u"a", u""}}},
        {u"<page a=\"1\" a=\"2\">", {{u"a", u"2"}}},
        // As many attributes as a text of this length can hold, all without a name.
        {u"<page =\"\"=\"\"=>", {{u"", u""}}},
        // Of a name given twice the later value wins, whatever lies between.
        {u"<page b=\"1\" a=\"2\" c=\"\" b=\"3\">", {{u"a", u"2"}, {u"b", u"3"}, {u"c", u""}}},
        {u"<page j=\"1\" i=\"2\" h=\"3\" g=\"4\" f=\"5\" e=\"6\" d=\"7\" j=\"8\" c=\"9\" b=\"10\" "
         u"a=\"11\" j=\"12\" x=1>",
         {{u"a", u"11"},
          {u"b", u"10"},
          {u"c", u"9"},
          {u"d", u"7"},
          {u"e", u"6"},
          {u"f", u"5"},
          {u"g", u"4"},
          {u"h", u"3"},
          {u"i", u"2"},
          {u"j", u"12"},
          {u"x", u""}}},
    };
    // Each tag as the root and as an element below it, whose list the tree
    // stores apart from the root's map: both hold the names in order, once.
    for (const Case& c : cases) {
        CSiteTree root;
        root.Load(c.tag);
        CSiteTree site;
        site.Load(CString(u"<site>") + c.tag);
        ASSERT_EQ(site.m_root.m_listChildren.size(), 1U) << ToUtf8(c.tag);
        for (const CSiteNode* node : {&root.m_root, site.m_root.m_listChildren[0]}) {
            ASSERT_EQ(node->m_mapAttributes.GetCount(), static_cast<int>(c.attributes.size()))
                << ToUtf8(c.tag);
            auto entry = node->m_mapAttributes.begin();
            for (const auto& [name, value] : c.attributes) {
                EXPECT_EQ(entry->Name(), std::u16string_view(name)) << ToUtf8(c.tag);
                EXPECT_EQ(node->GetAttribute(name), value) << ToUtf8(c.tag) << " " << ToUtf8(name);
                ++entry;
            }
        }
    }
}

TEST(SiteTreeLoad, AnElementOfManyAttributesHoldsThemInNameOrderOnce) {
    // Given from the last name to the first, one of them twice: a text long
    // enough that the reader collects the attributes apart before storing them.
    CString tag = u"<page";
    std::vector<CString> names;
    for (int i = 119; i >= 0; --i) {
        const CString number = FromUtf8(std::to_string(i));
        names.push_back(u"a" + number);
        tag += u" " + names.back() + u"=\"v" + number + u"\"";
    }
    tag += u" a5=\"last\"/>";
    ASSERT_GT(tag.GetLength(), 1200);
    std::sort(names.begin(), names.end(),
              [](const CString& a, const CString& b) { return a.view() < b.view(); });
    CSiteTree tree;
    tree.Load(u"<site>" + tag + u"</site>");
    ASSERT_EQ(tree.m_root.m_listChildren.size(), 1U);
    const CSiteNode& page = *tree.m_root.m_listChildren[0];
    ASSERT_EQ(page.m_mapAttributes.GetCount(), 120);
    auto entry = page.m_mapAttributes.begin();
    for (const CString& name : names)
        EXPECT_EQ((entry++)->Name(), name.view());
    EXPECT_EQ(page.GetAttribute(u"a5"), u"last");
    EXPECT_EQ(page.GetAttribute(u"a119"), u"v119");
    EXPECT_EQ(page.m_strName, u"page");
}

TEST(SiteTreeLoad, ATabAfterTheNameMakesTheWholeTagItsName) {
    CSiteTree tree;
    tree.Load(u"<page\tname=\"x\">");
    EXPECT_EQ(tree.m_root.m_strName, u"page\tname=\"x\"");
    EXPECT_TRUE(tree.m_root.m_mapAttributes.IsEmpty());
}

TEST(SiteTreeLoad, ASecondTopLevelElementBecomesAChildOfTheRoot) {
    CSiteTree tree;
    tree.Load(u"<site></site><page name=\"late\"/>");
    ASSERT_EQ(tree.m_root.m_listChildren.size(), 1u);
    EXPECT_EQ(tree.m_root.m_listChildren[0]->GetAttribute(u"name"), u"late");
}

TEST(SiteTreeLoad, LoadingAgainReplacesTheTreeButTheRootKeepsOldAttributes) {
    CSiteTree tree;
    tree.Load(u"<site a=\"1\" b=\"2\"><page/><page/></site>");
    tree.Load(u"<project b=\"3\"><folder/></project>");
    EXPECT_EQ(tree.m_root.m_strName, u"project");
    EXPECT_EQ(tree.m_root.m_listChildren.size(), 1u);
    EXPECT_EQ(tree.m_root.GetAttribute(u"a"), u"1");
    EXPECT_EQ(tree.m_root.GetAttribute(u"b"), u"3");
    EXPECT_EQ(tree.m_strSource, u"<project b=\"3\"><folder/></project>");
}

TEST(SiteTreeLoad, StoresLargeTextsWholeAndCanReadItsOwnSource) {
    // Texts of some megabytes, longer and shorter than the one stored before.
    const auto site = [](int pages) {
        CString text = u"<site>";
        for (int i = 0; i < pages; ++i)
            text += u"<page name=\"p\"/>\r\n";
        return text + u"</site>";
    };
    const int pages = 4 * 1024 * 1024 / 18;
    CSiteTree tree;
    for (const CString& text : {site(pages), site(pages - 1), site(3), site(pages + 2)}) {
        tree.Load(text);
        ASSERT_EQ(tree.m_strSource, text);
        EXPECT_EQ(tree.m_root.m_listChildren.size(), (text.GetLength() - 13) / 18u);
    }
    // The tree's own source as the text to load: the tree comes out the same.
    tree.Load(tree.m_strSource);
    EXPECT_EQ(tree.m_strSource, site(pages + 2));
    EXPECT_EQ(tree.m_root.m_listChildren.size(), static_cast<std::size_t>(pages + 2));
    EXPECT_EQ(tree.m_root.m_listChildren.back()->GetAttribute(u"name"), u"p");
}

TEST(SiteTreeLoad, ALaterLoadKeepsNothingOfTheNodesItReuses) {
    // The nodes of a load are handed out again by the next one, in the order
    // they were made: each must come back without attributes, text or children.
    CSiteTree tree;
    tree.Load(u"<s><a x=\"1\" y=\"2\">ta<b z=\"3\">tb</b></a><c>tc</c></s>");
    tree.Load(u"<s><p/><q w=\"9\"></q></s>");
    auto top = Children(tree, tree.m_root);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0]->m_strName, u"p");
    EXPECT_TRUE(top[0]->m_mapAttributes.IsEmpty());
    EXPECT_TRUE(top[0]->m_strAttributes.IsEmpty());
    EXPECT_TRUE(top[0]->m_strText.IsEmpty());
    EXPECT_TRUE(top[0]->m_listChildren.empty());
    EXPECT_EQ(top[1]->m_strName, u"q");
    EXPECT_EQ(top[1]->m_mapAttributes.GetCount(), 1);
    EXPECT_EQ(top[1]->GetAttribute(u"w"), u"9");
    EXPECT_EQ(top[1]->GetAttribute(u"z"), u"");
    EXPECT_TRUE(top[1]->m_strText.IsEmpty());
    EXPECT_EQ(top[1]->m_pParent, &tree.m_root);

    // More nodes than the previous load made: new ones join the reused ones.
    tree.Load(u"<s><a k=\"v\"><b/><b/><b/></a><c/></s>");
    top = Children(tree, tree.m_root);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0]->GetAttribute(u"k"), u"v");
    const auto inner = Children(tree, *top[0]);
    ASSERT_EQ(inner.size(), 3u);
    for (CSiteNode* b : inner) {
        EXPECT_EQ(b->m_strName, u"b");
        EXPECT_EQ(b->m_pParent, top[0]);
        EXPECT_TRUE(b->m_mapAttributes.IsEmpty());
        EXPECT_TRUE(b->m_listChildren.empty());
    }
    EXPECT_EQ(top[1]->m_strName, u"c");
    EXPECT_TRUE(top[1]->m_listChildren.empty());
}

TEST(SiteTreeLoad, UnbalancedAndDeeplyNestedInputIsHarmless) {
    CSiteTree tree;
    tree.Load(u"</a></b><site><page>");
    EXPECT_EQ(tree.m_root.m_strName, u"site");
    EXPECT_EQ(tree.m_pCurrent, tree.m_root.m_listChildren[0]);

    CString deep;
    for (int i = 0; i < 200000; ++i)
        deep += u"<n>";
    tree.Load(deep);
    tree.Reset();
    EXPECT_TRUE(tree.m_root.m_listChildren.empty());
}

// The level of the deepest node, the root being the first, and the deepest
// node that came first in document order.
std::pair<std::size_t, const CSiteNode*> Deepest(const CSiteNode& root) {
    std::pair<std::size_t, const CSiteNode*> deepest = {1, &root};
    std::vector<std::pair<const CSiteNode*, std::size_t>> pending = {{&root, 1}};
    while (!pending.empty()) {
        const auto [node, level] = pending.back();
        pending.pop_back();
        if (level > deepest.first)
            deepest = {level, node};
        for (auto child = node->m_listChildren.rbegin(); child != node->m_listChildren.rend();
             ++child)
            pending.emplace_back(*child, level + 1);
    }
    return deepest;
}

CString Repeat(const char16_t* piece, std::size_t count) {
    CString text;
    for (std::size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

// The two trees hold the same elements with the same texts and attributes.
void ExpectSameTree(const CSiteNode& a, const CSiteNode& b) {
    std::vector<std::pair<const CSiteNode*, const CSiteNode*>> pending = {{&a, &b}};
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        ASSERT_EQ(x->m_strName, y->m_strName.view());
        ASSERT_EQ(x->m_strAttributes, y->m_strAttributes.view());
        ASSERT_EQ(x->m_strText, y->m_strText.view());
        ASSERT_TRUE(x->m_mapAttributes == y->m_mapAttributes);
        ASSERT_EQ(x->m_listChildren.size(), y->m_listChildren.size());
        for (std::size_t i = 0; i < x->m_listChildren.size(); ++i)
            pending.emplace_back(x->m_listChildren[i], y->m_listChildren[i]);
    }
}

TEST(SiteTreeLoad, ALargeTextCopiedAsItIsReadIsHeldInTheTreesOwnCopy) {
    // Every kind of view a node keeps: attribute texts short and long, in name
    // order and not, values without a closing quote, texts, texts joined
    // around a stray ">", and a tag with a second "<" in it.
    CString piece = u"<folder z=\"2\" a=\"1\">the folder's text > and more<page name=\"p\" "
                    u"url=\"u.html\">the page's words</page><odd <b c=\"d\"/>tail<long";
    for (int i = 0; i < 120; ++i)
        piece += u" a" + CString(static_cast<char16_t>(u'a' + i % 26)) + u"=\"value\"";
    piece += u"/><open v=\"no end/></folder>\r\n";
    // A text of a few kilobytes is copied before it is read; one of megabytes
    // as it is read, into a new tree, into the room of a longer text before
    // and into a tree whose text was shorter.
    for (const std::size_t pieces : {std::size_t{3}, std::size_t{2500}}) {
        SCOPED_TRACE(pieces);
        // Units after the last bracket, more than the copy runs ahead of the scan.
        const CString site = u"<site lang=\"en\" id=\"s\">" + Repeat(piece, pieces) + u"</site>" +
                             CString(u' ', 5000) + u"the end";
        CSiteTree expected;
        expected.Load(CString(site)); // read where the tree keeps it
        CSiteTree fresh;
        CSiteTree roomy;
        roomy.Load(CString(u"<x/>") + CString(u' ', site.GetLength()));
        CSiteTree small;
        small.Load(CString(u"<x/>"));
        for (CSiteTree* tree : {&fresh, &roomy, &small}) {
            CString text = site;
            tree->Load(text);
            // The caller's text is overwritten: the tree shows nothing of it.
            char16_t* units = text.GetBufferSetLength(text.GetLength());
            std::fill_n(units, text.GetLength(), u'#');
            ASSERT_EQ(tree->m_strSource, site);
            ExpectSameTree(tree->m_root, expected.m_root);
            EXPECT_EQ(tree->m_root.GetAttribute(u"lang"), u"en");
        }
    }
}

TEST(SiteTreeLoad, ElementsNestAtMostAThousandLevelsAndDeeperOnesJoinTheLast) {
    constexpr std::size_t kCap = CSiteTree::kMaxDepth;
    static_assert(kCap == 1000);
    CSiteTree tree;

    // Stray brackets: one element each, the ones past the cap beside the last.
    tree.Load(u"<site>" + Repeat(u">", 1500));
    auto [levels, deepest] = Deepest(tree.m_root);
    EXPECT_EQ(levels, kCap);
    ASSERT_NE(deepest->m_pParent, nullptr);
    EXPECT_EQ(deepest->m_pParent->m_listChildren.size(), 1500 - (kCap - 1) + 1);
    EXPECT_EQ(tree.m_pCurrent, deepest->m_pParent->m_listChildren.back());

    // An empty element past the cap joins the last level without becoming current.
    tree.Load(u"<site>" + Repeat(u"<f>", 1200) + u"<b name=\"at the cap\"/>");
    std::tie(levels, deepest) = Deepest(tree.m_root);
    EXPECT_EQ(levels, kCap);
    const auto& last = deepest->m_pParent->m_listChildren;
    ASSERT_EQ(last.size(), 1200 - (kCap - 1) + 1 + 1);
    EXPECT_EQ(last.back()->GetAttribute(u"name"), u"at the cap");
    EXPECT_EQ(tree.m_pCurrent, last[last.size() - 2]);

    // Well nested but too deep: the end tags of the elements past the cap
    // close nothing, so what follows the deep part keeps its place.
    tree.Load(u"<site>" + Repeat(u"<f>", 1200) + Repeat(u"</f>", 1200) +
              u"<page name=\"after\"/></site>");
    EXPECT_EQ(Deepest(tree.m_root).first, kCap);
    ASSERT_EQ(tree.m_root.m_listChildren.size(), 2u);
    EXPECT_EQ(tree.m_root.m_listChildren[1]->GetAttribute(u"name"), u"after");
    EXPECT_EQ(tree.m_pCurrent, &tree.m_root);

    // Exactly as deep as the cap: nothing changes.
    tree.Load(u"<site>" + Repeat(u"<f>", kCap - 1) + Repeat(u"</f>", kCap - 1) + u"</site>");
    std::tie(levels, deepest) = Deepest(tree.m_root);
    EXPECT_EQ(levels, kCap);
    EXPECT_EQ(deepest->m_pParent->m_listChildren.size(), 1u);
    EXPECT_EQ(tree.m_pCurrent, &tree.m_root);
}

TEST(SiteTreeLoad, NamesAreTheTreesOwnSoLowerCasingThemKeepsTheSource) {
    CSiteTree tree;
    const CString text = u"<Site><FOLDER name=\"A\"><Page name=\"B\"/></FOLDER></Site>";
    tree.Load(text);
    CSiteNode* folder = tree.m_root.m_listChildren[0];
    folder->m_strName.MakeLower();
    folder->m_listChildren[0]->m_strName.MakeLower();
    EXPECT_EQ(folder->m_strName, u"folder");
    EXPECT_EQ(folder->m_listChildren[0]->m_strName, u"page");
    EXPECT_EQ(tree.m_strSource, text);
    // The attribute text is a view of the source, which kept its case.
    EXPECT_EQ(folder->m_strAttributes, u"name=\"A\"");
    tree.Load(tree.m_strSource);
    EXPECT_EQ(tree.m_root.m_listChildren[0]->m_strName, u"FOLDER");
}

// A tag without a name leaves the root unnamed, so every such tag fills the
// root again, until a named one names it: each one's attributes join the
// root's, a later value of a name winning, in whatever order the names come
// and beside those kept from the load before.
TEST(SiteTreeLoad, NamelessTagsEachGiveTheRootTheirAttributes) {
    CSiteTree tree;
    tree.Load(u"<site k=\"old\" m=\"kept\"/>");
    tree.Load(u"< z=\"1\" k=\"2\">< b=\"3\" z=\"4\">< a=\"5\" z=\"6\"><site><page/></site>");
    EXPECT_EQ(tree.m_root.m_strName, u"site");
    std::vector<std::pair<CString, CString>> attributes;
    for (const SiteAttribute& attribute : tree.m_root.m_mapAttributes)
        attributes.emplace_back(CString(attribute.Name()), CString(attribute.Value()));
    EXPECT_EQ(attributes,
              (std::vector<std::pair<CString, CString>>{
                  {u"a", u"5"}, {u"b", u"3"}, {u"k", u"2"}, {u"m", u"kept"}, {u"z", u"6"}}));
    ASSERT_EQ(tree.m_root.m_listChildren.size(), 1u);
    EXPECT_EQ(tree.m_root.m_listChildren[0]->m_strName, u"page");
}

TEST(SiteTreeLoad, TheRootKeepsItsAttributesAcrossAReset) {
    CSiteTree tree;
    tree.Load(u"<site a=\"1\"><page/></site>");
    tree.Reset();
    EXPECT_TRUE(tree.m_root.m_strName.IsEmpty());
    EXPECT_TRUE(tree.m_root.m_listChildren.empty());
    EXPECT_EQ(tree.m_root.GetAttribute(u"a"), u"1");
    tree.Load(u"<site b=\"2\"/>");
    EXPECT_EQ(tree.m_root.m_mapAttributes.GetCount(), 2);
    EXPECT_EQ(tree.m_root.GetAttribute(u"a"), u"1");
    EXPECT_EQ(tree.m_root.GetAttribute(u"b"), u"2");
}

TEST(SiteTreeCursor, WalksEachNodesChildrenAndNestsAcrossNodes) {
    CSiteTree tree;
    tree.Load(u"<s><f><p/><p/></f><g/></s>");
    CSiteNode* f = tree.GetFirstChild(&tree.m_root);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Children(tree, *f).size(), 2u); // a walk of another node in between
    CSiteNode* g = tree.GetNextChild(&tree.m_root);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->m_strName, u"g");
    EXPECT_EQ(tree.GetNextChild(&tree.m_root), nullptr);
    EXPECT_EQ(tree.GetFirstChild(g), nullptr);
    EXPECT_EQ(tree.GetNextChild(g), nullptr);
}

TEST(SiteTreeParseTag, ReturnsTheKindAndTheInnerText) {
    struct Case {
        const char16_t* tag;
        int kind;
        const char16_t* inner;
    };
    const Case cases[] = {
        {u"", -1, u""},
        {u"<?xml version=\"1.0\"?>", -1, u""},
        {u"<!-- note -->", -1, u""},
        {u"<!DOCTYPE site>", -1, u""},
        {u"<page name=\"a\" url=\"b\">", 0, u"page name=\"a\" url=\"b\""},
        {u"<bookmark name=\"top\"/>", 2, u"bookmark name=\"top\""},
        {u"</page>", 1, u"page"},
        {u"<a href=\"x/y\">", 0, u"a href=\"x/y\""},
        {u"<br/>", 2, u"br"},
        {u"</>", 2, u""},
        {u">", 0, u""},
    };
    CSiteTree tree;
    for (const Case& c : cases) {
        CString inner = u"stale";
        EXPECT_EQ(tree.ParseTag(c.tag, inner), c.kind) << ToUtf8(c.tag);
        if (c.kind != -1) {
            EXPECT_EQ(inner, c.inner) << ToUtf8(c.tag);
        }
    }
}

TEST(SiteTreeExtension, SetSiteStructureLoadsTheObjectsTree) {
    CCorvidaExtension bar;
    bar.SetSiteStructure(u"<site><page name=\"Home\"/></site>");
    ASSERT_EQ(bar.m_siteTree.m_root.m_listChildren.size(), 1u);
    bar.SetSiteStructure(nullptr);
    EXPECT_TRUE(bar.m_siteTree.m_root.m_listChildren.empty());
}

} // namespace
