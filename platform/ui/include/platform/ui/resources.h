// The program's resources: texts by resource number (messages, the prompts
// and tool tips of commands "prompt\ntip"); icons are in icon.h.
#pragma once

#include "platform/export.h"
#include "platform/ui/icon.h"

#include <string>

namespace platform::ui {

TV_EXPORT void SetResourceString(unsigned id, const std::u16string &text);
// Empty when the id has no string.
TV_EXPORT std::u16string LoadResourceString(unsigned id);
// The tool tip of a command: the part of its string after the first "\n".
TV_EXPORT std::u16string CommandToolTip(unsigned id);

} // namespace platform::ui
