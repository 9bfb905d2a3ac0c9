// The bar's markup: the frame around the buttons, the mobile header, the list
// classes of each appearance, and the markup of every kind of button.
#include "tests/output/markup_text.h"

#include <gtest/gtest.h>

using namespace markup_test;

namespace {
// Closes the list, the collapsing block, the container and the bar. The page ends with the last
// tag and no line break; CR LF is spelled out because this constant does not go through Lines().
constexpr std::string_view kListEnd = "      </ul>\r\n      </div>\r\n   </div>\r\n</div>";

// A bar with the given buttons and nothing else of the default menu.
class MarkupTest : public ::testing::Test {
protected:
    // Replaces the whole menu, so a test can call it again for its next case without leftovers.
    // The buttons are moved out of the function's own vector, not out of the caller's.
    void SetButtons(std::vector<CMenuItem> buttons) {
        bar.m_aButtons.RemoveAll();
        for (CMenuItem& button : buttons)
            bar.m_aButtons.Add(std::move(button));
    }
    std::string Html() { return Utf8(bar.GetHtml(u"")); }

    // The buttons' markup: everything between the list's opening line and its end.
    std::string ButtonsMarkup() {
        const std::string html = Html();
        // The search text stops before the closing quote of the class list, so it matches
        // whichever classes the appearance adds after "navbar-nav".
        const size_t open = html.find("      <ul class=\"nav navbar-nav");
        const size_t from = html.find("\r\n", open);
        // Searched from the back. The inner list of a drop-down closes with the same kind of tag,
        // but the end of a list item follows it there, so the full closing sequence does not
        // match.
        const size_t to = html.rfind(kListEnd);
        // The frame must be found at both ends, and the closing tags must be the very last
        // characters. Otherwise the whole page is returned with a note, which makes the caller's
        // comparison fail and print what was generated.
        if (open == std::string::npos || to == std::string::npos ||
            to + kListEnd.size() != html.size())
            return "frame not found in: " + html;
        // Skips the two characters CR LF after the opening line. With an empty list the closing
        // tags start at from + 2, so the length is 0 and the result is the empty string.
        return html.substr(from + 2, to - from - 2);
    }

    CCorvidaExtension bar;
};

// Ends with a line break so that it can stand before or after the title line by plain
// concatenation. It contains the title "Menu" twice, so it fits bars that keep the default mobile
// title.
const std::string kToggleButton = Lines(
    R"(        <button type="button" title="Menu" aria-label="Menu" class="navbar-toggle" data-toggle="collapse" data-target=".$ID$-navbar-collapse">
         <span class="icon-bar"></span>
         <span class="icon-bar"></span>
         <span class="icon-bar"></span>
         </button>
)");

// A drop-down button of the default menu: no links, no targets, no icons.
std::string DefaultDropDown(const std::string& caption, bool active,
                            const std::vector<std::string>& items) {
    // The word "active" brings its own trailing space, so the class list is either "active
    // dropdown" or "dropdown". The caption is inserted as it stands, which suits captions that
    // need no encoding.
    std::string markup = Lines(std::string("      <li class=\"") + (active ? "active " : "") +
                               "dropdown\">\n"
                               "         <a href=\"#\" class=\"dropdown-toggle\" "
                               "data-toggle=\"dropdown\">" +
                               caption +
                               " <b class=\"caret\"></b></a>\n"
                               "         <ul class=\"dropdown-menu\">\n");
    for (const std::string& item : items) {
        markup += item == "---" ? Lines("            <li class=\"divider\"></li>\n")
                                : Lines("            <li><a href=\"\">" + item + "</a></li>\n");
    }
    return markup + Lines("         </ul>\n      </li>\n");
}
} // namespace

TEST_F(MarkupTest, PlainButtonInTheWholeFrame) {
    bar.m_nAppearance = 0;
    SetButtons({Button(u"HOME")});
    const std::string expected = Lines(
        R"(<div id="$ID$" class="$ID$" style ="width:100%;height:auto !important;">
   <div class="container">
      <div class="navbar-header">
        <button type="button" title="Menu" aria-label="Menu" class="navbar-toggle" data-toggle="collapse" data-target=".$ID$-navbar-collapse">
         <span class="icon-bar"></span>
         <span class="icon-bar"></span>
         <span class="icon-bar"></span>
         </button>
        <p id="$ID$-navbar-text" class="navbar-text">Menu</p>
      </div>
      <div class="$ID$-navbar-collapse collapse">
      <ul class="nav navbar-nav">
      <li class="">
         <a href="#">HOME</a>
      </li>
      </ul>
      </div>
   </div>
</div>)");
    // Comparing the whole page also pins the order of the blocks, the indentation and the missing
    // line break at the end.
    EXPECT_EQ(Html(), expected);
}

// The bar is used as constructed, which fixes the default menu, its one active button and the
// default pill appearance together. A changed default that reaches the markup has to be changed
// here too.
TEST_F(MarkupTest, DefaultBar) {
    const std::string expected =
        Lines(R"(<div id="$ID$" class="$ID$" style ="width:100%;height:auto !important;">
   <div class="container">
      <div class="navbar-header">
)") + kToggleButton +
        Lines(R"(        <p id="$ID$-navbar-text" class="navbar-text">Menu</p>
      </div>
      <div class="$ID$-navbar-collapse collapse">
      <ul class="nav navbar-nav nav-pills">
)") +
        DefaultDropDown(
            "ABOUT", true,
            {"History", "Executives", "Board of Directors", "Offices", "---", "Legal"}) +
        DefaultDropDown("SERVICES", false,
                        {"Web Design", "Internet Marketing", "Hosting", "Domain Names", "---",
                         "Planning", "Deployment", "---", "Other solutions"}) +
        DefaultDropDown("PROJECTS", false,
                        {"Current projects", "Older project", "Under development"}) +
        DefaultDropDown(
            "SOCIAL MEDIA", false,
            {"Facebook", "Twitter", "LinkedIn", "---", "YouTube", "Instagram", "Pinterest"}) +
        DefaultDropDown("CONTACT US", false,
                        {"United Kingdom", "France", "Germany", "---", "USA"}) +
        std::string(kListEnd);
    EXPECT_EQ(Html(), expected);
}

// Position 0 puts the button before the title, 1 puts it after, and other values, here 2 and -1,
// leave the button out while the title stays.
TEST_F(MarkupTest, ToggleButtonStandsWhereTheIconPositionSays) {
    const std::string title =
        Lines("        <p id=\"$ID$-navbar-text\" class=\"navbar-text\">Menu</p>\n");
    const struct {
        int position;
        std::string header;
    } cases[] = {
        {0, kToggleButton + title},
        {1, title + kToggleButton},
        {2, title},
        {-1, title},
    };
    for (const auto& c : cases) {
        bar.m_nMobileIconPosition = c.position;
        const std::string html = Html();
        const std::string open = Lines("      <div class=\"navbar-header\">\n");
        const std::string close = Lines("      </div>\n      <div class=\"$ID$-navbar-collapse");
        const size_t from = html.find(open) + open.size();
        EXPECT_EQ(html.substr(from, html.find(close) - from), c.header) << c.position;
    }
}

TEST_F(MarkupTest, TitleIsWrittenAsStoredInAllThreePlaces) {
    bar.m_strMobileTitle = u"Men\u00fc & <more>";
    // With position 1 the paragraph stands directly before the button, so one contiguous search
    // covers the paragraph, the title attribute and the aria-label.
    bar.m_nMobileIconPosition = 1;
    // The title goes out unencoded: ampersand and angle brackets stay, and U+00FC becomes its two
    // UTF-8 bytes C3 BC, not a numeric reference as it would in a button caption.
    const std::string title = "Men\xc3\xbc & <more>";
    const std::string expected =
        Lines("        <p id=\"$ID$-navbar-text\" class=\"navbar-text\">" + title + "</p>\n" +
              "        <button type=\"button\" title=\"" + title + "\" aria-label=\"" + title +
              "\" class=\"navbar-toggle\" data-toggle=\"collapse\" "
              "data-target=\".$ID$-navbar-collapse\">\n");
    EXPECT_NE(Html().find(expected), std::string::npos) << Html();
}

// Values outside 0 to 5 fall back to the plain list of appearance 0, as the cases 6 and -1 show.
TEST_F(MarkupTest, ListClassesFollowTheAppearance) {
    const struct {
        int appearance;
        const char* classes;
    } cases[] = {
        {0, "nav navbar-nav"},
        {1, "nav navbar-nav nav-pills"},
        {2, "nav navbar-nav nav-pills nav-justified"},
        {3, "nav navbar-nav nav-pills nav-stacked"},
        {4, "nav navbar-nav nav-tabs"},
        {5, "nav navbar-nav nav-tabs nav-justified"},
        {6, "nav navbar-nav"},
        {-1, "nav navbar-nav"},
    };
    for (const auto& c : cases) {
        bar.m_nAppearance = c.appearance;
        // The closing quote ties the search to the complete class list. Without it, "nav
        // navbar-nav nav-pills" would also be found in the justified and stacked variants.
        const std::string line = Lines(std::string("\n      <ul class=\"") + c.classes + "\">\n");
        EXPECT_NE(Html().find(line), std::string::npos) << c.appearance;
    }
}

// The number of items decides the form. With none the button is a link to "#", with one it takes
// over that item's link and target, and with two or more it opens a drop-down list. The active
// flag and the button's icon apply to all three forms.
TEST_F(MarkupTest, ButtonMarkupByKind) {
    const struct {
        const char* name;
        CMenuItem button;
        std::string markup;
    } cases[] = {
        {"no item", Button(u"HOME"),
         Lines("      <li class=\"\">\n         <a href=\"#\">HOME</a>\n      </li>\n")},
        {"no item, active", Button(u"HOME", {}, 1),
         Lines("      <li class=\"active \">\n         <a href=\"#\">HOME</a>\n      </li>\n")},
        {"no item, any non-zero flag is active", Button(u"HOME", {}, -3),
         Lines("      <li class=\"active \">\n         <a href=\"#\">HOME</a>\n      </li>\n")},
        {"no item, icon", Button(u"HOME", {}, 0, u"home"),
         Lines("      <li class=\"\">\n         <a href=\"#\"><i class=\"fa fa-home "
               "menu-icon\">&nbsp;</i>HOME</a>\n      </li>\n")},
        {"one item: its link and target, not its text or icon",
         Button(u"NEWS", {Entry(u"Latest", u"http://example.com/news", u"_blank", u"star")}),
         Lines("      <li class=\"\">\n         <a href=\"http://example.com/news\" "
               "target=\"_blank\">NEWS</a>\n      </li>\n")},
        {"one item without target, active, with the button's icon",
         Button(u"NEWS", {Entry(u"Latest", u"./news.html#top")}, 1, u"bell"),
         Lines("      <li class=\"active \">\n         <a href=\"./news.html#top\"><i class=\"fa "
               "fa-bell menu-icon\">&nbsp;</i>NEWS</a>\n      </li>\n")},
        {"one item reading ---: still the button's link",
         Button(u"NEWS", {Entry(u"---", u"mailto:ann@example.com")}),
         Lines("      <li class=\"\">\n         <a href=\"mailto:ann@example.com\">NEWS</a>\n"
               "      </li>\n")},
        {"two items: a drop-down list",
         Button(u"MORE", {Entry(u"One", u"./one.html"), Entry(u"Two", u"http://two/", u"_top")}),
         Lines(R"(      <li class="dropdown">
         <a href="#" class="dropdown-toggle" data-toggle="dropdown">MORE <b class="caret"></b></a>
         <ul class="dropdown-menu">
            <li><a href="./one.html">One</a></li>
            <li><a href="http://two/" target="_top">Two</a></li>
         </ul>
      </li>
)")},
        {"active drop-down with icons",
         Button(u"MORE", {Entry(u"One", u"smartlink://back", u"", u"arrow-left"), Entry(u"Two")}, 1,
                u"bars"),
         Lines(R"(      <li class="active dropdown">
         <a href="#" class="dropdown-toggle" data-toggle="dropdown"><i class="fa fa-bars menu-icon">&nbsp;</i>MORE <b class="caret"></b></a>
         <ul class="dropdown-menu">
            <li><a href="smartlink://back"><i class="fa fa-arrow-left menu-icon">&nbsp;</i>One</a></li>
            <li><a href="">Two</a></li>
         </ul>
      </li>
)")},
        {"only exactly --- is a divider, whatever else the item holds",
         Button(u"MORE",
                {Entry(u"---", u"http://x/", u"_blank", u"star"), Entry(u"----"), Entry(u" ---")}),
         Lines(R"(      <li class="dropdown">
         <a href="#" class="dropdown-toggle" data-toggle="dropdown">MORE <b class="caret"></b></a>
         <ul class="dropdown-menu">
            <li class="divider"></li>
            <li><a href="">----</a></li>
            <li><a href=""> ---</a></li>
         </ul>
      </li>
)")},
    };
    for (const auto& c : cases) {
        SetButtons({c.button});
        EXPECT_EQ(ButtonsMarkup(), c.markup) << c.name;
    }
}

TEST_F(MarkupTest, ItemsOfItemsAreNotWritten) {
    CMenuItem parent = Entry(u"Parent", u"./parent.html");
    parent.m_aItems.Add(Entry(u"Grandchild", u"./grandchild.html"));
    // The parent needs a sibling: as the sole item it would turn the button into a plain link and
    // no list would be written. In the list it is an ordinary link.
    SetButtons({Button(u"MORE", {parent, Entry(u"Sibling")})});
    EXPECT_EQ(ButtonsMarkup(), Lines(R"(      <li class="dropdown">
         <a href="#" class="dropdown-toggle" data-toggle="dropdown">MORE <b class="caret"></b></a>
         <ul class="dropdown-menu">
            <li><a href="./parent.html">Parent</a></li>
            <li><a href="">Sibling</a></li>
         </ul>
      </li>
)"));
}

// Alignment 2 moves an item's icon behind its text. The other values tested, including 3, keep the
// icon in front, and the button's caption has its icon first in every case.
TEST_F(MarkupTest, RightAlignedItemsCarryTheirIconBehindTheText) {
    const std::string iconFirst = "<i class=\"fa fa-star menu-icon\">&nbsp;</i>Item";
    const std::string iconLast = "Item<i class=\"fa fa-star menu-icon\">&nbsp;</i>";
    const struct {
        int align;
        std::string item;
    } cases[] = {{0, iconFirst}, {1, iconFirst}, {2, iconLast}, {3, iconFirst}};
    // "Plain" is the second item that a drop-down needs, and it shows that an item without an icon
    // reads the same in every alignment.
    SetButtons({Button(u"MORE", {Entry(u"Item", u"", u"", u"star"), Entry(u"Plain")}, 0, u"cog")});
    for (const auto& c : cases) {
        bar.m_nTextAlign = c.align;
        const std::string markup = ButtonsMarkup();
        EXPECT_NE(markup.find(Lines("            <li><a href=\"\">" + c.item + "</a></li>\n")),
                  std::string::npos)
            << c.align << markup;
        EXPECT_NE(markup.find(Lines("            <li><a href=\"\">Plain</a></li>\n")),
                  std::string::npos)
            << c.align;
        EXPECT_NE(markup.find("data-toggle=\"dropdown\"><i class=\"fa fa-cog menu-icon\">&nbsp;</i>"
                              "MORE <b class=\"caret\"></b></a>"),
                  std::string::npos)
            << c.align;
    }
}

TEST_F(MarkupTest, CaptionsAreEncodedAndItemTextsAreNot) {
    // The same text takes both paths. In the caption U+00E9 becomes the decimal reference 233 and
    // U+1F680 becomes 128640, while ampersand and angle brackets turn into named entities and
    // quotes stay. In the item text everything passes as stored, in UTF-8.
    const char16_t* text = u"R&D <Lab> \"Q\" 'q' caf\u00e9 \U0001F680";
    SetButtons({Button(text, {Entry(text), Entry(u"Other")})});
    EXPECT_EQ(ButtonsMarkup(), Lines(R"(      <li class="dropdown">
         <a href="#" class="dropdown-toggle" data-toggle="dropdown">R&amp;D &lt;Lab&gt; "Q" 'q' caf&#233; &#128640; <b class="caret"></b></a>
         <ul class="dropdown-menu">
            <li><a href="">R&D <Lab> "Q" 'q' caf)"
                                     "\xc3\xa9 \xf0\x9f\x9a\x80"
                                     R"(</a></li>
            <li><a href="">Other</a></li>
         </ul>
      </li>
)"));
}

// A NUL character in a setting is dropped from the page, and nothing else
// of the text changes: the markup is that of the same settings without it.
TEST_F(MarkupTest, NulCharactersAreDroppedAndEveryOtherCharacterStays) {
    // Each text once with a NUL inside and at its ends, once without.
    const auto menu = [](bool nul) {
        // Joins two halves, with a NUL between and after them when asked for: "ho" and "me" give
        // ho, NUL, me, NUL. An empty first half, as for the item texts, puts a NUL at the very
        // start.
        const auto text = [nul](std::u16string_view before, std::u16string_view after) {
            std::u16string all(before);
            if (nul)
                all += u'\0';
            all += after;
            if (nul)
                all += u'\0';
            return CString(all);
        };
        CMenuItem button;
        button.m_strText = text(u"HO", u"ME \u00e9");
        button.m_strURL = text(u"index", u".html");
        button.m_strIcon = text(u"ho", u"me");
        button.m_strTarget = text(u"_bl", u"ank");
        for (const char16_t* name : {u"One", u"Two"}) {
            CMenuItem item;
            item.m_strText = text(u"", name);
            item.m_strURL = text(name, u".html");
            button.m_aItems.Add(std::move(item));
        }
        return std::vector<CMenuItem>{button, button};
    };
    SetButtons(menu(true));
    // The explicit count of 5 is needed: built from the bare pointer, the string would end at the
    // NUL and hold just "Me".
    bar.m_strMobileTitle = CString(std::u16string(u"Me\0nu", 5));
    const std::string html = Html();
    EXPECT_EQ(html.find('\0'), std::string::npos);

    // The first page is already kept in html when the settings are replaced here. Finding no NUL
    // in it would still allow lost neighbours; equality with the page made from NUL-free settings
    // rules that out.
    SetButtons(menu(false));
    bar.m_strMobileTitle = u"Menu";
    EXPECT_EQ(html, Html());

    // The stylesheet too: a font name with a NUL is the same name without it.
    bar.m_strFontName = CString(std::u16string(u"Ari\0al\0", 7));
    const std::string css = Utf8(bar.GetCSS());
    EXPECT_EQ(css.find('\0'), std::string::npos);
    bar.m_strFontName = u"Arial";
    EXPECT_EQ(css, Utf8(bar.GetCSS()));
}

TEST_F(MarkupTest, AQuoteInAnAttributeValueIsAnEntityAndNothingElseChanges) {
    // The title, links, targets and icon names are attribute values: only the
    // double quote, which would end the attribute, is written as "&quot;".
    bar.m_strMobileTitle = u"Menu \"Main\" & <more> 'x'";
    bar.m_nMobileIconPosition = 1;
    // The two buttons reach different attributes: LINK takes its item's link and target onto the
    // button, while MENU writes links, an icon name and a target inside the list, plus its own
    // icon name.
    SetButtons({Button(u"LINK", {Entry(u"One", u"./a.html?q=\"x\"&r='1'<2>", u"the \"main\"")}),
                Button(u"MENU",
                       {Entry(u"A \"b\"", u"#b\"c", u"", u"star\" x"), Entry(u"Two", u"", u"_top")},
                       0, u"co\"g")});
    const std::string html = Html();
    const std::string title = "Menu &quot;Main&quot; & <more> 'x'";
    EXPECT_NE(html.find(Lines("        <p id=\"$ID$-navbar-text\" class=\"navbar-text\">Menu "
                              "\"Main\" & <more> 'x'</p>\n"
                              "        <button type=\"button\" title=\"" +
                              title + "\" aria-label=\"" + title + "\" class=\"navbar-toggle\"")),
              std::string::npos)
        << html;
    // The item text keeps its quotes, while the link and icon name beside it have theirs replaced.
    // Ampersand, apostrophe and angle brackets stay as stored even inside attributes.
    EXPECT_EQ(ButtonsMarkup(), Lines(R"(      <li class="">
         <a href="./a.html?q=&quot;x&quot;&r='1'<2>" target="the &quot;main&quot;">LINK</a>
      </li>
      <li class="dropdown">
         <a href="#" class="dropdown-toggle" data-toggle="dropdown"><i class="fa fa-co&quot;g menu-icon">&nbsp;</i>MENU <b class="caret"></b></a>
         <ul class="dropdown-menu">
            <li><a href="#b&quot;c"><i class="fa fa-star&quot; x menu-icon">&nbsp;</i>A "b"</a></li>
            <li><a href="" target="_top">Two</a></li>
         </ul>
      </li>
)"));
}

TEST_F(MarkupTest, BarWithoutButtonsIsAnEmptyList) {
    SetButtons({});
    // An empty result proves more than absent buttons: with a damaged frame, ButtonsMarkup() would
    // return its "frame not found" text instead.
    EXPECT_EQ(ButtonsMarkup(), "");
    EXPECT_EQ(Html().substr(Html().size() - 6), "</div>");
}
