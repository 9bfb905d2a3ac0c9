/*
 * Sets the button states one by one and moves the focus once, after the loop.
 */
#include "editor/ListButtons.h"

#include "platform/gui/CWnd.h"

void EnableListButtons(CWnd& dialog, std::span<const std::pair<int, bool>> states, CWnd& list) {
    bool focusLost = false;
    for (const auto& [id, enabled] : states) {
        CWnd* button = dialog.GetDlgItem(id);
        if (!button)
            continue;
        // Tested before EnableWindow, while the button still has the focus.
        focusLost = focusLost || (!enabled && CWnd::GetFocus() == button);
        button->EnableWindow(enabled);
    }
    if (focusLost)
        list.SetFocus();
}
