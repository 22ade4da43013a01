// The whole working state of one translator instance of the Russian-English
// engine. A context is made by NewContext (the library's default one by
// MainInit) and owns one synthesis context of REGENMOD for its whole life.
#pragma once

#include "rexlat32/rexlat32.h"

#include "re_role_slots.h"

#include "rupair/chunk_state.h"
#include "rupair/dict_entry.h"
#include "rupair/position_map.h"
#include "rupair/sentence_item.h"
#include "rupair/word_list.h"
#include "tvframe/host_link.h"

#include <array>
#include <cstdint>
#include <memory>

namespace rexlat {

inline constexpr int kTokenTextSize = 41;
inline constexpr int kCapitalWorkSize = 88;
inline constexpr int kOutputBlock = 1024;
inline constexpr int kMaxChunkItems = rupair::kMaxItems; // 249
inline constexpr int kMorphTextSize = 8;
inline constexpr int kFormMatchRecords = 6;
inline constexpr int kFormMatchSize = 40;
inline constexpr int kMatchCodeSize = 31;

// The output assembly's state: the chunk's English text while it is built.
struct OutputState {
    std::unique_ptr<unsigned char[]> text;
    std::int32_t blocks = 0;
    std::int32_t capacity = 0;
    std::int32_t used = 0;
    std::int32_t length = 0;
    std::int16_t capitalPos = 0;
    std::int16_t capitalizeNext = 0;
    std::array<char, kCapitalWorkSize> capitalWork{};
};

struct TranslationContext {
    // The binding of the current Translate or XTranslate call, the options
    // from CB_GET_OPTIONS and the mute that IsInDict sets.
    tvframe::HostLink host;
    std::intptr_t dictionaryHandle = 0;
    // The context of REGENMOD that synthesises this context's chunks.
    void *synthesisContext = nullptr;

    rupair::PositionMap positions{rupair::kMapChars, rupair::kMapSpans, rupair::kMapPairs};
    // The chunk's text, what is carried to the next chunk, its blanks and
    // end flag (the cutter shared with the English-Russian engine).
    rupair::ChunkState chunk;
    std::int16_t wordIndex = 0;
    std::unique_ptr<rupair::SentenceItemArray> items;
    std::unique_ptr<rupair::WordList> words;
    std::int16_t itemRangeFirst = 0;
    std::int16_t itemRangeEnd = 0;
    std::int16_t itemRangeSpare = 0;

    // The lexical stage's current token and its last lookup.
    std::array<char, kTokenTextSize> tokenText{};
    std::int16_t tokenLength = 0;
    std::int16_t textPos = 0;
    std::int16_t phraseStart = 0;
    std::int16_t phraseLength = 0;
    std::int16_t phraseDictIndex = 0;
    std::int16_t dictIndex = 0;
    std::int16_t lookupFound = 0;
    char caseMark = ' ';
    char tokenClass = ' ';
    rupair::UnpackedEntry wordEntry{};
    rupair::UnpackedPhraseEntry phraseEntry{};
    // The token as cut from the text, and its two halves at a first period.
    std::array<char, kTokenTextSize> tokenSource{};
    std::array<char, kTokenTextSize> splitHead{};
    std::array<char, kTokenTextSize> splitTail{};
    std::array<char, kTokenTextSize> hookToken{};
    std::int16_t sentenceHookFlag = 0;

    // Quotes and brackets of the chunk.
    std::int16_t quoteMark = 0;
    std::int16_t quoteOpen = 0;
    std::int16_t bracketOpen = 0;
    std::int16_t unitLookupFound = 0;

    // The last inflection analysis.
    std::int16_t morphForm = 0;
    std::int16_t morphKind = 0;
    std::int16_t morphParadigm = 0;
    std::int16_t morphNegated = 0;
    std::array<char, kMorphTextSize> morphEnding{};
    std::array<char, kMorphTextSize> phraseSuffix{};
    unsigned char reflexiveKind = 0;
    unsigned char phraseReflexiveKind = 0;
    // Form-match records: element 0 the caller mark, 1 the paradigm (0 unused),
    // 2..39 the matched form numbers ending at 0.
    std::array<std::array<std::int16_t, kFormMatchSize>, kFormMatchRecords> formMatches{};
    std::array<char, kMatchCodeSize> matchCode{};

    // The grammar-network walks of the syntax stage.
    std::int16_t networkFailed = 0;
    // The words the networks' actions recorded for the open groups.
    RoleSlots slots;

    std::int16_t pendingArticleWord = 0;
    std::int16_t agreeListLength = 0;
    std::int16_t agreeGroupLength = 0;
    std::int16_t agreeMemberLength = 0;

    OutputState output;

    unsigned char *SentenceText() { return chunk.sentenceBuffer.get(); }
    rupair::SentenceItemArray &Items() { return *items; }
};

// A ready context keeping the handle and owning a synthesis context of the
// bound REGENMOD; null when any part is missing (nothing is left behind).
TranslationContext *NewTranslationContext(std::intptr_t dictionaryHandle);
// Gives the synthesis context back to REGENMOD, then frees the context; null
// is accepted.
void DeleteTranslationContext(TranslationContext *context);

} // namespace rexlat
