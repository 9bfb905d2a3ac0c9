// Answers the modal windows a command opens, the nested ones included, one
// step each in the order they open, through their real widgets. The windows
// may come from the loaded module, so they are found through Qt itself.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

class ModalSteps {
public:
    using Step = std::function<void(QWidget& modal)>;

    explicit ModalSteps(std::deque<Step> steps) : m_steps(std::move(steps)) {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }
    ~ModalSteps() { EXPECT_TRUE(m_steps.empty()) << m_steps.size() << " dialogs never opened"; }
    ModalSteps(const ModalSteps&) = delete;
    ModalSteps& operator=(const ModalSteps&) = delete;

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == m_last)
            return;
        m_last = modal;
        if (m_steps.empty()) {
            ADD_FAILURE() << "a dialog no step expects opened: "
                          << modal->windowTitle().toStdString();
            modal->close();
            return;
        }
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        modal->activateWindow();
        step(*modal);
    }

    std::deque<Step> m_steps;
    QPointer<QWidget> m_last;
    QTimer m_timer;
};

// The text of a message box, and a press of one of its buttons.
inline QString MessageText(QWidget& modal) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    return box ? box->text() : QString();
}

inline void Press(QWidget& modal, QMessageBox::StandardButton which) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    ASSERT_NE(box, nullptr) << "not a message box: " << modal.windowTitle().toStdString();
    ASSERT_NE(box->button(which), nullptr);
    QTest::mouseClick(box->button(which), Qt::LeftButton);
}

// Replaces a text field's text by typing, then presses Enter.
inline void TypeAndEnter(QLineEdit* edit, const QString& text) {
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}
