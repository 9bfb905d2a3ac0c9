// The colour popup from the click on its picker to the popup painted on the
// screen: what the user waits for each time a colour is to be chosen.
#include "editor/CColorPicker.h"
#include "editor/CColorPopup.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/GuiApplication.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPickerId = 101;
constexpr DialogControl kControls[] = {
    {kPickerId,
     ControlKind::PushButton,
     u"",
     {10, 10, 80, 14},
     BS_OWNERDRAW | WS_TABSTOP | WS_VISIBLE},
};
constexpr DialogTemplate kTemplate{
    900, u"Colour", u"MS Shell Dlg", 8, 120, 40, WS_POPUP | WS_CAPTION | DS_MODALFRAME, kControls};

class PickerDialog : public CDialog {
public:
    PickerDialog() : CDialog(kTemplate) {}
    BOOL OnInitDialog() override {
        m_picker.SetDefaultText(u"transparent");
        return CDialog::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Control(dx, kPickerId, m_picker);
        DDX_ColorPicker(dx, kPickerId, m_crColor);
    }
    CColorPicker m_picker;
    COLORREF m_crColor = RGB(255, 0, 255);
};

// The click makes the popup; a synchronous repaint paints it as the first
// paint event would. Closing it is not timed.
void BM_ColorPopupClickToPainted(benchmark::State& state) {
    EnsureGuiApplication();
    PickerDialog dialog;
    dialog.CreateIndirect(nullptr);
    QWidget* window = dialog.Widget();
    window->show();
    QWidget* picker = dialog.GetDlgItem(kPickerId)->Widget();
    for (auto _ : state) {
        QTest::mouseClick(picker, Qt::LeftButton);
        CColorPopup* popup = dialog.m_picker.GetPopup();
        if (!popup) {
            state.SkipWithError("the click opened no popup");
            break;
        }
        popup->Widget()->repaint();
        state.PauseTiming();
        QTest::keyClick(popup->Widget(), Qt::Key_Escape);
        QApplication::processEvents();
        // The closed popup's window is deleted later, by an event that
        // processEvents() never delivers outside an event loop; without
        // this every open would leave one more window behind.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    // What the loop left behind: the dialog's own window and nothing more.
    state.counters["top_level_windows"] =
        static_cast<double>(QApplication::topLevelWidgets().size());
    dialog.DestroyWindow();
}
BENCHMARK(BM_ColorPopupClickToPainted)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
