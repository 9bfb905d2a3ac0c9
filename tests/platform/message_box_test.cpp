// The module's message boxes as the designer meets them: text-only buttons,
// each with a mnemonic that answers the box.
#include "platform/gui/GuiApplication.h"
#include "platform/gui/MessageBox.h"
#include "tests/ButtonIconStyle.h"
#include "tests/TestPicture.h"
#include "tests/host/ModalSteps.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {
TEST(MessageBox, EveryButtonIsTextOnlyAndAnswersToItsMnemonic) {
    EnsureGuiApplication();
    // On a desktop whose style puts pictures on standard buttons.
    const ButtonIconStyle icons;
    struct Case {
        UINT type;
        Qt::Key key;
        int answer;
    };
    const Case cases[] = {
        {MB_OK | MB_ICONINFORMATION, Qt::Key_O, IDOK},
        {MB_OKCANCEL | MB_ICONWARNING, Qt::Key_O, IDOK},
        {MB_OKCANCEL | MB_ICONWARNING, Qt::Key_C, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, Qt::Key_Y, IDYES},
        {MB_YESNO | MB_ICONQUESTION, Qt::Key_N, IDNO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        int answer = 0;
        {
            ModalSteps steps({[&c](QWidget& box) {
                if (c.key == Qt::Key_N)
                    SaveTestPicture(box, "platform", "message-box-yes-no");
                EXPECT_EQ(ButtonsWithIcons(box), QStringList());
                EXPECT_EQ(ButtonsWithoutMnemonics(box), QStringList());
                QTest::keyClick(QApplication::focusWidget(), c.key, Qt::AltModifier);
            }});
            answer = AfxMessageBox(u"The link has no page.", c.type);
        }
        EXPECT_EQ(answer, c.answer);
    }
}
} // namespace
