// How a finished noun group attaches in English (on its own, or behind "of",
// "in" or a case preposition with its article), how a participle phrase is
// opened and filled, how a participle becomes a relative clause, and which
// preposition the group after a participle or a relative pronoun gets.
#pragma once

#include "synthesis_context.h"

#include <cstdint>

namespace regenmod {

// The group that starts at the walk's group start, after its entry went to
// the order list.
void AttachGenitiveGroup(SynthesisContext &context, std::int16_t p);
// Opens (or continues) the participle phrase at item p.
void StartParticiplePhrase(SynthesisContext &context, std::int16_t p);
// Turns the accepted participle into a relative clause ("which is ...",
// "who has ...") when the phrase closes at item p.
void BuildRelativeClause(SynthesisContext &context, std::int16_t p);
// Takes item p into the participle phrase with its preposition and article.
void AddPhraseObject(SynthesisContext &context, std::int16_t p);
// The preposition and article of the group that follows a participle.
void AttachParticipleObject(SynthesisContext &context, std::int16_t p);
// The preposition of the group that follows a relative pronoun.
void AttachRelativeObject(SynthesisContext &context, std::int16_t p);

} // namespace regenmod
