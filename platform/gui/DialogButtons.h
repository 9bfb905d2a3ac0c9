// The buttons of Qt's own dialogs (message boxes, the colour dialog, the
// host's dialogs) made to look and work like the module's: text only, as the
// sheet and the editors show them, and each with a mnemonic.
#pragma once

class QWidget;

// Takes the pictures off the dialog's push buttons; some desktops' styles put
// one on every standard button.
void RemoveButtonIcons(QWidget& dialog);

// Gives each push button of the dialog that has no mnemonic the first letter
// of its text that no other control there uses yet ("&Save", "&Discard",
// "&Cancel").
void GiveButtonsMnemonics(QWidget& dialog);
