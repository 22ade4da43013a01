// The installed fonts, as the options dialogs list them.
#pragma once

#include "platform/export.h"

#include <string>
#include <vector>

namespace platform::ui {

// Face names of all installed font families.
TV_EXPORT std::vector<std::u16string> EnumFontFamilies();
// How many fonts (styles) the family has; 0 when there is no such family.
TV_EXPORT int EnumFontsOfFamily(const std::u16string &faceName);
// The installed family that text asked for in the face is drawn with: the face itself when it
// is installed, else the one the system's font matching puts in its place.
TV_EXPORT std::u16string ResolvedFontFamily(const std::u16string &faceName);

} // namespace platform::ui
