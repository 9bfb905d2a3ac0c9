// The design window's Open and Save As dialogs: wide enough, when they open,
// for the Size and Date Modified of every file they list.
#include "DesignWindowFixture.h"
#include "ModalSteps.h"
#include "tests/FileDialogColumns.h"

#include <QApplication>
#include <QFileDialog>
#include <functional>
#include <utility>

namespace {

class DesignFileDialogsTest : public DesignWindowFixture {
protected:
    DesignFileDialogsTest() : DesignWindowFixture("design-file-dialogs") {}
};

TEST_F(DesignFileDialogsTest, OpenAndSaveAsShowTheirSizeAndDateColumnsWhole) {
    const std::filesystem::path bar = m_dir / "bar.lvx";
    BarDocument(Module(), {}).SaveAs(bar);
    BarDocument(Module(), {}).SaveAs(m_dir / "a bar with a longer name.lvx");
    OpenWindow({}, bar);
    // Open with Ctrl+O; Save As from the File menu, opened with Alt+F.
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"open-dialog", [this] { Key(Qt::Key_O, Qt::ControlModifier); }},
        {"save-as-dialog",
         [this] {
             Key(Qt::Key_F, Qt::AltModifier);
             QWidget* menu = QApplication::activePopupWidget();
             ASSERT_NE(menu, nullptr) << "the File menu opened";
             QTest::keyClick(menu, Qt::Key_A);
         }},
    };
    for (const auto& [picture, command] : commands) {
        SCOPED_TRACE(picture);
        ModalSteps steps({[picture](QWidget& modal) {
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            ASSERT_NE(dialog, nullptr);
            ExpectFileColumnsWhole(*dialog, 2); // both bars of the bar's folder
            SavePicture(*dialog, picture);
            QTest::keyClick(dialog, Qt::Key_Escape);
        }});
        command();
    }
    EXPECT_EQ(Document().File(), bar);
}

} // namespace
