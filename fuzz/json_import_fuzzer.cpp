// Imports arbitrary bytes as the JSON form of a bar, as `lumivex import` does:
// parse, turn into archive bytes over the defaults, load them into a bar. The
// parse must agree with the library's own parser (the same value, or the same
// error) wherever that parser does not stop at a lone surrogate's escape,
// which import takes and the library refuses; import may refuse only with its
// own errors, and whatever it accepts must load into the module, store back
// to the same bytes, and come back from its export as the same bar.
#include "core/ExtensionArchive.h"
#include "host/BarJson.h"
#include "platform/base/CArchive.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {
std::vector<std::uint8_t> Store(CBarSettings& bar) {
    CArchive ar;
    SerializeSettings(bar, ar);
    return ar.CopyStoredBytes();
}

const BarJson& Defaults() {
    static const BarJson defaults = [] {
        CBarSettings fresh;
        return BarBytesToJson(Store(fresh));
    }();
    return defaults;
}

// Whether the text before `end` holds the escape of a surrogate (\uD800 to
// \uDFFF, either case), paired or not.
bool HasSurrogateEscapeBefore(std::span<const std::uint8_t> text, std::size_t end) {
    for (std::size_t i = 0; i + 3 < std::min(end, text.size()); ++i) {
        if (text[i] == '\\' && text[i + 1] == 'u' && (text[i + 2] | 0x20) == 'd' &&
            std::string_view("89abcdefABCDEF").find(static_cast<char>(text[i + 3])) !=
                std::string_view::npos)
            return true;
    }
    return false;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    std::optional<BarJson> json;
    std::string error;
    try {
        json = ParseBarJson(bytes);
    } catch (const BarJson::exception& e) {
        error = e.what();
    }
    // The library's reader stops at a NUL byte and takes what stands before it
    // as the whole text; import refuses any text that holds one.
    if (std::find(bytes.begin(), bytes.end(), std::uint8_t{0}) != bytes.end()) {
        if (json || error.empty())
            __builtin_trap();
        return 0;
    }
    try {
        const BarJson expected = BarJson::parse(bytes.begin(), bytes.end());
        if (!json || *json != expected || json->dump() != expected.dump())
            __builtin_trap();
    } catch (const BarJson::parse_error& e) {
        // Up to a surrogate's escape both readers read alike; from there on
        // import reads on where the library stops.
        if (!HasSurrogateEscapeBefore(bytes, e.byte) && (json || error != e.what()))
            __builtin_trap();
    } catch (const BarJson::exception& e) {
        if (json || error != e.what())
            __builtin_trap();
    }
    if (!json)
        return 0;

    std::vector<std::uint8_t> archive;
    try {
        archive = BarJsonToBytes(*json, Defaults());
    } catch (const BarJsonError&) {
        return 0; // a JSON text that cannot be a bar
    }
    CBarSettings bar;
    CArchive in(archive);
    try {
        SerializeSettings(bar, in);
    } catch (const CArchiveException&) {
        return 0; // refused by the module, as import reports it
    }
    const std::vector<std::uint8_t> stored = Store(bar);
    CBarSettings again;
    CArchive reread(stored);
    SerializeSettings(again, reread);
    if (reread.GetRemaining() != 0 || Store(again) != stored)
        __builtin_trap();
    std::ostringstream exported;
    WriteBarJson(stored, exported);
    const std::string text = exported.str();
    const std::span<const std::uint8_t> textBytes(
        reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (BarJsonToBytes(ParseBarJson(textBytes), Defaults()) != stored)
        __builtin_trap();
    return 0;
}
