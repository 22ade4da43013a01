// The English forms of a French verb group: form codes by tense and person, the modal of the
// future and the conditional, the auxiliary of a compound tense and of the passive, and the
// variants of a pronominal verb.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// Tense-and-person sets of a verb's feature 0. Where a set names a code twice, the first
// place counts for the past-code map.
inline constexpr char kPresentSet[] = "\xEF\xE2hqsv\xED\xAD\xA2\xAB";
inline constexpr char kSubjunctiveSet[] = "\xA6\xEBnir\xA1\xE4\xE7\xA4\xA3\xAD\xA2\xAB";
inline constexpr char kPastSet[] = "\xAC\xA8kuwl\xA9";
inline constexpr char kProgressivePastSet[] = "\xEE\xEE"
                                              "fxzg\xA4\xA3";
inline constexpr char kFutureSet[] = "\xAF\xE6t\xE8ye";
inline constexpr char kConditionalSet[] = "\xE9\xE9jopm";

// The tense code of the eighth place of a set: it belongs to no tense set, so that the verb
// matches none, and unlike a byte 0 it does not cut the CodeString short.
inline constexpr unsigned char kNoTenseCode = '#';

// The past code of a code by its place in the set: 0xAC, 0xA8, k, u, w, l, 0xA9, kNoTenseCode,
// 0xAF, 0xE6, t, 0xE8, y; the first place of the progressive past gives 0xA9. A code outside
// the set is returned as it is.
unsigned char PastCodeOf(const char *set, unsigned char code);

// The form codes of the verb's English variants by its tense and person; the future and the
// conditional put their modal in front.
void RenderVerbTenseForms(TranslationContext &context, std::int16_t &position);
// Base forms and the modal: firstPerson for the persons of "shall", otherPerson else.
void AddFutureAuxiliary(TranslationContext &context, std::int16_t position, const char *firstPerson,
                        const char *otherPerson);
// The English auxiliary of a compound tense or of the passive and the participle's form. The
// choice of "have" or "be" is made only once the pre-syntactic stage is done; the tense steps
// run at any time.
void RenderCompoundTenseForms(TranslationContext &context, std::int16_t &auxiliary,
                              std::int16_t &participle);
// The auxiliary and the participle of a group: a pronominal "be" part in front of the
// participle when it needs one (pending then names it), the auxiliary's single variant with the
// form code, and the compound tense forms.
void RenderAuxiliaryAndParticiple(TranslationContext &context, std::int16_t &pending,
                                  std::int16_t auxiliary, std::int16_t participle,
                                  std::int16_t form, std::int16_t &cursor);
// A verb or an auxiliary next to an adverb of certain kinds (d feature 1): an imperfect before
// it takes the past code, an auxiliary before it is marked at place 5 when a participle follows.
void AdjustAdverbBeforeVerb(TranslationContext &context, std::int16_t adverb);
// The variants of a pronominal verb (CodeString place 26 's'), or without the pronominal ones.
void SelectPronominalVariants(TranslationContext &context, std::int16_t position);

} // namespace fexlat
