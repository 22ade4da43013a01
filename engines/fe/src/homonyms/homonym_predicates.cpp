/*
 * Answers the questions about neighbouring words that the reading tests ask. Most functions here
 * pass their arguments unchanged to a predicate or scanner known by another name, so a change of
 * behaviour belongs there. IsUnambiguous and SentenceInitialParticipleFrame do their own work and
 * read the words through a bounds-checked ItemView.
 */
#include "homonyms/homonym_predicates.h"

#include "homonyms/item_view.h"

#include "feframework/word_items.h"

namespace fexlat {

using homonyms::In;
using homonyms::ItemView;

int IsUnambiguous(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    // The range test has to come first, since the line below dereferences the Term directly; a
    // position outside the list answers 0.
    if (!w.Ex(position))
        return 0;
    return CodeIsUnambiguous(
        reinterpret_cast<const unsigned char *>(context.lexColl->TermAt(position)->codes.data()));
}

int HasFunctionReading(TranslationContext &context, std::int16_t position) {
    return IsFunctionWordOrVerbForm(context, position);
}

int HasKJOrPReading(TranslationContext &context, std::int16_t position) {
    return IsParticleWord(context, position);
}

int IsAgreeingPremodifierRun(TranslationContext &context, std::int16_t start, std::int16_t noun) {
    return PrenominalRunAgrees(context, start, noun);
}

std::int16_t LinkedRunStart(TranslationContext &context, std::int16_t position) {
    return FindPrenominalStart(context, position);
}

int MarkedWordBeforeJVerbFrame(TranslationContext &context, std::int16_t position) {
    return IsMarkedBeforeJClause(context, position);
}

std::int16_t FindPrecedingNoun(TranslationContext &context, std::int16_t position) {
    return FindNounBefore(context, position);
}

std::int16_t FindNounForAdjectiveBefore(TranslationContext &context, std::int16_t position) {
    return FindAgreeingNounBefore(context, position);
}

int HasAgreeingNounToLeft(TranslationContext &context, std::int16_t position,
                          unsigned char letter) {
    return AgreesWithNounBefore(context, position, letter);
}

int QualifiedGroupFollows(TranslationContext &context, std::int16_t position) {
    return StartsQuantityComplement(context, position);
}

// Answers 1 when the word that agrees with the participle is already unambiguous and 2 when it
// still has several readings, so callers can tell a firm match from a tentative one.
int SentenceInitialParticipleFrame(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int i = position;
    if (!w.Has(i, 'e') || !w.SentStart(i))
        return 0;
    for (int x = i + 1; x <= w.n && !In(homonyms::kSentenceEnd, w.Pos(x, 1)); ++x) {
        // Only the first comma of the sentence counts. With the participle at 1 and the comma at
        // 4, the noun group or the m reading is looked for at 5, and a failure there answers 0
        // without trying later commas.
        if (w.Pos(x, 1) != ',')
            continue;
        const int head = w.GN(x + 1);
        if (head != 0 && w.Agree(head, 'n', i, 'e'))
            return w.Un(head) ? 1 : 2;
        if (w.Has(x + 1, 'm') && w.Agree(x + 1, 'm', i, 'e'))
            return w.Un(x + 1) ? 1 : 2;
        return 0;
    }
    return 0;
}

int TakesComplementOfClass(TranslationContext &context, std::int16_t position, unsigned char letter,
                           unsigned char wordClass) {
    return AcceptsAttribute(context, position, letter, wordClass);
}

} // namespace fexlat
