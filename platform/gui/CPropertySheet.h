// A modal property sheet: a tab per page, and OK, Cancel and, as its flags
// ask, Apply and Help below them. Ctrl+Tab and Ctrl+PageDown show the next
// page, Ctrl+Shift+Tab and Ctrl+PageUp the previous one; a page whose data
// exchange fails keeps the sheet on it. Help sends PSN_HELP to the shown
// page's OnNotify. The modal hook of CDialog receives the sheet as well.
#pragma once

#include "platform/gui/CDialog.h"
#include "platform/gui/CPropertyPage.h"

#include <vector>

class QWidget;
struct DialogBaseUnits;

inline constexpr DWORD PSH_NOAPPLYNOW = 0x80;
inline constexpr DWORD PSH_HASHELP = 0x200;

// The part of a sheet's header the sheet reads.
struct PROPSHEETHEADER {
    DWORD dwFlags = 0;
};

class CPropertySheet : public CDialog {
public:
    CPropertySheet(const CString& caption, CWnd* parent = nullptr, int selectPage = 0);
    ~CPropertySheet() override;

    void AddPage(CPropertyPage* page);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const { return m_active; }
    // Shows the page, after the shown page's OnKillActive agrees; FALSE when it does not.
    BOOL SetActivePage(int index);

    void OnOK() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    PROPSHEETHEADER m_psh;

protected:
    // F1 presses Help, when the sheet has it.
    bool OnHelpKey() override;
    void CreateControls() override;
    BOOL OnInitDialog() override;

private:
    // The tabs holding the pages, placed at `margin`: their rectangle.
    RECT CreateTabs(QWidget& window, int dpi, int margin);
    // The sheet's buttons in a row ending at `right`: the row's bottom.
    int CreateButtons(QWidget& window, const DialogBaseUnits& units, int right, int top);
    // Ctrl+Tab and Ctrl+PageDown show the next page, with Shift or PageUp the one before.
    void InstallPageKeys(QWidget& window);
    void ShowPage(int index);

    DialogTemplate m_sheetTemplate;
    std::u16string m_caption;
    std::vector<CPropertyPage*> m_pages;
    std::vector<bool> m_created;
    int m_active = -1;
    int m_firstPage = 0;
};
