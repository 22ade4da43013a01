// The fields the clause transfer keeps while it renders one clause: the
// subject and agreement it found, the marks that pass between the verb-form
// and the clause-tail transfers, and the scratch records the reordering
// operations move translations through. Nothing here outlives a clause.
#pragma once

#include "rupair_names.h"

#include <array>
#include <cstdint>

namespace erxlat {

inline constexpr int kTranslationSlotCount = 5; // slots 1..5
inline constexpr int kWordOrderSlotCount = 5;
inline constexpr int kClauseLevels = 3; // levels 1..3
inline constexpr int kVerbGroupCapacity = 60;
inline constexpr int kFirstPersonBufferSize = 87;

// One translation as it moves between items: the text, the ten pairs and
// code positions 28 and 29.
struct TranslationSlot {
    char code28 = ' ';
    char code29 = ' ';
    std::array<std::int16_t, kItemPairs> paradigms{};
    std::array<std::int16_t, kItemPairs> forms{};
    std::array<char, kItemTextLength + 2> text{};
};

struct WordOrderSlot {
    std::array<std::int16_t, kItemPairs> paradigms{};
    std::array<std::int16_t, kItemPairs> forms{};
    std::array<char, kItemTextLength + 1> text{};
};

// What one clause level (the main clause and up to two clauses opened
// inside it) records.
struct ClauseLevelState {
    std::int16_t startGroup = 0;
    std::int16_t endGroup = 0;
    std::int16_t subjectGroup = 0;
    std::int16_t secondSubjectGroup = 0;
    char kind = ' ';
    std::int16_t verbGroup = 0;
    std::int16_t verbGroupNo = 0;
    std::array<char, kCodeLength + 1> verbCode{};
    std::array<char, kCodeLength + 1> openerCode{};
};

struct ClauseTransferState {
    // Slots 1..5; entry 0 is unused.
    std::array<TranslationSlot, kTranslationSlotCount + 1> translationSlots{};
    std::array<WordOrderSlot, kWordOrderSlotCount> wordOrderSlots{};

    // The part of a verb item being put into the first person.
    std::int16_t firstPersonPart = 0;
    std::int16_t firstPersonCursor = 0;
    std::array<char, kFirstPersonBufferSize + 1> firstPersonBuffer{};

    char infinitiveClauseMark = ' ';
    std::int16_t objectGroup = 0;
    std::int16_t secondObjectGroup = 0;
    std::int16_t infinitiveAfterObject = 0;
    std::int16_t currentTailItem = 0;
    std::int16_t infinitiveLinkKind = 0;

    std::int16_t verbGroupCount = 0;
    std::array<std::int16_t, kVerbGroupCapacity + 1> verbGroup{};
    std::int16_t pendingCase = 0;
    std::int16_t mergedVerbGroups = 0;
    std::int16_t negationPending = 0;

    // Agreement of the clause's subject and of the noun a predicative word
    // agrees with.
    char subjectGenderCode = '1';
    char agreementGender = '1';
    std::int16_t subjectFormCode = 1;
    std::int16_t agreementNumber = 1;
    std::int16_t subjectItem = 0;
    std::int16_t clauseLevel = 1;
    char subjectKind = 'n';
    char subjectGender = 'm';
    char subjectNumber = 'e';
    char subjectPerson = '3';

    // Levels 1..3; entry 0 is unused.
    std::array<ClauseLevelState, kClauseLevels + 1> levels{};

    std::array<std::int16_t, kItemPairs> swapParadigms{};
    std::array<std::int16_t, kItemPairs> swapForms{};
    std::int16_t lastInfinitiveGroup = 0;

    // The fields of the current level (ClauseLevel clamped to 1..3).
    ClauseLevelState &Level() {
        const int k =
            clauseLevel < 1 ? 1 : (clauseLevel > kClauseLevels ? kClauseLevels : clauseLevel);
        return levels[static_cast<std::size_t>(k)];
    }
};

} // namespace erxlat
