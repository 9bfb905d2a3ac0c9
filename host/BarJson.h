// The JSON form of a bar, for keeping bars in version control: one object whose
// keys are the settings' member names, in archive order, with every archived
// member; colours are integers, buttons and items are objects, and the
// breakpoint map is an object of strings.
//
// The host knows a bar only as the bytes of one storing Serialize call, so both
// directions work on those bytes; the module itself checks them on loading.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <vector>

// A JSON text that cannot be a bar; the message names the key at fault.
class BarJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using BarJson = nlohmann::ordered_json;

// Parses a JSON text as BarJson::parse does (the same values, members in the
// order of the text, a repeated key keeping its first place and its last
// value, BarJson::parse_error for a malformed text), in time linear in the
// number of members of an object rather than quadratic. Unlike the library it
// takes the escape of a lone surrogate (\uD800), which a bar's text may hold,
// giving the string in WTF-8 (see host/JsonStrings.h).
BarJson ParseBarJson(std::span<const std::uint8_t> text);

// The JSON object of a bar, from its archive bytes (CArchiveException if damaged).
BarJson BarBytesToJson(std::span<const std::uint8_t> bytes);
// Writes the bar's JSON text to `out` as it reads the bytes, holding no JSON
// value of the bar: BarBytesToJson(bytes).dump(2), byte for byte, except that
// a lone surrogate in a text is written as its escape, which ParseBarJson
// reads back. Damaged bytes raise CArchiveException after the text before the
// damage has been written.
void WriteBarJson(std::span<const std::uint8_t> bytes, std::ostream& out);

// The archive bytes of `defaults` with every member that `json` names replaced
// by its value there. Unknown keys, wrong types and out-of-range numbers raise
// BarJsonError; `defaults` is an object made by BarBytesToJson.
std::vector<std::uint8_t> BarJsonToBytes(const BarJson& json, const BarJson& defaults);
