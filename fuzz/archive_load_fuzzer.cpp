// Loads arbitrary bytes as a bar. A load either raises the archive error or
// gives an object whose stored form loads again to the same bytes, and whose
// export, imported over the defaults, gives those bytes again whatever its
// texts hold; anything else (a crash, a sanitizer report, a leak, a
// different second store) is a fault.
#include "core/ExtensionArchive.h"
#include "host/BarJson.h"
#include "platform/base/CArchive.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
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
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CBarSettings bar;
    CArchive in(std::span<const std::uint8_t>(data, size));
    try {
        SerializeSettings(bar, in);
    } catch (const CArchiveException&) {
        return 0;
    }
    const std::vector<std::uint8_t> first = Store(bar);
    CBarSettings again;
    CArchive reread(first);
    SerializeSettings(again, reread);
    if (reread.GetRemaining() != 0 || Store(again) != first)
        __builtin_trap();
    std::ostringstream exported;
    WriteBarJson(first, exported);
    const std::string text = exported.str();
    const std::span<const std::uint8_t> textBytes(
        reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (BarJsonToBytes(ParseBarJson(textBytes), Defaults()) != first)
        __builtin_trap();
    return 0;
}
