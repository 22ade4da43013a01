// Government and complement frames: whether a verb, participle, noun, adverb or adjective
// takes the preposition after it, an infinitive complement (direct, or after the prepositions
// d and a) or an attribute. The dictionary states each as one code character of a reading
// block; these tests decode it. Pure tests on the word list: 1 or 0, never a change.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// Eight rows of nine bytes: a preposition letter, then the government codes that govern it,
// NUL-filled. A code outside a row governs nothing by that row.
inline constexpr int kGovernmentRowCount = 8;
extern const unsigned char GovernmentRows[kGovernmentRowCount][9];

// The letter that names a participle which also governs the prepositions d and e.
inline constexpr unsigned char kParticipleLetter = 19;

// 1 when the reading of the letter ('v', 'e', 'n', 'd', 'a' or 19) of the Term at the
// position governs the preposition: with direct 0, complement is the position of the
// preposition item; with direct 1, it is the preposition letter itself.
int GovernsComplement(TranslationContext &context, std::int16_t position, unsigned char letter,
                      std::int16_t complement, std::int16_t direct);
// The code test alone, without the participle shortcuts.
int MatchGovernmentCode(TranslationContext &context, std::int16_t position, unsigned char letter,
                        std::int16_t complement, std::int16_t direct);
// GovernsComplement for the next item when it lies below the count and has a p reading.
int GovernsNextP(TranslationContext &context, std::int16_t position, unsigned char letter);
// 1 when the infinitive frame of the reading ('v', 'e', 'n' or 'a') accepts the infinitive at
// complementPosition (0: searched after the position), directly or after the preposition d
// or a; ignoreObject 1 lets a noun or pronoun stand between.
int CheckComplementFrame(TranslationContext &context, std::int16_t position, unsigned char letter,
                         std::int16_t complementPosition, std::int16_t ignoreObject);
// 1 when the v or e reading takes the attribute after it: kind 'a' or 'e' an adjective or a
// participle, kind 'n' a noun group.
int AcceptsAttribute(TranslationContext &context, std::int16_t position, unsigned char letter,
                     unsigned char kind);

} // namespace fexlat
