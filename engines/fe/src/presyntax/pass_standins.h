// Stand-ins for the passes and queries of other parts of the engine that the pre-syntactic
// driver and the noun-group automaton call before those parts are built. Each is deleted
// when its real function lands. A stand-in pass leaves the chunk as it is; a stand-in query
// answers "no".
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The number queries under the names the noun-group rules use: CanBeFeminine is CanBePlural,
// CanBeMasculine CanBeSingular and NeutralizeGender NeutralizeNumber (agreement.h).
int CanBeFeminine(TranslationContext &context, std::int16_t position, unsigned char letter);
int CanBeMasculine(TranslationContext &context, std::int16_t position, unsigned char letter);
void NeutralizeGender(TranslationContext &context, std::int16_t position, unsigned char letter);

} // namespace fexlat
