// `lumivex edit` as a process on a real X server, driven by xdotool's
// keyboard as a user would: the bar's properties, resizing, undo, saving and
// quitting, all through the window system's own path.
#include "CliRun.h"
#include "XServer.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
using CliEditX11Test = X11CommandTest;

TEST_F(CliEditX11Test, PropertiesKeyboardResizeUndoSaveAndQuitReachTheSavedBar) {
    XServer server;
    ASSERT_TRUE(server.Running());
    const std::string env = Environment(server);
    const std::string titles = Quoted(folder / "titles");
    const auto keys = [&env](const std::string& chords) { return Keys(env, chords); };
    const std::string window = "Corvida$";
    // Alt+Enter opens the sheet, whose Alt+R removes ABOUT and Enter is OK;
    // the title then marks the change. Back in the page view, which has the
    // keys, 51 presses of Left narrow the bar from 984 to 474 pixels, under
    // its breakpoint, each a step of its own: so Ctrl+Z takes back only the
    // last press, not the removal. Ctrl+S saves, Ctrl+Q quits.
    const std::string typing =
        FocusWindow(env, window) + " && " + keys("alt+Return") + " && " +
        FocusWindow(env, "^Lumivex$") + " && " + keys("--delay 80 alt+r Return") + " && " +
        WaitUntilClosed(env, "^Lumivex$") + " && " + FocusWindow(env, window) + " && " +
        AppendTitle(env, window, "bar.lvx* - Corvida", titles) + " && " +
        keys("--delay 20 --repeat 51 Left") + " && " + keys("ctrl+z") + " && " + keys("ctrl+s") +
        " && " + AppendTitle(env, window, "bar.lvx - Corvida", titles) + " && " + keys("ctrl+q");
    const CliResult result = RunShell(InBackground(typing) + "\n" + env + "timeout 60 " +
                                      LUMIVEX_CLI_PATH + " edit " + Quoted(bar));
    EXPECT_EQ(result.status, 0) << result.err << TypingLog();
    EXPECT_EQ(ReadWholeFile(folder / "titles"), "bar.lvx* - Corvida\nbar.lvx - Corvida\n")
        << result.err << TypingLog();

    const CliResult json = RunCli("export " + Quoted(bar));
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.out.find("\"ABOUT\""), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"SERVICES\""), std::string::npos);
    // The window drew the bar, which measured its row height.
    EXPECT_EQ(json.out.find("\"m_nBarHeight\": 0,"), std::string::npos) << json.out;
}
// The window goes on screen once and stays the window that has the keyboard:
// were it made again as its page pane starts, it would vanish from under the
// focus given to it, and the keys typed next would go nowhere. The server
// reports to a watcher every window mapped on it, from before the command
// starts until it has quit.
TEST_F(CliEditX11Test, TheWindowIsShownOnceAndKeepsTheKeyboardWhileItsPageLoads) {
    if (!HasProgram("xev") || !HasProgram("xprop"))
        GTEST_SKIP() << "needs xev and xprop (Debian's x11-utils)";
    XServer server;
    ASSERT_TRUE(server.Running());
    const std::string env = Environment(server);
    const std::string events = Quoted(folder / "events");
    // The watcher is known to listen once it reports a property set on the
    // root window after it started.
    const std::string watch =
        env + "xev -root -event substructure -event property >" + events + " 2>&1 & watcher=$!\n" +
        "until grep -q PropertyNotify " + events + "; do " + env +
        "xprop -root -f LUMIVEX_WATCHED 8s -set LUMIVEX_WATCHED yes || exit 1; sleep 0.1; done\n";
    const std::string typing = FocusWindow(env, "Corvida$") + " && " + Keys(env, "ctrl+q");
    const CliResult result =
        RunShell(watch + InBackground(typing) + "\n" + env + "timeout 60 " + LUMIVEX_CLI_PATH +
                 " edit " + Quoted(bar) + "; status=$?; kill $watcher; exit $status");
    EXPECT_EQ(result.status, 0) << result.err << TypingLog();
    // Each mapping is two lines: "MapNotify event, ..." and one naming the
    // window and whether it is a pop-up ("override YES") or a window of its own.
    int windowsShown = 0;
    const std::vector<std::string> lines = Lines(ReadWholeFile(folder / "events"));
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].starts_with("MapNotify") &&
            lines[i + 1].find("override NO") != std::string::npos)
            ++windowsShown;
    }
    EXPECT_EQ(windowsShown, 1) << ReadWholeFile(folder / "events") << TypingLog();
}

// The phone layout at 480 pixels, in the drawing and in the page beside it:
// F12 shows the page, Ctrl+3 chooses 480 px, and screen dumps are read until
// two menu toggles show, the drawing's and the page's.
TEST_F(CliEditX11Test, Choosing480ShowsThePhoneLayoutInTheDrawingAndInThePage) {
    if (!LUMIVEX_WEBENGINE)
        GTEST_SKIP() << "built without Qt WebEngine: no page beside the drawing";
    if (!HasProgram("xwd") || !HasProgram("python3"))
        GTEST_SKIP() << "needs xwd (Debian's x11-apps) and python3";
    XServer server;
    ASSERT_TRUE(server.Running());
    const std::string env = Environment(server);
    const std::string shot = Quoted(folder / "screen.xwd");
    const std::string counter =
        std::string("python3 ") + LUMIVEX_SOURCE_DIR + "/tests/host/count_toggles.py 2 " + shot;
    // Dumps are read for as long as the server answers: the command's time
    // limit ends the wait.
    const std::string look = "{ until " + env + "xwd -root -silent >" + shot + " && " + counter +
                             " >" + Quoted(folder / "toggles") + "; do " + ServerAnswers(env) +
                             " || break; sleep 0.2; done; }";
    const std::string typing = FocusWindow(env, "Corvida$") + " && " + Keys(env, "F12") + " && " +
                               Keys(env, "ctrl+3") + " && " + look + " ; " + Keys(env, "ctrl+q");
    const CliResult result =
        RunShell(InBackground(typing) + "\n" + env + "timeout 90 " + LUMIVEX_CLI_PATH + " edit " +
                 Quoted(bar) + " --breakpoints 768,480");
    EXPECT_EQ(result.status, 0) << result.err << TypingLog();
    EXPECT_EQ(ReadWholeFile(folder / "toggles"), "2\n")
        << "the drawing's toggle and the page's at 480 px\n"
        << TypingLog();
}
} // namespace
