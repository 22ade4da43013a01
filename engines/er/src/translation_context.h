// The whole working state of one translator instance: the host binding of the
// current call, the position map, the chunk's text and items, the output
// being built and the working fields of the stages.
#pragma once

#include "dict_entry.h"
#include "erxlat32/erxlat32.h"
#include "position_map.h"
#include "sentence_item.h"
#include "wordclass/clause_workspace.h"

#include "ersupport/word_list.h"

#include <array>
#include <cstdint>
#include <memory>

namespace erxlat {

inline constexpr int kSentenceBufferSize = 1025;
inline constexpr int kBlankedBufferPositions = 1000;
inline constexpr int kCarryCapacity = 1000;
inline constexpr int kOutputBlock = 1024;
inline constexpr int kEndingSize = 8;
inline constexpr int kTokenTextSize = 41;
inline constexpr int kLookupTextLength = 255;
// Nodes one chunk may yield.
inline constexpr int kMaxChunkWords = 246;

struct TranslationContext {
    HostCallback hostCallback = nullptr;
    PositionMap positionMap{kMapChars, kMapSpans, kMapPairs};
    std::uint8_t phraseFlag = 0;
    std::int32_t optionWord = 0;

    std::int16_t firstChunkFlag = 0;
    // Blanks before the chunk's output and after the last chunk's output.
    // They count host characters, so they are kept 32-bit.
    std::int32_t leadingBlanks = 0;
    std::int32_t trailingBlanks = 0;
    std::int32_t outputLength = 0;
    std::int16_t chunkLength = 0;
    std::int16_t endOfTextFlag = 0;
    std::int16_t itemCount = 0;
    std::unique_ptr<unsigned char[]> sentenceBuffer;
    std::unique_ptr<unsigned char[]> outputBuffer;
    std::unique_ptr<SentenceItemArray> itemArray;
    // The chunk's words while the lexical and homograph stages run.
    std::unique_ptr<ersupport::WordList> wordList;

    std::int16_t tokenLength = 0;
    std::int16_t phraseLength = 0;
    std::int16_t lastDictIndex = 0;
    std::int16_t dictIndex = 0;
    std::int16_t scanPosition = 0;
    std::int16_t nextTokenPosition = 0;

    std::intptr_t dictionaryHandle = 0;
    std::int16_t queryFlag = 0;
    TranslateRequest *request = nullptr;

    // The rest of a cut chunk and the host position where reading continues.
    std::int16_t carryLength = 0;
    std::int32_t carrySourcePosition = 0;
    std::array<unsigned char, kCarryCapacity> carryText{};

    std::int32_t outputBlocks = 0;
    std::int32_t outputCapacity = 0;
    std::int32_t outputPosition = 0;
    std::int16_t capitalIndex = 0;
    std::int16_t capitalizeNext = 0;
    std::array<char, kItemTextLength + 1> capitalBuffer{};

    std::int16_t formCode = 0;
    std::int16_t paradigm = 0;
    const char *stem = nullptr;
    char *formOutput = nullptr;
    std::array<char, kEndingSize> ending{};
    std::array<char, kEndingSize> stemEnding{};
    std::array<char, kEndingSize> personalEnding{};
    std::int16_t futureCode = 0;
    std::int16_t reflexiveFlag = 0;
    std::int16_t baseFormCode = 0;
    std::int16_t personalFormCode = 0;
    std::int16_t participleFormCode = 0;
    std::int16_t verbFormKind = 0;
    std::int32_t phraseOverlapFlag = 0;

    // Lexical working state of the current chunk and token.
    std::int16_t tokenHookFlag = 0;
    std::array<char, kTokenTextSize> tokenText{};
    std::array<char, kTokenTextSize> hookTokenText{};
    std::array<char, kTokenTextSize> surfaceText{};
    std::array<char, kTokenTextSize> auxiliaryText{};
    std::array<char, kTokenTextSize> remainderText{};
    std::array<char, kLookupTextLength + 1> lookupText{};
    std::int16_t wordFound = 0;
    char tokenClassLetter = ' ';
    char caseMark = ' ';
    char suffixMark = ' ';
    std::int16_t quoteMark = 0;
    std::int16_t quoteToggle = 0;
    std::int16_t baseFormState = 0;
    UnpackedEntry currentEntry{};
    UnpackedPhraseEntry currentPhrase{};

    // Working state of the word-class rules and the clause stage.
    ClauseWorkspace clause;

    unsigned char *SentenceText() { return sentenceBuffer.get(); }
    SentenceItemArray &Items() { return *itemArray; }
};

// Allocates the sentence buffer and the item array; 1 when they and the
// position map's arrays exist, 0 as soon as one is missing.
int AllocateContextBuffers(TranslationContext &context);

// A ready context keeping the dictionary handle, or null when any part of it
// could not be allocated (nothing is left behind).
std::unique_ptr<TranslationContext> MakeContext(std::intptr_t dictionaryHandle);

} // namespace erxlat
