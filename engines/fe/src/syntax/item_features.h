// The grammatical features of an item read from the inflection letters of its CodeString
// (number, person, gender, tense class, form kind, auxiliary class), the inflection letter
// computed back from features, and the auxiliary-class writer of a group. Items are 1-based
// positions of existing Terms; the letter is the inflection character to interpret, usually
// code[3] of the item itself.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// Numbers: 0 none, 1 singular, 2 plural, 3 either.
std::int16_t GetItemNumber(TranslationContext &context, std::int16_t item, unsigned char letter);
// Persons: 0 none, 1, 2, 4 (third), 12 first or second singular, 13 first or third singular,
// 14 any.
std::int16_t GetItemPerson(TranslationContext &context, std::int16_t item, unsigned char letter);
// Genders: 0 class not covered, 1 masculine, 2 feminine, 3 either or not stated.
std::int16_t GetItemGender(TranslationContext &context, std::int16_t item, unsigned char letter);
// Tense classes: 0 none, 1 present, 2 future, 3 imperfect, 4 simple past, 5 conditional,
// 6 present subjunctive, 7 present indicative or subjunctive, 9 imperfect or present
// subjunctive, 10 present or simple past.
std::int16_t GetVerbTense(TranslationContext &context, std::int16_t item, unsigned char letter);
// Form kinds: -1 not a verb, 0 infinitive, 1 present participle, 2 past participle,
// 3 finite, 4 class g.
std::int16_t GetVerbFormKind(TranslationContext &context, std::int16_t item, unsigned char letter);
// Auxiliary classes: -1 not a verb, 0 none, 1 'S'/'s' at code[25], 2 'p' there or a past
// participle.
std::int16_t GetAuxiliaryClass(TranslationContext &context, std::int16_t item);

// The inflection letter of the features for the table that the English word class value
// selects (noun, adjective, special-adjective for pronouns, verb); '0' when none applies.
unsigned char ComputeInflectionCode(TranslationContext &context, std::int16_t wordClass,
                                    std::int16_t number, std::int16_t gender, std::int16_t person,
                                    std::int16_t tense, std::int16_t formKind);
// Writes 's' (class 1) or 'p' (class 2) at code[25] of the group's end item.
void SetGroupAuxiliaryClass(TranslationContext &context, std::int16_t group,
                            std::int16_t auxiliaryClass);
// The tense class two tense classes have in common, 0 when none.
std::int16_t MatchTenseClasses(std::int16_t t, std::int16_t u);

} // namespace fexlat
