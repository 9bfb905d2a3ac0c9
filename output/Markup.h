// The bar's published markup and the hrefs of its links.
#pragma once

#include "core/BarSettings.h"

// The markup of the bar: the Bootstrap 3 navbar pattern scoped by "$ID$".
CString BarMarkup(CBarSettings& bar);

// The href of a stored link: a local file becomes an address beside the page,
// in the publish sub-folder of its extension.
CString RealUrl(CBarSettings& bar, const char16_t* link);
