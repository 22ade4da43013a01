// Dimension expressions of the per-item chain.
#include "dimensions.h"

#include "combine_variants.h"
#include "data_files.h"
#include "expression_support.h"
#include "homonyms/homonym_standins.h"
#include "keep_readings.h"
#include "noun_group_articles.h"
#include "quoted_names.h"
#include "token_case.h"

#include "platform/oem_literal.h"
#include "vocab32/text_routines.h"

#include <array>
#include <cstring>

namespace fexlat {

using namespace expr;

namespace {

// These words are held in code page 850, where each accented letter is one byte, because they are
// compared byte by byte with the folded source text.
constexpr auto kEpaisseur = platform::oem850("épaisseur");
constexpr auto kEpais = platform::oem850("épais");
constexpr auto kEpaisse = platform::oem850("épaisse");
constexpr auto kDiametre = platform::oem850("diamètre");
// Four bytes in this code page, which is what remains of «épaisseur» or «épais» when
// RecognizeDimensions cuts the word after four characters.
constexpr auto kEpai = platform::oem850("épai");

// «long», «haut», «profond» and «épais» stand in both lists, so a word can count as noun and
// adjective at once and try the frames of both.
constexpr std::array<const char *, 12> kNouns = {
    "altitude",    "longueur", "long",       "hauteur", "haut",           kEpaisseur.data(),
    kEpais.data(), "largeur",  "profondeur", "profond", kDiametre.data(), "poids"};
constexpr std::array<const char *, 9> kAdjectives = {"longue", "long",          "haute",
                                                     "haut",   kEpaisse.data(), kEpais.data(),
                                                     "large",  "profonde",      "profond"};

// The English of a dimension word by its first four letters. The adjectives take the
// sample's regular adjective paradigms (long, longer, longest; wide, wider, widest).
struct DimensionText {
    // head is the lookup key, and each offset is added to the noun or adjective base to get the
    // paradigm number. A null adjective means the item keeps the English it already has.
    const char *head;
    const char *noun;
    int nounOffset;
    const char *adjective;
    int adjectiveOffset;
};
constexpr DimensionText kTexts[] = {
    {"long", "length", 2, "long", 1},           {"larg", "width", 1, "wide", 2},
    {"haut", "height", 2, "high", 1},           {"prof", "depth", 2, "deep", 1},
    {kEpai.data(), "thickness", 1, nullptr, 0},
};

// Expects a word already cut to four characters: «longueur» arrives as "long" and finds "length".
// «altitude» arrives as "alti" and gives null, as do «poids» and the diameter word, so callers
// must allow for no entry.
const DimensionText *TextOf(const char *head) {
    for (const DimensionText &t : kTexts)
        if (std::strcmp(t.head, head) == 0)
            return &t;
    return nullptr;
}

template <std::size_t N> bool InList(const std::array<const char *, N> &list, const char *word) {
    for (const char *w : list)
        if (std::strcmp(w, word) == 0)
            return true;
    return false;
}

// The item's source text, lowered, in a buffer of 41 characters.
void Folded(TranslationContext &c, P p, char *out) {
    // Emptied first, so that a missing item yields a word that matches neither list.
    out[0] = 0;
    const Term *term = ItemAt(c, p);
    if (term == nullptr)
        return;
    vocab32::CopyStringMax(presyntax::SourceText(*term), out, feframework::kWordTextLength);
    char mark = ' ';
    NormalizeQueryCase(c, out, &mark);
}

// Tests for a V item, then 'a', the measure at p - 1 and the word at p, with an optional D item
// after the V item. With from = 3 the shorter form needs p of at least 4 and the longer one at
// least 5, which keeps each position at 1 or above.
bool VerbFrame(TranslationContext &c, P p, int from) {
    return (p > from && P1(c, At(p, -2)) == 'a' && HasV(c, At(p, -3))) ||
           (p > from + 1 && P1(c, At(p, -2)) == 'a' && HasD(c, At(p, -3)) && HasV(c, At(p, -4)));
}

// Removes the «de» before a frame unless it follows a qualifier.
void DropLeadingDe(TranslationContext &c, P &p) {
    // Must run while the other «de» at p - 1 is still in place, since the offset of 3 counts it.
    // Removing an earlier item shifts the word down, so p follows by one.
    if (p > 3 && P1(c, At(p, -3)) == 'd' && FollowsQualifier(c, At(p, -3)) == 0) {
        Remove(c, At(p, -3));
        p = At(p, -1);
    }
}

// The word goes behind the measure (M2, M4): p names it again there.
bool MoveBehindMeasure(TranslationContext &c, P &p) {
    // With the word at 4, «de» at 5, a numeral at 6 and the measure at 7, removing 5 leaves the
    // measure at 6; the move then gives numeral 4, measure 5, word 6, and p becomes 6. If the move
    // is not possible, p stays on the word.
    Remove(c, At(p, 1));
    if (At(p, 2) > Count(c) || c.lexColl->MoveItem(At(p, -1), At(p, 2)) == 0)
        return false;
    p = At(p, 2);
    return true;
}

void SetText(TranslationContext &c, P p, const char *text, int offset, std::int16_t base) {
    if (Term *term = ItemAt(c, p))
        term->SetSingleVariant(static_cast<P>(base + offset), 1, text);
}

} // namespace

int IsDimensionNoun(TranslationContext &, const char *word) {
    return word != nullptr && InList(kNouns, word) ? 1 : 0;
}

int IsDimensionAdjective(TranslationContext &, const char *word) {
    return word != nullptr && InList(kAdjectives, word) ? 1 : 0;
}

// Tries the frames in order and the first match wins. Each frame returns on probe before it
// touches an item, so a probing call leaves the list and p as they were. After a rewrite the
// measure stands at p - 1, where FinishDimension looks for it.
int MatchDimensionFrame(TranslationContext &c, const char *w, P &p, int probe) {
    const bool noun = IsDimensionNoun(c, w) != 0;
    const bool adjective = IsDimensionAdjective(c, w) != 0;
    if (ItemAt(c, p) == nullptr || !(noun || adjective))
        return 0;
    if (p > 2 && P1(c, At(p, -1)) == 'd' &&
        ((noun && N3(c, At(p, -2)) == 'y') || (adjective && HasH(c, At(p, -2))))) {
        if (probe != 0)
            return 1;
        DropLeadingDe(c, p);
        Remove(c, At(p, -1));
        p = At(p, -1);
        // An S item with S3 of 'b' before the measure is merged into it here, which takes one more
        // item away and moves p down again.
        if (p > 2 && S3(c, At(p, -2)) == 'b') {
            KeepReadingN(c, At(p, -1));
            SelectPossessiveVariants(c, At(p, -2), At(p, -1));
            Combine(c, At(p, -2), At(p, -1), At(p, -1));
            RemoveInto(c, At(p, -2), At(p, -1));
            p = At(p, -1);
        }
        return 1;
    }
    if (p > 2 && noun && P1(c, At(p, -2)) == 'd' && T1(c, At(p, -1)) == 'b' &&
        At(p, 3) <= Count(c) && P1(c, At(p, 1)) == 'd' && N3(c, At(p, 3)) == 'y') {
        if (probe != 0)
            return 1;
        if (HasS(c, At(p, 2)))
            SelectPossessiveVariants(c, At(p, 2), At(p, 3));
        // The nearer item is removed first, so that p - 2 is still the right index for the second
        // removal; the word then stands at p - 2 itself.
        Remove(c, At(p, -1));
        Remove(c, At(p, -2));
        p = At(p, -2);
        MoveBehindMeasure(c, p);
        return 1;
    }
    if (p > 2 && noun && P1(c, At(p, -2)) == 'a' && T1(c, At(p, -1)) == 'a' &&
        P1(c, At(p, 1)) == 'd' && At(p, 3) <= Count(c) &&
        (HasS(c, At(p, 2)) || HasH(c, At(p, 2)) || T1(c, At(p, 2)) == 'b') &&
        N3(c, At(p, 3)) == 'y' && JoinFits(c, At(p, 2), At(p, 3))) {
        if (probe != 0)
            return 1;
        // With 'a' at 3, the article at 4, the word at 5, «de» at 6, the qualifier at 7 and the
        // measure at 8, the qualifier is merged into the measure, then 7, 4 and «de» go. Measure
        // and word are left at 4 and 5 and swapped into order. The 'a' at 3 stays, because the
        // verb frame tested later relies on it.
        KeepReadingN(c, At(p, 3));
        if (HasS(c, At(p, 2)))
            SelectPossessiveVariants(c, At(p, 2), At(p, 3));
        Combine(c, At(p, 2), At(p, 3), At(p, 3));
        Remove(c, At(p, 2));
        Remove(c, At(p, -1));
        p = At(p, -1);
        Remove(c, At(p, 1));
        // The word and the measure change places: the word stands behind it.
        c.lexColl->SwapTerms(p, At(p, 1));
        p = At(p, 1);
        return 1;
    }
    if (adjective && At(p, 3) <= Count(c) && P1(c, At(p, 1)) == 'd' && N3(c, At(p, 3)) == 'y') {
        if (probe != 0)
            return 1;
        MoveBehindMeasure(c, p);
        return 1;
    }
    if (p > 2 && adjective && P1(c, At(p, -1)) == 'd' && N3(c, At(p, -2)) == 'y') {
        if (probe != 0)
            return 1;
        DropLeadingDe(c, p);
        Remove(c, At(p, -1));
        p = At(p, -1);
        return 1;
    }
    return 0;
}

// Joins qualifier, measure and dimension word into one item, and p follows it down after each
// merge. The texts must be complete on entry, since the word no longer stands alone afterwards.
void FinishDimension(TranslationContext &c, P &p) {
    if (ItemAt(c, p) == nullptr)
        return;
    DropVariantsMarkedA1(c, p);
    // Both flags are taken before any merge, because they look at fixed distances to the left that
    // the merges change.
    const bool measure = p > 2 && FollowsQualifier(c, At(p, -2)) != 0;
    const bool verb = !measure && VerbFrame(c, p, 3);
    if (measure) {
        SetCodeAt(c, p, 7, 'y');
        SetCodeAt(c, p, 28, 'h');
    } else if (!verb) {
        presyntax::WriteCodeTemplate(c, p, "a00z0be0", 15);
        // Set after the template, so that '9' stands whatever the template puts in this code.
        SetCodeAt(c, p, 7, '9');
    }
    if (p > 1) {
        KeepReadingN(c, At(p, -1));
        KeepFirst(c, At(p, -1));
    }
    // With the H item at 4, measure at 5 and word at 6, the merge leaves the measure at 4 and the
    // word at 5. The S test that follows then sees the item that stood before the numeral.
    if (p > 2 && HasH(c, At(p, -2)) && JoinFits(c, At(p, -2), At(p, -1))) {
        AdjustFormsBeforeNoun(c, At(p, -2), At(p, -1));
        Combine(c, At(p, -2), At(p, -1), At(p, -1));
        RemoveInto(c, At(p, -2), At(p, -1));
        p = At(p, -1);
    }
    if (p > 2 && S3(c, At(p, -2)) == 'b' && JoinFits(c, At(p, -2), At(p, -1))) {
        KeepReadingS(c, At(p, -2));
        AdjustFormsBeforeNoun(c, At(p, -2), At(p, -1));
        Combine(c, At(p, -2), At(p, -1), At(p, -1));
        RemoveInto(c, At(p, -2), At(p, -1));
        p = At(p, -1);
    }
    if (verb && p >= 3) {
        if (!JoinFits(c, At(p, -1), p))
            return;
        // The 'a' between verb and measure goes first. "as" is put on both sides of the word
        // before the measure is joined behind it, giving "as long as 3 metres"; in the other order
        // the second "as" would follow the measure.
        Remove(c, At(p, -2));
        p = At(p, -1);
        Prepend(c, p, "as");
        Append(c, p, "as");
        Combine(c, p, At(p, -1), p);
        RemoveInto(c, At(p, -1), p);
        p = At(p, -1);
        presyntax::WriteCodeTemplate(c, p, "d00a0000", 15);
    } else if (!verb && p >= 2 && JoinFits(c, At(p, -1), p)) {
        RenderVariantForms(c, At(p, -1));
        Combine(c, At(p, -1), p, p);
        RemoveInto(c, At(p, -1), p);
        p = At(p, -1);
    }
}

// j is a reference to the current item position in the context, so each change of p in the helpers
// also moves the caller's position.
int RecognizeDimensions(TranslationContext &c) {
    P &j = c.itemCount;
    if (j < 1 || j > Count(c))
        return 0;
    // Every frame has «de» just before or just after the dimension word.
    if (P1(c, At(j, -1)) != 'd' && P1(c, At(j, 1)) != 'd')
        return 0;
    char word[feframework::kWordTextLength + 1];
    Folded(c, j, word);
    if (MatchDimensionFrame(c, word, j, 0) == 0)
        return 0;
    KeepReadingN(c, At(j, -1));
    // Cut after the frame match, which needs the whole word, and before the lookup, which uses
    // four letters.
    word[4] = 0;
    const DimensionText *text = TextOf(word);
    if ((j >= 4 && P1(c, At(j, -2)) == 'a' && HasV(c, At(j, -3))) ||
        (j >= 5 && P1(c, At(j, -2)) == 'a' && HasD(c, At(j, -3)) && HasV(c, At(j, -4)))) {
        KeepReadingA(c, j);
        if (text != nullptr && text->adjective != nullptr)
            SetText(c, j, text->adjective, text->adjectiveOffset, Tables().bounds.adjBase);
        FinishDimension(c, j);
        return 1;
    }
    // Looks past a C item for a second dimension word, crossing H items and «de». The probe runs
    // on a copy of k, so nothing changes there; an unambiguous adjective found this way makes the
    // current word keep its A reading too.
    if (At(j, 2) < Count(c) && HasC(c, At(j, 1))) {
        char other[feframework::kWordTextLength + 1];
        for (P k = At(j, 2); k <= Count(c); ++k) {
            Folded(c, k, other);
            P probe = k;
            if (MatchDimensionFrame(c, other, probe, 1) != 0) {
                if (presyntax::IsUnambiguous(c, k) && HasA(c, k))
                    KeepReadingA(c, j);
                break;
            }
            if (!HasH(c, k) && P1(c, k) != 'd')
                break;
        }
    }
    // The noun reading is fixed here before the general choice below, which would otherwise prefer
    // the adjective.
    if (j > 2 && P1(c, At(j, -2)) == 'd' && FollowsQualifier(c, At(j, -2)) != 0)
        KeepReadingN(c, j);
    if (HasA(c, j))
        KeepReadingA(c, j);
    else
        KeepReadingN(c, j);
    // Without a variant kept by the marker, a noun is given its English and "in", as in "3 metres
    // in length". A word missing from the table keeps its own text and still gets "in". This has
    // to precede FinishDimension, which joins the word to the measure.
    if (ItemAt(c, j)->KeepVariantsWithMarker("\xA1") == 0 && HasN(c, j)) {
        if (text != nullptr)
            SetText(c, j, text->noun, text->nounOffset, Tables().bounds.nounBase);
        Prepend(c, j, "in");
    }
    FinishDimension(c, j);
    return 1;
}

} // namespace fexlat
