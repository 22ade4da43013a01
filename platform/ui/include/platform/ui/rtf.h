// Rich Text Format as the rich-ink control reads and writes it: the text of a document
// without its formatting.
#pragma once

#include "platform/export.h"
#include "platform/win_types.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform::ui {

// The text of an RTF document: paragraphs and line breaks become "\r\n", tabs '\t'; font,
// colour and style tables, pictures, objects and other destinations are skipped. 8-bit text
// (also \'hh) is read in the code page of its font's character set, else of \ansicpg, else
// in ansiCodePage; \uN gives the character N and skips the \ucN fallback characters after it.
// Damaged input is read as far as it can be (an unbalanced or unclosed group, a truncated
// escape, \bin data past the end); nothing is read past the input. Nothing when the bytes do
// not start with "{\rtf".
TV_EXPORT std::optional<std::u16string> ReadRtf(std::string_view bytes, UINT ansiCodePage);

// A 7-bit RTF document of the text: "\r\n", a lone '\r' and a lone '\n' become one \par,
// characters outside printable ASCII are written as \uN with '?' as the fallback.
TV_EXPORT std::string WriteRtf(std::u16string_view text);

} // namespace platform::ui
