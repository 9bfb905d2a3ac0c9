// Reordering by dragging with the mouse, in the General page's button list
// and the button editor's item list: the drop line shows where the row will
// land, and a drop leaves the list, its selection and what OK stores as the
// same Move Up or Move Down presses do.
#include "editor/CButtonDialog.h"
#include "module/CorvidaExtension.h"
#include "platform/gui/CListBox.h"
#include "platform/gui/CListCtrl.h"
#include "platform/gui/CPropertySheet.h"
#include "resources/ControlIds.h"
#include "tests/editor/DialogTestSupport.h"

#include <QAbstractItemView>
#include <QListWidget>
#include <QTreeWidget>
#include <string>
#include <vector>

namespace {

namespace General = GeneralPageControl;
namespace Button = ButtonDialogControl;

// A drag and where it should land.
struct DragCase {
    int from;
    int gap;     // the boundary the row is dropped on: 0 before the first row, n after the last
    int landsAt; // the row's index afterwards
};

constexpr DragCase kDrags[] = {
    {0, 3, 2}, // down, onto the boundary above the fourth row
    {3, 1, 1}, // up
    {1, 5, 4}, // after the last row
    {4, 0, 0}, // before the first
    {2, 2, 2}, // on its own upper boundary: stays
    {2, 3, 2}, // on its own lower boundary: stays
};

QRect RowRect(QAbstractItemView& view, int row) {
    return view.visualRect(view.model()->index(row, 0));
}

// The drop line the list shows while a row is dragged.
QWidget* DropLine(QAbstractItemView& view) {
    for (QWidget* child :
         view.viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && child->height() <= 3 &&
            child->width() == view.viewport()->width())
            return child;
    }
    return nullptr;
}

// Presses on row `from`, moves in steps to the boundary `gap` and releases
// there, looking at the drop line on the way; a picture of it when named.
void DragRow(QAbstractItemView& view, int from, int gap, const std::string& picture = {}) {
    QWidget* surface = view.viewport();
    const int rows = view.model()->rowCount();
    ASSERT_EQ(rows, 5) << "the cases are for five rows";
    const QPoint start = RowRect(view, from).center();
    const int boundary =
        gap < rows ? RowRect(view, gap).top() : RowRect(view, rows - 1).bottom() + 1;
    // Just inside the row below the boundary, or just below the last row.
    const QPoint end(start.x(), boundary + 2);
    QTest::mousePress(surface, Qt::LeftButton, {}, start);
    EXPECT_EQ(DropLine(view), nullptr) << "a press alone shows no drop line";
    // By way of a row far off, so that a row put back where it was is dragged too.
    const QPoint away = RowRect(view, from < rows / 2 ? rows - 1 : 0).center();
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(surface, start + (away - start) * step / 4);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(surface, away + (end - away) * step / 4);
    QWidget* line = DropLine(view);
    ASSERT_NE(line, nullptr) << "no drop line while dragging";
    EXPECT_LE(std::abs(line->geometry().center().y() - boundary), 1)
        << "the line stands at " << line->geometry().center().y() << ", the boundary at "
        << boundary;
    if (!picture.empty())
        SaveTestPicture(view.window()->grab().toImage(), picture);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, end);
    EXPECT_EQ(DropLine(view), nullptr) << "the line stays after the drop";
}

// ---- The General page ----

CPropertyPage& GeneralPage(CDialog& sheet) {
    return *dynamic_cast<CPropertySheet&>(sheet).GetPage(0);
}

QListWidget& ButtonList(CDialog& sheet) {
    return *static_cast<QListWidget*>(
        GeneralPage(sheet).GetDlgItem(General::kButtonList)->Widget());
}

std::string Lines(CDialog& sheet) {
    std::string texts;
    for (int line = 0; line < ButtonList(sheet).count(); ++line)
        texts += (line ? "," : "") + ButtonList(sheet).item(line)->text().toStdString();
    return texts;
}

struct Outcome {
    std::string shown;
    int selected = -1;
    std::string stored;
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    return out << outcome.shown << " (selected " << outcome.selected << "), stored "
               << outcome.stored;
}

std::string Captions(const CMenuItemArray& buttons) {
    std::string texts;
    for (int i = 0; i < buttons.GetSize(); ++i)
        texts += (i ? "," : "") + ToUtf8(buttons[i].m_strText.view());
    return texts;
}

// Runs the sheet on the default bar; `act` is the user on the General page.
Outcome OnGeneralPage(const std::function<void(CDialog&)>& act) {
    CCorvidaExtension bar;
    Outcome outcome;
    {
        CModalScript script({[&](CDialog& sheet) {
            act(sheet);
            outcome.shown = Lines(sheet);
            outcome.selected = ButtonList(sheet).currentRow();
            QTest::mouseClick(sheet.GetDlgItem(IDOK)->Widget(), Qt::LeftButton);
        }});
        bar.Properties(nullptr);
    }
    outcome.stored = Captions(bar.m_aButtons);
    return outcome;
}

void PressMoves(CWnd& page, int moveUp, int moveDown, int from, int to) {
    for (int at = from; at != to; at += to > from ? 1 : -1)
        QTest::mouseClick(page.GetDlgItem(to > from ? moveDown : moveUp)->Widget(), Qt::LeftButton);
}

TEST(ListDrag, AButtonDraggedOnTheGeneralPageMovesAsMoveUpAndMoveDownMoveIt) {
    CSettingsSandbox::Wipe();
    for (const DragCase& c : kDrags) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " to boundary " << c.gap);
        const Outcome dragged = OnGeneralPage([&](CDialog& sheet) {
            DragRow(ButtonList(sheet), c.from, c.gap,
                    c.from == 0 && c.gap == 3 ? "drag-general-page-buttons" : "");
        });
        const Outcome pressed = OnGeneralPage([&](CDialog& sheet) {
            QListWidget& list = ButtonList(sheet);
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowRect(list, c.from).center());
            PressMoves(GeneralPage(sheet), General::kMoveUp, General::kMoveDown, c.from, c.landsAt);
        });
        EXPECT_EQ(dragged, pressed);
        EXPECT_EQ(dragged.selected, c.landsAt);
    }
}

// ---- The button editor ----

CMenuItem Item(const char16_t* text, const char16_t* url) {
    CMenuItem item;
    item.m_strText = text;
    item.m_strURL = url;
    return item;
}

QTreeWidget& ItemList(CDialog& dialog) {
    return *static_cast<QTreeWidget*>(Control(dialog, Button::kItems));
}

// Runs the button editor on five items; `act` is the user.
Outcome InButtonEditor(const std::function<void(CDialog&)>& act) {
    CButtonDialog dialog;
    dialog.m_strText = u"SERVICES";
    const char16_t* texts[] = {u"Design", u"---", u"Print", u"Web", u"Contact"};
    for (const char16_t* text : texts)
        dialog.m_aItems.Add(Item(text, u"http://a.example"));
    Outcome outcome;
    {
        CModalScript script({[&](CDialog& shown) {
            act(shown);
            auto& list = *static_cast<CListCtrl*>(shown.GetDlgItem(Button::kItems));
            for (int row = 0; row < list.GetItemCount(); ++row)
                outcome.shown += (row ? "," : "") + ToUtf8(list.GetItemText(row, 0).view());
            outcome.selected = list.GetNextItem(-1, LVNI_SELECTED);
            EXPECT_EQ(outcome.selected < 0 ? 0 : list.GetItemState(outcome.selected, LVIS_FOCUSED),
                      outcome.selected < 0 ? 0U : LVIS_FOCUSED);
            Click(shown, IDOK);
        }});
        dialog.DoModal();
    }
    outcome.stored = Captions(dialog.m_aItems);
    return outcome;
}

TEST(ListDrag, AnItemDraggedInTheButtonEditorMovesAsMoveUpAndMoveDownMoveIt) {
    CSettingsSandbox::Wipe();
    for (const DragCase& c : kDrags) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " to boundary " << c.gap);
        const Outcome dragged = InButtonEditor([&](CDialog& shown) {
            DragRow(ItemList(shown), c.from, c.gap,
                    c.from == 3 && c.gap == 1 ? "drag-button-editor-items" : "");
        });
        const Outcome pressed = InButtonEditor([&](CDialog& shown) {
            QTreeWidget& list = ItemList(shown);
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowRect(list, c.from).center());
            PressMoves(shown, Button::kMoveUp, Button::kMoveDown, c.from, c.landsAt);
        });
        EXPECT_EQ(dragged, pressed);
        EXPECT_EQ(dragged.selected, c.landsAt);
    }
}

// A drag that ends outside any row, or a plain click, moves nothing.
TEST(ListDrag, AClickOrAPressOnNoRowMovesNothing) {
    CSettingsSandbox::Wipe();
    const Outcome untouched = InButtonEditor([](CDialog&) {});
    const Outcome clicked = InButtonEditor([](CDialog& shown) {
        QTreeWidget& list = ItemList(shown);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowRect(list, 2).center());
    });
    EXPECT_EQ(clicked.stored, untouched.stored);
    EXPECT_EQ(clicked.selected, 2);
    const Outcome fromBelow = InButtonEditor([](CDialog& shown) {
        QTreeWidget& list = ItemList(shown);
        const QPoint below(20, RowRect(list, 4).bottom() + 30);
        QTest::mousePress(list.viewport(), Qt::LeftButton, {}, below);
        QTest::mouseMove(list.viewport(), RowRect(list, 0).center());
        EXPECT_EQ(DropLine(list), nullptr);
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, RowRect(list, 0).center());
    });
    EXPECT_EQ(fromBelow.stored, untouched.stored);
}

} // namespace
