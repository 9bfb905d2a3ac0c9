// `lumivex publish` end to end: the page and its files as a browser finds
// them, the host's placement, breakpoints and links, and bad input.
#include "host/BarFile.h"
#include "host/publish/PagePublisher.h"
#include "host/publish/StagedPage.h"
#include "module/CorvidaExtension.h"
#include "platform/base/CString.h"
#include "tests/ScratchFolder.h"
#include "tests/host/CliRun.h"
#include "tests/host/PublishedCss.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace {
namespace fs = std::filesystem;

// The module is loaded on the first call and stays loaded until the program ends, so the tests
// share one instance. Bars created from it have to be gone before then, and the tests keep theirs
// in local scopes.
const LoadedModule& Module() {
    static const LoadedModule module(LUMIVEX_MODULE_PATH);
    return module;
}

// The bars, requests and output folders of these tests are named through Path(), which puts them
// below the test's scratch folder.
class PagePublisher : public ScratchFolderTest {
protected:
    PagePublisher() : ScratchFolderTest("publish") {}

    // Saves a new bar after `change` has adjusted it.
    template <class Change> fs::path SaveBar(const std::string& name, Change change) const {
        // The bar starts with the module's defaults, so a test sets only what it is about. It
        // lives only until the return: from here on a test deals with the saved file, as the
        // command does.
        auto bar = Module().CreateObject();
        change(*bar);
        SaveBarFile(*bar, Path(name));
        return Path(name);
    }
    // Fills in only what a publish needs. Breakpoints, folder table, site file, id and force keep
    // the defaults of PublishRequest until a test sets them on the returned copy.
    PublishRequest Request(const fs::path& bar, const std::string& outDir) const {
        PublishRequest request;
        request.barFile = bar;
        request.outDir = Path(outDir);
        request.nodeModules = LUMIVEX_NODE_MODULES;
        return request;
    }
};

// Returns the first capture group of each match, in the order of the text, so `pattern` needs at
// least one group; without one the strings would come back empty. The results are copies, so
// `text` may be a temporary.
std::vector<std::string> Matches(const std::string& text, const std::string& pattern) {
    std::vector<std::string> found;
    // The iterator keeps a pointer to the expression, so it has to be a named object that outlives
    // the loop.
    std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
         ++it)
        found.push_back((*it)[1].str());
    return found;
}

// Lists the folders as well as the files, as paths relative to `folder`: a caller that wants to
// read the entries must first ask is_regular_file. A folder that does not exist throws.
std::set<std::string> FilesBelow(const fs::path& folder) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        files.insert(fs::relative(entry.path(), folder).string());
    return files;
}

TEST_F(PagePublisher, TheDefaultBarGivesAPageWhoseEveryFileIsInPlace) {
    fs::path bar = SaveBar("bar.lvx", [](CCorvidaExtension&) {});
    PublishResult result = PublishPage(Module(), Request(bar, "out"));
    EXPECT_EQ(result.page, Path("out") / "index.html");
    EXPECT_TRUE(result.warnings.empty());
    const std::string html = ReadWholeFile(result.page);

    // The head: jQuery before the plug-ins, which come before the ready handler.
    std::vector<std::string> scripts = Matches(html, "<script[^>]* src=\"([^\"]+)\"");
    // The whole list is compared, so an extra, missing or reordered script fails. The order
    // matters to the browser: the plug-ins attach themselves to jQuery as they load and fail if it
    // is not there yet.
    ASSERT_EQ(scripts, (std::vector<std::string>{"js/jquery-1.11.1.min.js", "js/collapse.js",
                                                 "js/dropdown.js"}));
    std::size_t ready = html.find("$(document).ready(function()");
    ASSERT_NE(ready, std::string::npos);
    EXPECT_GT(ready, html.find("js/dropdown.js"));
    EXPECT_LT(ready, html.find("</head>"));
    // The search starts at the ready handler, so the click handler counts only if it comes after
    // it.
    EXPECT_NE(html.find("$(document).on('click','.Lumivex1-navbar-collapse.in'", ready),
              std::string::npos);
    EXPECT_NE(html.find("<div id=\"Lumivex1\" class=\"Lumivex1\""), std::string::npos);

    // Every file the page names is there, and jQuery is the pinned package's.
    std::vector<std::string> named = scripts;
    // The style sheets go behind the scripts in the list, which makes its last entry the last
    // sheet the page links. The bar's own index.css has to be that one, so that its rules win over
    // equal ones in sheets before it.
    for (const std::string& href : Matches(html, "<link href=\"([^\"]+)\""))
        named.push_back(href);
    EXPECT_EQ(named.back(), "css/index.css");
    for (const std::string& file : named)
        EXPECT_TRUE(fs::is_regular_file(Path("out") / file)) << file;
    EXPECT_EQ(ReadWholeFile(Path("out/js/jquery-1.11.1.min.js")),
              ReadWholeFile(fs::path(LUMIVEX_NODE_MODULES) / "jquery/dist/jquery.min.js"));

    // No placeholder anywhere, no staging folder left behind.
    for (const std::string& file : FilesBelow(Path("out"))) {
        // This is asked of folders too, since an empty staging folder left behind would hold no
        // file to give it away.
        EXPECT_EQ(file.find(".lumivex-publish-"), std::string::npos) << file;
        if (fs::is_regular_file(Path("out") / file)) {
            EXPECT_EQ(ReadWholeFile(Path("out") / file).find("$ID$"), std::string::npos) << file;
        }
    }
}

TEST_F(PagePublisher, IconsBringFontAwesomeWithItsFontsWhereTheTablePutsThem) {
    // The icon on one button is what makes the page need Font Awesome; the bar is otherwise the
    // default one.
    fs::path bar =
        SaveBar("icons.lvx", [](CCorvidaExtension& b) { b.m_aButtons[0].m_strIcon = u"home"; });
    PublishRequest request = Request(bar, "out");
    // Each entry is an extension and the folder for it, divided by a bar. "JS" in capitals must
    // still take the .js files, as the script path below shows, and eot is left out on purpose of
    // the last check: with no entry its file lands in the site's root.
    request.folders = std::vector<std::string>{"JS|scripts",    "css|styles/sheets", "ttf|webfonts",
                                               "woff|webfonts", "woff2|webfonts",    "svg|images"};
    PublishResult result = PublishPage(Module(), request);
    const std::string html = ReadWholeFile(result.page);
    std::vector<std::string> sheets = Matches(html, "<link href=\"([^\"]+)\"");
    ASSERT_EQ(sheets, (std::vector<std::string>{"styles/sheets/font-awesome.min.css",
                                                "styles/sheets/index.css"}));
    EXPECT_EQ(Matches(html, "<script[^>]* src=\"([^\"]+)\"").front(),
              "scripts/jquery-1.11.1.min.js");

    // Each font the style sheet names resolves, from the style sheet's folder, to a file.
    const fs::path sheetFolder = Path("out/styles/sheets");
    // The group ends at a quote, question mark or hash, so the query and fragment that Font
    // Awesome adds fall away: 'font.eot?#iefix' gives font.eot, which can be looked up on the
    // disk.
    std::vector<std::string> urls =
        Matches(ReadWholeFile(sheetFolder / "font-awesome.min.css"), "url\\('([^'?#]+)");
    // The eot file is named twice in the sheet and the four other formats once each, hence six.
    // The count also keeps the loop below from passing on an empty list.
    ASSERT_EQ(urls.size(), 6u);
    // The address is joined to the sheet's own folder because a browser resolves it from there,
    // not from the page. From styles/sheets it has to climb two levels to reach webfonts or
    // images.
    for (const std::string& url : urls)
        EXPECT_TRUE(fs::is_regular_file(sheetFolder / url)) << url;
    EXPECT_TRUE(fs::is_regular_file(Path("out/webfonts/fontawesome-webfont.ttf")));
    EXPECT_TRUE(fs::is_regular_file(Path("out/images/fontawesome-webfont.svg")));
    EXPECT_TRUE(fs::is_regular_file(Path("out/fontawesome-webfont.eot")));
}

TEST_F(PagePublisher, EachHostBreakpointGetsTheBarsSizeForItInItsMediaCondition) {
    fs::path bar = SaveBar("sizes.lvx", [](CCorvidaExtension& b) {
        // The key is the breakpoint's width and the value a size in points, both as text.
        b.m_mapBreakpointData.SetAt(u"768", u"12");
        b.m_mapBreakpointData.SetAt(u"480", u"14");
    });
    PublishRequest request = Request(bar, "out");
    // Narrowest first here, widest first in the other tests: the media blocks must come out the
    // same either way.
    request.breakpoints = {480, 768};
    PublishPage(Module(), request);
    const std::string css = ReadWholeFile(Path("out/css/index.css"));
    // Sizes are stored in points and written in pixels, 96 to 72 and rounded: the default 8 gives
    // 10.67, so 11; 12 gives 16; 14 gives 18.67, so 19. Each block starts one pixel above the next
    // narrower breakpoint, 769 after 768 and 481 after 480, so no width falls into two blocks.
    EXPECT_EQ(FontSizeIn(css, "@media (min-width: 769px)"), "11");
    EXPECT_EQ(FontSizeIn(css, "@media (min-width: 481px) and (max-width: 768px)"), "16");
    EXPECT_EQ(FontSizeIn(css, "@media (max-width: 480px)"), "19");
    EXPECT_EQ(css.find("$ID$"), std::string::npos);
}

// Bars as the design window leaves them: the page's size under the bar's own
// entry "-1", a narrower breakpoint inheriting the nearest wider size, and
// bars saved before, with the size under the page width or with the stored
// size of whichever breakpoint was current at the save.
TEST_F(PagePublisher, ANarrowerBreakpointWithoutItsOwnSizeTakesTheNearestWiderOne) {
    struct Case {
        const char* what;
        int storedSize;
        std::vector<std::pair<const char16_t*, const char16_t*>> sizes;
        std::string page, tablet, phone; // pixels in the three media blocks
    };
    // In the second case the stored 12 belongs to breakpoint 768, so the page must not take it and
    // gets 8 points, 11 pixels. In the last case there is no "-1" entry, and the 14 under the page
    // width 1024 gives the page 19 pixels, ahead of the stored 12. In the fourth, 768 has nothing
    // of its own and follows the page, not the narrower 480.
    const Case cases[] = {
        {"768 has its own size, 480 inherits it", 8, {{u"768", u"12"}}, "11", "16", "16"},
        {"saved while 768 was current", 12, {{u"768", u"12"}}, "11", "16", "16"},
        {"only the page has a size", 14, {{u"-1", u"14"}}, "19", "19", "19"},
        {"480 alone has its own", 8, {{u"480", u"14"}}, "11", "11", "19"},
        {"the page's size under its width",
         12,
         {{u"1024", u"14"}, {u"768", u"12"}},
         "19",
         "16",
         "16"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Each case gets a new bar, so no size entry carries over from the case before, although
        // the bar file and the output folder are the same ones each time.
        fs::path bar = SaveBar("sizes.lvx", [&test](CCorvidaExtension& b) {
            for (const auto& [key, size] : test.sizes)
                b.m_mapBreakpointData.SetAt(key, size);
            b.m_nFontSize = test.storedSize;
        });
        PublishRequest request = Request(bar, "out");
        request.breakpoints = {768, 480};
        request.force = true;
        PublishPage(Module(), request);
        const std::string css = ReadWholeFile(Path("out/css/index.css"));
        EXPECT_EQ(FontSizeIn(css, "@media (min-width: 769px)"), test.page);
        EXPECT_EQ(FontSizeIn(css, "@media (min-width: 481px) and (max-width: 768px)"), test.tablet);
        EXPECT_EQ(FontSizeIn(css, "@media (max-width: 480px)"), test.phone);
    }
}

// The design window shows the page from memory: the same files, byte for
// byte, as publish writes, the linked copies read from their sources.
TEST_F(PagePublisher, ThePageInMemoryIsThePagePublishWrites) {
    Write("notes.txt", "linked notes");
    const std::string linked = "file://" + Path("notes.txt").string();
    // The icon brings in the Font Awesome files and the link a file from outside the packages, so
    // that both kinds of entry, bytes held in memory and copies named by their source, are
    // compared.
    fs::path bar = SaveBar("bar.lvx", [&linked](CCorvidaExtension& b) {
        b.m_aButtons[0].m_strIcon = u"home";
        b.m_aButtons[1].m_aItems[0].m_strURL = FromUtf8(linked);
    });
    PublishRequest request = Request(bar, "out");
    request.breakpoints = {768, 480};
    PublishPage(Module(), request);
    // The same request serves both ways, so a difference found below comes from the rendering and
    // not from the settings.
    const PageInMemory page = RenderPageInMemory(Module(), request, CarriedScripts(Module()));

    // The two loops compare the contents of what the memory page lists; the sets of paths then
    // show that neither side has a file the other lacks.
    std::set<std::string> inMemory;
    for (const auto& [path, bytes] : page.files) {
        inMemory.insert(path);
        EXPECT_EQ(bytes, ReadWholeFile(Path("out") / path)) << path;
    }
    for (const auto& [path, source] : page.linkedFiles) {
        inMemory.insert(path);
        EXPECT_EQ(ReadWholeFile(source), ReadWholeFile(Path("out") / path)) << path;
    }
    std::set<std::string> written;
    for (const std::string& file : FilesBelow(Path("out"))) {
        // The manifest is left out of the comparison: publish writes it to the output folder, and
        // the page in memory does not list it.
        if (fs::is_regular_file(Path("out") / file) && file != kManifestName)
            written.insert(file);
    }
    EXPECT_EQ(inMemory, written);
    // Without a linked copy the second loop would have nothing to compare and the test would still
    // pass.
    EXPECT_TRUE(written.count("js/collapse.js") && written.count("notes.txt"))
        << "the fixture has the bar's scripts and a linked copy";
}

TEST_F(PagePublisher, TheMeasuredBarCentresTheMobileToggle) {
    // With a height of 0 the bar's height comes from its contents, as added up below.
    fs::path bar = SaveBar("bar.lvx", [](CCorvidaExtension& b) { b.m_nBarHeight = 0; });
    PublishPage(Module(), Request(bar, "out"));
    const std::string css = ReadWholeFile(Path("out/css/index.css"));
    // The style sheet has CRLF line ends, which the pattern has to spell out. Excluding the
    // closing brace keeps the match inside this one rule.
    std::vector<std::string> paddings =
        Matches(css, "\\.Lumivex1 \\.navbar-toggle \r\n\\{[^}]*padding: ([^;]+);");
    ASSERT_EQ(paddings.size(), 1u) << css;
    // 10 + 10 padding, one 1 px border and a 13 or 14 px line of 8 point text.
    EXPECT_EQ(paddings[0], "9px 10px 8px 10px");
}

// The current page stands in the middle, so it has both a next and a previous page, and it has no
// pages below it.
constexpr const char* kSite = R"(<site>
   <page name="a" url="./a.html" />
   <page name="b" url="./index.html" current_page="true" />
   <page name="c" url="./c.html" />
</site>)";

TEST_F(PagePublisher, LinksAreRewrittenBeforeTheMarkupIsWritten) {
    Write("site.xml", kSite);
    fs::path bar = SaveBar("links.lvx", [](CCorvidaExtension& b) {
        // Buttons with one item link through that item.
        const char16_t* links[] = {u"smartlink://next", u"smartlink://back",
                                   u"smartlink://previous", u"smartlink://child", u"./a.html#top"};
        for (int i = 0; i < 5; ++i) {
            CMenuItemArray& items = b.m_aButtons[i].m_aItems;
            // The arguments are the first index and a count: of three items, two are removed from
            // index 1 on. The first item must exist, as it takes the link.
            items.RemoveAt(1, items.GetSize() - 1);
            items[0].m_strURL = links[i];
        }
    });
    PublishRequest request = Request(bar, "out");
    request.siteFile = Path("site.xml");
    PublishPage(Module(), request);
    const std::string html = ReadWholeFile(Path("out/index.html"));
    // The line break between the list item and its link picks out the bar's own buttons; drop-down
    // entries have both on one line. From page b, next is c and previous is a; child gives "#"
    // because b has none, and the ordinary link keeps its fragment.
    EXPECT_EQ(Matches(html, "<li class=\"[^\"]*\">\r\n *<a href=\"([^\"]*)\""),
              (std::vector<std::string>{"./c.html", "javascript:history.back()", "./a.html", "#",
                                        "./a.html#top"}));
    EXPECT_EQ(html.find("smartlink:"), std::string::npos);
}

TEST_F(PagePublisher, ALinkedFileThatIsMissingStillPublishesWithAWarning) {
    fs::path bar = SaveBar("bar.lvx", [](CCorvidaExtension& b) {
        // The indexes count from 0 and the warning counts from 1: this is button 2, item 1 in the
        // message.
        b.m_aButtons[1].m_aItems[0].m_strURL = u"file:///nowhere/price-list.pdf";
    });
    CliResult result = RunCli("publish " + bar.string() + " " + Path("out").string());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find("lumivex: warning: button 2 \"SERVICES\", item 1 \"Web Design\": "
                              "linked file not found: /nowhere/price-list.pdf\n"),
              std::string::npos)
        << result.err;
    // Compared whole: standard output holds the page's path and nothing else, while the warning
    // goes to standard error and leaves the status at 0.
    EXPECT_EQ(result.out, (Path("out") / "index.html").string() + "\n");
    EXPECT_TRUE(fs::is_regular_file(Path("out/index.html")));
}

TEST_F(PagePublisher, ALinkedFileIsCopiedWhereItsLinkPointsAndOddFontsAreNamed) {
    fs::create_directories(Path("files"));
    Write("files/Price List.pdf", "%PDF");
    fs::path bar = SaveBar("bar.lvx", [this](CCorvidaExtension& b) {
        b.m_strFontName = u"Open Sans";
        // The space in the name is the point: the copy on disk keeps it, while the link in the
        // page must carry it as %20.
        b.m_aButtons[2].m_aItems[1].m_strURL =
            FromUtf8("file://" + Path("files/Price List.pdf").string());
    });
    PublishRequest request = Request(bar, "out");
    request.folders = std::vector<std::string>{"pdf|docs/print"};
    PublishResult result = PublishPage(Module(), request);
    EXPECT_EQ(ReadWholeFile(Path("out/docs/print/Price List.pdf")), "%PDF");
    EXPECT_NE(ReadWholeFile(result.page)
                  .find("<li><a href=\"./docs/print/Price%20List.pdf\">Older project</a></li>"),
              std::string::npos);
    // Exactly one warning, for the font; the linked file was found, so it adds none.
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings[0].find("\"Open Sans\" is not a web-safe font"), std::string::npos);
}

TEST_F(PagePublisher, AnExistingFolderKeepsItsOtherFilesAndAFailureKeepsTheOldPage) {
    fs::path bar = SaveBar("bar.lvx", [](CCorvidaExtension&) {});
    fs::create_directories(Path("out"));
    Write("out/notes.txt", "mine");
    PublishRequest request = Request(bar, "out");
    // The id becomes part of the class names, so the rules start with .Lumivex7 instead of
    // .Lumivex1.
    request.id = 7;
    PublishPage(Module(), request);
    EXPECT_EQ(ReadWholeFile(Path("out/notes.txt")), "mine");
    // Kept from the good publish, to compare with what is there after the failed one.
    const std::string page = ReadWholeFile(Path("out/index.html"));
    EXPECT_NE(ReadWholeFile(Path("out/css/index.css")).find(".Lumivex7 "), std::string::npos);

    // The page element is never closed, so the site file cannot be parsed and the second publish
    // has to throw.
    Write("broken.xml", "<site><page name=\"x\"></site>");
    request.siteFile = Path("broken.xml");
    EXPECT_THROW(PublishPage(Module(), request), std::exception);
    EXPECT_EQ(ReadWholeFile(Path("out/index.html")), page);
    EXPECT_EQ(FilesBelow(Path("out")).count("notes.txt"), 1u);
    // A failed publish has to clear away its staging folder too, not only leave the old page
    // alone.
    for (const std::string& file : FilesBelow(Path("out")))
        EXPECT_EQ(file.find(".lumivex-publish-"), std::string::npos) << file;
}

TEST_F(PagePublisher, BadInputIsOneLineOnStderrAndLeavesNothingBehind) {
    fs::path bar = SaveBar("bar.lvx", [](CCorvidaExtension&) {});
    std::string good = ReadWholeFile(bar);
    // Three bytes short, so the file begins like a good bar and breaks off only at its end.
    Write("cut.lvx", good.substr(0, good.size() - 3));
    Write("damaged.xml", "<site>\n<page name=\"a\" url=\"./a.html\">\n</site>\n");
    // A plain file where the command is asked to make a folder below it.
    Write("file", "not a folder");
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<folder name=\"f\">\n";
    Write("deep.xml", deep);
    const std::string out = Path("out").string();
    struct Case {
        std::string arguments;
        int status;
        std::string mentions;
    };
    // Status 1 stands for files and folders that cannot be used, 2 for a command line that is
    // wrong in itself. The arguments go through a shell, hence the quotes around bars, blanks and
    // hashes, and the printf that makes a tab.
    const Case cases[] = {
        {Path("absent.lvx").string() + " " + out, 1, "absent.lvx"},
        {Path("cut.lvx").string() + " " + out, 1, "not a valid bar"},
        {bar.string() + " " + out + " --site " + Path("absent.xml").string(), 1, "absent.xml"},
        {bar.string() + " " + out + " --site " + Path("damaged.xml").string(), 1, "line 3"},
        {bar.string() + " " + out + " --site " + Path("deep.xml").string(), 1,
         "line 1001: elements nest deeper than 1000 levels"},
        {bar.string() + " " + Path("file/out").string(), 1, "file"},
        {bar.string() + " " + out + " --no-such-option", 2, "--no-such-option"},
        {bar.string() + " " + out + " --folder js", 2, "EXT|SUBFOLDER"},
        {bar.string() + " " + out + " --folder 'js|../up'", 2, "inside the site"},
        {bar.string() + " " + out + " --breakpoints 768,wide", 2, "wide"},
        // One rule for every width: digits only, no sign, blank or empty entry.
        {bar.string() + " " + out + " --breakpoints '768,'", 2, "\"\" is not a width"},
        {bar.string() + " " + out + " --breakpoints ' 768'", 2, "\" 768\" is not a width"},
        {bar.string() + " " + out + " --breakpoints '768 '", 2, "\"768 \" is not a width"},
        {bar.string() + " " + out + " --breakpoints +768", 2, "\"+768\" is not a width"},
        {bar.string() + " " + out + " --breakpoints 768,,480", 2, "\"\" is not a width"},
        {bar.string() + " " + out + " --breakpoints 99999999999", 2, "99999999999"},
        {bar.string() + " " + out + " --folder 'js|a\"b'", 2, "holds '\"'"},
        {bar.string() + " " + out + " --folder 'js|a#b'", 2, "holds '#'"},
        {bar.string() + " " + out + " --folder \"js|a$(printf '\\t')b\"", 2,
         "the control character 0x09"},
        {bar.string() + " " + out + " --breakpoints 2000", 2, "narrower than the page width"},
        {bar.string() + " " + out + " --id -3", 2, "--id"},
        {bar.string(), 2, "OUTDIR"},
    };
    for (const Case& c : cases) {
        CliResult result = RunCli("publish " + c.arguments);
        EXPECT_EQ(result.status, c.status) << c.arguments << "\n" << result.err;
        // One line end in all, and the text starts with the program's name: rfind from position 0
        // finds only a match at the very start.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_EQ(result.err.rfind("lumivex: ", 0), 0u) << result.err;
        EXPECT_NE(result.err.find(c.mentions), std::string::npos) << result.err;
        EXPECT_TRUE(result.out.empty()) << result.out;
        // Since no case may create the folder, each one starts without it and this check does not
        // depend on their order.
        EXPECT_FALSE(fs::exists(Path("out"))) << c.arguments;
    }
    // The whole scratch folder is listed, so anything left beside the output folder would show as
    // well. What remains are the five input files written above.
    std::set<std::string> left = FilesBelow(m_dir);
    EXPECT_EQ(left,
              (std::set<std::string>{"bar.lvx", "cut.lvx", "damaged.xml", "deep.xml", "file"}));
}

TEST_F(PagePublisher, EachFolderOptionTakesOneEntrySoTheBarAndFolderMayFollow) {
    fs::path bar = SaveBar("bar.lvx", [](CCorvidaExtension&) {});
    // If --folder took a list, the second one would swallow words that follow it; here the options
    // come first and both paths last.
    CliResult result = RunCli("publish --folder 'js|scripts' --folder 'css|styles' --id 3 " +
                              bar.string() + " " + Path("out").string());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(fs::is_regular_file(Path("out/scripts/jquery-1.11.1.min.js")));
    EXPECT_TRUE(fs::is_regular_file(Path("out/scripts/collapse.js")));
    EXPECT_NE(ReadWholeFile(Path("out/styles/index.css")).find(".Lumivex3 "), std::string::npos);
}

TEST_F(PagePublisher, TheDemoPublishesTheDefaultBarInASamplePageIntoSite) {
    // Run from the test's folder, where a user would type it.
    const fs::path before = fs::current_path();
    // The working folder belongs to the whole process, so it is put back right after the run,
    // before any check. The demo names no folder, and its site folder is made in the one it runs
    // from.
    fs::current_path(m_dir);
    CliResult result = RunCli("publish --demo");
    fs::current_path(before);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, (m_dir / "site" / "index.html").string() + "\n");
    const std::string html = ReadWholeFile(m_dir / "site" / "index.html");
    EXPECT_NE(html.find("<title>Lumivex sample page</title>"), std::string::npos);
    EXPECT_NE(html.find("<p>"), std::string::npos);
    EXPECT_NE(html.find(">ABOUT <b class=\"caret\"></b></a>"), std::string::npos);

    // A single name after --demo is the folder, not a bar.
    CliResult elsewhere = RunCli("publish --demo " + Path("elsewhere").string());
    EXPECT_EQ(elsewhere.status, 0) << elsewhere.err;
    // The same page byte for byte: nothing in it depends on the folder it is published to.
    EXPECT_EQ(ReadWholeFile(Path("elsewhere/index.html")), html);
}

} // namespace
