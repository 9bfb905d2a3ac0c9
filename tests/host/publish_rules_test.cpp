// The host's publishing rules: the folder table, the breakpoint plan, the
// site's page order and the rewriting of links.
#include "host/publish/HostBreakpoints.h"
#include "host/publish/LinkRewriter.h"
#include "host/publish/PublishFolderTable.h"
#include "host/publish/SiteStructure.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Parsing lower-cases both halves of an entry and drops a leading dot from the extension.
// "JS|Scripts" and "js|code" therefore name the same extension, and the later one decides, so
// collapse.js goes to code/.
TEST(PublishFolderTable, PlacesFilesByTheirExtensionWithTheLaterEntryWinning) {
    PublishFolderTable table =
        PublishFolderTable::Parse({"JS|Scripts", ".css|style/sheets", "js|code", "png|"});
    EXPECT_EQ(table.PlacedPath("collapse.js"), "code/collapse.js");
    EXPECT_EQ(table.PlacedPath("index.CSS"), "style/sheets/index.CSS");
    // An empty folder in an entry means the top of the site, the same place that files without an
    // extension or without an entry get.
    EXPECT_EQ(table.PlacedPath("logo.png"), "logo.png");
    EXPECT_EQ(table.PlacedPath("README"), "README");
    // The extension is taken from the file, not from a folder with a dot in its name: doc.pdf has
    // no entry, so the answer is empty, and page.css goes by "css" although it lies in x.js.
    EXPECT_EQ(table.SubFolderFor("/home/a.b/doc.pdf"), "");
    EXPECT_EQ(table.SubFolderFor("C:\\x.js\\page.css"), "style/sheets");
    // Both js entries stay in the list, in the order given, though just the later one has an
    // effect.
    EXPECT_EQ(table.Entries(),
              (std::vector<std::string>{"js|scripts", "css|style/sheets", "js|code", "png|"}));
}

// An entry is one extension, one bar and a relative folder. Refused are a missing or second bar,
// an empty extension, absolute folders, "..", backslashes, colons and empty path parts. "a/../b"
// is refused although it would end up inside the site, so no path has to be resolved to judge it.
TEST(PublishFolderTable, RefusesEntriesThatAreMalformedOrLeaveTheSite) {
    for (const char* entry : {"js", "|js", ".|js", "js|/abs", "js|../up", "js|a/../b", "js|a\\b",
                              "js|a//b", "js|a/", "js|a|b", "js|c:x"}) {
        // One entry per call, so that a bad entry cannot hide that another one was accepted.
        EXPECT_THROW(PublishFolderTable::Parse({entry}), PublishFolderError) << entry;
    }
}

// The first argument is the folder of the file that holds the link. Each part of it costs one
// "../": from "assets/css" that is two, giving "../../a.ttf", and from the top of the site the
// path stays as it is.
TEST(PublishFolderTable, RelativePathsClimbOutOfTheSourceFolder) {
    EXPECT_EQ(RelativeSitePath("", "fonts/a.ttf"), "fonts/a.ttf");
    EXPECT_EQ(RelativeSitePath("css", "fonts/a.ttf"), "../fonts/a.ttf");
    EXPECT_EQ(RelativeSitePath("assets/css", "a.ttf"), "../../a.ttf");
}

// The extra widths come in rising order here and the plan runs from wide to narrow. Each lower
// bound is one more than the next narrower key: 768 + 1 = 769 and 480 + 1 = 481, so no width falls
// in two ranges or between them. The base width 1024 is a key but no limit, since the widest range
// is open upwards.
TEST(HostBreakpoints, EachBreakpointCoversItsOwnRangeOfWidths) {
    std::vector<HostBreakpoint> plan = PlanBreakpoints(1024, {480, 768});
    // The checks below index the plan, so a wrong size has to end the test here.
    ASSERT_EQ(plan.size(), 3u);
    EXPECT_EQ(plan[0].key, 1024);
    EXPECT_EQ(plan[0].mediaCondition, "@media (min-width: 769px)");
    EXPECT_EQ(plan[1].key, 768);
    EXPECT_EQ(plan[1].mediaCondition, "@media (min-width: 481px) and (max-width: 768px)");
    EXPECT_EQ(plan[2].key, 480);
    EXPECT_EQ(plan[2].mediaCondition, "@media (max-width: 480px)");

    // With no narrower breakpoint there is nothing to divide, and the one range takes in every
    // width.
    std::vector<HostBreakpoint> single = PlanBreakpoints(960, {});
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].key, 960);
    EXPECT_EQ(single[0].mediaCondition, "@media all");
}

// A width must be above zero, below the base width and given once. The last case repeats 480 with
// 768 between, so comparing neighbours in the list as given would not find it.
TEST(HostBreakpoints, RefusesWidthsThatCannotBeBreakpoints) {
    EXPECT_THROW(PlanBreakpoints(0, {}), BreakpointError);
    EXPECT_THROW(PlanBreakpoints(1024, {1024}), BreakpointError);
    EXPECT_THROW(PlanBreakpoints(1024, {1200}), BreakpointError);
    EXPECT_THROW(PlanBreakpoints(1024, {0}), BreakpointError);
    EXPECT_THROW(PlanBreakpoints(1024, {480, 768, 480}), BreakpointError);
}

// In document order the pages are home, about, history and products, with about the current one.
// The bookmark and the folder are there to show that other elements are not counted as pages.
constexpr const char* kSite = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- pages in the order of the project -->
<site>
   <page name="home" url="./index.html">
      <page name="about" url="./about.html" current_page="true">
         <bookmark name="team" />
         <page name="history" url="./history.html" />
      </page>
   </page>
   <folder name="shop">
      <page name="products" url="./shop/products.html" />
   </folder>
</site>
)";

// "next" and "previous" follow document order whatever the nesting, while "parent" and "child"
// follow the nesting. For about, history is therefore both child and next page, and home both
// parent and previous page. An unknown relation gives nullptr, not an error.
TEST(SiteStructure, ReadsPagesInTheirOrderAndFindsTheNeighboursOfTheCurrentPage) {
    SiteStructure site = SiteStructure::Parse(kSite);
    ASSERT_EQ(site.Pages().size(), 4u);
    ASSERT_NE(site.CurrentPage(), nullptr);
    EXPECT_EQ(site.CurrentPage()->Attribute("name"), "about");
    struct Case {
        const char* relation;
        const char* name; // nullptr: no such page
    };
    for (const Case& c : {Case{"parent", "home"}, Case{"child", "history"}, Case{"next", "history"},
                          Case{"previous", "home"}, Case{"sideways", nullptr}}) {
        const SiteElement* page = site.Neighbour(c.relation);
        if (!c.name) {
            EXPECT_EQ(page, nullptr) << c.relation;
        } else {
            ASSERT_NE(page, nullptr) << c.relation;
            EXPECT_EQ(page->Attribute("name"), c.name) << c.relation;
        }
    }
}

TEST(SiteStructure, TheFirstAndLastPagesHaveNoNeighbourBeyondThem) {
    SiteStructure first = SiteStructure::Parse(
        R"(<site><page name="a" url="./a.html" current_page="true"/><page name="b" url="./b.html"/></site>)");
    EXPECT_EQ(first.Neighbour("previous"), nullptr);
    // The element around a is the site itself, which is not a page and so is no parent.
    EXPECT_EQ(first.Neighbour("parent"), nullptr);
    // b follows a but is not inside it.
    EXPECT_EQ(first.Neighbour("child"), nullptr);
    // "TRUE" marks the current page as "true" does; the value is compared without regard to case.
    SiteStructure last = SiteStructure::Parse(
        R"(<site><page name="a" url="./a.html"/><page name="b" url="./b.html" current_page="TRUE"/></site>)");
    EXPECT_EQ(last.Neighbour("next"), nullptr);
    ASSERT_NE(last.Neighbour("previous"), nullptr);
    SiteStructure none = SiteStructure::Parse(R"(<site><page name="a" url="./a.html"/></site>)");
    // Without a current page there is nothing to start from, so asking for a neighbour gives
    // nullptr.
    EXPECT_EQ(none.CurrentPage(), nullptr);
    EXPECT_EQ(none.Neighbour("next"), nullptr);
}

// Folders nested `levels` deep, one tag a line.
std::string NestedFolders(int levels) {
    // Opening tags come first, one a line, so the tag that opens level n stands on line n. The
    // depth messages below rely on this.
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += "<folder>\n";
    for (int i = 0; i < levels; ++i)
        text += "</folder>\n";
    return text;
}

TEST(SiteStructure, ReadsFoldersNestedAsDeepAsAllowed) {
    const SiteStructure site = SiteStructure::Parse(NestedFolders(SiteStructure::kMaxDepth));
    const SiteElement* deepest = &site.Root();
    // The count starts at 1 for the root and grows by one with each step to a first child, so the
    // root is itself one of the allowed levels.
    int levels = 1;
    for (; !deepest->children.empty(); ++levels)
        deepest = deepest->children.front().get();
    EXPECT_EQ(levels, SiteStructure::kMaxDepth);
}

TEST(SiteStructure, RefusesADamagedFileNamingTheLine) {
    // Far longer than a message should be: names are cut to their first 40 characters followed by
    // "...".
    const std::string longName(100000, 'n');
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {NestedFolders(SiteStructure::kMaxDepth + 1),
         "line 1001: elements nest deeper than 1000 levels"},
        {NestedFolders(100000), "line 1001: elements nest deeper than 1000 levels"},
        {"<site><" + longName + ">", "line 1: <" + longName.substr(0, 40) + "...> is not closed"},
        {"<site>\n</" + longName + ">",
         "line 2: end tag </" + longName.substr(0, 40) + "...> closes <site>"},
        {"", "line 1: no root element"},
        {"<site>\n<page name=\"a\">\n</site>", "line 3: end tag </site> closes <page>"},
        {"<site>\n<page name=\"a\"/>", "line 2: <site> is not closed"},
        {"<site><page name=a/></site>", "line 1: expected \"\"\""},
        {"<site><page name=\"a/></site>", "line 1: the value of name is not closed"},
        {"<site></site><site></site>", "line 1: a second root element <site>"},
        {"<site><page", "line 1: <page is not closed"},
        {"<site><!-- open", "line 1: \"<!--\" is not closed"},
        {"stray<site/>", "line 1: text outside the root element"},
    };
    for (const Case& c : cases) {
        try {
            SiteStructure::Parse(c.text);
            // Reaching this line means that the damaged text was accepted. An exception of another
            // type is not caught here, and GoogleTest counts it as a failure.
            ADD_FAILURE() << "accepted: " << c.text.substr(0, 80);
        } catch (const SiteFileError& error) {
            EXPECT_EQ(std::string(error.what()), c.message) << c.text.substr(0, 80);
        }
    }
}

TEST(LinkRewriter, RewritesSpecialPagesAndLeavesOtherLinksAlone) {
    SiteStructure site = SiteStructure::Parse(kSite);
    LinkRewriter rewriter(site);
    struct Case {
        const char* stored;
        const char* published;
    };
    // The current page is about, so parent and previous give home's address and child and next
    // give history's. An empty link becomes "#", and links with other schemes pass through
    // unchanged.
    const Case cases[] = {
        {"", "#"},
        {"./about.html", "./about.html"},
        {"./history.html#team", "./history.html#team"},
        {"#team", "#team"},
        {"http://example.com/a?b=1", "http://example.com/a?b=1"},
        {"mailto:info@example.com", "mailto:info@example.com"},
        {"ftp://files.example.com/x", "ftp://files.example.com/x"},
        {"smartlink://back", "javascript:history.back()"},
        {"smartlink://close", "javascript:window.close()"},
        {"smartlink://print", "javascript:window.print()"},
        {"smartlink://reload", "javascript:location.reload()"},
        {"smartlink://parent", "./index.html"},
        {"smartlink://child", "./history.html"},
        {"smartlink://next", "./history.html"},
        {"smartlink://previous", "./index.html"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rewriter.Rewrite(c.stored), c.published) << c.stored;
        // Keeps the two functions in step: a special page that Rewrite translates must also be one
        // that IsKnownSpecialPage accepts.
        if (std::string_view(c.stored).starts_with("smartlink://")) {
            EXPECT_TRUE(IsKnownSpecialPage(c.stored)) << c.stored;
        }
    }
}

// A lone page has no neighbours, so the four relations give "#", as does an unknown name. The two
// cases are told apart by IsKnownSpecialPage alone, which goes by the name and does not look at
// the site.
TEST(LinkRewriter, MissingNeighboursAndUnknownSpecialPagesLinkToTheTopOfThePage) {
    SiteStructure site = SiteStructure::Parse(
        R"(<site><page name="only" url="./index.html" current_page="true"/></site>)");
    LinkRewriter rewriter(site);
    for (const char* link :
         {"smartlink://parent", "smartlink://child", "smartlink://next", "smartlink://previous"})
        EXPECT_EQ(rewriter.Rewrite(link), "#") << link;
    EXPECT_EQ(rewriter.Rewrite("smartlink://sideways"), "#");
    EXPECT_FALSE(IsKnownSpecialPage("smartlink://sideways"));
    EXPECT_TRUE(IsKnownSpecialPage("SmartLink://Print"));
}

TEST(LinkRewriter, OnlyALinkThatStartsWithTheFileSchemeNamesALocalFile) {
    EXPECT_EQ(LinkedLocalFile("file:///srv/brochure.pdf"), "/srv/brochure.pdf");
    EXPECT_EQ(LinkedLocalFile("http://example.com/?next=file:///x"), std::nullopt);
    SiteStructure site = SiteStructure::Parse(SiteStructure::SinglePageText());
    EXPECT_EQ(LinkRewriter(site).Rewrite("file:///nowhere/brochure.pdf"),
              "file:///nowhere/brochure.pdf");
}

} // namespace
