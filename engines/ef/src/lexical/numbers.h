// Numbers in words and digits on the chunk's word list: a run of numeral words, multiplier
// nouns and digit tokens is read as one number (its value and kind), merged into its first
// item and rendered in French (cardinal words «vingt et un», «deux cents», ordinal words
// «vingt-cinquième», abbreviated ordinals «3e»); then the number's relation to its
// neighbours is settled: «a hundred», a multiplier noun after it, "five or so", "or more".
// The number mark (positions 20 to 25 of the CodeString) and the
// number form mark (position 172) are what the later rules read.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>
#include <string_view>

namespace efxlat {

inline constexpr int kCodeNumberMark = 20;
inline constexpr int kCodeNumberForm = 172;
inline constexpr int kCodeNumberJoin = 19;
inline constexpr int kCodeRangeStart = 170;

// Writes the number mark of item i ('h', the kind, the value least significant byte first);
// 1, or 0 when i is outside the list.
int SetNumberMark(TranslationContext &context, int i, std::int32_t value, char kind);
// 1 with the value and kind when item i carries a number mark of kind '0' to '5'; else 0 and
// the outputs are not written.
int GetNumberMark(const TranslationContext &context, int i, std::int32_t *value, char *kind);
// 1 when the whole text is decimal digits (the empty text too), with its value; 0 at the
// first other character, the value then holding the digits before it. A value past the
// 32-bit range stays at the largest one.
int ParseDigits(std::string_view text, std::int32_t *value);
// The value of one item from its surface (digits, "21st", "1,000") or its code's value
// letter; -1 with kind '0' when it has none.
std::int32_t ItemNumberValue(const TranslationContext &context, const char *surface,
                             const char *code, char *kind);
// Reads the items from i on as one number: its value (or -1), its kind and its last item.
std::int32_t ParseNumberRun(TranslationContext &context, int i, int *last, char *kind);
// Merges or marks the number that item i begins; 1 when it did.
int RecognizeNumeralGroup(TranslationContext &context, int i);
// The French rendering, number code and number mark of item i; nothing unless the value lies
// in 1..999999999.
void RenderNumber(TranslationContext &context, int i, std::int32_t value, char kind);
// The rules of the number's neighbours; the current position ends on the number's item.
void ApplyNumberContext(TranslationContext &context, int i, std::int32_t value, char kind);
// The number at *i and the noun after it: a joined number's adjective parts agree with its
// noun, digits take in a counting noun after them, a word of counting before the number or
// "top" takes it in, a noun that takes a number as a word of its own takes it in front; *i
// ends on the item that holds the number. 1 when items were merged or rewritten.
int AgreeNumberWithNoun(TranslationContext &context, int *i, std::int32_t value, char kind);
// Items i - 2 (a numeral), i - 1 (a noun that counts) and i (an adjective with a rendering
// marked for it) become one adjective item in the numeral; 1 when joined.
int MergeNumberNounAdjective(TranslationContext &context, int i);
// Form code 1 for the value 1, else 2.
std::int16_t NumberFormCode(std::int32_t value);
// 0 for a value outside 1..999999; else 1, and the value 1 makes item i «un».
int RenderOneAsUn(TranslationContext &context, int i, std::int32_t value);

} // namespace efxlat
