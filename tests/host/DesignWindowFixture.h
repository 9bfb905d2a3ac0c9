// The design window of `lumivex edit` for tests that drive it through its
// real widgets: the real module loaded, a scratch folder, settings of the
// test's own, and the window opened and active as the command opens it.
#pragma once

#include "host/ModuleLoader.h"
#include "host/design/BarDocument.h"
#include "host/design/DesignWindow.h"
#include "host/design/PageView.h"
#include "platform/gui/GuiApplication.h"
#include "tests/ScratchFolder.h"
#include "tests/SettingsSandbox.h"
#include "tests/TestPicture.h"

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>

inline const LoadedModule& Module() {
    static const LoadedModule module(LUMIVEX_MODULE_PATH);
    return module;
}

// Keeps a picture of `widget` in test-output/design, to be looked at.
inline void SavePicture(QWidget& widget, const std::string& name) {
    SaveTestPicture(widget, "design", name);
}

class DesignWindowFixture : public ScratchFolderTest {
protected:
    // `tag` names the scratch folders, as ScratchFolderTest does.
    explicit DesignWindowFixture(std::string tag) : ScratchFolderTest(std::move(tag)) {}

    void SetUp() override {
        ScratchFolderTest::SetUp();
        CSettingsSandbox::ConfigHome();
        CSettingsSandbox::Wipe();
        EnsureGuiApplication();
    }
    void TearDown() override {
        m_window.reset();
        m_document.reset();
        ScratchFolderTest::TearDown();
    }

    // Opens the window as `lumivex edit` does, with a new bar unless `bar`
    // names a file to open.
    void OpenWindow(DesignSetup setup = {}, const std::filesystem::path& bar = {}) {
        m_window.reset();
        m_document = std::make_unique<BarDocument>(Module(), std::move(setup));
        if (!bar.empty())
            m_document->Open(bar);
        ShowWindow();
    }

    // A new window on the same document, as it opens by itself (with the
    // choices the last one remembered).
    void ReopenWindow() {
        m_window.reset();
        ShowWindow();
    }

    BarDocument& Document() { return *m_document; }
    DesignWindow& Window() { return *m_window; }
    PageView& View() { return m_window->View(); }

    // A key press as the user makes it, once the window has become active
    // again after any dialog that closed before.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (!QApplication::activeModalWidget()) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        }
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget()
                                                      : static_cast<QWidget*>(&View());
        QTest::keyClick(target, key, modifiers);
    }

    std::unique_ptr<BarDocument> m_document;
    std::unique_ptr<DesignWindow> m_window;

private:
    void ShowWindow() {
        m_window = std::make_unique<DesignWindow>(*m_document);
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }
};
