// Runs the lumivex command as a user would and collects what it printed.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of a command's output, without their line breaks.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Runs a shell command line and collects its standard output and error.
inline CliResult RunShell(const std::string& commandLine) {
    const auto dir = std::filesystem::temp_directory_path();
    const std::string tag = std::to_string(::getpid());
    const auto out = dir / ("lumivex-cli-out-" + tag);
    const auto err = dir / ("lumivex-cli-err-" + tag);
    const std::string command = "{ " + commandLine + "\n} >" + out.string() + " 2>" + err.string();
    const int raw = std::system(command.c_str());
    CliResult result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = ReadWholeFile(out);
    result.err = ReadWholeFile(err);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return result;
}

// `arguments` is passed to the shell as written, so quote what needs it.
inline CliResult RunCli(const std::string& arguments) {
    return RunShell(std::string(LUMIVEX_CLI_PATH) + " " + arguments);
}
