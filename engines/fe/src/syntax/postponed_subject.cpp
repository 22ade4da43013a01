/*
 * Looks to the right of a verb for the group that completes it, within one clause.
 * FindPostponedSubjectGroup fixes the clause boundaries, answers at once when RelativeOpening
 * finds a group, and otherwise fills a PostponedSearch and runs Search, which hands candidate
 * groups to Nominal or Other. Those two leave the answer in r and tell the walk whether to go on.
 * Fallback may run when r is still 0, and Vetoed can then reject what was found. The fields ge, ms
 * and negated27 must be set before Search, because its helpers read them.
 */
#include "syntax/postponed_subject.h"

#include "clauses/clause_items.h"
#include "clauses/clause_relations.h"
#include "clauses/clause_workspace.h"
#include "readings.h"
#include "syntax/complement_searches.h"
#include "syntax/coordination.h"
#include "syntax/governing_groups.h"
#include "syntax/group_scans.h"
#include "syntax/insertions.h"
#include "syntax/item_features.h"
#include "syntax/object_roles.h"
#include "syntax/rule_helpers.h"
#include "syntax/subject_finders.h"
#include "syntax/subject_roles.h"
#include "syntax/time_negation.h"
#include "syntax/verb_government.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/articles.h"

#include "feframework/word_items.h"

namespace fexlat {

namespace {

using clauses::Code;
using clauses::CodeIn;
using clauses::EndOfGroup;
using clauses::GroupOfItem;
using clauses::InSet;
using clauses::P16;
using clauses::StartOfGroup;
using syntax::Has;
using syntax::PhraseStart;

// What the search does with a group: pass it, take R and end, or end.
enum class Next { Pass, End };

// The aggregate initialiser in FindPostponedSubjectGroup gives the first six members by position,
// so their order matters; the rest start from their defaults.
struct PostponedSearch {
    TranslationContext &context;
    std::int16_t v;  // the verb item
    std::int16_t k;  // its clause
    std::int16_t b0; // the boundaries of the clause
    std::int16_t b1;
    std::int16_t gv; // the verb's group
    // Last group the walk visits; when it equals gv the walk has nothing to look at.
    std::int16_t ge = 0;
    std::int16_t ms = 0;
    bool negated27 = false; // the group verb's index 27 is 'n' or 'N'
    // The answer, 0 until a group is taken. A walk that ends with 0 here can still go on to
    // Fallback.
    std::int16_t r = 0;
    // Cleared in one branch of Nominal, for a verb with 'l' at index 14; that group is returned
    // without asking Vetoed.
    bool vetoes = true;

    unsigned char V(int i) const { return Code(context, v, i); }
    std::int16_t End(int g) const { return EndOfGroup(context, P16(g)); }
    std::int16_t Start(int g) const { return StartOfGroup(context, P16(g)); }
    bool Time(std::int16_t x) const { return x >= 1 && IsTimeExpression(context, x) != 0; }
    bool PV() const { return HasClassEFOrPV(context, v) != 0; }
    bool Subject(std::int16_t x) const { return x >= 1 && clauses::FindSubject(context, x) != -1; }
    bool Infinitive(std::int16_t x) const {
        return Has(context, x, Reading::V) && GetVerbFormKind(context, x, Code(context, x, 3)) == 0;
    }

    // The clause-opening group is the postponed subject of a relative construction.
    std::int16_t RelativeOpening() const {
        // Without both codes on the verb the opening group is not considered here and the ordinary
        // search to the right runs instead.
        if (V(14) != 'h' || !InSet("sS", V(25)))
            return 0;
        const std::int16_t g0 = GroupOfItem(context, b0);
        if (g0 < 1)
            return 0;
        const std::int16_t e0 = End(g0);
        const std::int16_t s0 = Start(g0);
        // Three separate ways to qualify: a kind-P pronoun at the end of the group, a relative
        // group opened by a preposition with 'd' at index 4, or a pronoun after a preposition with
        // 'd' at its own index 7.
        if (IsPronounKindP(context, e0) != 0 ||
            (IsRelativeGroup(context, g0) != 0 && Has(context, s0, Reading::P) &&
             Code(context, s0, 4) == 'd') ||
            (IsPronounAfterPreposition(context, e0) != 0 && Has(context, e0, Reading::M) &&
             Code(context, e0, 7) == 'd'))
            return g0;
        return 0;
    }

    // Whether the items of the nominal group g refuse it as the verb's subject.
    bool Refused(std::int16_t g, std::int16_t e) const {
        const std::int16_t s = Start(g);
        // Callers pass groups to the right of the verb's group, so g - 1 is at least gv and this
        // is a real group end.
        const std::int16_t before = End(g - 1);
        const bool sp = Has(context, s, Reading::P);
        // The first item that objects decides; "continue" means only that this item has no
        // objection, and the later ones are still asked.
        for (std::int16_t j = s; j <= e; ++j) {
            const unsigned char c = Code(context, j, 0);
            if (c == 'h')
                continue;
            if (c == 'p') {
                if (Code(context, j, 4) != 'd')
                    return true;
                // A 'd' preposition must earn its place unless the group verb is negated or index
                // 14 is h, l, 2 or y. The group then needs a modifier and a determiner, must not
                // be governed by the verb as a complement, and, when it does not directly follow
                // the verb's group, must not complete a noun. The last condition is lifted when
                // the group before it opens with an 'a' preposition and ends in a person.
                if (!negated27 && !InSet("hl2y", V(14))) {
                    const std::int16_t ps = Start(g - 1);
                    if (FindVerbGoverningComplement(context, v, e) != 0 ||
                        FindFirstModifierInGroup(context, g) <= 0 ||
                        IsDeterminedPrepositionalGroup(context, g) == 0 ||
                        (g > gv + 1 && IsNounComplementGroup(context, g, Start(gv)) != 0 &&
                         !(Has(context, ps, Reading::P) && Code(context, ps, 4) == 'a' &&
                           IsPersonItem(context, before) != 0)))
                        return true;
                }
                if (Has(context, e, Reading::M) && Code(context, e, 4) != 'h')
                    return true;
                if (Code(context, e, 25) != 't' && V(25) != 'p')
                    continue;
                if (!(GetItemNumber(context, e, Code(context, e, 3)) == 1 &&
                      FindNextConjunct(context, g, End(ge)) == g))
                    continue;
                // Reached for a group end of number 1. With 'p' at the verb's index 25 and no
                // negation neither skip applies, so a noun without an M reading is refused; an M
                // reading gets this far only with 'h' at index 4, as others were refused above.
                if (negated27 || InSet("sS", V(25)) || (V(16) != '0' && V(25) != 'p'))
                    continue;
                if (!Has(context, e, Reading::M))
                    return true;
                continue;
            }
            if (c == 's') {
                if (InSet("abcdgh", Code(context, j, 6)) || Code(context, End(gv), 14) == 'h' ||
                    negated27 || (sp && Code(context, e, 25) == 't' && Code(context, e, 27) == 'h'))
                    continue;
                // An 's' item with none of the excuses above is tolerated only for a verb that
                // passes PV.
                if (!PV())
                    return true;
                continue;
            }
            if (c == 't') {
                if (Code(context, j, 4) == 'a' && !PV() && V(0) != 0xEE && !sp && V(14) != '2')
                    return true;
                // The test looks at the end of the preceding group, not at the item before j: a
                // contracted article after a nominal or a time expression refuses the group.
                if (IsContractedArticle(context, j) != 0 &&
                    (CodeIn(context, before, 0, "nmhsto") || Time(before)))
                    return true;
                continue;
            }
            // Items of class h, p, s and t have all left the loop body by now. What is refused
            // here is a bare noun: no preposition at the start, no modifier, and no 'h' at index
            // 27 to excuse it.
            if (Has(context, e, Reading::N) && !sp && FindFirstModifierInGroup(context, g) == -1 &&
                Code(context, e, 27) != 'h')
                return true;
        }
        return false;
    }

    // A nominal group: pass it (possibly past its conjuncts, by moving g), or end with R.
    Next Nominal(std::int16_t &g, std::int16_t e) {
        const std::int16_t s = Start(g);
        const bool sp = Has(context, s, Reading::P);
        // A conjunct between the verb's group and g means that g is a later member of a
        // coordination, and it is then handled like a refused group.
        const std::int16_t previous = FindPreviousConjunct(context, g, Start(gv));
        if (Refused(g, e) || (previous > 0 && previous != g)) {
            // A refused group does not always stop the walk. One opened by a preposition is
            // passed, unless it ends in an 'm' item. Otherwise the verb found for the item
            // decides: for 'm' its group must be g or later, for the rest any group will do.
            // Ending here leaves r at 0.
            if (Code(context, e, 0) != 'm' && sp)
                return Next::Pass;
            const std::int16_t c = FindVerbOfPronoun(context, b1, b0, e);
            if (Code(context, e, 0) == 'm')
                return c >= g ? Next::Pass : Next::End;
            return c > 0 ? Next::Pass : Next::End;
        }
        const std::int16_t ps = FindVerbOfPronoun(context, b1, b0, e);
        const bool verbOfPronoun = ps >= 1 && End(ps) == v;
        // The plain case: the group can be a nominal or opens with a 'd' preposition, is more than
        // a lone unqualified word, is not already a subject, and is not tied as object or pronoun
        // to a verb other than v.
        const bool allHold = (clauses::FindNominalCandidate(context, e) != -1 ||
                              (sp && Code(context, s, 4) == 'd')) &&
                             (s != e || Has(context, e, Reading::M) ||
                              Has(context, e, Reading::H) || Code(context, e, 27) == 'h') &&
                             !Subject(e) &&
                             (clauses::FindDirectObject(context, e) == -1 || verbOfPronoun) &&
                             (ps < 1 || verbOfPronoun);
        const std::int16_t msEnd = ms >= 1 ? End(ms) : std::int16_t{0};
        // Holds back a marked subject ending in class s, a, e or y after a 0xEE verb, so that the
        // steps below can look for an infinitive complement instead of taking the group itself.
        const bool exception = CodeIn(context, e, 0, "saey") && V(0) == 0xEE && g == ms &&
                               GetItemNumber(context, msEnd, Code(context, msEnd, 3)) != 2 &&
                               !Has(context, msEnd, Reading::H);
        if (allHold && !exception) {
            r = g;
            return Next::End;
        }
        if (g != ms || sp) {
            if (CanBeDirectObject(context, e, v) != 0 && verbOfPronoun) {
                if (V(14) == 'l') {
                    r = g;
                    vetoes = false;
                    return Next::End;
                }
                if (V(14) == 'w' && V(0) != 0xEF &&
                    !(Code(context, e, 0) == 'n' && Code(context, e, 25) == 't') &&
                    InSet("h\xAD\xEC", V(3)) && !InSet("\xEE\xEF", V(24)) &&
                    FindGroupVerb(context, gv) == v) {
                    r = g;
                    return Next::End;
                }
                if (V(0) == 0xEF && (Code(context, e, 25) == 'e' ||
                                     (sp && Code(context, s, 4) == 'd' && InSet("nN", V(27))))) {
                    r = g;
                    return Next::End;
                }
                return Next::Pass;
            }
            if (sp && Code(context, s, 4) == 'd' && V(14) == 'h' && InSet("sS", V(25))) {
                r = g;
                return Next::End;
            }
            // g is the caller's loop variable: moving it to the conjunct found lets Search resume
            // behind it. With g = 4 and a conjunct in group 6, the next group tried is 7.
            const std::int16_t last = FindFirstConjunct(context, e, End(ge), 1);
            if (last > g)
                g = last;
            return Next::Pass;
        }
        if ((Has(context, e, Reading::A) || Has(context, e, Reading::E) ||
             ReadingFeatureV0Is1(context, e) != 0) &&
            (V(0) == 0xEE || V(14) == 'x')) {
            // The adjective or participle only points to the answer. Its infinitive is sought
            // behind the group itself and, failing that, behind its conjunct; r becomes the
            // infinitive's group, not g.
            std::int16_t complement = FindInfinitiveComplement(context, e, End(ge));
            if (complement < 1) {
                const std::int16_t last = FindFirstConjunct(context, e, End(ge), 1);
                if (last >= 1)
                    complement = FindInfinitiveComplement(context, End(last), End(ge));
            }
            if (complement < 1)
                return Next::Pass;
            r = complement;
            return Next::End;
        }
        r = g;
        return Next::End;
    }

    // A group that is no nominal: an infinitive the verb takes, a que-clause, or a word the
    // search steps over.
    Next Other(std::int16_t g, std::int16_t e) {
        const std::int16_t ps = PhraseStart(context, e);
        if ((GetVerbFormKind(context, e, Code(context, e, 3)) == 0 || Code(context, e, 0) == 'b') &&
            InSet("bB", V(18))) {
            if (V(1) == 0xE2 && (V(8) == '0' || V(8) == ' '))
                return Next::Pass;
            if (V(14) != 'x' && (V(0) != 0xEE || (V(26) != 'a' && Has(context, ps, Reading::P)))) {
                r = g;
                return Next::End;
            }
            // What is left has 'x' at index 14 or a 0xEE verb, and only the 0xEE verb goes on.
            if (V(0) != 0xEE)
                return Next::Pass;
            if (ms >= 1 && InSet("abhvwu", Code(context, End(ms), 8))) {
                r = g;
                return Next::End;
            }
            if (V(18) != 'B' || Has(context, ps, Reading::P) || Code(context, e, 17) != '!')
                return Next::Pass;
            // The infinitive itself is not taken here. The answer is the que item at the clause's
            // right boundary if it qualifies, and the walk ends in either case.
            if (k != 0 && IsQueItem(context, b1) != 0 && Has(context, b1, Reading::J) &&
                Code(context, b1, 11) == 'D')
                r = GroupOfItem(context, b1);
            return Next::End;
        }
        const bool que = IsQueItem(context, e) != 0;
        if (que && Has(context, e, Reading::J)) {
            r = g;
            return Next::End;
        }
        if (que && Code(context, e, 0) == 'o')
            return Next::End;
        // Classes that may stand between the verb and its completion; any other class ends the
        // walk.
        return CodeIn(context, e, 0, "dkp0,") ? Next::Pass : Next::End;
    }

    void Search() {
        const std::int16_t neighbour = FindMarkedNeighbourGroup(context, v);
        for (std::int16_t g = P16(gv + 1); g <= ge && g <= context.groups.count; ++g) {
            const std::int16_t e = End(g);
            if (AreInSameParenthetical(context, e, v, 0, 0, 1) == 0 || g == neighbour)
                continue;
            // A time expression counts as nominal only if it can be an object of this verb, or an
            // object at all after a 0xEE verb. Otherwise it goes to Other, whose list of classes
            // to step over has none of these letters.
            const bool nominal = CodeIn(context, e, 0, "nmthoas") &&
                                 (!Time(e) || CanBeDirectObject(context, e, v) != 0 ||
                                  (CanBeDirectObject(context, e, -1) != 0 && V(0) == 0xEE));
            if ((nominal ? Nominal(g, e) : Other(g, e)) == Next::End)
                return;
        }
    }

    // The group that opens the clause, when the clause's subject comes after its verb.
    void Fallback() {
        const std::int16_t g0 = GroupOfItem(context, b0);
        if (g0 < 1)
            return;
        const std::int16_t s0 = Start(g0);
        const std::int16_t e0 = End(g0);
        const bool que = IsQueItem(context, s0) != 0;
        const bool unplaced = !Subject(e0) && clauses::FindDirectObject(context, e0) == -1 &&
                              clauses::FindIndirectObject(context, e0) == -1;
        if (!((Has(context, s0, Reading::M) && unplaced) || que) ||
            CanBePrepositionalObject(context, e0, -1) != 0)
            return;
        // Signs that the subject follows its verb: a detached predicate in the clause, a '-' on
        // the verb or on a recorded subject, or, failing these, the order of items. With the verb
        // at item 4 and the first subject at item 6, the subject is late.
        bool late = clauses::ContainsDetachedPredicate(context, b0, b1) != 0 || V(17) == '-';
        const clauses::ClauseRecord &record = context.clauses.clauses[static_cast<std::size_t>(k)];
        for (std::int16_t i = 0; i < record.subjects.count && !late; ++i)
            late = Code(context, record.subjects.items[static_cast<std::size_t>(i)], 9) == '-';
        const std::int16_t subject = record.subjects.First();
        if (!late && subject >= 1) {
            const std::int16_t governing = FindGoverningPredicateGroup(context, v);
            late = v < subject || (governing >= 1 && End(governing) < subject);
        }
        if (!late)
            return;
        if (!que || Has(context, s0, Reading::M) ||
            (s0 != clauses::BoundaryAt(context, 0) && V(17) != '-')) {
            r = g0;
        } else if (!InSet("wxjn", V(14))) {
            // A que with no M reading that opens the first boundary, or whose verb has '-' at
            // index 17, needs new wording before it is taken. For w, x, j and n at index 14 it is
            // left alone and r stays 0.
            RenderGroupWhat(context, g0);
            if (feframework::Term *term = clauses::ItemAt(context, e0);
                term != nullptr && term->FindVariantWithMarker("\xA6") != 0)
                term->KeepVariantsWithMarker("\xA6");
            r = g0;
        }
    }

    // Checks the chosen group's type against the verb's index 14, whichever step chose it. With
    // 'x', for example, an infinitive without a preposition is rejected, while one with a
    // preposition passes that line. The marked subject is also rejected unless it is a person or
    // the verb's codes allow it.
    bool Vetoed() const {
        const std::int16_t er = End(r);
        const std::int16_t ps = PhraseStart(context, er);
        const bool infinitive = Infinitive(er);
        const bool que = IsQueItem(context, er) != 0;
        const unsigned char c14 = V(14);
        return (!que && (Has(context, er, Reading::N) || Has(context, er, Reading::M)) &&
                InSet("wxjn", c14)) ||
               (infinitive && InSet("1iyj", c14)) ||
               (infinitive && !Has(context, ps, Reading::P) && c14 == 'x') ||
               (infinitive && c14 == 0xEF &&
                (!Has(context, ps, Reading::P) || Code(context, ps, 4) != 'd')) ||
               (que && InSet("2yh", c14)) ||
               (r == ms && IsPersonItem(context, er) == 0 && !InSet("n3", c14) &&
                !InSet("sSp", V(25)) && V(0) != 0xEE);
    }
};

} // namespace

std::int16_t FindPostponedSubjectGroup(TranslationContext &context, std::int16_t verb) {
    const std::int16_t gv = GroupOfItem(context, verb);
    if (gv < 1)
        return 0;
    const clauses::ClauseWorkspace &w = context.clauses;
    const std::int16_t k = ClauseOfItem(context, verb);
    std::int16_t b0 = clauses::BoundaryAt(context, 0);
    std::int16_t b1 = w.boundaryCount > 0 ? clauses::BoundaryAt(context, w.boundaryCount - 1)
                                          : clauses::Count(context);
    // Clause k lies between boundaries k - 1 and k, so clause 2 uses boundaries 1 and 2. Any other
    // k keeps the whole stretch set up above.
    if (k >= 1 && k < w.boundaryCount) {
        b0 = clauses::BoundaryAt(context, k - 1);
        b1 = clauses::BoundaryAt(context, k);
    }
    PostponedSearch s{context, verb, k, b0, b1, gv};
    if (const std::int16_t opening = s.RelativeOpening(); opening > 0)
        return opening;
    s.ge = GroupOfItem(context, b1);
    // Groups at the right edge that end in an 'o' item or are relative are cut off; the loop stops
    // at gv, which leaves an empty walk.
    while (s.ge > gv &&
           (Code(context, s.End(s.ge), 0) == 'o' || IsRelativeGroup(context, s.ge) != 0))
        --s.ge;
    s.ms = FindMarkedSubjectGroup(context, verb, b1);
    const std::int16_t groupVerb = FindGroupVerb(context, gv);
    s.negated27 = groupVerb >= 1 && CodeIn(context, groupVerb, 27, "nN");
    s.Search();
    // Fallback reads the clause record at index k and is kept for a nonzero k.
    if (s.r <= 0 && k != 0)
        s.Fallback();
    // A veto is final: the walk is not resumed to look for a later group.
    if (s.r > 0 && s.vetoes && s.Vetoed())
        return 0;
    return s.r > 0 ? s.r : std::int16_t{0};
}

} // namespace fexlat
