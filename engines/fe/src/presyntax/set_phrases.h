// The last pass of the group stage: the closing formula of a letter becomes "Yours sincerely",
// and a walk over the groups rewrites the set phrases into their English forms and joins a
// few kinds of groups (a number with "and a half", a title with a name, a unit with its
// number, a verb with a particle).
#pragma once

namespace fexlat {

struct TranslationContext;

void RecognizeSetPhrases(TranslationContext &context);

} // namespace fexlat
