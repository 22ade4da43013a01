#include "inflection.h"

#include "char_class_table.h"
#include "compounds.h"
#include "data_files.h"
#include "ending_checks.h"
#include "fe_context.h"
#include "phrase_retry.h"
#include "plural_s.h"
#include "token_case.h"
#include "tokens.h"

#include "platform/oem_literal.h"
#include "vocab32/text_routines.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace fexlat {

namespace {

constexpr std::size_t kWordBuffer = kInflectedWordLength + 2;

constexpr unsigned char kAGrave = platform::oem850("à")[0];

using Key = char[kLookupKeyLength + 1];

// The sentence text from sentencePos, at most limit characters (and never past the chunk's
// text), zero-terminated; its length.
std::size_t FollowingText(const TranslationContext &context, char *out, int limit) {
    std::size_t n = 0;
    const int from = std::max<int>(context.lexical.sentencePos, 0);
    const int end = context.chunk.sentenceLength;
    if (context.sentenceText != nullptr && from < end && limit > 0) {
        // Up to the limit, the chunk's end or a zero, whichever comes first.
        const unsigned char *start = &context.sentenceText[static_cast<std::size_t>(from)];
        const auto most = static_cast<std::size_t>(std::min(end - from, limit));
        const void *zero = std::memchr(start, 0, most);
        n = zero == nullptr
                ? most
                : static_cast<std::size_t>(static_cast<const unsigned char *>(zero) - start);
        std::memcpy(out, start, n);
    }
    out[n] = 0;
    return n;
}

// Whether the text FollowingText would copy with this limit holds " au " or " aux ", read in
// place.
bool FollowingTextHoldsAu(const TranslationContext &context, int limit) {
    if (context.sentenceText == nullptr)
        return false;
    const int start = std::max<int>(context.lexical.sentencePos, 0);
    const int end = std::min(static_cast<int>(context.chunk.sentenceLength), start + limit);
    if (end <= start)
        return false;
    const char *text = reinterpret_cast<const char *>(context.sentenceText.get()) + start;
    const std::size_t n = strnlen(text, static_cast<std::size_t>(end - start));
    // From each 'a': a blank before it, "u" behind it, then a blank or "x" and a blank.
    for (std::size_t i = 1; i < n;) {
        const void *at = std::memchr(text + i, 'a', n - i);
        if (at == nullptr)
            return false;
        const std::size_t j = static_cast<std::size_t>(static_cast<const char *>(at) - text);
        if (text[j - 1] == ' ' && j + 2 < n && text[j + 1] == 'u' &&
            (text[j + 2] == ' ' || (j + 3 < n && text[j + 2] == 'x' && text[j + 3] == ' ')))
            return true;
        i = j + 1;
    }
    return false;
}

// head + tail cut to the key's 255 characters.
void JoinKey(Key &key, const char *head, const char *tail) {
    std::memset(key, 0, sizeof key);
    vocab32::CopyStringMax(head, key, kLookupKeyLength);
    std::strncat(key, tail, kLookupKeyLength - std::strlen(key));
}

// head joined with the text behind it, looked up from the first dictionary into the context's
// records; whether it was found.
std::int16_t LookupJoinedKey(TranslationContext &context, Key &key, const char *head,
                             const char *following) {
    feframework::LexicalWork &work = context.lexical;
    LookupState &lookup = context.lookup;
    JoinKey(key, head, following);
    std::int16_t found = 0;
    work.dictIndex = 0;
    LookupWord(context, key, lookup.lookupRecord, lookup.extendedRecord, &work.phraseLength, &found,
               &work.dictIndex, &work.phraseDictIndex, 0);
    return found;
}

// The entry's own text with its blanks removed, then count characters of the text behind the
// token: the key of a phrase looked up again.
void PhraseRetryKey(const TranslationContext &context, Key &key, int count) {
    std::memset(key, 0, sizeof key);
    std::size_t k = 0;
    for (const char *c = context.lookup.lookupRecord.Text;
         *c != 0 && c < context.lookup.lookupRecord.Text + kLookupTextLength &&
         k < kLookupKeyLength;
         ++c)
        if (*c != ' ')
            key[k++] = *c;
    char following[kFollowingText + 1];
    FollowingText(context, following, std::clamp(count, 0, kFollowingText));
    std::strncat(key, following, kLookupKeyLength - k);
}

unsigned char Byte(const char *s, std::size_t i) {
    return static_cast<unsigned char>(s[i]);
}

bool IsLowerLetter(unsigned char c) {
    return (kCharClassTable[c] & kClassLowerAccented) != 0;
}
bool IsUpperLetter(unsigned char c) {
    return (kCharClassTable[c] & kClassUpperAccented) != 0;
}

// The characters of the word from the 1-based position to its end, as the ending; false
// when they are more than an ending holds (no conjugation ending is that long).
bool SetEnding(char *ending, const char *word, std::size_t length, int position) {
    const std::size_t from = static_cast<std::size_t>(std::max(position, 1) - 1);
    const std::size_t n = from >= length ? 0 : length - from;
    if (n > static_cast<std::size_t>(kEndingLength))
        return false;
    std::memcpy(ending, word + std::min(from, length), n);
    ending[n] = 0;
    return true;
}

bool Fail(EndingWalk &walk) {
    walk.state = 0;
    return false;
}

// How the two walks differ: the one-dictionary twin matches characters exactly, takes a
// sibling whenever its character is lower, and skips endings not longer than a cursor.
struct WalkRules {
    bool exact = false;
};

// One step of the walk: true when the tree accepts an ending at the walk's position (the
// state then names the record a longer ending continues at); false when the walk is over.
bool WalkToEnding(TranslationContext &context, EndingWalk &walk, const char *word,
                  std::size_t length, const WalkRules &rules) {
    const auto &tree = Tables().tree;
    for (int steps = 0; steps < kTreeRecords; ++steps) {
        if (walk.state < 1 || walk.state > kTreeRecords || walk.position < 1 ||
            walk.position > static_cast<int>(length) + 1)
            return Fail(walk);
        const tvformats::EndingTreeNode &node = tree[static_cast<std::size_t>(walk.state)];
        const unsigned char c = static_cast<std::size_t>(walk.position) > length
                                    ? static_cast<unsigned char>(' ')
                                    : Byte(word, static_cast<std::size_t>(walk.position - 1));
        const unsigned char lowered = ToLowerOem(context, c);
        const bool match =
            c == node.character || (!rules.exact && IsUpperLetter(c) && lowered == node.character);
        if (match) {
            if (node.child <= 0) {
                if (node.child < -kTreeRecords)
                    return Fail(walk);
                walk.state = static_cast<std::int16_t>(-node.child);
                return true;
            }
            if (node.child > kTreeRecords)
                return Fail(walk);
            walk.state = node.child;
            --walk.position;
            if (walk.position < 1 || !SetEnding(walk.ending, word, length, walk.position))
                return Fail(walk);
            continue;
        }
        const bool sibling = rules.exact ? node.character < c
                                         : (IsLowerLetter(c) && node.character < c) ||
                                               (IsUpperLetter(c) && node.character < lowered);
        if (!sibling || node.sibling <= 0 || node.sibling > kTreeRecords)
            return Fail(walk);
        walk.state = node.sibling;
        if (!SetEnding(walk.ending, word, length, walk.position))
            return Fail(walk);
    }
    return Fail(walk);
}

// After an ending whose stem was not taken: the walk moves one character to the left and
// goes on at the continuation record. False when no stem would be left.
bool StepPastEnding(EndingWalk &walk, const char *word, std::size_t length) {
    if (walk.state == 0)
        return Fail(walk);
    --walk.position;
    if (walk.position <= 1 || !SetEnding(walk.ending, word, length, walk.position))
        return Fail(walk);
    return true;
}

// The walk's state on entry: a fresh walk begins with the empty ending at the word's end.
bool BeginStep(EndingWalk &walk, const char *word, std::size_t length) {
    if (walk.state == 1 && walk.position == static_cast<int>(length) + 1) {
        walk.ending[0] = 0;
        return true;
    }
    if (walk.state < 1 || walk.position <= 1)
        return Fail(walk);
    return SetEnding(walk.ending, word, length, walk.position) || Fail(walk);
}

bool IsClass(unsigned char c, std::string_view set) {
    return c != 0 && set.find(static_cast<char>(c)) != std::string_view::npos;
}

// The result of the fit check and the repeated lookups of one candidate.
enum class Fit { Taken, TryNext };

// The ending of the candidate against the entries its stem finds: the entry of the first
// lookup, then those of the next user dictionaries (a single word) or of the phrase's own
// text looked up again.
Fit CheckCandidate(TranslationContext &context, const char *stem, const char *ending) {
    feframework::LexicalWork &work = context.lexical;
    LookupState &lookup = context.lookup;
    int limit = kFollowingText;
    // Each repeated lookup either moves to a further dictionary or shortens the phrase; the
    // bound only guards against a dictionary set that answers the same match for ever.
    for (int round = 0; round <= kPhraseRelookupDepth; ++round) {
        char check[kEndingLength + 1] = {};
        vocab32::CopyStringMax(ending, check, kEndingLength);
        if (CheckEndingAgainstFlet(context, check, 0) != 0)
            return Fit::Taken;
        Key key;
        std::int16_t found = 0;
        if (work.phraseLength == 0) {
            if (work.dictIndex < 0)
                return Fit::TryNext;
            ++work.dictIndex;
            char following[kFollowingText + 1];
            work.phraseLength = static_cast<std::int16_t>(FollowingText(context, following, limit));
            JoinKey(key, stem, following);
        } else {
            work.dictIndex = 0;
            limit = work.phraseLength;
            PhraseRetryKey(context, key, work.phraseLength);
        }
        LookupWordOrVariant(context, key, lookup.lookupRecord, lookup.extendedRecord,
                            &work.phraseLength, &found, &work.dictIndex, &work.phraseDictIndex);
        if (found == 0)
            return Fit::TryNext;
    }
    return Fit::TryNext;
}

// Most stems the walk tries head no entry at all, and the lookup of one with the text
// behind it costs many times the check of the key's first word alone. A lookup put in the place
// of VOCAB32's own (by a test) answers every key itself.
bool KeyHeadsNoEntry(TranslationContext &context, const char *key) {
    return context.lookup.readExtDi == &DHReadExtDi && HasHeadword(context, key) == 0;
}

bool IsContractedRelative(std::string_view word) {
    static constexpr std::string_view kRelatives[] = {
        "duquel", "desquels", "desquelles", "auquel", "auxquels", "auxquelles", "dudit"};
    return std::find(std::begin(kRelatives), std::end(kRelatives), word) != std::end(kRelatives);
}

} // namespace

namespace {

// What the phrase mode's walk over a word's stems finds without their lookups: whether some
// stem heads a phrase (or has a first word longer than the extended lookup reads), else
// whether any stem was tried and whether the last one tried heads an entry, and its length.
struct PhraseWalk {
    bool headsPhrase = false;
    bool tried = false;
    bool lastLookedUp = false;
    // The last stem tried is the first.
    bool lastIsFirst = false;
    std::int16_t lastStemLength = 0;
};

// The walk of NextEndingCandidate, each stem's lookup replaced by the questions whether its
// key's first word heads an entry, and a phrase, anywhere in the set; it stops at the first
// phrase. following: the text behind the word as the walk joins it to a stem.
PhraseWalk WalkPhraseStems(TranslationContext &context, const char *original, std::size_t length,
                           const char *following) {
    PhraseWalk outcome;
    // The first word of a stem's key: the stem and the text up to the first blank.
    const std::size_t tail = std::strcspn(following, " ");
    EndingWalk walk;
    StartEndingWalk(walk, length);
    if (!BeginStep(walk, original, length))
        return outcome;
    for (;;) {
        if (!WalkToEnding(context, walk, original, length, {}))
            return outcome;
        if (walk.position > 1) {
            const auto stemLength = static_cast<std::size_t>(walk.position - 1);
            // The extended lookup cuts a first word at 40 characters, the phrase check does
            // not: a longer one is left to the analysis.
            if (stemLength + tail > static_cast<std::size_t>(kInflectedWordLength)) {
                outcome.headsPhrase = true;
                return outcome;
            }
            char head[kWordBuffer] = {};
            std::memcpy(head, original, stemLength);
            std::memcpy(head + stemLength, following, tail);
            outcome.lastIsFirst = !outcome.tried;
            outcome.tried = true;
            outcome.lastLookedUp = !KeyHeadsNoEntry(context, head);
            outcome.lastStemLength = static_cast<std::int16_t>(stemLength);
            if (outcome.lastLookedUp && DHHeadsPhrase(context.dictHandle, head) != 0) {
                outcome.headsPhrase = true;
                return outcome;
            }
        }
        if (!StepPastEnding(walk, original, length))
            return outcome;
    }
}

// WalkPhraseStems for a word whose stems are their keys' first words, answered from the
// answer cache within a Translate call (the tree and the dictionary set do not change while
// a call runs).
PhraseWalk KeptPhraseWalk(TranslationContext &context, const char *original, std::size_t length) {
    LookupAnswerCache *cache = context.lookup.answers.get();
    if (cache == nullptr || !cache->active || length > LookupAnswerCache::kHeadwordLength)
        return WalkPhraseStems(context, original, length, "");
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < length; ++i)
        hash = (hash ^ static_cast<unsigned char>(original[i])) * 16777619u;
    hash ^= hash >> 13;
    LookupAnswerCache::PhraseWalkSlot &slot =
        cache->phraseWalks[hash % LookupAnswerCache::kPhraseWalkSlots];
    if (slot.used && slot.handle == context.dictHandle &&
        slot.length == static_cast<std::int16_t>(length) &&
        std::memcmp(slot.word.data(), original, length) == 0)
        return PhraseWalk{slot.headsPhrase, slot.tried, slot.lastLookedUp, slot.lastIsFirst,
                          slot.lastStemLength};
    const PhraseWalk outcome = WalkPhraseStems(context, original, length, "");
    slot.used = true;
    slot.handle = context.dictHandle;
    slot.length = static_cast<std::int16_t>(length);
    std::memcpy(slot.word.data(), original, length);
    slot.headsPhrase = outcome.headsPhrase;
    slot.tried = outcome.tried;
    slot.lastLookedUp = outcome.lastLookedUp;
    slot.lastIsFirst = outcome.lastIsFirst;
    slot.lastStemLength = outcome.lastStemLength;
    return outcome;
}

} // namespace

void StartEndingWalk(EndingWalk &walk, std::size_t wordLength) {
    walk.state = 1;
    walk.position = static_cast<std::int16_t>(wordLength + 1);
    std::memset(walk.ending, ' ', kEndingLength);
    walk.ending[kEndingLength] = 0;
}

void LookupWordOrVariant(TranslationContext &context, char *text, LookupRecord &record,
                         ExtendedLookupRecord &extended, std::int16_t *phraseLength,
                         std::int16_t *found, std::int16_t *dictIndex,
                         std::int16_t *phraseDictIndex) {
    LookupWord(context, text, record, extended, phraseLength, found, dictIndex, phraseDictIndex, 0);
    if (*found == 0 && NextSpellingVariant(context, text) != 0)
        LookupWord(context, text, record, extended, phraseLength, found, dictIndex, phraseDictIndex,
                   0);
}

void LookupOneDictOrVariant(TranslationContext &context, char *text, LookupRecord &record,
                            ExtendedLookupRecord &extended, std::int16_t *phraseLength,
                            std::int16_t *found, std::int16_t *dictIndex) {
    LookupInOneDictionary(context, text, record, extended, phraseLength, found, dictIndex);
    if (*found == 0 && NextSpellingVariant(context, text) != 0)
        LookupInOneDictionary(context, text, record, extended, phraseLength, found, dictIndex);
}

std::int16_t NextEndingCandidate(TranslationContext &context, EndingWalk &walk, char *word,
                                 int mode) {
    feframework::LexicalWork &work = context.lexical;
    LookupState &lookup = context.lookup;
    char saved[kWordBuffer] = {};
    vocab32::CopyStringMax(word, saved, kInflectedWordLength);
    const std::size_t length = std::strlen(saved);
    if (!BeginStep(walk, saved, length))
        return 0;
    // The text behind the token is the same for every stem of the walk: it is read once.
    char following[kFollowingText + 1] = {};
    std::int16_t followingLength = -1;
    for (;;) {
        if (!WalkToEnding(context, walk, saved, length, {}))
            return 0;
        // An ending that takes the whole word leaves no stem to look up.
        if (walk.position > 1) {
            char stem[kWordBuffer] = {};
            std::memcpy(stem, saved, static_cast<std::size_t>(walk.position - 1));
            Key key;
            if (mode == kModeStemOnly) {
                JoinKey(key, stem, "");
                work.phraseLength = 0;
            } else {
                if (followingLength < 0) {
                    followingLength = static_cast<std::int16_t>(
                        FollowingText(context, following, kFollowingText));
                    SplitSpecialLetters(following, sizeof following);
                }
                work.phraseLength = followingLength;
                JoinKey(key, stem, following);
            }
            const std::uint8_t phraseBefore = lookup.phraseFlag;
            std::int16_t found = 0;
            if (KeyHeadsNoEntry(context, key)) {
                // What the lookup would have left: nothing found, no phrase.
                lookup.lookupRecord.DictIndex = kNotFoundIndex;
                work.phraseLength = 0;
                work.phraseDictIndex = work.dictIndex;
            } else {
                LookupWord(context, key, lookup.lookupRecord, lookup.extendedRecord,
                           &work.phraseLength, &found, &work.dictIndex, &work.phraseDictIndex, 0);
            }
            if (found != 0 && phraseBefore == 0 && lookup.phraseFlag == 1 && mode == kModePhrase) {
                char check[kEndingLength + 1] = {};
                vocab32::CopyStringMax(walk.ending, check, kEndingLength);
                if (CheckEndingAgainstFlet(context, check, 0) != 0) {
                    if (work.baseForm2[0] != 0)
                        vocab32::CopyStringMax(work.baseForm2.data(), stem, kInflectedWordLength);
                } else {
                    lookup.phraseFlag = 0;
                    lookup.repeatLookupFlag = 0;
                }
            }
            if (found != 0 && (mode != kModePhrase || work.phraseLength != 0)) {
                vocab32::CopyStringMax(stem, word, kInflectedWordLength);
                return 1;
            }
        }
        work.dictIndex = 0;
        if (!StepPastEnding(walk, saved, length))
            return 0;
    }
}

int AnalyzeInflectedForm(TranslationContext &context, char *word, int mode) {
    feframework::LexicalWork &work = context.lexical;
    TokenState &token = context.token;
    LookupState &lookup = context.lookup;
    if (word == nullptr || word[0] == 0)
        return 0;
    char original[kWordBuffer] = {};
    vocab32::CopyStringMax(word, original, kInflectedWordLength);
    char buffer[kWordBuffer] = {};
    std::memcpy(buffer, original, sizeof buffer);
    const std::size_t length = std::strlen(original);
    work.dictIndex = 0;
    work.wordLength = static_cast<std::int16_t>(length);

    const unsigned char last = Byte(original, length - 1);
    if ((last == 's' || last == 'S') && AnalyzePluralS(context, buffer, mode) != 0)
        return 1;
    if (SplitContractedRelative(context, buffer, mode) != 0 ||
        AnalyzeQueEnding(context, buffer, mode) != 0 ||
        AnalyzeAuContraction(context, buffer, mode) != 0)
        return 1;

    token.endingClass = ' ';
    token.endingSubclass = ' ';
    EndingWalk walk;
    StartEndingWalk(walk, length);
    std::int16_t candidate = NextEndingCandidate(context, walk, buffer, mode);
    while (candidate != 0) {
        token.endingRecoded = 0;
        char stem[kWordBuffer] = {};
        std::memcpy(stem, buffer, sizeof stem);
        if (CheckCandidate(context, stem, walk.ending) == Fit::Taken) {
            bool taken = true;
            if (work.phraseLength > 0) {
                const auto phraseClass = static_cast<unsigned char>(lookup.extendedRecord.Codes[0]);
                if (!IsClass(phraseClass, "vz")) {
                    work.phraseLength = 0;
                } else {
                    const int at = SkipBlanks(context, work.sentencePos) + work.phraseLength;
                    const bool inWord = at < context.chunk.sentenceLength &&
                                        context.sentenceText[static_cast<std::size_t>(at)] != ' ';
                    if (inWord && mode != kModeStemOnly) {
                        // The phrase ends inside the next word: the word is analysed again
                        // as a word of its own.
                        work.phraseLength = 0;
                        mode = kModeStemOnly;
                        std::memcpy(buffer, original, sizeof buffer);
                        work.dictIndex = 0;
                        token.endingClass = ' ';
                        token.endingSubclass = ' ';
                        StartEndingWalk(walk, length);
                        candidate = NextEndingCandidate(context, walk, buffer, mode);
                        taken = false;
                    }
                }
            }
            if (taken) {
                // The fitting entry may have come from a repeated lookup (a further user
                // dictionary, or the phrase's own text): it is the analysis all the same.
                AddTermOrPatchPhraseClass(context, lookup.lookupRecord, lookup.extendedRecord);
                return 1;
            }
            continue;
        }
        // The next candidate: one character further left, from the continuation record.
        work.phraseLength = 0;
        std::memcpy(buffer, original, sizeof buffer);
        work.dictIndex = 0;
        if (!StepPastEnding(walk, original, length))
            break;
        candidate = NextEndingCandidate(context, walk, buffer, mode);
    }
    token.endingRecoded = 0;
    return 0;
}

bool PhraseAnalysisFindsNothing(TranslationContext &context, const char *word) {
    feframework::LexicalWork &work = context.lexical;
    TokenState &token = context.token;
    // A lookup put in the place of VOCAB32's own (by a test) answers every key itself.
    if (word == nullptr || word[0] == 0 || context.lookup.readExtDi != &DHReadExtDi)
        return false;
    char original[kWordBuffer] = {};
    vocab32::CopyStringMax(word, original, kInflectedWordLength);
    const std::size_t length = std::strlen(original);
    // The special forms look up keys of their own (and may add Terms) before the walk: the
    // contracted relatives, -que, 'au and 'aux, and a word followed by " au " or " aux ".
    const std::string_view w(original, length);
    const unsigned char last = Byte(original, length - 1);
    if (IsContractedRelative(w) || (length > 3 && w.ends_with("que")) ||
        (length > 3 && w.ends_with("'au")) || (length > 4 && w.ends_with("'aux")))
        return false;
    char following[kFollowingText + 1] = {};
    FollowingText(context, following, kFollowingText);
    if (std::strstr(following, " au ") != nullptr || std::strstr(following, " aux ") != nullptr)
        return false;
    // A plural in -s first looks up its singular with the text behind it (AnalyzePluralS):
    // where that heads no phrase, it finds none, and the walk's first lookup starts from the
    // dictionary index it gave.
    const bool plural = (last == 's' || last == 'S') && length >= 2;
    Key singularKey;
    if (plural) {
        if (length - 1 + std::strcspn(following, " ") >
            static_cast<std::size_t>(kInflectedWordLength))
            return false;
        char singular[kWordBuffer] = {};
        std::memcpy(singular, original, length - 1);
        JoinKey(singularKey, singular, following);
        if (!KeyHeadsNoEntry(context, singularKey) &&
            DHHeadsPhrase(context.dictHandle, singularKey) != 0)
            return false;
    }
    SplitSpecialLetters(following, sizeof following);

    // The stems' first words are the stems themselves when the text behind the word starts
    // with a blank (or is empty): the walk's outcome then depends on the word alone and is
    // kept for the rest of the call.
    const bool ownWords = following[0] == 0 || following[0] == ' ';
    const PhraseWalk outcome = ownWords ? KeptPhraseWalk(context, original, length)
                                        : WalkPhraseStems(context, original, length, following);
    if (outcome.headsPhrase)
        return false;

    // What the analysis leaves when no stem begins a phrase: every stem's lookup found no
    // phrase (so neither record of a phrase, the phrase flag nor the repeat flag changed),
    // the dictionary index is back at 0 after a stem, and the phrase dictionary index is the
    // one the last lookup gave (the index it started from for a stem that heads no entry). The
    // lookup record is not the analysis's: the phrase retry, the only caller, puts its own back. A
    // plural's singular leaves no phrase and the dictionary index of its lookup.
    std::int16_t startIndex = 0;
    if (plural) {
        // The index matters only where no stem or only the first is tried; it is the
        // lookup's own answer even for a singular that heads no entry (a search that finds
        // nothing may name the general dictionary).
        if (!outcome.tried || outcome.lastIsFirst) {
            LookupRecord record{};
            ExtendedLookupRecord extended{};
            std::int16_t phraseLength = 0;
            std::int16_t found = 0;
            std::int16_t phraseDictIndex = 0;
            LookupWord(context, singularKey, record, extended, &phraseLength, &found, &startIndex,
                       &phraseDictIndex, 0);
        }
        work.phraseLength = 0;
        work.phraseDictIndex = startIndex;
    }
    work.dictIndex = startIndex;
    work.wordLength = static_cast<std::int16_t>(length);
    token.endingClass = ' ';
    token.endingSubclass = ' ';
    token.endingRecoded = 0;
    if (!outcome.tried)
        return true;
    // The walk's first stem starts from the singular's index, every later one from 0.
    const std::int16_t lastStart = outcome.lastIsFirst ? startIndex : std::int16_t{0};
    work.dictIndex = 0;
    work.phraseLength = 0;
    work.phraseDictIndex = lastStart;
    if (outcome.lastLookedUp) {
        char stem[kWordBuffer] = {};
        std::memcpy(stem, original, static_cast<std::size_t>(outcome.lastStemLength));
        Key lastKey;
        JoinKey(lastKey, stem, following);
        LookupRecord record{};
        ExtendedLookupRecord extended{};
        std::int16_t phraseLength = 0;
        std::int16_t found = 0;
        std::int16_t dictIndex = lastStart;
        LookupWord(context, lastKey, record, extended, &phraseLength, &found, &dictIndex,
                   &work.phraseDictIndex, 0);
    }
    return true;
}

int SplitContractedRelative(TranslationContext &context, const char *word, int) {
    if (word == nullptr)
        return 0;
    const std::string_view w(word);
    if (!IsContractedRelative(w))
        return 0;
    feframework::LexicalWork &work = context.lexical;
    LookupState &lookup = context.lookup;
    const char preposition[3] = {static_cast<char>(kAGrave), 0, 0};
    const char *prepositionText = w[0] == 'a' ? preposition : "de";
    const std::size_t cut = w.size() <= 6 ? 2 : 3;
    char pronoun[kWordBuffer] = {};
    std::strcpy(pronoun, cut == 2 ? "le" : "les");
    std::strncat(pronoun, word + cut, kInflectedWordLength - std::strlen(pronoun));

    LookupRecord record{};
    ExtendedLookupRecord extended{};
    std::int16_t phraseLength = 0;
    std::int16_t found = 0;
    std::int16_t dictIndex = 0;
    std::int16_t phraseDictIndex = 0;
    LookupWord(context, prepositionText, record, extended, &phraseLength, &found, &dictIndex,
               &phraseDictIndex, 0);
    if (found == 0)
        return 0;
    AddLookedUpTerm(context, record, &context.itemCount);
    ++context.itemCount;

    char following[kFollowingText + 1];
    work.phraseLength =
        static_cast<std::int16_t>(FollowingText(context, following, kFollowingText));
    Key key;
    if (LookupJoinedKey(context, key, pronoun, following) == 0)
        return 0;
    if (w != "dudit") {
        lookup.lookupRecord.Codes[1] = '0';
        lookup.lookupRecord.Codes[5] = 'f';
    }
    return 1;
}

int AnalyzeQueEnding(TranslationContext &context, const char *word, int mode) {
    if (word == nullptr)
        return 0;
    const std::size_t n = std::strlen(word);
    if (n <= 3 || std::strcmp(word + n - 3, "que") != 0)
        return 0;
    feframework::LexicalWork &work = context.lexical;
    LookupState &lookup = context.lookup;
    char head[kWordBuffer] = {};
    std::memcpy(head, word, std::min<std::size_t>(n - 1, kInflectedWordLength));
    char following[kFollowingText + 1];
    work.phraseLength =
        static_cast<std::int16_t>(FollowingText(context, following, kFollowingText));
    Key key;
    if (LookupJoinedKey(context, key, head, following) == 0)
        return 0;
    if (work.phraseLength > 0 && lookup.extendedRecord.Codes[0] == 'j')
        return 1;
    return mode != kModePhrase && lookup.lookupRecord.Codes[0] == 'j' ? 1 : 0;
}

int AnalyzeAuContraction(TranslationContext &context, const char *word, int mode) {
    if (word == nullptr)
        return 0;
    feframework::LexicalWork &work = context.lexical;
    LookupState &lookup = context.lookup;
    const std::size_t n = std::strlen(word);
    const bool plural = n > 4 && std::strcmp(word + n - 4, "'aux") == 0;
    const bool singular = !plural && n > 3 && std::strcmp(word + n - 3, "'au") == 0;
    std::size_t k = plural ? n - 4 : singular ? n - 3 : 0;
    // A word without the contraction needs it in the text behind it; most words have neither,
    // and they are answered before that text is copied or the key's head is made.
    if (k == 0 && !FollowingTextHoldsAu(context, kFollowingText))
        return 0;
    char following[kFollowingText + 1];
    const std::size_t followingLength = FollowingText(context, following, kFollowingText);
    const char *first = nullptr;
    if (k == 0) {
        const char *au = std::strstr(following, " au ");
        const char *aux = std::strstr(following, " aux ");
        first = au == nullptr ? aux : aux == nullptr ? au : std::min(au, aux);
        if (first == nullptr)
            return 0;
    }
    char head[kWordBuffer] = {};
    if (k > 0) {
        std::memcpy(head, word, std::min<std::size_t>(k + 1, kInflectedWordLength - 1));
        head[std::strlen(head)] = static_cast<char>(kAGrave);
    } else {
        vocab32::CopyStringMax(word, head, kInflectedWordLength);
    }
    char inText = 0;
    if (k == 0) {
        const auto p = static_cast<std::size_t>(first - following) + 1;
        following[p] = static_cast<char>(kAGrave);
        k = p;
        // Which article the contraction holds: the contraction right behind the word's last
        // four characters counts as the plural one.
        inText = p == n - 4 && n >= 4 ? '2' : '1';
    }
    work.phraseLength = static_cast<std::int16_t>(followingLength);
    Key key;
    if (LookupJoinedKey(context, key, head, following) == 0)
        return 0;
    if (work.phraseLength > 0 && lookup.extendedRecord.Codes[0] == 'p') {
        if (mode == kModePhrase)
            return 1;
        return RetryPhraseLookup(context, key) != 0 ? 1 : 0;
    }
    if (mode == kModePhrase || lookup.lookupRecord.Codes[0] != 'p')
        return 0;
    lookup.lookupRecord.Codes[1] = plural ? '2' : singular ? '1' : inText;
    return 1;
}

std::int16_t NextEndingCandidateOneDict(TranslationContext &context, EndingWalk &walk, char *word,
                                        std::int16_t minEndingLength,
                                        std::int16_t minPhraseLength) {
    feframework::LexicalWork &work = context.lexical;
    LookupState &lookup = context.lookup;
    char saved[kWordBuffer] = {};
    vocab32::CopyStringMax(word, saved, kInflectedWordLength);
    const std::size_t length = std::strlen(saved);
    if (!BeginStep(walk, saved, length))
        return 0;
    const WalkRules exact{true};
    for (;;) {
        if (!WalkToEnding(context, walk, saved, length, exact))
            return 0;
        const auto endingLength = static_cast<std::int16_t>(std::strlen(walk.ending));
        if (walk.position > 1 && endingLength > minEndingLength) {
            char stem[kWordBuffer] = {};
            std::memcpy(stem, saved, static_cast<std::size_t>(walk.position - 1));
            char following[kFollowingText + 1];
            work.phraseLength =
                static_cast<std::int16_t>(FollowingText(context, following, kFollowingText));
            Key key;
            JoinKey(key, stem, following);
            std::int16_t found = 0;
            LookupInOneDictionary(context, key, lookup.lookupRecord, lookup.extendedRecord,
                                  &work.phraseLength, &found, &work.dictIndex);
            if (found != 0 && (minPhraseLength == 0 || work.phraseLength >= minPhraseLength)) {
                vocab32::CopyStringMax(stem, word, kInflectedWordLength);
                return 1;
            }
        }
        if (!StepPastEnding(walk, saved, length))
            return 0;
    }
}

int SplitContractedRelativeOneDict(TranslationContext &context, const char *word,
                                   std::int16_t &cursor, std::int16_t minPhraseLength) {
    if (cursor != 0)
        return 0;
    const std::int16_t phraseBefore = context.lexical.phraseLength;
    if (SplitContractedRelative(context, word, kModeToken) == 0)
        return 0;
    if (minPhraseLength != 0 && context.lexical.phraseLength < minPhraseLength) {
        context.lexical.phraseLength = phraseBefore;
        return 0;
    }
    cursor = 1;
    return 1;
}

int AnalyzeInflectedFormOneDict(TranslationContext &context, char *word, std::int16_t &cursor,
                                std::int16_t minPhraseLength) {
    feframework::LexicalWork &work = context.lexical;
    TokenState &token = context.token;
    LookupState &lookup = context.lookup;
    if (word == nullptr || word[0] == 0 || cursor < 0)
        return 0;
    char original[kWordBuffer] = {};
    vocab32::CopyStringMax(word, original, kInflectedWordLength);
    char buffer[kWordBuffer] = {};
    std::memcpy(buffer, original, sizeof buffer);
    const std::size_t length = std::strlen(original);
    work.wordLength = static_cast<std::int16_t>(length);
    const unsigned char last = Byte(original, length - 1);
    if (cursor < 1 && (last == 's' || last == 'S') &&
        AnalyzePluralSOneDict(context, buffer, cursor, minPhraseLength) != 0)
        return 1;
    if (SplitContractedRelativeOneDict(context, buffer, cursor, minPhraseLength) != 0)
        return 1;

    token.endingClass = ' ';
    token.endingSubclass = ' ';
    EndingWalk walk;
    StartEndingWalk(walk, length);
    const std::int16_t dictionary = work.dictIndex;
    while (NextEndingCandidateOneDict(context, walk, buffer, cursor, minPhraseLength) != 0) {
        token.endingRecoded = 0;
        char stem[kWordBuffer] = {};
        std::memcpy(stem, buffer, sizeof stem);
        bool fits = false;
        for (int round = 0; round <= kPhraseRelookupDepth; ++round) {
            char check[kEndingLength + 1] = {};
            vocab32::CopyStringMax(walk.ending, check, kEndingLength);
            if (CheckEndingAgainstFlet(context, check, 0) != 0) {
                fits = true;
                break;
            }
            if (work.phraseLength == 0)
                break;
            Key key;
            PhraseRetryKey(context, key, work.phraseLength - 1);
            std::int16_t found = 0;
            work.dictIndex = dictionary;
            LookupOneDictOrVariant(context, key, lookup.lookupRecord, lookup.extendedRecord,
                                   &work.phraseLength, &found, &work.dictIndex);
            if (found == 0)
                break;
        }
        if (fits) {
            vocab32::CopyStringMax(stem, word, kInflectedWordLength);
            cursor = static_cast<std::int16_t>(std::strlen(walk.ending));
            return 1;
        }
        work.phraseLength = 0;
        work.dictIndex = dictionary;
        std::memcpy(buffer, original, sizeof buffer);
        if (!StepPastEnding(walk, original, length))
            break;
    }
    token.endingRecoded = 0;
    return 0;
}

} // namespace fexlat
