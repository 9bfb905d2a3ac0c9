// A page of a property sheet, built from its template as a child of the
// sheet. The sheet makes a page when it is first shown; the page's data
// exchange loads it then (OnInitDialog) and saves it when the user leaves the
// page (OnKillActive) and when the sheet ends with OK.
#pragma once

#include "platform/gui/CDialog.h"

inline constexpr DWORD PSP_HASHELP = 0x20;

// The part of a page's header the sheet reads.
struct PROPSHEETPAGE {
    DWORD dwFlags = 0;
};

class CPropertyPage : public CDialog {
public:
    explicit CPropertyPage(const DialogTemplate& dialogTemplate) : CDialog(dialogTemplate) {}

    // The page is being shown; TRUE to let it.
    virtual BOOL OnSetActive() { return 1; }
    // The page is being left (another page, or OK); FALSE keeps it shown.
    virtual BOOL OnKillActive() { return UpdateData(1); }
    // The sheet ended with OK (after OnKillActive of the shown page) or Cancel.
    void OnOK() override {}
    void OnCancel() override {}

    // The tab's caption: the template's title.
    CString GetCaption() const { return CString(GetTemplate().title); }

    PROPSHEETPAGE m_psp;
};
