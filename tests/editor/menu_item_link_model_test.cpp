// The link dialog's rules without its widgets: recognising stored links,
// switching kinds, bookmarks, targets, special pages and the stored forms.
#include "core/SiteTree.h"
#include "editor/MenuItemLinkModel.h"
#include "editor/SiteSearch.h"
#include "resources/ControlIds.h"
#include "resources/DialogTemplates.h"
#include "tests/editor/SiteFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// GoogleTest builds a new fixture for each test, so a test may load another site into m_site and
// the next still starts from kSampleSite. Models made here point to m_site and must not outlive
// the test.
class LinkModelTest : public ::testing::Test {
protected:
    void SetUp() override { m_site.Load(kSampleSite); }

    // Fills in the tree, link and target before Open(), which works out the kind, page, bookmark
    // and file name from them. Load the wanted site first, because Open() looks pages up in it.
    CMenuItemLinkModel Opened(const CString& url, const CString& target = u"") {
        CMenuItemLinkModel model;
        model.m_pSiteTree = &m_site;
        model.m_strText = u"Link";
        model.m_strURL = url;
        model.m_strTarget = target;
        model.Open();
        return model;
    }

    CSiteTree m_site;
};

// Converted to UTF-8 so that a failed comparison prints readable names. A filled list starts with
// an empty name, the entry for a link without a bookmark.
std::vector<std::string> Bookmarks(const CMenuItemLinkModel& model) {
    std::vector<std::string> names;
    for (const CString& name : model.m_aBookmarks)
        names.push_back(ToUtf8(name.view()));
    return names;
}

// Tells two states apart: "(none)" means a negative index, so no entry is selected at all, while
// an empty string means the empty entry at the top. Any other index must lie within m_aBookmarks.
std::string SelectedBookmark(const CMenuItemLinkModel& model) {
    if (model.m_nBookmark < 0)
        return "(none)";
    return ToUtf8(model.m_aBookmarks[static_cast<std::size_t>(model.m_nBookmark)].view());
}

TEST_F(LinkModelTest, RecognisesEachStoredFormWhenTheDialogOpens) {
    struct Case {
        const char16_t* url;
        LinkKind kind;
        const char16_t* label;
        const char16_t* pageName;
        const char* bookmark; // the selected bookmark entry
        const char16_t* fileName;
    };
    // A row can fill in a page name and still be a web address: in ./page.html#prices the page is
    // found, the bookmark is not, and m_strPageName stays "page". Bookmarks match in any case and
    // the list's own spelling is selected, so #PRICES selects "prices".
    const Case cases[] = {
        {u"http://a.example/x", LinkKind::WebAddress, u"&URL:", u"", "(none)", u""},
        {u"ftp://a.example", LinkKind::WebAddress, u"&URL:", u"", "(none)", u""},
        {u"www.example.com", LinkKind::WebAddress, u"&URL:", u"", "(none)", u""},
        {u"mailto:me@a.example", LinkKind::Email, u"T&o:", u"", "(none)", u""},
        {u"MAILTO:me@a.example", LinkKind::Email, u"T&o:", u"", "(none)", u""},
        {u"file:///tmp/a b.pdf", LinkKind::File, u"Filename:", u"", "(none)", u"/tmp/a b.pdf"},
        {u"File://c.txt", LinkKind::File, u"Filename:", u"", "(none)", u""},
        {u"file:c.txt", LinkKind::File, u"Filename:", u"", "(none)", u""},
        {u"smartlink://next", LinkKind::SpecialPage, u"Type:", u"", "(none)", u""},
        {u"./page.html#top", LinkKind::Page, u"&Page:", u"page", "top", u""},
        // The field shows the page's own name, whatever the case of its file.
        {u"./products/lamps.html", LinkKind::Page, u"&Page:", u"Lamps", "(none)", u""},
        {u"./products/lamps.html#PRICES", LinkKind::Page, u"&Page:", u"Lamps", "prices", u""},
        {u"./CHAIRS.html", LinkKind::Page, u"&Page:", u"Chairs", "(none)", u""},
        {u"./Chairs", LinkKind::Page, u"&Page:", u"Chairs", "(none)", u""},
        {u"#contact", LinkKind::Page, u"&Page:", kNoPageChosen, "Contact", u""},
        // A page that is gone, a bookmark not on the page, and an unknown
        // bookmark open as web addresses with the whole link.
        {u"./gone.html", LinkKind::WebAddress, u"&URL:", u"", "(none)", u""},
        {u"./gone.html#top", LinkKind::WebAddress, u"&URL:", u"", "(none)", u""},
        {u"./page.html#prices", LinkKind::WebAddress, u"&URL:", u"page", "(none)", u""},
        {u"#nowhere", LinkKind::WebAddress, u"&URL:", u"", "(none)", u""},
    };
    for (const Case& c : cases) {
        const std::string name = ToUtf8(c.url);
        const CMenuItemLinkModel model = Opened(c.url);
        EXPECT_EQ(model.Kind(), c.kind) << name;
        EXPECT_EQ(model.m_strURL, c.url) << name; // recognising never changes the link
        EXPECT_EQ(model.Controls().m_strUrlLabel, c.label) << name;
        EXPECT_EQ(model.m_strPageName, c.pageName) << name;
        EXPECT_EQ(SelectedBookmark(model), c.bookmark) << name;
        EXPECT_EQ(model.m_strFileName, c.fileName) << name;
    }
}

// Web addresses and mail links share the URL field and differ in its label. Mail is the one kind
// here without a target, and a bookmark can be picked for a page link only.
TEST_F(LinkModelTest, EachKindShowsAndEnablesItsOwnControls) {
    struct Case {
        const char16_t* url;
        bool url_, page, file, special, target, bookmark;
    };
    const Case cases[] = {
        {u"http://a", true, false, false, false, true, false},
        {u"./page.html", false, true, false, false, true, true},
        {u"mailto:a@b", true, false, false, false, false, false},
        {u"file:///a", false, false, true, false, true, false},
        {u"smartlink://back", false, false, false, true, true, false},
    };
    for (const Case& c : cases) {
        const CLinkControlState s = Opened(c.url).Controls();
        const std::string name = ToUtf8(c.url);
        EXPECT_EQ(s.m_bUrlShown, c.url_) << name;
        EXPECT_EQ(s.m_bPageShown, c.page) << name;
        EXPECT_EQ(s.m_bFileShown, c.file) << name;
        EXPECT_EQ(s.m_bSpecialShown, c.special) << name;
        EXPECT_EQ(s.m_bTargetEnabled, c.target) << name;
        EXPECT_EQ(s.m_bBookmarkEnabled, c.bookmark) << name;
    }
}

// An empty link counts as a page link with no page chosen yet, not as a web address. The bookmarks
// offered are those of the page being edited, and the empty entry is selected.
TEST_F(LinkModelTest, ANewItemOpensReadyForChoosingAPage) {
    const CMenuItemLinkModel model = Opened(u"");
    EXPECT_EQ(model.Kind(), LinkKind::Page);
    EXPECT_EQ(model.m_strPageName, kNoPageChosen);
    EXPECT_EQ(Bookmarks(model), (std::vector<std::string>{"", "about", "Contact", "top"}));
    EXPECT_EQ(SelectedBookmark(model), "");
    CMenuItemLinkModel committed = model;
    committed.Commit();
    EXPECT_EQ(committed.m_strURL, u""); // OK without a page stores an empty link
}

// A bare #top can be resolved only against the current page. Without one it opens as a web
// address, and after a switch to the page kind the list lacks even its empty entry, so the index
// is -1 rather than 0.
TEST_F(LinkModelTest, WithoutACurrentPageTheBookmarkListStaysEmptyUntilAPageIsChosen) {
    for (const char16_t* site : {kSiteWithoutCurrentPage, u""}) {
        m_site.Load(site);
        CMenuItemLinkModel model = Opened(u"#top");
        EXPECT_EQ(model.Kind(), LinkKind::WebAddress);
        EXPECT_TRUE(model.m_aBookmarks.empty());

        model.ChangeKind(static_cast<int>(LinkKind::Page));
        EXPECT_TRUE(model.m_aBookmarks.empty());
        EXPECT_EQ(model.m_nBookmark, -1);

        // A site loaded from an empty text has no page to find, so this block is skipped in that
        // round. Choosing a page fills the list from that page and brings back the empty entry.
        if (CSiteNode* page = FindNodeByName(m_site, u"page")) {
            model.ApplyChosenPage(page);
            EXPECT_EQ(Bookmarks(model), (std::vector<std::string>{"", "top"}));
            EXPECT_EQ(model.m_strURL, u"./page.html");
        }
    }
    // This model gets no tree at all, so Open() runs with m_pSiteTree as the constructor leaves it
    // and has to reach the same result.
    CMenuItemLinkModel noSite;
    noSite.m_strURL = u"#top";
    noSite.Open();
    EXPECT_EQ(noSite.Kind(), LinkKind::WebAddress);
    EXPECT_EQ(noSite.m_pCurrentPage, nullptr);
}

TEST_F(LinkModelTest, ChangingTheKindGivesThatKindsLinkAndTarget) {
    struct Case {
        const char16_t* from;
        const char16_t* target;
        LinkKind to;
        const char16_t* url;
        const char16_t* newTarget;
        int targetKind;
        bool valueEnabled;
        LinkFocus focus;
    };
    const Case cases[] = {
        {u"./page.html#top", u"_top", LinkKind::WebAddress, u"./page.html#top", u"_top", 2, true,
         LinkFocus::UrlField},
        {u"mailto:a@b", u"", LinkKind::WebAddress, u"http://", u"", 0, false, LinkFocus::UrlField},
        {u"file:///a", u"_blank", LinkKind::WebAddress, u"http://", u"_blank", 1, false,
         LinkFocus::UrlField},
        {u"http://a", u"_top", LinkKind::Page, u"", u"_top", 2, true, LinkFocus::SelectButton},
        {u"http://a", u"_top", LinkKind::Email, u"mailto:", u"", 0, false, LinkFocus::UrlField},
        {u"http://a", u"_top", LinkKind::File, u"file://", u"", 0, false, LinkFocus::FileField},
        {u"http://a", u"_top", LinkKind::SpecialPage, u"smartlink://parent", u"_top", 2, true,
         LinkFocus::SpecialPageList},
        {u"smartlink://print", u"", LinkKind::SpecialPage, u"smartlink://print", u"", 0, false,
         LinkFocus::SpecialPageList},
        {u"SMARTLINK://print", u"", LinkKind::SpecialPage, u"smartlink://parent", u"", 0, false,
         LinkFocus::SpecialPageList},
    };
    for (const Case& c : cases) {
        CMenuItemLinkModel model = Opened(c.from, c.target);
        model.ChangeKind(static_cast<int>(c.to));
        const std::string name = ToUtf8(c.from) + " to " + std::to_string(static_cast<int>(c.to));
        EXPECT_EQ(model.Kind(), c.to) << name;
        EXPECT_EQ(model.m_strURL, c.url) << name;
        EXPECT_EQ(model.m_strTarget, c.newTarget) << name;
        EXPECT_EQ(model.m_nTargetKind, c.targetKind) << name;
        EXPECT_EQ(model.Controls().m_bValueEnabled, c.valueEnabled) << name;
        EXPECT_EQ(model.Focus(), c.focus) << name;
        EXPECT_EQ(SelectedBookmark(model), "") << name; // reset to its empty entry
    }
}

TEST_F(LinkModelTest, SwitchingKindsKeepsTheFileNameAndOkComposesTheFileLink) {
    CMenuItemLinkModel model = Opened(u"http://a");
    model.ChangeKind(static_cast<int>(LinkKind::File));
    model.ApplyChosenFile(u"/home/user/price list.pdf");
    model.ChangeKind(static_cast<int>(LinkKind::WebAddress));
    model.ChangeKind(static_cast<int>(LinkKind::File));
    EXPECT_EQ(model.m_strURL, u"file://"); // the link itself is composed on OK
    model.Commit();
    EXPECT_EQ(model.m_strURL, u"file:///home/user/price list.pdf");

    const CMenuItemLinkModel reopened = Opened(model.m_strURL);
    EXPECT_EQ(reopened.m_strFileName, u"/home/user/price list.pdf");

    // Other kinds store the link as it stands.
    CMenuItemLinkModel web = Opened(u"  http://a  ");
    web.Commit();
    EXPECT_EQ(web.m_strURL, u"  http://a  ");
}

TEST_F(LinkModelTest, SpecialPagesAreChosenByTheirListAndStoredLinksPassUnchanged) {
    CMenuItemLinkModel model = Opened(u"http://a");
    model.ChooseSpecialPage(1); // not the special-page kind: nothing happens
    EXPECT_EQ(model.m_strURL, u"http://a");
    model.ChangeKind(static_cast<int>(LinkKind::SpecialPage));
    // A round trip for each entry: choosing it stores its link, and opening that link selects the
    // same entry again. Two equal links in kSpecialPageLinks would break this, because the lookup
    // could return only one of their indices.
    for (std::size_t i = 0; i < kSpecialPageLinks.size(); ++i) {
        model.ChooseSpecialPage(static_cast<int>(i));
        EXPECT_EQ(model.m_strURL, kSpecialPageLinks[i]);
        EXPECT_EQ(Opened(model.m_strURL).m_nSpecialPage, static_cast<int>(i));
    }
    // The list the template fills has one entry per stored link, in the same order.
    const DialogControl* list =
        ModuleDialogTemplate(kMenuItemDialogTemplateId).Find(MenuItemDialogControl::kSpecialPage);
    ASSERT_NE(list, nullptr);
    // Entries and links are paired by index alone, so a special page added to one list has to be
    // added to the other at the same position.
    ASSERT_EQ(list->entries.size(), kSpecialPageLinks.size());
    EXPECT_EQ(CString(list->entries[3]), CString(u"Previous Page "));

    // The scheme test ignores case; matching an entry does not.
    for (const char16_t* stored : {u"smartlink://next", u"SmartLink://Next", u"smartlink://up"}) {
        CMenuItemLinkModel kept = Opened(stored);
        EXPECT_EQ(kept.Kind(), LinkKind::SpecialPage) << ToUtf8(stored);
        kept.Commit();
        EXPECT_EQ(kept.m_strURL, stored);
    }
    EXPECT_EQ(Opened(u"SmartLink://Next").m_nSpecialPage, -1);
}

// The part from the # on is replaced, so ./products/lamps.html#prices with "top" becomes
// ./products/lamps.html#top, and the empty entry removes the # as well. With no page in front, the
// result is the bare #about or #Contact.
TEST_F(LinkModelTest, ChoosingABookmarkReplacesOrRemovesTheLinksBookmark) {
    struct Case {
        const char16_t* from;
        const char* bookmark;
        const char16_t* url;
    };
    const Case cases[] = {
        {u"./page.html#top", "", u"./page.html"},
        {u"./page.html", "", u"./page.html"},
        {u"./products/lamps.html#prices", "top", u"./products/lamps.html#top"},
        {u"./products/lamps.html", "prices", u"./products/lamps.html#prices"},
        {u"#top", "about", u"#about"},
        {u"", "Contact", u"#Contact"}, // no page chosen: a bookmark of the page being edited
    };
    for (const Case& c : cases) {
        CMenuItemLinkModel model = Opened(c.from);
        const auto names = Bookmarks(model);
        const auto found = std::find(names.begin(), names.end(), c.bookmark);
        // A missing name would turn into an index one past the last entry, so the test stops here.
        ASSERT_NE(found, names.end()) << ToUtf8(c.from);
        model.ChooseBookmark(static_cast<int>(found - names.begin()));
        EXPECT_EQ(model.m_strURL, c.url) << ToUtf8(c.from) << " + " << c.bookmark;
    }

    // Only a page link takes a bookmark, and no choice changes nothing.
    CMenuItemLinkModel web = Opened(u"http://a");
    web.ChooseBookmark(3);
    web.ChooseBookmark(-1);
    EXPECT_EQ(web.m_strURL, u"http://a");
}

// Lamps also has a bookmark called top, yet the old #top is not carried over: the link ends at
// .html and the empty entry is selected.
TEST_F(LinkModelTest, SelectingAPageTakesItsNameLinkAndBookmarksAndDropsTheOldBookmark) {
    CMenuItemLinkModel model = Opened(u"./page.html#top");
    model.ApplyChosenPage(FindNodeByName(m_site, u"Lamps"));
    EXPECT_EQ(model.m_strPageName, u"Lamps");
    EXPECT_EQ(model.m_strURL, u"./products/lamps.html");
    EXPECT_EQ(Bookmarks(model), (std::vector<std::string>{"", "prices", "top"}));
    EXPECT_EQ(SelectedBookmark(model), "");
    EXPECT_EQ(model.Kind(), LinkKind::Page);
}

// An empty target and _self share entry 0, _blank is entry 1, and other text, such as _top or
// menu, is entry 2. The comparison ignores case, and opening does not rewrite the text, so _SELF
// stays _SELF.
TEST_F(LinkModelTest, TheTargetListShowsTheStoredTargetAndSetsTheTarget) {
    struct Opening {
        const char16_t* target;
        int kind;
    };
    for (const Opening& o :
         {Opening{u"", 0}, Opening{u"_self", 0}, Opening{u"_SELF", 0}, Opening{u"_blank", 1},
          Opening{u"_Blank", 1}, Opening{u"_top", 2}, Opening{u"menu", 2}}) {
        const CMenuItemLinkModel model = Opened(u"http://a", o.target);
        EXPECT_EQ(model.m_nTargetKind, o.kind) << ToUtf8(o.target);
        EXPECT_EQ(model.m_strTarget, o.target); // shown, not changed
        EXPECT_EQ(model.Controls().m_bValueEnabled, o.kind == 2) << ToUtf8(o.target);
    }

    CMenuItemLinkModel model = Opened(u"http://a", u"_top");
    const char16_t* stored[] = {u"_self", u"_blank", u""};
    // Picking entry 0 writes _self, although an empty target shows as the same entry. Entry 2
    // clears the old text and enables the box, so the user starts from an empty target.
    for (int entry : {0, 1, 2}) {
        model.ChangeTarget(entry);
        EXPECT_EQ(model.m_strTarget, stored[entry]);
        EXPECT_EQ(model.Controls().m_bValueEnabled, entry == 2);
    }
}

} // namespace
