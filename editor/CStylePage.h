// The Style page of the property sheet: the bar's font, appearance, spacing
// and offsets, the mobile menu, the fifteen colours and the paddings and radii
// of the main and the drop-down menu. It works on its own copies of the
// settings (CStyleSettings); the sheet's owner copies them in before the
// sheet runs and back when it ends with OK.
#pragma once

#include "editor/CColorPicker.h"
#include "editor/CFontComboBox.h"
#include "editor/StyleSettings.h"
#include "platform/base/CObject.h"
#include "platform/gui/CComboBox.h"
#include "platform/gui/CPropertyPage.h"
#include "platform/gui/CSpinButtonCtrl.h"
#include "platform/gui/CStatic.h"

#include <array>
#include <span>

class CStylePage : public CPropertyPage, public CStyleSettings, public CObject {
    DECLARE_DYNCREATE(CStylePage)

public:
    CStylePage();
    ~CStylePage() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // The sheet's Help opens the manual, as on the General page.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    void OnSelChangeFont();
    void OnSelChangeSize();

    CFontComboBox m_cbFont;
    CComboBox m_cbSize;
    std::array<CColorPicker, 15> m_pickers;
    std::array<CSpinButtonCtrl, 14> m_spins;
    // Beside each text colour that is read on a background: the pair's
    // contrast ratio, marked when it is below the minimum.
    std::array<CStatic, 5> m_contrastMarks;

    // A picker's colour changed: its pair's mark follows.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The handlers, by control id and notification code.
    static std::span<const NotificationEntry<CStylePage>> Notifications();

protected:
    bool OnNotification(int id, UINT code, NMHDR* header, LRESULT* result) override;

private:
    CColorPicker* Picker(int id);
    void ShowContrast();
};
