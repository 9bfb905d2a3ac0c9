// The buttons beside a list that act on its selection (Edit, Remove, Move Up,
// Move Down), enabled only while they can act.
#pragma once

#include <span>
#include <utility>

class CWnd;

// Enables or disables each of `dialog`'s buttons by its id and state. A
// button that was just pressed and can no longer act (Move Up on the row now
// first, Remove on the last row) hands the keys to `list` rather than to
// whichever control comes next.
void EnableListButtons(CWnd& dialog, std::span<const std::pair<int, bool>> states, CWnd& list);
