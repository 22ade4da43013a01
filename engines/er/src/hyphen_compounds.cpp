// Word tokens holding a hyphen that neither the dictionary nor the suffix
// analysis knew: the token whole and joined, its elements one by one, the
// origin words, the English prefixes, phrases that begin inside the token,
// and at last the two elements' entries combined by their class codes.
#include "hyphen_compounds.h"
#include "code_positions.h"

#include "class_codes.h"
#include "compound_nodes.h"
#include "dict_lookup.h"
#include "homographs/homograph_internal.h"
#include "lexical_loop.h"
#include "prefix_analysis.h"
#include "recognizers.h"
#include "tokens.h"
#include "word_nodes.h"

#include "rupair/readings.h"
#include "rupair/strings.h"

#include "platform/oem_literal.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace erxlat {

namespace {

// One less than the buffer size, which leaves room for the terminating NUL in every buffer of
// kTokenTextSize.
constexpr int kWorkLength = kTokenTextSize - 1;
// Upper bound for a lookup key made of an element and the sentence text that follows it.
constexpr int kPartWindow = 126;
constexpr int kPrefixTextLength = 15;
constexpr const char *kOriginWords[] = {"-made", "-owned", "-born"};
constexpr const char *kMeasurePhrases[] = {"wide", "long", "high", "diameter"};
// Classes whose entries are not joined with another element by default; IsExcluded applies the
// second list only to class '0'.
constexpr char kExcludedClasses[] = "tpcj=ms";
constexpr char kExcludedSubClasses[] = "sqrt";
// Marker letters that may open a translation. PrefixJoin moves them in front of the Russian prefix
// so that they stay first in the text.
constexpr char kPrefixMarkers[] = "diwz";
constexpr auto kAgain = platform::oem866("повторно");
constexpr auto kAnti = platform::oem866("анти");
constexpr auto kPro = platform::oem866("про");
constexpr auto kAgainst = platform::oem866("против ");
constexpr auto kInSupport = platform::oem866("в поддержку ");

bool IsOriginWord(const char *word) {
    return std::any_of(std::begin(kOriginWords), std::end(kOriginWords),
                       [&](const char *w) { return std::strcmp(w, word) == 0; });
}

bool IsMeasureWord(const char *word) {
    return std::any_of(std::begin(kMeasurePhrases), std::end(kMeasurePhrases),
                       [&](const char *w) { return std::strcmp(w, word) == 0; });
}

// The test for 0 is needed because strchr also finds the terminating NUL and would report an empty
// class as a member of any set.
bool In(const char *set, char c) {
    return c != 0 && std::strchr(set, c) != nullptr;
}

bool IsExcluded(const char *code) {
    return In(kExcludedClasses, code[kCodeClass]) ||
           (code[kCodeClass] == '0' && In(kExcludedSubClasses, code[kCodeFeature]));
}

char Last(const char *text) {
    const std::size_t n = std::strlen(text);
    return n > 0 ? text[n - 1] : 0;
}

bool EndsWithSOrApostrophe(const char *text) {
    return Last(text) == 's' || Last(text) == '\'';
}

// Looks up the text exactly as given. LookupCompoundPart differs in adding the sentence text that
// follows and in retrying with folded case, so this version suits stems and suffixes that do not
// stand in the sentence in that shape.
bool PlainLookup(TranslationContext &context, const char *text, UnpackedEntry &entry,
                 std::int16_t &length) {
    LexicalState &lex = context.lexical;
    std::int16_t found = 0;
    lex.dictIndex = 0;
    LookupWord(context, text, entry, lex.currentPhrase, length, found, lex.dictIndex,
               lex.lastDictIndex);
    return found != 0;
}

bool PlainLookup(TranslationContext &context, const char *text, UnpackedEntry &entry) {
    return PlainLookup(context, text, entry, context.lexical.phraseLength);
}

// Tries to explain the element as an English prefix and a known word. Only the entry and the
// success are passed on; the prefix details are dropped.
bool PrefixedPart(TranslationContext &context, const char *word, UnpackedEntry &entry) {
    std::int16_t prefixLength = 0;
    std::int16_t prefixFound = 0;
    std::int16_t found = 0;
    std::int16_t prefixIndex = 0;
    AnalyzePrefixedPart(context, word, prefixLength, entry, prefixFound, found, prefixIndex);
    return found != 0;
}

// Joins in a separate buffer first, because the text is both the source of the second half and the
// target.
void Prepend(const char *prefix, char *text, int capacity) {
    char joined[kLookupTextLength + 1];
    rupair::ConcatStrings(prefix, text, joined, static_cast<std::int16_t>(capacity));
    rupair::CopyString(joined, text, static_cast<std::int16_t>(capacity));
}

void EntryNode(TranslationContext &context, const UnpackedEntry &entry) {
    AddEntryNode(context, entry, '-');
}

void PhraseNode(TranslationContext &context) {
    AddPhraseEntryNode(context, context.lexical.currentPhrase, '-');
}

void HyphenNode(TranslationContext &context) {
    AddFixedTextNode(context, "-", '-');
}

// Accepts the phrase the last lookup found when the scan may go past the token.
bool AcceptPhrase(TranslationContext &context, std::int16_t length) {
    LexicalState &lex = context.lexical;
    // The next token's position is set even when the phrase is then refused. A zero length means
    // that the lookup found a plain word and no phrase.
    lex.nextTokenPosition = static_cast<std::int16_t>(lex.scanPosition + 1);
    return length != 0 && lex.nextTokenPosition < context.chunk.chunkLength &&
           AcceptPhraseMatch(context, length, lex.currentPhrase) != 0;
}

// Without a node the entry keeps its old contents.
void EntryOfNode(TranslationContext &context, int number, UnpackedEntry &entry) {
    if (const rupair::WordNode *node = NodeAt(context, number))
        WordNodeToDictEntry(*node, entry);
}

// Appends the variants of node b's first reading to node a's first reading.
void AppendVariants(TranslationContext &context, int a, int b) {
    rupair::WordNode *to = NodeAt(context, a);
    const rupair::WordNode *from = NodeAt(context, b);
    if (to == nullptr || from == nullptr || from->Reading(0) == nullptr)
        return;
    const rupair::WordReading &reading = *from->Reading(0);
    for (int v = 0; v < reading.GetCount(); ++v)
        if (const rupair::ReadingVariant *x = reading.Variant(v))
            rupair::AddVariantToFirstReading(*to, x->paradigm, x->form, x->text.data(), 1,
                                             rupair::kErMarkerSet);
}

// Requires a successful AnalyzeEnglishSuffix just before, which leaves the stem in currentEntry
// and the kind of ending in tokenClassLetter. The stem becomes a node first, because the suffix
// analysis then works on that node.
std::int16_t WithSuffixAnalysis(TranslationContext &context, const char *t) {
    EntryNode(context, context.lexical.currentEntry);
    return AnalyzeSuffixedWord(context, context.lexical.tokenClassLetter, t);
}

// The stages of the analysis, in the order in which they hand on.
enum class Stage { A, B, C, D, E, F, G, H, PrefixJoin, I, Decision, BothFound, Q1, Q2, O, K, Done };

// What the stages hand to one another besides the lexical state. The found flags and phrase
// lengths decide the way through the later stages, and a stage may reset them to steer the next
// one.
struct Compound {
    // Working copy of the token; the leading or trailing hyphen is cut from it, while X and Y
    // receive its elements.
    char t[kTokenTextSize];
    // Russian rendering of the prefix, filled once EnglishPrefix has recognised one.
    char r[kTokenTextSize];
    std::int16_t prefixIndex = -1;
    std::int16_t fFound = 0;
    std::int16_t sFound = 0;
    // Lengths of the phrases that begin with the first and the second element; 0 stands for a
    // plain word.
    std::int16_t fLen = 0;
    std::int16_t sLen = 0;
    // Stays set even if EnglishPrefix cannot find the second element, so that OneElementMissing
    // can still send the pair to PrefixJoin later.
    bool prefixKnown = false;
    // Where the token ends and starts in the sentence buffer.
    std::int16_t tokenEnd = 0;
    std::int16_t tokenStart = 0;
    std::int16_t answer = 0;
};

// A stage that answers sets the answer and Done.
Stage Answer(Compound &c, std::int16_t answer) {
    c.answer = answer;
    return Stage::Done;
}

// Holds the first element for the later stages. Before that it passes through the whole token, the
// token without its hyphen and the first element with its hyphen, so its contents depend on the
// stage.
char *X(TranslationContext &context) {
    return context.lexical.auxiliaryText.data();
}
// Holds the second element, for a time with a hyphen in front of it. In JoinedForms it serves as
// the joined form with its ending cut.
char *Y(TranslationContext &context) {
    return context.lexical.remainderText.data();
}

// Handles a token that begins with a hyphen and so belongs to the word before it. It may turn that
// word into an adjective, combine with it as the second element, or stand as a word of its own
// with the hyphen kept. Apart from the hand-over to Q2 or K, it always answers.
Stage LeadingHyphen(TranslationContext &context, Compound &c) {
    LexicalState &lex = context.lexical;
    const int n = context.itemCount;
    const ParadigmRanges r = Paradigms();
    rupair::WordNode *previous = n > 1 ? NodeAt(context, n - 1) : nullptr;
    if (IsOriginWord(c.t) && previous != nullptr &&
        GetAdjectiveCode6(context, static_cast<std::int16_t>(n - 1)) == 'n') {
        // "-made" after a suitable noun adds no word of its own: the noun keeps its adjective
        // readings alone, and the current item goes back to it.
        rupair::KeepReadingsByParadigm(*previous, r.adjectiveBase, r.verbBase,
                                       rupair::kErMarkerSet);
        context.wordList->DeleteItem(static_cast<std::int16_t>(n));
        --context.itemCount;
        return Answer(c, 1);
    }
    // Second class 'O' marks a previous word still open for a continuation. It is turned back into
    // an entry and plays the first element, with the token behind its hyphen as the second.
    if (previous != nullptr && previous->codeString[kCodeSecondClass] == 'O') {
        WordNodeToDictEntry(*previous, lex.firstPartEntry);
        c.fFound = 1;
        rupair::CopyString(c.t + 1, Y(context), kWorkLength);
        LookupCompoundPart(context, Y(context), lex.secondPartEntry, lex.phraseLength, c.sFound);
        if (c.sFound != 0) {
            // The current item steps back so that the combined word is built in the place of the
            // previous one.
            --context.itemCount;
            c.sLen = lex.phraseLength;
            return c.sLen != 0 ? Stage::Q2 : Stage::K;
        }
    }
    rupair::DeleteChars(c.t, 0, 1);
    --lex.tokenLength;
    LookupCompoundPart(context, c.t, lex.secondPartEntry, lex.phraseLength, c.sFound);
    if (c.sFound == 0) {
        if (EndsWithSOrApostrophe(c.t) && AnalyzeEnglishSuffix(context, c.t) != 0)
            return Answer(c, WithSuffixAnalysis(context, c.t));
        return Answer(c, 0);
    }
    if (AcceptPhrase(context, lex.phraseLength)) {
        // The hyphen was cut for the lookup and is put back in front of the translation.
        Prepend("-", lex.currentPhrase.text, kItemTextLength);
        PhraseNode(context);
        return Answer(c, 1);
    }
    Prepend("-", lex.secondPartEntry.text, kItemTextLength);
    EntryNode(context, lex.secondPartEntry);
    // The node is fetched again after the list has changed. If it is still an open word, it is cut
    // to one reading, takes over the variants of the new node, and the new node goes away.
    previous = n > 1 ? NodeAt(context, n - 1) : nullptr;
    if (previous != nullptr && previous->codeString[kCodeSecondClass] == 'O') {
        rupair::KeepFirstReading(*context.wordList, static_cast<std::int16_t>(n - 1), nullptr);
        AppendVariants(context, n - 1, n);
        context.wordList->DeleteItem(static_cast<std::int16_t>(n));
        --context.itemCount;
    }
    return Answer(c, 1);
}

// Handles a token whose only hyphen is its last character. The word and the hyphen become two
// items when the word is known; otherwise the English endings are tried. Only a word in s or an
// apostrophe that this does not solve goes on to the next stage.
Stage TrailingHyphen(TranslationContext &context, Compound &c) {
    LexicalState &lex = context.lexical;
    c.t[std::strlen(c.t) - 1] = 0;
    --lex.tokenLength;
    LookupCompoundPart(context, c.t, lex.secondPartEntry, lex.phraseLength, c.sFound);
    if (c.sFound != 0) {
        // The word ends before its hyphen, the hyphen node where the token ends.
        const std::int16_t end = lex.scanPosition;
        if (AcceptPhrase(context, lex.phraseLength)) {
            PhraseNode(context);
        } else {
            // The end position is moved back over the hyphen while the word's node is made, then
            // restored for the hyphen node.
            lex.scanPosition = static_cast<std::int16_t>(end - 1);
            EntryNode(context, lex.secondPartEntry);
            lex.scanPosition = end;
        }
        ++context.itemCount;
        HyphenNode(context);
        return Answer(c, 1);
    }
    if (EndsWithSOrApostrophe(c.t) && AnalyzeEnglishSuffix(context, c.t) != 0)
        return Answer(c, WithSuffixAnalysis(context, c.t));
    if (!EndsWithSOrApostrophe(c.t))
        return Answer(c, 0);
    return Stage::C;
}

// Tries the token as if it were written in one word. In "co-operate" h is 3, so the character at
// index 2 is removed and "cooperate" is looked up; if that fails, its ending is cut and it is
// tried again.
Stage JoinedForms(TranslationContext &context, Compound &c, int h) {
    LexicalState &lex = context.lexical;
    // D: the token without its hyphen.
    char *xy = X(context);
    rupair::DeleteChars(xy, static_cast<std::int16_t>(h - 1), 1);
    std::int16_t found = 0;
    LookupCompoundPart(context, xy, lex.currentEntry, lex.phraseLength, found);
    if (found != 0) {
        if (AcceptPhrase(context, lex.phraseLength))
            PhraseNode(context);
        else
            EntryNode(context, lex.currentEntry);
        return Answer(c, 1);
    }
    // E: the joined form with an English ending.
    char *rest = Y(context);
    rupair::CopyString(xy, rest, kWorkLength);
    int length = static_cast<int>(std::strlen(rest));
    lex.tokenLength = static_cast<std::int16_t>(length);
    bool cut = true;
    // The order of the tests matters: a word in 's also ends in s and would otherwise lose only
    // one letter. The marks are R for 's, P for s' and S for a plain s, so "coops" is looked up as
    // "coop" with mark S.
    if (length >= 2 && rest[length - 2] == '\'' && rest[length - 1] == 's')
        rest[length - 2] = 0, lex.suffixMark = 'R';
    else if (length >= 2 && rest[length - 2] == 's' && rest[length - 1] == '\'')
        rest[length - 2] = 0, lex.suffixMark = 'P';
    else if (length >= 1 && rest[length - 1] == 's')
        rest[length - 1] = 0, lex.suffixMark = 'S';
    else
        cut = false;
    if (cut && rest[0] != 0) {
        LookupCompoundPart(context, rest, lex.currentEntry, lex.phraseLength, found);
        if (found != 0) {
            // The node of the stem must exist before the ending is analysed. If that analysis
            // refuses it, the token is passed through in its written form.
            EntryNode(context, lex.currentEntry);
            lex.tokenClassLetter = lex.suffixMark;
            if (AnalyzeSuffixedWord(context, lex.tokenClassLetter, c.t) == 0)
                AddFixedTextNode(context, lex.surfaceText.data(), '-');
            return Answer(c, 1);
        }
    }
    return Stage::F;
}

// Looks for a phrase that runs across the hyphen, then for a first element the dictionary lists
// with its hyphen. For "air-cooled" h is 4, X is "air-" and Y is "cooled".
Stage CombiningForm(TranslationContext &context, Compound &c, int h) {
    LexicalState &lex = context.lexical;
    const int n = context.itemCount;
    X(context)[0] = 0;
    rupair::AppendSubstring(c.t, 0, static_cast<std::int16_t>(h), X(context), kWorkLength);
    rupair::CopyString(c.t + h, Y(context), kWorkLength);
    lex.tokenLength = static_cast<std::int16_t>(std::strlen(c.t));
    const auto yLength = static_cast<std::int16_t>(std::strlen(Y(context)));
    // F1: a phrase that begins with the first element and goes on with the second.
    char open[kTokenTextSize];
    open[0] = 0;
    rupair::AppendSubstring(c.t, 0, static_cast<std::int16_t>(h - 1), open, kWorkLength);
    rupair::ConcatStrings(open, " ", open, kWorkLength);
    // Moving the scan back over the second element makes LookupCompoundPart add the text from
    // there. The key begins "air cooled", which lets a phrase written with a blank match the
    // hyphenated token. The position is restored straight after.
    lex.scanPosition = static_cast<std::int16_t>(lex.scanPosition - yLength);
    LookupCompoundPart(context, open, lex.firstPartEntry, c.fLen, c.fFound);
    lex.scanPosition = static_cast<std::int16_t>(lex.scanPosition + yLength);
    if (c.fFound != 0 && c.fLen > 0) {
        // The phrase stages take the first element without its hyphen.
        X(context)[std::strlen(X(context)) - 1] = 0;
        return Stage::Q1;
    }
    // F2: the first element written with its hyphen.
    c.fFound = PlainLookup(context, X(context), lex.firstPartEntry) ? 1 : 0;
    if (c.fFound == 0)
        return Stage::G;
    AddWordNode(context, lex.firstPartEntry, static_cast<std::int16_t>(n));
    const auto next = static_cast<std::int16_t>(n + 1);
    // The second element becomes a node in any case: from the dictionary, from its stem and
    // ending, or as a default entry for an unknown word.
    if (PlainLookup(context, Y(context), lex.secondPartEntry)) {
        AddWordNode(context, lex.secondPartEntry, next);
    } else if (AnalyzeEnglishSuffix(context, Y(context)) != 0) {
        AddWordNode(context, lex.currentEntry, next);
        // The suffix analysis works on the current item, so the count points to the second node
        // during the call and is then set back.
        context.itemCount = next;
        const std::int16_t taken = AnalyzeSuffixedWord(context, lex.tokenClassLetter, Y(context));
        context.itemCount = static_cast<std::int16_t>(n);
        if (taken == 0) {
            MakeDefaultEntry(context, Y(context));
            AddWordNode(context, lex.currentEntry, next);
        }
    } else {
        MakeDefaultEntry(context, Y(context));
        AddWordNode(context, lex.currentEntry, next);
    }
    char *firstText = lex.firstPartEntry.text;
    // A hyphen in the first translation means that it is itself only the beginning of a word. Its
    // closing '#' is cut and the rest goes in front of the first variant of each reading of the
    // second node. The first node is then deleted, which puts the second in its place and leaves
    // the item count right.
    if (std::strchr(firstText, '-') != nullptr) {
        if (firstText[0] != 0)
            firstText[std::strlen(firstText) - 1] = 0;
        if (rupair::WordNode *second = NodeAt(context, next))
            for (int k = 0; k < second->GetCount(); ++k)
                if (rupair::ReadingVariant *v = second->Reading(k)->Variant(0))
                    Prepend(firstText, v->text.data(), kItemTextLength);
        context.wordList->DeleteItem(static_cast<std::int16_t>(n));
    } else {
        // Two independent words remain, so the current item moves on to the second.
        ++context.itemCount;
    }
    return Answer(c, 1);
}

// Works with the hyphen on the second element, as in "-made" or a dictionary suffix. It also
// strips the hyphen from X, which the following stages rely on.
Stage OriginWords(TranslationContext &context, Compound &c) {
    LexicalState &lex = context.lexical;
    const int n = context.itemCount;
    const ParadigmRanges r = Paradigms();
    X(context)[std::strlen(X(context)) - 1] = 0;
    Prepend("-", Y(context), kWorkLength);
    if (IsOriginWord(Y(context))) {
        if (PlainLookup(context, X(context), lex.firstPartEntry)) {
            // The node is needed for the test of the adjective code. If the word passes, it is
            // built again, coded as an adjective and reduced to its adjective readings; if not,
            // the next stage goes on.
            AddWordNode(context, lex.firstPartEntry, static_cast<std::int16_t>(n));
            if (GetAdjectiveCode6(context, static_cast<std::int16_t>(n)) == 'n') {
                EntryNode(context, lex.firstPartEntry);
                if (rupair::WordNode *node = NodeAt(context, n)) {
                    std::memcpy(node->codeString.data(), "a0000an0a", 9);
                    rupair::KeepReadingsByParadigm(*node, r.adjectiveBase, r.verbBase,
                                                   rupair::kErMarkerSet);
                }
                return Answer(c, 1);
            }
        }
        return Stage::H;
    }
    char suffix[kTokenTextSize];
    rupair::CopyString(Y(context), suffix, kWorkLength);
    if (PlainLookup(context, suffix, lex.secondPartEntry))
        return Answer(c, AttachHyphenSuffix(context));
    // The suffix is tried as written, then without its s and at last without es; the first hit
    // leaves its entry in secondPartEntry for AttachHyphenSuffix.
    if (Last(suffix) == 's') {
        suffix[std::strlen(suffix) - 1] = 0;
        if (PlainLookup(context, suffix, lex.secondPartEntry))
            return Answer(c, AttachHyphenSuffix(context));
        if (Last(suffix) == 'e') {
            suffix[std::strlen(suffix) - 1] = 0;
            if (PlainLookup(context, suffix, lex.secondPartEntry))
                return Answer(c, AttachHyphenSuffix(context));
        }
    }
    return Stage::H;
}

// Restores the second element without the hyphen that OriginWords put before it, then asks whether
// the first element is an English prefix. A known second element leads to PrefixJoin; otherwise
// plural, further prefix and abbreviation are tried in turn.
Stage EnglishPrefix(TranslationContext &context, Compound &c, int h) {
    LexicalState &lex = context.lexical;
    rupair::CopyString(c.t + h, Y(context), kWorkLength);
    // A single letter is not tried as a prefix.
    if (std::strlen(X(context)) < 2 || FindPrefix(context, X(context), c.prefixIndex) == 0)
        return Stage::I;
    c.prefixKnown = true;
    if (const PrefixRecord *record = PrefixAt(c.prefixIndex))
        rupair::CopyString(record->russian, c.r, kWorkLength);
    c.fFound = 1;
    UnpackedEntry &s = lex.secondPartEntry;
    LookupCompoundPart(context, Y(context), s, lex.phraseLength, c.sFound);
    if (c.sFound != 0)
        return Stage::PrefixJoin;
    char stem[kTokenTextSize];
    rupair::CopyString(Y(context), stem, kWorkLength);
    if (Last(stem) == 's') {
        stem[std::strlen(stem) - 1] = 0;
        if (PlainLookup(context, stem, s) || PrefixedPart(context, stem, s)) {
            lex.tokenClassLetter = 'S';
            // The singular is made into a node so that the plural ending can be applied to it, and
            // the result is read back into the entry, because PrefixJoin works on entries and not
            // on nodes.
            EntryNode(context, s);
            AnalyzeSuffixedWord(context, 'S', c.t);
            EntryOfNode(context, context.itemCount, s);
            c.sFound = 1;
            return Stage::PrefixJoin;
        }
    }
    if (PrefixedPart(context, Y(context), s)) {
        c.sFound = 1;
        return Stage::PrefixJoin;
    }
    const int dot = lex.scanPosition + 1;
    if (dot < context.chunk.chunkLength && context.SentenceText()[dot] == '.') {
        char abbreviation[kTokenTextSize];
        rupair::ConcatStrings(Y(context), ".", abbreviation, kWorkLength);
        if (PlainLookup(context, abbreviation, s)) {
            lex.scanPosition = static_cast<std::int16_t>(lex.scanPosition + 2);
            c.sFound = 1;
            return Stage::PrefixJoin;
        }
    }
    return Stage::I;
}

// The second element's translation behind the prefix's rendering.
Stage PrefixJoin(TranslationContext &context, Compound &c) {
    LexicalState &lex = context.lexical;
    UnpackedEntry &s = lex.secondPartEntry;
    const ParadigmRanges r = Paradigms();
    // An accepted phrase replaces the second element's text, paradigms, forms and code, so the
    // prefix is joined to the whole phrase.
    if (lex.phraseLength != 0 && AcceptPhrase(context, lex.phraseLength)) {
        const UnpackedPhraseEntry &phrase = lex.currentPhrase;
        std::memcpy(s.text, phrase.text, sizeof s.text);
        std::memcpy(s.paradigms, phrase.paradigms, sizeof s.paradigms);
        std::memcpy(s.forms, phrase.forms, sizeof s.forms);
        std::memcpy(s.code, phrase.code, kCodeLength);
    }
    const PrefixRecord *record = PrefixAt(c.prefixIndex);
    const bool isRe = record != nullptr && std::strcmp(record->english, "re") == 0;
    const bool anti = std::strcmp(c.r, kAnti.data()) == 0;
    const bool pro = std::strcmp(c.r, kPro.data()) == 0 && s.code[kCodeClass] == 'n';
    bool against = false;
    // "Anti" needs a node because the test for 'g' is made on a noun code in the word list. For
    // such a noun the prefix is rendered by the preposition "против"; "pro" before any noun
    // becomes "в поддержку".
    if (anti) {
        AddWordNode(context, s, context.itemCount);
        against = GetNounCode6(context, context.itemCount) == 'g';
    }
    char source[kItemTextLength + 1];
    std::memcpy(source, s.text, sizeof source);
    char out[kItemTextLength + 1] = {};
    // Counts the parts of the text in step with the paradigm slots. '#' closes an alternative and
    // '&' separates parts inside one. In "a&b#c#" the count is 1 at the first '#', the slot of
    // "b", and 2 at the second, the slot of "c".
    int part = 0;
    const char *start = source;
    for (const char *p = source;; ++p) {
        if (*p == '&')
            ++part;
        if (*p != '#' && *p != 0)
            continue;
        // The empty stretch after the final '#' is skipped, so no prefix is added behind the last
        // alternative.
        if (p > start || *p == '#') {
            char alternative[kItemTextLength + 1] = {};
            rupair::AppendSubstring(start, 0, static_cast<std::int16_t>(p - start), alternative,
                                    kItemTextLength);
            const bool verb = IsVerbParadigm(s.paradigms[std::min(part, kItemPairs - 1)]);
            char prefix[kPrefixTextLength + 1] = {};
            // The marker has to stay the first character, so it is taken from the alternative and
            // put before the prefix. With a leading "z" the result is "z", the prefix, a hyphen
            // and then the rest of the word.
            if (alternative[0] != 0 && In(kPrefixMarkers, alternative[0])) {
                prefix[0] = alternative[0];
                rupair::DeleteChars(alternative, 0, 1);
            }
            // "Re" before a verb becomes "повторно". The choice is made for each alternative, so
            // other alternatives of the same entry keep the usual prefix.
            rupair::ConcatStrings(prefix, verb && isRe ? kAgain.data() : c.r, prefix,
                                  kPrefixTextLength);
            if (against)
                rupair::ConcatStrings(out, kAgainst.data(), out, kItemTextLength);
            else if (pro)
                rupair::ConcatStrings(out, kInSupport.data(), out, kItemTextLength);
            else {
                rupair::ConcatStrings(out, prefix, out, kItemTextLength);
                rupair::ConcatStrings(out, "-", out, kItemTextLength);
            }
            rupair::ConcatStrings(out, alternative, out, kItemTextLength);
            if (*p == '#')
                rupair::ConcatStrings(out, "#", out, kItemTextLength);
        }
        if (*p == 0)
            break;
        ++part;
        start = p + 1;
    }
    std::memcpy(s.text, out, sizeof out);
    if (against || pro) {
        // The two prepositions need the genitive, so the forms move up by one, from 1 to 2 for a
        // noun in its base form. After "против" this covers the paradigms below the adjectives,
        // after "в поддержку" the adjectives too.
        const std::int16_t bound = against ? r.adjectiveBase : r.verbBase;
        for (int k = 0; k < kItemPairs; ++k)
            if (s.paradigms[k] < bound)
                ++s.forms[k];
        // The whole no longer acts as a noun, so its old code is blanked completely before the new
        // one is written.
        std::memset(s.code, ' ', kCodeLength);
        std::memcpy(s.code, "a0p", 3);
    }
    EntryNode(context, s);
    return Answer(c, 1);
}

// Looks up both elements on their own and records whether each was found and whether a phrase
// begins with it. A phrase on the first element goes to Q1 at once; the rest is left to the
// decision stage.
Stage GeneralLookup(TranslationContext &context, Compound &c) {
    LexicalState &lex = context.lexical;
    char *y = Y(context);
    if (y[0] == '-') {
        rupair::DeleteChars(y, 0, 1);
    } else if (char *hyphen = std::strchr(y, '-')) {
        // In "10-foot-long" the second element is "foot-long": "long" is kept as the measure word
        // and Y shrinks to "foot". Without such a word a blank is stored, the value that stands
        // for none.
        if (IsMeasureWord(hyphen + 1)) {
            rupair::CopyString(hyphen + 1, lex.measureWordText.data(), kWorkLength);
            *hyphen = 0;
        } else {
            rupair::CopyString(" ", lex.measureWordText.data(), kWorkLength);
        }
    }
    const auto yLength = static_cast<std::int16_t>(std::strlen(y));
    char open[kTokenTextSize];
    rupair::ConcatStrings(X(context), " ", open, kWorkLength);
    lex.scanPosition = static_cast<std::int16_t>(lex.scanPosition - yLength);
    LookupCompoundPart(context, open, lex.firstPartEntry, c.fLen, c.fFound);
    lex.scanPosition = static_cast<std::int16_t>(lex.scanPosition + yLength);
    // The second lookup starts at the end of the token, so its phrase may run on into the
    // following words.
    LookupCompoundPart(context, y, lex.secondPartEntry, c.sLen, c.sFound);
    const int dot = lex.scanPosition + 1;
    if (c.fFound != 0 && c.sFound == 0 && dot < context.chunk.chunkLength &&
        context.SentenceText()[dot] == '.') {
        char abbreviation[kTokenTextSize];
        rupair::ConcatStrings(y, ".", abbreviation, kWorkLength);
        if (PlainLookup(context, abbreviation, lex.secondPartEntry)) {
            rupair::CopyString(abbreviation, y, kWorkLength);
            lex.scanPosition = static_cast<std::int16_t>(lex.scanPosition + 2);
            c.sFound = 1;
        }
    }
    if (c.fFound != 0 && c.fLen > 0)
        return Stage::Q1;
    return Stage::Decision;
}

// Checks whether the phrase begun by the first element really matches the text from the second
// element on. On failure the scan returns to the end of the token and the elements are treated
// separately.
Stage PhraseOfFirst(TranslationContext &context, Compound &c) {
    LexicalState &lex = context.lexical;
    const auto yLength = static_cast<std::int16_t>(std::strlen(Y(context)));
    lex.scanPosition = static_cast<std::int16_t>(lex.scanPosition - yLength);
    if (AcceptPhraseMatch(context, c.fLen, lex.currentPhrase) != 0) {
        PhraseNode(context);
        return Answer(c, 1);
    }
    lex.scanPosition = static_cast<std::int16_t>(lex.scanPosition + yLength);
    if (c.sFound != 0) {
        // Clearing the length keeps BothFound from sending the compound here again, so it goes on
        // to Q2 or K.
        c.fLen = 0;
        return Stage::Decision;
    }
    return Stage::O;
}

bool IsNounLike(const char *code) {
    return (code[kCodeClass] == 'n' && code[6] == 'g' && code[8] == 'g') ||
           (code[kCodeClass] == 'a' && code[kCodeFeature] == '0' && code[6] == 'n') ||
           (code[kCodeClass] == '0' && code[kCodeFeature] == '8' &&
            (code[6] == 'p' || code[6] == 'g') && code[12] == 'n');
}

// Takes a phrase that begins with the second element and runs past the token. Two noun-like parts
// are first offered to JoinHyphenPair as a pair; otherwise first element, hyphen and phrase become
// three items.
Stage PhraseOfSecond(TranslationContext &context, Compound &c) {
    LexicalState &lex = context.lexical;
    if (!AcceptPhrase(context, c.sLen))
        return Stage::K;
    UnpackedEntry &s = lex.secondPartEntry;
    const UnpackedPhraseEntry &phrase = lex.currentPhrase;
    if (IsNounLike(lex.firstPartEntry.code) && IsNounLike(phrase.code)) {
        std::memcpy(s.code, phrase.code, kCodeLength);
        std::memcpy(s.text, phrase.text, sizeof s.text);
        std::memcpy(s.paradigms, phrase.paradigms, sizeof s.paradigms);
        std::memcpy(s.forms, phrase.forms, sizeof s.forms);
        if (JoinHyphenPair(context) == 1)
            return Answer(c, 1);
    }
    // Three nodes: the first element up to its hyphen, the hyphen, the phrase.
    const std::int16_t phraseEnd = lex.scanPosition;
    // Gives the separate nodes their own end positions. For a token starting at 10 with a first
    // element of three letters the word ends at 13 and the hyphen at 14; the phrase keeps the end
    // reached by the match.
    lex.scanPosition = static_cast<std::int16_t>(c.tokenStart + std::strlen(X(context)));
    EntryNode(context, lex.firstPartEntry);
    ++context.itemCount;
    ++lex.scanPosition;
    HyphenNode(context);
    if (rupair::WordNode *hyphen = NodeAt(context, context.itemCount))
        hyphen->codeString[kCodeClass] = '-';
    ++context.itemCount;
    lex.scanPosition = phraseEnd;
    PhraseNode(context);
    lex.quoteMark = 0;
    return Answer(c, 1);
}

// Finds a word known only without its final s, and takes it as a plural.
bool PluralPart(TranslationContext &context, Compound &c, const char *word, UnpackedEntry &entry,
                std::int16_t &length) {
    char stem[kTokenTextSize];
    rupair::CopyString(word, stem, kWorkLength);
    if (Last(stem) != 's')
        return false;
    // The entry found is that of the singular; applying the plural is left to the caller.
    stem[std::strlen(stem) - 1] = 0;
    (void)c;
    return PlainLookup(context, stem, entry, length) || PrefixedPart(context, stem, entry);
}

// Tries to rescue an element the lookups missed, by its plural s or by a prefix. If both are known
// afterwards, the pair goes back to the joining stages. If one remains unknown, its written form
// is attached to the translation of the other, and with two unknown elements the answer is 0.
Stage OneElementMissing(TranslationContext &context, Compound &c) {
    LexicalState &lex = context.lexical;
    UnpackedEntry &f = lex.firstPartEntry;
    UnpackedEntry &s = lex.secondPartEntry;
    const int n = context.itemCount;
    if (c.fFound == 0) {
        if (PluralPart(context, c, X(context), f, c.fLen)) {
            c.fFound = 1;
            lex.tokenClassLetter = 'S';
            // The node serves to apply the plural; its contents are then read back so that the
            // entry f holds the inflected word.
            EntryNode(context, f);
            AnalyzeSuffixedWord(context, 'S', c.t);
            EntryOfNode(context, n, f);
        } else {
            c.fFound = PrefixedPart(context, X(context), f) ? 1 : 0;
        }
    }
    if (c.sFound == 0) {
        if (PluralPart(context, c, Y(context), s, c.sLen)) {
            c.sFound = 1;
            // After a class 'h' first element the singular entry is kept as it is, and the plural
            // step below is skipped.
            if (c.fFound != 0 && f.code[kCodeClass] == 'h')
                return Stage::K;
            lex.tokenClassLetter = 'S';
            EntryNode(context, s);
            AnalyzeSuffixedWord(context, 'S', c.t);
            EntryOfNode(context, n, s);
            char *y = Y(context);
            y[std::strlen(y) - 1] = 0;
            if (c.fFound != 0)
                return c.prefixKnown ? Stage::PrefixJoin : Stage::K;
        } else {
            c.sFound = PrefixedPart(context, Y(context), s) ? 1 : 0;
        }
    }
    if (c.fFound != 0 && c.sFound != 0)
        return c.prefixKnown ? Stage::PrefixJoin : Stage::BothFound;
    // The unknown first element is kept in its source spelling with its hyphen and put in front of
    // the phrase's translation.
    if (c.fFound == 0 && c.sFound != 0 && c.sLen > 0 && AcceptPhrase(context, c.sLen)) {
        char first[kTokenTextSize];
        rupair::ConcatStrings(X(context), "-", first, kWorkLength);
        Prepend(first, lex.currentPhrase.text, kItemTextLength);
        PhraseNode(context);
        return Answer(c, 1);
    }
    const char *surface = lex.surfaceText.data();
    const char *surfaceHyphen = std::strchr(surface, '-');
    if (c.fFound != 0 && c.sFound == 0) {
        // A further hyphen in the unknown rest, or a first element of an excluded class, leaves
        // the token unsolved.
        if (std::strchr(Y(context), '-') != nullptr || IsExcluded(f.code))
            return Answer(c, 0);
        char code[3] = {f.code[kCodeClass], f.code[kCodeFeature], 0};
        DropVerbReading(context, code, f);
        EntryNode(context, f);
        rupair::KeepFirstReading(*context.wordList, static_cast<std::int16_t>(n), nullptr);
        // The surface text is preferred over Y for the output, but only if the parts behind the
        // hyphen have equal length. If an ending was cut from Y or the token was split elsewhere,
        // Y is used.
        const char *written =
            surfaceHyphen != nullptr && std::strlen(surfaceHyphen + 1) == std::strlen(Y(context))
                ? surfaceHyphen + 1
                : Y(context);
        char text[kItemTextLength + 1];
        // The unknown part follows as a variant of fixed text, which takes no inflection. Only one
        // reading was kept, so it is attached to the reading that will be used.
        rupair::ConcatStrings("- ", written, text, kItemTextLength);
        if (rupair::WordNode *node = NodeAt(context, n))
            rupair::AddVariantToFirstReading(*node, kFixedTextParadigm, 0, text, 1,
                                             rupair::kErMarkerSet);
        return Answer(c, 1);
    }
    if (c.fFound == 0 && c.sFound == 0)
        return Answer(c, 0);
    // From here on the second element is known and the first is not; the written first element and
    // a hyphen go in front of the first variant.
    if (IsExcluded(s.code))
        return Answer(c, 0);
    char code[3] = {s.code[kCodeClass], s.code[kCodeFeature], 0};
    DropVerbReading(context, code, s);
    EntryNode(context, s);
    rupair::KeepFirstReading(*context.wordList, static_cast<std::int16_t>(n), nullptr);
    char written[kTokenTextSize];
    const int before = surfaceHyphen != nullptr ? static_cast<int>(surfaceHyphen - surface) : -1;
    // The surface text is used only when its first element is as long as X; otherwise X itself is
    // taken.
    if (before == static_cast<int>(std::strlen(X(context)))) {
        written[0] = 0;
        rupair::AppendSubstring(surface, 0, static_cast<std::int16_t>(before), written,
                                kWorkLength);
    } else {
        rupair::CopyString(X(context), written, kWorkLength);
    }
    rupair::ConcatStrings(written, "-", written, kWorkLength);
    if (rupair::WordNode *node = NodeAt(context, n))
        if (rupair::ReadingVariant *v = rupair::GetReadingVariant(*node, 0, 0))
            Prepend(written, v->text.data(), kItemTextLength);
    lex.quoteMark = 0;
    return Answer(c, 1);
}

// Compares the first two code characters only, the class and the feature.
bool CodeIn(const char *code, std::initializer_list<const char *> set) {
    for (const char *pair : set)
        if (code[kCodeClass] == pair[0] && code[kCodeFeature] == pair[1])
            return true;
    return false;
}

// "0я" and "0б": '0' and the code-page-866 bytes 0xEF and 0xA1.
#define ADJ_LIKE                                                                                   \
    "a0", "0z", "02", platform::oem866("0б").data(), platform::oem866("0я").data(), "0x", "08", "09"

// Prepares a verb as second element of a compound: its entry becomes a temporary node, is reduced
// to the readings that fit, and is written back. An entry without a verb paradigm is left alone;
// the list of paradigms ends at the first 0.
void VerbSecondElement(TranslationContext &context) {
    LexicalState &lex = context.lexical;
    UnpackedEntry &s = lex.secondPartEntry;
    bool verb = false;
    for (int k = 0; k < kItemPairs && s.paradigms[k] != 0; ++k)
        if (IsVerbParadigm(s.paradigms[k]))
            verb = true;
    if (!verb)
        return;
    const int n = context.itemCount;
    AddWordNode(context, s, static_cast<std::int16_t>(n));
    rupair::WordNode *node = NodeAt(context, n);
    if (node == nullptr)
        return;
    if (node->codeString[kCodeClass] == 'z' || node->codeString[kCodeClass] == 'e') {
        // A past or participle class is narrowed by form number, between 72 and 74 and between 162
        // and 164, and then to its first reading.
        rupair::KeepReadingsByForm(*node, 72, 74, rupair::kErMarkerSet);
        rupair::KeepReadingsByForm(*node, 162, 164, rupair::kErMarkerSet);
        rupair::KeepFirstReading(*context.wordList, static_cast<std::int16_t>(n), nullptr);
    } else {
        rupair::KeepReadingsOfClass(*node, "i", rupair::kErMarkerSet);
        rupair::DeleteReadingsOfClass(*node, "wdv", rupair::kErMarkerSet);
        for (int r = 0; r < node->GetCount(); ++r)
            for (int v = 0; v < node->Reading(r)->GetCount(); ++v) {
                rupair::ReadingVariant *x = node->Reading(r)->Variant(v);
                // The marker letter in the text is replaced by a flag in the form number, so that
                // it does not end up inside the joined word.
                if (x->text[0] == 'z') {
                    rupair::DeleteChars(x->text.data(), 0, 1);
                    x->form = static_cast<std::int16_t>(x->form + rupair::kFormFlag);
                }
            }
    }
    WordNodeToDictEntry(*node, s);
}

// The last stage, when both elements are known and no phrase is left to try. JoinHyphenPair has
// the first say; after it the class and feature of the two elements choose one rule, and
// JoinHyphenDefault takes what no rule covers.
Stage CombineByClass(TranslationContext &context, Compound &c) {
    LexicalState &lex = context.lexical;
    UnpackedEntry &f = lex.firstPartEntry;
    UnpackedEntry &s = lex.secondPartEntry;
    char c1[3] = {f.code[kCodeClass], f.code[kCodeFeature], 0};
    char c2[3] = {s.code[kCodeClass], s.code[kCodeFeature], 0};
    DropVerbReading(context, c1, f);
    DropVerbReading(context, c2, s);
    // Must come before the joins, since they read the second entry that this call narrows.
    VerbSecondElement(context);
    if (JoinHyphenPair(context) == 1)
        return Answer(c, 1);
    using Rule = void (*)(TranslationContext &);
    // The first matching condition wins, so the order is part of the rules. "h0" with "n0" goes to
    // the numeral rule, "n0" with "a0" to the noun and adjective rule, "a0" with "n0" to the noun
    // pair rule and "n0" with "e0" to the participle rule.
    Rule rule = nullptr;
    if (CodeIn(c1, {"h0"}) || (f.code[kCodeClass] == 's' && f.code[kCodeFeature] == '3'))
        rule = ApplyNumeralMeasureRule;
    else if (CodeIn(c1, {"n0"}) &&
             CodeIn(c2, {"a0", "09", "02", platform::oem866("0я").data(), "0p", "0x", "08",
                         platform::oem866("0б").data(), "0z"}))
        rule = ApplyNounAdjectiveRule;
    else if (CodeIn(c2, {"a0", "09", "08"}) && CodeIn(c1, {ADJ_LIKE}))
        rule = ApplyAdjectivePairRule;
    else if ((CodeIn(c2, {"n0"}) && CodeIn(c1, {"n0", "ng", ADJ_LIKE, "04", "e0"})) ||
             CodeIn(c1, {"v3"}) || CodeIn(c2, {"v3"}) || (CodeIn(c1, {"ng"}) && CodeIn(c2, {"08"})))
        rule = ApplyNounPairRule;
    else if ((CodeIn(c2, {"e0"}) || c2[0] == 'z') &&
             (CodeIn(c1, {"n0", ADJ_LIKE, "d0", "0r"}) || c1[0] == 'g'))
        rule = ApplyParticipleCompoundRule;
    else if (c2[0] == 'g' && CodeIn(c1, {"n0", ADJ_LIKE, "d0"}))
        rule = ApplyClassGCompoundRule;
    else if (CodeIn(c1, {"d0"}) && CodeIn(c2, {"n0", "y6", "08"}))
        rule = ApplyAdverbNounRule;
    if (rule != nullptr) {
        rule(context);
        return Answer(c, 1);
    }
    // The default may refuse an excluded class, so the whole analysis can still answer 0 here.
    return Answer(c, JoinHyphenDefault(context));
}

#undef ADJ_LIKE

} // namespace

// Looks up an element together with the sentence text behind it, so that the dictionary can also
// find a phrase beginning with it. The text is read from scanPosition, and callers move that
// position to choose the continuation. A result without a phrase may be looked up again with
// folded case.
void LookupCompoundPart(TranslationContext &context, const char *word, UnpackedEntry &entry,
                        std::int16_t &length, std::int16_t &found) {
    LexicalState &lex = context.lexical;
    char text[kLookupTextLength + 1];
    rupair::CopyString(word, text, kLookupTextLength);
    // The scan may have been moved back by the length of an element, so the start is held at 0 or
    // above.
    const int from = std::max<int>(lex.scanPosition, 0);
    // The window covers word and continuation together: with a word of 3 letters, a scan position
    // of 20 and a chunk of 200 the limit is 143, which adds 123 characters for 126 in all.
    const int limit = std::min<int>(context.chunk.chunkLength,
                                    from + kPartWindow - static_cast<int>(std::strlen(word)));
    if (limit > from)
        rupair::AppendSubstring(reinterpret_cast<const char *>(context.SentenceText()),
                                static_cast<std::int16_t>(from),
                                static_cast<std::int16_t>(limit - from), text, kLookupTextLength);
    lex.dictIndex = 0;
    LookupWord(context, text, entry, lex.currentPhrase, length, found, lex.dictIndex,
               lex.lastDictIndex);
    // A phrase ends the search at once; a plain word does not, because the folded text may still
    // match a phrase.
    if (found != 0 && length > 0)
        return;
    if (from < context.chunk.chunkLength) {
        const unsigned char next = context.SentenceText()[from];
        // If a small letter follows, the first result stands, whether or not a word was found.
        if (next >= 'a' && next <= 'z')
            return;
    }
    char scratch = ' ';
    std::int16_t folded = 0;
    FoldTokenCase(text, static_cast<std::int16_t>(std::strlen(text)), folded, scratch);
    lex.dictIndex = 0;
    // This lookup writes to the same entry, length and found flag, so its outcome replaces that of
    // the first one.
    LookupWord(context, text, entry, lex.currentPhrase, length, found, lex.dictIndex,
               lex.lastDictIndex);
}

// Joins the two elements with a hyphen when no class rule applies. The compound takes the code of
// the second element, so it behaves like that word in the sentence. Answers 0 if either class is
// excluded.
std::int16_t JoinHyphenDefault(TranslationContext &context) {
    LexicalState &lex = context.lexical;
    UnpackedEntry &f = lex.firstPartEntry;
    UnpackedEntry &s = lex.secondPartEntry;
    if (IsExcluded(f.code) || IsExcluded(s.code))
        return 0;
    const auto n = context.itemCount;
    const auto next = static_cast<std::int16_t>(n + 1);
    // Both entries pass through nodes just to be cut to their first readings; p and q are the
    // numbers of variants left. The second node is removed again, and the first place is filled
    // anew at the end.
    AddWordNode(context, f, n);
    const int p = rupair::KeepFirstReading(*context.wordList, n, nullptr);
    EntryOfNode(context, n, f);
    AddWordNode(context, s, next);
    const int q = rupair::KeepFirstReading(*context.wordList, next, nullptr);
    EntryOfNode(context, next, s);
    context.wordList->DeleteItem(next);
    // "@#" is an empty translation. If the second element has one, the first is used alone and
    // keeps its own code.
    if (std::strcmp(s.text, "@#") != 0) {
        if (std::strcmp(f.text, "@#") == 0) {
            // An empty first word gives the compound the second word's text.
            std::memcpy(f.text, s.text, sizeof f.text);
        } else {
            // The closing '#' of the first text gives way to "&- ", which makes both words parts
            // of one alternative: "a#" and "b#" become "a&- b#".
            f.text[std::strlen(f.text) - 1] = 0;
            rupair::ConcatStrings(f.text, "&- ", f.text, kItemTextLength);
            rupair::ConcatStrings(f.text, s.text, f.text, kItemTextLength);
        }
        // The second element's paradigms and forms follow the p slots of the first. They start at
        // slot 0 when the first word was empty and its text has just been replaced. Slots beyond
        // kItemPairs are dropped.
        const int offset = std::strcmp(f.text, s.text) == 0 ? 0 : p;
        for (int k = 0; k < q && offset + k < kItemPairs; ++k) {
            f.paradigms[offset + k] = s.paradigms[k];
            f.forms[offset + k] = s.forms[k];
        }
        std::memcpy(f.code, s.code, kCodeLength);
    }
    EntryNode(context, f);
    return 1;
}

// Runs the stages as a small state machine: each returns the next stage, or Done with its answer
// in the compound. The attempts go from the whole token through its joined form, the prefixes and
// the phrases to the combination by class. The answer 0 tells the caller that the token stays
// unsolved.
std::int16_t AnalyzeHyphenCompound(TranslationContext &context) {
    LexicalState &lex = context.lexical;
    Compound c{};
    rupair::CopyString(lex.tokenText.data(), c.t, kWorkLength);
    rupair::CopyString(c.t, X(context), kWorkLength);
    rupair::CopyString(" ", lex.measureWordText.data(), kWorkLength);
    c.r[0] = 0;
    const char *hyphen = std::strchr(c.t, '-');
    if (hyphen == nullptr || !context.wordList)
        return 0;
    // Position of the first hyphen counted from 1, which is also the length of the first element
    // with its hyphen: 3 for "co-op". A token with more hyphens is split at the first one.
    const int h = static_cast<int>(hyphen - c.t) + 1;
    const int length = static_cast<int>(std::strlen(c.t));
    // Leaves out tokens too short to analyse, such as "a-", "-a" and "a-b".
    if ((length == 2 && (h == 1 || h == 2)) || (length == 3 && h == 2))
        return 0;
    c.tokenEnd = lex.scanPosition;
    // The start is reckoned back from the end of the token and held at 0; PhraseOfSecond needs it
    // to place its separate nodes.
    c.tokenStart = static_cast<std::int16_t>(std::max(0, lex.scanPosition - length));
    Stage stage = h == 1 ? Stage::A : Stage::B;
    // Every stage hands on forward but for the two phrase stages, which hand
    // back at most once each.
    for (int step = 0; step < 32 && stage != Stage::Done; ++step) {
        switch (stage) {
        case Stage::A:
            stage = LeadingHyphen(context, c);
            break;
        case Stage::B:
            // Holds only if the first hyphen is also the last character, so "a-b-" does not count
            // as a trailing hyphen.
            stage = h == static_cast<int>(std::strlen(c.t)) ? TrailingHyphen(context, c) : Stage::C;
            break;
        case Stage::C:
            // Once an English ending is recognised, the result of its analysis is final, even if
            // that result is 0.
            stage = EndsWithSOrApostrophe(c.t) && AnalyzeEnglishSuffix(context, c.t) != 0
                        ? Answer(c, WithSuffixAnalysis(context, c.t))
                        : Stage::D;
            break;
        case Stage::D:
        case Stage::E:
            stage = JoinedForms(context, c, h);
            break;
        case Stage::F:
            stage = CombiningForm(context, c, h);
            break;
        case Stage::G:
            stage = OriginWords(context, c);
            break;
        case Stage::H:
            stage = EnglishPrefix(context, c, h);
            break;
        case Stage::PrefixJoin:
            stage = PrefixJoin(context, c);
            break;
        case Stage::I:
            stage = GeneralLookup(context, c);
            break;
        case Stage::Decision:
            // A phrase on the second element comes first, then the rescue of a missing element. A
            // pair with both elements known goes on to the test of the first element's phrase.
            if (c.fFound != 0 && c.sFound != 0 && c.sLen > 0)
                stage = Stage::Q2;
            else if (c.fFound == 0 || c.sFound == 0)
                stage = Stage::O;
            else
                stage = Stage::BothFound;
            break;
        case Stage::BothFound:
            stage = c.fLen == 0 ? Stage::K : Stage::Q1;
            break;
        case Stage::Q1:
            stage = PhraseOfFirst(context, c);
            break;
        case Stage::Q2:
            stage = PhraseOfSecond(context, c);
            break;
        case Stage::O:
            stage = OneElementMissing(context, c);
            break;
        case Stage::K:
            stage = CombineByClass(context, c);
            break;
        case Stage::Done:
            break;
        }
    }
    // Running out of steps counts as unsolved.
    return stage == Stage::Done ? c.answer : 0;
}

} // namespace erxlat
