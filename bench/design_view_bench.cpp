// The design window while the designer drags the bar's handle: one step of
// the drag (the new size handed to the bar with Move, the page drawn again by
// the bar's Draw, the view painted), beside the bar's Draw alone at the same
// size, so that the ratio shows what the view adds.
#include "host/design/BarDocument.h"
#include "host/design/DesignWindow.h"
#include "host/design/PageView.h"
#include "module/CorvidaExtension.h"
#include "platform/gui/CDC.h"
#include "platform/gui/GuiApplication.h"

#include <QImage>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {
const LoadedModule& Module() {
    static const LoadedModule module(LUMIVEX_MODULE_PATH);
    return module;
}

// The window as `lumivex edit` opens it, at the default page width.
struct OpenWindow {
    OpenWindow() : document(Module(), {}), window(document) {
        window.show();
        document.BeginDrag();
    }
    BarDocument document;
    DesignWindow window;
};

// Each step moves the right edge by one pixel, to and fro around 900, as a
// slow drag does: every step draws.
void BM_DragStep(benchmark::State& state) {
    OpenWindow open;
    const int height = open.document.ObjectRect().height();
    int step = 0;
    for (auto _ : state) {
        open.document.DragTo({900 + (step++ & 1), height});
        open.window.View().repaint();
    }
    open.document.EndDrag();
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly();

// The bar's own Draw at the same rectangle on a page of the same size.
void BM_DrawAlone(benchmark::State& state) {
    OpenWindow open;
    QImage page = open.window.View().PageImage().copy();
    CDC dc(page, 96);
    const QRect object = open.document.ObjectRect();
    int step = 0;
    for (auto _ : state) {
        const RECT rect{object.left(), object.top(), object.left() + 900 + (step++ & 1),
                        object.bottom() + 1};
        open.document.Bar().Draw(&dc, &rect);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawAlone)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly();
} // namespace

int main(int argc, char** argv) {
    // Off-screen unless a display is asked for, so that the figures do not
    // depend on a window system.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    EnsureGuiApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
