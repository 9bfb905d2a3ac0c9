// The navigation bar object the host creates, drives and deletes.
//
// The virtual operations stand in the order the host's table of virtual
// operations expects; never reorder, insert or remove one. Their bodies live
// with the subsystem that owns them: core/ (lifecycle, archive, site), output/
// (generated texts, files, link slots), preview/ (drawing), editor/ (properties).
#pragma once

#include "core/MenuItem.h"
#include "core/MenuSlotTable.h"
#include "core/NamedValues.h"
#include "core/SiteTree.h"
#include "platform/base/CMapStringToString.h"
#include "platform/base/CString.h"
#include "platform/base/CStringArray.h"
#include "platform/base/Export.h"
#include "platform/base/WinTypes.h"

class CArchive;

// The version of the host interface this object kind implements.
inline constexpr int kExtensionInterfaceVersion = 10;

class LVX_EXPORT CCorvidaExtension {
public:
    CCorvidaExtension();
    CCorvidaExtension(const CCorvidaExtension&) = delete;
    CCorvidaExtension& operator=(const CCorvidaExtension&) = delete;

    // ---- Virtual operations, in the host's fixed order ----
    /* 1 */ virtual ~CCorvidaExtension();
    /* 2 */ virtual int GetVersion();
    /* 3 */ virtual void Draw(HDC hdc, const RECT* rect);
    /* 4 */ virtual void Properties(HWND parent);
    /* 5 */ virtual CString GetHtml(const char16_t* unused);
    /* 6 */ virtual CString GetHeaderHtml();
    /* 7 */ virtual int CopyFiles(const char16_t* folder, const char16_t* unused);
    /* 8 */ virtual void Move(const RECT* rect);
    /* 9 */ virtual void Serialize(CArchive& ar);
    /* 10 */ virtual int UseDIV();
    /* 11 */ virtual void GetMinimumSize(int& width, int& height);
    /* 12 */ virtual CString GetBkColor();
    /* 13 */ virtual CString GetStartofPageHTML();
    /* 14 */ virtual CString GetUniqueName();
    /* 15 */ virtual void SetUniqueName(const char16_t* name);
    /* 16 */ virtual void SetSiteStructure(const char16_t* text);
    /* 17 */ virtual void SetID(int id);
    /* 18 */ virtual int IncludePngFix();
    /* 19 */ virtual int GetURLCount();
    /* 20 */ virtual CString GetURL(int index);
    /* 21 */ virtual void SetURL(int index, const char16_t* url);
    /* 22 */ virtual CString GetBeginOfBodyHTML();
    /* 23 */ virtual int GetAssetCount();
    /* 24 */ virtual CString GetAssetFileName(int index);
    /* 25 */ virtual void SetAssetFileName(int index, const char16_t* name);
    /* 26 */ virtual CString GetDocumentReadyScript();
    /* 27 */ virtual void IncludeResource(CStringArray& names);
    /* 28 */ virtual CString GetTheme();
    /* 29 */ virtual void SetPublishFolders(CStringArray& folders);
    /* 30 */ virtual void SetRootFolder(const char16_t* folder);
    /* 31 */ virtual void SetSharedFolder(const char16_t* folder);
    /* 32 */ virtual void SetStyleSheet(const char16_t* styleSheet);
    /* 33 */ virtual CString GetEndOfBodyHTML();
    /* 34 */ virtual CString GetBkImage();
    /* 35 */ virtual CString GetCSS();
    /* 36 */ virtual void IncludeFonts(CStringArray& names);
    /* 37 */ virtual int GetDisplayMode();
    /* 38 */ virtual void LoadBreakpointData(int breakpoint, int unused);
    /* 39 */ virtual CString GetBreakPointCSS(int unused1, int unused2, int breakpoint,
                                              int unused4);

    // ---- Operations used by the host-facing ones and by the property editor ----
    void SetDefaults();
    CString GetRealURL(const char16_t* link);
    CString GetPublishSubFolder(const char16_t* fileName);
    CString PrepareImagesFolder(const char16_t* folder, const char16_t* fileName);
    int GetURLCountMenu(CMenuItem* node);
    CMenuItem* GetMenuItem(int index, int& counter, CMenuItem* parent);
    void StoreBreakpointData();
    // Sets the pixels of the small downward triangle beside a drop-down button's text.
    void DrawCaret(CDC* dc, int x, int y, COLORREF colour);

    // ---- Settings, in declaration order ----
    RECT m_rcBounds;
    int m_nID;
    CString m_strFontName;
    int m_nFontSize;
    int m_nReserved1;
    int m_nReserved2;
    int m_nFontStyle;          // a FontStyle
    int m_nTextAlign;          // a TextAlign
    int m_nMobileIconPosition; // a MobileIconPosition
    int m_nBorderWidth;
    CString m_strMobileTitle;
    int m_nBarHeight;
    int m_nMaxHeight;
    CSiteTree m_siteTree;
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

private:
    // Not a setting: the menu's nodes in slot order, for GetURL and SetURL.
    MenuSlotTable m_linkSlots;
    // Not a setting: the size of the archive form last stored or loaded, the
    // room the next store makes at once. A bar is mostly stored again at
    // about the size it had, and a large one would otherwise grow its buffer
    // a dozen times, each time into fresh pages.
    std::size_t m_archiveSizeHint = 0;
};
