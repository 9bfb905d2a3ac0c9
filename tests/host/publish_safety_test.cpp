// Publishing over an existing OUTDIR: the manifest of what publish wrote,
// files it did not write, links that lead out of OUTDIR, failures late in the
// work, and kills and parallel runs, which must always leave one whole page.
#include "core/CorvidaExtension.h"
#include "host/BarFile.h"
#include "host/publish/PagePublisher.h"
#include "host/publish/StagedPage.h"
#include "tests/host/CliRun.h"
#include "tests/host/ScratchFolder.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <regex>
#include <spawn.h>
#include <thread>

extern char** environ;

namespace {
namespace fs = std::filesystem;

const LoadedModule& Module() {
    static const LoadedModule module(LUMIVEX_MODULE_PATH);
    return module;
}

// Every entry below a folder: a file by its bytes, a link by its target, a folder as "/".
using Tree = std::map<std::string, std::string>;

Tree Snapshot(const fs::path& folder) {
    Tree tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).generic_string();
        if (entry.is_symlink())
            tree[name] = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_directory())
            tree[name] = "/";
        else
            tree[name] = ReadWholeFile(entry.path());
    }
    return tree;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

class PublishSafety : public ScratchFolderTest {
protected:
    PublishSafety() : ScratchFolderTest("safety") {}

    fs::path Path(const std::string& name) const { return m_dir / name; }
    std::string Arg(const std::string& name) const { return "'" + Path(name).string() + "'"; }
    void Write(const std::string& name, const std::string& bytes) const {
        fs::create_directories(Path(name).parent_path());
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    // A bar whose first button reads `caption`, folding at `breakpoint`.
    fs::path SaveBar(const std::string& name, const std::u16string& caption, int breakpoint,
                     bool icon = false) const {
        auto bar = Module().CreateObject();
        bar->m_aButtons[0].m_strText = caption.c_str();
        bar->m_nBreakpoint = breakpoint;
        if (icon)
            bar->m_aButtons[1].m_strIcon = u"home";
        SaveBarFile(*bar, Path(name));
        return Path(name);
    }
    CliResult Publish(const std::string& bar, const std::string& extra = "") const {
        return RunCli("publish " + Arg(bar) + " " + Arg("out") + " " + extra);
    }
    // Names in the parent folder that a publish left beside OUTDIR.
    std::vector<std::string> StagingLeftovers() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir)) {
            const std::string name = entry.path().filename().string();
            if (name.find(".lumivex-publish-") != std::string::npos)
                names.push_back(name);
        }
        return names;
    }
};

void ExpectRefused(const CliResult& result, const std::string& mentions) {
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_EQ(result.err.rfind("lumivex: ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find(mentions), std::string::npos) << result.err;
    EXPECT_TRUE(result.out.empty()) << result.out;
}

TEST_F(PublishSafety, TheManifestListsWhatPublishWroteAndDropsWhatThePageNoLongerNeeds) {
    SaveBar("icons.lvx", u"ICONS", 480, true);
    SaveBar("plain.lvx", u"PLAIN", 480);
    ASSERT_EQ(Publish("icons.lvx").status, 0);
    const std::vector<std::string> withIcons = Lines(ReadWholeFile(Path("out/.lumivex-published")));
    EXPECT_NE(std::find(withIcons.begin(), withIcons.end(), "fonts/fontawesome-webfont.ttf"),
              withIcons.end());
    for (const std::string& file : withIcons)
        EXPECT_TRUE(fs::is_regular_file(Path("out") / file)) << file;

    // The user's own files, one of them in a folder the page uses too.
    Write("out/notes.txt", "mine");
    Write("out/css/extra.css", "p{}");
    Write("out/private/empty-folder/.keep", "");
    ASSERT_EQ(Publish("plain.lvx").status, 0);

    const Tree after = Snapshot(Path("out"));
    EXPECT_EQ(after.count("fonts"), 0u); // the folder held only the page's fonts
    EXPECT_EQ(after.count("css/font-awesome.min.css"), 0u);
    EXPECT_EQ(after.at("notes.txt"), "mine");
    EXPECT_EQ(after.at("css/extra.css"), "p{}");
    EXPECT_EQ(after.count("private/empty-folder/.keep"), 1u);
    EXPECT_NE(after.at("index.html").find("PLAIN"), std::string::npos);
    const std::vector<std::string> plain = Lines(after.at(".lumivex-published"));
    EXPECT_EQ(plain, (std::vector<std::string>{"css/index.css", "index.html", "js/collapse.js",
                                               "js/dropdown.js", "js/jquery-1.11.1.min.js"}));
    EXPECT_TRUE(StagingLeftovers().empty());
}

TEST_F(PublishSafety, AFileThePageWouldOverwriteButDidNotWriteIsRefusedUnlessForced) {
    SaveBar("bar.lvx", u"BAR", 480);
    Write("out/index.html", "<p>my own page</p>");
    Write("out/js/app.js", "mine();");
    const Tree before = Snapshot(Path("out"));
    ExpectRefused(Publish("bar.lvx"),
                  Path("out/index.html").string() + " is not a file lumivex published");
    EXPECT_EQ(Snapshot(Path("out")), before);
    EXPECT_TRUE(StagingLeftovers().empty());

    const CliResult forced = Publish("bar.lvx", "--force");
    ASSERT_EQ(forced.status, 0) << forced.err;
    EXPECT_NE(ReadWholeFile(Path("out/index.html")).find("BAR"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(Path("out/js/app.js")), "mine();");
    // Once published, the page's files are its own: no --force the next time.
    EXPECT_EQ(Publish("bar.lvx").status, 0);
}

TEST_F(PublishSafety, NothingIsWrittenThroughALinkOrOverAFolderTheUserHas) {
    SaveBar("bar.lvx", u"BAR", 480);
    ASSERT_EQ(Publish("bar.lvx").status, 0);
    fs::create_directories(Path("elsewhere"));
    Write("elsewhere/theirs.txt", "not the page's");

    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::string mentions;
    };
    const Case cases[] = {
        {"a linked scripts folder",
         [&] {
             fs::remove_all(Path("out/js"));
             fs::create_directory_symlink(Path("elsewhere"), Path("out/js"));
         },
         Path("out/js").string() + " is a symbolic link"},
        {"a file where the page has a folder",
         [&] {
             fs::remove_all(Path("out/js"));
             Write("out/js", "a file");
         },
         Path("out/js").string() + " is not a folder"},
        {"a folder where the page has a file",
         [&] {
             fs::remove(Path("out/css/index.css"));
             fs::create_directories(Path("out/css/index.css/inside"));
         },
         Path("out/css/index.css").string() + " is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Path("out"));
        ASSERT_EQ(Publish("bar.lvx").status, 0);
        c.arrange();
        const Tree before = Snapshot(Path("out"));
        const Tree elsewhere = Snapshot(Path("elsewhere"));
        ExpectRefused(Publish("bar.lvx", "--force"), c.mentions);
        EXPECT_EQ(Snapshot(Path("out")), before);
        EXPECT_EQ(Snapshot(Path("elsewhere")), elsewhere);
    }

    // A link the page does not write into is the user's, and stays a link.
    fs::remove_all(Path("out"));
    ASSERT_EQ(Publish("bar.lvx").status, 0);
    fs::create_directory_symlink(Path("elsewhere"), Path("out/docs"));
    ASSERT_EQ(Publish("bar.lvx").status, 0);
    EXPECT_TRUE(fs::is_symlink(Path("out/docs")));
    EXPECT_EQ(ReadWholeFile(Path("out/docs/theirs.txt")), "not the page's");
}

TEST_F(PublishSafety, AWriteCutShortFailsThePublishNamingTheFileAndChangesNothing) {
    Write("files/price-list.pdf", std::string(1536 * 1024, 'p'));
    auto bar = Module().CreateObject();
    bar->m_aButtons[1].m_aItems[0].m_strURL =
        FromUtf8("file://" + Path("files/price-list.pdf").string());
    SaveBarFile(*bar, Path("bar.lvx"));
    SaveBar("old.lvx", u"OLD", 480);
    ASSERT_EQ(Publish("old.lvx").status, 0);
    const Tree before = Snapshot(Path("out"));

    // A file size limit cuts the write short; the signal it raises is ignored.
    struct Case {
        int limitKiB;
        std::string mentions;
        std::string reason; // how much of the file arrived depends on the copy's blocks
    };
    const Case cases[] = {
        {1024,
         "cannot copy the linked file " + Path("files/price-list.pdf").string() +
             " to price-list.pdf: ",
         " of 1572864 bytes were written\n"},
        {4, "cannot write the bar's script js/collapse.js", ""}, // the bar's first file, 6 KB
    };
    for (const Case& c : cases) {
        const CliResult limited = RunShell("ulimit -f " + std::to_string(c.limitKiB) +
                                           "; trap '' XFSZ; exec " LUMIVEX_CLI_PATH " publish " +
                                           Arg("bar.lvx") + " " + Arg("out"));
        ExpectRefused(limited, c.mentions);
        EXPECT_NE(limited.err.find(c.reason), std::string::npos) << limited.err;
        EXPECT_EQ(Snapshot(Path("out")), before);
        EXPECT_TRUE(StagingLeftovers().empty());
    }

    ASSERT_EQ(Publish("bar.lvx").status, 0);
    EXPECT_EQ(fs::file_size(Path("out/price-list.pdf")), 1536u * 1024u);
}

TEST_F(PublishSafety, StagingFoldersOfKilledPublishesAreRemovedAndNeverPublished) {
    SaveBar("bar.lvx", u"BAR", 480);
    ASSERT_EQ(Publish("bar.lvx").status, 0);
    Write(".out.lumivex-publish-0123456789abcdef/index.html", "killed midway");
    Write("out/.lumivex-publish-4242/index.html", "an older version's staging folder");
    Write("out/.index.html.lumivex-tmp-0123456789abcdef", "a killed write");
    ASSERT_EQ(Publish("bar.lvx").status, 0);
    EXPECT_TRUE(StagingLeftovers().empty());
    for (const auto& [name, bytes] : Snapshot(Path("out"))) {
        EXPECT_EQ(name.find(".lumivex-publish-"), std::string::npos) << name;
        EXPECT_EQ(name.find(".lumivex-tmp-"), std::string::npos) << name;
    }
}

TEST_F(PublishSafety, WithoutTheExchangeThePageIsPutInPlaceFileByFile) {
    Write("out/notes.txt", "mine");
    Write("out/old/page-file.js", "from the last publish");
    Write("out/.lumivex-published", "old/page-file.js\nindex.html\n../outside.txt\n");
    Write("outside.txt", "never touched");
    std::vector<std::string> warnings;
    {
        StagedPage staged(Path("out"), "index.html", false);
        staged.Write("index.html", "new page");
        staged.Write("css/index.css", "new style");
        staged.Commit(warnings, SwitchMode::FileByFile);
    }
    EXPECT_TRUE(warnings.empty());
    const Tree after = Snapshot(Path("out"));
    EXPECT_EQ(after.at("index.html"), "new page");
    EXPECT_EQ(after.at("css/index.css"), "new style");
    EXPECT_EQ(after.at("notes.txt"), "mine");
    EXPECT_EQ(after.count("old/page-file.js"), 0u);
    EXPECT_EQ(after.at(".lumivex-published"), "css/index.css\nindex.html\n");
    EXPECT_EQ(ReadWholeFile(Path("outside.txt")), "never touched");
    EXPECT_TRUE(StagingLeftovers().empty());
}

// Starts `lumivex publish BAR OUTDIR --id ID` with its output thrown away.
pid_t StartPublish(const fs::path& bar, const fs::path& outDir, int id) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string cli = LUMIVEX_CLI_PATH;
    std::string verb = "publish";
    std::string barArg = bar.string();
    std::string outArg = outDir.string();
    std::string idOption = "--id";
    std::string idArg = std::to_string(id);
    char* argv[] = {cli.data(),      verb.data(),  barArg.data(), outArg.data(),
                    idOption.data(), idArg.data(), nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, cli.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

// The page in OUTDIR is one bar's: the caption, the object id of the markup
// and the stylesheet's breakpoint agree, every file the page names is there
// and no staging folder is inside. Returns the caption, or what is wrong.
std::string WholePage(const fs::path& outDir) {
    const std::string html = ReadWholeFile(outDir / "index.html");
    const std::string css = ReadWholeFile(outDir / "css/index.css");
    std::smatch id;
    if (!std::regex_search(html, id, std::regex("<div id=\"Lumivex(\\d)\"")))
        return "no bar in index.html";
    const std::string caption = html.find("ALPHA") != std::string::npos ? "ALPHA" : "BRAVO";
    const std::string breakpoint = caption == "ALPHA" ? "max-width: 480px" : "max-width: 700px";
    if ((id[1] == "1") != (caption == "ALPHA"))
        return "the markup's id does not go with its caption";
    if (css.find(".Lumivex" + id[1].str() + " ") == std::string::npos ||
        css.find(breakpoint) == std::string::npos)
        return "the stylesheet is another bar's";
    const std::regex named("(?:src|href)=\"([^\"#:]+)\"");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), named);
         it != std::sregex_iterator(); ++it) {
        if (!fs::is_regular_file(outDir / (*it)[1].str()))
            return "missing " + (*it)[1].str();
    }
    for (const auto& entry : fs::recursive_directory_iterator(outDir)) {
        if (entry.path().filename().string().find(".lumivex-publish-") != std::string::npos)
            return "a staging folder inside: " + entry.path().string();
    }
    return caption;
}

TEST_F(PublishSafety, AKilledPublishLeavesTheOldPageOrTheNewOneWhole) {
    const fs::path alpha = SaveBar("alpha.lvx", u"ALPHA", 480);
    const fs::path bravo = SaveBar("bravo.lvx", u"BRAVO", 700);
    ASSERT_EQ(Publish("alpha.lvx", "--id 1").status, 0);
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> delay(0, 40);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    int round = 0;
    for (; std::chrono::steady_clock::now() < end; ++round) {
        const bool useBravo = round % 2 == 0;
        const pid_t pid = StartPublish(useBravo ? bravo : alpha, Path("out"), useBravo ? 2 : 1);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        const std::string page = WholePage(Path("out"));
        ASSERT_TRUE(page == "ALPHA" || page == "BRAVO") << "after kill " << round << ": " << page;
    }
    // The next publish clears what the kills left beside OUTDIR.
    ASSERT_EQ(Publish("bravo.lvx", "--id 2").status, 0);
    EXPECT_EQ(WholePage(Path("out")), "BRAVO");
    EXPECT_TRUE(StagingLeftovers().empty());
}

TEST_F(PublishSafety, ParallelPublishesIntoOneFolderTakeTurns) {
    const fs::path alpha = SaveBar("alpha.lvx", u"ALPHA", 480);
    const fs::path bravo = SaveBar("bravo.lvx", u"BRAVO", 700);
    ASSERT_EQ(Publish("alpha.lvx", "--id 1").status, 0);
    for (int round = 0; round < 3; ++round) {
        std::vector<pid_t> running;
        for (int i = 0; i < 10; ++i) {
            const bool useBravo = (i + round) % 2 == 0;
            running.push_back(
                StartPublish(useBravo ? bravo : alpha, Path("out"), useBravo ? 2 : 1));
        }
        for (const pid_t pid : running) {
            ASSERT_GT(pid, 0);
            int status = 0;
            ::waitpid(pid, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        }
        const std::string page = WholePage(Path("out"));
        EXPECT_TRUE(page == "ALPHA" || page == "BRAVO") << "round " << round << ": " << page;
        EXPECT_TRUE(StagingLeftovers().empty());
    }
}
} // namespace
