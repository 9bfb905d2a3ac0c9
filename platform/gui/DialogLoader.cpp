#include "platform/gui/DialogLoader.h"

#include "platform/gui/CButton.h"
#include "platform/gui/CComboBox.h"
#include "platform/gui/CEdit.h"
#include "platform/gui/CListBox.h"
#include "platform/gui/CListCtrl.h"
#include "platform/gui/CSpinButtonCtrl.h"
#include "platform/gui/CStatic.h"
#include "platform/gui/CTreeCtrl.h"
#include "platform/gui/ControlWidgets.h"
#include "platform/gui/FontData.h"
#include "platform/gui/QtText.h"

#include <QHeaderView>
#include <QListView>
#include <span>
#include <vector>

namespace {
bool TakesLabelName(ControlKind kind) {
    return kind != ControlKind::Label && kind != ControlKind::GroupBox &&
           kind != ControlKind::UpDown;
}

template <class Window> PlainWindowFactory FactoryOf() {
    return [] { return std::make_unique<Window>(); };
}

// One maker per kind of control: the widget, its initial state from the
// template, and the notifications it sends its dialog.
QWidget* MakeLabel(QWidget* parent, const QString& text) {
    auto* label = new LabelWidget(parent);
    label->plainFactory = FactoryOf<CStatic>();
    label->setText(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QWidget* MakeGroupBox(QWidget* parent, const QString& text) {
    auto* group = new Hooked<QGroupBox>(parent);
    group->plainFactory = FactoryOf<CStatic>();
    group->setTitle(text);
    group->setFocusPolicy(Qt::NoFocus);
    return group;
}

QWidget* MakeEdit(QWidget* parent, const QString& text, DWORD style) {
    auto* edit = new EditWidget(parent);
    edit->plainFactory = FactoryOf<CEdit>();
    edit->setText(text);
    edit->setReadOnly((style & ES_READONLY) != 0);
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [edit] { NotifyCommand(edit, EN_CHANGE); });
    return edit;
}

QWidget* MakePushButton(QWidget* parent, const QString& text, DWORD style) {
    auto* button = new ButtonWidget(parent);
    button->plainFactory = FactoryOf<CButton>();
    button->setText(text);
    button->setAutoDefault(true);
    button->setDefault((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    QObject::connect(button, &QPushButton::clicked, button,
                     [button] { NotifyCommand(button, BN_CLICKED); });
    return button;
}

QWidget* MakeCheckBox(QWidget* parent, const QString& text) {
    auto* check = new CheckBoxWidget(parent);
    check->plainFactory = FactoryOf<CButton>();
    check->setText(text);
    QObject::connect(check, &QCheckBox::clicked, check,
                     [check] { NotifyCommand(check, BN_CLICKED); });
    return check;
}

QWidget* MakeComboBox(QWidget* parent, const DialogControl& control) {
    auto* combo = new ComboWidget(parent);
    combo->plainFactory = FactoryOf<CComboBox>();
    combo->setEditable((control.style & CBS_TYPEMASK) == CBS_DROPDOWN);
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (std::u16string_view entry : control.entries)
        combo->addItem(ToQString(entry));
    combo->setCurrentIndex(-1);
    if (QLineEdit* edit = combo->lineEdit())
        QObject::connect(edit, &QLineEdit::textEdited, combo,
                         [combo] { NotifyCommand(combo, CBN_EDITCHANGE); });
    return combo;
}

QWidget* MakeListBox(QWidget* parent, const DialogControl& control) {
    auto* list = new Hooked<QListWidget>(parent);
    list->plainFactory = FactoryOf<CListBox>();
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    for (std::u16string_view entry : control.entries)
        list->addItem(ToQString(entry));
    if (control.style & LBS_NOTIFY) {
        QObject::connect(list, &QListWidget::itemSelectionChanged, list,
                         [list] { NotifyCommand(list, LBN_SELCHANGE); });
        QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                         [list] { NotifyCommand(list, LBN_DBLCLK); });
    }
    return list;
}

void NotifyDoubleClicks(ListViewWidget* view) {
    QObject::connect(view, &QTreeWidget::itemDoubleClicked, view, [view] {
        NMHDR header;
        header.code = NM_DBLCLK;
        NotifyParent(view, header);
    });
}

QWidget* MakeListView(QWidget* parent, DWORD style) {
    auto* view = new ListViewWidget(parent);
    view->plainFactory = FactoryOf<CListCtrl>();
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setItemsExpandable(false);
    view->setAllColumnsShowFocus(false);
    view->setColumnCount(0);
    view->header()->setStretchLastSection(false);
    view->header()->setSectionsMovable(false);
    view->setSelectionMode((style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                   : QAbstractItemView::ExtendedSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
    NotifyDoubleClicks(view);
    // The user selected another row, or none: the parent hears it, with the
    // row now selected. The list's own operations change the selection quietly.
    QObject::connect(view, &QTreeWidget::itemSelectionChanged, view, [view] {
        NMLISTVIEW header;
        header.hdr.code = LVN_ITEMCHANGED;
        const QList<QTreeWidgetItem*> selected = view->selectedItems();
        header.iItem = selected.isEmpty() ? -1 : view->indexOfTopLevelItem(selected.front());
        NotifyParent(view, header.hdr);
    });
    return view;
}

QWidget* MakeTreeView(QWidget* parent, DWORD style) {
    auto* tree = new ListViewWidget(parent);
    tree->plainFactory = FactoryOf<CTreeCtrl>();
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setRootIsDecorated((style & TVS_LINESATROOT) != 0);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(tree, &QTreeWidget::currentItemChanged, tree,
                     [tree](QTreeWidgetItem* now, QTreeWidgetItem* before) {
                         NMTREEVIEW header;
                         header.hdr.code = TVN_SELCHANGED;
                         header.itemNew = reinterpret_cast<HTREEITEM>(now);
                         header.itemOld = reinterpret_cast<HTREEITEM>(before);
                         NotifyParent(tree, header.hdr);
                     });
    const auto expanded = [tree](QTreeWidgetItem* item) {
        NMTREEVIEW header;
        header.hdr.code = TVN_ITEMEXPANDED;
        header.itemNew = reinterpret_cast<HTREEITEM>(item);
        header.action = item->isExpanded() ? TVE_EXPAND : TVE_COLLAPSE;
        NotifyParent(tree, header.hdr);
    };
    QObject::connect(tree, &QTreeWidget::itemExpanded, tree, expanded);
    QObject::connect(tree, &QTreeWidget::itemCollapsed, tree, expanded);
    NotifyDoubleClicks(tree);
    return tree;
}

QWidget* MakeUpDown(QWidget* parent) {
    auto* updown = new UpDownWidget(parent);
    updown->plainFactory = FactoryOf<CSpinButtonCtrl>();
    return updown;
}

QWidget* MakeWidget(QWidget* parent, const DialogControl& control) {
    const QString text = ToQString(control.text);
    switch (control.kind) {
    case ControlKind::Label:
        return MakeLabel(parent, text);
    case ControlKind::GroupBox:
        return MakeGroupBox(parent, text);
    case ControlKind::Edit:
        return MakeEdit(parent, text, control.style);
    case ControlKind::PushButton:
        return MakePushButton(parent, text, control.style);
    case ControlKind::CheckBox:
        return MakeCheckBox(parent, text);
    case ControlKind::ComboBox:
        return MakeComboBox(parent, control);
    case ControlKind::ListBox:
        return MakeListBox(parent, control);
    case ControlKind::ListView:
        return MakeListView(parent, control.style);
    case ControlKind::TreeView:
        return MakeTreeView(parent, control.style);
    case ControlKind::UpDown:
        return MakeUpDown(parent);
    }
    return nullptr;
}

bool IsTabStop(const DialogControl& control) {
    switch (control.kind) {
    case ControlKind::Label:
    case ControlKind::GroupBox:
    case ControlKind::UpDown:
        return false;
    default:
        return true;
    }
}
} // namespace

QWidget* CreateTemplateControl(QWidget* parent, const DialogControl& control) {
    QWidget* widget = MakeWidget(parent, control);
    dynamic_cast<WidgetHook*>(widget)->controlId = control.id;
    widget->setProperty("lumivexStyle", static_cast<uint>(control.style));
    widget->setFocusPolicy(IsTabStop(control) ? Qt::StrongFocus : Qt::NoFocus);
    return widget;
}

DialogBaseUnits ApplyDialogFont(QWidget& window, const DialogTemplate& dialogTemplate, int dpi) {
    const DialogBaseUnits units =
        MeasureDialogBaseUnits(dialogTemplate.fontFace, dialogTemplate.pointSize, dpi);
    FontData fontData(
        DialogFontDescription(dialogTemplate.fontFace, dialogTemplate.pointSize, dpi));
    // Kerning stays off, as in the measurement of the base units and on the
    // platform, so a caption is as wide as the units promise.
    window.setFont(fontData.Font());
    window.setProperty("lumivexDpi", dpi);
    window.setProperty("lumivexUnitsX", units.cx);
    window.setProperty("lumivexUnitsY", units.cy);
    return units;
}

namespace {
// Places a control at its template rectangle, with its state and tab stop.
void PlaceControl(QWidget* widget, const DialogControl& control, const DialogBaseUnits& units) {
    const RECT rect = DialogUnitsToPixels(control.rect, units);
    int height = rect.bottom - rect.top;
    // A combo box's rectangle includes its dropped list; the closed box is
    // as high as its style makes it.
    if (auto* combo = dynamic_cast<ComboWidget*>(widget)) {
        const int field = combo->sizeHint().height();
        const int rows =
            std::max(1, (height - field) / std::max(1, combo->fontMetrics().height() + 2));
        combo->setMaxVisibleItems(std::max(rows, 5));
        height = field;
    }
    widget->setGeometry(rect.left, rect.top, rect.right - rect.left, height);
    if (control.style & WS_DISABLED)
        widget->setEnabled(false);
    widget->setVisible((control.style & WS_VISIBLE) != 0);
}

// A label names (and gives its mnemonic to) the next control that takes one,
// before the next label or group, and the controls after it there that stand
// in its place, shown one at a time; a label with none keeps no mnemonic.
void NameByLabel(LabelWidget* label, std::span<const DialogControl> following,
                 std::span<QWidget* const> followingWidgets) {
    QList<QWidget*> named;
    const DialogControl* first = nullptr;
    for (size_t j = 0; j < following.size(); ++j) {
        const ControlKind kind = following[j].kind;
        if (kind == ControlKind::Label || kind == ControlKind::GroupBox)
            break;
        if (!TakesLabelName(kind))
            continue;
        if (!first) {
            first = &following[j];
        } else if (following[j].rect.x != first->rect.x || following[j].rect.y != first->rect.y) {
            continue;
        }
        named.append(followingWidgets[j]);
    }
    if (!named.isEmpty())
        label->NameFields(named);
    else
        label->setText(WithoutMnemonic(label->text()));
}

// An up-down control takes the control before it as its buddy.
void AttachToBuddy(UpDownWidget* updown, QWidget* buddy, DWORD style) {
    updown->SetBuddy(buddy);
    if (style & UDS_ALIGNRIGHT) {
        // The arrows stand inside the buddy's right edge, which gives up
        // their width, and take the buddy's height.
        const QRect box = buddy->geometry();
        const int width = std::min(updown->width(), box.width());
        buddy->setGeometry(box.x(), box.y(), box.width() - width + 2, box.height());
        updown->setGeometry(box.x() + box.width() - width, box.y(), width, box.height());
    }
    updown->position = updown->ReadBuddy();
}

// The face that stands in for the template's font may set a caption a pixel
// or two wider than the platform's font did. Such a label takes the free room
// to its right, up to the next control on its line (or its group's frame),
// rather than cutting its last letter off.
void WidenClippedLabel(size_t index, const DialogTemplate& dialogTemplate,
                       std::span<QWidget* const> widgets, int clientRight) {
    auto* label = static_cast<QLabel*>(widgets[index]);
    const int needed = label->fontMetrics().horizontalAdvance(WithoutMnemonic(label->text())) + 1;
    const QRect box = label->geometry();
    if (needed <= box.width())
        return;
    int limit = clientRight;
    for (size_t j = 0; j < widgets.size(); ++j) {
        const QRect other = widgets[j]->geometry();
        if (j == index || other.bottom() < box.top() || other.top() > box.bottom())
            continue;
        if (dialogTemplate.controls[j].kind == ControlKind::GroupBox) {
            if (other.contains(box))
                limit = std::min(limit, other.right() - 3);
        } else if (other.left() > box.left()) {
            limit = std::min(limit, other.left() - 2);
        }
    }
    label->resize(std::max(box.width(), std::min(needed, limit - box.left())), box.height());
}
std::vector<size_t> TabStopsInTemplateOrder(std::span<const DialogControl> controls) {
    std::vector<size_t> stops;
    for (size_t i = 0; i < controls.size(); ++i)
        if (IsTabStop(controls[i]))
            stops.push_back(i);
    return stops;
}

// The tab stops grouped by the group box around their middle (the groups from
// the top, then from the left; controls in none after them), each group in
// rows from the top, each row from the left. Controls whose tops lie within
// half a control's height of the row's first control share its row, so a
// picker a pixel higher than its neighbour's edit box stays in the row, and a
// tall list stands in the row of its first button.
std::vector<size_t> TabStopsByRows(std::span<const DialogControl> controls,
                                   std::span<QWidget* const> widgets) {
    std::vector<QRect> groups;
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i].kind == ControlKind::GroupBox)
            groups.push_back(widgets[i]->geometry());
    std::stable_sort(groups.begin(), groups.end(), [](const QRect& a, const QRect& b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    struct Stop {
        size_t index;
        size_t group;
        QRect box;
    };
    std::vector<Stop> stops;
    for (const size_t index : TabStopsInTemplateOrder(controls)) {
        const QRect box = widgets[index]->geometry();
        size_t group = groups.size();
        for (size_t g = 0; g < groups.size() && group == groups.size(); ++g)
            if (groups[g].contains(box.center()))
                group = g;
        stops.push_back({index, group, box});
    }
    std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) {
        return a.group != b.group ? a.group < b.group : a.box.top() < b.box.top();
    });
    std::vector<size_t> order;
    for (size_t first = 0; first < stops.size();) {
        size_t end = first + 1;
        while (end < stops.size() && stops[end].group == stops[first].group &&
               std::abs(stops[end].box.top() - stops[first].box.top()) <=
                   std::min(stops[end].box.height(), stops[first].box.height()) / 2)
            ++end;
        std::stable_sort(stops.begin() + static_cast<std::ptrdiff_t>(first),
                         stops.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Stop& a, const Stop& b) { return a.box.left() < b.box.left(); });
        for (size_t i = first; i < end; ++i)
            order.push_back(stops[i].index);
        first = end;
    }
    return order;
}
} // namespace

SIZE BuildDialogControls(CWnd& dialog, const DialogTemplate& dialogTemplate, int dpi) {
    InstallAccessibleFactory();
    QWidget* window = dialog.Widget();
    const DialogBaseUnits units = ApplyDialogFont(*window, dialogTemplate, dpi);
    const std::span<const DialogControl> controls = dialogTemplate.controls;

    std::vector<QWidget*> widgets;
    for (const DialogControl& control : controls) {
        QWidget* widget = CreateTemplateControl(window, control);
        PlaceControl(widget, control, units);
        widgets.push_back(widget);
    }
    const std::vector<size_t> tabStops = dialogTemplate.tabOrder == TabOrder::RowsWithinGroups
                                             ? TabStopsByRows(controls, widgets)
                                             : TabStopsInTemplateOrder(controls);
    for (size_t i = 1; i < tabStops.size(); ++i)
        QWidget::setTabOrder(widgets[tabStops[i - 1]], widgets[tabStops[i]]);

    const std::span<QWidget* const> all = widgets;
    for (size_t i = 0; i < widgets.size(); ++i) {
        if (controls[i].kind == ControlKind::Label)
            NameByLabel(static_cast<LabelWidget*>(widgets[i]), controls.subspan(i + 1),
                        all.subspan(i + 1));
        else if (controls[i].kind == ControlKind::UpDown && i > 0 &&
                 (controls[i].style & UDS_AUTOBUDDY))
            AttachToBuddy(static_cast<UpDownWidget*>(widgets[i]), widgets[i - 1],
                          controls[i].style);
    }
    const RECT client = DialogUnitsToPixels({0, 0, dialogTemplate.cx, dialogTemplate.cy}, units);
    for (size_t i = 0; i < widgets.size(); ++i) {
        if (controls[i].kind == ControlKind::Label)
            WidenClippedLabel(i, dialogTemplate, all, client.right);
    }
    return SIZE{client.right, client.bottom};
}
