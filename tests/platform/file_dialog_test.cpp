// The open-file dialog over Qt's own: its filters and a real run.
#include "platform/gui/CFileDialog.h"
#include "platform/gui/GuiApplication.h"
#include "tests/FileDialogColumns.h"
#include "tests/platform/DialogTestSupport.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Checks the conversion of filter strings and then runs CFileDialog with its real QFileDialog. The
// fixture puts one file into a temporary folder; each run installs a ScopedHook and calls DoModal,
// and the hook works the shown dialog and clicks the button that ends it. Results are read from
// CFileDialog after DoModal returns.
std::vector<std::string> Filters(const char16_t* filter) {
    std::vector<std::string> texts;
    for (const CString& text : FileDialogFilters(filter))
        texts.push_back(ToUtf8(text.view()));
    return texts;
}

TEST(FileDialogFilters, TurnTheLibrarysPairsIntoNameFilters) {
    // The pattern *.* turns into *, because Qt's wildcards would otherwise demand a dot in the
    // name and hide files without one.
    EXPECT_EQ(Filters(u"All Files (*.*)|*.*||"), std::vector<std::string>{"All Files (*.*) (*)"});
    EXPECT_EQ(
        Filters(u"Pages (*.htm;*.html)|*.htm;*.html|All Files (*.*)|*.*||"),
        (std::vector<std::string>{"Pages (*.htm;*.html) (*.htm *.html)", "All Files (*.*) (*)"}));
    EXPECT_TRUE(Filters(u"").empty());
    // A description with no pattern after it makes no pair and so no filter.
    EXPECT_TRUE(Filters(u"Only a description").empty());
}

class FileDialogRun : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureGuiApplication();
        ASSERT_TRUE(m_folder.isValid());
        m_file = m_folder.filePath(QStringLiteral("price list.pdf"));
        // Opening for writing creates the file, which must exist to be chosen in ExistingFile
        // mode.
        QFile file(m_file);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QTemporaryDir m_folder;
    QString m_file;
};

TEST_F(FileDialogRun, GivesTheChosenFilesFullPathOnOk) {
    CFileDialog dialog(1, u"", u"", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       u"All Files (*.*)|*.*||");
    // Copied out of the hook so that the filters can be compared once the dialog has closed.
    QStringList shownFilters;
    CFileDialog::ScopedHook hook([&](QFileDialog& shown) {
        EXPECT_TRUE(shown.isVisible());
        EXPECT_EQ(shown.fileMode(), QFileDialog::ExistingFile);
        shownFilters = shown.nameFilters();
        shown.setDirectory(m_folder.path());
        shown.selectFile(m_file);
        shown.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->click();
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), CString(FromUtf8(m_file.toStdString())));
    EXPECT_EQ(shownFilters, QStringList{QStringLiteral("All Files (*.*) (*)")});
}

TEST_F(FileDialogRun, OpensWideEnoughForTheSizesAndDatesOfItsFiles) {
    // A file of nearly a megabyte, one of a few bytes, a folder, and the
    // longest day and time of the year.
    const QString big = m_folder.filePath(QStringLiteral("site plan with every floor.pdf"));
    QFile file(big);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 1023 * 1024 + 1013 is 1048565 bytes, 11 short of a mebibyte, or about 1023.99 KiB: a size
    // that still needs four digits before the point.
    ASSERT_EQ(file.write(QByteArray(1023 * 1024 + 1013, 'x')), 1023 * 1024 + 1013);
    // setFileTime works only on an open file, so it comes before close().
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 28), QTime(23, 58, 58)),
                                 QFileDevice::FileModificationTime));
    file.close();
    QFile small(m_file);
    ASSERT_TRUE(small.open(QIODevice::WriteOnly));
    // 1023 bytes is the largest size below one KiB.
    ASSERT_EQ(small.write(QByteArray(1023, 'x')), 1023);
    small.close();
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("drawings")));

    CFileDialog dialog(1, u"", u"", OFN_HIDEREADONLY, u"All Files (*.*)|*.*||");
    CFileDialog::ScopedHook hook([&](QFileDialog& shown) {
        shown.setDirectory(m_folder.path());
        ExpectFileColumnsWhole(shown, 3);
        SaveScreenshot(shown, "file-dialog-open");
        shown.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(FileDialogRun, CancelGivesNoFile) {
    CFileDialog dialog(1, u"", u"", OFN_HIDEREADONLY, u"All Files (*.*)|*.*||");
    CFileDialog::ScopedHook hook([&](QFileDialog& shown) {
        // A file is selected before Cancel, so the empty path shows that the choice was dropped,
        // not that there was none.
        shown.selectFile(m_file);
        shown.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(dialog.GetPathName().IsEmpty());
}

} // namespace
