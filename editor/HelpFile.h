// The manual beside the module: Lumivex.pdf in the module's folder.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/WindowDefs.h"

// The module's path with the extension of its file name, ".cvx64", ".cvx"
// or ".ucvx", replaced by ".pdf"; the folders keep their names, whatever
// they are called. Any other path is returned as it is.
CString HelpFilePathFor(const CString& modulePath);

// Opens the manual with the shell's open verb; the sheet stays open whatever
// the shell makes of it.
void OpenHelpFile();

// What a property page does with a notification before its base class: the
// sheet's Help (PSN_HELP, whose header `lParam` carries) opens the manual.
void OpenHelpFileOnHelpNotification(LPARAM lParam);
