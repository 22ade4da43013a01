// FEXLAT32's TranslationContext: the French pair's context base (the binding of the call,
// the chunk cursor, the chunk's buffers, word list and lexical work fields) and the parts of
// this engine's stages, which come with the stages.
#pragma once

#include "clauses/clause_workspace.h"
#include "lookup.h"
#include "presyntax/presyntax_state.h"

#include "feframework/chunking.h"
#include "feframework/context.h"

#include "tvframe/chunk_cutter.h"

#include <array>
#include <cstdint>

namespace fexlat {

inline constexpr int kCarryBufferSize = feframework::kChunkCarrySize;

// The rest of a cut chunk, which the next chunk of the call begins with: the French pair's.
using ChunkCarry = feframework::ChunkCarry;

inline constexpr int kGroupEntries = 250;

// The tokeniser's work fields beside the lexical work of the base.
struct TokenState {
    // Where an accepted phrase ends in the sentence.
    std::int16_t phraseEnd = 0;
    // The text that is looked up: the token and the text behind it.
    std::array<char, kLookupKeyLength + 1> lookupKey{};
    // Two copies of the token as cut.
    std::array<char, feframework::kWordTextLength + 1> cutCopy{};
    std::array<char, feframework::kWordTextLength + 1> variantCopy{};
    std::array<char, feframework::kWordTextLength + 1> wordHead{};
    std::array<char, feframework::kWordTextLength + 1> wordTail{};
    std::int16_t unitAnswer = 0;
    std::int16_t quoteState = 0;
    std::int16_t openQuote = 0;
    // Open apostrophe or backquote, and open bracket, of the quote merging.
    std::int16_t openSingleQuote = 0;
    std::int16_t openBracket = 0;
    std::int16_t fletParadigm = 0;
    char endingClass = ' ';
    char endingSubclass = ' ';
    std::int16_t endingRecoded = 0;
    // The slot of the conjugation row an ending check matched, or that cell's slot value.
    std::int16_t endingSlot = 0;
    std::int16_t accentedCapital = 0;
    std::int16_t tokenClassCode = 0;
    // 4 after a code ("#5") was attached to the noun before it; cleared for every token.
    std::int16_t specialTokenCode = 0;
    std::int16_t preSyntaxDone = 0;
    std::int16_t hookResult = 0;
    // The sentence position of the first token that found no item slot (the chunk had
    // already made its items), else -1: the chunk cutter carries the text from there.
    std::int16_t stoppedAt = -1;
};

// The groups the noun-group pass marks: count, group ends and starts.
struct GroupTable {
    std::int16_t count = 0;
    std::array<std::int16_t, kGroupEntries> ends{};
    std::array<std::int16_t, kGroupEntries> starts{};
};

struct TranslationContext : feframework::ContextBase {
    ChunkCarry carry;
    LookupState lookup;
    TokenState token;
    GroupTable groups;
    PreSyntaxState presyntax;
    // The clause stage's workspace and the fields that follow it.
    clauses::ClauseWorkspace clauses;
};

// A new context on the dictionary handle, or null when memory runs out (nothing made so far
// is left behind).
TranslationContext *NewTranslationContext(std::intptr_t dictionaryHandle);
// Null accepted.
void DeleteTranslationContext(TranslationContext *context);

// The GroupTable readers, declared with the group table and the clause workspace.
// One unsigned compare bounds g to 1..kGroupEntries (a g below 1 wraps round past the end).
inline std::int16_t GroupStart(const TranslationContext &context, std::int16_t g) {
    const auto i = static_cast<unsigned>(g - 1);
    return i < static_cast<unsigned>(kGroupEntries) ? context.groups.starts[i] : std::int16_t{0};
}
inline std::int16_t GroupEnd(const TranslationContext &context, std::int16_t g) {
    const auto i = static_cast<unsigned>(g - 1);
    return i < static_cast<unsigned>(kGroupEntries) ? context.groups.ends[i] : std::int16_t{0};
}
inline std::int16_t clauses::StartOfGroup(const TranslationContext &context, std::int16_t group) {
    return GroupStart(context, group);
}
inline std::int16_t clauses::EndOfGroup(const TranslationContext &context, std::int16_t group) {
    return GroupEnd(context, group);
}
inline std::int16_t clauses::GroupOfItem(TranslationContext &context, std::int16_t item) {
    if (static_cast<unsigned>(item - 1) < static_cast<unsigned>(clauses::kMaxItemPosition)) {
        const std::int16_t cached = context.clauses.groupCache[static_cast<std::size_t>(item)];
        const int count =
            context.groups.count < kGroupEntries ? context.groups.count : kGroupEntries;
        // The cached group lies in 1..count, within the table: its span is read directly.
        if (cached >= 1 && cached <= count) {
            const auto i = static_cast<std::size_t>(cached - 1);
            if (context.groups.starts[i] <= item && item <= context.groups.ends[i])
                return cached;
        }
    }
    return clauses::SearchGroupOfItem(context, item);
}

} // namespace fexlat
