// Loads arbitrary bytes as a bar. A load either raises the archive error or
// gives an object whose stored form loads again to the same bytes; anything
// else (a crash, a sanitizer report, a leak, a different second store) is a fault.
#include "core/CorvidaExtension.h"
#include "platform/base/CArchive.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {
std::vector<std::uint8_t> Store(CCorvidaExtension& bar) {
    CArchive ar;
    bar.Serialize(ar);
    return ar.CopyStoredBytes();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CCorvidaExtension bar;
    CArchive in(std::span<const std::uint8_t>(data, size));
    try {
        bar.Serialize(in);
    } catch (const CArchiveException&) {
        return 0;
    }
    const std::vector<std::uint8_t> first = Store(bar);
    CCorvidaExtension again;
    CArchive reread(first);
    again.Serialize(reread);
    if (reread.GetRemaining() != 0 || Store(again) != first)
        __builtin_trap();
    return 0;
}
