// The MFC string array: a growable list of strings.
#pragma once

#include "platform/base/CArray.h"
#include "platform/base/CString.h"

class CStringArray : public CArray<CString> {
public:
    CStringArray() = default;
    CStringArray(std::initializer_list<CString> items) {
        for (const CString& item : items)
            Add(item);
    }
};
