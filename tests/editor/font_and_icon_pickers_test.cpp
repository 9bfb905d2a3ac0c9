// The font and icon pickers in a dialog, driven through the real widgets: the
// installed faces listed sorted with their descriptions, and the icon list's
// entries with their height and drawing.
#include "EditorTestSupport.h"
#include "core/IconTable.h"
#include "editor/CFontComboBox.h"
#include "editor/CIconComboBox.h"
#include "editor/FontFaceList.h"
#include "editor/IconItemPainter.h"
#include "platform/gui/CDataExchange.h"
#include "platform/gui/CDialog.h"
#include "tests/ScreenDensity.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <gtest/gtest.h>

namespace {

constexpr int kFontId = 201;
constexpr int kIconId = 202;

// The styles matter to the tests. CBS_SORT orders the faces, while the icon list leaves it out and
// so keeps its table order. CBS_HASSTRINGS makes an owner-drawn list store its texts, which
// GetLBText reads back.
constexpr DialogControl kControls[] = {
    {kFontId,
     ControlKind::ComboBox,
     u"",
     {10, 10, 100, 99},
     CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {kIconId,
     ControlKind::ComboBox,
     u"",
     {10, 30, 100, 99},
     CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {IDOK,
     ControlKind::PushButton,
     u"OK",
     {10, 50, 50, 14},
     BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
};
constexpr DialogTemplate kTemplate{
    901, u"Pickers", u"MS Shell Dlg", 8, 130, 70, WS_POPUP | WS_CAPTION | DS_MODALFRAME, kControls};

// The dialog fills only the icon list; the font list has to supply its faces without a call from
// here.
class PickersDialog : public CDialog {
public:
    PickersDialog() : CDialog(kTemplate) {}
    BOOL OnInitDialog() override {
        // The base class must run first: its initialisation calls DoDataExchange, which attaches
        // m_icons to its control. Before that there is no list to fill.
        const BOOL result = CDialog::OnInitDialog();
        FillIconEntries(m_icons);
        return result;
    }
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Control(dx, kFontId, m_fonts);
        DDX_Control(dx, kIconId, m_icons);
    }
    CFontComboBox m_fonts;
    CIconComboBox m_icons;
};

// DoModal blocks until the dialog ends, so the checks run from a hook that must be in place before
// the call. A failed ASSERT inside the callback returns from the callback only; EndDialog still
// follows and the test does not hang.
void RunDialog(PickersDialog& dialog, const std::function<void(PickersDialog&)>& drive) {
    CDialog::ScopedModalHook hook([&](CDialog&) {
        drive(dialog);
        dialog.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

TEST(FontPicker, ListsEveryInstalledFaceSortedWithItsDescription) {
    PickersDialog dialog;
    RunDialog(dialog, [&](PickersDialog& d) {
        CFontComboBox& fonts = d.m_fonts;
        // The font library's generic names are no faces a page can name.
        const QStringList generic = {QStringLiteral("Sans Serif"), QStringLiteral("Serif"),
                                     QStringLiteral("Monospace")};
        // A search from -1 covers the whole list, and CB_ERR means the name was not found.
        for (const QString& name : generic)
            EXPECT_EQ(fonts.FindStringExact(-1, CString(name.toStdU16String())), CB_ERR)
                << name.toStdString();
        for (const QString& family : QFontDatabase::families()) {
            if (!QFontDatabase::isPrivateFamily(family) && !generic.contains(family)) {
                EXPECT_NE(fonts.FindStringExact(-1, CString(family.toStdU16String())), CB_ERR)
                    << family.toStdString();
            }
        }
        // A page's "Arial" is drawn with a metric-compatible face where it is
        // not installed, and offered either way.
        EXPECT_NE(fonts.FindStringExact(-1, u"Arial"), CB_ERR);
        // With fewer than two entries the comparison of neighbours below would check nothing.
        ASSERT_GT(fonts.GetCount(), 1);
        for (int i = 0; i < fonts.GetCount(); ++i) {
            const CString face = fonts.GetLBText(i);
            // Windows marks the variants of a face for vertical writing with a leading @; they
            // must not be offered.
            EXPECT_NE(face.GetAt(0), u'@');
            if (i > 0) {
                EXPECT_TRUE(FaceNameLess(fonts.GetLBText(i - 1), face))
                    << ToUtf8(fonts.GetLBText(i - 1).view()) << " before " << ToUtf8(face.view());
            }
            // The description is fetched by list position, so comparing its face name with the
            // entry's text shows that the two stay together after sorting.
            const LOGFONT* description = fonts.GetFontDescription(i);
            ASSERT_NE(description, nullptr);
            EXPECT_EQ(CString(description->lfFaceName), face);
        }
    });
}

// Entry 0 is "(None)", which accounts for the extra one in the count and shifts each icon to its
// table index plus one.
TEST(IconPicker, ListsNoneAndEveryIconInTableOrderInEighteenPixelEntries) {
    PickersDialog dialog;
    RunDialog(dialog, [](PickersDialog& d) {
        CIconComboBox& icons = d.m_icons;
        ASSERT_EQ(icons.GetCount(), GetIconCount() + 1);
        EXPECT_EQ(icons.GetLBText(0), u"(None)");
        EXPECT_EQ(icons.GetLBText(1), u"500px");
        EXPECT_EQ(icons.GetLBText(636), u"youtube-square");
        // Alphabetical sorting would put "edge" before "edit", so this entry would move if the
        // list were ever sorted.
        EXPECT_EQ(icons.GetLBText(186), u"edge"); // the table's own order: "edit" before "edge"

        auto* combo = qobject_cast<QComboBox*>(icons.Widget());
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->view()->sizeHintForRow(1), kIconItemHeight);
        // The selection comes before the popup opens, since Qt scrolls an opening list to its
        // current entry and the picture should show these icons.
        icons.SetCurSel(305); // "hourglass-start" and its neighbours
        combo->showPopup();
        SaveTestPicture(combo->view()->grab().toImage(), "icon-picker-list");
        combo->hidePopup();
    });
}

// Run again with QT_SCALE_FACTOR=2 (as IconPicker.HighDensityScreen): the
// item is then drawn with two pixels for each of the control's, not enlarged.
TEST(IconPicker, DrawsItsItemWithThePixelsTheScreenHas) {
    PickersDialog dialog;
    RunDialog(dialog, [](PickersDialog& d) {
        d.m_icons.SetCurSel(305);
        QWidget* combo = d.m_icons.Widget();
        const QImage image = combo->grab().toImage();
        const qreal ratio = ScreenDensity(*combo);
        EXPECT_EQ(image.devicePixelRatio(), ratio);
        // At normal density there are no extra pixels to measure. The return leaves only the
        // callback, and RunDialog still closes the dialog.
        if (ratio < 2)
            return;
        // Only the item's field counts, not the frame the style draws.
        auto* box = qobject_cast<QComboBox*>(combo);
        ASSERT_NE(box, nullptr);
        QStyleOptionComboBox option;
        // The style works out the field from the option's rectangle, so the option must first take
        // over the widget's size and state.
        option.initFrom(box);
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, box);
        // The field is in the widget's units and the image in device pixels, so position and size
        // are doubled: a field starting at 3, 2 is found at 6, 4. The factor is fixed and fits a
        // ratio of exactly 2.
        const TextDensity text =
            MeasureTextDensity(image, QRect(field.topLeft() * 2, field.size() * 2));
        // An empty field would have no grey or uneven pixels to object to, so the ink is counted
        // first.
        EXPECT_GT(text.ink, 200) << "the item was drawn";
        EXPECT_TRUE(text.DrawnWithTheScreensPixels())
            << text.grey << " of " << text.ink << " are grey, " << text.unevenSquares
            << " squares uneven";
        SaveTestPicture(image, "icon-picker-high-density");
    });
}

} // namespace
