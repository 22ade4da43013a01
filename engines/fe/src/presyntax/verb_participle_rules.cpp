// The participle of a compound tense attached to its auxiliary: the auxiliary keeps its verb
// reading and the participle its participle reading, and the two take the English forms of
// the tense (the auxiliary "have" or "be", or the participle alone in the tense of the
// auxiliary).
#include "verb_group_rules.h"

#include "fe_context.h"
#include "items.h"
#include "keep_readings.h"
#include "verb_groups.h"
#include "verb_tense_rules.h"

namespace fexlat {

void AttachParticipleAfterAux(TranslationContext &context, std::int16_t &cursor) {
    using presyntax::CodeAt;
    using presyntax::SetCodeAt;
    auto &state = context.presyntax.verbGroup;
    std::int16_t aux = state.haveAuxItem != 0 ? state.haveAuxItem : state.beAuxItem;
    const std::int16_t participle = state.participleItem;
    if (aux == 0 || participle == 0)
        return;
    KeepReadingV(context, aux);
    KeepReadingE(context, participle);
    if (CodeAt(context, aux, 27) == ' ')
        SetCodeAt(context, aux, 27, 'e');
    SetCodeAt(context, participle, 5, CodeAt(context, participle, 4));
    SetCodeAt(context, participle, 4, '0');
    RenderAuxiliaryAndParticiple(context, state.pendingParticiple, aux, participle, 1, cursor);
    if (state.pendingParticiple != 0) {
        RemoveVerbGroupItem(context, state.pendingParticiple, cursor);
        state.participleTaken = 1;
    }
    // The auxiliary and the participle may have moved on by one (a part inserted in front).
    aux = state.haveAuxItem != 0 ? state.haveAuxItem : state.beAuxItem;
    state.headVerb = aux;
    std::int16_t from = state.conjunctionItem != 0 ? state.conjunctionItem : aux;
    GatherVerbGroupInserts(context, from, state.participleItem, cursor, 1);
    state.previousParticiple = state.participleItem;
}

} // namespace fexlat
