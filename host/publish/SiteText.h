// The bytes of a site structure file as the UTF-8 text the host reads and
// hands to the bar: UTF-8, with or without its byte-order mark, or UTF-16 of
// either byte order when its byte-order mark says so.
#pragma once

#include "host/publish/SiteStructure.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

// Throws SiteFileError("line N: ...") for bytes that are not UTF-8 (among
// them UTF-16 without a byte-order mark, whose zero bytes UTF-8 text never
// holds) or not valid UTF-16.
std::string SiteTextFromBytes(std::span<const std::uint8_t> bytes);

// A site structure file: its text, as the bar is handed it, and the host's
// own reading of it.
struct SiteFile {
    std::string text;
    SiteStructure structure;
};

// Throws SiteFileError naming the file when it cannot be read, decoded or parsed.
SiteFile ReadSiteFile(const std::filesystem::path& file);

// The site of one page, the one being published, for a publish without a site file.
SiteFile SinglePageSite();
