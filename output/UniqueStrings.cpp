/*
 * Searches the whole list before appending, so earlier names keep their order.
 */
#include "output/UniqueStrings.h"

void AddUniqueString(CStringArray& array, const CString& text) {
    for (const CString& element : array) {
        if (element == text)
            return;
    }
    array.Add(text);
}
