// Message boxes, as the platform shows them; tests capture them with the
// scoped hook instead (it returns the button the "user" presses).
#pragma once

#include "platform/base/CString.h"
#include "platform/base/ScopedHook.h"
#include "platform/base/WindowDefs.h"

#include <functional>

// Shows `text` over the active window with the module's title; the pressed
// button (IDOK, IDCANCEL, IDYES, IDNO).
int AfxMessageBox(const CString& text, UINT type = MB_OK);

using MessageBoxHook = std::function<int(const CString& text, UINT type)>;

class ScopedMessageBoxHook : public ScopedHook<MessageBoxHook> {
public:
    using Hook = MessageBoxHook;
    explicit ScopedMessageBoxHook(Hook hook);
};
