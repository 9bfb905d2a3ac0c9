// What the lumivex command tells a user: a bar never replaced by accident,
// warnings about menu settings that never show, and messages that name what
// is wrong and why.
#include "platform/base/FileIO.h"
#include "tests/ScratchFolder.h"
#include "tests/host/CliRun.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The tests run the built command and compare its exit status, its output and the files it leaves.
// Where they need a bar or the expected bytes of one, they take it from DefaultBar, so `new` is
// the reference for the others.
class CliMessages : public ScratchFolderTest {
protected:
    CliMessages() : ScratchFolderTest("messages") {}

    // Makes the bar at the first call in a test and reads the same file at later ones, so tests
    // may call it freely inside loops. The check is an EXPECT because a fatal ASSERT can stand
    // only in a function that returns void.
    std::string DefaultBar() const {
        const std::string file = PathText("default.lvx");
        if (!fs::exists(file)) {
            EXPECT_EQ(RunCli("new " + file).status, 0);
        }
        return ReadWholeFile(file);
    }
};

TEST_F(CliMessages, NewRefusesToReplaceAnythingUnlessForced) {
    Write("bar.lvx", "a bar of mine");
    fs::create_directories(PathText("folder.lvx"));
    // The link points to nothing, so fs::exists, which follows links, would say the name is free.
    // The command must look at the link itself.
    fs::create_symlink(PathText("nowhere.lvx"), PathText("link.lvx"));
    for (const char* name : {"bar.lvx", "folder.lvx", "link.lvx"}) {
        const CliResult result = RunCli("new " + PathText(name));
        EXPECT_EQ(result.status, 1) << name;
        EXPECT_EQ(result.err,
                  "lumivex: " + PathText(name) + ": already exists; give --force to replace it\n");
        EXPECT_TRUE(result.out.empty()) << result.out;
    }
    EXPECT_EQ(ReadWholeFile(PathText("bar.lvx")), "a bar of mine");
    EXPECT_TRUE(fs::is_directory(PathText("folder.lvx")));
    // A write through the link would have created this file.
    EXPECT_FALSE(fs::exists(PathText("nowhere.lvx")));

    const CliResult forced = RunCli("new --force " + PathText("bar.lvx"));
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_TRUE(forced.err.empty()) << forced.err;
    EXPECT_EQ(ReadWholeFile(PathText("bar.lvx")), DefaultBar());
}

TEST_F(CliMessages, ImportAndPublishNameEachButtonOrItemWhoseSettingNeverShows) {
    const Json item = {{"m_strText", "Item"}};
    // nlohmann/json makes an object of a brace list whose elements are all pairs that start with a
    // string, and an array of any other. So {item, item} is an array of two objects, while a list
    // of name and value pairs is one object.
    const Json json = {
        {"m_aButtons",
         {
             {{"m_strText", "CALL"},
              {"m_strIcon", "fa-phone"},
              {"m_aItems", {item, {{"m_strText", "Mail"}, {"m_strIcon", "mail"}}}}},
             {{"m_strText", "HOME"}, {"m_strURL", "./index.html"}},
             {{"m_strText", "MORE"},
              {"m_strTarget", "_blank"},
              {"m_aItems", {item, item, {{"m_strText", "Ok"}, {"m_strIcon", "home"}}}}},
             {{"m_strText", "BOTH"},
              {"m_strURL", "./a.html"},
              {"m_strTarget", "_top"},
              {"m_aItems", {item, item}}},
             // One item: the button links through it, its own link is simply
             // not asked for, and known icons need no word.
             {{"m_strText", "ONE"},
              {"m_strURL", "./b.html"},
              {"m_strIcon", "envelope"},
              {"m_aItems", {{{"m_strURL", "./c.html"}, {"m_strIcon", "fa-envelope"}}}}},
         }}};
    // The whole list is compared, so the order counts too: by button, and within a button by item,
    // both numbered from 1. CALL has two items but no link or target of its own, hence no warning
    // about those; MORE has only a target and BOTH has both, which changes the wording. Item 3 of
    // MORE has a known icon and stays unmentioned.
    const std::vector<std::string> expected = {
        "lumivex: warning: button 1 \"CALL\": unknown icon \"fa-phone\", which shows nothing; "
        "icon names are written without \"fa-\": \"phone\"",
        "lumivex: warning: button 1 \"CALL\", item 2 \"Mail\": unknown icon \"mail\", which "
        "shows nothing",
        "lumivex: warning: button 2 \"HOME\": its own link is not used: a button links through "
        "its single item, and this one has none",
        "lumivex: warning: button 3 \"MORE\": its own target is not used: a button links "
        "through its single item, and this one has 3",
        "lumivex: warning: button 4 \"BOTH\": its own link and target are not used: a button "
        "links through its single item, and this one has 2",
        "lumivex: warning: button 5 \"ONE\", item 1 \"\": unknown icon \"fa-envelope\", which "
        "shows nothing; icon names are written without \"fa-\": \"envelope\"",
    };
    Write("bar.json", json.dump());
    const CliResult imported = RunCli("import " + PathText("bar.json") + " " + PathText("bar.lvx"));
    // Warnings go to standard error and leave the status at 0; the bar is still written.
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(Lines(imported.err), expected);
    EXPECT_TRUE(fs::is_regular_file(PathText("bar.lvx")));

    // Publishing reads the bar just imported, so the same warnings show that the unused settings
    // were kept in it and not dropped on import.
    const CliResult published = RunCli("publish " + PathText("bar.lvx") + " " + PathText("out"));
    EXPECT_EQ(published.status, 0) << published.err;
    EXPECT_EQ(Lines(published.err), expected);
    EXPECT_TRUE(fs::is_regular_file(PathText("out/index.html")));

    // The default bar and the sample page give no warning at all.
    Write("plain.lvx", DefaultBar());
    EXPECT_EQ(RunCli("publish " + PathText("plain.lvx") + " " + PathText("plain")).err, "");
    EXPECT_EQ(RunCli("publish --demo " + PathText("demo")).err, "");
}

TEST_F(CliMessages, AnUnknownOrMissingCommandIsNamedWithTheListOfCommands) {
    const std::string commands = "the commands are new, export, import, publish, preview, text";
    const struct {
        const char* arguments;
        std::string message;
    } cases[] = {
        {"publsh bar.lvx out", "lumivex: unknown command 'publsh'; " + commands},
        {"", "lumivex: no command given; " + commands},
    };
    // Status 2 marks a wrong command line, against 1 for work that failed. The message is compared
    // only as a prefix, so the line may go on after "text", but the list has to stay on that one
    // line.
    for (const auto& c : cases) {
        const CliResult result = RunCli(c.arguments);
        EXPECT_EQ(result.status, 2) << c.arguments;
        EXPECT_TRUE(result.out.empty()) << result.out;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_EQ(result.err.rfind(c.message, 0), 0u) << result.err;
    }
}

TEST_F(CliMessages, AWindowWithNoDisplayToShowItOnIsRefusedInOneLine) {
    Write("bar.lvx", DefaultBar());
    // WAYLAND_DISPLAY is removed for both rows, so DISPLAY alone decides: unset in the first, set
    // to a number where no server is expected in the second. QT_QPA_PLATFORM goes too, as an
    // inherited value could choose a platform that needs no display.
    const struct {
        const char* environment;
        const char* message;
    } displays[] = {
        {"-u DISPLAY", "lumivex: no display to show the window on: neither DISPLAY nor "
                       "WAYLAND_DISPLAY is set\n"},
        {"DISPLAY=:987", "lumivex: no X server answers on display :987\n"},
    };
    for (const char* verb : {"properties", "edit"}) {
        for (const auto& display : displays) {
            // Without the check the window opened off-screen and the command
            // never ended; the timeout only stops a regression.
            const CliResult result = RunShell(
                std::string("env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY ") + display.environment +
                " timeout 30 " + LUMIVEX_CLI_PATH + " " + verb + " " + PathText("bar.lvx"));
            // timeout passes on the command's own status but exits with 124 when the time runs
            // out, so a command that hangs fails here.
            EXPECT_EQ(result.status, 1) << verb << " " << display.environment;
            EXPECT_EQ(result.err, display.message) << verb;
            EXPECT_EQ(ReadWholeFile(m_dir / "bar.lvx"), DefaultBar()) << verb;
        }
    }
}

TEST_F(CliMessages, WritersKeepTheModeOwnerAndLinkOfTheFileTheyReplace) {
    Write("bar.lvx", DefaultBar());
    Write("bar.json", "{\"m_nFontSize\": 11}");
    fs::create_directories(PathText("real"));
    fs::create_directories(PathText("links"));
    // The superuser can give the file to someone else first; the writer must
    // give it back.
    const bool root = ::geteuid() == 0;
    // The two numbers differ, so an owner and a group that were swapped would be noticed. Without
    // root the ids are the user's own, and the chown below changes nothing.
    const uid_t owner = root ? 4321 : ::geteuid();
    const gid_t group = root ? 4322 : ::getegid();
    const struct {
        const char* name;
        std::string arguments;
    } writers[] = {
        {"new.lvx", "new --force "},
        {"imported.lvx", "import " + PathText("bar.json") + " "},
        {"picture.png", "preview " + PathText("bar.lvx") + " "},
    };
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.arguments);
        const std::string target = PathText("real/" + std::string(writer.name));
        const std::string link = PathText("links/" + std::string(writer.name));
        Write("real/" + std::string(writer.name), "old");
        ASSERT_EQ(::chown(target.c_str(), owner, group), 0);
        ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
        // A relative link is resolved from the folder it lies in, so the path has to go up from
        // links to reach real.
        fs::create_symlink("../real/" + std::string(writer.name), link);

        const CliResult result = RunCli(writer.arguments + link);
        ASSERT_EQ(result.status, 0) << result.err;
        // Renaming a new file onto the link would leave a plain file here and the old text in the
        // target. The writer has to follow the link and replace what it points to.
        EXPECT_TRUE(fs::is_symlink(link));
        const std::string written = ReadWholeFile(target);
        EXPECT_NE(written, "old");
        EXPECT_FALSE(written.empty());
        struct stat info {};
        ASSERT_EQ(::stat(target.c_str(), &info), 0);
        // st_mode also carries the file's type; the mask leaves the permission bits with
        // set-user-ID, set-group-ID and sticky.
        EXPECT_EQ(info.st_mode & 07777, 0640u);
        EXPECT_EQ(info.st_uid, owner);
        EXPECT_EQ(info.st_gid, group);

        // Read-only, behind the link or named directly: refused, and nothing changes.
        ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
        for (const std::string& named : {link, target}) {
            const CliResult refused = RunCli(writer.arguments + named);
            EXPECT_EQ(refused.status, 1);
            EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err;
            // The message names the path as the user typed it: the link when the link was given,
            // not the file behind it.
            EXPECT_NE(refused.err.find(named + ": the file is read-only"), std::string::npos)
                << refused.err;
            EXPECT_EQ(ReadWholeFile(target), written);
        }
        EXPECT_TRUE(fs::is_symlink(link));
    }
    // The search covers the whole tree, since a temporary file could be left beside the link as
    // well as beside its target.
    for (const auto& entry : fs::recursive_directory_iterator(m_dir))
        EXPECT_FALSE(IsTemporaryFileName(entry.path().filename().string())) << entry.path();
}

TEST_F(CliMessages, NamesTooLongToWriteAreSaidToBe) {
    // 255 bytes is the longest name a folder can hold; the temporary name
    // beside it is shortened to fit.
    const std::string longest = std::string(251, 'b') + ".lvx";
    const CliResult written = RunCli("new " + PathText(longest));
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(ReadWholeFile(PathText(longest)), DefaultBar());

    // 255 letters and the four of ".lvx" make 259 bytes, four over the limit; the name above has
    // 251 and four, which is exactly 255.
    const std::string tooLong = std::string(255, 'b') + ".lvx";
    for (const std::string& arguments :
         {"new " + PathText(tooLong), "new --force " + PathText(tooLong)}) {
        const CliResult result = RunCli(arguments);
        EXPECT_EQ(result.status, 1) << arguments;
        EXPECT_NE(result.err.find(PathText(tooLong) + ": File name too long"), std::string::npos)
            << result.err;
        // Without --force the command first asks whether the file exists, and for such a name that
        // question itself fails. The failure must not be taken for a yes.
        EXPECT_EQ(result.err.find("already exists"), std::string::npos) << result.err;
    }
}

TEST_F(CliMessages, JsonTheReaderWouldMisreadIsRefusedNamingTheFileInReadableText) {
    // The texts with a NUL are given their length, as a string made from the bare literal would
    // end at the NUL. In the first, the object takes 18 bytes, so the NUL is byte 19, counted from
    // 1. 1e400 is above the largest double, about 1.8e308.
    const struct {
        const char* what;
        std::string text;
        std::string detail;
    } cases[] = {
        {"text after a NUL byte", std::string("{\"m_nFontSize\": 9}\0{\"garbage", 28),
         "parse error at byte 19: syntax error: a NUL byte"},
        {"a NUL inside a string", std::string("{\"m_strTheme\": \"a\0b\"}", 22), "a NUL byte"},
        {"a number no double holds", "{\"m_nFontSize\": 1e400}", "number overflow parsing '1e400'"},
        {"bytes that are not UTF-8", "{\"m_strTheme\": \"\xFF\xFE abc\"}", "last read: '\"\\xFF'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write("bar.json", c.text);
        const CliResult result =
            RunCli("import " + PathText("bar.json") + " " + PathText("bar.lvx"));
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err.rfind("lumivex: " + PathText("bar.json") + ": not valid JSON: ", 0),
                  0u)
            << result.err;
        EXPECT_NE(result.err.find(c.detail), std::string::npos) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        // The cast matters where char is signed: there the byte 0xFF is -1, which is less than
        // 0x80 and would pass as ASCII.
        EXPECT_TRUE(std::all_of(result.err.begin(), result.err.end(),
                                [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
            << "raw bytes in " << result.err;
        EXPECT_FALSE(fs::exists(PathText("bar.lvx")));
    }
}

TEST_F(CliMessages, AResultLineThatCannotBeWrittenFailsTheCommand) {
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full to write to";
    Write("bar.lvx", DefaultBar());
    for (const std::string& arguments :
         {"publish " + PathText("bar.lvx") + " " + PathText("site"),
          "preview " + PathText("bar.lvx") + " " + PathText("bar.png")}) {
        SCOPED_TRACE(arguments);
        // Every write to /dev/full fails as if the disk were full. Output that is buffered may
        // report this only when flushed, so the command has to check after the flush. Standard
        // error is not redirected there, and the message can still be read.
        const CliResult full =
            RunShell(std::string(LUMIVEX_CLI_PATH) + " " + arguments + " >/dev/full");
        EXPECT_EQ(full.status, 1);
        EXPECT_EQ(full.err, "lumivex: cannot write the result to standard output\n");
        // The same command with somewhere to write says what it did.
        const CliResult written = RunCli(arguments);
        EXPECT_EQ(written.status, 0) << written.err;
        EXPECT_FALSE(written.out.empty());
    }
}

TEST_F(CliMessages, FailedWritesNameTheTargetAndTheReasonButNeverATemporaryFile) {
    Write("bar.lvx", DefaultBar());
    Write("bar.json", "{}");
    // A file cannot be renamed onto a folder, so each of these names blocks a writer at its
    // target. For publish it is the page's own file name inside the output folder that is taken.
    for (const char* folder : {"new.lvx", "imported.lvx", "out/index.html", "picture.png"})
        fs::create_directories(PathText(folder));
    const struct {
        std::string arguments;
        std::string targetAndReason;
    } cases[] = {
        {"new --force " + PathText("new.lvx"), PathText("new.lvx") + ": Is a directory"},
        {"import " + PathText("bar.json") + " " + PathText("imported.lvx"),
         PathText("imported.lvx") + ": Is a directory"},
        {"publish " + PathText("bar.lvx") + " " + PathText("out"),
         PathText("out/index.html") + " is a folder where the page has a file"},
        {"preview " + PathText("bar.lvx") + " " + PathText("picture.png"),
         PathText("picture.png") + ": Is a directory"},
    };
    for (const auto& c : cases) {
        const CliResult result = RunCli(c.arguments);
        EXPECT_EQ(result.status, 1) << c.arguments;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_NE(result.err.find(c.targetAndReason), std::string::npos) << result.err;
        // Where the writer works through a temporary file, the system's error may arise on that
        // name; the user should see the one they gave.
        EXPECT_EQ(result.err.find(kTemporaryMark), std::string::npos) << result.err;
    }
    for (const auto& entry : fs::recursive_directory_iterator(m_dir))
        EXPECT_FALSE(IsTemporaryFileName(entry.path().filename().string())) << entry.path();
}

TEST_F(CliMessages, InputThatIsNotWhatTheVerbReadsIsNamedWithTheWayOut) {
    Write("bar.lvx", DefaultBar());
    // The object starts after a space and a line break, so the guess that a file is JSON has to
    // skip white space. The list in the next file starts with a bracket and must be recognised as
    // well.
    Write("bar.json", " \n{\"m_nFontSize\": 8}");
    Write("list.json", "[1, 2]");
    Write("notes.txt", "some notes");
    Write("site.xml", "<site>\n<page name=\"a\">\n</site>\n");
    const std::string importHint = "; it looks like JSON, which `lumivex import ";
    const struct {
        std::string arguments;
        std::string message;
    } cases[] = {
        {"export " + PathText("bar.json"),
         "lumivex: " + PathText("bar.json") + ": not a valid bar: "},
        {"export " + PathText("list.json"),
         "lumivex: " + PathText("list.json") + ": not a valid bar: "},
        {"export " + PathText("notes.txt"),
         "lumivex: " + PathText("notes.txt") + ": not a valid bar: "},
        {"publish " + PathText("bar.lvx") + " " + PathText("out") + " --site " +
             PathText("site.xml"),
         "lumivex: " + PathText("site.xml") + ": line 3: end tag </site> closes <page>\n"},
    };
    for (const auto& c : cases) {
        const CliResult result = RunCli(c.arguments);
        EXPECT_EQ(result.status, 1) << c.arguments;
        EXPECT_EQ(result.err.rfind(c.message, 0), 0u) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        const bool json = c.arguments.ends_with(".json");
        // Comparing the two truth values checks both directions: JSON input gets the hint, and the
        // plain notes and the site file do not.
        EXPECT_EQ(result.err.find(importHint) != std::string::npos, json) << result.err;
        if (json) {
            // "export " is seven characters long, so what remains is the file's path, which the
            // suggested command has to repeat.
            const std::string file = c.arguments.substr(7);
            EXPECT_TRUE(result.err.ends_with(importHint + file + " BAR` makes a bar of\n"))
                << result.err;
        }
    }
    EXPECT_FALSE(fs::exists(PathText("out")));
}

TEST_F(CliMessages, PreviewSaysWhichHeightItMeasured) {
    Write("bar.lvx", DefaultBar());
    const CliResult result = RunCli("preview " + PathText("bar.lvx") + " " + PathText("bar.png"));
    EXPECT_EQ(result.status, 0) << result.err;
    // The whole output is compared, so the measured number, the explanation and the single line
    // are all fixed; a change to the default bar's height has to be followed here.
    EXPECT_EQ(result.out, "bar height: 34 (one row, the height the phone header is centred on)\n");
}
} // namespace
