/*
 * Works in place on the Terms of the context's word list, each a list of variants (alternatives)
 * made of parts that hold a text, a paradigm and a form code. Combining multiplies the variants of
 * two Terms; the verb-form functions then change form codes, and rendering turns a coded part into
 * its English word and marks it literal, so a later pass leaves it alone. Form codes therefore
 * have to be set before rendering. The functions share no state beyond the context, and most look
 * the Term up again by position through TermAt.
 */
#include "combine_variants.h"

#include "data_files.h"
#include "fe_context.h"
#include "lookup.h"
#include "output_formation.h"
#include "readings.h"

#include "feframework/strings.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace fexlat {

namespace {

using feframework::kLiteralParadigm;
using feframework::kMarkerSetBang;
using feframework::kMarkerSetPlus;
using feframework::kText86;
using feframework::kWordTextLength;
using feframework::Term;
using feframework::TranslationVariant;
using feframework::VariantPart;

// Both limits are inclusive and are compared in CanJoinTerms with sums over every variant of the
// range, not over one alternative.
constexpr int kMostJoinedParts = 9;
constexpr int kMostJoinedText = 85;

Term *TermAt(TranslationContext &context, std::int16_t p) {
    return context.lexColl == nullptr ? nullptr : context.lexColl->TermAt(p);
}

// Appends copies of the Term's first n variants; false when memory runs out.
bool AppendCopiesOfFirst(Term &term, std::int16_t n) {
    // The copies go behind the existing variants, so indexes 0 to n-1 keep naming the originals
    // while the list grows. The Term owns a copy once Add accepts it; a refused copy is still ours
    // and is deleted here.
    for (std::int16_t i = 0; i < n; ++i) {
        auto *copy = new (std::nothrow) TranslationVariant(*term.Variant(i));
        if (copy == nullptr)
            return false;
        if (term.Add(copy) < 0) {
            delete copy;
            return false;
        }
    }
    return true;
}

// Every combination of a variant of a followed by a variant of b, into a or into b.
void Combine(Term &a, Term &b, bool intoA) {
    const std::int16_t n = a.Count();
    const std::int16_t m = b.Count();
    if (n == 0 || m == 0)
        return;
    // Term a is first repeated m times as a whole, then block i gets the parts of b's variant i at
    // its end. With a = a1, a2 and b = b1, b2, b3 the list becomes a1 a2 a1 a2 a1 a2, and i = 1, j
    // = 0 addresses index 2*1+0 = 2, giving a1 b2. Parts are added only after all copies exist,
    // because the index formula counts on n*m variants.
    if (intoA) {
        for (std::int16_t k = 1; k < m; ++k)
            if (!AppendCopiesOfFirst(a, n))
                return;
        for (std::int16_t i = 0; i < m; ++i)
            for (std::int16_t j = 0; j < n; ++j) {
                const TranslationVariant &from = *b.Variant(i);
                for (std::int16_t k = 0; k < from.Count(); ++k) {
                    const VariantPart &part = *from.Part(k);
                    a.AddPartAt(static_cast<std::int16_t>(n * i + j), part.paradigm, part.formCode,
                                part.text, 1);
                }
            }
        return;
    }
    // Here b is repeated n times and a's parts go in front, so the result is grouped by a's
    // variants: with n = 2 and m = 3, j = 1 and k = 0 address index 3, giving a2 b1.
    for (std::int16_t k = 1; k < n; ++k)
        if (!AppendCopiesOfFirst(b, m))
            return;
    for (std::int16_t j = 0; j < n; ++j)
        for (std::int16_t k = 0; k < m; ++k) {
            const TranslationVariant &from = *a.Variant(j);
            // Each part is put at the front, so a's parts are taken last to first; going forwards
            // would reverse their order.
            for (std::int16_t q = static_cast<std::int16_t>(from.Count() - 1); q >= 0; --q) {
                const VariantPart &part = *from.Part(q);
                b.AddPartAt(static_cast<std::int16_t>(j * m + k), part.paradigm, part.formCode,
                            part.text, 0);
            }
        }
}

// The joined text is built in a separate string because a's base form is both a source and the
// destination. The result goes to Term a even when the variants were combined into b.
void JoinBaseForms(Term &a, const Term &b) {
    std::string joined = std::string(a.baseForm.data()) + ' ' + b.baseForm.data();
    vocab32::CopyStringMax(joined.c_str(), a.baseForm.data(), kWordTextLength);
}

// The number of leading characters of the text that are reading markers.
std::size_t LeadingMarkers(const char *text) {
    std::size_t n = 0;
    while (text[n] != 0 &&
           feframework::CharPos(static_cast<unsigned char>(text[n]), kMarkerSetBang) != 0)
        ++n;
    return n;
}

// Keeps the reading markers, which are part of the text, and swaps only the word behind them. The
// literal paradigm makes RenderPart leave the new word as it stands.
void ReplaceBehindMarkers(VariantPart &part, const char *word) {
    const std::size_t keep = LeadingMarkers(part.text);
    std::string text = std::string(part.text, keep) + word;
    vocab32::CopyStringMax(text.c_str(), part.text, kText86);
    part.paradigm = kLiteralParadigm;
    part.formCode = 0;
}

// The new form code: the old code's 1000 or 2000 mark carries over to the new form.
std::int16_t MarkedForm(std::int16_t old, std::int16_t form) {
    // For example old 2003 with form 4 gives 2004, and with form 1004 also 2004; old 1003 gives
    // 1004 for either. An old code of 1000 or less carries no mark, so the form is taken
    // unchanged.
    if (old > 2000)
        return static_cast<std::int16_t>(form <= 1000 ? form + 2000 : form + 1000);
    if (old > 1000)
        return static_cast<std::int16_t>(form <= 1000 ? form + 1000 : form);
    return form;
}

// Returns the first part, in variant order, whose paradigm passes the test. Failing that it
// returns the last part of the last variant that has parts, so a result that is not null does not
// prove a match; a caller that depends on the kind of part has to check the paradigm itself.
template <class Test>
VariantPart *FindPart(TranslationContext &context, std::int16_t a, Test test) {
    Term *term = TermAt(context, a);
    if (term == nullptr)
        return nullptr;
    VariantPart *last = nullptr;
    for (std::int16_t i = 0; i < term->Count(); ++i) {
        const TranslationVariant &variant = *term->Variant(i);
        for (std::int16_t j = 0; j < variant.Count(); ++j) {
            if (test(variant.Part(j)->paradigm) != 0)
                return variant.Part(j);
        }
        if (variant.Count() > 0)
            last = variant.Part(static_cast<std::int16_t>(variant.Count() - 1));
    }
    return last;
}

// The form is built in a separate buffer because the part's own text is the input. Setting the
// literal paradigm afterwards makes a second call harmless: the word is not inflected twice.
void RenderPart(TranslationContext &context, VariantPart &part) {
    if (part.paradigm == kLiteralParadigm)
        return;
    char out[kText86 + 1];
    BuildEnglishWordForm(context, part.text, part.paradigm, part.formCode, out, 0);
    std::memcpy(part.text, out, sizeof out);
    part.paradigm = kLiteralParadigm;
    part.formCode = 0;
}

// The opening and closing characters of a quoted Term, or false when it has none; the mark
// at position 28 becomes the given character either way.
bool QuotePair(Term &term, char mark, unsigned char &open, unsigned char &close) {
    // The old character is read before it is overwritten. Both callers pass a mark that is neither
    // of the two quote kinds, so a second wrapping of the same Term finds nothing to do.
    const char kind = term.codes[28];
    term.codes[28] = mark;
    if (kind != '"' && kind != '(')
        return false;
    const VariantPart *first = term.GetVariantPart(0, 0);
    if (first == nullptr || first->text[0] == 0)
        return false;
    open = static_cast<unsigned char>(first->text[0]);
    close = ClosingQuoteChar(open);
    // A '0' from ClosingQuoteChar means that the character opens no pair; the Term then stays
    // unwrapped although its mark has already been replaced.
    return close != '0';
}

// Moving strlen bytes from the second character on takes the terminator along: for "(ab" the 3
// bytes are 'a', 'b' and the final 0. The ranges overlap, hence memmove.
void RemoveFirstChar(VariantPart *part) {
    if (part != nullptr && part->text[0] != 0)
        std::memmove(part->text, part->text + 1, std::strlen(part->text));
}

// The variant owns the part once InsertAt accepts it; on a refusal, shown by 0, the part is
// deleted here. A position equal to the variant's Count() puts it at the end.
bool InsertLiteral(TranslationVariant &variant, std::int16_t at, unsigned char c) {
    const char text[2] = {static_cast<char>(c), 0};
    VariantPart *part = feframework::NewVariantPart(text, kLiteralParadigm, 0);
    if (part == nullptr)
        return false;
    if (variant.InsertAt(at, part) == 0) {
        delete part;
        return false;
    }
    return true;
}

} // namespace

// The two Terms must differ, since Combine reads one list while it extends the other. If either
// has no variants, the variants stay as they are but the base forms are still joined.
void CombineTermVariants(TranslationContext &context, std::int16_t a, std::int16_t b,
                         std::int16_t c) {
    Term *ta = TermAt(context, a);
    Term *tb = TermAt(context, b);
    if (ta == nullptr || tb == nullptr || ta == tb || (c != a && c != b))
        return;
    Combine(*ta, *tb, c == a);
    JoinBaseForms(*ta, *tb);
}

// Pairs variants of equal marker first, so that a marked reading of one word is not crossed with
// the other readings of its partner. With a = Mx, y and b = Mu, v, where M is a marker, the marked
// pair x u is set aside under M, the rest combines to y v, and Term c ends as y v followed by the
// marked pair, instead of four combinations.
void CombineTermVariantsByMarker(TranslationContext &context, std::int16_t a, std::int16_t b,
                                 std::int16_t c) {
    Term *ta = TermAt(context, a);
    Term *tb = TermAt(context, b);
    if (ta == nullptr || tb == nullptr || ta == tb || (c != a && c != b))
        return;
    auto copyA = std::unique_ptr<Term>(new (std::nothrow) Term(*ta));
    auto copyB = std::unique_ptr<Term>(new (std::nothrow) Term(*tb));
    auto collected = std::unique_ptr<Term>(new (std::nothrow) Term);
    if (copyA == nullptr || copyB == nullptr || collected == nullptr)
        return;
    // At the top of each round the copies equal what is left in the two Terms. The loop stops once
    // either Term is down to one variant, which leaves that one for the plain combination below.
    for (const char *m = kMarkerSetBang; *m != 0 && ta->Count() >= 2 && tb->Count() >= 2; ++m) {
        const char one[2] = {*m, 0};
        if (copyA->FindVariantWithMarker(one) == 0 || copyB->FindVariantWithMarker(one) == 0)
            continue;
        // The copies keep just the variants with this marker while the Terms lose them, so a
        // variant paired here is not combined again at the end.
        copyA->KeepVariantsWithMarker(one);
        copyB->KeepVariantsWithMarker(one);
        ta->DropVariantsWithMarker(one);
        tb->DropVariantsWithMarker(one);
        // The pairs are formed in copyB; the marker is then put in front of each whole pair before
        // it is collected.
        Combine(*copyA, *copyB, false);
        copyB->PrependToAllVariants(one);
        collected->AppendCopiesOf(*copyB);
        copyA.reset(new (std::nothrow) Term(*ta));
        copyB.reset(new (std::nothrow) Term(*tb));
        // When memory runs out here, the pairs collected so far are still added to the result
        // below.
        if (copyA == nullptr || copyB == nullptr)
            break;
    }
    // Variants that still carry a marker of this set are removed from both Terms, so that they do
    // not enter the plain combination. The collected pairs are added only afterwards and thus keep
    // their markers.
    ta->DropVariantsWithMarker(kMarkerSetPlus);
    tb->DropVariantsWithMarker(kMarkerSetPlus);
    Combine(*ta, *tb, c == a);
    (c == a ? ta : tb)->AppendCopiesOf(*collected);
}

int CanJoinTerms(TranslationContext &context, std::int16_t start, std::int16_t end) {
    int parts = 0;
    int characters = 0;
    for (std::int16_t p = start; p <= end; ++p) {
        const Term *term = TermAt(context, p);
        if (term == nullptr)
            continue;
        // Two Terms with one variant of one part each, "look" and "after", count 2 parts and 5 + 6
        // = 11 characters. Positions without a Term add nothing, and an empty range gives 1.
        for (std::int16_t i = 0; i < term->Count(); ++i) {
            const TranslationVariant &variant = *term->Variant(i);
            for (std::int16_t j = 0; j < variant.Count(); ++j) {
                ++parts;
                characters += static_cast<int>(std::strlen(variant.Part(j)->text)) + 1;
            }
        }
    }
    return parts <= kMostJoinedParts && characters <= kMostJoinedText ? 1 : 0;
}

// A missing part or one that is not a verb is left alone and counts as success.
int SetPartVerbForm(TranslationContext &context, std::int16_t a, std::int16_t i, std::int16_t j,
                    std::int16_t form) {
    Term *term = TermAt(context, a);
    VariantPart *part = term == nullptr ? nullptr : term->GetVariantPart(i, j);
    if (part == nullptr || IsVerbParadigm(part->paradigm) == 0)
        return 1;
    // The words "been" and "being" are written out only under the reading conditions tested here;
    // otherwise "be" takes the form code like other verbs. Once written out, the part is literal
    // and later rendering keeps the word.
    const bool be = part->paradigm == Tables().bounds.verbBase + kBeParadigmOffset;
    if (be && form == 4 && HasReadingE(context, a) != 0)
        ReplaceBehindMarkers(*part, "been");
    else if (be && form == 5 && (ReadingFeatureV0Is1(context, a) != 0 || term->codes[0] == 'g'))
        ReplaceBehindMarkers(*part, "being");
    part->formCode = MarkedForm(part->formCode, form);
    // A trial build with an empty stem shows whether the table has the form; a trailing '&' is its
    // sign that it has not. The form code stays set even when 0 is returned.
    char rendered[kText86 + 1];
    BuildEnglishWordForm(context, "", part->paradigm, part->formCode, rendered, 0);
    const std::size_t n = std::strlen(rendered);
    return n > 0 && rendered[n - 1] == '&' ? 0 : 1;
}

// Every part is processed, but the result is that of the last one: a 0 from an earlier verb part
// is overwritten by the 1 of a following part that is not a verb. A missing or empty variant gives
// 0.
int SetVariantVerbForm(TranslationContext &context, std::int16_t a, std::int16_t i,
                       std::int16_t form) {
    Term *term = TermAt(context, a);
    const TranslationVariant *variant = term == nullptr ? nullptr : term->Variant(i);
    int result = 0;
    for (std::int16_t j = 0; variant != nullptr && j < variant->Count(); ++j)
        result = SetPartVerbForm(context, a, i, j, form);
    return result;
}

// As with the parts of a variant, only the last variant's answer is returned.
int SetVerbFormInAllVariants(TranslationContext &context, std::int16_t a, std::int16_t form) {
    Term *term = TermAt(context, a);
    int result = 0;
    for (std::int16_t i = 0; term != nullptr && i < term->Count(); ++i)
        result = SetVariantVerbForm(context, a, i, form);
    return result;
}

int SetVariantVerbFormUnlessPresent(TranslationContext &context, std::int16_t a, std::int16_t i,
                                    std::int16_t form, std::int16_t present) {
    Term *term = TermAt(context, a);
    const TranslationVariant *variant = term == nullptr ? nullptr : term->Variant(i);
    if (variant == nullptr)
        return 0;
    // One verb part already in the given form keeps the whole variant unchanged. The codes are
    // compared in full, so 1003 does not count as 3. A result of 0 can therefore mean that nothing
    // was done.
    for (std::int16_t j = 0; j < variant->Count(); ++j) {
        const VariantPart &part = *variant->Part(j);
        if (IsVerbParadigm(part.paradigm) != 0 && part.formCode == present)
            return 0;
    }
    return SetVariantVerbForm(context, a, i, form);
}

int SetVerbFormInAllVariantsUnlessPresent(TranslationContext &context, std::int16_t a,
                                          std::int16_t form, std::int16_t present) {
    Term *term = TermAt(context, a);
    int result = 0;
    for (std::int16_t i = 0; term != nullptr && i < term->Count(); ++i)
        result = SetVariantVerbFormUnlessPresent(context, a, i, form, present);
    return result;
}

// Stops at the first verb part of each variant, so further verbs behind it keep their forms. A
// variant without a verb leaves the result of the variant before it standing.
int SetVerbFormOnFirstVerbParts(TranslationContext &context, std::int16_t a, std::int16_t form) {
    Term *term = TermAt(context, a);
    int result = 0;
    for (std::int16_t i = 0; term != nullptr && i < term->Count(); ++i) {
        const TranslationVariant &variant = *term->Variant(i);
        for (std::int16_t j = 0; j < variant.Count(); ++j)
            if (IsVerbParadigm(variant.Part(j)->paradigm) != 0) {
                result = SetPartVerbForm(context, a, i, j, form);
                break;
            }
    }
    return result;
}

// Adds one part per variant however many verbs it has, because the search ends before anything is
// inserted. The flag goes on to AddPartAt, where Combine uses 1 to add behind and 0 to add in
// front.
void AddPartToVerbVariants(TranslationContext &context, std::int16_t a, std::int16_t paradigm,
                           std::int16_t formCode, const char *text, int flag) {
    Term *term = TermAt(context, a);
    for (std::int16_t i = 0; term != nullptr && i < term->Count(); ++i) {
        const TranslationVariant &variant = *term->Variant(i);
        bool verb = false;
        for (std::int16_t j = 0; j < variant.Count() && !verb; ++j)
            verb = IsVerbParadigm(variant.Part(j)->paradigm) != 0;
        if (verb)
            term->AddPartAt(i, paradigm, formCode, text, flag);
    }
}

VariantPart *FindNounPart(TranslationContext &context, std::int16_t a) {
    return FindPart(context, a, IsNounParadigm);
}

VariantPart *FindSpecialAdjectivePart(TranslationContext &context, std::int16_t a) {
    return FindPart(context, a, IsSpecialAdjectiveParadigm);
}

// Without a verb the variant's last part is returned, so the caller has to check the paradigm
// before treating it as a verb.
VariantPart *FindVerbPartInVariant(TranslationContext &context, std::int16_t a, std::int16_t i) {
    Term *term = TermAt(context, a);
    const TranslationVariant *variant = term == nullptr ? nullptr : term->Variant(i);
    if (variant == nullptr || variant->Count() == 0)
        return nullptr;
    for (std::int16_t j = 0; j < variant->Count(); ++j)
        if (IsVerbParadigm(variant->Part(j)->paradigm) != 0)
            return variant->Part(j);
    return variant->Part(static_cast<std::int16_t>(variant->Count() - 1));
}

// The pointer leads into the part's own text and is valid only while that part lives and its text
// is unchanged. A text that ends in a blank gives an empty word.
const char *LastWordOfVariant(TranslationContext &context, std::int16_t a, std::int16_t i) {
    Term *term = TermAt(context, a);
    const TranslationVariant *variant = term == nullptr ? nullptr : term->Variant(i);
    if (variant == nullptr || variant->Count() == 0)
        return nullptr;
    const char *text = variant->Part(static_cast<std::int16_t>(variant->Count() - 1))->text;
    const char *blank = std::strrchr(text, ' ');
    return blank == nullptr ? text : blank + 1;
}

void RenderVariantForms(TranslationContext &context, std::int16_t a) {
    Term *term = TermAt(context, a);
    for (std::int16_t i = 0; term != nullptr && i < term->Count(); ++i) {
        const TranslationVariant &variant = *term->Variant(i);
        for (std::int16_t j = 0; j < variant.Count(); ++j)
            RenderPart(context, *variant.Part(j));
    }
}

void WrapVariantsInQuotes(TranslationContext &context, std::int16_t a) {
    Term *term = TermAt(context, a);
    unsigned char open = 0;
    unsigned char close = 0;
    if (term == nullptr || !QuotePair(*term, '0', open, close))
        return;
    // The pair found in the first variant is used for all of them, and each variant gives up its
    // first character for the separate opening part. A text "(abc" becomes "(", "abc" and the
    // closing character. The closing part is added only if the opening one went in, and Count() is
    // read after that insertion.
    for (std::int16_t i = 0; i < term->Count(); ++i) {
        TranslationVariant &variant = *term->Variant(i);
        RemoveFirstChar(variant.Part(0));
        if (InsertLiteral(variant, 0, open))
            InsertLiteral(variant, variant.Count(), close);
    }
}

void WrapFirstVariantInQuotes(TranslationContext &context, std::int16_t a) {
    Term *term = TermAt(context, a);
    unsigned char open = 0;
    unsigned char close = 0;
    if (term == nullptr || !QuotePair(*term, ' ', open, close) || term->Count() == 0)
        return;
    // The opening part goes before the first variant and the closing part behind the last, so with
    // several variants the quotes enclose the whole list rather than each alternative.
    RemoveFirstChar(term->GetVariantPart(0, 0));
    if (InsertLiteral(*term->Variant(0), 0, open)) {
        TranslationVariant &last = *term->Variant(static_cast<std::int16_t>(term->Count() - 1));
        InsertLiteral(last, last.Count(), close);
    }
}

// Rendering comes first, so the quote character is split off the finished English text.
void RenderTermVariants(TranslationContext &context, std::int16_t a) {
    RenderVariantForms(context, a);
    WrapVariantsInQuotes(context, a);
}

void MergeVariantPartsToText(TranslationContext &context, std::int16_t a) {
    Term *term = TermAt(context, a);
    for (std::int16_t i = 0; term != nullptr && i < term->Count(); ++i) {
        TranslationVariant &variant = *term->Variant(i);
        // Each round folds the first part into the second and removes it, until one is left. With
        // parts A, B, C, A is rendered and "A B" takes over B's paradigm and form; that is
        // rendered in turn and put before C. The last part keeps its own paradigm and form code,
        // so it still needs rendering if it was coded. A variant with a single part is not
        // touched.
        while (variant.Count() >= 2) {
            VariantPart &first = *variant.Part(0);
            VariantPart &second = *variant.Part(1);
            RenderPart(context, first);
            // An empty first part is dropped without leaving a blank in front of the second.
            if (first.text[0] != 0) {
                std::string joined = std::string(first.text) + ' ' + second.text;
                vocab32::CopyStringMax(joined.c_str(), second.text, kText86);
            }
            variant.RemovePart(&first);
        }
    }
}

} // namespace fexlat
