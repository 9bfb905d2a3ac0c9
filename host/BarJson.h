// The JSON form of a bar, for keeping bars in version control: one object whose
// keys are the settings' member names, in archive order, with every archived
// member; colours are integers, buttons and items are objects, and the
// breakpoint map is an object of strings.
//
// The host knows a bar only as the bytes of one storing Serialize call, so both
// directions work on those bytes; the module itself checks them on loading.
#pragma once

#include <cstdint>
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

// The JSON object of a bar, from its archive bytes (CArchiveException if damaged).
BarJson BarBytesToJson(std::span<const std::uint8_t> bytes);

// The archive bytes of `defaults` with every member that `json` names replaced
// by its value there. Unknown keys, wrong types and out-of-range numbers raise
// BarJsonError; `defaults` is an object made by BarBytesToJson.
std::vector<std::uint8_t> BarJsonToBytes(const BarJson& json, const BarJson& defaults);
