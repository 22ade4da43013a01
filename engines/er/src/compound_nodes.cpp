/*
 * Puts word nodes into the word list for hyphenated words, prefixed words, dictionary phrases and
 * fixed text, mainly at the position given by context.itemCount. The steps share context.lexical:
 * a lookup leaves its phrase match there, and the phrase code reads it and moves the scan
 * position. RetryHyphenSuffix fills the first-part text and second-part entry that
 * AttachHyphenSuffix expects, then calls it. AnalyzePrefixedPart looks up what follows the prefix,
 * may have AcceptPhraseMatch take a longer phrase, and adds the prefix rendering last, so that it
 * lands on whichever translation was chosen.
 */
#include "compound_nodes.h"
#include "code_positions.h"

#include "class_codes.h"
#include "dict_lookup.h"
#include "lexical_loop.h"
#include "prefix_analysis.h"
#include "recognizers.h"
#include "suffix_analysis.h"
#include "tokens.h"
#include "word_nodes.h"

#include "rupair/readings.h"
#include "rupair/strings.h"

#include "platform/oem_literal.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

namespace erxlat {

namespace {

// Limits how many bytes of sentence text after the scan position are joined to a prefixed word's
// remainder for the lookup.
constexpr int kPhraseWindow = 54;
constexpr std::int16_t kOneForm = 14;
constexpr auto kAgain = platform::oem866("повторно ");
constexpr char kEmptyTranslation[] = "@#";
constexpr char kPrefixableClasses[] = "navzegxyd";
constexpr char kPrefixMarkers[] = "diwz";

rupair::WordNode *NodeAt(TranslationContext &context, int number) {
    return context.wordList ? context.wordList->Node(number) : nullptr;
}

// The phrase match and its length go into the shared lexical state, so callers must use them
// before the next lookup.
bool Lookup(TranslationContext &context, const char *text, UnpackedEntry &entry) {
    std::int16_t found = 0;
    LookupWord(context, text, entry, context.lexical.currentPhrase, context.lexical.phraseLength,
               found, context.lexical.dictIndex, context.lexical.lastDictIndex);
    context.lexical.wordFound = found;
    return found != 0;
}

// Raises the form of every variant below fixed text by one; "one" takes the
// form of the compound's first part instead.
void RaiseNumeralForms(rupair::WordNode &node, bool one) {
    for (int r = 0; r < node.GetCount(); ++r) {
        rupair::WordReading *reading = node.Reading(r);
        for (int k = 0; k < reading->GetCount(); ++k)
            if (reading->Variant(k)->paradigm < kFixedTextParadigm)
                ++reading->Variant(k)->form;
    }
    // Runs after the loop so that the raise does not disturb it: the first variant of the first
    // reading ends at exactly kOneForm.
    if (one)
        if (rupair::ReadingVariant *v = rupair::GetReadingVariant(node, 0, 0))
            v->form = kOneForm;
}

bool IsQuoteOrBlank(char c) {
    return c == ' ' || c == '"' || IsCp866QuoteChar(static_cast<unsigned char>(c)) != 0;
}

// Walks the translation text's parts; for each alternative, whether the
// paradigm of its last part is a verb paradigm.
void PrefixAlternatives(UnpackedEntry &entry, const char *rendering, bool isRe) {
    // Built aside because the walk still reads entry.text. With prefix P, "A&B#C" becomes
    // "PA&B#PC": the prefix goes once before each alternative, not before each "&" part.
    char out[kItemTextLength + 1] = {};
    const char *text = entry.text;
    int part = 0;
    const char *start = text;
    for (const char *c = text;; ++c) {
        // Both separators advance the pair index. In "A&B#C" the first alternative is judged by
        // pair 1 (B) and the second by pair 2 (C).
        if (*c == '&')
            ++part;
        if (*c != '#' && *c != 0)
            continue;
        const int length = static_cast<int>(c - start);
        // An empty alternative closed by "#" still gets the prefix, but an empty tail at the end
        // of the text gets nothing, so "A#" gives "PA#".
        if (length > 0 || *c == '#') {
            const int pair = std::min(part, kItemPairs - 1);
            const bool verb = IsVerbParadigm(entry.paradigms[pair]);
            const char *prefix = isRe && verb ? kAgain.data() : rendering;
            int skip = 0;
            // A leading marker letter has to stay first, so "dX" with prefix P becomes "dPX". The
            // length test comes first because start[0] belongs to this alternative only when it is
            // not empty.
            if (length > 0 && std::strchr(kPrefixMarkers, start[0]) != nullptr) {
                const char marker[2] = {start[0], 0};
                rupair::ConcatStrings(out, marker, out, kItemTextLength);
                skip = 1;
            }
            rupair::ConcatStrings(out, prefix, out, kItemTextLength);
            rupair::AppendSubstring(start, static_cast<std::int16_t>(skip),
                                    static_cast<std::int16_t>(length - skip), out, kItemTextLength);
            if (*c == '#')
                rupair::ConcatStrings(out, "#", out, kItemTextLength);
        }
        if (*c == 0)
            break;
        ++part;
        start = c + 1;
    }
    std::memcpy(entry.text, out, sizeof out);
}

} // namespace

// The mark is written to the finished node after its marker letters are stripped; the other two
// Add functions put it in the entry before the node is built.
void AddEntryNode(TranslationContext &context, UnpackedEntry entry, char mark) {
    AddWordNode(context, entry, context.itemCount);
    if (rupair::WordNode *node = NodeAt(context, context.itemCount)) {
        rupair::StripMarkerLetters(*node, rupair::kErMarkerSet);
        node->codeString[kCodeSecondClass] = mark;
    }
}

void AddPhraseEntryNode(TranslationContext &context, const UnpackedPhraseEntry &phrase, char mark) {
    // Starts from a zeroed entry, so fields that a phrase does not supply stay zero, and the mark
    // goes into this copy, leaving the caller's phrase unchanged.
    UnpackedEntry entry{};
    rupair::CopyString(phrase.phrase, entry.word, kEntryWordLength);
    std::memcpy(entry.code, phrase.code, sizeof entry.code);
    entry.code[kCodeSecondClass] = mark;
    std::memcpy(entry.paradigms, phrase.paradigms, sizeof entry.paradigms);
    std::memcpy(entry.forms, phrase.forms, sizeof entry.forms);
    std::memcpy(entry.text, phrase.text, sizeof entry.text);
    AddWordNode(context, entry, context.itemCount);
}

void AddFixedTextNode(TranslationContext &context, const char *word, char mark) {
    UnpackedEntry entry{};
    MakeDefaultEntry(entry, word);
    entry.code[kCodeSecondClass] = mark;
    // Only a lone hyphen marked "-" also gets "-" as its class; a longer word with the same mark
    // keeps the class of the default entry.
    if (mark == '-' && std::strcmp(word, "-") == 0)
        entry.code[kCodeClass] = '-';
    AddWordNode(context, entry, context.itemCount);
}

// Expects the first part in lex.auxiliaryText and the looked-up second part in
// lex.secondPartEntry, and changes the latter's text. Returns 1 on every path.
std::int16_t AttachHyphenSuffix(TranslationContext &context) {
    LexicalState &lex = context.lexical;
    char *first = lex.auxiliaryText.data();
    UnpackedEntry &second = lex.secondPartEntry;
    if (!Lookup(context, first, lex.firstPartEntry)) {
        // An unknown first part is kept as written and joined to the translation. "abc" with "xyz"
        // gives "abc-xyz"; with "-xyz" no second hyphen is added.
        if (std::strchr(second.text, '-') == nullptr)
            rupair::ConcatStrings(first, "-", first, kTokenTextSize - 1);
        rupair::ConcatStrings(first, second.text, second.text, kItemTextLength);
        AddWordNode(context, second, context.itemCount);
        return 1;
    }
    AddWordNode(context, lex.firstPartEntry, context.itemCount);
    if (!context.wordList || NodeAt(context, context.itemCount) == nullptr)
        return 1;
    rupair::KeepFirstReading(*context.wordList, context.itemCount, nullptr);
    rupair::WordNode *numeral = NodeAt(context, context.itemCount);
    const char c0 = numeral->codeString[kCodeClass];
    if (c0 == 'h' || (c0 == 's' && numeral->codeString[kCodeFeature] == '3')) {
        const bool one = std::strcmp(first, "one") == 0;
        rupair::WordNode *previous =
            context.itemCount > 1 ? NodeAt(context, context.itemCount - 1) : nullptr;
        // A preceding class 'h' node belongs to the same numeral, so its forms rise too, and it
        // must be inflected here because the later call covers only the current item.
        if (previous != nullptr && previous->codeString[kCodeClass] == 'h') {
            rupair::KeepFirstReading(*context.wordList,
                                     static_cast<std::int16_t>(context.itemCount - 1), nullptr);
            previous = NodeAt(context, context.itemCount - 1);
            RaiseNumeralForms(*previous, false);
            InflectAllVariants(context, static_cast<std::int16_t>(context.itemCount - 1));
        }
        RaiseNumeralForms(*numeral, one);
    }
    InflectAllVariants(context, context.itemCount);
    // The merge below joins the two texts, so the hyphen between them must already stand at the
    // front of the second.
    if (second.text[0] != '-') {
        char text[kItemTextLength + 1];
        rupair::ConcatStrings("-", second.text, text, kItemTextLength);
        std::memcpy(second.text, text, sizeof text);
    }
    const auto next = static_cast<std::int16_t>(context.itemCount + 1);
    rupair::WordNode *saved = NodeAt(context, next);
    // The suffix node needs the next slot for a moment, so a node already there is taken out, held
    // by keep, and put back after the merge.
    if (saved != nullptr)
        context.wordList->DetachItem(next);
    std::unique_ptr<rupair::WordNode> keep(saved);
    AddWordNode(context, second, next);
    if (rupair::WordNode *added = NodeAt(context, next)) {
        rupair::MergeNextNodeReadings(*context.wordList, context.itemCount, next);
        // The joined node takes the second part's codes, so the compound counts grammatically as
        // its last part.
        if (rupair::WordNode *joined = NodeAt(context, context.itemCount))
            joined->codeString = added->codeString;
        context.wordList->DeleteItem(next);
    }
    // Ownership passes back to the list only when the insertion reports success; otherwise keep
    // frees the node.
    if (keep && context.wordList->InsertItem(next, keep.get()) != 0)
        keep.release();
    return 1;
}

// Handles a numeral and noun written apart as if they were hyphenated: a noun node "year" is
// looked up as "-year". A return of 0 leaves the word list untouched, though the lookup may have
// changed the lexical state.
std::int16_t RetryHyphenSuffix(TranslationContext &context) {
    if (context.itemCount <= 1)
        return 0;
    rupair::WordNode *noun = NodeAt(context, context.itemCount);
    rupair::WordNode *numeral = NodeAt(context, context.itemCount - 1);
    if (noun == nullptr || numeral == nullptr || noun->codeString[kCodeClass] != 'n' ||
        noun->codeString[kCodeNumber] != 'e' || noun->codeString[5] != 'y' ||
        numeral->codeString[kCodeClass] != 'h')
        return 0;
    char key[kTokenTextSize + 1];
    rupair::ConcatStrings("-", noun->englishForm.data(), key, kTokenTextSize);
    if (!Lookup(context, key, context.lexical.secondPartEntry))
        return 0;
    // Both texts are copied out before the noun node is deleted. Stepping itemCount back makes the
    // numeral's position the current one for AttachHyphenSuffix.
    rupair::CopyString(numeral->englishForm.data(), context.lexical.auxiliaryText.data(),
                       kTokenTextSize - 1);
    context.wordList->DeleteItem(context.itemCount);
    --context.itemCount;
    return AttachHyphenSuffix(context);
}

// Reports two results: prefixFound says the word starts with a known prefix and has more after it,
// found says the remainder is in the dictionary. Both can differ, and found stays 1 when the entry
// is left without a prefix rendering. prefixLength is not written when no prefix matches.
void AnalyzePrefixedPart(TranslationContext &context, const char *word, std::int16_t &prefixLength,
                         UnpackedEntry &entry, std::int16_t &prefixFound, std::int16_t &found,
                         std::int16_t &prefixIndex) {
    prefixFound = 0;
    found = 0;
    const PrefixSearch search = SearchPrefixTable(word, true);
    prefixIndex = static_cast<std::int16_t>(search.last);
    const PrefixRecord *record = PrefixAt(search.record);
    if (record == nullptr)
        return;
    prefixLength = static_cast<std::int16_t>(std::strlen(record->english));
    if (static_cast<int>(std::strlen(word)) <= prefixLength)
        return;
    prefixFound = 1;
    char text[kLookupTextLength + 1];
    rupair::CopyString(word + prefixLength, text, kLookupTextLength);
    const int from = context.lexical.scanPosition;
    // With the scan at 100, a chunk of 300 bytes gives text up to 154, and a chunk of 120 gives
    // only 20 bytes. The added text lets the lookup match a phrase that begins with the remainder.
    const int to = std::min<int>(from + kPhraseWindow, context.chunk.chunkLength);
    if (to > from)
        rupair::AppendSubstring(reinterpret_cast<const char *>(context.SentenceText()),
                                static_cast<std::int16_t>(from),
                                static_cast<std::int16_t>(to - from), text, kLookupTextLength);
    found = Lookup(context, text, entry) ? 1 : 0;
    // strchr also finds the terminating zero, so an empty class needs its own test.
    if (found == 0 || std::strchr(kPrefixableClasses, entry.code[kCodeClass]) == nullptr ||
        entry.code[kCodeClass] == 0 || std::strcmp(entry.text, kEmptyTranslation) == 0)
        return;
    if (context.lexical.phraseLength != 0) {
        context.lexical.nextTokenPosition = SkipBlanks(context, context.lexical.scanPosition);
        if (context.lexical.nextTokenPosition != context.chunk.chunkLength &&
            AcceptPhraseMatch(context, context.lexical.phraseLength,
                              context.lexical.currentPhrase) != 0) {
            const UnpackedPhraseEntry &phrase = context.lexical.currentPhrase;
            std::memcpy(entry.code, phrase.code, sizeof entry.code);
            std::memcpy(entry.text, phrase.text, sizeof entry.text);
            std::memcpy(entry.paradigms, phrase.paradigms, sizeof entry.paradigms);
            std::memcpy(entry.forms, phrase.forms, sizeof entry.forms);
            // Cleared once the phrase has been copied into the entry, so that it no longer counts
            // as a pending match.
            context.lexical.phraseLength = 0;
        }
    }
    PrefixAlternatives(entry, record->russian, std::strcmp(record->english, "re") == 0);
}

// Checks the ending that follows the phrase, adjusts the phrase's codes and forms to it, and adds
// the node. On 0 the scan position is as before, but the phrase may already have been altered.
std::int16_t AcceptPhraseMatch(TranslationContext &context, std::int16_t phraseLength,
                               UnpackedPhraseEntry &phrase) {
    LexicalState &lex = context.lexical;
    const unsigned char *text = context.SentenceText();
    const int length = context.chunk.chunkLength;
    lex.nextTokenPosition = SkipBlanks(context, lex.scanPosition);
    const int end = lex.nextTokenPosition + phraseLength;
    // The phrase must lie inside the chunk.
    if (phraseLength <= 0 || lex.nextTokenPosition >= length || end > length)
        return 0;
    // Collects up to three characters directly after the phrase, enough for the longest ending
    // handled, "es'".
    char suffix[4] = {};
    int taken = 0;
    while (taken < 3 && end + taken < length) {
        const char c = static_cast<char>(text[end + taken]);
        if (c == ' ' || c == '-' || c == '/')
            break;
        suffix[taken++] = c;
    }
    // A fourth character that is not a blank means the phrase stopped inside a longer word: "cat"
    // before "alogue" collects "alo", sees "g" and is refused.
    if (taken == 3 && end + 3 < length && text[end + 3] != ' ')
        return 0;
    const std::string_view s(suffix, taken);
    const auto isQuoteNode = [&](int number) {
        const rupair::WordNode *node = NodeAt(context, number);
        const rupair::ReadingVariant *v =
            node != nullptr ? rupair::GetReadingVariant(*node, 0, 0) : nullptr;
        return node != nullptr && node->codeString[kCodeClass] == '"' && v != nullptr &&
               IsEnglishApostrophe(v->text[0]);
    };
    // An apostrophe counts as a closing quote only if the toggle is 1 and an earlier node is an
    // opening apostrophe; otherwise it is read as a possessive.
    const auto openQuote = [&] {
        if (lex.quoteToggle != 1)
            return false;
        for (int k = 1; k < context.itemCount; ++k)
            if (isQuoteNode(k))
                return true;
        return false;
    };
    const ParadigmRanges r = Paradigms();
    const auto inNoun = [&](std::int16_t p) { return p >= r.nounBase && p <= r.adjectiveBase; };
    const auto inAdjective = [&](std::int16_t p) { return p > r.adjectiveBase && p <= r.verbBase; };
    // The closing quote is no part of the phrase: the scan resumes before it.
    int kept = taken;
    if (s == "'" && openQuote()) {
        kept = 0;
    } else if ((s == "s'" || s == "S'" || s == "es'" || s == "ES'") && openQuote()) {
        phrase.code[kCodeNumber] = 'm';
        for (int k = 0; k < kItemPairs; ++k) {
            if (inAdjective(phrase.paradigms[k]))
                phrase.forms[k] = 20;
            else if (inNoun(phrase.paradigms[k]))
                phrase.forms[k] = 7;
        }
        // For "s'" this keeps 1 of 2 characters, so the plural ending is consumed and the scan
        // resumes at the quote.
        kept = taken - 1;
    } else if (taken > 0) {
        if (phrase.code[kCodeClass] != 'n')
            return 0;
        if (s == "s" || s == "es" || s == "s'" || s == "S" || s == "ES" || s == "S'" || s == "'") {
            // A phrase already coded 'm' can take only the bare apostrophe, and one coded 's'
            // takes none of these endings.
            if (phrase.code[kCodeNumber] == 's' || (phrase.code[kCodeNumber] == 'm' && s != "'"))
                return 0;
            phrase.code[kCodeNumber] = 'm';
            const bool possessive = s == "s'" || s == "S'" || s == "'";
            const std::int16_t nounForm = possessive ? 8 : 7;
            const std::int16_t adjectiveForm = possessive ? 21 : 20;
            if (possessive)
                phrase.code[kCodePossessive] = 's';
            // Without a hyphen, adjectives are changed up to and including the first noun, and
            // later pairs keep their forms: adjective, noun, noun gives 20, 7, unchanged. With a
            // hyphen, every noun pair changes and adjectives do not.
            if (std::strchr(phrase.text, '-') == nullptr) {
                for (int k = 0; k < kItemPairs; ++k) {
                    if (inAdjective(phrase.paradigms[k])) {
                        phrase.forms[k] = adjectiveForm;
                    } else if (inNoun(phrase.paradigms[k])) {
                        phrase.forms[k] = nounForm;
                        break;
                    }
                }
            } else {
                for (int k = 0; k < kItemPairs; ++k)
                    if (inNoun(phrase.paradigms[k]))
                        phrase.forms[k] = nounForm;
            }
        } else if (s == "'s" || s == "'S") {
            phrase.code[kCodePossessive] = 's';
            // The possessive form is the next number after the plain one, as 8 follows 7 above.
            // Zero forms are left at zero.
            for (int k = 0; k < kItemPairs; ++k)
                if (phrase.forms[k] > 0)
                    ++phrase.forms[k];
        } else {
            return 0;
        }
    }
    // A verb phrase is refused directly after a class 't' node.
    if (context.itemCount >= 2 && phrase.code[kCodeClass] == 'v') {
        const rupair::WordNode *previous = NodeAt(context, context.itemCount - 1);
        if (previous != nullptr && previous->codeString[kCodeClass] == 't')
            return 0;
    }
    const std::int16_t savedScan = lex.scanPosition;
    // The node ends where the phrase and the ending it took end.
    lex.scanPosition = static_cast<std::int16_t>(end + kept);
    AddMergedWordNode(context, lex.currentEntry, phrase, context.itemCount);
    rupair::WordNode *node = NodeAt(context, context.itemCount);
    if (node == nullptr) {
        lex.scanPosition = savedScan;
        return 0;
    }
    const char t = lex.tokenClassLetter;
    if (t == 'P' || t == 'R' || t == 'S') {
        if (AnalyzeSuffixedWord(context, t, lex.surfaceText.data()) == 0) {
            lex.scanPosition = savedScan;
            return 0;
        }
        // The conversion from the node refills the phrase, so its own wording is saved first and
        // restored afterwards.
        char phraseWord[kPhraseWordLength + 1];
        std::memcpy(phraseWord, phrase.phrase, sizeof phraseWord);
        WordNodeToPhraseEntry(*node, phrase);
        std::memcpy(phrase.phrase, phraseWord, sizeof phraseWord);
    }
    return 1;
}

// 'C' raises all letters, 'L' only the first of each word: "ab cd-ef" gives "Ab Cd-ef", since a
// hyphen does not start a word. Other marks change nothing.
void ApplyCaseMark(TranslationContext &, char mark, char *text) {
    if (mark != 'L' && mark != 'C')
        return;
    // Testing for the start of the text before c[-1] keeps the read inside the string.
    for (char *c = text; *c != 0; ++c)
        if (mark == 'C' || c == text || IsQuoteOrBlank(c[-1]))
            *c = rupair::UpperCaseCp866(*c);
}

} // namespace erxlat
