/*
 * Settles determiners and demonstratives by testing the items around them in a fixed order: the
 * first test that holds picks the reading, rewrites characters of the item's code, sets its French
 * text and has the item committed. DeterminerWord deals first with kind 'w', then with a following
 * "of", and then splits between a word that leads the rest of its group and one that stands alone.
 * Its helpers leave the commit to CloseDeterminer, except where AllAsPronoun reports Done, having
 * committed a phrase and moved the walk position itself. DemonstrativeWord has no such shared
 * ending and commits at the end of each of its branches. The state shared by the steps is the
 * context, so a character written by one step is what later tests read.
 */
#include "wordclass/determiner_words.h"

#include "clause/clause_access.h"
#include "frame/clause_state.h"
#include "frame/data_files.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "frame/reading_selection.h"
#include "platform/oem_literal.h"
#include "wordclass/function_word_families.h"
#include "wordclass/function_words.h"
#include "wordclass/rule_helpers.h"
#include "wordclass/verb_group_items.h"

#include <cstring>

namespace efxlat {

using namespace clause_access;

namespace {

// Position 0 is the class and position 3 the number: 'm' in the plural codes, 'e' in the singular
// ones. The two pronoun codes differ in nothing else, and neither do the two determiner codes.
constexpr char kPluralPronounCode[] = "m00m3m00p0";
constexpr char kSingularPronounCode[] = "m00e3m00p0";
constexpr char kPluralDeterminerCode[] = "s00mc00000";
constexpr char kSingularDeterminerCode[] = "s00ec00000";
constexpr char kAdverbPairCode[] = "d00000000";
// The alternatives of a pronoun, of a determiner, and of "any" after «sans».
constexpr char kPronounMarkers[] = "}_\xF8\\";
constexpr char kDeterminerMarkers[] = ">\xB1";
constexpr char kAfterWithoutMarkers[] = "_>\\";
constexpr auto kMeme = platform::oem850("même#");
// Holds just the article; put in front of the text "même#" it gives "le même#".
constexpr auto kLeMeme = platform::oem850("le ");
// The demonstrative pronouns: «cela» and «ce» («ce sont»).
constexpr std::int16_t kCelaParadigm = 338;
constexpr std::int16_t kCeParadigm = 87;
// The pronoun paradigms of the demonstrative («celui», «ceux») that a determiner drops.
constexpr int kPronounParadigmsLow = 110;
constexpr int kPronounParadigmsHigh = 116;

// The reading helpers are handed 16-bit item numbers. The cast narrows without a check, so i has
// to fit.
std::int16_t Index(int i) {
    return static_cast<std::int16_t>(i);
}

// Gives the item a fixed text in place of a numbered paradigm. The text "@" is used for a word
// that says nothing in French.
void Say(TranslationContext &context, int i, const char *text) {
    SetItemTranslation(context, i, kLiteral, 0, text);
}

// The callers pass neighbours such as i + 1, which may lie outside the sentence; such an item is
// passed over without an error.
void PutWordBefore(TranslationContext &context, int k, const char *word) {
    if (Valid(context, k))
        PrependWordToGroups(context, k, word, kLiteral, 0);
}

void SetFirstSlot(TranslationContext &context, int i, std::int16_t slot) {
    if (Valid(context, i))
        verbgroup::SetFirstFormCode(context, i, slot);
}

void KeepLiteralGroups(TranslationContext &context, int i) {
    verbgroup::SelectVariantsByParadigm(context, i, 31999, 32001, '1');
}

// A pronoun counts as personal by 'p' at position 6. The pronoun codes defined above have '0'
// there, so that code alone does not make a word pass this test.
bool PersonalPronounBefore(const TranslationContext &context, int i) {
    return Cls(context, i - 1) == 'm' && At(context, i - 1, 6) == 'p';
}

// Not a word of a negated construction two before ("not ... all").
bool NoNegationTwoBefore(const TranslationContext &context, int i) {
    // For i of 1 or 2 the answer is true without a look at the items; from i = 3 on, item i - 2 is
    // a real one, item 1 at the lowest.
    return !(i > 2 && At(context, i - 2, 15) == 'f');
}

// Commits the single item k, as first and last of its range, with a code given by the caller
// instead of the one the item holds.
void CommitWith(TranslationContext &context, int k, const char *code) {
    if (Valid(context, k))
        CommitItem(context, code, k, k);
}

// "any": «que» after a verb at a group's end, «du tout» after a noun or pronoun, «n'importe
// quel» before a noun after a verb or preposition, else a clause opener of kind 'w'.
void AnyWord(TranslationContext &context, int i) {
    // The group end is tested first because the same word before leads to different results: after
    // a verb the word gives «que» at a group's end and «n'importe quel» inside a group.
    if (IsGroupEndOrArticleAfter(context, i) != 0) {
        if (In(Cls(context, i - 1), "vp")) {
            SetCodePrefix(context, i, "jh000");
            Say(context, i, "que");
        } else if (In(Cls(context, i - 1), "mn")) {
            SetCodePrefix(context, i, "d0");
            Say(context, i, "du tout");
        } else if (IsPronounRm(context, i + 1) != 0) {
            SetCodePrefix(context, i, "j0000");
            KeepLiteralGroups(context, i);
        } else {
            // Reached at a group's end when neither the word before nor a pronoun after it
            // decides; the code is the same as for the undecided case inside a group.
            SetCodePrefix(context, i, "0l01w");
        }
    } else if (In(Cls(context, i - 1), "vpg")) {
        SetCodePrefix(context, i, "s0");
        SetItemTranslation(context, i, 97, 1, "n'importe quel");
    } else {
        SetCodePrefix(context, i, "0l01w");
    }
}

// Before "of": the determiner of the group after it ("all of the cats": «tous les chats»,
// "of" saying nothing).
void BeforeOf(TranslationContext &context, int i) {
    // A result of 0 means that no group carried these markers, and the determiner markers are then
    // the fallback.
    if (KeepGroupsWithAnyMarker(context, i, "}_", 0) == 0)
        KeepGroupsWithAnyMarker(context, i, kDeterminerMarkers, 1);
    SetCodePrefix(context, i, "s0");
    // For the other kinds the work ends here: "of" keeps its own code and text and is translated
    // as a word of its own.
    if (At(context, i, 4) != 't')
        return;
    // Before an 'm' or 'j' word the number is set to plural, and "of" is left to speak for itself.
    if (In(Cls(context, i + 2), "mj")) {
        Put(context, i, 3, 'm');
        return;
    }
    SetCodePrefix(context, i, "s0");
    // "of" is turned into an empty word of class 's', so that no preposition stands between the
    // determiner and its noun group.
    SetCodePrefix(context, i + 1, "s00000000");
    Put(context, i + 1, 173, 'h');
    Say(context, i + 1, "@");
    SetFirstSlot(context, i, 5);
    // The article after "of" moves from class 't' to 's' and keeps a 't' at position 9, so tests
    // for class 't' no longer match it while its origin can still be read.
    if (Cls(context, i + 2) == 't') {
        Put(context, i + 2, 0, 's');
        Put(context, i + 2, 9, 't');
    }
}

// "all" before the rest of its group.
void AllAsDeterminer(TranslationContext &context, int i) {
    // The article goes over to class 'a' with 't' at position 6, which leaves the present word as
    // the leading 's' item of the group. An 's' word after the article follows it into class 'a'.
    if (Cls(context, i + 1) == 't') {
        Put(context, i + 1, 0, 'a');
        Put(context, i + 1, 6, 't');
        Put(context, i + 1, 4, 'b');
        SetCodePrefix(context, i, "s0");
        if (Cls(context, i + 2) == 's')
            Put(context, i + 2, 0, 'a');
    } else if (Cls(context, i + 1) == 'h') {
        SetCodePrefix(context, i, "s0");
        Put(context, i, 27, 'm');
        SetFirstSlot(context, i, 5);
    } else if (Cls(context, i + 1) == 'y' &&
               (Cls(context, i - 1) == 'a' || IsItemClassTs(context, i - 1) != 0) &&
               At(context, i + 1, 11) != 'i') {
        // The next word can be a verb here, so "all" is taken as its plural subject and not as
        // part of a noun group.
        SetCodePrefix(context, i, kPluralPronounCode);
        SetFirstSlot(context, i, 5);
    } else if (PersonalPronounBefore(context, i) && In(Cls(context, i + 1), "vyz")) {
        // As in "they all ...": the word belongs to the pronoun before it and becomes an adverb.
        // The form code is changed just for a plural pronoun, one with 'm' at position 3.
        if (At(context, i - 1, 3) == 'm')
            SetFirstSlot(context, i, 5);
        Put(context, i, 0, 'd');
        Put(context, i, 1, 'a');
    } else {
        Put(context, i, 0, 's');
        Put(context, i, 1, '0');
    }
}

// A determiner of another kind before the rest of its group.
void OtherDeterminer(TranslationContext &context, int i) {
    // Kept in a local because the '=' case below writes over position 4, and the kind is still
    // tested after that.
    const char kind = At(context, i, 4);
    if (kind == 'n' && IsItemAdjectiveLike(context, i + 1) != 0 && At(context, i + 1, 8) == 'c' &&
        Cls(context, i + 2) == 'p' && At(context, i + 2, 4) == '8') {
        // "no more than": the negation, the comparative an adverb.
        HandleNot(context, i);
        Put(context, i + 1, 0, 'd');
        DropAdjectiveVariants(context, Index(i + 1));
        return;
    }
    // A possible verb followed by the start of another group is read as a verb with its object.
    // The word then has no noun to lead and becomes a singular pronoun. The negative kind 'n' is
    // left out.
    if (In(Cls(context, i + 1), "yx") &&
        (IsItemClassTs(context, i + 2) != 0 ||
         (Cls(context, i + 2) == 'a' && At(context, i + 2, 7) == '0')) &&
        kind != 'n' && At(context, i + 1, 11) != 'i') {
        SetCodePrefix(context, i, kSingularPronounCode);
        KeepGroupsWithAnyMarker(context, i, kPronounMarkers, 0);
        // The whole text has to match, the '#' included; a longer or already prefixed text gets no
        // article.
        if (std::strcmp(TextOf(context, i), kMeme.data()) == 0)
            PrefixItemText(context, i, kLeMeme.data());
        return;
    }
    // The search returns 0 when it finds nothing, which is no item of the sentence, hence the test
    // before k is used. The sub-class test then makes sure the item found is the comparison word.
    if (kind == '=') {
        // "the same ... as": «que» on the comparison word after it.
        const int k = FindNeighbourByFeature(context, i, 2, 5, 0, 5, "a");
        if (k != 0 && Sub(context, k) == '\xA8')
            Say(context, k, "que");
    }
    SetCodePrefix(context, i, kind == '=' ? "a000b0000" : "s0");
    // After «sans» this selection comes before the general one below, which still runs. The marker
    // '>' is in both lists.
    if (i > 1 && kind == 'a' && Cls(context, i - 1) == 'p' && At(context, i - 1, 4) == '\xE6') {
        KeepGroupsWithAnyMarker(context, i, kAfterWithoutMarkers, 0);
        Put(context, i, 2, 'f');
    }
    KeepGroupsWithAnyMarker(context, i, kDeterminerMarkers, 1);
}

// The last verb group of the clause is a verb whose code position 13 is 'r'.
bool LastVerbMarkedR(const TranslationContext &context) {
    // Verb groups are counted from 1 and the boundary array from 0, so with three groups the entry
    // read is boundary[2]. That entry is an index into the sequence, not an item number, and is
    // checked against the length and the capacity before use. An empty list or a bad entry gives
    // false.
    const int n = VerbCount(context);
    if (n < 1)
        return false;
    const int entry = context.clause.boundary[static_cast<std::size_t>(n - 1)];
    if (entry < 1 || entry > context.clause.sequenceLength || entry > kSequenceCapacity)
        return false;
    return At(context, context.clause.sequenceItem[static_cast<std::size_t>(entry)], 13) == 'r';
}

// A pronoun of a kind other than 't'; "no" alone is «non», "No" capitalised stays as
// written, else it is the negation word.
void OtherPronoun(TranslationContext &context, int i, int clauseStart) {
    const char kind = At(context, i, 4);
    if (kind == 'n') {
        // The word answers on its own here, either as the first of its clause or right after a
        // comma, dash, colon or quote. The test for a verb before it can hold just in the first
        // case, since the second requires a punctuation mark in that place.
        if (i == clauseStart + 1 || In(Cls(context, i - 1), ",-:\"")) {
            Say(context, i, "non");
            SetCodePrefix(context, i,
                          Cls(context, i - 1) == 'v' ? kPluralPronounCode : "d000000000");
        } else if (At(context, i, 29) == 'L') {
            Put(context, i, 2, '0');
            Put(context, i, 0, '0');
            Put(context, i, 1, '0');
            Say(context, i, "No");
        } else {
            HandleNot(context, i);
        }
        return;
    }
    // "the same" at the end of its group, after an article and with the last verb marked 'r',
    // becomes an adjective; elsewhere it goes on to the pronoun reading.
    if (kind == '=' && i >= 2 && Cls(context, i - 1) == 't' && LastVerbMarkedR(context)) {
        SetCodePrefix(context, i, "a000p0000");
        return;
    }
    KeepGroupsWithAnyMarker(context, i, kPronounMarkers, 0);
    SetCodePrefix(context, i, kSingularPronounCode);
}

// Close leaves the item to be committed by CloseDeterminer. Done means that the items of the
// phrase are committed and the walk position is already on the last of them, so the caller must
// not commit again.
enum class End { Close, Done };

// "all" alone: the pronoun before a verb, «ce» before "that", and the fixed phrases «en
// somme», «en tout», «presque» and «sauf».
End AllAsPronoun(TranslationContext &context, int *walk) {
    // A copy of the start position: the phrases below move *walk but go on addressing their words
    // from i.
    const int i = *walk;
    const int count = context.itemCount;
    // The verb settles the number: '8' at position 3 under sub-class '0', or 'e' at position 5
    // under another, gives the singular. Otherwise the plural holds, unless a personal pronoun
    // before makes the word an adverb, as in "they all are".
    if (Cls(context, i + 1) == 'v') {
        if (Sub(context, i + 1) == '0') {
            if (At(context, i + 1, 3) == '8') {
                SetCodePrefix(context, i, kSingularPronounCode);
            } else if (PersonalPronounBefore(context, i) && NoNegationTwoBefore(context, i)) {
                Put(context, i, 0, 'd');
                Put(context, i, 1, 'a');
                if (At(context, i - 1, 3) == 'm')
                    SetFirstSlot(context, i, 5);
            } else {
                SetCodePrefix(context, i, kPluralPronounCode);
                SetFirstSlot(context, i, 5);
            }
        } else if (At(context, i + 1, 5) == 'e') {
            SetCodePrefix(context, i, kSingularPronounCode);
        } else {
            SetCodePrefix(context, i, kPluralPronounCode);
            SetFirstSlot(context, i, 5);
        }
        // Has to follow the choice above, because the pronoun codes put 'm' at this position. The
        // adverb gets the mark as well.
        Put(context, i, 5, 'r');
        return End::Close;
    }
    if (Cls(context, i + 1) == 'd' && Cls(context, i + 2) == 'z') {
        SetCodePrefix(context, i, "s0");
        return End::Close;
    }
    if (Cls(context, i + 1) == '\xAF') {
        // «ce» is added to the word's own groups, so "all that" gives «tout ce» before the clause
        // that "that" opens. Positions 5 and 6 are set after the code, which would overwrite them.
        verbgroup::AppendPartToGroupsIf(context, i, "ce", kLiteral, 0, 0);
        SetCodePrefix(context, i, kSingularPronounCode);
        Put(context, i, 5, 'r');
        Put(context, i, 6, 'b');
        return End::Close;
    }
    // Holds for the phrases below. The last tests replace it with 1, except before a singular 't'
    // word, where 5 stays.
    SetFirstSlot(context, i, 5);
    if (Cls(context, i + 1) == 'p' && At(context, i + 1, 4) == 'f' && Cls(context, i + 2) == '0' &&
        Sub(context, i + 2) == 's' && At(context, i + 2, 4) == 't') {
        // "all in all": «en somme», the three words one adverb.
        Say(context, i, "en somme");
        Say(context, i + 1, "@");
        Say(context, i + 2, "@");
        // With "all" at item 4, items 4 and 5 are committed under the pair code, the walk position
        // goes to 6, and item 6 is committed through the ordinary path.
        CommitWith(context, i, kAdverbPairCode);
        CommitWith(context, i + 1, kAdverbPairCode);
        *walk = i + 2;
        CommitFunctionWord(context, i + 2);
        return End::Done;
    }
    if (Cls(context, i - 1) == 'p' && At(context, i - 1, 4) == 'f') {
        // "in all": «en tout».
        Say(context, i, "en tout");
        Say(context, i - 1, "@");
        // Takes the kind 'f' away from the emptied preposition, so that tests for that kind no
        // longer match it.
        Put(context, i - 1, 4, '0');
        return End::Close;
    }
    if (Cls(context, i + 1) == 'c' && At(context, i + 1, 4) == 'c') {
        // The count test makes sure that a word follows "but". When "but" is the last item, the
        // phrase falls to «sauf».
        if (i + 1 < count && In(Cls(context, i + 2), "vzxya")) {
            // "all but impossible": «presque impossible».
            CommitWith(context, i, kAdverbPairCode);
            CommitWith(context, i + 1, kAdverbPairCode);
            Say(context, i, "presque");
            Say(context, i + 1, "");
        } else {
            // "all but him": «tous sauf lui».
            SetCodePrefix(context, i, kPluralPronounCode);
            CommitFunctionWord(context, i);
            CommitWith(context, i + 1, "p000000");
            Say(context, i + 1, "sauf");
        }
        *walk = i + 1;
        return End::Done;
    }
    // "they all" with no verb next: an adverb again, unless a negated word stands two before, in
    // which case the pronoun reading below is taken.
    if (PersonalPronounBefore(context, i) && NoNegationTwoBefore(context, i)) {
        Put(context, i, 0, 'd');
        Put(context, i, 1, 'a');
        return End::Close;
    }
    if (Cls(context, i + 1) == 'm' && In(At(context, i + 1, 5), "rm")) {
        SetCodePrefix(context, i, kSingularPronounCode);
        SetFirstSlot(context, i, 1);
    } else if (Sub(context, i + 1) == 't' && At(context, i + 1, 3) == 'e') {
        SetCodePrefix(context, i, kSingularPronounCode);
    } else {
        SetFirstSlot(context, i, 1);
        SetCodePrefix(context, i, kPluralPronounCode);
    }
    // Comes after the code is set, since each pronoun code has '0' at this position.
    Put(context, i, 6, 'b');
    return End::Close;
}

// The closing step: "no other ... than" takes «autre» on the noun and «que de» on "than".
void CloseDeterminer(TranslationContext &context, int i) {
    // The kind is read afresh from the code. Where an earlier step wrote a full code, as for
    // «non», position 4 holds another character and the phrase is not tried.
    if (At(context, i, 4) == 'n' && (Cls(context, i + 1) == 'n' || Sub(context, i + 1) == '8') &&
        Cls(context, i + 2) == 'c' && At(context, i + 2, 4) == 'c' && Cls(context, i + 3) == '=') {
        Say(context, i + 2, "que de");
        PutWordBefore(context, i + 1, "autre");
    }
    CommitFunctionWord(context, i);
}

} // namespace

void DeterminerWord(TranslationContext &context, int *walk, int clauseStart) {
    const int i = *walk;
    // Marked before the branches, so that "all" carries it whichever reading it ends with.
    if (At(context, i, 4) == 't')
        Put(context, i, 192, 'a');
    const char kind = At(context, i, 4);
    // Tested ahead of "of", so "any of" is settled by the rules for "any" and does not reach
    // BeforeOf.
    if (kind == 'w') {
        AnyWord(context, i);
        CloseDeterminer(context, i);
        return;
    }
    if (Cls(context, i + 1) == 'p' && IsPrepositionCodeH(Code(context, i + 1)) != 0) {
        BeforeOf(context, i);
        CloseDeterminer(context, i);
        return;
    }
    if (kind == 'n' && Cls(context, i - 1) == '(')
        Put(context, i, 2, '0');
    // The word leads a group when the group goes on after it. A demonstrative or another
    // determiner next to it counts just when something follows that one: in "all these cats" the
    // word is a determiner, in "all these" at a group's end a pronoun.
    const bool determiner = (IsGroupEndAfter(context, i) == 0 && Sub(context, i + 1) != 't') ||
                            (In(Sub(context, i + 1), "ts") && IsGroupEndAfter(context, i + 1) == 0);
    if (determiner) {
        if (kind == 't')
            AllAsDeterminer(context, i);
        else
            OtherDeterminer(context, i);
    } else if (kind != 't') {
        OtherPronoun(context, i, clauseStart);
    } else if (i >= 3 && Cls(context, i - 1) == 'p' && At(context, i - 1, 4) == 'z') {
        // "at all": «du tout», "at" saying nothing.
        Say(context, i - 1, "@");
        Put(context, i - 1, 4, '0');
        Say(context, i, "du tout");
    } else if (AllAsPronoun(context, walk) == End::Done) {
        // The phrase is already committed; going on to the closing step would commit item i a
        // second time.
        return;
    }
    CloseDeterminer(context, i);
}

// The number decides most readings: 'e' at position 3 is singular and anything else is handled as
// plural, except in the «ce sont» test, which asks for 'm'. Tests that also settle the next word
// come first, because the later ones judge by that word's class.
void DemonstrativeWord(TranslationContext &context, int i) {
    const bool singular = At(context, i, 3) == 'e';
    const int adjectiveBase = Tables().bounds.adjectiveBase;
    const int verbBase = Tables().bounds.verbBase;
    if (!singular) {
        // A next word that may be noun or verb is settled together with this one. After the plural
        // it stays a noun, as in "these works"; after the singular, further down, it stays a verb,
        // as in "this works" with «cela».
        if (Cls(context, i + 1) == 'x') {
            SetCodePrefix(context, i, kPluralDeterminerCode);
            verbgroup::SelectVariantsByParadigm(context, i, kPronounParadigmsLow,
                                                kPronounParadigmsHigh, ' ');
            KeepReadingN(context, Index(i + 1));
            CommitFunctionWord(context, i);
            return;
        }
        // A possible verb with an object after it makes the plural word its subject. After a
        // preposition the word cannot be that subject, so the test is skipped there.
        if (Cls(context, i - 1) != 'p' && Cls(context, i + 1) == 'y' &&
            At(context, i + 1, 11) != 'i' && IsItemClassTas(context, i + 2) != 0) {
            KeepAdjectiveParadigms51To55(context, i);
            SetCodePrefix(context, i, kPluralPronounCode);
            KeepReadingV(context, Index(i + 1));
            CommitFunctionWord(context, i);
            return;
        }
    } else {
        if (Cls(context, i + 1) == 'x') {
            SetItemTranslation(context, i, kCelaParadigm, 1, "cela");
            SetCodePrefix(context, i, kSingularPronounCode);
            Put(context, i, 7, 's');
            KeepReadingV(context, Index(i + 1));
            CommitFunctionWord(context, i);
            return;
        }
        // The opposite choice to the 'x' case above: the singular word becomes the determiner, and
        // the next word loses its verb reading so that it can belong to the noun group.
        if (Cls(context, i + 1) == 'y' ||
            (Cls(context, i + 1) == 'z' && In(Sub(context, i + 1), "qnm"))) {
            SetCodePrefix(context, i, kSingularDeterminerCode);
            Put(context, i, 4, 'c');
            verbgroup::SelectVariantsByParadigm(context, i, adjectiveBase, verbBase, '1');
            DropReadingV(context, Index(i + 1));
            CommitFunctionWord(context, i);
            return;
        }
    }
    const char n1 = Cls(context, i + 1);
    const char n2 = Cls(context, i + 2);
    // Holds when no noun is in sight for the word to determine. In "these good cats" the 'a' word
    // is followed by a plural noun, so the test fails and the determiner branch below takes over.
    if (At(context, i, 3) == 'm' &&
        (n1 == 'p' || At(context, i + 1, 2) == 'r' || n1 == '\xAF' ||
         (In(n1, "aezg") && n2 != 'x' && !(n2 == 'n' && At(context, i + 2, 3) == 'm')) ||
         (In(n2, "ezg") && n1 == 'd'))) {
        // "these are": «ce sont».
        SetCodePrefix(context, i, kPluralPronounCode);
        SetItemTranslation(context, i, kCeParadigm, 5, "ce");
        CommitFunctionWord(context, i);
        return;
    }
    // A 'z' word next counts as part of the group just when a noun, or a word that may be one,
    // comes after it; otherwise the demonstrative stands alone.
    if (IsGroupEndAfter(context, i) == 0 &&
        !(n1 == 'z' && !In(n2, "nyx") && Sub(context, i + 2) != '8')) {
        if (singular) {
            SetCodePrefix(context, i, kSingularDeterminerCode);
            DropVerbVariants(context, Index(i));
        } else {
            verbgroup::SelectVariantsByParadigm(context, i, kPronounParadigmsLow,
                                                kPronounParadigmsHigh, ' ');
            SetCodePrefix(context, i, kPluralDeterminerCode);
        }
        CommitFunctionWord(context, i);
        return;
    }
    if (singular) {
        DropAdjectiveVariants(context, Index(i));
        SetCodePrefix(context, i, kSingularPronounCode);
        Put(context, i, 7, 's');
    } else {
        if (In(n1, "jpez"))
            SetItemTranslation(context, i, kCeParadigm, 5, "ce");
        else
            KeepAdjectiveParadigms51To55(context, i);
        SetCodePrefix(context, i, kPluralPronounCode);
    }
    CommitFunctionWord(context, i);
}

} // namespace efxlat
