// Class rules of the ordered walk.
#include "walk_class_rules.h"

#include "agreement_tables.h"
#include "item_services.h"
#include "module_tables.h"
#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "synthesis_prepass.h"
#include "work_area.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace regenmod {

namespace {

// Rewrites texts, translations and code positions of work-area items around the one the ordered
// walk stands on, and puts some of them on the order list. Two index spaces run side by side:
// items of the work area and entries of the order list, where entry orderLength is the latest one
// pushed. Handlers often change an item before its push, so that the pushed code carries the
// change, and patch the entry where it already exists. Those that take a pointer to the position
// may move it, so the walk goes on from the value they leave. Verb handlers follow a push with
// MarkVerbGroup, and HandleInfinitive later reads those marks to find the verb an infinitive
// belongs to.
constexpr int kCodePositions = 30;
// Added to the verb bound, this gives the paradigm of "be". The places that insert "be" and the
// test in TakeBeing must use the same sum, or an inserted "be" is no longer recognised.
constexpr std::int16_t kBeOffset = 70;

std::int16_t N17() {
    return Tables().flex.Bound(17);
}

// A zero character is turned away before the loop, so an unset position matches no set; strchr
// would have found the terminator and reported a match.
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

// With the defaults the text is a fixed one in form 0. Callers that pass a verb paradigm give the
// form as well; both are narrowed to 16 bits, so larger values must not be passed.
void SetText(SynthesisContext &context, int i, const char *text, int paradigm = kFixedParadigm,
             int form = 0) {
    SetItemTranslation(context, i, static_cast<std::int16_t>(paradigm),
                       static_cast<std::int16_t>(form), text);
}

// Returns a copy, which lets callers build a new text from the old one and hand it to StoreText,
// although that clears the slot before writing.
std::string TextOf(const SynthesisContext &context, int i) {
    if (!IsEditableItem(context, i))
        return {};
    return context.workArea->texts[i].data();
}

// Replaces the item's text; a text that would not fit leaves it as it was.
bool StoreText(SynthesisContext &context, int i, const std::string &text) {
    // The text is refused as a whole and not cut, and the false result lets callers skip the
    // changes that belong to the new text.
    if (!IsEditableItem(context, i) || text.size() > static_cast<std::size_t>(kMaxTextLength))
        return false;
    // std::string::copy writes no terminator, so the slot is zeroed first; this also wipes the
    // tail of a longer old text.
    std::memset(context.workArea->texts[i].data(), 0, kSlotTextSize);
    text.copy(context.workArea->texts[i].data(), kMaxTextLength);
    return true;
}

// prev's text, its last character made a blank, in front of item i's text;
// prev then renders nothing. Nothing when the join would not fit.
void AbsorbPreviousText(SynthesisContext &context, int i) {
    // With "very#" before "good#", the final mark becomes a blank and item i gets "very good#". An
    // empty previous text adds nothing, and item i keeps its own words.
    std::string joined = TextOf(context, i - 1);
    if (!joined.empty())
        joined.back() = ' ';
    joined += TextOf(context, i);
    // The previous item is blanked only after the join is stored; the other way round, a join that
    // is too long would lose its words.
    if (StoreText(context, i, joined))
        StoreText(context, i - 1, "@#");
}

// The last work-area item that the entry covers, or 0 for an entry outside the list.
int OrderItem(const SynthesisContext &context, int entry) {
    if (entry < 0 || entry >= kOrderEntries)
        return 0;
    return context.orderItems[static_cast<std::size_t>(entry)];
}

bool SameCapitalMark(const SynthesisContext &context, int a, int b) {
    return CodeAt(context, a, rupair::kCodeCaseMark) == CodeAt(context, b, rupair::kCodeCaseMark);
}

} // namespace

// Positions count from 0 while byte 0 of a code is unused, hence the 1 + pos. Entry 0 can be read,
// which callers rely on when they look one entry before the first; SetEntryCodeAt refuses to write
// it.
char EntryCodeAt(const SynthesisContext &context, int entry, int pos) {
    if (entry < 0 || entry >= kOrderEntries || pos < 0 || pos >= kCodePositions)
        return ' ';
    return context.orderCodes[static_cast<std::size_t>(entry)][static_cast<std::size_t>(1 + pos)];
}

void SetEntryCodeAt(SynthesisContext &context, int entry, int pos, char c) {
    if (entry < 1 || entry >= kOrderEntries || pos < 0 || pos >= kCodePositions)
        return;
    context.orderCodes[static_cast<std::size_t>(entry)][static_cast<std::size_t>(1 + pos)] = c;
}

void SetAny(SynthesisContext &context, int i) {
    SetText(context, i, "any");
}

// The class of the item two places back chooses the word. With "anything" the latest entry is also
// turned into class 'd' and its position 5 cleared, so it must still be the entry meant when this
// runs.
void SetAnythingOrSomething(SynthesisContext &context, int i) {
    if (CodeAt(context, i - 2, rupair::kCodeClass) == 'c') {
        SetText(context, i, "anything");
        SetEntryCodeAt(context, context.orderLength, rupair::kCodeClass, 'd');
        SetEntryCodeAt(context, context.orderLength, 5, '0');
    } else {
        SetText(context, i, "something");
    }
}

void SetAnybodyOrSomebody(SynthesisContext &context, int i) {
    if (CodeAt(context, i - 2, rupair::kCodeClass) == 'c') {
        SetText(context, i, "anybody");
        SetEntryCodeAt(context, context.orderLength, rupair::kCodeClass, 'd');
        SetEntryCodeAt(context, context.orderLength, 5, '0');
    } else {
        SetText(context, i, "somebody");
    }
}

// Turns item i into "be" plus a fixed word, empties the two items before it, and takes over the
// tense of a preceding verb entry of kind 'b', which is then emptied too so that "be" is not said
// twice.
void SetNobodyOrNothing(SynthesisContext &context, int i) {
    if (!IsEditableItem(context, i))
        return;
    // Read now because the loop below overwrites positions 0..25, and this letter decides between
    // the two words.
    const char p4 = CodeAt(context, i, 4);
    // Pair 1 holds "be" in form 2 and pair 2 the fixed word. The tense step further down changes
    // the form of pair 1 only.
    SetText(context, i, "", N17() + kBeOffset, 2);
    PairTriple &second = context.workArea->pairs[i][2];
    second.paradigm = kFixedParadigm;
    second.form = 0;
    StoreText(context, i, p4 == 'p' ? "&nobody#" : "&nothing#");
    // The pieces add up to 1 + 4 + 1 + 1 + 18 + 1 = 26 characters, the number the loop copies. The
    // 'r' lands on position 2, the '3' on position 6 and the zeros on 7..24; positions 26..29 keep
    // their old values.
    const std::string code = std::string(1, H(platform::oem866("э")[0])) + "0r00" +
                             std::string(1, H(platform::oem866("м")[0])) + "3" +
                             std::string(18, '0') + std::string(1, H(platform::oem866("э")[0]));
    for (int pos = 0; pos < 26; ++pos)
        SetCodeAt(context, i, pos, code[static_cast<std::size_t>(pos)]);

    const int prev = i - 1;
    SetCodeAt(context, prev, rupair::kCodeClass, 'd');
    SetCodeAt(context, prev, 3, '0');
    SetCodeAt(context, prev, 5, '0');
    SetCodeAt(context, prev, 7, '0');
    SetText(context, prev, "");
    const int last = context.orderLength;
    SetEntryCodeAt(context, last, 5, '0');
    SetText(context, i - 2, "");

    // The entry before the latest one. The test verb >= 1 keeps a list with a single entry from
    // reaching entry 0.
    const int verb = last - 1;
    if (verb >= 1 && EntryCodeAt(context, verb, rupair::kCodeClass) == 'v' &&
        EntryCodeAt(context, verb, rupair::ru::verb::kVerbGroupKind) == 'b') {
        if (EntryCodeAt(context, verb, rupair::ru::verb::kTense) == 'r') {
            // Tense 'r' becomes a future: "&nobody#" turns into "will &nobody#", pair 1 takes form
            // 1 and the tense becomes 'f'. If the longer text does not fit, form and tense stay as
            // they were, so they still match the text. Any other tense gives form 4 and 'p'.
            if (StoreText(context, i, "will " + TextOf(context, i))) {
                context.workArea->pairs[i][1].form = 1;
                SetCodeAt(context, i, rupair::ru::verb::kTense, 'f');
            }
        } else {
            context.workArea->pairs[i][1].form = 4;
            SetCodeAt(context, i, rupair::ru::verb::kTense, 'p');
        }
        SetEntryCodeAt(context, verb, rupair::kCodeClass, 'd');
        SetEntryCodeAt(context, verb, rupair::ru::adverb::kPredicate, '0');
        SetEntryCodeAt(context, verb, rupair::ru::adverb::kGroupParticle, '0');
        SetText(context, OrderItem(context, verb), "");
    }
}

// The item keeps its text when a class 'p' item with its own letter at position 7 stands before
// it, unless the item itself is of class 'a'.
void SetWhat(SynthesisContext &context, int i) {
    if (i > 1 && CodeAt(context, i - 1, rupair::kCodeClass) == 'p' &&
        CodeAt(context, i - 1, 7) == H(platform::oem866("л")[0]) &&
        CodeAt(context, i, rupair::kCodeClass) != 'a')
        return;
    SetText(context, i, "what");
}

// Item i + 1 is emptied in every case; item i + 2 then decides what i becomes. If that item has
// 'p' at position 4, its position 3 chooses between "those" for 'p' and "the one" for anything
// else.
void SetTheOneOrThose(SynthesisContext &context, int i) {
    SetText(context, i + 1, "");
    const int after = i + 2;
    if (CodeAt(context, after, rupair::kCodeFeature) == 'v' ||
        CodeAt(context, after, rupair::kCodeClass) == H(platform::oem866("ч")[0])) {
        SetText(context, i, "");
        // The class 'p' item before has lost what it introduced, so its text goes as well, and the
        // entry two before the latest has its position 3 cleared.
        if (i > 3 && CodeAt(context, i - 1, rupair::kCodeClass) == 'p') {
            SetText(context, i - 1, "");
            SetEntryCodeAt(context, context.orderLength - 2, 3, '0');
        }
    } else if (CodeAt(context, after, 4) == 'p') {
        SetText(context, i, CodeAt(context, after, 3) == 'p' ? "those" : "the one");
    } else {
        SetText(context, i, "");
    }
}

void DropItemFirstWord(SynthesisContext &context, int i) {
    RemoveFirstWordOfItem(context, i);
}

// Puts "be" in front of the item and recodes it as a verb. The position in y is not moved, but
// after the last step the predicate may stand one item earlier, its contents swapped with an
// adverb.
void MakeBePredicate(SynthesisContext &context, std::int32_t *newClauseFlag, std::int16_t *y) {
    if (y == nullptr || !IsEditableItem(context, *y))
        return;
    const int i = *y;
    const int prev = i - 1;
    if (i > 1 && CodeAt(context, prev, 5) == 'u') {
        if (StoreText(context, i, "no " + TextOf(context, i)))
            StoreText(context, prev, "@#");
    }
    // The selection by paradigm is a fallback, used when the filter on '$' returns 0.
    if (FilterGroupsByMarker(context, 0, '$', i) == 0)
        SelectVariantsByParadigm(context, i, 31000, 32001, ' ');
    // The preceding word is absorbed before "be" is added, so "be" ends up in front of both words
    // and not between them.
    if (CodeAt(context, prev, rupair::kCodeClass) == 'd' && CodeAt(context, prev, 4) == 'x') {
        FilterGroupsByMarker(context, 1, '?', prev);
        AbsorbPreviousText(context, i);
    }
    FilterGroupsByMarker(context, 0, '?', i);
    FilterGroupsByMarker(context, 0, H(platform::oem866("ч")[0]), i);
    const auto be = static_cast<std::int16_t>(N17() + kBeOffset);
    if (CodeAt(context, prev, rupair::kCodeClass) == 'c' &&
        CodeAt(context, prev, 7) == H(platform::oem866("ь")[0])) {
        if (CodeAt(context, 1, 22) == 'c') {
            char empty[] = "";
            AppendWordToGroups(context, i, empty, be, 2);
        } else {
            PrependWord(context, i, "", be, 2);
        }
        // Clearing position 10 here means that the test below finds '0', so an item that came
        // through this branch gets class 'v'.
        SetCodeAt(context, i, 7, H(platform::oem866("э")[0]));
        SetCodeAt(context, i, 10, '0');
    } else {
        PrependWord(context, i, "", be, 2);
    }
    if (OneOf(CodeAt(context, i, 10), "0z")) {
        SetCodeAt(context, i, rupair::kCodeClass, 'v');
    } else {
        SetCodeAt(context, i, rupair::kCodeClass, H(platform::oem866("э")[0]));
        SetCodeAt(context, i, 5, H(platform::oem866("г")[0]));
    }
    SetCodeAt(context, i, 4, H(platform::oem866("ф")[0]));
    if (newClauseFlag != nullptr)
        *newClauseFlag = 1;
    // The code of item i goes into the latest entry before the swap; afterwards item i would hold
    // the adverb's code, and the entry would be given that instead.
    if (i > 1 && IsMarkedAdverb(context, prev)) {
        for (int pos = 0; pos < kCodePositions; ++pos)
            SetEntryCodeAt(context, context.orderLength, pos, CodeAt(context, i, pos));
        SwapItemContents(context, prev, i);
    }
}

void InsertBeBeforePredicativeAdverb(SynthesisContext &context, std::int16_t *y) {
    if (y == nullptr || !IsEditableItem(context, *y))
        return;
    const int i = *y;
    FilterGroupsByMarker(context, 0, '$', i);
    FilterGroupsByMarker(context, 1, H(platform::oem866("ч")[0]), i);
    PrependWord(context, i, "", static_cast<std::int16_t>(N17() + kBeOffset), 2);
    // The letter of position 3 is kept because it moves to position 5 and also decides whether the
    // four government positions are filled in.
    const char oldP3 = CodeAt(context, i, 3);
    SetCodeAt(context, i, rupair::kCodeClass, H(platform::oem866("э")[0]));
    SetCodeAt(context, i, 5, oldP3);
    SetCodeAt(context, i, rupair::ru::verb::kTense, 'r');
    if (oldP3 == H(platform::oem866("д")[0]) || oldP3 == H(platform::oem866("ч")[0]) ||
        oldP3 == H(platform::oem866("л")[0])) {
        SetCodeAt(context, i, rupair::ru::verb::kGovernedCase, 'k');
        SetCodeAt(context, i, rupair::ru::verb::kObjectPreposition, H(platform::oem866("щ")[0]));
        SetCodeAt(context, i, rupair::ru::verb::kPreposition, H(platform::oem866("л")[0]));
        SetCodeAt(context, i, rupair::ru::verb::kPrepositionEnglish, H(platform::oem866("п")[0]));
    }
    // Position 3 may be cleared only here, after its letter has been copied to position 5.
    if (CodeAt(context, i, rupair::kCodeFeature) == 'x')
        SetCodeAt(context, i, 3, '0');
}

// "Be" and the new code must be in place before the push, which is handed the item's code. The
// walk is then moved past the item.
void PushPredicativeAdverb(SynthesisContext &context, std::int16_t *y) {
    if (y == nullptr || !IsEditableItem(context, *y))
        return;
    InsertBeBeforePredicativeAdverb(context, y);
    PushOrderedItem(context, *y, context.workArea->codes[static_cast<std::size_t>(*y)].data());
    MarkVerbGroup(context);
    ++*y;
}

// Governed case '4' becomes '2' when the negation position is marked; other cases stay.
void FixCaseOfG(SynthesisContext &context, std::int16_t *y) {
    if (y == nullptr)
        return;
    if (CodeAt(context, *y, rupair::ru::verb::kNegation) == H(platform::oem866("я")[0]) &&
        CodeAt(context, *y, rupair::ru::verb::kGovernedCase) == '4')
        SetCodeAt(context, *y, rupair::ru::verb::kGovernedCase, '2');
}

// Looks ahead from item i for the second half of a paired conjunction and returns 1 when the items
// after both halves are of matching kinds. jOut receives the place where the search stopped, also
// when the result is 0.
int FindPairedConjunction(SynthesisContext &context, int i, char letter, std::int16_t *jOut) {
    const int count = context.itemCount;
    const int reference = i + 1;
    // The attributive letter takes precedence over the class, so the tests below treat such an
    // item like a noun.
    const char kind =
        CodeAt(context, reference, rupair::ru::kAttributive) == H(platform::oem866("б")[0])
            ? H(platform::oem866("б")[0])
            : CodeAt(context, reference, rupair::kCodeClass);
    int j = i + 1;
    int open = 0;
    bool found = false;
    bool ended = false;
    // At most the items i + 1 .. i + 7 are tried. The bound j < count leaves at least one item
    // after a conjunction that is found, and that item is needed for the comparison.
    while (j < count && j < i + 8) {
        if (CodeAt(context, j, rupair::kCodeClass) == 'c' &&
            CodeAt(context, j, rupair::ru::conjunction::kPairing) == letter) {
            found = true;
            break;
        }
        const char passed = CodeAt(context, j, rupair::kCodeClass);
        ++j;
        if (passed == '(') {
            ++open;
        } else if (passed == ')') {
            // A closing bracket without an opening one seen since item i means the search is
            // leaving the bracket that i stands in.
            if (open == 0) {
                ended = true;
                break;
            }
            --open;
        } else if (passed == ',') {
            // j has already moved on, so this looks at the item after the comma: a comma directly
            // before the wanted conjunction does not end the search.
            if (!(CodeAt(context, j, rupair::kCodeClass) == 'c' &&
                  CodeAt(context, j, rupair::ru::conjunction::kPairing) == letter)) {
                ended = true;
                break;
            }
        }
    }
    if (jOut != nullptr)
        *jOut = static_cast<std::int16_t>(j);
    // A search that a bracket or a comma ended found no second conjunction.
    if (!found || ended || open > 0 || (j > i + 4 && (letter == 'g' || letter == 'p')))
        return 0;
    // The pair is judged by the item after each half. Letters 'g' and 'p' got here only with the
    // second half within four items: for i = 3 it may stand at 7 but not at 8, while other letters
    // reach 10.
    const int s = j + 1;
    const char sClass = CodeAt(context, s, rupair::kCodeClass);
    const bool sNounLike = sClass == 'n' || CodeAt(context, s, rupair::ru::kAttributive) ==
                                                H(platform::oem866("б")[0]);
    const bool shareRow = ShareCaseRow(CodeAt(context, reference, rupair::kCodeFeature),
                                       CodeAt(context, s, rupair::kCodeFeature)) != 0;
    if ((kind == H(platform::oem866("б")[0]) || kind == 'n') && sNounLike && shareRow)
        return SameCapitalMark(context, reference, s) ? 1 : 0;
    // Equal classes are enough here, without a shared case row; the tests before and after this
    // one need the row because they accept unequal classes.
    if (sClass == kind)
        return SameCapitalMark(context, reference, s) ? 1 : 0;
    if (letter == 'n' && (kind == H(platform::oem866("б")[0]) || kind == 'n' || kind == 'm') &&
        (sNounLike || sClass == 'm') && shareRow)
        return SameCapitalMark(context, reference, s) ? 1 : 0;
    return 0;
}

// Looks back over the three items before i for a class 't' item with 'u' at position 5, then
// compares what follows it with what follows i. jOut is set in either case.
int FindContrastPair(SynthesisContext &context, int i, std::int16_t *jOut) {
    int j = i - 1;
    while (j > 0 && j > i - 4) {
        if (CodeAt(context, j, rupair::kCodeClass) == 't' && CodeAt(context, j, 5) == 'u')
            break;
        --j;
    }
    if (jOut != nullptr)
        *jOut = static_cast<std::int16_t>(j);
    // Both ways of running out are caught: for i = 10 the items 9, 8 and 7 are tried and j ends at
    // 6; for i = 2 only item 1 is tried and j ends at 0.
    if (j <= 0 || j == i - 4)
        return 0;
    const int after = i + 1;
    const int other = j + 1;
    const char kind =
        (CodeAt(context, after, rupair::kCodeClass) == 'n' ||
         CodeAt(context, after, rupair::ru::kAttributive) == H(platform::oem866("б")[0]))
            ? H(platform::oem866("б")[0])
            : CodeAt(context, after, rupair::kCodeClass);
    const bool parallel =
        (kind == H(platform::oem866("б")[0]) &&
         CodeAt(context, other, rupair::ru::kAttributive) == H(platform::oem866("б")[0])) ||
        kind == CodeAt(context, other, rupair::kCodeClass);
    return parallel &&
                   ShareCaseRow(CodeAt(context, after, rupair::kCodeFeature),
                                CodeAt(context, other, rupair::kCodeFeature)) != 0 &&
                   SameCapitalMark(context, after, other)
               ? 1
               : 0;
}

namespace {

// An index that is no editable slot pushes nothing, so the codes are not read outside the work
// area after a caller has stepped y forward.
void PushItem(SynthesisContext &context, int item) {
    if (IsEditableItem(context, item))
        PushOrderedItem(context, static_cast<std::int16_t>(item),
                        context.workArea->codes[static_cast<std::size_t>(item)].data());
}

// Callers then step y by 2, so that one push at the second infinitive stands for both and the
// conjunction between them.
bool FollowedByInfinitivePair(const SynthesisContext &context, int y) {
    return CodeAt(context, y + 1, rupair::kCodeClass) == 'c' &&
           CodeAt(context, y + 2, rupair::kCodeClass) == 'i';
}

bool NextIsJoinedJ(const SynthesisContext &context, int y) {
    return CodeAt(context, y + 1, rupair::kCodeClass) == 'j' && CodeAt(context, y + 1, 7) == 'b';
}

bool RelativeMark(char c) {
    return c == H(platform::oem866("й")[0]) || c == H(platform::oem866("и")[0]) || c == 'u';
}

// The infinitive takes "being": its first word goes; an empty word of "be"
// becomes the fixed "being", any other verb its present participle.
void TakeBeing(SynthesisContext &context, int y) {
    if (!IsEditableItem(context, y))
        return;
    RemoveFirstWordOfItem(context, y);
    PairTriple &first = context.workArea->pairs[static_cast<std::size_t>(y)][1];
    if (first.paradigm == N17() + kBeOffset) {
        // Pair and text must change together, so the old pair is put back when the longer text
        // does not fit.
        const PairTriple saved = first;
        first.paradigm = kFixedParadigm;
        first.form = 0;
        if (!StoreText(context, y, "being" + TextOf(context, y)))
            first = saved;
    } else {
        ShiftVerbFormCode(context, y, 4);
    }
}

} // namespace

// Decides whether the infinitive opens a clause of its own or hangs on an earlier verb. A clause
// opener gets 'j' at position 1 and a verb-group mark; otherwise the verb's entry gets 'i' at
// position 24. On return y is the item pushed last, not the one after it.
void HandleInfinitive(SynthesisContext &context, std::int16_t *yPointer, std::int16_t *,
                      std::int16_t *, std::int16_t *pendingHow, std::int16_t *pendingWhat,
                      std::int32_t *) {
    if (yPointer == nullptr || !IsEditableItem(context, *yPointer))
        return;
    int y = *yPointer;
    // y may move through a swap or a second infinitive, so each exit below has to write it back.
    auto finish = [&] { *yPointer = static_cast<std::int16_t>(y); };
    // Nothing stands before the first item, so it opens a clause without the tests on the left
    // context.
    if (y == 1) {
        if (NextIsJoinedJ(context, y)) {
            SwapItemContents(context, y, y + 1);
            ++y;
        } else if (FollowedByInfinitivePair(context, y)) {
            y += 2;
        }
        SetCodeAt(context, y, 1, 'j');
        PushItem(context, y);
        MarkVerbGroup(context);
        finish();
        return;
    }
    // j walks left to the word that introduces the infinitive, over at most two items of class 'd'
    // or 't': with y = 7 and such items at 6 and 5 it ends at 4.
    int j = y - 1;
    if (OneOf(CodeAt(context, j, rupair::kCodeClass), "dt"))
        --j;
    if (j > 1 && CodeAt(context, j - 1, rupair::kCodeClass) == 'j' &&
        RelativeMark(CodeAt(context, j - 1, 7)) && CodeAt(context, j, rupair::kCodeClass) == 'm' &&
        CodeAt(context, j, rupair::kCodeFeature) == '3') {
        // The class 'm' item between the introducing word and the infinitive is emptied and turned
        // into a 'd', and j moves on to the introducing word itself.
        SetText(context, j, "");
        SetCodeAt(context, j, rupair::kCodeClass, 'd');
        --j;
        SetCodeAt(context, j, 1, '0');
    }
    if (OneOf(CodeAt(context, j, rupair::kCodeClass), "dt"))
        --j;
    const char relative = CodeAt(context, j, rupair::kCodeClass);
    bool closeAsClause = false;
    if (j > 0 && (relative == 'j' || relative == H(platform::oem866("ч")[0]))) {
        const char mark = CodeAt(context, j, 7);
        bool being = false;
        if (relative == 'j' && mark == H(platform::oem866("к")[0])) {
            SetText(context, j, "how");
            if (pendingHow != nullptr)
                *pendingHow = 0;
        } else if (relative == 'j' && RelativeMark(mark)) {
            SetText(context, j, "");
            // In a run such as 'p' at 2, 'm' at 3, ',' at 4 and 'j' at 5, the comma's text goes
            // and is remembered at position 9 of the 'j' item. The infinitive then takes "being".
            if (j > 3 && mark == H(platform::oem866("й")[0]) &&
                CodeAt(context, j - 1, rupair::kCodeClass) == ',' &&
                CodeAt(context, j - 2, rupair::kCodeClass) == 'm' &&
                CodeAt(context, j - 2, 8) == 't' &&
                CodeAt(context, j - 3, rupair::kCodeClass) == 'p') {
                SetText(context, j - 1, "");
                SetCodeAt(context, j, 9, ',');
                being = true;
            }
        } else if (relative == 'j' && mark == 'i') {
            being = true;
        } else if (relative == H(platform::oem866("ч")[0])) {
            // After a comma that follows an item of the tested class the text stays, and so does
            // the pending "what"; otherwise the word is written here and the pending one is
            // settled.
            if (!(j > 2 && CodeAt(context, j - 1, rupair::kCodeClass) == ',' &&
                  CodeAt(context, j - 2, rupair::kCodeClass) == H(platform::oem866("э")[0]))) {
                SetText(context, j, "what");
                if (pendingWhat != nullptr)
                    *pendingWhat = 0;
            }
        }
        // Must come before y steps on to a second infinitive, since the first one is to be
        // changed.
        if (being)
            TakeBeing(context, y);
        // Takes back one entry for each item from j to y - 1, so that the coming push covers them:
        // with y = 7, j = 5 and orderLength 6 the list shrinks to 4. It does not go below 0.
        context.orderLength = static_cast<std::int16_t>(std::max(0, context.orderLength - (y - j)));
        if (FollowedByInfinitivePair(context, y))
            y += 2;
        closeAsClause = true;
    } else if (NextIsJoinedJ(context, y)) {
        SwapItemContents(context, y, y + 1);
        ++y;
        closeAsClause = true;
    }
    if (closeAsClause) {
        // Set on the item before the push, so that the pushed code has them; the push at the end
        // of this method marks the entry instead.
        SetCodeAt(context, y, 1, 'j');
        SetCodeAt(context, y, 2, ',');
        PushItem(context, y);
        MarkVerbGroup(context);
        finish();
        return;
    }

    const int last = context.orderLength;
    bool own = false;
    const char prev0 = CodeAt(context, y - 1, rupair::kCodeClass);
    // The number of marks is also the index of the latest one. With no mark, or a count beyond the
    // table, verb is 0, an entry that SetEntryCodeAt will not write.
    const int marks = context.verbGroupMarkCount;
    const int verb = marks > 0 && marks < kVerbGroupMarks
                         ? context.verbGroupMarks[static_cast<std::size_t>(marks)]
                         : 0;
    const char v5 = EntryCodeAt(context, verb, rupair::ru::verb::kVerbGroupKind);
    // A conjunction before the infinitive, or a comma with no other comma two items further back,
    // starts a clause of its own. So does a preceding noun entry with one of the letters "ihg" at
    // position 4, even with a 't' entry in between.
    if (prev0 == 'c' ||
        (prev0 == ',' && y > 3 && CodeAt(context, y - 3, rupair::kCodeClass) != ',')) {
        own = true;
    } else if ((EntryCodeAt(context, last, rupair::kCodeClass) == 'n' &&
                OneOf(EntryCodeAt(context, last, 4), "ihg")) ||
               (EntryCodeAt(context, last - 1, rupair::kCodeClass) == 'n' &&
                OneOf(EntryCodeAt(context, last - 1, 4), "ihg") &&
                EntryCodeAt(context, last, rupair::kCodeClass) == 't' &&
                EntryCodeAt(context, last, 5) == 'u')) {
        own = true;
    } else if (marks > 0 &&
               (OneOf(v5, "bm$") || EntryCodeAt(context, verb, 7) == H(platform::oem866("я")[0]) ||
                EntryCodeAt(context, verb, rupair::kCodeClass) == H(platform::oem866("э")[0]) ||
                ((OneOf(v5, "unf") || v5 == H(platform::oem866("я")[0]) ||
                  v5 == H(platform::oem866("э")[0])) &&
                 last - verb < 5 && EntryCodeAt(context, verb, 24) != 'i'))) {
        // The infinitive hangs on the marked verb. Kinds 'b', 'm' and '$' take it at any distance;
        // the weaker kinds only when fewer than 5 entries away and not yet holding an 'i'. With
        // last = 9, a verb at 5 qualifies and one at 4 does not.
        SetEntryCodeAt(context, verb, 24, 'i');
    } else if (CodeAt(context, y + 1, rupair::kCodeClass) == H(platform::oem866("э")[0])) {
        // The verb stands after the infinitive, so the two change places: the verb is pushed and
        // marked first, then its fresh mark is used to give it the 'i'.
        SwapItemContents(context, y, y + 1);
        PushItem(context, y);
        MarkVerbGroup(context);
        ++y;
        const int newMarks = context.verbGroupMarkCount;
        if (newMarks > 0 && newMarks < kVerbGroupMarks)
            SetEntryCodeAt(context, context.verbGroupMarks[static_cast<std::size_t>(newMarks)], 24,
                           'i');
    } else {
        own = true;
    }
    if (FollowedByInfinitivePair(context, y))
        y += 2;
    PushItem(context, y);
    if (own) {
        SetEntryCodeAt(context, context.orderLength, 1, 'j');
        MarkVerbGroup(context);
    }
    finish();
}

// Pushes the verb as a group and leaves y on the item after it, which HandleInfinitive does not
// do.
void PushVerbStep(SynthesisContext &context, std::int16_t *yPointer, std::int32_t *newClauseFlag) {
    if (yPointer == nullptr || !IsEditableItem(context, *yPointer))
        return;
    int y = *yPointer;
    if (NextIsJoinedJ(context, y)) {
        if (y > 2 && CodeAt(context, y - 1, rupair::kCodeClass) == ',' &&
            CodeAt(context, y - 2, rupair::kCodeClass) == 'a' && CodeAt(context, y - 2, 8) == 't') {
            SetText(context, y - 2, "");
            SetText(context, y - 1, "");
        }
        // The joined 'j' item is moved in front of the verb and pushed separately, so it has its
        // own entry and the verb group mark follows the verb's push.
        SwapItemContents(context, y, y + 1);
        PushItem(context, y);
        ++y;
    }
    PushItem(context, y);
    MarkVerbGroup(context);
    ++y;
    // y already points past the verb here, so this concerns the item that follows it.
    if (CodeAt(context, y, rupair::kCodeClass) == H(platform::oem866("г")[0]))
        ResolveGroupMarkers(context, y);
    if (newClauseFlag != nullptr)
        *newClauseFlag = 1;
    *yPointer = static_cast<std::int16_t>(y);
}

// Works on the item before y and the latest entry, which must belong together; y itself is not
// changed. An adjective-like entry left without a noun is recast as class 'm', or an item with 't'
// at position 10 becomes a reflexive word or nothing.
void ResolveClauseTailPronoun(SynthesisContext &context, std::int16_t *yPointer) {
    if (yPointer == nullptr)
        return;
    const int y = *yPointer;
    const int last = context.orderLength;
    const char p5 = EntryCodeAt(context, last, rupair::ru::adjective::kKind);
    if (last > 0 && EntryCodeAt(context, last, rupair::kCodeClass) == 'a' && p5 != 'q' &&
        EntryCodeAt(context, last, 10) != 't' &&
        (EntryCodeAt(context, last, 8) == 't' || OneOf(p5, "hzsr") ||
         p5 == H(platform::oem866("п")[0]) || p5 == H(platform::oem866("я")[0]) ||
         EntryCodeAt(context, last, 4) == 't')) {
        SetEntryCodeAt(context, last, rupair::kCodeClass, 'm');
        // Without a class 'p' item before it the case is replaced and the gender set to 'm'. This
        // has to precede the reading of p3, which then picks the variants and the pronoun form.
        if (!(y > 2 && CodeAt(context, y - 2, rupair::kCodeClass) == 'p') &&
            EntryCodeAt(context, last, rupair::ru::noun::kCase) == H(platform::oem866("и")[0])) {
            SetEntryCodeAt(context, last, rupair::ru::noun::kCase, 'v');
            SetEntryCodeAt(context, last, rupair::ru::noun::kGender, 'm');
        }
        SetEntryCodeAt(context, last, rupair::ru::noun::kArticle, 't');
        if (EntryCodeAt(context, last, rupair::ru::noun::kKind) == 's')
            SetEntryCodeAt(context, last, rupair::ru::noun::kKind, '0');
        const int item = y - 1;
        FilterGroupsByMarker(context, 0, H(platform::oem866("т")[0]), item);
        const char p3 = EntryCodeAt(context, last, rupair::ru::noun::kGender);
        bool flag = false;
        if (p3 == 'p') {
            FilterGroupsByMarker(context, 1, H(platform::oem866("м")[0]), item);
        } else {
            FilterGroupsByMarker(context, 0, H(platform::oem866("м")[0]), item);
            flag = EntryCodeAt(context, last, rupair::ru::noun::kKind) ==
                       H(platform::oem866("я")[0]) &&
                   p3 != 'n';
        }
        // The '!' variants are filtered with mode 1 only for the one tested kind and a gender that
        // is neither 'p' nor 'n'; a 'p' leaves flag false.
        FilterGroupsByMarker(context, flag ? 1 : 0, '!', item);
        SetPronounFormCode(context, OrderItem(context, last), p3);
        return;
    }
    const int self = y - 1;
    if (last > 0 && CodeAt(context, self, rupair::kCodeClass) == 'a' &&
        CodeAt(context, self, 10) == 't') {
        // A text is chosen only when another item follows; at the end of the items the old text
        // stays, but the entry is still recoded below.
        if (y <= context.itemCount) {
            const int before = last - 1;
            const char *text = "itself";
            if ((CodeAt(context, y, rupair::kCodeClass) == 'p' &&
                 CodeAt(context, y + 1, rupair::kCodeClass) == 'm' &&
                 CodeAt(context, y + 1, 5) == 's') ||
                CodeAt(context, y, rupair::kCodeClass) == 'm' ||
                EntryCodeAt(context, before, rupair::kCodeClass) == 'm' ||
                CodeAt(context, self, 3) == 'p') {
                text = "";
            } else if (CodeAt(context, self, 3) == 'z') {
                if (EntryCodeAt(context, before, 3) == 'p')
                    text = "";
                else if (EntryCodeAt(context, before, 7) == 'p')
                    text = "himself";
            } else if (EntryCodeAt(context, before, 7) == 'p' &&
                       EntryCodeAt(context, before, 3) == 'f') {
                text = "herself";
            } else if (EntryCodeAt(context, before, 7) == 'p' &&
                       EntryCodeAt(context, before, 3) == 'm') {
                text = "himself";
            }
            SetText(context, self, text);
        }
        SetEntryCodeAt(context, last, rupair::kCodeClass, 'd');
        SetEntryCodeAt(context, last, rupair::ru::noun::kGender, '0');
        SetEntryCodeAt(context, last, rupair::ru::noun::kKind, '0');
        SetEntryCodeAt(context, last, 7, '0');
    }
}

} // namespace regenmod
