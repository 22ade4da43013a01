// The predicates over neighbouring words that the reading tests of the homonym passes share:
// the one-reading test, and the small context questions (a function word, a premodifier run
// that agrees with its noun, the noun an adjective or participle can qualify, a complement
// class a verb takes, a participle frame at the sentence start). Each reads the word list
// and changes nothing; a position outside the list reads as a word without readings.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// 1 when the Term holds a single reading: position 2 '0', '*' or '-', or 'g' or 'y' after a
// first class byte 0xEF or 0xEE. Not the complement of IsAmbiguous.
int IsUnambiguous(TranslationContext &context, std::int16_t position);
// The same test on the codes themselves, for loops that hold them already.
inline int CodeIsUnambiguous(const unsigned char *codes) {
    const unsigned char c1 = codes[0];
    const unsigned char c2 = codes[1];
    if (c2 == '0' || c2 == '*' || c2 == '-')
        return 1;
    return (c2 == 'g' || c2 == 'y') && (c1 == 0xEF || c1 == 0xEE) ? 1 : 0;
}

// The names under which the reading tests and context rules ask the shared predicates and
// scanners (neighbour_predicates.h, noun_group_scanners.h, government.h): HasFunctionReading is
// IsFunctionWordOrVerbForm, HasKJOrPReading IsParticleWord, IsAgreeingPremodifierRun
// PrenominalRunAgrees, LinkedRunStart FindPrenominalStart, MarkedWordBeforeJVerbFrame
// IsMarkedBeforeJClause, FindNounForAdjectiveBefore FindAgreeingNounBefore, FindPrecedingNoun
// FindNounBefore, HasAgreeingNounToLeft AgreesWithNounBefore, QualifiedGroupFollows
// StartsQuantityComplement, TakesComplementOfClass AcceptsAttribute.
int HasFunctionReading(TranslationContext &context, std::int16_t position);
int HasKJOrPReading(TranslationContext &context, std::int16_t position);
int IsAgreeingPremodifierRun(TranslationContext &context, std::int16_t start, std::int16_t noun);
std::int16_t LinkedRunStart(TranslationContext &context, std::int16_t position);
int MarkedWordBeforeJVerbFrame(TranslationContext &context, std::int16_t position);
std::int16_t FindNounForAdjectiveBefore(TranslationContext &context, std::int16_t position);
std::int16_t FindPrecedingNoun(TranslationContext &context, std::int16_t position);
int HasAgreeingNounToLeft(TranslationContext &context, std::int16_t position, unsigned char letter);
int QualifiedGroupFollows(TranslationContext &context, std::int16_t position);
int SentenceInitialParticipleFrame(TranslationContext &context, std::int16_t position);
int TakesComplementOfClass(TranslationContext &context, std::int16_t position, unsigned char letter,
                           unsigned char wordClass);

// FindEnclosingMarks: the opening quote or bracket item of the pair that holds the Term read as
// the letter, over the coordinated members beside it; 0 when the Term stands in no such pair.
std::int16_t EnclosedInQuotes(TranslationContext &context, std::int16_t position,
                              unsigned char letter, unsigned char kind);
// The subject of the verb at the position: to the left, over adverbs and object pronouns, a
// noun (the head before a "de" complement) or a subject pronoun that agrees with the verb in
// person and number; 0 when none.
std::int16_t FindSubjectBefore(TranslationContext &context, std::int16_t verb, std::int16_t flag);
// HaveSameNounSubclass: 1 when the noun readings of both Terms have the same features 3 and 5
// and feature 3 is a class ('0', 'm' and a blank are none).
int HaveSameNounClass(TranslationContext &context, std::int16_t first, std::int16_t second);
// 1 when the noun group to the left of the participle opens the sentence (only adverbs before
// it) and the participle goes on with separators and participles to the sentence end.
int InitialGroupParticipleFrame(TranslationContext &context, std::int16_t position);
// FindNounChainHead: the head noun of the list member from first to last, 0 when the member is
// no noun group (with its complements and agreeing modifiers) that ends exactly at last.
std::int16_t MemberHeadNoun(TranslationContext &context, std::int16_t first, std::int16_t last);

} // namespace fexlat
