// An X server of its own for a test's processes (Debian's Xvfb), ended with
// the test, so that the window system's path is covered as well as the
// off-screen one.
#pragma once

#include "CliRun.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

inline bool HasProgram(const std::string& name) {
    return RunShell("command -v " + name).status == 0;
}

// An X server of its own for the test's processes, ended with the test. The
// server picks a free display itself and names it, so tests running side by
// side never share one.
class XServer {
public:
    XServer() {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(pipeEnds[0]);
            const std::string fd = std::to_string(pipeEnds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                     "-nolisten", "tcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipeEnds[1]);
        if (m_pid < 0) {
            ::close(pipeEnds[0]);
            return;
        }
        // The server writes its display number once it accepts connections;
        // it closes the pipe without a number if it cannot start.
        std::string number;
        char c = 0;
        while (::read(pipeEnds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(pipeEnds[0]);
        if (!number.empty())
            m_display = ":" + number;
    }
    ~XServer() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& Display() const { return m_display; }
    bool Running() const { return m_pid > 0 && !m_display.empty(); }

private:
    std::string m_display;
    pid_t m_pid = -1;
};

inline std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// A test that runs the command on an X server of its own: a folder of the
// test's own with a new bar in it, and the environment for the command and
// xdotool. Skipped where Xvfb or xdotool is missing.
class X11CommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HasProgram("Xvfb") || !HasProgram("xdotool"))
            GTEST_SKIP() << "needs Debian's xvfb and xdotool (scripts/setup installs them)";
        folder = std::filesystem::temp_directory_path() /
                 ("lumivex-x11-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        bar = folder / "bar.lvx";
        ASSERT_EQ(RunCli("new " + Quoted(bar)).status, 0);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The server's display and settings in the test's folder, never the user's.
    std::string Environment(const XServer& server) const {
        return "env -u QT_QPA_PLATFORM DISPLAY=" + server.Display() +
               " XDG_CONFIG_HOME=" + Quoted(folder / "config") + " ";
    }

    // Keys as xdotool types them, each chord after a line in the typing log
    // naming the window that has the keyboard then, so that a test whose
    // keys had no effect says where they went.
    static std::string Keys(const std::string& env, const std::string& keys) {
        return "{ echo \"keyboard at $(" + env + "xdotool getwindowfocus getwindowname 2>&1)\"; " +
               env + "xdotool key " + keys + "; }";
    }
    // Runs the typing side in the background, tracing every step into the
    // test's typing log.
    std::string InBackground(const std::string& typing) const {
        return "( set -x; " + typing + " ) >" + Quoted(TypingLogPath()) + " 2>&1 &";
    }
    std::filesystem::path TypingLogPath() const { return folder / "typing.log"; }
    // What the typing side did, for a failure's message.
    std::string TypingLog() const { return "typing:\n" + ReadWholeFile(TypingLogPath()); }

    // Shell commands for the typing side of a test, so that keys never go
    // ahead of the window meant to get them however loaded the machine is.
    // Each waits for as long as it takes: the command's own time limit ends
    // the test, and with it the server, which ends any wait.
    //
    // xdotool reads every window's attributes as it searches, and Xlib ends
    // it with BadWindow when one of them goes in between, which the command
    // does as it starts, opens a dialog or shows its page pane. A search
    // that fails so says nothing about the window looked for: it is made
    // again, for as long as the server answers.

    // Whether the server still answers.
    static std::string ServerAnswers(const std::string& env) {
        return env + "xdotool getdisplaygeometry >/dev/null 2>&1";
    }
    // Waits until a window whose title matches `pattern` shows, and focuses it.
    static std::string FocusWindow(const std::string& env, const std::string& pattern) {
        return "{ until " + env + "xdotool search --sync --onlyvisible --name '" + pattern +
               "' windowfocus --sync; do " + ServerAnswers(env) + " || exit 1; sleep 0.1; done; }";
    }
    // Waits until no window whose title matches `pattern` shows: a search
    // that finds none prints nothing, one that finds any prints their ids,
    // and one that fails prints its error.
    static std::string WaitUntilClosed(const std::string& env, const std::string& pattern) {
        return "while seen=$(" + env + "xdotool search --onlyvisible --name '" + pattern +
               "' 2>&1); [ -n \"$seen\" ] && " + ServerAnswers(env) + "; do sleep 0.1; done";
    }
    // Appends the title of the window matching `pattern` to `file` once it is
    // `expected`, however long a loaded machine takes to get there, or the
    // title it had when the window or the server went (the command's time
    // limit ends a wait that never ends).
    static std::string AppendTitle(const std::string& env, const std::string& pattern,
                                   const std::string& expected, const std::string& file) {
        const std::string title =
            env + "xdotool search --sync --onlyvisible --name '" + pattern + "' getwindowname";
        return "{ name=; until seen=$(" + title + " 2>/dev/null) && name=$seen && [ \"$name\" = '" +
               expected + "' ]; do " + ServerAnswers(env) +
               " || break; sleep 0.1; done; echo \"$name\" >>" + file + "; }";
    }

    std::filesystem::path folder;
    std::filesystem::path bar;
};
