// The contextual keep and drop tests of the n, a, s, h, e, d, t, v, j and k readings of an
// ambiguous word. A keep test answers 1 when the context calls for keeping that reading alone, a
// drop test 1 when it calls for removing it; neither changes a Term (but for the v tests,
// whose subject search may make a coordinated singular noun number-neutral). With flag 1 a keep
// test that finds for its reading confirms the verdict against the keep tests (flag 0) of the
// word's other readings and answers 0 when one of them holds. Any position may be passed; the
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
int TestKeepReadingV(TranslationContext &context, std::int16_t position, std::int16_t flag);
int TestDropReadingV(TranslationContext &context, std::int16_t position);
int TestKeepReadingJ(TranslationContext &context, std::int16_t position, std::int16_t flag);
int TestDropReadingJ(TranslationContext &context, std::int16_t position);
// The k reading has no drop test.
int TestKeepReadingK(TranslationContext &context, std::int16_t position, std::int16_t flag);

} // namespace fexlat
