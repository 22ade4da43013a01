// The adjective-group automaton: the walk over "LEXADJ.", its node test and action codes,
// the clean-up after the walk, and the reading choice of an adjective head.
#include "adjective_groups.h"

#include "agreement.h"
#include "automaton.h"
#include "drop_readings.h"
#include "fe_context.h"
#include "homonyms/homonym_standins.h"
#include "items.h"
#include "keep_readings.h"
#include "reading_edits.h"
#include "readings.h"

#include "feframework/context.h"

#include <array>
#include <cstring>
#include <iterator>
#include <utility>

namespace fexlat {
namespace {

using P = std::int16_t;
using presyntax::CodeAt;

// The code positions after the two class letters where a degree mark may stand.
inline constexpr std::size_t kMarkPositions = 27;
using presyntax::Count;
using presyntax::ItemAt;

P At(P p, int delta) {
    return static_cast<P>(p + delta);
}

// What an action code does: an optional step back, the action, an optional step forward.
enum class Action : std::uint8_t {
    kNone,
    kDropDegree,
    kKeepComparative,
    kComparative,
    kComparativeModifier,
    kSuperlativeWithArticle,
    kBestLeast,
    kSuperlative,
    kDegreeAdverbPostposed,
    kComparativeAfterAdverb,
    kComparativeWithIntensifier,
    kComparativeDegreeWord,
    kIntensifier,
    kDegreeAdverbThenIntensifier,
    kCollapse,
};

struct ActionRow {
    bool back;
    Action action;
    bool advance;
};

// Codes 0 to 22; any other code does nothing.
constexpr ActionRow kActions[] = {
    {false, Action::kNone, false},                       // 0
    {false, Action::kNone, false},                       // 1
    {false, Action::kNone, true},                        // 2
    {false, Action::kDropDegree, true},                  // 3
    {false, Action::kKeepComparative, true},             // 4
    {false, Action::kComparative, true},                 // 5
    {false, Action::kComparativeModifier, true},         // 6
    {false, Action::kSuperlativeWithArticle, false},     // 7
    {false, Action::kBestLeast, true},                   // 8
    {false, Action::kSuperlative, true},                 // 9
    {false, Action::kDegreeAdverbPostposed, false},      // 10
    {false, Action::kComparativeAfterAdverb, true},      // 11
    {false, Action::kComparativeWithIntensifier, true},  // 12
    {false, Action::kComparativeDegreeWord, true},       // 13
    {false, Action::kIntensifier, true},                 // 14
    {false, Action::kNone, false},                       // 15
    {false, Action::kDegreeAdverbThenIntensifier, true}, // 16
    {true, Action::kIntensifier, true},                  // 17
    {true, Action::kDropDegree, true},                   // 18
    {true, Action::kComparativeDegreeWord, true},        // 19
    {true, Action::kCollapse, true},                     // 20
    {false, Action::kNone, false},                       // 21
    {true, Action::kKeepComparative, true},              // 22
};

void Perform(TranslationContext &context, Action action, P &item) {
    switch (action) {
    case Action::kNone:
        return;
    case Action::kDropDegree:
        return DropDegreeVariants(context, item);
    case Action::kKeepComparative:
        return KeepComparativeVariants(context, item);
    case Action::kComparative:
        return RenderComparative(context, item);
    case Action::kComparativeModifier:
        return JoinComparativeModifier(context, item);
    case Action::kSuperlativeWithArticle:
        return RenderSuperlativeWithArticle(context, item);
    case Action::kBestLeast:
        return RenderArticleBestLeast(context, item);
    case Action::kSuperlative:
        return RenderSuperlative(context, item);
    case Action::kDegreeAdverbPostposed:
        return JoinDegreeAdverb(context, item, 1);
    case Action::kComparativeAfterAdverb:
        return JoinComparativeAfterAdverb(context, item);
    case Action::kComparativeWithIntensifier:
        return JoinComparativeWithIntensifier(context, item);
    case Action::kComparativeDegreeWord:
        return JoinComparativeDegreeWord(context, item);
    case Action::kIntensifier:
        return JoinIntensifier(context, item);
    case Action::kDegreeAdverbThenIntensifier:
        JoinDegreeAdverb(context, item, 0);
        ++item;
        return JoinIntensifier(context, item);
    case Action::kCollapse:
        return CollapseToAdverb(context, item);
    }
}

// The tests of the network's first nodes, when a walk that none of them accepts ends on its
// start item with nothing done: a chain of code tests (places 1 to 30) whose failures lead,
// through nodes that always hold and do nothing, to the walk's end.
struct StartTests {
    bool exact = false;
    int count = 0;
    std::array<std::pair<int, unsigned char>, 16> tests{};
};

bool DoesNothing(int code) {
    return code < 0 || code >= static_cast<int>(std::size(kActions)) ||
           (kActions[code].action == Action::kNone && !kActions[code].back &&
            !kActions[code].advance);
}

StartTests FindStartTests(const Automaton &automaton) {
    StartTests found;
    const auto live = [&](int node) {
        return (automaton.live.first <= node && node <= automaton.live.last) ||
               (automaton.liveToo.first <= node && node <= automaton.liveToo.last);
    };
    int node = automaton.firstNode;
    for (int steps = 0; steps < 64; ++steps) {
        if (!live(node) || node < 1 || node > static_cast<int>(automaton.nodes.size())) {
            found.exact = true;
            return found;
        }
        const tvformats::NetworkNode &n = automaton.nodes[static_cast<std::size_t>(node - 1)];
        const int position = n.position & 0xFF;
        if (n.subNetwork != 0)
            return {};
        if (position == 0) {
            if (!DoesNothing(n.action & 0xFF))
                return {};
            if (n.Returns() || n.next == 0) {
                found.exact = true;
                return found;
            }
            node = n.next;
            continue;
        }
        if (position > 30 || found.count == static_cast<int>(found.tests.size()))
            return {};
        found.tests[static_cast<std::size_t>(found.count++)] = {position, n.expected};
        ++node;
    }
    return {};
}

bool MayStart(TranslationContext &context, const StartTests &starts, P item) {
    for (int i = 0; i < starts.count; ++i) {
        const auto &[position, expected] = starts.tests[static_cast<std::size_t>(i)];
        if (CodeAt(context, item, position) == expected)
            return true;
    }
    return false;
}

// Walks a pass may make: every item may be started from a few times over; only a network
// whose actions keep moving the walk back needs the bound.
inline constexpr int kMaxWalks = 4 * feframework::kItemSlots + 64;

} // namespace

void SetDegreeMark(TranslationContext &context, P item, unsigned char mark) {
    if (ItemAt(context, item) == nullptr)
        return;
    SetReadingFeatureA3(context, item, mark);
    SetReadingFeatureD3(context, item, mark);
    if (HasReadingE(context, item) != 0 || ReadingFeatureV0Is1(context, item) != 0)
        presyntax::SetCodeAt(context, item, 3, mark);
}

int TestAdjectiveNode(TranslationContext &context, P item, int position, unsigned char expected) {
    if (position == 0)
        return 1;
    if (position < 0 || ItemAt(context, item) == nullptr)
        return 0;
    unsigned char found = 0;
    if (position <= 30)
        found = CodeAt(context, item, position);
    else if (position <= 40)
        found = ReadingFeature(context, item, Reading::D, static_cast<P>(position - 31));
    else if (position <= 50)
        found = ReadingFeature(context, item, Reading::E, static_cast<P>(position - 41));
    else
        found = ReadingFeature(context, item, Reading::A, static_cast<P>(position - 51));
    return found == expected ? 1 : 0;
}

void DoAdjectiveAction(TranslationContext &context, int code, P &item) {
    if (code < 0 || code >= static_cast<int>(std::size(kActions)))
        return;
    const ActionRow &row = kActions[code];
    if (row.back)
        --item;
    Perform(context, row.action, item);
    if (row.advance)
        ++item;
}

void ForceAdjectiveReading(TranslationContext &context, P x) {
    if (ItemAt(context, x) == nullptr)
        return;
    DropReadingN(context, x);
    DropReadingM(context, x);
    DropReadingJ(context, x);
    const edits::Bounds b = edits::ParadigmBounds();
    ItemAt(context, x)->DropVariantsByParadigm(b.noun, b.adj);
    if (ReadingFeatureV0Is1(context, x) == 0)
        DropReadingV(context, x);
    const bool hasA = HasReadingA(context, x) != 0;
    const bool hasE = HasReadingE(context, x) != 0;
    const bool v1 = ReadingFeatureV0Is1(context, x) != 0;
    if (hasA && HasReadingD(context, x) == 0 && !v1 &&
        (!hasE || (ReadingFeatureE4(context, x) == '0' &&
                   (x <= 2 || HasClassEEOrEF(context, At(x, -2)) == 0)))) {
        KeepReadingA(context, x);
        return;
    }
    if (x <= 1 || !hasA || (!hasE && !v1))
        return;
    const P before = At(x, -1);
    const unsigned char d = ReadingFeatureD1(context, before);
    if ((d == 0xA3 || d == 'm') && (x <= 2 || HasClassEFOrPV(context, At(x, -2)) == 0)) {
        KeepReadingA(context, x);
        return;
    }
    if (d == 'd' || d == 'h' || ReadingFeatureJ(context, before, 1) == 'a' ||
        !presyntax::InSet("xyzj", ReadingFeatureD2(context, before)) || !hasE)
        return;
    KeepReadingE(context, x);
}

void AddSuperlativeArticle(TranslationContext &context, P c) {
    const bool superlative = ReadingFeatureA3(context, c) == 's' ||
                             (HasReadingE(context, c) != 0 && CodeAt(context, c, 3) == 's');
    if (!superlative)
        return;
    const P before = At(c, -1);
    if (c > 1 && HasReadingS(context, before) != 0 &&
        CheckAgreement(context, before, 's', c, 'a', 0) != 0)
        return;
    if (FindNextNoun(context, c) != 0) {
        presyntax::SetCodeAt(context, c, 3, 'z');
        return;
    }
    ItemAt(context, c)->AddPartToAllVariants(feframework::kLiteralParadigm, 2, "the", 0);
}

void WalkAdjectiveNetwork(TranslationContext &context) {
    const Automaton automaton = AdjectiveAutomaton(TestAdjectiveNode, DoAdjectiveAction);
    const StartTests starts = FindStartTests(automaton);
    // A walk from s that reaches r goes on from r when r is after s, else from s + 1; a word
    // that none of the network's first tests accepts is passed over without a walk, as its
    // walk would end where it began.
    P start = 1;
    for (int walks = 0; walks < kMaxWalks && start >= 1 && start <= Count(context);) {
        if (starts.exact && !MayStart(context, starts, start)) {
            ++start;
            continue;
        }
        ++walks;
        const P reached = WalkAutomaton(context, automaton, start);
        start = reached > start ? reached : At(reached, 1);
    }
    for (P c = 1; c <= Count(context); ++c) {
        feframework::Term *term = ItemAt(context, c);
        // The readings are looked at only for a word that has something to lose.
        if (term->FindVariantWithMarker("?\xA8") != 0 &&
            (HasReadingD(context, c) != 0 || ReadingFeatureJ(context, c, 1) == 'a'))
            term->DropVariantsWithMarker("?\xA8");
        // A superlative has its mark 's' among its codes after the class letters.
        if (std::memchr(term->codes.data() + 2, 's', kMarkPositions) != nullptr)
            AddSuperlativeArticle(context, c);
    }
}

} // namespace fexlat
