// The quantifier rules: a degree word before the word it modifies keeps the rendering that
// fits it ("=" before an adjective or a verb, "!" before a comparative, "%" before a number)
// and joins it («très grand», «trop» for a degree word marked 'c'), a comparative or
// superlative word before an adjective makes its «plus» or «moins» form, a preposition marked
// '9' before a number gives «environ», and «la plupart des» replaces a superlative word
// before an adjective and a plural noun.
#pragma once

#include "frame/ef_context.h"

namespace efxlat {

// The pair (position - 1, position); 1 when it was merged into one item (the position then
// names the merged item), else 0.
int QuantifierRule(TranslationContext &context, int &position);
// The item becomes «la plupart des» with the code "h00m5".
void SetMostDeterminer(TranslationContext &context, int position);
// «moins » in front of every rendering of the item.
void PrependMoins(TranslationContext &context, int position);
void PrependMoinsToSuperlative(TranslationContext &context, int position);

} // namespace efxlat
