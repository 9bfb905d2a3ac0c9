/*
 * Gives a Qt tree widget the interface of a Windows tree control. An HTREEITEM is the address of a
 * QTreeWidgetItem in disguise, so handles need no lookup table and must not be used once their
 * item is deleted. Application data and picture numbers are kept in the items under separate
 * roles. The methods that need the tree itself return zero or null when no ListViewWidget is
 * bound.
 */
#include "platform/gui/CTreeCtrl.h"

#include "platform/gui/CImageList.h"
#include "platform/gui/ControlSupport.h"
#include "platform/gui/ControlWidgets.h"
#include "platform/gui/QtText.h"

#include <QIcon>

namespace {
QTreeWidgetItem* ItemOf(HTREEITEM item) {
    return reinterpret_cast<QTreeWidgetItem*>(item);
}

HTREEITEM HandleOf(QTreeWidgetItem* item) {
    return reinterpret_cast<HTREEITEM>(item);
}

constexpr int kImageRole = Qt::UserRole + 2;
} // namespace

HTREEITEM CTreeCtrl::InsertItem(const CString& text, HTREEITEM parent, HTREEITEM after) {
    auto* tree = As<ListViewWidget>(this);
    if (!tree)
        return nullptr;
    // Keeps the tree's signals, and so the handlers connected to them, silent while the item goes
    // in.
    const QSignalBlocker blocker(tree);
    auto* item = new QTreeWidgetItem;
    item->setText(0, ToQString(text));
    QTreeWidgetItem* parentItem = (parent == TVI_ROOT || !parent) ? nullptr : ItemOf(parent);
    const int count = parentItem ? parentItem->childCount() : tree->topLevelItemCount();
    int at = count;
    if (after == TVI_FIRST)
        at = 0;
    else if (after != TVI_LAST && after) {
        const int index = parentItem ? parentItem->indexOfChild(ItemOf(after))
                                     : tree->indexOfTopLevelItem(ItemOf(after));
        // With siblings A, B and C, inserting after B finds index 1 and inserts at 2, before C. A
        // handle that is not a child of this parent gives -1, and the item goes last.
        at = index < 0 ? count : index + 1;
    }
    if (parentItem)
        parentItem->insertChild(at, item);
    else
        tree->insertTopLevelItem(at, item);
    return HandleOf(item);
}

HTREEITEM CTreeCtrl::InsertItem(const CString& text, int image, int, HTREEITEM parent,
                                HTREEITEM after) {
    const HTREEITEM inserted = InsertItem(text, parent, after);
    auto* tree = As<ListViewWidget>(this);
    if (!inserted || !tree)
        return inserted;
    QTreeWidgetItem* item = ItemOf(inserted);
    item->setData(0, kImageRole, image);
    // The icon is taken from the list here, at insertion. SetImageList does not revisit items, so
    // the list has to be set before items are added for them to show pictures.
    if (tree->imageList)
        item->setIcon(0, tree->imageList->Icon(image));
    return inserted;
}

CImageList* CTreeCtrl::SetImageList(CImageList* images, int) {
    auto* tree = As<ListViewWidget>(this);
    if (!tree)
        return nullptr;
    // The tree holds the list as const; the cast gives the caller back the type it passed in.
    auto* before = const_cast<CImageList*>(tree->imageList);
    tree->imageList = images;
    if (images)
        tree->setIconSize(QSize(images->GetImageSize().cx, images->GetImageSize().cy));
    return before;
}

int CTreeCtrl::GetItemImage(HTREEITEM item) const {
    if (!item)
        return -1;
    const QVariant image = ItemOf(item)->data(0, kImageRole);
    // Items inserted without a picture have no data under this role, which is told apart from
    // picture 0.
    return image.isValid() ? image.toInt() : -1;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
    if (!item)
        return 0;
    ItemOf(item)->setData(0, kDataRole, QVariant::fromValue<qulonglong>(data));
    return 1;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
    return item ? static_cast<DWORD_PTR>(ItemOf(item)->data(0, kDataRole).toULongLong()) : 0;
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
    auto* tree = As<ListViewWidget>(this);
    if (!tree || !item)
        return 0;
    // Expanding by program sends no notification, as on the platform.
    const QSignalBlocker blocker(tree);
    // Any code other than TVE_EXPAND collapses the item.
    ItemOf(item)->setExpanded(code == TVE_EXPAND);
    return 1;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
    auto* tree = As<ListViewWidget>(this);
    if (!tree)
        return 0;
    // Signals are not blocked here, unlike in Expand, so a selection made by program is notified
    // like the user's own.
    tree->setCurrentItem(item ? ItemOf(item) : nullptr);
    // Clearing the current item and clearing the selection are separate steps in Qt, so both are
    // done.
    if (!item)
        tree->clearSelection();
    return 1;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const {
    auto* tree = As<ListViewWidget>(this);
    return tree ? HandleOf(tree->currentItem()) : nullptr;
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) {
    auto* tree = As<ListViewWidget>(this);
    if (!tree || !item)
        return 0;
    tree->scrollToItem(ItemOf(item));
    return 1;
}
