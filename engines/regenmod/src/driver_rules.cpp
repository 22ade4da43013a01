// The inline rules of the sentence walk, by the class of the item at the
// walk position.
#include "driver_rules.h"

#include "agreement_tables.h"
#include "clause_network.h"
#include "item_services.h"
#include "module_tables.h"
#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "synthesis_prepass.h"
#include "walk_class_rules.h"
#include "work_area.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace regenmod {

namespace {

// A whole code is copied as positions 0 to 29; position n lies in byte n + 1 of the 31-byte code.
constexpr int kCodePositions = 30;
constexpr std::int16_t kBeOffset = 70;

// Bounds 16 and 17 of the flex table are looked up at each use. VerbRule passes the pair to
// SelectVariantsByParadigm as a paradigm range, and N17() is also the floor in VerbPairsToFormOne.
std::int16_t N16() {
    return Tables().flex.Bound(16);
}
std::int16_t N17() {
    return Tables().flex.Bound(17);
}

// The set is a zero-ended list of letters. A zero character is refused first, so an unset code
// position matches no set.
bool OneOf(char c, const char *set) {
    // A loop over the few letters of the set, inlined where the set is a literal, costs less
    // than a call of strchr.
    if (c == 0)
        return false;
    for (; *set != 0; ++set)
        if (*set == static_cast<char>(c))
            return true;
    return false;
}

// Class letters of verbs and verb-like items.
bool IsVerbClass(char c) {
    // The Cyrillic class letters are compared as one char, taken from the first byte of their code
    // page 866 form, because a code position holds a single byte.
    return c == 'v' || c == H(platform::oem866("и")[0]) || c == H(platform::oem866("э")[0]);
}
// The classes a relative or manner word may follow after a comma.
bool IsClauseHeadClass(char c) {
    return c == 'v' || c == 'e' || c == 's' || c == H(platform::oem866("э")[0]) || c == 'i';
}

char C(const SynthesisContext &context, int item, int pos) {
    return CodeAt(context, item, pos);
}
char Class(const SynthesisContext &context, int item) {
    return CodeAt(context, item, rupair::kCodeClass);
}

// The letters x and y stand where ItemsAgree has the feature and position 3 of a first item, so an
// item can be tested against a fixed pair. Agree(context, '2', '0', k + 1, 2) tests item k + 1
// against '2' and '0' in row 2.
bool Agree(const SynthesisContext &context, char x, char y, int item, int row) {
    return CodeLettersAgree(x, y, C(context, item, rupair::kCodeFeature), C(context, item, 3),
                            row) != 0;
}
// Positions 1 and 3 of a agree with those of b from row 1.
bool ItemsAgree(const SynthesisContext &context, int a, int b) {
    return CodeLettersAgree(C(context, a, rupair::kCodeFeature), C(context, a, 3),
                            C(context, b, rupair::kCodeFeature), C(context, b, 3), 1) != 0;
}

// An item that is not editable is skipped silently, so callers may pass a neighbour or a pair
// partner without testing it first.
void SetFixed(SynthesisContext &context, int item, const char *text) {
    if (IsEditableItem(context, item))
        SetItemTranslation(context, item, kFixedParadigm, 0, text);
}
// Only the translation is replaced. The item is not taken out of the numbering, and callers go on
// using i, i - 2 and i - 3 after a drop.
void Drop(SynthesisContext &context, int item) {
    SetFixed(context, item, "");
}

// The source must have at least 30 readable bytes. Every position is overwritten, so letters that
// differ from the template, such as the case, have to be set after this call.
void SetWholeCode(SynthesisContext &context, int item, const char *code) {
    for (int pos = 0; pos < kCodePositions; ++pos)
        SetCodeAt(context, item, pos, code[pos]);
}

// The order entry's code := the item's code.
void EntryTakesCode(SynthesisContext &context, int entry, int item) {
    // Used before two items are exchanged: the entry already pushed for item i - 1 must describe
    // what that place will hold afterwards. After the exchange, item i would no longer have the
    // code to copy.
    for (int pos = 0; pos < kCodePositions; ++pos)
        SetEntryCodeAt(context, entry, pos, C(context, item, pos));
}

// The entry is given the item's code as it is now, so a rule makes its changes to the code first.
// A non-editable item adds no entry, yet the callers still move the walk past it.
void Push(SynthesisContext &context, int item) {
    if (IsEditableItem(context, item))
        PushOrderedItem(context, static_cast<std::int16_t>(item),
                        context.workArea->codes[static_cast<std::size_t>(item)].data());
}

void Next(SentenceWalk &walk) {
    ++walk.position;
}

// Every pair up to the first with paradigm 0 whose paradigm is above the
// first verb paradigm gets form code 1.
void VerbPairsToFormOne(SynthesisContext &context, int item) {
    if (!IsEditableItem(context, item))
        return;
    auto &pairs = context.workArea->pairs[static_cast<std::size_t>(item)];
    // Pairs are counted from 1, and the first paradigm 0 ends the list even if later slots are
    // filled. The comparison is strict: a pair with paradigm N17() itself keeps its form.
    for (int j = 1; j < kSlotTriples && pairs[j].paradigm != 0; ++j)
        if (pairs[j].paradigm > N17())
            pairs[j].form = 1;
}

// An item read as a second-person infinitive after a verb of wish.
void MakeInfinitive(SynthesisContext &context, int item) {
    // Position 2 tells whether the translation has a first word that the infinitive must lose.
    // Then the class and the form codes change together, so that later class tests and the chosen
    // form agree.
    if (C(context, item, 2) == 'f')
        DropItemFirstWord(context, item);
    SetCodeAt(context, item, rupair::kCodeClass, 'i');
    VerbPairsToFormOne(context, item);
}

// The clause test of the adverb and predicative rules: no open clause, one
// opened by an infinitive, or a comma since the open one began.
bool ClauseTest(const SynthesisContext &context, int i) {
    const int depth = context.verbGroupMarkCount;
    if (depth <= 0)
        return true;
    // Marks are counted from 1 and the index is capped at 12: at depth 15 the test reads mark 12.
    const int entry = context.verbGroupMarks[static_cast<std::size_t>(std::min(depth, 12))];
    // A mark outside the order table falls back to item 0, which makes the comma search below
    // start at item 1.
    const int item = entry >= 0 && entry < kOrderEntries
                         ? context.orderItems[static_cast<std::size_t>(entry)]
                         : 0;
    // The exception for an infinitive holds only for the outermost group; at depth 2 or more a
    // comma is needed.
    if (depth == 1 && Class(context, item) == 'i')
        return true;
    return CommaBetween(context, item + 1, i) != 0;
}

// After a comma and a definite pronoun or adjective: the relative word
// becomes "what" and the two items before it go.
bool AfterCommaAndDefinite(const SynthesisContext &context, int i) {
    // With i > 2 the antecedent i - 2 is at least item 1. Position 8 with 't' is what makes the
    // pronoun or adjective definite here.
    return i > 2 && Class(context, i - 1) == ',' && OneOf(Class(context, i - 2), "am") &&
           C(context, i - 2, 8) == 't';
}

// The word to render and the walk position are separate because PrepositionRule passes the object
// i + 1 as item, while the comma and the antecedent are still counted from the preposition i.
void RenderWhatDroppingAntecedent(SynthesisContext &context, int item, int i) {
    SetWhat(context, item);
    Drop(context, i - 1);
    Drop(context, i - 2);
    // orderLength is the index of the last entry. With the comma pushed last, the entry before it
    // is the antecedent's, and 'w' records the change there too.
    SetEntryCodeAt(context, context.orderLength - 1, 5, 'w');
}

} // namespace

bool IsCodeF(const SynthesisContext &context, int item) {
    return C(context, item, 10) == 'f';
}

bool IsCodeXwli(const SynthesisContext &context, int item) {
    return OneOf(C(context, item, 10), "xwli");
}

// Adjectives and nouns are judged by position 4, verb-like classes by position 10. An 'a' or 'n'
// that fails the first test also fails the second, since neither is a clause head class.
bool IsRelativeAntecedent(const SynthesisContext &context, int item) {
    const char c0 = C(context, item, rupair::kCodeClass);
    if (OneOf(c0, "an") && OneOf(C(context, item, 4), "gz"))
        return true;
    return IsClauseHeadClass(c0) && OneOf(C(context, item, 10), "gfw");
}

// Moves the text of an item to the front of the next one's. On false both texts are unchanged, so
// a caller that ignores the result still has two usable items.
bool MergeTextIntoNext(SynthesisContext &context, int item) {
    if (!IsEditableItem(context, item) || !IsEditableItem(context, item + 1))
        return false;
    std::string own = context.workArea->texts[static_cast<std::size_t>(item)].data();
    const std::string next = context.workArea->texts[static_cast<std::size_t>(item + 1)].data();
    // The last character of a text is its end mark, and it becomes the space between the words:
    // "very#" and "good#" give "very good#".
    if (!own.empty())
        own.back() = ' ';
    const std::string joined = own + next;
    // The length is tested before anything is written. The limit counts characters without the
    // final zero, which the copy below takes along through size() + 1.
    if (joined.size() > static_cast<std::size_t>(kMaxTextLength))
        return false;
    auto &target = context.workArea->texts[static_cast<std::size_t>(item + 1)];
    std::memcpy(target.data(), joined.c_str(), joined.size() + 1);
    auto &source = context.workArea->texts[static_cast<std::size_t>(item)];
    // The emptied item keeps the bare end mark, not a zero-length text.
    source[0] = '#';
    source[1] = 0;
    return true;
}

// Changes codes and texts only; it neither pushes the item nor moves the walk. The two steps are
// independent: the first needs a definite antecedent before the comma, the second an agreeing noun
// or adjective after the item.
void ClauseStartAdjectiveRule(SynthesisContext &context, SentenceWalk &walk) {
    const int i = walk.position;
    if (AfterCommaAndDefinite(context, i))
        RenderWhatDroppingAntecedent(context, i, i);
    if (OneOf(Class(context, i + 1), "na") && ItemsAgree(context, i, i + 1)) {
        SetCodeAt(context, i, 5, 'a');
        SetCodeAt(context, i, 4, 't');
        SetCodeAt(context, i, rupair::ru::noun::kEnglishNumber, 'q');
    }
}

// Works in two halves. First the object's wording is settled from what stands before the
// preposition, and the preposition is pushed. Then the walk stands on the object, which is
// prepared but not pushed here.
void PrepositionRule(SynthesisContext &context, SentenceWalk &walk) {
    const int i = walk.position;
    const int object = i + 1;
    const char objectClass = Class(context, object);
    // An interrogative adjective becomes "any" after a conjunction with pairing 'n'. Otherwise it
    // is marked only if it agrees with the noun or adjective after it, and it becomes "what" only
    // if a definite antecedent and a comma precede the preposition.
    if (objectClass == 'a' && C(context, object, rupair::ru::adjective::kKind) == 'q') {
        if (i > 1 && Class(context, i - 1) == 'c' &&
            C(context, i - 1, rupair::ru::conjunction::kPairing) == 'n') {
            SetAny(context, object);
        } else if (OneOf(Class(context, i + 2), "na") && ItemsAgree(context, object, i + 2)) {
            SetCodeAt(context, object, 5, 'a');
            SetCodeAt(context, object, rupair::ru::noun::kEnglishNumber, 'q');
            if (AfterCommaAndDefinite(context, i))
                RenderWhatDroppingAntecedent(context, object, i);
        }
    } else {
        const char before = Class(context, i - 1);
        const bool negation = before == 't' && C(context, i - 1, 5) == 'u';
        // A pairing conjunction or a particle before the preposition turns the question word into
        // an indefinite one. A particle with 'u' at position 5 gives the nobody or nothing
        // wording; the other cases give the any or some wording.
        if ((before == 'c' && C(context, i - 1, rupair::ru::conjunction::kPairing) == 'n') ||
            (before == 't' && (C(context, i - 1, 3) == 'k' || OneOf(C(context, i - 1, 5), "uk")))) {
            if (objectClass == H(platform::oem866("ч")[0])) {
                if (negation) {
                    SetNobodyOrNothing(context, object);
                } else {
                    // The whole code comes first, since it would overwrite the case letter set on
                    // the next line.
                    SetWholeCode(context, object, kPronounCode);
                    SetCodeAt(context, object, rupair::ru::kCase, 'v');
                    SetAnythingOrSomething(context, object);
                }
            } else if (objectClass == 'm' && C(context, object, rupair::ru::noun::kKind) == 'q') {
                if (negation)
                    SetNobodyOrNothing(context, object);
                else if (C(context, object, 4) == 'p')
                    SetAnybodyOrSomebody(context, object);
                else
                    SetAnythingOrSomething(context, object);
            }
        } else if (objectClass == H(platform::oem866("ч")[0])) {
            // With no such word before the preposition, the question word stays a "what". It takes
            // a pronoun's code so that it can serve as the object, and the article letter 'w'
            // marks it.
            SetFixed(context, object, "what");
            SetWholeCode(context, object, kPronounCode);
            SetCodeAt(context, object, rupair::ru::kCase, 'v');
            SetCodeAt(context, object, rupair::ru::noun::kArticle, 'w');
        } else if (objectClass == 'm' && C(context, object, rupair::ru::noun::kKind) == 'q' &&
                   C(context, object, 4) != 'p') {
            SetWhat(context, object);
            SetCodeAt(context, object, rupair::ru::noun::kArticle, 'w');
        }
    }
    const int last = context.orderLength;
    // An antecedent pronoun with 't' at position 8 is still two places back in the order. This has
    // to run before the preposition is pushed, because the push would make last - 1 the comma.
    if (i > 2 && Class(context, i - 1) == ',' &&
        EntryCodeAt(context, last - 1, rupair::kCodeClass) == 'm' &&
        EntryCodeAt(context, last - 1, 8) == 't' && C(context, object, 5) == 'q') {
        SetEntryCodeAt(context, last - 1, 5, 'w');
        SetTheOneOrThose(context, i - 2);
    }
    // Both letters come from the preposition, so they are read before the walk moves on to the
    // object.
    context.caseGovernor = C(context, i, 6);
    context.governorLetter = C(context, i, 6);
    Push(context, i);
    Next(walk);

    // This is the former object, i + 1. The code below asks whether something other than a plain
    // object follows the preposition.
    const int k = walk.position;
    const char kClass = Class(context, k);
    if (kClass == H(platform::oem866("э")[0]))
        return;
    if (kClass == 'd') {
        if (C(context, k, 6) == '2') {
            const bool adjectiveAfter = OneOf(Class(context, k + 1), "ase");
            // Both items after the adverb must agree with '2', '0' to reach the other branch. If k
            // + 1 agrees and k + 2 does not, this branch is taken. Without an 'a', 's' or 'e' at k
            // + 1 the other branch is taken at once.
            if (adjectiveAfter &&
                (!Agree(context, '2', '0', k + 1, 2) || !Agree(context, '2', '0', k + 2, 2))) {
                FilterGroupsByMarker(context, 1, '?', k);
                FilterGroupsByMarker(context, 1, '$', k);
                SetCodeAt(context, k, rupair::ru::kAttributive, H(platform::oem866("б")[0]));
            } else {
                FilterGroupsByMarker(context, 0, '$', k);
                FilterGroupsByMarker(context, 0, H(platform::oem866("ч")[0]), k);
                FilterGroupsByMarker(context, 0, '?', k);
                // Clearing position 6 stops AdverbRule from taking the word for a comparative,
                // since it tests that position for '2'.
                SetCodeAt(context, k, 6, '0');
                SetCodeAt(context, k, rupair::ru::kAttributive, H(platform::oem866("б")[0]));
                SetCodeAt(context, k, rupair::ru::noun::kArticle, 't');
            }
        } else {
            SetCodeAt(context, k, rupair::ru::kAttributive, H(platform::oem866("б")[0]));
            FilterGroupsByMarker(context, 0, '$', k);
        }
    }
    // The preposition was the last item, so there is no clause after it to restructure.
    if (k > context.itemCount)
        return;
    // The first call gets the position by value; the second gets its address and can move the
    // walk. Code added after them must read walk.position again instead of using k.
    RestructureClauses(context, walk.position);
    ResolveClauseTailPronoun(context, &walk.position);
}

// Prepares the verb's code, pushes it, opens a verb group and then adjusts the items after it. The
// local i can run ahead of walk.position, which is written back only at the end.
void VerbRule(SynthesisContext &context, SentenceWalk &walk) {
    int i = walk.position;
    // With '*' on the item before, this item continues that verb. It is pushed without a new group
    // mark, and continuation stays as it was.
    if (C(context, i - 1, rupair::kCodeClassCharacter) == '*') {
        const int last = context.orderLength;
        if (Class(context, i) == H(platform::oem866("э")[0]) &&
            (Class(context, i - 1) == 'v' ||
             Class(context, i - 1) == H(platform::oem866("э")[0]))) {
            // The entry already pushed takes over the letters of this item, so that rules which
            // read the order see the combined verb.
            SetEntryCodeAt(context, last, rupair::kCodeClass, H(platform::oem866("э")[0]));
            SetEntryCodeAt(context, last, 5, C(context, i, 5));
            SetEntryCodeAt(context, last, 7, C(context, i, 7));
        }
        if (C(context, i, 5) == H(platform::oem866("я")[0]))
            SetCodeAt(context, i - 1, 5, H(platform::oem866("я")[0]));
        Push(context, i);
        Next(walk);
        return;
    }
    if (C(context, i, rupair::kCodeClassCharacter) == '[') {
        const int last = context.orderLength;
        // A '[' code holds two readings. After a masculine noun entry with feature '1' or 'v' the
        // first reading is kept, and everything from position 8 is blanked.
        if (EntryCodeAt(context, last, rupair::kCodeClass) == 'n' &&
            EntryCodeAt(context, last, 3) == 'm' &&
            OneOf(EntryCodeAt(context, last, rupair::kCodeFeature), "1v")) {
            SetCodeAt(context, i, rupair::kCodeClassCharacter, 'v');
            SetCodeAt(context, i, 6, '0');
            SetCodeAt(context, i, 7, '0');
            BlankCodeTail(context, i, 8);
            SelectVariantsByParadigm(context, i, N16(), N17(), '1');
            SelectVariantsByParadigm(context, i, 31000, 32100, ' ');
            PrependWord(context, i, "", static_cast<std::int16_t>(N17() + kBeOffset), 2);
        } else {
            SetCodeAt(context, i, rupair::kCodeClassCharacter, 'v');
            // Otherwise the second reading is kept. It begins at position 11: letters 11 to 25
            // move to 0 to 14, and the rest from 15 is blanked.
            char moved[15];
            for (int pos = 0; pos < 15; ++pos)
                moved[pos] = C(context, i, pos + 11);
            for (int pos = 0; pos < 15; ++pos)
                SetCodeAt(context, i, pos, moved[pos]);
            BlankCodeTail(context, i, 15);
            SelectVariantsByParadigm(context, i, N16(), N17(), ' ');
            SelectVariantsByParadigm(context, i, 31000, 32100, ' ');
            VerbPairsToFormOne(context, i);
        }
    }
    // The 'j' word after the verb has to come before it in the English order. A definite adjective
    // and comma in front are dropped first, while i still points at the verb.
    if (Class(context, i + 1) == 'j' && C(context, i + 1, 7) == 'b') {
        if (i > 2 && Class(context, i - 1) == ',' && Class(context, i - 2) == 'a' &&
            C(context, i - 2, 8) == 't') {
            Drop(context, i - 2);
            Drop(context, i - 1);
        }
        // If the verb is item 5 and the 'j' word item 6, the exchange puts the 'j' word at 5,
        // where it is pushed; i then becomes 6, the verb's new place.
        SwapItemContents(context, i, i + 1);
        Push(context, i);
        ++i;
    }
    if (Class(context, i) == H(platform::oem866("э")[0]) &&
        (C(context, i, 5) == H(platform::oem866("м")[0]) || C(context, i, 5) == 'd') &&
        C(context, i, 7) == 'z')
        SetCodeAt(context, i, 7, '0');
    // The push comes before the mark: MarkVerbGroup is given no item, so the verb must already be
    // in the order.
    Push(context, i);
    MarkVerbGroup(context);
    ++i;
    // i now points past the verb, so i - 1 is the verb itself. A second-person plural in the next
    // place or the one after is read as an infinitive; only the nearer one is changed if both
    // qualify.
    if (C(context, i - 1, 7) == H(platform::oem866("я")[0])) {
        const auto secondPersonPlural = [&](int k) {
            return Class(context, k) == 'v' && C(context, k, rupair::kCodeFeature) == '1' &&
                   C(context, k, 3) == 'p';
        };
        if (secondPersonPlural(i))
            MakeInfinitive(context, i);
        else if (secondPersonPlural(i + 1))
            MakeInfinitive(context, i + 1);
    }
    if (Class(context, i) == H(platform::oem866("г")[0]))
        ResolveGroupMarkers(context, i);
    walk.continuation = 1;
    walk.position = static_cast<std::int16_t>(i);
}

// Adjusts the pronoun before it is pushed; the push and the step forward are left to the caller.
void PronounRule(SynthesisContext &context, SentenceWalk &walk) {
    const int i = walk.position;
    const int last = context.orderLength;
    if (i > 2 && Class(context, i - 1) == ',' &&
        EntryCodeAt(context, last - 1, rupair::kCodeClass) == 'm' &&
        EntryCodeAt(context, last - 1, 8) == 't' && C(context, i, 5) == 'q') {
        // A pronoun with 'p' at position 4 keeps its own translation, but the antecedent and its
        // entry are still changed below.
        if (C(context, i, 4) != 'p') {
            SetWhat(context, i);
            SetCodeAt(context, i, rupair::ru::noun::kArticle, 'w');
        }
        SetEntryCodeAt(context, last - 1, 5, 'w');
        SetTheOneOrThose(context, i - 2);
    }
    if (C(context, i, 7) == H(platform::oem866("ч")[0])) {
        char caseLetter = '5';
        // The open case is settled by the word before: a preposition with 'r' or '5' at position 6
        // gives '5', another preposition gives '6', and no preposition leaves '5'. Position 7 is
        // then cleared, so the choice is not made twice.
        if (Class(context, i - 1) == 'p')
            caseLetter = OneOf(C(context, i - 1, 6), "r5") ? '5' : '6';
        SetCodeAt(context, i, rupair::ru::kCase, caseLetter);
        SetCodeAt(context, i, 7, '0');
    }
}

// Renders what can be decided from the neighbours, and leaves the rest in whatItem and howItem.
// The second half can still settle such a word and then sets its field back to 0. The item itself
// is not pushed here.
void QuestionWordRule(SynthesisContext &context, SentenceWalk &walk) {
    const int i = walk.position;
    if (Class(context, i) == H(platform::oem866("ч")[0])) {
        if (Class(context, i + 1) == 't' ||
            (Class(context, i + 1) == 'd' &&
             C(context, i + 1, rupair::kCodeFeature) == H(platform::oem866("щ")[0]))) {
            SetFixed(context, i, "what");
        } else if (i == context.sentenceStart && Class(context, i + 1) == 'a' &&
                   C(context, i + 1, 3) == 'n' && C(context, i + 1, rupair::kCodeFeature) == '1') {
            SetFixed(context, i, "what");
            SetBeVerb(context, i + 1);
            // The letter to set sits at position 4 when the item has the attributive mark,
            // otherwise at position 10. An existing 't', 'b' or 'z' is kept.
            const int pos =
                C(context, i + 2, rupair::ru::kAttributive) == H(platform::oem866("б")[0]) ? 4 : 10;
            if (!OneOf(C(context, i + 2, pos), "tbz"))
                SetCodeAt(context, i + 2, pos, 'a');
        } else {
            walk.whatItem = static_cast<std::int16_t>(i);
        }
    }
    if (C(context, i, 7) == H(platform::oem866("к")[0])) {
        if (FindPairedConjunction(context, i, H(platform::oem866("к")[0]), &walk.partner) != 0) {
            SetFixed(context, i, "both");
            SetFixed(context, walk.partner, "and");
            // The pair is recoded as a conjunction: '1' on the first half and '2' on the second.
            // CoordinatorRule skips items with '2', so the partner does not start another pair.
            SetCodeAt(context, i, 6, '1');
            SetCodeAt(context, walk.partner, 6, '2');
            SetCodeAt(context, i, rupair::kCodeClass, 'c');
            SetCodeAt(context, i, 7, '0');
            SetCodeAt(context, i, 3, 'g');
        } else if (i < 2) {
            walk.howItem = static_cast<std::int16_t>(i);
        } else if (OneOf(EntryCodeAt(context, context.orderLength, rupair::kCodeClass), "iv")) {
            // Directly after a verb or infinitive entry the word acts as a preposition, so it is
            // not left in howItem.
            SetCodeAt(context, i, rupair::kCodeClass, 'p');
            SetCodeAt(context, i, 6, '0');
            SetCodeAt(context, i, 3, '0');
            SetCodeAt(context, i, 4, '1');
        } else {
            walk.howItem = static_cast<std::int16_t>(i);
        }
    }
    const int last = context.orderLength;
    // Read only now because a pair found above has set position 7 to '0'; its first half must not
    // match the relative tests below.
    const char mark = C(context, i, 7);
    if (i > 2 && mark == H(platform::oem866("й")[0]) && Class(context, i - 1) == ',' &&
        IsClauseHeadClass(Class(context, i - 2)) && IsRelativeAntecedent(context, i - 2)) {
        SetFixed(context, i, "that");
        SetCodeAt(context, i, 6, H(platform::oem866("б")[0]));
    } else if (i > 2 && mark == H(platform::oem866("к")[0]) && Class(context, i - 1) == ',' &&
               ((IsClauseHeadClass(Class(context, i - 2)) && IsCodeF(context, i - 2)) ||
                (Class(context, i - 2) == 'm' && C(context, i - 2, 8) == 't'))) {
        // The word is settled as "how", so it is taken out of howItem. A pronoun antecedent and
        // the preposition before it lose their wording, and both the item and its entry become
        // class 'd'.
        SetFixed(context, i, "how");
        walk.howItem = 0;
        if (Class(context, i - 2) == 'm')
            Drop(context, i - 2);
        if (Class(context, i - 3) == 'p')
            Drop(context, i - 3);
        SetCodeAt(context, i - 2, rupair::kCodeClass, 'd');
        SetEntryCodeAt(context, last - 1, rupair::kCodeClass, 'd');
    } else if (mark == 'b' && (i == 2 || (i > 2 && Class(context, i - 2) == ','))) {
        // The word at i belongs before the one already pushed. With i = 2, entry 1 takes the code
        // of item 2, then the contents change places, and the earlier word now waits at item 2 for
        // its own push.
        EntryTakesCode(context, last, i);
        SwapItemContents(context, i - 1, i);
    } else if (i > 2 && Class(context, i - 1) == ',' && Class(context, i - 2) == 'm' &&
               C(context, i - 2, 8) == 't') {
        Drop(context, i - 2);
        SetEntryCodeAt(context, last - 1, rupair::kCodeClass, 'm');
        SetEntryCodeAt(context, last - 1, 5, 'w');
        SetCodeAt(context, i, 9, ',');
        // Shared by the cases that leave the antecedent without wording: its preposition would
        // then have no object. Position 3 of the entry is cleared along with it.
        const auto dropPreposition = [&] {
            if (i > 3 && Class(context, i - 3) == 'p') {
                Drop(context, i - 3);
                SetEntryCodeAt(context, last - 1, 3, '0');
            }
        };
        if (mark == H(platform::oem866("к")[0])) {
            dropPreposition();
            SetFixed(context, i, "how");
            walk.howItem = 0;
        }
        if (mark == H(platform::oem866("й")[0])) {
            dropPreposition();
            SetCodeAt(context, i, rupair::ru::noun::kEnglishNumber, 's');
            SetFixed(context, i, "that");
        }
        if (Class(context, i) == H(platform::oem866("ч")[0])) {
            // The word may have been left in whatItem earlier in this same call; it is taken back
            // because the antecedent is reworded here instead.
            walk.whatItem = 0;
            // Must follow the drop of i - 2 above, which would otherwise replace this wording.
            SetTheOneOrThose(context, i - 2);
        }
    }
}

// Tries the readings in order: a paired conjunction, a contrast after a comma, and last "also". An
// item that fits none keeps its translation and code.
void CoordinatorRule(SynthesisContext &context, SentenceWalk &walk) {
    const int i = walk.position;
    const char kind = C(context, i, 3);
    // A '2' at position 6 marks the second half of a pair found earlier, which must not look for a
    // partner of its own.
    if (OneOf(kind, "gpn") && C(context, i, 6) != '2' &&
        FindPairedConjunction(context, i, kind, &walk.partner) != 0) {
        if (kind == 'g') {
            SetFixed(context, i, "both");
            SetFixed(context, walk.partner, "and");
        } else if (kind == 'n') {
            SetFixed(context, i, "neither");
            SetFixed(context, walk.partner, "nor");
        } else {
            // Only the first half is reworded for kind 'p'; the partner keeps its translation and
            // just receives its '2' below.
            SetFixed(context, i, "either");
        }
        SetCodeAt(context, i, 6, '1');
        SetCodeAt(context, walk.partner, 6, '2');
        return;
    }
    if (kind == 'b' && Class(context, i - 1) == ',' &&
        FindContrastPair(context, i, &walk.partner) != 0) {
        SetFixed(context, i, "but");
        return;
    }
    if (kind != 'g')
        return;
    const char before = Class(context, i - 1);
    const char after = Class(context, i + 1);
    // The word joins nothing when a verb follows before any group is open, or when a verb,
    // question word or 'j' word stands before a noun, pronoun or adjective.
    const bool also =
        (context.verbGroupMarkCount == 0 &&
         (IsVerbClass(after) || after == H(platform::oem866("ч")[0]))) ||
        (IsVerbClass(before) && OneOf(after, "nma")) ||
        ((before == H(platform::oem866("ч")[0]) || before == 'j') && OneOf(after, "nma"));
    if (also) {
        SetFixed(context, i, "also");
        // As class 'd' with '0' at position 3 the word is an adverb that AdverbRule does not
        // consider for a predicate.
        SetCodeAt(context, i, rupair::kCodeClass, 'd');
        SetCodeAt(context, i, 3, '0');
        SetCodeAt(context, i, 5, '0');
    }
}

// Tests the predicate readings first, since they add a form of "be" and return early. An adverb
// that passes through them may become a comparative or merge into the next adjective, and is then
// pushed as usual.
void AdverbRule(SynthesisContext &context, SentenceWalk &walk) {
    const int i = walk.position;
    const int count = context.itemCount;
    const int last = context.orderLength;
    const char p3 = C(context, i, 3);
    if (p3 != '0' && p3 != H(platform::oem866("щ")[0]) && p3 != H(platform::oem866("ж")[0])) {
        // Applies when the last entry stands alone, either first in the order or right after a 'c'
        // or 'j' entry, and punctuation follows the adverb.
        if ((last == 1 ||
             (last > 1 && OneOf(EntryCodeAt(context, last - 1, rupair::kCodeClass), "cj"))) &&
            CodeLettersAgree('2', '0', EntryCodeAt(context, last, rupair::ru::kCase),
                             EntryCodeAt(context, last, rupair::ru::kGender), 2) != 0 &&
            C(context, i, 6) == '2' && OneOf(Class(context, i + 1), ",:;.")) {
            PushPredicativeAdverb(context, &walk.position);
            return;
        }
        const char before = Class(context, i - 1);
        const char twoBefore = Class(context, i - 2);
        // The adverb is the predicate only if no verb stands within two items on either side and
        // no pronoun with feature '1' stands in the two before. A 'c' at position 7 lifts the
        // pronoun bar for the nearest item only. The limits i < 2 and i < 3 let the tests pass at
        // the sentence start.
        const bool predicate =
            (i < 2 || (!IsVerbClass(before) &&
                       (before != 'm' || C(context, i - 1, rupair::kCodeFeature) != '1' ||
                        C(context, i, 7) == 'c'))) &&
            (i < 3 || (!IsVerbClass(twoBefore) &&
                       (twoBefore != 'm' || C(context, i - 2, rupair::kCodeFeature) != '1'))) &&
            !IsVerbClass(Class(context, i + 2)) &&
            !(OneOf(Class(context, i + 1), "mn") &&
              OneOf(C(context, i + 1, rupair::kCodeFeature), "1v") && before == 'c' &&
              C(context, i - 1, 7) == H(platform::oem866("ь")[0])) &&
            !IsVerbClass(Class(context, i + 1)) && ClauseTest(context, i) &&
            (p3 != H(platform::oem866("н")[0]) ||
             (EntryCodeAt(context, last - 1, rupair::kCodeClass) == 'p' &&
              EntryCodeAt(context, last - 1, 3) == 'y'));
        if (predicate) {
            InsertBeBeforePredicativeAdverb(context, &walk.position);
            // Item i is read afresh, as the insertion can change what it holds. If it is now the
            // verb and an adverb precedes it, the verb has to move in front of that adverb.
            if (Class(context, i) == H(platform::oem866("э")[0]) && i > 1 &&
                Class(context, i - 1) == 'd' && C(context, i - 1, 3) != '0') {
                // The entry of the earlier adverb becomes the verb's, and so it is marked before
                // anything else is pushed. After the exchange the adverb sits at i and follows as
                // a new entry. In the other branch the verb is pushed first and then marked.
                EntryTakesCode(context, context.orderLength, i);
                MarkVerbGroup(context);
                SwapItemContents(context, i - 1, i);
                Push(context, i);
            } else {
                Push(context, i);
                MarkVerbGroup(context);
            }
            Next(walk);
            return;
        }
    }
    if (C(context, i, 6) == '2' && Class(context, i - 1) == 'd' &&
        C(context, i - 1, rupair::kCodeFeature) == H(platform::oem866("щ")[0])) {
        // The comparative adverb pushed last goes; with nothing pushed in
        // this sentence no item is dropped.
        if (last >= 1)
            Drop(context, context.orderItems[static_cast<std::size_t>(last)]);
        // The separate comparative word is gone, so "more" is attached to the adverb's own groups.
        FilterGroupsByMarker(context, 0, '$', i);
        FilterGroupsByMarker(context, 0, '?', i);
        FilterGroupsByMarker(context, 0, H(platform::oem866("ч")[0]), i);
        char more[] = "more";
        AppendWordToGroups(context, i, more, kFixedParadigm, 0);
    }
    // The limit keeps i + 2 inside the sentence: with 10 items, i is at most 8.
    if (C(context, i, 4) == 'x' && i < count - 1) {
        const char after = Class(context, i + 1);
        const bool adjectiveNext = after == 'a' && C(context, i + 1, 4) != 't' &&
                                   C(context, i + 1, 5) != H(platform::oem866("п")[0]) &&
                                   C(context, i + 1, 5) != 'h';
        const char third = Class(context, i + 2);
        // An adjective may stand one place further on. After an 'e' item a noun will do as well,
        // but in both cases it must agree with '2', '0'.
        const bool adjectiveAfter = (after == 'e' ? OneOf(third, "na") : third == 'a') &&
                                    Agree(context, '2', '0', i + 2, 2);
        if (adjectiveNext || adjectiveAfter) {
            FilterGroupsByMarker(context, 1, '?', i);
            SetCodeAt(context, i, 3, '0');
            SetCodeAt(context, i, 6, '0');
            // The adverb's text goes in front of the next item's. The emptied item is still pushed
            // below, so the order keeps an entry for it.
            MergeTextIntoNext(context, i);
        }
    }
    Push(context, i);
    Next(walk);
}

// Returns false once MakeBePredicate has handled the item, and true when the item is no predicate.
// On true nothing has been pushed and the walk has not moved, but two following items may have
// been exchanged.
bool PredicativeRule(SynthesisContext &context, SentenceWalk &walk) {
    const int i = walk.position;
    if (ClauseTest(context, i)) {
        // One adverb or particle after the word is skipped, so j is the first item that can decide
        // the reading.
        const int j = OneOf(Class(context, i + 1), "dt") ? i + 2 : i + 1;
        if (Class(context, j) == 'm' && Class(context, j + 1) == 'i' &&
            C(context, j + 1, 6) == '4' && Agree(context, '4', '0', j, 4))
            SwapItemContents(context, i + 1, i + 2);
        // Read after the exchange: with a pronoun at i + 1 and its infinitive at i + 2, j now
        // holds the infinitive.
        const char jClass = Class(context, j);
        // An infinitive after a word with 'x', 'w', 'l' or 'i' at position 10 needs no further
        // test and goes straight to the predicate.
        if (jClass != 'i' || !IsCodeXwli(context, i)) {
            if (IsVerbClass(jClass) || jClass == H(platform::oem866("г")[0]))
                return true;
            const bool start = i == context.sentenceStart;
            // The other branch is left for a word that starts the sentence or follows a comma and
            // has a comma after it. It is a predicate only if position 10 is not '0' and a
            // question word or 'j' word follows that comma.
            if (((i < 2 || Class(context, i - 1) != ',') && !start) || jClass != ',') {
                const char *required = nullptr;
                // Stays null when the neighbours raise no objection; the word then becomes a
                // predicate without a test of the next item.
                if (start) {
                    required = "na";
                } else {
                    const char before = Class(context, i - 1);
                    if (jClass == 'c' && (Class(context, j + 1) == 'd' ||
                                          (Class(context, j + 1) == 'v' &&
                                           C(context, j + 1, 4) != H(platform::oem866("ф")[0]))))
                        return true;
                    if (i > 2 && before == 'c' && Class(context, i - 2) == 'd')
                        return true;
                    if (jClass == 'i' && !IsCodeXwli(context, i))
                        return true;
                    if (before == 'c' && C(context, i - 1, 7) == H(platform::oem866("ь")[0])) {
                        required = "na";
                    } else {
                        if ((before == ',' && OneOf(Class(context, i + 1), "se")) ||
                            before == 'p' ||
                            (i > 2 && before == 't' && C(context, i, 22) == 'c' &&
                             Class(context, i - 2) == 'c'))
                            return true;
                    }
                }
                // At the sentence start, or after a conjunction with the soft sign at position 7,
                // a noun or adjective must follow directly, with 'n' at position 3 and agreeing
                // with '1', '0' in row 1.
                if (required != nullptr &&
                    !(OneOf(Class(context, i + 1), required) && C(context, i + 1, 3) == 'n' &&
                      Agree(context, '1', '0', i + 1, 1)))
                    return true;
            } else if (C(context, i, 10) == '0' ||
                       !(Class(context, j + 1) == H(platform::oem866("ч")[0]) ||
                         Class(context, j + 1) == 'j')) {
                return true;
            }
        }
    } else if (!(i > 2 && Class(context, i - 1) == 'c' && Class(context, i - 2) == 'v' &&
                 C(context, i - 2, 4) == H(platform::oem866("ф")[0]) &&
                 C(context, i - 2, 3) == 'n')) {
        return true;
    }
    // Reached when every objection above has failed. Continuation and position are passed by
    // address, so the caller must read both again.
    MakeBePredicate(context, &walk.continuation, &walk.position);
    return false;
}

} // namespace regenmod
