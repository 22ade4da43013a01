// The system clipboard, for Unicode text. The programs' text breaks its lines
// with "\r\n"; the desktop's clipboard holds "\n" breaks, so text is stored
// with "\n" (for "\r\n" and for a lone "\r") and read back with "\r\n".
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
