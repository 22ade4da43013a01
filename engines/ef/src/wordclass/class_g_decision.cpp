/*
 * Settles the reading of one -ing word from the codes of its neighbours and then commits it.
 * ClassGMainDecision clears the anchor, lets Decide pick an outcome, hands that to Apply and
 * commits the resulting code. Decide splits on whether the word opens its clause; inside a clause
 * the rules go from the preceding noun or pronoun, through a walk back over adverbs and negations,
 * to the anchor and finally the next word. Rules share the anchor kept in the context, the opener
 * letter and the clause verb item, and many rewrite neighbouring items while deciding, so their
 * order matters.
 */
#include "wordclass/class_g_decision.h"

#include "clause/verb_merging.h"
#include "frame/clause_state.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "frame/reading_selection.h"
#include "wordclass/class_g.h"
#include "wordclass/noun_group.h"
#include "wordclass/rule_helpers.h"
#include "wordclass/sentence_walk.h"
#include "wordclass/verb_group_items.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace efxlat {

using namespace verbgroup;

namespace {

constexpr char kA1 = '\xA1';
constexpr char kA3 = '\xA3';
constexpr char kAB = '\xAB';
constexpr char kE2 = '\xE2';
constexpr char kE4 = '\xE4';
constexpr char kE6 = '\xE6';
constexpr char kE8 = '\xE8';
constexpr char kEB = '\xEB';

// The explicit test for '\0' is needed because strchr also finds the terminator of the set, so an
// empty code position would otherwise count as a member of every set.
bool InSet(char c, const char *set) {
    return c != '\0' && std::strchr(set, c) != nullptr;
}

// The outcomes the decision chooses among, by the operation that gives each.
enum class Outcome {
    GerundNoun,
    Noun,
    Adjective,
    Verb,
    MarkedVerb,
    VerbForType0,
    Adverbial,
    Infinitive,
    Participle,
    // The item is committed as it stands.
    Commit,
    // A rule committed the item itself.
    Done,
};

// Holds the state of one decision. The rule methods return an Outcome, but several also change
// item codes, texts or the anchor on the way, so calling one a second time or merely to probe its
// answer is not neutral.
struct Decision {
    TranslationContext &context;
    int i;
    char *opener;
    // Points at the caller's variable, or at a local zero when the caller passed none, so the
    // rules may dereference it without a test. A value of 0 means that the clause has no verb item
    // yet.
    std::int16_t *clauseVerbItem;
    // A coordinated 'g' word that copied the clause verb's code becomes a verb group of its
    // own once it is committed.
    bool recordAsVerbGroup = false;

    char C(int k, int p) const { return CodeAt(context, k, p); }
    char Cls(int k) const { return CodeAt(context, k, 0); }
    char Sub(int k) const { return CodeAt(context, k, 1); }
    bool In(int k, int p, const char *set) const { return InSet(C(k, p), set); }
    // Reads the anchor from the context at each call, so it follows SetGAnchorItem. A local copy
    // such as a, taken before the anchor moves, keeps pointing at the old item.
    int A() const { return context.classG.anchorItem; }
    // Without an opener variable this yields '0', a letter that none of the coordination rules
    // tests for, so those rules fall through to the clause verb and the neighbours.
    char Opener() const { return opener != nullptr ? *opener : '0'; }
    void SetOpener(char letter) {
        if (opener != nullptr)
            *opener = letter;
    }
    // The cursor is checked against the table first, and 0 stands for no known end. For a positive
    // item 0 equals none of i + 1, i + 2 and i + 3, so the comparisons with the clause end simply
    // fail.
    int ClauseEnd() const {
        const int cursor = context.walk.clauseEndCursor;
        if (cursor < 1 || cursor >= static_cast<int>(context.presyntax.clauseEnds.size()))
            return 0;
        return context.presyntax.clauseEnds[static_cast<std::size_t>(cursor)];
    }
    // The noun code, with sub-class 'g' (a gerund) or 'n', that a gerund noun or a
    // coordinated noun takes.
    void GerundToNoun(char sub) {
        ConvertGerundToNoun(context, i);
        PutCode(context, i, 0, 'n');
        PutCode(context, i, 1, sub);
    }

    Outcome OpensItsClause();
    Outcome AfterNounOrPronoun();
    Outcome NextWordTable();
    Outcome NounGroupOrPronounNext();
    Outcome ObjectTest();
    Outcome VerbTest();
    Outcome AnchorList();
    // When decided comes back false, the returned outcome is a mere placeholder and the caller
    // goes on to its next rule. The same contract holds for the other methods that take this flag.
    Outcome PrepositionBefore(bool &decided);
    Outcome AfterPrepositionOrParticiple(bool &decided);
    Outcome Coordinated(bool &decided);
    Outcome LastList();
    Outcome AfterTheClauseStart();
    Outcome Decide();
    void Apply(Outcome outcome);
};

// The 'g' word opens its clause.
Outcome Decision::OpensItsClause() {
    // Looks for a comma from the second item after the word up to the fifteenth, stopping at
    // stronger punctuation or the last item. With the word at 1, a comma at 5 and a noun at 6,
    // sub-class '?' is set and the word is committed. A comma followed by something else does not
    // end the search.
    const int count = context.itemCount;
    for (int k = i + 2; k <= i + 15 && k <= count; ++k) {
        if (InSet(Cls(k), ".?!:;"))
            break;
        if (Cls(k) != ',')
            continue;
        const int n = k + 1;
        if (InSet(Cls(n), "mnts") || InSet(Sub(n), "8ts") || (Cls(n) == '0' && Sub(n) == '0')) {
            // The comma rule settles a word that opens a phrase before a comma and a noun group.
            PutCode(context, i, 1, '?');
            return Outcome::Commit;
        }
    }
    // Must come before the noun test below, which accepts both a following verb and sub-class 'p'
    // and would turn this case into a noun.
    if (Cls(i + 1) == 'v' && Sub(i) == 'p')
        return Outcome::Infinitive;
    const int end = ClauseEnd();
    if (InSet(Cls(i + 1), "v.:;!") || (Cls(i + 1) == 'p' && C(i + 1, 4) == 'h') || end == i + 1 ||
        Sub(i) == 'p')
        return Outcome::Noun;
    const int clauseOpener = context.classG.clauseStart;
    // The adverbial reading needs room after the word: neither the clause end nor a phrase end may
    // lie two or three items on. A clause opener from the listed set rules it out as well, and the
    // word then goes on to the noun treatment.
    if (!InSet(Cls(clauseOpener), ":\xE9*#") && end != i + 2 && end != i + 3 &&
        EndsGPhraseAt(context, i + 2) == 0 && EndsGPhraseAt(context, i + 3) == 0)
        return Outcome::Adverbial;
    // The noun recoding runs here, ahead of the final step, because the lines below replace the
    // sub-class and the opener letter it has written. Returning Commit then keeps Apply from
    // recoding the word again and undoing them.
    Apply(Outcome::Noun);
    if (InSet(Cls(i + 1), "tasnchp=m0yez") && IsMarkedNounOrY(context, i + 1) == 0) {
        PutCode(context, i, 1, 'g');
        SetOpener('u');
        if (Cls(i + 1) == 'm')
            PutCode(context, i + 1, 5, '0');
    }
    return Outcome::Commit;
}

// The word after a noun or a pronoun.
Outcome Decision::AfterNounOrPronoun() {
    const int b = i - 1;
    if (C(b, 4) == 's') {
        if (Sub(i) == 'r')
            return Outcome::GerundNoun;
        return InSet(Sub(i), "f3") ? Outcome::Adjective : Outcome::Noun;
    }
    if (InSet(C(b, 5), "\xE4+") || C(b, 6) == '\'') {
        SetGAnchorItem(context, b);
        return Outcome::Infinitive;
    }
    if (Sub(b) == 'g') {
        if (Sub(i) == 'r')
            return Outcome::GerundNoun;
        SetGAnchorItem(context, b);
        return ObjectTest();
    }
    if (Sub(i) == 'r') {
        // A full stop is tested before the participle rule and a comma after it. So a word with
        // 'i' at position 12 is a noun before a full stop but a participle before a comma.
        if (Cls(i + 1) == '.')
            return Outcome::Noun;
        if (C(i, 12) == 'i' || (Cls(b) == 'm' && C(b, 6) == 'p'))
            return Outcome::Participle;
        if (InSet(Cls(i + 1), ",."))
            return Outcome::Noun;
        if (Cls(b) == 'n' && C(b, 3) == 'm')
            return Outcome::Verb;
        // The word can serve as the clause's verb only while no verb item is recorded. If there is
        // one, the class of the next word decides instead.
        if (IsMarkedNounOrY(context, i + 1) == 0 || (i >= 3 && InSet(Cls(i - 2), "na")) ||
            IsMarkerHSubject(context, b) != 0)
            return *clauseVerbItem != 0 ? NextWordTable() : Outcome::Verb;
        return Outcome::Noun;
    }
    return NextWordTable();
}

// The outcome by the class of the next word.
Outcome Decision::NextWordTable() {
    const char next = Cls(i + 1);
    if (InSet(next, "tasnmzehxy0\xAF"))
        return NounGroupOrPronounNext();
    switch (next) {
    case '=':
        // The type 0 form needs both one of the four kinds at position 4 and a non-finite verb
        // right after the '=' item. Failing either, a word with 't' at position 11 becomes a noun,
        // or a verb if position 8 is 'f', and the rest keep the marked verb.
        if (In(i, 4, "dymh") && IsNonFiniteVerb(context, i + 2) != 0)
            return Outcome::VerbForType0;
        if (C(i, 11) == 't')
            return C(i, 8) != 'f' ? Outcome::Noun : Outcome::Verb;
        return Outcome::MarkedVerb;
    case 'c':
        if (Cls(i + 2) == 'g') {
            // Two coordinated -ing words before a noun describe it; otherwise both are nouns.
            if (Cls(i + 3) == 'n') {
                // Apply works on item i alone, so the second -ing word at i + 2 is recoded by
                // hand: sub-classes 'f' and '3' keep their adjective variants, others keep the
                // verb variants with the group markers resolved. Both end up as adjectives before
                // the noun at i + 3.
                Apply(Outcome::Adjective);
                if (InSet(Sub(i + 2), "f3")) {
                    KeepAdjectiveVariants(context, static_cast<std::int16_t>(i + 2));
                } else {
                    KeepVerbVariants(context, static_cast<std::int16_t>(i + 2));
                    ResolveGroupMarkers(context, i + 2, '1', true);
                }
                PutCode(context, i + 2, 0, 'a');
                return Outcome::Commit;
            }
            Apply(Outcome::Noun);
            ConvertGerundToNoun(context, i + 2);
            return Outcome::Commit;
        }
        return Outcome::Noun;
    case 'd':
        return InSet(Cls(i + 2), ".:;,v!p") ? Outcome::MarkedVerb : Outcome::Verb;
    case 'j':
        return C(i, 9) == '0' ? Outcome::Noun : Outcome::Verb;
    case 'p':
        if (C(i, 11) == 't')
            return Outcome::Noun;
        if (C(i + 1, 4) == 'h')
            return !In(i, 7, "fb") ? Outcome::Noun : Outcome::MarkedVerb;
        return Outcome::MarkedVerb;
    default:
        if (Sub(i) == 'r')
            return Outcome::Verb;
        GerundToNoun(C(i, 11) == 't' ? 'g' : 'n');
        SetOpener('u');
        return Outcome::Commit;
    }
}

// A next word that may begin a noun group or be a pronoun.
Outcome Decision::NounGroupOrPronounNext() {
    if (In(i, 11, "ix") && Cls(i + 1) == 'm' && C(i + 1, 6) == 'r')
        return Outcome::Noun;
    // The set is written as three adjacent literals because a hex escape takes in every hex digit
    // that follows. Joined up, \xA3 and the letter a would be read as one escape, and both members
    // would be lost.
    if (In(i - 1, 5,
           "\xE8y"
           "b\xA3"
           "a\xA1") ||
        C(i - 1, 11) == kE2)
        return Outcome::Participle;
    if (Cls(i + 1) == 'n' && C(i + 1, 6) == 't' && In(i + 1, 5, "a\xA1"))
        return Outcome::MarkedVerb;
    if (IsMarkedNounOrY(context, i + 1) == 0) {
        if (C(i, 6) != 'k' || In(i - 1, 6, "px\xA3"))
            return Outcome::Verb;
        return Outcome::Participle;
    }
    return Outcome::Noun;
}

// The word as the object of the anchor, a noun, or an adjective before a noun.
Outcome Decision::ObjectTest() {
    const int n = i + 1;
    if (!InSet(Cls(n), "nxy")) {
        if (Sub(n) == '8' && Cls(n + 1) == 'n') {
            // The noun reading of the next word is fixed before positions 5 and 6 are tested, so
            // the tests see the code this call leaves. The neighbour keeps that choice whichever
            // outcome is returned.
            KeepReadingN(context, static_cast<std::int16_t>(n));
            if (In(n, 5, "8c"))
                return Outcome::Noun;
            return In(n, 6, "i\xA3\xAB") ? Outcome::Noun : Outcome::Adjective;
        }
        if (Sub(n) != '8') {
            if (!InSet(Cls(n), "ae"))
                return Outcome::Noun;
            return InSet(Cls(n + 1), "pt.,") ? Outcome::Noun : Outcome::Adjective;
        }
    }
    // Reached for a next word of class 'n', 'x' or 'y', or of sub-class '8' without a noun behind
    // it. Sub-class 'f' or '3', or 'u' at position 6, forces the adjective. Otherwise 't' at
    // position 11 is enough for a noun: sub-class 'r' with 't' gives a noun, sub-class 'f' with
    // 't' an adjective.
    const bool noun =
        !InSet(Sub(i), "f3") && C(i, 6) != 'u' &&
        (C(i, 11) == 't' || (InSet(Cls(A()), "as") && C(i, 11) == 'r' && C(i, 8) != 's') ||
         Cls(n) == 'z' || IsMarkedNounOrY(context, n) != 0);
    return noun ? Outcome::Noun : Outcome::Adjective;
}

// The anchor is a verb or an infinitive.
Outcome Decision::VerbTest() {
    const int a = A();
    if (In(a, 11, "ymgz"))
        return Outcome::Infinitive;
    if (C(a, 5) != '0' || C(a, 18) == 'i')
        return Outcome::Participle;
    if (In(a, 18, "tr")) {
        if (Sub(i) == 'r' || InSet(Cls(i + 1), "st") ||
            (Cls(i + 1) == '0' && InSet(Sub(i + 1), "stqr")))
            return Outcome::GerundNoun;
        // The walk over adverbs may have left the anchor on a verb further back, while ObjectTest
        // checks the class of the anchor. With the verb at 3, an adverb at 4 and the word at 5,
        // the anchor moves from 3 to 4.
        SetGAnchorItem(context, i - 1);
        return ObjectTest();
    }
    return Outcome::Adverbial;
}

// The preposition before the word: «au lieu de», «sans» and the others that take an
// infinitive.
Outcome Decision::PrepositionBefore(bool &decided) {
    // These rules look at the item directly before the word, not at the anchor, which may lie
    // further back behind adverbs. For that reason infinitiveStep first puts the anchor on this
    // item and then asks for the infinitive.
    const int b = i - 1;
    decided = true;
    const auto infinitiveStep = [&] {
        SetGAnchorItem(context, b);
        return Outcome::Infinitive;
    };
    if (Cls(b) == 'p' && C(b, 4) == kEB) {
        SetText(context, b, "au lieu de", kLiteral, 0);
        return infinitiveStep();
    }
    if ((Cls(b) == '=' || (Cls(b) == 'p' && C(b, 4) == 't')) &&
        (Cls(i + 1) == 't' ||
         InSet(ReadingFeatureN3(context, static_cast<std::int16_t>(i + 1)), "i\xA3")))
        return infinitiveStep();
    if (Cls(b) == 'p') {
        if (C(b, 4) == kE6) {
            SetText(context, b, "sans", kLiteral, 0);
            return infinitiveStep();
        }
        if (C(b, 8) == 'g' || C(b, 4) == 'm')
            return infinitiveStep();
    }
    decided = false;
    return Outcome::Commit;
}

// A preposition, a participle or a noun of kind 'r' before the word.
Outcome Decision::AfterPrepositionOrParticiple(bool &decided) {
    const int a = A();
    decided = true;
    if (!(Cls(a) == 'p' || Sub(a) == 'l' || (Cls(a) == 'n' && C(a, 2) == 'r') ||
          (Cls(a) == 'e' && C(a, 17) != '0'))) {
        decided = false;
        return Outcome::Commit;
    }
    // Comes before the preposition rules, so a qualifying -ing word in front of a noun or 'y' item
    // describes it, and the preposition's text is left as it is.
    if (In(i + 1, 0, "ny") && C(i + 1, 2) != 'b' && C(i + 1, 4) != 's' && In(i, 11, "ir") &&
        Sub(i) != 'r')
        return Outcome::Adjective;
    // At the start of the clause or after a comma, an 'l' preposition becomes «en» with a
    // participle. Elsewhere the same kind also gets «en», further down, but the word then becomes
    // a gerund noun.
    if (C(a, 4) == 'l' && (a == context.clause.clauseStartItem + 1 || Cls(a - 1) == ',')) {
        SetText(context, a, "en", kLiteral, 0);
        return Outcome::Participle;
    }
    if (C(a, 4) != 'h' || IsGroupEndAfter(context, i) != 0) {
        if (InSet(Sub(i), "pf"))
            return Outcome::Adjective;
        if (Cls(a) == 'p' && C(a, 4) == 't') {
            // "for reading": the preposition says nothing and its entry goes to the infinitive.
            Apply(Outcome::Infinitive);
            SetText(context, a, "", kLiteral, 0);
            ClauseState &clause = context.clause;
            // Takes the entries from the anchor up to the word back off the sequence, so that the
            // commit below can cover that stretch as one. With the anchor at 4, the word at 5 and
            // a length of 7, the new length is 6. The clamp keeps it between 0 and the old length.
            const int length = a + clause.sequenceLength - i;
            clause.sequenceLength =
                static_cast<std::int16_t>(std::clamp<int>(length, 0, clause.sequenceLength));
            PutCode(context, i, 178, 'i');
            // The commit spans from the preposition to the word, unlike the usual one that covers
            // the word alone. Done then tells ClassGMainDecision to skip its own commit, which
            // would enter the word twice.
            if (const char *code = CodeOf(context, i))
                CommitItem(context, code, a, i);
            return Outcome::Done;
        }
        Apply(Outcome::GerundNoun);
        if (Cls(a) == 'p' && C(a, 4) == 'l') {
            PutCode(context, a, 3, '0');
            SetText(context, a, "en", kLiteral, 0);
        }
        // An 'l' sub-class item is turned into a plain preposition once its marked group is
        // selected. The test uses the sub-class, so it also applies to anchors whose class was not
        // 'p'.
        if (Sub(a) == 'l') {
            SelectMarkedGroup(context, a, kFE, 1, nullptr);
            PutCode(context, a, 2, '0');
            PutCode(context, a, 0, 'p');
            PutCode(context, a, 1, '0');
        }
        return Outcome::Commit;
    }
    return Outcome::Infinitive;
}

// A 'g' word coordinated with the word before the comma or conjunction
// takes the choice made for that word.
Outcome Decision::Coordinated(bool &decided) {
    const int a = A();
    decided = true;
    const char o = Opener();
    // The opener letter carries the choice made for the earlier word: 'u' gives a noun of
    // sub-class 'g' and 'n' one of sub-class 'n'. Sub-classes 'p' and 'f' are exempt and become a
    // participle and an adjective.
    if (o == 'u' || o == 'n') {
        if (Sub(i) == 'p')
            return Outcome::Participle;
        if (Sub(i) == 'f')
            return Outcome::Adjective;
        ConvertGerundToNoun(context, i);
        PutCode(context, i, 1, o == 'u' ? 'g' : 'n');
        return Outcome::Commit;
    }
    if (o == 'd')
        return Outcome::Adverbial;
    if (o == 'e')
        return Outcome::Participle;
    if (Sub(i) == 'f')
        return Outcome::Adjective;
    if (o == 'i') {
        if (Cls(a) == ',')
            return Outcome::Participle;
        // After a conjunction the infinitive is coordinated with an earlier one, so the anchor is
        // cleared before the recoding instead of being left on the conjunction.
        SetGAnchorItem(context, 0);
        return Outcome::Infinitive;
    }
    // Keeps the number of the old verb, since *clauseVerbItem is moved to this word below while
    // SetVerbSlots still needs the old verb's first form.
    const int c = *clauseVerbItem;
    if (c > 0 && C(c, 7) == 'c') {
        if (Cls(a) == ',')
            return Outcome::Participle;
        // The word copies the code of the verb it is coordinated with and becomes the
        // clause's verb.
        KeepVerbVariants(context, static_cast<std::int16_t>(i));
        // The buffer starts zeroed and one byte less than its size is copied, so the last byte
        // stays '\0'. If the verb has no code, the buffer is still empty when the features are
        // merged.
        std::array<char, feframework::kCodeAreaSize> code{};
        if (const char *verb = CodeOf(context, c))
            std::memcpy(code.data(), verb, code.size() - 1);
        MergeItemFeatures(context, code.data(), i);
        NormalizeNegationMark(code.data());
        PutCodeText(context, i, code.data(), static_cast<int>(code.size() - 1));
        *clauseVerbItem = static_cast<std::int16_t>(i);
        // The verb group entry cannot be added here, because it is recorded with the sequence
        // length as it stands after the commit. ClassGMainDecision does it once CommitItem has
        // succeeded.
        recordAsVerbGroup = true;
        SetVerbSlots(context, i, FirstFormCode(context, c));
        return Outcome::Commit;
    }
    if (Cls(a) == ',') {
        if ((Cls(i + 1) == 'v' && !In(i, 4, "whl")) || Cls(i + 1) == '.')
            return Outcome::Noun;
        if (Cls(i + 1) != 'p')
            return Outcome::Participle;
        if (C(i + 1, 4) == 'h')
            return Outcome::Noun;
        return Sub(i) == 'r' ? Outcome::Participle : Outcome::MarkedVerb;
    }
    // An adjective just before the conjunction makes the -ing word an adjective too. Without one,
    // the decision goes back to the next word.
    if (Cls(a - 1) == 'a')
        return Outcome::Adjective;
    decided = false;
    return Outcome::Commit;
}

// What the next word says when nothing before the word decided.
Outcome Decision::LastList() {
    const int n = i + 1;
    if (Cls(i - 1) == 'd' && C(i - 1, 2) == 'f')
        return Outcome::Participle;
    if (Sub(i) == 'r')
        return Cls(A()) == 'm' ? Outcome::Participle : Outcome::GerundNoun;
    if ((Cls(n) == 'n' && C(n, 2) != 'b') || (Sub(n) == '8' && InSet(Cls(n + 1), ",.pvt;:0"))) {
        const bool nounMark = In(n, 6, "pxi\xA3");
        // For kind 't' the noun readings prevail, and an adjective needs sub-class 'f' or an 'n'
        // at position 6 with a marked next noun. For the other kinds the adjective is the default,
        // except kind 'r' with 'k' at position 6 before an unmarked noun.
        if (C(i, 11) == 't') {
            if ((C(i, 6) == 'n' && nounMark) || Sub(i) == 'f')
                return Outcome::Adjective;
            return Cls(i - 1) != 'c' && C(n, 6) != kAB ? Outcome::GerundNoun : Outcome::Noun;
        }
        if (C(i, 11) == 'r' && C(i, 6) == 'k' && !nounMark)
            return Outcome::GerundNoun;
        return Outcome::Adjective;
    }
    if (Cls(n) == 'p' && In(n, 4, "hd"))
        return Outcome::Noun;
    if (InSet(Cls(n), "tashmez") || InSet(Sub(n), "89")) {
        if (Sub(i) == 'f')
            return Outcome::Participle;
        // Read before the conversion to a noun, so that the choice between sub-classes 'n' and 'g'
        // rests on the code the word had until then.
        const bool kindI = C(i, 11) == 'i';
        ConvertGerundToNoun(context, i);
        if (kindI) {
            PutCode(context, i, 1, 'n');
        } else {
            PutCode(context, i, 1, 'g');
            SetOpener('u');
            if (Cls(n) == 'm' && C(n, 5) == 'm')
                PutCode(context, n, 5, '0');
        }
        return Outcome::Commit;
    }
    if (Cls(n) == '0' && Sub(n) == 'c')
        return Outcome::Verb;
    if (Cls(n) == 'c') {
        if (Cls(i + 2) != 'g')
            return Outcome::Noun;
        // A noun after the pair normally makes both -ing words adjectives. If it has '.' at
        // position 27 or 'L' at position 29, or is missing, both become nouns instead.
        if (Cls(i + 3) != 'n' || C(i + 3, 27) == '.' || C(i + 3, 29) == 'L') {
            Apply(Outcome::GerundNoun);
            ConvertGerundToNoun(context, i + 2);
            return Outcome::Commit;
        }
        Apply(Outcome::Adjective);
        if (InSet(Sub(i + 2), "f3")) {
            KeepReadingA(context, static_cast<std::int16_t>(i + 2));
        } else {
            KeepReadingV(context, static_cast<std::int16_t>(i + 2));
            ResolveGroupMarkers(context, i + 2, '1', true);
        }
        PutCode(context, i + 2, 0, 'a');
        return Outcome::Commit;
    }
    if (InSet(Cls(n), "\xAFjm"))
        return C(i, 9) == '0' ? Outcome::Noun : Outcome::Verb;
    if (Cls(n) == 'x')
        return Outcome::Adjective;
    return Outcome::Verb;
}

// The anchor before the word decides.
Outcome Decision::AnchorList() {
    // The rules run from the specific to the general: particular anchors first, then a word closed
    // off by punctuation or a verb, then prepositions, coordination and at last the next word.
    // Moving one up changes which words the later ones still receive.
    const int a = A();
    const int n = i + 1;
    if (C(i, 29) == 'L' && Sub(i) == 'r')
        return Outcome::GerundNoun;
    if (Cls(a) == 'p' && C(a, 4) == 'd' && In(a - 1, 0, "vi") && C(a - 1, 5) == '0')
        return IsVerbDotOrPrepHAt(context, n) == 0 ? Outcome::Participle : Outcome::Noun;
    if (Cls(a) == '(' && !InSet(Cls(n), ",c") && In(a - 1, 0, "nd")) {
        if (IsVerbDotOrPrepHAt(context, n) != 0)
            return Outcome::Noun;
        if (Sub(i) == 'r')
            return Outcome::GerundNoun;
        return C(i, 9) == 'b' ? Outcome::Participle : Outcome::MarkedVerb;
    }
    if (Cls(a) == ',' &&
        (C(i, 9) == 'b' || Sub(a - 3) == 'z' || Sub(a - 4) == 'z' || Sub(a - 5) == 'z'))
        return Outcome::Participle;
    if ((Cls(a) == 'j' && !InSet(Sub(a), "wh\xA1j0\"")) ||
        (Cls(a) == kAF && !InSet(Cls(n), "nxy"))) {
        if (Cls(n) == 'v')
            return Outcome::Noun;
        // "while reading": the conjunction becomes «en» before the participle.
        if (Cls(a) == 'j' && (a == context.classG.clauseStart + 1 || Cls(a - 1) == ',') &&
            i + 3 < context.itemCount && Cls(i + 3) == 'v')
            Apply(Outcome::Adverbial);
        // The anchor becomes an adverb-class item reading «en» and the word gets class and
        // sub-class 'g'. This follows the optional adverbial recoding so that these codes stand.
        // The opener letter 'e' makes a coordinated -ing word that reads it a participle as well.
        SetText(context, a, "en", kLiteral, 0);
        if (Cls(a) == 'j' && C(a, 4) == 't')
            PutCode(context, a, 4, '0');
        PutCode(context, a, 0, 'd');
        PutCode(context, a, 3, '0');
        DropNounVariants(context, static_cast<std::int16_t>(i));
        PutCode(context, i, 26, ' ');
        PutCode(context, i, 0, 'g');
        PutCode(context, i, 1, 'g');
        SetOpener('e');
        return Outcome::Commit;
    }
    if (((Cls(a) == 'e' && Cls(a - 1) == 'n') || (Cls(a) == 'p' && C(a, 4) == 'd')) &&
        Cls(n) != 'v') {
        PutCode(context, i, 1, 'g');
        SetOpener('d');
        return C(i, 11) == 'i' && Cls(n) == 'n' ? Outcome::Adjective : Outcome::Participle;
    }
    if (Cls(a) == 's' && C(a, 4) == 'p' && Sub(i) == 'r')
        return Outcome::GerundNoun;
    if (InSet(Cls(a), "tash") || (Cls(a) == 'e' && C(a, 17) == '0'))
        return Cls(n) != 'v' ? ObjectTest() : Outcome::Noun;
    // With nothing after the word to govern, it is a noun unless a comma or conjunction stands
    // before it. Then the item ahead of that decides: a 'g' word of sub-class 'g' passes on a
    // participle reading, and an infinitive with opener 'i' gives another infinitive.
    if (InSet(Cls(n), ".:;,v!")) {
        if (!InSet(Cls(i - 1), "c,"))
            return Outcome::Noun;
        if (i >= 3 && Cls(i - 2) == 'g' && Sub(i - 2) == 'g')
            return C(i - 2, 21) == '?' ? Outcome::Adverbial : Outcome::Participle;
        return Opener() == 'i' && Cls(i - 2) == 'i' ? Outcome::Infinitive : Outcome::Noun;
    }
    bool decided = false;
    Outcome outcome = PrepositionBefore(decided);
    if (decided)
        return outcome;
    outcome = AfterPrepositionOrParticiple(decided);
    if (decided)
        return outcome;
    if (InSet(Cls(A()), ",c")) {
        outcome = Coordinated(decided);
        if (decided)
            return outcome;
    }
    return LastList();
}

// A word inside its clause.
Outcome Decision::AfterTheClauseStart() {
    const int b = i - 1;
    if (ClauseEnd() == i + 1)
        return Outcome::Noun;
    if (Cls(b) == 'n' && C(b, 6) == kE4 && C(i, 8) != 'i')
        return Outcome::Adverbial;
    // Items with 'r' at position 2 are kept out here so that they can reach the anchor rules,
    // where a noun of that kind is treated like a preposition.
    const bool nounBefore =
        C(b, 2) != 'r' && ((InSet(Cls(b), "nm") && C(b, 8) != 'r' && !In(b, 27, ".N\"")) ||
                           (InSet(Cls(b), "xy") && C(b, 4) != 'y'));
    if (nounBefore)
        return AfterNounOrPronoun();
    if (C(i, 12) == 'i') {
        if (InSet(Cls(b), "ta"))
            return Outcome::Noun;
        if (Cls(b) == 'p' || Sub(b) == 'l')
            return Outcome::GerundNoun;
        return Outcome::Participle;
    }
    // The anchor starts on the word directly before. The verb test is made here and again after
    // each step back, so a verb found behind adverbs is treated like an adjacent one.
    SetGAnchorItem(context, b);
    if (In(A(), 0, "vi"))
        return VerbTest();
    // Past adverbs and negations before the word to the word that governs it.
    while (In(A(), 0, "df")) {
        // Looks at the item two before the word, wherever the anchor has got to. A noun there,
        // with the adverb or negation between, makes the word a verb form.
        if (i > 1 && (Cls(i - 2) == 'n' || C(i - 2, 27) == 'N'))
            return InSet(Cls(i + 1), ".p") ? Outcome::MarkedVerb : Outcome::Verb;
        const int a = A();
        if (Cls(a) == 'f') {
            // "not" before an adverb: the negation gives no word of its own here.
            PutCode(context, a, 0, 'd');
            // Moves the negation onto the word itself as mark '6' at position 26, since the text
            // of the negation item is emptied. As that item is now of class 'd', later tests treat
            // it as an adverb.
            PutCode(context, i, 26, '6');
            SetText(context, a, "", kLiteral, 0);
        }
        // No item is left before the anchor, so no governing word can be found and the word is
        // committed with its present code. Otherwise, with a negation at 3, an adverb at 4 and the
        // word at 5, the anchor goes 4, 3, 2.
        if (a < 2)
            return Outcome::Commit;
        SetGAnchorItem(context, a - 1);
        if (In(A(), 0, "vi"))
            return VerbTest();
    }
    return AnchorList();
}

Outcome Decision::Decide() {
    if (i == context.classG.clauseStart + 1)
        return OpensItsClause();
    return AfterTheClauseStart();
}

// Commit and Done change nothing, which lets a rule call Apply early, adjust the result and return
// one of them without the word being recoded twice.
void Decision::Apply(Outcome outcome) {
    switch (outcome) {
    case Outcome::GerundNoun:
        RecodeAsGerundNoun(context, i, opener);
        break;
    case Outcome::Noun:
        RecodeAsPlainNoun(context, i, opener);
        break;
    case Outcome::Adjective:
        MakeParticipleAdjective(context, i, opener);
        break;
    case Outcome::Verb:
        KeepGVerbReading(context, i, opener);
        break;
    case Outcome::MarkedVerb:
        KeepGVerbMarked(context, i, opener);
        break;
    case Outcome::VerbForType0:
        KeepGVerbForType0(context, i, opener);
        break;
    case Outcome::Adverbial:
        MarkAdverbialParticiple(context, i, opener);
        break;
    case Outcome::Infinitive:
        RecodeAsInfinitive(context, i, opener);
        break;
    case Outcome::Participle:
        RecodeAsParticipleE(context, i, opener);
        break;
    case Outcome::Commit:
    case Outcome::Done:
        break;
    }
}

} // namespace

void ClassGMainDecision(TranslationContext &context, int *i, char *openerClass,
                        std::int16_t *clauseVerbItem) {
    if (i == nullptr || !Valid(context, *i))
        return;
    // Stands in when the caller passes no verb item: the rules see a clause without a verb, and
    // anything they write here is dropped on return.
    std::int16_t noVerb = 0;
    Decision d{context, *i, openerClass, clauseVerbItem != nullptr ? clauseVerbItem : &noVerb};
    // No anchor of an earlier 'g' word is read here: the rules set their own.
    SetGAnchorItem(context, 0);
    const Outcome outcome = d.Decide();
    d.Apply(outcome);
    if (outcome == Outcome::Done)
        return;
    // The code is fetched after Apply, so the commit takes the recoded word. The verb group entry
    // is added only when the commit returns non-zero, because it refers to the sequence entry just
    // made.
    if (const char *code = CodeOf(context, *i))
        if (CommitItem(context, code, *i, *i) != 0 && d.recordAsVerbGroup)
            AppendVerbGroupEntry(context.clause, context.clause.sequenceLength);
}

} // namespace efxlat
