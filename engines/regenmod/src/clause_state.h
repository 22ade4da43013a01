// The state of the clause network's walk over one noun group and its three
// clause buffers. It is kept per synthesis context and started afresh with
// each chunk, so no walk sees items of an earlier chunk or another context.
#pragma once

#include <array>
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
};

struct ClauseBuffer {
    std::int16_t count = 0;
    std::array<ClauseBufferEntry, kClauseBufferEntries + 1> entries{}; // 1..60
};

constexpr ClauseCode30 ZeroCode() {
    ClauseCode30 code{};
    for (char &c : code)
        c = '0';
    return code;
}

struct ClauseWalkState {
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
    // The clause buffers.
    ClauseBuffer participleBuffer;
    ClauseBuffer invertedBuffer;
    ClauseBuffer groupBuffer;
};

} // namespace regenmod
