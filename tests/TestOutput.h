// Where tests leave what a person should look at (screenshots): the folder
// $LUMIVEX_TEST_OUTPUT names, or test-output/ in the source tree, as the
// browser tests do, so that every picture of a run is in one place.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

inline std::filesystem::path TestOutputFolder(const std::string& kind) {
    const char* configured = std::getenv("LUMIVEX_TEST_OUTPUT");
    const std::filesystem::path root =
        configured ? std::filesystem::path(configured)
                   : std::filesystem::path(LUMIVEX_SOURCE_DIR) / "test-output";
    const std::filesystem::path folder = root / kind;
    std::filesystem::create_directories(folder);
    return folder;
}
