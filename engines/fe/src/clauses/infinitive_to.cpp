/*
 * Settles the literal "to" in the translation of an infinitive that stands after a given group.
 * The governing verb's code 5 chooses between adding and removing, the search over the following
 * groups supplies the item, and the parts of that item's variants are then edited in place. All
 * checks come before the first edit, so a result of 0 leaves the item's parts as they were.
 */
#include "clauses/infinitive_to.h"

#include "clauses/analysis_support.h"
#include "clauses/clause_items.h"
#include "clauses/rule_library_standins.h"
#include "synthesis/tag_chars.h"

#include "feframework/word_items.h"

#include <cstring>

namespace fexlat::clauses {

namespace {

using support::End;
using support::Has;
using support::Start;

// The construction of an infinitive after the verb (v feature 2, code[5]).
constexpr unsigned char kToConstruction = 't';
constexpr unsigned char kBareInfinitive = 'l';
// The adverb groups passed over between the pronoun and the infinitive.
constexpr std::int16_t kMaxGroupsBetween = 3;

bool IsTo(TranslationContext &context, const feframework::VariantPart *part) {
    if (part == nullptr || part->paradigm != feframework::kLiteralParadigm)
        return false;
    // Tags may precede the word, so the comparison starts behind them; a longer literal such as
    // "to the" does not match.
    const char *text = SkipTagChars(context, part->text);
    return std::strcmp(text, "to") == 0 || std::strcmp(text, "to ") == 0;
}

// "to " written in front of the verb's own text (an infinitive rendered before the verb that
// governs it was known) goes; tags before it stay. The text of an inflected part is its stem,
// which may be empty ("eat").
void DropLeadingTo(TranslationContext &context, feframework::VariantPart &part) {
    const char *skipped = SkipTagChars(context, part.text);
    // A literal that holds nothing but "to " is left alone, since cutting it would leave an empty
    // part. An inflected part is cut even then, because its stem may be empty.
    if (skipped < part.text || std::strncmp(skipped, "to ", 3) != 0 ||
        (skipped[3] == 0 && part.paradigm == feframework::kLiteralParadigm))
        return;
    // The offset turns the read-only result back into a writable pointer into the part's own text.
    char *after = part.text + (skipped - part.text);
    // Source and target overlap, hence memmove; the extra 1 carries the terminating null along.
    std::memmove(after, after + 3, std::strlen(after + 3) + 1);
}

} // namespace

std::int16_t FindInfinitiveAfterGroup(TranslationContext &context, std::int16_t group) {
    if (group < 1)
        return -1;
    const std::int16_t groups = context.groups.count;
    // For group 2 the infinitive must end group 3, 4 or 5; adverb groups in all three leave h at
    // 6, which gives -1.
    std::int16_t h = P16(group + 1);
    while (h <= groups && h <= group + kMaxGroupsBetween &&
           Has(context, End(context, h), Reading::D))
        ++h;
    if (h > groups || h > group + kMaxGroupsBetween)
        return -1;
    const std::int16_t infinitive = End(context, h);
    if (!Has(context, infinitive, Reading::V) ||
        GetVerbFormKind(context, infinitive, Code(context, infinitive, 3)) != 0 ||
        Has(context, Start(context, h), Reading::P))
        return -1;
    return infinitive;
}

std::int16_t RenderInfinitiveTo(TranslationContext &context, std::int16_t verbGroup,
                                std::int16_t group) {
    if (verbGroup < 1 || group < 1 || verbGroup >= group)
        return 0;
    const std::int16_t verb = FindGroupVerb(context, verbGroup);
    // Without a group verb the construction stays 0, which matches neither letter and ends the
    // work below.
    const unsigned char construction = verb >= 1 ? Code(context, verb, 5) : 0;
    if (construction != kToConstruction && construction != kBareInfinitive)
        return 0;
    const std::int16_t infinitive = FindInfinitiveAfterGroup(context, group);
    if (infinitive < 1)
        return 0;
    feframework::Term *term = ItemAt(context, infinitive);
    if (term == nullptr || term->GetCount() == 0)
        return 0;
    // One variant that already starts with "to" is enough to block the addition, because the part
    // would go into all variants and double it there.
    bool anyTo = false;
    for (std::int16_t i = 0; i < term->GetCount(); ++i)
        anyTo = anyTo || IsTo(context, term->GetVariantPart(i, 0));
    if (construction == kToConstruction) {
        if (!anyTo)
            term->AddPartToAllVariants(feframework::kLiteralParadigm, 0, "to", 0);
        return 1;
    }
    for (std::int16_t i = 0; i < term->GetCount(); ++i) {
        feframework::TranslationVariant *variant = term->Variant(i);
        feframework::VariantPart *first = term->GetVariantPart(i, 0);
        // The part is removed only while another remains, so no variant is emptied; a lone literal
        // "to" goes to DropLeadingTo, which leaves it unchanged.
        if (variant != nullptr && variant->Count() > 1 && IsTo(context, first))
            variant->RemovePart(first);
        else if (first != nullptr)
            DropLeadingTo(context, *first);
    }
    return 1;
}

} // namespace fexlat::clauses
