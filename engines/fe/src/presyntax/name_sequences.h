// Proper names of several words: the scan that recognises a run of name words with their
// particles («Jean de la Fontaine», «Ludwig van Beethoven», «Louis XIV»), its item tests, and
// the merge that joins a span of items into one name Term translated by its own spelling.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fexlat {

struct TranslationContext;

// 1 when a name was joined at item `start`.
int ScanNameSequence(TranslationContext &context, std::int16_t start);
// Items first..first+count-1 become item `first`.
void MergeNameSpan(TranslationContext &context, std::int16_t first, std::int16_t count);
// Part `part` (from 0) of the item's first variant takes the English name paradigm.
void SetNameHeadParadigm(TranslationContext &context, std::int16_t item, std::int16_t part);
// The number of consecutive known names or name candidates from item k on.
std::int16_t CountNameRun(TranslationContext &context, std::int16_t k);

bool IsKnownName(TranslationContext &context, std::int16_t k);
bool IsNameCandidate(TranslationContext &context, std::int16_t k);
bool HasMixedCase(const char *text);
bool IsRomanNumeral(TranslationContext &context, std::int16_t k);
// The row of the particle table that the item's source text matches, -1 for none.
int MatchNameParticle(TranslationContext &context, std::int16_t k);
bool EqualIgnoreCase(const TranslationContext &context, const char *a, const char *b);

// The English name paradigm: the noun base + 21, form code 1.
std::int16_t NameParadigm();

// Further operations of the name family. Items outside the list are left alone.
// The first character and every character after a blank in upper case; returns the text.
char *UpperCaseWordInitials(const TranslationContext &context, char *text);
// The noun reading when the item has one, else its name rendering.
void RenderNameOrKeepNoun(TranslationContext &context, std::int16_t k);
// Items first..first+count-1 become one name item that keeps the translations of the known
// names among them and writes the others as they are spelt.
void MergeNameSpanKeepingNames(TranslationContext &context, std::int16_t first, std::int16_t count);
// The same when every item is a name of the kind the name says; 1 when merged, else 0.
int MergeIfNameSpanLoose(TranslationContext &context, std::int16_t first, std::int16_t count);
int MergeIfNameSpan(TranslationContext &context, std::int16_t first, std::int16_t count);
int MergeIfKnownNames(TranslationContext &context, std::int16_t first, std::int16_t count);
std::int16_t CountNameRunLoose(TranslationContext &context, std::int16_t k);
std::int16_t CountKnownNames(TranslationContext &context, std::int16_t k);
// The text's transliteration (at most 86 characters of it) into out, which holds size bytes.
void TransliterateText(const char *text, char *out, std::size_t size);

} // namespace fexlat
