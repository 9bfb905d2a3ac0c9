// The warnings `import` and `publish` give about a bar's menu: the checks'
// findings that the page plainly gets wrong, as one line each.
#pragma once

#include "host/BarJson.h"

#include <string>
#include <vector>

// One line per finding, in menu order, for the bar's JSON form (as export
// prints it): an unknown icon, a button's own link or target that is not
// used, a doubled scheme, a blank in a web address, an e-mail link without
// an address, a local file that does not exist and an unknown special page.
std::vector<std::string> MenuWarnings(const BarJson& bar);
