// An X server of its own for a test's processes (Debian's Xvfb), ended with
// the test, so that the window system's path is covered as well as the
// off-screen one.
#pragma once

#include "CliRun.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

inline bool HasProgram(const std::string& name) {
    return RunShell("command -v " + name).status == 0;
}

// An X server of its own for the test's processes, ended with the test.
class XServer {
public:
    XServer() {
        for (int display = 90 + ::getpid() % 100; display < 400; ++display) {
            if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(display)) ||
                std::filesystem::exists("/tmp/.X" + std::to_string(display) + "-lock"))
                continue;
            m_display = ":" + std::to_string(display);
            m_pid = ::fork();
            if (m_pid == 0) {
                ::execlp("Xvfb", "Xvfb", m_display.c_str(), "-screen", "0", "1280x1024x24",
                         "-nolisten", "tcp", static_cast<char*>(nullptr));
                ::_exit(127);
            }
            for (int wait = 0; wait < 100; ++wait) {
                if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(display)))
                    return;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            return;
        }
    }
    ~XServer() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    const std::string& Display() const { return m_display; }
    bool Running() const { return m_pid > 0 && !m_display.empty(); }

private:
    std::string m_display;
    pid_t m_pid = -1;
};
