// Locutions: the words that take part in small fixed constructions, settled before the
// priority pass tests them. The clitics that move behind their verb, pronoun and adverb
// doublets, stressed pronouns after possessives and before a subject pronoun, hyphenated
// adverb suffixes, gerunds ("while"), quoted names after a noun, and the fixed texts "after",
// "too", "that is" and "as for ".
//
// The answer is 1 whenever a step changed a Term, so that the passes run again while anything
// still changes; a Term copy that cannot be made leaves the Terms as they were; a removed
// Term's source span goes to the Term that takes its place.
#include "homonyms/homonym_standins.h"

#include "agreement.h"
#include "clauses/variant_access.h"
#include "combine_variants.h"
#include "homonyms/government.h"
#include "homonyms/item_view.h"
#include "homonyms/lexical_rule_support.h"
#include "homonyms/neighbour_predicates.h"
#include "keep_readings.h"
#include "presyntax/items.h"
#include "presyntax/noun_group_extent.h"
#include "quote_items.h"
#include "readings.h"

#include "feframework/output_formation.h"
#include "feframework/word_items.h"

#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace fexlat {

namespace {

using feframework::Term;
using feframework::TranslationVariant;
using homonyms::CodeOf;
using homonyms::CountOf;
using homonyms::In;
using homonyms::ItemView;
using homonyms::RemoveInto;
using homonyms::SingleVariant;
using homonyms::Surface;
using homonyms::Template;
using homonyms::TermOf;
using P = std::int16_t;

// These four sets are matched against the first code of the Term before the word, not against its
// text.
constexpr char kSentenceEndSet[] = ".:;?!\xE9";
constexpr char kClauseStartSet[] = ".?!;:-";
constexpr char kBeforeAsFor[] = ",.;:?!(\"'";
constexpr char kLineEnds[] = ".?!:;\\/\xE9";

P P16(int v) {
    return static_cast<P>(v);
}

// The readings and codes of the Term, to tell whether a step changed it.
struct Snapshot {
    // Codes and variant count are copied, while the Term pointer is only compared and never
    // followed, so it may outlive the Term. The defaults stand for a position without a Term.
    std::array<char, feframework::kCodeAreaSize> codes{};
    std::int16_t variants = -1;
    const Term *term = nullptr;
};

Snapshot Take(TranslationContext &c, int p) {
    Snapshot s;
    if (const Term *t = TermOf(c, p)) {
        s.codes = t->codes;
        s.variants = t->GetCount();
        s.term = t;
    }
    return s;
}

// A change is another Term at the position, other codes or another number of variants. Variant
// text that changes while the count stays the same does not count.
bool Differs(TranslationContext &c, int p, const Snapshot &before) {
    const Term *t = TermOf(c, p);
    return t != before.term ||
           (t != nullptr && (t->codes != before.codes || t->GetCount() != before.variants));
}

// Keeps the reading; 1 when the Term changed.
int Reduce(TranslationContext &c, int p, char reading) {
    // Comparing before and after gives 0 when the reading was already the only one, so a repeated
    // pass does not report the same step again.
    const Snapshot before = Take(c, p);
    KeepReading(c, P16(p), reading);
    return Differs(c, p, before) ? 1 : 0;
}

bool Resolved(const ItemView &v, int x) {
    return v.Un(x);
}

// Moves the Term at from (1-based) to stand at the 1-based position to.
bool MoveTermTo(TranslationContext &c, int from, int to) {
    // Moving 2 to 4 calls MoveItem(1, 4), before the fifth Term, and moving 4 to 2 calls
    // MoveItem(3, 1). A move to the last place passes the count itself as the index. Equal or
    // outside positions give false and leave the list alone.
    const int n = CountOf(c);
    if (from < 1 || from > n || to < 1 || to > n || from == to)
        return false;
    // MoveItem puts the Term before the one at the 0-based index it is given: for a move to the
    // right that is the Term after the one now at position to.
    return c.lexColl->MoveItem(P16(from - 1), P16(to > from ? to : to - 1)) != 0;
}

// The head of the noun group that starts at x (0 none) and its last Term.
int NounGroupAt(TranslationContext &c, int x, int &last) {
    // last is cleared first, so a caller that finds no group does not go on with a stale end.
    last = 0;
    if (x < 1 || x > CountOf(c))
        return 0;
    P l = 0;
    const P head = FindNounGroupExtent(c, P16(x), 0, l);
    last = l;
    return head;
}

// Outside the list the answer is NUL, which is not the character '0'. A test such as != '0' would
// hold for it, so the range has to be settled before such a test.
unsigned char VThrough(TranslationContext &c, int x, int j) {
    return x >= 1 && x <= CountOf(c) ? ReadingFeatureVThrough(c, P16(x), P16(j)) : 0;
}

// The verb takes an object: step 3 b and c.
bool TakesObject(TranslationContext &c, const ItemView &v, int f) {
    return VThrough(c, f, 4) != '0' || HasClassEE(c, P16(f)) != 0 ||
           (v.Has(f, 'v') && AcceptsAttribute(c, P16(f), 'v', 'n') != 0);
}

// One run of the numbered steps for one word. p_ refers to the caller's variable, so a step that
// removes Terms before the word writes the new position straight back. Each step takes its own
// copy of p_ and its own ItemView, because an earlier step may have shifted the list.
class Locution {
public:
    Locution(TranslationContext &context, std::int16_t &position) : c_(context), p_(position) {}

    int Run();

private:
    int N() const { return CountOf(c_); }
    unsigned char Code0(int x) const { return CodeOf(c_, x, 0); }
    void Changed() { changed_ = 1; }

    bool OneLetterName();
    bool AdverbBeforeDe();
    void Clitic();
    void CliticBehindVerb();
    void Doublet();
    void Conjunction();
    void SentenceAdverb();
    bool VerbAdverb(int &answer);
    void PrepositionVerb();
    void After();
    void StressedPronoun();
    void AsFor();
    void Too();
    void PossessivePronoun();
    void YBeforePronoun();
    void HyphenatedAdverb();
    void FeminineOrPronoun();
    void Gerund();
    void QuotedName();
    int ThatIs();

    TranslationContext &c_;
    std::int16_t &p_;
    // Besides being the answer, this steers later steps: after a change, step 6 takes its dropping
    // branch and steps 13 and 14 do nothing in this run.
    int changed_ = 0;
};

// Step 1.
bool Locution::OneLetterName() {
    ItemView v(c_);
    const int p = p_;
    // The word must follow a noun and have a base form of one character. Codes that already begin
    // with "00" are refused; without that the step would match its own result and report a change
    // on every pass.
    const Term *t = TermOf(c_, p);
    if (t == nullptr || std::strlen(t->baseForm.data()) != 1 || !In("LC", CodeOf(c_, p, 29)) ||
        (Code0(p) == '0' && CodeOf(c_, p, 1) == '0') || p <= 1 || In("CD", CodeOf(c_, p - 1, 29)) ||
        !v.Has(p - 1, 'n'))
        return false;
    // The base form is copied before the Term is rewritten and then becomes its only rendering.
    const std::string base = t->baseForm.data();
    Template(c_, p, "00000000000000000000");
    SingleVariant(c_, p, base.c_str());
    Changed();
    return true;
}

// Step 2.
bool Locution::AdverbBeforeDe() {
    ItemView v(c_);
    const int p = p_;
    // The word stands between a preposition at p - 1 and a linking word at p + 1 with a noun at p
    // + 2. The noun may not be the last Term, so with six Terms p is at most 3.
    if (IsAmbiguous(c_, P16(p)) == 0 || v.F(p, 'd', 0) != 'e' || p + 2 >= N() ||
        !(v.F(p + 1, 'p', 1) == 'd' || v.F(p + 1, 't', 3) == ']') || !v.Has(p + 2, 'n') || p <= 1 ||
        !v.Has(p - 1, 'p'))
        return false;
    // The result of Reduce is not needed: Run answers 1 at once and leaves the other steps to the
    // next pass. The test for ambiguity above stops the step once one reading is left.
    Reduce(c_, p, 'd');
    return true;
}

// Step 3 c and d: the clitic moves behind its verb.
void Locution::CliticBehindVerb() {
    ItemView v(c_);
    const int p = p_;
    const int n = N();
    int k = p + 1;
    // Looks right for the verb the clitic belongs to, passing marked verbs that have another verb
    // behind them, and adverbs that cannot be verbs. The bound k < n keeps the look at k + 1
    // inside the list.
    while (k < n &&
           ((HasClassEEOrEF(c_, P16(k)) != 0 && v.Has(k + 1, 'v') && In("-*", CodeOf(c_, k, 1))) ||
            (!v.Has(k, 'v') && v.Has(k, 'd'))))
        ++k;
    // Without an unambiguous verb at k nothing is moved.
    if (!v.Has(k, 'v') || !Resolved(v, k) || v.F(k, 'v', 0) == '1')
        return;
    const int f = k;
    int last = 0;
    int h = NounGroupAt(c_, f + 1, last);
    // Words with the reading 'e' at the end of the group are cut off, but never the head: with
    // head 5, last 7 and such a word at 7, last becomes 6.
    while (h >= 1 && h < last && v.Has(last, 'e'))
        --last;
    // After a verb with one of these marks the group may begin one word later, so the search is
    // repeated from f + 2.
    if (h == 0 && HasClassEEOrEF(c_, P16(f)) != 0 &&
        (CodeOf(c_, f, 1) == '*' || CodeOf(c_, f, 26) == 'e'))
        h = NounGroupAt(c_, f + 2, last);
    // Without a group, last names the word right behind the verb, which is the one the quantity
    // test in b then looks at.
    if (h == 0)
        last = f + 1;
    const bool hasM = v.Has(p, 'm');
    // a. A direct object of the verb.
    if (hasM && GovernsComplement(c_, P16(f), 'v', 'd', 1) != 0 &&
        (VThrough(c_, f, 4) != '0' || HasClassEE(c_, P16(f)) != 0)) {
        // The clitic keeps its place before the verb. The return comes even when nothing changed,
        // so b to d are not tried for a direct object.
        if (Reduce(c_, p, 'm') != 0)
            Changed();
        return;
    }
    // b. A quantity word after the verb: the clitic goes behind it, with "of" in front.
    if (hasM && f < n && TakesObject(c_, v, f) &&
        (IsQuantityWord(c_, P16(last)) != 0 || (h >= 1 && Resolved(v, h)))) {
        const bool quantity = IsQuantityWord(c_, P16(last)) != 0;
        Reduce(c_, p, 'm');
        homonyms::SetCode(c_, p, 5, 'f');
        Changed();
        // A quantity word without a group of its own may have one further on. With the verb at 3,
        // the quantity word at 4 and a group from 6 to 7, the search at f + 3 gives 7; without
        // such a group the clitic goes behind the quantity word at 4.
        if (quantity && h == 0) {
            int later = 0;
            if (NounGroupAt(c_, f + 3, later) == 0)
                later = f + 1;
            last = later;
        }
        const Term *source = TermOf(c_, p);
        if (source == nullptr || last < 1 || last > N())
            return;
        // The copy that becomes "of" is made first: when it cannot be made, nothing moves.
        std::unique_ptr<Term> of(new (std::nothrow) Term(*source));
        // A copy with fewer variants than its source counts as failed; the unique_ptr frees it.
        if (of == nullptr || of->GetCount() != source->GetCount())
            return;
        // With the clitic at 2, the verb at 3 and last = 4, the move leaves the verb at 2, the
        // quantity word at 3 and the clitic at 4. Inserting at index 3 then puts "of" at 4 and
        // pushes the clitic to 5, so last is the position of "of" from here on.
        if (!MoveTermTo(c_, p, last))
            return;
        if (c_.lexColl->InsertAt(P16(last - 1), of.get()) == 0)
            return;
        // Ownership passes to the list only after the insertion has succeeded; until then the
        // unique_ptr would free the copy.
        Term *inserted = of.release();
        // The copy still carries the clitic's span. It is cleared so that one source word does not
        // belong to two Terms.
        inserted->spanId = feframework::kNoSpanId;
        Template(c_, last, "p000d1]00           ");
        SingleVariant(c_, last, "of");
        return;
    }
    // c. No object group: the clitic stands right behind the verb.
    if (hasM && h == 0 && f < n && VThrough(c_, f, 3) != 'm' && VThrough(c_, f, 3) != 'd' &&
        !(HasClassEE(c_, P16(f)) != 0 && CodeOf(c_, f, 26) == 'a') && TakesObject(c_, v, f)) {
        Reduce(c_, p, 'm');
        homonyms::SetCode(c_, p, 5, 'f');
        Changed();
        if (!MoveTermTo(c_, p, f))
            return;
        // After the move, the Term that followed the clitic stands at p and the clitic at f. With
        // p = 2, f = 3 and an 'e' word at 4, the clitic first lands on 3; this second move takes
        // it to 4, behind the 'e' word.
        if (HasClassEEOrEF(c_, P16(p)) != 0 && CodeOf(c_, p, 26) == 'e' && v.Has(f + 1, 'e'))
            MoveTermTo(c_, f, f + 1);
        return;
    }
    // d. An adverb clitic goes behind the verb (or its participle).
    if ((h != 0 && IsAmbiguous(c_, P16(h)) != 0) || !v.Has(p, 'd'))
        return;
    Reduce(c_, p, 'd');
    homonyms::SetCode(c_, p, 23, '+');
    Changed();
    // The target starts at the verb and can grow by two places: over the 'e' or verb word at f +
    // 1, then over one more unambiguous verb. With f = 4 the clitic ends at 4, 5 or 6.
    int t = f;
    if (f < n && HasClassEEOrEF(c_, P16(f)) != 0 && CodeOf(c_, f, 26) == 'e' &&
        (v.Has(f + 1, 'e') || v.Has(f + 1, 'v')) &&
        (Resolved(v, f + 1) || IsPairNEOrEEE(c_, P16(f + 1)) != 0 || Code0(f + 1) == 'e'))
        t = f + 1;
    // This test starts from t, not f, so it can extend a target that the test above has already
    // moved.
    if (t < n && HasClassEEOrEF(c_, P16(t)) != 0 && CodeOf(c_, t, 1) == '*' && Resolved(v, t + 1) &&
        v.F(t + 1, 'v', 0) == '0')
        t = t + 1;
    MoveTermTo(c_, p, t);
}

// Step 3.
void Locution::Clitic() {
    ItemView v(c_);
    const int p = p_;
    // Only words with this mark and without a verb reading go on, so the steps below need not
    // weigh the word as a verb.
    if (CodeOf(c_, p, 2) != 'i' || v.Has(p, 'v'))
        return;
    int last = 0;
    const int h0 = NounGroupAt(c_, p + 1, last);
    if (v.Has(p, 'p')) {
        // The preposition reading wins before a noun group with an unambiguous head, or, away from
        // the list start, before an unambiguous word of the kinds tested here.
        if ((h0 != 0 && Resolved(v, h0)) ||
            (p > 1 && Resolved(v, p + 1) &&
             (In("hd", v.F(p + 1, 'd', 1)) || v.Has(p + 1, 'h') || v.Has(p + 1, 'm')))) {
            // The step ends only when the reading was newly settled. If it already stood alone,
            // the later tests still run.
            if (Reduce(c_, p, 'p') != 0) {
                Changed();
                return;
            }
        }
    }
    // The following verb, or the participle at p + 2 behind a verb of the tested classes, governs
    // a 'd' complement. The word is then kept as a pronoun and not moved in this run.
    if (v.Has(p, 'm') && v.F(p, 'd', 1) == 0xE8 && p < N() && Resolved(v, p + 1) &&
        VThrough(c_, p + 1, 3) != 'm' && VThrough(c_, p + 1, 3) != 'd' &&
        (GovernsComplement(c_, P16(p + 1), 'v', 'd', 1) != 0 ||
         (p + 1 < N() && HasClassEEOrEF(c_, P16(p + 1)) != 0 &&
          GovernsComplement(c_, P16(p + 2), 'e', 'd', 1) != 0))) {
        if (Reduce(c_, p, 'm') != 0) {
            Changed();
            return;
        }
    }
    // Reached only when nothing was settled above, so a reading settled here and a move behind the
    // verb do not fall into the same run.
    CliticBehindVerb();
}

// Step 4.
void Locution::Doublet() {
    ItemView v(c_);
    const int p = p_;
    // The choice is made only for an ambiguous word directly before an unambiguous verb; the
    // verb's government decides it.
    if (v.F(p, 'm', 1) != 'Y' || IsAmbiguous(c_, P16(p)) == 0 || p >= N() ||
        VThrough(c_, p + 1, 0) == 0 || !Resolved(v, p + 1))
        return;
    // The adverb reading is the default. The pronoun reading needs a verb that governs an 'a'
    // complement and neither of the two exceptions below.
    char keep = 'd';
    if (GovernsComplement(c_, P16(p + 1), 'v', 'a', 1) != 0) {
        // The bound p > 2 makes p - 2 a real position. It must hold an unambiguous pronoun or
        // noun, followed by an unambiguous pronoun with one of the listed features.
        if (p > 2 && Resolved(v, p - 1) && In("bcdegi", v.F(p - 1, 'm', 2)) && Resolved(v, p - 2) &&
            (v.Has(p - 2, 'm') || v.Has(p - 2, 'n')))
            keep = 'd';
        else if (VThrough(c_, p + 1, 3) == 'm' || VThrough(c_, p + 1, 3) == 'd')
            keep = 'd';
        else
            keep = 'm';
    }
    if (Reduce(c_, p, keep) != 0)
        Changed();
}

// Step 5.
void Locution::Conjunction() {
    ItemView v(c_);
    const int p = p_;
    // A neighbour with reading 't' or 's' in front blocks the conjunction. At position 1 there is
    // no neighbour, so p < 2 is tested first.
    if (v.Has(p, 'c') && v.F(p, 'c', 1) == 'b' && !Resolved(v, p) &&
        (p < 2 || (!v.Has(p - 1, 't') && !v.Has(p - 1, 's'))))
        if (Reduce(c_, p, 'c') != 0)
            Changed();
}

// Step 6.
void Locution::SentenceAdverb() {
    ItemView v(c_);
    const int p = p_;
    Term *t = TermOf(c_, p);
    if (t == nullptr || !Resolved(v, p) || v.F(p, 'd', 1) != 'm')
        return;
    // A clause starts at the head of the list, after a Term from the set, or at position 2 behind
    // a Term with code 0xE9 that is not a 'W' token.
    const bool start = p == 1 || In(kClauseStartSet, Code0(p - 1)) ||
                       (p == 2 && Code0(p - 1) == 0xE9 && TermOf(c_, p - 1)->tokenKind != 'W');
    const Snapshot before = Take(c_, p);
    // Variants with the sentence markers are kept only at a clause start, with nothing changed
    // before in this run and a first variant of a single part. In other cases the variants marked
    // \xA9 are dropped.
    if (changed_ == 0 && start && homonyms::FirstVariantParts(c_, p) == 1) {
        t->KeepVariantsWithMarker("\xA9\xEC");
        Template(c_, p, "j000d00000", 10);
    } else {
        t->DropVariantsWithMarker("\xA9");
    }
    if (Differs(c_, p, before))
        Changed();
}

// Step 7: ends the function; the answer is written to answer.
bool Locution::VerbAdverb(int &answer) {
    ItemView v(c_);
    const int p = p_;
    // Returning false lets the run go on. For a word with this feature the step always ends the
    // run, whether or not a Term is removed.
    if (v.F(p, 'd', 1) != 'j')
        return false;
    if (p < N() && v.Has(p + 1, 'v') && CodeOf(c_, p + 1, 2) == '<') {
        // The feature is read before the removal, because afterwards the verb stands at p and no
        // longer at p + 1.
        const bool drop = ItemView(c_).F(p + 1, 'v', 0) == '0';
        RemoveInto(c_, p, p + 1);
        // The verb may go as well. Its span then passes to the next Term, or to the previous one
        // when the verb is last: with three Terms left and p = 3, it goes to 2.
        if (drop)
            RemoveInto(c_, p, p < CountOf(c_) ? p + 1 : p - 1);
        Changed();
    }
    ItemView w(c_);
    const int q = p_;
    if (q >= 2 && q <= CountOf(c_) && w.Has(q - 1, 'v') && CodeOf(c_, q - 1, 2) == '<') {
        // The adverb stands to the right of its verb here, so removing it leaves the verb at q -
        // 1.
        RemoveInto(c_, q, q - 1);
        homonyms::SetCode(c_, q - 1, 19, 'B');
        ItemView after(c_);
        if (after.F(q - 1, 'v', 0) == '0' && !(q > 2 && HasClassEEOrEF(c_, P16(q - 2)) != 0)) {
            // The span goes to the left neighbour. With q = 2 the verb is the first Term and has
            // none, so the span goes to Term 2, the one that followed the adverb.
            RemoveInto(c_, q - 1, q > 2 ? q - 2 : q);
            p_ = P16(q - 1);
        }
        // The removals may have left the position past the end, so both ways out bring it back
        // into the list.
        homonyms::ClampPosition(c_, p_);
        answer = 1;
        return true;
    }
    homonyms::ClampPosition(c_, p_);
    answer = changed_;
    return true;
}

// Step 8.
void Locution::PrepositionVerb() {
    ItemView v(c_);
    const int p = p_;
    // A word open to both readings is a preposition at the list start, after a line-end code, or
    // before a Term whose code is 'b'. Testing p == 1 first avoids asking for the code at position
    // 0.
    if (v.F(p, 'p', 1) == 'a' && v.Has(p, 'v') &&
        (p == 1 || In(kLineEnds, Code0(p - 1)) || (p < N() && Code0(p + 1) == 'b')))
        if (Reduce(c_, p, 'p') != 0)
            Changed();
}

// Step 9.
void Locution::After() {
    ItemView v(c_);
    const int p = p_;
    if (CodeOf(c_, p, 2) != 'p' || IsAmbiguous(c_, P16(p)) == 0 || p >= N() ||
        !Resolved(v, p + 1) ||
        !(v.Has(p + 1, 't') || v.Has(p + 1, 's') || CodeOf(c_, p + 1, 3) == 'z'))
        return;
    // Passes unambiguous adjectives until a noun turns up; any other word ends the step without a
    // change. With the word at 2, an article at 3, an adjective at 4 and a noun at 5 of six Terms,
    // "after" is written. The last Term is not looked at.
    for (int i = p + 2; i < N(); ++i) {
        if (v.Has(i, 'n')) {
            Template(c_, p, "p0000100                   ", 27);
            SingleVariant(c_, p, "after");
            Changed();
            return;
        }
        if (!v.Has(i, 'a') || !Resolved(v, i))
            return;
    }
}

// Step 10.
void Locution::StressedPronoun() {
    ItemView v(c_);
    const int p = p_;
    // The pattern is a pronoun, a comma and an agreeing pronoun with feature 'o'. The set literal
    // below is in two pieces because a hex escape takes every hex digit that follows: written
    // together, the 'a' would become part of the escape.
    if (!(p == 1 || In(kSentenceEndSet, Code0(p - 1))) || p + 1 >= N() || v.F(p, 'm', 3) != 'p' ||
        Code0(p + 1) != ',' || v.F(p + 2, 'm', 3) != 'o' || !v.Agree(p, 'm', p + 2, 'm') ||
        !In("\xE8"
            "a",
            v.F(p, 'm', 1)))
        return;
    KeepReadingM(c_, P16(p + 2));
    // Both calls name the same position because the list closes up. The first removes the stressed
    // pronoun and gives its span to the comma; the second removes the comma, now at p, and gives
    // both spans to the second pronoun, which ends at p.
    RemoveInto(c_, p, p + 1);
    RemoveInto(c_, p, p + 1);
    Changed();
}

// Step 11.
void Locution::AsFor() {
    ItemView v(c_);
    const int p = p_;
    if (!(p == 1 || In(kBeforeAsFor, Code0(p - 1))) || p + 1 >= N() ||
        std::strchr(Surface(c_, p), '-') == nullptr || v.F(p, 'm', 1) != 'M' ||
        v.F(p, 'm', 3) != 'p' || Code0(p + 1) != ',' || !In("ox", v.F(p + 2, 'm', 3)) ||
        !v.Agree(p, 'm', p + 2, 'm'))
        return;
    KeepReadingM(c_, P16(p + 2));
    // The Terms are fetched after the reading is settled, so the first variant read here belongs
    // to the kept reading.
    const Term *pronoun = TermOf(c_, p + 2);
    Term *t = TermOf(c_, p);
    if (pronoun == nullptr || t == nullptr || pronoun->GetCount() == 0 ||
        pronoun->Variant(0)->Count() == 0)
        return;
    const feframework::VariantPart *part = pronoun->Variant(0)->Part(0);
    // The phrase takes over the text and paradigm of the second pronoun's first part: "he" gives
    // "as for he". The second pronoun itself stays in the list.
    std::string text = std::string("as for ") + part->text;
    // Caps the text at kText86 characters; a shorter one is left as it is.
    text.resize(std::min<std::size_t>(text.size(), feframework::kText86));
    const std::int16_t paradigm = part->paradigm;
    t->SetSingleVariant(paradigm, 2, text.c_str());
    Changed();
}

// Step 12.
void Locution::Too() {
    ItemView v(c_);
    const int p = p_;
    // Four Terms are needed: the pronoun, the adverb, a comma and an agreeing pronoun. p + 2 below
    // the count makes p + 3 a valid position, so with p = 1 the list holds at least four.
    if (p + 2 >= N() || v.F(p, 'm', 1) != 0xE8 || v.F(p + 1, 'd', 1) != 'm' ||
        Code0(p + 2) != ',' || v.F(p + 3, 'm', 3) != 'o' || !v.Agree(p, 'm', p + 3, 'm'))
        return;
    KeepReadingM(c_, P16(p + 3));
    if (Term *t = TermOf(c_, p))
        t->AddPartToAllVariants(feframework::kLiteralParadigm, 0, "too", 1);
    // The adverb lives on as "too" in the pronoun's variants and its span goes there too; the
    // comma and the second pronoun stay.
    RemoveInto(c_, p + 1, p);
    Changed();
}

// Step 13.
void Locution::PossessivePronoun() {
    ItemView v(c_);
    const int p = p_;
    // The pattern is a possessive at p - 2, an unambiguous noun at p - 1, the preposition at p and
    // the pronoun at p + 1.
    if (changed_ != 0 || p <= 2 || p >= N() || v.F(p, 'p', 1) != 'a' || !Resolved(v, p - 1) ||
        !v.Has(p - 1, 'n') || !v.Has(p - 2, 's'))
        return;
    struct Pair {
        const char *pronoun;
        const char *first;
        const char *second;
    };
    // The pronoun must repeat the person of the possessive: "mon" with "moi" matches, "mon" with
    // "toi" does not. The comparison is exact, so another spelling or case does not match.
    static const Pair pairs[] = {{"moi", "mon", "mes"},      {"toi", "ton", "tes"},
                                 {"elle", "son", "ses"},     {"lui", "son", "ses"},
                                 {"nous", "notre", "nos"},   {"vous", "votre", "vos"},
                                 {"elles", "leur", "leurs"}, {"eux", "leur", "leurs"}};
    const std::string pronoun = Surface(c_, p + 1);
    const std::string possessive = Surface(c_, p - 2);
    bool match = false;
    for (const Pair &pair : pairs)
        match = match || (pronoun == pair.pronoun &&
                          (possessive == pair.first || possessive == pair.second));
    if (!match)
        return;
    // The right-hand word goes first so that p still names the preposition. With "mon" at 1, the
    // noun at 2, the preposition at 3 and "moi" at 4, Terms 4 and 3 are removed into 2 and the
    // position becomes 1, the possessive.
    RemoveInto(c_, p + 1, p - 1);
    RemoveInto(c_, p, p - 1);
    p_ = P16(p - 2);
    Changed();
}

// Step 14.
void Locution::YBeforePronoun() {
    ItemView v(c_);
    const int p = p_;
    // Waits for a run in which nothing else has changed, and needs an unambiguous pronoun right
    // behind the word.
    if (changed_ == 0 && IsAmbiguous(c_, P16(p)) != 0 && v.F(p, 'p', 1) == 'y' && p < N() &&
        Resolved(v, p + 1) && v.Has(p + 1, 'm') && CanBePlural(c_, P16(p + 1), 'm') != 0)
        if (Reduce(c_, p, 'p') != 0)
            Changed();
}

// Step 15.
void Locution::HyphenatedAdverb() {
    ItemView v(c_);
    const int p = p_;
    if (Resolved(v, p) && v.Has(p, 'n') && p < N() && In("wW", v.F(p + 1, 'd', 1)) &&
        CodeOf(c_, p + 1, 27) == '-') {
        // The suffix gets no rendering of its own; only its source span is kept, on the noun.
        RemoveInto(c_, p + 1, p);
        Changed();
    }
}

// Step 16.
void Locution::FeminineOrPronoun() {
    ItemView v(c_);
    const int p = p_;
    if (IsAmbiguous(c_, P16(p)) == 0 ||
        !((v.F(p, 'm', 1) == 'f' && v.F(p, 'm', 3) == '0') || v.F(p, 'd', 1) == 'f'))
        return;
    // The adjective reading needs an unambiguous noun directly before the word that agrees with
    // it.
    if (v.Has(p, 'a') && p > 1 && Resolved(v, p - 1) && v.Has(p - 1, 'n') &&
        v.Agree(p - 1, 'n', p, 'a') && Reduce(c_, p, 'a') != 0)
        Changed();
    // A new view is taken, so a word just reduced to an adjective is judged by its new codes. At
    // the end of the list there is no next word whose gender and number could speak against the
    // pronoun.
    ItemView w(c_);
    if (w.Has(p, 'm') && p > 1 && w.Has(p - 1, 't') && w.F(p - 1, 't', 1) == 'a' &&
        (p == N() || w.GN(p + 1) == 0) && Reduce(c_, p, 'm') != 0)
        Changed();
}

// Step 17.
void Locution::Gerund() {
    ItemView v(c_);
    const int p = p_;
    if (p <= 1 || Code0(p) != 'g' ||
        !(v.F(p - 1, 's', 1) == 'e' || v.F(p - 1, 'd', 1) == 'e' || v.F(p - 1, 'm', 1) == '1'))
        return;
    // The introducing word goes and its span passes to the gerund, which slides to p - 1; the
    // position follows it.
    RemoveInto(c_, p - 1, p);
    p_ = P16(p - 1);
    Term *t = TermOf(c_, p_);
    if (t == nullptr)
        return;
    for (std::int16_t i = 0; i < t->GetCount(); ++i) {
        TranslationVariant *variant = t->Variant(i);
        // A variant of one part is left alone, so taking off "by" cannot empty a variant.
        if (variant->Count() <= 1)
            continue;
        const char *first = variant->Part(0)->text;
        if (std::strcmp(first, "by") == 0) {
            variant->RemovePart(variant->Part(0));
        } else if (std::strlen(first) == 3 && std::strcmp(first + 1, "by") == 0 &&
                   std::strchr(clauses::kHeadPartMarkerChars, first[0]) != nullptr) {
            // The marker is copied before the part is removed, because first points into that
            // part. A first part made of a marker and "by" is thus cut down to the marker alone.
            const char marker[2] = {first[0], 0};
            variant->RemovePart(variant->Part(0));
            t->PrependToVariant(i, marker);
        }
    }
    // Every variant gets "while", including those that had no "by" to lose.
    t->AddPartToAllVariants(feframework::kLiteralParadigm, 0, "while", 0);
    Changed();
}

// Step 18.
void Locution::QuotedName() {
    ItemView v(c_);
    const int p = p_;
    const Term *t = TermOf(c_, p);
    // The word must have "00" codes, be a 'W' or 'H' token and follow an unambiguous noun. The
    // variant and part counts are tested here because the first character is read next.
    if (t == nullptr || p <= 1 || !Resolved(v, p - 1) || !v.Has(p - 1, 'n') || Code0(p) != '0' ||
        CodeOf(c_, p, 1) != '0' || (t->tokenKind != 'W' && t->tokenKind != 'H') ||
        t->GetCount() == 0 || t->Variant(0)->Count() == 0)
        return;
    const unsigned char lead = static_cast<unsigned char>(t->Variant(0)->Part(0)->text[0]);
    if (IsQuoteChar(c_, lead) == 0 && IsBracketChar(c_, lead) == 0)
        return;
    // Rendering comes before the parts are copied, so the noun receives the finished text. The
    // Terms and counts are then looked up again.
    RenderTermVariants(c_, P16(p));
    const Term *rendered = TermOf(c_, p);
    Term *previous = TermOf(c_, p - 1);
    if (rendered == nullptr || previous == nullptr || rendered->GetCount() == 0)
        return;
    const TranslationVariant *first = rendered->Variant(0);
    // The parts of the first variant are added in their order to every variant of the noun; other
    // variants of the name are not used.
    for (std::int16_t k = 0; k < first->Count(); ++k)
        previous->AddPartToAllVariants(feframework::kLiteralParadigm, 0, first->Part(k)->text, 1);
    RemoveInto(c_, p, p - 1);
    p_ = P16(p - 1);
    Changed();
}

// Step 19: the construction's outcome, -1 when the Term is not a "soit" word.
int Locution::ThatIs() {
    ItemView v(c_);
    const int p = p_;
    if (HasClassEE(c_, P16(p)) == 0 && std::strcmp(Surface(c_, p), "soit") != 0)
        return -1;
    bool holds = false;
    // The last comparison demands the same feature on both sides, so 'y' with 'y' or 'q' with 'q'
    // holds, but 'y' with 'q' does not.
    if (p >= 2 && p < N() && (v.F(p - 1, 'n', 3) == 'y' || v.F(p + 1, 'n', 3) == 'q') &&
        CodeOf(c_, p - 1, 27) == 'h' && CodeOf(c_, p + 1, 27) == 'h' &&
        v.F(p - 1, 'n', 3) == v.F(p + 1, 'n', 3)) {
        holds = true;
    } else if (p > 1 && IsBracketChar(c_, Code0(p - 1)) != 0) {
        const unsigned char closing = feframework::ClosingQuoteChar(Code0(p - 1));
        // Only a closing sign that matches the opening one counts. Another word of the tested
        // class on the way ends the search, and the last Term is not looked at.
        for (int i = p + 1; i < N(); ++i) {
            if (HasClassEE(c_, P16(i)) != 0)
                break;
            if (Code0(i) == closing) {
                holds = true;
                break;
            }
        }
    }
    // The '(' mark is enough for the rendering, but not for a positive result of this step.
    if (holds || CodeOf(c_, p, 28) == '(') {
        // The comparison keeps an unchanged rewrite from being reported as a change.
        const Snapshot before = Take(c_, p);
        Template(c_, p, "d000000             ");
        SingleVariant(c_, p, "that is");
        if (Differs(c_, p, before))
            Changed();
    }
    return holds ? 1 : 0;
}

int Locution::Run() {
    if (c_.lexColl == nullptr || p_ < 1 || p_ > N())
        return 0;
    // The answer is ignored: the change is already noted in changed_, and the later steps still
    // see the recoded word.
    OneLetterName();
    if (AdverbBeforeDe())
        return 1;
    Clitic();
    // Clitic may move Terms without touching p_, so the steps from here on work on whichever Term
    // now stands at that position.
    if (p_ < 1 || p_ > N())
        return changed_;
    Doublet();
    Conjunction();
    SentenceAdverb();
    int answer = 0;
    if (VerbAdverb(answer))
        return answer;
    PrepositionVerb();
    After();
    StressedPronoun();
    // Steps may remove Terms, so the range is tested again before each of the following ones.
    if (p_ >= 1 && p_ <= N())
        AsFor();
    if (p_ >= 1 && p_ <= N())
        Too();
    if (p_ >= 1 && p_ <= N())
        PossessivePronoun();
    if (p_ >= 1 && p_ <= N())
        YBeforePronoun();
    if (p_ >= 1 && p_ <= N())
        HyphenatedAdverb();
    if (p_ >= 1 && p_ <= N())
        FeminineOrPronoun();
    if (p_ >= 1 && p_ <= N())
        Gerund();
    if (p_ >= 1 && p_ <= N())
        QuotedName();
    homonyms::ClampPosition(c_, p_);
    if (p_ >= 1 && p_ <= N()) {
        // A construction that holds answers 1 even if its Term did not change. With 0 the answer
        // rests on the earlier steps, as it does for other words after -1.
        const int held = ThatIs();
        if (held >= 0)
            return held != 0 || changed_ != 0 ? 1 : 0;
    }
    return changed_;
}

} // namespace

// The object lives for one call. The position may come back changed and then names the Term the
// caller should go on from.
int HandleLocution(TranslationContext &context, std::int16_t &position) {
    return Locution(context, position).Run();
}

} // namespace fexlat
