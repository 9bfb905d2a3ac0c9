// lumivex text: each generated text printed exactly as the module returns it.
#include "host/BarFile.h"
#include "module/CorvidaExtension.h"
#include "platform/base/CArchive.h"
#include "tests/ScratchFolder.h"
#include "tests/host/CliRun.h"
#include "tests/output/markup_text.h"

#include <gtest/gtest.h>

namespace {
namespace fs = std::filesystem;

using markup_test::Entry;
using markup_test::Utf8;

// Runs the text verb on a bar saved in a scratch folder and compares what it prints with what the
// module returns for the same settings. The fixture fills one bar in memory, saves it before each
// test and keeps the object, so a test can ask that object for the expected text while the command
// reads the file. The two must stay equal, so a test that needs other settings passes options or
// works on a copy.
class TextVerbTest : public ScratchFolderTest {
protected:
    TextVerbTest() : ScratchFolderTest("text") {}

    void SetUp() override {
        ScratchFolderTest::SetUp();
        // A bar that differs from the defaults where the texts show it.
        bar.m_strMobileTitle = u"Men\u00fc";
        bar.m_strFontName = u"Open Sans";
        // Clears the list first, so that only the entries added below are counted by the urls
        // listing.
        bar.m_aButtons.RemoveAll();
        CMenuItem home = Entry(u"HOME & AWAY", u"");
        home.m_aItems.Add(Entry(u"Home", u"./index.html"));
        CMenuItem files = Entry(u"FILES", u"");
        // The last argument comes out in the markup as the icon class fa-file, and the file
        // address lets the tests follow how a local path is turned into a published one.
        files.m_aItems.Add(Entry(u"Plan", u"file:///home/ann/docs/plan.pdf", u"", u"file"));
        files.m_aItems.Add(Entry(u"---", u""));
        files.m_aItems.Add(Entry(u"Mail", u"mailto:ann@example.com"));
        bar.m_aButtons.Add(home);
        bar.m_aButtons.Add(files);
        bar.m_mapBreakpointData.SetAt(u"768", u"20");
        // Saving comes last: a setting changed after this line would be in the member but not in
        // the file the command reads.
        SaveBarFile(bar, BarPath());
    }
    std::string BarPath() const { return PathText("bar.lvx"); }
    // The bar's path goes last, after the kind and its options; tests of another order call RunCli
    // themselves.
    CliResult Text(const std::string& arguments) const {
        return RunCli("text " + arguments + " " + BarPath());
    }

    CCorvidaExtension bar;
};
} // namespace

TEST_F(TextVerbTest, EachKindIsTheModulesTextAsUtf8) {
    // The same bar with the breakpoint 768 made current.
    CArchive stored;
    bar.Serialize(stored);
    // Serialize works in both directions: given an archive made from stored bytes it reads, which
    // yields a second bar with the same settings and leaves the member untouched by
    // LoadBreakpointData.
    CArchive loading(stored.GetStoredBytes());
    CCorvidaExtension atBreakpoint;
    atBreakpoint.Serialize(loading);
    atBreakpoint.LoadBreakpointData(768, 0);
    // If the breakpoint changed nothing in the style sheet, the last row below would pass even
    // with --breakpoint ignored.
    ASSERT_NE(Utf8(atBreakpoint.GetCSS()), Utf8(bar.GetCSS()));
    const struct {
        const char* arguments;
        std::string expected;
    } cases[] = {
        {"html", Utf8(bar.GetHtml(u""))},
        {"css", Utf8(bar.GetCSS())},
        {"header", Utf8(bar.GetHeaderHtml())},
        {"ready", Utf8(bar.GetDocumentReadyScript())},
        {"breakpoint-css --breakpoint 768", Utf8(bar.GetBreakPointCSS(0, 0, 768, 0))},
        {"css --breakpoint 768", Utf8(atBreakpoint.GetCSS())},
    };
    for (const auto& c : cases) {
        const CliResult result = Text(c.arguments);
        EXPECT_EQ(result.status, 0) << c.arguments << ": " << result.err;
        EXPECT_TRUE(result.err.empty()) << c.arguments << ": " << result.err;
        // Whole-text equality also catches an added line end or a changed \r\n.
        EXPECT_EQ(result.out, c.expected) << c.arguments;
    }
}

TEST_F(TextVerbTest, MarkupKeepsLineEndsPlaceholderAndCharacters) {
    const CliResult result = Text("html");
    ASSERT_EQ(result.status, 0) << result.err;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The $ID$ placeholder must come through unreplaced.
    EXPECT_EQ(result.out.rfind("<div id=\"$ID$\" class=\"$ID$\" style =\"", 0), 0u) << result.out;
    EXPECT_NE(result.out.find("navbar-text\">Men\xc3\xbc</p>\r\n"), std::string::npos);
    EXPECT_NE(result.out.find(">HOME &amp; AWAY</a>\r\n"), std::string::npos);
    // Without a folder entry for pdf, the local path /home/ann/docs/plan.pdf is cut to its file
    // name beside the page.
    EXPECT_NE(result.out.find("<li><a href=\"./plan.pdf\"><i class=\"fa fa-file menu-icon\">"),
              std::string::npos);
    const std::string end = "   </div>\r\n</div>";
    // Compares the tail of the output, which shows that no line end follows the closing tag.
    EXPECT_EQ(result.out.substr(result.out.size() - end.size()), end);
}

// An entry pairs a file extension with a folder. JS|Scripts gives scripts/collapse.js, so the
// extension matches in either case and the folder is written in lower case; pdf|docs turns
// ./plan.pdf into ./docs/plan.pdf.
TEST_F(TextVerbTest, FolderEntriesGoToThePublishTable) {
    const CliResult header = Text("header --folder 'JS|Scripts' --folder 'pdf|docs'");
    ASSERT_EQ(header.status, 0) << header.err;
    EXPECT_EQ(header.out,
              "<script type=\"text/javascript\" src=\"scripts/collapse.js\"></script>\r\n"
              "<script type=\"text/javascript\" src=\"scripts/dropdown.js\"></script>\r\n");
    const CliResult html = Text("html --folder 'pdf|docs'");
    EXPECT_NE(html.out.find("<li><a href=\"./docs/plan.pdf\">"), std::string::npos) << html.out;
    // Options may also come first, one entry to each --folder.
    const CliResult first = RunCli("text --folder 'js|lib' --breakpoint 768 header " + BarPath());
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, "<script type=\"text/javascript\" src=\"lib/collapse.js\"></script>\r\n"
                         "<script type=\"text/javascript\" src=\"lib/dropdown.js\"></script>\r\n");
}

// The urls are numbered depth first, each button before its own entries: HOME is 0, its Home entry
// 1, FILES 2, and Plan, the separator and Mail 3 to 5. An entry without an address keeps its
// number and an empty field.
TEST_F(TextVerbTest, ListsOneEntryALine) {
    const struct {
        const char* kind;
        std::string expected;
    } cases[] = {
        {"resources", "jquery-1.11.1.min.js\nfontawesome-webfont.ttf\n"},
        {"fonts", "Open Sans\n"},
        {"urls", "0\t\n1\t./index.html\n2\t\n3\tfile:///home/ann/docs/plan.pdf\n4\t\n"
                 "5\tmailto:ann@example.com\n"},
    };
    for (const auto& c : cases) {
        const CliResult result = Text(c.kind);
        EXPECT_EQ(result.status, 0) << c.kind << ": " << result.err;
        EXPECT_EQ(result.out, c.expected) << c.kind;
    }
}

// A wrong command line ends with status 2, a bar file that is absent with status 1. In both cases
// standard output stays empty and the message names the word or file at fault.
TEST_F(TextVerbTest, RefusesBadUse) {
    const struct {
        std::string arguments;
        int status;
        const char* message;
    } cases[] = {
        {"text stylesheet " + BarPath(), 2, "stylesheet"},
        {"text breakpoint-css " + BarPath(), 2, "--breakpoint"},
        {"text css --breakpoint wide " + BarPath(), 2, "--breakpoint"},
        {"text html", 2, "BAR"},
        {"text html " + PathText("absent.lvx"), 1, "absent.lvx"},
    };
    for (const auto& c : cases) {
        const CliResult result = RunCli(c.arguments);
        EXPECT_EQ(result.status, c.status) << c.arguments << ": " << result.err;
        EXPECT_TRUE(result.out.empty()) << c.arguments << ": " << result.out;
        EXPECT_EQ(result.err.rfind("lumivex: ", 0), 0u) << c.arguments << ": " << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos)
            << c.arguments << ": " << result.err;
    }
}
