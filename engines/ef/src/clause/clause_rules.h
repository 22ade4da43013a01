// The clause rule driver: for each sub-clause level the word that links it to what precedes
// ("qui", "que", "quel", "ce qui", "pour", "avant que", "dont", a preposition with "lequel"),
// the agreement the relative word hands on, the two rule sets on the level and its closing.
#pragma once

#include "frame/ef_context.h"

#include <string>

namespace efxlat {

// Runs the rules of the current level of the clause (start, end].
void RunClauseRules(TranslationContext &context, int end, int start);

// Item i becomes a que-conjunction (class 'j', sub-class 0xA1).
void MarkAsQueConjunction(TranslationContext &context, int i);
// base + 1 for a feminine letter 'f', base for 'm', base + 2 for any other.
int GenderSlotOffset(char letter, int base);
// Item i's text without its final '#' (at most 20 characters; "" for "@"); the item is
// left with "@#".
std::string TakePrepositionText(TranslationContext &context, int i);
// The relative word after preposition p for the antecedent code: "qui" for a person, «dont»
// for "de", the forms of «auquel» for «à», of «lequel» for another preposition, else "que";
// set on item a or put before its groups, with the antecedent's gender and number.
void SetRelativePronoun(TranslationContext &context, const char *antecedent, std::string &p, int a);
// The text goes before the first item of group g (after the clause start for group 1),
// behind a leading comma.
void PrefixLevelFirstItem(TranslationContext &context, int g, const std::string &text, int start);

} // namespace efxlat
