// What a user would want to hear about a bar's menu before trusting its page:
// settings that are stored but never show, named by the button or item.
#pragma once

#include "host/BarJson.h"

#include <string>
#include <vector>

// One line per finding, in menu order, for the bar's JSON form (as export
// prints it):
// - an icon name the icon table does not hold (such as "fa-phone": names are
//   written without "fa-"), on a button or one of its items;
// - a button whose own link or target is set although it does not have
//   exactly one item: a button links through its single item.
std::vector<std::string> MenuWarnings(const BarJson& bar);
