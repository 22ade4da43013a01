// The state of the clause network's walk over one noun group and its three
// clause buffers. It is kept per synthesis context and started afresh with
// each chunk, so no walk sees items of an earlier chunk or another context.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace regenmod {

// A clause text: at most 86 characters and a NUL (one spare byte).
inline constexpr int kClauseTextSize = 88;
using ClauseText = std::array<char, kClauseTextSize>;
// A code of positions 0..29.
using ClauseCode30 = std::array<char, 30>;

inline constexpr int kClauseStackLevels = 10;
inline constexpr int kClauseBufferEntries = 60;

struct ClauseStackLevel {
    std::int16_t callerNode = 0;
    std::int16_t savedSubnetworkStart = 0;
    char savedCaseGovernor = '0';
    ClauseCode30 savedClauseCode{};

    bool operator==(const ClauseStackLevel &) const = default;
};

struct ClauseBufferEntry {
    std::int16_t itemNumber = 0;
    std::int16_t endPosition = 0; // the item's own end position, kept through the write-back
    std::array<char, 87> text{};
    std::array<std::array<std::int16_t, 3>, 11> variants{};
    std::array<char, 3> codeTail{};
    char featureLetter = '0';
    char classLetter = '0';
    char position4Letter = '0';

    bool operator==(const ClauseBufferEntry &) const = default;
};

struct ClauseBuffer {
    std::int16_t count = 0;
    // The entries above this one hold the code tail and letters that the start
    // of a walk gives every entry, so that the next start sets only the ones up
    // to it. A buffer made afresh holds other values: the first start sets all.
    std::int16_t touched = kClauseBufferEntries;
    // The entries above this one are as made afresh (but for what a walk's
    // start sets): a chunk's start makes only the ones up to it so again.
    std::int16_t written = 0;
    std::array<ClauseBufferEntry, kClauseBufferEntries + 1> entries{}; // 1..60

    // Notes a write to an entry.
    void Touch(int entry) {
        if (entry > touched)
            touched = static_cast<std::int16_t>(entry);
        if (entry > written)
            written = static_cast<std::int16_t>(entry);
    }
    // Empty, with every entry written since as made afresh. The code tails and
    // letters that a walk's start set are left: every walk starts by setting
    // them, and nothing reads an entry outside a walk.
    void Restart() {
        const int last = written < kClauseBufferEntries ? written : kClauseBufferEntries;
        for (int k = 1; k <= last; ++k)
            entries[static_cast<std::size_t>(k)] = ClauseBufferEntry{};
        count = 0;
        if (last > touched)
            touched = static_cast<std::int16_t>(last);
        written = 0;
    }

    bool operator==(const ClauseBuffer &) const = default;
};

constexpr ClauseCode30 ZeroCode() {
    ClauseCode30 code{};
    for (char &c : code)
        c = '0';
    return code;
}

// Everything of the walk's state but its buffers.
struct ClauseWalkRegisters {
    // Walk registers.
    std::int16_t currentNode = 1;
    std::int16_t stackDepth = 0;
    std::array<ClauseStackLevel, kClauseStackLevels + 1> returnStack{}; // 1..10
    std::int16_t subnetworkStart = 0;
    std::int16_t itemsExhausted = 0;
    // Item positions.
    std::int16_t lastItem = 0;
    std::int16_t emittedGroupEnd = 0;
    std::int16_t writePosition = 0;
    std::int16_t savedWritePosition = 0;
    std::int16_t bookmarkSet = 0;
    std::int16_t bookmarkItem = 0;
    std::int16_t clauseStart = 0;
    std::int16_t lastHeadItem = 0;
    std::int16_t governedHeadItem = 0;
    std::int16_t participleItem = 0;
    std::int16_t groupStartItem = 0;
    std::int16_t phraseHeadItem = 0;
    std::int16_t phraseCount = 0;
    std::int16_t phraseArticleCount = 0;
    // Codes.
    ClauseCode30 headCode = ZeroCode();
    ClauseCode30 clauseCode = ZeroCode();
    ClauseCode30 scratchCode = ZeroCode();
    // Characters and flags.
    char requiredGender = '0';
    char agreementCase = '0';
    char agreementGender = '0';
    char participleGovernedCase = '0';
    char participleEndClass = ' ';
    char phraseCase = '0';
    char phraseArticle = '*';
    char clauseArticle = '*';
    char pendingArticle = '*';
    char firstItemMark = ' ';
    char carriedMark26 = '0';
    char carriedMark25 = '0';
    std::int32_t numeralSeen = 0;
    char afterNumeral = '0';
    std::int16_t phraseContinues = 0;
    char phraseGender = '0';
    ClauseText pendingPrefix{};
    ClauseText pendingPreposition{};
    ClauseText prepositionScratch{};

    bool operator==(const ClauseWalkRegisters &) const = default;
};

struct ClauseWalkState : ClauseWalkRegisters {
    // The clause buffers.
    ClauseBuffer participleBuffer;
    ClauseBuffer invertedBuffer;
    ClauseBuffer groupBuffer;

    bool operator==(const ClauseWalkState &) const = default;

    // The state as a chunk starts it: from the start of its first walk on the
    // same as one made afresh. Of the buffers' entries only the ones written
    // since are set again.
    void Restart() {
        static_cast<ClauseWalkRegisters &>(*this) = ClauseWalkRegisters{};
        participleBuffer.Restart();
        invertedBuffer.Restart();
        groupBuffer.Restart();
    }
};

} // namespace regenmod
