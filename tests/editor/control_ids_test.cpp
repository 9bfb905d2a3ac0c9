// The editor and the dialog templates agree on the controls: every id the
// editor binds, by its handler tables, its data exchange or a lookup, names a
// control of the template its dialog is built from, and no template gives one
// id to two controls. A control the editor names wrongly would otherwise be
// nothing more than a handler that never runs or a value that is never read.
#include "editor/CButtonDialog.h"
#include "editor/CGeneralPage.h"
#include "editor/CMenuItemDialog.h"
#include "editor/CSelectPageDialog.h"
#include "editor/CStylePage.h"
#include "editor/MenuItemLinkModel.h"
#include "module/CorvidaExtension.h"
#include "platform/gui/CPropertySheet.h"
#include "resources/ControlIds.h"
#include "resources/DialogTemplates.h"
#include "tests/editor/DialogTestSupport.h"
#include "tests/editor/SiteFixture.h"

#include <QApplication>
#include <QTreeWidget>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

namespace General = GeneralPageControl;
namespace Button = ButtonDialogControl;
namespace Link = MenuItemDialogControl;
namespace Pages = SelectPageDialogControl;

std::string Named(const DialogTemplate& dialogTemplate) {
    return "template " + std::to_string(dialogTemplate.id);
}

// The module's template a window is built from, or null for other windows
// (the property sheet, the platform's own dialogs, the controls).
const DialogTemplate* ModuleTemplateOf(const CWnd& window) {
    const auto* dialog = dynamic_cast<const CDialog*>(&window);
    if (!dialog)
        return nullptr;
    for (const DialogTemplate& dialogTemplate : ModuleDialogTemplates())
        if (&dialogTemplate == &dialog->GetTemplate())
            return &dialogTemplate;
    return nullptr;
}

TEST(ControlIds, NoTemplateGivesOneIdToTwoControls) {
    for (const DialogTemplate& dialogTemplate : ModuleDialogTemplates()) {
        std::set<int> ids;
        for (const DialogControl& control : dialogTemplate.controls) {
            if (control.id != IDC_STATIC) {
                EXPECT_TRUE(ids.insert(control.id).second)
                    << Named(dialogTemplate) << " gives id " << control.id << " twice";
            }
        }
        EXPECT_FALSE(ids.empty()) << Named(dialogTemplate);
    }
}

template <class T> std::vector<int> HandledIds() {
    std::vector<int> ids;
    for (const NotificationEntry<T>& entry : T::Notifications())
        ids.push_back(entry.id);
    return ids;
}

TEST(ControlIds, EveryHandlerIsForAControlOfItsDialogsTemplate) {
    struct Case {
        const char* dialog;
        int templateId;
        std::vector<int> handled;
    };
    const Case cases[] = {
        {"General page", kGeneralPageTemplateId, HandledIds<CGeneralPage>()},
        {"Style page", kStylePageTemplateId, HandledIds<CStylePage>()},
        {"button editor", kButtonDialogTemplateId, HandledIds<CButtonDialog>()},
        {"menu item dialog", kMenuItemDialogTemplateId, HandledIds<CMenuItemDialog>()},
        {"page selection dialog", kSelectPageDialogTemplateId, HandledIds<CSelectPageDialog>()},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.handled.empty()) << c.dialog;
        for (const int id : c.handled)
            EXPECT_NE(ModuleDialogTemplate(c.templateId).Find(id), nullptr)
                << "the " << c.dialog << " handles control " << id
                << ", which its template does not have";
    }
}

// Every id the editor looks up in one of the module's dialogs, whether by
// data exchange, to subclass a control or to reach one: per template.
class ControlLookups {
public:
    ControlLookups()
        : m_hook([this](const CWnd& window, int id) {
              if (const DialogTemplate* dialogTemplate = ModuleTemplateOf(window))
                  m_ids[dialogTemplate].insert(id);
          }) {}
    const std::map<const DialogTemplate*, std::set<int>>& Ids() const { return m_ids; }

private:
    std::map<const DialogTemplate*, std::set<int>> m_ids;
    CWnd::ScopedControlLookupHook m_hook;
};

CPropertyPage& PageOf(CDialog& sheet, int index) {
    return *dynamic_cast<CPropertySheet&>(sheet).GetPage(index);
}

QWidget* KeysOf(CDialog& dialog) {
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : dialog.Widget();
}

// A designer's way through every dialog: the sheet's two pages, a new button,
// a new item of it tried with each kind of link, a page chosen for it, and OK
// in each. Each dialog's data exchange runs both ways.
TEST(ControlIds, EveryControlTheEditorLooksUpIsOneOfItsDialogsTemplate) {
    CSettingsSandbox::Wipe();
    CCorvidaExtension bar;
    bar.SetSiteStructure(kSampleSite);
    ControlLookups lookups;
    {
        CModalScript script({
            [](CDialog& sheet) {
                QTest::keyClick(KeysOf(sheet), Qt::Key_Tab, Qt::ControlModifier); // Style
                QTest::keyClick(KeysOf(sheet), Qt::Key_Tab, Qt::ControlModifier); // General
                Click(PageOf(sheet, 0), General::kAdd);
                Click(PageOf(sheet, 0), General::kMoveUp);
                Click(sheet, IDOK);
            },
            [](CDialog& button) {
                Type(button, Button::kButtonText, QStringLiteral("CONTACT"));
                Click(button, Button::kAdd);
                Click(button, IDOK);
            },
            [](CDialog& link) {
                Type(link, Link::kText, QStringLiteral("Write to us"));
                for (int kind = 0; kind < ComboOf(link, Link::kLinkTo)->count(); ++kind)
                    Choose(link, Link::kLinkTo, kind);
                Choose(link, Link::kLinkTo, static_cast<int>(LinkKind::Page));
                Click(link, Link::kSelect);
                Choose(link, Link::kBookmark, 1);
                Choose(link, Link::kTarget, 2);
                Click(link, IDOK);
            },
            [](CDialog& pages) {
                auto& tree = *static_cast<QTreeWidget*>(Control(pages, Pages::kPageTree));
                const QList<QTreeWidgetItem*> found =
                    tree.findItems(QStringLiteral("Lamps"), Qt::MatchExactly | Qt::MatchRecursive);
                ASSERT_EQ(found.size(), 1);
                tree.setCurrentItem(found.front());
                Click(pages, IDOK);
            },
        });
        bar.Properties(nullptr);
    }
    ASSERT_EQ(bar.m_aButtons[bar.m_aButtons.GetSize() - 2].m_aItems.GetSize(), 1)
        << "the new button with its item is stored, moved up one place";

    for (const DialogTemplate& dialogTemplate : ModuleDialogTemplates()) {
        const auto looked = lookups.Ids().find(&dialogTemplate);
        ASSERT_NE(looked, lookups.Ids().end()) << Named(dialogTemplate) << " was never opened";
        for (const int id : looked->second) {
            // The resizable dialog's size grip is the platform's own control.
            if (id != AFX_IDW_SIZE_BOX) {
                EXPECT_NE(dialogTemplate.Find(id), nullptr)
                    << "control " << id << " is looked up in " << Named(dialogTemplate)
                    << ", which does not have it";
            }
        }
    }
}

// The models name the entries of the templates' lists by their enums.
TEST(ControlIds, TheLinkKindsAreTheEntriesOfTheLinkToList) {
    const DialogControl* kinds =
        ModuleDialogTemplate(kMenuItemDialogTemplateId).Find(Link::kLinkTo);
    ASSERT_NE(kinds, nullptr);
    ASSERT_EQ(kinds->entries.size(), static_cast<std::size_t>(LinkKind::SpecialPage) + 1);
    EXPECT_EQ(CString(kinds->entries[static_cast<int>(LinkKind::Email)]), u"Email address");
    EXPECT_EQ(CString(kinds->entries[static_cast<int>(LinkKind::SpecialPage)]), u"Special page");
}

TEST(ControlIds, TheTargetKindsAreTheEntriesOfTheTargetList) {
    const DialogControl* kinds =
        ModuleDialogTemplate(kMenuItemDialogTemplateId).Find(Link::kTarget);
    ASSERT_NE(kinds, nullptr);
    ASSERT_EQ(kinds->entries.size(), static_cast<std::size_t>(TargetKind::OtherWindowOrFrame) + 1);
    EXPECT_EQ(CString(kinds->entries[static_cast<int>(TargetKind::SameWindow)]),
              u"Open in the same browser window");
    EXPECT_EQ(CString(kinds->entries[static_cast<int>(TargetKind::NewWindow)]),
              u"Open in a new browser window");
    EXPECT_EQ(CString(kinds->entries[static_cast<int>(TargetKind::OtherWindowOrFrame)]),
              u"Open in another window or frame");
}

} // namespace
