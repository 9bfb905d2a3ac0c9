// Makes the manual: the Markdown text of docs/ with a picture of each page of
// the property sheet, taken from the real sheet off-screen, written as a PDF
// with Qt's own Markdown reader and PDF writer.
//
//   lumivex_manual_maker MANUAL.md OUT.pdf PICTURE_FOLDER
#include "core/CorvidaExtension.h"
#include "platform/CPropertySheet.h"
#include "platform/DialogUnits.h"
#include "platform/GuiApplication.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QWidget>
#include <cstdio>
#include <map>

namespace {
// page-general.png, page-style.png: one picture per page, named by its tab.
std::map<QString, QImage> PagePictures() {
    std::map<QString, QImage> pictures;
    CCorvidaExtension bar;
    CDialog::ScopedModalHook hook([&](CDialog& dialog) {
        auto& sheet = dynamic_cast<CPropertySheet&>(dialog);
        for (int i = 0; i < sheet.GetPageCount(); ++i) {
            sheet.SetActivePage(i);
            const QString name =
                QStringLiteral("page-%1.png")
                    .arg(QString::fromStdU16String(sheet.GetPage(i)->GetCaption().str()).toLower());
            pictures[name] = sheet.Widget()->grab().toImage();
        }
        sheet.EndDialog(IDCANCEL);
    });
    bar.Properties(nullptr);
    return pictures;
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: lumivex_manual_maker MANUAL.md OUT.pdf PICTURE_FOLDER\n");
        return 2;
    }
    EnsureGuiApplication();
    SetDialogDpi(96);
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "lumivex_manual_maker: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString markdown = QString::fromUtf8(source.readAll());
    QDir folder(QString::fromLocal8Bit(argv[3]));
    folder.mkpath(QStringLiteral("."));

    QTextDocument document;
    // Resources go in after the text: setting the text clears them.
    document.setMarkdown(markdown);
    for (const auto& [name, picture] : PagePictures()) {
        picture.save(folder.filePath(name));
        document.addResource(QTextDocument::ImageResource, QUrl(name), picture);
    }

    QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    writer.setTitle(QStringLiteral("Lumivex"));
    writer.setCreator(QStringLiteral("Lumivex"));
    const double pageWidth = writer.pageLayout().paintRect(QPageLayout::Point).width();
    // Pictures fit the page's width; the text is set in the page's own points.
    document.setPageSize(
        QSizeF(pageWidth, writer.pageLayout().paintRect(QPageLayout::Point).height()));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QVariant resource =
                document.resource(QTextDocument::ImageResource, QUrl(image.name()));
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            if (!resource.isValid()) {
                // A page the sheet does not have (yet) has no picture to show.
                std::fprintf(stderr, "lumivex_manual_maker: no page for %s\n",
                             image.name().toUtf8().constData());
                cursor.removeSelectedText();
                break;
            }
            const QImage picture = resource.value<QImage>();
            const double width = std::min(pageWidth, picture.width() * 0.6);
            image.setWidth(width);
            image.setHeight(width * picture.height() / std::max(1, picture.width()));
            cursor.setCharFormat(image);
        }
    }
    document.print(&writer);
    return 0;
}
