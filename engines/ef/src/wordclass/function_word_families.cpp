/*
 * Settles words that can be read in several classes by keeping or dropping readings according to
 * the words around them. NounAdjectiveOrPreposition first asks what stands before the word and
 * then runs either the noun-group tests or the adjective and preposition tests. NounOrAdjective
 * gets an outcome from a chain of ordered rules and carries it out in one place. The first rule
 * that holds wins, so moving a rule changes results. Both entry points end by committing the item,
 * except when the swap with a preposition has already done so.
 */
#include "wordclass/function_word_families.h"

#include "clause/clause_access.h"
#include "frame/grammar_codes.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "frame/reading_selection.h"
#include "platform/oem_literal.h"
#include "wordclass/function_words.h"
#include "wordclass/noun_group.h"
#include "wordclass/rule_helpers.h"
#include "wordclass/sentence_walk.h"

#include <cstring>

namespace efxlat {

using namespace clause_access;

namespace {

constexpr int kAllPairs = 2;
constexpr auto kSecondly = platform::oem850("deuxièmement");
// The adverb that a tag question after a comma becomes («..., n'est-ce pas ?»).
constexpr auto kTagQuestion = platform::oem850("n'est-ce pas");
// The code of a plain adverb: "d0000000" and blanks up to position 27.
constexpr char kAdverbCode[] = "d0000000                   ";
// The size counts the closing zero, hence the minus one. Eight code characters and 19 blanks make
// 27, covering positions 0 to 26; a blank lost in editing stops the build.
static_assert(sizeof kAdverbCode - 1 == 27);

std::int16_t Index(int i) {
    return static_cast<std::int16_t>(i);
}

// The callers ask for type 3 from the word itself or the next one, and for type 4 from the next
// one.
bool Match(TranslationContext &context, int type, int first) {
    return MatchNounGroup(context, type, kAllPairs, first) != 0;
}

// Byte j of the noun reading's first feature block of item k.
char NounFeature(TranslationContext &context, int k, int j) {
    // The zero character equals none of the feature letters tested, so a neighbour outside the
    // sentence simply fails the test.
    if (!Valid(context, k))
        return '\0';
    return FeatureBlockAt(context, Index(k), 'n')[j];
}

bool HasNounReading(TranslationContext &context, int k) {
    return Valid(context, k) && CodeHasReadingN(CodeStringAt(context, Index(k))) != 0;
}

bool HasAdjectiveReading(TranslationContext &context, int k) {
    return Valid(context, k) && CodeHasReadingA(CodeStringAt(context, Index(k))) != 0;
}

// The item of the last verb group of the list; 0 when the list is empty.
int LastVerbGroup(const TranslationContext &context) {
    // Groups are numbered from 1, so n itself names the last one.
    const int n = VerbCount(context);
    return n == 0 ? 0 : VerbPos(context, n);
}

// The prefix overwrites the first 27 positions and the last call deals with the rest of the code,
// so that nothing of the former readings is left behind the adverb.
void MakeAdverb(TranslationContext &context, int i) {
    KeepLiteralVariants(context, Index(i));
    SetCodePrefix(context, i, kAdverbCode);
    ClearCodeTail(context, Index(i));
}

// Rule 3.6 of the '2' words: before a preposition of kind 'h' the word changes places with
// it, the preposition becoming an empty adverb that is committed here; true when it applied.
bool SwapBeforePreposition(TranslationContext &context, int i) {
    // Both words are prepared before they change places. With the word at 5 and the preposition at
    // 6, the swap leaves the empty adverb at 5, which is the item committed here, and the word at
    // 6, still to be committed.
    if (!In(At(context, i, 16), "45") || Cls(context, i + 1) != 'p' || At(context, i + 1, 4) != 'h')
        return false;
    KeepReadingX(context, Index(i));
    SetCodePrefix(context, i + 1, kAdverbCode);
    SetItemTranslation(context, i + 1, kLiteral, 0, "@");
    SwapItems(context, i, i + 1);
    CommitFunctionWord(context, i);
    return true;
}

// The adjective and preposition tests of a '2' word not after a determining word; true
// when the word was committed here.
bool AdjectiveOrPreposition(TranslationContext &context, int i) {
    // A word of sub-class '8' marked 'a' at position 10 counts as an adjective although its class
    // is not settled as 'a'.
    const bool adjectiveBefore =
        Cls(context, i - 1) == 'a' || (Sub(context, i - 1) == '8' && At(context, i - 1, 10) == 'a');
    if (i > 1 && adjectiveBefore && Match(context, 3, i)) {
        KeepReadingA(context, Index(i));
        return false;
    }
    if (NounFeature(context, i + 1, 3) == 'g' && !Match(context, 3, i + 1)) {
        KeepReadingX(context, Index(i));
        return false;
    }
    if (In(At(context, i, 16), "45") && HasNounReading(context, i + 1) &&
        NounFeature(context, i + 1, 5) == 'p') {
        KeepReadingA(context, Index(i));
        return false;
    }
    // The verb may stand directly before the word or with one adverb between them. The test for 0
    // matters at i = 1, where an empty verb list would otherwise equal i - 1.
    const int last = LastVerbGroup(context);
    const bool adverbBefore = Cls(context, i - 1) == 'd';
    const bool afterVerb = (last != 0 && (last == i - 1 || (last == i - 2 && adverbBefore))) ||
                           Cls(context, i - 1) == 'i' ||
                           (Cls(context, i - 2) == 'i' && adverbBefore);
    if (afterVerb && Match(context, 3, i)) {
        // Steps over the adverb to the word whose position 18 decides. Without 'i' there the
        // adjective is kept; with it the X reading is kept before a noun group, and the word
        // becomes an adverb when none follows.
        const int g = adverbBefore ? i - 2 : i - 1;
        if (At(context, g, 18) != 'i')
            KeepReadingA(context, Index(i));
        else if (Match(context, 4, i + 1))
            KeepReadingX(context, Index(i));
        else
            MakeAdverb(context, i);
        return false;
    }
    // A noun group, a determiner or an article follows, which favours the X reading. A pronoun
    // with 'r' at position 5 does not count as such a group. The adjective still wins for a word
    // marked 't' or 'f' at position 12 when the next word can be an adjective or a noun.
    if ((Match(context, 4, i + 1) &&
         !(Cls(context, i + 1) == 'm' && At(context, i + 1, 5) == 'r')) ||
        In(Cls(context, i + 1), "st")) {
        if (In(At(context, i, 12), "tf") &&
            (HasAdjectiveReading(context, i + 1) || HasNounReading(context, i + 1)))
            KeepReadingA(context, Index(i));
        else
            KeepReadingX(context, Index(i));
        return false;
    }
    if (SwapBeforePreposition(context, i))
        return true;
    // The last resort, when nothing before or after the word supports another reading. The false
    // result leaves the commit to the caller.
    MakeAdverb(context, i);
    return false;
}

// The noun-group tests of a '2' word after a determining or adjectival word.
void NounGroupTests(TranslationContext &context, int i) {
    // A match from the word itself means that it can modify what follows; without one it is the
    // noun of the group. Before a comma, or a verb with 'm' at position 8, just the X reading is
    // dropped and the choice between the others stays open.
    if (Match(context, 3, i) && !(Cls(context, i + 1) == 'z' && At(context, i + 1, 12) == '4')) {
        if (ReadingFeatureN3(context, Index(i + 1)) == 'g')
            KeepReadingX(context, Index(i));
        else if (Cls(context, i + 1) == ',' ||
                 (Cls(context, i + 1) == 'v' && At(context, i + 1, 8) == 'm'))
            DropReadingX(context, Index(i));
        else
            KeepReadingA(context, Index(i));
        return;
    }
    KeepReadingN(context, Index(i));
}

// Adjective and Noun are requests that the caller still has to carry out. Done means that the rule
// has changed the item itself, Unchanged that no rule decided and the readings stay as they were.
enum class Outcome { Adjective, Noun, Done, Unchanged };

// Rules 7 and 8 of the '8' words: the reading the word keeps.
Outcome NounOrAdjectiveBefore(TranslationContext &context, int i, int clauseStart) {
    const int count = context.itemCount;
    const char c12 = At(context, i, 12);
    // With a noun next the word is mostly its modifier. The exceptions come first: certain marks
    // on that noun, or a further noun before the word, make it a noun in a chain.
    if (Cls(context, i + 1) == 'n' && i < count) {
        if (c12 == '\xA4')
            return Outcome::Adjective;
        if (At(context, i + 1, 8) == 'g')
            return In(c12, "nls") ? Outcome::Adjective : Outcome::Noun;
        if (In(At(context, i + 1, 5), "ma\xA1"))
            return Outcome::Noun;
        if (Cls(context, i - 1) == 'n' && Sub(context, i - 1) != 'g' &&
            At(context, i - 1, 4) != 's' && At(context, i - 1, 2) != 'r')
            return Outcome::Noun;
        // The text is set here, but the result is still Adjective, so the caller resolves the item
        // afterwards.
        if (At(context, i + 1, 6) == 'j' && At(context, i, 9) == 'r')
            SetItemTranslation(context, i, 1, 1, "droit");
        return Outcome::Adjective;
    }
    if (Cls(context, i + 1) == 'p' && At(context, i + 1, 4) == '8' && At(context, i + 1, 14) == 'g')
        return Outcome::Adjective;
    // The next word is settled along with this one: sub-class '6' keeps its noun reading, while
    // 'b' just loses the verb. An article or determiner two words on prevents this, since the next
    // word could then be a verb with an object.
    if (Cls(context, i + 1) == 'y' && At(context, i + 1, 28) != '(' &&
        (In(Cls(context, i - 1), "tpas") || i == clauseStart + 1) &&
        In(Sub(context, i + 1), "6b") && IsItemClassTs(context, i + 2) == 0) {
        KeepAdjectiveVariants(context, Index(i));
        Put(context, i, 0, 'a');
        if (Sub(context, i + 1) == '6')
            KeepReadingN(context, Index(i + 1));
        else
            DropReadingV(context, Index(i + 1));
        return Outcome::Done;
    }
    if ((i < count && Cls(context, i + 1) == 'y' && Sub(context, i + 1) == 'v' &&
         At(context, i + 1, 18) == 't') ||
        (IsItemAdjectiveLike(context, i + 1) != 0 && At(context, i + 1, 6) == 't'))
        return Outcome::Noun;
    if (At(context, i, 9) == 'r') {
        const bool verbBefore = IsVerbMarkedRB(context, i - 1);
        // Allows one adverb in between. In "is quite right" with "right" at item 4, the verb is
        // item 2, which is i - 2.
        const bool verbTwoBefore =
            i > 2 && Cls(context, i - 1) == 'd' && IsVerbMarkedRB(context, i - 2);
        if (verbBefore || verbTwoBefore) {
            // "be right": «avoir raison».
            ResolveAsAdjective(context, i);
            // The text comes after the resolving call and replaces what that left. The verb has to
            // change as well, because French says «avoir» here and not «être».
            SetItemTranslation(context, i, 94, 1, "raison");
            const int verb = verbBefore ? i - 1 : i - 2;
            SetItemTranslation(context, verb, 241, -1, "");
            return Outcome::Done;
        }
        // Before a preposition and outside a noun group the word is an adverb of direction. A
        // determiner, article or adjective before it, or 'r' at position 13 of the word before,
        // rules this out.
        if ((Cls(context, i + 1) == 'p' || Sub(context, i + 1) == 'l') &&
            !In(Cls(context, i - 1), "tsa") && At(context, i - 1, 13) != 'r') {
            SetItemTranslation(context, i, kLiteral, 0, "directement");
            SetCodePrefix(context, i, "d0");
            return Outcome::Done;
        }
    }
    if ((IsVerbMarkedRB(context, i - 1) ||
         (IsVerbMarkedRB(context, i - 2) && In(Cls(context, i - 1), "df"))) &&
        !In(Cls(context, i + 1), "p\xAFj") && !In(At(context, i, 19), "u\xED") &&
        At(context, i, 11) != 'a')
        return Outcome::Adjective;
    // An adjective, then a comma or conjunction, then this word: the list goes on with another
    // adjective. It takes at least two items before the word, hence i >= 3.
    if (i >= 3 && In(Cls(context, i - 1), ",c") && Cls(context, i - 2) == 'a')
        return Outcome::Adjective;
    // Looks past the comma or conjunction. A modifier with a noun behind it suggests that this
    // word modifies the same noun. If the word there has sub-class '8' too, it is itself
    // undecided, and nothing is settled from it.
    if (In(Cls(context, i + 1), ",c")) {
        if (Cls(context, i + 1) == ',' && At(context, i, 6) == 'g')
            return Outcome::Noun;
        if ((In(Cls(context, i + 2), "aze") || In(Sub(context, i + 2), "9b")) &&
            (In(Cls(context, i + 3), "ny") || Sub(context, i + 3) == '8'))
            return Outcome::Adjective;
        if (Sub(context, i + 2) != '8')
            return Outcome::Noun;
        return Outcome::Unchanged;
    }
    if (At(context, i, 2) == 'z' && Cls(context, i + 1) == '?' && Cls(context, i - 1) == ',') {
        SetItemTranslation(context, i, kLiteral, 0, kTagQuestion.data());
        Put(context, i, 0, 'd');
        return Outcome::Done;
    }
    // With no noun left to modify, the word is the noun, unless the word before has 'r' at
    // position 13, after which it can stand as an adjective.
    if (IsGroupEndOrArticleAfter(context, i) != 0) {
        if (i >= 2 && At(context, i - 1, 13) == 'r' && At(context, i, 11) != 'a')
            return Outcome::Adjective;
        return Outcome::Noun;
    }
    if ((In(Cls(context, i + 1), "ez") && Sub(context, i + 1) != 'q') || i == count)
        return Outcome::Noun;
    if (Cls(context, i + 1) == 'a' && At(context, i, 6) == 'n')
        return Outcome::Adjective;
    if (Cls(context, i - 1) == 'n')
        return Outcome::Unchanged;
    // Before a 'g' word the adjective is kept just when the clause ends right after that word.
    if (Cls(context, i + 1) == 'g')
        return IsClauseEnd(context, i + 2) != 0 ? Outcome::Adjective : Outcome::Noun;
    if (In(Sub(context, i + 1), "89\xA1") && IsClauseEnd(context, i + 2) == 0 &&
        Cls(context, i + 2) == 'n')
        return Outcome::Adjective;
    if ((At(context, i, 6) == 'p' || At(context, i, 5) == 't') && Cls(context, i + 1) == '0' &&
        Sub(context, i + 1) == '0')
        return Outcome::Adjective;
    return Outcome::Unchanged;
}

// Rules 1 to 6 of the '8' words, which settle the word before its neighbours' tests.
Outcome NounOrAdjectiveFixed(TranslationContext &context, int i, int clauseStart) {
    const char c12 = At(context, i, 12);
    if (At(context, i, 5) == '\xEE' && Cls(context, i - 1) != 't' && Cls(context, i + 1) == 'p' &&
        At(context, i + 1, 4) == 'h') {
        PrefixALe(context, i);
        return Outcome::Done;
    }
    // Alone between the clause opening, or a comma, and another comma or colon, the word counts
    // off a point and becomes an adverb.
    if (c12 == '\xA4' && (i == clauseStart + 1 || Cls(context, i - 1) == ',') &&
        In(Cls(context, i + 1), ",:")) {
        SetCodePrefix(context, i, "d000000000");
        SetItemTranslation(context, i, kLiteral, 0, kSecondly.data());
        return Outcome::Done;
    }
    // "second one": the word after it is silenced but recoded as a noun with 'e' at position 3, so
    // that the adjective still has a singular noun to go with.
    if (c12 == '\xA4' && Cls(context, i + 1) == 's' && Sub(context, i + 1) == '3') {
        DropNounVariants(context, Index(i));
        SetCodePrefix(context, i, "a000000000");
        SetItemTranslation(context, i + 1, kLiteral, 0, "@");
        SetCodePrefix(context, i + 1, "n00ec00000");
        return Outcome::Done;
    }
    if (c12 == '\xA4' && Cls(context, i - 1) == 't' && At(context, i - 1, 3) != 'e' &&
        IsGroupEndOrArticleAfter(context, i) != 0)
        return Outcome::Adjective;
    if (Cls(context, i - 1) == 't' && Cls(context, i + 1) == 's' && Sub(context, i + 1) == '3')
        return Outcome::Adjective;
    if (Cls(context, i - 1) == 'd' && At(context, i - 1, 3) == 'd' && At(context, i, 11) != 'a')
        return Outcome::Adjective;
    return NounOrAdjectiveBefore(context, i, clauseStart);
}

} // namespace

void NounAdjectiveOrPreposition(TranslationContext &context, int i, int) {
    if (At(context, i, 12) == 't' && (Cls(context, i + 1) == 'h' || Sub(context, i + 1) == 'q')) {
        RecodeAsAdjective(context, i, ' ');
        CommitFunctionWord(context, i);
        return;
    }
    // A preposition of kind '8' is left out, so a word after it goes to the adjective and
    // preposition tests unless the adjectival test below applies.
    const bool determining = Valid(context, i - 1) && In(Cls(context, i - 1), "hstp") &&
                             !(Cls(context, i - 1) == 'p' && At(context, i - 1, 4) == '8');
    const bool adjectival = In(Cls(context, i - 1), "ae") ||
                            (Sub(context, i - 1) == '8' && At(context, i - 1, 10) == 'a') ||
                            (Cls(context, i - 1) == 'n' && At(context, i - 1, 4) == 's');
    // A determining word is enough by itself. An adjectival one needs support: 't' or 'f' at
    // position 12 of this word, or an article two before it.
    if (determining ||
        (adjectival && (In(At(context, i, 12), "tf") || Cls(context, i - 2) == 't'))) {
        NounGroupTests(context, i);
    } else if (AdjectiveOrPreposition(context, i)) {
        // True means that the swap has committed item i already, which now holds the emptied
        // preposition; the commit below would do it twice.
        return;
    }
    CommitFunctionWord(context, i);
}

void NounOrAdjective(TranslationContext &context, int i, int clauseStart) {
    // Each outcome goes on to the one commit below, so a rule that returns Done must leave item i
    // uncommitted.
    switch (NounOrAdjectiveFixed(context, i, clauseStart)) {
    case Outcome::Adjective:
        ResolveAsAdjective(context, i);
        break;
    case Outcome::Noun:
        ResolveAsNoun(context, i, clauseStart);
        break;
    case Outcome::Done:
    case Outcome::Unchanged:
        break;
    }
    CommitFunctionWord(context, i);
}

} // namespace efxlat
