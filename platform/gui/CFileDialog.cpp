/*
 * Shows Qt's file dialog behind a platform-style interface and returns the chosen path. DoModal
 * sets up a QFileDialog from the constructor's arguments, turns the filter string into Qt's form
 * and widens the list's columns before the dialog appears. ShowFileColumnsWhole sizes the columns
 * from sample texts and leaves a ColumnRoom behind, which widens the dialog itself on its first
 * show. An installed hook takes the place of the dialog's event loop.
 */
#include "platform/gui/CFileDialog.h"

#include "platform/gui/CWnd.h"
#include "platform/gui/QtText.h"

#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QMimeDatabase>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QTreeView>
#include <algorithm>
#include <utility>

namespace {

CFileDialog::Hook& CurrentHook() {
    static CFileDialog::Hook hook;
    return hook;
}

// The texts a file list's columns show, at their longest.
int WidestSizeText(const QFontMetrics& metrics, const QLocale& locale) {
    int widest = 0;
    // The second value is 1023 KiB and 1013 bytes, about 1023.99 KiB, so its decimals are filled
    // as well; the others put four digits before each larger unit.
    for (const qint64 bytes : {qint64{1023}, qint64{1023} * 1024 + 1013, qint64{1023} << 20,
                               qint64{1023} << 30, qint64{1023} << 40})
        widest = std::max(widest, metrics.horizontalAdvance(locale.formattedDataSize(bytes)));
    return widest;
}

int WidestDateText(const QFontMetrics& metrics, const QLocale& locale) {
    int widest = 0;
    // Every month and a late hour with two-digit fields: the longest of the form.
    for (int month = 1; month <= 12; ++month) {
        const QDateTime when(QDate(2026, month, 28), QTime(23, 58, 58));
        widest = std::max(widest,
                          metrics.horizontalAdvance(locale.toString(when, QLocale::ShortFormat)));
    }
    return widest;
}

int WidestTypeText(const QFontMetrics& metrics) {
    const QMimeDatabase types;
    int widest = 0;
    // The column shows a type's description, not its name, so the description is what gets
    // measured. These types are a sample; a name the database does not know adds no width.
    for (const char* name : {"inode/directory", "application/x-executable", "text/plain",
                             "application/pdf", "text/html", "image/png", "text/x-python3"})
        widest = std::max(widest, metrics.horizontalAdvance(types.mimeTypeForName(name).comment()));
    return widest;
}

// Widens the dialog once, when it is first shown and its list has its width.
class ColumnRoom : public QObject {
public:
    // Being a child of the dialog, the filter is deleted with it and needs no other owner.
    ColumnRoom(QFileDialog& dialog, QTreeView& list) : QObject(&dialog), m_list(&list) {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Waits for the show event because the viewport has no final width before layout.
        if (event->type() != QEvent::Show || !m_list)
            return false;
        auto* dialog = static_cast<QWidget*>(watched);
        // Room for the vertical scroll bar is counted even if it is not showing, so the last
        // column stays whole once the list grows long enough to need it.
        int needed = m_list->verticalScrollBar()->sizeHint().width();
        for (int column = 0; column < m_list->header()->count(); ++column) {
            if (!m_list->header()->isSectionHidden(column))
                needed += m_list->header()->sectionSize(column);
        }
        // With sections and scroll bar needing 620 and a viewport of 500, the dialog grows by 120,
        // but not beyond the screen's available width. A list with room to spare leaves the dialog
        // as it is.
        const int lacking = needed - m_list->viewport()->width();
        if (lacking > 0) {
            int width = dialog->width() + lacking;
            if (const QScreen* screen = dialog->screen())
                width = std::min(width, screen->availableGeometry().width());
            dialog->resize(width, dialog->height());
        }
        // One pass only, so a size the user sets later is kept when the dialog is shown again.
        dialog->removeEventFilter(this);
        // False lets the dialog handle its own show event as usual.
        return false;
    }

private:
    QPointer<QTreeView> m_list;
};

} // namespace

void ShowFileColumnsWhole(QFileDialog& dialog) {
    // The detail list of Qt's own dialog: Name, Size, Type, Date Modified.
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    // The list is found by the name Qt gives it; if it is absent or has fewer columns, the dialog
    // keeps its default widths.
    if (!list || list->header()->count() < 4)
        return;
    const QFontMetrics metrics = list->fontMetrics();
    // The room an entry's text has beside it: the style's margins on both sides.
    const int margin =
        2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1) +
        metrics.averageCharWidth();
    const QLocale locale = QLocale::system();
    QHeaderView& header = *list->header();
    // Column 0, the name, is left out because its texts have no longest form to measure.
    const std::pair<int, int> columns[] = {
        {1, WidestSizeText(metrics, locale)},
        {2, WidestTypeText(metrics)},
        {3, WidestDateText(metrics, locale)},
    };
    // The header's own hint is the lower limit, so a column title is not cut when its entries are
    // short.
    for (const auto& [column, text] : columns)
        header.resizeSection(column, std::max(header.sectionSizeHint(column), text + margin));
    new ColumnRoom(dialog, *list);
}

// The leading :: is needed because this nested class has the same name as the general template.
CFileDialog::ScopedHook::ScopedHook(Hook hook)
    : ::ScopedHook<Hook>(CurrentHook(), std::move(hook)) {}

CFileDialog::CFileDialog(BOOL openFileDialog, const CString& defaultExtension,
                         const CString& fileName, DWORD flags, const CString& filter, CWnd* parent)
    : m_bOpen(openFileDialog != 0), m_strDefaultExtension(defaultExtension),
      m_strFileName(fileName), m_dwFlags(flags), m_strFilter(filter), m_pParent(parent) {}

// Reads label and pattern pairs split by bars, up to an empty label. "Text|*.txt;*.log|All|*.*||"
// gives "Text (*.txt *.log)" and "All (*)". A last label without a pattern is left out.
std::vector<CString> FileDialogFilters(const CString& filter) {
    std::vector<CString> filters;
    const QStringList parts = ToQString(filter).split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            // On the platform "*.*" means every file, but as a Qt wildcard it would miss names
            // without a dot.
            if (pattern == QStringLiteral("*.*"))
                pattern = QStringLiteral("*");
        }
        filters.push_back(
            FromQString(parts[i] + QStringLiteral(" (") + patterns.join(u' ') + u')'));
    }
    return filters;
}

INT_PTR CFileDialog::DoModal() {
    // Owned by the top-level window, so the dialog is modal to the whole window even when the
    // parent given is a control inside it.
    QFileDialog dialog(m_pParent ? m_pParent->GetTopLevelParent()->Widget() : nullptr);
    dialog.setAcceptMode(m_bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_bOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt's own dialog, so that it looks and behaves the same wherever the host runs.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Qt asks before overwriting by default, so the option is switched on when the caller did not
    // request the prompt.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, (m_dwFlags & OFN_OVERWRITEPROMPT) == 0);
    QStringList filters;
    for (const CString& f : FileDialogFilters(m_strFilter))
        filters << ToQString(f);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!m_strDefaultExtension.IsEmpty())
        dialog.setDefaultSuffix(ToQString(m_strDefaultExtension));
    if (!m_strFileName.IsEmpty())
        dialog.selectFile(ToQString(m_strFileName));
    // Comes after the choice of Qt's own dialog, whose list it looks for, and before showing,
    // which ColumnRoom waits for.
    ShowFileColumnsWhole(dialog);

    int result;
    if (const Hook& hook = CurrentHook()) {
        dialog.show();
        hook(dialog);
        // The hook must accept the dialog before it returns; one left open counts as cancelled.
        result = dialog.result();
    } else {
        result = dialog.exec();
    }
    // On cancel m_strPathName keeps its earlier value; on success only the first selected file is
    // taken.
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return IDCANCEL;
    m_strPathName = FromQString(dialog.selectedFiles().front());
    return IDOK;
}
