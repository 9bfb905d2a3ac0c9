// Help: the manual's path from the module's, and the shell asked to open it
// (caught here by a handler for file addresses instead of a PDF reader).
// clang-format off
// First: Qt's moc reads this file too and fails on <concepts> when <compare>
// (through platform/CString.h) is the first standard header to reach it.
#include "module/CorvidaExtension.h"
// clang-format on
#include "editor/HelpFile.h"
#include "platform/gui/CPropertySheet.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/GuiApplication.h"
#include "platform/gui/ModuleFile.h"
#include "resources/ControlIds.h"
#include "tests/editor/DialogTestSupport.h"

#include <QApplication>
#include <QDesktopServices>
#include <QObject>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Stands in for the desktop's file opener. While it is registered for "file" addresses,
// QDesktopServices hands it each one instead of starting a viewer, and the tests compare the
// collected addresses with the path HelpFilePathFor gives.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // One entry for each request, repeats included, so the tests can count how often Help was
    // asked for.
    std::vector<QUrl> urls;
public slots:
    // Called by the name "open" given to setUrlHandler, so it must stay a slot, and a new name has
    // to be changed in those calls too.
    void open(const QUrl& url) { urls.push_back(url); }
};

namespace {
TEST(HelpFile, ThePdfStandsBesideTheModuleWhateverItsExtension) {
    struct Case {
        const char16_t* module;
        const char16_t* manual;
    };
    // The endings .cvx, .cvx64 and .ucvx become .pdf. A path with another ending or none comes
    // back as it was: "Lumivex.cvx.so" ends in .so, so its inner .cvx is left alone.
    const Case cases[] = {
        {u"/opt/corvida/extensions/Lumivex.cvx", u"/opt/corvida/extensions/Lumivex.pdf"},
        {u"/opt/corvida/extensions/Lumivex.cvx64", u"/opt/corvida/extensions/Lumivex.pdf"},
        {u"/opt/corvida/extensions/Lumivex.ucvx", u"/opt/corvida/extensions/Lumivex.pdf"},
        // Only the file's own extension: a folder keeps its name.
        {u"/home/a.cvx/Lumivex.cvx", u"/home/a.cvx/Lumivex.pdf"},
        {u"/home/b.cvx64/Lumivex.ucvx", u"/home/b.cvx64/Lumivex.pdf"},
        {u"/home/a.cvx/Lumivex", u"/home/a.cvx/Lumivex"},
        {u"/opt/Lumivex.cvx.so", u"/opt/Lumivex.cvx.so"},
        {u"/opt/Lumivex.so", u"/opt/Lumivex.so"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelpFilePathFor(c.module), CString(c.manual));
}

TEST(HelpFile, HelpOnEitherPageOpensTheManualAndKeepsTheSheetOpen) {
    EnsureGuiApplication();
    SetDialogDpi(96);
    // Qt keeps only a pointer to the handler, so the catcher has to live until unsetUrlHandler
    // below.
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    CCorvidaExtension bar;
    // The hook acts as the user once Properties has opened the sheet.
    CDialog::ScopedModalHook hook([](CDialog& dialog) {
        auto& sheet = dynamic_cast<CPropertySheet&>(dialog);
        for (int page = 0; page < sheet.GetPageCount(); ++page) {
            sheet.SetActivePage(page);
            // The Help button belongs to the sheet, so the same control is clicked with each page
            // active in turn.
            QTest::mouseClick(qobject_cast<QPushButton*>(sheet.GetDlgItem(IDHELP)->Widget()),
                              Qt::LeftButton);
        }
        EXPECT_FALSE(sheet.IsEnded());
    });
    bar.Properties(nullptr);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    SetDialogDpi(0);
    // Without this count the loop below would also pass when no address arrived.
    ASSERT_EQ(catcher.urls.size(), 2u) << "one for each page";
    // Worked out by the same function the case table above tests, so this checks that Help asks
    // for that path, not how the path is formed.
    const QString expected = QString::fromStdU16String(HelpFilePathFor(GetModuleFileName()).str());
    for (const QUrl& url : catcher.urls)
        EXPECT_EQ(url, QUrl::fromLocalFile(expected));
}

TEST(HelpFile, F1OpensTheManualFromTheSheetAndFromEveryDialogOpenedInIt) {
    EnsureGuiApplication();
    SetDialogDpi(96);
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    std::vector<std::string> asked;
    // F1 where the focus is, as the designer presses it; the dialog stays open.
    const auto pressF1 = [&catcher, &asked](CDialog& dialog, const std::string& where) {
        const std::size_t before = catcher.urls.size();
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << where;
        // The focus widget is application-wide. This makes sure the key goes to a control inside
        // the dialog being tested and not to one in the sheet beneath it.
        ASSERT_TRUE(dialog.Widget()->isAncestorOf(focused)) << where;
        QTest::keyClick(focused, Qt::Key_F1);
        EXPECT_EQ(catcher.urls.size(), before + 1) << where;
        EXPECT_FALSE(dialog.IsEnded()) << where;
        asked.push_back(where);
    };
    CCorvidaExtension bar;
    {
        CModalScript script({[&](CDialog& sheetDialog) {
                                 auto& sheet = dynamic_cast<CPropertySheet&>(sheetDialog);
                                 // The Style page comes first so that the General page, which
                                 // holds Add, is the active one when the next dialog is opened
                                 // from it.
                                 sheet.SetActivePage(1);
                                 pressF1(sheet, "Style page");
                                 sheet.SetActivePage(0);
                                 pressF1(sheet, "General page");
                                 Click(*sheet.GetPage(0), GeneralPageControl::kAdd);
                             },
                             [&](CDialog& button) {
                                 pressF1(button, "button dialog");
                                 Click(button, ButtonDialogControl::kAdd);
                             },
                             [&](CDialog& item) { pressF1(item, "item dialog"); }});
        bar.Properties(nullptr);
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    SetDialogDpi(0);
    // Four names show that each step ran and got past its checks; the addresses alone would not
    // tell which dialog they came from.
    EXPECT_EQ(asked.size(), 4u) << "F1 in the sheet's two pages, the button and item dialogs";
    const QString expected = QString::fromStdU16String(HelpFilePathFor(GetModuleFileName()).str());
    for (const QUrl& url : catcher.urls)
        EXPECT_EQ(url, QUrl::fromLocalFile(expected));
}
} // namespace

#include "help_file_test.moc"
