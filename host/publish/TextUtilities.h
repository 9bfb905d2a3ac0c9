// Small text helpers the host shares: replacing every occurrence, ASCII case
// handling and hexadecimal digits. Names, extensions and link schemes are ASCII, so these never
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

// The value of the hexadecimal digit `c` (0-9, a-f, A-F), or -1 for any other
// byte: the digits of a JSON \uXXXX escape and of a link's %XX.
int HexDigitValue(unsigned char c);
