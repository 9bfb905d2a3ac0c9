// Answers the modal windows a command opens, the nested ones included, one
// step each in the order they open, through their real widgets. The windows
// may come from the loaded module, so they are found through Qt itself.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>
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
    // How long a window may take to get the keyboard, and how long it may stay
    // open once its step has run, before the test fails and closes it rather
    // than waiting for ever.
    static constexpr std::chrono::seconds kPatience{20};

    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (modal == m_answered) {
            if (m_since.elapsed() > std::chrono::milliseconds(kPatience).count())
                GiveUp(*modal, "stayed open after its step");
            return;
        }
        if (modal != m_waiting) {
            // Activation is asynchronous: a step's keys must not reach the
            // window underneath, so the step waits until this one has the focus.
            m_waiting = modal;
            m_since.start();
            modal->activateWindow();
        }
        if (!HasKeyboard(*modal)) {
            if (m_since.elapsed() > std::chrono::milliseconds(kPatience).count())
                GiveUp(*modal, "never got the keyboard");
            return;
        }
        m_answered = modal;
        m_since.start();
        if (m_steps.empty()) {
            GiveUp(*modal, "opened, but no step expects it");
            return;
        }
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        step(*modal);
    }

    static bool HasKeyboard(QWidget& modal) {
        QWidget* focus = QApplication::focusWidget();
        return modal.isActiveWindow() && focus && (focus == &modal || modal.isAncestorOf(focus));
    }

    static void GiveUp(QWidget& modal, const char* what) {
        ADD_FAILURE() << "the window \"" << modal.windowTitle().toStdString() << "\" " << what;
        if (auto* dialog = qobject_cast<QDialog*>(&modal))
            dialog->done(QDialog::Rejected);
        else
            modal.close();
    }

    std::deque<Step> m_steps;
    QPointer<QWidget> m_waiting;
    QPointer<QWidget> m_answered;
    QElapsedTimer m_since;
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
