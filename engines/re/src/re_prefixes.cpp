// Words the dictionary does not hold but that are a known word behind a
// productive prefix: the prefix table gives the prefix and the English text
// that renders it, the rest of the word is looked up or analysed, and the
// word's node is made from the rest's entry with the rendering in front of
// each translation.
#include "re_recognizers.h"

#include "re_features.h"
#include "re_tables.h"

#include "rupair/code_positions.h"
#include "rupair/readings.h"
#include "rupair/strings.h"
#include "rupair/word_records.h"

#include <cstring>

namespace rexlat {

namespace {

constexpr int kLastPrefix = kPrefixRecords - 1;
constexpr int kPrefixChars = kPrefixHalfSize - 1;
constexpr int kRestSize = 40;
// The phrase check writes a whole lookup text into the buffer it is given.
constexpr int kLookupSize = 255;
constexpr int kClassCopyPos = rupair::kCodeClassCharacter;
constexpr char kPrefixableClasses[] = "nzukae";

const PrefixTable *Prefixes() {
    return Tables().prefixes.get();
}

// The prefix of entry k, always terminated inside its half.
const char *PrefixOf(const PrefixTable &table, int k, char (&out)[kPrefixHalfSize]) {
    std::memcpy(out, table[k].first, kPrefixHalfSize);
    out[kPrefixChars] = 0;
    return out;
}

int PrefixLength(const PrefixTable &table, int k) {
    const char *prefix = table[k].first;
    int n = 0;
    while (n < kPrefixChars && prefix[n] != 0)
        ++n;
    return n;
}

// The word's first characters, as many as the prefix of entry k has, against that prefix, as
// strcmp orders them (unsigned characters): -1, 0 or 1. Read in place: the search asks this a few
// times for each word.
int CompareHead(const PrefixTable &table, const char *word, int k) {
    const char *prefix = table[k].first;
    const int n = PrefixLength(table, k);
    for (int i = 0; i < n; ++i) {
        // Inside the prefix its characters are not NUL: a word that ends here is the smaller.
        const auto w = static_cast<unsigned char>(word[i]);
        const auto p = static_cast<unsigned char>(prefix[i]);
        if (w != p)
            return w < p ? -1 : 1;
    }
    return 0;
}

bool FirstCharsDiffer(const PrefixTable &table, const char *word, int k) {
    // The head is empty for an empty prefix, whose first character is its NUL.
    const char head = PrefixLength(table, k) > 0 ? word[0] : 0;
    return head != table[k].first[0];
}

bool BeginsWith(const char *text, const char *start) {
    return std::strncmp(text, start, std::strlen(start)) == 0;
}

// The exact search: the entry whose prefix equals the text, or -1.
int SearchPrefix(const char *text) {
    const PrefixTable *table = Prefixes();
    if (table == nullptr || text == nullptr)
        return -1;
    int low = 0;
    int high = kLastPrefix;
    while (high >= low) {
        const int index = (low + high) / 2;
        char prefix[kPrefixHalfSize];
        const int c = rupair::CompareStrings(text, PrefixOf(*table, index, prefix));
        if (c == 0)
            return index;
        if (c < 0)
            high = index - 1;
        else
            low = index + 1;
    }
    return -1;
}

// The entry whose prefix begins the word, or -1. The search narrows a window
// of the table and moves it back over prefixes that share the word's first
// letter; every index it reads lies inside the table whatever the order of
// the records, and the window shrinks at every round.
int SearchWordPrefix(const PrefixTable &table, const char *word) {
    int low = 0;
    int high = kLastPrefix;
    int mid = 0;
    int c = 1;
    for (int round = 0; round <= kPrefixRecords; ++round) {
        mid = (low + high) / 2;
        c = CompareHead(table, word, mid);
        if (c > 0) {
            low = mid + 1;
            while (1 < low && low < high) {
                if (CompareHead(table, word, low - 2) < 0 || FirstCharsDiffer(table, word, low - 2))
                    break;
                --low;
                if (CompareHead(table, word, high) != 0)
                    --high;
                else
                    low = high;
            }
        } else {
            high = mid - 1;
        }
        if (c == 0 || low > high || (mid == low && low == high))
            break;
    }
    if (c != 0)
        return -1;
    // A longer prefix that begins with the one found wins when the word has it.
    if (mid < kLastPrefix) {
        char found[kPrefixHalfSize];
        char longer[kPrefixHalfSize];
        PrefixOf(table, mid, found);
        PrefixOf(table, mid + 1, longer);
        if (BeginsWith(longer, found) && BeginsWith(word, longer))
            return mid + 1;
    }
    return mid;
}

} // namespace

std::int16_t FindPrefix(TranslationContext &, const char *text, std::int16_t *index) {
    const int k = SearchPrefix(text);
    if (k < 0)
        return 0;
    if (index != nullptr)
        *index = static_cast<std::int16_t>(k);
    return 1;
}

std::int16_t ReplaceByPrefixRendering(TranslationContext &, char *text) {
    const int k = SearchPrefix(text);
    if (k < 0)
        return 0;
    const PrefixRecord &record = (*Prefixes())[k];
    const int n = static_cast<int>(strnlen(record.second, kPrefixChars));
    std::memcpy(text, record.second, n);
    text[n] = 0;
    return 1;
}

std::int16_t LookupPrefixedWord(TranslationContext &context, char *word,
                                rupair::UnpackedEntry &entry) {
    const PrefixTable *table = Prefixes();
    if (table == nullptr || word == nullptr || context.lexical.tokenLength <= 2)
        return 0;
    const int k = SearchWordPrefix(*table, word);
    if (k < 0)
        return 0;
    const int length = PrefixLength(*table, k);
    const int wordLength = static_cast<int>(std::strlen(word));
    if (length >= wordLength)
        return 0;
    char rest[kLookupSize + 1] = {};
    rupair::CopyString(word + length, rest, kRestSize);
    char restWord[kRestSize + 1];
    rupair::CopyString(rest, restWord, kRestSize);

    for (;;) {
        std::int16_t found = 0;
        bool analysed = false;
        LookupWordAndPhrase(context, restWord, entry, context.lexical.phraseEntry,
                            &context.lexical.phraseLength, &found, &context.lexical.dictIndex,
                            &context.lexical.phraseDictIndex);
        if (found == 0) {
            context.lexical.tokenLength = static_cast<std::int16_t>(std::strlen(restWord));
            char analysedWord[kRestSize + 1];
            rupair::CopyString(restWord, analysedWord, kRestSize);
            if (AnalyzeInflectedWord(context, analysedWord, 0, 0) == 1) {
                found = 1;
                analysed = true;
                if (&entry != &context.lexical.wordEntry)
                    entry = context.lexical.wordEntry;
            }
        }
        if (found == 0)
            return 0;
        if (std::strcmp(entry.text, "@#") == 0)
            return 0;
        if (analysed)
            break;
        rupair::CopyString(restWord, rest, kLookupSize);
        if (LookupPhraseContinuation(context, rest) != 0)
            break;
        if (context.lexical.dictIndex < 0)
            return 0;
        ++context.lexical.dictIndex;
    }

    char headword[rupair::kEntryWordLength + 1];
    rupair::CopySubstring(word, 0, static_cast<std::int16_t>(length), headword,
                          rupair::kEntryWordLength);
    char base[rupair::kEntryWordLength + 2];
    rupair::CopyString(entry.word, base, rupair::kEntryWordLength);
    rupair::TrimTrailingBlanks(base);
    rupair::ConcatStrings(headword, base, headword, rupair::kEntryWordLength);
    rupair::CopyString(headword, entry.word, rupair::kEntryWordLength);
    AddWordNode(context, entry);

    rupair::WordNode *node = context.words ? context.words->Node(context.wordIndex) : nullptr;
    if (node == nullptr)
        return 0;
    const char c = node->codeString[kClassCopyPos];
    if (c == 0 || std::strchr(kPrefixableClasses, c) == nullptr)
        return 0;
    char rendering[kPrefixHalfSize];
    std::memcpy(rendering, (*table)[k].second, kPrefixHalfSize);
    rendering[kPrefixChars] = 0;
    for (int r = 0; r < node->GetCount(); ++r)
        rupair::PrependTextToReading(*node, static_cast<std::int16_t>(r), rendering,
                                     rupair::kReMarkerSet);
    if (HasNounReading(context, context.wordIndex) != 0)
        ConvertToNoun(context, context.wordIndex);
    if (rupair::WordNode *made = context.words->Node(context.wordIndex))
        rupair::WordNodeToDictEntry(*made, entry);
    return 1;
}

} // namespace rexlat
