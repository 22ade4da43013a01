// The translator's fixed message texts, the message box that reports a translation module
// that cannot be started, and the line on standard error that names why.
#pragma once

#include "platform/win_types.h"

#include <string>
#include <string_view>

namespace translator {

inline constexpr std::u16string_view kMessageCaption = u"Vidizi TRALVEX";
inline constexpr std::u16string_view kInitErrorText =
    u"Error initializing translation module.\nMay be program memory is low.";

// Notes why a direction, its template or the direction list could not be started: the cause
// and the file or registry key it concerns, as one line of UTF-8. A later note replaces an
// earlier one; the next report writes it.
void NoteInitFailure(std::string cause);
// The cause noted last ("" when none is waiting).
const std::string &PendingInitFailure();
// Writes the noted cause as one line "PTRALVEX: <cause>" to standard error and forgets it.
void ReportInitFailure();
// kInitErrorText, followed after an empty line by the cause noted last (when one is waiting).
std::u16string InitErrorText();
// Shows InitErrorText with one OK button (a direction or template that could not be started,
// or no direction at all), then reports the cause on standard error.
void ShowInitError(platform::HWND owner = nullptr);

// A UTF-16 name (a file, a key) as UTF-8 for such a line.
std::string Utf8Name(std::u16string_view name);

} // namespace translator
