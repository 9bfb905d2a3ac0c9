// What tests put in place of something the system would do (run a modal
// window, flush a file): the hook goes into the slot the code reads for as
// long as the object lives, and the one installed before comes back after.
#pragma once

#include <utility>

template <class Hook> class ScopedHook {
public:
    ScopedHook(Hook& slot, Hook hook)
        : m_slot(slot), m_previous(std::exchange(slot, std::move(hook))) {}
    ~ScopedHook() { m_slot = std::move(m_previous); }
    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;

private:
    Hook& m_slot;
    Hook m_previous;
};
