// The whole working state of one translator instance.
//
// A context is made by NewContext (the library's default one by MainInit)
// and handed to every stage. It has three layers:
//   - the binding of the current call: the host's callback and request, the
//     option word, the query flag and the dictionary handle;
//   - what every stage of a chunk shares: the position map, the chunk's word
//     list while the lexical and homograph stages run, and the sentence items
//     with their count that the later stages work on;
//   - one part per stage with that stage's working fields: `chunk` (the chunk
//     cutter: the chunk's text and what is carried to the next chunk),
//     `lexical` (the lexical loop and the recognisers it calls), `wordForms`
//     (the Russian word-form synthesis) and `output` (the output assembly).
// A stage reads the shared layer and its own part, and the parts of earlier
// stages only where the stage order says so (the lexical loop reads the
// chunk's text; the output reads the chunk's blanks and end flag). Nothing
// but the carry passes from one chunk to the next.
#pragma once

#include "erxlat32/erxlat32.h"
#include "rupair_names.h"
#include "transfer/clause_driver_state.h"
#include "transfer/clause_groups.h"
#include "transfer/transfer_state.h"
#include "wordclass/clause_workspace.h"
#include "wordclass/verb_group_state.h"

#include "rupair/word_list.h"
#include "tvframe/host_link.h"
#include "tvframe/output_buffer.h"
#include "vocab32/vocab32.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace erxlat {

inline constexpr int kEndingSize = 8;
inline constexpr int kTokenTextSize = 41;
inline constexpr int kLookupTextLength = 255;
// Nodes one chunk may yield.
inline constexpr int kMaxChunkWords = 246;

// The lexical loop's state: the token being worked on, the dictionary
// answers for it and the marks that become its code characters. The chunk
// reset clears it, the per-token reset what belongs to one token.
struct LexicalState {
    // Sentence-buffer position of the scan and the start of a following
    // token as the compound recognisers leave it.
    std::int16_t scanPosition = 0;
    std::int16_t nextTokenPosition = 0;
    // The current token (case-folded while a word is worked on), its length,
    // the token as written, and the scratch texts of the recognisers.
    std::array<char, kTokenTextSize> tokenText{};
    std::int16_t tokenLength = 0;
    std::array<char, kTokenTextSize> surfaceText{};
    std::array<char, kTokenTextSize> auxiliaryText{};
    std::array<char, kTokenTextSize> remainderText{};
    // A measure word after a compound's second hyphen, or a single blank.
    std::array<char, kTokenTextSize> measureWordText{};
    // The token followed by the look-ahead window, as given to the dictionary.
    std::array<char, kLookupTextLength + 1> lookupText{};
    // Answers of the last lookup.
    std::int16_t wordFound = 0;
    std::int16_t phraseLength = 0;
    std::int16_t dictIndex = 0;
    std::int16_t lastDictIndex = 0;
    std::uint8_t phraseFlag = 0;
    std::int32_t phraseOverlapFlag = 0;
    UnpackedEntry currentEntry{};
    UnpackedPhraseEntry currentPhrase{};
    // The two parts of a compound joined into one node: the first part's
    // entry and the entry of the part written with a leading hyphen.
    UnpackedEntry firstPartEntry{};
    UnpackedEntry secondPartEntry{};
    // The token's class letter and its marks.
    char tokenClassLetter = ' ';
    char caseMark = ' ';
    char suffixMark = ' ';
    std::int16_t quoteMark = 0;
    // Parity of the quote and bracket tokens seen in the chunk.
    std::int16_t quoteToggle = 0;
    std::int16_t bracketToggle = 0;
    // The mark a label rule leaves for the token it took (4: a label number).
    std::int16_t tokenMarkCode = 0;
    // State of the base-form lookup of one token.
    std::int16_t baseFormState = 0;
};

// The working fields of one Russian word form while it is generated: the
// endings the dictionary library answered and the verb form's codes. What
// the form is generated from travels with the call, not here.
struct WordFormState {
    // Ending of a noun, adjective or participle form.
    std::array<char, kEndingSize> ending{};
    // Verb: ending of the base form and of the personal or participle form.
    std::array<char, kEndingSize> stemEnding{};
    std::array<char, kEndingSize> personalEnding{};
    // Verb: 105 to 108 when a future form is built with an auxiliary word.
    std::int16_t futureCode = 0;
    std::int16_t reflexiveFlag = 0;
    // Verb: 1 or 16, the form code of the base form.
    std::int16_t baseFormCode = 0;
    std::int16_t personalFormCode = 0;
    // Verb: adjective form code of a participle, 0 none.
    std::int16_t participleFormCode = 0;
    // Verb: 0 none, 1 personal form, 2 codes 111 to 114, 3 and 4 participles.
    std::int16_t verbFormKind = 0;
};

// The output assembly's state: the chunk's Russian text while it is built
// and sent (the frame's growing buffer), and the capitalisation of sentence
// starts.
struct OutputState : tvframe::GrowingOutput {
    // One output word being capitalised and the scan position in it.
    std::array<char, kItemTextLength + 1> capitalBuffer{};
    std::int16_t capitalIndex = 0;
    // 1 when the next word written starts a sentence.
    std::int16_t capitalizeNext = 0;
};

struct TranslationContext {
    // The binding of the current Translate or XTranslate call, the options
    // from CB_GET_OPTIONS and the mute that IsInDict sets.
    tvframe::HostLink host;
    // The VOCAB32 dictionary set every lookup and word form of the context uses.
    std::intptr_t dictionaryHandle = 0;

    // Shared by the stages of a chunk.
    PositionMap positionMap{kMapChars, kMapSpans, kMapPairs};
    // Words, then items, of the current chunk.
    std::int16_t itemCount = 0;
    std::unique_ptr<SentenceItemArray> itemArray;
    // The chunk's words while the lexical and homograph stages run.
    std::unique_ptr<rupair::WordList> wordList;

    ChunkState chunk;
    LexicalState lexical;
    WordFormState wordForms;
    OutputState output;
    // Working state of the word-class rules and the clause stage.
    ClauseWorkspace clause;
    // The working fields of the clause-group builder.
    GroupWorkspace groups;
    // What the clause transfer keeps while it renders one clause.
    ClauseTransferState transfer;
    // What the clause transfer driver keeps beside it.
    ClauseDriverState clauseDriver;
    // The verb groups and infinitives of the word-class rules.
    VerbGroupState verbGroup;
    // The word slots a word lookup hands to the dictionary library (it fills
    // them); one set per context, made once.
    std::vector<WordSlot> lookupSlots = std::vector<WordSlot>(kDefaultSlotCount);

    unsigned char *SentenceText() { return chunk.sentenceBuffer.get(); }
    const unsigned char *SentenceText() const { return chunk.sentenceBuffer.get(); }
    SentenceItemArray &Items() { return *itemArray; }
};

// Allocates the sentence buffer and the item array; 1 when they and the
// position map's arrays exist, 0 as soon as one is missing.
int AllocateContextBuffers(TranslationContext &context);

// A ready context keeping the dictionary handle, or null when any part of it
// could not be allocated (nothing is left behind).
std::unique_ptr<TranslationContext> MakeContext(std::intptr_t dictionaryHandle);

} // namespace erxlat
