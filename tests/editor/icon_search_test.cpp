// Finding an icon by typing part of its name into the opened icon list of the
// button editor and the item editor: the list narrows to the icons whose
// names hold the text, keeps their places and stored names, and shows every
// icon again after Escape, Backspace or closing.
#include "core/IconTable.h"
#include "editor/CButtonDialog.h"
#include "editor/CMenuItemDialog.h"
#include "platform/gui/CComboBox.h"
#include "resources/ControlIds.h"
#include "tests/editor/DialogTestSupport.h"
#include "tests/editor/SiteFixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QStringList>

namespace {

// The icon names holding `part`, as the icon table lists them.
QStringList IconsHolding(const QString& part) {
    QStringList names;
    for (const IconRow& row : GetIconTable()) {
        const QString name = QString::fromUtf16(row.name);
        if (name.contains(part))
            names.append(name);
    }
    return names;
}

// The entries the opened list shows, top to bottom.
QStringList ShownEntries(QComboBox& combo) {
    QStringList shown;
    QAbstractItemView* list = combo.view();
    for (int row = 0; row < combo.count(); ++row) {
        const QRect place = list->visualRect(combo.model()->index(row, 0));
        if (place.isValid() && !place.isEmpty())
            shown.append(combo.itemText(row));
    }
    return shown;
}

QString Highlighted(QComboBox& combo) {
    return combo.view()->currentIndex().data().toString();
}

void OpenList(QComboBox& combo) {
    combo.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&combo, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(combo.view()->isVisible()) << "the list did not open";
}

// One user's search in the dialog's icon list; returns the icon chosen.
void SearchAndChoose(CDialog& shown, int iconPicker, const std::string& pictureName) {
    QComboBox* combo = ComboOf(shown, iconPicker);
    ASSERT_NE(combo, nullptr);
    auto& icons = *static_cast<CComboBox*>(shown.GetDlgItem(iconPicker));
    ASSERT_EQ(icons.GetCount(), GetIconCount() + 1);
    const int before = icons.GetCurSel();
    QWidget* popup = combo->view()->window();

    OpenList(*combo);
    // The list of hundreds of icons leaves a margin of the screen free.
    const QRect screen = combo->screen()->availableGeometry();
    EXPECT_LT(popup->height(), screen.height() - 40);
    EXPECT_TRUE(screen.contains(popup->geometry())) << "the list leaves the screen";

    QTest::keyClicks(combo->view(), QStringLiteral("arrow"));
    const QStringList arrows = IconsHolding(QStringLiteral("arrow"));
    ASSERT_GT(arrows.size(), 1);
    EXPECT_EQ(ShownEntries(*combo), arrows);
    EXPECT_TRUE(combo->view()->isVisible()) << "typing closed the list";
    EXPECT_EQ(Highlighted(*combo), arrows.front()) << "the highlight is on an entry shown";
    const auto* searchLine = popup->findChild<QLabel*>();
    ASSERT_NE(searchLine, nullptr);
    EXPECT_TRUE(searchLine->isVisible());
    EXPECT_EQ(searchLine->text(), QStringLiteral("arrow"));
    SaveTestPicture(popup->grab().toImage(), pictureName);

    // Capitals find the same icons; the arrows step over the hidden ones.
    QTest::keyClick(combo->view(), Qt::Key_Escape);
    QTest::keyClicks(combo->view(), QStringLiteral("ARROW"));
    EXPECT_EQ(ShownEntries(*combo), arrows);
    QTest::keyClick(combo->view(), Qt::Key_Down);
    EXPECT_EQ(Highlighted(*combo), arrows.at(1));

    // Backspace takes a letter back, and a text no name holds shows nothing,
    // so Enter takes no hidden icon.
    QTest::keyClicks(combo->view(), QStringLiteral("-circle-o-"));
    EXPECT_EQ(ShownEntries(*combo), IconsHolding(QStringLiteral("arrow-circle-o-")));
    QTest::keyClick(combo->view(), Qt::Key_Backspace);
    EXPECT_EQ(ShownEntries(*combo), IconsHolding(QStringLiteral("arrow-circle-o")));
    QTest::keyClicks(combo->view(), QStringLiteral("zzz"));
    EXPECT_TRUE(ShownEntries(*combo).isEmpty());
    EXPECT_FALSE(combo->view()->currentIndex().isValid()) << Highlighted(*combo).toStdString();
    QTest::keyClick(combo->view(), Qt::Key_Return);
    EXPECT_TRUE(combo->view()->isVisible());
    EXPECT_EQ(icons.GetCurSel(), before);

    // Escape shows every icon again and keeps the list open; the next closes it.
    QTest::keyClick(combo->view(), Qt::Key_Escape);
    EXPECT_TRUE(combo->view()->isVisible());
    EXPECT_FALSE(searchLine->isVisible());
    EXPECT_EQ(ShownEntries(*combo).size(), GetIconCount() + 1);
    QTest::keyClick(combo->view(), Qt::Key_Escape);
    EXPECT_FALSE(combo->view()->isVisible());
    EXPECT_EQ(icons.GetCurSel(), before);

    // The icon taken from the narrowed list is the same entry of the whole list.
    OpenList(*combo);
    QTest::keyClicks(combo->view(), QStringLiteral("long-arrow"));
    QTest::keyClick(combo->view(), Qt::Key_Down);
    EXPECT_EQ(Highlighted(*combo), QStringLiteral("long-arrow-left"));
    QTest::keyClick(combo->view(), Qt::Key_Return);
    EXPECT_FALSE(combo->view()->isVisible());
    EXPECT_EQ(icons.GetCurSel(), icons.FindStringExact(-1, u"long-arrow-left"));
    EXPECT_EQ(icons.GetCurSel(), 1 + IconsHolding(QString()).indexOf("long-arrow-left"));

    // Opened again, it lists every icon in table order.
    OpenList(*combo);
    const QStringList all = ShownEntries(*combo);
    ASSERT_EQ(all.size(), GetIconCount() + 1);
    EXPECT_EQ(all.front(), QStringLiteral("(None)"));
    EXPECT_EQ(all.mid(1), IconsHolding(QString()));
    QTest::keyClick(combo->view(), Qt::Key_Escape);
}

TEST(IconSearch, TheButtonEditorsIconListNarrowsAsTheUserTypes) {
    CSettingsSandbox::Wipe();
    CButtonDialog dialog;
    dialog.m_strText = u"ABOUT";
    dialog.m_strIcon = u"info";
    {
        CModalScript script({[](CDialog& shown) {
            SearchAndChoose(shown, ButtonDialogControl::kIcon, "icon-search-button-editor");
            Click(shown, IDOK);
        }});
        ASSERT_EQ(dialog.DoModal(), IDOK);
    }
    EXPECT_EQ(dialog.m_strIcon, CString(u"long-arrow-left"));
}

TEST(IconSearch, TheItemEditorsIconListNarrowsAsTheUserTypes) {
    CSettingsSandbox::Wipe();
    CSiteTree site;
    site.Load(kSampleSite);
    CMenuItemDialog dialog;
    dialog.m_pSiteTree = &site;
    dialog.m_strText = u"Link";
    dialog.m_strURL = u"http://a.example";
    {
        CModalScript script({[](CDialog& shown) {
            SearchAndChoose(shown, MenuItemDialogControl::kIcon, "icon-search-item-editor");
            Click(shown, IDOK);
        }});
        ASSERT_EQ(dialog.DoModal(), IDOK);
    }
    EXPECT_EQ(dialog.m_strIcon, CString(u"long-arrow-left"));
}

} // namespace
