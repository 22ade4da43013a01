// The last rule of every step of the homograph walk: the word rules by class
// letter and phrase marker, and the splitting of a phrase node (or an
// unknown hyphenated word) back into words looked up one by one.
#include "homograph_rules.h"
#include "homographs/homograph_internal.h"
#include "homographs/rule_support.h"

#include "class_codes.h"
#include "compound_nodes.h"
#include "dict_lookup.h"
#include "recognizers.h"
#include "tokens.h"
#include "word_nodes.h"

#include "code_positions.h"
#include "rupair/strings.h"

#include <cstring>

namespace erxlat {

using namespace homographs;

namespace {

using ChainRule = std::int16_t (*)(TranslationContext &);

// The rules tried one after another once the phrase markers are settled.
constexpr ChainRule kMiddleRules[] = {&ApplyNumeralRule, &SplitHyphenatedUnknownWord,
                                      &ApplySMarkerRule, &ApplyPMarkerRule};

// An ending longer than the text is refused before the pointer is moved back, so the comparison
// never starts before the text.
bool EndsWith(const char *text, const char *end) {
    const std::size_t n = std::strlen(text);
    const std::size_t m = std::strlen(end);
    return n >= m && std::strcmp(text + n - m, end) == 0;
}

// Counts starts of runs of non-blanks, so repeated, leading or trailing blanks add nothing: " a  b
// " gives 2 and an empty text 0.
int CountWords(const char *text) {
    int words = 0;
    bool inWord = false;
    for (const char *c = text; *c != 0; ++c) {
        if (*c == ' ')
            inWord = false;
        else if (!inWord) {
            inWord = true;
            ++words;
        }
    }
    return words;
}

// Takes the first word of text (up to its blank, at most 40 characters)
// into word and removes it and its blank from text.
void TakeFirstWord(char *text, char *word) {
    const char *blank = std::strchr(text, ' ');
    const int length =
        blank != nullptr ? static_cast<int>(blank - text) : static_cast<int>(std::strlen(text));
    rupair::CopySubstring(text, 0, static_cast<std::int16_t>(std::min(length, kWordTextLength)),
                          word, kWordTextLength);
    // Uses the full length even when the copy was cut at kWordTextLength, so no tail of a long
    // word remains as a false next word. A text starting with a blank yields an empty word and
    // loses that blank, so a caller's loop still advances.
    const int drop = blank != nullptr ? length + 1 : length;
    // Source and target overlap, hence memmove; the extra character is the terminator.
    std::memmove(text, text + drop, std::strlen(text + drop) + 1);
}

// The results go to context.lexical, overwriting those of the previous lookup. The found flag and
// dictionary index are cleared first, so callers can test wordFound right after the call.
void Lookup(TranslationContext &context, const char *text) {
    LexicalState &lex = context.lexical;
    lex.dictIndex = 0;
    lex.wordFound = 0;
    LookupWord(context, text, lex.currentEntry, lex.currentPhrase, lex.phraseLength, lex.wordFound,
               lex.dictIndex, lex.lastDictIndex);
}

} // namespace

// Tries the rules in a fixed order, and for most of them the first nonzero result ends the step.
// Later tests read context.itemCount again instead of using i, because a rule may have moved the
// current position.
std::int16_t ApplyHomographRuleChain(TranslationContext &context) {
    // Its result is ignored: whatever it does, the chain goes on with the word at itemCount.
    ApplyAgeNumberRule(context);
    const int i = context.itemCount;
    const char c = ClassOf(context, i);
    if (OneOf(c, "126"))
        return SplitContractionA(context);
    if (OneOf(c, "78"))
        return SplitContractionB(context);
    if (CodeAt(context, i, en::phrase::kRule) == kMarkEF)
        return ApplyPhraseSplitRuleA(context);
    if (Word(context, i) != nullptr) {
        if (const std::int16_t r = RetryHyphenSuffix(context); r != 0)
            return r;
    }
    if (const std::int16_t r = ApplyMonthDayRule(context); r != 0)
        return r;
    if (CodeAt(context, context.itemCount, en::phrase::kRule) == '#')
        return ApplyPhraseSplitRuleB(context);
    for (ChainRule rule : kMiddleRules)
        if (const std::int16_t r = rule(context); r != 0)
            return r;
    // Unlike the splits for the other two markers, this one does not end the chain: its result is
    // dropped and the final rules run on whatever word is then current.
    if (CodeAt(context, context.itemCount, en::phrase::kRule) == 'r' &&
        IsPhraseSplitContext(context) == 1)
        SplitPhraseNode(context, context.itemCount, 0);
    // Class and feature are read afresh, since the split above may have changed the current
    // position.
    if (ClassOf(context, context.itemCount) == 'g' &&
        CodeAt(context, context.itemCount, kCodeFeature) == '1')
        ApplyParticipleRule(context);
    return ApplyFinalWordRules(context);
}

// Returns 1 when the neighbours call for taking the phrase at itemCount apart: a verb phrase after
// a 't', 's' or 'a' word, an 'a' phrase marked 'r', a phrase ending in "to" before a 'v' or 'y'
// word, or a 'z' or 'e' phrase closely after a verb of feature '1'.
std::int16_t IsPhraseSplitContext(TranslationContext &context) {
    const int i = context.itemCount;
    const rupair::WordNode *node = Word(context, i);
    if (node == nullptr)
        return 0;
    const char c = ClassOf(context, i);
    if (c == 'v' && i > 1 && ClassIn(context, i - 1, "tsa"))
        return 1;
    if (c == 'a' && CodeAt(context, i, en::phrase::kRule) == 'r')
        return 1;
    // The blank in " to" makes it a separate last word, so a form such as "into" does not match.
    if (EndsWith(node->englishForm.data(), " to") && CodeAt(context, i, 4) != 'l' &&
        i < WordCount(context) && ClassIn(context, i + 1, "vy"))
        return 1;
    // The lower bound lets the callers below pass i - 1 and i - 2 at the start of the sentence.
    const auto isVerb1 = [&](int j) {
        return j >= 1 && ClassOf(context, j) == 'v' && CodeAt(context, j, kCodeFeature) == '1';
    };
    // The verb may stand one or two places back, and the group must go on after the phrase; at the
    // end of the list IsGroupBoundaryAfter gives 1 and the phrase stays whole.
    if ((isVerb1(i - 1) || isVerb1(i - 2)) && OneOf(c, "ze") &&
        IsGroupBoundaryAfter(context, static_cast<std::int16_t>(i)) == 0)
        return 1;
    return 0;
}

// Keeps the phrase whole after a word of feature '1', also with one 'd' or 'f' word between them.
// That also returns 1, so the chain treats the phrase as settled; otherwise the result is that of
// the split.
std::int16_t ApplyPhraseSplitRuleA(TranslationContext &context) {
    const int i = context.itemCount;
    if (i > 1 && CodeAt(context, i - 1, kCodeFeature) == '1')
        return 1;
    if (i > 2 && CodeAt(context, i - 2, kCodeFeature) == '1' && ClassIn(context, i - 1, "df"))
        return 1;
    return SplitPhraseNode(context, static_cast<std::int16_t>(i), 0);
}

// A phrase at the end of its group, or before a 't' or 's' word, stays whole and still counts as
// handled. Otherwise joinFlag 1 lets the split try to join the phrase's first words to the word
// before it.
std::int16_t ApplyPhraseSplitRuleB(TranslationContext &context) {
    const std::int16_t i = context.itemCount;
    if (IsGroupBoundaryOrArticleAfter(context, i) == 1)
        return 1;
    return SplitPhraseNode(context, i, 1);
}

// Replaces a phrase by its single words, or keeps its node and adds the words after the first
// behind it. Returns 0 when there is no node, no blank in its text or no room, and 1 once the
// split has begun.
std::int16_t SplitPhraseNode(TranslationContext &context, std::int16_t a, std::int16_t joinFlag) {
    rupair::WordNode *phrase = Word(context, a);
    if (phrase == nullptr)
        return 0;
    LexicalState &lex = context.lexical;
    lex.caseMark = phrase->codeString[kCodeLength - 1];
    lex.tokenClassLetter = phrase->tokenClassRaw;
    if (std::strchr(phrase->englishForm.data(), ' ') == nullptr)
        return 0;
    char rest[kLookupTextLength + 1];
    // The added blank ends the last word like the others, so removing a word together with its
    // blank works for each of them.
    rupair::ConcatStrings(phrase->englishForm.data(), " ", rest, kLookupTextLength);
    // Every word of the phrase but one becomes a word of its own: a list
    // without room for them keeps the phrase whole.
    if (!CanAddWords(context, CountWords(rest) - 1))
        return 0;
    // Copied now because the phrase's node may be deleted below, while the new words still need
    // these values.
    const std::int16_t endPosition = phrase->endPosition;
    const std::int32_t handle = phrase->positionHandle;
    const std::int16_t before = context.itemCount;
    int n = a;
    bool deleted = false;
    // Here the phrase's node stays and stands for its first word, so that word is dropped from
    // rest and insertion starts after position a.
    if (ClassOf(context, context.itemCount) == 'a' || phrase->codeString[14] == 'b') {
        char first[kWordTextLength + 1];
        TakeFirstWord(rest, first);
    } else {
        DeleteWord(context, a);
        deleted = true;
        // n is the position after which the next word goes, so the words fill the place of the
        // deleted phrase.
        n = a - 1;
        // Looks up the previous word together with the phrase's text, in case the dictionary has a
        // longer phrase starting at the previous word.
        if (joinFlag == 1 && a > 1 && n >= 1) {
            const rupair::WordNode *previous = Word(context, n);
            rupair::ConcatStrings(previous->englishForm.data(), " ", lex.lookupText.data(),
                                  kLookupTextLength);
            rupair::ConcatStrings(lex.lookupText.data(), rest, lex.lookupText.data(),
                                  kLookupTextLength);
            const int m = static_cast<int>(std::strlen(previous->englishForm.data()));
            const char *blank = std::strchr(previous->englishForm.data(), ' ');
            const int o =
                blank != nullptr ? static_cast<int>(blank - previous->englishForm.data()) : m;
            Lookup(context, lex.lookupText.data());
            // The number of characters matched beyond the previous word's own text. For a previous
            // "get up", m is 6 and o is 3; a phraseLength of 5 gives t = 2, and 3 characters, such
            // as "at ", leave rest. With t at 0 or below the match adds nothing and rest stays.
            const int t = o + lex.phraseLength - m;
            if (lex.wordFound != 0 && t > 0) {
                AddMergedWordNode(context, lex.currentEntry, lex.currentPhrase,
                                  static_cast<std::int16_t>(n));
                // Limited to the text's length so that the move never starts behind the
                // terminator.
                const int drop = std::min<int>(t + 1, static_cast<int>(std::strlen(rest)));
                std::memmove(rest, rest + drop, std::strlen(rest + drop) + 1);
            }
        }
    }
    // Only when the phrase was deleted does its first new word take over the position handle and
    // get the suffix analysis; when the node stayed, it still carries the handle itself.
    bool first = deleted;
    while (rest[0] != 0) {
        char word[kWordTextLength + 1];
        TakeFirstWord(rest, word);
        if (word[0] == 0)
            continue;
        Lookup(context, word);
        // A word not found still gets an entry, so no word of the phrase is lost.
        if (lex.wordFound == 0)
            MakeDefaultEntry(context, word);
        // The new words all share the end position of the phrase.
        std::unique_ptr<rupair::WordNode> node = NodeOfEntry(lex.currentEntry, endPosition, 'W');
        if (node && first)
            node->positionHandle = handle;
        if (!InsertWord(context, n + 1, std::move(node)))
            break;
        ++n;
        if (first) {
            first = false;
            // The current position points at the new word while it is analysed, and is set back
            // afterwards.
            context.itemCount = static_cast<std::int16_t>(n);
            AddWordNodeAt(context, lex.currentEntry, static_cast<std::int16_t>(n), endPosition);
            // The node is fetched again and given the handle once more, since AddWordNodeAt has
            // worked on this position.
            if (rupair::WordNode *made = Word(context, n))
                made->positionHandle = handle;
            rupair::CopyString(lex.currentEntry.word, lex.tokenText.data(), kTokenTextSize - 1);
            AnalyzeSuffixedWord(context, lex.tokenClassLetter, lex.tokenText.data());
            // Goes one place before the position held on entry, but not below 1: 5 becomes 4, and
            // 1 stays 1.
            context.itemCount = static_cast<std::int16_t>(before > 1 ? before - 1 : before);
        }
    }
    return 1;
}

// Tries to resolve every part of an uncoded hyphenated word. If one part fails, the inserted words
// are removed and 0 is returned; otherwise the parts replace the word, and they are either put in
// quotes or placed after the nouns that followed.
std::int16_t SplitHyphenatedUnknownWord(TranslationContext &context) {
    int i = context.itemCount;
    rupair::WordNode *word = Word(context, i);
    if (word == nullptr || !IsUncoded(context, i) || word->tokenClass != 'W' ||
        std::strchr(word->englishForm.data(), '-') == nullptr)
        return 0;
    LexicalState &lex = context.lexical;
    char rest[kWordTextLength + 1];
    rupair::CopyString(word->englishForm.data(), rest, kWordTextLength);
    std::int16_t found = 0;
    FoldTokenCase(rest, static_cast<std::int16_t>(std::strlen(rest)), found, lex.caseMark);
    int pieces = 1;
    for (char *c = rest; *c != 0; ++c)
        if (*c == '-') {
            *c = ' ';
            // Counts every hyphen, so it is an upper bound for the parts. "a-b-c" gives 3, and the
            // room asked for is 4: three parts and two quotes less the word they replace.
            ++pieces;
        }
    // A word with a hyphen only at its start or end ("-a", "a-") is no pair
    // of words.
    if (CountWords(rest) < 2)
        return 0;
    // The parts and two quote words replace the word: without room for them
    // the word stays as it is.
    if (!CanAddWords(context, pieces + 1))
        return 0;
    const std::int16_t saved = context.itemCount;
    // The number of parts inserted so far; they stand at i + 1 to i + k while the original word is
    // still at i.
    int k = 0;
    while (rest[0] != 0) {
        // Blanks left by leading or doubled hyphens are skipped, so they make no empty part.
        if (rest[0] == ' ') {
            std::memmove(rest, rest + 1, std::strlen(rest));
            continue;
        }
        char part[kWordTextLength + 1];
        const char *blank = std::strchr(rest, ' ');
        // Includes the blank after the part: for "well known" p is 5, while the part copied has 4
        // characters.
        const int p = blank != nullptr ? static_cast<int>(blank - rest) + 1
                                       : static_cast<int>(std::strlen(rest));
        rupair::CopySubstring(rest, 0, static_cast<std::int16_t>(blank ? p - 1 : p), part,
                              kWordTextLength);
        // Looks up the whole remaining text, not just the part, so that a dictionary phrase
        // covering several parts can be found.
        Lookup(context, rest);
        if (lex.wordFound != 0) {
            lex.tokenClassLetter = 'W';
        } else if (AnalyzeEnglishSuffix(context, part) == 0) {
            // The part is neither in the dictionary nor explained by its suffix, so the parts
            // already inserted are taken out again, the last one first.
            for (; k > 0; --k)
                DeleteWord(context, i + k);
            context.itemCount = saved;
            return 0;
        }
        ++k;
        InsertWord(context, i + k, NodeOfEntry(lex.currentEntry, 1, 'W'));
        context.itemCount = static_cast<std::int16_t>(i + k);
        int drop = p;
        if (lex.phraseLength < 1) {
            if (AnalyzeSuffixedWord(context, lex.tokenClassLetter, part) == 0) {
                MakeDefaultEntry(context, part);
                AddWordNodeAt(context, lex.currentEntry, static_cast<std::int16_t>(i + k), 1);
            }
        } else {
            // A phrase of several words becomes one inserted word, and its full English text plus
            // a blank is removed from rest, so k can end up smaller than the number of pieces.
            AddMergedWordNode(context, lex.currentEntry, lex.currentPhrase,
                              static_cast<std::int16_t>(i + k));
            if (const rupair::WordNode *made = Word(context, i + k))
                drop = static_cast<int>(std::strlen(made->englishForm.data())) + 1;
        }
        drop = std::min<int>(drop, static_cast<int>(std::strlen(rest)));
        std::memmove(rest, rest + drop, std::strlen(rest + drop) + 1);
    }
    // Now the parts occupy i to i + k - 1, and x below is the word right after them.
    DeleteWord(context, i);
    // Moves up to two following words, nouns or class 'g', in front of the parts. With parts at 5
    // and 6 and a noun at 7, a copy goes in at 5, the original, now at 8, is deleted, and the
    // parts stand at 6 and 7.
    for (int moves = 0;; ++moves) {
        const int x = i + k;
        if (x > WordCount(context) || moves == 2 ||
            !(HasNounCode(context, static_cast<std::int16_t>(x)) != 0 ||
              ClassOf(context, x) == 'g')) {
            // For noun, preposition 'h', noun after at least one move, a copy of the preposition
            // is put before the parts to link them to the moved word; no quotes are added.
            if (moves >= 1 && k == 3 && HasNounCode(context, static_cast<std::int16_t>(i)) != 0 &&
                HasNounCode(context, static_cast<std::int16_t>(i + 2)) != 0 &&
                ClassOf(context, i + 1) == 'p' &&
                CodeAt(context, i + 1, en::preposition::kIdentity) == 'h') {
                InsertWord(context, i, CopyOfWord(context, i + 1));
            } else {
                // The second position allows for the first quote having shifted the parts: with i
                // = 5 and k = 2 the quotes go to 5 and 8, around parts at 6 and 7.
                for (int at : {i, i + k + 1}) {
                    if (!InsertWord(context, at, NodeOfText("\"", 1, 'Z')))
                        break;
                    char text[kTokenTextSize] = "\"";
                    std::int16_t length = 1;
                    if (rupair::WordNode *quote = Word(context, at))
                        std::strcpy(quote->tokenText.data(), "\"");
                    MarkPunctuationNode(context, static_cast<std::int16_t>(at), text, length);
                }
                // Makes i the first part again, behind the opening quote.
                ++i;
            }
            break;
        }
        // When a noun follows but the last part is an 'a' or 'z' word or has feature '9', the
        // order stays as it is and no quotes are added.
        const int last = i + k - 1;
        if (ClassIn(context, last, "az") || CodeAt(context, last, kCodeFeature) == '9')
            break;
        if (!InsertWord(context, i, CopyOfWord(context, x)))
            break;
        // The insertion pushed the original one place on, from x to x + 1.
        DeleteWord(context, x + 1);
        ++i;
    }
    // The position just before the parts, or before the copied preposition: the opening quote, a
    // moved word or the word that preceded the original.
    context.itemCount = static_cast<std::int16_t>(i - 1);
    return 1;
}

} // namespace erxlat
