// The lexical rules of settled possessives, pronoun-like words, adverbs and verbs: gender and
// number from the neighbours, fixed English texts in particular surroundings ("theirs",
// "some", "whole", "there", "else", "as ... as", "although"), neighbouring Terms merged or
// reordered, and the code marks later stages read (the imperative mark among them).
#include "agreement.h"
#include "clauses/variant_access.h"
#include "combine_variants.h"
#include "homonyms/class_lexical_rules.h"
#include "homonyms/homonym_predicates.h"
#include "homonyms/lexical_rule_support.h"
#include "keep_readings.h"
#include "presyntax/determiner_rules.h"
#include "presyntax/quoted_names.h"
#include "presyntax/verb_tense_rules.h"
#include "readings.h"
#include "token_case.h"

namespace fexlat {

namespace {

using namespace homonyms;
using P = std::int16_t;

P Pos16(int x) {
    return static_cast<P>(x);
}

bool OneOf(const char *word, std::initializer_list<const char *> words) {
    for (const char *w : words)
        if (std::strcmp(word, w) == 0)
            return true;
    return false;
}

// Moves the Term at 0-based index `from` to stand before the Term now at index `to`.
void MoveTermIndex(TranslationContext &c, int from, int to) {
    // The index `to` may equal the count, which puts the Term behind the last one, while `from`
    // must name an existing Term. Indices outside these ranges leave the list as it is, without a
    // report to the caller.
    if (c.lexColl != nullptr && from >= 0 && from < CountOf(c) && to >= 0 && to <= CountOf(c))
        c.lexColl->MoveItem(Pos16(from), Pos16(to));
}

} // namespace

// No step here removes or moves a Term, so the position can be passed by value and stays valid for
// the caller.
void ApplyLexicalRuleS(TranslationContext &context, std::int16_t position) {
    TranslationContext &c = context;
    const ItemView w(c);
    const int p = position;
    if (!w.Ex(p))
        return;
    // "mon", "ton", "son" before a feminine noun that begins with a vowel ("mon amie") are
    // feminine; before a consonant they are masculine; before 'h' nothing is known.
    if (OneOf(Surface(c, p), {"mon", "ton", "son"}) && p < w.n) {
        const unsigned char first = static_cast<unsigned char>(Surface(c, p + 1)[0]);
        // With a vowel, the noun must agree with gender 2 and must not agree with gender 1. A noun
        // that allows both genders, or a next word without a noun reading, leaves the possessive
        // as it was.
        const bool vowel = first != 0 && IsVowelOem(c, first) != 0;
        if (vowel && w.Has(p + 1, 'n') && CheckAgreement(c, 2, 3, Pos16(p + 1), 'n', 0) != 0 &&
            CheckAgreement(c, 1, 3, Pos16(p + 1), 'n', 0) == 0)
            SelectVariantsByGenderNumber(c, Pos16(p), 2, 3);
        else if (!vowel && first != 'h' && first != 'H')
            SelectVariantsByGenderNumber(c, Pos16(p), 1, 3);
    }
    // "le leur" standing alone: the noun "theirs".
    if (w.F(p, 's', 1) != 'l' || p <= 1 || !w.UnHas(p - 1, 't'))
        return;
    // A noun right behind the word, or a nonzero FE for it, means that it still belongs to
    // something that follows and does not stand alone.
    if (w.FE(p) != 0 || (p < w.n && w.Has(p + 1, 'n')))
        return;
    if (MarkedWordBeforeJVerbFrame(c, Pos16(p)) == 0) {
        SetCode(c, p, 0, 'n');
        SetCode(c, p, 2, 't');
        SingleVariant(c, p, "theirs");
        SetCode(c, p, 5, '0');
        SetCode(c, p, 8, '0');
        SetCode(c, p, 9, '0');
    }
}

// Three of the steps remove the Term before the word, and each then lowers the local p, so that
// the following blocks still look at the same word. The caller's position is not updated.
void ApplyLexicalRuleM(TranslationContext &context, std::int16_t position) {
    TranslationContext &c = context;
    int p = position;
    if (TermOf(c, p) == nullptr)
        return;
    {
        const ItemView w(c);
        if (w.F(p, 'm', 1) == 'f' && w.F(p, 'm', 3) == '0' && p > 1 && w.UnHas(p - 1, 't')) {
            // The article's variants are narrowed while it is still a Term of its own, since the
            // next line removes it. The argument after the article's position is here another
            // Term's position with a closing 0, not a gender and number pair such as 2, 3.
            SelectVariantsByGenderNumber(c, Pos16(p - 1), Pos16(p), 0);
            RemoveInto(c, p - 1, p);
            --p;
        }
    }
    {
        const ItemView w(c);
        if (p > 1 && w.UnHas(p - 1, 'p') && In("ghij", w.F(p, 'm', 2)) &&
            (In("da", w.F(p - 1, 'p', 1)) || w.Pos(p - 1, 3) == '^')) {
            // Looks past pronouns and adverbs for a verb whose feature 0 is '0', but no further
            // than p + 2. If p + 1 and p + 2 are both skipped, i reaches p + 3, the test below
            // fails and the code is set.
            int i = p + 1;
            while (i < w.n && i < p + 3 && (w.Has(i, 'm') || w.Has(i, 'd')))
                ++i;
            if (!(i < w.n && i < p + 3 && w.F(i, 'v', 0) == '0'))
                SetCode(c, p, 5, 'f');
        }
    }
    {
        const ItemView w(c);
        if (SurfaceIs(c, p, "aucuns") && p > 1 && w.F(p - 1, 'p', 1) == 'd') {
            RemoveInto(c, p - 1, p);
            --p;
            SetCode(c, p, 5, 'a');
            SetCode(c, p, 24, ' ');
            SingleVariant(c, p, "some", Pos16(AdjectiveBaseParadigm() + 1), 1);
        }
    }
    {
        const ItemView w(c);
        if (w.F(p, 'm', 1) == '1' && p > 1 && w.Has(p - 1, 't')) {
            // The article is reduced to its article reading first, and its feature is fetched
            // before the word itself is rewritten. Code 2 depends on that feature and is set last,
            // after the template has laid down the row of codes.
            KeepReadingT(c, Pos16(p - 1));
            const bool a = ReadingFeatureT1(c, Pos16(p - 1)) == 'a';
            Template(c, p, "n00z0000r0");
            SingleVariant(c, p, "whole", Pos16(NounBaseParadigm() + 1), 1);
            SetCode(c, p, 2, a ? 'z' : 'e');
        }
    }
    {
        const ItemView w(c);
        if (In("23", w.F(p, 'm', 1)) && p + 1 < w.n && w.F(p + 1, 'p', 1) == 'd' &&
            w.UnHas(p + 2, 'a')) {
            // The adjective's forms are rendered before its variants are joined to the word's.
            // Both removals name p + 1 because the first one takes out the preposition and the
            // adjective then moves up into its place.
            RenderVariantForms(c, Pos16(p + 2));
            CombineTermVariants(c, Pos16(p), Pos16(p + 2), Pos16(p));
            RemoveInto(c, p + 1, p);
            RemoveInto(c, p + 1, p);
        }
    }
    {
        const ItemView w(c);
        if (p > 1 && w.Un(p - 1) && w.F(p - 1, 'k', 1) == 'b' && In("xp", w.F(p, 'm', 3))) {
            // The negation is put into the variants of the word at p, and only then is the Term
            // before it removed. After --p the four codes below go to the merged word and not to
            // its right neighbour.
            SetSubcodeOfClassParts(c, Pos16(p), 2);
            static constexpr char kNot[] = "\xAAnot";
            SingleVariant(c, p - 1, kNot);
            TermOf(c, p)->AddPartToAllVariants(feframework::kLiteralParadigm, 0, kNot, 0);
            RemoveInto(c, p - 1, p);
            --p;
            SetCode(c, p, 5, 'j');
            SetCode(c, p, 6, 'p');
            SetCode(c, p, 7, '0');
            SetCode(c, p, 8, 'a');
        }
    }
    {
        const ItemView w(c);
        if (p > 1 && w.UnHas(p - 1, 's') && w.Agree(p - 1, 's', p, 'm'))
            SelectVariantsByGenderNumber(c, Pos16(p - 1), Pos16(p), 0);
    }
}

namespace {

// Marked variants after a verb whose reading asks for them.
void KeepMarkedAfterVerb(TranslationContext &c, int p) {
    // Walks left over settled adverbs to the nearest verb, which alone decides. With the verb at p
    // - 3 and adverbs at p - 2 and p - 1 it is reached; a different kind of word in between ends
    // the search without a change.
    const ItemView w(c);
    if (p < w.n && FollowsQualifier(c, Pos16(p + 1)) != 0)
        return;
    for (int k = p - 1; k >= 1; --k) {
        if (w.Has(k, 'e') || w.Has(k, 'v')) {
            if (w.F(k, 'e', 3) == 'b' || w.F(k, 'v', 3) == 'b')
                TermOf(c, p)->KeepVariantsWithMarker("\xE7");
            return;
        }
        if (!w.Has(k, 'd') || !w.Un(k))
            return;
    }
}

// "y" before a verb: "there", moved behind the verb.
void RenderThere(TranslationContext &c, int p) {
    const ItemView w(c);
    if (!(w.F(p, 'd', 1) == 'y' && p < w.n && ReadingFeatureVThrough(c, Pos16(p + 1), 3) != 0))
        return;
    SingleVariant(c, p, "there");
    // b is the 1-based position of the verb form to pass, which is also the 0-based index of the
    // Term behind it. With "y" at 2 and the verb at 3, index 1 moves to index 3 and lands right
    // behind the verb. If the first verb has '*' or 'e' in the tested codes, one more Term is
    // passed. When b stays 0, the word becomes "there" but keeps its place.
    int b = 0;
    const bool verb = w.Has(p + 1, 'v');
    if (verb && w.Pos(p + 1, 2) != '*' && w.Pos(p + 1, 27) != 'e')
        b = p + 1;
    else if (p + 1 < w.n && verb && (w.Pos(p + 1, 27) == 'e' || w.Pos(p + 1, 2) == '*'))
        b = p + 2;
    if (b != 0)
        MoveTermIndex(c, p - 1, b);
}

// "d", "de" in front of the words between commas goes into the adverb's variants.
void AbsorbCommas(TranslationContext &c, P &p) {
    Term *t = TermOf(c, p);
    t->AddPartToAllVariants(feframework::kLiteralParadigm, 0, ",", 0);
    t->AddPartToAllVariants(feframework::kLiteralParadigm, 0, ",", 1);
    // The right comma goes first, so that p still names the adverb when the left one is removed.
    // With the adverb at 4, positions 5 and 3 are removed in that order and the adverb ends at 3,
    // which the reference hands back to the caller.
    RemoveInto(c, p + 1, p);
    RemoveInto(c, p - 1, p);
    --p;
}

bool GovernsInfinitiveOrDe(TranslationContext &c, int x) {
    const P q = Pos16(x);
    return GovernsComplement(c, q, 'v', 'd', 1) != 0 || GovernsComplement(c, q, 'e', 'd', 1) != 0 ||
           CheckComplementFrame(c, q, 'v', 0, 0) != 0 || CheckComplementFrame(c, q, 'e', 0, 0) != 0;
}

// The quantity adverb before "de" and its noun group ("beaucoup de pain") loses its
// adjective renderings: its d feature 0 becomes '0'.
void ClearQuantityFeature(TranslationContext &c, int p) {
    // A negative offset means that there is no such feature to overwrite. The adjective variants
    // are dropped in either case.
    const P offset = ReadingOffsetD(c, Pos16(p), 0);
    if (offset >= 0)
        SetCode(c, p, offset, '0');
    DropAdjectiveVariants(c, p);
}

void QuantityBeforeDe(TranslationContext &c, int p) {
    const ItemView w(c);
    if (!(p + 1 < w.n && (w.F(p + 1, 'p', 1) == 'd' || w.F(p + 1, 't', 1) == 'c')))
        return;
    // First case: the word before can govern the "de" group itself. The feature is cleared only if
    // a noun group head is found (f > 0) and one of the four alternatives holds; otherwise the
    // second case below still gets its chance.
    if (p > 1 && w.Un(p - 1) && GovernsInfinitiveOrDe(c, p - 1)) {
        const int f = w.GN(p + 2);
        if (f > 0 &&
            (w.F(p - 1, 'v', 4) == '0' ||
             (CanBeSingular(c, Pos16(f), 'n') && w.F(p + 2, 't', 1) == 'a') || !w.Has(f, 'n') ||
             (CanBeSingular(c, Pos16(f), 'n') && w.F(p, 'd', 3) != 'q' &&
              !In("gm\xE8", w.F(f, 'n', 3))))) {
            ClearQuantityFeature(c, p);
            return;
        }
    }
    // The second case needs the preposition itself; an article with feature 'c', which was enough
    // for the first case, ends here.
    if (!(p + 1 < w.n && w.F(p + 1, 'p', 1) == 'd'))
        return;
    // FE fills `last` besides returning the head e. The search for a following group with
    // preposition feature 'a' starts behind `last`, and behind e only if no such preposition
    // stands there. A group found behind `last` that does not match is final: the other place is
    // not tried.
    int last = 0;
    const int e = w.FE(p + 2, last);
    if (e <= 0)
        return;
    const auto sameClass = [&](int x) {
        return SameAgreementClass(c, w.F(e, 'n', 3), w.F(x, 'n', 3)) != 0;
    };
    bool applies = false;
    if (last + 1 < w.n && w.F(last + 1, 'p', 1) == 'a') {
        const int m = w.GN(last + 2);
        applies = m > 0 && sameClass(m) && w.F(m, 'n', 5) == w.F(e, 'n', 5);
    } else if (e + 1 < w.n && w.F(e + 1, 'p', 1) == 'a') {
        const int t = w.GN(e + 2);
        applies = t > 0 && sameClass(t);
    }
    if (applies)
        ClearQuantityFeature(c, p);
}

// "aussi ... que ...": the comparison becomes one Term "as adverb as adjective".
void RenderAsAs(TranslationContext &c, int p) {
    const ItemView w(c);
    if (!(w.F(p, 'd', 1) == 'm' && p + 3 < w.n && w.Has(p + 1, 'd') && w.F(p + 2, 'j', 1) == 'e' &&
          w.F(p + 3, 'a', 3) == 't'))
        return;
    // The adverb and the adjective are cut down to one reading each before the merge, because
    // combining would carry the variants of their other readings into the phrase.
    KeepReadingD(c, Pos16(p + 1));
    TermOf(c, p + 1)->DropVariantsWithMarker(clauses::kHeadPartMarkerChars);
    KeepReadingA(c, Pos16(p + 3));
    Template(c, p, "d000000");
    SingleVariant(c, p, "as");
    SingleVariant(c, p + 2, "as");
    // Each round joins the Term at p + 1 to p and removes it, so the next one moves up to p + 1.
    // Three rounds take in the adverb, the second "as" and the adjective: "aussi bien que
    // possible" gives "as well as possible".
    for (int i = 0; i < 3; ++i) {
        CombineTermVariants(c, Pos16(p), Pos16(p + 1), Pos16(p));
        RemoveInto(c, p + 1, p);
    }
}

// "même" + "son" ... "à elle": the emphasised possessive "her own".
void EmphasisedPossessive(TranslationContext &c, P &p) {
    const ItemView w(c);
    if (!(p > 4 && w.F(p, 'd', 1) == 'S' && w.F(p - 2, 'p', 1) == 'a' && w.UnHas(p - 3, 'n')))
        return;
    const char *pronoun = Surface(c, p - 1);
    if (!OneOf(pronoun, {"elle", "lui", "elles", "eux"}))
        return;
    const char *possessive = Surface(c, p - 4);
    const bool singular = OneOf(pronoun, {"elle", "lui"});
    // "elle" and "lui" go with "son" or "ses", "elles" and "eux" with "leur" or "leurs". Other
    // pairs take the else branch, where the phrase is only folded into the noun.
    const bool matches = (w.Has(p - 4, 's') && singular && OneOf(possessive, {"son", "ses"})) ||
                         (!singular && OneOf(possessive, {"leur", "leurs"}));
    if (matches) {
        // With the possessive at 1, noun at 2, preposition at 3, pronoun at 4 and this word at 5,
        // the two removals bring the word to 3. Index 2 then moves to index 0, so the word stands
        // before the possessive and p becomes 1.
        RemoveInto(c, p - 1, p);
        RemoveInto(c, p - 2, p - 1);
        MoveTermIndex(c, p - 3, p - 5);
        p = Pos16(p - 4);
    } else {
        // Pronoun, preposition and this word are removed into the noun, in that order. The last
        // two calls are alike because the word has moved up to p - 2 by then. Afterwards p names
        // the noun, so the later steps of the caller look at the noun.
        RemoveInto(c, p - 1, p - 3);
        RemoveInto(c, p - 2, p - 3);
        RemoveInto(c, p - 2, p - 3);
        p = Pos16(p - 3);
    }
}

} // namespace

// The position is a reference because merging and moving change where the word stands. Steps work
// on the local p, which is written back and clamped on both ways out that follow a change.
void ApplyLexicalRuleD(TranslationContext &context, std::int16_t &position) {
    TranslationContext &c = context;
    P p = position;
    if (TermOf(c, p) == nullptr)
        return;
    KeepMarkedAfterVerb(c, p);
    RenderThere(c, p);
    {
        const ItemView w(c);
        if (p < w.n && w.F(p, 'd', 1) == 'j' && w.Un(p + 1) &&
            (w.F(p + 1, 'e', 3) == 'p' || w.F(p + 1, 'v', 3) == 'p')) {
            // The adverb is removed into the verb behind it, so p now names that verb. The
            // remaining adverb rules do not apply to it, hence the early return.
            RemoveInto(c, p, p + 1);
            position = p;
            ClampPosition(c, position);
            return;
        }
    }
    {
        const ItemView w(c);
        // These tests are not exclusive: each later match replaces the text set by an earlier one,
        // so their order is their priority, with "some more" the strongest.
        if (w.F(p, 'd', 1) == '2') {
            if ((p < w.n && w.F(p + 1, 'd', 0) == 'b') || (p > 1 && w.F(p - 1, 'd', 0) == 'b'))
                SingleVariant(c, p, "even");
            if (p < w.n && w.Has(p + 1, 'h'))
                SingleVariant(c, p, "another");
            if (p > 1 && w.Un(p - 1) && (w.Pos(p - 1, 1) == 'o' || In("hkt", w.F(p - 1, 'm', 3))))
                SingleVariant(c, p, "else");
            if (p + 2 < w.n && w.F(p + 1, 'd', 0) == 'e' &&
                (w.F(p + 2, 'p', 1) == 'd' || w.F(p + 2, 't', 1) == 'c')) {
                const int head = w.GN(p + 3);
                if (head > 0 && w.F(head, 'n', 3) != 'q') {
                    SingleVariant(c, p, "some more", Pos16(AdjectiveBaseParadigm() + 1), 1);
                    RemoveInto(c, p + 1, p);
                }
            }
        }
    }
    AdjustAdverbBeforeVerb(c, p);
    {
        const ItemView w(c);
        if (w.F(p, 'd', 2) == '0' && CodeOf(c, p, 23) != '+') {
            if (p < w.n && w.UnHas(p + 1, 'a') && !In("qs", w.F(p + 1, 'a', 3)))
                SetCode(c, p, 5, 'x');
            else if (p < w.n && w.UnHas(p + 1, 'e') && p > 1 &&
                     (w.UnHas(p - 1, 'n') || w.UnHas(p - 1, 'a')))
                SetCode(c, p, 5, 'x');
        }
    }
    {
        const ItemView w(c);
        // In both cases below the adverb must stand between two commas and have no other reading.
        // The first looks two Terms back for a verb form, the second two Terms ahead for a
        // preposition, and each checks that range itself.
        const bool between = w.Pos(p - 1, 1) == ',' && w.Pos(p + 1, 1) == ',' && w.UnHas(p, 'd');
        if (between && p > 2 && p < w.n &&
            (HasClassEFOrPV(c, Pos16(p - 2)) || HasClassEE(c, Pos16(p - 2))))
            AbsorbCommas(c, p);
        else if (between && p > 1 && p + 1 < w.n && w.Has(p + 2, 'p'))
            AbsorbCommas(c, p);
    }
    QuantityBeforeDe(c, p);
    {
        const ItemView w(c);
        Term *t = TermOf(c, p);
        if (w.F(p, 'd', 1) == 'g' && p > 1 && w.UnHas(p - 1, 'p') && t->GetCount() > 0 &&
            t->Variant(0)->GetCount() > 0 &&
            std::strncmp(t->Variant(0)->Part(0)->text, "on ", 3) == 0) {
            // The preposition already in front would double the English "on". For "on Monday" the
            // seven bytes of "Monday" and its final zero move to the front; memmove is needed
            // because the two ranges overlap.
            char *text = t->Variant(0)->Part(0)->text;
            std::memmove(text, text + 3, std::strlen(text + 3) + 1);
            t->codes[4] = '0';
        }
    }
    RenderAsAs(c, p);
    {
        const ItemView w(c);
        if (w.F(p, 'd', 1) == 'j' && p < w.n && w.F(p + 1, 'j', 1) == 'e' &&
            (p == 1 || In(",.?!;:", w.Pos(p - 1, 1)))) {
            // The word is removed into the conjunction behind it, which thereby takes position p.
            // The template and the new text therefore go to the conjunction.
            RemoveInto(c, p, p + 1);
            Template(c, p, "j00a00aq00");
            SingleVariant(c, p, "although");
        }
    }
    EmphasisedPossessive(c, p);
    {
        const ItemView w(c);
        // SwapTerms takes 1-based positions, unlike MoveTermIndex. After the swap p names the
        // pronoun, and the word itself stands at p - 1. A preposition before the pronoun prevents
        // the swap.
        if (p >= 2 && w.F(p, 'd', 1) == 'S' && w.Has(p - 1, 'm') && (p < 3 || !w.Has(p - 2, 'p')) &&
            OneOf(Surface(c, p - 1), {"moi", "toi", "elle", "lui", "nous", "vous", "elles", "eux"}))
            c.lexColl->SwapTerms(Pos16(p - 1), p);
    }
    {
        const ItemView w(c);
        if (p > 2 && In("dh", w.F(p, 'd', 1)) && HasClassEEOrEF(c, Pos16(p - 2)) &&
            w.F(p - 1, 'p', 1) == 'd' &&
            !(p < w.n && (w.Has(p + 1, 'a') || w.Has(p + 1, 'd') || w.F(p + 1, 'p', 1) == 'd'))) {
            RemoveInto(c, p - 1, p);
            --p;
            Template(c, p, "d00c00q000");
            TermOf(c, p)->DropVariantsWithMarker(clauses::kHeadPartMarkerChars);
        }
    }
    position = p;
    ClampPosition(c, position);
}

void ApplyLexicalRuleV(TranslationContext &context, std::int16_t position) {
    TranslationContext &c = context;
    const int p = position;
    if (TermOf(c, p) == nullptr)
        return;
    {
        const ItemView w(c);
        const unsigned char v0 = w.F(p, 'v', 0);
        // Two verbs joined by a conjunction get matching form codes when their feature 0 differs.
        // The verb on the left is preferred; the one on the right is consulted only if the left
        // side does not fit.
        if (p > 2 && w.Has(p - 1, 'c') && w.UnHas(p - 2, 'v') && w.F(p - 2, 'v', 0) != v0)
            UnifyVerbFormCodes(c, Pos16(p - 2), Pos16(p));
        else if (p + 1 < w.n && w.Has(p + 1, 'c') && w.UnHas(p + 2, 'v') &&
                 w.F(p + 2, 'v', 0) != v0)
            UnifyVerbFormCodes(c, Pos16(p + 2), Pos16(p));
    }
    {
        const ItemView w(c);
        if (p + 1 < w.n && (w.F(p + 1, 't', 1) == 'c' || w.F(p + 1, 'p', 1) == 'd') &&
            w.GN(p + 2) > 0 && GovernsComplement(c, Pos16(p), 'v', 'd', 1) == 0 &&
            w.F(p, 'v', 3) == 'm' && w.F(p, 'v', 4) == '0') {
            SetCode(c, p, 8, 'd');
            SetCode(c, p, 9, 0xA6);
        }
    }
    {
        // A verb form that can be an imperative, with no subject or subordinator before it in
        // its sentence, is marked as one.
        const ItemView w(c);
        // Pos counts the codes from 1 and SetCode from 0, so this reads the same code that is set
        // to 'i' below.
        const unsigned char code2 = w.Pos(p, 3);
        if (code2 != 'i' && code2 != '<' && In("sq\xAD\xED\xA2\xEA\xE2", w.F(p, 'v', 0))) {
            bool imperative = true;
            // The scan runs back to the nearest sentence end or the start of the list. A possible
            // noun, a pronoun with one of the listed features or a conjunction with feature 'e'
            // rules the imperative out. A verb at position 1 has nothing before it and is marked.
            for (int k = p - 1; k >= 1; --k) {
                if (w.Has(k, 'n') || In("adhij", w.F(k, 'm', 2)) || w.F(k, 'j', 1) == 'e') {
                    imperative = false;
                    break;
                }
                if (In(kSentenceEnd, w.Pos(k, 1)))
                    break;
            }
            if (imperative)
                SetCode(c, p, 2, 'i');
        }
    }
    {
        const ItemView w(c);
        if (p + 1 < w.n && HasClassEEOrEF(c, Pos16(p)) && w.Pos(p + 1, 1) == '"' &&
            w.Has(p + 2, 'e')) {
            // The verb goes inside the opening quotation mark, and a preposition before it
            // follows. From preposition, verb, quote the first swap makes preposition, quote,
            // verb, and the second makes quote, preposition, verb.
            c.lexColl->SwapTerms(Pos16(p), Pos16(p + 1));
            if (p > 1 && w.F(p - 1, 'p', 1) == 'd')
                c.lexColl->SwapTerms(Pos16(p - 1), Pos16(p));
            return;
        }
    }
    {
        const ItemView w(c);
        if (p + 2 < w.n && HasClassEEOrEF(c, Pos16(p)) && w.Has(p + 1, 'd') &&
            w.Pos(p + 2, 1) == '"' && w.Has(p + 3, 'e')) {
            // In 0-based terms p + 1 is the quotation mark and p - 1 the verb, so the mark moves
            // in front of the verb. Verb, adverb, quote becomes quote, verb, adverb.
            MoveTermIndex(c, p + 1, p - 1);
            return;
        }
    }
    {
        const ItemView w(c);
        if (p + 2 < w.n && HasClassEFOrPV(c, Pos16(p + 1)) &&
            CheckComplementFrame(c, Pos16(p), 'v', Pos16(p + 1), 0) != 0 &&
            w.F(p + 2, 'p', 1) == 'a' && w.F(p + 3, 'v', 0) == '0') {
            // Both calls name p + 1: the first removes the verb form there, the second the
            // preposition that has moved up. The infinitive then stands right behind the governing
            // verb.
            RemoveInto(c, p + 1, p);
            RemoveInto(c, p + 1, p);
        }
    }
}

} // namespace fexlat
