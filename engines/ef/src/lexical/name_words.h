// The tests and helpers the proper-name rules work with: whether an item is a name word, a
// Roman numeral, a name particle or a part of a rights notice, the names remembered within
// the chunk, and the capitalising of an item's translations.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// The proper-name mark at code position 5.
inline constexpr unsigned char kProperNameMark = 0x1C;
// The mark before an unknown word beginning with h that keeps the article before it whole.
inline constexpr unsigned char kNoElisionMark = 0xC8;

// 1 when item k exists and is marked a proper name, or is a capitalised word ('L') that the
// dictionary does not know or that is a name candidate ('&' at 2) whose noun feature 3 is
// not 'g', with a base form of at least 2 characters, none of "+-*/=" or digits, and no case
// change inside; else 0.
int IsNameWordAt(const TranslationContext &context, std::int16_t k);
// 0 for texts shorter than 2 characters and for "Mc" names; else 1 when a character from the
// third on is an ASCII lower-case letter and the second is not, or the other way round.
int HasInnerCaseChange(const TranslationContext &context, const char *text);
// 1 when item k's base form is made of the letters I, V, X and L only, is not one of those
// letters alone, and the current token is not a form of "ill"; else 0.
int IsRomanNumeralAt(const TranslationContext &context, std::int16_t k);
// "von", "de", "du" or "al" when the text is exactly that word, else null.
const char *NameParticle(const char *text);
// The number of consecutive items from k marked a proper name.
std::int16_t CountListedNames(const TranslationContext &context, std::int16_t k);
// 1 when item k's base form is "COPYRIGHT" in any case.
int IsRightsWord(const TranslationContext &context, std::int16_t k);
// 1 when the texts of item k's first translation joined by blanks are "(C)" in any case or
// exactly the sign itself.
int IsRightsSign(const TranslationContext &context, std::int16_t k);
// Stores the name and its rendering at the next index of the chunk's remembered names; 1.
int RememberName(TranslationContext &context, const char *name, const char *rendering,
                 std::int16_t paradigm, std::int16_t formCode);
// 1 and the rendering of the first remembered entry whose name is exactly the given one
// (rendering of at least 87 bytes), else 0.
int FindRememberedName(const TranslationContext &context, const char *name, char *rendering,
                       std::int16_t *paradigm, std::int16_t *formCode);
// For an item with case mark 'L' the first letter of every part of every rendering is
// upper-cased, for 'C' every part is.
void CapitaliseTranslations(TranslationContext &context, std::int16_t k);
// The text into out (at least 41 bytes), cut before its last-but-one character when that is
// an apostrophe ("Peter's" gives "Peter").
void CutPossessiveMark(const TranslationContext &context, std::int16_t k, const char *text,
                       char *out);
// The name word itself (its base form without a possessive "'s" or "s'") as a part's text
// (at least 87 bytes); a word the dictionary knows in neither case of its first letter, of
// at least 2 characters, is remembered with that text, the paradigm and the form code.
void RenderNameWord(TranslationContext &context, std::int16_t k, char *text, std::int16_t paradigm,
                    std::int16_t formCode);
// The same for a name given as text (the possessive already cut): the text as the part's text
// (at least 87 bytes), the name remembered when the dictionary knows it in neither case of its
// first letter and it has at least 2 characters.
void RenderNameText(TranslationContext &context, const char *name, char *text,
                    std::int16_t paradigm, std::int16_t formCode);
// The n items from first become one name item: one rendering whose parts are the words in
// order (listed names with their own first part, Roman numerals and particles as written,
// other words rendered as names), the recognised-name code unless the first was marked a
// proper name, no case mark; the other items are removed. Nothing happens when the run
// passes the end of the list or would give an item of more than five parts.
void MergeNameRun(TranslationContext &context, std::int16_t first, std::int16_t n);
// MergeNameRun when every one of the n items is a name word; 1 when merged.
int MergeNameWordsIfNames(TranslationContext &context, std::int16_t first, std::int16_t n);
// The name runs that begin at the current item: four or three name words, a name and its
// Roman numeral (one or two name words before it), two names joined by "and", and a first
// name, a particle and a surname. Each run becomes one item (for two names, one item each,
// the driver's position moved to the second); a joined run is then still read for "Lord"
// before a listed name and a noun of address before a title (RecognizeLordAndAddress), and
// by no other rule. Without a run, the other name rules (RecognizeNamedItem) run on the item.
// 1 when the current item was taken.
int RecognizeNames(TranslationContext &context);
// The hook of the name rules: the value, and nothing else.
std::int32_t NameHook(TranslationContext &context, std::int32_t value);

} // namespace efxlat
