// The button list on the clipboard: the exact bytes of the format, the MIME
// name it travels under, and refusals of damaged data. The off-screen
// platform's clipboard belongs to this process, so no user's clipboard is touched.
#include "core/MenuBarItem.h"
#include "editor/MenuDataClipboard.h"
#include "platform/base/CArchive.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/GuiApplication.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <gtest/gtest.h>
#include <vector>

namespace {
// The tests put data on the process clipboard through CopyMenuData or raw bytes and read it back
// as MIME bytes or through PasteMenuData. One test fixes the byte layout, one shows that writing
// and reading agree, and the others cover a missing format, an empty list, damaged data and the
// registration of the format name. Each test starts from an emptied clipboard, so nothing left by
// an earlier one can satisfy a check.
class MenuDataClipboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureGuiApplication();
        // The skip must come before the clear: on any other platform the next statement would wipe
        // a clipboard shared with other programs.
        if (QGuiApplication::platformName() != "offscreen")
            GTEST_SKIP() << "only on the off-screen platform, whose clipboard is the test's own";
        QApplication::clipboard()->clear();
    }
};

std::vector<std::uint8_t> Bytes(const QByteArray& data) {
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

CMenuBarItem Button(const char16_t* text) {
    CMenuBarItem button;
    button.m_strText = text;
    return button;
}

TEST_F(MenuDataClipboardTest, OneButtonTravelsAsTheThirtyBytesOfTheFormatUnderItsWindowsName) {
    CMenuBarItemArray data;
    data.Add(Button(u"USA"));
    CopyMenuData(data);
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_EQ(mime->formats(),
              QStringList{QStringLiteral("application/x-qt-windows-mime;value=\"CRV_MENU_DATA\"")});
    // Counts take two bytes, low byte first. A string is FF FE FF, a length in characters, then
    // two bytes per character, so "USA" takes 4 + 6 = 10 bytes and an empty string 4. In all 2 +
    // 10 + 4 * 4 + 2 = 30.
    const std::vector<std::uint8_t> expected = {
        0x01, 0x00,                                                 // one button
        0xFF, 0xFE, 0xFF, 0x03, 0x55, 0x00, 0x53, 0x00, 0x41, 0x00, // "USA"
        0xFF, 0xFE, 0xFF, 0x00, 0xFF, 0xFE, 0xFF, 0x00,             // link, target
        0xFF, 0xFE, 0xFF, 0x00, 0xFF, 0xFE, 0xFF, 0x00,             // icon, reserved
        0x00, 0x00};                                                // no items
    EXPECT_EQ(Bytes(mime->data(mime->formats().first())), expected);
    EXPECT_TRUE(IsMenuDataAvailable());
}

TEST_F(MenuDataClipboardTest, PasteGivesBackTheButtonsWithTheirItemsAndLongCaptions) {
    CMenuBarItemArray data;
    CMenuBarItem first = Button(u"About");
    first.m_strURL = u"./about.html";
    first.m_strTarget = u"_blank";
    first.m_strIcon = u"home";
    CMenuBarItem item = Button(u"History");
    item.m_strURL = u"mailto:a@b.c";
    first.m_aItems.Add(item);
    data.Add(first);
    // 300 characters exceed the 255 that a one-byte length can hold, so this caption needs the
    // longer length form.
    data.Add(Button(std::u16string(300, u'x').c_str()));
    CopyMenuData(data);
    CMenuBarItemArray pasted;
    ASSERT_TRUE(PasteMenuData(pasted));
    EXPECT_EQ(pasted, data);
}

TEST_F(MenuDataClipboardTest, NothingIsPastedWithoutTheFormatOrFromAnEmptyList) {
    CMenuBarItemArray pasted;
    QApplication::clipboard()->setText("plain text from another program");
    EXPECT_FALSE(IsMenuDataAvailable());
    EXPECT_FALSE(PasteMenuData(pasted));
    CMenuBarItemArray empty;
    CopyMenuData(empty);
    // An empty list still places the format, as a count of zero. Availability is therefore no
    // promise that a paste succeeds.
    EXPECT_EQ(Bytes(QApplication::clipboard()->mimeData()->data(
                  QString::fromStdString(ClipboardMimeType(MenuDataClipboardFormat())))),
              (std::vector<std::uint8_t>{0x00, 0x00}));
    EXPECT_TRUE(IsMenuDataAvailable());
    EXPECT_FALSE(PasteMenuData(pasted));
    EXPECT_EQ(pasted.GetSize(), 0);
}

TEST_F(MenuDataClipboardTest, DamagedDataRaisesTheArchivesError) {
    // In the fourth entry the seven bytes after the count read as one whole button: five empty
    // strings of one byte each and a two-byte item count. The second button then meets the end of
    // the data.
    const std::vector<std::vector<std::uint8_t>> damaged = {
        {},                                                     // no count at all
        {0x01},                                                 // half a count
        {0x01, 0x00, 0xFF, 0xFE, 0xFF, 0x03, 0x55, 0x00},       // a caption cut short
        {0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, // two buttons, one there
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},                   // a count no data could hold
    };
    for (const std::vector<std::uint8_t>& bytes : damaged) {
        // Raw bytes bypass CopyMenuData, which would write only well-formed data. A missing format
        // makes PasteMenuData return false, but damage makes it throw, so a caller has to handle
        // both.
        SetClipboardBytes(MenuDataClipboardFormat(), bytes);
        CMenuBarItemArray pasted;
        EXPECT_THROW(PasteMenuData(pasted), CArchiveException) << bytes.size() << " bytes";
    }
}

TEST_F(MenuDataClipboardTest, TheFormatIsRegisteredOnceUnderItsName) {
    EXPECT_EQ(RegisterClipboardFormat(u"CRV_MENU_DATA"), MenuDataClipboardFormat());
    // Windows gives registered formats numbers from 0xC000 up, apart from the predefined ones.
    EXPECT_GE(MenuDataClipboardFormat(), 0xC000u);
    EXPECT_NE(RegisterClipboardFormat(u"ANOTHER_FORMAT"), MenuDataClipboardFormat());
}
} // namespace
