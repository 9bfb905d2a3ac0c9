// The property editor as the host opens it: the sheet "Lumivex" over copies
// of the bar's buttons and look; the bar changes only when the sheet ends
// with OK.
#include "editor/Properties.h"

#include "editor/CGeneralPage.h"
#include "editor/CStylePage.h"
#include "platform/gui/CPropertySheet.h"

void EditProperties(CBarSettings& bar, HWND parent) {
    CPropertySheet sheet(u"Lumivex", CWnd::FromHandle(parent));
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_HASHELP;

    CGeneralPage general;
    general.m_pSiteTree = &bar.m_siteTree;
    general.m_aButtons = bar.m_aButtons;
    sheet.AddPage(&general);

    CStylePage style;
    style.LoadFrom(bar);
    sheet.AddPage(&style);

    if (sheet.DoModal() != IDOK)
        return;

    bar.m_aButtons.SetSize(general.m_aButtons.GetSize());
    for (int i = 0; i < general.m_aButtons.GetSize(); ++i)
        bar.m_aButtons[i] = general.m_aButtons[i];
    style.StoreTo(bar);
    bar.StoreBreakpointData();
}
