// The late lexical rule of a settled past participle: it stays in its verb group, becomes a
// noun after an agreeing determiner, becomes an adjective agreeing with the noun before it,
// or is merged with a participle coordinated with it; a contracted article after it is split
// into "of" and an empty article. The answer is 1 only when the participle became an
// adjective.
//
// A Term copy that cannot be made leaves the list as it was; the Terms a merge removes hand
// their source spans to the Term that stays.
#include "homonyms/homonym_standins.h"

#include "agreement.h"
#include "combine_variants.h"
#include "homonyms/class_lexical_rules.h"
#include "homonyms/fixed_expressions.h"
#include "homonyms/government.h"
#include "homonyms/item_view.h"
#include "homonyms/lexical_rule_support.h"
#include "homonyms/noun_group_scanners.h"
#include "presyntax/items.h"
#include "presyntax/noun_group_articles.h"
#include "presyntax/noun_group_extent.h"
#include "readings.h"
#include "synthesis/verb_group_tenses.h"

#include "feframework/word_items.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace fexlat {

namespace {

using feframework::Term;
using homonyms::CodeOf;
using homonyms::CountOf;
using homonyms::In;
using homonyms::ItemView;
using homonyms::RemoveInto;
using homonyms::SetCode;
using homonyms::SingleVariant;
using homonyms::TermOf;
using P = std::int16_t;

constexpr char kEnds[] = ".:;?!\xE9";

P P16(int v) {
    return static_cast<P>(v);
}

// Holds one run over one participle. Run() calls the steps in a fixed order; a step that finds the
// participle belongs to its verb group ends the run with 0, and the answer 1 can come from
// Adjective() alone.
class LateRule {
public:
    LateRule(TranslationContext &context, P position) : c_(context), p_(position) {}
    int Run();

private:
    int N() const { return CountOf(c_); }
    // Here k counts from 0, while ItemView::Pos counts from 1: Code(x, 0) is the same character as
    // Pos(x, 1).
    unsigned char Code(int x, int k) const { return CodeOf(c_, x, k); }
    // The range test lets the steps probe neighbours such as p + 1 or k + 2 without checking them
    // first.
    bool V0Is1(int x) const { return x >= 1 && x <= N() && ReadingFeatureV0Is1(c_, P16(x)) != 0; }
    bool Agrees(int x, char a, int y, char b) const { return ItemView(c_).Agree(x, a, y, b); }
    bool NounGroupAt(int x) const {
        return x >= 1 && x <= N() && FindNounGroupFrom(c_, P16(x)) != 0;
    }
    bool IsComma(int x) const { return Code(x, 0) == ','; }
    bool EEOrEF(int x) const { return x >= 1 && x <= N() && HasClassEEOrEF(c_, P16(x)) != 0; }
    // The complement is checked against both ends of the list but x against the lower end only, so
    // the caller must pass an x that is not past the last word.
    bool Governs(int x, char letter, int complement) const {
        return x >= 1 && complement >= 1 && complement <= N() &&
               GovernsComplement(c_, P16(x), static_cast<unsigned char>(letter), P16(complement),
                                 0) != 0;
    }
    // Agreement of a coordinated partner at x with the participle at p.
    bool PartnerAgrees(int x, int p) const {
        // A Term with V0Is1 on either side waives the agreement check. The partner must still read
        // as e or a, unless it is itself the V0Is1 Term.
        ItemView v(c_);
        return V0Is1(x) || (v.Has(x, 'e') && (Agrees(x, 'e', p, 'e') || V0Is1(p))) ||
               (v.Has(x, 'a') && (Agrees(x, 'a', p, 'e') || V0Is1(p)));
    }

    // The Term's codes and texts, to tell whether a merge changed it.
    std::string Describe(int x) const {
        // The copy covers the codes and the part texts; a change of paradigm or form code alone
        // would go unnoticed.
        const Term *t = TermOf(c_, x);
        if (t == nullptr)
            return {};
        std::string out(t->codes.data(), t->codes.size());
        for (P i = 0; i < t->GetCount(); ++i)
            for (P j = 0; j < t->Variant(i)->Count(); ++j)
                out += std::string("|") + t->Variant(i)->Part(j)->text;
        return out;
    }

    void SetForm();
    bool Nominal();
    void CoordinatedBeforeConjunction();
    bool VerbalContext();
    bool Preposition(bool &stop);
    bool MoreVerbalContexts();
    void CoordinatedAfterComma();
    int Adjective();

    TranslationContext &c_;
    // CoordinatedBeforeConjunction() and CoordinatedAfterComma() may move this position. Each step
    // copies it into a local p at its start, and that copy is stale once a rendering or merge has
    // run.
    P p_;
};

// Step 1.
void LateRule::SetForm() {
    const int p = p_;
    const bool ing =
        V0Is1(p) || Code(p, 0) == 'g' ||
        (Code(p, 1) == 'g' && (HasClassEFOrPV(c_, P16(p)) != 0 || HasClassEE(c_, P16(p)) != 0));
    // Form 5 goes to a V0Is1 Term, to first code 'g', and to second code 'g' with one of the two
    // class tests; any other participle gets form 4.
    SetVerbFormOnFirstVerbParts(c_, P16(p), P16(ing ? 5 : 4));
}

// Step 3: a participle after an agreeing determiner is a noun.
bool LateRule::Nominal() {
    ItemView v(c_);
    const int p = p_;
    // What follows can rule the noun out: a noun group starting at the participle, a noun,
    // adjective, participle or V0Is1 Term right after it, or an adjective behind a comma or a
    // conjunction of feature 'a'.
    int last = 0;
    if (v.FE(p, last) != 0 || (p < N() && v.Has(p + 1, 'n')) || In("qj", Code(p, 2)) ||
        v.Has(p + 1, 'a') || v.Has(p + 1, 'e') || V0Is1(p + 1) ||
        ((IsComma(p + 1) || v.F(p + 1, 'c', 1) == 'a') && v.Has(p + 2, 'a')))
        return false;
    int x = p - 1;
    bool convert = false;
    // Walks left over unambiguous words until a t, s or h reading agrees. With the determiner at
    // 3, an agreeing adjective at 4 and the participle at 5, position 4 is skipped and 3 converts;
    // an ambiguous word ends the search.
    for (; x > 0 && v.Un(x); --x) {
        if ((v.Has(x, 't') && (Agrees(x, 't', p, 'e') || V0Is1(p))) ||
            (v.Has(x, 's') && (Agrees(x, 's', p, 'e') || V0Is1(p))) ||
            (v.Has(x, 'h') && (Agrees(x, 'h', p, 'e') || V0Is1(p)))) {
            convert = true;
            break;
        }
        P start = 0;
        // A participle with 's' in code 2 needs no determiner: it converts when no noun group
        // stands before it, provided the word next to it is unambiguous.
        if (Code(p, 2) == 's' && FindNounGroupBefore(c_, P16(p), start) == 0) {
            convert = true;
            break;
        }
        if (v.Has(x, 'a') && Agrees(x, 'a', p, 'e'))
            continue;
        break;
    }
    if (!convert)
        return false;
    SeparateTrailingWell(c_, P16(p));
    // Agreement was waived for a V0Is1 Term, so its code 3 is taken from the word at which the
    // walk stopped.
    if (V0Is1(p) && x >= 1)
        SetCode(c_, p, 3, Code(x, 3));
    SetCode(c_, p, 0, 'n');
    SetCode(c_, p, 5, '0');
    SetCode(c_, p, 8, '0');
    SetCode(c_, p, 9, '0');
    RenderVariantForms(c_, P16(p));
    // The noun paradigm and form 1 are set after RenderVariantForms, so the rendering still works
    // with the paradigms the parts had before. Only the first part of each variant is changed, and
    // empty variants are skipped.
    if (Term *t = TermOf(c_, p))
        for (P i = 0; i < t->GetCount(); ++i)
            if (t->Variant(i)->Count() > 0) {
                t->Variant(i)->Part(0)->paradigm = P16(homonyms::NounBaseParadigm() + 1);
                t->Variant(i)->Part(0)->formCode = 1;
            }
    return true;
}

// Step 4: a participle coordinated with the one two places before takes its tense forms.
void LateRule::CoordinatedBeforeConjunction() {
    ItemView v(c_);
    const int p = p_;
    if (!(p > 2 && p < N() && v.F(p - 1, 'c', 1) == 'a'))
        return;
    // When a class EE or EF word stands before the pair, both members must have the same first
    // code, or they are not treated as coordinated.
    if (p > 3 && EEOrEF(p - 3) && Code(p - 2, 0) != Code(p, 0))
        return;
    // A participle that governs what follows it is left out of the coordination.
    if ((v.Has(p, 'e') && Governs(p, 'e', p + 1)) || (V0Is1(p) && Governs(p, 'v', p + 1)) ||
        (V0Is1(p) && v.F(p, 'v', 4) != '0' && NounGroupAt(p + 1)))
        return;
    if (!v.Un(p - 2) || !PartnerAgrees(p - 2, p))
        return;
    if (v.Has(p, 'e'))
        SelectVariantsByGenderNumber(c_, P16(p - 2), P16(p), 0);
    SeparateTrailingWell(c_, P16(p));
    // The positions stay in the context's verb-group fields (last, first, middle) for the
    // verb-group rule, which may move them.
    auto &items = c_.presyntax.verbGroup.verbAutomatonItems;
    // For p = 5 the fields become 5, 3, 4 and the call receives 3, 4, 5. They are passed from the
    // context itself, so a position moved by the call can be read back from items[0].
    items = {P16(p), P16(p - 2), P16(p - 1)};
    RenderVerbGroupTenses(c_, items[1], items[2], items[0]);
    if (items[0] >= 1 && items[0] <= N())
        p_ = items[0];
    // Uses p_ and not p, because the rendering may have moved the participle.
    NeutralizeNumber(c_, P16(p_), 'e');
}

// Step 5.
bool LateRule::VerbalContext() {
    // Any match means the participle stays in its verb group, and Run() answers 0. An opening
    // quote or bracket counts only if the character after it is not sentence-end punctuation.
    ItemView v(c_);
    const int p = p_;
    const unsigned char next = Code(p + 1, 0);
    return ((next == '"' || next == '(') && !In(kEnds, Code(p + 2, 0))) ||
           (v.Has(p + 1, 'p') && Governs(p, 'v', p + 1)) ||
           (V0Is1(p) && v.F(p + 1, 'p', 1) == 'e') || (v.F(p + 1, 'j', 1) == 'e' && V0Is1(p)) ||
           (V0Is1(p) && In("Ss", Code(p, 25)));
}

// Step 6; true when the rule stops.
bool LateRule::Preposition(bool &stop) {
    // Run() reads stop and ignores the returned value. The two differ when a preposition is found
    // but the noun before the participle governs it: the answer is true, stop stays false, and the
    // adjective remains possible.
    ItemView v(c_);
    const int p = p_;
    stop = false;
    if (v.Has(p + 1, 'p') || v.F(p + 1, 't', 1) == 'c') {
        if (v.Has(p + 1, 't') && v.Has(p, 'e')) {
            // The contraction splits into "of" and an empty article; the copy is made first,
            // so that nothing changes when it cannot be made.
            const Term *article = TermOf(c_, p + 1);
            std::unique_ptr<Term> of(article != nullptr ? new (std::nothrow) Term(*article)
                                                        : nullptr);
            // The variant counts are compared to reject an incomplete copy. The list owns the copy
            // only after InsertAt succeeds, hence the release() that follows; on failure the
            // unique_ptr frees it.
            if (of != nullptr && of->GetCount() == article->GetCount() &&
                c_.lexColl->InsertAt(P16(p), of.get()) != 0) {
                Term *inserted = of.release();
                // The inserted Term gives up the copied span id, so the source span stays with the
                // article Term alone.
                inserted->spanId = feframework::kNoSpanId;
                homonyms::Template(c_, p + 1, "p000d1]00           ");
                SingleVariant(c_, p + 1, "of");
                homonyms::Template(c_, p + 2, "t00na               ");
                SingleVariant(c_, p + 2, "@");
            }
        }
        // A new view is needed because ItemView fixes the word count when it is built, and the
        // split may have added a Term.
        ItemView w(c_);
        if (w.F(p + 1, 'p', 1) == 'd' && w.F(p, 'e', 4) == '0') {
            // Here the fourth argument is the letter 'd' and the last one is 1, unlike Governs(),
            // which passes a position and 0. If the participle does not already govern 'd', that
            // is written into its codes before the rule stops.
            if (GovernsComplement(c_, P16(p), 'e', 'd', 1) == 0) {
                SetCode(c_, p, 8, 'd');
                if (w.F(p, 'e', 3) == 'm')
                    SetCode(c_, p, 9, 0xA6);
            }
            stop = true;
            return true;
        }
        // The rule goes on only if the noun before the participle governs the preposition and
        // neither the e nor the v reading of the participle matches it. Otherwise the preposition
        // belongs to the participle, which stays verbal.
        if (p < 2 || !w.Has(p - 1, 'n') || !Governs(p - 1, 'n', p + 1) ||
            (w.Has(p, 'e') && MatchGovernmentCode(c_, P16(p), 'e', P16(p + 1), 0) != 0) ||
            (w.Has(p, 'v') && MatchGovernmentCode(c_, P16(p), 'v', P16(p + 1), 0) != 0))
            stop = true;
        return true;
    }
    // The bound p + 2 < N() keeps p + 3, the word after the second participle, inside the list.
    if (p + 2 < N() && (IsComma(p + 1) || v.Has(p + 1, 'c')) && v.Has(p + 2, 'e') &&
        (Governs(p + 2, 'v', p + 3) || v.F(p + 3, 'p', 1) == 'e')) {
        stop = true;
        return true;
    }
    if (v.Has(p + 1, 'd')) {
        stop = true;
        return true;
    }
    if (v.F(p + 1, 'm', 1) != 'q' && v.F(p, 'v', 4) != '0' && V0Is1(p)) {
        int k = p;
        // Moves over coordinated V0Is1 Terms two places at a time. With such Terms at 4, 6 and 8
        // and separators at 5 and 7, k ends at 8 and the noun group is looked for at 9.
        while (k + 2 <= N() && (IsComma(k + 1) || v.Has(k + 1, 'c')) && V0Is1(k + 2))
            k += 2;
        if (NounGroupAt(k + 1) && !(v.Has(k + 2, 'v') && In("adhij", v.F(k + 1, 'm', 2)))) {
            stop = true;
            return true;
        }
        if (IsComma(k + 1)) {
            // Skips an insertion between commas: with k = 8 and a comma at 9, the search starts at
            // 11, and a comma at 13 leads to the test of the word at 14. Only the first comma
            // found is examined.
            for (int j = k + 3; j + 1 < N() && !In(kEnds, Code(j, 0)); ++j) {
                if (!IsComma(j))
                    continue;
                if (NounGroupAt(j + 1) ||
                    (v.Has(j + 1, 'm') && (!v.Has(j + 2, 'v') || v.Has(j + 1, 't'))))
                    stop = true;
                else if (v.Has(j + 1, 'p') && Governs(p, 'v', j + 1))
                    stop = true;
                break;
            }
        }
    }
    return stop;
}

// Step 7.
bool LateRule::MoreVerbalContexts() {
    // Each test that matches here keeps the participle in its verb group, so the order of the
    // tests does not affect the answer.
    ItemView v(c_);
    const int p = p_;
    if (In("md", v.F(p, 'e', 3)) && NounGroupAt(p + 1))
        return true;
    if ((v.Has(p, 'e') && CheckComplementFrame(c_, P16(p), 'e', 0, 0) != 0) ||
        (v.F(p, 'v', 2) != '0' && v.F(p, 'v', 2) != 0 &&
         CheckComplementFrame(c_, P16(p), 'v', 0, 0) != 0))
        return true;
    if (EEOrEF(p) && In("ae", Code(p, 26)))
        return true;
    if (v.F(p + 1, 'n', 3) == 'q' || (v.Has(p + 1, 't') && v.F(p + 2, 'n', 3) == 'q'))
        return true;
    if ((v.Has(p, 'e') && AcceptsAttribute(c_, P16(p), 'e', 'n') != 0) ||
        (V0Is1(p) && AcceptsAttribute(c_, P16(p), 'v', 'n') != 0) ||
        (v.Has(p, 'e') && AcceptsAttribute(c_, P16(p), 'e', 'a') != 0) ||
        (V0Is1(p) && AcceptsAttribute(c_, P16(p), 'v', 'a') != 0))
        return true;
    if (p > 1 &&
        ((EEOrEF(p - 1) && Code(p - 1, 26) == 'e') || (IsComma(p - 1) && v.Has(p + 1, 'n'))))
        return true;
    int s = p - 2;
    while (s > 1 && !In(kEnds, Code(s, 0)))
        --s;
    if (s >= 1 && v.F(s, 't', 1) == 'b' && v.F(s + 1, 'n', 2) == 'm')
        return true;
    P start = 0;
    const P head = FindNounGroupBefore(c_, P16(p), start);
    if (IsComma(p + 1)) {
        for (int j = p + 2; j <= N() && !In(kEnds, Code(j, 0)); ++j) {
            // The search for a closing comma gives up at a later preposition, or at a word that
            // repeats the preposition standing before the noun group.
            if ((j > p + 2 && Code(j, 0) == 'p') ||
                (start > 1 && v.F(j, 'p', 1) != 0 && v.F(j, 'p', 1) == v.F(start - 1, 'p', 1)))
                break;
            if (IsComma(j)) {
                if (v.Has(j + 1, 'p') && Governs(p, 'e', j + 1))
                    return true;
                break;
            }
        }
    }
    // Matches a class EE or EF word, then a preposition, then the noun group: with the group
    // starting at 4, the preposition is at 3 and the class word at 2. The test start > 2 keeps
    // both inside the list.
    return head != 0 && start > 2 && Code(start - 1, 0) == 'p' && EEOrEF(start - 2);
}

// Step 8.
void LateRule::CoordinatedAfterComma() {
    ItemView v(c_);
    const int p = p_;
    if (!(p > 2 && p < N() &&
          (IsComma(p - 1) || (Code(p - 1, 0) == 'c' && v.F(p - 1, 'c', 1) != 'c')) && v.Un(p - 2) &&
          !(p > 3 && EEOrEF(p - 3) && Code(p - 2, 0) != Code(p, 0)) && PartnerAgrees(p - 2, p)))
        return;
    if (v.Has(p, 'e'))
        SelectVariantsByGenderNumber(c_, P16(p - 2), P16(p), 0);
    SeparateTrailingWell(c_, P16(p));
    // MergeCoordinatedModifiers is not asked for a result, so success is recognised by the word
    // between the two members having changed while the word count stayed the same.
    const std::string before = Describe(p - 1);
    const int count = N();
    MergeCoordinatedModifiers(c_, P16(p - 2), P16(p), P16(p));
    // Disagreeing modifiers leave every Term as it was.
    if (N() != count || Describe(p - 1) == before)
        return;
    ItemView w(c_);
    const bool ownFeature = w.Has(p - 2, 'e') && w.F(p - 2, 'e', 1) != '0';
    const unsigned char partner3 = Code(p - 2, 3);
    const unsigned char partner25 = Code(p - 2, 25);
    // Three Terms shrink to one. With p = 6 the Terms at 4, 5 and 6 become two at 4 and 5, the
    // codes are set at 5, and the second removal leaves the result at 4, where p_ then points.
    RemoveInto(c_, p - 1, p);
    NeutralizeNumber(c_, P16(p - 1), 'e');
    if (ownFeature) {
        // Code 4 must be written first, because it saves the old code 3 that the next line
        // overwrites with the partner's.
        SetCode(c_, p - 1, 4, Code(p - 1, 3));
        SetCode(c_, p - 1, 3, partner3);
        SetCode(c_, p - 1, 25, partner25);
    }
    RemoveInto(c_, p - 2, p - 1);
    p_ = P16(p - 2);
}

// Steps 9 and 10.
int LateRule::Adjective() {
    ItemView v(c_);
    const int p = p_;
    P start = 0;
    int h = FindNounGroupBefore(c_, P16(p), start);
    // No adjective is made when a preposition and a class EE or EF word precede the head noun, or
    // when only a comma separates the two, as with the head at 3, the comma at 4 and the
    // participle at 5.
    if ((h > 2 && v.Has(h - 1, 'p') && EEOrEF(h - 2)) || (h >= 1 && h + 2 == p && IsComma(h + 1)))
        return 0;
    const auto agrees = [&](int x) {
        return x >= 1 && v.Has(x, 'n') && v.Un(x) && (Agrees(x, 'n', p, 'e') || V0Is1(p));
    };
    // The head of the group before the participle is tried first, then the wider search. Both
    // candidates must be unambiguous nouns that agree, with agreement waived for V0Is1.
    if (!agrees(h)) {
        h = FindAgreeingNounBefore(c_, P16(p));
        if (!agrees(h))
            return 0;
    }
    if (v.F(p, 'e', 3) == 0xA2 && Code(p + 1, 0) == ')') {
        SingleVariant(c_, p, "incl");
        // The '9' marks the shortened form; the choice of code 6 further down leaves it in place.
        SetCode(c_, p, 6, '9');
    }
    SeparateTrailingWell(c_, P16(p));
    // The v feature has to be read before code 0 becomes 'a', since the view reads the Term's
    // current codes.
    if (v.F(p, 'v', 0) == '1')
        SetCode(c_, p, 3, 'z');
    SetCode(c_, p, 0, 'a');
    const char rest[] = "00        ";
    for (int k = 0; k < 10; ++k)
        SetCode(c_, p, 7 + k, static_cast<unsigned char>(rest[k]));
    SetCode(c_, p, 4, '0');
    SetCode(c_, p, 5, 'b');
    // The a feature 3 is code[6] of an adjective.
    if (Code(p, 6) != '9')
        SetCode(c_, p, 6, In("sqj", Code(p, 2)) ? Code(p, 2) : '0');
    // Code 2 is cleared last because the choice above still reads it: a 'q' there is first copied
    // to code 6 and then replaced by '0'.
    SetCode(c_, p, 2, '0');
    return 1;
}

int LateRule::Run() {
    if (p_ < 1 || p_ > N() || TermOf(c_, p_) == nullptr)
        return 0;
    // The verb form is set before any exit below, so a participle that the rule otherwise leaves
    // alone still gets form 4 or 5.
    SetForm();
    if (Code(p_, 0) == 'g' || EEOrEF(p_) || FindInitialClauseSubject(c_, p_) != 0 ||
        MatchLeadingNounGroupClause(c_, p_) != 0)
        return 0;
    // The answer is not used: the later steps also run for a Term just turned into a noun and test
    // its new codes.
    Nominal();
    CoordinatedBeforeConjunction();
    if (VerbalContext())
        return 0;
    bool stop = false;
    Preposition(stop);
    if (stop || MoreVerbalContexts())
        return 0;
    CoordinatedAfterComma();
    // The steps before may have moved p_ and shortened the list, so the position is checked again
    // before it is used.
    if (p_ < 1 || p_ > N())
        return 0;
    return Adjective();
}

} // namespace

int ApplyLateLexicalRule(TranslationContext &context, std::int16_t position) {
    return LateRule(context, position).Run();
}

} // namespace fexlat
