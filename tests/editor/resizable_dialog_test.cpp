// A resizable dialog on the page selection template: its tree grows with it,
// OK and Cancel move with its corner, and sizes are never accumulated.
#include "editor/CResizableDialog.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/GuiApplication.h"
#include "resources/ControlIds.h"
#include "resources/DialogTemplates.h"
#include "tests/TestPicture.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>

namespace {
class CPagesDialog : public CResizableDialog {
public:
    CPagesDialog() : CResizableDialog(ModuleDialogTemplate(kSelectPageDialogTemplateId)) {}
    const LayoutMapEntry* GetLayoutMap() const override {
        // 4242 is not in the template: a listed control that is missing is skipped.
        static constexpr LayoutMapEntry kMap[] = {
            {SelectPageDialogControl::kPageTree, LAYOUT_RESIZE_X | LAYOUT_RESIZE_Y},
            {4242, LAYOUT_MOVE_X},
            {IDOK, LAYOUT_MOVE_X | LAYOUT_MOVE_Y},
            {IDCANCEL, LAYOUT_MOVE_X | LAYOUT_MOVE_Y},
            {-1, 0}};
        return kMap;
    }
    BOOL OnInitDialog() override {
        CResizableDialog::OnInitDialog();
        InitResizing(1, 1, WS_CLIPCHILDREN | WS_THICKFRAME);
        return 1;
    }
};

std::map<int, QRect> Rectangles(CDialog& dialog) {
    std::map<int, QRect> rects;
    for (int id : {SelectPageDialogControl::kPageTree, IDOK, IDCANCEL, AFX_IDW_SIZE_BOX})
        rects[id] = dialog.GetDlgItem(id)->Widget()->geometry();
    return rects;
}

class ResizableDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureGuiApplication();
        SetDialogDpi(96);
    }
    void TearDown() override { SetDialogDpi(0); }
};

TEST_F(ResizableDialogTest, GrowingBy40x30MovesAndSizesByThatAndShrinkingBackRestoresExactly) {
    CPagesDialog dialog;
    CDialog::ScopedModalHook hook([](CDialog& shown) {
        QWidget* window = shown.Widget();
        const QSize opening = window->size();
        const std::map<int, QRect> before = Rectangles(shown);
        window->resize(opening + QSize(40, 30));
        const std::map<int, QRect> grown = Rectangles(shown);
        EXPECT_EQ(grown.at(SelectPageDialogControl::kPageTree),
                  before.at(SelectPageDialogControl::kPageTree).adjusted(0, 0, 40, 30));
        for (int id : {IDOK, IDCANCEL, AFX_IDW_SIZE_BOX})
            EXPECT_EQ(grown.at(id), before.at(id).translated(40, 30)) << id;
        SaveTestPicture(*window, "dialogs", "resizable-grown");
        // Odd steps on the way back must not leave a pixel behind.
        window->resize(opening + QSize(13, 7));
        window->resize(opening + QSize(-3, 55));
        window->resize(opening);
        EXPECT_EQ(Rectangles(shown), before);
    });
    dialog.DoModal();
}

TEST_F(ResizableDialogTest, TheOpeningSizeIsTheSmallestAndTheGripHidesWhileMaximised) {
    CPagesDialog dialog;
    CDialog::ScopedModalHook hook([](CDialog& shown) {
        auto& resizable = static_cast<CResizableDialog&>(shown);
        QWidget* window = shown.Widget();
        const QSize opening = window->size();
        EXPECT_EQ(window->minimumSize(), opening);
        MINMAXINFO info;
        resizable.OnGetMinMaxInfo(&info);
        EXPECT_EQ(info.ptMinTrackSize.x, opening.width());
        EXPECT_EQ(info.ptMinTrackSize.y, opening.height());
        window->resize(opening - QSize(50, 50));
        EXPECT_EQ(window->size(), opening);

        ASSERT_TRUE(resizable.HasGrip());
        EXPECT_TRUE(resizable.GetGrip()->IsWindowVisible());
        // The window is maximised and restored as its caption buttons do.
        window->showMaximized();
        EXPECT_FALSE(resizable.GetGrip()->IsWindowVisible());
        const QRect tree =
            shown.GetDlgItem(SelectPageDialogControl::kPageTree)->Widget()->geometry();
        // A minimised window's size is reported as 0 x 0 where the dialog came
        // from; Qt keeps the size, so that report is handed over directly.
        resizable.OnSize(SIZE_MINIMIZED, 0, 0);
        EXPECT_EQ(shown.GetDlgItem(SelectPageDialogControl::kPageTree)->Widget()->geometry(), tree)
            << "minimising leaves the controls where they were";
        window->showNormal();
        EXPECT_TRUE(resizable.GetGrip()->IsWindowVisible());
    });
    dialog.DoModal();
}
} // namespace
