// The manual beside the module: Lumivex.pdf in the module's folder.
#pragma once

#include "platform/CString.h"

// The module's path with every ".cvx64", then every ".cvx", then every
// ".ucvx" replaced by ".pdf", in that order, anywhere in the path.
CString HelpFilePathFor(const CString& modulePath);

// Opens the manual with the shell's open verb; the sheet stays open whatever
// the shell makes of it.
void OpenHelpFile();
