// The noun-group automaton: node test, actions and the state of one walk.
#include "noun_group_automaton.h"

#include "agreement.h"
#include "automaton.h"
#include "fe_context.h"
#include "group_table.h"
#include "homonyms/homonym_standins.h"
#include "items.h"
#include "noun_group_closing.h"
#include "noun_group_extent.h"
#include "pass_standins.h"
#include "readings.h"

#include <algorithm>
#include <memory>

namespace fexlat {

using presyntax::CodeAt;
using presyntax::Count;
using presyntax::InSet;
using presyntax::IsUnambiguous;
using presyntax::ItemAt;
using presyntax::Term;

namespace {

NounGroupState &State(TranslationContext &context) {
    return context.presyntax.nounGroup;
}

// An index outside the stack answers 0, the same value as an empty entry. Items count from 1, so
// callers can ask for k - 1 or c - 5 without checking the range first.
std::int16_t NounEntry(TranslationContext &context, int k) {
    const NounGroupState &s = State(context);
    if (k < 0 || k >= kNounGroupStackSize)
        return 0;
    return s.nounStack[static_cast<std::size_t>(k)];
}

// The check on noun keeps an empty or missing stack entry from reaching CheckAgreement.
bool Agrees(TranslationContext &context, std::int16_t noun, std::int16_t adjective) {
    return noun > 0 && CheckAgreement(context, noun, 'n', adjective, 'a', 0) != 0;
}

void Advance(std::int16_t &item) {
    ++item;
}

bool IsComma(TranslationContext &context, std::int16_t p) {
    return CodeAt(context, p, 1) == ',';
}

// The special test characters at position 1.
constexpr char kSpecialTests[] = "*&$#^~@%";

// Test '&' and action 5 share the search for the noun on the stack that an adjective agrees
// with; the search answers the stack index found, or -1.
int FindAgreeingNoun(TranslationContext &context, std::int16_t adjective, bool &foundDirectly,
                     bool chooseOnly) {
    // chooseOnly is false for the test and true for action 5. foundDirectly is set only when a
    // noun agrees as it stands, without a step that changes its gender or looks further inside a
    // pattern. The search can change variants even when it is run as a test.
    NounGroupState &s = State(context);
    // When the top is a link above noun, P1 'd' and noun, the search starts at the lower noun.
    // With these four at entries 0 to 3 it starts at entry 0.
    int c = s.nounStackTop;
    foundDirectly = false;
    if (c >= 3 && StackEntryIsNoun(context, c - 3) && StackEntryIsPrepD(context, c - 2) &&
        StackEntryIsNoun(context, c - 1) && StackEntryIsLink(context, c))
        c -= 3;
    // Most rounds move down by two or five entries or return; the guard puts a fixed limit on the
    // rounds as well.
    for (int guard = 0; guard <= kNounGroupStackSize; ++guard) {
        if (c < 0 || !StackEntryIsNoun(context, c))
            return -1;
        if (Agrees(context, NounEntry(context, c), adjective)) {
            foundDirectly = true;
            return c;
        }
        // The pattern is noun, 'd', noun, link, 'd', noun, as in "A de B et de C", with C at entry
        // c, B at c - 3 and A at c - 5. C has already failed to agree, so B and A are what is left
        // to try, and c > 4 keeps c - 5 on the stack.
        if (c > 4 && StackEntryIsNoun(context, c - 5) && StackEntryIsPrepD(context, c - 4) &&
            StackEntryIsNoun(context, c - 3) && StackEntryIsLink(context, c - 2) &&
            StackEntryIsPrepD(context, c - 1)) {
            if (chooseOnly && Agrees(context, NounEntry(context, c - 5), adjective))
                return c - 5;
            const std::int16_t x = NounEntry(context, c - 3);
            const std::int16_t top = NounEntry(context, c);
            // B is tried as it stands unless three things hold together: B agrees with C, B cannot
            // be feminine and the adjective cannot be masculine. Then its gender is neutralized
            // below and the agreement is asked again.
            if (CheckAgreement(context, x, 'n', top, 'n', 0) == 0 ||
                CanBeFeminine(context, x, 'n') != 0 ||
                CanBeMasculine(context, adjective, 'a') != 0) {
                if (Agrees(context, x, adjective))
                    return c - 3;
                c -= 5;
                continue;
            }
            NeutralizeGender(context, x, 'n');
            // When a test succeeds, the selection of variants is left to TestAgreeingNoun, which
            // first reads the gender and number bits of the neutralized noun. In the other cases
            // nobody does it later, so it happens here.
            const bool now = Agrees(context, x, adjective);
            if (!now || chooseOnly)
                SelectVariantsByGenderNumber(context, x, 3, 1);
            if (now)
                return c - 3;
            c -= 5;
            continue;
        }
        // A noun that hangs on another by P1 'd' or 'c' passes the question on to the noun two
        // entries lower.
        if (c > 1 && StackEntryIsNoun(context, c - 2) &&
            (StackEntryIsPrepD(context, c - 1) || StackEntryIsPrepC(context, c - 1))) {
            c -= 2;
            continue;
        }
        // The bottom noun has already failed as it stands. It gets a second try with its gender
        // neutralized, but only if it cannot be feminine and has other entries above it.
        if (c == 0 && s.nounStackTop > 0 && StackEntryIsNoun(context, 0) &&
            CanBeFeminine(context, NounEntry(context, 0), 'n') == 0) {
            NeutralizeGender(context, NounEntry(context, 0), 'n');
            if (Agrees(context, NounEntry(context, 0), adjective)) {
                // Action 5 reads no bits after the search, so the accumulators are restarted and
                // filled here, before the variants are narrowed again.
                if (chooseOnly) {
                    s.genderAccumulator = 3;
                    s.numberAccumulator = 3;
                    GetGenderNumberBits(context, s.genderAccumulator, s.numberAccumulator,
                                        NounEntry(context, 0));
                    SelectVariantsByGenderNumber(context, NounEntry(context, 0), 3, 1);
                }
                return 0;
            }
            return -1;
        }
        if (c > 1 && StackEntryIsLink(context, c - 1) && StackEntryIsNoun(context, c - 2)) {
            c -= 2;
            continue;
        }
        return -1;
    }
    return -1;
}

// The bits of the noun go into fresh accumulators first, and then those of the adjective; the
// second call gives the answer. The accumulators are shared state, so later nodes that use test
// '*' work with what this leaves behind.
int TestAgreeingNoun(TranslationContext &context, std::int16_t item) {
    NounGroupState &s = State(context);
    bool direct = false;
    const int k = FindAgreeingNoun(context, item, direct, false);
    if (k < 0)
        return 0;
    // The bits must be read before SelectVariantsByGenderNumber runs, because a noun that was not
    // found directly may still carry the neutralized gender on which the match rests.
    const std::int16_t noun = NounEntry(context, k);
    s.genderAccumulator = 3;
    s.numberAccumulator = 3;
    GetGenderNumberBits(context, s.genderAccumulator, s.numberAccumulator, noun);
    if (!direct)
        SelectVariantsByGenderNumber(context, noun, 3, 1);
    return GetGenderNumberBits(context, s.genderAccumulator, s.numberAccumulator, item) != 0;
}

// The item needs A3 's'. A quantifier with a t reading is compared as an article even if it also
// has an a reading, and one with neither reading fails.
int TestQuantifierAgreement(TranslationContext &context, std::int16_t item) {
    const std::int16_t q = State(context).groupQuantifierItem;
    if (q <= 0 || ReadingFeatureA3(context, item) != 's')
        return 0;
    if (HasReadingT(context, q) != 0)
        return CheckAgreement(context, q, 't', item, 'a', 0) != 0;
    if (HasReadingA(context, q) == 0)
        return 0;
    return CheckAgreement(context, q, 'a', item, 'a', 0) != 0;
}

bool VerbGoverns(TranslationContext &context, std::int16_t verb, std::int16_t item,
                 unsigned char letter) {
    const Reading reading = letter == 'v' ? Reading::V : Reading::E;
    const unsigned char f10 = ReadingFeature(context, verb, reading, 10);
    const unsigned char f4 = ReadingFeature(context, verb, reading, 4);
    // Two ways lead to true. Feature 10 in the long set is enough when feature 4 is '0'. Otherwise
    // just h, k, x and w remain, and they also need that no head noun agrees with the item and
    // that a following P1 'd' is governed by the verb. So 'b' without a '0' fails.
    if (InSet("bdfhkgmxwp", f10) && f4 == '0')
        return true;
    return InSet("hkxw", f10) && FindAgreeingHeadNoun(context, item, 1) == 0 &&
           (ReadingFeatureP1(context, static_cast<std::int16_t>(item + 1)) != 'd' ||
            GovernsComplement(context, verb, letter, static_cast<std::int16_t>(item + 1), 0) != 0);
}

// Test '#': the adjective governs a complement.
int TestAdjectiveComplement(TranslationContext &context, std::int16_t c) {
    // The tests run from the adjective's own government to its surroundings: the items right after
    // it, the verb before the group, and last a complement behind an insertion between commas.
    // Apart from the refusal just below, the first that holds answers 1.
    const NounGroupState &s = State(context);
    const std::int16_t n = Count(context);
    const auto next = static_cast<std::int16_t>(c + 1);
    const auto after = static_cast<std::int16_t>(c + 2);
    const unsigned char a3 = ReadingFeatureA3(context, c);
    if (s.nounStackTop >= 0 && a3 == 'f' &&
        ReadingFeatureN3(context, NounEntry(context, s.nounStackTop)) == 'q')
        return 0;
    if (GovernsComplement(context, c, 'a', next, 0) != 0 ||
        CheckComplementFrame(context, c, 'a', 0, 0) != 0)
        return 1;
    if ((a3 == 'q' || a3 == 'j' || (next < n && HasReadingA(context, after) != 0)) &&
        ReadingFeatureJ(context, next, 1) == 'e')
        return 1;
    if (a3 != 'q' && ReadingFeatureD1(context, next) == 'm')
        return 1;
    if (a3 != 'q' && ReadingFeatureD1(context, next) == 'n' && next < n &&
        ReadingFeatureJ(context, after, 1) == 'e')
        return 1;
    if (ReadingFeatureC(context, next, 1) == 'c')
        return 1;
    // A start above 1 ensures that there is an item before the group. Its v reading is asked
    // first, then its e reading, and an adjective with A3 '9' skips both.
    const std::int16_t start = s.groupStartItem;
    if (start > 1 && a3 != '9') {
        const auto before = static_cast<std::int16_t>(start - 1);
        if (HasReadingV(context, before) != 0 && VerbGoverns(context, before, c, 'v'))
            return 1;
        if (HasReadingE(context, before) != 0 && VerbGoverns(context, before, c, 'e'))
            return 1;
    }
    if (!IsComma(context, next))
        return 0;
    // The closing comma is looked for at c + 2 to c + 4, and the complement has to stand right
    // behind it. With c = 3 and commas at 4 and 6, item 7 is tested. Sentence punctuation ends the
    // search, and i < n keeps i + 1 within the items.
    for (auto i = static_cast<std::int16_t>(c + 2); i < n && i < c + 5; ++i) {
        if (IsComma(context, i) &&
            GovernsComplement(context, c, 'a', static_cast<std::int16_t>(i + 1), 0) != 0)
            return 1;
        if (InSet(".?!:;", CodeAt(context, i, 1)))
            return 0;
    }
    return 0;
}

// The next noun group counts only if its head is unambiguous, can be feminine and has no code 'o'
// at position 1. The parameter last is filled by the search but not used here.
int TestGroupAfter(TranslationContext &context, std::int16_t c) {
    const NounGroupState &s = State(context);
    std::int16_t last = 0;
    const auto next = static_cast<std::int16_t>(c + 1);
    const std::int16_t head = FindNounGroupExtent(context, next, 0, last);
    if (s.nounStackTop >= 0 && ReadingFeatureN3(context, NounEntry(context, s.nounStackTop)) == '*')
        return 0;
    if (head == 0 || !IsUnambiguous(context, head) || CanBeFeminine(context, head, 0) == 0 ||
        CodeAt(context, head, 1) == 'o')
        return 0;
    return ReadingFeatureT1(context, next) != 'c';
}

// A test is not free of effects: '*' hands the shared accumulators to GetGenderNumberBits, and '&'
// restarts them and may change variants. Trying nodes in another order can therefore change later
// answers.
int SpecialTest(TranslationContext &context, std::int16_t c, unsigned char k) {
    NounGroupState &s = State(context);
    switch (k) {
    case '*':
        return GetGenderNumberBits(context, s.genderAccumulator, s.numberAccumulator, c) != 0;
    case '&':
        return TestAgreeingNoun(context, c);
    case '$':
        return TestQuantifierAgreement(context, c);
    case '#':
        return TestAdjectiveComplement(context, c);
    case '^':
        return TestGroupAfter(context, c);
    case '~':
        return s.nounGroupFlag != 0;
    case '@':
        // A group that starts with T1 'c' fails when the next item has T1 'c' too, even if there
        // is a noun on the stack.
        if (ReadingFeatureT1(context, s.groupStartItem) == 'c' &&
            ReadingFeatureT1(context, static_cast<std::int16_t>(c + 1)) == 'c')
            return 0;
        return s.nounStackTop >= 0;
    case '%':
        return s.nounStackTop > 0 && StackEntryIsLink(context, s.nounStackTop) &&
               StackEntryIsNoun(context, s.nounStackTop - 1);
    default:
        return 0;
    }
}

// The contraction C ("du", "des") split into "of" and an article that renders as nothing.
void SplitContraction(TranslationContext &context, std::int16_t &c) {
    Term *article = ItemAt(context, c);
    if (article == nullptr)
        return;
    // The list needs an object of its own for the second item. It takes ownership only if InsertAt
    // succeeds, so release() comes after the check and a failed insertion leaves the item whole.
    auto copy = std::make_unique<Term>(*article);
    if (context.lexColl->InsertAt(static_cast<std::int16_t>(c - 1), copy.get()) == 0)
        return;
    copy.release();
    // The slot c - 1 makes entries at c or later move up. With the contraction at 4, item 4
    // becomes "of" and item 5 the article; a remembered 4 becomes 5, and c still says 4.
    std::int16_t before = static_cast<std::int16_t>(c - 1);
    ShiftRememberedItems(context, before, '+', false);
    presyntax::WriteCodeTemplate(context, c, "p000d1]00", 20);
    ItemAt(context, c)->SetSingleVariant(feframework::kLiteralParadigm, 0, "of");
    const auto moved = static_cast<std::int16_t>(c + 1);
    presyntax::WriteCodeTemplate(context, moved, "t00na", 20);
    ItemAt(context, moved)->SetSingleVariant(feframework::kLiteralParadigm, 0, "@");
}

// Action 18: the numerals on both sides of a comma or a conjunction become one.
void JoinNumeralPair(TranslationContext &context, std::int16_t &c) {
    // The join needs the remembered numeral exactly two items before C. In all other cases C stays
    // where it is, and action 18 then remembers C itself as the numeral.
    NounGroupState &s = State(context);
    const std::int16_t n = s.groupNumeralItem;
    if (n <= 0 || c != n + 2)
        return;
    const auto link = static_cast<std::int16_t>(c - 1);
    if (!IsComma(context, link) && CodeAt(context, link, 1) != 'c')
        return;
    Term *numeral = ItemAt(context, n);
    Term *between = ItemAt(context, static_cast<std::int16_t>(n + 1));
    Term *second = ItemAt(context, c);
    if (numeral == nullptr || between == nullptr || second == nullptr)
        return;
    // The link's first part is added before the parts of the second numeral, so "two", "or",
    // "three" become "two or three". From the second numeral just the first variant is used, and
    // it goes into all variants of the first.
    if (const feframework::VariantPart *part = between->GetVariantPart(0, 0))
        numeral->AddPartToAllVariants(part->paradigm, part->formCode, part->text, 1);
    if (const feframework::TranslationVariant *v = second->Variant(0))
        for (std::int16_t j = 0; j < v->GetCount(); ++j)
            if (const feframework::VariantPart *part = v->Part(j))
                numeral->AddPartToAllVariants(part->paradigm, part->formCode, part->text, 1);
    // The higher item goes first. Removing the link first would move the second numeral down into
    // its place, and the number kept in c would no longer fit.
    for (std::int16_t removed : {c, link}) {
        context.lexColl->RemoveTerm(removed);
        // ShiftRememberedItems sets its slot to 0 on a removal, so it gets a copy.
        std::int16_t slot = removed;
        ShiftRememberedItems(context, slot, '-', false);
    }
    c = n;
}

// Action 60: back over the adverbs before C, never to the start item or before it.
void StepBackOverAdverbs(TranslationContext &context, std::int16_t &c) {
    NounGroupState &s = State(context);
    const std::int16_t start = s.groupStartItem;
    // The walk never goes back to its start item or before it.
    if (c - 1 <= start)
        return;
    const auto before = static_cast<std::int16_t>(c - 1);
    // A step back is made over a comma, a conjunction or an adverb. The other reason for one is a
    // numeral at C while the noun on top of the stack lies further on.
    const bool separator = IsComma(context, before) || CodeAt(context, before, 1) == 'c' ||
                           HasReadingD(context, before) != 0;
    const bool numeralBehindNoun = HasReadingH(context, c) != 0 && s.nounStackTop >= 0 &&
                                   StackEntryIsNoun(context, s.nounStackTop) &&
                                   NounEntry(context, s.nounStackTop) > c;
    if (!separator && !numeralBehindNoun)
        return;
    // The item that is stepped over will be walked again, so it must leave the adjective stack or
    // it could be pushed twice. For a numeral this is done only when a separator was found.
    if (s.adjectiveStackTop >= 0 &&
        s.adjectiveStack[static_cast<std::size_t>(s.adjectiveStackTop)] == before &&
        (HasReadingH(context, c) == 0 || separator)) {
        s.adjectiveStack[static_cast<std::size_t>(s.adjectiveStackTop)] = 0;
        --s.adjectiveStackTop;
    }
    c = before;
    // With the start at 2, C at 6 and adverbs at 3, 4 and 5, C ends at 3, the first place after
    // the start item.
    while (c - 1 > start && HasReadingD(context, static_cast<std::int16_t>(c - 1)) != 0)
        --c;
}

// Action 99: a group without a noun.
void CloseGroupWithoutNoun(TranslationContext &context, std::int16_t &c) {
    NounGroupState &s = State(context);
    const std::int16_t start = s.groupStartItem;
    const std::int16_t q = s.groupQuantifierItem;
    // A quantifier with at least one item between it and C first gets a group of its own, from the
    // start item to the quantifier.
    if (q > 0 && q + 1 < c)
        AddGroup(context, start, q);
    if (s.nounStackTop >= 0) {
        EndNounGroup(context, c);
        return;
    }
    // C must move beyond the start item, otherwise the loop below would add no group and the walk
    // would stay in place.
    if (c == start)
        Advance(c);
    // Without a noun each item up to C becomes a group of one. The second limit is needed because
    // the step above can take C past the last item.
    for (std::int16_t d = start; d < c && d <= Count(context); ++d) {
        const unsigned char d0 = HasReadingD(context, d) != 0 ? ReadingFeatureD0(context, d) : 0;
        if (d0 == 'f' || d0 == 'e') {
            Term *term = ItemAt(context, d);
            term->SelectVariantsWithParadigm(feframework::kLiteralParadigm);
            term->DropVariantsWithMarker("{\xA2\xA3\xA4");
        }
        AddGroup(context, d, d);
    }
}

// If no noun agrees, the index keeps its earlier value, which is -1 after a reset.
void ChooseHeadForAdjective(TranslationContext &context, std::int16_t c) {
    NounGroupState &s = State(context);
    bool direct = false;
    const int k = FindAgreeingNoun(context, c, direct, true);
    if (k >= 0)
        s.agreeingNounIndex = static_cast<std::int16_t>(k);
}

// The flag is cleared when no adjective is waiting, or when at least three entries are stacked and
// the one below the top is a conjunction.
void ClearFlagAfterChoice(TranslationContext &context) {
    NounGroupState &s = State(context);
    if (s.adjectiveStackTop < 0 ||
        (s.adjectiveStackTop >= 2 &&
         HasReadingC(context,
                     s.adjectiveStack[static_cast<std::size_t>(s.adjectiveStackTop - 1)]) != 0))
        s.nounGroupFlag = 0;
}

} // namespace

// This and the next three functions answer false for an index off the stack or an empty entry,
// which is what lets the pattern tests ask about entries below the bottom.
bool StackEntryIsNoun(TranslationContext &context, int k) {
    const std::int16_t item = NounEntry(context, k);
    return item > 0 && HasReadingN(context, item) != 0;
}
bool StackEntryIsPrepD(TranslationContext &context, int k) {
    const std::int16_t item = NounEntry(context, k);
    return item > 0 && ReadingFeatureP1(context, item) == 'd';
}
bool StackEntryIsPrepC(TranslationContext &context, int k) {
    const std::int16_t item = NounEntry(context, k);
    return item > 0 && ReadingFeatureP1(context, item) == 'c';
}
bool StackEntryIsLink(TranslationContext &context, int k) {
    const std::int16_t item = NounEntry(context, k);
    return item > 0 && (HasReadingC(context, item) != 0 || CodeAt(context, item, 1) == ',');
}

// nounStackTop is the index of the last entry, and -1 means empty. A full stack is left unchanged
// and the answer is false.
bool PushNounStack(TranslationContext &context, std::int16_t item) {
    NounGroupState &s = State(context);
    if (s.nounStackTop + 1 >= kNounGroupStackSize)
        return false;
    s.nounStack[static_cast<std::size_t>(++s.nounStackTop)] = item;
    return true;
}

bool PushAdjectiveStack(TranslationContext &context, std::int16_t item) {
    NounGroupState &s = State(context);
    if (s.adjectiveStackTop + 1 >= kNounGroupStackSize)
        return false;
    s.adjectiveStack[static_cast<std::size_t>(++s.adjectiveStackTop)] = item;
    return true;
}

// An entry of 0 means empty, and the accumulators start at 3, with both bits set. The start item
// and nounGroupFlag are not touched, so WalkNounGroupNetwork can set the start item before it
// calls this.
void ResetNounGroupStack(TranslationContext &context) {
    NounGroupState &s = State(context);
    s.nounStack.fill(0);
    s.nounStackTop = -1;
    s.adjectiveStack.fill(0);
    s.adjectiveStackTop = -1;
    s.genderAccumulator = 3;
    s.numberAccumulator = 3;
    s.agreeingNounIndex = -1;
    s.agreeingNounChosen = 0;
    s.savedAdjectiveItem = 0;
    s.groupArticleItem = 0;
    s.groupPossessiveItem = 0;
    s.groupNumeralItem = 0;
    s.groupQuantifierItem = 0;
}

// The position selects the source: up to 30 the item's code, 31 to 40 the d features from 0, and
// from 41 the e features from 0. So 33 reads d feature 2 and 43 reads e feature 2. Position 0
// passes before the range check, so such a node also holds past the last item.
int TestNounGroupNode(TranslationContext &context, std::int16_t item, int position,
                      unsigned char expected) {
    if (position == 0)
        return 1;
    const std::int16_t n = Count(context);
    if (item < 1 || item > n)
        return 0;
    if (position > 40)
        return ReadingFeatureE(context, item, static_cast<std::int16_t>(position - 41)) == expected;
    if (position >= 31)
        return ReadingFeatureD(context, item, static_cast<std::int16_t>(position - 31)) == expected;
    // On the last item '#', '@' and '%' are not run as tests but compared with the code like
    // ordinary characters. The other special characters are still tested there.
    if (position == 1 && InSet(kSpecialTests, expected) &&
        !((expected == '#' || expected == '@' || expected == '%') && item >= n))
        return SpecialTest(context, item, expected);
    return CodeAt(context, item, position) == expected;
}

// C is the walk's own position. Actions such as 5, 8, 9, 33 and 51 leave it in place, so the next
// node tests the same item again. A number without a case does nothing.
void DoNounGroupAction(TranslationContext &context, int action, std::int16_t &c) {
    NounGroupState &s = State(context);
    switch (action) {
    case 2:
        Advance(c);
        break;
    case 3:
        // With a noun pending, C moves on twice after the group is closed, once here and once
        // below. The noun stack is emptied and the quantifier item becomes the new start, while
        // the adjective stack is not cleared here.
        if (s.nounStackTop >= 0) {
            EndNounGroup(context, c);
            Advance(c);
            std::fill_n(s.nounStack.begin(), 20, std::int16_t{0});
            s.nounStackTop = -1;
            s.groupStartItem = s.groupQuantifierItem;
        }
        Advance(c);
        break;
    case 4:
        s.groupArticleItem = c;
        Advance(c);
        break;
    case 5:
        ChooseHeadForAdjective(context, c);
        s.agreeingNounChosen = 1;
        ClearFlagAfterChoice(context);
        break;
    case 6:
        // The first possessive of the group is kept; later ones just move the walk on.
        if (s.groupPossessiveItem == 0)
            s.groupPossessiveItem = c;
        s.nounGroupFlag = 0;
        Advance(c);
        break;
    case 7:
        PushNounStack(context, c);
        Advance(c);
        s.nounGroupFlag = 0;
        break;
    // The bottom noun is taken as the head without a search, unlike action 5.
    case 8:
        s.agreeingNounIndex = 0;
        s.agreeingNounChosen = 1;
        ClearFlagAfterChoice(context);
        break;
    case 9:
        s.genderAccumulator = 3;
        s.numberAccumulator = 3;
        break;
    case 14:
        NoteAdjective(context, c);
        break;
    case 17:
        GetGenderNumberBits(context, s.genderAccumulator, s.numberAccumulator, c);
        s.groupNumeralItem = c;
        Advance(c);
        break;
    case 18:
        JoinNumeralPair(context, c);
        s.groupNumeralItem = c;
        Advance(c);
        break;
    case 32:
        PushNounHead(context, c);
        s.nounGroupFlag = 0;
        break;
    case 33:
        s.nounGroupFlag = 0;
        break;
    case 39:
        PushAdjective(context, c);
        break;
    case 46: {
        s.genderAccumulator = 3;
        s.numberAccumulator = 3;
        const int top = s.nounStackTop;
        // A contraction is split only where it can continue a noun: the top is a noun, or a link
        // above a noun that itself follows P1 'd'. A comma on top rules it out.
        const bool afterNoun =
            StackEntryIsNoun(context, top) ||
            (top >= 2 && StackEntryIsLink(context, top) && StackEntryIsNoun(context, top - 1) &&
             StackEntryIsPrepD(context, top - 2));
        if (HasReadingT(context, c) != 0 && top >= 0 && afterNoun &&
            !IsComma(context, NounEntry(context, top))) {
            SplitContraction(context, c);
            // After the split C is "of", C + 1 the article and C + 2 the noun. If the noun is
            // unambiguous and cannot be feminine, the article takes over its code at position 4.
            const auto noun = static_cast<std::int16_t>(c + 2);
            if (noun < Count(context) && IsUnambiguous(context, noun) &&
                HasReadingN(context, noun) != 0 && CanBeFeminine(context, noun, 'n') == 0)
                presyntax::SetCodeAt(context, static_cast<std::int16_t>(c + 1), 4,
                                     CodeAt(context, noun, 4));
        }
        // The entry pushed is the "of" item, so that StackEntryIsPrepD can recognise it; the walk
        // then goes on at the article.
        PushNounStack(context, c);
        Advance(c);
        break;
    }
    case 50:
        if (c > 1 && HasReadingA(context, static_cast<std::int16_t>(c - 1)) != 0) {
            PushAdjectiveStack(context, c);
            Advance(c);
            // The top is read after C has moved on, so it is the item just pushed and C is the one
            // behind it. The max keeps the index from going below 0.
            const std::int16_t top =
                s.adjectiveStack[static_cast<std::size_t>(std::max<int>(s.adjectiveStackTop, 0))];
            const unsigned char a2 = ReadingFeatureA2(context, c);
            // The flag is left alone when a conjunction is followed by an e reading, or by an
            // adjective whose A2 is neither 'a' nor 'c'.
            const bool keep = HasReadingC(context, top) != 0 &&
                              (HasReadingE(context, c) != 0 ||
                               (HasReadingA(context, c) != 0 && a2 != 'a' && a2 != 'c'));
            if (!keep)
                s.nounGroupFlag = 1;
        }
        break;
    case 51:
        s.nounGroupFlag = 1;
        break;
    case 53:
        // The quantifier is the item before C. Its bits go into the accumulators, but the number
        // is set back to 3 afterwards, so only its gender bears on what follows. A split at C does
        // not move it, because that shifts entries from C on.
        s.groupQuantifierItem = static_cast<std::int16_t>(c - 1);
        GetGenderNumberBits(context, s.genderAccumulator, s.numberAccumulator,
                            static_cast<std::int16_t>(c - 1));
        s.numberAccumulator = 3;
        if (HasReadingT(context, c) != 0)
            SplitContraction(context, c);
        break;
    case 60:
        StepBackOverAdverbs(context, c);
        break;
    case 90:
        CloseNounGroup(context, c);
        break;
    case 91: {
        if (s.groupNumeralItem > 0 && CodeAt(context, c, 1) == 'o')
            CloseGroupWithoutNoun(context, c);
        else
            EndNounGroup(context, c);
        const std::int16_t lastEnd =
            context.groups.count > 0 ? GroupEnd(context, context.groups.count) : 0;
        // If closing left C on the start item or on the end of the last group, it moves on by one,
        // so that the next walk does not begin on an item already dealt with.
        if (c == s.groupStartItem || c == lastEnd)
            Advance(c);
        break;
    }
    case 92:
        SaveLastAdjective(context);
        break;
    case 93:
        // The adjectives must be gone before the call, because CloseNounGroup works on the same
        // shared state.
        s.adjectiveStack.fill(0);
        s.adjectiveStackTop = -1;
        CloseNounGroup(context, c);
        break;
    case 99:
        CloseGroupWithoutNoun(context, c);
        break;
    default:
        break;
    }
}

void ShiftRememberedItems(TranslationContext &context, std::int16_t &slot, char sign,
                          bool compact) {
    // '+' makes room after the slot and '-' closes the gap of a removed item; entries greater than
    // the slot move by one. For an insertion at item p the caller therefore passes p - 1.
    // groupStartItem is not among the entries moved.
    NounGroupState &s = State(context);
    // The slot can itself be one of the remembered fields, so its value is copied before anything
    // changes. On a removal it is then set to 0, which empties that entry.
    const std::int16_t x = slot;
    const int delta = sign == '-' ? -1 : 1;
    auto shift = [&](std::int16_t &remembered) {
        if (remembered > x)
            remembered = static_cast<std::int16_t>(remembered + delta);
    };
    if (sign == '-')
        slot = 0;
    shift(s.savedAdjectiveItem);
    shift(s.groupArticleItem);
    shift(s.groupPossessiveItem);
    shift(s.groupNumeralItem);
    shift(s.groupQuantifierItem);
    for (auto *stack : {&s.nounStack, &s.adjectiveStack})
        for (std::int16_t &entry : *stack)
            shift(entry);
    if (sign != '-')
        return;
    for (auto [stack, top] : {std::pair{&s.nounStack, &s.nounStackTop},
                              std::pair{&s.adjectiveStack, &s.adjectiveStackTop}}) {
        if (compact) {
            // Each empty entry closes up: the entries above it move down one place.
            for (int k = 0; k < kNounGroupStackSize - 1; ++k) {
                if ((*stack)[static_cast<std::size_t>(k)] != 0)
                    continue;
                for (int m = k; m < kNounGroupStackSize - 1; ++m)
                    (*stack)[static_cast<std::size_t>(m)] =
                        (*stack)[static_cast<std::size_t>(m + 1)];
                (*stack)[kNounGroupStackSize - 1] = 0;
            }
        }
        // The top goes down when its entry is empty. With entries 4, 6, 8 and the 6 removed by its
        // own entry, compacting gives 4, 7, 0, and the top falls from 2 to 1.
        if (*top >= 0 && (*stack)[static_cast<std::size_t>(*top)] == 0)
            --*top;
    }
}

void MoveItemBefore(TranslationContext &context, std::int16_t &x, std::int16_t &y) {
    // Besides bad item numbers this catches the two cases where nothing has to move: x is y
    // itself, or x already stands right before it.
    if (context.lexColl == nullptr || x == y || x + 1 == y || x < 1 || y < 1 ||
        x > Count(context) || y > Count(context))
        return;
    if (context.lexColl->MoveItem(static_cast<std::int16_t>(x - 1),
                                  static_cast<std::int16_t>(y - 1)) == 0)
        return;
    // The first shift sets x to 0, so its old value is saved for the comparison with y.
    const std::int16_t from = x;
    // y follows the shift itself when it is one of the remembered items.
    const auto *state = reinterpret_cast<const char *>(&State(context));
    const auto *where = reinterpret_cast<const char *>(&y);
    // If y lies inside the state, the removal shift has already lowered it, and lowering it again
    // by hand would put the item one place too early. The addresses tell the two cases apart.
    const bool remembered = where >= state && where < state + sizeof(NounGroupState);
    ShiftRememberedItems(context, x, '-', false);
    if (!remembered && y > from)
        --y;
    // The move is treated as a removal followed by an insertion before y. With x = 2 and y = 5 in
    // a local variable, y becomes 4, entries above 3 move up, and x ends as 4, the item's new
    // place.
    x = static_cast<std::int16_t>(y - 1);
    ShiftRememberedItems(context, x, '+', false);
    x = static_cast<std::int16_t>(x + 1);
}

// The start item is set first and survives the reset. When the walk ends, start holds the position
// WalkAutomaton returned, so the caller can go on from there.
void WalkNounGroupNetwork(TranslationContext &context, std::int16_t &start) {
    context.presyntax.nounGroup.groupStartItem = start;
    ResetNounGroupStack(context);
    start = WalkAutomaton(context, NounGroupAutomaton(), start);
}

} // namespace fexlat
