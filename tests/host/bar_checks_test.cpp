// The checks a designer runs before publishing: each link fault found in a
// small bar, the contrast pairs of the default bar, and `lumivex check` as a
// build runs it.
#include "host/BarChecks.h"
#include "host/MenuWarnings.h"
#include "tests/ScratchFolder.h"
#include "tests/host/CliRun.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {
namespace fs = std::filesystem;

// The site the page links are looked up in: this page with a bookmark, and a
// page in a folder with one of its own.
constexpr const char* kSite = R"(<site>
  <page name="index" url="./index.html" current_page="true"><bookmark name="top"/></page>
  <page url="./unnamed.html"/>
  <folder name="company">
    <page name="about" url="./about.html"><bookmark name="team"/></page>
  </folder>
</site>)";

// A bar of one button whose only item has `link`.
BarJson BarWithLink(const std::string& text, const std::string& link) {
    // A braced list of name and value pairs becomes an object, and one more brace level around it
    // an array, so `m_aButtons` and `m_aItems` each hold a single object. Dropping a level would
    // change the shape of the bar without a compile error.
    return {{"m_aButtons",
             {{{"m_strText", "MENU"}, {"m_aItems", {{{"m_strText", text}, {"m_strURL", link}}}}}}}};
}

// Turns findings into the text that the expectations are written in. Comparing whole lists of
// lines checks the number of findings and their order as well as the wording, and a failure prints
// readable sentences.
std::vector<std::string> FindingLines(const std::vector<BarFinding>& findings) {
    std::vector<std::string> lines;
    for (const BarFinding& finding : findings)
        lines.push_back(finding.Line());
    return lines;
}

// Each row puts one link into a one-button bar, and the checker has to return exactly the listed
// findings. An empty list means the link is accepted, so the good links guard against false alarms
// just as the faulty ones guard against misses.
TEST(BarChecks, FindEachBrokenLinkAndNothingInAGoodOne) {
    // The "Brochure" row needs a linked file that is really there. The temporary stream closes at
    // the end of its statement, so the file is complete before any check looks for it.
    const fs::path existing = fs::temp_directory_path() / "lumivex-checked-brochure.pdf";
    std::ofstream(existing) << "pdf";
    // The part that starts each expected line. Buttons and items are counted from 1 in findings,
    // so the only item of the only button is "button 1, item 1".
    const std::string who = "button 1 \"MENU\", item 1 ";
    const struct {
        const char* text;
        std::string link;
        std::vector<std::string> findings; // after the item's name
    } cases[] = {
        {"History", "", {"the link is empty, so the item goes nowhere"}},
        {"---", "", {}},
        {"Docs",
         "http://https://example.com/docs",
         {"the link \"http://https://example.com/docs\" has its scheme twice: the address was "
          "typed after \"http://\""}},
        {"Mail",
         "mailto:mailto:me@a.example",
         {"the link \"mailto:mailto:me@a.example\" has its scheme twice: the address was typed "
          "after \"mailto:\""}},
        {"Local", "http://localhost:8080/app", {}},
        {"Files",
         "http://example.com/my files",
         {"the web address \"http://example.com/my files\" holds a space, which a browser does "
          "not follow as written (a space is written %20)"}},
        {"Mail", "mailto:", {"the e-mail link \"mailto:\" has no address"}},
        {"Mail", "mailto:?subject=Hi", {"the e-mail link \"mailto:?subject=Hi\" has no address"}},
        {"Mail", "mailto:me@a.example?subject=Hi there", {}},
        {"Gone", "./gone.html", {"links to the page \"./gone.html\", which is not in the site"}},
        {"About", "./about.html", {}},
        // A page without a name is not found by the empty name of "./".
        {"Folder", "./", {"links to the page \"./\", which is not in the site"}},
        {"Team", "./about.html#team", {}},
        {"Team",
         "./about.html#board",
         {"links to the bookmark \"board\", which the page \"./about.html\" does not have"}},
        {"Top", "#top", {}},
        {"Top", "#bottom", {"links to the bookmark \"bottom\", which this page does not have"}},
        {"Price list",
         "file:///nowhere/price-list.pdf",
         {"linked file not found: /nowhere/price-list.pdf"}},
        {"Brochure", "file://" + existing.string(), {}},
        {"Odd",
         "smartlink://sideways",
         {"unknown special page \"smartlink://sideways\" links to \"#\""}},
        {"Print", "smartlink://Print", {}},
        // Two faults of one link are both named.
        {"Both",
         "https://http://a.example/x y",
         {"the link \"https://http://a.example/x y\" has its scheme twice: the address was typed "
          "after \"https://\"",
          "the web address \"https://http://a.example/x y\" holds a space, which a browser does "
          "not follow as written (a space is written %20)"}},
    };
    // Bare fragments such as "#top" are looked up in the page marked `current_page`, here index
    // with its bookmark "top". The page about.html sits in a folder of the site but is still
    // linked as "./about.html".
    const SiteStructure site = SiteStructure::Parse(kSite);
    for (const auto& c : cases) {
        std::vector<std::string> expected;
        // For the "Top" row with "#bottom" this gives: button 1 "MENU", item 1 "Top": links to the
        // bookmark "bottom", which this page does not have.
        for (const std::string& finding : c.findings)
            expected.push_back(who + "\"" + c.text + "\": " + finding);
        EXPECT_EQ(FindingLines(CheckBar(BarWithLink(c.text, c.link), site)), expected) << c.link;
    }
    // Reached even when rows have failed, because the loop uses EXPECT and not ASSERT, which would
    // return early and leave the file behind.
    fs::remove(existing);
}

// Runs the same bar through the full check and through `MenuWarnings`, the shorter set, to pin
// down which kinds of finding belong to both.
TEST(BarChecks, ImportAndPublishWarnAboutWhatThePagePlainlyGetsWrong) {
    // Each finding's kind, and whether import and publish warn about it: the
    // page links and bookmarks depend on the site, so only check names them.
    const struct {
        std::string link;
        BarCheck check;
        bool warned;
    } cases[] = {
        {"", BarCheck::EmptyLink, false},
        {"http://https://example.com", BarCheck::DoubledScheme, true},
        {"http://example.com/a b", BarCheck::SpaceInAddress, true},
        {"mailto:", BarCheck::MailWithoutAddress, true},
        {"./gone.html", BarCheck::PageNotInSite, false},
        {"#nowhere", BarCheck::MissingBookmark, false},
        {"file:///nowhere/a.pdf", BarCheck::MissingFile, true},
        {"smartlink://sideways", BarCheck::UnknownSpecialPage, true},
    };
    const SiteStructure site = SiteStructure::Parse(kSite);
    for (const auto& c : cases) {
        const BarJson bar = BarWithLink("Item", c.link);
        const std::vector<BarFinding> findings = CheckBar(bar, site);
        // Each link is chosen to have one fault only. This has to be an ASSERT, since the lines
        // below index the first finding.
        ASSERT_EQ(findings.size(), 1u) << c.link;
        EXPECT_EQ(findings[0].check, c.check) << c.link;
        EXPECT_EQ(findings[0].button, 1);
        EXPECT_EQ(findings[0].item, 1);
        // A kind that is warned about must appear with exactly the line the check gives, and any
        // other kind must leave the list empty. `MenuWarnings` gets the bar without the site, so
        // it has nothing to look pages or bookmarks up in.
        const std::vector<std::string> warned =
            c.warned ? std::vector<std::string>{findings[0].Line()} : std::vector<std::string>{};
        EXPECT_EQ(MenuWarnings(bar), warned) << c.link;
    }
}

// Runs the real command on files in a scratch folder, so these tests cover exit status and the
// split between the two output streams on top of the findings themselves.
class CheckCommand : public ScratchFolderTest {
protected:
    CheckCommand() : ScratchFolderTest("check") {}

    // Imports `json` into NAME.lvx and gives its path.
    std::string Bar(const std::string& name, const BarJson& json) const {
        Write(name + ".json", json.dump());
        const CliResult imported =
            RunCli("import " + PathText(name + ".json") + " " + PathText(name + ".lvx"));
        // An ASSERT can't be used in a function that returns a value, so a failed import is
        // recorded here and the path is returned all the same; the test then goes on with a bar
        // that may not exist.
        EXPECT_EQ(imported.status, 0) << imported.err;
        return PathText(name + ".lvx");
    }
};

TEST_F(CheckCommand, TheDefaultBarFailsOnItsBlueButtonTextAndItsEmptyLinks) {
    ASSERT_EQ(RunCli("new " + PathText("bar.lvx")).status, 0);
    const CliResult result = RunCli("check " + PathText("bar.lvx"));
    // Findings give status 1 but are the command's result, not an error, which is why they are
    // expected on standard output while standard error stays empty.
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_EQ(result.err, "");
    const std::vector<std::string> lines = Lines(result.out);
    // White on the default blue is 4.3:1; every other pair passes.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "button text #FFFFFF on background #3E7DBD: 4.3:1, below 4.5:1");
    EXPECT_EQ(lines[1], "phone header title #FFFFFF on background #3E7DBD: 4.3:1, below 4.5:1");
    // The 25 items that are not dividers have no link yet.
    EXPECT_EQ(lines.size(), 2u + 25u);
    // Contrast findings come before link findings, and those follow the order of the bar. The
    // first link line is therefore at index 2, and the last one belongs to the last item of button
    // 5.
    EXPECT_EQ(
        lines[2],
        "button 1 \"ABOUT\", item 1 \"History\": the link is empty, so the item goes nowhere");
    EXPECT_EQ(lines.back(), "button 5 \"CONTACT US\", item 5 \"USA\": the link is empty, so the "
                            "item goes nowhere");
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("\"---\""), std::string::npos) << line;
    // Publishing it warns about none of them.
    EXPECT_EQ(RunCli("publish " + PathText("bar.lvx") + " " + PathText("out")).err, "");
}

// Status 0 means no findings, 1 means findings or a file that can't be used, and 2 means a wrong
// command line: no bar, an unknown option or two bars.
TEST_F(CheckCommand, ExitsByWhetherThereIsAFindingAndSaysWhatIsWrongWithTheCommand) {
    // A darker blue passes for white text, and every item links somewhere.
    const BarJson good = {
        {"m_crBackground", 0x00976431},
        {"m_aButtons",
         {{{"m_strText", "HOME"}, {"m_aItems", {{{"m_strText", "Home"}, {"m_strURL", "#top"}}}}},
          {{"m_strText", "ABOUT"},
           {"m_aItems",
            {{{"m_strText", "Team"}, {"m_strURL", "./about.html#team"}},
             {{"m_strText", "---"}},
             {{"m_strText", "Mail"}, {"m_strURL", "mailto:info@a.example"}}}}}}}};
    Write("site.xml", kSite);
    const std::string goodBar = Bar("good", good);
    const std::string site = " --site " + PathText("site.xml");
    // `printsFindings` stands for any standard output at all. It is true for the faultless bar
    // with --json, because an empty result is still printed as an array.
    const struct {
        std::string arguments;
        int status;
        bool printsFindings;
    } cases[] = {
        {"check " + goodBar + site, 0, false},
        {"check --json " + goodBar + site, 0, true},
        // Without the site file the page is the only one, without bookmarks.
        {"check " + goodBar, 1, true},
        {"check", 2, false},
        {"check " + goodBar + " --colour", 2, false},
        {"check " + goodBar + " " + goodBar, 2, false},
        {"check " + PathText("missing.lvx"), 1, false},
        {"check " + goodBar + " --site " + PathText("missing.xml"), 1, false},
    };
    for (const auto& c : cases) {
        const CliResult result = RunCli(c.arguments);
        EXPECT_EQ(result.status, c.status) << c.arguments << "\n" << result.err;
        EXPECT_EQ(!result.out.empty(), c.printsFindings) << c.arguments << "\n" << result.out;
        // A failure is one line naming the problem; findings go to stdout only.
        if (c.printsFindings) {
            EXPECT_EQ(result.err, "") << c.arguments;
        } else if (c.status != 0) {
            // Counting line breaks also proves that the message ends with one. Wrong usage has to
            // keep to a single line too.
            EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1)
                << c.arguments << "\n"
                << result.err;
        }
    }
    EXPECT_EQ(RunCli("check --json " + goodBar + site).out, "[]\n");
    // With no site file, "#top" has no bookmark to match and about.html is not a known page. The
    // link "./about.html#team" gives one finding for the page and no second one for its bookmark,
    // and the mail link is unaffected.
    EXPECT_EQ(RunCli("check " + goodBar).out,
              "button 1 \"HOME\", item 1 \"Home\": links to the bookmark \"top\", which this "
              "page does not have\n"
              "button 2 \"ABOUT\", item 1 \"Team\": links to the page \"./about.html\", which is "
              "not in the site\n");
}

TEST_F(CheckCommand, JsonNamesEachFindingForTools) {
    const BarJson json = {
        {"m_crSubBackground", 0xFF000000}, // transparent: the page's white
        {"m_crSubText", 0x00999999},
        {"m_aButtons",
         {{{"m_strText", "CALL"},
           {"m_aItems",
            {{{"m_strText", "Mail"}, {"m_strURL", "mailto:"}, {"m_strIcon", "fa-phone"}},
             {{"m_strText", "Docs"}, {"m_strURL", "http://https://a.example"}}}}}}}};
    const std::string bar = Bar("bar", json);
    // The plain run serves as the reference for the messages in the JSON run.
    const CliResult text = RunCli("check " + bar);
    const CliResult result = RunCli("check --json " + bar);
    EXPECT_EQ(result.status, 1) << result.err;
    const BarJson findings = BarJson::parse(result.out);
    ASSERT_TRUE(findings.is_array());
    // The same findings as the lines, in the same order.
    std::vector<std::string> messages;
    for (const BarJson& finding : findings)
        messages.push_back(finding.at("message").get<std::string>());
    EXPECT_EQ(messages, Lines(text.out));

    // These point into `findings`, so the loop below has to take its elements by reference;
    // pointers to copies would dangle after each round.
    const BarJson* contrast = nullptr;
    const BarJson* mail = nullptr;
    for (const BarJson& finding : findings) {
        // The kind is tested first because `at` throws when a key is absent, and "pair" is only
        // asked of contrast findings.
        if (finding.at("check") == "contrast" && finding.at("pair") == "drop-down text")
            contrast = &finding;
        if (finding.at("check") == "mail-without-address")
            mail = &finding;
    }
    ASSERT_NE(contrast, nullptr) << result.out;
    EXPECT_EQ(contrast->at("text"), "#999999");
    EXPECT_EQ(contrast->at("background"), "transparent");
    // The number keeps more precision than the message: #999999 on white is about 2.849, which
    // passes as 2.85 here and is printed as 2.8. The background is still reported as
    // "transparent", not as the white it was measured against.
    EXPECT_NEAR(contrast->at("ratio").get<double>(), 2.85, 0.01);
    EXPECT_EQ(contrast->at("message"),
              "drop-down text #999999 on background transparent: 2.8:1, below 4.5:1");
    EXPECT_EQ(contrast->at("publishWarns"), false);
    ASSERT_NE(mail, nullptr) << result.out;
    EXPECT_EQ(mail->at("button"), 1);
    EXPECT_EQ(mail->at("item"), 1);
    EXPECT_EQ(mail->at("link"), "mailto:");
    EXPECT_EQ(mail->at("publishWarns"), true);
}

TEST_F(CheckCommand, ImportAndPublishWarnWithTheCheckersOwnLines) {
    const BarJson json = {
        {"m_aButtons",
         {{{"m_strText", "LINKS"},
           {"m_strIcon", "fa-link"},
           {"m_aItems",
            {{{"m_strText", "Empty"}},
             {{"m_strText", "Docs"}, {"m_strURL", "http://https://a.example/docs"}},
             {{"m_strText", "Files"}, {"m_strURL", "http://a.example/my files"}},
             {{"m_strText", "Mail"}, {"m_strURL", "mailto:"}},
             {{"m_strText", "Gone"}, {"m_strURL", "./gone.html"}},
             {{"m_strText", "Mark"}, {"m_strURL", "#nowhere"}},
             {{"m_strText", "Price"}, {"m_strURL", "file:///nowhere/price.pdf"}},
             {{"m_strText", "Odd"}, {"m_strURL", "smartlink://sideways"}}}}}}}};
    Write("bar.json", json.dump());
    // Warnings must not stop the work: import and publish both have to succeed on this bar, while
    // check exits with 1 for it.
    const CliResult imported = RunCli("import " + PathText("bar.json") + " " + PathText("bar.lvx"));
    ASSERT_EQ(imported.status, 0) << imported.err;
    const CliResult published = RunCli("publish " + PathText("bar.lvx") + " " + PathText("out"));
    ASSERT_EQ(published.status, 0) << published.err;
    const CliResult checked = RunCli("check " + PathText("bar.lvx"));
    EXPECT_EQ(checked.status, 1);

    std::vector<std::string> warnings;
    for (const std::string& line : Lines(imported.err)) {
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // the prefix. The prefix is then cut off, leaving text that can be compared with check's
        // lines.
        ASSERT_EQ(line.rfind("lumivex: warning: ", 0), 0u) << line;
        warnings.push_back(line.substr(std::string("lumivex: warning: ").size()));
    }
    EXPECT_EQ(Lines(published.err), Lines(imported.err));
    // The icon and the five links a page gets wrong, each in check's words.
    EXPECT_EQ(warnings.size(), 6u) << imported.err;
    const std::vector<std::string> found = Lines(checked.out);
    // Membership is enough here, since check mixes these lines with findings that import and
    // publish leave out. The total below settles the rest: 6 warnings, 3 links and 2 contrast
    // pairs make 11 lines.
    for (const std::string& warning : warnings)
        EXPECT_NE(std::find(found.begin(), found.end(), warning), found.end()) << warning;
    // check names the empty link, the page and the bookmark as well.
    EXPECT_EQ(found.size(), warnings.size() + 3 + 2) << checked.out; // and the two blue pairs
}
} // namespace
