// The memory the two site readers take, per byte of the text they read: the
// most heap the read holds at once (the text handed in not counted), divided
// by the text's length in bytes of the UTF-8 file it came from. Every text is
// ASCII, so that is also its length in characters.
//
// The texts are the shapes that make the most elements per byte:
// - "brackets": a root element and then 10 MB of ">", each of which the bar's
//   forgiving reader takes for an element of its own (the host's reader sees
//   character data);
// - "empty elements": 10 MB of "<a/>" inside a root, one element per 4 bytes
//   for both readers;
// - "site": the folders, pages and bookmarks of a designer's project;
// - "nameless tags" (the bar's reader only, which the host's refuses): 10 MB
//   of "< aN=1>", each a tag without a name, which the bar's reader takes as
//   the root's own, giving it one more attribute each time.
// The counter `bytes_per_input_byte` is the figure; `peak_MB` the same in MB.
#include "core/SiteTree.h"
#include "host/publish/SiteStructure.h"

#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>

namespace {
// Live and most live heap bytes, counted by the replaced operator new below.
std::size_t g_live = 0;
std::size_t g_peak = 0;

// Room for the size in front of each block, so delete knows what it frees.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(std::size_t size) {
    void* block = std::malloc(size + kHeader);
    if (!block)
        throw std::bad_alloc();
    *static_cast<std::size_t*>(block) = size;
    g_live += size;
    if (g_live > g_peak)
        g_peak = g_live;
    return static_cast<char*>(block) + kHeader;
}

void Free(void* pointer) {
    if (!pointer)
        return;
    void* block = static_cast<char*>(pointer) - kHeader;
    g_live -= *static_cast<std::size_t*>(block);
    std::free(block);
}
} // namespace

// Every allocation of the program goes through these; alignment beyond that
// of max_align_t is not asked for by the readers.
void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* pointer) noexcept {
    Free(pointer);
}
void operator delete[](void* pointer) noexcept {
    Free(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept {
    Free(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept {
    Free(pointer);
}

namespace {
constexpr std::size_t kTenMegabytes = std::size_t{10} * 1000 * 1000;

std::string Repeated(const std::string& piece, std::size_t targetSize) {
    std::string text = "<site>";
    while (text.size() < targetSize)
        text += piece;
    return text + "</site>";
}

std::string ProjectSite(std::size_t targetSize) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<site>\r\n";
    for (int folder = 0; text.size() < targetSize; ++folder) {
        const std::string f = std::to_string(folder);
        text += "  <folder name=\"Products " + f + "\">\r\n";
        for (int p = 0; p < 20; ++p) {
            const std::string n = std::to_string(folder * 20 + p);
            text +=
                "    <page name=\"Product page " + n + "\" url=\"./products" + f + "/item" + n +
                ".html\">\r\n      <bookmark name=\"top\"/>\r\n      <bookmark name=\"details-of-" +
                n + "\"/>\r\n    </page>\r\n";
        }
        text += "  </folder>\r\n";
    }
    return text + "</site>\r\n";
}

std::string NamelessTags(std::size_t targetSize) {
    std::string text;
    for (int n = 0; text.size() < targetSize; ++n)
        text += "< a" + std::to_string(n) + "=1>";
    return text;
}

std::string TextFor(int shape) {
    switch (shape) {
    case 0:
        return Repeated(">", kTenMegabytes);
    case 1:
        return Repeated("<a/>", kTenMegabytes);
    case 3:
        return NamelessTags(kTenMegabytes);
    default:
        return ProjectSite(kTenMegabytes);
    }
}

const char* ShapeName(int shape) {
    switch (shape) {
    case 0:
        return "brackets";
    case 1:
        return "empty elements";
    case 3:
        return "nameless tags";
    default:
        return "site";
    }
}

void Report(benchmark::State& state, std::size_t peak, std::size_t inputBytes) {
    state.counters["bytes_per_input_byte"] =
        static_cast<double>(peak) / static_cast<double>(inputBytes);
    state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
    state.SetLabel(ShapeName(static_cast<int>(state.range(0))));
}

// The bar's reader: a new tree loads the text and is destroyed again.
void BM_SiteTreeMemory(benchmark::State& state) {
    const std::string utf8 = TextFor(static_cast<int>(state.range(0)));
    const CString text = FromUtf8(utf8);
    std::size_t peak = 0;
    for (auto _ : state) {
        const std::size_t before = g_live;
        g_peak = before;
        {
            CSiteTree tree;
            tree.Load(text);
            benchmark::DoNotOptimize(tree.m_root.m_listChildren.size());
        }
        peak = g_peak - before;
    }
    Report(state, peak, utf8.size());
}

// The host's strict reader on the same texts.
void BM_SiteStructureMemory(benchmark::State& state) {
    const std::string text = TextFor(static_cast<int>(state.range(0)));
    std::size_t peak = 0;
    for (auto _ : state) {
        const std::size_t before = g_live;
        g_peak = before;
        {
            SiteStructure site = SiteStructure::Parse(text);
            benchmark::DoNotOptimize(site.Pages().size());
        }
        peak = g_peak - before;
    }
    Report(state, peak, text.size());
}
} // namespace

BENCHMARK(BM_SiteTreeMemory)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SiteStructureMemory)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
