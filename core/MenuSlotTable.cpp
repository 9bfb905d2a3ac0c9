#include "core/MenuSlotTable.h"

#include <utility>

// Counting reads the menu through const access, which keeps the table of slots.
int CountNodesBelow(const CMenuItem& node) {
    int count = node.m_aItems.GetSize();
    for (const CMenuItem& item : node.m_aItems)
        count += CountNodesBelow(item);
    return count;
}

int CountLinkSlots(const CMenuItemArray& buttons) {
    int count = buttons.GetSize();
    for (const CMenuItem& button : buttons)
        count += CountNodesBelow(button);
    return count;
}

CMenuItem* MenuSlotTable::Find(CMenuItemArray& buttons, int index) {
    if (m_buttons != &buttons || m_generation != MenuShapeGeneration())
        Build(buttons);
    if (index < 0 || static_cast<std::size_t>(index) >= m_nodes.size())
        return nullptr;
    return m_nodes[static_cast<std::size_t>(index)];
}

void MenuSlotTable::Build(CMenuItemArray& buttons) {
    m_nodes.clear();
    m_buttons = &buttons;
    m_generation = MenuShapeGeneration();
    // The walk keeps its own stack, so a menu of any depth is numbered
    // without deep recursion. It reads through const access, which counts no
    // change; the nodes are the caller's to change, as `buttons` is.
    struct Level {
        const CMenuItemArray* list;
        int next;
    };
    std::vector<Level> stack{{&std::as_const(buttons), 0}};
    while (!stack.empty()) {
        Level& level = stack.back();
        if (level.next == level.list->GetSize()) {
            stack.pop_back();
            continue;
        }
        const CMenuItem& node = (*level.list)[level.next++];
        m_nodes.push_back(const_cast<CMenuItem*>(&node));
        if (!node.m_aItems.IsEmpty())
            stack.push_back({&node.m_aItems, 0});
    }
}
