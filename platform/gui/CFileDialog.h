// The open-file dialog, over QFileDialog. The filter is the class library's
// form, "Description|pattern|...||".
#pragma once

#include "platform/base/CString.h"
#include "platform/base/ScopedHook.h"
#include "platform/base/WindowDefs.h"

#include <functional>
#include <vector>

class CWnd;
class QFileDialog;

inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x2;
inline constexpr DWORD OFN_HIDEREADONLY = 0x4;

class CFileDialog {
public:
    CFileDialog(BOOL openFileDialog, const CString& defaultExtension, const CString& fileName,
                DWORD flags, const CString& filter, CWnd* parent = nullptr);

    // IDOK when the user chose a file, IDCANCEL otherwise.
    INT_PTR DoModal();
    // The chosen file's full path name.
    CString GetPathName() const { return m_strPathName; }

    // While one is installed, DoModal shows the real dialog and hands it to
    // the hook instead of running it; the hook accepts or rejects it.
    using Hook = std::function<void(QFileDialog&)>;
    class ScopedHook : public ::ScopedHook<Hook> {
    public:
        explicit ScopedHook(Hook hook);
    };

private:
    bool m_bOpen;
    CString m_strDefaultExtension;
    CString m_strFileName;
    DWORD m_dwFlags;
    CString m_strFilter;
    CWnd* m_pParent;
    CString m_strPathName;
};

// Makes the file list of Qt's own file dialog show its Size, Type and Date
// Modified columns whole: each column gets room for the longest text of its
// kind (a size such as "1,023 bytes", the day and time in the user's short
// form, the name of a common type), and the dialog, when it opens, grows by
// what its list then lacks, within the screen. Call it before the dialog is
// shown.
void ShowFileColumnsWhole(QFileDialog& dialog);

// "Text files (*.txt)|*.txt|All Files (*.*)|*.*||" as the name filters of a
// file dialog: "Text files (*.txt) (*.txt)", "All Files (*.*) (*)"; "*.*"
// stands for every file, as on the platform.
std::vector<CString> FileDialogFilters(const CString& filter);
