// Marks what the module makes visible to the host; everything else stays hidden.
#pragma once

#define LVX_EXPORT __attribute__((visibility("default")))
