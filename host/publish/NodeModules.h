// Where the host finds the pinned npm packages the set-up installs (jQuery,
// Font Awesome): the files it publishes and the icon font it draws with.
#pragma once

#include <filesystem>

// $LUMIVEX_NODE_MODULES when set, else the folder the build was configured with.
std::filesystem::path NodeModulesFolder();
