#include "editor/CStylePage.h"

#include "core/ContrastRatio.h"
#include "core/DecimalText.h"
#include "editor/HelpFile.h"
#include "platform/gui/CDataExchange.h"
#include "platform/gui/CDialog.h"
#include "resources/ControlIds.h"
#include "resources/DialogTemplates.h"

#include <string>
#include <vector>

IMPLEMENT_DYNCREATE(CStylePage)

namespace {

namespace Id = StylePageControl;

// The colour pairs the page shows a contrast ratio for, by their pickers: the
// main menu's text, hover and active buttons (the phone header's title is the
// first pair again) and the drop-down's text and hover.
struct ContrastPickers {
    int text;
    int background;
    const char16_t* name;
};
constexpr ContrastPickers kContrastPickers[] = {
    {Id::kText, Id::kBackground, u"Text contrast"},
    {Id::kTextHover, Id::kBackgroundHover, u"Text hover contrast"},
    {Id::kTextActive, Id::kBackgroundActive, u"Text active contrast"},
    {Id::kDropDownText, Id::kDropDownBackground, u"Drop-down text contrast"},
    {Id::kDropDownTextHover, Id::kDropDownBackgroundHover, u"Drop-down text hover contrast"},
};
static_assert(std::size(kContrastPickers) ==
              std::tuple_size_v<decltype(CStylePage::m_contrastMarks)>);

// Between a mark and its picker, in pixels at 96 dots per inch.
constexpr int kMarkGap = 2;

CString Utf16(const std::string& text) {
    return CString(std::u16string(text.begin(), text.end()));
}

} // namespace

CStylePage::CStylePage() : CPropertyPage(ModuleDialogTemplate(kStylePageTemplateId)) {
    m_psp.dwFlags |= PSP_HASHELP;
}

CStylePage::~CStylePage() = default;

std::span<const NotificationEntry<CStylePage>> CStylePage::Notifications() {
    static constexpr NotificationEntry<CStylePage> kNotifications[] = {
        OnCommandEntry(Id::kFont, CBN_SELCHANGE, &CStylePage::OnSelChangeFont),
        OnCommandEntry(Id::kSize, CBN_SELCHANGE, &CStylePage::OnSelChangeSize),
    };
    return kNotifications;
}

bool CStylePage::OnNotification(int id, UINT code, NMHDR* header, LRESULT* result) {
    return DispatchNotification(*this, Notifications(), id, code, header, result) ||
           CPropertyPage::OnNotification(id, code, header, result);
}

BOOL CStylePage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    OpenHelpFileOnHelpNotification(lParam);
    return CPropertyPage::OnNotify(wParam, lParam, result);
}

void CStylePage::DoDataExchange(CDataExchange* dx) {
    CPropertyPage::DoDataExchange(dx);
    DDX_Control(dx, Id::kFont, m_cbFont);
    DDX_Control(dx, Id::kSize, m_cbSize);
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
    DDX_Text(dx, Id::kMobileTitle, m_strMobileTitle);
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
        m_cbSize.AddString(FormatInt(points));
    m_cbSize.SetCurSel(SizeEntryFor(m_nFontSize));

    size_t spin = 0;
    for (const StyleIntegerBox& box : StyleIntegerBoxes()) {
        if (box.spinId != 0)
            m_spins[spin++].SetRange(box.lower, box.upper);
        // What the number means and which values the arrows step through,
        // on the box and on its arrows.
        const CString tip = IntegerBoxToolTip(box);
        for (const int id : {box.editId, box.spinId}) {
            if (CWnd* control = id != 0 ? GetDlgItem(id) : nullptr)
                control->SetToolTipText(tip);
        }
        if (box.digitsOnly)
            GetDlgItem(box.editId)->ModifyStyle(0, ES_NUMBER);
    }
    m_cbSize.SetToolTipText(FontSizeToolTip());

    const auto pickers = StyleColorPickers();
    for (size_t i = 0; i < pickers.size(); ++i) {
        if (pickers[i].offersTransparent)
            m_pickers[i].SetDefaultText(u"transparent");
    }

    for (size_t i = 0; i < m_contrastMarks.size(); ++i) {
        m_contrastMarks[i].Create(u"", WS_CHILD | WS_VISIBLE | SS_RIGHT, RECT{}, this);
        m_contrastMarks[i].SetAccessibleName(kContrastPickers[i].name);
    }
    ShowContrast();
    return 1;
}

LRESULT CStylePage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The picker holds its new colour (or its old one again) before it tells.
    if (message == WM_COLOR_SELENDOK || message == WM_COLOR_SELENDCANCEL)
        ShowContrast();
    return CPropertyPage::WindowProc(message, wParam, lParam);
}

CColorPicker* CStylePage::Picker(int id) {
    const auto pickers = StyleColorPickers();
    for (size_t i = 0; i < pickers.size(); ++i) {
        if (pickers[i].id == id)
            return &m_pickers[i];
    }
    return nullptr;
}

void CStylePage::ShowContrast() {
    // "4.8:1", or with a warning sign before "3.6:1"; screen readers hear "contrast
    // 3.6 to 1, below 4.5" from the mark and from the text colour's picker.
    for (size_t i = 0; i < m_contrastMarks.size(); ++i) {
        CStatic& mark = m_contrastMarks[i];
        CColorPicker* text = Picker(kContrastPickers[i].text);
        const CColorPicker* background = Picker(kContrastPickers[i].background);
        if (!mark.HasWindow() || !text || !background || !text->HasWindow())
            continue;
        const double ratio = ContrastRatio(text->GetColor(), background->GetColor());
        const std::string shown = FormatContrastRatio(ratio);
        const bool low = ratio < kMinimumContrast;
        mark.SetWindowText((low ? CString(u"\u26A0") : CString()) + Utf16(shown + ":1"));
        const CString description =
            Utf16("contrast " + shown + " to 1" +
                  (low ? ", below " + FormatContrastRatio(kMinimumContrast) : std::string()));
        mark.SetAccessibleDescription(description);
        text->SetAccessibleDescription(description);

        // Right beside the text colour's picker, in the room before it that
        // its caption leaves.
        RECT picker;
        text->GetWindowRect(&picker);
        ScreenToClient(&picker);
        const SIZE needed = mark.GetIdealSize();
        const int gap = kMarkGap * GetDpi() / 96;
        mark.MoveWindow(picker.left - gap - needed.cx, picker.top, needed.cx,
                        picker.bottom - picker.top);
    }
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
