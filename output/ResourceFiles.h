// The module's own resources written out as files of a published page.
#pragma once

#include "platform/base/CString.h"

// Writes the module resource (name and type compared without regard to case)
// as a file of that name, in lower case, into the folder. Returns 1 when the
// file was written or there is no such resource, 0 when writing failed.
int WriteResourceFile(const CString& name, const CString& type, const CString& folder);
