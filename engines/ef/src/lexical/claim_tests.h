// The claim tests of the pre-syntactic passes that keep names and labels as written: a name
// after a naming verb ("called Paris") and a short label after a noun that takes one
// ("page 5", "room B"). Each works on the word at ItemCount and answers 1 when it took it.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

int KeepNameAfterNamingVerb(TranslationContext &context);
int AttachNumberToNoun(TranslationContext &context);
// A name before or after a noun that takes one ("the Thames river", "the river Thames",
// "the river \"Blue\""): one name item beside the noun.
int JoinNameWithNamingNoun(TranslationContext &context);
// A name after a verb that takes one: the name kept as written.
int JoinNameAfterVerb(TranslationContext &context);
// The early tests in their order, stopping at the first that takes the word.
int RunEarlyItemTests(TranslationContext &context);

} // namespace efxlat
