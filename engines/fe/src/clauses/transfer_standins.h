// Operations of the clause transfer that are not built yet: its passes after the negation
// scope and the transfer rules they and the negation pass call. Each changes nothing (a test
// answers 0) until its real operation takes its place.
#pragma once

#include <cstdint>
#include <functional>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// The passes over the clause from item first to item last, in the order the transfer runs them.
void SetClausePhraseExtents(TranslationContext &context, std::int16_t first, std::int16_t last);
void OrderWordsAroundVerbs(TranslationContext &context, std::int16_t first, std::int16_t last);
void InvertSubjectAndVerb(TranslationContext &context, std::int16_t first, std::int16_t last);
void AddToBeforeMarkedPronouns(TranslationContext &context, std::int16_t first, std::int16_t last);

// Transfer rules the passes call (each changes nothing, a test answers 0).
// The English possessive determiner of group g's possessive.
void TranslatePossessive(TranslationContext &context, std::int16_t group, std::int16_t first,
                         std::int16_t last);
// The pronoun or the adverb reading of a pronoun-or-adverb word at the head of the group.
void ChoosePronounOrAdverb(TranslationContext &context, std::int16_t group, std::int16_t first,
                           std::int16_t last);
// Whether the object group o of verb group g can take the verb's negation ("no"): 0.
std::int16_t CanNegateObject(TranslationContext &context, std::int16_t group, std::int16_t object);
// The relative pronoun of group g rendered for its referent group: 0 (not rendered).
std::int16_t RenderRelativeOne(TranslationContext &context, std::int16_t group,
                               std::int16_t referent);
// "too" joined to a pronoun that agrees with the subject (0 none).
void PrefixPronounToToo(TranslationContext &context, std::int16_t pronoun, std::int16_t subject);
// The English preposition of group g by its governed noun; kind is the French preposition's
// kind letter ('d' for a contracted article).
void ChooseEnglishPreposition(TranslationContext &context, std::int16_t group, unsigned char kind);
// "to" for the infinitive group of a pronoun subject: 0 (not rendered).
std::int16_t RenderInfinitiveTo(TranslationContext &context, std::int16_t verbGroup,
                                std::int16_t group);

// Test hook: the pronoun-role pass calls it with the clause's span, so that a test sees which
// clauses the driver transferred, in order.
using TransferPassHook = std::function<void(TranslationContext &, std::int16_t, std::int16_t)>;
TransferPassHook &TransferPassStandinHook();

// Whether the item has a "never" rendering: 0.
std::int16_t HasNeverVariant(TranslationContext &context, std::int16_t item);

} // namespace clauses
} // namespace fexlat
