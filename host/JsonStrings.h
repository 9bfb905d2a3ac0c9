// The bar's texts in JSON strings. A bar's text is UTF-16 and may hold a lone
// surrogate (half of a pair, or the halves the wrong way round), which has no
// UTF-8 form: the JSON library would write U+FFFD in its place and its reader
// refuses the escape that names it, so a bar taken to JSON and back would
// change. Here such a unit is written as its own escape (\uD800), and read
// back from that escape into the text; every other character is written as
// the library writes it.
//
// Inside a BarJson value a text with lone surrogates is held in WTF-8: UTF-8
// in which a lone surrogate takes the three-byte form of its own value.
#pragma once

#include "platform/base/CString.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Appends `text` as a quoted JSON string: the bytes the library's dump()
// writes for ToUtf8(text), except that each lone surrogate is written as a
// \uXXXX escape (upper-case hex) instead of U+FFFD.
void AppendJsonString(std::string& out, std::u16string_view text);

// The UTF-16 text of a WTF-8 string (the form of BarJson strings): each
// three-byte form of a surrogate becomes that unit; everything else is read
// as FromUtf8 reads it.
CString FromWtf8(std::string_view text);

// The JSON strings of a text that name a lone surrogate by its escape, which
// the library's reader refuses. `patched` is the text with each such escape
// replaced by \uFFFD, of the same length, so that the library reads it and
// reports any fault at the same place; `values` holds the true value, in
// WTF-8, of each string holding one, by its place among all the strings of
// the text (keys and values alike, in the order of the text). All are empty
// when the text names no lone surrogate.
struct LoneSurrogateStrings {
    struct Patched {
        std::size_t quote = 0;            // where the string opens
        std::size_t end = 0;              // where it closes, or the text's end
        std::vector<std::size_t> escapes; // where each replaced escape starts
    };
    std::vector<std::uint8_t> patched;
    std::unordered_map<std::size_t, std::string> values;
    std::vector<Patched> strings; // in the order of the text
};
LoneSurrogateStrings FindLoneSurrogateStrings(std::span<const std::uint8_t> text);

// The library's account of a fault in the patched text (the part of its
// message after the position) with the text it last read as the original
// text has it: `byte` is the fault's byte, counted from 1.
std::string UnpatchedAccount(const LoneSurrogateStrings& lone, std::span<const std::uint8_t> text,
                             std::size_t byte, std::string account);
