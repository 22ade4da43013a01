// The translator's fixed message texts and the message box that reports a translation
// module that cannot be started.
#pragma once

#include "platform/win_types.h"

#include <string_view>

namespace translator {

inline constexpr std::u16string_view kMessageCaption = u"Vidizi TRALVEX";
inline constexpr std::u16string_view kInitErrorText =
    u"Error initializing translation module.\nMay be program memory is low.";

// Shows kInitErrorText with one OK button: a direction or template that could not be started,
// or no direction at all.
void ShowInitError(platform::HWND owner = nullptr);

} // namespace translator
