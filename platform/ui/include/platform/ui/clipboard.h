// The system clipboard, for Unicode text.
#pragma once

#include "platform/export.h"

#include <string>

namespace platform::ui {

TV_EXPORT bool HasClipboardText();
// Empty when the clipboard holds no text.
TV_EXPORT std::u16string GetClipboardText();
TV_EXPORT void SetClipboardText(const std::u16string &text);
TV_EXPORT void EmptyClipboard();

} // namespace platform::ui
