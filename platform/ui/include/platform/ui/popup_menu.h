// Pop-up menus beyond CMenu's own calls: graying an item, and a choice that tests set in place
// of the user's, so that TrackPopupMenu returns at once with the scripted command.
#pragma once

#include "platform/export.h"
#include "platform/ui/menu.h"

#include <functional>

namespace platform::ui {

inline constexpr unsigned kMfEnabled = 0x0000;

// Enables (kMfEnabled) or grays (kMfGrayed) the item with the id; false when the menu has no
// such item.
TV_EXPORT bool EnableMenuItem(CMenu &menu, unsigned id, unsigned flags);

// Called by TrackPopupMenu with the menu, its flags and the point instead of showing it; the
// id it returns is the choice (0 for none).
using PopupMenuChooser = std::function<unsigned(CMenu &menu, unsigned flags, int x, int y)>;
// Sets the chooser for this process (an empty one lets the user choose again).
TV_EXPORT void SetPopupMenuChooser(PopupMenuChooser chooser);
TV_EXPORT const PopupMenuChooser &CurrentPopupMenuChooser();

} // namespace platform::ui
