// The navigation bar's settings and the operations on its data alone: the
// defaults, the font size kept per breakpoint and the look-ups in the menu.
//
// The extension object the host drives (module/CorvidaExtension.h) derives
// from this type, so the members stand in the object exactly here, in this
// order, right after its table of virtual operations; never reorder, insert or
// remove one. Everything that draws, edits or writes a published text lives
// above, in preview/, editor/ and output/, and takes the settings.
#pragma once

#include "core/MenuItem.h"
#include "core/NamedValues.h"
#include "core/SiteTree.h"
#include "platform/base/CMapStringToString.h"
#include "platform/base/CString.h"
#include "platform/base/CStringArray.h"
#include "platform/base/Export.h"
#include "platform/base/WinTypes.h"

#include <cstddef>

class LVX_EXPORT CBarSettings {
public:
    // The settings of a new bar: SetDefaults and the breakpoint map of block size 10.
    CBarSettings();
    CBarSettings(const CBarSettings&) = delete;
    CBarSettings& operator=(const CBarSettings&) = delete;

    // Every setting and the five default buttons; records the default font
    // size for the current breakpoint. The measured bar height is left alone.
    void SetDefaults();
    // Records the font size for the current breakpoint in the breakpoint map.
    void StoreBreakpointData();
    // The number of nodes below `node` (0 for null): its link slots after its own.
    int GetURLCountMenu(CMenuItem* node);
    // The node of slot number `index` counting from 1, found by walking the
    // menu below `parent` (the buttons when null) in slot order; `counter`
    // carries the count across the walk.
    CMenuItem* GetMenuItem(int index, int& counter, CMenuItem* parent);

    // A string once took 32 bytes and takes 16 now. The room it gave up is
    // kept after each string of the object, so that every setting keeps its
    // place in the object the host holds.
    static constexpr std::size_t kStringRoomKept = 32 - sizeof(CString);

    // ---- In declaration order ----
    RECT m_rcBounds;
    int m_nID;
    CString m_strFontName;
    std::byte m_reservedAfterFontName[kStringRoomKept];
    int m_nFontSize;
    int m_nReserved1;
    int m_nReserved2;
    int m_nFontStyle;          // a FontStyle
    int m_nTextAlign;          // a TextAlign
    int m_nMobileIconPosition; // a MobileIconPosition
    int m_nBorderWidth;
    CString m_strMobileTitle;
    std::byte m_reservedAfterMobileTitle[kStringRoomKept];
    int m_nBarHeight;
    int m_nMaxHeight;
    CSiteTree m_siteTree; // its one string, the text read, is a CString too
    std::byte m_reservedAfterSiteTree[kStringRoomKept];
    int m_nFullWidth;
    int m_nArrowOffset;
    int m_nIconOffset;
    int m_nSpacing;
    int m_nBorderRadius;
    int m_nSubBorderRadius;
    int m_nAppearance; // an Appearance
    CMenuItemArray m_aButtons;
    CStringArray m_aPublishFolders;
    COLORREF m_crText;
    COLORREF m_crTextHover;
    COLORREF m_crTextActive;
    COLORREF m_crBackground;
    COLORREF m_crBackgroundHover;
    COLORREF m_crBackgroundActive;
    COLORREF m_crBorder;
    COLORREF m_crBorderHover;
    COLORREF m_crBorderActive;
    COLORREF m_crSubText;
    COLORREF m_crSubBackground;
    COLORREF m_crSubTextHover;
    COLORREF m_crSubBackgroundHover;
    COLORREF m_crSubBorder;
    COLORREF m_crSubShadow;
    int m_nBreakpoint;
    int m_nPaddingBottom;
    int m_nPaddingLeft;
    int m_nPaddingRight;
    int m_nPaddingTop;
    int m_nSubPaddingBottom;
    int m_nSubPaddingLeft;
    int m_nSubPaddingRight;
    int m_nSubPaddingTop;
    int m_nCurrentBreakpoint;
    CMapStringToString m_mapBreakpointData;
};
