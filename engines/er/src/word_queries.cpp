// Single-word queries: the base forms of an English word form (GetBases),
// whether a word is known (IsInDict), and whether a word followed by its
// period is a dictionary abbreviation. The base forms come from a variant of
// the suffix analysis that strips ever longer endings and looks the stems up
// without the extended lookup.
#include "word_queries.h"
#include "code_positions.h"

#include "class_codes.h"
#include "dict_lookup.h"
#include "lexical_loop.h"
#include "lexical_stage.h"
#include "recognizers.h"
#include "suffix_analysis.h"
#include "tokens.h"
#include "word_nodes.h"

#include "rupair/readings.h"
#include "rupair/strings.h"

#include "platform/oem_literal.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace erxlat {

namespace {

constexpr int kWindow = 54;
// An entry of GetBases (base text, line feed and number) holds at most this.
constexpr int kBaseEntryLength = 40;
// Base forms of one word: one per ending length, and the word itself.
constexpr int kMaxBaseForms = kEntryWordLength + 1;
constexpr auto kMostStem = platform::oem866("сам");
constexpr auto kMoreText = platform::oem866("более");
// Adjective paradigms (from h16) whose -ly adverb counts as a base form.
constexpr std::int16_t kAdverbOffsets[] = {1, 13, 27, 34, 35, 37, 41};

bool IsLatinCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

// Positions before or after the chunk read as a blank, so the look-ahead tests need no bounds
// checks of their own.
char At(const TranslationContext &context, int position) {
    if (position < 0 || position >= context.chunk.chunkLength)
        return ' ';
    return static_cast<char>(context.SentenceText()[position]);
}

rupair::WordNode *CurrentNode(TranslationContext &context) {
    return context.wordList ? context.wordList->Node(context.itemCount) : nullptr;
}

// The stem is copied because the lookup string may grow by the text window, while the caller goes
// on shortening the stem itself. The outcome is left in the lexical state: entry, phrase, phrase
// length and wordFound.
bool LookupForms(TranslationContext &context, const char *stem, char mark) {
    LexicalState &lex = context.lexical;
    char text[kLookupTextLength + 1];
    rupair::CopyString(stem, text, kLookupTextLength);
    if (mark == 'S')
        AppendSuffixWindow(context, text);
    LookupWordForms(context, text, lex.currentEntry, lex.currentPhrase, lex.phraseLength,
                    lex.wordFound, lex.dictIndex);
    return lex.wordFound != 0;
}

// The ending-specific test of a found stem in the base-form search.
bool AcceptBaseForm(TranslationContext &context, char mark) {
    // Marks D, L, A and C put the found entry into the word list as a trial node at itemCount,
    // because their tests work on a node; FindBaseForms removes it again whatever the answer.
    LexicalState &lex = context.lexical;
    const ParadigmRanges r = Paradigms();
    switch (mark) {
    case 'D': {
        AddWordNode(context, lex.currentEntry, context.itemCount);
        rupair::WordNode *node = CurrentNode(context);
        if (node == nullptr)
            return false;
        bool adjective = false;
        // The first offset with a nonzero result ends the search. The node must then hold exactly
        // one reading with one variant, so an ambiguous stem is refused.
        for (std::int16_t offset : kAdverbOffsets) {
            const auto p = static_cast<std::int16_t>(r.adjectiveBase + offset);
            if (rupair::KeepReadingsByParadigmAround(*node, p, rupair::kErMarkerSet) != 0) {
                adjective = true;
                break;
            }
        }
        return adjective && node->GetCount() == 1 && node->Reading(0)->GetCount() == 1;
    }
    case 'V':
    case 'Z':
    case 'G':
        return lex.currentEntry.code[kCodeClass] == static_cast<char>(mark + ('a' - 'A'));
    case 'L':
        AddWordNode(context, lex.currentEntry, context.itemCount);
        return HasNounCode(context, context.itemCount) != 0;
    case 'A':
    case 'C': {
        AddWordNode(context, lex.currentEntry, context.itemCount);
        rupair::WordNode *node = CurrentNode(context);
        if (node == nullptr || rupair::KeepReadingsByParadigm(*node, r.adjectiveBase, r.verbBase,
                                                              rupair::kErMarkerSet) == 0)
            return false;
        if (mark == 'A')
            rupair::AddVariantToFirstReading(*node, static_cast<std::int16_t>(r.adjectiveBase + 1),
                                             1, kMostStem.data(), 0, rupair::kErMarkerSet);
        else
            rupair::AddVariantToFirstReading(*node, kFixedTextParadigm, 0, kMoreText.data(), 0,
                                             rupair::kErMarkerSet);
        return true;
    }
    default:
        break;
    }
    const char t = lex.tokenClassLetter;
    if (t == 'P' || t == 'R' || t == 'S')
        return AcceptsSuffixReading(context, t, lex.currentEntry) != 0;
    return true;
}

} // namespace

// n is the number the next node will take, so node n goes too: with 4 nodes and n = 3, nodes 4 and
// 3 are deleted and 2 remain. Deleting from the end leaves the numbers of the others alone. An n
// below 1 deletes nothing.
void TruncateWordList(TranslationContext &context, std::int16_t n) {
    context.itemCount = n;
    if (!context.wordList)
        return;
    while (context.wordList->GetCount() >= n && context.wordList->GetCount() > 0 && n >= 1)
        context.wordList->DeleteItem(context.wordList->GetCount());
}

std::int16_t FormatParadigmNumber(TranslationContext &, std::int16_t number, char *text) {
    text[0] = 0;
    if (number < 0)
        return 0;
    // Fixed text and numbers above 1000 are shown as "0", while a negative number has already
    // given an empty string. At most four digits remain, which fit the buffers.
    if (number == kFixedTextParadigm || number > 1000)
        number = 0;
    char digits[8];
    int n = 0;
    // Digits come out lowest first, 369 as 9, 6, 3, and the copy below turns them round. The loop
    // body runs once even for 0.
    do {
        digits[n++] = static_cast<char>('0' + number % 10);
        number = static_cast<std::int16_t>(number / 10);
    } while (number > 0);
    for (int k = 0; k < n; ++k)
        text[k] = digits[n - 1 - k];
    text[n] = 0;
    return static_cast<std::int16_t>(n);
}

// One step of the search: match an ending, look the stem up, repair its spelling if that fails,
// then judge the find. minimum is the length of the last ending removed, so a further call must
// take off more than the one before. word and minimum are updated before the final tests and may
// have changed even when 0 is returned.
std::int16_t FindBaseForms(TranslationContext &context, char *word, std::int16_t &minimum,
                           int window) {
    LexicalState &lex = context.lexical;
    const std::int16_t entryCount = context.itemCount;
    const int n = static_cast<int>(std::strlen(word));
    char stem[kTokenTextSize] = {};
    const SuffixRow *row = n > 2 ? MatchSuffix(word, stem, true) : nullptr;
    const char mark = row != nullptr ? row->mark : ' ';
    lex.suffixMark = mark;
    bool found = false;
    if (row != nullptr) {
        if (std::strchr("XACDVZGL", mark) == nullptr)
            lex.tokenClassLetter = mark;
        if (n - static_cast<int>(std::strlen(stem)) > minimum)
            found = LookupForms(context, stem, mark);
        // A stem left with a final e is tried without it, and a final i then becomes y. Were
        // "studies" cut to "studie", the next tries would be "studi" and "study".
        if (!found && std::strchr("SPAC", mark) != nullptr && stem[0] != 0 &&
            stem[std::strlen(stem) - 1] == 'e') {
            stem[std::strlen(stem) - 1] = 0;
            if (n - static_cast<int>(std::strlen(stem)) + 1 > minimum)
                found = LookupForms(context, stem, mark);
            const std::size_t m = std::strlen(stem);
            if (!found && m > 0 && stem[m - 1] == 'i') {
                stem[m - 1] = 'y';
                found = LookupForms(context, stem, mark);
            }
        }
    }
    if (!found) {
        // Read first, because AbbreviationLookup writes wordFound itself once it has searched the
        // dictionary.
        const bool lastFound = lex.wordFound != 0;
        if (AbbreviationLookup(context, word, lex.currentEntry) == 0 || !lastFound) {
            MakeDefaultEntry(context, word);
            TruncateWordList(context, entryCount);
            return 0;
        }
    }
    // Measured on the repaired stem: "studies" to "study" removes 7 - 5 = 2, so the next ending
    // must be longer than 2.
    const int removed = n - static_cast<int>(std::strlen(stem));
    if (removed <= minimum) {
        TruncateWordList(context, entryCount);
        return 0;
    }
    minimum = static_cast<std::int16_t>(removed);
    rupair::CopyString(stem, word, kTokenTextSize - 1);
    // A query of several words accepts just a match longer than the window; window 0 makes no such
    // demand.
    if (lex.wordFound == 0 || (window != 0 && window >= lex.phraseLength)) {
        TruncateWordList(context, entryCount);
        return 0;
    }
    const bool accepted = AcceptBaseForm(context, mark);
    TruncateWordList(context, entryCount);
    return accepted ? 1 : 0;
}

// The first call, with state -1, looks up the word as written together with the text after it. If
// that fails, and on later calls, FindBaseForms strips endings, with state as the length already
// removed. On success a node is made from the found entry or phrase, and number is the value the
// steps left in baseFormState.
std::int16_t NextBaseForm(TranslationContext &context, const char *word, std::int16_t &state,
                          char *base, int window, std::int16_t &number) {
    LexicalState &lex = context.lexical;
    base[0] = 0;
    number = 0;
    // Cleared before the steps run, so the number of the previous base form cannot be returned
    // again.
    lex.baseFormState = 0;
    lex.tokenClassLetter = 'W';
    bool found = false;
    if (state == -1) {
        state = 0;
        char text[kLookupTextLength + 1];
        rupair::CopyString(word, text, kLookupTextLength);
        const int from = lex.scanPosition;
        const int to = std::min<int>(from + kWindow, context.chunk.chunkLength);
        if (to > from)
            rupair::AppendSubstring(reinterpret_cast<const char *>(context.SentenceText()),
                                    static_cast<std::int16_t>(from),
                                    static_cast<std::int16_t>(to - from), text, kLookupTextLength);
        LookupWordForms(context, text, lex.currentEntry, lex.currentPhrase, lex.phraseLength,
                        lex.wordFound, lex.dictIndex);
        found = lex.wordFound != 0 && (window == 0 || window < lex.phraseLength) &&
                RecheckPhraseMatch(context, text) != 0;
    }
    rupair::CopyString(word, base, kTokenTextSize - 1);
    if (!found) {
        // Once an ending as long as the token has been tried, there is no longer one to remove.
        if (state >= lex.tokenLength)
            return 0;
        if (FindBaseForms(context, base, state, window) == 0)
            return 0;
    }
    if (lex.phraseLength <= 0) {
        MakeWordNode(context, lex.currentEntry, &context.itemCount);
    } else {
        MakePhraseNode(context, lex.currentPhrase, &context.itemCount);
        char joined[kLookupTextLength + 1];
        rupair::ConcatStrings(base, " ", joined, kBaseEntryLength);
        rupair::ConcatStrings(joined, lex.currentPhrase.phrase, joined, kBaseEntryLength);
        rupair::CopyString(joined, base, kBaseEntryLength);
    }
    number = lex.baseFormState;
    return 1;
}

// Sets the query up as a sentence of its own, replacing any word list the context had. The buffer
// is blanked and one blank is counted into the chunk: "running" gives tokenLength 7 and
// chunkLength 8. itemCount starts at 1, the number of the first node.
void PrepareBaseFormQuery(TranslationContext &context, const char *word) {
    LexicalState &lex = context.lexical;
    context.wordList.reset(new (std::nothrow) rupair::WordList);
    if (context.wordList && context.itemArray)
        context.wordList->sentenceItems = context.itemArray->data();
    lex.scanPosition = 0;
    lex.nextTokenPosition = 0;
    context.chunk.leadingBlanks = 0;
    lex.quoteToggle = 0;
    context.itemCount = 1;
    lex.tokenLength = static_cast<std::int16_t>(std::strlen(word));
    unsigned char *buffer = context.SentenceText();
    std::memset(buffer, ' ', kBlankedBufferPositions);
    std::memcpy(buffer, word, lex.tokenLength);
    context.chunk.chunkLength = static_cast<std::int16_t>(lex.tokenLength + 1);
    ClearPerTokenState(context);
}

void EndBaseFormQuery(TranslationContext &context) {
    context.wordList.reset();
    context.itemCount = 0;
}

// An entry is the base form, a line feed, the number and a zero; a further zero closes the list.
// "run", line feed and "1" are 5 characters and count 6, so alone they need a buffer of 7. Size 0
// asks for the total and leaves buffer untouched; any other size below total + 1 gives 0 and
// writes nothing.
std::int32_t GetBasesWorker(TranslationContext &context, std::int32_t dictionaryIndex,
                            const char *wordIn, char *buffer, std::int32_t size) {
    if (!context.chunk.sentenceBuffer)
        return 0;
    // The query word is cut to what the lookup takes; its first word to a token.
    char word[kLookupTextLength + 1];
    rupair::CopyString(wordIn, word, kLookupTextLength);
    PrepareBaseFormQuery(context, word);
    LexicalState &lex = context.lexical;
    const auto index = static_cast<std::int16_t>(dictionaryIndex);
    lex.dictIndex = index;
    char first[kTokenTextSize];
    rupair::CopyUntilChar(word, ' ', first, kEntryWordLength);
    const char *lastBlank = rupair::FindLastChar(word, ' ');
    const int firstLength = static_cast<int>(std::strlen(first));
    // For "take care of" the first word has 4 characters and the last blank is at 9, so window is
    // 9 - 4 + 1 = 6 and the matched phrase must be longer than 6. A single word has window 0.
    const int window =
        lastBlank != nullptr ? static_cast<int>(lastBlank - word) - firstLength + 1 : 0;
    // Stands on the first blank, 4 in the same example, so that NextBaseForm appends the rest of
    // the query from there.
    lex.scanPosition =
        static_cast<std::int16_t>(std::min<int>(std::strcspn(word, " "), kLookupTextLength));
    std::int16_t state = -1;
    std::int32_t total = 0;
    char base[kLookupTextLength + 1];
    std::int16_t number = 0;
    for (int round = 0; round < kMaxBaseForms && context.wordList; ++round) {
        if (NextBaseForm(context, first, state, base, window, number) == 0)
            break;
        if (rupair::WordNode *node = context.wordList->Node(context.itemCount)) {
            char numberText[8];
            FormatParadigmNumber(context, number, numberText);
            char entry[kLookupTextLength + 1];
            rupair::ConcatStrings(base, "\n", entry, kBaseEntryLength);
            rupair::ConcatStrings(entry, numberText, entry, kBaseEntryLength);
            // englishForm stores the finished entry until the total is known and the buffer can be
            // filled.
            node->englishForm.fill(0);
            rupair::CopyString(entry, node->englishForm.data(), kBaseEntryLength);
            // What is counted is what is written: an entry cut at its
            // capacity counts its kept characters.
            total += static_cast<std::int32_t>(std::strlen(node->englishForm.data())) + 1;
            ++context.itemCount;
        }
        ClearPerTokenState(context);
        // The lookups take the dictionary index by reference, so the next round is set back to the
        // requested dictionary.
        lex.dictIndex = index;
        lex.phraseLength = 0;
    }
    const std::int16_t last = context.wordList ? context.wordList->GetCount() : 0;
    if (size == 0) {
        EndBaseFormQuery(context);
        return total;
    }
    if (size < total + 1) {
        EndBaseFormQuery(context);
        return 0;
    }
    std::int32_t at = 0;
    for (std::int16_t k = 1; k <= last; ++k) {
        const rupair::WordNode *node = context.wordList->Node(k);
        const std::size_t n = std::strlen(node->englishForm.data());
        // Copying stays within the counted total, which leaves room for the closing zero.
        if (at + static_cast<std::int32_t>(n) + 1 > total)
            break;
        std::memcpy(buffer + at, node->englishForm.data(), n + 1);
        at += static_cast<std::int32_t>(n) + 1;
    }
    buffer[at] = 0;
    EndBaseFormQuery(context);
    return total;
}

// Tries the word as written, then with its case folded; a try is a dictionary lookup and, if that
// fails, the suffix analysis. Both work in the lexical state, so a call overwrites the current
// token there.
int IsWordKnown(TranslationContext &context, const char *word) {
    LexicalState &lex = context.lexical;
    // The query has no sentence around it: no look-ahead, no period after it.
    lex.scanPosition = 0;
    context.chunk.chunkLength = 0;
    const auto attempt = [&] {
        lex.tokenClassLetter = 'W';
        lex.wordFound = 0;
        lex.dictIndex = 0;
        lex.tokenLength = static_cast<std::int16_t>(std::strlen(lex.tokenText.data()));
        LookupWord(context, lex.tokenText.data(), lex.currentEntry, lex.currentPhrase,
                   lex.phraseLength, lex.wordFound, lex.dictIndex, lex.lastDictIndex);
        return lex.wordFound != 0 || AnalyzeEnglishSuffix(context, lex.tokenText.data()) != 0;
    };
    rupair::CopyString(word, lex.tokenText.data(), kTokenTextSize - 1);
    lex.caseMark = ' ';
    if (attempt())
        return 1;
    // Copied again, because the first attempt works on this buffer directly and may leave it
    // changed.
    rupair::CopyString(word, lex.tokenText.data(), kTokenTextSize - 1);
    lex.caseMark = ' ';
    FoldTokenCase(lex.tokenText.data(),
                  static_cast<std::int16_t>(std::strlen(lex.tokenText.data())), lex.wordFound,
                  lex.caseMark);
    if (lex.caseMark == ' ')
        return 0;
    return attempt() ? 1 : 0;
}

// Expects the scan position e on the last character of the word, so that the period is at e + 1.
// Returns 1 when the word with its period is in the dictionary. Where the period belongs to the
// abbreviation alone, the scan position moves to e + 2; where it also ends the sentence, the
// position stays.
std::int16_t AbbreviationLookup(TranslationContext &context, char *word, UnpackedEntry &entry) {
    LexicalState &lex = context.lexical;
    const int e = lex.scanPosition;
    const int length = context.chunk.chunkLength;
    if (At(context, e + 1) != '.')
        return 0;
    char text[kLookupTextLength + 1];
    rupair::ConcatStrings(word, ".", text, kLookupTextLength);
    const int to = std::min(length, e + kWindow);
    if (to > e + 2)
        rupair::AppendSubstring(reinterpret_cast<const char *>(context.SentenceText()),
                                static_cast<std::int16_t>(e + 2),
                                static_cast<std::int16_t>(to - e - 2), text, kLookupTextLength);
    std::int16_t found = 0;
    for (int attempt = 0; attempt < 2 && found == 0; ++attempt) {
        if (attempt == 1) {
            std::int16_t ignored = 0;
            // The results of the fold go to locals, so the case mark in the lexical state is not
            // touched.
            char mark = ' ';
            FoldTokenCase(text, static_cast<std::int16_t>(std::strlen(text)), ignored, mark);
        }
        LookupWord(context, text, entry, lex.currentPhrase, lex.phraseLength, found, lex.dictIndex,
                   lex.lastDictIndex);
    }
    lex.wordFound = found;
    if (found == 0)
        return 0;
    CheckPhraseMatch(context, text);
    if (lex.phraseLength != 0) {
        lex.scanPosition = static_cast<std::int16_t>(e + 2);
        return 1;
    }
    lex.tokenClassLetter = 'T';
    // Two capitalised words after the period are taken as a name, as in "Mr. John Smith": e is 1,
    // J stands at 4, the blank at 8 and S at 9, so the period is passed over without asking for a
    // title.
    if (e + 5 < length && IsLatinCapital(At(context, e + 3))) {
        int blank = e + 4;
        while (blank < length && At(context, blank) != ' ')
            ++blank;
        if (blank + 1 < length && IsLatinCapital(At(context, blank + 1))) {
            lex.scanPosition = static_cast<std::int16_t>(e + 2);
            return 1;
        }
    }
    // A title (positions 6 and 8 'p', as "Mr.", "Dr.") is followed by the
    // capitalised name it belongs to, so a capital after it does not make
    // its period end the sentence.
    const bool title = entry.code[6] == 'p' && entry.code[8] == 'p';
    if (length == e + 2 || (!title && length >= e + 3 && IsLatinCapital(At(context, e + 3)))) {
        // The period also ends the sentence: it stays a token, and the
        // translation brings no second one.
        char *hash = rupair::FindLastChar(entry.text, '#');
        // Removes a period directly before the last '#', moving the rest with its closing zero:
        // "abc.#" becomes "abc#".
        if (hash != nullptr && hash > entry.text && hash[-1] == '.')
            std::memmove(hash - 1, hash, std::strlen(hash) + 1);
        return 1;
    }
    // Reached for example by "approx. ten", where the t at e + 3 is no capital, or by a title
    // before a single capitalised name.
    lex.scanPosition = static_cast<std::int16_t>(e + 2);
    return 1;
}

} // namespace erxlat
