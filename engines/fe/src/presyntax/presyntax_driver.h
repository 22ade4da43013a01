// The pre-syntactic pass driver: every pass over a chunk's word list in its fixed order, the
// small per-item steps that only the driver runs, and the host lookup of the words that are
// still unknown at the end.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The Terms of the chunk's word list go through every pass; afterwards the current-item index
// is the count and the pre-syntax-done flag is 1.
void RunPreSyntaxPasses(TranslationContext &context);
// 1 when one of the early tests claimed the current item.
int RunEarlyItemTests(TranslationContext &context);
// A noun written with a capital by its nature loses the capital mark.
void ClearCapitalMarkOfNoun(TranslationContext &context);
// The capitalised words after a locution noun join its English text; 1 when some did.
int MergeLocutionRun(TranslationContext &context);
// Offers the unknown word at the position to the host (CB_LOOKUP_UNKNOWN) and, answered or
// not, sends CB_UNKNOWN_DONE.
void LookupUnknownWordViaHost(TranslationContext &context, std::int16_t position);
// The quoted-name test of the early item tests.
int TestQuotedName(TranslationContext &context);

} // namespace fexlat
