// The memory `lumivex export` takes for a large bar: the command runs as a
// user runs it, its JSON going to /dev/null, and its peak resident set (what
// /usr/bin/time reports as its maximum) is set against the bar file's size.
// The bars are buttons of five items each, as in the archive benchmark: 23,100
// buttons make an 11 MB file and 231,000 a 110 MB one.
//
// Counters: `max_rss_MB`, the whole command's peak; `bar_MB`, the file's
// size; `rss_per_bar_byte`, their ratio (the figure, at most 4 for the large
// bar); `above_idle_per_bar_byte`, the peak less that of exporting a bar
// without buttons, per byte of the file.
#include "module/CorvidaExtension.h"
#include "platform/base/CArchive.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {
namespace fs = std::filesystem;

CString Text(const char* prefix, int number) {
    return FromUtf8(std::string(prefix) + std::to_string(number));
}

void MakeBarFile(const fs::path& file, int buttons);

// A bar of `buttons` buttons of five items each, stored in `file`; its size.
// It is made in a child process of its own: a spawned command's peak counts
// the memory of the process that spawned it, which must therefore stay small.
std::uintmax_t WriteLargeBar(const fs::path& file, int buttons) {
    const pid_t maker = fork();
    if (maker < 0)
        throw std::runtime_error("cannot fork");
    if (maker == 0) {
        MakeBarFile(file, buttons);
        _exit(0);
    }
    int status = 0;
    if (waitpid(maker, &status, 0) != maker || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("cannot make " + file.string());
    return fs::file_size(file);
}

void MakeBarFile(const fs::path& file, int buttons) {
    std::vector<std::uint8_t> bytes;
    {
        CCorvidaExtension bar;
        bar.m_aButtons.RemoveAll();
        bar.m_aButtons.SetSize(buttons);
        for (int b = 0; b < buttons; ++b) {
            CMenuItem& button = bar.m_aButtons[b];
            button.m_strText = Text("Button ", b);
            button.m_strIcon = u"home";
            button.m_aItems.SetSize(5);
            for (int i = 0; i < 5; ++i) {
                CMenuItem& item = button.m_aItems[i];
                item.m_strText = Text("Item ", i);
                item.m_strURL = Text("./pages/page-", b * 5 + i) + u".html";
                item.m_strTarget = i == 0 ? u"_blank" : u"";
            }
        }
        CArchive ar;
        bar.Serialize(ar);
        bytes = ar.CopyStoredBytes();
    }
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// Runs `lumivex export file` with its output thrown away; its peak resident
// set in bytes.
double ExportPeakBytes(const fs::path& file) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = LUMIVEX_CLI_PATH;
    std::string verb = "export";
    std::string path = file.string();
    char* arguments[] = {program.data(), verb.data(), path.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot run " + program);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("lumivex export failed on " + path);
    return static_cast<double>(usage.ru_maxrss) * 1024.0; // kilobytes on Linux
}

void BM_ExportPeakMemory(benchmark::State& state) {
    const fs::path folder =
        fs::temp_directory_path() / ("lumivex-export-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path small = folder / "default.lvx";
    WriteLargeBar(small, 0);
    const fs::path large = folder / "large.lvx";
    const auto barBytes =
        static_cast<double>(WriteLargeBar(large, static_cast<int>(state.range(0))));
    const double idle = ExportPeakBytes(small);
    double peak = 0;
    for (auto _ : state)
        peak = ExportPeakBytes(large);
    fs::remove_all(folder);
    state.counters["max_rss_MB"] = peak / 1e6;
    state.counters["bar_MB"] = barBytes / 1e6;
    state.counters["rss_per_bar_byte"] = peak / barBytes;
    state.counters["above_idle_per_bar_byte"] = (peak - idle) / barBytes;
}
} // namespace

BENCHMARK(BM_ExportPeakMemory)->Arg(23100)->Arg(231000)->Unit(benchmark::kSecond)->Iterations(1);

BENCHMARK_MAIN();
