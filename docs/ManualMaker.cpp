// Makes the manual: the Markdown text of docs/ with a picture of each page of
// the property sheet, taken from the real sheet off-screen, written as a PDF
// with Qt's own Markdown reader and PDF writer. Each CHAPTER.md after the
// picture folder (the settings reference) follows the manual's own text as a
// chapter of it, on a page of its own.
//
//   lumivex_manual_maker MANUAL.md OUT.pdf PICTURE_FOLDER [CHAPTER.md...]
#include "module/CorvidaExtension.h"
#include "platform/gui/CPropertySheet.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/GuiApplication.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QWidget>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <span>

namespace {
std::optional<QString> ReadText(const char* file) {
    QFile source(QString::fromLocal8Bit(file));
    if (!source.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(source.readAll());
}

// A document of its own as a chapter of the manual: every heading one level
// lower, so that its title stands beside the manual's chapters, and its links
// to its own headings as plain text, since the PDF has no such anchors.
// Fenced code is left as it is. `title` receives the chapter's first heading.
QString AsChapter(const QString& markdown, QString& title) {
    static const QRegularExpression heading(QStringLiteral("^ {0,3}(#{1,5})[ \t]"));
    static const QRegularExpression fence(QStringLiteral("^ {0,3}(```|~~~)"));
    static const QRegularExpression ownLink(QStringLiteral("\\[([^\\]]*)\\]\\(#[^)]*\\)"));
    QStringList lines = markdown.split(u'\n');
    QString openFence;
    for (QString& line : lines) {
        if (const auto match = fence.match(line); match.hasMatch()) {
            if (openFence.isEmpty())
                openFence = match.captured(1);
            else if (match.captured(1) == openFence)
                openFence.clear();
            continue;
        }
        if (!openFence.isEmpty())
            continue;
        if (const auto match = heading.match(line); match.hasMatch()) {
            if (title.isEmpty())
                title = line.mid(match.capturedEnd(0)).trimmed();
            line.insert(match.capturedStart(1), u'#');
        }
        line.replace(ownLink, QStringLiteral("\\1"));
    }
    return lines.join(u'\n');
}

// A heading that the layout leaves at the foot of a page, with what it heads
// on the next page (a picture that does not fit under it), starts that page.
// One heading at a time, each time on a layout of the whole text: Qt's layout,
// told only of the changed block, loses text after a table that a new page
// break moves.
void KeepHeadingsWithTheirText(QTextDocument& document) {
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    const double pageHeight = document.pageSize().height();
    // The page of a block's first line: a line that does not fit on a page
    // moves to the next one, its block's top does not.
    const auto page = [&](const QTextBlock& block) {
        double top = layout->blockBoundingRect(block).top();
        if (block.layout() && block.layout()->lineCount() > 0)
            top += block.layout()->lineAt(0).rect().bottom();
        return static_cast<int>(top / pageHeight);
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlock next = block.next();
        if (block.blockFormat().headingLevel() == 0 || !next.isValid() || page(block) == page(next))
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).setBlockFormat(format);
        document.markContentsDirty(0, document.characterCount());
    }
}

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

// The manual's text with each chapter file after it, or an error line; the
// chapters' titles, whose headings start a new page, go to `chapterTitles`.
std::optional<QString> ReadManual(const char* manual, std::span<char* const> chapters,
                                  std::set<QString>& chapterTitles) {
    std::optional<QString> markdown = ReadText(manual);
    if (!markdown) {
        std::fprintf(stderr, "lumivex_manual_maker: cannot read %s\n", manual);
        return std::nullopt;
    }
    for (const char* file : chapters) {
        const std::optional<QString> chapter = ReadText(file);
        if (!chapter) {
            std::fprintf(stderr, "lumivex_manual_maker: cannot read %s\n", file);
            return std::nullopt;
        }
        QString title;
        *markdown += QStringLiteral("\n\n") + AsChapter(*chapter, title);
        if (title.isEmpty()) {
            std::fprintf(stderr, "lumivex_manual_maker: %s has no heading to be a chapter by\n",
                         file);
            return std::nullopt;
        }
        chapterTitles.insert(title);
    }
    return markdown;
}

void BreakPageBeforeChapters(QTextDocument& document, const std::set<QString>& chapterTitles) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 2 && chapterTitles.contains(block.text())) {
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).setBlockFormat(format);
        }
    }
}

// Pictures fit the page's width at most; one the document names but nobody
// made (a page the sheet does not have yet) is taken out with a warning.
void FitPictures(QTextDocument& document, double pageWidth) {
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
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(
            stderr,
            "usage: lumivex_manual_maker MANUAL.md OUT.pdf PICTURE_FOLDER [CHAPTER.md...]\n");
        return 2;
    }
    EnsureGuiApplication();
    SetDialogDpi(96);
    std::set<QString> chapterTitles;
    const std::optional<QString> markdown =
        ReadManual(argv[1], std::span<char* const>(argv + 4, argv + argc), chapterTitles);
    if (!markdown)
        return 1;
    QDir folder(QString::fromLocal8Bit(argv[3]));
    folder.mkpath(QStringLiteral("."));

    QTextDocument document;
    // Resources go in after the text: setting the text clears them.
    document.setMarkdown(*markdown);
    BreakPageBeforeChapters(document, chapterTitles);
    for (const auto& [name, picture] : PagePictures()) {
        picture.save(folder.filePath(name));
        document.addResource(QTextDocument::ImageResource, QUrl(name), picture);
    }

    QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    writer.setTitle(QStringLiteral("Lumivex"));
    writer.setCreator(QStringLiteral("Lumivex"));
    // The text is set in the page's own points.
    const QRectF page = writer.pageLayout().paintRect(QPageLayout::Point);
    document.setPageSize(page.size());
    FitPictures(document, page.width());
    KeepHeadingsWithTheirText(document);
    document.print(&writer);
    return 0;
}
