// Cost of writing the bar's markup: the default bar, and bars with many
// buttons, whose markup grows with them and should cost in proportion.
// Bytes are characters of generated text: the fixed texts and the menu texts
// used here are ASCII, so each is one byte of the published UTF-8 page.
#include "bench/MixedButtons.h"
#include "module/CorvidaExtension.h"

#include <benchmark/benchmark.h>

namespace {
// The shared mix, its price list a local file, with a folder table for it.
void AddButtons(CCorvidaExtension& bar, int count) {
    bench::AddMixedButtons(bar, count, u"file:///home/ann/docs/prices.pdf");
    CStringArray folders{u"pdf|docs", u"js|scripts"};
    bar.SetPublishFolders(folders);
}

void MeasureMarkup(benchmark::State& state, CCorvidaExtension& bar) {
    long long characters = 0;
    for (auto _ : state) {
        CString html = bar.GetHtml(u"");
        characters += html.GetLength();
        benchmark::DoNotOptimize(html);
    }
    state.SetBytesProcessed(characters);
    state.counters["calls"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["bytes_per_call"] =
        static_cast<double>(characters) / static_cast<double>(state.iterations());
}

void BM_MarkupOfTheDefaultBar(benchmark::State& state) {
    CCorvidaExtension bar;
    MeasureMarkup(state, bar);
}
BENCHMARK(BM_MarkupOfTheDefaultBar);

void BM_MarkupWithButtons(benchmark::State& state) {
    CCorvidaExtension bar;
    AddButtons(bar, static_cast<int>(state.range(0)));
    MeasureMarkup(state, bar);
}
BENCHMARK(BM_MarkupWithButtons)->Arg(1000)->Arg(10000);
} // namespace

BENCHMARK_MAIN();
