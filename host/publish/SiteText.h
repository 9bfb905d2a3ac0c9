// The bytes of a site structure file as the UTF-8 text the host reads and
// hands to the bar: UTF-8, with or without its byte-order mark, or UTF-16 of
// either byte order when its byte-order mark says so.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

// Throws SiteFileError("line N: ...") for bytes that are not UTF-8 (among
// them UTF-16 without a byte-order mark, whose zero bytes UTF-8 text never
// holds) or not valid UTF-16.
std::string SiteTextFromBytes(std::span<const std::uint8_t> bytes);

// The text of a site structure file, checked by the host's reader; throws
// SiteFileError naming the file when it cannot be read, decoded or parsed.
std::string ReadSiteFile(const std::filesystem::path& file);
