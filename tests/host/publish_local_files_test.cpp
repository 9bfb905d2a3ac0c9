// `lumivex publish` and the files of the designer's disk: only a link that
// starts with "file://" names one, and only such a file is copied.
#include "tests/ScratchFolder.h"
#include "tests/host/CliRun.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace {
namespace fs = std::filesystem;

// Tests put the files to be linked under home/, name them in a bar, and publish that bar into
// out/. Nothing but publish writes below out/, so a name found there shows that a file was copied,
// and a missing name shows that it was left alone.
class PublishLocalFiles : public ScratchFolderTest {
protected:
    PublishLocalFiles() : ScratchFolderTest("local-files") {}
    // The base class's SetUp goes first, because home/ is made inside m_dir.
    void SetUp() override {
        ScratchFolderTest::SetUp();
        fs::create_directories(m_dir / "home");
    }

    // Gathers bare names at every depth, so a copy that landed in js/ or css/ is found as well as
    // one at the top. Folder names are in the set too, and equal names count once. The iterator
    // throws when the folder does not exist, so call this after a publish that succeeded.
    std::set<std::string> FileNamesBelow(const std::string& folder) const {
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(m_dir / folder))
            names.insert(entry.path().filename().string());
        return names;
    }
};

TEST_F(PublishLocalFiles, AFileNamedInsideAnotherAddressStaysWhereItIs) {
    Write("home/id_rsa", "PRIVATE KEY");
    const std::string file = "file://" + PathText("home/id_rsa");
    const std::string links[] = {"http://example.com/r?u=" + file, "./a.html?from=" + file,
                                 " " + file, "FILE://" + PathText("home/id_rsa")};
    nlohmann::json items = nlohmann::json::array();
    for (const std::string& link : links)
        items.push_back({{"m_strText", "Link"}, {"m_strURL", link}});
    // nlohmann::json reads a brace list made up of pairs that start with a string as an object,
    // and other lists as arrays, so the nesting depth matters here. The second button has a single
    // item without a text of its own; the page is expected to make the button itself the link,
    // under the caption ONE.
    const nlohmann::json bar = {
        {"m_aButtons",
         {{{"m_strText", "LINKS"}, {"m_aItems", items}},
          {{"m_strText", "ONE"}, {"m_aItems", {{{"m_strURL", "mailto:a@example.com?" + file}}}}}}}};
    Write("bar.json", bar.dump());
    ASSERT_EQ(RunCli("import " + PathText("bar.json") + " " + PathText("bar.lvx")).status, 0);

    const CliResult result = RunCli("publish " + PathText("bar.lvx") + " " + PathText("out"));
    ASSERT_EQ(result.status, 0) << result.err;
    // No word of a linked file either; the address that starts with a blank
    // is a web address with a space in it.
    EXPECT_EQ(result.err,
              "lumivex: warning: button 1 \"LINKS\", item 3 \"Link\": the web address \"" +
                  links[2] +
                  "\" holds a space, which a browser does not follow as written (a "
                  "space is written %20)\n");
    EXPECT_EQ(FileNamesBelow("out").count("id_rsa"), 0u);
    const std::string html = ReadWholeFile(PathText("out/index.html"));
    // The links must reach the page exactly as stored, with no escaping and no "./" form, since
    // they were not taken for local files.
    for (const std::string& link : links)
        EXPECT_NE(html.find("<a href=\"" + link + "\">Link</a>"), std::string::npos) << link;
    EXPECT_NE(html.find("<a href=\"mailto:a@example.com?" + file + "\">ONE</a>"),
              std::string::npos);
}

// A bar with one button whose items link to `links`, each item called by its text.
void ImportBar(const fs::path& json, const fs::path& bar,
               const std::vector<std::pair<std::string, std::string>>& links) {
    nlohmann::json items = nlohmann::json::array();
    for (const auto& [text, link] : links)
        items.push_back({{"m_strText", text}, {"m_strURL", link}});
    // The stream is a temporary, closed at the end of this statement, so the JSON is completely on
    // disk before the import reads it.
    std::ofstream(json)
        << nlohmann::json{{"m_aButtons", {{{"m_strText", "FILES"}, {"m_aItems", items}}}}}.dump();
    // ASSERT_EQ returns from the function on failure, which needs a void function; this is why
    // ImportBar reports nothing to its caller.
    ASSERT_EQ(RunCli("import " + json.string() + " " + bar.string()).status, 0);
}

TEST_F(PublishLocalFiles, LinksToCopiesWorkWhateverTheFileIsCalled) {
    struct Case {
        std::string name; // of the file in home/
        std::string link; // as stored
        std::string href; // as the page writes it
    };
    const std::string home = PathText("home") + "/";
    const std::string homeInUrl = "/" + home.substr(1); // the scratch path needs no escapes
    // The copy keeps the file's real name; the href alone is escaped. A '#' or '?' would otherwise
    // start a fragment or query, and a quote would end the attribute. In the last case the '%' of
    // "as%20written.pdf" becomes %25, giving "%2520", which a browser decodes back to "%20". The é
    // stays as it is.
    const std::vector<Case> cases = {
        {"report #1.pdf", "file://" + home + "report #1.pdf", "./report%20%231.pdf"},
        {"100%.pdf", "file://" + home + "100%.pdf", "./100%25.pdf"},
        {"a?b.pdf", "file://" + home + "a?b.pdf", "./a%3Fb.pdf"},
        {"say \"hi\".pdf", "file://" + home + "say \"hi\".pdf", "./say%20%22hi%22.pdf"},
        {"tab\there.pdf", "file://" + home + "tab\there.pdf", "./tab%09here.pdf"},
        {"café.pdf", "file://" + home + "café.pdf", "./café.pdf"},
        {"plan.pdf", "file://" + home + "plan.pdf", "./plan.pdf"},
        // Standard file URLs: escapes decoded, the local host named.
        {"my doc.pdf", "file://" + homeInUrl + "my%20doc.pdf", "./my%20doc.pdf"},
        {"local.pdf", "file://localhost" + homeInUrl + "local.pdf", "./local.pdf"},
        // A file whose very name holds an escape is found by that name.
        {"as%20written.pdf", "file://" + home + "as%20written.pdf", "./as%2520written.pdf"},
    };
    std::vector<std::pair<std::string, std::string>> links;
    for (const Case& c : cases) {
        // Each file's bytes hold its own name, so a copy stored under another file's name would be
        // noticed.
        Write("home/" + c.name, "bytes of " + c.name);
        links.emplace_back(c.name, c.link);
    }
    ImportBar(m_dir / "bar.json", m_dir / "bar.lvx", links);
    const CliResult result = RunCli("publish " + PathText("bar.lvx") + " " + PathText("out"));
    ASSERT_EQ(result.status, 0) << result.err;
    // A blank in a linked file's name raises no warning, unlike one in a web address, because the
    // href is written with %20.
    EXPECT_EQ(result.err, "");
    const std::string html = ReadWholeFile(PathText("out/index.html"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadWholeFile(PathText("out/" + c.name)), "bytes of " + c.name);
        const std::string anchor = "<a href=\"" + c.href + "\">";
        EXPECT_NE(html.find(anchor), std::string::npos) << anchor;
    }
}

TEST_F(PublishLocalFiles, ALinkedFileNeverReplacesOneOfThePagesOwn) {
    ImportBar(m_dir / "plain.json", m_dir / "plain.lvx", {});
    // This first publish of a bar without items gives the page and script that the refused
    // publishes below must leave as they are.
    ASSERT_EQ(RunCli("publish " + PathText("plain.lvx") + " " + PathText("out")).status, 0);
    const std::string page = ReadWholeFile(PathText("out/index.html"));
    const std::string collapse = ReadWholeFile(PathText("out/js/collapse.js"));
    struct Case {
        std::string name;
        std::string replaced;
    };
    // The folder follows from the extension: a linked collapse.js would go to js/, index.css to
    // css/ and index.html to the top, each onto a file the page itself has.
    const Case cases[] = {
        {"collapse.js", "js/collapse.js"},
        {"index.html", "index.html"},
        {"index.css", "css/index.css"},
        {"jquery-1.11.1.min.js", "js/jquery-1.11.1.min.js"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("home/" + c.name, "mine");
        // Nothing here writes home/notes.txt, yet the one expected message is about item 2: the
        // clash of names is reported without a word about the first link. Items count from 1 in
        // messages.
        ImportBar(m_dir / "bar.json", m_dir / "bar.lvx",
                  {{"Notes", "file://" + PathText("home/notes.txt")},
                   {"Mine", "file://" + PathText("home/" + c.name)}});
        const CliResult result = RunCli("publish " + PathText("bar.lvx") + " " + PathText("out"));
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, "lumivex: button 1 \"FILES\", item 2 \"Mine\" links to " +
                                  PathText("home/" + c.name) +
                                  ", which would replace the page's own " + c.replaced + "\n");
        // The new bar has items and the first one had none, so a page written in spite of the
        // refusal would differ.
        EXPECT_EQ(ReadWholeFile(PathText("out/index.html")), page);
        EXPECT_EQ(ReadWholeFile(PathText("out/js/collapse.js")), collapse);
    }
    // A script of another name goes beside the bar's own.
    Write("home/menu.js", "mine();");
    ImportBar(m_dir / "bar.json", m_dir / "bar.lvx",
              {{"Mine", "file://" + PathText("home/menu.js")}});
    ASSERT_EQ(RunCli("publish " + PathText("bar.lvx") + " " + PathText("out")).status, 0);
    EXPECT_EQ(ReadWholeFile(PathText("out/js/menu.js")), "mine();");
    EXPECT_EQ(ReadWholeFile(PathText("out/js/collapse.js")), collapse);
}

TEST_F(PublishLocalFiles, LinkedFilesAreCopiedAsTheyAreAndOnlyTheGeneratedTextsGetTheId) {
    // The generated texts have $ID$ replaced by the bar's number. A linked file that happens to
    // hold the same characters must come through byte for byte, even when it lands in js/ or css/
    // beside generated ones.
    const std::string text = "the $ID$ placeholder of another page";
    std::vector<std::pair<std::string, std::string>> links;
    for (const char* name : {"other.html", "other.js", "other.css"}) {
        Write("home/" + std::string(name), text);
        links.emplace_back(name, "file://" + PathText("home/" + std::string(name)));
    }
    ImportBar(m_dir / "bar.json", m_dir / "bar.lvx", links);
    ASSERT_EQ(RunCli("publish " + PathText("bar.lvx") + " " + PathText("out")).status, 0);
    for (const char* placed : {"other.html", "js/other.js", "css/other.css"})
        EXPECT_EQ(ReadWholeFile(PathText("out/" + std::string(placed))), text) << placed;
    // No --id is given, so the bar gets number 1 and the stylesheet's selectors read .Lumivex1.
    EXPECT_EQ(ReadWholeFile(PathText("out/css/index.css")).find("$ID$"), std::string::npos);
    EXPECT_NE(ReadWholeFile(PathText("out/css/index.css")).find(".Lumivex1"), std::string::npos);
}
} // namespace
