// Window handles are the Qt widgets themselves: a host hands its main window
// to Properties as an HWND made here, and the dialog layer turns it back.
#pragma once

#include "platform/base/WinTypes.h"

class QWidget;

inline HWND HandleOf(QWidget* widget) {
    return reinterpret_cast<HWND>(widget);
}

inline QWidget* WidgetOf(HWND window) {
    return reinterpret_cast<QWidget*>(window);
}
