// A tree view of a dialog. Items are addressed by HTREEITEM handles, valid
// until the item is deleted.
#pragma once

#include "platform/gui/CWnd.h"

class CImageList;

inline const HTREEITEM TVI_ROOT = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x10000));
inline const HTREEITEM TVI_FIRST =
    reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFF));
inline const HTREEITEM TVI_LAST = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFE));
inline constexpr UINT TVE_COLLAPSE = 1;
inline constexpr UINT TVE_EXPAND = 2;
inline constexpr UINT TVIS_EXPANDED = 0x20;

class CTreeCtrl : public CWnd {
public:
    HTREEITEM InsertItem(const CString& text, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM after = TVI_LAST);
    // An item drawn with the picture `image` of the tree's image list; the
    // selected picture is the normal one.
    HTREEITEM InsertItem(const CString& text, int image, int selectedImage,
                         HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    // The pictures the items are drawn with (TVSIL_NORMAL); the list must
    // outlive the tree. Returns the list set before.
    CImageList* SetImageList(CImageList* images, int kind);
    // The item's picture in the image list, -1 for none.
    int GetItemImage(HTREEITEM item) const;
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    BOOL Expand(HTREEITEM item, UINT code);
    BOOL SelectItem(HTREEITEM item);
    HTREEITEM GetSelectedItem() const;
    BOOL EnsureVisible(HTREEITEM item);
};
