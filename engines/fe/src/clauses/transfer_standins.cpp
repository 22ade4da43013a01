#include "clauses/transfer_standins.h"

namespace fexlat::clauses {

TransferPassHook &TransferPassStandinHook() {
    static TransferPassHook hook;
    return hook;
}

void TranslatePossessive(TranslationContext &, std::int16_t, std::int16_t, std::int16_t) {}

void ChoosePronounOrAdverb(TranslationContext &, std::int16_t, std::int16_t, std::int16_t) {}

std::int16_t CanNegateObject(TranslationContext &, std::int16_t, std::int16_t) {
    return 0;
}

std::int16_t RenderRelativeOne(TranslationContext &, std::int16_t, std::int16_t) {
    return 0;
}

void PrefixPronounToToo(TranslationContext &, std::int16_t, std::int16_t) {}

void ChooseEnglishPreposition(TranslationContext &, std::int16_t, unsigned char) {}

std::int16_t RenderInfinitiveTo(TranslationContext &, std::int16_t, std::int16_t) {
    return 0;
}

void SetClausePhraseExtents(TranslationContext &, std::int16_t, std::int16_t) {}

void OrderWordsAroundVerbs(TranslationContext &, std::int16_t, std::int16_t) {}

void InvertSubjectAndVerb(TranslationContext &, std::int16_t, std::int16_t) {}

void AddToBeforeMarkedPronouns(TranslationContext &, std::int16_t, std::int16_t) {}

std::int16_t HasNeverVariant(TranslationContext &, std::int16_t) {
    return 0;
}

} // namespace fexlat::clauses
