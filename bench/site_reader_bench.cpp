// Reading generated site texts: a project of 1,000 pages in 50 folders (about
// 150 KB) and texts of about 1 MB and 10 MB (folders, pages, bookmarks), and
// pugixml parsing the larger ones for comparison. Sizes and MB/s count
// characters of the text, which is ASCII: one byte each in the UTF-8 that
// pugixml reads, one code unit each for the site reader.
// BM_SiteTreeLoadProject and BM_SiteTreeLoad load into the same tree again and
// again, as a bar does when the host hands it the site structure anew; the
// Fresh cases use a new tree each time; BM_SiteTreeLoadRatio and
// BM_SiteTreeLoadFreshRatio set the two larger sizes side by side, reloaded
// and on new trees; BM_SiteTreeLoadManyAttributes reads one element
// of 20,000, 200,000 and 2,000,000 attributes. Its growth is read from the two
// larger sizes: 20,000 attributes fit in the processor's caches and 200,000
// do not, so that step also measures the memory, not only the reader.
// BM_SiteTreeLoadAgainstPugixml sets the reader reloading the 10 MB text and
// pugixml parsing it side by side.
#include "core/SiteTree.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <pugixml.hpp>
#include <string>

namespace {
// Folders nested three deep, each with pages, each page with two bookmarks.
std::string SiteText(std::size_t targetSize) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<site>\r\n";
    int page = 0;
    for (int top = 0; text.size() < targetSize; ++top) {
        text += "  <folder name=\"Section " + std::to_string(top) + "\">\r\n";
        for (int sub = 0; sub < 4; ++sub) {
            text += "    <folder name=\"Topic " + std::to_string(sub) + "\">\r\n";
            for (int p = 0; p < 8; ++p, ++page) {
                const std::string n = std::to_string(page);
                text += "      <page name=\"Page " + n + "\" url=\"section" + std::to_string(top) +
                        "/page" + n + ".html\"" + (page == 7 ? " current_page=\"true\"" : "") +
                        ">\r\n";
                text += "        <bookmark name=\"top\"/>\r\n";
                text += "        <bookmark name=\"contact-" + n + "\"/>\r\n";
                text += "      </page>\r\n";
            }
            text += "    </folder>\r\n";
        }
        text += "  </folder>\r\n";
    }
    text += "</site>\r\n";
    return text;
}

// A site as a designer's project holds one: 1,000 pages in 50 folders, each
// page with two bookmarks, about 150 KB.
std::string ProjectSiteText() {
    constexpr int kFolders = 50;
    constexpr int kPagesPerFolder = 20;
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<site>\r\n";
    for (int folder = 0; folder < kFolders; ++folder) {
        const std::string f = std::to_string(folder);
        text += "  <folder name=\"Products " + f + "\">\r\n";
        for (int p = 0; p < kPagesPerFolder; ++p) {
            const std::string n = std::to_string(folder * kPagesPerFolder + p);
            text += "    <page name=\"Product page " + n + "\" url=\"./products" + f + "/item" + n +
                    ".html\"" + (n == "7" ? " current_page=\"true\"" : "") + ">\r\n";
            text += "      <bookmark name=\"top\"/>\r\n";
            text += "      <bookmark name=\"details-of-" + n + "\"/>\r\n";
            text += "    </page>\r\n";
        }
        text += "  </folder>\r\n";
    }
    text += "</site>\r\n";
    return text;
}

std::size_t SizeFor(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0)) * 1000 * 1000;
}

// Loads `utf8` again and again into the same tree, which reuses the nodes of
// the load before, as a bar does when the host hands it the structure again.
void LoadIntoOneTree(benchmark::State& state, const std::string& utf8) {
    const CString text = FromUtf8(utf8);
    CSiteTree tree;
    for (auto _ : state) {
        tree.Load(text);
        benchmark::DoNotOptimize(tree.m_root.m_listChildren.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(utf8.size()) * state.iterations());
}

// A new tree for every load, destroyed in the loop too: the cost when no
// nodes of an earlier load can be reused (the first load of a bar).
void LoadIntoNewTrees(benchmark::State& state, const std::string& utf8) {
    const CString text = FromUtf8(utf8);
    for (auto _ : state) {
        CSiteTree tree;
        tree.Load(text);
        benchmark::DoNotOptimize(tree.m_root.m_listChildren.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(utf8.size()) * state.iterations());
}

void BM_SiteTreeLoad(benchmark::State& state) {
    LoadIntoOneTree(state, SiteText(SizeFor(state)));
}

void BM_SiteTreeLoadFresh(benchmark::State& state) {
    LoadIntoNewTrees(state, SiteText(SizeFor(state)));
}

// The project-sized site, loaded again into the same tree and into a new one.
void BM_SiteTreeLoadProject(benchmark::State& state) {
    LoadIntoOneTree(state, ProjectSiteText());
}

void BM_SiteTreeLoadProjectFresh(benchmark::State& state) {
    LoadIntoNewTrees(state, ProjectSiteText());
}

// One page element with many attributes: the time must grow with the count
// (each attribute is one map insertion), not with its square.
void BM_SiteTreeLoadManyAttributes(benchmark::State& state) {
    std::string utf8 = "<page name=\"p\" url=\"./p.html\"";
    for (std::int64_t i = 0; i < state.range(0); ++i)
        utf8 += " a" + std::to_string(i) + "=\"v\"";
    utf8 += ">";
    const CString text = FromUtf8(utf8);
    for (auto _ : state) {
        CSiteTree tree; // a tree of its own, as the host hands the bar a site once
        tree.Load(text);
        benchmark::DoNotOptimize(tree.m_root.m_mapAttributes.GetCount());
    }
    state.SetItemsProcessed(state.range(0) * state.iterations());
}

// The 10 MB / 1 MB time ratio with both sizes measured side by side, so that
// both see the same moments of a machine shared with other work: each
// iteration times one 10 MB load and then ten 1 MB loads, after one untimed
// 1 MB load that brings the smaller tree back into the cache as it is in
// BM_SiteTreeLoad. Each size loads into a tree of its own, again and again.
void BM_SiteTreeLoadRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kSmallLoads = 10;
    const CString small = FromUtf8(SiteText(std::size_t{1000} * 1000));
    const CString large = FromUtf8(SiteText(std::size_t{10} * 1000 * 1000));
    CSiteTree smallTree;
    CSiteTree largeTree;
    largeTree.Load(large);
    std::chrono::duration<double> smallTime{};
    std::chrono::duration<double> largeTime{};
    for (auto _ : state) {
        const auto largeStart = Clock::now();
        largeTree.Load(large);
        largeTime += Clock::now() - largeStart;
        smallTree.Load(small);
        const auto smallStart = Clock::now();
        for (int i = 0; i < kSmallLoads; ++i)
            smallTree.Load(small);
        smallTime += (Clock::now() - smallStart) / kSmallLoads;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["ms_1MB"] = smallTime.count() * 1000 / iterations;
    state.counters["ms_10MB"] = largeTime.count() * 1000 / iterations;
    state.counters["ratio"] = largeTime / smallTime;
}

// The same ratio for new trees: each iteration times one 10 MB load into a
// new tree and then ten 1 MB loads into new trees, each tree destroyed in
// the time too, after one untimed 1 MB load of its own.
void BM_SiteTreeLoadFreshRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kSmallLoads = 10;
    const CString small = FromUtf8(SiteText(std::size_t{1000} * 1000));
    const CString large = FromUtf8(SiteText(std::size_t{10} * 1000 * 1000));
    const auto load = [](const CString& text) {
        CSiteTree tree;
        tree.Load(text);
        benchmark::DoNotOptimize(tree.m_root.m_listChildren.size());
    };
    load(large);
    std::chrono::duration<double> smallTime{};
    std::chrono::duration<double> largeTime{};
    for (auto _ : state) {
        const auto largeStart = Clock::now();
        load(large);
        largeTime += Clock::now() - largeStart;
        load(small);
        const auto smallStart = Clock::now();
        for (int i = 0; i < kSmallLoads; ++i)
            load(small);
        smallTime += (Clock::now() - smallStart) / kSmallLoads;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["ms_1MB"] = smallTime.count() * 1000 / iterations;
    state.counters["ms_10MB"] = largeTime.count() * 1000 / iterations;
    state.counters["ratio"] = largeTime / smallTime;
}

// The reader reloading the 10 MB text against pugixml parsing it, side by
// side so that both see the same moments of a shared machine. Each iteration
// times one load into the tree of the loads before and one pugixml parse,
// each after an untimed one of its own kind, so that each finds the caches
// and the allocator as in BM_SiteTreeLoad and BM_PugixmlParse: a parse
// right after the reader's load would find the memory of the parse before
// handed back to the system, and both texts with their trees exceed the
// processor's caches.
void BM_SiteTreeLoadAgainstPugixml(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::string utf8 = SiteText(std::size_t{10} * 1000 * 1000);
    const CString text = FromUtf8(utf8);
    CSiteTree tree;
    tree.Load(text);
    const auto parse = [&state, &utf8] {
        pugi::xml_document document;
        if (!document.load_buffer(utf8.data(), utf8.size()))
            state.SkipWithError("pugixml refused the text");
        benchmark::DoNotOptimize(document.first_child());
    };
    std::chrono::duration<double> readerTime{};
    std::chrono::duration<double> pugixmlTime{};
    for (auto _ : state) {
        tree.Load(text);
        const auto readerStart = Clock::now();
        tree.Load(text);
        benchmark::DoNotOptimize(tree.m_root.m_listChildren.size());
        readerTime += Clock::now() - readerStart;
        parse();
        const auto pugixmlStart = Clock::now();
        parse();
        pugixmlTime += Clock::now() - pugixmlStart;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["ms_reloaded"] = readerTime.count() * 1000 / iterations;
    state.counters["ms_pugixml"] = pugixmlTime.count() * 1000 / iterations;
    state.counters["ratio"] = readerTime / pugixmlTime;
}

void BM_PugixmlParse(benchmark::State& state) {
    const std::string utf8 = SiteText(SizeFor(state));
    for (auto _ : state) {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(utf8.data(), utf8.size());
        if (!result)
            state.SkipWithError(result.description());
        benchmark::DoNotOptimize(document.first_child());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(utf8.size()) * state.iterations());
}
} // namespace

BENCHMARK(BM_SiteTreeLoadProject)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SiteTreeLoadProjectFresh)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SiteTreeLoad)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SiteTreeLoadFresh)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SiteTreeLoadManyAttributes)
    ->Arg(20000)
    ->Arg(200000)
    ->Arg(2000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SiteTreeLoadRatio)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SiteTreeLoadFreshRatio)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SiteTreeLoadAgainstPugixml)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PugixmlParse)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
