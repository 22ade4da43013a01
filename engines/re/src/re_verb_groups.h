// The verb group's closing step: the agreement of its auxiliaries and
// governing verbs, the choice of its head and the conversions before the
// English transfer.
#pragma once

#include "re_context.h"

#include <cstdint>

namespace rexlat {

// 1 when the group stands and the English transfer is to run on its slots,
// 0 when nothing is transferred; it may move the word index *i.
std::int16_t CloseVerbGroup(TranslationContext &context, std::int16_t *i);
// The English verb group built from the slots of a group that stands.
void TransferEnglishVerbGroup(TranslationContext &context, std::int16_t *i);

// Agreement state of one closing: g a letter of "fnm", n one of "pe0" (or
// 'e' with g), t one of "frp"; blank when not yet known.
struct GroupAgreement {
    char g = ' ';
    char n = ' ';
    char t = ' ';
};
// 1 when the word agrees with the state (which it completes), else 0.
std::int16_t AgreeWordFeatures(TranslationContext &context, std::int16_t word,
                               GroupAgreement &agreement);
// The same on the block at start; in test mode nothing changes and the
// answer is -1 when there was nothing to agree with.
std::int16_t AgreeBlockFeatures(TranslationContext &context, std::int16_t word,
                                GroupAgreement &agreement, std::int16_t start,
                                std::int16_t testOnly);
// 1 when b follows a directly or with the conditional particle between.
std::int16_t StandsBeforeWord(TranslationContext &context, std::int16_t a, std::int16_t b);

} // namespace rexlat
