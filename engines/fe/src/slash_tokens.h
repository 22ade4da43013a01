// Two steps of the lexical stage that look beyond the current word: a token holding a slash
// ("noir/blanc") split into its parts and folded into one item that offers both, and the
// check that a dictionary phrase may end where the sentence goes on after it (a contracted
// article, an agreement ending, an elision, "-ci" or "-là").
#pragma once

#include "lookup.h"

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The codes of the slash item between the parts.
inline constexpr char kSlashItemCodes[] = "//000000000                 //";

// The token in wordText (as written in baseForm) split at its slashes; always 1. On return
// itemCount is the position of the last item made. A token with an empty part ("/", "a/",
// "/a", "a//b") stays one literal item as written.
int SplitSlashToken(TranslationContext &context);

// 1 when the phrase of the record (phraseLength characters behind the token) may end where
// the sentence goes on after it, else 0. Unless checkOnly, sentencePos moves behind the
// phrase and what follows it, and a noun phrase translated as two English words is marked
// '!' at position 2 of the record's codes.
int CheckPhraseContinuation(TranslationContext &context, std::int16_t *phraseLength,
                            ExtendedLookupRecord &record, int checkOnly);

} // namespace fexlat
