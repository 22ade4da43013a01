// The frame of the context pass: the walk over the list, the verb tracker, the noun group
// after the word under test, the selectors with their change check, the predicate shorthands
// and the table of the rules with the readings each needs of the word under test, so that a
// rule whose readings the word lacks costs one mask test.
#include "homonyms/context_rules.h"

#include "drop_readings.h"
#include "homonyms/context_chain.h"
#include "homonyms/reading_tests.h"
#include "keep_readings.h"

#include "feframework/strings.h"

#include <array>

namespace fexlat {

namespace homonyms {

namespace {

// The position of a letter here is its bit number in the reading masks and its index into kDrop,
// so the three must change together. The letter n is bit 0, v is bit 2 and k is bit 12.
constexpr char kLetters[] = "navepdmtshcjk";

// A letter missing from kLetters yields 0, so a mistyped letter in a rule row adds no requirement
// instead of failing the build.
constexpr unsigned Bit(char r) {
    for (unsigned k = 0; kLetters[k] != 0; ++k)
        if (kLetters[k] == r)
            return 1u << k;
    return 0;
}

// The order of the letters does not matter: "vn" and "nv" both give 4 | 1 = 5. An empty string
// gives 0, which every word satisfies.
constexpr unsigned Mask(const char *letters) {
    unsigned m = 0;
    for (; *letters != 0; ++letters)
        m |= Bit(*letters);
    return m;
}

// A rule, with the readings the word under test must have for it to apply.
struct RuleRow {
    int number;
    unsigned needs;
    bool (ContextChain::*rule)();
};

// Number, mask and member function come from one row entry, so the number reported for a decision
// is that of the rule that ran.
#define R(k, letters)                                                                              \
    RuleRow {                                                                                      \
        k, Mask(letters), &ContextChain::C##k                                                      \
    }
// Row order is the order of trial, and the first rule that changes a Term ends the search, so
// moving a row can change which reading wins. Rules 53 and 136 need no particular reading and are
// reached for any ambiguous word that no earlier rule settled.
constexpr RuleRow kRules[] = {
    R(1, "v"),    R(2, "v"),    R(3, "v"),    R(4, "n"),    R(5, "va"),   R(6, "v"),
    R(7, "nv"),   R(8, "m"),    R(9, "n"),    R(10, "vn"),  R(11, "v"),   R(12, "v"),
    R(13, "v"),   R(14, "v"),   R(15, "vn"),  R(16, "vn"),  R(17, "vn"),  R(18, "v"),
    R(19, "vn"),  R(20, "vn"),  R(21, "va"),  R(22, "vn"),  R(23, "va"),  R(24, "vn"),
    R(25, "vn"),  R(26, "vn"),  R(27, "nv"),  R(28, "nv"),  R(29, "av"),  R(30, "va"),
    R(31, "vd"),  R(32, "v"),   R(33, "nv"),  R(34, "vn"),  R(35, "vn"),  R(36, "vp"),
    R(37, "vn"),  R(38, "vn"),  R(39, "ns"),  R(40, "na"),  R(41, "n"),   R(42, "n"),
    R(43, "n"),   R(44, "n"),   R(45, "n"),   R(46, "nd"),  R(47, "n"),   R(48, "n"),
    R(49, "n"),   R(50, "na"),  R(51, "ne"),  R(52, "vn"),  R(53, ""),    R(54, "na"),
    R(55, "nv"),  R(56, "n"),   R(57, "ne"),  R(58, "an"),  R(59, "nv"),  R(60, "na"),
    R(61, "vn"),  R(62, "nv"),  R(63, "na"),  R(64, "na"),  R(65, "np"),  R(66, "nj"),
    R(67, "nj"),  R(68, "a"),   R(69, "na"),  R(70, "na"),  R(71, "na"),  R(72, "nd"),
    R(73, "nv"),  R(74, "nv"),  R(75, "n"),   R(76, "ne"),  R(77, "ne"),  R(78, "ne"),
    R(79, "nv"),  R(80, "nd"),  R(81, "na"),  R(82, "na"),  R(83, "na"),  R(84, "nv"),
    R(85, "a"),   R(86, "a"),   R(87, "a"),   R(88, "n"),   R(89, "va"),  R(90, "na"),
    R(91, "na"),  R(92, "a"),   R(93, "a"),   R(94, "a"),   R(95, "an"),  R(96, "a"),
    R(97, "ad"),  R(98, "av"),  R(99, "na"),  R(100, "ad"), R(101, "an"), R(102, "ad"),
    R(103, "an"), R(104, "da"), R(105, "mn"), R(106, "md"), R(107, "m"),  R(108, "am"),
    R(109, "md"), R(110, "m"),  R(111, "d"),  R(112, "na"), R(113, "a"),  R(114, "ae"),
    R(115, "am"), R(116, "md"), R(117, "md"), R(118, "nd"), R(119, "vc"), R(120, "ne"),
    R(121, "d"),  R(122, "d"),  R(123, "pn"), R(124, "ms"), R(125, "as"), R(126, "cp"),
    R(127, "cp"), R(128, "cp"), R(129, "dj"), R(130, "jn"), R(131, "nm"), R(132, "mt"),
    R(133, "dp"), R(134, "np"), R(135, "d"),  R(136, ""),
};
#undef R
// Pins the length that the loop in RulesInOrder assumes: with more rows, the extra ones would go
// unchecked.
static_assert(sizeof(kRules) / sizeof(kRules[0]) == 136);

// Row k must hold rule k + 1, so a swapped, repeated or skipped number stops compilation.
constexpr bool RulesInOrder() {
    for (int k = 0; k < 136; ++k)
        if (kRules[k].number != k + 1)
            return false;
    return true;
}
static_assert(RulesInOrder());

// What a selector may change of a Term: its codes and its variant count.
struct TermState {
    std::array<char, feframework::kCodeAreaSize> codes{};
    std::int16_t variants = -1;
};

// Copies the codes rather than pointing at them, because the selector edits the Term in place and
// the earlier state is needed afterwards.
TermState StateOf(const feframework::Term &term) {
    return TermState{term.codes, term.Count()};
}

bool Same(const TermState &a, const TermState &b) {
    return a.variants == b.variants && a.codes == b.codes;
}

void KeepByLetter(TranslationContext &context, std::int16_t position, char letter) {
    KeepReading(context, position, letter);
}

// Finds the letter's index in kLetters and calls the selector at the same index of kDrop. A letter
// outside kLetters drops nothing.
void DropByLetter(TranslationContext &context, std::int16_t position, char letter) {
    using Selector = void (*)(TranslationContext &, std::int16_t);
    constexpr Selector kDrop[] = {DropReadingN, DropReadingA, DropReadingV, DropReadingE,
                                  DropReadingP, DropReadingD, DropReadingM, DropReadingT,
                                  DropReadingS, DropReadingH, DropReadingC, DropReadingJ,
                                  DropReadingK};
    for (unsigned k = 0; kLetters[k] != 0; ++k)
        if (kLetters[k] == letter)
            kDrop[k](context, position);
}

} // namespace

unsigned char ContextChain::First(int x) const {
    if (!Ex(x))
        return 0;
    // Takes part 0 of variant 0; a Term without one gives NUL, the same answer as a position
    // outside the list.
    const feframework::VariantPart *part = w.c.lexColl->TermAt(w.P(x))->GetVariantPart(0, 0);
    return part == nullptr ? 0 : static_cast<unsigned char>(part->text[0]);
}

int ContextChain::Group1() const {
    // A separate flag is needed because 0 is a valid result, meaning that no group begins after
    // the word, and should not trigger another search.
    if (!g1Known) {
        g1 = Group(i + 1, e1);
        g1Known = true;
    }
    return g1;
}

int ContextChain::End1() const {
    // Called for its side effect: it fills e1 together with g1 if the search has not yet run for
    // this word.
    Group1();
    return e1;
}

// The final 0 makes GovernsComplement take its fourth argument as a position; GovKind passes 1 and
// puts a kind letter in that same argument.
bool ContextChain::Gov(int x, char l, int y) const {
    return Ex(x) && Ex(y) &&
           GovernsComplement(w.c, w.P(x), static_cast<unsigned char>(l), w.P(y), 0) != 0;
}

bool ContextChain::GovKind(int x, char l, char kind) const {
    return Ex(x) && GovernsComplement(w.c, w.P(x), static_cast<unsigned char>(l),
                                      static_cast<std::int16_t>(kind), 1) != 0;
}

bool ContextChain::GovNext(int x, char l) const {
    return Ex(x) && GovernsNextP(w.c, w.P(x), static_cast<unsigned char>(l)) != 0;
}

bool ContextChain::Ccf(int x, char l, int y, int flag) const {
    // Here y = 0 stands for no second position and is passed on as it is, while any other y must
    // lie inside the list.
    return Ex(x) && (y == 0 || Ex(y)) &&
           CheckComplementFrame(w.c, w.P(x), static_cast<unsigned char>(l), w.P(y),
                                static_cast<std::int16_t>(flag)) != 0;
}

bool ContextChain::Tcoc(int x, char l, char k) const {
    return Ex(x) && TakesComplementOfClass(w.c, w.P(x), static_cast<unsigned char>(l),
                                           static_cast<unsigned char>(k)) != 0;
}

int ContextChain::Fahn(int x, int direction) const {
    return Ex(x) ? FindAgreeingHeadNoun(w.c, w.P(x), static_cast<std::int16_t>(direction)) : 0;
}

bool ContextChain::Prem(int x, int y) const {
    return Ex(x) && Ex(y) && IsAgreeingPremodifierRun(w.c, w.P(x), w.P(y)) != 0;
}

bool ContextChain::Sva(int x, int y) const {
    return Ex(x) && Ex(y) && CheckSubjectVerbAgreement(w.c, w.P(x), w.P(y)) != 0;
}

int ContextChain::Subject(int x) const {
    return Ex(x) ? FindSubjectBefore(w.c, w.P(x), 0) : 0;
}

int ContextChain::GroupBefore(int x, int &start) const {
    start = 0;
    if (!Ex(x))
        return 0;
    // The search writes its start through a 16-bit reference, so a local takes it before it is
    // widened into the caller's int.
    std::int16_t s = 0;
    const int head = FindNounGroupBefore(w.c, w.P(x), s);
    start = s;
    return head;
}

int ContextChain::NextNoun(int x) const {
    return Ex(x) ? FindNextNoun(w.c, w.P(x)) : 0;
}

bool ContextChain::FollowsQual(int x) const {
    return Ex(x) && FollowsQualifier(w.c, w.P(x)) != 0;
}

bool ContextChain::QualFollows(int x) const {
    return Ex(x) && QualifiedGroupFollows(w.c, w.P(x)) != 0;
}

int ContextChain::RunStart(int x) const {
    return Ex(x) ? LinkedRunStart(w.c, w.P(x)) : 0;
}

// Walks left while each word has one of the five readings, remembering the last that did. If words
// 3 to 5 qualify and word 2 does not, a call with x = 5 returns 3.
int ContextChain::NominalRunStart(int x) const {
    int s = 0;
    for (int z = x; z >= 1; --z) {
        if (!H(z, 'n') && !H(z, 'a') && !H(z, 's') && !H(z, 't') && !H(z, 'h'))
            break;
        s = z;
    }
    return s;
}

// Success means a real change, not merely that the selector was called. If the codes and variant
// count stay equal, the rule can report that it did not fire, and later rules still get their
// turn. A reading the Term lacks is refused before the selector runs.
bool ContextChain::Keep(char r, int at) {
    if (!H(at, r))
        return false;
    const feframework::Term &term = *w.c.lexColl->TermAt(w.P(at));
    const TermState before = StateOf(term);
    sel.keep(w.c, w.P(at), r);
    // The Term is looked up again, so the comparison does not rely on the earlier reference after
    // the selector has worked on the list.
    return !Same(before, StateOf(*w.c.lexColl->TermAt(w.P(at))));
}

bool ContextChain::Drop(char r, int at) {
    if (!H(at, r))
        return false;
    const feframework::Term &term = *w.c.lexColl->TermAt(w.P(at));
    const TermState before = StateOf(term);
    // Uses the replaceable selector from sel, not DropByLetter directly, so the caller decides how
    // a reading is removed.
    sel.drop(w.c, w.P(at), r);
    return !Same(before, StateOf(*w.c.lexColl->TermAt(w.P(at))));
}

// Ambiguous words leave v untouched, so it holds the latest settled verb before or at this
// position, or 0 if none has been seen since the last reset.
void ContextChain::TrackVerb(int position, const unsigned char *codes) {
    if (!CodeIsUnambiguous(codes))
        return;
    // The reset is tested first, so a settled verb at position 1 is not recorded.
    if (position == 1 || In(kSentenceEnd, codes[0]))
        v = 0;
    else if (ReadingFeatureVThrough(w.c, w.P(position), 0) != 0)
        v = position;
}

int ContextChain::TryRules(int position) {
    i = position;
    // The cached group belongs to the previous word and must be forgotten whenever i changes.
    g1Known = false;
    unsigned has = 0;
    for (unsigned k = 0; kLetters[k] != 0; ++k)
        if (H(i, kLetters[k]))
            has |= 1u << k;
    // The mask test comes first and spares the call. A word with n and v has mask 5: rule 5 needs
    // "va", which is 6, and 6 & ~5 leaves 2, so it is skipped, while rule 7 needs 5 and is called.
    for (const RuleRow &row : kRules)
        if ((row.needs & ~has) == 0 && (this->*row.rule)())
            return row.number;
    return 0;
}

} // namespace homonyms

const ContextSelectors &DefaultContextSelectors() {
    // Static because ContextChain keeps only a reference to the selectors, which must outlive the
    // chain.
    static const ContextSelectors selectors{homonyms::KeepByLetter, homonyms::DropByLetter};
    return selectors;
}

int ResolveByContext(TranslationContext &context) {
    return ResolveByContext(context, DefaultContextSelectors());
}

int ResolveByContext(TranslationContext &context, const ContextSelectors &selectors,
                     ContextDecision *decision) {
    // Cleared before the early return, so a result of 0 always comes with an empty decision.
    if (decision != nullptr)
        *decision = ContextDecision{};
    if (context.lexColl == nullptr || context.lexColl->GetCount() <= 1)
        return 0;
    homonyms::ContextChain chain(context, selectors);
    // The last Term is never the word under test, though rules may read it as a neighbour; this is
    // also why a list of one Term returns at once.
    for (std::int16_t i = 1; i < context.lexColl->GetCount(); ++i) {
        const auto *codes =
            reinterpret_cast<const unsigned char *>(context.lexColl->TermAt(i)->codes.data());
        // Runs for settled words too, before the ambiguity test skips them, since those are the
        // words that move the tracker.
        chain.TrackVerb(i, codes);
        if (!CodeIsAmbiguous(codes))
            continue;
        const int rule = chain.TryRules(i);
        if (rule != 0) {
            if (decision != nullptr)
                *decision = ContextDecision{rule, i};
            // Stops after one change, because positions, the tracked verb and the cached group may
            // no longer fit the list. Another call starts again from the first word with a new
            // chain, and 0 tells the caller that no rule applies any more.
            return 1;
        }
    }
    return 0;
}

} // namespace fexlat
