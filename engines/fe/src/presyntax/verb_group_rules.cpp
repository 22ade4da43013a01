// The verb-group rules that are not built yet: each leaves the chunk as it is.
#include "verb_group_rules.h"

namespace fexlat {

void DecideReflexiveClitics(TranslationContext &) {}
void SplitPasPhrase(TranslationContext &) {}

std::int16_t AttachAuxiliaryParticiple(TranslationContext &, std::int16_t &) {
    return 0;
}
void AttachCoordinatedParticiple(TranslationContext &, std::int16_t &) {}
void AttachPredicateAdjective(TranslationContext &, std::int16_t &) {}
void GatherVerbGroupInserts(TranslationContext &, std::int16_t &, std::int16_t &, std::int16_t &,
                            int) {}
void MarkGroupB(TranslationContext &, std::int16_t &) {}
void RenderGerundConstruction(TranslationContext &, std::int16_t &) {}
void RenderPeriphrasticConstructions(TranslationContext &, std::int16_t &) {}

} // namespace fexlat
