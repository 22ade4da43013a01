// The French surface pass after the sentence walk, and the vowel-or-h test that the
// contraction, elision and agreement rules share.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// 0 when the word begins with a vowel or h, else 1. For a mark ('#', '&', '@' or the zero
// byte) the letter is the first of the inflection table's text of paradigm and slot; a
// literal or empty paradigm then counts as a consonant.
int BeginsWithConsonant(TranslationContext &context, char first, std::int16_t paradigm,
                        std::int16_t slot);

// The words English leaves implicit ("une fois", "non", the superlative's "le "), the comma
// dropped before a literal "et", a symbol moved behind the first part of the noun after it;
// then each item's alternatives are chosen (CleanUpItemGroups).
void AddImplicitWords(TranslationContext &context);

// Chooses among item i's alternatives before the surface text: the marks of the clause
// passes dropped, a verb's or an adjective's rendering in a construction of its own kept
// or dropped by its code, the transitive and intransitive marks resolved.
void CleanUpItemGroups(TranslationContext &context, int i);

// Adjective parts with a slot of 1 to 4 take the odd slot of their pair before a consonant
// and the even one before a vowel or h, by the word that follows them.
void ChooseAdjectiveSlots(TranslationContext &context);

// A dictionary part whose slot lies outside its class's forms, or whose form the inflection
// table lacks, takes its class's fallback slot; failing that it is written literally.
void SettleFormSlots(TranslationContext &context);

// Every '$' of an item whose code position 177 holds 0xDA or 0xC8 becomes that symbol.
void RestoreSymbolPlaceholders(TranslationContext &context);

// The chunk's items as French surface text: the contractions and elisions, then the
// adjective forms chosen by the next word.
void SynthesizeFrench(TranslationContext &context);

} // namespace efxlat
