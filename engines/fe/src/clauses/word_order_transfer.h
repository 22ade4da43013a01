// The clause transfer's last passes, which put a clause into English word order: the extents
// of its subject and predicate phrases, the object pronouns and complements moved behind
// their verb (a doubled clitic emptied, a fixed time adverb moved behind the verb phrase), an
// inverted subject put back in front of its predicate or, in a question, the English
// auxiliary put in front of the subject, and "to " before the pronouns that need it.
//
// Every move keeps the clause workspace in step (the group table, the position sets, the
// current subject and predicate, the clause's role lists) and stays inside the clause: a move
// whose run or target lies outside first..last is refused.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// The phrase extents the word-order passes share for one clause (-1 none).
struct ClausePhrases {
    std::int16_t pe = -1;
    std::int16_t pEnd = -1;
    std::int16_t sStart = -1;
    std::int16_t sEnd = -1;
};

ClausePhrases SetClausePhraseExtents(TranslationContext &context, std::int16_t first,
                                     std::int16_t last);
void OrderWordsAroundVerbs(TranslationContext &context, std::int16_t first, std::int16_t last,
                           ClausePhrases &phrases);
void InvertSubjectAndVerb(TranslationContext &context, std::int16_t first, std::int16_t last,
                          ClausePhrases &phrases);
void AddToBeforeMarkedPronouns(TranslationContext &context, std::int16_t first, std::int16_t last);

// Items from..to moved to just before the item now at target, inside the clause first..last.
// 0 (nothing changed) when the run or the target lies outside the clause or the move is
// empty; else 1.
int MoveInClause(TranslationContext &context, std::int16_t first, std::int16_t last,
                 std::int16_t target, std::int16_t from, std::int16_t to);

} // namespace clauses
} // namespace fexlat
