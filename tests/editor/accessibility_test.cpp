// What a screen reader finds in the property editor: every control that
// takes the focus has a name; the drop-downs, the owner-drawn font, icon and
// colour pickers included, are read as drop-downs with their current entry
// as value and their list as child; the colour popup's cells are buttons
// named by their colours, its boxes by their texts, the hot one focused.
#include "editor/CButtonDialog.h"
#include "editor/CColorPicker.h"
#include "editor/CColorPopup.h"
#include "editor/CMenuItemDialog.h"
#include "editor/CSelectPageDialog.h"
#include "editor/CStylePage.h"
#include "editor/NamedColors.h"
#include "module/CorvidaExtension.h"
#include "platform/gui/CPropertySheet.h"
#include "resources/ControlIds.h"
#include "resources/DialogTemplates.h"
#include "tests/editor/DialogTestSupport.h"
#include "tests/editor/SiteFixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QTabBar>
#include <string>

namespace {

std::string NameOf(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name).toStdString() : std::string();
}

// Every shown control of `window` that Tab or a click can focus, by its
// class and place, with what a screen reader names it.
void ExpectEveryFocusableControlNamed(QWidget* window, const std::string& where) {
    int focusable = 0;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (qobject_cast<QTabBar*>(widget) || widget->focusProxy())
            continue; // the tabs are named by their captions; a proxy passes the focus on
        ++focusable;
        EXPECT_FALSE(NameOf(widget).empty())
            << where << ": a " << widget->metaObject()->className() << " at "
            << widget->geometry().x() << "," << widget->geometry().y() << " has no name";
    }
    EXPECT_GT(focusable, 0) << where;
}

TEST(Accessibility, EveryControlThatTakesTheFocusHasAName) {
    CSettingsSandbox::Wipe();
    CSiteTree site;
    site.Load(kSampleSite);

    CCorvidaExtension bar;
    {
        CDialog::ScopedModalHook hook([](CDialog& shown) {
            auto& sheet = dynamic_cast<CPropertySheet&>(shown);
            for (int page = 0; page < sheet.GetPageCount(); ++page) {
                ASSERT_TRUE(sheet.SetActivePage(page));
                ExpectEveryFocusableControlNamed(sheet.Widget(),
                                                 "property sheet, page " + std::to_string(page));
            }
            sheet.EndDialog(IDCANCEL);
        });
        bar.Properties(nullptr);
    }
    {
        CButtonDialog button;
        button.m_pSiteTree = &site;
        CModalScript script({[](CDialog& shown) {
            ExpectEveryFocusableControlNamed(shown.Widget(), "button editor");
            Click(shown, IDCANCEL);
        }});
        button.DoModal();
    }
    {
        // Every kind of link shows its own fields; each is named.
        CMenuItemDialog item;
        item.m_pSiteTree = &site;
        CModalScript script({[](CDialog& shown) {
            auto* kinds = qobject_cast<QComboBox*>(Control(shown, MenuItemDialogControl::kLinkTo));
            ASSERT_NE(kinds, nullptr);
            for (int kind = 0; kind < kinds->count(); ++kind) {
                Choose(shown, MenuItemDialogControl::kLinkTo, kind);
                ExpectEveryFocusableControlNamed(
                    shown.Widget(), "item editor, kind " + kinds->itemText(kind).toStdString());
            }
            Click(shown, IDCANCEL);
        }});
        item.DoModal();
    }
    {
        CSelectPageDialog pages;
        pages.m_pSiteTree = &site;
        CModalScript script({[](CDialog& shown) {
            ExpectEveryFocusableControlNamed(shown.Widget(), "page selection");
            Click(shown, IDCANCEL);
        }});
        pages.DoModal();
    }
}

// A drop-down is read as Qt's own: its label's text as name, the current
// entry as value, and its list, with every entry, as its child.
void ExpectReadAsADropDown(QComboBox* combo, const std::string& which) {
    ASSERT_NE(combo, nullptr) << which;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(combo);
    ASSERT_NE(accessible, nullptr) << which;
    EXPECT_EQ(accessible->role(), QAccessible::ComboBox) << which;
    EXPECT_NE(accessible->text(QAccessible::Name), combo->currentText()) << which;
    EXPECT_EQ(accessible->text(QAccessible::Value), combo->currentText()) << which;
    ASSERT_EQ(accessible->childCount(), 1) << which;
    QAccessibleInterface* list = accessible->child(0);
    ASSERT_NE(list, nullptr) << which;
    EXPECT_EQ(list->role(), QAccessible::List) << which;
    EXPECT_EQ(accessible->indexOfChild(list), 0) << which;
    // The first, a middle and the last entry, by their texts.
    for (const int entry : {0, combo->count() / 2, combo->count() - 1}) {
        QAccessibleInterface* cell = list->child(entry);
        ASSERT_NE(cell, nullptr) << which << " entry " << entry;
        EXPECT_EQ(cell->text(QAccessible::Name), combo->itemText(entry))
            << which << " entry " << entry;
    }
}

TEST(Accessibility, DropDownsAndTheOwnerDrawnPickersAreReadWithTheirEntries) {
    CCorvidaExtension bar;
    CStylePage style;
    style.LoadFrom(bar);
    CDialog::ScopedModalHook hook([&](CDialog& shown) {
        ExpectReadAsADropDown(qobject_cast<QComboBox*>(Control(shown, StylePageControl::kFont)),
                              "font");
        ExpectReadAsADropDown(qobject_cast<QComboBox*>(Control(shown, StylePageControl::kSize)),
                              "size");
        ExpectReadAsADropDown(qobject_cast<QComboBox*>(Control(shown, StylePageControl::kStyle)),
                              "style");
        shown.EndDialog(IDCANCEL);
    });
    style.DoModal();

    CButtonDialog button;
    CModalScript script({[](CDialog& shown) {
        ExpectReadAsADropDown(qobject_cast<QComboBox*>(Control(shown, ButtonDialogControl::kIcon)),
                              "icon");
        Click(shown, IDCANCEL);
    }});
    button.DoModal();
}

TEST(Accessibility, TheColourPopupIsReadAsTheDropDownsListOfNamedButtons) {
    constexpr int kDropShadow = StylePageControl::kDropShadow; // offers transparent
    CCorvidaExtension bar;
    CStylePage style;
    style.LoadFrom(bar);
    CDialog::ScopedModalHook hook([&](CDialog& shown) {
        QWidget* picker = Control(shown, kDropShadow);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(picker);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::ComboBox);
        EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Drop shadow:"));
        EXPECT_EQ(accessible->childCount(), 0) << "closed, it has no list";

        QTest::mouseClick(picker, Qt::LeftButton);
        CColorPopup* popup = static_cast<CColorPicker*>(shown.GetDlgItem(kDropShadow))->GetPopup();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(accessible->childCount(), 1);
        QAccessibleInterface* list = accessible->child(0);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list, QAccessible::queryAccessibleInterface(popup->Widget()));
        ASSERT_EQ(list->childCount(), kNamedColorCount + 2);
        struct Case {
            int child;
            QString name;
        };
        const Case cases[] = {
            {0, QStringLiteral("transparent")},
            {1, QString::fromUtf16(kNamedColors[0].name)},
            {kNamedColorCount, QString::fromUtf16(kNamedColors[kNamedColorCount - 1].name)},
            {kNamedColorCount + 1, QStringLiteral("More Colors...")},
        };
        for (const Case& c : cases) {
            QAccessibleInterface* cell = list->child(c.child);
            ASSERT_NE(cell, nullptr) << c.child;
            EXPECT_EQ(cell->role(), QAccessible::Button) << c.child;
            EXPECT_EQ(cell->text(QAccessible::Name), c.name) << c.child;
            EXPECT_EQ(list->indexOfChild(cell), c.child);
            EXPECT_FALSE(cell->rect().isEmpty()) << c.child;
        }
        // The arrows move the hot cell; it is the focused child.
        QTest::keyClick(popup->Widget(), Qt::Key_Left); // from none: the default box
        QTest::keyClick(popup->Widget(), Qt::Key_Down); // the first cell
        QTest::keyClick(popup->Widget(), Qt::Key_Right);
        const int hot = popup->GetHotIndex();
        ASSERT_GE(hot, 0);
        QAccessibleInterface* focused = list->focusChild();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->text(QAccessible::Name),
                  QString::fromUtf16(kNamedColors[static_cast<size_t>(hot)].name));
        EXPECT_TRUE(focused->state().focused);
        EXPECT_FALSE(list->child(0)->state().focused);
        QTest::keyClick(popup->Widget(), Qt::Key_Escape);
        EXPECT_EQ(accessible->childCount(), 0) << "closed again";
        shown.EndDialog(IDCANCEL);
    });
    style.DoModal();
}

} // namespace
