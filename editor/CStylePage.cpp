#include "editor/CStylePage.h"

#include "editor/HelpFile.h"
#include "platform/CDataExchange.h"
#include "platform/CDialog.h"
#include "resources/DialogTemplates.h"

#include <string>
#include <vector>

IMPLEMENT_DYNCREATE(CStylePage)

namespace {

const NotificationEntry<CStylePage> kNotifications[] = {
    OnCommandEntry(IDC_STYLE_FONT, CBN_SELCHANGE, &CStylePage::OnSelChangeFont),
    OnCommandEntry(IDC_STYLE_SIZE, CBN_SELCHANGE, &CStylePage::OnSelChangeSize),
};

CString Decimal(int value) {
    const std::string text = std::to_string(value);
    return CString(std::u16string(text.begin(), text.end()));
}

} // namespace

CStylePage::CStylePage() : CPropertyPage(ModuleDialogTemplate(kStylePageTemplateId)) {
    m_psp.dwFlags |= PSP_HASHELP;
}

CStylePage::~CStylePage() = default;

bool CStylePage::OnNotification(int id, UINT code, NMHDR* header, LRESULT* result) {
    return DispatchNotification(*this,
                                std::span<const NotificationEntry<CStylePage>>(kNotifications), id,
                                code, header, result) ||
           CPropertyPage::OnNotification(id, code, header, result);
}

BOOL CStylePage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // lParam carries the notification's header.
    if (const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        header && header->code == PSN_HELP)
        OpenHelpFile();
    return CPropertyPage::OnNotify(wParam, lParam, result);
}

void CStylePage::DoDataExchange(CDataExchange* dx) {
    CPropertyPage::DoDataExchange(dx);
    DDX_Control(dx, IDC_STYLE_FONT, m_cbFont);
    DDX_Control(dx, IDC_STYLE_SIZE, m_cbSize);
    const auto pickers = StyleColorPickers();
    for (size_t i = 0; i < pickers.size(); ++i)
        DDX_Control(dx, pickers[i].id, m_pickers[i]);
    size_t spin = 0;
    for (const StyleIntegerBox& box : StyleIntegerBoxes()) {
        if (box.spinId != 0)
            DDX_Control(dx, box.spinId, m_spins[spin++]);
    }

    for (const StyleIntegerBox& box : StyleIntegerBoxes())
        DDX_Text(dx, box.editId, this->*box.member);
    DDX_Text(dx, IDC_STYLE_MOBILE_TITLE, m_strMobileTitle);
    for (const StyleIndexList& list : StyleIndexLists())
        DDX_CBIndex(dx, list.id, this->*list.member);
    for (const StyleColorPicker& picker : pickers)
        DDX_ColorPicker(dx, picker.id, this->*picker.member);
}

BOOL CStylePage::OnInitDialog() {
    CPropertyPage::OnInitDialog();

    // The font the bar names, or the first that begins with its name, else
    // Arial; showing it leaves the stored name as it is.
    std::vector<CString> faces;
    faces.reserve(static_cast<size_t>(m_cbFont.GetCount()));
    for (int i = 0; i < m_cbFont.GetCount(); ++i)
        faces.push_back(m_cbFont.GetLBText(i));
    m_cbFont.SetCurSel(FontEntryFor(faces, m_strFontName));

    for (const int points : kFontSizes)
        m_cbSize.AddString(Decimal(points));
    m_cbSize.SetCurSel(SizeEntryFor(m_nFontSize));

    size_t spin = 0;
    for (const StyleIntegerBox& box : StyleIntegerBoxes()) {
        if (box.spinId != 0)
            m_spins[spin++].SetRange(box.lower, box.upper);
    }

    const auto pickers = StyleColorPickers();
    for (size_t i = 0; i < pickers.size(); ++i) {
        if (pickers[i].offersTransparent)
            m_pickers[i].SetDefaultText(u"transparent");
    }
    return 1;
}

void CStylePage::OnSelChangeFont() {
    const int selected = m_cbFont.GetCurSel();
    if (selected != CB_ERR)
        m_strFontName = m_cbFont.GetLBText(selected);
}

void CStylePage::OnSelChangeSize() {
    const int selected = m_cbSize.GetCurSel();
    int points = 0;
    if (selected != CB_ERR && ParseDialogInteger(m_cbSize.GetLBText(selected), points))
        m_nFontSize = points;
}
