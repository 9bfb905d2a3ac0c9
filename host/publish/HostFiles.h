// The files a host supplies when a bar names them through IncludeResource:
// jQuery and the Font Awesome web font with the style sheet that makes its
// `fa` classes work. They come from the pinned npm packages the set-up
// installs, and are placed by the publish folder table like every other file.
#pragma once

#include "host/publish/PublishFolderTable.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

class HostFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kJQueryName = "jquery-1.11.1.min.js";
inline constexpr const char* kFontAwesomeName = "fontawesome-webfont.ttf";

struct PageFile {
    std::string path; // relative to the page's folder, "/" separators
    std::string bytes;
};

struct HostAssets {
    std::vector<std::string> styleSheets; // hrefs, relative to the page
    std::vector<std::string> scripts;     // srcs, relative to the page; before the bars' own
    std::vector<PageFile> files;
};

// The files and head tags for the names the bars asked for. Names this host
// does not know are reported in `warnings`. Throws HostFileError when a
// package file is missing (the set-up has not run).
HostAssets ProvideHostFiles(const std::vector<std::string>& names,
                            const PublishFolderTable& folders,
                            const std::filesystem::path& nodeModules,
                            std::vector<std::string>& warnings);

// Font names browsers have without a web font file.
bool IsWebSafeFont(std::string_view name);
