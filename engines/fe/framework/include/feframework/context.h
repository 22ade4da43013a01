// What every French engine's TranslationContext holds in common: the binding of the running
// call, the chunk cursor, the buffers of the chunk and its items, the word list and the
// lexical work fields. An engine's context embeds it and adds its stages' parts.
#pragma once

#include "feframework/output_state.h"
#include "feframework/position_map.h"
#include "feframework/word_items.h"

#include "tvframe/host_link.h"

#include <array>
#include <cstdint>
#include <memory>

namespace feframework {

inline constexpr int kTraceTextSize = 256;
inline constexpr int kSentenceBufferSize = 1045;
inline constexpr int kItemSlots = 251; // item 0 is not used
inline constexpr int kSentenceItemSize = 160;
// Characters read of a request whose length reads as negative in 16 bits.
inline constexpr std::int32_t kNegativeLengthRead = 32747;

// One record of the sentence-item area, as bytes.
struct SentenceItemRecord {
    unsigned char bytes[kSentenceItemSize];
};

struct ContextBase;

// The object made with every context, pointing back at it. Its four operations hand their
// value back unchanged; no stage calls them.
class ContextOwner {
public:
    explicit ContextOwner(ContextBase *owned) : context(owned) {}
    virtual ~ContextOwner() = default;
    virtual std::intptr_t Operation1(std::intptr_t value) { return value; }
    virtual std::intptr_t Operation2(std::intptr_t value) { return value; }
    virtual std::intptr_t Operation3(std::intptr_t value) { return value; }
    virtual std::intptr_t Operation4(std::intptr_t value) { return value; }
    ContextBase *Context() const { return context; }

private:
    ContextBase *context;
};

// Where the chunk cutter stands in the call's text.
struct ChunkCursor {
    std::int16_t firstChunk = 0;
    std::int16_t leadingBlanks = 0;
    std::int16_t trailingBlanks = 0;
    // 32 bits: the chunk's output may pass the 16-bit length (it is sent in pieces).
    std::int32_t outputLength = 0;
    std::int16_t sentenceLength = 0;
    std::int16_t endOfInput = 0;
};

// The token under analysis and the answers of its lookups.
struct LexicalWork {
    std::int16_t wordLength = 0;
    std::int16_t phraseLength = 0;
    std::int16_t phraseDictIndex = 0;
    std::int16_t dictIndex = 0;
    std::int16_t sentencePos = 0;
    std::array<char, kWordTextLength + 1> wordText{};
    std::array<char, kWordTextLength + 1> baseForm{};
    std::array<char, kWordTextLength + 1> baseForm2{};
    std::int16_t lookupAnswer = 0;
    char capitalMark = ' ';
    char tokenKind = 0;
};

struct ContextBase {
    ContextBase() = default;
    ContextBase(const ContextBase &) = delete;
    ContextBase &operator=(const ContextBase &) = delete;

    // The text DumpLexColl writes.
    std::array<char, kTraceTextSize> traceText{};
    // Callback, request, option word and the IsInDict mute of the running call.
    tvframe::HostLink host;
    std::unique_ptr<ContextOwner> owner;
    // The call's map, capacities 1000 characters, 250 spans, 250 pairs.
    std::unique_ptr<PositionMap> positionMap;
    // 1 once the pre-syntactic passes of a chunk have run; never cleared again.
    std::int32_t groupsReady = 0;
    std::int32_t titleFlag = 0;
    ChunkCursor chunk;
    // The current item while the stages walk the words; then the number of items.
    std::int16_t itemCount = 0;
    // The normalised chunk.
    std::unique_ptr<unsigned char[]> sentenceText;
    // The zero-terminated copy of the request's text and its length.
    std::unique_ptr<char[]> inputCopy;
    std::int32_t inputLength = 0;
    // The chunk's output text while it is assembled and sent.
    std::unique_ptr<unsigned char[]> outputText;
    OutputState output;
    // While the host's callback takes the chunk's alignment entries: the span tag of each.
    const std::int16_t *alignmentTags = nullptr;
    std::unique_ptr<SentenceItemRecord[]> itemArea;
    // The chunk's word list while it exists.
    std::unique_ptr<LexColl> lexColl;
    LexicalWork lexical;
    // The VOCAB32 dictionary set, borrowed from the host.
    std::intptr_t dictHandle = 0;
    // 1 while GetBases or GetBasesEx runs.
    std::int16_t basesQueryFlag = 0;
};

// Makes the owner, the sentence buffer, the item area and the map's storage; false when one
// of them could not be made (FreeParts then releases the others).
bool AllocateParts(ContextBase &context);
void FreeParts(ContextBase &context);

} // namespace feframework
