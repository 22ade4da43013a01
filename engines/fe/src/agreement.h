// The agreement checker: the code letters in which a French word's CodeString states its
// gender, number and person, the tables that decode them into bit sets, and the tests and
// rewrites the homonym rules ask of two words that might belong together.
//
// Bit sets: number 1 singular, 2 plural, 3 either; gender 1 masculine, 2 feminine, 3 either;
// person 1 first, 2 second, 4 third, 7 any. Every operation reads the Term at a 1-based
// position of the chunk's word list through the reading layer; a position without a Term
// reads as a word without readings (every test with it fails, nothing is written).
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The gender/number letters of n, a, e, s and t readings.
inline constexpr char kGenderNumberLetters[] = "abcd7fmnwylz";

// The agreement of the first word (read as letter1) with the second (read as letter2):
// mode 1 the common gender bits, mode 2 the common number bits, any other mode 1 when
// gender, number and person all have common bits, else 0. When second is 1 to 3 the first
// word is given as bit sets instead: first the gender set, second the number set.
std::int16_t CheckAgreement(TranslationContext &context, std::int16_t first, std::int16_t second,
                            std::int16_t position2, unsigned char letter2, std::int16_t mode);

// Keeps or drops the gender- and number-bound English variants of the Term and its partner
// and writes their common gender/number letter. With numberBits 0, partnerOrGender is the
// partner's position; otherwise it is the partner's gender set and numberBits its number set.
void SelectVariantsByGenderNumber(TranslationContext &context, std::int16_t position,
                                  std::int16_t partnerOrGender, std::int16_t numberBits);

// Narrows the caller's gender and number sets by the Term's readings: 1 when both stay
// non-empty (both narrowed), else 0 (both unchanged).
std::int16_t GetGenderNumberBits(TranslationContext &context, std::int16_t &gender,
                                 std::int16_t &number, std::int16_t position);

// 1 when the Term read as the letter and the verb at verbPosition share person and number.
std::int16_t GetPersonNumberBits(TranslationContext &context, std::int16_t position,
                                 unsigned char letter, std::int16_t verbPosition);
// The same with the subject read by its first reading of m, n, t, a or e, v.
std::int16_t CheckSubjectVerbAgreement(TranslationContext &context, std::int16_t subject,
                                       std::int16_t verb);

// Rewrites the gender/number letter at code[3] for the number set (1..3), keeping its gender;
// a code[3] that is no gender/number letter, or a number outside 1..3, is left as it is.
void SetCodeNumber(TranslationContext &context, std::int16_t position, std::int16_t number);

// 1 when the reading of the letter (0: any of n, a, e, t, m) can be plural, or (n, a, t, m)
// singular.
std::int16_t CanBePlural(TranslationContext &context, std::int16_t position, unsigned char letter);
std::int16_t CanBeSingular(TranslationContext &context, std::int16_t position,
                           unsigned char letter);

// Rewrite the gender/number letter of the reading of the letter: to either number, or to
// the singular.
void NeutralizeNumber(TranslationContext &context, std::int16_t position, unsigned char letter);
void MakeCodeSingular(TranslationContext &context, std::int16_t position, unsigned char letter);

// 1 when the verb forms of both Terms have the same person and number.
std::int16_t AreVerbFormsCompatible(TranslationContext &context, std::int16_t position1,
                                    std::int16_t position2);
// Writes to code[3] of both Terms the verb form code that both verb forms can be; nothing
// when there is none.
void UnifyVerbFormCodes(TranslationContext &context, std::int16_t position1,
                        std::int16_t position2);

// 1 when the verb forms (v feature 0) of both Terms share a tense: the present, the
// imperfect, the past historic, the future, the conditional or the subjunctive. A form code
// that two tenses share («parle», «parlions») goes with either. The flag asks for no further
// sets: the callers compare tenses only.
std::int16_t SameVerbFormGroup(TranslationContext &context, std::int16_t position1,
                               std::int16_t position2, std::int16_t flag);

} // namespace fexlat
