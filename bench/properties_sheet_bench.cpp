// Opening the property sheet of a new bar to its first paint, and closing it
// again, as Properties does it: the sheet and its first page are built, shown
// and painted, then ended and destroyed. With this machine's fonts.
#include "core/CorvidaExtension.h"
#include "platform/CDialog.h"
#include "platform/GuiApplication.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {
void BM_OpenSheetToFirstPaintAndClose(benchmark::State& state) {
    EnsureGuiApplication();
    CCorvidaExtension bar;
    int painted = 0;
    CDialog::ScopedModalHook hook([&](CDialog& sheet) {
        // grab() paints the whole window and its controls once, as the first
        // expose does on a screen.
        const QPixmap picture = sheet.Widget()->grab();
        painted += picture.isNull() ? 0 : 1;
        sheet.EndDialog(IDCANCEL);
    });
    for (auto _ : state)
        bar.Properties(nullptr);
    if (painted != static_cast<int>(state.iterations()))
        state.SkipWithError("the sheet was not painted every time");
}
BENCHMARK(BM_OpenSheetToFirstPaintAndClose)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
