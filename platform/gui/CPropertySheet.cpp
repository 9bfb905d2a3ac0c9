/*
 * Builds a tabbed dialog in code from the pages' templates and moves between the pages.
 * CreateControls lays out an empty fixed-size holder per page, the button row and the page keys;
 * ShowPage creates a page inside its holder the first time it is shown. Tab clicks and keys go
 * through SetActivePage, which asks the shown page's OnKillActive before leaving it. m_active,
 * m_pages and m_created tie this together, so pages have to be added before the controls are
 * created.
 */
#include "platform/gui/CPropertySheet.h"

#include "platform/gui/ControlWidgets.h"
#include "platform/gui/DialogLoader.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/FontData.h"
#include "platform/gui/QtText.h"

#include <QApplication>
#include <QShortcut>
#include <QTabWidget>
#include <algorithm>

namespace {
constexpr int kApplyId = 0x3021;

QTabWidget* TabsOf(QWidget* window) {
    return window ? window->findChild<QTabWidget*>(QStringLiteral("lumivexSheetTabs")) : nullptr;
}

// Follows Qt's focus chain, which is a ring, from the page until it comes back to it.
// isVisibleTo(page) also accepts widgets whose window is not on the screen yet, as may be the case
// during OnInitDialog. Null when the page has no tab stop.
QWidget* FirstTabStopIn(QWidget* page) {
    QWidget* widget = page->nextInFocusChain();
    while (widget && widget != page) {
        if (page->isAncestorOf(widget) && widget->isVisibleTo(page) && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus))
            return widget;
        widget = widget->nextInFocusChain();
    }
    return nullptr;
}
} // namespace

CPropertySheet::CPropertySheet(const CString& caption, CWnd* parent, int selectPage)
    : CDialog(m_sheetTemplate, parent), m_caption(caption.str()), m_firstPage(selectPage) {
    m_sheetTemplate.title = m_caption;
    m_sheetTemplate.fontFace = u"MS Sans Serif";
    m_sheetTemplate.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
}

CPropertySheet::~CPropertySheet() = default;

void CPropertySheet::AddPage(CPropertyPage* page) {
    if (!page)
        return;
    m_pages.push_back(page);
    // Runs parallel to m_pages: both lists have to grow together, since they share one index.
    m_created.push_back(false);
    // The first page sets the font of the whole sheet, and with it the size of the buttons and
    // margins.
    if (m_sheetTemplate.controls.empty() && m_pages.size() == 1) {
        m_sheetTemplate.fontFace = page->GetTemplate().fontFace;
        m_sheetTemplate.pointSize = page->GetTemplate().pointSize;
    }
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

CPropertyPage* CPropertySheet::GetActivePage() const {
    return GetPage(m_active);
}

void CPropertySheet::CreateControls() {
    QWidget* window = Widget();
    const int dpi = DialogDpi();
    // The font comes first, because the base units it yields size everything below. Four
    // horizontal dialog units are one base unit, so the margin equals units.cx.
    const DialogBaseUnits units = ApplyDialogFont(*window, m_sheetTemplate, dpi);
    const int margin = MulDiv(4, units.cx, 4);
    const RECT tabs = CreateTabs(*window, dpi, margin);
    const int bottom = CreateButtons(*window, units, tabs.right, tabs.bottom + margin);
    window->resize(tabs.right + margin, bottom + margin);
    InstallPageKeys(*window);
}

RECT CPropertySheet::CreateTabs(QWidget& window, int dpi, int margin) {
    // The tabs are as large as the largest page.
    int pageWidth = 0;
    int pageHeight = 0;
    for (CPropertyPage* page : m_pages) {
        const DialogTemplate& t = page->GetTemplate();
        // Each page is measured in its own font, so pages with equal template sizes can differ in
        // pixels.
        const RECT size = DialogUnitsToPixels({0, 0, t.cx, t.cy},
                                              MeasureDialogBaseUnits(t.fontFace, t.pointSize, dpi));
        pageWidth = std::max(pageWidth, static_cast<int>(size.right));
        pageHeight = std::max(pageHeight, static_cast<int>(size.bottom));
    }
    auto* tabs = new QTabWidget(&window);
    tabs->setObjectName(QStringLiteral("lumivexSheetTabs"));
    tabs->setUsesScrollButtons(false);
    tabs->setFocusPolicy(Qt::TabFocus);
    for (CPropertyPage* page : m_pages) {
        // The holder reserves the page's place and tab; the page itself is created in it later by
        // ShowPage.
        auto* holder = new QWidget;
        holder->setFixedSize(pageWidth, pageHeight);
        tabs->addTab(holder, ToQString(page->GetTemplate().title));
    }
    // The smallest tab widget around pages of that fixed size.
    const QSize tabsSize = tabs->minimumSizeHint();
    tabs->setGeometry(margin, margin, tabsSize.width(), tabsSize.height());
    // A click on a tab goes through SetActivePage, which may refuse to leave
    // a page whose data does not validate: the tab stays until it agrees.
    QObject::connect(tabs, &QTabWidget::currentChanged, &window, [this, tabs](int index) {
        // Qt has already switched the tab when this signal comes. The old tab is put back with
        // signals blocked, so that this handler is not entered again, and SetActivePage then makes
        // the switch if the page agrees.
        if (index == m_active)
            return;
        {
            const QSignalBlocker blocker(tabs);
            tabs->setCurrentIndex(m_active);
        }
        SetActivePage(index);
    });
    const QRect box = tabs->geometry();
    // QRect's right and bottom name the last pixel inside, RECT's the first one outside, hence the
    // 1 added.
    return RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
}

int CPropertySheet::CreateButtons(QWidget& window, const DialogBaseUnits& units, int right,
                                  int top) {
    // OK, Cancel, Apply (unless the flags leave it out) and Help (when asked
    // for), right-aligned below the tabs.
    struct Button {
        int id;
        std::u16string_view text;
        DWORD style;
    };
    std::vector<Button> buttons = {{IDOK, u"OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
                                   {IDCANCEL, u"Cancel", BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE}};
    if (!(m_psh.dwFlags & PSH_NOAPPLYNOW))
        buttons.push_back(
            {kApplyId, u"&Apply", BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE | WS_DISABLED});
    if (m_psh.dwFlags & PSH_HASHELP)
        buttons.push_back({IDHELP, u"Help", BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE});
    const int width = MulDiv(50, units.cx, 4);
    const int height = MulDiv(14, units.cy, 8);
    const int gap = MulDiv(4, units.cx, 4);
    // With units.cx of 6, a button is 75 wide and the gap 6. Three buttons start at right - 3 * 81
    // + 6 = right - 237, so the last one ends exactly at `right`.
    int left = right - static_cast<int>(buttons.size()) * (width + gap) + gap;
    for (const Button& button : buttons) {
        DialogControl control;
        control.id = button.id;
        control.kind = ControlKind::PushButton;
        control.text = button.text;
        control.style = button.style;
        QWidget* widget = CreateTemplateControl(&window, control);
        widget->setGeometry(left, top, width, height);
        widget->setEnabled(!(button.style & WS_DISABLED));
        left += width + gap;
    }
    return top + height;
}

void CPropertySheet::InstallPageKeys(QWidget& window) {
    const auto step = [this](int delta) {
        // Adding the count keeps the remainder from going negative: with 3 pages, a step back from
        // page 0 gives (0 - 1 + 3) % 3 = 2. A single page has nowhere to go.
        const int count = GetPageCount();
        if (count > 1)
            SetActivePage((m_active + delta + count) % count);
    };
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
        QObject::connect(new QShortcut(keys, &window), &QShortcut::activated, &window,
                         [step] { step(1); });
    // Shift+Tab can reach Qt as Key_Backtab, so both forms are registered.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
          QKeySequence(Qt::CTRL | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
        QObject::connect(new QShortcut(keys, &window), &QShortcut::activated, &window,
                         [step] { step(-1); });
}

BOOL CPropertySheet::OnInitDialog() {
    CDialog::OnInitDialog();
    // A first page out of range is pulled to the nearest one. Without pages the index becomes 0,
    // and ShowPage finds no page there and returns.
    ShowPage(std::clamp(m_firstPage, 0, std::max(0, GetPageCount() - 1)));
    if (CPropertyPage* page = GetActivePage())
        if (QWidget* first = FirstTabStopIn(page->Widget()))
            first->setFocus(Qt::TabFocusReason);
    // 0 says that the focus has been set here, as the class library's dialogs do.
    return 0;
}

void CPropertySheet::ShowPage(int index) {
    QTabWidget* tabs = TabsOf(Widget());
    CPropertyPage* page = GetPage(index);
    if (!tabs || !page)
        return;
    // Creation happens once per page; later visits find it as the user left it.
    if (!m_created[static_cast<size_t>(index)]) {
        m_created[static_cast<size_t>(index)] = true;
        QWidget* holder = tabs->widget(index);
        page->CreateIndirect(BoundWindow(holder), true);
        page->Widget()->move(0, 0);
        page->Widget()->show();
    }
    m_active = index;
    {
        // m_active is already the new index, and the tab follows it silently, without a second
        // round through the tab handler.
        const QSignalBlocker blocker(tabs);
        tabs->setCurrentIndex(index);
    }
    page->OnSetActive();
}

BOOL CPropertySheet::SetActivePage(int index) {
    if (index < 0 || index >= GetPageCount())
        return 0;
    if (index == m_active)
        return 1;
    // A refusal leaves everything as it was, since nothing has been changed yet.
    if (CPropertyPage* shown = GetActivePage(); shown && !shown->OnKillActive())
        return 0;
    ShowPage(index);
    // The focus may have been in the page that is now hidden. The tab bar takes it then, so the
    // keyboard keeps working; a visible focused widget keeps it.
    if (QWidget* focused = QApplication::focusWidget(); !focused || !focused->isVisible())
        if (QTabWidget* tabs = TabsOf(Widget()))
            tabs->tabBar()->setFocus(Qt::TabFocusReason);
    return 1;
}

void CPropertySheet::OnOK() {
    // Only the shown page is asked, since the others passed OnKillActive when they were left. A
    // refusal keeps the sheet open.
    if (CPropertyPage* shown = GetActivePage(); shown && !shown->OnKillActive())
        return;
    for (size_t i = 0; i < m_pages.size(); ++i)
        if (m_created[i])
            m_pages[i]->OnOK();
    EndDialog(IDOK);
}

void CPropertySheet::OnCancel() {
    for (size_t i = 0; i < m_pages.size(); ++i)
        if (m_created[i])
            m_pages[i]->OnCancel();
    EndDialog(IDCANCEL);
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDHELP && static_cast<UINT>(HIWORD(wParam)) == BN_CLICKED) {
        if (CPropertyPage* shown = GetActivePage()) {
            // The click is passed to the shown page as a PSN_HELP notification, with the sheet as
            // its sender.
            NMHDR header;
            header.hwndFrom = this;
            header.code = PSN_HELP;
            LRESULT result = 0;
            shown->OnNotify(0, reinterpret_cast<LPARAM>(&header), &result);
        }
        return 1;
    }
    return CDialog::OnCommand(wParam, lParam);
}

bool CPropertySheet::OnHelpKey() {
    // The help key works only where the Help button does: a sheet without PSH_HASHELP has no such
    // button, and false reports the key as not handled.
    CWnd* help = GetDlgItem(IDHELP);
    if (!help || !help->IsWindowEnabled())
        return false;
    OnCommand(MAKEWPARAM(IDHELP, BN_CLICKED), 0);
    return true;
}
