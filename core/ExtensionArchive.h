// The bar's settings in the project archive: stored after the archive
// version, loaded by the version they were stored with.
#pragma once

#include "core/BarSettings.h"

class CArchive;

// Stores the settings into a storing archive, or loads them from a loading one.
// A load that ends early or meets bad data raises the archive's exception and
// keeps what it read.
void SerializeSettings(CBarSettings& bar, CArchive& ar);
