// A dialog template as data: the dialog's title, font, size and style, and its
// controls in template order (also the tab order, unless the template asks
// for rows within groups), each with its id,
// kind, caption, rectangle in dialog units, styles and initial list entries.
// The module's templates live in resources/; the dialog layer builds windows
// from them (platform/gui/DialogLoader.h).
#pragma once

#include "platform/base/WindowDefs.h"

#include <span>
#include <string_view>

enum class ControlKind {
    Label,      // static text; "&" marks the mnemonic of the control after it
    GroupBox,   // a frame with a caption around later controls
    Edit,       // a one-line edit box
    PushButton, // BS_DEFPUSHBUTTON marks the default button, BS_OWNERDRAW owner drawing
    CheckBox,   // an automatic check box
    ComboBox,   // CBS_DROPDOWNLIST or CBS_DROPDOWN (with an edit field), CBS_OWNERDRAWFIXED
    ListBox,    // a single-selection list
    ListView,   // a report list view with columns
    TreeView,   // a tree
    UpDown,     // an up-down control for the control before it (its buddy)
};

// A rectangle in dialog units: left, top, width, height.
struct DialogUnitsRect {
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
};

struct DialogControl {
    int id = IDC_STATIC;
    ControlKind kind = ControlKind::Label;
    std::u16string_view text;
    DialogUnitsRect rect;
    // Styles of the kind (BS_, ES_, CBS_, ...) and window styles (WS_TABSTOP,
    // WS_VISIBLE, ...); a control without WS_VISIBLE is created hidden.
    DWORD style = 0;
    std::span<const std::u16string_view> entries = {};
};

// How Tab walks the controls: in template order, or row by row within each
// group box (groups from the top, each row from the left), as the eye reads
// a form whose template lists its controls in another order.
enum class TabOrder { Template, RowsWithinGroups };

struct DialogTemplate {
    int id = 0;
    std::u16string_view title;
    std::u16string_view fontFace;
    int pointSize = 8;
    int cx = 0;
    int cy = 0;
    DWORD style = 0;
    std::span<const DialogControl> controls;
    TabOrder tabOrder = TabOrder::Template;

    // The control with this id, or null.
    const DialogControl* Find(int controlId) const {
        for (const DialogControl& control : controls)
            if (control.id == controlId && controlId != IDC_STATIC)
                return &control;
        return nullptr;
    }
};
