// The nodes of a menu in the order of their link slots (depth-first
// pre-order: a button, then its items and theirs, then the next button), so
// that the host's reading and rewriting of every slot in turn takes time in
// proportion to the menu, not to its square.
//
// The table is made when a slot is first asked for and made again once the
// shape of any menu has changed since (MenuShapeGeneration()); changing a
// node's texts through the pointers it hands out changes no shape. Like the
// object that holds it, it is not for use from two threads at once.
#pragma once

#include "core/MenuItem.h"

#include <cstdint>
#include <vector>

// The number of link slots of a menu: its buttons and every node below them.
int CountLinkSlots(const CMenuItemArray& buttons);
// The number of nodes below `node`, the slots that follow its own.
int CountNodesBelow(const CMenuItem& node);

class MenuSlotTable {
public:
    // The node with the slot number `index` among `buttons` and everything
    // below them, or null when there is none.
    CMenuItem* Find(CMenuItemArray& buttons, int index);

private:
    void Build(CMenuItemArray& buttons);

    std::vector<CMenuItem*> m_nodes;
    const CMenuItemArray* m_buttons = nullptr; // the menu the table was made of
    std::uint64_t m_generation = 0;
};
