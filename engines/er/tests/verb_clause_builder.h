// A clause level laid over a chunk of items and its group stack, for the
// tests of the verb-form transfer: the level's kind, subject and verb
// groups, and the verb-group table.
#pragma once

#include "clause_builder.h"

#include "transfer/oem_text.h"

#include <initializer_list>
#include <string>

namespace erxlat::testing {

// One code page 866 letter as a char.
#define CY(letter) static_cast<char>(::erxlat::RuChar(letter))

struct LevelSetup {
    char kind = ' ';
    int subjectGroup = 0;
    int verbGroupNo = 0;
    int endGroup = 0;
    int secondSubjectGroup = 0;
    int startGroup = 1;
};

class VerbClause : public ClauseChunk {
protected:
    void SetUp() override {
        ClauseChunk::SetUp();
        // Noun paradigms 5 (masculine) and 6 (feminine) in the agreement table.
        Tables().flex.agreement[2 * 4] = 'm';
        Tables().flex.agreement[2 * 4 + 1] = '1';
        Tables().flex.agreement[2 * 5] = 'g';
        Tables().flex.agreement[2 * 5 + 1] = '5';
    }
    // Level 1 of the clause with verb groups 1..n of the verb-group table;
    // the level's verb group and verb code are those of its last verb group.
    void Level(const LevelSetup &setup, std::initializer_list<int> verbGroups) {
        ClauseTransferState &t = context->transfer;
        t.clauseLevel = 1;
        ClauseLevelState &level = t.levels[1];
        level = ClauseLevelState{};
        level.kind = setup.kind;
        level.subjectGroup = static_cast<std::int16_t>(setup.subjectGroup);
        level.secondSubjectGroup = static_cast<std::int16_t>(setup.secondSubjectGroup);
        level.verbGroupNo = static_cast<std::int16_t>(setup.verbGroupNo);
        level.endGroup = static_cast<std::int16_t>(setup.endGroup);
        level.startGroup = static_cast<std::int16_t>(setup.startGroup);
        int k = 0;
        t.verbGroup.fill(0);
        for (int g : verbGroups)
            t.verbGroup[static_cast<std::size_t>(++k)] = static_cast<std::int16_t>(g);
        t.verbGroupCount = static_cast<std::int16_t>(k);
        t.mergedVerbGroups = 0;
        if (setup.verbGroupNo > 0) {
            const int g = t.verbGroup[static_cast<std::size_t>(setup.verbGroupNo)];
            level.verbGroup = static_cast<std::int16_t>(g);
            const int item = context->clause.groupStack.last[static_cast<std::size_t>(g)];
            std::memcpy(level.verbCode.data(), Item(item).code, kCodeLength);
        }
    }
    std::int16_t Form(int k, int part = 0) { return Item(k).forms[part]; }
    std::int16_t Paradigm(int k, int part = 0) { return Item(k).paradigms[part]; }
    ClauseTransferState &State() { return context->transfer; }
};

} // namespace erxlat::testing
