// Publishing over an existing OUTDIR: the manifest of what publish wrote,
// files it did not write, links that lead out of OUTDIR, failures late in the
// work, and kills and parallel runs, which must always leave one whole page.
#include "host/BarFile.h"
#include "host/publish/PagePublisher.h"
#include "host/publish/StagedPage.h"
#include "module/CorvidaExtension.h"
#include "tests/ScratchFolder.h"
#include "tests/host/CliRun.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>

// StartPublish hands this to posix_spawn so that the child gets the test's own environment. POSIX
// leaves the declaration to the program.
extern char** environ;

namespace {
namespace fs = std::filesystem;

// Loads the module at the first call and keeps it until the program ends, so that bars made from
// it do not outlive the code they run on.
const LoadedModule& Module() {
    static const LoadedModule module(LUMIVEX_MODULE_PATH);
    return module;
}

// Every entry below a folder: a file by its bytes, a link by its target, a folder as "/".
using Tree = std::map<std::string, std::string>;

// Keys are paths relative to the folder, with forward slashes, so two snapshots taken at different
// times compare with ==. An empty folder has an entry of its own, which makes its loss or arrival
// visible too.
Tree Snapshot(const fs::path& folder) {
    Tree tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).generic_string();
        // Links are asked about first, because is_directory follows them and would take a link to
        // a folder for a folder. The iterator does not enter linked folders, so what lies behind a
        // link is not part of the snapshot.
        if (entry.is_symlink())
            tree[name] = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_directory())
            tree[name] = "/";
        else
            tree[name] = ReadWholeFile(entry.path());
    }
    return tree;
}

// Bars are saved straight through the module and published by the real command into "out". Most
// checks then compare snapshots of OUTDIR, look for staging folders beside it, or ask WholePage
// whether the result belongs to one bar.
class PublishSafety : public ScratchFolderTest {
protected:
    PublishSafety() : ScratchFolderTest("safety") {}

    // The single quotes carry blanks in the scratch path through the shell. A name that holds a
    // single quote itself would end the quoting early, so do not use one.
    std::string Arg(const std::string& name) const { return "'" + Path(name).string() + "'"; }
    void Write(const std::string& name, const std::string& bytes) const {
        // ofstream creates no folders, so the parents come first; tests can then name a nested
        // file directly.
        fs::create_directories(Path(name).parent_path());
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    // A bar whose first button reads `caption`, folding at `breakpoint`.
    fs::path SaveBar(const std::string& name, const std::u16string& caption, int breakpoint,
                     bool icon = false) const {
        auto bar = Module().CreateObject();
        bar->m_aButtons[0].m_strText = caption.c_str();
        bar->m_nBreakpoint = breakpoint;
        // A bar with an icon makes the page need fonts/ and css/font-awesome.min.css, and one
        // without does not. Tests switch between the two to make files of the page appear and
        // disappear.
        if (icon)
            bar->m_aButtons[1].m_strIcon = u"home";
        SaveBarFile(*bar, Path(name));
        return Path(name);
    }
    // Options such as "--force" or "--id 2" go in `extra`, after the two paths.
    CliResult Publish(const std::string& bar, const std::string& extra = "") const {
        return RunCli("publish " + Arg(bar) + " " + Arg("out") + " " + extra);
    }
    // Names in the parent folder that a publish left beside OUTDIR.
    std::vector<std::string> StagingLeftovers() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir)) {
            const std::string name = entry.path().filename().string();
            // The mark is searched for anywhere in the name because OUTDIR's own name stands
            // before it, as in ".out.lumivex-publish-0123456789abcdef". The entries are those
            // directly in the scratch folder; the inside of OUTDIR is checked elsewhere.
            if (name.find(".lumivex-publish-") != std::string::npos)
                names.push_back(name);
        }
        return names;
    }
};

// A refusal is exit status 1, nothing on standard output, and exactly one line that starts with
// "lumivex: ". Counting line breaks means that a warning printed beside the error fails the test
// as well.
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
    // The manifest holds one path a line, relative to OUTDIR.
    const std::vector<std::string> withIcons = Lines(ReadWholeFile(Path("out/.lumivex-published")));
    EXPECT_NE(std::find(withIcons.begin(), withIcons.end(), "fonts/fontawesome-webfont.ttf"),
              withIcons.end());
    for (const std::string& file : withIcons)
        EXPECT_TRUE(fs::is_regular_file(Path("out") / file)) << file;

    // The user's own files, one of them in a folder the page uses too.
    Write("out/notes.txt", "mine");
    // css/ then holds a file of the page that must go and one of the user's that must stay, so the
    // folder itself has to survive, while fonts/ is left empty and goes.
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
    // The list is compared whole: it is sorted, holds the files of this publish and no earlier
    // one, and does not name the manifest itself. The user's files are absent, which is what
    // protects them from the next publish.
    EXPECT_EQ(plain, (std::vector<std::string>{"css/index.css", "index.html", "js/collapse.js",
                                               "js/dropdown.js", "js/jquery-1.11.1.min.js"}));
    EXPECT_TRUE(StagingLeftovers().empty());
}

TEST_F(PublishSafety, AFileThePageWouldOverwriteButDidNotWriteIsRefusedUnlessForced) {
    SaveBar("bar.lvx", u"BAR", 480);
    Write("out/index.html", "<p>my own page</p>");
    Write("out/js/app.js", "mine();");
    // There is no manifest in OUTDIR yet, so index.html counts as somebody else's although it has
    // the name of a page file.
    const Tree before = Snapshot(Path("out"));
    ExpectRefused(Publish("bar.lvx"),
                  Path("out/index.html").string() + " is not a file lumivex published");
    EXPECT_EQ(Snapshot(Path("out")), before);
    EXPECT_TRUE(StagingLeftovers().empty());

    const CliResult forced = Publish("bar.lvx", "--force");
    ASSERT_EQ(forced.status, 0) << forced.err;
    EXPECT_NE(ReadWholeFile(Path("out/index.html")).find("BAR"), std::string::npos);
    // --force gives leave to replace the files that the page writes, not to clear the folders it
    // uses.
    EXPECT_EQ(ReadWholeFile(Path("out/js/app.js")), "mine();");
    // Once published, the page's files are its own: no --force the next time.
    EXPECT_EQ(Publish("bar.lvx").status, 0);
}

// --force does not reach this far: each case is published with it and must still be refused, with
// OUTDIR and the link's target unchanged.
TEST_F(PublishSafety, NothingIsWrittenThroughALinkOrOverAFolderTheUserHas) {
    SaveBar("bar.lvx", u"BAR", 480);
    ASSERT_EQ(Publish("bar.lvx").status, 0);
    fs::create_directories(Path("elsewhere"));
    Write("elsewhere/theirs.txt", "not the page's");

    struct Case {
        const char* what;
        // Runs after a fresh publish, so each arrangement starts from a complete page and changes
        // one thing in it.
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
        // The last case left OUTDIR in a state that publish refuses, so the folder is made anew.
        fs::remove_all(Path("out"));
        ASSERT_EQ(Publish("bar.lvx").status, 0);
        c.arrange();
        // Taken after the arrangement, since it is the arranged state that the refused publish has
        // to preserve.
        const Tree before = Snapshot(Path("out"));
        const Tree elsewhere = Snapshot(Path("elsewhere"));
        ExpectRefused(Publish("bar.lvx", "--force"), c.mentions);
        EXPECT_EQ(Snapshot(Path("out")), before);
        // Would show a script that had been written through the link out/js.
        EXPECT_EQ(Snapshot(Path("elsewhere")), elsewhere);
    }

    // A link the page does not write into is the user's, and stays a link.
    fs::remove_all(Path("out"));
    ASSERT_EQ(Publish("bar.lvx").status, 0);
    // js/ was refused because the page writes into it; docs/ is no folder of the page, so the same
    // kind of link is carried over.
    fs::create_directory_symlink(Path("elsewhere"), Path("out/docs"));
    ASSERT_EQ(Publish("bar.lvx").status, 0);
    EXPECT_TRUE(fs::is_symlink(Path("out/docs")));
    EXPECT_EQ(ReadWholeFile(Path("out/docs/theirs.txt")), "not the page's");
}

TEST_F(PublishSafety, AWriteCutShortFailsThePublishNamingTheFileAndChangesNothing) {
    // 1536 * 1024 = 1572864 bytes, the total that the message about the cut copy must give, and
    // far more than one of the page's own files needs.
    Write("files/price-list.pdf", std::string(1536 * 1024, 'p'));
    auto bar = Module().CreateObject();
    bar->m_aButtons[1].m_aItems[0].m_strURL =
        FromUtf8("file://" + Path("files/price-list.pdf").string());
    SaveBarFile(*bar, Path("bar.lvx"));
    SaveBar("old.lvx", u"OLD", 480);
    // An older page is in place first, so that "changes nothing" has something to be measured
    // against.
    ASSERT_EQ(Publish("old.lvx").status, 0);
    const Tree before = Snapshot(Path("out"));

    // A file size limit cuts the write short; the signal it raises is ignored.
    struct Case {
        int limitKiB;
        std::string mentions;
        std::string reason; // how much of the file arrived depends on the copy's blocks
    };
    // The higher limit lets the page's own files through and stops the large linked one; the lower
    // limit already stops the bar's first script. Between them they cover a failure while copying
    // and one while writing generated files.
    const Case cases[] = {
        {1024,
         "cannot copy the linked file " + Path("files/price-list.pdf").string() +
             " to price-list.pdf: ",
         " of 1572864 bytes were written\n"},
        {4, "cannot write the bar's script js/collapse.js", ""}, // the bar's first file, 6 KB
    };
    for (const Case& c : cases) {
        // Exceeding the limit raises SIGXFSZ, which by default ends the process. An ignored signal
        // stays ignored across exec, so the write fails with an error that publish can report.
        // exec also makes the shell's exit status that of publish.
        const CliResult limited = RunShell("ulimit -f " + std::to_string(c.limitKiB) +
                                           "; trap '' XFSZ; exec " LUMIVEX_CLI_PATH " publish " +
                                           Arg("bar.lvx") + " " + Arg("out"));
        ExpectRefused(limited, c.mentions);
        EXPECT_NE(limited.err.find(c.reason), std::string::npos) << limited.err;
        EXPECT_EQ(Snapshot(Path("out")), before);
        EXPECT_TRUE(StagingLeftovers().empty());
    }

    // The same bar without a limit goes through, so the failures above came from the limit and
    // left nothing that blocks a later publish.
    ASSERT_EQ(Publish("bar.lvx").status, 0);
    EXPECT_EQ(fs::file_size(Path("out/price-list.pdf")), 1536u * 1024u);
}

TEST_F(PublishSafety, StagingFoldersOfKilledPublishesAreRemovedAndNeverPublished) {
    SaveBar("bar.lvx", u"BAR", 480);
    ASSERT_EQ(Publish("bar.lvx").status, 0);
    // Four leftovers are planted: a staging folder beside OUTDIR, one inside it, one of a publish
    // into a nested folder, and a temporary file of a single write. The first lies in the parent
    // folder and is looked for by StagingLeftovers, the rest by the loop over the snapshot.
    Write(".out.lumivex-publish-0123456789abcdef/index.html", "killed midway");
    Write("out/.lumivex-publish-4242/index.html", "an older version's staging folder");
    Write("out/blog/.blog.lumivex-publish-0123456789abcdef/index.html", "a nested publish's");
    Write("out/.index.html.lumivex-tmp-0123456789abcdef", "a killed write");
    ASSERT_EQ(Publish("bar.lvx").status, 0);
    EXPECT_TRUE(StagingLeftovers().empty());
    // Folders have keys in the snapshot too, so a staging folder that was emptied but not removed
    // would still be found.
    for (const auto& [name, bytes] : Snapshot(Path("out"))) {
        EXPECT_EQ(name.find(".lumivex-publish-"), std::string::npos) << name;
        EXPECT_EQ(name.find(".lumivex-tmp-"), std::string::npos) << name;
    }
}

// Works on StagedPage directly, because the switch mode is chosen here by hand. The order is the
// one the class is used in: construct, Write each file, then Commit once.
TEST_F(PublishSafety, WithoutTheExchangeThePageIsPutInPlaceFileByFile) {
    Write("out/notes.txt", "mine");
    Write("out/old/page-file.js", "from the last publish");
    // A manifest made by hand with three kinds of line: a file to remove, one that is not there
    // yet, and one that leads out of OUTDIR. The last must not be followed, or outside.txt would
    // be deleted.
    Write("out/.lumivex-published", "old/page-file.js\nindex.html\n../outside.txt\n");
    Write("outside.txt", "never touched");
    std::vector<std::string> warnings;
    {
        // The inner block ends the object's life before the checks, so its clean-up is part of
        // what StagingLeftovers judges.
        StagedPage staged(Path("out"), "index.html", false);
        staged.Write("index.html", "new page");
        staged.Write("css/index.css", "new style");
        staged.Commit(warnings, SwitchMode::InPlace);
    }
    EXPECT_TRUE(warnings.empty());
    const Tree after = Snapshot(Path("out"));
    EXPECT_EQ(after.at("index.html"), "new page");
    EXPECT_EQ(after.at("css/index.css"), "new style");
    EXPECT_EQ(after.at("notes.txt"), "mine");
    EXPECT_EQ(after.count("old/page-file.js"), 0u);
    // The new manifest names the two files just written and has dropped all the rest of the old
    // one.
    EXPECT_EQ(after.at(".lumivex-published"), "css/index.css\nindex.html\n");
    EXPECT_EQ(ReadWholeFile(Path("outside.txt")), "never touched");
    EXPECT_TRUE(StagingLeftovers().empty());
}

// Starts `lumivex publish BAR OUTDIR --id ID` with its output thrown away,
// in the folder `cwd` when one is given.
pid_t StartPublish(const fs::path& bar, const fs::path& outDir, int id, const fs::path& cwd = {}) {
    // Returns at once with the child's process id, or -1 when it could not be started. The caller
    // has to wait for the child with waitpid, or it stays behind as a zombie.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Nobody reads the child's output, and many children run at once, so both streams go to
    // /dev/null.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (!cwd.empty())
        posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    // argv takes pointers to writable characters, so each argument is a named string that lives
    // until posix_spawn has returned.
    std::string cli = LUMIVEX_CLI_PATH;
    std::string verb = "publish";
    std::string barArg = bar.string();
    std::string outArg = outDir.string();
    std::string idOption = "--id";
    std::string idArg = std::to_string(id);
    char* argv[] = {cli.data(),      verb.data(),  barArg.data(), outArg.data(),
                    idOption.data(), idArg.data(), nullptr};
    pid_t pid = -1;
    // posix_spawn gives back an error number and leaves errno out of it; 0 means that the child
    // was started.
    const int spawned = posix_spawn(&pid, cli.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

// The page in OUTDIR is one bar's: the caption, the object id of the markup
// and the stylesheet's breakpoint agree, every file the page names is there
// and no staging folder is inside. Returns the caption, or what is wrong.
std::string WholePage(const fs::path& outDir) {
    // Relies on a fixed pairing that the callers must keep: ALPHA goes with --id 1 and breakpoint
    // 480, BRAVO with --id 2 and breakpoint 700. A page mixed from two publishes breaks the
    // pairing somewhere, for example BRAVO's markup beside a stylesheet with "max-width: 480px".
    const std::string html = ReadWholeFile(outDir / "index.html");
    const std::string css = ReadWholeFile(outDir / "css/index.css");
    std::smatch id;
    if (!std::regex_search(html, id, std::regex("<div id=\"Lumivex(\\d)\"")))
        return "no bar in index.html";
    const std::string caption = html.find("ALPHA") != std::string::npos ? "ALPHA" : "BRAVO";
    const std::string breakpoint = caption == "ALPHA" ? "max-width: 480px" : "max-width: 700px";
    // Two yes-or-no answers are compared, so both mixtures are caught: id 1 with BRAVO, and
    // another id with ALPHA.
    if ((id[1] == "1") != (caption == "ALPHA"))
        return "the markup's id does not go with its caption";
    // The blank after the number ends the class name, so that ".Lumivex1" is not found inside a
    // longer one such as ".Lumivex12".
    if (css.find(".Lumivex" + id[1].str() + " ") == std::string::npos ||
        css.find(breakpoint) == std::string::npos)
        return "the stylesheet is another bar's";
    // Values with a '#' or a ':' are left out, which skips anchors, web addresses and javascript:
    // links. What remains are relative paths, which must be files below OUTDIR.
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

// Runs publishes for two seconds and kills each after a random delay, so the kills fall at many
// different points of the work. After each kill either page will do, as long as it is whole.
TEST_F(PublishSafety, AKilledPublishLeavesTheOldPageOrTheNewOneWhole) {
    const fs::path alpha = SaveBar("alpha.lvx", u"ALPHA", 480);
    const fs::path bravo = SaveBar("bravo.lvx", u"BRAVO", 700);
    ASSERT_EQ(Publish("alpha.lvx", "--id 1").status, 0);
    // A fixed seed gives the same row of delays in each run, though what a kill hits still depends
    // on the machine.
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> delay(0, 40);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    int round = 0;
    for (; std::chrono::steady_clock::now() < end; ++round) {
        // Alternating the bars makes each publish write a page of the other id and breakpoint, so
        // a half-done switch cannot pass for a finished one.
        const bool useBravo = round % 2 == 0;
        const pid_t pid = StartPublish(useBravo ? bravo : alpha, Path("out"), useBravo ? 2 : 1);
        // Must be checked before the kill: a process id of -1 would send SIGKILL to every process
        // the test is allowed to signal.
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
        ::kill(pid, SIGKILL);
        // SIGKILL takes effect at some later moment; after waitpid the child is surely gone and no
        // longer writes while the page is read.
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

// Thirty publishes in three batches of ten. All must exit with 0, so one that finds OUTDIR busy
// has to wait and may not give up.
TEST_F(PublishSafety, ParallelPublishesIntoOneFolderTakeTurns) {
    const fs::path alpha = SaveBar("alpha.lvx", u"ALPHA", 480);
    const fs::path bravo = SaveBar("bravo.lvx", u"BRAVO", 700);
    ASSERT_EQ(Publish("alpha.lvx", "--id 1").status, 0);
    for (int round = 0; round < 3; ++round) {
        std::vector<pid_t> running;
        for (int i = 0; i < 10; ++i) {
            // Five of each bar run in a round, and adding the round number changes which of them
            // is started first.
            const bool useBravo = (i + round) % 2 == 0;
            running.push_back(
                StartPublish(useBravo ? bravo : alpha, Path("out"), useBravo ? 2 : 1));
        }
        // All ten are waited for before the page is read. Which bar came last is not known, so
        // either caption is right.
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

// The kinds of entries a page may find beside it, and whether each kept its
// identity: owner, mode and inode, and for a link its target.
struct Identity {
    // The mode includes the type bits, which is how the test below tells a folder from other
    // entries.
    uid_t owner;
    mode_t mode;
    ino_t inode;
    bool operator==(const Identity&) const = default;
};

// lstat looks at a link itself and not at its target. A path that cannot be read gives a marker
// with inode 0 instead of ending the test, and the later comparison with a real entry then fails.
Identity IdentityOf(const fs::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return {static_cast<uid_t>(-1), 0, 0};
    return {info.st_uid, info.st_mode, info.st_ino};
}

// The same quoting as Arg, for paths that are already complete. It too cannot take a path with a
// single quote in it.
std::string ShellQuoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// The mounts are made by a script under `unshare -m`, in a mount namespace of its own, so they
// vanish with the script's shell and the rest of the machine does not see them. Where that is not
// permitted the test is skipped.
TEST_F(PublishSafety, MountsInsideOrAtOutDirAreLeftExactlyAsTheyAre) {
    if (RunShell("unshare -m true").status != 0)
        GTEST_SKIP() << "this machine does not let the tests make a mount namespace";
    SaveBar("icons.lvx", u"ICONS", 480, true);
    SaveBar("plain.lvx", u"PLAIN", 480);
    const std::string cli = LUMIVEX_CLI_PATH;
    const std::string out = ShellQuoted(Path("out"));
    const std::string elsewhere = ShellQuoted(Path("elsewhere"));
    struct Case {
        const char* what;
        std::string mount;   // made after a first publish, inside the namespace
        std::string checked; // the folder whose contents must stay
    };
    // The first bind mount comes from the same disk, so it has the same device number as OUTDIR
    // and comparing device numbers would not reveal it. The last two make OUTDIR itself the mount
    // point, which cannot be renamed away or exchanged while it is mounted.
    const Case cases[] = {
        {"a folder of the same disk bound inside OUTDIR",
         "mkdir " + out + "/media && mount --bind " + elsewhere + " " + out + "/media",
         out + "/media"},
        {"a tmpfs inside OUTDIR",
         "mkdir " + out + "/scratch && mount -t tmpfs tmpfs " + out + "/scratch && echo keep > " +
             out + "/scratch/keep.txt",
         out + "/scratch"},
        {"OUTDIR bound onto itself",
         "mount --bind " + out + " " + out + " && echo keep > " + out + "/keep.txt", out},
        {"OUTDIR a tmpfs", "mount -t tmpfs tmpfs " + out + " && echo keep > " + out + "/keep.txt",
         out},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both folders are made anew, as a bind mount writes through to the real folder and
        // keep.txt stays behind after the namespace is gone.
        fs::remove_all(Path("out"));
        fs::remove_all(Path("elsewhere"));
        Write("elsewhere/keep.txt", "keep\n");
        // Publish, mount, publish with icons and without (the fonts come and
        // go), then report what the mount holds and what is left beside OUTDIR.
        const std::string script =
            cli + " publish " + Arg("plain.lvx") + " " + out + " >/dev/null\n" + c.mount +
            " || exit 3\n" + cli + " publish " + Arg("icons.lvx") + " " + out +
            "; echo \"icons $?\"\n" + cli + " publish " + Arg("plain.lvx") + " " + out +
            "; echo \"plain $?\"\n" + "mountpoint -q " + c.checked + " && echo mounted\n" + "cat " +
            c.checked + "/keep.txt\n" + "grep -c PLAIN " + out + "/index.html\n" + "test -e " +
            out + "/fonts || echo 'no fonts'\n" + "ls -A " + ShellQuoted(m_dir) + " " + out +
            " | grep -c lumivex-publish- || true\n";
        // The script is written out and closed in this statement, before the shell opens it.
        std::ofstream(Path("script.sh")) << script;
        const CliResult result = RunShell("unshare -m sh " + Arg("script.sh"));
        // Status 3 is the script's own sign that the mount command failed, which tells a machine
        // without the right from a publish that went wrong.
        if (result.status == 3)
            GTEST_SKIP() << "mounting is not allowed here: " << result.err;
        EXPECT_EQ(result.err, "");
        // Read in order: each publish prints the page's path and its status line, then come the
        // mount still being there, the contents of keep.txt, one line with PLAIN, no fonts folder
        // and no staging folder. The first publish is silent. grep -c exits with 1 on a count of
        // zero, hence the "|| true" in the script.
        EXPECT_EQ(result.out, Path("out/index.html").string() + "\nicons 0\n" +
                                  Path("out/index.html").string() +
                                  "\nplain 0\nmounted\nkeep\n1\nno fonts\n0\n");
        EXPECT_EQ(ReadWholeFile(Path("elsewhere/keep.txt")), "keep\n");
    }

    // A mount where the page writes is refused, and stays as it was.
    fs::remove_all(Path("out"));
    const std::string script = cli + " publish " + Arg("plain.lvx") + " " + out +
                               " >/dev/null\nmount --bind " + elsewhere + " " + out +
                               "/js || exit 3\n" + cli + " publish " + Arg("plain.lvx") + " " +
                               out + "; echo \"status $?\"\nls " + elsewhere + "\n";
    std::ofstream(Path("script.sh")) << script;
    // The listing of the bound folder must show keep.txt alone, so no script was written through
    // the mount before the refusal.
    const CliResult refused = RunShell("unshare -m sh " + Arg("script.sh"));
    EXPECT_EQ(refused.out, "status 1\nkeep.txt\n");
    EXPECT_EQ(refused.err, "lumivex: " + Path("out/js").string() +
                               " is a mount point; publish writes only on the file system of " +
                               Path("out").string() + "\n");
}

// Publishes alpha and then bravo into a folder with entries of several owners and kinds. The
// entries must come through both publishes, and the page must still end up whole.
TEST_F(PublishSafety, AnotherUsersFilesInOutDirKeepTheirOwnerModeAndInode) {
    if (::geteuid() != 0 || RunShell("command -v setpriv").status != 0)
        GTEST_SKIP()
            << "needs root to make the other user's files and setpriv to publish as nobody";
    // The same number is written out in the setpriv command below; change both together.
    constexpr uid_t kNobody = 65534;
    SaveBar("alpha.lvx", u"ALPHA", 480, true);
    SaveBar("bravo.lvx", u"BRAVO", 700);
    struct Case {
        const char* what;
        std::string parent;
        bool parentWritable;
        uid_t publisher;
    };
    // In the first case nobody owns OUTDIR but not its parent, so nothing can be created beside
    // it. The second gives the parent away too. In the third root publishes and the foreign file
    // belongs to nobody.
    const Case cases[] = {
        {"a parent the publisher may not write, as /var/www", "www", false, kNobody},
        {"a parent of the publisher's own", "home", true, kNobody},
        {"root publishing beside nobody's file", "root", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path parent = Path(c.parent);
        const fs::path out = parent / "html";
        fs::create_directories(out);
        if (c.parentWritable) {
            ASSERT_EQ(::chown(parent.c_str(), c.publisher, c.publisher), 0);
        }
        ASSERT_EQ(::chown(out.c_str(), c.publisher, c.publisher), 0);
        // Root's read-only folder, another user's unreadable file, the
        // publisher's FIFO and socket.
        fs::create_directories(out / "readonly");
        std::ofstream(out / "readonly/inside.txt") << "root's";
        ::chmod((out / "readonly").c_str(), 0555);
        std::ofstream(out / "secret.txt") << "root's secret";
        ::chmod((out / "secret.txt").c_str(), 0600);
        // Chosen so that secret.txt does not belong to the publisher. With mode 0600 a publisher
        // other than root cannot read it, so it cannot be kept by copying.
        const uid_t other = c.publisher == 0 ? kNobody : 0;
        ASSERT_EQ(::chown((out / "secret.txt").c_str(), other, other), 0);
        ASSERT_EQ(::mkfifo((out / "pipe").c_str(), 0640), 0);
        // Binding the socket creates its entry in the folder, and the entry stays after the socket
        // is closed; no one has to listen.
        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string socketPath = (out / "sock").string();
        // sun_path is an array of fixed size. Strictly less leaves room for the terminating zero,
        // which is there because the address starts out zeroed.
        ASSERT_LT(socketPath.size(), sizeof address.sun_path);
        std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
        ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(listener);
        for (const char* own : {"pipe", "sock"}) {
            // The test runs as root, so both entries were made as root's and are handed over to
            // the publisher.
            ASSERT_EQ(::lchown((out / own).c_str(), c.publisher, c.publisher), 0);
        }
        const char* entries[] = {"readonly", "readonly/inside.txt", "secret.txt", "pipe", "sock"};
        std::map<std::string, Identity> before;
        for (const char* entry : entries)
            before[entry] = IdentityOf(out / entry);

        for (const auto& [bar, id] : {std::pair{"alpha.lvx", "1"}, std::pair{"bravo.lvx", "2"}}) {
            // setpriv drops the user, the group and the extra groups; with root's groups left, the
            // command could still have rights that nobody lacks.
            const std::string as =
                c.publisher == 0 ? "" : "setpriv --reuid=65534 --regid=65534 --clear-groups ";
            const CliResult result = RunShell(as + LUMIVEX_CLI_PATH " publish " + Arg(bar) + " " +
                                              ShellQuoted(out) + " --id " + id);
            EXPECT_EQ(result.status, 0) << bar << ": " << result.err;
            EXPECT_EQ(result.out, (out / "index.html").string() + "\n");
        }
        EXPECT_EQ(WholePage(out), "BRAVO");
        EXPECT_FALSE(fs::exists(out / "fonts")); // alpha's icons went with it
        for (const char* entry : entries) {
            // A folder brought along by the switch is a new one, of the same owner and mode.
            const Identity now = IdentityOf(out / entry);
            // A folder may come back with another inode, so owner and mode are compared alone. For
            // the others the inode counts as well: a copy with equal bytes would not pass, and the
            // entry must have been left in place, moved or linked.
            if (S_ISDIR(before[entry].mode)) {
                EXPECT_EQ(now.owner, before[entry].owner) << entry;
                EXPECT_EQ(now.mode, before[entry].mode) << entry;
            } else {
                EXPECT_EQ(now, before[entry]) << entry;
            }
        }
        EXPECT_EQ(ReadWholeFile(out / "secret.txt"), "root's secret");
        // html must be the one entry of the parent, so neither a staging folder nor any other
        // helper file is left there.
        for (const auto& entry : fs::directory_iterator(parent))
            EXPECT_EQ(entry.path().filename(), "html");
        for (const auto& entry : fs::directory_iterator(out)) {
            const std::string name = entry.path().filename().string();
            EXPECT_EQ(name.find(".lumivex-publish-"), std::string::npos) << name;
            EXPECT_EQ(name.find(".lumivex-tmp-"), std::string::npos) << name;
        }
        ::chmod((out / "readonly").c_str(), 0755);
    }
}

// The site's OUTDIR contains the blog's, so replacing the site while the blog is being published
// could bring back the blog's old page or lose the new one.
TEST_F(PublishSafety, PublishesIntoNestedFoldersTakeTurns) {
    const fs::path alpha = SaveBar("alpha.lvx", u"ALPHA", 480);
    const fs::path bravo = SaveBar("bravo.lvx", u"BRAVO", 700);
    const fs::path site = Path("site");
    const fs::path blog = Path("site/blog");
    ASSERT_EQ(RunCli("publish " + Arg("alpha.lvx") + " " + Arg("site")).status, 0);
    // The choices below repeat every 2, 3 and 4 rounds; 12 is the first number that all three
    // divide, so the whole pattern is run through once.
    for (int round = 0; round < 12; ++round) {
        // The blog's page before the round, and the one its publish reports.
        const bool blogBravo = round % 2 == 0;
        // This publish is finished before the two parallel ones start, and it is of the bar that
        // the parallel blog publish does not use. The blog's caption afterwards therefore tells
        // whether that publish survived.
        ASSERT_EQ(RunCli("publish " + Arg(blogBravo ? "alpha.lvx" : "bravo.lvx") + " " +
                         Arg("site/blog") + (blogBravo ? " --id 1" : " --id 2"))
                      .status,
                  0);
        const bool siteFirst = round % 3 != 0;
        std::vector<pid_t> running;
        // A lambda, so that the same start can come before or after the blog's, as siteFirst says.
        auto startSite = [&] {
            running.push_back(
                StartPublish(round % 4 < 2 ? alpha : bravo, site, round % 4 < 2 ? 1 : 2));
        };
        if (siteFirst)
            startSite();
        running.push_back(StartPublish(blogBravo ? bravo : alpha, blog, blogBravo ? 2 : 1));
        if (!siteFirst)
            startSite();
        for (const pid_t pid : running) {
            ASSERT_GT(pid, 0);
            int status = 0;
            ::waitpid(pid, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        }
        // The blog has just one right answer here, while for the site either whole page is
        // accepted.
        EXPECT_EQ(WholePage(blog), blogBravo ? "BRAVO" : "ALPHA") << "round " << round;
        const std::string sitePage = WholePage(site);
        EXPECT_TRUE(sitePage == "ALPHA" || sitePage == "BRAVO")
            << "round " << round << ": " << sitePage;
    }
    EXPECT_TRUE(StagingLeftovers().empty());
}

// A shell stays in the folder it entered, even when that folder is renamed or replaced. If publish
// exchanged OUTDIR for a new folder, the shell would be left in the old one, without the new page.
TEST_F(PublishSafety, PublishingIntoTheCurrentFolderOrAParentLeavesTheShellWhereItWas) {
    SaveBar("bar.lvx", u"BAR", 480);
    struct Case {
        const char* cwd;
        std::string outDir;
    };
    const Case cases[] = {
        {"out", "."},
        {"out/sub", ".."},
        {"out", Path("out").string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cwd) + " " + c.outDir);
        fs::remove_all(Path("out"));
        Write(std::string(c.cwd) + "/here.txt", "the shell's folder");
        // The first round publishes into a folder that has no page yet, the second over a page
        // that is already there.
        for (int time = 0; time < 2; ++time) {
            // The shell goes on in its folder, which still holds its file.
            const CliResult result =
                RunShell("cd " + Arg(c.cwd) + " && " LUMIVEX_CLI_PATH " publish " + Arg("bar.lvx") +
                         " '" + c.outDir + "' && cat here.txt");
            EXPECT_EQ(result.status, 0) << result.err;
            EXPECT_EQ(result.out, Path("out/index.html").string() + "\nthe shell's folder");
        }
        EXPECT_NE(ReadWholeFile(Path("out/index.html")).find("BAR"), std::string::npos);
        EXPECT_TRUE(StagingLeftovers().empty());
    }
}

TEST_F(PublishSafety, AKilledPublishInPlaceIsCompletedByTheNextPublish) {
    // Publishing from inside OUTDIR writes the page in place.
    const fs::path alpha = SaveBar("alpha.lvx", u"ALPHA", 480, true);
    const fs::path bravo = SaveBar("bravo.lvx", u"BRAVO", 700);
    // A whole page is in place before the first kill, so each interrupted publish starts from a
    // complete one with its manifest.
    ASSERT_EQ(Publish("alpha.lvx", "--id 1").status, 0);
    Write("out/notes.txt", "mine");
    std::mt19937 random(20261225);
    std::uniform_int_distribution<int> delay(0, 40);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (int round = 0; std::chrono::steady_clock::now() < end; ++round) {
        // The killed bar changes every round and nextBravo every second round, so four rounds give
        // all four pairings: the next publish finishes the interrupted bar or replaces it with the
        // other.
        const bool killBravo = round % 2 == 0;
        // The last argument starts the child inside OUTDIR, which makes it publish in place.
        const pid_t pid =
            StartPublish(killBravo ? bravo : alpha, Path("out"), killBravo ? 2 : 1, Path("out"));
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        // The next publish, of either bar, finds nothing it refuses and leaves one whole page.
        const bool nextBravo = (round / 2) % 2 == 0;
        const CliResult next = RunShell("cd " + Arg("out") + " && " LUMIVEX_CLI_PATH " publish " +
                                        Arg(nextBravo ? "bravo.lvx" : "alpha.lvx") + " . --id " +
                                        (nextBravo ? "2" : "1"));
        ASSERT_EQ(next.status, 0) << "after kill " << round << ": " << next.err;
        ASSERT_EQ(WholePage(Path("out")), nextBravo ? "BRAVO" : "ALPHA") << "after kill " << round;
        // A set is sorted, as the manifest is, so the two can be compared directly. After the
        // manifest and the user's notes are taken out, the files on disk and the listed ones must
        // be equal: nothing left over from the kill, and nothing listed that is missing.
        std::set<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(Path("out"))) {
            if (entry.is_regular_file())
                files.insert(fs::relative(entry.path(), Path("out")).generic_string());
        }
        files.erase(".lumivex-published");
        files.erase("notes.txt");
        const std::vector<std::string> listed =
            Lines(ReadWholeFile(Path("out/.lumivex-published")));
        ASSERT_EQ(std::vector<std::string>(files.begin(), files.end()), listed)
            << "after kill " << round;
        // Only alpha has an icon, so the fonts folder must be there after alpha and gone after
        // bravo, whichever was killed.
        ASSERT_EQ(fs::exists(Path("out/fonts")), !nextBravo) << "after kill " << round;
    }
    EXPECT_EQ(ReadWholeFile(Path("out/notes.txt")), "mine");
}

TEST_F(PublishSafety, AnOutDirWithALongNameIsPublished) {
    SaveBar("bar.lvx", u"BAR", 480);
    // A staging name of the form ".NAME.lumivex-publish-" with 16 hex digits adds 1 + 17 + 16 = 34
    // characters. 221 + 34 = 255 just fits the usual limit for a file name, 222 is the first
    // length that does not, and 255 leaves no room for any addition.
    for (const std::size_t length : {221U, 222U, 240U, 255U}) {
        SCOPED_TRACE(length);
        // Two long names that start alike do not share their staging folders.
        const std::string name = std::string(length - 1, 'n') + std::to_string(length % 10);
        // The second publish meets an existing page, so the long name is tried both for a new
        // OUTDIR and for a replaced one.
        for (int time = 0; time < 2; ++time) {
            const CliResult result = RunCli("publish " + Arg("bar.lvx") + " " + Arg(name));
            EXPECT_EQ(result.status, 0) << result.err;
        }
        EXPECT_NE(ReadWholeFile(Path(name) / "index.html").find("BAR"), std::string::npos);
        EXPECT_TRUE(StagingLeftovers().empty());
    }
}

// The two bars differ in their caption alone, so the scripts have equal bytes and index.html does
// not. An equal inode shows that a script was carried over as the same file and not written again.
TEST_F(PublishSafety, ARepublishLinksTheOldPagesUnchangedFilesAndWritesTheChangedOnes) {
    SaveBar("old.lvx", u"OLD", 480);
    SaveBar("new.lvx", u"NEW", 480);
    ASSERT_EQ(Publish("old.lvx").status, 0);
    const Identity jquery = IdentityOf(Path("out/js/jquery-1.11.1.min.js"));
    const Identity collapse = IdentityOf(Path("out/js/collapse.js"));
    const Identity page = IdentityOf(Path("out/index.html"));
    ASSERT_EQ(Publish("new.lvx").status, 0);
    EXPECT_EQ(IdentityOf(Path("out/js/jquery-1.11.1.min.js")), jquery);
    EXPECT_EQ(IdentityOf(Path("out/js/collapse.js")), collapse);
    // A new inode means that the changed page was written as a new file; writing into the old one
    // would also alter whatever else is linked to it.
    EXPECT_NE(IdentityOf(Path("out/index.html")).inode, page.inode);
    EXPECT_NE(ReadWholeFile(Path("out/index.html")).find("NEW"), std::string::npos);
}
} // namespace
