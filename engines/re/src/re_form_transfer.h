// The steps of the English form transfer of an analysed Russian word: the
// verb tenses and auxiliaries, the CodeString maps the adjective and
// participle transfers share, and the adjective, participle and negation
// steps. The entry points the morphology calls are in re_recognizers.h.
#pragma once

#include "re_context.h"

#include "rupair/word_list.h"

#include "platform/oem_literal.h"

#include <cstdint>

namespace rexlat {

// English paradigm offsets from bound 17 and the fixed texts of the transfer.
inline constexpr std::int16_t kBeOffset = 70;
inline constexpr std::int16_t kHaveOffset = 30;
inline constexpr char kHaveStem[] = "ha";
// Russian participle paradigms, as offsets from bound 13.
inline constexpr std::int16_t kSParticipleOffset = 90;
inline constexpr std::int16_t kEParticipleOffset1 = 94;
inline constexpr std::int16_t kEParticipleOffset2 = 97;
// The reading marker of an adverb form, and the form flag of reflexive readings.
inline constexpr char kAdverbMark = '$';
inline constexpr std::int16_t kReflexiveFormLow = 1000;
inline constexpr std::int16_t kReflexiveFormHigh = 2000;
// The Russian word for "more" that a comparative gets in front.
inline constexpr auto kMoreWord = platform::oem866("более");

// The paradigm of "be" (bound 17 + 70).
std::int16_t BeParadigm();
// bound 17 < p <= bound 17 + bound 5.
bool IsEnglishVerbParadigm(std::int16_t paradigm);
// The node of the current word (wordIndex); null outside the list.
rupair::WordNode *CurrentNode(TranslationContext &context);

// Tense steps of the verb transfer for the current word; pos is the start of
// its verb block.
void TransferFirstSecondSingular(TranslationContext &context, std::int16_t active,
                                 std::int16_t pos);
void TransferImperfectiveForm(TranslationContext &context, std::int16_t pos);
void TransferImperfectivePassive(TranslationContext &context, std::int16_t pos);
void TransferPerfectiveForm(TranslationContext &context, std::int16_t pos);
void TransferPerfectivePassive(TranslationContext &context, std::int16_t pos);

// The first English verb variant of every reading of the current word gets the
// form code (plus 1000 when its code was flagged).
void SetVerbForm(TranslationContext &context, std::int16_t form);
// Adds the variant to the first reading of the current word that starts with
// an English verb or the fixed text "been", on that reading of word; inFront
// 1 puts it first, 0 appends it.
void AddAuxiliaryToVerbReading(TranslationContext &context, std::int16_t word,
                               std::int16_t paradigm, std::int16_t form, const char *text,
                               std::int16_t inFront);

// The verb block of word: kind 1 active, 2 reflexive with an active
// translation, 3 passive.
void SetVerbBlockCodes(TranslationContext &context, std::int16_t word, std::int16_t kind,
                       std::int16_t pos);
// The government letter at pos + k - 1 (k 7 or 5) of the current word into a
// case digit at pos + 6 and a preposition letter at pos + 9.
void MapGovernmentCode(TranslationContext &context, std::int16_t k, std::int16_t pos);
// The government letter at pos + 6 of the current word into a case digit.
void MapCaseLetter(TranslationContext &context, std::int16_t pos);

// The adjective and participle steps.
void CompleteAdjectiveForm(TranslationContext &context);
void InsertComparativeWord(TranslationContext &context, std::int16_t index);
void TransferParticipleForm(TranslationContext &context, std::int16_t pos);
void TransferSParticiple(TranslationContext &context);
void AddBaseFormReadings(TranslationContext &context);
// "not " in front of the English adjective and verb variants of word (not a
// be variant); the word's negation mark is set.
void NegateWordTexts(TranslationContext &context, std::int16_t word);

} // namespace rexlat
