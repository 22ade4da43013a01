// The words that stand between two members of a French verb group are brought to their English
// places: pronouns in front of the left member (or left where they are), adverbs behind the
// right member; and two coordinated participles or adjectives are joined into one Term whose
// variants pair the two words' renderings.
#include "verb_group_rules.h"

#include "agreement.h"
#include "combine_variants.h"
#include "fe_context.h"
#include "homonyms/homonym_standins.h"
#include "items.h"
#include "keep_readings.h"
#include "readings.h"
#include "verb_groups.h"

#include <cstring>
#include <memory>
#include <new>

namespace fexlat {
namespace {

using P = std::int16_t;
using feframework::kLiteralParadigm;
using feframework::Term;
using feframework::TranslationVariant;
using presyntax::CodeAt;
using presyntax::Count;
using presyntax::InSet;
using presyntax::ItemAt;
using presyntax::SetCodeAt;

// Rounds of the gathering loop per call; each round moves a word, passes one or settles a
// reading, so a real group needs far fewer.
constexpr int kGatherRoundCap = 64;
// Variants a joined coordination may reach; the pairing stops adding beyond it.
constexpr P kJoinVariantCap = 32;

bool Has(TranslationContext &context, P p, Reading reading) {
    return HasReading(context, p, reading) != 0;
}

unsigned char Feature(TranslationContext &context, P p, Reading reading, int j) {
    return ReadingFeature(context, p, reading, static_cast<P>(j));
}

// One reading, and that an adjective.
bool IsUnambiguousA(TranslationContext &context, P p) {
    return presyntax::IsUnambiguous(context, p) && Has(context, p, Reading::A);
}

// The marker that leads the variant's first part, 0 when it has none of the pairing set.
unsigned char MarkerOf(const TranslationVariant &variant) {
    const feframework::VariantPart *part = variant.Part(0);
    if (part == nullptr)
        return 0;
    const auto c = static_cast<unsigned char>(part->text[0]);
    return presyntax::InSet(feframework::kMarkerSetPlus, c) ? c : 0;
}

// Index of the first variant of the Term marked with c, -1 when none.
P FindMarked(const Term &term, unsigned char c) {
    for (P i = 0; i < term.Count(); ++i)
        if (MarkerOf(*term.Variant(i)) == c)
            return i;
    return -1;
}

// Appends copies of the parts of `from` at the end of `to`.
void AppendParts(TranslationVariant &to, const TranslationVariant &from) {
    for (P j = 0; j < from.Count(); ++j) {
        const feframework::VariantPart &part = *from.Part(j);
        to.AppendPart(part.text, part.paradigm, part.formCode);
    }
}

// Puts copies of the parts of `front` in front of the variant, in order.
void PrependParts(TranslationVariant &variant, const TranslationVariant &front) {
    for (P j = static_cast<P>(front.Count() - 1); j >= 0; --j) {
        const feframework::VariantPart &part = *front.Part(j);
        auto *copy = feframework::NewVariantPart(part.text, part.paradigm, part.formCode);
        if (copy != nullptr && variant.InsertAt(0, copy) == 0)
            delete copy;
    }
}

bool AppendVariantCopy(Term &term, const TranslationVariant &variant) {
    if (term.Count() >= kJoinVariantCap)
        return false;
    auto copy = std::unique_ptr<TranslationVariant>(new (std::nothrow) TranslationVariant(variant));
    if (copy == nullptr || term.Append(copy.get()) < 0)
        return false;
    copy.release();
    return true;
}

// Removes variant i of the Term.
void RemoveVariantAt(Term &term, P i) {
    term.RemoveVariant(term.Variant(i));
}

// A copy of the Term, null when memory runs out.
std::unique_ptr<Term> CopyOf(const Term &term) {
    return std::unique_ptr<Term>(new (std::nothrow) Term(term));
}

// Why a coordination is not joined: the members disagree, carry different negations, or the
// last governs the preposition after it.
bool JoinRefused(TranslationContext &context, P f, P l) {
    const VerbGroupState &s = context.presyntax.verbGroup;
    if (l == s.predicateAdjective && f == s.previousAdjective && Has(context, f, Reading::A) &&
        Has(context, l, Reading::A) && CheckAgreement(context, f, 'a', l, 'a', 0) == 0)
        return true;
    if (l == s.participleItem && f == s.previousParticiple && Has(context, f, Reading::E) &&
        Has(context, l, Reading::E) && CheckAgreement(context, f, 'e', l, 'e', 0) == 0)
        return true;
    const unsigned char nf = CodeAt(context, f, 28);
    const unsigned char nl = CodeAt(context, l, 28);
    if ((InSet("nN", nf) || InSet("nN", nl)) && nf != nl)
        return true;
    const P aux = s.haveAuxItem != 0 ? s.haveAuxItem : s.beAuxItem;
    if (aux != 0 && InSet("nN", CodeAt(context, aux, 28)))
        return true;
    const P next = static_cast<P>(l + 1);
    return Has(context, l, Reading::E) && l < Count(context) && Has(context, next, Reading::P) &&
           GovernsComplement(context, l, 'e', next, 0) != 0;
}

// Pairs the variants of G (a copy of the first member with the conjunction's words behind)
// with those of the last member L: same markers together, unmarked ones by combination.
void PairVariants(Term &g, Term &last) {
    P k0 = -1;
    for (P i = 0; i < last.Count() && k0 < 0; ++i)
        if (MarkerOf(*last.Variant(i)) == 0)
            k0 = i;
    for (P i = 0; i < g.Count(); ++i) {
        TranslationVariant &variant = *g.Variant(i);
        const unsigned char x = MarkerOf(variant);
        const P b = x == 0 ? P{-1} : FindMarked(last, x);
        if (b >= 0) {
            char *text = variant.Part(0)->text;
            std::memmove(text, text + 1, std::strlen(text));
            AppendParts(variant, *last.Variant(b));
            RemoveVariantAt(last, b);
            if (b < k0)
                --k0;
            continue;
        }
        if (k0 < 0 && g.Count() == 1 && x == 0) {
            while (g.Count() < last.Count() && AppendVariantCopy(g, variant)) {
            }
            for (P k = 0; k < last.Count() && k < g.Count(); ++k)
                AppendParts(*g.Variant(k), *last.Variant(k));
            return;
        }
        if (k0 < 0)
            k0 = 0;
        if (k0 < last.Count())
            AppendParts(variant, *last.Variant(k0));
    }
}

} // namespace

void RenderAdverbInVerbGroup(TranslationContext &context, P a, P b) {
    Term *term = ItemAt(context, b);
    if (term == nullptr)
        return;
    KeepReadingD(context, b);
    if (Feature(context, b, Reading::D, 0) == 'e') {
        SetCodeAt(context, b, 4, '0');
        term->SelectVariantsWithParadigm(kLiteralParadigm);
        for (const char *marker : {"{", "\xA2", "\xA3", "\xA4", "", "", ""})
            term->DropVariantsWithMarker(marker);
    }
    if (Feature(context, b, Reading::D, 1) == '2')
        term->SetSingleVariant(kLiteralParadigm, 0,
                               CodeAt(context, a, 28) == 'n' ? "yet" : "again");
    SetCodeAt(context, b, 24, '+');
}

void GatherVerbGroupInserts(TranslationContext &context, P &left, P &right, P &cursor, int mode) {
    (void)cursor;
    if (!(left + 1 < right) || right > Count(context))
        return;
    P insertAt = left;
    const P behind = static_cast<P>(right + 1);
    P examined = left;
    for (int round = 0; round < kGatherRoundCap && insertAt + 1 < right; ++round) {
        if (right <= examined + 1)
            break;
        P c = static_cast<P>(left + 1);
        examined = c;
        const bool m = Has(context, c, Reading::M);
        const bool d = Has(context, c, Reading::D);
        const unsigned char m1 = Feature(context, c, Reading::M, 1);
        const bool plain = presyntax::IsUnambiguous(context, c);
        // Rule 1 and the rules that end as it does: a pronoun goes in front of the left
        // member (mode 1) or stays (mode 0).
        const auto takePronoun = [&] {
            if (mode != 1) {
                left = static_cast<P>(left + 1);
                return;
            }
            SetCodeAt(context, c, 24, '+');
            const P before = insertAt;
            if (MoveTermBefore(context, c, insertAt) != 0)
                examined = before;
            else
                left = static_cast<P>(left + 1);
        };
        // A word that goes behind the right member; words moved later follow it.
        const auto moveBehind = [&](bool adverb) {
            SetCodeAt(context, c, 24, '+');
            if (adverb)
                RenderAdverbInVerbGroup(context, insertAt, c);
            P to = behind;
            if (MoveTermBefore(context, c, to) != 0)
                examined = left;
            else
                left = static_cast<P>(left + 1);
        };
        if (m && plain) {
            takePronoun();
        } else if (m1 == '1' && d &&
                   (Has(context, right, Reading::A) || Has(context, right, Reading::E))) {
            moveBehind(true);
        } else if (m1 == '1') {
            KeepReadingM(context, c);
            takePronoun();
        } else if (m && !d && !Has(context, c, Reading::T)) {
            KeepReadingM(context, c);
            takePronoun();
        } else if ((Has(context, c, Reading::V) && plain) ||
                   (Has(context, c, Reading::E) && InSet("\xEE-", CodeAt(context, c, 2))) ||
                   (plain && (Has(context, c, Reading::E) || Has(context, c, Reading::K) ||
                              Has(context, c, Reading::A))) ||
                   Has(context, c, Reading::C) || CodeAt(context, c, 1) == ',') {
            left = static_cast<P>(left + 1);
        } else if (!(m && d)) {
            moveBehind(d);
        } else if (m1 == 'Y' && Has(context, insertAt, Reading::V)) {
            if (GovernsComplement(context, right, 'v', 'a', 1) != 0 &&
                GovernsNextP(context, right, 'v') == 0 &&
                !InSet("md", Feature(context, right, Reading::V, 3)))
                KeepReadingM(context, c);
            else
                KeepReadingD(context, c);
            examined = static_cast<P>(c - 1);
        } else if (m1 == 'Y' &&
                   (Has(context, right, Reading::E) || Has(context, right, Reading::V))) {
            const bool object = InSet("a1279]{(", Feature(context, right, Reading::E, 5)) ||
                                InSet("a1279]{(", Feature(context, right, Reading::V, 5));
            if (object && !InSet("md", Feature(context, right, Reading::V, 3)))
                KeepReadingM(context, c);
            else
                KeepReadingD(context, c);
        } else if (InSet("\xE8y", Feature(context, c, Reading::D, 1))) {
            left = static_cast<P>(left + 1);
        } else {
            KeepReadingD(context, c);
            examined = static_cast<P>(c - 1);
        }
    }
}

void JoinCoordinatedItems(TranslationContext &context, P &first, P &middle, P &last, P &cursor) {
    GatherVerbGroupInserts(context, middle, last, cursor, 1);
    P f = first;
    P m = middle;
    P l = last;
    const P count = Count(context);
    if (f < 1 || m <= f || l <= m || l > count || JoinRefused(context, f, l))
        return;
    RenderVariantForms(context, m);
    WrapVariantsInQuotes(context, f);
    WrapVariantsInQuotes(context, l);
    Term &firstTerm = *ItemAt(context, f);
    Term &lastTerm = *ItemAt(context, l);
    Term &middleTerm = *ItemAt(context, m);
    if (const TranslationVariant *words = middleTerm.Variant(0))
        for (P i = 0; i < firstTerm.Count(); ++i)
            for (P j = 0; j < words->Count(); ++j)
                firstTerm.Variant(i)->AppendPart(words->Part(j)->text, kLiteralParadigm, 0);
    std::unique_ptr<Term> g = CopyOf(firstTerm);
    if (g == nullptr)
        return;
    PairVariants(*g, lastTerm);
    // The first member's marked variants have their partners in G; the last member keeps only
    // marked variants that found none.
    for (P i = static_cast<P>(firstTerm.Count() - 1); i >= 0; --i)
        if (MarkerOf(*firstTerm.Variant(i)) != 0)
            RemoveVariantAt(firstTerm, i);
    for (P i = static_cast<P>(lastTerm.Count() - 1); i >= 0; --i)
        if (MarkerOf(*lastTerm.Variant(i)) == 0)
            RemoveVariantAt(lastTerm, i);
    const P nL = lastTerm.Count();
    const P nF = firstTerm.Count();
    if (nL > 0 && nF > 0) {
        for (P k = 0; lastTerm.Count() < nF * nL && k < nF * nL; ++k)
            if (!AppendVariantCopy(lastTerm, *lastTerm.Variant(static_cast<P>(k % nL))))
                break;
        for (P j = 0; j < nF; ++j)
            for (P k = 0; k < nL; ++k)
                if (TranslationVariant *variant = lastTerm.Variant(static_cast<P>(j * nL + k)))
                    PrependParts(*variant, *firstTerm.Variant(j));
        for (P i = 0; i < lastTerm.Count(); ++i)
            AppendVariantCopy(*g, *lastTerm.Variant(i));
    }
    firstTerm.Assign(*g);
    RemoveVerbGroupItem(context, m, cursor);
    middle = 0;
    l = static_cast<P>(l - 1);
    if (IsUnambiguousA(context, f) && IsUnambiguousA(context, l) &&
        Feature(context, f, Reading::A, 3) != '0' && Feature(context, l, Reading::A, 3) == '0')
        SetCodeAt(context, l, 7, CodeAt(context, f, 7));
    Term &joined = *ItemAt(context, f);
    std::memcpy(joined.codes.data(), ItemAt(context, l)->codes.data(), 30);
    RemoveVerbGroupItem(context, l, cursor);
    first = f;
    last = f;
}

} // namespace fexlat
