// The English relative or conjunction of the que, relative or subordinator items at the two
// ends of a clause, chosen by the clause's subject, predicate and roles.
#include "clauses/analysis_support.h"
#include "clauses/clause_analysis_standins.h"
#include "clauses/clause_relations.h"
#include "clauses/clause_workspace.h"
#include "clauses/rule_library_standins.h"
#include "clauses/variant_access.h"
#include "fe_context.h"
#include "readings.h"
#include "syntax/clitic_objects.h"
#include "syntax/complement_searches.h"
#include "syntax/coordination.h"
#include "syntax/governing_groups.h"
#include "syntax/insertions.h"
#include "syntax/item_features.h"
#include "syntax/object_roles.h"
#include "syntax/subject_finders.h"
#include "syntax/time_negation.h"
#include "syntax/verb_government.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/antecedents.h"
#include "synthesis/articles.h"
#include "synthesis/complement_prepositions.h"
#include "synthesis/correlatives.h"
#include "synthesis/fixed_constructions.h"
#include "synthesis/impersonal_constructions.h"
#include "synthesis/negated_determiners.h"
#include "synthesis/negation.h"
#include "synthesis/possessive_relatives.h"
#include "synthesis/predicates.h"
#include "synthesis/pronoun_clauses.h"
#include "synthesis/relatives.h"
#include "synthesis/tag_chars.h"
#include "synthesis/verb_group.h"
#include "synthesis/verb_links.h"

#include "feframework/word_items.h"
#include "synthesis/synthesis_helpers.h"

#include <string>

namespace fexlat::clauses {

namespace {

using support::Cls;
using support::Conjuncts;
using support::End;
using support::Grp;
using support::In;
using support::Leave;
using support::Max16;
using support::Min16;
using support::Start;

// Values of code 11 that count as a role already settled. QueOpening then keeps only the variants
// marked \xA6 and goes no further, and PrepositionAPronoun leaves a later predicate of tense 6
// unshifted.
constexpr char kSettledRoles[] = "DISPAF";

std::int16_t Tense(TranslationContext &context, std::int16_t v) {
    return GetVerbTense(context, v, Code(context, v, 3));
}
bool Tense6To9(TranslationContext &context, std::int16_t v) {
    const std::int16_t t = Tense(context, v);
    return t >= 6 && t <= 9;
}
bool QueOrSubordinatorQ(TranslationContext &context, std::int16_t x) {
    return IsQueItem(context, x) != 0 || IsSubordinatorKindQ(context, x) != 0;
}

// The state the steps share. s and v are the subject and predicate items, gs and gv their groups.
// ga and gb are the first and last group of the span, k and p the first and last item of ga, and m
// the last item of gb. TransferRelativesAndConjunctions must fill them all before the first step
// runs, since no step checks that the span exists.
struct Relatives {
    TranslationContext &context;
    ClauseWorkspace &w;
    std::int16_t s = -1;
    std::int16_t v = -1;
    std::int16_t gs = 0;
    std::int16_t gv = 0;
    std::int16_t ga = 0;
    std::int16_t gb = 0;
    std::int16_t k = 0;
    std::int16_t p = 0;
    std::int16_t m = 0;

    // An absent item may be -1, the value the workspace is given when a role is cleared, or 0, so
    // presence is tested as 1 or more and not as nonzero.
    bool Set(std::int16_t x) const { return x >= 1; }
    std::int16_t Boundary(int i) const { return BoundaryAt(context, i); }

    // The clause of an item that lies outside the current clause's boundaries.
    std::int16_t ClauseOf(std::int16_t x) const {
        const std::int16_t c = w.currentClause;
        const std::int16_t g = Grp(context, x);
        // Both boundaries are inclusive, so a group that touches a boundary item still counts as
        // the current clause. An unset item also yields the current clause, which keeps it from
        // widening the span in TransferRelativesAndConjunctions.
        if (!Set(x) || (Start(context, g) >= Boundary(c - 1) && End(context, g) <= Boundary(c)))
            return c;
        return ClauseOfItem(context, x);
    }

    // B: "it" ... "that" or "while" before the que or subordinator that ends the clause.
    enum class Outcome { NotApplied, Done, OnToOpening };
    // Looks between the predicate and the closing que for the group that decides the English
    // frame. Done ends the whole transfer, OnToOpening skips TimeSpan and goes on with the opening
    // item, and NotApplied lets TimeSpan try.
    Outcome ImpersonalBeforeQue() {
        const bool pronounSubject = Set(s) && Set(v) && IsPronounKindJOrE(context, s) != 0 &&
                                    Cls(context, v) == 0xEE && Code(context, v, 1) != '@';
        const std::int16_t firstContent = FindFirstContentItem(context, k, m);
        const bool adverbV = IsAdverbKindV(context, firstContent) != 0;
        // An unset v passes this test only with the adverb, so wherever adverbV is false further
        // down, v is known to be set.
        if (!QueOrSubordinatorQ(context, m) || HasReadingP(context, Start(context, gb)) != 0 ||
            !(pronounSubject || (!Set(v) && adverbV)))
            return Outcome::NotApplied;
        // The que ends the very group after the predicate or the adverb, so no group stands
        // between them to be framed. With gv = 3 this is the case when m closes group 4.
        if ((Set(v) && m == End(context, P16(gv + 1))) ||
            (adverbV && m == End(context, P16(Grp(context, firstContent) + 1)))) {
            if (!adverbV)
                RenderPredicate(context, gv, gs);
            return Outcome::OnToOpening;
        }
        if (ContainsDetachedPredicate(context, k, m) != 0)
            return Outcome::OnToOpening;
        // A time group is only remembered, not rendered at once, because a later group of the scan
        // may still call for RenderItThat or RenderWhile, and these take precedence.
        std::int16_t time = 0;
        // The scan covers the groups strictly between the predicate, or the first group when there
        // is none, and gb. With gv = 2 and gb = 6 it visits 3, 4 and 5.
        for (std::int16_t j = P16((Set(v) ? gv : Grp(context, k)) + 1); j >= 1 && j < gb; ++j) {
            const std::int16_t q = End(context, j);
            // This ends the scan but not the method: a time group found earlier is still rendered
            // below. It applies only in the last two groups before gb, so with gb = 7 in groups 5
            // and 6.
            if (HasReadingM(context, q) != 0 && HasReadingM(context, m) != 0 && j >= gb - 2 &&
                CodeIn(context, q, 4, "hej"))
                break;
            if (CodeIn(context, q, 0, "mn\xAFhsa")) {
                RenderItThat(context, Set(v) ? s : std::int16_t{-1}, q, m);
                ConjunctsOfItThat(q);
                return Outcome::Done;
            }
            if (CodeIn(context, q, 0, "yg") ||
                (CodeIn(context, q, 0, "\xEE\xEF") && Code(context, q, 3) == '1')) {
                RenderWhile(context, Set(v) ? s : std::int16_t{-1}, Set(v) ? v : k, j, m);
                // Subject and predicate leave the candidate lists and the current fields together,
                // so that the workspace does not name a role in one place that it has dropped in
                // another. s and v keep their old values here, which does no harm because Done
                // ends the transfer.
                if (v > 0) {
                    Leave(w.assignedPredicates, v);
                    Leave(w.predicateCandidates, v);
                    w.currentPredicate = -1;
                }
                if (s > 0) {
                    Leave(w.subjects, s);
                    Leave(w.nominalCandidates, s);
                    w.currentSubject = -1;
                }
                return Outcome::Done;
            }
            // Each hit overwrites the one before, so the time group nearest the que is the one
            // used.
            if (HasReadingD(context, q) != 0 || IsTimeExpression(context, q) != 0)
                time = q;
        }
        if (time > 0) {
            RenderItForThat(context, Set(v) ? s : std::int16_t{-1}, time, m);
            if (Set(v))
                RenderPredicate(context, gv, gs);
            return Outcome::Done;
        }
        return Outcome::OnToOpening;
    }

    // Finishes RenderItThat for the group of q and those coordinated with it. The predicate is
    // rendered whenever subject and predicate are set; the work on the conjuncts needs in addition
    // an empty translation of v and code 27 of the group's verb equal to n or N.
    void ConjunctsOfItThat(std::int16_t q) {
        if (!Set(v) || !Set(s))
            return;
        RenderPredicate(context, gv, gs);
        const std::int16_t verb = FindGroupVerb(context, gv);
        if (HasEmptyTranslation(context, v) == 0 || !CodeIn(context, verb, 27, "nN"))
            return;
        // The conjuncts are sought in the clause of q, which need not be the current one.
        const std::int16_t c = ClauseOfItem(context, q);
        const Conjuncts list(context, q, Boundary(c - 1), Boundary(c), 0);
        for (std::int16_t i = 1; i <= list.Count(); ++i) {
            const std::int16_t g = list.GroupOf(i);
            // With n every conjunct loses its determiner; with N only a conjunct that has a mark
            // kind does, and the others take over the text of the que.
            if (Code(context, verb, 27) == 'n' || GetGroupMarkKind(context, g) != 0) {
                RenderNoDeterminer(context, g);
            } else if (IsQueItem(context, m) != 0) {
                // The que is reduced to "@" at the end of each such pass, so its variant has to be
                // provided again before the next conjunct can take its text from it.
                AddOnlyVariant(context, m);
                feframework::Term *que = ItemAt(context, m);
                const feframework::TranslationVariant *lead =
                    FindVariantByLeadChar(context, m, "\xAA", 0);
                if (que == nullptr || lead == nullptr || lead->Count() == 0)
                    continue;
                // Only the last part of the variant is used, without its leading tag characters,
                // so an empty variant has to be skipped before this line.
                const std::string text =
                    SkipTagChars(context, lead->Part(P16(lead->Count() - 1))->text);
                if (feframework::Term *target = ItemAt(context, Start(context, g)))
                    target->AddPartToAllVariants(feframework::kLiteralParadigm, 0, text.c_str(), 0);
                // The word now stands with the conjunct; "@" is rendered as nothing, so it does
                // not appear a second time at the que.
                que->SetSingleVariant(feframework::kLiteralParadigm, 0, "@");
                SetCode(context, m, 24, '+');
            }
        }
    }

    // C: "it has" with "nearly" or "already" before a que after a time group.
    void TimeSpan() {
        // Needs a closing que, a subject of pronoun kind L and a verb of subclass U in tense 1.
        // The groups after the verb are then searched for time expressions, and each one found is
        // rendered together with its conjuncts.
        if (IsQueItem(context, m) == 0 || !Set(s) || !Set(v) || IsPronounKindL(context, s) == 0 ||
            IsVerbOfSubclassU(context, v) == 0 || Tense(context, v) != 1)
            return;
        for (std::int16_t j = P16(gv + 1); j >= 1 && j < gb; ++j) {
            const std::int16_t q = End(context, j);
            const bool time = IsTimeExpression(context, q) != 0 ||
                              (HasReadingD(context, q) != 0 && Code(context, q, 3) == 'b') ||
                              (HasReadingN(context, q) != 0 && Code(context, q, 6) == 'q');
            if (time) {
                RenderItHasNearly(context, s, v, m);
                const Conjuncts list(context, q, k, m, 0);
                for (std::int16_t i = 1; i <= list.Count(); ++i)
                    TimeConjunct(q, list.ItemOf(i));
                continue;
            }
            // Only these kinds of group, with commas and brackets, may stand among the time
            // groups. The first group of another kind ends the search, so a time expression beyond
            // it is not reached.
            if (!(HasReadingH(context, q) != 0 || HasReadingD(context, q) != 0 ||
                  HasReadingK(context, q) != 0 || HasReadingC(context, q) != 0 ||
                  Cls(context, q) == ',' || InSet(feframework::kBracketSet, Cls(context, q))))
                break;
        }
    }

    // Takes a conjunct u of the time expression q out of the sentence's roles: it stops being a
    // subject, hands its place as direct object to a later noun if one fits, and is recoded as an
    // adverbial of time.
    void TimeConjunct(std::int16_t q, std::int16_t u) {
        Leave(w.subjects, u);
        if (In(w.directObjects, u)) {
            const std::int16_t d = FindVerbOfPronoun(context, m, k, q);
            const std::int16_t de = End(context, d);
            // In code 17 "!" marks a verb whose direct object has been found, as the assignments
            // below show. It is cleared so that the verb is open for the object that replaces u.
            if (Code(context, de, 17) == '!')
                SetCode(context, de, 17, '0');
            if (Code(context, v, 2) == 'O')
                SetCode(context, v, 2, '0');
            const std::int16_t at = FindNominalCandidate(context, u);
            // Only candidates listed after u are tried, and none when u is not in the list (at is
            // negative). With u at index 1 of four candidates, indexes 2 and 3 are tried.
            for (std::int16_t i = P16(at + 1); at >= 0 && i < w.nominalCandidates.count; ++i) {
                const std::int16_t n = w.nominalCandidates.elements[static_cast<std::size_t>(i)];
                // RenderVerbObjectLink stands last because it renders as well as tests: it must
                // run only for a candidate that lies in the span and can be the object. The first
                // that links is taken.
                if (k < n && n <= m && CanBeDirectObject(context, n, v) != 0 &&
                    RenderVerbObjectLink(context, gv, Grp(context, n)) > 0) {
                    AddDirectObject(context, n);
                    SetCode(context, n, 11, 'D');
                    SetCode(context, v, 17, '!');
                    break;
                }
            }
            // u gives up the object role only if the verb has another object or its code 16 is
            // neither 0 nor P. Otherwise u stays in directObjects, although it is recoded as time
            // below.
            if (Code(context, v, 17) == '!' || !CodeIn(context, v, 16, "0P")) {
                Leave(w.directObjects, u);
                if (d > 0 && Cls(context, de) != 0xEE) {
                    SetCode(context, de, 0, 0xEE);
                    // The class of u is read here, before code 0 of u is overwritten at the end of
                    // the method.
                    SetCode(context, de, 26, Cls(context, u));
                    SetCode(context, u, 11, 'S');
                }
            }
        }
        if (IsTimeExpression(context, u) != 0) {
            const std::int16_t g = Grp(context, u);
            // Outside the listed values of code 5 the group is rendered at once. For a listed
            // value something in the group up to u must call for it: an item of class a, e or s,
            // or a determiner that is not singular or is the definite article. A singular
            // indefinite article alone leaves the group as it is.
            bool apply = !CodeIn(context, u, 5, "aeghij\xA8\xED");
            for (std::int16_t i = Start(context, g); !apply && i >= 1 && i <= u; ++i)
                apply = CodeIn(context, i, 0, "aes") ||
                        (HasReadingT(context, i) != 0 &&
                         (GetItemNumber(context, i, Code(context, i, 3)) != 1 ||
                          Code(context, i, 4) == 'a'));
            if (apply)
                RenderSahedGroup(context, g);
            SetCode(context, u, 0, 'd');
            SetCode(context, u, 1, 'n');
        }
    }

    // Gives the group of a predicate of the governing clause that stands before this clause, or 0.
    // The last predicate is preferred; if it lies behind k the first is tried. With predicates at
    // items 3 and 12 and k = 8, item 12 fails and the group of item 3 is returned.
    std::int16_t GoverningPredicateGroup() const {
        const std::int16_t h = FindGoverningClause(context, w.currentClause);
        const ClauseRecord *record = h >= 1 ? RecordOf(context, h) : nullptr;
        if (record == nullptr || record->predicates.count == 0)
            return 0;
        const std::int16_t lastP =
            record->predicates.items[static_cast<std::size_t>(record->predicates.count - 1)];
        if (lastP >= 1 && lastP < k)
            return Grp(context, lastP);
        const std::int16_t firstP = record->predicates.First();
        return firstP >= 1 && firstP < k ? Grp(context, firstP) : std::int16_t{0};
    }

    // D: the que or subordinator that opens the clause. True when the function is done.
    bool QueOpening() {
        // The cases below run from the special to the general, and the first that fits decides. A
        // result of false still lets FinalThat run; true ends the transfer.
        const bool que = IsQueItem(context, p) != 0;
        if (que && Code(context, p, 11) != '@' && Set(v) && Code(context, v, 1) != '@' && Set(s) &&
            IsPronounKindJOrE(context, s) != 0 &&
            (Tense6To9(context, v) || (Tense(context, v) == 1 && Cls(context, v) == 0xEE))) {
            // An antecedent whose boundary comes directly before that of this clause ends the
            // transfer here, with the que left as it is.
            const std::int16_t x = FindAntecedentGroup(context, k, ga, gv, gs);
            const std::int16_t kb = FindBoundary(context, k);
            const std::int16_t xb = FindBoundary(context, x);
            if (kb > 0 && xb >= 0 && xb == kb - 1)
                return true;
        }
        const std::int16_t u = GoverningPredicateGroup();
        if (que && Code(context, p, 11) != '@' && HasReadingJ(context, p) != 0 &&
            w.currentClause != w.questionClause && Set(s) && Set(v) && Tense6To9(context, v)) {
            if (RenderThatForClause(context, gv, ga, u) != 0) {
                // The predicates coordinated with v share its subject, so each is rendered again
                // with gs once the clause construction has been chosen.
                const Conjuncts list(context, v, Boundary(w.currentClause - 1),
                                     Boundary(w.currentClause), 0);
                for (std::int16_t i = 1; i <= list.Count(); ++i)
                    RenderPredicate(context, list.GroupOf(i), gs);
                return true;
            }
            // With no clause construction, the que becomes the direct object of the governing
            // predicate. Role D set here is read again below, both by the test for marked variants
            // and by the one for settled roles.
            if (u > 0 && CanBeDirectObject(context, p, End(context, u)) != 0) {
                SetCode(context, p, 11, 'D');
                SetCode(context, End(context, u), 17, '!');
                SetCode(context, End(context, u), 19, 'Q');
            }
        }
        const std::int16_t before = End(context, P16(ga - 1));
        // The group before the que must have at least two items, open with a preposition and end
        // in a pronoun. Code 4 of that preposition, a or d, selects the handler.
        const bool prepositionPronoun = ga > 1 &&
                                        End(context, P16(ga - 1)) > Start(context, P16(ga - 1)) &&
                                        HasReadingP(context, Start(context, P16(ga - 1))) != 0 &&
                                        IsPronounKindJOrE(context, before) != 0;
        if (prepositionPronoun && Code(context, Start(context, P16(ga - 1)), 4) == 'a') {
            PrepositionAPronoun(que, u);
            return false;
        }
        if (prepositionPronoun && Code(context, Start(context, P16(ga - 1)), 4) == 'd') {
            PrepositionDPronoun(u);
            return false;
        }
        if (!que || HasReadingM(context, p) == 0 ||
            (ga > 1 && IsPronounKindJOrE(context, before) != 0) || In(w.subjects, p)) {
            if (que && HasReadingJ(context, p) != 0 && Code(context, p, 11) == 'D' &&
                (synthesis::HasMarked(context, p, "\xAE") ||
                 (synthesis::HasMarked(context, p, "\xCB") && HasReadingC(context, p) != 0))) {
                // Without a predicate there is no clause to build, so the marked variants are
                // dropped. With one, the clause construction is tried first and the plain
                // conjunction is the fallback.
                if (!Set(v)) {
                    synthesis::DropMarked(context, p, "\xAE");
                    synthesis::DropMarked(context, p, "\xCB");
                } else if (RenderThatForClause(context, gv, ga, u) == 0) {
                    RenderThatConjunction(context, ga);
                }
            }
            return false;
        }
        if (CodeIn(context, p, 11, kSettledRoles)) {
            synthesis::KeepMarked(context, p, "\xA6");
            return false;
        }
        // The subject search over the clause comes back to the que's own group, so the que is the
        // subject: it takes role S, and v records its class in code 26.
        if (Set(v) && FindSubjectGroupInRange(context, v, k, m) == ga) {
            synthesis::KeepMarked(context, p, "\xA6");
            SetCode(context, p, 11, 'S');
            SetCode(context, v, 26, Cls(context, p));
            RenderComplementPreposition(context, gv, ga);
        } else if (!Set(v)) {
            RenderThatConjunction(context, ga);
        } else if (Tense(context, v) != 6 && synthesis::HasMarked(context, p, "\xAE")) {
            // Reached only for a que whose role is still open and which is not the subject. The
            // recoding to j, b, e follows KeepMarked, so the item's codes agree with the one kind
            // of variant it has left.
            synthesis::KeepMarked(context, p, "\xAE");
            SetCode(context, p, 0, 'j');
            SetCode(context, p, 3, 'b');
            SetCode(context, p, 4, 'e');
        } else if (RenderThatForClause(context, gv, ga, u) == 0) {
            RenderThatConjunction(context, ga);
        }
        return false;
    }

    // Two cases. An uncoordinated subject directly before its predicate is handled through the
    // governing verb g and always returns from that block; otherwise the tenses of the predicates
    // of the span are shifted one by one.
    void PrepositionAPronoun(bool que, std::int16_t u) {
        // s has to close the last of its conjuncts, which rules out a subject with a further one
        // after it, and no group may stand between: gs = 4 needs gv = 5.
        if (Set(s) && s == End(context, FindNextConjunct(context, gs, m)) && gv == gs + 1) {
            const std::int16_t before = End(context, P16(ga - 1));
            const std::int16_t gov = FindGoverningGroup(context, before);
            std::int16_t g = -1;
            if (HasReadingV(context, End(context, gov)) != 0) {
                g = End(context, gov);
            } else {
                // When the group before the que is not governed by a verb, the last predicate of
                // the clause that holds the item before k stands in. If its code 18 is b or B, its
                // infinitive complement is taken instead where there is one.
                const ClauseRecord *record = RecordOf(context, ClauseOfItem(context, P16(k - 1)));
                if (record != nullptr && record->predicates.count > 0)
                    g = record->predicates
                            .items[static_cast<std::size_t>(record->predicates.count - 1)];
                if (g >= 1 && CodeIn(context, g, 18, "bB")) {
                    const std::int16_t f = FindInfinitiveComplement(context, g, k);
                    if (f > 0)
                        g = End(context, f);
                }
            }
            if (!que || g < 1)
                return;
            // RenderVerbGroupOfM is tried only when RenderPronounClause has rendered nothing.
            // Success of either expresses the whole link, so both the que and the preposition are
            // then emptied.
            if (RenderPronounClause(context, gs, gv, Grp(context, g), m) != 0 ||
                RenderVerbGroupOfM(context, Grp(context, g), gs, gv) != 0) {
                synthesisSingle(p);
                synthesisSingle(Start(context, P16(ga - 1)));
                return;
            }
            if (ShiftTenseForGroup(context, gv) != 0) {
                if (In(w.directObjects, p) &&
                    CanBeDirectObject(context, p, End(context, gv)) != 0 &&
                    Code(context, g, 10) == 't') {
                    // If the object the verb had found was the que itself, the mark is withdrawn,
                    // so that a later noun can become the object in the loop below.
                    if (Code(context, v, 17) == '!' && FindDirectObjectGroup(context, v) == ga) {
                        SetCode(context, v, 17, '0');
                        if (CodeIn(context, v, 2, "OV"))
                            SetCode(context, v, 2, '0');
                    }
                    RenderThatConjunction(context, ga);
                    const std::int16_t at = FindNominalCandidate(context, p);
                    for (std::int16_t i = P16(at + 1); at >= 0 && i < w.nominalCandidates.count;
                         ++i) {
                        const std::int16_t n =
                            w.nominalCandidates.elements[static_cast<std::size_t>(i)];
                        if (k < n && n <= m && CanBeDirectObject(context, n, v) != 0 &&
                            RenderVerbObjectLink(context, gv, Grp(context, n)) > 0) {
                            AddDirectObject(context, n);
                            SetCode(context, n, 11, 'D');
                            SetCode(context, v, 17, '!');
                            break;
                        }
                    }
                }
                // Code 17 is read after the loop, so an object just assigned counts here. The que
                // leaves directObjects only at the end, because the block above depends on its
                // membership.
                if (Code(context, v, 17) == '!' || !CodeIn(context, v, 16, "0P")) {
                    RenderThatConjunction(context, ga);
                    RenderThatForClause(context, gv, ga, u);
                    if (CanBeDirectObject(context, p, v) != 0 && Code(context, v, 17) == '!')
                        Leave(w.directObjects, p);
                }
            }
            return;
        }
        if (!que)
            return;
        // Index of the first assigned predicate at or after the start of the span. When there is
        // none it is the count, and the loop below does not run.
        const std::int16_t from = [&] {
            for (std::int16_t i = 0; i < w.assignedPredicates.count; ++i)
                if (w.assignedPredicates.elements[static_cast<std::size_t>(i)] >= k)
                    return i;
            return w.assignedPredicates.count;
        }();
        for (std::int16_t i = from; i < w.assignedPredicates.count; ++i) {
            const std::int16_t t = w.assignedPredicates.elements[static_cast<std::size_t>(i)];
            // Leaving at the first predicate beyond the span relies on the list being in text
            // order.
            if (t > m)
                break;
            const std::int16_t tense = Tense(context, t);
            // Only the first predicate of the span can qualify by tenses 6 to 9. For a que with
            // reading M and a settled role, a first predicate of tense 6 is shifted, a second of
            // tense 6 is left alone, and a second of tense 1 goes to ShiftTenseWithBe.
            const bool subjunctive = i == from && tense >= 6 && tense <= 9;
            if (HasReadingM(context, p) == 0 || subjunctive ||
                (!CodeIn(context, p, 11, kSettledRoles) && tense == 6)) {
                if (ShiftTenseForGroup(context, Grp(context, t)) != 0)
                    RenderThatConjunction(context, ga);
                else
                    ShiftTenseWithBe(context, t);
            } else if (tense != 6) {
                ShiftTenseWithBe(context, t);
            }
        }
        if (Set(v) && Tense(context, v) == 6)
            RenderThatForClause(context, gv, ga, u);
    }

    // Walks back through the assigned predicates to the nearest one before the span, starting
    // below v, or at the end of the list when v is not in it. With predicates 3, 9 and 14, v = 14
    // and k = 8, it passes over 9 and takes 3.
    void PrepositionDPronoun(std::int16_t u) {
        std::int16_t from = FindAssignedPredicate(context, v);
        std::int16_t t = -1;
        for (std::int16_t i = P16((from >= 0 ? from : w.assignedPredicates.count) - 1); i >= 0;
             --i) {
            const std::int16_t e = w.assignedPredicates.elements[static_cast<std::size_t>(i)];
            if (e < k) {
                t = e;
                break;
            }
        }
        if (t < 1)
            return;
        // The clause construction is used when code 10 is s and the flag in code 25 is present, or
        // when code 10 is w and the flag is absent.
        const bool sFlag = CodeIn(context, t, 25, "sS");
        if ((Code(context, t, 10) == 's' && sFlag) || (Code(context, t, 10) == 'w' && !sFlag))
            RenderThatForClause(context, gv, ga, u);
    }

    // Leaves the item one variant that is rendered as nothing; an item without a term is ignored.
    void synthesisSingle(std::int16_t x) {
        if (feframework::Term *term = ItemAt(context, x))
            term->SetSingleVariant(feframework::kLiteralParadigm, 0, "@");
    }

    // E: a relative pronoun of kind p. Returns false when step G follows directly.
    bool RelativeOfKindP() {
        // Tries in turn an empty head, "among" and a link to the governing verb. True means the
        // relative is rendered, and the caller then sets its code 7 to 0, which closes the first
        // way into FinalThat.
        const std::int16_t governing = FindGoverningGroup(context, p);
        const std::int16_t ge = End(context, governing);
        if (governing > 0 && HasReadingN(context, ge) != 0 &&
            GetItemNumber(context, ge, Code(context, ge, 3)) == 1 && Code(context, ge, 6) == '@') {
            EmptyGroupHead(context, ga);
            return true;
        }
        std::int16_t t = 0;
        if (!Set(v))
            t = Set(s) ? gs
                       : (ga < gb && In(w.nominalCandidates, End(context, P16(ga + 1)))
                              ? P16(ga + 1)
                              : std::int16_t{0});
        else
            t = Set(s) ? gs : std::int16_t{0};
        const std::int16_t te = End(context, t);
        // Signs that t names more than one: a number or plural code, a certain kind of noun or
        // pronoun, the marked text, or a further conjunct after te. With a predicate one of them
        // is required; without a predicate any t is enough.
        const bool pluralLike =
            t > 0 &&
            (HasReadingH(context, te) != 0 || Code(context, te, 27) == 'h' ||
             te < End(context, FindNextConjunct(context, t, m)) || Code(context, te, 2) == 'S' ||
             (HasReadingN(context, te) != 0 && Code(context, te, 6) == 'P') ||
             (HasReadingM(context, te) != 0 && CodeIn(context, te, 6, "en")) ||
             HasMarkedNeText(context, te) != 0);
        if (t > 0 && (!Set(v) || (pluralLike && te < v))) {
            RenderAmong(context, ga, t);
            return true;
        }
        if (!Set(v) || AreInSameParenthetical(context, p, v, 0, 0, 1) == 0) {
            std::int16_t x = s;
            // Without a subject the group after the relative stands in if its class allows it, and
            // failing that the relative itself.
            if (!Set(s)) {
                const std::int16_t next = End(context, P16(ga + 1));
                x = ga < gb && CodeIn(context, next, 0, "nmsaeh") ? next : p;
            }
            if (GetItemNumber(context, x, Code(context, x, 3)) == 2 ||
                x < End(context, FindNextConjunct(context, Grp(context, x), m)) ||
                Code(context, x, 27) == 'h' ||
                (HasReadingT(context, x) != 0 && Code(context, x, 4) != 'a') ||
                HasReadingH(context, x) != 0) {
                // The relative takes its form from x, so this is left out when x is the relative
                // itself.
                if (x != p) {
                    if (IsPersonItem(context, x) != 0)
                        RenderRelativeWho(context, p, x);
                    else if (IsThingItem(context, x) != 0)
                        RenderRelativeThatWhich(context, p, x);
                    else
                        RenderTaggedRelative(context, p, x);
                }
                RenderAmong(context, ga, Grp(context, x));
                return true;
            }
        }
        std::int16_t d = 0;
        const std::int16_t i = Set(v) ? FindMarkedSubjectGroup(context, v, m) : std::int16_t{0};
        const std::int16_t ie = End(context, i);
        if (i > 0 && CodeIn(context, ie, 0, "aey") &&
            FindVerbGoverningComplement(context, ie, p) != 0 &&
            RenderVerbClauseLink(context, Grp(context, ie), ga) != 0) {
            d = FindVerbGoverningComplement(context, ie, p);
        } else {
            std::int16_t sg = Set(v) ? FindVerbOfPronoun(context, m, k, v) : std::int16_t{0};
            // When no verb group is found for the pronoun, the group of the predicate itself is
            // used.
            if (sg <= 0)
                sg = Grp(context, v);
            const bool follow = sg > 0 &&
                                CodeIn(context, FindGroupVerb(context, sg), 1, "zY\xC3") &&
                                CodeIn(context, End(context, sg), 18, "bB");
            // Goes down the chain of infinitives until a verb governs the relative. The step limit
            // guarantees an end even if the complements lead back to one another; if the chain
            // runs out, the test after the loop returns false.
            for (int steps = 0; follow && sg > 0 && steps < kMaxItemPosition &&
                                FindVerbGoverningComplement(context, End(context, sg), p) == 0;
                 ++steps) {
                const std::int16_t f =
                    FindInfinitiveComplement(context, End(context, sg), Boundary(w.currentClause));
                if (f <= 0)
                    break;
                sg = f;
            }
            if (sg <= 0 || FindVerbGoverningComplement(context, End(context, sg), p) == 0)
                return false;
            const std::int16_t og = FindObjectGroupAfterVerb(context, End(context, sg), k, m);
            // Another object that is neither the relative's group nor verbal prevents the link.
            // RenderVerbClauseLink comes last so that nothing is rendered before that is known.
            if (!(og <= 0 || og == ga || HasReadingV(context, End(context, og)) != 0) ||
                RenderVerbClauseLink(context, sg, ga) == 0)
                return false;
            d = FindVerbGoverningComplement(context, End(context, sg), p);
        }
        SetCode(context, p, 11, 'I');
        if (d > 0) {
            // The verb's government is now met by the relative: it is marked in code 22 and its
            // own government code is set to 0. An index of 0 means the verb has no such code to
            // clear.
            SetCode(context, d, 22, '!');
            if (const std::int16_t g = GetGovernmentCodeIndex(context, d); g != 0)
                SetCode(context, d, g, '0');
        }
        return true;
    }

    // G: the final "that".
    void FinalThat() {
        // Two ways in: a reading J with code 7 equal to q, or an item of class o or j with a
        // predicate of tense 6. All else leaves the clause as the earlier steps made it.
        if (!((HasReadingJ(context, p) != 0 && Code(context, p, 7) == 'q') ||
              (v >= 1 && CodeIn(context, p, 0, "oj") && Tense(context, v) == 6)))
            return;
        std::int16_t c = 0;
        // Takes the last predicate of the clause numbered just before this one, not that of the
        // governing clause as GoverningPredicateGroup does. In the first clause, or after a clause
        // without predicates, c stays 0.
        if (w.currentClause >= 2) {
            const ClauseRecord *record = RecordOf(context, P16(w.currentClause - 1));
            if (record != nullptr && record->predicates.count > 0)
                c = Grp(context,
                        record->predicates
                            .items[static_cast<std::size_t>(record->predicates.count - 1)]);
        }
        RenderThatForClause(context, gv, ga, c);
    }
};

} // namespace

// Fixes the span from first to last, widens it where subject and predicate lie in different
// clauses, and then runs the steps in order: the impersonal frame, the time span, the opening item
// and the final "that".
void TransferRelativesAndConjunctions(TranslationContext &context, std::int16_t first,
                                      std::int16_t last) {
    ClauseWorkspace &w = context.clauses;
    Relatives r{context, w};
    r.s = w.currentSubject;
    r.v = w.currentPredicate;
    r.gs = Grp(context, r.s);
    r.gv = Grp(context, r.v);
    if (ItemAt(context, first) == nullptr || ItemAt(context, last) == nullptr)
        return;
    // A: the span, widened to the clauses of the subject and the predicate.
    const std::int16_t cs = r.ClauseOf(r.s);
    const std::int16_t cv = r.ClauseOf(r.v);
    // A clause that shares a role with this one decides the start by itself; the clauses of
    // subject and predicate are consulted only without it. The end is widened below in either
    // case.
    if (const std::int16_t h = FindClauseSharingRole(context, w.currentClause); h > 0) {
        if (const ClauseRecord *record = RecordOf(context, h))
            first = record->start;
    } else if (cs != cv) {
        // With the subject in clause 2 and the predicate in clause 4 the span runs from boundary 1
        // to boundary 4.
        first = BoundaryAt(context, Min16(cs, cv) - 1);
    }
    if (cs != cv)
        last = BoundaryAt(context, Max16(cs, cv));
    // The groups and end items are derived only now, after the widening; taken earlier, they would
    // describe the narrower span.
    r.ga = Grp(context, first);
    r.k = Start(context, r.ga);
    r.p = End(context, r.ga);
    r.gb = Grp(context, last);
    r.m = End(context, r.gb);
    if (r.ga <= 0 || r.gb <= 0)
        return;
    const Relatives::Outcome impersonal = r.ImpersonalBeforeQue();
    if (impersonal == Relatives::Outcome::Done)
        return;
    // TimeSpan runs only if the impersonal frame did not apply at all; a frame that was recognised
    // but left unrendered goes straight to the opening item.
    if (impersonal == Relatives::Outcome::NotApplied)
        r.TimeSpan();
    if (QueOrSubordinatorQ(context, r.p)) {
        if (r.QueOpening())
            return;
    } else if (IsPronounKindP(context, r.p) != 0) {
        if (r.RelativeOfKindP())
            SetCode(context, r.p, 7, '0');
    }
    r.FinalThat();
}

} // namespace fexlat::clauses
