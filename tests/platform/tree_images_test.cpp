// A tree control's pictures: icons made from image files, an image list of
// one size, and items drawn with their list entry.
#include "platform/gui/CDialog.h"
#include "platform/gui/CImageList.h"
#include "platform/gui/CTreeCtrl.h"
#include "platform/gui/GuiApplication.h"

#include <QBuffer>
#include <QIcon>
#include <QImage>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Checks that tree items show the picture at their index in an image list. The test encodes plain
// coloured squares as PNG data, makes icons of them, adds those to a CImageList and attaches it to
// the tree of a small dialog described by these tables. The checks run in a modal hook while the
// dialog is open, and tell the icons apart by the colour of one pixel.
constexpr DialogControl kControls[] = {
    {7, ControlKind::TreeView, u"", {4, 4, 120, 80}, WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS},
    {IDOK, ControlKind::PushButton, u"OK", {70, 90, 50, 14}, WS_VISIBLE | BS_DEFPUSHBUTTON},
};
constexpr DialogTemplate kTemplate{1,   u"Tree", u"MS Shell Dlg",       8,
                                   130, 110,     WS_POPUP | WS_CAPTION, kControls};

// PNG is lossless, so the exact colour survives encoding and can be compared for equality later.
std::vector<unsigned char> Png(QColor colour, int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

// The pictures are one solid colour, so the centre pixel identifies them even after scaling.
QRgb CentreOf(const QIcon& icon) {
    return icon.pixmap(16, 16).toImage().pixel(8, 8);
}

TEST(TreeImages, ItemsShowTheirEntryOfTheImageListScaledToItsSize) {
    EnsureGuiApplication();
    const auto red = Png(Qt::red, 16);
    const auto blue = Png(Qt::blue, 32); // scaled down to the list's size
    HICON redIcon = CreateIconFromImageData(red);
    HICON blueIcon = CreateIconFromImageData(blue);
    ASSERT_NE(redIcon, nullptr);
    ASSERT_NE(blueIcon, nullptr);
    const unsigned char junk[] = {1, 2, 3};
    // Bytes that are no image give null instead of an icon.
    EXPECT_EQ(CreateIconFromImageData(junk), nullptr);

    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1));
    EXPECT_EQ(images.Add(redIcon), 0);
    EXPECT_EQ(images.Add(blueIcon), 1);
    // A null icon is refused with -1 and takes no index.
    EXPECT_EQ(images.Add(nullptr), -1);
    DestroyIcon(redIcon); // the list keeps its own copies
    DestroyIcon(blueIcon);
    EXPECT_EQ(images.Icon(1).pixmap(16, 16).size(), QSize(16, 16));

    CDialog dialog(kTemplate);
    CDialog::ScopedModalHook hook([&](CDialog& shown) {
        auto& tree = *static_cast<CTreeCtrl*>(shown.GetDlgItem(7));
        // The list is declared before the dialog and so outlives the tree that is given its
        // address.
        tree.SetImageList(&images, TVSIL_NORMAL);
        const HTREEITEM root = tree.InsertItem(u"root", 0, 0);
        const HTREEITEM child = tree.InsertItem(u"child", 1, 1, root);
        // This overload names no image: the item reports -1 and its widget icon stays null.
        const HTREEITEM plain = tree.InsertItem(u"plain", root);
        EXPECT_EQ(tree.GetItemImage(root), 0);
        EXPECT_EQ(tree.GetItemImage(child), 1);
        EXPECT_EQ(tree.GetItemImage(plain), -1);
        auto* widget = static_cast<QTreeWidget*>(tree.Widget());
        EXPECT_EQ(widget->iconSize(), QSize(16, 16));
        EXPECT_EQ(CentreOf(widget->topLevelItem(0)->icon(0)), QColor(Qt::red).rgb());
        EXPECT_EQ(CentreOf(widget->topLevelItem(0)->child(0)->icon(0)), QColor(Qt::blue).rgb());
        EXPECT_TRUE(widget->topLevelItem(0)->child(1)->icon(0).isNull());

        HICON windowIcon = CreateIconFromImageData(red);
        shown.SetIcon(windowIcon, 1);
        // Destroyed before the check, so the window must hold a picture of its own.
        DestroyIcon(windowIcon);
        EXPECT_EQ(CentreOf(shown.Widget()->windowIcon()), QColor(Qt::red).rgb());
    });
    dialog.DoModal();
}

} // namespace
