// Points the per-user settings of the test process at a folder of its own, so
// that no test reads or writes the user's settings. The settings store takes
// its folder once per process, so the folder is made on first use and only
// emptied between tests.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class CSettingsSandbox {
public:
    static const std::filesystem::path& ConfigHome() {
        // The folder goes when the process ends.
        struct Folder {
            Folder() {
                std::string pattern =
                    (std::filesystem::temp_directory_path() / "lumivex-settings-XXXXXX").string();
                const char* made = mkdtemp(pattern.data());
                if (!made)
                    std::abort();
                setenv("XDG_CONFIG_HOME", made, 1);
                path = made;
            }
            ~Folder() {
                std::error_code ignored;
                std::filesystem::remove_all(path, ignored);
            }
            std::filesystem::path path;
        };
        static const Folder home;
        return home.path;
    }

    // Removes everything the host's settings hold.
    static void Wipe() { std::filesystem::remove_all(ConfigHome() / "Corvida"); }

    static std::filesystem::path SettingsFile() {
        return ConfigHome() / "Corvida" / "Corvida.conf";
    }

    static std::string ReadSettingsFile() {
        std::ifstream in(SettingsFile(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static void WriteSettingsFile(const std::string& text) {
        std::filesystem::create_directories(SettingsFile().parent_path());
        std::ofstream(SettingsFile(), std::ios::binary) << text;
    }

    // Makes the settings impossible to write, even for the superuser: the
    // folder they would go into is an ordinary file.
    static void MakeUnwritable() {
        Wipe();
        std::ofstream(ConfigHome() / "Corvida") << "not a folder";
    }
};
