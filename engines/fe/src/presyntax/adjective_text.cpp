// The English text of adjective groups: the comparative and superlative of a Term, and the
// join of a modifier (a degree word, an adverb) into the head after it.
#include "adjective_groups.h"

#include "combine_variants.h"
#include "fe_context.h"
#include "items.h"
#include "lookup.h"
#include "reading_edits.h"
#include "readings.h"

#include "vocab32/text_routines.h"

#include <cstring>
#include <memory>
#include <new>

namespace fexlat {
namespace {

using feframework::kLiteralParadigm;
using feframework::kText86;
using feframework::Term;
using feframework::TranslationVariant;
using feframework::VariantPart;
using presyntax::ItemAt;

// A joined rendering holds at most this many parts.
inline constexpr int kMaxJoinedParts = 10;

// The range leaves out b.adj itself and includes b.adj + 20, the paradigm RenderAdjectiveDegree
// gives a part once its ending is written in, so such a part still counts as an adjective.
bool IsAdjectiveParadigm(std::int16_t paradigm, const edits::Bounds &b) {
    return paradigm > b.adj && paradigm <= b.adj + 20;
}

bool TextIs(const VariantPart *part, const char *text) {
    return part != nullptr && std::strcmp(part->text, text) == 0;
}

// The postposed degree words, judged on the variant that holds the part.
bool IsPostposedIn(const TranslationVariant &variant, const VariantPart &part) {
    // The part count must match exactly: "enough" counts only when it is the whole variant, and "a
    // lot" only as two parts. For "a lot" the answer is yes whichever of the two parts is asked
    // about. A three-part variant such as "a lot more" is not postposed.
    const std::int16_t k = variant.Count();
    if (k == 1)
        return TextIs(&part, "enough") || TextIs(&part, "well");
    if (k == 2)
        return (TextIs(&part, "a") && TextIs(variant.Part(1), "lot")) ||
               (TextIs(&part, "lot") && TextIs(variant.Part(0), "a"));
    return false;
}

// Adds the modifier variant's parts to variant vi of the Term: after the head's parts when
// the first of them is a postposed degree word, else in front, in their order.
void PlaceModifierParts(Term &term, std::int16_t vi, const TranslationVariant &modifier) {
    // Only the text of each part is carried over, as a literal with form 0, so the modifier's
    // forms must already be written into its texts. An empty modifier variant leaves the head
    // variant as it is.
    const VariantPart *first = modifier.Part(0);
    if (first == nullptr)
        return;
    if (IsPostposedIn(modifier, *first)) {
        for (std::int16_t j = 0; j < modifier.Count(); ++j)
            term.AddPartAt(vi, kLiteralParadigm, 0, modifier.Part(j)->text, 1);
        return;
    }
    // Each part is inserted at the very front, so the loop runs backwards to keep the order: for
    // "a", "bit" before "big", "bit" goes in first and then "a", which gives "a bit big".
    for (std::int16_t j = modifier.Count(); j-- > 0;)
        term.AddPartAt(vi, kLiteralParadigm, 0, modifier.Part(j)->text, 0);
}

// Appends a copy of the variant to the Term; the new variant's index, -1 without memory.
std::int16_t AppendVariantCopy(Term &term, const TranslationVariant &variant) {
    // The copy belongs to the unique_ptr until Add accepts it. On a negative index it is not
    // released, so it is freed here and the Term does not own it.
    std::unique_ptr<TranslationVariant> copy(new (std::nothrow) TranslationVariant(variant));
    if (copy == nullptr)
        return -1;
    const std::int16_t at = term.Add(copy.get());
    if (at >= 0)
        copy.release();
    return at;
}

// The characters the output writes for the variant: its parts with a blank between.
bool FitsOneRendering(const TranslationVariant &variant) {
    // Both limits are inclusive. "the most beautiful" counts 3 + 4 + 9 letters and 2 blanks, 18 in
    // all, in three parts.
    if (variant.Count() > kMaxJoinedParts)
        return false;
    std::size_t length = 0;
    for (std::int16_t j = 0; j < variant.Count(); ++j)
        length += std::strlen(variant.Part(j)->text) + (j == 0 ? 0 : 1);
    return length <= static_cast<std::size_t>(kText86);
}

void DeleteFirstCharacter(VariantPart *part) {
    // The length moved equals the old text length, which covers the remaining characters and the
    // terminating zero: for a text of four characters, three and the zero move down. An empty text
    // is left alone.
    if (part != nullptr && part->text[0] != 0)
        std::memmove(part->text, part->text + 1, std::strlen(part->text));
}

} // namespace

// Each variant is scanned for its first adjective, literal or verb part, which decides how the
// degree is written: as an ending, as "more" or "most" directly before an adjective, or as that
// word in front of the whole variant. Parts of other paradigms are passed over, and a variant with
// none of the three keeps its text.
void RenderAdjectiveDegree(TranslationContext &context, std::int16_t x, int mode) {
    Term *term = ItemAt(context, x);
    if (term == nullptr)
        return;
    const edits::Bounds b = edits::ParadigmBounds();
    const unsigned char d1 = ReadingFeatureD1(context, x);
    term->DropVariantsWithMarker("?\xA8");
    if (mode == 2) {
        // When marked superlative variants exist they are kept alone, and the return prevents a
        // second degree from being added to them. The marks are therefore set here, not by the
        // last line.
        if (term->KeepVariantsWithMarker("\xAC") != 0) {
            // The dictionary's own superlative.
            SetReadingFeatureA3(context, x, 's');
            SetReadingFeatureD3(context, x, 's');
            if (HasReadingE(context, x) != 0)
                presyntax::SetCodeAt(context, x, 3, 's');
            return;
        }
        term->DropVariantsWithMarker("\xAB");
        if (d1 == 'd' || d1 == 'h') {
            term->DropVariantsByParadigm(b.noun, b.adj);
            term->DropVariantsByParadigm(b.verb, b.verbEnd);
            term->DropVariantsWithMarker("?\xA2\xA3\xA4\xA8\xA9");
        }
    }
    const char *word = mode == 1 ? "more" : "most";
    // The slot selects the form GetFlexText looks up and is also stored as the part's formCode: 2
    // for the comparative, 3 for the superlative.
    const std::int16_t slot = mode == 1 ? 2 : 3;
    for (std::int16_t vi = 0; vi < term->Count(); ++vi) {
        TranslationVariant &variant = *term->Variant(vi);
        for (std::int16_t pi = 0; pi < variant.Count();) {
            VariantPart &part = *variant.Part(pi);
            if (IsAdjectiveParadigm(part.paradigm, b)) {
                char ending[kText86 + 1] = {};
                GetFlexText(context, ending, sizeof ending, part.paradigm, slot);
                // No ending of its own ("&", or the empty ending of a paradigm that keeps
                // the base form): the degree is a word of its own.
                if (ending[0] != 0 && std::strcmp(ending, "&") != 0) {
                    // The ending goes into the text itself: "small" with the ending "er" becomes
                    // "smaller".
                    vocab32::ConcatStringsMax(part.text, ending, part.text, kText86);
                    part.paradigm = static_cast<std::int16_t>(b.adj + 20);
                    part.formCode = slot;
                } else if (pi != 0) {
                    // Inside a variant the word must stand directly before the adjective, not at
                    // the front. After the insertion the adjective has moved up one place, so pi
                    // follows it.
                    std::unique_ptr<VariantPart> added(
                        feframework::NewVariantPart(word, kLiteralParadigm, 0));
                    if (added != nullptr && variant.InsertAt(pi, added.get()) != 0) {
                        added.release();
                        ++pi;
                    }
                } else {
                    // The growth in the part count shows whether the word was added. For
                    // "beautiful" alone the count goes from 1 to 2 and pi from 0 to 1, back on the
                    // adjective; if nothing was added, pi stays.
                    const std::int16_t before = variant.Count();
                    term->AddPartAt(vi, kLiteralParadigm, 0, word, 0);
                    pi = static_cast<std::int16_t>(pi + variant.Count() - before);
                }
                // "X and Y": the second adjective takes the degree too.
                if (pi + 2 < variant.Count() && TextIs(variant.Part(pi + 1), "and")) {
                    // For "small and beautiful" pi goes from 0 to 2, and the next round inserts
                    // the word there, giving "smaller and more beautiful".
                    pi = static_cast<std::int16_t>(pi + 2);
                    continue;
                }
                break;
            }
            if (part.paradigm == kLiteralParadigm) {
                if (mode == 2 && (d1 == 'd' || d1 == 'h')) {
                    // The whole Term becomes the one word "most" or "least". This replaces the
                    // variants both loops are walking, so the function has to return at once,
                    // after setting the mark itself.
                    term->SetSingleVariant(kLiteralParadigm, 0, d1 == 'd' ? "most" : "least");
                    SetDegreeMark(context, x, 's');
                    return;
                }
                term->AddPartAt(vi, kLiteralParadigm, 0, word, 0);
                break;
            }
            if (part.paradigm > b.verb && part.paradigm < b.verbEnd) {
                term->AddPartAt(vi, kLiteralParadigm, 0, word, 0);
                break;
            }
            ++pi;
        }
    }
    SetDegreeMark(context, x, mode == 1 ? 'q' : 's');
}

void BuildAdjectiveGroupText(TranslationContext &context, std::int16_t m, std::int16_t &h) {
    Term *modifierTerm = ItemAt(context, m);
    Term *headTerm = ItemAt(context, h);
    if (modifierTerm == nullptr || headTerm == nullptr || m != h - 1)
        return;
    std::unique_ptr<Term> kept(new (std::nothrow) Term());
    if (kept == nullptr)
        return;
    // RenderVariantForms changes item m in place, so its earlier state is saved for the case where
    // the join is refused.
    kept->Assign(*modifierTerm);
    RenderVariantForms(context, m);
    // The result starts as a copy of the head so that it keeps the head's codes; its variants are
    // then cleared and rebuilt. The scratch and modifier copies are used up by the pairing, which
    // leaves the head item untouched until the join is accepted.
    std::unique_ptr<Term> result(new (std::nothrow) Term(*headTerm));
    std::unique_ptr<Term> scratch(new (std::nothrow) Term(*headTerm));
    std::unique_ptr<Term> modifier(new (std::nothrow) Term(*modifierTerm));
    if (result == nullptr || scratch == nullptr || modifier == nullptr)
        return;
    result->DeleteAll();
    const char *markers = feframework::kMarkerSetBang;

    // Marker pairing: a modifier variant goes with each head variant that leads with the
    // same marker.
    for (std::int16_t bi = 0; bi < modifier->Count();) {
        TranslationVariant &b = *modifier->Variant(bi);
        bool paired = false;
        for (std::int16_t j = 0; j < scratch->Count();) {
            const VariantPart *bFirst = b.Part(0);
            const VariantPart *jFirst = scratch->Variant(j)->Part(0);
            const auto c = static_cast<unsigned char>(bFirst == nullptr ? 0 : bFirst->text[0]);
            if (jFirst == nullptr || c == 0 || static_cast<unsigned char>(jFirst->text[0]) != c ||
                !presyntax::InSet(markers, c)) {
                ++j;
                continue;
            }
            DeleteFirstCharacter(b.Part(0));
            const std::int16_t at = AppendVariantCopy(*result, *scratch->Variant(j));
            if (at >= 0)
                PlaceModifierParts(*result, at, b);
            // Removal brings the next head variant to index j, so j does not advance. A paired
            // head variant also takes no part in the product below.
            scratch->RemoveAt(j);
            paired = true;
        }
        if (paired)
            modifier->RemoveAt(bi);
        else
            ++bi;
    }
    // Product of what is left, modifier-major.
    for (std::int16_t i = 0; i < modifier->Count(); ++i)
        for (std::int16_t j = 0; j < scratch->Count(); ++j) {
            // Two modifier variants and three head variants give six joined ones, the first
            // modifier with each head first. If pairing has used up either side, this adds
            // nothing, and unpaired variants of the other side do not reach the result.
            const std::int16_t at = AppendVariantCopy(*result, *scratch->Variant(j));
            if (at >= 0)
                PlaceModifierParts(*result, at, *modifier->Variant(i));
        }
    // A single variant over the limits refuses the whole join. Neither the word list nor h has
    // changed yet, so restoring item m is enough.
    for (std::int16_t i = 0; i < result->Count(); ++i)
        if (!FitsOneRendering(*result->Variant(i))) {
            // Too long for one rendering: the words stay as they were.
            modifierTerm->Assign(*kept);
            return;
        }
    // The modifier's reading has to be consulted before RemoveTerm, while m still names it.
    if (presyntax::InSet("cmn", ReadingFeatureD1(context, m)))
        result->codes[2] = 't';
    if (context.positionMap != nullptr)
        context.positionMap->AbsorbSpanBefore(modifierTerm->spanId, headTerm->spanId);
    // Items count from 1 and list indexes from 0, hence h - 1. With m = 4 and h = 5 the joined
    // Term goes to index 4; removing item 4 then moves it down, so h becomes 4.
    if (context.lexColl->SetAt(static_cast<std::int16_t>(h - 1), result.get()) == 0)
        return;
    // After a successful SetAt the list owns the Term, so the unique_ptr must let go of it.
    result.release();
    context.lexColl->RemoveTerm(m);
    h = m;
}

void MarkDegreeAfterAdverb(TranslationContext &context, std::int16_t x) {
    // The bound keeps x - 1 at item 1 or later.
    if (x >= 2 && ItemAt(context, x) != nullptr &&
        presyntax::InSet("cmn", ReadingFeatureD1(context, static_cast<std::int16_t>(x - 1))))
        presyntax::SetCodeAt(context, x, 3, 't');
}

int IsPostposedDegreeWord(TranslationContext &context, const VariantPart &part, std::int16_t m,
                          std::int16_t v) {
    const Term *term = ItemAt(context, m);
    if (term == nullptr || term->Variant(v) == nullptr)
        return 0;
    // The variant v must be the one that holds the part, since its part count and neighbouring
    // part decide the answer.
    return IsPostposedIn(*term->Variant(v), part) ? 1 : 0;
}

int IsParticipleAfterAuxiliary(TranslationContext &context, std::int16_t x) {
    if (HasReadingE(context, x) == 0 || !presyntax::IsUnambiguous(context, x))
        return 0;
    const auto before = static_cast<std::int16_t>(x - 1);
    const auto two = static_cast<std::int16_t>(x - 2);
    // Two patterns count: a word of the EE or EF class two items back, subject to a code test on
    // it or on the item between, or such a word three items back with a 'd' reading after it. The
    // bounds on x keep each item looked at from falling below 1.
    if (x > 2 && HasClassEEOrEF(context, two) != 0 &&
        (presyntax::InSet("-W", presyntax::CodeAt(context, before, 25)) ||
         presyntax::CodeAt(context, two, 28) == 'n'))
        return 1;
    if (x > 3 && ReadingFeatureP1(context, two) == 'd' &&
        HasClassEEOrEF(context, static_cast<std::int16_t>(x - 3)) != 0)
        return 1;
    return 0;
}

} // namespace fexlat
