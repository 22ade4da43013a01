/*
 * Renders a French adverb and its que item as one English conjunction by giving the two items
 * tagged literal variants. RenderConjunctionPair reads the adverb's letter at index 4, finds its
 * row in kPairTable and passes control to that row's rule. Most of the rules are a pair of texts
 * handed to RenderPair, which does the work on both items. "@" stands for the empty rendering, so
 * a conjunction said by one item leaves the other silent.
 */
#include "synthesis/conjunction_pairs.h"

#include "clauses/clause_items.h"
#include "synthesis/correlatives.h"
#include "synthesis/synthesis_helpers.h"

#include "feframework/word_items.h"

#include <string>

namespace fexlat {

namespace {

// A variant of one literal part, the tag byte and the text, appended to the item.
void AppendTagged(TranslationContext &context, std::int16_t x, char tag, const char *text) {
    if (feframework::Term *term = clauses::ItemAt(context, x)) {
        const std::string tagged = std::string(1, tag) + text;
        term->AddVariant(synthesis::kLiteral, 0, tagged.c_str(), 1);
    }
}

constexpr char kQueTag = '\xAE';
constexpr char kAdverbTag = '\xF8';

// The que item's variant goes in first, then the adverb is rewritten. The drop must come before
// the adverb's append, because the new text carries the same 0xF8 tag and would be removed with
// the old ones. For "so ... as" the que item gets 0xAE "so" and the adverb 0xF8 "as".
std::int16_t RenderPair(TranslationContext &context, std::int16_t adverb, std::int16_t que,
                        const char *queText, const char *adverbText) {
    // Both items are checked before either is touched, so a pair is never half rendered. A missing
    // item still gives 1, which callers cannot tell from a rendered pair.
    if (clauses::ItemAt(context, adverb) == nullptr || clauses::ItemAt(context, que) == nullptr)
        return 1;
    AppendTagged(context, que, kQueTag, queText);
    synthesis::DropMarked(context, adverb, "\xF8");
    AppendTagged(context, adverb, kAdverbTag, adverbText);
    return 1;
}

using PairRule = std::int16_t (*)(TranslationContext &, std::int16_t, std::int16_t);

// Fits AlwaysAccept to the three-argument PairRule type; the que item is ignored.
std::int16_t Accept(TranslationContext &context, std::int16_t adverb, std::int16_t) {
    return AlwaysAccept(context, adverb);
}

struct PairRow {
    unsigned char letter;
    PairRule rule;
};

// Searched from the top by RenderConjunctionPair. Letter 'c' is accepted without a change, which
// differs from a letter with no row: the first gives 1, the second 0.
constexpr PairRow kPairTable[] = {
    {'p', RenderWhereas},  {'l', RenderAllTheMore}, {'j', RenderAlthough},
    {'n', RenderSoAs},     {'5', RenderAsWellAs},   {'z', RenderNow},
    {'x', RenderAsSoonAs}, {'f', RenderWhatIsMore}, {'c', Accept},
};

} // namespace

std::int16_t RenderWhereas(TranslationContext &context, std::int16_t adverb, std::int16_t que) {
    return RenderPair(context, adverb, que, "@", "whereas");
}
std::int16_t RenderAllTheMore(TranslationContext &context, std::int16_t adverb, std::int16_t que) {
    return RenderPair(context, adverb, que, "@", "all the more");
}
std::int16_t RenderAlthough(TranslationContext &context, std::int16_t adverb, std::int16_t que) {
    return RenderPair(context, adverb, que, "@", "although");
}
std::int16_t RenderSoAs(TranslationContext &context, std::int16_t adverb, std::int16_t que) {
    return RenderPair(context, adverb, que, "so", "as");
}
std::int16_t RenderAsWellAs(TranslationContext &context, std::int16_t adverb, std::int16_t que) {
    return RenderPair(context, adverb, que, "as", "as well");
}
std::int16_t RenderNow(TranslationContext &context, std::int16_t adverb, std::int16_t que) {
    return RenderPair(context, adverb, que, "@", "now");
}
std::int16_t RenderAsSoonAs(TranslationContext &context, std::int16_t adverb, std::int16_t que) {
    return RenderPair(context, adverb, que, "soon as", "as");
}
// Written out instead of calling RenderPair because the adverb's earlier 0xF8 variants stay here
// beside the new empty one.
std::int16_t RenderWhatIsMore(TranslationContext &context, std::int16_t adverb, std::int16_t que) {
    if (clauses::ItemAt(context, adverb) == nullptr || clauses::ItemAt(context, que) == nullptr)
        return 1;
    AppendTagged(context, que, kQueTag, "what is more");
    AppendTagged(context, adverb, kAdverbTag, "@");
    return 1;
}

std::int16_t RenderConjunctionPair(TranslationContext &context, std::int16_t adverb,
                                   std::int16_t que) {
    const unsigned char letter = clauses::Code(context, adverb, 4);
    for (const PairRow &row : kPairTable)
        if (row.letter == letter)
            return row.rule(context, adverb, que);
    return 0;
}

} // namespace fexlat
