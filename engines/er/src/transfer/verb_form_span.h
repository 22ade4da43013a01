// What one call of the verb-form transfer works with, shared by its files:
// the span, the verb group and the copy of the verb code, the group walk's
// values, and small reads and writes of items that keep to the chunk.
#pragma once

#include "rupair_names.h"
#include "transfer/pronoun_group.h"

#include <array>
#include <cstdint>

namespace erxlat {

struct TranslationContext;
struct ClauseLevelState;

namespace verbform {

struct Span {
    TranslationContext &context;
    int a;              // start group
    int b;              // end group
    int endItem;        // the clause's end item
    int E = 0;          // the level's verb-group number
    std::int16_t F = 0; // the verb group
    bool subjectFound = false;
    std::array<char, kCodeLength + 1> verbCode{};

    // The group walk's values.
    std::int16_t roleValue = 0;
    std::int16_t pendingRoleValue = 0;
    std::array<char, kPrepTextLength + 1> prepositionText{};
    std::int16_t infinitiveCaseGroup = 0;
    std::int16_t infinitiveMark = 0;

    unsigned char V(int p) const {
        return static_cast<unsigned char>(verbCode[static_cast<std::size_t>(p)]);
    }
};

ClauseLevelState &Level(TranslationContext &context);
// VerbGroup[k], 0 outside the table.
int VerbGroupAt(const TranslationContext &context, int k);

unsigned char At(const TranslationContext &context, int item, int p);
bool Is(const TranslationContext &context, int item, unsigned char cls);
// Class of the head of group g.
unsigned char ClassOf(const TranslationContext &context, int group);
void Put(TranslationContext &context, int item, int p, unsigned char c);
const char *Text(const TranslationContext &context, int item);
bool TextIs(const TranslationContext &context, int item, const char *text);
void SetText(TranslationContext &context, int item, const char *text);
std::int16_t Paradigm(const TranslationContext &context, int item, int part = 0);
std::int16_t Form(const TranslationContext &context, int item, int part = 0);
void SetParadigm(TranslationContext &context, int item, std::int16_t paradigm, int part = 0);
void SetForm(TranslationContext &context, int item, std::int16_t form, int part = 0);
// The fixed translation text + "#" with (32000, 0).
void SetFixed(TranslationContext &context, int item, const char *text);
// text + the item's text.
void PrefixText(TranslationContext &context, int item, const char *text);

// Steps of the verb-form transfer kept in files of their own.
void AgreeLevelVerbGroups(Span &span);
void WalkGroups(Span &span);

} // namespace verbform
} // namespace erxlat
