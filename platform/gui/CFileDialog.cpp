#include "platform/gui/CFileDialog.h"

#include "platform/gui/CWnd.h"
#include "platform/gui/QtText.h"

#include <QFileDialog>
#include <QStringList>

namespace {

CFileDialog::Hook& CurrentHook() {
    static CFileDialog::Hook hook;
    return hook;
}

} // namespace

CFileDialog::ScopedHook::ScopedHook(Hook hook)
    : ::ScopedHook<Hook>(CurrentHook(), std::move(hook)) {}

CFileDialog::CFileDialog(BOOL openFileDialog, const CString& defaultExtension,
                         const CString& fileName, DWORD flags, const CString& filter, CWnd* parent)
    : m_bOpen(openFileDialog != 0), m_strDefaultExtension(defaultExtension),
      m_strFileName(fileName), m_dwFlags(flags), m_strFilter(filter), m_pParent(parent) {}

std::vector<CString> FileDialogFilters(const CString& filter) {
    std::vector<CString> filters;
    const QStringList parts = ToQString(filter).split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            if (pattern == QStringLiteral("*.*"))
                pattern = QStringLiteral("*");
        }
        filters.push_back(
            FromQString(parts[i] + QStringLiteral(" (") + patterns.join(u' ') + u')'));
    }
    return filters;
}

INT_PTR CFileDialog::DoModal() {
    QFileDialog dialog(m_pParent ? m_pParent->GetTopLevelParent()->Widget() : nullptr);
    dialog.setAcceptMode(m_bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_bOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt's own dialog, so that it looks and behaves the same wherever the host runs.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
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

    int result;
    if (const Hook& hook = CurrentHook()) {
        dialog.show();
        hook(dialog);
        result = dialog.result();
    } else {
        result = dialog.exec();
    }
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return IDCANCEL;
    m_strPathName = FromQString(dialog.selectedFiles().front());
    return IDOK;
}
