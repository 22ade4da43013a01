// The contextual keep and drop tests of the n, a, s, h, e, d and t readings of an ambiguous
// word. A keep test answers 1 when the context calls for keeping that reading alone, a drop
// test 1 when it calls for removing it; neither changes a Term. With flag 1 a keep test that
// finds for its reading confirms the verdict against the keep tests (flag 0) of the word's
// other readings and answers 0 when one of them holds. Any position may be passed; the
// neighbours a rule names must exist for the rule to hold.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

int TestKeepReadingN(TranslationContext &context, std::int16_t position, std::int16_t flag);
int TestDropReadingN(TranslationContext &context, std::int16_t position);
int TestKeepReadingA(TranslationContext &context, std::int16_t position, std::int16_t flag);
int TestDropReadingA(TranslationContext &context, std::int16_t position);
int TestKeepReadingS(TranslationContext &context, std::int16_t position, std::int16_t flag);
int TestDropReadingS(TranslationContext &context, std::int16_t position);
int TestKeepReadingH(TranslationContext &context, std::int16_t position, std::int16_t flag);
int TestKeepReadingE(TranslationContext &context, std::int16_t position, std::int16_t flag);
int TestDropReadingE(TranslationContext &context, std::int16_t position);
int TestKeepReadingD(TranslationContext &context, std::int16_t position, std::int16_t flag);
int TestDropReadingD(TranslationContext &context, std::int16_t position);
int TestKeepReadingT(TranslationContext &context, std::int16_t position, std::int16_t flag);
int TestDropReadingT(TranslationContext &context, std::int16_t position);

} // namespace fexlat
