#include "core/MenuNode.h"

#include <atomic>

namespace {
// Atomic so that menus changed on different threads never lose a change; the
// order of changes to different menus does not matter, so relaxed is enough.
std::atomic<std::uint64_t> g_menuShapeGeneration{0};
} // namespace

std::uint64_t MenuShapeGeneration() {
    return g_menuShapeGeneration.load(std::memory_order_relaxed);
}

void NoteMenuShapeChange() {
    g_menuShapeGeneration.fetch_add(1, std::memory_order_relaxed);
}
