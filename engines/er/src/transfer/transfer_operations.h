// The small operations the clause transfer shares: the case and preposition
// a governing word asks of the group after it, Russian words put in front of
// a group, and rewrites of form codes and variants. Groups are group-stack
// entries; L(g) below is the last item of group g.
#pragma once

#include <cstdint>

namespace erxlat {

struct TranslationContext;

// Government lookups: the case and (in text, which holds 13 characters) the
// Russian preposition that the governor asks of group g; text is empty when
// it asks for none.
void GetGovernmentOfVerbCode(TranslationContext &context, const char *code, std::int16_t &caseNo,
                             char *text, int g);
void GetGovernmentAtPos8(TranslationContext &context, int g, std::int16_t &caseNo, char *text,
                         std::int16_t &flag);
void GetGovernmentAtPos7(TranslationContext &context, int g, std::int16_t &caseNo, char *text,
                         std::int16_t &flag);
void GetGovernmentAtPos17(TranslationContext &context, int g, std::int16_t &caseNo, char *text);
// The case digit in position 3 of L(g - 1) (0 when it holds no digit), and
// "не" for a negated participle or adjective before the group.
void GetCaseDigitAndNegation(TranslationContext &context, int g, int bound, std::int16_t &value);

// Word insertion.
void PrependClauseWord(TranslationContext &context, int g, const char *word, std::int16_t &flag);
void InsertGroupWord(TranslationContext &context, int g, const char *word);
void InsertSubordinatingWord(TranslationContext &context, unsigned char marker, int g, int h);
// Puts "котор" in front of group h, agreeing with group g.
void InsertRelativePronoun(TranslationContext &context, int g, int h, int bound);
// word (21 characters) := the item's text without its last character; the
// item's text becomes "@#".
void TakeItemText(TranslationContext &context, int item, char *word);
// Gives the preposition of group g the text and case letter, and a repeated
// preposition of the same code after a comma or conjunction the same; clears
// the preposition code and code[14]. Answers '0'.
char SetPrepositionText(TranslationContext &context, int g, char *code, char letter,
                        const char *word);

// Forms and variants.
void SetGroupWordForms(TranslationContext &context, int g, int verbForm, char letter);
// Keeps the 'r' (else the 'z', made reflexive) group of the verb of group g
// and empties the item of group h.
void KeepRMarkedVariant(TranslationContext &context, int g, int h);
void SetParticleClass(TranslationContext &context, int g, std::int16_t &flag);
void ApplyAdverbParticleRules(TranslationContext &context, int i, int j);
void LinkInfinitiveToGovernor(TranslationContext &context, int g, int bound, std::int16_t &stop,
                              char mode, std::int16_t &flag);

// Tests.
int IsMarkedNounOrPronoun(TranslationContext &context, int item);
// 1 when c belongs to the set of verb government codes of a preposition code.
int IsCodeInModeSet(TranslationContext &context, char mode, char c);
// The government code that asks for the rendering of the preposition of
// group g; may copy agreement letters of the object's neighbours into it.
void GetGovernmentMark(TranslationContext &context, int g, char *code, char &mark);

} // namespace erxlat
