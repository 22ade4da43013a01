// EFXLAT32's TranslationContext: the French pair's context base (the binding of the call,
// the chunk cursor, the chunk's buffers, word list and lexical work fields) and the parts of
// this engine's own stages.
#pragma once

#include "sentence_item.h"

#include "feframework/chunking.h"
#include "feframework/context.h"
#include "feframework/lookup_records.h"
#include "vocab32/vocab32.h"

#include <array>
#include <cstdint>
#include <memory>

namespace efxlat {

inline constexpr int kWordSlots = 100;
inline constexpr int kScratchCodeSize = feframework::kCodeAreaSize + 1;

// What the dictionary layer keeps in the context: the current word and phrase records, the
// word slots of an extended lookup and the marks the lookup leaves.
struct DictionaryState {
    feframework::LookupRecord wordRecord{};
    feframework::ExtendedLookupRecord phraseRecord{};
    std::uint8_t phraseFlag = 0;
    std::array<WordSlot, kWordSlots> wordSlots{};
    std::int16_t slotCount = 0;
    // 1 when the last lookup was answered by a second, plain one.
    std::int16_t repeatMark = 0;
    // Ties a phrase's head item to its tail item: 0 before the first split phrase of the
    // context, then 128 to 255 round.
    std::uint8_t partnerCounter = 0;
    // The extended lookup LookupWord calls; tests put a dictionary in its place that answers
    // what the sample dictionary cannot.
    DHReadExtDiProc readExtDi = &DHReadExtDi;
};

// The lexical scan's fields beside the French pair's own (the token's text, length, kind and
// capital mark, and the scan position, are those of ContextBase::lexical).
struct ScanState {
    std::array<char, feframework::kWordTextLength + 1> tokenCopy{};
    // 1 while a quotation is open.
    std::int16_t quoteOpen = 0;
    // 0 none, 1 a quote closes after this word, 2 a bracket, 3 the token lost a quote, 4 a
    // double closing quote written as two apostrophes follows.
    std::int16_t quoteKind = 0;
    char possessiveMark = ' ';
    // Set while a phrase waits for the phrase after it; kept from one chunk to the next.
    std::int16_t pendingPhrase = 0;
    // Where the 246th item left the chunk's text untaken, else -1.
    std::int16_t stoppedAt = -1;
    // Where the second word of a found phrase begins; then the base the scan position is set
    // from past the phrase.
    std::int16_t extraSpan = 0;
    // The base-form query's best count of removed ending characters and its phrase-length
    // limit (0 none).
    std::int16_t basesBestCount = 0;
    std::int16_t basesPhraseLimit = 0;
    // The number part of a token, or the next token a rule looks at; the unit word looked up,
    // or the rest of a dotted token.
    char numberText[feframework::kWordTextLength + 1]{};
    char unitWord[feframework::kWordTextLength + 1]{};
};

inline constexpr int kRememberedNameCapacity = 10;

// A name the dictionary did not know and the rendering it was given, so that it is rendered
// the same way when it comes again in the chunk.
struct RememberedName {
    char name[feframework::kText86 + 1]{};
    char rendering[feframework::kText86 + 1]{};
    std::int16_t paradigm = 0;
    std::int16_t formCode = 0;
};

// The names remembered so far: at most ten, the next one stored at the next index (round).
struct RememberedNames {
    std::array<RememberedName, kRememberedNameCapacity> entries{};
    std::int32_t count = 0;
    std::int32_t next = 0;
};

// The pre-syntactic passes' toggles and the clause they leave for the word-class rules.
struct PreSyntaxState {
    std::int16_t singleQuoteOpen = 0;
    std::int16_t bracketOpen = 0;
    std::uint8_t nameRunFlag = 0;
    RememberedNames rememberedNames{};
    // Entries 1 to 3: the first word of the clause, one past its last, 0.
    std::array<std::int16_t, 4> clauseEnds{};
};

inline constexpr int kSequenceCapacity = 250;    // entries 1..250
inline constexpr int kClauseStartCapacity = 250; // clauses 1..250, one per clause of a chunk
inline constexpr int kClauseGroupCapacity = 101; // groups 1..101, entry 0 before the first
inline constexpr int kBoundaryCapacity = 30;
inline constexpr int kUndoCapacity = 102;

// What the word-class rules commit and the clause passes group: the sequence of committed
// entries, where each clause begins in it, the groups of the current clause and the
// boundary table that refers to the groups by number.
struct ClauseState {
    std::int16_t sequenceLength = 0;
    std::array<std::int16_t, kSequenceCapacity + 1> sequenceValue{};
    std::array<std::int16_t, kSequenceCapacity + 1> sequenceItem{};
    // The sequence position of the last entry committed with a verb template ('v' or 'i').
    std::int16_t lastVerbEntry = 0;
    std::int16_t clauseCount = 0;
    std::array<std::int16_t, kClauseStartCapacity + 1> clauseStart{};
    // The item before the current clause's first item; left-hand searches stop there.
    std::int16_t clauseStartItem = 0;
    std::int16_t groupCount = 0;
    std::array<std::int16_t, kClauseGroupCapacity + 1> groupStart{};
    std::array<std::int16_t, kClauseGroupCapacity + 1> groupEnd{};
    std::int16_t boundaryCount = 0;
    std::array<std::int16_t, kBoundaryCapacity> boundary{};
    std::int16_t spanCounter = 0;
    std::array<std::int16_t, 3> boundaryIndex{};
    std::int16_t undoCount = 0;
    std::array<std::int16_t, kUndoCapacity> undoLog{};
    std::int16_t savedSpanCounter = 0;
    std::array<std::int16_t, 3> savedBoundaryIndex{};
};

inline constexpr int kVerbCandidateCapacity = kSequenceCapacity;

// The sentence walk's own fields: where it stands in the lexical stage's clause-end table,
// the verb item and the opener the handlers leave for the current sub-clause, the items
// that may still be verbs, and the comparison buffer of the negation rule.
struct WalkState {
    std::int16_t clauseEndCursor = 2;
    std::int16_t clauseVerbItem = 0;
    char openerClass = '0';
    std::int16_t openerValue = 0;
    std::int16_t verbCandidateCount = 0;
    std::array<std::int16_t, kVerbCandidateCapacity + 1> verbCandidates{};
    std::array<char, 4> negationCompare{};
};

// The class-g rules' own fields: the clause start as they see it (read by the class 's'
// rules afterwards), the word that governs or precedes the 'g' word, the word after it they
// look at, and the code template they build. Kept until the next class-g word.
struct ClassGState {
    std::int16_t clauseStart = 0;
    std::int16_t anchorItem = 0;
    std::int16_t nextItem = 0;
    std::array<char, feframework::kCodeAreaSize> scratchCode{};
};

// The infinitive-particle rules' own fields: the particle's position in the current call, the
// code template of the infinitive group they commit, and its sub-class at the start of the
// call (handed to the rule of a verb that is also a noun).
struct ParticleState {
    std::int16_t particlePos = 0;
    std::array<char, feframework::kCodeAreaSize> infinitiveTemplate{};
    char infinitiveSubClass = '0';
};

// The noun-group parse of the clause groups: the template it composes and its cursors, and
// the marks the predicate linking leaves for the verb-group rules.
struct GroupParseState {
    std::array<char, feframework::kCodeAreaSize> groupTemplate{};
    std::int16_t parseCursor = 0;
    std::int16_t parseStart = 0;
    std::int16_t parseHead = 0;
    std::int16_t parseValue = 0;
    std::int16_t savedGroupCount = 0;
    std::int16_t negationItem = 0;
    std::int16_t negationAnchor = 0;
    char *activeTemplate = nullptr;
};

// The verb-group walk and the verb handler: the walk's start item, the code template the
// handler builds the group's code in, the item it works on, the group's first and last verb
// items that the walk hands back, and its copy of the clause verb item.
struct VerbGroupState {
    std::int16_t walkStartItem = 0;
    std::array<char, feframework::kCodeAreaSize + 1> verbGroupTemplate{};
    std::int16_t verbItem = 0;
    std::int16_t verbGroupStart = 0;
    std::int16_t verbGroupEnd = 0;
    std::int16_t clauseVerbHold = 0;
};

inline constexpr int kSubClauseLevels = 3;
inline constexpr int kSubjectListCapacity = 256;
inline constexpr int kLinkCodeSize = 257;
inline constexpr int kWatchCapacity = 100;

// One level of the clause being transferred: level 1 is the enclosing clause, levels 2 and 3
// clauses embedded in it. Group numbers are positions in the clause's group table. The level's
// verb-group number (an index into the verb-group list, 1-based) is ClauseState::boundaryIndex
// of the level, so that the save and restore of a tentative step keep it.
struct SubClauseLevel {
    std::int16_t firstGroup = 0;
    std::int16_t lastGroup = 0; // 0 while the level is open
    std::int16_t subjectGroup = 0;
    std::int16_t secondSubjectGroup = 0;
    // ' ' nothing, 'j' conjunction, 'k' a relative word that is the subject, 'p' preposition
    // before a relative word, 'w' a clause without conjunction, 'v' verb first, 0xA1 and 0xA3
    // que-links, or the class letter of the group that opens an embedded level.
    char linkKind = ' ';
    std::array<char, kLinkCodeSize> linkCode{};
    std::int16_t verbGroupPosition = 0;
    std::array<char, kLinkCodeSize> verbCode{};
    std::int16_t scanFrom = 0;
    std::int16_t scanTo = 0;
    std::array<std::int16_t, kSubjectListCapacity> subjectList{};
    std::int16_t subjectCount = 0;
    std::array<char, feframework::kCodeAreaSize> clauseSummary{};
    char subjectNumber = 'e';
    char subjectPerson = '3';
    char subjectGender = 'm';
};

// A stored group number that the group insertion and removal keep current, with the mode that
// says what it becomes when its own group goes (0 none, 1 the group that followed, else the
// group before).
struct WatchedPosition {
    std::int16_t *position = nullptr;
    int mode = 0;
};

// The clause transfer's state for the clause being transferred: its levels, the walk's flags,
// the agreement defaults and the watched group numbers.
struct TransferState {
    std::array<SubClauseLevel, kSubClauseLevels + 1> levels{}; // levels[1..3]
    std::int16_t currentSubClause = 1;
    std::int16_t pendingCoordination = 0;
    std::int16_t infinitivePending = 0;
    std::int16_t commaSeen = 0;
    // Class, sub-class and code position 4 of the head before the level's verb group.
    std::array<char, 3> beforeVerbClass{};
    std::int16_t clauseLevelCounter = 0;
    std::int16_t lastFinishedLevel = -1;
    std::int32_t markedVerbFlag = 0;
    char agreementGender = 'm';
    char agreementNumber = 'e';
    char agreementPerson = '3';
    char agreementMark = '1';
    std::int16_t agreementSlot = 1;
    std::int16_t agreementSourceGroup = 0;
    // The item whose features the level's predicate took (0 none), the first group of the
    // verb segment not yet handed to the verb processing (-1 none), the last infinitive group
    // the level's walk met (0 none) and the group the "d'entre" rules handled last.
    std::int16_t agreementSourceItem = 0;
    std::int16_t governingVerbGroup = -1;
    std::int16_t pendingInfinitiveGroup = 0;
    std::int16_t dEntreGroup = 0;
    // The verb part's direct and second complement groups (0 none) and the mark of a negated
    // nominal complement (' ' none, 'i').
    std::int16_t complementGroup = 0;
    std::int16_t secondComplementGroup = 0;
    char complementMark = ' ';
    // 1 when the complement found is followed by its own infinitive; the head item of the
    // group the verb-part walk is on; how a following infinitive joins its verb (0 plainly).
    std::int16_t complementInfinitiveFlag = 0;
    std::int16_t currentHeadItem = 0;
    std::int16_t infinitiveJoinMode = 0;
    // The level's object pronouns for the clitic placement, and the case letter of the first.
    std::int16_t objectGroup = 0;
    std::int16_t secondObjectGroup = 0;
    char objectCaseLetter = '0';
    // 1 when a negation adverb stands right before the level's verb group.
    std::int16_t negationBeforeVerb = 0;
    // The construction mark of the noun-group rules (1 or 7 for a head with a literal
    // translation, 1 for a head of "something" and the like) and the gender of such a head.
    std::int16_t constructionMark = 0;
    char constructionGender = '0';
    // The items the noun-group rules keep aside while they reorder a group.
    std::array<SentenceItem, 5> itemSaveSlots{};
    // The agreement mark and slot a relative opener hands to the rule sets.
    char relativeAgreementMark = '1';
    std::int16_t relativeAgreementSlot = 1;
    std::array<WatchedPosition, kWatchCapacity> watched{};
    std::int16_t watchedCount = 0;
};

struct TranslationContext : feframework::ContextBase {
    // The rest of a cut chunk.
    feframework::ChunkCarry carry;
    DictionaryState dictionary;
    ScanState scan;
    PreSyntaxState presyntax;
    ClauseState clause;
    WalkState walk;
    GroupParseState groups;
    VerbGroupState verbGroup;
    ClassGState classG;
    ParticleState particle;
    TransferState transfer;
    // What CodeStringAt and FeatureBlockOf answer for a word or reading that is not there.
    std::array<char, kScratchCodeSize> scratchCode{};
    // The chunk's items once the word list is flattened; itemCount of them are in use.
    std::unique_ptr<SentenceItems> sentenceItems;
};

// A new context on the dictionary handle, or null when memory runs out (nothing made so far
// is left behind).
TranslationContext *NewTranslationContext(std::intptr_t dictionaryHandle);
// Null accepted.
void DeleteTranslationContext(TranslationContext *context);

} // namespace efxlat
