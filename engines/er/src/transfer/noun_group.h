// The Russian word order and case forms of one noun group of a clause, and
// the smaller steps the pronoun groups share: modifiers made to agree, a
// participle turned into a relative clause, the euphonic preposition forms,
// and the movers that carry a translation from one item to another.
#pragma once

#include <cstdint>

namespace erxlat {

struct TranslationContext;

// Reorders group g (head first, the nouns before it after it in the
// genitive), gives its words the forms of case caseNo, and takes in a
// participle, gerund or adjective that follows it. Gives back the group
// number advanced past the words taken in.
std::int16_t TransferNounGroup(TranslationContext &context, int group, int caseNo, int endItem,
                               int stopGroup, char *verbCode);
// The same for callers that keep the group number in place.
inline void TransferNounGroupCase(TranslationContext &context, std::int16_t &group, int caseNo,
                                  int endItem, int stopGroup, char *verbCode) {
    group = TransferNounGroup(context, group, caseNo, endItem, stopGroup, verbCode);
}

void InflectChainNoun(TranslationContext &context, int head, int item, int caseNo,
                      int &firstPlural);
void InflectModifier(TranslationContext &context, std::int16_t &group, int item, char classDigit,
                     int index, int caseNo);
void ParticipleToRelativeClause(TranslationContext &context, std::int16_t &group, int item,
                                char classDigit, int base);
void ApplyPrepositionEuphony(TranslationContext &context, int group);

// Translation movers: text, ten pairs and code positions 28 and 29 through
// the context's slots 1..5 or straight from item to item.
void SaveItemTranslation(TranslationContext &context, int slot, int item);
void RestoreItemTranslation(TranslationContext &context, int slot, int item);
void CopyItemTranslation(TranslationContext &context, int target, int source);

// Number base (1 singular, 7 plural) of a noun form code.
int NumberBaseOfForm(int form);
// Parts of a translation text: one per '#' or '&'.
int TextPartCount(const char *text);

} // namespace erxlat
