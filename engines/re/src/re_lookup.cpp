// The dictionary lookups of the lexical stage: a word with the phrase that
// begins with it over the user dictionaries and then the general one, the
// continuation of a matched phrase into the text, case folding with the case
// mark, words taken with their period, and the spelling variants tried when a
// word is not found.
#include "re_recognizers.h"

#include "character_classes.h"

#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "rupair/strings.h"
#include "rupair/word_records.h"
#include "vocab32/vocab32.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <new>

namespace rexlat {

namespace {

constexpr int kLookupSize = 255;
constexpr int kFollowingChars = 54;
constexpr int kClassPos = rupair::kCodeClass;
constexpr unsigned char kListMarkerClass = platform::oem866("щ")[0];
constexpr unsigned char kSmallHardSign = platform::oem866("ъ")[0];
constexpr unsigned char kCapitalHardSign = platform::oem866("Ъ")[0];
constexpr unsigned char kSmallSoftSign = platform::oem866("ь")[0];
constexpr unsigned char kCapitalSoftSign = platform::oem866("Ь")[0];
constexpr unsigned char kCapitalYo = platform::oem866("Ё")[0];
constexpr unsigned char kSmallYo = platform::oem866("ё")[0];
constexpr unsigned char kCapitalYe = platform::oem866("Е")[0];
constexpr unsigned char kSmallYe = platform::oem866("е")[0];

bool IsCapitalCyrillic(unsigned char c) {
    return HasClass(c, kCapitalCyrillic);
}

// True when the word at wordIndex starts a sentence: the chunk's first word,
// or one after a sentence end or a list marker.
bool AtSentenceStart(const TranslationContext &context) {
    // The first word needs no node before it. For a later word a missing node counts as no
    // sentence start, so the capital keeps its ordinary mark.
    if (context.wordIndex == 1)
        return true;
    if (context.wordIndex <= 1 || !context.words)
        return false;
    const rupair::WordNode *before = context.words->Node(context.wordIndex - 1);
    if (before == nullptr)
        return false;
    const unsigned char c = static_cast<unsigned char>(before->codeString[kClassPos]);
    return c == '.' || c == '!' || c == '?' || c == kListMarkerClass;
}

// The characters of the sentence text from..to (inclusive) appended to out,
// kept within kLookupSize characters and within the sentence buffer.
void AppendText(TranslationContext &context, int from, int to, char *out) {
    if (context.SentenceText() == nullptr)
        return;
    from = std::max(from, 0);
    to = std::min(to, rupair::kSentenceBufferSize - 1);
    if (to < from)
        return;
    rupair::AppendSubstring(reinterpret_cast<const char *>(context.SentenceText()),
                            static_cast<std::int16_t>(from),
                            static_cast<std::int16_t>(to - from + 1), out, kLookupSize);
}

// Positions outside the buffer read as a blank, so the tests for a period or a capital simply fail
// there.
unsigned char TextAt(TranslationContext &context, int pos) {
    if (context.SentenceText() == nullptr || pos < 0 || pos >= rupair::kSentenceBufferSize)
        return ' ';
    return context.SentenceText()[pos];
}

} // namespace

// Looks key up from *dictIndex on. A hit sets *found to 1 and fills word, and phrase too when
// *phraseLength is not 0; a miss leaves both entries alone. With an active cache, an answer
// already stored for the same question is replayed without asking the dictionaries.
void LookupWordAndPhrase(TranslationContext &context, const char *key, rupair::UnpackedEntry &word,
                         rupair::UnpackedPhraseEntry &phrase, std::int16_t *phraseLength,
                         std::int16_t *found, std::int16_t *dictIndex,
                         std::int16_t *phraseDictIndex) {
    *phraseLength = 0;
    *found = 0;
    // The key with its length in front and a NUL after it; the bytes beyond are never read.
    std::uint8_t prefixed[kLookupSize + 2];
    const int length = static_cast<int>(strnlen(key, kLookupSize));
    LookupAnswerCache *cache = context.lookupAnswers.get();
    const bool cached = cache != nullptr && cache->active;
    const std::int16_t dictIndexIn = *dictIndex;
    if (cached) {
        // The starting index belongs to the question along with the handle and the key: the same
        // key asked from dictionary 0 and from dictionary 1 can have different answers.
        for (const LookupAnswerCache::Slot &slot : cache->slots) {
            if (!slot.used || slot.handle != context.dictionaryHandle ||
                slot.dictIndexIn != dictIndexIn || slot.keyLength != length ||
                std::memcmp(slot.key.data(), key, static_cast<std::size_t>(length)) != 0)
                continue;
            // The indexes are replayed for a miss too: the lookup writes them either way.
            *dictIndex = slot.dictIndexOut;
            // The caller's index is left alone if the stored lookup did not name a phrase
            // dictionary, just as in a direct lookup.
            if (slot.hasPhraseDictIndex && phraseDictIndex != nullptr)
                *phraseDictIndex = slot.phraseDictIndex;
            if (slot.found == 0)
                return;
            *found = 1;
            *phraseLength = slot.phraseLength;
            word = slot.word;
            if (slot.phraseLength != 0)
                phrase = slot.phrase;
            return;
        }
    }
    prefixed[0] = static_cast<std::uint8_t>(length);
    std::memcpy(prefixed + 1, key, length);
    prefixed[length + 1] = 0;
    DictEntry rawWord{};
    DictPhraseEntry rawPhrase{};
    rawWord.wordLength = rupair::kEntryWordLength;
    rawWord.textLength = rupair::kItemTextLength;
    rawPhrase.phraseLength = rupair::kPhraseWordLength;
    rawPhrase.textLength = rupair::kItemTextLength;
    std::uint8_t answer = 0;
    std::int16_t foundLength = 0;
    // Written by the lookup only when it names the phrase's dictionary.
    constexpr std::int16_t kNotNamed = INT16_MIN;
    // The start value marks the index as unwritten. With 0 instead, a lookup that names no
    // dictionary would look like one that names the first.
    std::int16_t namedPhraseDict = kNotNamed;
    ::DHReadFN(static_cast<DictHandle>(context.dictionaryHandle), prefixed, 0, &rawWord, &rawPhrase,
               &foundLength, &answer, dictIndex, &namedPhraseDict);
    if (namedPhraseDict != kNotNamed && phraseDictIndex != nullptr)
        *phraseDictIndex = namedPhraseDict;
    if (answer == 1) {
        *found = 1;
        // A phrase never reaches past the key it was matched in.
        *phraseLength = std::clamp<std::int16_t>(foundLength, 0, static_cast<std::int16_t>(length));
        rupair::UnpackDictEntry(rawWord, word);
        if (*phraseLength != 0)
            rupair::UnpackDictPhraseEntry(rawPhrase, phrase);
    }
    if (!cached)
        return;
    // Slots are filled in a ring, so once all are used the oldest answer is overwritten. Misses
    // are stored as well, which spares repeated searches for unknown words.
    LookupAnswerCache::Slot &slot = cache->slots[static_cast<std::size_t>(cache->next)];
    cache->next = (cache->next + 1) % LookupAnswerCache::kSlots;
    slot.used = true;
    slot.handle = context.dictionaryHandle;
    slot.dictIndexIn = dictIndexIn;
    slot.keyLength = static_cast<std::int16_t>(length);
    std::memcpy(slot.key.data(), key, static_cast<std::size_t>(length));
    slot.found = *found;
    slot.dictIndexOut = *dictIndex;
    slot.hasPhraseDictIndex = namedPhraseDict != kNotNamed;
    slot.phraseDictIndex = namedPhraseDict;
    slot.phraseLength = *phraseLength;
    // On a miss the slot may still hold the entry of an earlier key. That does no harm, since a
    // replay returns before it reads the word when found is 0.
    if (answer == 1) {
        slot.word = word;
        if (*phraseLength != 0)
            slot.phrase = phrase;
    }
}

// Answers 1 when an entry is accepted. Without a phrase the decision is left to RecheckPhraseWord.
// A refused phrase leads to a new key, made of the entry's word and a stretch of the text, and the
// loop judges what that key finds. lookup is overwritten on the way.
std::int16_t LookupPhraseContinuation(TranslationContext &context, char *lookup) {
    for (;;) {
        context.morphology.morphEnding.fill(0);
        if (context.lexical.phraseLength < 1)
            return RecheckPhraseWord(context);
        const int n = context.lexical.phraseLength;
        if (AcceptLookupEntry(context, nullptr, 0) == 1)
            return 1;
        context.lexical.dictIndex = 0;
        char head[rupair::kEntryWordLength + 2] = {};
        int k = 0;
        for (const char *p = context.lexical.wordEntry.word;
             *p != 0 && k < rupair::kEntryWordLength; ++p)
            if (*p != ' ')
                head[k++] = *p;
        rupair::CopyString(head, lookup, kLookupSize);
        // The stretch is as long as the refused phrase, up to 54 characters: with textPos 40 and a
        // length of 12 it covers positions 40 to 51.
        AppendText(context, context.lexical.textPos,
                   context.lexical.textPos + std::min(n, kFollowingChars) - 1, lookup);
        std::int16_t found = 0;
        LookupWordAndPhrase(context, lookup, context.lexical.wordEntry, context.lexical.phraseEntry,
                            &context.lexical.phraseLength, &found, &context.lexical.dictIndex,
                            &context.lexical.phraseDictIndex);
        // The index -1 tells the dictionary loop in Word to stop; an index of 0 or more would make
        // it go on to the next dictionary.
        if (found == 0) {
            context.lexical.dictIndex = -1;
            return 0;
        }
    }
}

// Folds word in place and reports how it was capitalised. A capital first letter gives L, and a
// capital second letter as well gives C; at a sentence start these become 1 and 2. So "Москва"
// gives L or 1 and "МОСКВА" gives C or 2. Capitals after a small first letter are folded but
// normally leave the mark blank.
void FoldTokenCase(TranslationContext &context, char *word, std::int16_t *length,
                   std::int16_t *found, char *caseMark) {
    *found = 0;
    char mark = ' ';
    const int n = std::clamp<int>(*length, 0, kLookupSize);
    const char *blank = std::strchr(word, ' ');
    const int b = blank != nullptr ? static_cast<int>(blank - word) + 1 : 0;
    char buffer[kLookupSize + 1];
    std::memset(buffer, ' ', kLookupSize);
    buffer[kLookupSize] = 0;
    int count = 0;
    if (n > 0) {
        const unsigned char first = static_cast<unsigned char>(word[0]);
        buffer[0] = first;
        if (IsCapitalCyrillic(first)) {
            buffer[0] = ToLowerCyrillic(context, static_cast<char>(first));
            mark = 'L';
            count = 1;
        }
    }
    for (int k = 1; k < n; ++k) {
        const unsigned char c = static_cast<unsigned char>(word[k]);
        if (IsCapitalCyrillic(c)) {
            buffer[k] = ToLowerCyrillic(context, static_cast<char>(c));
            ++count;
            if (k == 1 && mark == 'L' && (b == 0 || k <= b - 1))
                mark = 'C';
        } else {
            buffer[k] = static_cast<char>(c);
        }
    }
    // Two capitals in a hyphenated word count as a plain capital: "Нью-Йорк" has a count of 2 and
    // gets L.
    if (n > 1 && count == 2 && std::strchr(word, '-') != nullptr)
        mark = 'L';
    std::memcpy(word, buffer, n);
    if (AtSentenceStart(context)) {
        if (mark == 'L')
            mark = '1';
        else if (mark == 'C')
            mark = '2';
    }
    *caseMark = mark;
}

char ToLowerCyrillic(TranslationContext &, char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    // The small letters lie in two blocks of code page 866, hence two offsets: П goes from 0x8F to
    // 0xAF by 32, Р from 0x90 to 0xE0 by 80. Ё lies outside both ranges and has its own case.
    if (u >= platform::oem866("А")[0] && u <= platform::oem866("П")[0])
        return static_cast<char>(u + 32);
    if (u >= platform::oem866("Р")[0] && u <= platform::oem866("Я")[0])
        return static_cast<char>(u + 80);
    if (u == kCapitalYo)
        return static_cast<char>(kSmallYo);
    return c;
}

// Tries the word joined to the period after it. On entry textPos is at the blank behind the word,
// so the period is at textPos + 1. The key is tried as written and then folded, and a failure
// leaves textPos where it was.
std::int16_t LookupAbbreviation(TranslationContext &context, char *word,
                                rupair::UnpackedEntry &entry) {
    if (TextAt(context, context.lexical.textPos + 1) != '.')
        return 0;
    const int sentenceLength = context.chunk.chunkLength;
    char lookup[kLookupSize + 1] = {};
    rupair::ConcatStrings(word, ".", lookup, kTokenTextSize - 1);
    const int end = sentenceLength > context.lexical.textPos + kFollowingChars
                        ? context.lexical.textPos + kFollowingChars
                        : sentenceLength;
    AppendText(context, context.lexical.textPos + 2, end, lookup);
    bool taken = false;
    for (int attempt = 0; attempt < 2 && !taken; ++attempt) {
        std::int16_t found = 0;
        LookupWordAndPhrase(context, lookup, entry, context.lexical.phraseEntry,
                            &context.lexical.phraseLength, &found, &context.lexical.dictIndex,
                            &context.lexical.phraseDictIndex);
        // The position passes the period before the continuation runs, because that appends text
        // from textPos on and the period is already in the key.
        context.lexical.textPos = static_cast<std::int16_t>(context.lexical.textPos + 2);
        if (found != 0 && LookupPhraseContinuation(context, lookup) == 1) {
            taken = true;
            break;
        }
        context.lexical.textPos = static_cast<std::int16_t>(context.lexical.textPos - 2);
        if (attempt == 0) {
            std::int16_t n = static_cast<std::int16_t>(std::strlen(lookup));
            std::int16_t unused = 0;
            char mark = ' ';
            FoldTokenCase(context, lookup, &n, &unused, &mark);
        }
    }
    if (!taken)
        return 0;
    if (context.lexical.phraseLength != 0)
        return 1;
    context.lexical.textPos = static_cast<std::int16_t>(context.lexical.textPos - 2);
    const int pos = context.lexical.textPos;
    // Two capitalised words in a row mean that the period belongs to the abbreviation, as in "г .
    // Нижний Новгород". With pos 10 the period is at 11 and the first word at 13; textPos becomes
    // 12, so the period is used up and makes no token.
    if (pos + 5 < sentenceLength && IsCapitalCyrillic(TextAt(context, pos + 3))) {
        int j = pos + 4;
        while (j < sentenceLength && TextAt(context, j) != ' ')
            ++j;
        if (IsCapitalCyrillic(TextAt(context, j + 1))) {
            context.lexical.textPos = static_cast<std::int16_t>(pos + 2);
            context.lexical.tokenClass = 'T';
            return 1;
        }
    }
    // With pos 10 and length 12 the period is the last character of the chunk. Otherwise a capital
    // at position 13 is taken as the start of a new sentence.
    if (sentenceLength == pos + 2 ||
        (sentenceLength >= pos + 3 && IsCapitalCyrillic(TextAt(context, pos + 3)))) {
        // The period ends the sentence too: it stays a token of its own, and
        // the translation loses its own closing period.
        const int t = static_cast<int>(std::strlen(entry.text));
        // The period is looked for just before the last character of the translation: "str.#"
        // becomes "str#".
        if (t >= 2 && entry.text[t - 2] == '.')
            rupair::DeleteChars(entry.text, static_cast<std::int16_t>(t - 2), 1);
    } else {
        context.lexical.textPos = static_cast<std::int16_t>(pos + 2);
    }
    context.lexical.tokenClass = 'T';
    return 1;
}

// Apostrophes become hard signs and ё becomes е throughout the word, so "об'ем" turns into
// "объем". The answer is 1 if anything changed, which tells Word to search again.
std::int16_t NormalizeSpellingVariants(TranslationContext &, char *word) {
    std::int16_t changed = 0;
    for (char *p = word; *p != 0; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '\'') {
            *p = static_cast<char>(kSmallHardSign);
            changed = 1;
        } else if (c == kCapitalYo) {
            *p = static_cast<char>(kCapitalYe);
            changed = 1;
        } else if (c == kSmallYo) {
            *p = static_cast<char>(kSmallYe);
            changed = 1;
        } else if ((c == kSmallSoftSign || c == kCapitalSoftSign) && p[1] != 0) {
            *p = static_cast<char>(c == kSmallSoftSign ? kSmallHardSign : kCapitalHardSign);
            // The scan stops at the first soft sign it changes, so a word with two inside takes
            // two calls. One at the very end of the word is left alone.
            return 1;
        }
    }
    return changed;
}

// Looks word up from the first dictionary on with locals of its own, so the token being scanned in
// context.lexical is not disturbed. The caller owns the node; a null answer means a miss or no
// memory.
std::unique_ptr<rupair::WordNode> NodeOfDictionaryWord(TranslationContext &context,
                                                       const char *word, std::int16_t endPosition) {
    rupair::UnpackedEntry entry{};
    rupair::UnpackedPhraseEntry phrase{};
    std::int16_t phraseLength = 0;
    std::int16_t found = 0;
    std::int16_t dictIndex = 0;
    std::int16_t phraseDictIndex = 0;
    LookupWordAndPhrase(context, word, entry, phrase, &phraseLength, &found, &dictIndex,
                        &phraseDictIndex);
    if (found == 0)
        return nullptr;
    std::unique_ptr<rupair::WordNode> node(new (std::nothrow) rupair::WordNode);
    if (node)
        rupair::FromDictEntry(*node, entry, endPosition, 'W');
    return node;
}

} // namespace rexlat
