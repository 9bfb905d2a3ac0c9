// Cost of building the bar's stylesheet: the default bar, and bars with many
// buttons (the stylesheet does not depend on them, so the cost should not
// either). Bytes are characters of generated text: every fixed text is ASCII,
// so each is one byte of the published UTF-8 page.
#include "module/CorvidaExtension.h"

#include <benchmark/benchmark.h>

namespace {
void AddButtons(CCorvidaExtension& bar, int count) {
    for (int i = bar.m_aButtons.GetSize(); i < count; ++i) {
        CMenuItem button;
        button.m_strText = u"BUTTON";
        CMenuItem item;
        item.m_strText = u"Item";
        item.m_strURL = u"http://www.example.com/";
        button.m_aItems.Add(item);
        bar.m_aButtons.Add(std::move(button));
    }
}

void MeasureStylesheet(benchmark::State& state, CCorvidaExtension& bar) {
    long long characters = 0;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the loop variable
        CString css = bar.GetCSS();
        characters += css.GetLength();
        benchmark::DoNotOptimize(css);
    }
    state.SetBytesProcessed(characters);
    state.counters["calls"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["bytes_per_call"] =
        static_cast<double>(characters) / static_cast<double>(state.iterations());
}

void BM_StylesheetOfTheDefaultBar(benchmark::State& state) {
    CCorvidaExtension bar;
    MeasureStylesheet(state, bar);
}
BENCHMARK(BM_StylesheetOfTheDefaultBar);

// Appearance decides how much text is written and how often it is renamed.
void BM_StylesheetByAppearance(benchmark::State& state) {
    CCorvidaExtension bar;
    bar.m_nAppearance = static_cast<int>(state.range(0));
    MeasureStylesheet(state, bar);
}
BENCHMARK(BM_StylesheetByAppearance)->DenseRange(0, 5);

void BM_StylesheetWithButtons(benchmark::State& state) {
    CCorvidaExtension bar;
    AddButtons(bar, static_cast<int>(state.range(0)));
    MeasureStylesheet(state, bar);
}
BENCHMARK(BM_StylesheetWithButtons)->Arg(1000)->Arg(10000);
} // namespace

BENCHMARK_MAIN();
