// Small text helpers the host shares: replacing every occurrence and ASCII
// case handling. Names, extensions and link schemes are ASCII, so these never
// depend on the process's locale.
#pragma once

#include <string>
#include <string_view>

// Replaces every occurrence of `from` (not empty) with `to`, scanning on after
// each replacement, so a `to` that contains `from` is not replaced again.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);

// `text` with A to Z lowered; every other byte as it was.
std::string AsciiLower(std::string_view text);

bool EqualsAsciiNoCase(std::string_view a, std::string_view b);
bool StartsWithAsciiNoCase(std::string_view text, std::string_view prefix);
