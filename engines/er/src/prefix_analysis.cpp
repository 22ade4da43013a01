// A word that neither the dictionary nor the suffix analysis knows may be a
// known word behind an English prefix such as re-: the longest prefix of the
// "PREFIX." table at the word's start is found, the rest looked up, and the
// prefix's Russian rendering put in front of each reading of the stem.
#include "prefix_analysis.h"
#include "code_positions.h"

#include "class_codes.h"
#include "dict_lookup.h"
#include "recognizers.h"
#include "word_nodes.h"

#include "rupair/readings.h"
#include "rupair/strings.h"

#include "platform/oem_literal.h"

#include <algorithm>
#include <cstring>

namespace erxlat {

namespace {

// Leaves room for the terminating zero in a prefix field.
constexpr int kMaxPrefixLength = kPrefixEnglishSize - 1;
constexpr auto kAgain = platform::oem866("повторно ");
// Class letters a stem's code may begin with for the prefix to be put in front of its readings; a
// word of another class is turned down.
constexpr char kPrefixableClasses[] = "navzegxyd0";
constexpr char kEmptyTranslation[] = "@#";

// The key of one comparison: the word's first characters, as many as the
// record's prefix has, or the whole word.
int CompareKey(const char *word, const PrefixRecord &record, bool byStart) {
    // A record without a prefix (the table's unused rows sort first) matches
    // no word: every key sorts after it.
    if (record.english[0] == 0)
        return 1;
    // Cutting the word to the record's own prefix length makes a prefix match compare as equal:
    // "repaint" against "re" is compared as "re". Without byStart the whole word has to match.
    char key[kTokenTextSize];
    if (byStart) {
        const int length = std::min<int>(std::strlen(record.english), kMaxPrefixLength);
        rupair::CopyString(word, key, static_cast<std::int16_t>(length));
    } else {
        rupair::CopyString(word, key, kTokenTextSize - 1);
    }
    return rupair::CompareStrings(key, record.english);
}

// An empty prefix matches no word, so an unused row cannot pass as a longer prefix.
bool StartsWith(const char *word, const char *prefix) {
    const std::size_t n = std::strlen(prefix);
    return n > 0 && std::strncmp(word, prefix, n) == 0;
}

} // namespace

// Gives null for a missing table and for an index outside it, so callers may pass the result of a
// failed search or the index after the last row.
const PrefixRecord *PrefixAt(int record) {
    const PrefixTable *table = Tables().prefixes.get();
    if (table == nullptr || record < 0 || record >= kPrefixRecords)
        return nullptr;
    return &(*table)[record];
}

// Binary search, so the table has to be sorted in the order CompareStrings uses. The key is cut
// anew for each row when byStart is set. Without a match, record keeps its initial value, which
// callers read as not found when negative, while last holds the row probed last.
PrefixSearch SearchPrefixTable(const char *word, bool byStart) {
    PrefixSearch search;
    const PrefixTable *table = Tables().prefixes.get();
    if (table == nullptr || word == nullptr)
        return search;
    int lo = 0;
    int hi = kPrefixRecords - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        search.last = mid;
        const int order = CompareKey(word, (*table)[mid], byStart);
        if (order == 0) {
            search.record = mid;
            break;
        }
        if (order > 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return search;
}

// Looks for a row equal to the whole word; index is written only on success.
std::int16_t FindPrefix(TranslationContext &, const char *word, std::int16_t &index) {
    const PrefixSearch search = SearchPrefixTable(word, false);
    if (search.record < 0)
        return 0;
    index = static_cast<std::int16_t>(search.record);
    return 1;
}

// Replaces the word in place by its Russian rendering, so the caller's buffer must hold
// kEntryWordLength characters and the terminating zero. Without a match the word is unchanged.
std::int16_t RenderPrefix(char *word) {
    const PrefixSearch search = SearchPrefixTable(word, false);
    const PrefixRecord *record = PrefixAt(search.record);
    if (record == nullptr)
        return 0;
    rupair::CopyString(record->russian, word, kEntryWordLength);
    return 1;
}

std::int16_t AnalyzePrefixedWord(TranslationContext &context, char *word, UnpackedEntry &entry) {
    LexicalState &lex = context.lexical;
    if (lex.tokenLength <= 2)
        return 0;
    const PrefixSearch search = SearchPrefixTable(word, true);
    int taken = search.record;
    if (taken < 0)
        return 0;
    // The search stops at the first row that matches, which may have a longer match right after
    // it. If "un" were followed by "under", "underline" would move on to "under". Only this one
    // neighbour is tried.
    const PrefixRecord *next = PrefixAt(taken + 1);
    if (next != nullptr && StartsWith(next->english, PrefixAt(taken)->english) &&
        StartsWith(word, next->english))
        ++taken;
    const PrefixRecord &prefix = *PrefixAt(taken);
    const int length = static_cast<int>(std::strlen(prefix.english));
    // The prefix must leave at least one letter as the stem; a word that is itself a prefix is not
    // analyzed here.
    if (length >= static_cast<int>(std::strlen(word)))
        return 0;
    char stem[kTokenTextSize];
    rupair::CopyString(word + length, stem, kTokenTextSize - 1);
    std::int16_t found = 0;
    LookupWord(context, stem, entry, lex.currentPhrase, lex.phraseLength, found, lex.dictIndex,
               lex.lastDictIndex);
    // The dictionary comes first, the suffix analysis only when it fails. tokenLength is set to
    // the stem's length for that, 5 instead of 7 for "repaint" after "re", and is not set back in
    // this function.
    if (found == 0) {
        lex.tokenLength = static_cast<std::int16_t>(std::strlen(stem));
        if (AnalyzeEnglishSuffix(context, stem) != 0) {
            found = 1;
            // The suffix analysis leaves its result in lex.currentEntry; it is copied only when
            // the caller passed a different entry.
            if (&entry != &lex.currentEntry)
                CopyDictEntry(lex.currentEntry, entry);
        }
    }
    if (found == 0 || std::strcmp(entry.text, kEmptyTranslation) == 0)
        return 0;
    // Puts the English prefix before the word of the entry found, which need not be spelled like
    // the stem. The text is built in a separate buffer because entry.word is both a source and the
    // destination.
    char english[kLookupTextLength + 1];
    rupair::CopySubstring(word, 0, static_cast<std::int16_t>(length), english, kLookupTextLength);
    rupair::ConcatStrings(english, entry.word, english, kLookupTextLength);
    rupair::CopyString(english, entry.word, kEntryWordLength);
    // The readings are edited on a word node, so the entry is first turned into one at itemCount
    // and written back at the end.
    AddWordNode(context, entry, context.itemCount);
    rupair::WordNode *node = context.wordList ? context.wordList->Node(context.itemCount) : nullptr;
    if (node == nullptr)
        return 0;
    const char c0 = node->codeString[kCodeClass];
    // The zero test is needed because strchr also finds the terminating zero of the class list.
    if (c0 == 0 || std::strchr(kPrefixableClasses, c0) == nullptr)
        return 0;
    const bool isRe = std::strcmp(prefix.english, "re") == 0;
    for (int r = 0; r < node->GetCount(); ++r) {
        const rupair::ReadingVariant *first =
            rupair::GetReadingVariant(*node, static_cast<std::int16_t>(r), 0);
        // The first variant decides for its whole reading. With "re", a verb reading gets the
        // separate word of kAgain, while other readings of the same word get the table's
        // rendering.
        const bool verb = first != nullptr && IsVerbParadigm(first->paradigm);
        rupair::PrependTextToReading(*node, static_cast<std::int16_t>(r),
                                     isRe && verb ? kAgain.data() : prefix.russian,
                                     rupair::kErMarkerSet);
    }
    // Without this the caller's entry would still hold the stem's translations without the prefix.
    WordNodeToDictEntry(*node, entry);
    return 1;
}

} // namespace erxlat
