// Translation of a text with the engine of a direction: the text is cut into runs at
// carriage return, line feed and form feed (copied to the output as they are), each run goes
// to the engine in the DOS code page, and the engine's output comes back through
// OnEngineOutput and is collected as UTF-16.
#pragma once

#include "tralvex/engine_api.h"
#include "translator/directions.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace translator {

// Longest run one request carries: engines count source positions in signed 16 bits. A
// longer run goes to the engine in several requests, each ending after a sentence end or a
// blank when there is one in reach.
inline constexpr std::size_t kMaxRequestChars = 32767;

// The language whose tables convert the engine's input (Windows to DOS code page) and its
// output (DOS to Windows code page and UTF-16): Russian when either side is Russian, else the
// source or the target language.
std::uint32_t InputLanguage(std::uint32_t dirId) noexcept;
std::uint32_t OutputLanguage(std::uint32_t dirId) noexcept;

// The translation of the whole text (up to its first zero character, if any); "" for "".
std::u16string TranslateText(TranslationDirection &direction, std::u16string_view text);
// Translates one run without separators; its translation is appended to the direction's
// output buffer. A word (characters between blanks, without the punctuation at its ends)
// holding a character that the direction's code page cannot carry reaches the engine as a
// host tag, which the engine keeps in place as one word, and comes back unchanged and whole
// in the tag's place; the sentence around it is translated as one. A run longer than
// kMaxRequestChars is sent as several requests.
void TranslateRun(TranslationDirection &direction, const char16_t *run, std::size_t length);
// The run with each such word replaced by a host tag ("ZQYW", its number from 1, "P" and a
// code text) with a blank of its own on each side where anything but blanks stands there,
// besides the blanks the user wrote (the engine takes one blank on each side of a tag for the
// tag's own); the words in words, in order. The run unchanged when it has none.
std::u16string TagUncarriedWords(std::u16string_view run, std::uint32_t language,
                                 std::vector<std::u16string> &words);
// Puts each word in place of its tag in text, from position from on.
void RestoreTaggedWords(std::u16string &text, std::size_t from,
                        const std::vector<std::u16string> &words);
// Whether the character reaches the engine as itself through the tables of the language
// (UTF-16 to the Windows and on to the DOS code page, and back), or as the tables' near
// equivalent of a sign. A character that no table maps, or that would arrive as another
// letter, is not carried.
bool IsCarriedByCodePage(char16_t unit, std::uint32_t language) noexcept;
// The start of the first word at or after from that holds a character the language's code
// page does not carry, with its end in wordEnd; npos when there is none.
std::size_t FindUncarriedWord(std::u16string_view run, std::uint32_t language, std::size_t from,
                              std::size_t &wordEnd) noexcept;
// Where a run longer than kMaxRequestChars is cut: after the last blank that follows ".", "!"
// or "?" within the first kMaxRequestChars characters, else after the last blank there, else
// at kMaxRequestChars (never between the two halves of a surrogate pair).
std::size_t RequestCutPosition(std::u16string_view run) noexcept;
// The engine's callback: collects CB_OUTPUT_TEXT (its whole length; none when the length
// is not positive); answers CB_GET_OPTIONS in the Russian-English direction with 1 and the
// transliteration bit, and 0 to every other code and direction.
std::intptr_t OnEngineOutput(TranslateRequest *request, int code, std::intptr_t data,
                             std::intptr_t length);
// Appends length bytes of DOS-code-page text (up to a zero byte) as UTF-16 to the direction's
// output buffer.
void AppendOutputChunk(TranslationDirection &direction, const char *data, std::size_t length);

} // namespace translator
