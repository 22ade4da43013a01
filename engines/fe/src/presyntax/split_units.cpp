// Split-unit joining. The cursor c runs over the chunk from its second item; f = c - 1 is the
// particle candidate, m = c + 1, o = c - 2, u = c - 3. The particle's k feature 1 says its
// kind: 'a' the first half of a split unit, 'b' the second half or a particle of the second
// kind, '4' a particle of the third kind.
#include "split_units.h"

#include "adjective_groups.h"
#include "agreement.h"
#include "drop_readings.h"
#include "fe_context.h"
#include "homonyms/homonym_standins.h"
#include "homonyms/reading_tests.h"
#include "items.h"
#include "keep_readings.h"
#include "noun_group_extent.h"
#include "reading_edits.h"
#include "readings.h"

#include "feframework/position_map.h"

#include <memory>
#include <new>

namespace fexlat {
namespace {

using feframework::kLiteralParadigm;
using feframework::Term;
using feframework::TranslationVariant;
using presyntax::CodeAt;
using presyntax::Count;
using presyntax::InSet;
using presyntax::IsUnambiguous;
using presyntax::ItemAt;
using presyntax::SetCodeAt;
using P = std::int16_t;

constexpr char kSentenceEnd[] = ".:;?!\xE9";
// The quantifier item: 's' with the features of a quantifier, '*' at place 15, '-' at 25;
// the second form also has '*' at 24.
constexpr char kQuantifierForm1[] = "s0000c000     *         - ";
constexpr char kQuantifierForm2[] = "s0000c000     *        *- ";
static_assert(sizeof kQuantifierForm1 - 1 == 26 && sizeof kQuantifierForm2 - 1 == 26);

P At(P p, int delta) {
    return static_cast<P>(p + delta);
}

unsigned char K1(TranslationContext &context, P p) {
    return ReadingFeatureK(context, p, 1);
}

bool HasAny(TranslationContext &context, P p, const Reading *readings, int n) {
    for (int i = 0; i < n; ++i)
        if (HasReading(context, p, readings[i]) != 0)
            return true;
    return false;
}

// An a, d or e reading (and, with the noun, an n reading), and neither a p nor an m reading.
bool IsModifierWord(TranslationContext &context, P p, bool withNoun) {
    constexpr Reading kWith[] = {Reading::A, Reading::D, Reading::E, Reading::N};
    return HasAny(context, p, kWith, withNoun ? 4 : 3) && HasReadingP(context, p) == 0 &&
           HasReadingM(context, p) == 0;
}

// Item x read as the letter agrees with the particle f read as a noun.
bool Agrees(TranslationContext &context, P x, unsigned char letter, P f) {
    return CheckAgreement(context, x, letter, f, 'n', 0) != 0;
}

bool ArticleBeforeAgrees(TranslationContext &context, P c, P f) {
    const P o = At(c, -2);
    return c >= 3 && HasReadingT(context, o) != 0 && Agrees(context, o, 't', f);
}

const char *FirstText(TranslationContext &context, P p) {
    return presyntax::FirstPartText(context, p);
}

// Item x offers the joined rendering first: each of its k variants is copied behind them,
// and the first k get the text of item w's first part in front.
void PrefixWith(TranslationContext &context, P x, P w) {
    Term *term = ItemAt(context, x);
    if (term == nullptr || ItemAt(context, w) == nullptr)
        return;
    char text[feframework::kText86 + 1] = {};
    vocab32::CopyStringMax(FirstText(context, w), text, feframework::kText86);
    const P k = term->Count();
    for (P i = 0; i < k; ++i) {
        std::unique_ptr<TranslationVariant> copy(new (std::nothrow)
                                                     TranslationVariant(*term->Variant(i)));
        if (copy != nullptr && term->Add(copy.get()) >= 0)
            copy.release();
    }
    for (P i = 0; i < k; ++i)
        term->AddPartAt(i, kLiteralParadigm, 0, text, 0);
}

// Item w goes into item x right after it: x's span reaches back over w's, and the joined
// item stands at w.
void AbsorbBefore(TranslationContext &context, P w, P x) {
    Term *absorbed = ItemAt(context, w);
    Term *kept = ItemAt(context, x);
    if (absorbed == nullptr || kept == nullptr)
        return;
    if (context.positionMap != nullptr)
        context.positionMap->AbsorbSpanBefore(absorbed->spanId, kept->spanId);
    context.lexColl->RemoveTerm(w);
}

// The item becomes the quantifier "any" (or "no") of the noun after it.
void MakeQuantifier(TranslationContext &context, P c, P m, const char *form) {
    KeepReadingN(context, m);
    SetCodeAt(context, m, 3, '0');
    presyntax::WriteCodeTemplate(context, c, form, 26);
    SetCodeAt(context, c, 4, CodeAt(context, m, 4));
    Term *term = ItemAt(context, c);
    term->SetSingleVariant(static_cast<std::int16_t>(edits::ParadigmBounds().adj + 1), 1, "any");
    term->AddPartAt(1, kLiteralParadigm, 0, "\xAAno", 0);
}

// Both forms of the particle's rule: "de" or a contracted article before a noun.
bool BeforeNounFrame(TranslationContext &context, P c) {
    return ReadingFeatureP1(context, c) == 'd' || ReadingFeatureT(context, c, 1) == 'c';
}

bool CommaBefore(TranslationContext &context, P c) {
    const P o = At(c, -2);
    const P u = At(c, -3);
    return (c >= 3 && CodeAt(context, o, 1) == ',') ||
           (c > 3 && CodeAt(context, u, 1) == ',' && HasReadingC(context, o) != 0);
}

// Case A: the first half of a unit. The cursor is left on the unit.
void JoinFirstHalf(TranslationContext &context, P &c) {
    const P f = At(c, -1);
    SetCodeAt(context, f, 24, '*');
    P x = c;
    if (K1(context, c) == 'b') {
        Term *kept = ItemAt(context, f);
        Term *absorbed = ItemAt(context, c);
        if (context.positionMap != nullptr)
            context.positionMap->AbsorbSpanAfter(kept->spanId, absorbed->spanId);
        context.lexColl->RemoveTerm(c);
        x = f;
    }
    if (x > 1 && IsModifierWord(context, x, true)) {
        DropReadingV(context, x);
        DropReadingK(context, x);
        PrefixWith(context, x, At(x, -1));
        AbsorbBefore(context, At(x, -1), x);
        x = At(x, -1);
        SetCodeAt(context, x, 24, '*');
    }
    if (HasReadingT(context, x) != 0 && x < Count(context) && IsUnambiguous(context, At(x, 1)) &&
        HasReadingN(context, At(x, 1)) != 0)
        KeepReadingT(context, x);
    c = x;
}

// Case Q: a particle of the third kind.
void JoinQuantifierParticle(TranslationContext &context, P &c) {
    const P f = At(c, -1);
    const P m = At(c, 1);
    const bool frame = BeforeNounFrame(context, c);
    if (frame && c < Count(context) && HasReadingM(context, m) != 0 &&
        TestKeepReadingM(context, m, 1) != 0) {
        KeepReadingK(context, f);
        KeepReadingM(context, m);
        return;
    }
    if (!frame || c == Count(context) || HasReadingN(context, m) == 0)
        return;
    if (ArticleBeforeAgrees(context, c, f)) {
        KeepReadingN(context, f);
        return;
    }
    MakeQuantifier(context, c, m, kQuantifierForm1);
    AbsorbBefore(context, f, c);
    c = f;
}

// Case B: the second half of a unit or a particle of the second kind.
void JoinSecondHalf(TranslationContext &context, P &c, bool &verbMark) {
    const P f = At(c, -1);
    const P m = At(c, 1);
    const P o = At(c, -2);
    const P u = At(c, -3);
    const P n = Count(context);
    SetCodeAt(context, f, 24, '*');
    const auto nounReading = [&] {
        KeepReadingN(context, f);
        SetCodeAt(context, f, 24, ' ');
        SetCodeAt(context, f, 25, ' ');
    };
    const auto absorb = [&] {
        AbsorbBefore(context, f, c);
        c = f;
    };
    const bool adverb = HasReadingD(context, c) != 0 && IsUnambiguous(context, c);
    // B1: a negative adverb.
    if (adverb && ReadingFeatureD0(context, c) == 'e') {
        absorb();
        SetCodeAt(context, c, 24, '*');
        Term *term = ItemAt(context, c);
        if (term != nullptr && term->FindVariantWithMarker("\xAA") == 0)
            term->AddPartToAllVariants(kLiteralParadigm, 0, "not", 0);
        return;
    }
    // B2.
    if (adverb) {
        KeepReadingK(context, f);
        return;
    }
    // B3, B4: a preposition or an agreeing determiner before the particle.
    if (c >= 3 && ((IsUnambiguous(context, o) && HasReadingP(context, o) != 0 &&
                    ReadingFeatureT(context, c, 1) != 'b') ||
                   (IsUnambiguous(context, o) && HasReadingT(context, o) != 0 &&
                    Agrees(context, o, 't', f)))) {
        nounReading();
        return;
    }
    if ((c > 3 && IsUnambiguous(context, u) && HasReadingT(context, u) != 0 &&
         CodeAt(context, o, 1) == '"' && Agrees(context, u, 't', f)) ||
        (c >= 3 && IsUnambiguous(context, o) && HasReadingS(context, o) != 0 &&
         Agrees(context, o, 's', f))) {
        nounReading();
        return;
    }
    // B5: an adjective, adverb or participle after the particle.
    if (IsModifierWord(context, c, false) && TestDropReadingN(context, f) != 0) {
        KeepReadingK(context, f);
        if (HasReadingN(context, c) == 0 ||
            (TestDropReadingN(context, c) != 0 && HasReadingD(context, c) != 0 && c < n &&
             (HasReadingA(context, m) != 0 || HasReadingD(context, m) != 0 ||
              HasReadingE(context, m) != 0))) {
            ForceAdjectiveReading(context, c);
            PrefixWith(context, c, f);
            absorb();
            SetCodeAt(context, c, 24, '*');
            SetCodeAt(context, c, 25, '-');
        }
        return;
    }
    const bool frame = BeforeNounFrame(context, c);
    // B6, B7: "de" or a contracted article before a pronoun or a noun.
    if (frame && c < n && HasReadingM(context, m) != 0 && TestKeepReadingM(context, m, 1) != 0) {
        KeepReadingK(context, f);
        KeepReadingM(context, m);
        return;
    }
    if (frame && c < n && HasReadingN(context, m) != 0) {
        if (ArticleBeforeAgrees(context, c, f)) {
            nounReading();
            return;
        }
        MakeQuantifier(context, c, m, kQuantifierForm2);
        SetCodeAt(context, c, 5, 'u');
        absorb();
        return;
    }
    // B8: a determiner of the second kind before a noun, or an adjective and a noun.
    if (ReadingFeatureT(context, c, 1) == 'b' &&
        ((c < n && HasReadingN(context, m) != 0) ||
         (c + 1 < n && HasReadingA(context, m) != 0 && HasReadingN(context, At(c, 2)) != 0))) {
        KeepReadingK(context, f);
        if (!verbMark && CommaBefore(context, c))
            return;
        SetCodeAt(context, c, 25, '-');
        SetCodeAt(context, c, 24, '*');
        verbMark = true;
        absorb();
        return;
    }
    // B9: a possessive before a noun.
    if (HasReadingS(context, c) != 0 && c < n && HasReadingN(context, m) != 0) {
        KeepReadingK(context, f);
        if (CommaBefore(context, c))
            return;
        KeepReadingS(context, c);
        if (!InSet("-W", CodeAt(context, c, 25)))
            if (Term *term = ItemAt(context, c)) {
                char text[feframework::kText86 + 1] = {};
                vocab32::CopyStringMax(FirstText(context, f), text, feframework::kText86);
                term->AddPartToAllVariants(kLiteralParadigm, 0, text, 0);
            }
        SetCodeAt(context, c, 25, '-');
        absorb();
        return;
    }
    // B10.
    if (IsUnambiguous(context, c) &&
        (HasReadingN(context, c) != 0 || HasReadingM(context, c) != 0) &&
        !ArticleBeforeAgrees(context, c, f)) {
        KeepReadingK(context, f);
        return;
    }
    // B11.
    P last = 0;
    if (ReadingFeatureT(context, c, 1) != 'b' || FindNounGroupExtent(context, c, 0, last) != 0) {
        if (ArticleBeforeAgrees(context, c, f))
            nounReading();
        return;
    }
    // B12.
    KeepReadingK(context, f);
    KeepReadingT(context, c);
    SetCodeAt(context, c, 25, '-');
    absorb();
}

} // namespace

void JoinSplitUnits(TranslationContext &context) {
    bool verbMark = false;
    for (P c = 2; c <= Count(context); ++c) {
        if (InSet(kSentenceEnd, CodeAt(context, c, 1)))
            verbMark = false;
        if (CodeAt(context, c, 28) == 'n' && HasReadingV(context, c) != 0)
            verbMark = true;
        const P f = At(c, -1);
        switch (K1(context, f)) {
        case 'a':
            JoinFirstHalf(context, c);
            break;
        case '4':
            JoinQuantifierParticle(context, c);
            break;
        case 'b':
            JoinSecondHalf(context, c, verbMark);
            break;
        default:
            break;
        }
    }
}

} // namespace fexlat
