// Cost of writing the bar's markup: the default bar, and bars with many
// buttons, whose markup grows with them and should cost in proportion.
// Bytes are characters of generated text: the fixed texts and the menu texts
// used here are ASCII, so each is one byte of the published UTF-8 page.
#include "core/CorvidaExtension.h"

#include <benchmark/benchmark.h>

namespace {
CMenuItem Entry(const char16_t* text, const char16_t* url, const char16_t* icon = u"") {
    CMenuItem item;
    item.m_strText = text;
    item.m_strURL = url;
    item.m_strIcon = icon;
    return item;
}

// A mix of the three kinds: drop-down lists with a divider, icons and a local
// file, single links with a target, and buttons without a link.
void AddButtons(CCorvidaExtension& bar, int count) {
    bar.m_aButtons.RemoveAll();
    bar.m_aButtons.Reserve(count);
    for (int i = 0; i < count; ++i) {
        CMenuItem button = Entry(u"BUTTON & MORE", u"");
        switch (i % 3) {
        case 0:
            button.m_strIcon = u"bars";
            button.m_aItems.Add(Entry(u"Products", u"./products.html#new", u"star"));
            button.m_aItems.Add(Entry(u"---", u""));
            button.m_aItems.Add(Entry(u"Price list", u"file:///home/ann/docs/prices.pdf"));
            button.m_aItems.Add(Entry(u"Contact", u"mailto:sales@example.com"));
            break;
        case 1: {
            CMenuItem link = Entry(u"News", u"http://www.example.com/news/");
            link.m_strTarget = u"_blank";
            button.m_aItems.Add(link);
            break;
        }
        default:
            button.m_bActive = 1;
            break;
        }
        bar.m_aButtons.Add(std::move(button));
    }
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
