/*
 * Gives a new bar its starting settings and finds nodes in its menu by slot number. The
 * constructor first sets two members that SetDefaults leaves alone. SetDefaults ends by recording
 * the font size through StoreBreakpointData, which reads the current breakpoint, so that member
 * must hold a value by then. The look-ups number a node first, then everything below it, then its
 * next sibling.
 */
#include "core/BarSettings.h"

#include "core/DecimalText.h"
#include "core/MenuSlotTable.h"

namespace {
struct DefaultButton {
    const char16_t* text;
    int active;
    std::initializer_list<const char16_t*> items;
};

const DefaultButton kDefaultMenu[] = {
    {u"ABOUT", 1, {u"History", u"Executives", u"Board of Directors", u"Offices", u"---", u"Legal"}},
    {u"SERVICES",
     0,
     {u"Web Design", u"Internet Marketing", u"Hosting", u"Domain Names", u"---", u"Planning",
      u"Deployment", u"---", u"Other solutions"}},
    {u"PROJECTS", 0, {u"Current projects", u"Older project", u"Under development"}},
    {u"SOCIAL MEDIA",
     0,
     {u"Facebook", u"Twitter", u"LinkedIn", u"---", u"YouTube", u"Instagram", u"Pinterest"}},
    {u"CONTACT US", 0, {u"United Kingdom", u"France", u"Germany", u"---", u"USA"}},
};
} // namespace

CBarSettings::CBarSettings() : m_mapBreakpointData(10) {
    m_nBarHeight = 0; // SetDefaults leaves the measured height alone
    // Set before SetDefaults runs, because it becomes the key of the first map entry: a new bar
    // starts with "-1" mapped to "8".
    m_nCurrentBreakpoint = -1;
    SetDefaults();
}

void CBarSettings::SetDefaults() {
    m_nID = 0;
    m_strFontName = u"Arial";
    m_nFontSize = 8;
    m_nReserved1 = 10;
    m_nReserved2 = 2;
    m_nFontStyle = ToStored(FontStyle::Normal);
    m_nTextAlign = ToStored(TextAlign::Left);
    m_nMobileIconPosition = ToStored(MobileIconPosition::Left);
    m_nBorderWidth = 1;
    m_nMaxHeight = 340;
    m_nFullWidth = 1;
    m_nArrowOffset = 4;
    m_nIconOffset = 4;
    m_nSpacing = 2;
    m_nBorderRadius = 4;
    m_nSubBorderRadius = 4;
    m_nAppearance = ToStored(Appearance::Pills);
    m_crText = RGB(0xFF, 0xFF, 0xFF);
    m_crTextHover = RGB(0xFF, 0xFF, 0xFF);
    m_crTextActive = RGB(0xFF, 0xFF, 0xFF);
    m_crBackground = RGB(0x3E, 0x7D, 0xBD);
    m_crBackgroundHover = RGB(0x38, 0x70, 0xAA);
    m_crBackgroundActive = RGB(0x31, 0x64, 0x97);
    m_crBorder = RGB(0x31, 0x64, 0x97);
    m_crBorderHover = RGB(0x31, 0x64, 0x97);
    m_crBorderActive = RGB(0x31, 0x64, 0x97);
    m_crSubText = RGB(0x45, 0x45, 0x45);
    m_crSubBackground = RGB(0xFF, 0xFF, 0xFF);
    m_crSubTextHover = RGB(0x45, 0x45, 0x45);
    m_crSubBackgroundHover = RGB(0xF5, 0xF5, 0xF5);
    m_crSubBorder = RGB(0xE5, 0xE5, 0xE5);
    m_crSubShadow = RGB(0x00, 0x00, 0x00);
    m_nBreakpoint = 480;
    m_nPaddingBottom = 10;
    m_nPaddingLeft = 15;
    m_nPaddingRight = 15;
    m_nPaddingTop = 10;
    m_nSubPaddingBottom = 3;
    m_nSubPaddingLeft = 20;
    m_nSubPaddingRight = 20;
    m_nSubPaddingTop = 3;

    for (const DefaultButton& row : kDefaultMenu) {
        CMenuItem button;
        button.m_strText = row.text;
        button.m_bActive = row.active;
        for (const char16_t* text : row.items) {
            CMenuItem item;
            item.m_strText = text;
            button.m_aItems.Add(std::move(item));
        }
        // The items are added before the button itself, so this one move hands over the finished
        // list instead of deep-copying it.
        m_aButtons.Add(std::move(button));
    }

    m_strMobileTitle = u"Menu";
    StoreBreakpointData();
}

void CBarSettings::StoreBreakpointData() {
    // Setting an existing key replaces its value, so a breakpoint keeps just the latest font size.
    m_mapBreakpointData.SetAt(FormatInt(m_nCurrentBreakpoint), FormatInt(m_nFontSize));
}

int CBarSettings::GetURLCountMenu(CMenuItem* node) {
    return node == nullptr ? 0 : CountNodesBelow(*node);
}

// Walks depth first, with one counter shared by all levels through the reference; a caller
// numbering the whole menu starts it at 0. In the default menu ABOUT is 1, its six items are 2 to
// 7 with the divider counted, and SERVICES is 8. An index below 1 or past the last node then gives
// null after a full walk.
CMenuItem* CBarSettings::GetMenuItem(int index, int& counter, CMenuItem* parent) {
    CMenuItemArray& list = parent == nullptr ? m_aButtons : parent->m_aItems;
    for (CMenuItem& element : list) {
        ++counter;
        if (counter == index)
            return &element;
        if (CMenuItem* found = GetMenuItem(index, counter, &element))
            return found;
    }
    return nullptr;
}
