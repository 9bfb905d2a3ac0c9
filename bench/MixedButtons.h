// The bar of many buttons the markup and publish benchmarks share: a mix of
// the three kinds, drop-down lists with a divider, icons and a linked price
// list; single links with a target; buttons without a link. Four link slots
// a button on average.
#pragma once

#include "module/CorvidaExtension.h"

namespace bench {

inline CMenuItem Entry(const char16_t* text, const char16_t* url, const char16_t* icon = u"") {
    CMenuItem item;
    item.m_strText = text;
    item.m_strURL = url;
    item.m_strIcon = icon;
    return item;
}

// Replaces the bar's buttons by `count` of the mix; the price list links to
// `priceList` (a local file for the markup, a page of the site for a publish,
// which would copy a file).
inline void AddMixedButtons(CCorvidaExtension& bar, int count, const char16_t* priceList) {
    bar.m_aButtons.RemoveAll();
    bar.m_aButtons.Reserve(count);
    for (int i = 0; i < count; ++i) {
        CMenuItem button = Entry(u"BUTTON & MORE", u"");
        switch (i % 3) {
        case 0:
            button.m_strIcon = u"bars";
            button.m_aItems.Add(Entry(u"Products", u"./products.html#new", u"star"));
            button.m_aItems.Add(Entry(u"---", u""));
            button.m_aItems.Add(Entry(u"Price list", priceList));
            button.m_aItems.Add(Entry(u"Contact", u"mailto:sales@example.com"));
            break;
        case 1: {
            CMenuItem link = Entry(u"News", u"http://www.example.com/news/");
            link.m_strTarget = u"_blank";
            button.m_aItems.Add(link);
            break;
        }
        default:
            button.m_bActive = 1;
            break;
        }
        bar.m_aButtons.Add(std::move(button));
    }
}

} // namespace bench
