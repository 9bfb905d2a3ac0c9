// The system's colour dialog (QColorDialog), as the colour picker opens it.
// Tests install ScopedModalHook: DoModal then shows the real dialog and hands
// it to the hook, which may set its colour and returns IDOK or IDCANCEL.
#pragma once

#include "platform/base/ScopedHook.h"
#include "platform/base/WindowDefs.h"

#include <functional>
#include <memory>

class CWnd;
class QColorDialog;

// Flags of the dialog; this one always shows everything and takes any colour.
inline constexpr DWORD CC_RGBINIT = 0x1;
inline constexpr DWORD CC_FULLOPEN = 0x2;
inline constexpr DWORD CC_ANYCOLOR = 0x100;

class CColorDialog {
public:
    explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);
    CColorDialog(const CColorDialog&) = delete;
    CColorDialog& operator=(const CColorDialog&) = delete;

    // IDOK with the chosen colour in GetColor, or IDCANCEL.
    INT_PTR DoModal();
    COLORREF GetColor() const { return m_crResult; }

    // While the dialog is open: the colour it shows, and setting it as a user would.
    COLORREF GetCurrentColor() const;
    void SetCurrentColor(COLORREF color);

    using ModalHook = std::function<INT_PTR(CColorDialog&)>;
    class ScopedModalHook : public ScopedHook<ModalHook> {
    public:
        explicit ScopedModalHook(ModalHook hook);
    };

private:
    COLORREF m_crInitial;
    COLORREF m_crResult;
    DWORD m_flags;
    CWnd* m_pParent;
    QColorDialog* m_dialog = nullptr;
};
