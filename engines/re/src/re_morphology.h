// The Russian morphology of the engine: agreement of code letters, the
// analysis of an ending as a form of a paradigm, and the walk of the ending
// tree.
#pragma once

#include "re_context.h"

#include "rupair/dict_entry.h"
#include "vocab32/vocab32.h"

#include <cstddef>
#include <cstdint>

namespace rexlat {

// Code-letter agreement: x and y the letters of words A and B, g and h the
// letters that say how each is read, s the first class tried (1 to 6).
std::int16_t CodeLettersAgree(TranslationContext &context, char x, char g, char y, char h,
                              std::int16_t s);
std::int16_t AgreeThroughLetterMap(TranslationContext &context, char g, char x, char y, char h);
std::int16_t AgreeInGroupTable(TranslationContext &context, char g, char x, char y, char h);
std::int16_t LettersShareRow(TranslationContext &context, char p, char q);

// The ending of a form of a FLEX paradigm as the dictionary library gives it
// ("&" for a form the paradigm lacks, empty for a paradigm or form below 1).
void FormEnding(TranslationContext &context, std::int16_t paradigm, std::int16_t form, char *out,
                std::size_t outSize);
// Replaces the function that gives the endings (the dictionary library's
// DFLEX by default; null restores it).
void SetEndingFunction(DFLEXProc function);

// Analyses ending as a form of paradigm: kind 3 noun, 4 adjective, 1 verb of
// relative paradigm below 100, 2 above 100, 0 none; form the first matched
// form, 0 none; code (30 characters) takes every letter of the result. The
// ending may be changed in place for some adjective paradigms.
void MatchParadigmEnding(TranslationContext &context, char *ending, std::int16_t paradigm,
                         std::int16_t &kind, std::int16_t &form, char *code, std::int16_t mark);
// The first form above after whose ending is ending, appended to the form
// record in use; 0 when none.
std::int16_t NextFormWithEnding(TranslationContext &context, const char *ending,
                                std::int16_t paradigm, std::int16_t after);

// The analyses behind MatchParadigmEnding: each writes into result (30
// characters, blank where the caller's code stays) and sets kind and form.
struct EndingAnalysis {
    char result[30];
    std::int16_t kind = 0;
    std::int16_t form = 0;
};
void AnalyzeNounEnding(TranslationContext &context, const char *ending, std::int16_t paradigm,
                       EndingAnalysis &analysis);
void AnalyzeAdjectiveEnding(TranslationContext &context, char *ending, std::int16_t relative,
                            EndingAnalysis &analysis);
void AnalyzeVerbEnding(TranslationContext &context, const char *ending, std::int16_t relative,
                       EndingAnalysis &analysis);

// One step of the walk of the ending tree from *node and *position (node 1
// starts a walk at position length + 1): morphForm 1 when a stem the
// dictionary holds was found (word is cut to it, morphEnding holds the
// ending), 0 when the tree is exhausted. A node outside the tree, a position
// outside the word or a walk of too many steps ends it.
void WalkEndingTree(TranslationContext &context, std::int16_t *node, char *word,
                    std::int16_t *position, std::int16_t mode, std::int16_t split);

// The analysis by the ending tree with the "не" and "по" retries; 1 when an
// entry was accepted (wordEntry, morphForm, morphKind, morphParadigm and
// morphEnding describe it).
std::int16_t AnalyzeByEndings(TranslationContext &context, char *word, std::int16_t mode,
                              std::int16_t split);
// Takes "ся" (reflexiveKind 1) or "сь" (2) off the word.
void StripReflexiveSuffix(TranslationContext &context, char *word);
// Whether AnalyzeInflectedWord in mode 1 (split 0) may find a phrase for the
// word followed by the sentence from TextPos: false when none of the lookups it
// makes as long as it finds no phrase finds one, so that it would find none.
// Writes nothing but morphEnding (the lookups' answers are kept for the call).
bool PhraseMayFollow(TranslationContext &context, const char *word);
// 0 when the English verb translations of the entry (or of its phrase) are
// all translations of the reflexive verb only.
std::int16_t CheckVerbTranslations(TranslationContext &context);

// The form codes of an entry of a class with two readings of one stem: the
// ending is matched against both paradigms, the code and the translations
// are cut to what fits; morphForm 0 rejects the entry.
void AssignSpecialFormCodes(TranslationContext &context);

// The ending after a phrase's last word, checked against the phrase's
// paradigm, and the first word's letters merged into the phrase record; 1
// when the phrase is accepted (textPos then stands past it unless split is 1).
std::int16_t AnalyzePhraseEnding(TranslationContext &context, std::int16_t *phraseLength,
                                 rupair::UnpackedPhraseEntry &phrase, const char *continuation,
                                 std::int16_t split);

} // namespace rexlat
