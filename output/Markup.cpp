// The bar's markup: the Bootstrap 3 navbar pattern, a header with the mobile
// toggle button and title, then the collapsible list of buttons, each a plain
// link or a drop-down list. Scoped to the object by the "$ID$" placeholder.
#include "output/Markup.h"

#include "output/HtmlEncode.h"
#include "output/LocalFileLink.h"

using namespace std::literals;

namespace {
void AppendToggleButton(CString& html, const CString& title) {
    html += u"        <button type=\"button\" title=\""sv;
    AppendAttributeValue(html, title.view());
    html += u"\" aria-label=\""sv;
    AppendAttributeValue(html, title.view());
    html += u"\" class=\"navbar-toggle\" data-toggle=\"collapse\" "
            u"data-target=\".$ID$-navbar-collapse\">\r\n"sv;
    for (int bar = 0; bar < 3; ++bar)
        html += u"         <span class=\"icon-bar\"></span>\r\n"sv;
    html += u"         </button>\r\n"sv;
}

void AppendIcon(CString& html, const CString& icon) {
    html += u"<i class=\"fa fa-"sv;
    AppendAttributeValue(html, icon.view());
    html += u" menu-icon\">&nbsp;</i>"sv;
}

void AppendListClasses(CString& html, Appearance appearance) {
    html += u"      <ul class=\"nav navbar-nav"sv;
    if (IsPills(appearance))
        html += u" nav-pills"sv;
    else if (IsTabs(appearance))
        html += u" nav-tabs"sv;
    if (appearance == Appearance::PillsStacked)
        html += u" nav-stacked"sv;
    if (IsJustified(appearance))
        html += u" nav-justified"sv;
    html += u"\">\r\n"sv;
}

// The kinds of button, by the number of its items.
enum class ButtonKind {
    Plain,   // no item: a button that links nowhere ("#")
    Link,    // one item: the button links where the item does
    DropDown // two or more: the items form the drop-down list
};

ButtonKind KindOf(const CMenuItem& button) {
    if (button.HasDropDownList())
        return ButtonKind::DropDown;
    return button.m_aItems.IsEmpty() ? ButtonKind::Plain : ButtonKind::Link;
}

// Appends the markup of one bar's buttons, one button and one item at a time.
class ButtonWriter {
public:
    ButtonWriter(CBarSettings& bar, CString& html) : m_bar(bar), m_html(html) {}

    void Button(const CMenuItem& button) {
        const ButtonKind kind = KindOf(button);
        OpenButton(button, kind);
        if (!button.m_strIcon.IsEmpty())
            AppendIcon(m_html, button.m_strIcon);
        AppendEncodedHtml(m_html, button.m_strText.view(), false);
        if (kind == ButtonKind::DropDown)
            m_html += u" <b class=\"caret\"></b>"sv;
        m_html += u"</a>\r\n"sv;
        if (kind == ButtonKind::DropDown)
            DropDownList(button);
        m_html += u"      </li>\r\n"sv;
    }

private:
    // The list element and the opening of the button's link.
    void OpenButton(const CMenuItem& button, ButtonKind kind) {
        m_html += u"      <li class=\""sv;
        if (button.m_bActive != 0)
            m_html += u"active "sv;
        switch (kind) {
        case ButtonKind::DropDown:
            m_html += u"dropdown\">\r\n"sv;
            m_html +=
                u"         <a href=\"#\" class=\"dropdown-toggle\" data-toggle=\"dropdown\">"sv;
            break;
        case ButtonKind::Link: {
            // The single item only lends its link and target to the button.
            const CMenuItem& item = button.m_aItems[0];
            m_html += u"\">\r\n"sv;
            m_html += u"         <a href=\""sv;
            Href(item.m_strURL);
            m_html += u"\""sv;
            Target(item.m_strTarget);
            m_html += u">"sv;
            break;
        }
        case ButtonKind::Plain:
            m_html += u"\">\r\n"sv;
            m_html += u"         <a href=\"#\">"sv;
            break;
        }
    }

    void DropDownList(const CMenuItem& button) {
        m_html += u"         <ul class=\"dropdown-menu\">\r\n"sv;
        // Right-aligned items carry their icon behind the text.
        const bool iconAfterText = FromStored<TextAlign>(m_bar.m_nTextAlign) == TextAlign::Right;
        for (const CMenuItem& item : button.m_aItems)
            DropDownItem(item, iconAfterText);
        m_html += u"         </ul>\r\n"sv;
    }

    void DropDownItem(const CMenuItem& item, bool iconAfterText) {
        if (item.IsDivider()) {
            m_html += u"            <li class=\"divider\"></li>\r\n"sv;
            return;
        }
        m_html += u"            <li><a href=\""sv;
        Href(item.m_strURL);
        m_html += u"\""sv;
        Target(item.m_strTarget);
        m_html += u">"sv;
        const bool hasIcon = !item.m_strIcon.IsEmpty();
        if (hasIcon && !iconAfterText)
            AppendIcon(m_html, item.m_strIcon);
        // Written as stored, unlike a button's caption: a designer may put
        // markup such as <b> into an item's text, and the published list
        // has always shown it as markup.
        m_html += item.m_strText;
        if (hasIcon && iconAfterText)
            AppendIcon(m_html, item.m_strIcon);
        m_html += u"</a></li>\r\n"sv;
    }

    // Links without a local file pass unchanged; only those are rewritten.
    void Href(const CString& link) {
        if (IsLocalFileLink(link.view()))
            AppendAttributeValue(m_html, RealUrl(m_bar, link).view());
        else
            AppendAttributeValue(m_html, link.view());
    }

    void Target(const CString& target) {
        if (target.IsEmpty())
            return;
        m_html += u" target=\""sv;
        AppendAttributeValue(m_html, target.view());
        m_html += u"\""sv;
    }

    CBarSettings& m_bar;
    CString& m_html;
};
} // namespace

CString BarMarkup(CBarSettings& bar) {
    CString html;
    html.Preallocate(1024 + 256 * bar.m_aButtons.GetSize());
    html += u"<div id=\"$ID$\" class=\"$ID$\" style =\"width:100%;height:auto !important;\">\r\n"sv;
    html += u"   <div class=\"container\">\r\n"sv;
    html += u"      <div class=\"navbar-header\">\r\n"sv;
    // A position outside the list writes no toggle button at all.
    const auto togglePosition = FromStored<MobileIconPosition>(bar.m_nMobileIconPosition);
    if (togglePosition == MobileIconPosition::Left)
        AppendToggleButton(html, bar.m_strMobileTitle);
    html += u"        <p id=\"$ID$-navbar-text\" class=\"navbar-text\">"sv;
    html += bar.m_strMobileTitle;
    html += u"</p>\r\n"sv;
    if (togglePosition == MobileIconPosition::Right)
        AppendToggleButton(html, bar.m_strMobileTitle);
    html += u"      </div>\r\n"sv;
    html += u"      <div class=\"$ID$-navbar-collapse collapse\">\r\n"sv;
    AppendListClasses(html, FromStored<Appearance>(bar.m_nAppearance));
    ButtonWriter buttons(bar, html);
    for (const CMenuItem& button : bar.m_aButtons)
        buttons.Button(button);
    html += u"      </ul>\r\n"sv;
    html += u"      </div>\r\n"sv;
    html += u"   </div>\r\n"sv;
    html += u"</div>"sv;
    return WithoutNulCharacters(std::move(html));
}
