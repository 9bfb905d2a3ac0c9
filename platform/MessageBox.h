// Message boxes, as the platform shows them; tests capture them with the
// scoped hook instead (it returns the button the "user" presses).
#pragma once

#include "platform/CString.h"
#include "platform/WindowDefs.h"

#include <functional>

// Shows `text` over the active window with the module's title; the pressed
// button (IDOK, IDCANCEL, IDYES, IDNO).
int AfxMessageBox(const CString& text, UINT type = MB_OK);

class ScopedMessageBoxHook {
public:
    using Hook = std::function<int(const CString& text, UINT type)>;
    explicit ScopedMessageBoxHook(Hook hook);
    ~ScopedMessageBoxHook();
    ScopedMessageBoxHook(const ScopedMessageBoxHook&) = delete;
    ScopedMessageBoxHook& operator=(const ScopedMessageBoxHook&) = delete;

private:
    Hook m_previous;
};
