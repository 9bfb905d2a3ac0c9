// The publish sub-folder table the host hands over: "extension|sub-folder"
// entries that say where the files of each extension go.
#pragma once

#include "core/BarSettings.h"

// The sub-folder for the extension of `fileName` ("" when none is given).
// Lowers the table's entries in place (the bar's own copy of the host's).
CString PublishSubFolder(CBarSettings& bar, const char16_t* fileName);

// Makes sure the sub-folder for `fileName` exists below `folder` and returns
// it with a trailing separator ("" for the publish folder itself).
CString PreparePublishSubFolder(CBarSettings& bar, const char16_t* folder,
                                const char16_t* fileName);
