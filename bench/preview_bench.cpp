// The design-time preview: a redraw of the default bar and the minimum size,
// the two calls the designer makes while the user lays out a page.
#include "module/CorvidaExtension.h"
#include "platform/gui/CDC.h"
#include "platform/gui/GuiApplication.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {
// Draws `bar` again and again into a white width x 40 image, on a DC the host keeps.
void DrawRepeatedly(benchmark::State& state, CCorvidaExtension& bar, int width) {
    QImage image(width, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    CDC dc(image, 96);
    const RECT rect{0, 0, width, 40};
    for (auto _ : state) {
        bar.Draw(&dc, &rect);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(bar.m_nBarHeight);
}

// The default bar in the desktop look, 1200 x 40.
void BM_DrawDefaultBar(benchmark::State& state) {
    CCorvidaExtension bar;
    DrawRepeatedly(state, bar, 1200);
}
BENCHMARK(BM_DrawDefaultBar)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly();

// The default bar with an icon on every button: the icon font is drawn too.
void BM_DrawBarWithIcons(benchmark::State& state) {
    CCorvidaExtension bar;
    for (int i = 0; i < bar.m_aButtons.GetSize(); ++i)
        bar.m_aButtons[i].m_strIcon = u"home";
    DrawRepeatedly(state, bar, 1200);
}
BENCHMARK(BM_DrawBarWithIcons)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly();

// The mobile look of the default bar, 480 x 40.
void BM_DrawMobileBar(benchmark::State& state) {
    CCorvidaExtension bar;
    DrawRepeatedly(state, bar, 480);
}
BENCHMARK(BM_DrawMobileBar)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly();

void BM_GetMinimumSize(benchmark::State& state) {
    CCorvidaExtension bar;
    int width = 0;
    int height = 0;
    for (auto _ : state) {
        bar.GetMinimumSize(width, height);
        benchmark::DoNotOptimize(height);
    }
}
BENCHMARK(BM_GetMinimumSize)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly();
} // namespace

int main(int argc, char** argv) {
    EnsureGuiApplication();
    RegisterFontFile(LUMIVEX_NODE_MODULES "/font-awesome/fonts/fontawesome-webfont.ttf");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
