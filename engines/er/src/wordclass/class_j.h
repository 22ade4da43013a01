// The emphatic "it is ... that" construction, shared by the handlers of the
// clause-opening words.
#pragma once

namespace erxlat {

struct TranslationContext;

// Rewrites "it is X that" before the relative item a into the emphatic
// "именно X" (or "вовсе не X"); 1 when it did.
int ApplyCleftRule(TranslationContext &context, int a, int clauseStart);

} // namespace erxlat
