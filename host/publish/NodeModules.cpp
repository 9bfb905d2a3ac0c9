/*
 * Looks up the packages folder afresh on each call, environment before build setting.
 */
#include "host/publish/NodeModules.h"

#include <cstdlib>

std::filesystem::path NodeModulesFolder() {
    // An empty variable counts as unset.
    if (const char* folder = std::getenv("LUMIVEX_NODE_MODULES"); folder && *folder)
        return folder;
    return LUMIVEX_NODE_MODULES;
}
