/*
 * Turns clauses with an impersonal subject into English by choosing another subject, "it", "there"
 * or a set phrase, and giving the verb a rendering to suit. RenderImpersonal gathers the subject,
 * verb and complement groups in an Impersonal, then picks a handler by the verb's auxiliary class
 * and code 14. Handlers edit the items in place and report in two ways: result holds the position
 * of the subject item, and impersonalMode in the context says the construction is dealt with.
 * RenderImpersonalIt runs this and falls back on "it" while the flag is still 0. RenderItThat and
 * RenderItForThat work apart from it and leave the flag alone.
 */
#include "synthesis/impersonal_constructions.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "clauses/variant_access.h"
#include "data_files.h"
#include "readings.h"
#include "syntax/clause_spans.h"
#include "syntax/clitic_objects.h"
#include "syntax/complement_searches.h"
#include "syntax/coordination.h"
#include "syntax/governing_groups.h"
#include "syntax/group_agreement.h"
#include "syntax/group_scans.h"
#include "syntax/item_features.h"
#include "syntax/object_roles.h"
#include "syntax/postponed_subject.h"
#include "syntax/rule_helpers.h"
#include "syntax/subject_finders.h"
#include "syntax/time_negation.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/articles.h"
#include "synthesis/auxiliary_words.h"
#include "synthesis/impersonal_subject.h"
#include "synthesis/synthesis_helpers.h"
#include "synthesis/tag_chars.h"
#include "synthesis/verb_complements.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

namespace fexlat {

namespace {

using clauses::Code;
using clauses::CodeIn;
using clauses::EndOfGroup;
using clauses::GroupOfItem;
using clauses::P16;
using clauses::SetCode;
using clauses::StartOfGroup;
using feframework::kLiteralParadigm;
using feframework::Term;
using feframework::TranslationVariant;
using feframework::VariantPart;
using syntax::Has;
using syntax::PhraseEnd;
using syntax::PhraseStart;
using synthesis::DropMarked;
using synthesis::HasMarked;
using synthesis::KeepMarked;
using synthesis::Single;

struct Part {
    std::int16_t paradigm;
    std::int16_t formCode;
    const char *text;
};

const FlexBounds &Bounds() {
    return Tables().bounds;
}

Part ItPart() {
    return {static_cast<std::int16_t>(Bounds().adjBase + 22), 1, "it"};
}
// The "-" that opens a variant marks it as the impersonal one, and NewImpersonal and
// RenderImpersonalIt select by that mark. Here the text is the mark alone, with the verb given by
// the paradigm.
Part BePart() {
    return {static_cast<std::int16_t>(Bounds().verbBase + kBeParadigmOffset), 1, "-"};
}
Part HavePart() {
    return {static_cast<std::int16_t>(Bounds().verbBase + kHaveParadigmOffset), 1, "-ha"};
}
Part OccurPart() {
    return {static_cast<std::int16_t>(Bounds().verbBase + 39), 1, "-occur"};
}
Part NeedPart() {
    return {static_cast<std::int16_t>(Bounds().verbBase + 1), 1, "-need"};
}
Part Literal(const char *text) {
    return {kLiteralParadigm, 0, text};
}

Term *TermOf(TranslationContext &context, std::int16_t x) {
    return clauses::ItemAt(context, x);
}

void Single(TranslationContext &context, std::int16_t x, const Part &part) {
    if (Term *term = TermOf(context, x))
        term->SetSingleVariant(part.paradigm, part.formCode, part.text);
}

// A new last variant of the parts.
void Append(TranslationContext &context, std::int16_t x, std::initializer_list<Part> parts) {
    Term *term = TermOf(context, x);
    if (term == nullptr)
        return;
    // The variant is built apart and added only once its parts are all in, so a failure leaves no
    // half-made variant in the item. If Add returns less than 0, ownership stays here and the
    // unique_ptr frees it.
    std::unique_ptr<TranslationVariant> variant(new (std::nothrow) TranslationVariant());
    if (variant == nullptr)
        return;
    for (const Part &part : parts)
        if (!variant->AppendPart(part.text, part.paradigm, part.formCode))
            return;
    if (term->Add(variant.get()) >= 0)
        variant.release();
}

// The verb's impersonal rendering replaced by a new one.
void NewImpersonal(TranslationContext &context, std::int16_t v, std::initializer_list<Part> parts) {
    // The drop has to come first, because the new parts open with "-" too and would go with the
    // old ones.
    DropMarked(context, v, "-");
    Append(context, v, parts);
}

// Working state for one call of RenderImpersonal. The first four members are filled by position
// there, so their order must hold. s, v and c are the last items of the three groups, with c 0
// when there is no complement.
struct Impersonal {
    TranslationContext &context;
    std::int16_t sg;
    std::int16_t vg;
    std::int16_t kg;
    std::int16_t s = 0;
    std::int16_t v = 0;
    std::int16_t c = 0;
    std::int16_t result = 0;
    std::int16_t clitic = 0; // the indirect clitic group in v's phrase
    std::int16_t closing = 0;
    // Cleared by a handler to keep c out of the nominal candidates at the end.
    bool final = true;

    unsigned char V(int k) const { return Code(context, v, k); }
    // The flag lives in the context and is not cleared here. ClassR and the 'i' case read it back
    // to learn whether something was done, which works only if it is 0 on entry.
    void Flag() { context.clauses.impersonalMode = 1; }
    bool Flagged() const { return context.clauses.impersonalMode != 0; }
    void KeepF0() { KeepMarked(context, s, "\xF0"); }
    // The return value tells the outcome: ClassR and ClassL compare it with s, and equality means
    // the old subject stayed in place.
    std::int16_t Regroup(std::int16_t g) {
        result = RenderGroupWithVariant(context, sg, vg, g, nullptr);
        return result;
    }
    bool NounOrPronoun() const {
        return c >= 1 && (Has(context, c, Reading::N) || Has(context, c, Reading::M));
    }
    bool Infinitive() const {
        return c >= 1 && Has(context, c, Reading::V) &&
               (GetVerbFormKind(context, c, Code(context, c, 3)) == 0 ||
                Code(context, c, 0) == 'b');
    }
    bool Que() const { return c >= 1 && IsQueItem(context, c) != 0; }
    // K's first item is a "de" preposition or an article of kind c.
    bool DeterminedByDe() const {
        const std::int16_t k = StartOfGroup(context, kg);
        return (Has(context, k, Reading::P) && Code(context, k, 4) == 'd') ||
               (Has(context, k, Reading::T) && Code(context, k, 4) == 'c');
    }
    bool NextIsAdverbY() const {
        const std::int16_t next = EndOfGroup(context, P16(vg + 1));
        return Code(context, next, 0) == 'd' && Code(context, next, 4) == 'y';
    }

    void CliticStep();
    bool AsAResult();
    void ClassEF();
    void ClassR();
    void ClassL();
    void ClassN();
    void Default();
    void There();
};

// Needs a clitic on the verb that agrees with one on the infinitive c. The complement group takes
// the person and number of c's clitic, read before that clitic is recoded and rendered "@".
void Impersonal::CliticStep() {
    if (c < 1 || !Has(context, c, Reading::V) ||
        GetVerbFormKind(context, c, Code(context, c, 3)) != 0)
        return;
    const std::int16_t cv = FindCliticPronoun(context, v, 'd');
    const std::int16_t ck = FindCliticPronoun(context, c, 'd');
    if (cv < 1 || ck < 1 ||
        clauses::AreItemsInAgreement(context, EndOfGroup(context, cv), EndOfGroup(context, ck)) ==
            0)
        return;
    const std::int16_t u = EndOfGroup(context, ck);
    if (CanBeInvertedSubject(context, c, u) == 0)
        return;
    const unsigned char own = Code(context, u, 3);
    SetGroupPerson(context, kg, GetItemPerson(context, u, own), GetItemNumber(context, u, own));
    Single(context, u, "@");
    SetCode(context, u, 0, 'k');
    SetCode(context, u, 4, 'x');
    SetCode(context, u, 25, 's');
    RenderVerbComplements(context, vg, kg, 0);
}

// "en ... que": "as a result".
bool Impersonal::AsAResult() {
    // For "il en résulte que" the subject becomes "as" and the verb "a result", while "en", "que"
    // and a second verb item become "@", which leaves "as a result". The tests come before the
    // edits, so a false return has changed nothing.
    const std::int16_t ps = PhraseStart(context, v);
    if (ps < 1 || ps >= StartOfGroup(context, vg) || IsPronounEn(context, ps) == 0 || !Que())
        return false;
    Single(context, c, "@");
    Single(context, s, "as");
    // With "as" in its place, s is no longer a subject, so it must leave both the subject list and
    // currentSubject.
    clauses::RemoveSubjectAt(context, clauses::FindSubject(context, s));
    if (context.clauses.currentSubject == s)
        context.clauses.currentSubject = -1;
    SetCode(context, s, 0, 'p');
    Single(context, ps, "@");
    SetCode(context, ps, 0, 't');
    for (int k = 1; k <= 9; ++k) {
        SetCode(context, s, k, '0');
        SetCode(context, ps, k, '0');
    }
    // The verb's phrase now opens at the group after ps. The test keeps v within the positions
    // phraseStart is used for.
    if (v <= clauses::kMaxItemPosition)
        context.clauses.phraseStart[static_cast<std::size_t>(v)] =
            StartOfGroup(context, P16(GroupOfItem(context, ps) + 1));
    const std::int16_t verb = FindGroupVerb(context, vg);
    if (verb >= 1 && verb != v)
        Single(context, verb, "@");
    Single(context, v, "a result");
    Flag();
    result = -1;
    final = false;
    return true;
}

// An infinitive introduced by "de", with an indirect clitic, makes the clitic the subject and
// reduces the verb to "sometimes", or to "@" when its phrase already has an adverb. Anything else
// goes to ClassR with code 14 still unchanged, as ClassR needs it for its person test.
void Impersonal::ClassEF() {
    const std::int16_t cps = c >= 1 ? PhraseStart(context, c) : std::int16_t{0};
    if (!(Infinitive() && clitic >= 1 && Has(context, cps, Reading::P) &&
          Code(context, cps, 4) == 'd')) {
        ClassR();
        return;
    }
    Regroup(clitic);
    SetCode(context, v, 14, '2');
    DropMarked(context, v, "%");
    const bool adverb = FindAdverbGroupInPhrase(context, v, closing) > 0;
    Append(context, v, {Literal(adverb ? "-%@" : "-%sometimes")});
    RenderVerbComplements(context, vg, kg, GroupOfItem(context, cps));
    SetCode(context, v, 8, 'a');
    SetCode(context, v, 9, 0xE9);
    Flag();
}

// personClass can hold only when ClassEF hands over, since the 'r' case comes with 'r' in code 14.
// Without a complement nothing is edited here.
void Impersonal::ClassR() {
    const bool personClass = V(14) == 0xEF || V(14) == 'i';
    if (NounOrPronoun()) {
        const std::int16_t x = Regroup(kg);
        if (x == s) {
            // Regroup left s in place although the complement is a person. The impersonal variants
            // go and c takes over as subject, together with the items coordinated with it.
            if (personClass && IsPersonItem(context, c) != 0) {
                DropMarked(context, v, "-");
                clauses::ReplaceSubject(context, s, c);
                const clauses::ClauseWorkspace &w = context.clauses;
                const std::int16_t opening = w.currentClause >= 1
                                                 ? clauses::BoundaryAt(context, w.currentClause - 1)
                                                 : std::int16_t{0};
                if (feframework::CPointerArray *list =
                        CollectConjuncts(context, c, opening, closing, 0)) {
                    for (std::int16_t j = 1; j <= list->GetCount(); ++j) {
                        const std::int16_t g = GroupOfItem(
                            context, P16(context.lexColl->IndexOf(list->GetItem(j)) + 1));
                        const std::int16_t l = EndOfGroup(context, g);
                        if (g < 1)
                            continue;
                        // Each conjunct gives up its object roles before it is listed as a
                        // subject, so it does not hold both.
                        clauses::RemoveDirectObjectAt(context,
                                                      clauses::FindDirectObject(context, l));
                        clauses::RemoveIndirectObjectAt(context,
                                                        clauses::FindIndirectObject(context, l));
                        clauses::AddSubject(context, l);
                        SetCode(context, l, 11, 'P');
                    }
                    DeleteConjunctList(context, list);
                }
                result = c;
            } else {
                result = s;
                KeepF0();
            }
        } else {
            result = x;
            if (personClass && IsPersonItem(context, x) != 0)
                DropMarked(context, v, "-");
            else
                SetGroupAuxiliaryClass(context, vg, 2);
        }
        Flag();
    } else if (c >= 1 && !Infinitive()) {
        KeepF0();
        Flag();
    } else if (Infinitive()) {
        Flag();
        if (clitic >= 1)
            Regroup(clitic);
        else
            KeepF0();
    }
    if (Flagged()) {
        SetCode(context, v, 8, 'a');
        SetCode(context, v, 9, 0xE9);
    }
}

void Impersonal::ClassL() {
    if (Infinitive()) {
        KeepF0();
        // An existing "-" variant is kept and "be necessary" supplied only when there is none; the
        // que branch below replaces it in either case.
        if (clauses::FindVariantByLeadChar(context, v, "-", 0) == nullptr) {
            Append(context, v, {BePart(), Literal("necessary")});
            SetCode(context, v, 5, '6');
            SetCode(context, v, 8, 'a');
            SetCode(context, v, 9, 0xE9);
        }
    } else if (Que()) {
        KeepF0();
        NewImpersonal(context, v, {BePart(), Literal("necessary")});
        SetCode(context, v, 8, 'a');
        SetCode(context, v, 9, 0xAF);
        if (c == closing)
            Single(context, c, "that");
    } else if (c >= 1 && CanBeDirectObject(context, c, v) != 0) {
        NewImpersonal(context, v, {NeedPart()});
        if (clitic >= 1) {
            Regroup(clitic);
        } else {
            const std::int16_t x = Regroup(kg);
            if (x == s) {
                Single(context, s,
                       Part{static_cast<std::int16_t>(Bounds().nounBase + 2), 1, "one"});
            } else if (TranslationVariant *dashed =
                           clauses::FindVariantByLeadChar(context, v, "-", 0)) {
                // The "-need" variant no longer fits once the complement is the subject, so it
                // gives way to be plus "need" in form 4. This "need" has no "-" because BePart
                // already carries the mark.
                TermOf(context, v)->RemoveVariant(dashed);
                Append(
                    context, v,
                    {BePart(), Part{static_cast<std::int16_t>(Bounds().verbBase + 1), 4, "need"}});
                SetGroupAuxiliaryClass(context, vg, 2);
            } else {
                Flag();
                final = false;
                return;
            }
        }
    } else {
        KeepF0();
    }
    Flag();
}

// With 's' or 'S' in code 25, a complement other than an infinitive is tried as subject; without
// one the flag stays unset. The other path keeps s as subject and clears final, so its complement
// is not listed as a nominal candidate.
void Impersonal::ClassN() {
    if (CodeIn(context, v, 25, "sS")) {
        if (c >= 1 && !Infinitive()) {
            Regroup(kg);
            Flag();
        } else {
            final = false;
        }
        return;
    }
    final = false;
    if (!CodeIn(context, v, 26, "asey") || kg != FindMarkedSubjectGroup(context, v, closing))
        return;
    bool otherNominal = false;
    const clauses::PositionSet &candidates = context.clauses.nominalCandidates;
    for (std::int16_t k = 0; k < candidates.count; ++k) {
        const std::int16_t n = candidates.elements[static_cast<std::size_t>(k)];
        // With s at 2, c at 5 and the phrase ending at 6, a candidate at 4 counts, while c itself
        // and one at 7 do not. One that counts rules out "the weather" below.
        if (n > s && n != c && n <= PhraseEnd(context, v))
            otherNominal = true;
    }
    if (Has(context, c, Reading::A) && Code(context, EndOfGroup(context, kg), 6) == 'w' &&
        HasCliticPronoun(context, v, 'd') == 0 && !CodeIn(context, v, 18, "bB") && !otherNominal) {
        Single(context, s, Part{static_cast<std::int16_t>(Bounds().nounBase + 1), 1, "weather"});
        SetGroupArticle(context, sg, "the");
    } else {
        KeepF0();
    }
    Append(context, v, {BePart()});
    Flag();
    result = s;
}

// Default calls this for two kinds of verb, told apart by code 0. For 0xEF the adverb in the next
// group is rendered "@", since "there" now stands in the subject's place. For 0xEE a time
// expression with 'h' in code 5 turns "there" back into "it".
void Impersonal::There() {
    if (V(0) == 0xEF && NextIsAdverbY()) {
        const std::int16_t next = EndOfGroup(context, P16(vg + 1));
        SetCode(context, next, 23, '+');
        Single(context, next, "@");
    }
    Single(context, s, "there");
    if (V(0) == 0xEE) {
        if (c >= 1 && IsTimeExpression(context, c) != 0 && Code(context, c, 5) == 'h')
            Single(context, s, ItPart());
        else
            SetCode(context, s, 12, '2');
    }
    NewImpersonal(context, v, {BePart()});
    Flag();
}

// The first matching test decides. Without a complement only a 0xEF verb followed by its adverb is
// handled; otherwise the flag stays unset and RenderImpersonalIt makes the choice.
void Impersonal::Default() {
    if ((V(0) == 0xEF || CodeIn(context, v, 14, "y3")) && c >= 1) {
        const bool it =
            V(0) == 0xEF ? (CanBeDirectObject(context, c, v) != 0 || Has(context, c, Reading::N)) &&
                               NextIsAdverbY()
                         : NounOrPronoun() && !Que();
        if (it) {
            const Part part = ItPart();
            result =
                RenderGroupWithVariant(context, sg, vg, kg,
                                       std::unique_ptr<VariantPart>(feframework::NewVariantPart(
                                           part.text, part.paradigm, part.formCode)));
            Flag();
            return;
        }
    }
    if (V(0) == 0xEF && (c < 1 || CanBeDirectObject(context, c, v) == 0) && NextIsAdverbY()) {
        There();
    } else if (V(0) == 0xEE && NounOrPronoun() &&
               (GetItemNumber(context, c, Code(context, c, 3)) == 2 ||
                Has(context, c, Reading::H))) {
        There();
    } else if (c >= 1 && V(0) != 0xEE) {
        KeepF0();
        Flag();
    } else if (c >= 1) {
        // For a 0xEE verb the marked variants are kept in any case, but the flag goes up only for
        // the complements listed here.
        KeepF0();
        if ((Has(context, c, Reading::V) && FindGoverningGroup(context, c) != vg) ||
            (Has(context, c, Reading::N) && Code(context, c, 5) == 'K') ||
            IsTimeExpression(context, c) != 0)
            Flag();
    }
}

} // namespace

// Returns the position of the subject item, which is s when the verb does not fit its case, or -1
// after AsAResult. The early returns inside the dispatch raise no flag and add no candidate,
// though CliticStep may already have edited items.
std::int16_t RenderImpersonal(TranslationContext &context, std::int16_t sg, std::int16_t vg,
                              std::int16_t kg) {
    Impersonal r{context, sg, vg, kg};
    r.s = EndOfGroup(context, sg);
    r.v = EndOfGroup(context, vg);
    if (TermOf(context, r.s) == nullptr || TermOf(context, r.v) == nullptr)
        return r.s;
    r.c = kg >= 1 ? EndOfGroup(context, kg) : std::int16_t{0};
    // A complement position without an item counts as no complement, so handlers can take c >= 1
    // to mean that the item exists.
    if (r.c >= 1 && TermOf(context, r.c) == nullptr)
        r.c = 0;
    r.result = r.s;
    r.closing = clauses::BoundaryAt(context, context.clauses.currentClause);
    r.clitic = FindCliticPronoun(context, r.v, 'c');
    r.CliticStep();
    if (GetAuxiliaryClass(context, r.v) == 2) {
        if (r.c < 1)
            return r.s;
        if (r.Que() || !r.NounOrPronoun())
            r.KeepF0();
        else
            r.Regroup(kg);
        r.Flag();
    } else {
        switch (r.V(14)) {
        case '1':
            // AsAResult comes first and on success completes the case by itself; the "de" test is
            // reached only when it has changed nothing.
            if (!r.AsAResult() && r.NounOrPronoun() && r.DeterminedByDe()) {
                r.KeepF0();
                r.Flag();
            }
            break;
        case '2':
            if (r.NounOrPronoun()) {
                // With a clitic, that person becomes the subject, as in "we are short"; without
                // one the complement is tried as subject and the verb keeps its rendering.
                if (r.clitic >= 1) {
                    r.Regroup(r.clitic);
                    NewImpersonal(context, r.v, {BePart(), Literal("short")});
                    SetCode(context, r.v, 7, 't');
                } else {
                    r.Regroup(kg);
                }
                r.Flag();
            } else if (r.Infinitive()) {
                r.KeepF0();
                r.Flag();
            }
            break;
        case '3':
            if (r.Infinitive() && r.clitic >= 1) {
                r.Regroup(r.clitic);
                NewImpersonal(context, r.v, {HavePart()});
                r.Flag();
            } else if (r.c >= 1 && !r.Infinitive() && r.NounOrPronoun() && !r.Que() &&
                       r.clitic >= 1) {
                r.Regroup(r.clitic);
                NewImpersonal(context, r.v, {HavePart()});
                SetCode(context, r.v, 7, 0xEB);
                r.Flag();
            } else {
                r.Default();
            }
            break;
        case '4':
            r.KeepF0();
            r.Flag();
            break;
        case 'h':
            r.KeepF0();
            // The order matters: an infinitive or a kind P pronoun gives "be a question" even if
            // it opens with "de", other "de" complements give be alone, and the rest, a missing
            // complement included, give "be a question" without code changes.
            if (r.c >= 1 && (r.Infinitive() || IsPronounKindP(context, r.c) != 0)) {
                NewImpersonal(context, r.v, {BePart(), Literal("a question")});
                if (!r.Infinitive()) {
                    SetCode(context, r.v, 11, 'h');
                    SetCode(context, r.v, 12, 'd');
                    SetCode(context, r.v, 9, 'h');
                }
            } else if (r.c >= 1 && r.DeterminedByDe()) {
                NewImpersonal(context, r.v, {BePart()});
                SetCode(context, r.v, 11, 'h');
                SetCode(context, r.v, 12, 'd');
                SetCode(context, r.v, 9, 'h');
            } else {
                NewImpersonal(context, r.v, {BePart(), Literal("a question")});
            }
            r.Flag();
            break;
        case 'i':
            // FindNominalCandidate gives -1 for an item that is not listed: an unlisted que takes
            // "occur" and "that", a listed complement with a clitic takes "have". Append, unlike
            // NewImpersonal, does not drop older "-" variants.
            if (r.c >= 1 && clauses::FindNominalCandidate(context, r.c) == -1 && r.Que()) {
                r.KeepF0();
                Append(context, r.v, {OccurPart()});
                Single(context, r.c, "that");
                r.Flag();
            } else if (r.c >= 1 && clauses::FindNominalCandidate(context, r.c) != -1 &&
                       r.clitic >= 1) {
                r.Regroup(r.clitic);
                Append(context, r.v, {HavePart()});
                SetCode(context, r.v, 7, 0xEB);
                r.Flag();
            }
            if (!r.Flagged())
                r.ClassEF();
            break;
        case 0xEF:
            r.ClassEF();
            break;
        case 'r':
            r.ClassR();
            break;
        case 'j':
            if (CodeIn(context, r.v, 25, "sS")) {
                r.KeepF0();
                r.Flag();
            } else {
                return r.s;
            }
            break;
        case 'l':
            r.ClassL();
            break;
        case 'n':
            r.ClassN();
            break;
        case 't':
            r.KeepF0();
            if (GetVerbTense(context, r.v, r.V(3)) == 1) {
                const std::int16_t verb = FindGroupVerb(context, vg);
                // be is added only when the preferred variant has no auxiliary, so that one is not
                // doubled. The verb form is recoded whether or not be was added.
                if (verb >= 1 && FindAuxiliaryPart(context, clauses::GetPreferredVariant(
                                                                context, verb)) == nullptr) {
                    const Part be = BePart();
                    TermOf(context, verb)->AddPartToAllVariants(be.paradigm, 1, "", 0);
                }
                RecodeGroupVerbForm(context, vg, 11);
            }
            r.Flag();
            break;
        case 'v':
            // Returning with the flag unset lets RenderImpersonalIt fall back on the marked
            // variants or "it"; the 'j', 'w' and 'x' cases do the same when they do not fit.
            if (!CodeIn(context, r.v, 25, "sS") || r.c < 1)
                return r.s;
            if (r.Que() || !r.NounOrPronoun())
                r.KeepF0();
            else
                r.Regroup(kg);
            r.Flag();
            break;
        case 'w':
            if (!r.Que())
                return r.s;
            r.KeepF0();
            r.Flag();
            break;
        case 'x':
            if (!(r.c >= 1 && (r.Infinitive() ||
                               kg == FindMarkedSubjectGroup(context, r.v, r.closing) || r.Que())))
                return r.s;
            r.KeepF0();
            r.Flag();
            break;
        default:
            r.Default();
            break;
        }
    }
    // A complement that did not become the subject is listed as a nominal candidate, unless a
    // handler cleared final.
    if (r.final && r.c >= 1 && r.c != r.result && r.NounOrPronoun())
        clauses::AddNominalCandidate(context, r.c);
    return r.result;
}

void RenderImpersonalIt(TranslationContext &context, std::int16_t s, std::int16_t v) {
    RenderImpersonal(context, GroupOfItem(context, s), GroupOfItem(context, v),
                     FindPostponedSubjectGroup(context, v));
    // A flag already set on entry would skip the fallback even if no handler matched. On return it
    // is nonzero on either path.
    if (context.clauses.impersonalMode != 0)
        return;
    if (HasMarked(context, s, "\xF0"))
        KeepMarked(context, s, "\xF0");
    else
        Single(context, s, ItPart());
    KeepMarked(context, v, "-");
    context.clauses.impersonalMode = 1;
}

std::int16_t RenderItThat(TranslationContext &context, std::int16_t s, std::int16_t b,
                          std::int16_t q) {
    if (s >= 1) {
        Single(context, s, ItPart());
        SetCode(context, s, 12, '1');
    }
    const bool thingOrPlural =
        b >= 1 &&
        (IsThingItem(context, b) != 0 ||
         (GetItemNumber(context, b, Code(context, b, 3)) == 2 && Code(context, b, 12) != '1'));
    if (IsQueItem(context, q) != 0 ||
        (IsSubordinatorKindQ(context, q) != 0 && (b < 1 || thingOrPlural))) {
        const std::int16_t gb = b >= 1 ? GroupOfItem(context, b) : std::int16_t{0};
        const std::int16_t gq = GroupOfItem(context, q);
        const std::int16_t before = EndOfGroup(context, P16(gq - 1));
        // At least one group must lie between b and q: groups 3 and 5 differ by 2 and give "that",
        // groups 3 and 4 differ by 1 and leave q as it is. Without b the count starts at 0, so a q
        // in group 1 is left too.
        if (gq - gb > 1 && !(Has(context, before, Reading::M) && Has(context, q, Reading::M)))
            Single(context, q, "that");
    }
    const std::int16_t g = b >= 1 ? GroupOfItem(context, b) : std::int16_t{0};
    if (g < 1)
        return 1;
    VariantPart *determiner = nullptr;
    // The first article ends the search. An item with reading M, or one with reading S not
    // rendered "@", that comes before it ends the method with the group's wording unchanged.
    for (std::int16_t x = StartOfGroup(context, g); x <= EndOfGroup(context, g); ++x) {
        if (Has(context, x, Reading::T)) {
            determiner = clauses::FindPartOfClass(context, x, clauses::kNoWordClass);
            break;
        }
        const VariantPart *head = clauses::GetPreferredPart(context, x);
        if ((Has(context, x, Reading::S) &&
             !(head != nullptr && std::strcmp(head->text, "@") == 0)) ||
            Has(context, x, Reading::M))
            return 1;
    }
    if (determiner != nullptr && std::strcmp(SkipTagChars(context, determiner->text), "a") == 0) {
        // Leading tag characters are kept: with 2 of them the new text is those 2 plus "the". The
        // part is edited in place and cut at kText86, with the zero after it, so its buffer must
        // hold kText86 + 1 characters.
        const std::size_t lead =
            static_cast<std::size_t>(SkipTagChars(context, determiner->text) - determiner->text);
        const std::string text = std::string(determiner->text, lead) + "the";
        const std::size_t n = std::min<std::size_t>(text.size(), feframework::kText86);
        std::memcpy(determiner->text, text.data(), n);
        determiner->text[n] = 0;
    }
    return 1;
}

// Unlike RenderItThat, this sets "that" without testing q and leaves articles alone. A subject
// position of 0 or less is skipped.
std::int16_t RenderItForThat(TranslationContext &context, std::int16_t s, std::int16_t,
                             std::int16_t q) {
    Single(context, q, "that");
    if (s > 0) {
        Single(context, s, ItPart());
        SetCode(context, s, 12, '1');
    }
    return 1;
}

} // namespace fexlat
