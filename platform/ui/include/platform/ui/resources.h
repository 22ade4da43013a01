// The program's resources: texts by resource number (messages, the prompts
// and tool tips of commands "prompt\ntip") and icons.
#pragma once

#include "platform/export.h"

#include <string>

class QIcon;

namespace platform::ui {

TV_EXPORT void SetResourceString(unsigned id, const std::u16string &text);
// Empty when the id has no string.
TV_EXPORT std::u16string LoadResourceString(unsigned id);
// Icons by resource number, given as pictures in the XPM text form (the rows of the picture
// as C strings, which stay valid for the program's run).
TV_EXPORT void SetResourceIcon(unsigned id, const char *const *xpm);
// A null icon when the id has none.
TV_EXPORT QIcon LoadResourceIcon(unsigned id);
// The tool tip of a command: the part of its string after the first "\n".
TV_EXPORT std::u16string CommandToolTip(unsigned id);

} // namespace platform::ui
