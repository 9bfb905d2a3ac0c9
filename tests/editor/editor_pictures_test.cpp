// The property sheet, the button editor and the link dialog at 96 and at 192
// dots per inch, as a designer opens them one from the other: pictures of
// each in the test output, and every caption of each reads whole.
#include "module/CorvidaExtension.h"
#include "platform/gui/CListBox.h"
#include "platform/gui/CPropertySheet.h"
#include "platform/gui/DialogUnits.h"
#include "resources/ControlIds.h"
#include "tests/CaptionFit.h"
#include "tests/editor/DialogTestSupport.h"
#include "tests/editor/SiteFixture.h"

#include <QApplication>
#include <QListWidget>
#include <QTreeWidget>
#include <string>

namespace {

// Every shown caption of the window fits its control.
void ExpectCaptionsWhole(QWidget& window, const std::string& where) {
    int captions = 0;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (!child->isVisible())
            continue;
        const Fit fit = CaptionFit(*child);
        if (fit.needed == 0)
            continue;
        ++captions;
        EXPECT_LE(fit.needed, fit.available)
            << where << ": " << child->metaObject()->className() << " "
            << (child->property("text").toString() + child->property("title").toString())
                   .toStdString();
    }
    EXPECT_GT(captions, 2) << where;
}

// Where the keys go: the focused control, or the window when none has the focus.
QWidget* KeysOf(CDialog& dialog) {
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : dialog.Widget();
}

class EditorPictures : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        CSettingsSandbox::Wipe();
        SetDialogDpi(GetParam());
    }
    void TearDown() override { SetDialogDpi(0); }

    // "general-page-192dpi"
    std::string Name(const char* what) const {
        return std::string(what) + "-" + std::to_string(GetParam()) + "dpi";
    }
    void Look(CDialog& dialog, const char* what) {
        ExpectCaptionsWhole(*dialog.Widget(), Name(what));
        SavePicture(dialog, Name(what));
    }
};

TEST_P(EditorPictures, EachWindowShowsItsCaptionsWhole) {
    CCorvidaExtension bar;
    bar.SetSiteStructure(kSampleSite);
    CModalScript script({
        [&](CDialog& sheet) {
            // The last line selected: Move Down is offered no more.
            auto* lines =
                qobject_cast<QListWidget*>(dynamic_cast<CPropertySheet&>(sheet)
                                               .GetPage(0)
                                               ->GetDlgItem(GeneralPageControl::kButtonList)
                                               ->Widget());
            QTest::mouseClick(lines->viewport(), Qt::LeftButton, {},
                              lines->visualItemRect(lines->item(4)).center());
            Look(sheet, "general-page");
            QTest::keyClick(KeysOf(sheet), Qt::Key_Tab, Qt::ControlModifier);
            Look(sheet, "style-page");
            // A colour picker keeps its height beside the number boxes, at
            // every resolution.
            CPropertyPage& style = *dynamic_cast<CPropertySheet&>(sheet).GetPage(1);
            const int pickerHeight =
                style.GetDlgItem(StylePageControl::kBackground)->Widget()->height();
            const int boxHeight =
                style.GetDlgItem(StylePageControl::kPaddingLeft)->Widget()->height();
            EXPECT_GE(pickerHeight * 10, boxHeight * 8) << Name("style-page");
            EXPECT_LE(pickerHeight, boxHeight * 3 / 2) << Name("style-page");
            QTest::keyClick(KeysOf(sheet), Qt::Key_Tab, Qt::ControlModifier);
            QTest::mouseClick(lines->viewport(), Qt::LeftButton, {},
                              lines->visualItemRect(lines->item(0)).center());
            QTest::keyClick(KeysOf(sheet), Qt::Key_E, Qt::AltModifier);
            QTest::keyClick(KeysOf(sheet), Qt::Key_Escape);
        },
        [&](CDialog& button) {
            auto* items = qobject_cast<QTreeWidget*>(Control(button, ButtonDialogControl::kItems));
            QTest::mouseClick(items->viewport(), Qt::LeftButton, {},
                              items->visualItemRect(items->topLevelItem(0)).center());
            Look(button, "button-editor");
            Click(button, ButtonDialogControl::kEdit);
            Click(button, IDCANCEL);
        },
        [&](CDialog& link) {
            Choose(link, MenuItemDialogControl::kLinkTo,
                   1); // a page of this project, none chosen yet
            Look(link, "link-dialog");
            Click(link, IDCANCEL);
        },
    });
    bar.Properties(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, EditorPictures, ::testing::Values(96, 192));

} // namespace
