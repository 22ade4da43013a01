// Words the dictionary does not know (class letter '0'), read from their endings: a verb
// reading by person, tense and number, and a noun reading by number and gender. Also the wide
// strings that the rules make from the engine's 8-bit text.
#pragma once

#include "feframework/word_items.h"

#include "vocab32/wide_string.h"

#include <cstdint>
#include <string_view>

namespace fexlat {

struct TranslationContext;

// Engine text (code page 850) as a wide string, through ALPHAKIT's French tables; an empty
// or null text gives the empty string.
vocab32::CWideString WideFromEngineText(const char *text);
void AssignWideFromEngineText(vocab32::CWideString &wide, const char *text);
// 1 when the character (not 0) occurs in the set.
int WideSetHasChar(const vocab32::CWideString &set, char16_t c);

// What an ending tells of a word: person, tense, number (0 none, 1 singular, 2 plural),
// gender (0 none, 1 masculine, 2 feminine, 3 either) and form kind (3 finite, 2 past
// participle, 1 present participle, 0 infinitive), and the position 4 that a few endings set
// with class letter 'x' ('\0': none); for a noun reading the mark of its block.
struct EndingReading {
    std::int8_t person = 0;
    std::int8_t tense = 0;
    std::int8_t number = 0;
    std::int8_t gender = 0;
    std::int8_t formKind = 0;
    char position4 = 0;
    char mark = '0';
};
// The verb reading of the first ending of the list that ends the word; false for none.
bool ReadVerbEnding(std::string_view word, EndingReading &reading);
// The noun reading's number, gender and mark (a word of no ending: singular, either gender).
EndingReading ReadNounEnding(std::string_view word);

// A Term of class letter '0' gets a verb reading from its ending; any other Term, or an
// ending of none of the lists, is left as it is.
void GuessUnknownByEnding(TranslationContext &context, feframework::Term &term);
// Writes a noun reading block whose number and gender come from the ending, and the class
// pair that holds it.
void GuessPluralByEnding(TranslationContext &context, feframework::Term &term);

} // namespace fexlat
