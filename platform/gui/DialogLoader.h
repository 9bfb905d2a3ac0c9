// Builds a template's controls into a dialog window: each control at its
// rectangle converted from dialog units of the template's font at `dpi`, in
// template order (the tab order), labels giving their text to the control
// they name (mnemonic and accessible name), up-down controls attached to
// their buddies. Returns the client size the template asks for, in pixels.
#pragma once

#include "platform/base/DialogTemplate.h"
#include "platform/gui/DialogUnits.h"

class CWnd;
class QWidget;

SIZE BuildDialogControls(CWnd& dialog, const DialogTemplate& dialogTemplate, int dpi);

// Gives a dialog window the template's font at `dpi` and records the dpi and
// the font's base units on it, which later conversions of dialog units read.
DialogBaseUnits ApplyDialogFont(QWidget& window, const DialogTemplate& dialogTemplate, int dpi);

// One control of the template's kind, id, caption, styles and entries, not
// yet placed: for windows that lay out some controls themselves.
QWidget* CreateTemplateControl(QWidget* parent, const DialogControl& control);
