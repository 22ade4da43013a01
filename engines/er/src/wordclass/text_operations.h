// Operations on an item's Russian translation text and its ten
// paradigm/form pairs: keeping or dropping alternatives ('#' groups),
// adding words in front of or behind them, setting form codes, and the few
// one-step conversions of an item into another word class. An item number
// outside the chunk is left alone.
#pragma once

#include <cstdint>

namespace erxlat {

struct TranslationContext;

inline constexpr int kPrepositionTextLength = 12;

int SetItemTranslation(TranslationContext &context, int item, std::int16_t paradigm,
                       std::int16_t form, const char *word);
// Keeps the groups with (mode '1') or without (mode ' ') a part whose
// paradigm lies strictly between low and high; 1 when the text was replaced.
int SelectVariantsByParadigm(TranslationContext &context, int item, int low, int high, char mode);
// Keeps the groups by the class of their verb form codes; out is the class of
// the last kept group, '4' when none was kept.
void SelectGroupsByVerbForm(TranslationContext &context, int item, char mode, int rewrite,
                            char &out);
// Settles the groups' marker letters by mode (' ', '1', '2', '3'); mode 'z'
// keeps only the groups marked 'i' and those without a marker letter.
void ResolveGroupMarkers(TranslationContext &context, int item, char mode);
void SelectMarkedGroup(TranslationContext &context, int item, char marker, int select, int &out);
int FilterGroupsByMarker(TranslationContext &context, int keep, char marker, int item);
void AdjustGroupFormCodes(TranslationContext &context, int item, int offset);
void SetVerbFormCode(TranslationContext &context, int item, int code);
void SetPlaceholderFormCodes(TranslationContext &context, int item, int code);
void PrependItemVariant(TranslationContext &context, int item, const char *word,
                        std::int16_t paradigm, std::int16_t form);
void PrefixEachGroup(TranslationContext &context, int item, const char *word);
void AppendWordToGroups(TranslationContext &context, int item, const char *word,
                        std::int16_t paradigm, std::int16_t form);
void AddCommaBeforeItem(TranslationContext &context, int item, int clauseStart);
void SwapItems(TranslationContext &context, int a, int b);
void ApplyCausalPhraseRule(TranslationContext &context, int group);
// The Russian preposition (at most 12 characters) and the case it governs
// for a preposition code letter; case 0 and an empty text for other letters.
void PrepositionForCode(TranslationContext &context, unsigned char code, int item,
                        std::int16_t &caseNumber, char *text);
void CopyVerbFeatures(TranslationContext &context, char *target, int item);
void AdoptSecondaryCode(TranslationContext &context, int item);
void MakeVerbItem(TranslationContext &context, int item);
void MakeAdverbialParticiple(TranslationContext &context, int item);
void MakeParticipialAdverb(TranslationContext &context, int item, char &out);
void CommitParticipialPhrase(TranslationContext &context, std::int16_t &participle,
                             int introducing);

// A comma before the text's last character.
bool HasInnerComma(const char *text);

} // namespace erxlat
