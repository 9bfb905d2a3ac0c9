// The design window's browser pane: from a change of the bar to the pane's
// picture showing it (the page built in memory, loaded by the engine and
// painted), and the window opening with the pane shown until its picture
// shows the bar. Software rendering, off-screen, as the tests run it. It
// waits in an event loop as the application does (tests/EventLoopWait.h).
#include "host/BarFile.h"
#include "host/design/BarDocument.h"
#include "host/design/DesignWindow.h"
#include "host/design/PagePreview.h"
#include "module/CorvidaExtension.h"
#include "platform/gui/GuiApplication.h"
#include "tests/EventLoopWait.h"

#include <QApplication>
#include <QSettings>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

namespace {
const LoadedModule& Module() {
    static const LoadedModule module(LUMIVEX_MODULE_PATH);
    return module;
}

// The window remembers the pane as shown.
void RememberThePaneShown() {
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Corvida"),
              QStringLiteral("lumivex-edit"))
        .setValue(QStringLiteral("preview/shown"), true);
}

// The colour the pane's picture has where the second button's background is.
QRgb PixelAtTheSecondButton(PagePreview& pane) {
    const QImage page = pane.PageImage();
    // The default bar's second button starts near x 90 and is 35 high.
    return page.isNull() || page.height() < 20 ? 0 : page.pixel(95, 17);
}

QRgb ColourOf(COLORREF colour) {
    return qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

std::vector<std::uint8_t> BarWithBackground(COLORREF colour) {
    auto bar = Module().CreateObject();
    bar->m_crBackground = colour;
    return BarBytes(*bar);
}

void BM_ChangeToPaneRepaint(benchmark::State& state) {
    RememberThePaneShown();
    BarDocument document(Module(), {});
    DesignWindow window(document);
    window.show();
    PagePreview& pane = window.Preview();
    if (!RunEventsUntil([&] { return pane.IsCurrent(); }, 30000)) {
        state.SkipWithError(pane.Problem().isEmpty() ? "the page never showed"
                                                     : pane.Problem().toUtf8().constData());
        return;
    }
    const BarSnapshot start = document.Snapshot();
    const std::vector<std::uint8_t> colours[] = {BarWithBackground(RGB(0xC0, 0x20, 0x20)),
                                                 BarWithBackground(RGB(0x20, 0xA0, 0x20))};
    const QRgb expected[] = {ColourOf(RGB(0xC0, 0x20, 0x20)), ColourOf(RGB(0x20, 0xA0, 0x20))};
    int turn = 0;
    for (auto _ : state) {
        const int which = turn++ & 1;
        document.Restore({colours[which], start.width, start.requestedHeight});
        if (!RunEventsUntil([&] { return PixelAtTheSecondButton(pane) == expected[which]; },
                            30000)) {
            state.SkipWithError("the pane never showed the new colour");
            return;
        }
    }
}
BENCHMARK(BM_ChangeToPaneRepaint)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_WindowOpensWithThePane(benchmark::State& state) {
    RememberThePaneShown();
    for (auto _ : state) {
        BarDocument document(Module(), {});
        DesignWindow window(document);
        window.show();
        const QRgb background = ColourOf(document.Bar().m_crBackground);
        if (!RunEventsUntil([&] { return PixelAtTheSecondButton(window.Preview()) == background; },
                            30000)) {
            state.SkipWithError("the page never showed");
            return;
        }
    }
}
BENCHMARK(BM_WindowOpensWithThePane)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("QTWEBENGINE_CHROMIUM_FLAGS"))
        setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu", 1);
    // The window's remembered choices go to a folder of the bench's own.
    std::string config = (std::filesystem::temp_directory_path() / "lumivex-bench-XXXXXX").string();
    if (::mkdtemp(config.data()))
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    const GuiApplicationScope application;
    EnsureGuiApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(config, ignored);
    return 0;
}
