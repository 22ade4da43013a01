// The whole working state of one translator instance of the Russian-English
// engine. A context is made by NewContext (the library's default one by
// MainInit) and owns one synthesis context of REGENMOD for its whole life.
// It has three layers:
//   - the binding of the current call: the host's callback and request, the
//     query flag, the option word, the dictionary handle and the synthesis
//     context;
//   - what every stage of a chunk shares: the position map, the chunk cutter's
//     state (the chunk's text and what is carried to the next chunk), the
//     word list while the chunk is analysed, the items and the word index;
//   - one part per stage with that stage's working fields: `lexical` (the
//     token loop, the dictionary lookups and the recognisers it calls),
//     `morphology` (the inflection analysis and the form matching),
//     `agreement` (the code-letter agreement tables' row lengths), `syntax`
//     (the grammar-network walks and the sentence walk) and `output` (the
//     output assembly).
// Nothing but the carry passes from one chunk to the next.
#pragma once

#include "rexlat32/rexlat32.h"

#include "re_role_slots.h"

#include "rupair/chunk_state.h"
#include "rupair/dict_entry.h"
#include "rupair/flex_tables.h"
#include "rupair/position_map.h"
#include "rupair/sentence_item.h"
#include "rupair/word_list.h"
#include "tvframe/host_link.h"
#include "tvframe/output_buffer.h"

#include <array>
#include <cstdint>
#include <memory>

namespace rexlat {

inline constexpr int kTokenTextSize = 41;
inline constexpr int kCapitalWorkSize = 88;
inline constexpr int kMaxChunkItems = rupair::kMaxItems; // 249
inline constexpr int kMorphTextSize = 8;
inline constexpr int kFormMatchRecords = 6;
inline constexpr int kFormMatchSize = 40;
inline constexpr int kMatchCodeSize = 31;

// The lexical stage's state: the token being worked on, the answers of the
// last dictionary lookup for it, its marks, and the quotes and brackets open
// in the chunk.
struct LexicalState {
    // The current token, its length, the position after it and the first
    // non-blank position after that.
    std::array<char, kTokenTextSize> tokenText{};
    std::int16_t tokenLength = 0;
    std::int16_t textPos = 0;
    std::int16_t phraseStart = 0;
    // The token as cut from the text, and its copy for the token hook.
    std::array<char, kTokenTextSize> tokenSource{};
    std::array<char, kTokenTextSize> hookToken{};
    std::int16_t sentenceHookFlag = 0;
    char caseMark = ' ';
    char tokenClass = ' ';

    // Answers of the last lookup; dictIndex is also where lookups start.
    std::int16_t phraseLength = 0;
    std::int16_t phraseDictIndex = 0;
    std::int16_t dictIndex = 0;
    std::int16_t lookupFound = 0;
    rupair::UnpackedEntry wordEntry{};
    rupair::UnpackedPhraseEntry phraseEntry{};
    // The found flag of the size-unit lookup of a number token.
    std::int16_t unitLookupFound = 0;

    // How the token stands among quotes and brackets, and whether a
    // quotation or a bracket opened in the chunk is open.
    std::int16_t quoteMark = 0;
    std::int16_t quoteOpen = 0;
    std::int16_t bracketOpen = 0;
};

// The inflection analysis: the result of the last analysis, the parts of a
// token split at a first period, and the form matching by paradigm and
// ending.
struct MorphologyState {
    std::int16_t morphForm = 0;
    std::int16_t morphKind = 0;
    std::int16_t morphParadigm = 0;
    std::int16_t morphNegated = 0;
    // The ending split off the analysed word, and what follows a matched
    // fixed phrase.
    std::array<char, kMorphTextSize> morphEnding{};
    std::array<char, kMorphTextSize> phraseSuffix{};
    // Reflexive suffix of the word and of a phrase's last word.
    unsigned char reflexiveKind = 0;
    unsigned char phraseReflexiveKind = 0;
    // The token's two halves at its first period.
    std::array<char, kTokenTextSize> splitHead{};
    std::array<char, kTokenTextSize> splitTail{};
    // Form-match records: element 0 the caller mark, 1 the paradigm (0 unused),
    // 2..39 the matched form numbers ending at 0.
    std::array<std::array<std::int16_t, kFormMatchSize>, kFormMatchRecords> formMatches{};
    // The code string given to the form analysis.
    std::array<char, kMatchCodeSize> matchCode{};
};

// The row lengths of the code-letter agreement tables, which the syntax
// stage's rules and the check of inflected phrase entries read.
struct AgreementState {
    std::int16_t agreeListLength = 0;
    std::int16_t agreeGroupLength = 0;
    std::int16_t agreeMemberLength = 0;
};

// The syntax stage's state: the grammar-network walks, the words their
// actions recorded for the open groups, and what the sentence walk and the
// end of analysis and transfer leave.
struct SyntaxState {
    std::int16_t networkFailed = 0;
    RoleSlots slots;
    // The word index the sentence walk keeps.
    std::int16_t pendingArticleWord = 0;
    // 1, the word count + 1 and 0 once analysis and transfer end.
    std::int16_t itemRangeFirst = 0;
    std::int16_t itemRangeEnd = 0;
    std::int16_t itemRangeSpare = 0;
};

// The output assembly's state: the chunk's English text while it is built
// (the frame's growing buffer), and the capitalisation of sentence starts.
struct OutputState : tvframe::GrowingOutput {
    // One output word being capitalised and the scan position in it.
    std::int16_t capitalPos = 0;
    // 1 when the next word written starts a sentence.
    std::int16_t capitalizeNext = 0;
    std::array<char, kCapitalWorkSize> capitalWork{};
};

// The endings of paradigm forms as the ending function (DFLEX) gives them
// for the context's dictionary set, remembered for the context's life: the
// set's flex table does not change while the set is open, and a context keeps
// one set. The function and the handle they came from are kept with them, so
// that a change of either forgets them all. A slot holds one paradigm and
// form; another one hashed to the slot takes its place.
struct FormEndingCache {
    static constexpr int kSlots = 4096;
    static constexpr int kTextSize = 32;
    struct Slot {
        std::int16_t paradigm = 0; // 0: empty
        std::int16_t form = 0;
        std::array<char, kTextSize> text{};
    };
    DFLEXProc function = nullptr;
    std::intptr_t handle = 0;
    std::array<Slot, kSlots> slots{};
};

// The last few answers of the dictionary to LookupWordAndPhrase within one
// Translate call: the analysis of a word asks for the same stem with the same
// following text several times (the ending walk, then the entry's check and
// its phrase recheck). The set is not changed while a call runs; the cache is
// emptied when a call starts and ends, and is not used outside one.
struct LookupAnswerCache {
    static constexpr int kSlots = 4;
    static constexpr int kKeySize = 256;
    struct Slot {
        bool used = false;
        std::intptr_t handle = 0;
        std::int16_t dictIndexIn = 0;
        std::int16_t keyLength = 0;
        std::array<char, kKeySize> key{};
        std::int16_t found = 0;
        std::int16_t dictIndexOut = 0;
        // Set only when the dictionary named the phrase's dictionary.
        bool hasPhraseDictIndex = false;
        std::int16_t phraseDictIndex = 0;
        std::int16_t phraseLength = 0;
        rupair::UnpackedEntry word{};
        rupair::UnpackedPhraseEntry phrase{};
    };
    bool active = false;
    int next = 0;
    std::array<Slot, kSlots> slots{};

    void Reset(bool nowActive) {
        for (Slot &slot : slots)
            slot.used = false;
        next = 0;
        active = nowActive;
    }
};

struct TranslationContext {
    // The binding of the current Translate or XTranslate call, the options
    // from CB_GET_OPTIONS and the mute that IsInDict sets.
    tvframe::HostLink host;
    // The VOCAB32 dictionary set every lookup of the context uses.
    std::intptr_t dictionaryHandle = 0;
    // The context of REGENMOD that synthesises this context's chunks.
    void *synthesisContext = nullptr;

    // Shared by the stages of a chunk.
    rupair::PositionMap positions{rupair::kMapChars, rupair::kMapSpans, rupair::kMapPairs};
    // The chunk's text, what is carried to the next chunk, its blanks and
    // end flag (the cutter shared with the English-Russian engine).
    rupair::ChunkState chunk;
    // The chunk's word count, and the current word while a stage walks them.
    std::int16_t wordIndex = 0;
    std::unique_ptr<rupair::SentenceItemArray> items;
    // The chunk's words while they are analysed.
    std::unique_ptr<rupair::WordList> words;

    LexicalState lexical;
    MorphologyState morphology;
    AgreementState agreement;
    SyntaxState syntax;
    OutputState output;
    // Made on the first form ending asked for.
    std::unique_ptr<FormEndingCache> formEndings;
    // Made with the context; active only while a Translate call runs.
    std::unique_ptr<LookupAnswerCache> lookupAnswers = std::make_unique<LookupAnswerCache>();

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
