// The base-form service behind GetBases and GetBasesEx: every dictionary
// base a Russian word form can be read as, with its paradigm and code, as
// text records, or in mode 2 as binary records that carry the English forms
// of each reading's translations down to the full list of forms of their
// English paradigms.
#include "re_word_services.h"

#include "english_output.h"
#include "re_ending_walk.h"
#include "re_features.h"
#include "re_recognizers.h"
#include "re_tables.h"

#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "rupair/strings.h"
#include "rupair/word_records.h"
#include "vocab32/vocab32.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

namespace rexlat {

namespace {

// The longest query accepted, in characters. CollectBaseReadings refuses longer ones, and the word
// buffers below are sized from this limit.
constexpr int kQueryLimit = 40;
constexpr int kBaseTextSize = 40;
constexpr int kFollowingChars = 54;
// A lookup text is passed with its length in a single leading byte, which cannot count beyond 255.
constexpr int kLookupSize = 255;
constexpr int kQueryArea = 1000;
// SetBaseQuery blanks this many characters of the sentence buffer, so the buffer must be at least
// that large.
static_assert(kQueryArea <= rupair::kSentenceBufferSize);
constexpr int kCodeLength = rupair::kCodeLength;
constexpr int kClassPos = rupair::kCodeClassCharacter;
constexpr int kFeature4 = 4;
constexpr int kFormsSize = 86;
constexpr int kTextSize = rupair::kItemTextLength;
// A mode-2 buffer opens with a two-byte record count, and the first record starts right behind it.
constexpr int kCountOffset = 2;
// One word form has few analyses; the cap keeps a damaged analysis that
// never advances from looping.
constexpr int kMaxBases = 64;
constexpr int kMaxFormEntries = 255;
constexpr std::int16_t kFixedText = rupair::kFixedTextParadigm;
constexpr std::int16_t kParadigmTextLimit = 1000;
constexpr char kLineFeed = 10;

std::int16_t Bound(int k) {
    return Tables().flex.header[static_cast<std::size_t>(k)];
}

int VerbUpper() {
    // The end of the verb range, computed as its start plus a table value. NextFormOfParadigm
    // treats it as excluded.
    return Bound(17) + Bound(5);
}

bool StrictlyBetween(int value, int low, int high) {
    return low < value && value < high;
}

bool IsIn(const char *set, char c) {
    // A loop over the few letters of the set, inlined where the set is a literal, costs less
    // than a call of strchr.
    if (c == 0)
        return false;
    for (; *set != 0; ++set)
        if (*set == static_cast<char>(c))
            return true;
    return false;
}

// What a mode-2 node carries besides its kind code (wordKind): the form
// number it stands for and the number of nodes of its record.
struct NodeMarks {
    // Zero stands for no particular form; the analysis records supply the other values.
    std::int16_t form = 0;
    // Stays 1 for a single word and becomes 2 for a word and phrase pair, which share one record.
    int count = 1;
};

// Marks are kept outside the nodes and keyed by node address. Of() creates a default entry on
// first use. An entry must be forgotten when its node is deleted, or a later node at the same
// address would inherit it.
struct BaseWork {
    std::unordered_map<const rupair::WordNode *, NodeMarks> marks;

    NodeMarks &Of(const rupair::WordNode *node) { return marks[node]; }
    void Forget(const rupair::WordNode *node) { marks.erase(node); }
};

// Returns null when there is no memory, and the caller must test for it.
std::unique_ptr<rupair::WordNode> CopyNode(const rupair::WordNode &source) {
    std::unique_ptr<rupair::WordNode> copy(new (std::nothrow) rupair::WordNode);
    if (copy)
        copy->CopyFrom(source);
    return copy;
}

// The mode-1 lookup: one dictionary index is the start and the answer for
// both the word and its phrase.
void LookupWordForms(TranslationContext &context, const char *text) {
    // Both results are cleared before the call, so a lookup that finds nothing cannot leave the
    // previous hit looking valid.
    context.lexical.phraseLength = 0;
    context.lexical.lookupFound = 0;
    std::uint8_t prefixed[kLookupSize + 2] = {};
    const int length = static_cast<int>(strnlen(text, kLookupSize));
    // The dictionary takes text with a length byte in front: "abc" is passed as 3, 'a', 'b', 'c'.
    prefixed[0] = static_cast<std::uint8_t>(length);
    std::memcpy(prefixed + 1, text, static_cast<std::size_t>(length));
    DictEntry rawWord{};
    DictPhraseEntry rawPhrase{};
    // The length fields are filled with the capacities of the entry's areas before the call.
    rawWord.wordLength = rupair::kEntryWordLength;
    rawWord.textLength = rupair::kItemTextLength;
    rawPhrase.phraseLength = rupair::kPhraseWordLength;
    rawPhrase.textLength = rupair::kItemTextLength;
    std::uint8_t found = 0;
    std::int16_t phraseLength = 0;
    // A separate variable starts from the same index as the word. The phrase's index is not used
    // afterwards; only the one in context.lexical carries on.
    std::int16_t phraseDictIndex = context.lexical.dictIndex;
    ::DHReadFN(static_cast<DictHandle>(context.dictionaryHandle), prefixed, 1, &rawWord, &rawPhrase,
               &phraseLength, &found, &context.lexical.dictIndex, &phraseDictIndex);
    if (found != 1)
        return;
    context.lexical.lookupFound = 1;
    // Limits the reported phrase length to the text that was passed in, because later code uses it
    // to step through the sentence buffer.
    context.lexical.phraseLength =
        std::clamp<std::int16_t>(phraseLength, 0, static_cast<std::int16_t>(length));
    rupair::UnpackDictEntry(rawWord, context.lexical.wordEntry);
    if (context.lexical.phraseLength != 0)
        rupair::UnpackDictPhraseEntry(rawPhrase, context.lexical.phraseEntry);
}

void ClearFormMatches(TranslationContext &context) {
    for (auto &record : context.morphology.formMatches)
        record.fill(0);
}

constexpr auto kNotPrefix = platform::oem866("не");       // "не"
constexpr auto kPoPrefix = platform::oem866("по");        // "по"
constexpr auto kReflexive1 = platform::oem866("ся");      // "ся"
constexpr auto kReflexive2 = platform::oem866("сь");      // "сь"
constexpr auto kParticipleTail = platform::oem866("вши"); // "вши"
constexpr char kWholeRefused[] = "mnaplcdtj";
constexpr auto kNegatable = platform::oem866("esyaurы[");
constexpr auto kPoClasses = platform::oem866("esaгdv");
constexpr std::int16_t kPoForm = 27;
constexpr int kPhraseRetries = 8;
constexpr int kEndingLimit = kMorphTextSize - 1;

char EntryClass(const TranslationContext &context) {
    return context.lexical.wordEntry.code[kClassPos];
}

bool BeginsWith(const char *text, const char *start) {
    return std::strncmp(text, start, std::strlen(start)) == 0;
}

// The text after the current token, as much as a lookup takes.
std::string Tail(TranslationContext &context) {
    std::string tail;
    if (const unsigned char *sentence = context.SentenceText()) {
        // The start is clamped to the buffer and the end to the chunk, so a position at or past
        // the chunk's end gives an empty tail.
        const int from = std::clamp<int>(context.lexical.textPos, 0, rupair::kSentenceBufferSize);
        const int end = std::min<int>(from + kFollowingChars, context.chunk.chunkLength);
        for (int i = from; i < end; ++i)
            tail += static_cast<char>(sentence[i]);
    }
    return tail;
}

// A phrase below the minimum length does not reach the query's last word.
bool PhraseReaches(const TranslationContext &context, std::int16_t minimum) {
    // A minimum of 0 belongs to a one-word query, for which a result without any phrase is also
    // accepted.
    return minimum == 0 || context.lexical.phraseLength >= minimum;
}

// The stem candidate's lookup: an entry of a Russian paradigm, or of class 6
// or 5 without one, in the dictionary the service asks.
bool BaseCandidateFound(TranslationContext &context, const std::string &lookup,
                        std::int16_t minimum) {
    // The lookup leaves its entry in context.lexical, where the acceptance step reads it
    // afterwards.
    LookupWordForms(context, lookup.c_str());
    if (context.lexical.lookupFound == 0 || !PhraseReaches(context, minimum))
        return false;
    const char *code = context.lexical.wordEntry.code;
    if (const int paradigm = CodeParadigm(code); paradigm >= 0) {
        // Stored before the range test, so a candidate that is then refused has still changed
        // morphParadigm.
        context.morphology.morphParadigm = static_cast<std::int16_t>(paradigm);
        return paradigm >= 1 && paradigm < Bound(15);
    }
    return code[0] == '6' || code[0] == '5';
}

// One step of the ending walk for the next base: from *node and *position to
// the next split of the word into a stem the dictionary holds and an ending
// longer than state. morphForm 1 with the word cut to the stem, else 0.
void WalkEndingTreeForBase(TranslationContext &context, std::int16_t *node, char *word,
                           std::int16_t *position, std::int16_t state, std::int16_t minimum) {
    // Cleared first so that a walk without a result reports 0; only a successful split sets it to
    // 1.
    context.morphology.morphForm = 0;
    const int length = static_cast<int>(strnlen(word, kQueryLimit));
    char text[kQueryLimit + 2] = {};
    std::memcpy(text, word, static_cast<std::size_t>(length));
    text[length] = ' ';
    const auto tryStem = [&] {
        // position is the 1-based place where the ending starts. In a word of 6 letters position 5
        // means a stem of 4 and an ending of 2, which passes for state 1 and is refused for state
        // 2.
        if (length - (*position - 1) <= state)
            return false;
        // The stem is looked up together with the text after the word, so that an entry with a
        // phrase can match as well.
        const std::string lookup =
            (std::string(text, static_cast<std::size_t>(*position - 1)) + Tail(context))
                .substr(0, kLookupSize);
        return BaseCandidateFound(context, lookup, minimum);
    };
    if (WalkEndingSplits(context, node, text, length, position, tryStem)) {
        // Cuts the caller's word down to the stem; the caller has to restore it before trying
        // another split.
        word[*position - 1] = 0;
        context.morphology.morphForm = 1;
    }
}

// The next analysis of the word by its endings, with one retry without "не"
// or "по": 1 with the stem in word and state the ending's length.
std::int16_t AnalyzeBaseByEndings(TranslationContext &context, char *word, std::int16_t *state,
                                  std::int16_t minimum) {
    context.morphology.morphKind = 0;
    context.morphology.morphNegated = 0;
    bool notTaken = false;
    bool poTaken = false;
    char original[kQueryLimit + 1];
    // word is changed only on success. The untouched copy lets each further attempt start from the
    // full form again.
    rupair::CopyString(word, original, kQueryLimit);
    char working[kQueryLimit + 1];
    rupair::CopyString(original, working, kQueryLimit);
    const char *from = original; // the word less the prefix taken off
    for (;;) {
        // One past the last letter, which is the split with an empty ending. The walk moves
        // towards shorter stems from there.
        std::int16_t position =
            static_cast<std::int16_t>(static_cast<int>(std::strlen(working)) + 1);
        std::int16_t node = 1;
        context.morphology.morphForm = 1;
        bool restart = false;
        while (!restart) {
            WalkEndingTreeForBase(context, &node, working, &position, *state, minimum);
            if (context.morphology.morphForm == 0) {
                // One prefix at most is taken off per call, so a word that fails without its
                // prefix ends the search.
                if (notTaken || poTaken)
                    return 0;
                if (BeginsWith(working, kNotPrefix.data()) ||
                    BeginsWith(working, kPoPrefix.data())) {
                    (BeginsWith(working, kNotPrefix.data()) ? notTaken : poTaken) = true;
                    // The text uses a single-byte encoding, so two letters are two bytes. The
                    // outer loop then restarts the walk with a fresh position and node for the
                    // shorter word.
                    from = original + 2;
                    rupair::CopyString(from, working, kQueryLimit);
                    restart = true;
                    continue;
                }
                return 0;
            }
            bool candidate = true;
            // A phrase record names the next lookup; a few of them end the chain.
            for (int retry = 0; candidate && retry < kPhraseRetries; ++retry) {
                candidate = false;
                if (AcceptLookupEntry(context, nullptr, 0) == 1) {
                    const char c = EntryClass(context);
                    bool taken = true;
                    if (notTaken) {
                        // After "не" is removed, only these classes are accepted, and the result
                        // is marked as negated so that the prefix is not lost.
                        taken = IsIn(kNegatable.data(), c);
                        if (taken)
                            context.morphology.morphNegated = 1;
                    }
                    // After "по" is removed, both the class and the form number must fit; either
                    // one alone is not enough.
                    if (poTaken &&
                        (!IsIn(kPoClasses.data(), c) || context.morphology.morphForm != kPoForm))
                        taken = false;
                    if (taken) {
                        // The stem goes back to the caller and state becomes the length of the
                        // ending. As later walks accept only longer endings, the same split is not
                        // returned again.
                        rupair::CopyString(working, word, kQueryLimit);
                        *state = static_cast<std::int16_t>(
                            strnlen(context.morphology.morphEnding.data(), kEndingLimit));
                        return 1;
                    }
                } else if (context.lexical.phraseLength != 0 && PhraseReaches(context, minimum)) {
                    // The phrase retry with the entry's headword run together.
                    std::string lookup;
                    // The headword is taken without its blanks, and the phrase's characters from
                    // the sentence are added, which gives the text of the next lookup.
                    for (const char *p = context.lexical.wordEntry.word; *p != 0; ++p)
                        if (*p != ' ')
                            lookup += *p;
                    const int from0 = std::clamp<int>(context.lexical.textPos, 0, kQueryArea);
                    const int end = std::min<int>(from0 + context.lexical.phraseLength, kQueryArea);
                    for (int i = from0; i < end; ++i)
                        lookup += static_cast<char>(context.SentenceText()[i]);
                    LookupWordForms(context, lookup.substr(0, kLookupSize).c_str());
                    // The loop goes round again only if the new lookup found something long
                    // enough; otherwise the walk continues with the next split.
                    candidate = context.lexical.lookupFound != 0 && PhraseReaches(context, minimum);
                }
            }
            // The refused split is passed over. The walk had cut working to the stem, so it is
            // refilled from the full form, less any prefix removed.
            --position;
            context.lexical.phraseLength = 0;
            rupair::CopyString(from, working, kQueryLimit);
            // Either the word is used up or the ending walk has no node left to continue from.
            if (position <= 0 || node == 0) {
                context.morphology.morphForm = 0;
                return 0;
            }
        }
    }
}

// Takes "ся" or "сь" off the word (and "ши" of a "вши" before it).
bool StripReflexive(TranslationContext &context, char *word) {
    const std::size_t n = std::strlen(word);
    if (n < 2)
        return false;
    if (std::strcmp(word + n - 2, kReflexive1.data()) == 0)
        context.morphology.reflexiveKind = 1;
    else if (std::strcmp(word + n - 2, kReflexive2.data()) == 0)
        context.morphology.reflexiveKind = 2;
    else
        return false;
    word[n - 2] = 0;
    context.morphology.morphForm = 1;
    // Example: "умывшись" first loses "сь" and becomes "умывши"; since "вши" ends the word, the
    // last two letters go as well and "умыв" is left. The comparison with m - 3 makes sure that
    // the match stands at the very end.
    const std::size_t m = n - 2;
    const char *first = std::strstr(word, kParticipleTail.data());
    if (m >= 4 && first != nullptr && first == word + m - 3)
        word[m - 2] = 0;
    return true;
}

// The analyses of a word by its ending, one after the other: the iteration
// state is the length of the last ending accepted, so each call finds only
// an analysis with a longer ending; a reflexive word also counts whole once.
std::int16_t AnalyzeInflectedBase(TranslationContext &context, char *word, std::int16_t *state,
                                  std::int16_t minimum) {
    // Cleared for each call because only StripReflexive sets it, and a value from an earlier
    // analysis would mark a plain word as reflexive.
    context.morphology.reflexiveKind = 0;
    const std::size_t n = std::strlen(word);
    // The full word is tried before the reflexive ending is removed. A failed attempt leaves word
    // as it was, so the stripping below still sees the whole form.
    if (AnalyzeBaseByEndings(context, word, state, minimum) == 1)
        return 1;
    if (n > 2 && StripReflexive(context, word)) {
        const std::string lookup = (std::string(word) + Tail(context)).substr(0, kLookupSize);
        LookupWordForms(context, lookup.c_str());
        // The stripped word counts as a base in its own right only while state is below 2.
        // Acceptance sets state to 2, so the next call passes this step and looks only for longer
        // endings.
        if (context.lexical.lookupFound != 0 && PhraseReaches(context, minimum) &&
            !IsIn(kWholeRefused, EntryClass(context)) && *state < 2) {
            // The word was matched whole, so form and ending are emptied before acceptance; values
            // left from the failed walk would describe a split that was not used.
            context.morphology.morphForm = 0;
            context.morphology.morphEnding[0] = 0;
            if (AcceptLookupEntry(context, nullptr, 0) == 1) {
                *state = 2;
                return 1;
            }
        }
        if (AnalyzeBaseByEndings(context, word, state, minimum) == 1)
            return 1;
    }
    context.morphology.reflexiveKind = 0;
    return 0;
}

void SetBaseQuery(TranslationContext &context, const char *query) {
    // A fresh list frees the nodes of earlier work, and the first base will be made at word 1.
    context.words = std::make_unique<rupair::WordList>();
    context.lexical.textPos = 0;
    context.lexical.phraseStart = 0;
    context.chunk.leadingBlanks = 0;
    context.lexical.quoteOpen = 0;
    context.wordIndex = 1;
    context.lexical.tokenLength = static_cast<std::int16_t>(strnlen(query, kQueryLimit + 1));
    unsigned char *text = context.SentenceText();
    // Blanks behind the query keep remains of a former sentence out of the lookup texts.
    std::memset(text, ' ', kQueryArea);
    std::memcpy(text, query, static_cast<std::size_t>(context.lexical.tokenLength));
    // Counts the query and one blank after it, so the last word is followed by a separator.
    context.chunk.chunkLength = static_cast<std::int16_t>(context.lexical.tokenLength + 1);
    ResetTokenFields(context);
    context.lexical.sentenceHookFlag = 0;
}

void DeleteNodesFrom(TranslationContext &context, int number) {
    if (!context.words)
        return;
    // Deletes from the end, which leaves the numbers of the remaining nodes unchanged. A number
    // below 1 deletes nothing.
    while (context.words->GetCount() >= number && number >= 1)
        context.words->DeleteItem(context.words->GetCount());
}

// The next base of the word: 1 with its node(s) made at wordIndex, 0 when
// there is none left.
std::int16_t NextBaseForm(TranslationContext &context, const char *word, std::int16_t *state,
                          char *base, std::int16_t minimum, std::int16_t *paradigm,
                          std::int32_t mode) {
    base[0] = 0;
    *paradigm = 0;
    context.morphology.morphParadigm = 0;
    bool whole = false;
    // -1 marks the first call for a word. The word is then looked up exactly as written; later
    // calls, or a failure here, go on to the analysis by endings.
    if (*state == -1) {
        *state = 0;
        char lookup[kLookupSize + 1] = {};
        rupair::CopyString(word, lookup, kQueryLimit);
        const int from = std::clamp<int>(context.lexical.textPos, 0, kQueryArea);
        rupair::AppendSubstring(reinterpret_cast<const char *>(context.SentenceText()),
                                static_cast<std::int16_t>(from), kFollowingChars, lookup,
                                kLookupSize);
        LookupWordForms(context, lookup);
        if (context.lexical.lookupFound != 0 &&
            (minimum == 0 || context.lexical.phraseLength > minimum) &&
            LookupPhraseContinuation(context, lookup) == 1) {
            // For a whole-word hit the word is its own base; in the other branch the analysis cuts
            // base down to the stem.
            rupair::CopyString(word, base, kBaseTextSize);
            whole = true;
        }
    }
    if (!whole) {
        // An ending cannot be longer than the token, so nothing is left to find.
        if (*state >= context.lexical.tokenLength)
            return 0;
        rupair::CopyString(word, base, kBaseTextSize);
        if (AnalyzeInflectedBase(context, base, state, minimum) != 1) {
            // A failed analysis may not leave a partly made node behind, so the list is cut back
            // to the bases already finished.
            DeleteNodesFrom(context, context.wordIndex);
            return 0;
        }
    }
    // With a phrase the phrase item is made first. Mode 2 also needs the word's own node, since
    // its record describes the pair; other modes carry on with the phrase item alone.
    if (context.lexical.phraseLength > 0) {
        AddPhraseItem(context, context.lexical.phraseEntry, &context.wordIndex);
        if (mode == 2 && context.words) {
            std::unique_ptr<rupair::WordNode> empty(new (std::nothrow) rupair::WordNode);
            if (empty && context.words->InsertItem(context.wordIndex, empty.get()) != 0)
                empty.release();
            AddDictionaryItem(context, context.lexical.wordEntry, &context.wordIndex);
        }
        char phrase[rupair::kPhraseWordLength + 1];
        rupair::CopyString(context.lexical.phraseEntry.phrase, phrase, rupair::kPhraseWordLength);
        rupair::TrimTrailingBlanks(phrase);
        // The base then reads as the stem, a blank and the phrase with its padding removed, cut at
        // the size of the base buffer.
        rupair::ConcatStrings(base, " ", base, kBaseTextSize);
        rupair::ConcatStrings(base, phrase, base, kBaseTextSize);
    } else {
        AddDictionaryItem(context, context.lexical.wordEntry, &context.wordIndex);
    }
    *paradigm = context.morphology.morphParadigm;
    return 1;
}

// Mode 2: the three digits of the paradigm ("000" for none). Other modes: a
// line feed and the number, empty for a negative one.
int ParadigmNumberText(std::int16_t paradigm, char *out, std::int32_t mode) {
    if (mode == 2) {
        int p = paradigm;
        // Numbers that do not fit three digits or lie beyond the verb range are written as "000".
        // Paradigm 7 gives "007" and 123 gives "123".
        if (p < 0 || p == kFixedText || p > VerbUpper() || p > 999)
            p = 0;
        out[0] = static_cast<char>('0' + p / 100);
        out[1] = static_cast<char>('0' + p / 10 % 10);
        out[2] = static_cast<char>('0' + p % 10);
        out[3] = 0;
        return 3;
    }
    out[0] = 0;
    // A negative paradigm gives an empty text without the line feed, so the entry goes straight on
    // to its next part.
    if (paradigm < 0)
        return 0;
    // Fixed text and numbers above the limit appear as 0. The largest number printed is 1000,
    // whose four digits and NUL fill the five bytes allowed.
    const int p = (paradigm == kFixedText || paradigm > kParadigmTextLimit) ? 0 : paradigm;
    out[0] = kLineFeed;
    const int n = std::snprintf(out + 1, 5, "%d", p);
    return n;
}

char ClassLetter(const rupair::WordNode &node) {
    return node.codeString[kClassPos];
}

// The class groups the kind codes name.
bool IsAdjectiveGroup(const rupair::WordNode &node) {
    // The groups overlap: 'q', for one, is also in the verb and adverb sets. The order of the
    // tests in BaseKindCode settles which group wins.
    const char c = ClassLetter(node);
    if (IsIn(platform::oem866("[aekqsxyбгзлпщыэ").data(), c))
        return true;
    // A verb belongs here only with one of two letters at code position 4.
    return c == 'v' && (node.codeString[kFeature4] == static_cast<char>(platform::oem866("ф")[0]) ||
                        node.codeString[kFeature4] == 'y');
}

bool IsVerbGroup(const rupair::WordNode &node) {
    return IsIn(platform::oem866("[qvyжлпю").data(), ClassLetter(node));
}

bool IsAdverbGroup(const rupair::WordNode &node) {
    return IsIn(platform::oem866("dlqгзщ").data(), ClassLetter(node));
}

// Pairs a set of class letters with its kind code. A null set stands for the adverb test, which is
// a function and not a plain list in the table.
struct KindRow {
    const char *classes;
    std::int16_t kind;
};

// The kinds after the paradigm, noun and group tests, by class letter.
constexpr auto kClassE = platform::oem866("э");
constexpr KindRow kClassKinds[] = {
    {"h", 4},   {nullptr, 100},        {"m", 101}, {"cj", 102}, {"p", 103},
    {"t", 104}, {kClassE.data(), 105},
};

std::int16_t BaseKindCode(TranslationContext &context, std::int16_t paradigm,
                          const rupair::WordNode &node, std::int16_t word) {
    // The paradigm is compared with fixed offsets from this bound before the class letter is
    // considered for most classes, so these paradigms override the groups below.
    const int t = Bound(13);
    const int p = paradigm;
    const char c = ClassLetter(node);
    for (const int d : {74, 75, 76, 87, 88, 89})
        if (p == t + d)
            return 4;
    if (p == t + 90 || p == t + 94 || p == t + 97 || c == 's' || c == 'e')
        return 5;
    // Asks the word list through the word's number, so word has to be the number of node itself.
    if (HasNounReading(context, word) != 0)
        return 1;
    if (IsAdjectiveGroup(node))
        return 2;
    if (IsVerbGroup(node) || c == 'i' || c == 'g')
        return 3;
    // The rows are tried in order and the first match counts. Class 'd', which none of the earlier
    // tests takes, gives 100, and class 'p' gives 103.
    for (const KindRow &row : kClassKinds) {
        const bool match = row.classes == nullptr ? IsAdverbGroup(node) : IsIn(row.classes, c);
        if (match)
            return row.kind;
    }
    return 1000;
}

void SetNodeParadigmCode(rupair::WordNode &node, std::int16_t paradigm) {
    char digits[4];
    ParadigmNumberText(paradigm, digits, 2);
    // "000" means that there is no usable number, and the digits already in the code stay.
    // Otherwise the three digits fill positions 0 to 2 without a NUL, as the code has a fixed
    // length.
    if (std::strcmp(digits, "000") != 0)
        std::memcpy(node.codeString.data(), digits, 3);
    if (paradigm == 394)
        node.codeString[kClassPos] = 'e';
    else if (StrictlyBetween(paradigm, Bound(13), Bound(14)))
        node.codeString[kClassPos] = 'a';
}

// The English form of every variant, reading by reading, each reading closed
// by "; " and the whole ending in ';'.
void JoinEnglishForms(TranslationContext &context, const rupair::WordNode &node, char *out) {
    // Example: one reading with "big" and "house" and a second with "home" give "big house;
    // home;". Each reading's last blank is removed before "; " is added, and the very last blank
    // goes at the end.
    out[0] = 0;
    for (int r = 0; r < node.GetCount(); ++r) {
        const rupair::WordReading *reading = node.Reading(r);
        if (reading == nullptr)
            continue;
        for (int v = 0; v < reading->GetCount(); ++v) {
            const rupair::ReadingVariant *variant = reading->Variant(v);
            if (variant == nullptr)
                continue;
            char form[kTextSize + 1];
            // Fixed text is already in its final form and is copied as it stands.
            if (variant->paradigm == kFixedText) {
                rupair::CopyString(variant->text.data(), form, kTextSize);
            } else {
                GenerateWordForm(context, variant->text.data(), variant->paradigm, variant->form,
                                 form);
                const std::size_t n = std::strlen(form);
                // A form that ends in '&' is reduced to that one character, so the stem before it
                // does not reach the list.
                if (n > 0 && form[n - 1] == '&')
                    std::strcpy(form, "&");
            }
            rupair::ConcatStrings(out, form, out, kFormsSize);
            rupair::ConcatStrings(out, " ", out, kFormsSize);
        }
        const std::size_t n = std::strlen(out);
        if (n > 0 && out[n - 1] == ' ')
            out[n - 1] = 0;
        rupair::ConcatStrings(out, "; ", out, kFormsSize);
    }
    const std::size_t n = std::strlen(out);
    if (n > 0)
        out[n - 1] = 0;
}

// Sets form f on the first variant of each reading whose English paradigm
// has such a form: 1 while forms remain.
std::int16_t NextFormOfParadigm(rupair::WordNode &node, int &f) {
    bool set = false;
    for (int r = 0; r < node.GetCount(); ++r) {
        rupair::WordReading *reading = node.Reading(r);
        if (reading == nullptr)
            continue;
        for (int v = 0; v < reading->GetCount(); ++v) {
            rupair::ReadingVariant *variant = reading->Variant(v);
            if (variant == nullptr)
                continue;
            const int p = variant->paradigm;
            // Each of the three paradigm ranges has its own highest form number, so a reading can
            // drop out while another still has forms left.
            const bool inflects = (p >= Bound(15) && p < Bound(16) && f <= Bound(9)) ||
                                  (p >= Bound(16) && p < Bound(17) && f <= Bound(10)) ||
                                  (p >= Bound(17) && p < VerbUpper() && f <= Bound(11));
            if (inflects) {
                variant->form = static_cast<std::int16_t>(f);
                set = true;
                // Only the first variant that inflects is set; the others in the reading keep the
                // form they had.
                break;
            }
        }
    }
    if (set) {
        ++f;
        return 1;
    }
    // Nothing inflects at all. The result is still 1 so that the caller takes one entry with the
    // unchanged forms, and f = 0 then tells it to stop.
    if (f == 1) {
        f = 0;
        return 1;
    }
    // Steps back to the last form that was set. With a highest form of 2, f goes to 2, then 3, and
    // the third call returns 0 with f = 2.
    --f;
    return 0;
}

// The bytes of one mode-2 record, built whole so that it is written only when
// it fits.
class RecordBytes {
public:
    void Byte(int value) { bytes.push_back(static_cast<unsigned char>(value)); }
    // The low byte comes first whatever the platform: 0x0123 is stored as 0x23, 0x01.
    void Int16(int value) {
        Byte(value & 0xFF);
        Byte((value >> 8) & 0xFF);
    }
    void Text(const char *text) {
        // The length has to fit the single byte in front, so longer text is cut at 255.
        const int n = static_cast<int>(std::min<std::size_t>(std::strlen(text), 255));
        Byte(n);
        bytes.insert(bytes.end(), text, text + n);
    }
    void Code(const std::array<char, kCodeLength> &code) {
        Byte(kCodeLength);
        // Empty code positions are written as blanks, so the code has the same length and no NUL
        // in each record.
        for (const char c : code)
            Byte(c == 0 ? ' ' : c);
    }
    // Overwrites two bytes that must already exist. It fills in values that are known only after
    // the rest of the record has been built.
    void PutInt16(std::size_t at, int value) {
        bytes[at] = static_cast<unsigned char>(value & 0xFF);
        bytes[at + 1] = static_cast<unsigned char>((value >> 8) & 0xFF);
    }
    std::size_t Size() const { return bytes.size(); }
    const unsigned char *Data() const { return bytes.data(); }

private:
    std::vector<unsigned char> bytes;
};

void SubRecord(TranslationContext &context, RecordBytes &out, rupair::WordNode &node,
               bool formsLeftOut, bool last, std::size_t &formListAt) {
    out.Code(node.codeString);
    int variants = 0;
    for (int r = 0; r < node.GetCount(); ++r)
        if (const rupair::WordReading *reading = node.Reading(r))
            variants += reading->GetCount();
    // The same limit of 255 applies to the pairs written below, so the count agrees with the
    // number of pairs that follow.
    out.Byte(std::min(variants, 255));
    int written = 0;
    for (int r = 0; r < node.GetCount(); ++r) {
        const rupair::WordReading *reading = node.Reading(r);
        for (int v = 0; reading != nullptr && v < reading->GetCount() && written < 255; ++v) {
            const rupair::ReadingVariant *variant = reading->Variant(v);
            // A missing variant is written as two zeros and not skipped, because it has been
            // counted above.
            out.Int16(variant != nullptr ? variant->paradigm : 0);
            out.Int16(variant != nullptr ? variant->form : 0);
            ++written;
        }
    }
    char text[kTextSize + 1];
    rupair::JoinReadingTexts(node, text);
    out.Text(text);
    char forms[kFormsSize + 1];
    forms[0] = 0;
    // When the forms are left out, an empty text with length 0 is still written, so the layout of
    // the part does not change.
    if (!formsLeftOut)
        JoinEnglishForms(context, node, forms);
    out.Text(forms);
    if (!last)
        return;
    // The form list: for each form number the English forms with every
    // inflecting variant set to it; the count byte is the last form set.
    std::vector<std::string> entries;
    // Setting form numbers changes the node's variants. The list therefore has to come after the
    // pairs and the current forms have been written.
    int f = 1;
    while (static_cast<int>(entries.size()) < kMaxFormEntries && NextFormOfParadigm(node, f) != 0) {
        JoinEnglishForms(context, node, forms);
        entries.emplace_back(forms);
        if (f <= 0)
            break;
    }
    // The offset counts from the start of the record and points at the count byte.
    formListAt = out.Size();
    // With no inflecting variant the count byte is 0, yet one entry with the plain forms follows
    // it.
    out.Byte(std::clamp(f, 0, 255));
    for (const std::string &entry : entries)
        out.Text(entry.c_str());
}

} // namespace

namespace {

int NodeCount(TranslationContext &context) {
    return context.words ? context.words->GetCount() : 0;
}

// Gives null when there is no list; callers treat a null node as nothing to do.
rupair::WordNode *NodeAt(TranslationContext &context, int number) {
    return context.words ? context.words->Node(number) : nullptr;
}

// Appends a copy of node number to the list, with its marks; the copy's
// number, 0 when it could not be made.
int AppendCopy(TranslationContext &context, BaseWork &work, int number) {
    rupair::WordNode *source = NodeAt(context, number);
    if (source == nullptr)
        return 0;
    std::unique_ptr<rupair::WordNode> copy = CopyNode(*source);
    if (!copy)
        return 0;
    rupair::WordNode *made = copy.get();
    // The marks go with the copy, so the record's node count set on the first node reaches the
    // copies made from it.
    const NodeMarks marks = work.Of(source);
    const int at = NodeCount(context) + 1;
    context.words->PlaceNode(std::move(copy), at);
    // The position is read back to learn whether the node was really placed. Marks are created
    // only for a node that is in the list.
    if (NodeAt(context, at) != made)
        return 0;
    work.Of(made) = marks;
    return at;
}

void DeleteNode(TranslationContext &context, BaseWork &work, int number) {
    if (rupair::WordNode *node = NodeAt(context, number)) {
        // The entry is erased while the node still exists and its address is still known to belong
        // to it.
        work.Forget(node);
        context.words->DeleteItem(static_cast<std::int16_t>(number));
    }
}

const std::array<std::int16_t, kFormMatchSize> &Match(TranslationContext &context, int r) {
    // In a record this file reads element 1 as the paradigm, element 2 as the form, and the
    // elements from 3 on as further forms up to the first 0.
    return context.morphology.formMatches[static_cast<std::size_t>(r)];
}

// The node that receives the kind and the node that determines it can differ: for a phrase pair
// the kind comes from node 2 and is stored on node 1, whose values open the record.
void SetKind(TranslationContext &context, BaseWork &work, int number, std::int16_t paradigm,
             int kindNode, std::int16_t form) {
    rupair::WordNode *node = NodeAt(context, number);
    const rupair::WordNode *kindOf = NodeAt(context, kindNode);
    if (node == nullptr || kindOf == nullptr)
        return;
    node->wordKind = BaseKindCode(context, paradigm, *kindOf, static_cast<std::int16_t>(kindNode));
    work.Of(node).form = form;
}

void NormalizeBaseClass(TranslationContext &context, std::int16_t word, int nodeNumber) {
    const rupair::WordNode *node = NodeAt(context, nodeNumber);
    if (node == nullptr)
        return;
    // The class letter comes from nodeNumber while the conversion applies to word; for a pair
    // these are nodes 2 and 1.
    const char c = ClassLetter(*node);
    const std::int16_t p1 = Match(context, 1)[1];
    if (c == 'n' && StrictlyBetween(p1, Bound(12), Bound(13)))
        return; // the class conversion of such a noun is the syntax stage's: it keeps its code
    if (c == '1' || c == '2' || (c == 'n' && p1 == 0))
        ConvertToNoun(context, word);
}

// The nodes of one base become one node per reading the analysis found (a
// word), or the word and phrase pair once per form (a phrase).
int ExpandBaseReadings(TranslationContext &context, BaseWork &work) {
    const int nodes = NodeCount(context);
    if (nodes == 0)
        return 0;
    // Set before any copying, so that the copies get it as well. The writer later takes this many
    // nodes per record.
    work.Of(NodeAt(context, 1)).count = nodes;
    if (nodes == 1) {
        // Without a recognised paradigm the word still gives one record, with form 0.
        if (Match(context, 0)[1] <= 0) {
            if (const int at = AppendCopy(context, work, 1))
                SetKind(context, work, at, 0, at, 0);
        } else {
            for (int r = 0; r < kFormMatchRecords && Match(context, r)[1] > 0; ++r) {
                const auto &record = Match(context, r);
                // Copies the last node in the list: the first pass takes the node being expanded,
                // each later pass the one made just before.
                const int at = AppendCopy(context, work, NodeCount(context));
                if (at == 0)
                    break;
                SetNodeParadigmCode(*NodeAt(context, at), record[1]);
                SetKind(context, work, at, record[1], at, record[2]);
                // The extra forms of one record share its paradigm and kind, so only the form
                // number differs. A record with paradigm 12 and forms 3 and 5 gives two nodes.
                for (int e = 3; e < kFormMatchSize && record[static_cast<std::size_t>(e)] != 0;
                     ++e) {
                    const int more = AppendCopy(context, work, NodeCount(context));
                    if (more == 0)
                        break;
                    work.Of(NodeAt(context, more)).form = record[static_cast<std::size_t>(e)];
                }
            }
        }
        // The starting node served only as a pattern and goes once the copies are made; otherwise
        // it would be written as an extra record.
        DeleteNode(context, work, 1);
        return NodeCount(context);
    }
    NormalizeBaseClass(context, 1, 2);
    const auto &record0 = Match(context, 0);
    const auto &record1 = Match(context, 1);
    // True when the word's own record is in use and the second record holds no paradigm; kind and
    // form then come from the word's record.
    const bool wordOnly = record0[0] != 0 && record1[1] == 0;
    const auto &source = wordOnly ? record0 : record1;
    SetKind(context, work, 1, source[1], 2, source[2]);
    SetNodeParadigmCode(*NodeAt(context, 1), record0[1]);
    if (record1[0] == 0)
        SetNodeParadigmCode(*NodeAt(context, 2), record1[1]);
    if (wordOnly) {
        rupair::WordNode *phrase = NodeAt(context, 2);
        // The phrase takes over the word's class at the class position of its code, and its own
        // class character is blanked.
        phrase->codeString[rupair::kCodeClass] = ClassLetter(*NodeAt(context, 1));
        phrase->codeString[kClassPos] = ' ';
    }
    const auto &forms = record1[1] == 0 ? record0 : record1;
    for (int e = 3; e < kFormMatchSize && forms[static_cast<std::size_t>(e)] != 0; ++e) {
        // Copies are appended as word, then phrase, which gives the order 1, 2, 3 (copy of 1), 4
        // (copy of 2). The writer reads the nodes in pairs from the front and relies on it.
        const int word = AppendCopy(context, work, 1);
        if (word == 0)
            break;
        work.Of(NodeAt(context, word)).form = forms[static_cast<std::size_t>(e)];
        if (AppendCopy(context, work, 2) == 0)
            break;
    }
    return NodeCount(context);
}

void WriteBytes(char *buffer, std::int32_t size, std::int32_t at, const void *bytes,
                std::size_t n) {
    // The sum is formed in 64 bits so that a large offset cannot overflow before it is compared
    // with the size.
    if (buffer != nullptr && at >= 0 &&
        static_cast<std::int64_t>(at) + static_cast<std::int64_t>(n) <= size)
        std::memcpy(buffer + at, bytes, n);
}

// Mode 2: the records of the nodes in the list from start on, each written
// only when it fits whole; the offset after the last record either way.
std::int32_t WriteBaseRecords(TranslationContext &context, BaseWork &work, char *buffer,
                              std::int32_t size, std::int32_t start) {
    std::int32_t offset = start;
    // An offset of 0 means the first base: the two count bytes are reserved and zeroed. Later
    // bases continue behind the records already counted.
    if (offset == 0) {
        offset = kCountOffset;
        const unsigned char zero[2] = {0, 0};
        WriteBytes(buffer, size, 0, zero, 2);
    }
    int written = 0;
    ExpandBaseReadings(context, work);
    while (NodeCount(context) > 0) {
        rupair::WordNode *first = NodeAt(context, 1);
        // A copy, because the entry in the marks is erased as soon as the first node is deleted
        // below.
        const NodeMarks head = work.Of(first);
        RecordBytes out;
        // These two values are placeholders for the record's size and the offset of its form list,
        // filled in once the record is complete.
        out.Int16(0);
        out.Int16(0);
        out.Text(first->englishForm.data());
        out.Int16(first->wordKind);
        out.Int16(head.form);
        const int count = std::clamp(head.count, 1, 255);
        out.Byte(count);
        std::size_t formListAt = 0;
        for (int k = 0; k < count && NodeCount(context) > 0; ++k) {
            // If the list runs out before count is reached, the node at hand closes the record, so
            // the form list is still written.
            const bool last = k == count - 1 || NodeCount(context) == 1;
            // In a pair the forms are left out for the first node and written for the second.
            SubRecord(context, out, *NodeAt(context, 1), count >= 2 && k == count - 2, last,
                      formListAt);
            // Each node is removed once written, so the next one is always number 1 and the outer
            // loop ends with an empty list.
            DeleteNode(context, work, 1);
        }
        out.PutInt16(0, static_cast<int>(out.Size()));
        out.PutInt16(2, static_cast<int>(formListAt));
        const std::int64_t end = static_cast<std::int64_t>(offset) + out.Size();
        if (buffer != nullptr && end <= size) {
            std::memcpy(buffer + offset, out.Data(), out.Size());
            ++written;
        }
        // The offset grows even when the record was not written, so the result tells how much room
        // is needed. Since it never shrinks, no later record can fit after one that did not, and
        // the written ones stay contiguous.
        offset = static_cast<std::int32_t>(std::min<std::int64_t>(end, INT32_MAX));
    }
    if (written > 0 && size >= kCountOffset) {
        auto *count = reinterpret_cast<unsigned char *>(buffer);
        // Adds to the count left by earlier bases, reading and writing the low byte first.
        const int total = (count[0] | (count[1] << 8)) + written;
        count[0] = static_cast<unsigned char>(total & 0xFF);
        count[1] = static_cast<unsigned char>((total >> 8) & 0xFF);
    }
    return offset;
}

} // namespace

std::int32_t CollectBaseReadings(TranslationContext &context, std::int32_t dictionaryIndex,
                                 const char *query, char *buffer, std::int32_t size,
                                 std::int32_t mode) {
    // A query that is missing or too long, a context without a sentence buffer or a negative size
    // gives 0 before any state is changed.
    if (query == nullptr || strnlen(query, kQueryLimit + 1) > kQueryLimit ||
        context.SentenceText() == nullptr || size < 0)
        return 0;
    SetBaseQuery(context, query);
    context.lexical.dictIndex = static_cast<std::int16_t>(dictionaryIndex);

    char word[kQueryLimit + 1];
    rupair::CopyUntilChar(query, ' ', word, kQueryLimit);
    const int wordLength = static_cast<int>(std::strlen(word));
    // For "ab cd ef" the word has 2 letters and the last blank is at index 5, so the minimum is 5
    // + 1 - 2 = 4. A phrase of fewer characters after the word would stop short of "ef".
    const char *lastBlank = std::strrchr(query, ' ');
    const std::int16_t minimum =
        lastBlank == nullptr ? 0 : static_cast<std::int16_t>(lastBlank - query + 1 - wordLength);
    // Points just behind the first word, where the text added to each lookup begins.
    context.lexical.textPos = static_cast<std::int16_t>(wordLength);
    ClearFormMatches(context);

    BaseWork work;
    // The text layout's entries: the base, a line feed and its paradigm
    // number, a line feed, its code and a NUL.
    std::string text;
    std::int32_t total = 0;
    // Carries the progress from one base to the next: -1 before the first call, then the length of
    // the last ending accepted.
    std::int16_t state = -1;
    for (int bases = 0; bases < kMaxBases; ++bases) {
        char base[kBaseTextSize + 1];
        std::int16_t paradigm = 0;
        char analysed[kQueryLimit + 1];
        // A fresh copy for each pass, so each analysis starts from the full word.
        rupair::CopyString(word, analysed, kQueryLimit);
        if (NextBaseForm(context, analysed, &state, base, minimum, &paradigm, mode) != 1)
            break;
        rupair::WordNode *node = NodeAt(context, context.wordIndex);
        // For a phrase the node shows the joined text of stem and phrase.
        if (node != nullptr && context.lexical.phraseLength != 0)
            rupair::CopyString(base, node->englishForm.data(), rupair::kWordTextLength);
        if (mode != 2) {
            if (node != nullptr) {
                char number[8];
                ParadigmNumberText(paradigm, number, mode);
                text += node->englishForm.data();
                text += number;
                text += kLineFeed;
                for (const char c : node->codeString)
                    text += c == 0 ? ' ' : c;
                text += '\0';
                total = static_cast<std::int32_t>(text.size());
            }
        } else {
            // Size 0 is a request for the length only, so no buffer is passed and the records are
            // merely measured.
            total = WriteBaseRecords(context, work, size > 0 ? buffer : nullptr, size, total);
            // The writer has emptied the list, so the next base must be made at word 1 again; the
            // increment at the end of the pass brings the index there. In the other modes the
            // nodes stay and the index simply grows.
            context.wordIndex = 0;
            // The next base fills these records anew, and leftovers would be expanded into
            // readings it does not have.
            ClearFormMatches(context);
        }
        ResetTokenFields(context);
        // The lookups overwrite this index, so the requested dictionary has to be set again before
        // the next base.
        context.lexical.dictIndex = static_cast<std::int16_t>(dictionaryIndex);
        context.lexical.quoteOpen = 0;
        context.lexical.phraseLength = 0;
        ++context.wordIndex;
    }
    // The nodes were needed only for building the result, which now stands in text or in the
    // caller's buffer.
    context.words.reset();
    if (size == 0)
        return total;
    // A buffer that is too small gives 0. In mode 2 the records that fitted may already have been
    // written to it.
    if (size < total)
        return 0;
    if (mode != 2) {
        // The text layouts are copied only here, after the whole length is known, so they arrive
        // complete or not at all.
        std::memcpy(buffer, text.data(), text.size());
        // The closing NUL only where the buffer has room for it.
        if (total < size)
            buffer[total] = 0;
    }
    return total;
}

} // namespace rexlat
