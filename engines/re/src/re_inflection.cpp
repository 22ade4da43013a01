// The inflection analysis of a Russian word: the word is split into a stem
// the dictionary holds and an ending that is a form of the stem's paradigm,
// with the reflexive suffixes, the "не" and "по" retries, compounds with
// "летн" and tokens with an inner period besides.
#include "re_morphology.h"

#include "re_ending_walk.h"
#include "re_recognizers.h"
#include "re_tables.h"
#include "reading_filters.h"

#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "rupair/strings.h"
#include "rupair/word_list.h"
#include "rupair/word_records.h"
#include "vocab32/vocab32.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace rexlat {

namespace {

constexpr int kWordLimit = 40;
constexpr int kContinuationLimit = 41;
constexpr int kSentenceTail = 54;
constexpr int kLookupLimit = 255;
constexpr int kSuffixLimit = kMorphTextSize - 1;
constexpr int kClassPos = rupair::kCodeClassCharacter;
// Dictionaries asked in turn for one text, and candidates tried for one
// word, at most: the data are outside input and must not loop the analysis.
constexpr int kDictionaryCap = 64;
constexpr int kCandidateCap = 4 * kTreeNodes;

constexpr auto kReflexiveSya = platform::oem866("ся");
constexpr auto kReflexiveSj = platform::oem866("сь");
constexpr auto kGerundVshi = platform::oem866("вши");
constexpr auto kPrefixNe = platform::oem866("не");
constexpr auto kPrefixPo = platform::oem866("по");
constexpr auto kYearsPart = platform::oem866("летн");
constexpr auto kLetterO = platform::oem866("о");
constexpr char kLetterEs = static_cast<char>(platform::oem866("с")[0]); // с
constexpr char kLetterZe = static_cast<char>(platform::oem866("з")[0]); // з
constexpr char kLetterEf = static_cast<char>(platform::oem866("ф")[0]); // ф
constexpr char kYearsText[] = "years";

// Class-letter sets of the analysis.
constexpr auto kNotWholeReflexive = platform::oem866("mnaplcdtj");
constexpr auto kAfterNe = platform::oem866("esyaurы[");
constexpr auto kAfterPo = platform::oem866("esaгdv");
constexpr auto kFixedPhraseFirst = platform::oem866("bpcdltjmэг");
constexpr auto kFixedPhraseClass = platform::oem866("+з");
constexpr auto kSpecialClasses = platform::oem866("urzyfдфяшыkюжлц6835497т[вxщ");
constexpr char kNotReflexive[] = "nad";
constexpr char kVerbTested[] = "viges";

bool In(std::string_view set, char c) {
    return c != 0 && set.find(c) != std::string_view::npos;
}

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

bool HasParadigm(const char *code) {
    return Digit(code[0]) && Digit(code[1]) && Digit(code[2]);
}

std::int16_t ParadigmOf(const char *code) {
    return static_cast<std::int16_t>((code[0] - '0') * 100 + (code[1] - '0') * 10 + code[2] - '0');
}

std::int16_t Bound(int k) {
    return Tables().flex.header[static_cast<std::size_t>(k)];
}

bool EndsWith(const char *word, std::string_view suffix) {
    const std::size_t n = strnlen(word, kWordLimit);
    return n >= suffix.size() &&
           std::memcmp(word + n - suffix.size(), suffix.data(), suffix.size()) == 0;
}

bool StartsWith(const char *word, std::string_view prefix) {
    return std::strncmp(word, prefix.data(), prefix.size()) == 0;
}

int ChunkLength(TranslationContext &context) {
    return std::clamp<int>(context.chunk.chunkLength, 0, rupair::kSentenceBufferSize);
}

// Up to count characters of the sentence text from textPos (up to its end).
std::string SentenceFrom(TranslationContext &context, int from, int count) {
    std::string out;
    const unsigned char *text = context.SentenceText();
    if (text == nullptr)
        return out;
    const int end = std::min(from + count, ChunkLength(context));
    for (int i = std::max(from, 0); i < end; ++i)
        out += static_cast<char>(text[i]);
    return out;
}

void Find(TranslationContext &context, std::string text, std::int16_t &found) {
    if (text.size() > kLookupLimit)
        text.resize(kLookupLimit);
    found = 0;
    LookupWordAndPhrase(context, text.c_str(), context.lexical.wordEntry,
                        context.lexical.phraseEntry, &context.lexical.phraseLength, &found,
                        &context.lexical.dictIndex, &context.lexical.phraseDictIndex);
}

// PhraseStart: the first non-blank at or after textPos; a '-' or '/' there
// followed by a non-blank is passed over.
void SetPhraseStart(TranslationContext &context) {
    const unsigned char *text = context.SentenceText();
    const int n = ChunkLength(context);
    int start = std::clamp<int>(context.lexical.textPos, 0, n);
    if (text != nullptr) {
        while (start < n && (text[start] == ' ' || text[start] == '\r' || text[start] == '\n'))
            ++start;
        if (start + 1 < n && (text[start] == '-' || text[start] == '/') && text[start + 1] != ' ')
            ++start;
    }
    context.lexical.phraseStart = static_cast<std::int16_t>(start);
}

// The form a paradigm is retried as when the ending is no form of its own.
std::int16_t PairedParadigm(std::int16_t paradigm) {
    struct Pair {
        std::int16_t from;
        std::int16_t to;
    };
    static constexpr Pair kPairs[] = {{414, 515}, {515, 414}, {402, 502}, {507, 404}};
    for (const Pair &pair : kPairs)
        if (pair.from == paradigm)
            return pair.to;
    return 0;
}

// A node of the entry that is no node of the chunk's list.
void LoneNode(rupair::WordNode &node, rupair::UnpackedEntry entry) {
    rupair::FromDictEntry(node, entry, 0, 'W');
}

// False when some variant with an English verb paradigm marks a translation
// of the reflexive verb only (form code above 1000) and none marks one of the
// plain verb (below 1000).
bool VerbTranslationsUsable(const rupair::WordNode &node) {
    const std::int16_t low = Bound(17);
    const int high = Bound(17) + Bound(5);
    bool reflexiveOnly = false;
    bool plain = false;
    for (int r = 0; r < node.GetCount(); ++r) {
        const rupair::WordReading *reading = node.Reading(r);
        if (reading == nullptr)
            continue;
        for (int v = 0; v < reading->GetCount(); ++v) {
            const rupair::ReadingVariant *variant = reading->Variant(v);
            if (variant == nullptr || variant->paradigm <= low || variant->paradigm > high)
                continue;
            if (variant->form > rupair::kFormFlag)
                reflexiveOnly = true;
            else if (variant->form < rupair::kFormFlag)
                plain = true;
        }
    }
    return !reflexiveOnly || plain;
}

// The word record joined with its phrase, as the merged node of the two
// holds it: the phrase's code, texts and pairs.
rupair::UnpackedEntry MergedEntry(const TranslationContext &context) {
    rupair::UnpackedEntry merged = context.lexical.wordEntry;
    std::memcpy(merged.code, context.lexical.phraseEntry.code, sizeof merged.code);
    std::memcpy(merged.text, context.lexical.phraseEntry.text, sizeof merged.text);
    std::memcpy(merged.paradigms, context.lexical.phraseEntry.paradigms, sizeof merged.paradigms);
    std::memcpy(merged.forms, context.lexical.phraseEntry.forms, sizeof merged.forms);
    return merged;
}

// The form analysis of the entry of the last lookup: the special classes, or
// the paradigm in code positions 0-2 with one retry by the paired paradigm.
// False rejects the entry.
bool AnalyzeEntryForm(TranslationContext &context) {
    char *code = context.lexical.wordEntry.code;
    if (In(kSpecialClasses.view(), code[kClassPos])) {
        AssignSpecialFormCodes(context);
        return context.morphology.morphForm != 0;
    }
    if (!HasParadigm(code)) {
        if (context.morphology.morphEnding[0] != 0)
            return false;
        context.morphology.morphForm = 0;
        return true;
    }
    context.morphology.morphParadigm = ParadigmOf(code);
    char work[kMatchCodeSize] = {};
    std::memcpy(work, code, rupair::kCodeLength);
    MatchParadigmEnding(context, context.morphology.morphEnding.data(),
                        context.morphology.morphParadigm, context.morphology.morphKind,
                        context.morphology.morphForm, work, 1);
    if (context.morphology.morphForm == 0) {
        if (const std::int16_t paired = PairedParadigm(context.morphology.morphParadigm);
            paired != 0) {
            std::memcpy(work, code, rupair::kCodeLength);
            work[0] = static_cast<char>('0' + paired / 100);
            work[1] = static_cast<char>('0' + paired / 10 % 10);
            work[2] = static_cast<char>('0' + paired % 10);
            MatchParadigmEnding(context, context.morphology.morphEnding.data(), paired,
                                context.morphology.morphKind, context.morphology.morphForm, work,
                                1);
            if (context.morphology.morphForm != 0)
                context.morphology.morphParadigm = paired;
        }
    }
    if (context.morphology.morphForm == 0 && context.lexical.phraseLength == 0)
        return false;
    std::memcpy(code, work, rupair::kCodeLength);
    code[kClassPos] = code[rupair::kCodeClass];
    return true;
}

// A phrase taken as fixed text: only the letter о may follow it, and only
// after a phrase ending in the preposition с. With split 1 the phrase was
// matched inside one token written with blanks (a hyphenated word): what
// follows it is read from the continuation text, a phrase that runs past the
// token is not taken, and TextPos stays behind the token.
std::int16_t AcceptFixedPhrase(TranslationContext &context, const char *continuation,
                               std::int16_t split) {
    SetPhraseStart(context);
    const unsigned char *text = context.SentenceText();
    const int n = ChunkLength(context);
    const int from = context.lexical.phraseStart + context.lexical.phraseLength;
    int count = 0;
    char suffix[kMorphTextSize] = {};
    if (split == 1) {
        const std::string_view rest = continuation != nullptr ? continuation : "";
        if (static_cast<std::size_t>(context.lexical.phraseLength) > rest.size())
            return 0;
        for (std::size_t p = context.lexical.phraseLength; p < rest.size(); ++p) {
            const char c = rest[p];
            if (c == ' ' || c == '-' || c == '/')
                break;
            if (count == kSuffixLimit)
                return 0;
            suffix[count++] = c;
        }
    } else if (text != nullptr) {
        while (count < kSuffixLimit && from + count < n) {
            const char c = static_cast<char>(text[from + count]);
            if (c == ' ' || c == '-' || c == '/')
                break;
            suffix[count++] = c;
        }
        if (count == kSuffixLimit && from + count < n && text[from + count] != ' ')
            return 0;
    }
    rupair::CopyString(suffix, context.morphology.phraseSuffix.data(), kSuffixLimit);
    if (context.morphology.morphEnding[0] != 0)
        return 0;
    if (count != 0) {
        if (std::string_view(suffix) != kLetterO.view())
            return 0;
        char phrase[rupair::kPhraseWordLength + 1] = {};
        rupair::CopyString(context.lexical.phraseEntry.phrase, phrase, rupair::kPhraseWordLength);
        rupair::TrimTrailingBlanks(phrase);
        const std::size_t length = std::strlen(phrase);
        if (length == 0 || phrase[length - 1] != kLetterEs ||
            (length > 1 && phrase[length - 2] != ' '))
            return 0;
    }
    char *code = context.lexical.phraseEntry.code;
    if (code[kClassPos] != kLetterZe)
        code[kClassPos] = code[rupair::kCodeClass];
    if (split != 1)
        context.lexical.textPos = static_cast<std::int16_t>(from + count);
    return 1;
}

struct ByEndingsState {
    char original[kWordLimit + 1] = {};
    char working[kWordLimit + 2] = {};
    char continuation[kContinuationLimit + 1] = {};
    int prefix = 0; // letters taken off the front: "не" or "по"
    bool negated = false;
};

void RestoreWorking(ByEndingsState &state) {
    rupair::CopyString(state.original + state.prefix, state.working, kWordLimit);
}

// The sentence after a word as a lookup key carries it, and where its first
// blank is (-1 when the key ends, at a zero or at the tail's end, before one).
struct KeyTail {
    const char *text = nullptr;
    int length = 0;
    int blank = -1;
};

KeyTail MakeKeyTail(const unsigned char *sentence, int from, int end) {
    KeyTail tail;
    if (sentence == nullptr || end <= from)
        return tail;
    tail.text = reinterpret_cast<const char *>(sentence) + from;
    tail.length = end - from;
    for (int i = 0; i < tail.length && tail.text[i] != 0; ++i)
        if (tail.text[i] == ' ') {
            tail.blank = i;
            break;
        }
    return tail;
}

// Whether the lookup of text[0..stem) + tail, as the analysis makes it, finds
// a phrase. The dictionary finds one only under the key's first word (up to its
// first blank), and only when that word heads a phrase in some dictionary of the
// set: that is asked first, and only such a key is looked up (from the first
// user dictionary, as the analysis looks it up; the answer is kept for it).
bool KeyMayFindPhrase(TranslationContext &context, const char *text, std::size_t stem,
                      const KeyTail &tail) {
    char first[kWordLimit + kSentenceTail + 1];
    std::size_t n = 0;
    if (const void *blank = std::memchr(text, ' ', stem)) {
        n = static_cast<std::size_t>(static_cast<const char *>(blank) - text);
        std::memcpy(first, text, n);
    } else {
        if (tail.blank < 0)
            return false;
        std::memcpy(first, text, stem);
        std::memcpy(first + stem, tail.text, static_cast<std::size_t>(tail.blank));
        n = stem + static_cast<std::size_t>(tail.blank);
    }
    first[n] = 0;
    if (::DHHeadsPhrase(static_cast<DictHandle>(context.dictionaryHandle), first) == 0)
        return false;
    char key[kLookupLimit + 1];
    const std::size_t kept = std::min<std::size_t>(stem, kLookupLimit);
    const std::size_t rest = std::min<std::size_t>(
        static_cast<std::size_t>(std::max(tail.length, 0)), kLookupLimit - kept);
    std::memcpy(key, text, kept);
    if (rest > 0)
        std::memcpy(key + kept, tail.text, rest);
    key[kept + rest] = 0;
    rupair::UnpackedEntry word;
    rupair::UnpackedPhraseEntry phrase;
    std::int16_t phraseLength = 0;
    std::int16_t found = 0;
    std::int16_t dictIndex = 0;
    std::int16_t phraseDictIndex = 0;
    LookupWordAndPhrase(context, key, word, phrase, &phraseLength, &found, &dictIndex,
                        &phraseDictIndex);
    return found != 0 && phraseLength != 0;
}

// The stems AnalyzeByEndings looks up in mode 1 (split 0) as long as none of
// its lookups finds a phrase: every split of one walk of the ending tree over
// the word, then over the word after "не" or "по". True when one of those
// lookups finds a phrase.
bool EndingsMayFindPhrase(TranslationContext &context, const char *word, const KeyTail &tail) {
    char original[kWordLimit + 1] = {};
    rupair::CopyString(word, original, kWordLimit);
    for (int prefix = 0;; prefix = 2) {
        const char *working = original + prefix;
        const int length = static_cast<int>(strnlen(working, kWordLimit));
        char text[kWordLimit + 2] = {};
        std::memcpy(text, working, static_cast<std::size_t>(length));
        text[length] = ' ';
        std::int16_t node = 1;
        std::int16_t position = static_cast<std::int16_t>(length + 1);
        const auto tryStem = [&] {
            const int stem = std::clamp<int>(position - 1, 0, length);
            return KeyMayFindPhrase(context, text, static_cast<std::size_t>(stem), tail);
        };
        if (WalkEndingSplits(context, &node, text, length, &position, tryStem))
            return true;
        if (prefix != 0 ||
            !(StartsWith(original, kPrefixNe.view()) || StartsWith(original, kPrefixPo.view())))
            return false;
    }
}

} // namespace

void StripReflexiveSuffix(TranslationContext &context, char *word) {
    if (word == nullptr)
        return;
    if (EndsWith(word, kReflexiveSya.view()))
        context.morphology.reflexiveKind = 1;
    else if (EndsWith(word, kReflexiveSj.view()))
        context.morphology.reflexiveKind = 2;
    else
        return;
    std::size_t n = strnlen(word, kWordLimit) - 2;
    word[n] = 0;
    context.morphology.morphForm = 1;
    // Of a reflexive past gerund ("...вшись") only the first letter of "вши" stays.
    const char *first = std::strstr(word, kGerundVshi.data());
    if (n >= 4 && first != nullptr && static_cast<std::size_t>(first - word) == n - 3)
        word[n - 2] = 0;
}

bool PhraseMayFollow(TranslationContext &context, const char *word) {
    const unsigned char *sentence = context.SentenceText();
    const int position = context.lexical.textPos;
    // The ending walk cuts the sentence after the word as WalkEndingTree does,
    // the reflexive retry as SentenceFrom does.
    const int walkFrom = std::clamp<int>(position, 0, rupair::kSentenceBufferSize);
    const KeyTail walkTail = MakeKeyTail(
        sentence, walkFrom, std::min<int>(walkFrom + kSentenceTail, context.chunk.chunkLength));
    const KeyTail retryTail = MakeKeyTail(sentence, std::max(position, 0),
                                          std::min(position + kSentenceTail, ChunkLength(context)));
    if (EndingsMayFindPhrase(context, word, walkTail))
        return true;
    if (strnlen(word, kWordLimit) <= 2)
        return false;
    char shortened[kTokenTextSize] = {};
    rupair::CopyString(word, shortened, kTokenTextSize - 1);
    const unsigned char savedKind = context.morphology.reflexiveKind;
    const std::int16_t savedForm = context.morphology.morphForm;
    context.morphology.reflexiveKind = 0;
    StripReflexiveSuffix(context, shortened);
    const bool reflexive = context.morphology.reflexiveKind != 0;
    context.morphology.reflexiveKind = savedKind;
    context.morphology.morphForm = savedForm;
    return reflexive && (KeyMayFindPhrase(context, shortened, std::strlen(shortened), retryTail) ||
                         EndingsMayFindPhrase(context, shortened, walkTail));
}

std::int16_t CheckVerbTranslations(TranslationContext &context) {
    if (context.morphology.reflexiveKind != 0)
        return 1;
    bool phraseFailed = false;
    if (context.lexical.phraseLength > 0 &&
        In(kVerbTested, context.lexical.phraseEntry.code[rupair::kCodeClass])) {
        rupair::WordNode node;
        LoneNode(node, MergedEntry(context));
        if (VerbTranslationsUsable(node))
            return 1;
        // The phrase is dropped; the word alone is tested.
        context.lexical.phraseLength = 0;
        context.lexical.textPos = static_cast<std::int16_t>(context.lexical.phraseStart - 1);
        phraseFailed = true;
    }
    if (context.lexical.phraseLength == 0) {
        if (In(kVerbTested, context.lexical.wordEntry.code[rupair::kCodeClass])) {
            rupair::WordNode node;
            LoneNode(node, context.lexical.wordEntry);
            return VerbTranslationsUsable(node) ? 1 : 0;
        }
        return phraseFailed ? 0 : 1;
    }
    return 1;
}

std::int16_t AcceptLookupEntry(TranslationContext &context, const char *continuation,
                               std::int16_t split) {
    const char *phraseCode = context.lexical.phraseEntry.code;
    if (context.lexical.phraseLength >= 1 && (In(kFixedPhraseFirst.view(), phraseCode[0]) ||
                                              In(kFixedPhraseClass.view(), phraseCode[kClassPos])))
        return AcceptFixedPhrase(context, continuation, split);
    if (!AnalyzeEntryForm(context))
        return 0;
    if (context.lexical.phraseLength > 0) {
        SetPhraseStart(context);
        if (AnalyzePhraseEnding(context, &context.lexical.phraseLength, context.lexical.phraseEntry,
                                split == 1 ? continuation : nullptr, split) == 0)
            return 0;
    }
    const char *code = context.lexical.wordEntry.code;
    const std::int16_t kind = context.morphology.morphKind;
    if (context.morphology.reflexiveKind == 0 && (kind == 1 || kind == 2 || kind == 4) &&
        CheckVerbTranslations(context) == 0)
        return 0;
    if (context.morphology.reflexiveKind != 0 &&
        (In(kNotReflexive, code[kClassPos]) || code[rupair::kCodeClass] == 'e' ||
         (code[rupair::kCodeClass] == 'v' && (code[4] == 'e' || code[4] == kLetterEf))))
        return 0;
    return 1;
}

std::int16_t AnalyzeByEndings(TranslationContext &context, char *word, std::int16_t mode,
                              std::int16_t split) {
    if (word == nullptr)
        return 0;
    context.lexical.dictIndex = 0;
    context.morphology.morphKind = 0;
    context.morphology.morphNegated = 0;
    ByEndingsState state;
    rupair::CopyString(word, state.original, kWordLimit);
    RestoreWorking(state);
    for (int restart = 0; restart < 2; ++restart) {
        // The analysed length and, with split, the continuation after the blank.
        std::int16_t useSplit = 0;
        int length = static_cast<int>(std::strlen(state.working));
        state.continuation[0] = 0;
        if (split == 1) {
            const char *blank = std::strchr(state.working, ' ');
            if (blank != nullptr && blank > state.working) {
                length = static_cast<int>(blank - state.working);
                rupair::CopyString(blank + 1, state.continuation, kContinuationLimit);
                useSplit = 1;
            }
        }
        const char *continuation = useSplit == 1 ? state.continuation : nullptr;
        std::int16_t position = static_cast<std::int16_t>(length + 1);
        std::int16_t node = 1;
        context.morphology.morphForm = 1;
        bool exhausted = false;
        for (int candidate = 0; candidate < kCandidateCap && !exhausted; ++candidate) {
            WalkEndingTree(context, &node, state.working, &position, mode, useSplit);
            if (context.morphology.morphForm == 0) {
                exhausted = true;
                break;
            }
            // The candidate, then the same stem in the next dictionaries.
            bool accepted = false;
            for (int attempt = 0; attempt < kDictionaryCap; ++attempt) {
                if (AcceptLookupEntry(context, continuation, useSplit) == 1) {
                    const char letter = context.lexical.wordEntry.code[kClassPos];
                    if (state.prefix != 0 && state.negated && !In(kAfterNe.view(), letter))
                        break;
                    if (state.prefix != 0 && !state.negated &&
                        (!In(kAfterPo.view(), letter) || context.morphology.morphForm != 27))
                        break;
                    accepted = true;
                    break;
                }
                std::int16_t found = 0;
                if (context.lexical.phraseLength != 0) {
                    context.lexical.dictIndex = 0;
                    std::string lookup;
                    for (const char *p = context.lexical.wordEntry.word; *p != 0; ++p)
                        if (*p != ' ')
                            lookup += *p;
                    lookup += SentenceFrom(context, context.lexical.textPos,
                                           context.lexical.phraseLength);
                    Find(context, lookup, found);
                } else if (context.lexical.dictIndex < 0) {
                    context.lexical.dictIndex = 0;
                    break;
                } else {
                    ++context.lexical.dictIndex;
                    Find(context, state.working, found);
                }
                if (found == 0 || (mode == 1 && context.lexical.phraseLength == 0))
                    break;
            }
            if (accepted) {
                if (state.prefix != 0 && state.negated)
                    context.morphology.morphNegated = 1;
                return 1;
            }
            // The next candidate: one letter further left, from the node the
            // complete ending named.
            --position;
            context.lexical.phraseLength = 0;
            RestoreWorking(state);
            if (position == 0 || node == 0) {
                context.morphology.morphForm = 0;
                return 0;
            }
            context.lexical.dictIndex = 0;
        }
        if (!exhausted || state.prefix != 0)
            break;
        if (StartsWith(state.working, kPrefixNe.view())) {
            state.negated = true;
        } else if (!StartsWith(state.working, kPrefixPo.view())) {
            break;
        }
        state.prefix = 2;
        RestoreWorking(state);
    }
    context.morphology.morphForm = 0;
    return 0;
}

std::int16_t AnalyzeInflectedWord(TranslationContext &context, char *word, std::int16_t mode,
                                  std::int16_t split) {
    if (word == nullptr)
        return 0;
    const std::size_t n = strnlen(word, kWordLimit);
    context.morphology.reflexiveKind = 0;
    if (AnalyzeByEndings(context, word, mode, split) == 1)
        return 1;
    if (context.morphology.reflexiveKind == 0 && n > 2) {
        StripReflexiveSuffix(context, word);
        if (context.morphology.reflexiveKind != 0) {
            // The shortened word found whole, in each dictionary in turn.
            const std::string lookup =
                std::string(word) + SentenceFrom(context, context.lexical.textPos, kSentenceTail);
            for (int attempt = 0; attempt < kDictionaryCap; ++attempt) {
                std::int16_t found = 0;
                Find(context, lookup, found);
                if (found == 0 || (mode == 1 && context.lexical.phraseLength == 0) ||
                    In(kNotWholeReflexive.view(), context.lexical.wordEntry.code[kClassPos]))
                    break;
                context.morphology.morphForm = 0;
                context.morphology.morphEnding[0] = 0;
                if (AcceptLookupEntry(context, nullptr, 0) == 1)
                    return 1;
                if (context.lexical.dictIndex < 0) {
                    context.lexical.dictIndex = 0;
                    break;
                }
                ++context.lexical.dictIndex;
            }
            if (AnalyzeByEndings(context, word, mode, split) == 1)
                return 1;
        }
    }
    // A compound whose second part is "летн": "...летний" read as "... years".
    const char *years = std::strstr(word, kYearsPart.data());
    const std::size_t d = years != nullptr ? static_cast<std::size_t>(years - word) + 1 : 0;
    rupair::WordList *list = context.words.get();
    if (n > 5 && d > 2 && list != nullptr) {
        char head[kWordLimit + 1] = {};
        char rest[kWordLimit + 1] = {};
        std::memcpy(head, word, d - 1);
        rupair::CopyString(years, rest, kWordLimit);
        if (AnalyzeByEndings(context, head, 2, 1) == 1 &&
            context.lexical.wordEntry.code[5] == 'h') {
            AddWordNode(context, context.lexical.wordEntry);
            ++context.wordIndex;
            AddWordNode(context, context.lexical.wordEntry);
            if (AnalyzeByEndings(context, rest, 2, 1) == 1) {
                AddWordNode(context, context.lexical.wordEntry);
                rupair::WordNode *node = list->Node(context.wordIndex);
                const rupair::WordNode *before = list->Node(context.wordIndex - 1);
                char headword[rupair::kEntryWordLength + 2] = {};
                rupair::CopyString(context.lexical.wordEntry.word, headword,
                                   rupair::kEntryWordLength);
                rupair::TrimTrailingBlanks(headword);
                const rupair::ReadingVariant *first =
                    before != nullptr ? rupair::GetReadingVariant(*before, 0, 0) : nullptr;
                if (node != nullptr && first != nullptr &&
                    std::string_view(headword) == kYearsPart.view()) {
                    char text[rupair::kVariantTextLength + 1] = {};
                    rupair::CopyString(first->text.data(), text, rupair::kVariantTextLength);
                    rupair::SetSingleVariant(*node, rupair::kFixedTextParadigm, 0, kYearsText);
                    rupair::AddVariantToFirstReading(*node, rupair::kFixedTextParadigm, 0, text, 0,
                                                     Markers());
                    node->codeString[14] = 'Y';
                    rupair::WordNodeToDictEntry(*node, context.lexical.wordEntry);
                    --context.wordIndex;
                    list->DeleteItem(context.wordIndex);
                    return 1;
                }
            }
            list->DeleteItem(context.wordIndex);
            --context.wordIndex;
        }
    }
    context.morphology.reflexiveKind = 0;
    return 0;
}

std::int16_t RecheckPhraseWord(TranslationContext &context) {
    const rupair::UnpackedEntry savedEntry = context.lexical.wordEntry;
    const auto savedEnding = context.morphology.morphEnding;
    const std::int16_t savedDict = context.lexical.dictIndex;
    const std::int16_t savedKind = context.morphology.morphKind;
    // The token itself stays as it is: the analysis shortens its own copy.
    char word[kTokenTextSize] = {};
    rupair::CopyString(context.lexical.tokenText.data(), word, kTokenTextSize - 1);
    if (std::strstr(word, kYearsPart.data()) == nullptr && !PhraseMayFollow(context, word)) {
        // The analysis would find no phrase, read no compound with "летн", and
        // leave of what follows only these.
        context.morphology.reflexiveKind = 0;
        context.morphology.morphForm = 0;
        context.morphology.morphNegated = 0;
    } else if (AnalyzeInflectedWord(context, word, 1, 0) == 1) {
        return 1;
    }
    context.lexical.wordEntry = savedEntry;
    context.morphology.morphEnding = savedEnding;
    context.lexical.dictIndex = savedDict;
    context.morphology.morphKind = savedKind;
    context.lexical.phraseLength = 0;
    if (!AnalyzeEntryForm(context))
        return 0;
    const char *code = context.lexical.wordEntry.code;
    const std::int16_t kind = context.morphology.morphKind;
    const bool verbLike =
        kind == 1 || kind == 2 || kind == 4 ||
        (code[kClassPos] == 'v' && code[3] == 'e' &&
         (code[rupair::kCodeFeature] == '1' || code[rupair::kCodeFeature] == '2'));
    if (context.morphology.reflexiveKind == 0 && verbLike && CheckVerbTranslations(context) == 0)
        return 0;
    if (context.morphology.reflexiveKind == 2 &&
        (code[rupair::kCodeClass] == 'e' ||
         (code[rupair::kCodeClass] == 'v' && (code[4] == 'e' || code[4] == kLetterEf))))
        return 0;
    return 1;
}

std::int16_t AnalyzeAbbreviation(TranslationContext &context, char *word) {
    if (word == nullptr)
        return 0;
    const char *period = std::strchr(word, '.');
    if (period == nullptr)
        return 0;
    const rupair::UnpackedEntry saved = context.lexical.wordEntry;
    const std::size_t p = static_cast<std::size_t>(period - word) + 1;
    context.morphology.splitHead.fill(0);
    std::memcpy(context.morphology.splitHead.data(), word,
                std::min<std::size_t>(p, kTokenTextSize - 1));
    rupair::CopyString(period + 1, context.morphology.splitTail.data(), kTokenTextSize - 1);
    char lookup[kLookupLimit + 1] = {};
    rupair::CopyString(context.morphology.splitHead.data(), lookup, kLookupLimit);
    context.lexical.dictIndex = 0;
    std::int16_t found = 0;
    Find(context, lookup, found);
    if (found == 0) {
        lookup[std::strlen(lookup) - 1] = 0;
        context.lexical.dictIndex = 0;
        Find(context, lookup, found);
    }
    if (found == 0) {
        context.lexical.wordEntry = saved;
        return 0;
    }
    if (LookupPhraseContinuation(context, lookup) == 1) {
        context.lexical.tokenClass = 'W';
        AddWordNode(context, context.lexical.wordEntry);
        if (context.words)
            if (rupair::WordNode *node = context.words->Node(context.wordIndex))
                rupair::AddVariantToFirstReading(*node, rupair::kFixedTextParadigm, 0,
                                                 context.morphology.splitTail.data(), 1, Markers());
        return 1;
    }
    context.lexical.wordEntry = saved;
    return 0;
}

} // namespace rexlat
