// Driving the editor's dialogs through their real widgets: controls by id,
// clicks, typing and choices as a user makes them, pictures of the dialogs,
// and scripts for dialogs that open other dialogs.
#pragma once

#include "platform/gui/CDialog.h"
#include "platform/gui/CWnd.h"
#include "tests/ComboBoxSteps.h"
#include "tests/editor/EditorTestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <deque>
#include <functional>
#include <string>

inline QWidget* Control(CDialog& dialog, int id) {
    CWnd* control = dialog.GetDlgItem(id);
    return control ? control->Widget() : nullptr;
}

inline void Click(CDialog& dialog, int id) {
    QTest::mouseClick(Control(dialog, id), Qt::LeftButton);
}

// Replaces the text of an edit box, or of a combo box's edit field, by typing.
inline void Type(CDialog& dialog, int id, const QString& text) {
    QWidget* control = Control(dialog, id);
    QLineEdit* edit = qobject_cast<QLineEdit*>(control);
    if (auto* combo = qobject_cast<QComboBox*>(control))
        edit = combo->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Chooses an entry of control `id` as a user does (see tests/ComboBoxSteps.h).
inline QComboBox* ComboOf(CDialog& dialog, int id) {
    auto* combo = qobject_cast<QComboBox*>(Control(dialog, id));
    EXPECT_NE(combo, nullptr) << "control " << id << " is no drop-down";
    return combo;
}

inline void Choose(CDialog& dialog, int id, int index) {
    if (QComboBox* combo = ComboOf(dialog, id))
        ChooseWithKeys(*combo, index);
}

inline void ChooseWithMouse(CDialog& dialog, int id, int index) {
    if (QComboBox* combo = ComboOf(dialog, id))
        ChooseWithMouse(*combo, index);
}

inline void Step(CDialog& dialog, int id, int steps) {
    if (QComboBox* combo = ComboOf(dialog, id))
        Step(*combo, steps);
}

inline void SavePicture(CDialog& dialog, const std::string& name) {
    SaveTestPicture(dialog.Widget()->grab().toImage(), name);
}

// Hands each dialog that opens, the nested ones included, to the next step.
class CModalScript {
public:
    using Step = std::function<void(CDialog&)>;
    explicit CModalScript(std::deque<Step> steps)
        : m_steps(std::move(steps)), m_hook([this](CDialog& shown) {
              ASSERT_FALSE(m_steps.empty()) << "a dialog opened that no step expects";
              Step step = std::move(m_steps.front());
              m_steps.pop_front();
              step(shown);
          }) {}
    ~CModalScript() { EXPECT_TRUE(m_steps.empty()) << m_steps.size() << " steps never ran"; }

private:
    std::deque<Step> m_steps;
    CDialog::ScopedModalHook m_hook;
};
