// The MFC string array: a growable list of strings.
#pragma once

#include "platform/CArray.h"
#include "platform/CString.h"

class CStringArray : public CArray<CString> {
public:
    CStringArray() = default;
    CStringArray(std::initializer_list<CString> items) {
        for (const CString& item : items)
            Add(item);
    }
};
