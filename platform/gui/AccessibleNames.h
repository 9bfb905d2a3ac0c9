// Names for screen readers of widgets the host makes itself.
#pragma once

class QComboBox;
class QString;

// A drop-down that screen readers read by `name` (its label's text, say),
// with its current entry as its value and its list as its child. Qt's own
// drop-down is read by its current entry on Linux, whatever its name.
void ReadComboBoxByItsName(QComboBox& combo, const QString& name);
