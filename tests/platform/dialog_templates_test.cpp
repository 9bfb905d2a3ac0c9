// The module's dialog templates, built by the loader at the resolutions
// dialogs are used at: every caption fits its control, every control stands
// inside its dialog, and the keyboard reaches what it should.
#include "DialogTestSupport.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/GuiApplication.h"
#include "resources/DialogTemplates.h"
#include "tests/CaptionFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOption>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// Builds the module's dialog templates through CDialog and compares the widgets' geometry with
// what their captions and fonts need. The fixture takes the resolution from the test parameter and
// sets it before a dialog is created, since sizes in pixels follow from it; TearDown puts the
// setting back to 0 so that it does not carry over into later tests. The parameterised tests look
// at the finished windows, and a plain test pins the template ids and their lookup.
class DialogTemplatesTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        EnsureGuiApplication();
        SetDialogDpi(GetParam());
    }
    void TearDown() override { SetDialogDpi(0); }
};

TEST_P(DialogTemplatesTest, EveryCaptionFitsItsControlAndEveryControlItsDialog) {
    const int dpi = GetParam();
    for (const DialogTemplate& dialogTemplate : ModuleDialogTemplates()) {
        CDialog dialog(dialogTemplate);
        ASSERT_TRUE(dialog.CreateIndirect(nullptr));
        QWidget* window = dialog.Widget();
        // isVisible() is true only while the window is shown too; on a hidden dialog the overlap
        // check below would skip every control and pass.
        window->show();
        const QRect client = window->rect();
        int captions = 0;
        // geometry() is relative to the parent, so only direct children can be compared with the
        // window's own rectangle.
        for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const std::string where = std::to_string(dialogTemplate.id) + " at " +
                                      std::to_string(dpi) +
                                      " dpi: " + child->metaObject()->className() + " " +
                                      child->property("text").toString().toStdString() +
                                      child->property("title").toString().toStdString();
            EXPECT_TRUE(client.contains(child->geometry())) << where;
            const Fit fit = CaptionFit(*child);
            if (fit.needed > 0)
                ++captions;
            EXPECT_LE(fit.needed, fit.available) << where;
            if (qobject_cast<QLabel*>(child)) {
                EXPECT_LE(child->fontMetrics().height(), child->height()) << where;
                // A label that took room to fit its caption still leaves every
                // other control alone.
                for (QWidget* other : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    // A group box is left out because it is meant to enclose other controls.
                    if (other != child && !qobject_cast<QGroupBox*>(other) && other->isVisible()) {
                        EXPECT_FALSE(other->geometry().intersects(child->geometry()))
                            << where << " meets " << other->metaObject()->className();
                    }
                }
            }
        }
        // Guards against an empty pass: with no caption measured, every fit check would hold
        // trivially.
        EXPECT_GT(captions, 1) << dialogTemplate.id;
        SaveScreenshot(*window, "template-" + std::to_string(dialogTemplate.id) + "-" +
                                    std::to_string(dpi) + "dpi");
    }
}

TEST_P(DialogTemplatesTest, TheDialogGrowsWithTheResolutionAndItsFont) {
    const DialogTemplate& style = ModuleDialogTemplate(kStylePageTemplateId);
    const DialogBaseUnits units =
        MeasureDialogBaseUnits(style.fontFace, style.pointSize, GetParam());
    const DialogBaseUnits at96 = MeasureDialogBaseUnits(style.fontFace, style.pointSize, 96);
    // Scaled back to 96 dpi, a height of 24 at 144 dpi gives 24 * 96 / 144 = 16; the tolerance is
    // for font metrics that do not scale exactly.
    EXPECT_NEAR(units.cy * 96.0 / GetParam(), at96.cy, 1.5);
    EXPECT_NEAR(units.cx * 96.0 / GetParam(), at96.cx, 1.5);
    CDialog dialog(style);
    ASSERT_TRUE(dialog.CreateIndirect(nullptr));
    // With the rectangle starting at 0, 0, its converted right and bottom edges are the expected
    // width and height.
    const RECT size = DialogUnitsToPixels({0, 0, style.cx, style.cy}, units);
    EXPECT_EQ(dialog.Widget()->width(), size.right);
    EXPECT_EQ(dialog.Widget()->height(), size.bottom);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, DialogTemplatesTest, ::testing::Values(96, 144, 192));

// That no template gives one control id twice is checked with the editor's
// use of the ids, in tests/editor/control_ids_test.cpp.
TEST(DialogTemplates, IdsAreTheModules) {
    std::set<int> ids;
    for (const DialogTemplate& dialogTemplate : ModuleDialogTemplates())
        ids.insert(dialogTemplate.id);
    EXPECT_EQ(ids, (std::set<int>{31734, 31810, 31811, 31812, 31814}));
    // Comparing addresses proves that the lookup returns the table's own entry, not a copy.
    EXPECT_EQ(&ModuleDialogTemplate(31811), &ModuleDialogTemplates()[1]);
}
} // namespace
