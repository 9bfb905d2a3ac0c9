// The owning array the menu and the string lists are built on.
#include "platform/base/CStringArray.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<CString> Contents(const CStringArray& array) {
    return {array.begin(), array.end()};
}

TEST(CArrayEditing, GrowsShrinksAndAppendsAtTheCount) {
    CStringArray array = {u"a", u"b"};
    array.SetAtGrow(2, u"c"); // the index equal to the count appends
    EXPECT_EQ(Contents(array), (std::vector<CString>{u"a", u"b", u"c"}));
    array.SetAtGrow(5, u"f"); // beyond it, the gap is default-constructed
    EXPECT_EQ(Contents(array), (std::vector<CString>{u"a", u"b", u"c", u"", u"", u"f"}));
    array.SetSize(2);
    EXPECT_EQ(Contents(array), (std::vector<CString>{u"a", u"b"}));
    array.SetSize(-4);
    EXPECT_TRUE(array.IsEmpty());

    array.Add(u"x");
    array.InsertAt(0, u"w");
    array.Add(u"z");
    array.RemoveAt(1);
    EXPECT_EQ(Contents(array), (std::vector<CString>{u"w", u"z"}));
    array.SetAt(1, u"y");
    EXPECT_EQ(array.GetAt(1), u"y");
    array.RemoveAll();
    EXPECT_EQ(array.GetSize(), 0);
}

TEST(CArrayCopy, IsIndependentOfTheSource) {
    CStringArray source = {u"js|scripts", u"css|styles"};
    CStringArray copy = source;
    copy[0] = u"changed";
    EXPECT_EQ(source[0], u"js|scripts");
    EXPECT_FALSE(copy == source);
    copy[0] = u"js|scripts";
    EXPECT_TRUE(copy == source);
}

} // namespace
