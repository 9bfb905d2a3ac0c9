// Storing and loading a large bar: 70,000 buttons of five items each, in
// megabytes of archive bytes per second, beside a memcpy of the same bytes
// in the same run (store and load each within 12 times of it); and importing the JSON of a bar with
// a breakpoint map of 5,000 and of 50,000 entries, and loading a bar file
// whose map holds as many keys in descending order: their time must grow with
// the count and not with its square. BM_ImportBreakpointMapRatio gives the
// import's 50,000 / 5,000 ratio from one run (about 12 for ten times the keys
// sorted in the import).
#include "host/BarJson.h"
#include "module/CorvidaExtension.h"
#include "platform/base/CArchive.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <memory>
#include <numeric>
#include <random>
#include <string>

namespace {
constexpr int kButtons = 70000;
constexpr int kItemsPerButton = 5;

CString Text(const char* prefix, int number) {
    return FromUtf8(std::string(prefix) + std::to_string(number));
}

void FillLargeBar(CCorvidaExtension& bar) {
    bar.m_aButtons.RemoveAll();
    bar.m_aButtons.SetSize(kButtons);
    for (int b = 0; b < kButtons; ++b) {
        CMenuItem& button = bar.m_aButtons[b];
        button.m_strText = Text("Button ", b);
        button.m_strIcon = u"home";
        button.m_aItems.SetSize(kItemsPerButton);
        for (int i = 0; i < kItemsPerButton; ++i) {
            CMenuItem& item = button.m_aItems[i];
            item.m_strText = Text("Item ", i);
            item.m_strURL = Text("./pages/page-", b * kItemsPerButton + i) + u".html";
            item.m_strTarget = i == 0 ? u"_blank" : u"";
        }
    }
}

std::vector<std::uint8_t> StoredBytes(CCorvidaExtension& bar) {
    CArchive ar;
    bar.Serialize(ar);
    return ar.CopyStoredBytes();
}

void BM_StoreLargeBar(benchmark::State& state) {
    CCorvidaExtension bar;
    FillLargeBar(bar);
    std::size_t bytes = 0;
    for (auto _ : state) {
        CArchive ar;
        bar.Serialize(ar);
        bytes = ar.GetStoredBytes().size();
        benchmark::DoNotOptimize(ar.GetStoredBytes().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
    state.counters["archive_MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_LoadLargeBar(benchmark::State& state) {
    CCorvidaExtension source;
    FillLargeBar(source);
    const std::vector<std::uint8_t> bytes = StoredBytes(source);
    for (auto _ : state) {
        state.PauseTiming(); // a fresh object each time, as a host opening a project has
        auto bar = std::make_unique<CCorvidaExtension>();
        state.ResumeTiming();
        CArchive ar(bytes);
        bar->Serialize(ar);
        benchmark::DoNotOptimize(bar->m_aButtons.GetSize());
        state.PauseTiming();
        bar.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes.size()) * state.iterations());
    state.counters["archive_MB"] = static_cast<double>(bytes.size()) / 1e6;
}

// The floor both are measured against: copying the archive's bytes into a
// new buffer, which is what storing them amounts to without any encoding.
void BM_CopyLargeBarBytes(benchmark::State& state) {
    CCorvidaExtension source;
    FillLargeBar(source);
    const std::vector<std::uint8_t> bytes = StoredBytes(source);
    for (auto _ : state) {
        std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[bytes.size()]);
        std::memcpy(copy.get(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes.size()) * state.iterations());
    state.counters["archive_MB"] = static_cast<double>(bytes.size()) / 1e6;
}
// A bar's JSON text whose breakpoint map holds the keys 1 to `count` in no
// particular order, as a hand-edited file may have them.
std::string ShuffledBreakpointJson(std::int64_t count) {
    std::vector<int> keys(static_cast<std::size_t>(count));
    std::iota(keys.begin(), keys.end(), 1);
    std::shuffle(keys.begin(), keys.end(), std::mt19937(5));
    std::string text = R"({"m_mapBreakpointData": {)";
    for (std::size_t i = 0; i < keys.size(); ++i)
        text += (i ? ", \"" : "\"") + std::to_string(keys[i]) + "\": \"14\"";
    text += "}}";
    return text;
}

// What import does with a JSON text: parse it, turn it into archive bytes over
// the defaults, and load those into a bar.
void Import(const std::string& text, const BarJson& defaultJson) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                              text.size());
    const std::vector<std::uint8_t> archive = BarJsonToBytes(ParseBarJson(bytes), defaultJson);
    CCorvidaExtension bar;
    CArchive ar(archive);
    bar.Serialize(ar);
    benchmark::DoNotOptimize(bar.m_mapBreakpointData.GetCount());
}

BarJson DefaultJson() {
    CCorvidaExtension defaults;
    return BarBytesToJson(StoredBytes(defaults));
}
} // namespace

void BM_ImportBreakpointMap(benchmark::State& state) {
    const std::string text = ShuffledBreakpointJson(state.range(0));
    const BarJson defaultJson = DefaultJson();
    for (auto _ : state)
        Import(text, defaultJson);
    state.SetItemsProcessed(state.range(0) * state.iterations());
}

// The 50,000 / 5,000 time ratio with both sizes imported side by side, so
// that both see the same moments of a machine shared with other work: each
// iteration times one import of 50,000 keys and then ten of 5,000, after one
// untimed import of 5,000 that brings the smaller one's memory back into the
// cache as it is in BM_ImportBreakpointMap.
void BM_ImportBreakpointMapRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kSmallImports = 10;
    const std::string small = ShuffledBreakpointJson(5000);
    const std::string large = ShuffledBreakpointJson(50000);
    const BarJson defaultJson = DefaultJson();
    std::chrono::duration<double> smallTime{};
    std::chrono::duration<double> largeTime{};
    for (auto _ : state) {
        const auto largeStart = Clock::now();
        Import(large, defaultJson);
        largeTime += Clock::now() - largeStart;
        Import(small, defaultJson);
        const auto smallStart = Clock::now();
        for (int i = 0; i < kSmallImports; ++i)
            Import(small, defaultJson);
        smallTime += (Clock::now() - smallStart) / kSmallImports;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["ms_5000"] = smallTime.count() * 1000 / iterations;
    state.counters["ms_50000"] = largeTime.count() * 1000 / iterations;
    state.counters["ratio"] = largeTime / smallTime;
}

// Loading a bar file whose breakpoint map holds its keys in descending
// order, as no store writes it but a damaged or hostile file may: the load
// must still take time in proportion to the entries.
void BM_LoadReversedBreakpointMap(benchmark::State& state) {
    CCorvidaExtension source;
    source.m_mapBreakpointData.RemoveAll();
    std::vector<std::uint8_t> bytes = StoredBytes(source);
    bytes.resize(bytes.size() - 2); // the empty map's count, the last member
    CArchive map;
    const auto count = static_cast<std::uint32_t>(state.range(0));
    map.WriteCount(count);
    for (std::uint32_t key = count; key > 0; --key)
        map << FromUtf8(std::to_string(key)) << CString(u"14");
    const std::span<const std::uint8_t> entries = map.GetStoredBytes();
    bytes.insert(bytes.end(), entries.begin(), entries.end());
    for (auto _ : state) {
        CCorvidaExtension bar;
        CArchive ar(bytes);
        bar.Serialize(ar);
        benchmark::DoNotOptimize(bar.m_mapBreakpointData.GetCount());
    }
    state.SetItemsProcessed(state.range(0) * state.iterations());
}

BENCHMARK(BM_StoreLargeBar)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadLargeBar)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CopyLargeBarBytes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImportBreakpointMap)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ImportBreakpointMapRatio)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadReversedBreakpointMap)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_MAIN();
