// The page selection dialog's tree and the link dialog for a site of 10,000
// pages in 100 folders: building the tree's items from the site structure,
// opening the page dialog with its tree, and opening the link dialog up to
// its first paint. Run with QT_QPA_PLATFORM=offscreen where there is no display.
#include "core/SiteTree.h"
#include "editor/CMenuItemDialog.h"
#include "editor/CSelectPageDialog.h"
#include "editor/MenuItemLinkModel.h"
#include "editor/PageTreeModel.h"
#include "tests/SettingsSandbox.h"
#include "tests/editor/SiteFixture.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

void BM_PageTreeItems(benchmark::State& state) {
    CSiteTree site;
    site.Load(LargeSite());
    CPageTreeModel model;
    for (auto _ : state) {
        model.Build(&site);
        benchmark::DoNotOptimize(model.Items().data());
    }
    state.counters["items"] = static_cast<double>(model.Items().size());
}
BENCHMARK(BM_PageTreeItems)->Unit(benchmark::kMillisecond);

// Opening the link dialog's rules for a page link deep in the site: the
// current page and the named page are both found by walking the whole tree.
void BM_LinkRecognition(benchmark::State& state) {
    CSiteTree site;
    site.Load(LargeSite());
    for (auto _ : state) {
        CMenuItemLinkModel model;
        model.m_pSiteTree = &site;
        model.m_strText = u"Link";
        model.m_strURL = u"./folder99/page9998.html#top";
        model.Open();
        benchmark::DoNotOptimize(model.m_nLinkKind);
    }
}
BENCHMARK(BM_LinkRecognition)->Unit(benchmark::kMillisecond);

// The whole page dialog: its window, its controls and the tree of 10,101
// items with their pictures, shown once and closed.
void BM_PageDialogTree(benchmark::State& state) {
    CSettingsSandbox::ConfigHome();
    CSiteTree site;
    site.Load(LargeSite());
    // Shown and left open by the hook: the dialog then closes at once.
    const CDialog::ScopedModalHook hook([](CDialog&) {});
    for (auto _ : state) {
        CSelectPageDialog dialog;
        dialog.m_pSiteTree = &site;
        dialog.m_strSelectName = u"page9998"; // preselected deep in the last folder
        dialog.DoModal();
    }
}
BENCHMARK(BM_PageDialogTree)->Unit(benchmark::kMillisecond);

// The link dialog for a page link deep in that site, from DoModal to the
// first picture of the whole dialog.
void BM_LinkDialogFirstPaint(benchmark::State& state) {
    CSettingsSandbox::ConfigHome();
    CSiteTree site;
    site.Load(LargeSite());
    for (auto _ : state) {
        CMenuItemDialog dialog;
        dialog.m_pSiteTree = &site;
        dialog.m_strText = u"Link";
        dialog.m_strURL = u"./folder99/page9998.html#top";
        CDialog::ScopedModalHook hook([](CDialog& shown) {
            const QPixmap painted = shown.Widget()->grab();
            benchmark::DoNotOptimize(painted.cacheKey());
        });
        dialog.DoModal();
    }
}
BENCHMARK(BM_LinkDialogFirstPaint)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
