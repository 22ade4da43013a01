// The groups of a clause: at every clause end the clause's committed entries
// are cut into prepositions, noun groups (recognised by the noun-group
// network), adverbial groups and single items, each pushed on the group
// stack with the item that closes it; the group's CodeString is written into
// that item. The verbs among them are listed for the clause transfer.
#pragma once

#include "rupair_names.h"

#include <array>
#include <cstdint>

namespace erxlat {

struct TranslationContext;

// The working fields of BuildClauseGroups and its steps.
struct GroupWorkspace {
    std::int16_t walkPosition = 0; // entry of the clause sequence
    std::int16_t currentItem = 0;  // where the noun-group walk starts and stops
    std::int16_t groupFirst = 0;
    std::int16_t groupEnd = 0;
    std::int16_t groupLead = 0;
    std::int16_t caseCode = 0; // 3, 4 or 5 for an adverbial group
    std::int16_t formOut = 0;
    std::int16_t savedTop = 0;
    char person = '3';
    char number = 'e';
    char letter = '0';
    char kind = ' ';
    char digit = '1';
    std::array<char, kCodeLength + 1> groupCode{};
};

// Cuts the clause that ends at item endItem into groups (see above).
void BuildClauseGroups(TranslationContext &context, int endItem);
// Pushes a group (on a full stack the push replaces the top entry); code
// takes positions 28 and 29 of the last item and is then copied into it.
void RecordGroup(TranslationContext &context, char *code, int lead, int last);
// Pushes the group just walked as an adverbial group: its words take the
// case of the group kind, the group's last item the code of class 'd', and
// the first word the preposition "в" or "на" that the kind asks for.
void MarkAdverbialGroup(TranslationContext &context, int endItem);
// Moves the words of the top group (at most five) behind the noun group
// that follows it, which is walked and pushed in its place; the moved words
// become an adverbial group of their own.
void MovePhraseBehindNextGroup(TranslationContext &context, int endItem);

} // namespace erxlat
