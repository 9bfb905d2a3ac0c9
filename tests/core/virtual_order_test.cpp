// The serializable classes keep the virtual operations of the class library's
// root object in its order: GetRuntimeClass, the destructor (two entries),
// Serialize, then the validity check and the dump, which have no caller but
// hold their places. Under the Itanium C++ ABI a pointer to a virtual member
// function holds one plus the byte offset of its entry in the virtual table.
#include "core/MenuBarItem.h"
#include "core/MenuItem.h"
#include "platform/base/CObject.h"

#include <cstddef>
#include <cstring>
#include <gtest/gtest.h>

namespace {

template <class Member> std::ptrdiff_t VirtualEntryOf(Member member) {
    static_assert(sizeof(Member) == 2 * sizeof(std::ptrdiff_t));
    std::ptrdiff_t words[2];
    std::memcpy(words, &member, sizeof words);
    EXPECT_EQ(words[0] & 1, 1) << "not a virtual operation";
    return (words[0] - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}

template <class Class> void ExpectTheRootObjectsOrder() {
    EXPECT_EQ(VirtualEntryOf(&Class::GetRuntimeClass), 0);
    EXPECT_EQ(VirtualEntryOf(&Class::Serialize), 3);
    EXPECT_EQ(VirtualEntryOf(&Class::AssertValid), 4);
    EXPECT_EQ(VirtualEntryOf(&Class::Dump), 5);
}

TEST(VirtualOrder, TheSerializableClassesKeepTheRootObjectsOrder) {
    {
        SCOPED_TRACE("CObject");
        ExpectTheRootObjectsOrder<CObject>();
    }
    {
        SCOPED_TRACE("CMenuItem");
        ExpectTheRootObjectsOrder<CMenuItem>();
    }
    {
        SCOPED_TRACE("CMenuBarItem");
        ExpectTheRootObjectsOrder<CMenuBarItem>();
    }
}

} // namespace
