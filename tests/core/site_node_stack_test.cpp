// The stack of open site nodes: runs moved off its top come out whole and in
// order across its chunks, long or short, and what stays below is untouched,
// whether the chunks a long run left were freed or not.
#include "core/SiteNodeStack.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Stand-ins for nodes: the stack only keeps and hands back the pointers.
CSiteNode* Node(std::size_t i) {
    return reinterpret_cast<CSiteNode*>(static_cast<std::uintptr_t>(i + 1) * 8); // NOLINT
}

TEST(SiteNodeStack, RunsMovedOffTheTopComeOutInOrderAndLeaveTheRestAsItWas) {
    struct Case {
        std::size_t below; // nodes that stay
        std::size_t run;   // nodes moved off the top
    };
    // Within a chunk, from a chunk's start, across one and many chunk
    // boundaries, and runs long enough to free the chunks they leave.
    const Case cases[] = {{0, 1},     {5, 3},     {4096, 1},     {4095, 2},   {4000, 9000},
                          {0, 65536}, {1, 70000}, {4096, 65536}, {10, 200000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.below << " + " << c.run);
        SiteNodeStack stack;
        for (std::size_t i = 0; i < c.below + c.run; ++i)
            stack.push_back(Node(i));
        std::vector<CSiteNode*> moved(c.run);
        stack.MoveTopTo(c.run, moved.data());
        ASSERT_EQ(stack.size(), c.below);
        for (std::size_t i = 0; i < c.run; ++i)
            ASSERT_EQ(moved[i], Node(c.below + i)) << i;
        // The stack grows again over what was moved, and the nodes below
        // come out as they went in.
        for (std::size_t i = 0; i < 5000; ++i)
            stack.push_back(Node(1000000 + i));
        std::vector<CSiteNode*> all(stack.size());
        stack.MoveTopTo(stack.size(), all.data());
        for (std::size_t i = 0; i < c.below; ++i)
            ASSERT_EQ(all[i], Node(i)) << i;
        for (std::size_t i = 0; i < 5000; ++i)
            ASSERT_EQ(all[c.below + i], Node(1000000 + i)) << i;
        EXPECT_EQ(stack.size(), 0U);
    }
}

} // namespace
