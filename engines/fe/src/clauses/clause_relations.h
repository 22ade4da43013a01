// How the clauses of a segment relate: the first and last content items of a span, whether an
// item belongs to a clause, which earlier clause a clause continues, shares a role with or
// depends on, the kind of the clause being stored, the main clause, short inserted clauses
// set apart between commas, the closing step after a clause's analysis, and the French
// letter-closing formula. Items and clause indexes are 1-based.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

namespace clauses {

std::int16_t SkipEmptyItems(TranslationContext &context, std::int16_t from, std::int16_t limit);
std::int16_t FindFirstContentItem(TranslationContext &context, std::int16_t from,
                                  std::int16_t limit);
std::int16_t FindLastContentItem(TranslationContext &context, std::int16_t from, std::int16_t item);
std::int16_t IsItemOfClause(TranslationContext &context, std::int16_t clause, std::int16_t item);
std::int16_t FindCoordinatedClause(TranslationContext &context, std::int16_t clause);
std::int16_t FindClauseSharingRole(TranslationContext &context, std::int16_t clause);
std::int16_t CountTopLevelClauses(TranslationContext &context);
std::int16_t FindGoverningClause(TranslationContext &context, std::int16_t clause);
// 0 plain, 1 attached or continuing, 2 dependent, 3 interrogative.
std::int16_t GetClauseKind(TranslationContext &context, std::int16_t start, std::int16_t end);
std::int16_t FindMainClause(TranslationContext &context);
std::int16_t ContainsDetachedPredicate(TranslationContext &context, std::int16_t from,
                                       std::int16_t to);
std::int16_t IsShortInsertedClause(TranslationContext &context, std::int16_t start,
                                   std::int16_t end);
std::int16_t DetachInsertedClause(TranslationContext &context, std::int16_t start,
                                  std::int16_t end);
void FinishClause(TranslationContext &context, std::int16_t start, std::int16_t end);
std::int16_t IsLetterFormula(TranslationContext &context, std::int16_t clause);

} // namespace clauses
} // namespace fexlat
