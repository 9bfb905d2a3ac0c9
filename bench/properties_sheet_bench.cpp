// Opening the property sheet of a new bar to its first paint, and closing it
// again, as Properties does it: the sheet and its first page are built, shown
// and painted, then ended and destroyed. With this machine's fonts; and the
// Style page on a machine with thousands of font families.
#include "editor/CStylePage.h"
#include "module/CorvidaExtension.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/FontEnumeration.h"
#include "platform/gui/GuiApplication.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <random>
#include <string>
#include <vector>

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

// `count` made-up family names, "Arial" among them, in no particular order,
// as a designer's machine with a large font collection reports them.
std::vector<LOGFONT> SyntheticFaces(int count) {
    std::vector<LOGFONT> faces;
    faces.reserve(static_cast<size_t>(count));
    std::mt19937 order(17);
    for (int i = 0; i < count; ++i) {
        const std::string name =
            i == 0 ? "Arial"
                   : "Family " + std::to_string(order() % 100000) + " " + std::to_string(i);
        const std::u16string face(name.begin(), name.end());
        LOGFONT description;
        SetFaceName(description, face.c_str());
        faces.push_back(description);
    }
    return faces;
}

// The Style page from its creation to its first paint, closed again.
void BM_OpenStylePageWithManyFonts(benchmark::State& state) {
    EnsureGuiApplication();
    const std::vector<LOGFONT> faces = SyntheticFaces(static_cast<int>(state.range(0)));
    const ScopedFontFacesHook installed([&] { return faces; });
    CCorvidaExtension bar;
    int listed = 0;
    for (auto _ : state) {
        CStylePage page;
        page.LoadFrom(bar);
        CDialog::ScopedModalHook hook([&](CDialog& shown) {
            const QPixmap picture = shown.Widget()->grab();
            listed = picture.isNull() ? 0 : page.m_cbFont.GetCount();
            shown.EndDialog(IDCANCEL);
        });
        page.DoModal();
    }
    if (listed != static_cast<int>(faces.size()))
        state.SkipWithError("the page did not list every face");
}
BENCHMARK(BM_OpenStylePageWithManyFonts)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
