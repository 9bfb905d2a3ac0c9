// The bar's markup: the Bootstrap 3 navbar pattern, a header with the mobile
// toggle button and title, then the collapsible list of buttons, each a plain
// link or a drop-down list. Scoped to the object by the "$ID$" placeholder.
#include "output/Markup.h"

#include "core/CorvidaExtension.h"

using namespace std::literals;

namespace {
constexpr std::u16string_view kFileScheme = u"file://"sv;

void AppendToggleButton(CString& html, const CString& title) {
    html += u"        <button type=\"button\" title=\""sv;
    html += title;
    html += u"\" aria-label=\""sv;
    html += title;
    html += u"\" class=\"navbar-toggle\" data-toggle=\"collapse\" "
            u"data-target=\".$ID$-navbar-collapse\">\r\n"sv;
    for (int bar = 0; bar < 3; ++bar)
        html += u"         <span class=\"icon-bar\"></span>\r\n"sv;
    html += u"         </button>\r\n"sv;
}

void AppendIcon(CString& html, const CString& icon) {
    html += u"<i class=\"fa fa-"sv;
    html += icon;
    html += u" menu-icon\">&nbsp;</i>"sv;
}

void AppendListClasses(CString& html, int appearance) {
    html += u"      <ul class=\"nav navbar-nav"sv;
    if (appearance >= 1 && appearance <= 3)
        html += u" nav-pills"sv;
    else if (appearance == 4 || appearance == 5)
        html += u" nav-tabs"sv;
    if (appearance == 3)
        html += u" nav-stacked"sv;
    if (appearance == 2 || appearance == 5)
        html += u" nav-justified"sv;
    html += u"\">\r\n"sv;
}
} // namespace

CString CCorvidaExtension::GetHtml(const char16_t* /*unused*/) {
    // Links without a local file pass unchanged; only those are rewritten.
    auto appendHref = [this](CString& html, const CString& link) {
        if (link.Find(kFileScheme) < 0)
            html += link;
        else
            html += GetRealURL(link);
    };
    auto appendTarget = [](CString& html, const CString& target) {
        if (target.IsEmpty())
            return;
        html += u" target=\""sv;
        html += target;
        html += u"\""sv;
    };

    CString html;
    html.Preallocate(1024 + 256 * m_aButtons.GetSize());
    html += u"<div id=\"$ID$\" class=\"$ID$\" style =\"width:100%;height:auto !important;\">\r\n"sv;
    html += u"   <div class=\"container\">\r\n"sv;
    html += u"      <div class=\"navbar-header\">\r\n"sv;
    if (m_nMobileIconPosition == 0)
        AppendToggleButton(html, m_strMobileTitle);
    html += u"        <p id=\"$ID$-navbar-text\" class=\"navbar-text\">"sv;
    html += m_strMobileTitle;
    html += u"</p>\r\n"sv;
    if (m_nMobileIconPosition == 1)
        AppendToggleButton(html, m_strMobileTitle);
    html += u"      </div>\r\n"sv;
    html += u"      <div class=\"$ID$-navbar-collapse collapse\">\r\n"sv;
    AppendListClasses(html, m_nAppearance);

    for (const CMenuItem& button : m_aButtons) {
        const int itemCount = button.m_aItems.GetSize();
        html += u"      <li class=\""sv;
        if (button.m_bActive != 0)
            html += u"active "sv;
        if (itemCount >= 2) {
            html += u"dropdown\">\r\n"sv;
            html += u"         <a href=\"#\" class=\"dropdown-toggle\" data-toggle=\"dropdown\">"sv;
        } else if (itemCount == 1) {
            // The single item only lends its link and target to the button.
            const CMenuItem& item = button.m_aItems[0];
            html += u"\">\r\n"sv;
            html += u"         <a href=\""sv;
            appendHref(html, item.m_strURL);
            html += u"\""sv;
            appendTarget(html, item.m_strTarget);
            html += u">"sv;
        } else {
            html += u"\">\r\n"sv;
            html += u"         <a href=\"#\">"sv;
        }
        if (!button.m_strIcon.IsEmpty())
            AppendIcon(html, button.m_strIcon);
        AppendEncodedHtml(html, button.m_strText.view(), false);
        if (itemCount >= 2)
            html += u" <b class=\"caret\"></b>"sv;
        html += u"</a>\r\n"sv;

        if (itemCount >= 2) {
            html += u"         <ul class=\"dropdown-menu\">\r\n"sv;
            // Right-aligned items carry their icon behind the text.
            const bool iconAfterText = m_nTextAlign == 2;
            for (const CMenuItem& item : button.m_aItems) {
                if (item.IsDivider()) {
                    html += u"            <li class=\"divider\"></li>\r\n"sv;
                    continue;
                }
                html += u"            <li><a href=\""sv;
                appendHref(html, item.m_strURL);
                html += u"\""sv;
                appendTarget(html, item.m_strTarget);
                html += u">"sv;
                const bool hasIcon = !item.m_strIcon.IsEmpty();
                if (hasIcon && !iconAfterText)
                    AppendIcon(html, item.m_strIcon);
                html += item.m_strText;
                if (hasIcon && iconAfterText)
                    AppendIcon(html, item.m_strIcon);
                html += u"</a></li>\r\n"sv;
            }
            html += u"         </ul>\r\n"sv;
        }
        html += u"      </li>\r\n"sv;
    }

    html += u"      </ul>\r\n"sv;
    html += u"      </div>\r\n"sv;
    html += u"   </div>\r\n"sv;
    html += u"</div>"sv;
    return html;
}
