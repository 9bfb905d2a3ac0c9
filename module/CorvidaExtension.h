// The navigation bar object the host creates, drives and deletes.
//
// The virtual operations stand in the order the host's table of virtual
// operations expects; never reorder, insert or remove one. The settings come
// first in the object, right after that table, from CBarSettings (core/).
// Each operation forwards to the subsystem that owns it: core/ (settings,
// archive, site, link slots), output/ (generated texts and files), preview/
// (drawing) and editor/ (properties); they take the settings, never this
// object, so that none of them depends on the layer above.
#pragma once

#include "core/BarSettings.h"
#include "core/MenuSlotTable.h"
#include "platform/base/CString.h"
#include "platform/base/CStringArray.h"
#include "platform/base/Export.h"
#include "platform/base/WinTypes.h"

#include <cstddef>

class CArchive;

// The version of the host interface this object kind implements.
inline constexpr int kExtensionInterfaceVersion = 10;

class LVX_EXPORT CCorvidaExtension : public CBarSettings {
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
    // (SetDefaults, GetURLCountMenu, GetMenuItem and StoreBreakpointData come
    // with the settings.)
    CString GetRealURL(const char16_t* link);
    CString GetPublishSubFolder(const char16_t* fileName);
    CString PrepareImagesFolder(const char16_t* folder, const char16_t* fileName);

private:
    // Not a setting: the menu's nodes in slot order, for GetURL and SetURL.
    MenuSlotTable m_linkSlots;
    // Not a setting: the size of the archive form last stored or loaded, the
    // room the next store makes at once. A bar is mostly stored again at
    // about the size it had, and a large one would otherwise grow its buffer
    // a dozen times, each time into fresh pages.
    std::size_t m_archiveSizeHint = 0;
};
