/*
 * Joins two word items with a hyphen item between them into one Term of the item list.
 * JoinHyphenatedPair tests the three items that end at ItemCount, copies both words into records
 * and hands them to CombineHyphenatedPair, which chooses one of six rules from the class codes.
 * The first word's Term is put in the second word's place, the second word is built one item
 * further on, and its French is folded into the first. Then the caller rebuilds the base form and
 * source span, removes the two leading items and moves ItemCount back by two.
 */
#include "lexical/hyphen_pairs.h"

#include "frame/data_files.h"
#include "frame/reading_selection.h"
#include "frame/terms.h"
#include "lexical/derivation_rules.h"
#include "lexical/item_access.h"
#include "lexical/lexical_items.h"
#include "lexical/lexical_services.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace efxlat {

namespace {

using feframework::LookupRecord;
using item_access::At;
using item_access::Count;

bool PairIs(const LookupRecord &r, const char *pair) {
    return r.Codes[0] == pair[0] && r.Codes[1] == pair[1];
}

// A noun of the kind that joins: class "n0" with 'g' at positions 6 and 8.
bool JoiningNoun(const LookupRecord &r) {
    return PairIs(r, "n0") && r.Codes[6] == 'g' && r.Codes[8] == 'g';
}

// An adjective of the kind that joins, plain or as the adjective reading of a noun homonym.
bool JoiningAdjective(const LookupRecord &r) {
    // In an "08" code position 12 plays the part that position 6 plays in an "a0" code: rule 2
    // below turns one into the other by copying positions 9 to 14 down to 3 to 8, so 12 lands on
    // 6.
    return (PairIs(r, "a0") && r.Codes[6] == 'n') ||
           (PairIs(r, "08") && (r.Codes[6] == 'p' || r.Codes[6] == 'g') && r.Codes[12] == 'n');
}

bool NounHomonym(const LookupRecord &r, char kind) {
    return PairIs(r, "08") && r.Codes[6] == kind && r.Codes[12] == 'n';
}

// Works on a copy, so the caller's record keeps its French without the hyphen. A translation that
// already fills the field loses its last character to the hyphen.
LookupRecord WithHyphen(const LookupRecord &r) {
    LookupRecord out = r;
    const std::string text =
        "-" + std::string(r.Translation, strnlen(r.Translation, feframework::kTranslationLength));
    const std::size_t n = std::min<std::size_t>(text.size(), feframework::kTranslationLength);
    std::memcpy(out.Translation, text.data(), n);
    out.Translation[n] = 0;
    return out;
}

// Changes the Term in place, and only the first part of its first variant; further variants get no
// hyphen. A null Term or one without parts is left as it is.
void PrefixFirstPart(Term *term) {
    feframework::VariantPart *part = term == nullptr ? nullptr : term->GetVariantPart(0, 0);
    if (part == nullptr)
        return;
    const std::string text =
        "-" + std::string(part->text, strnlen(part->text, feframework::kText86));
    const std::size_t n = std::min<std::size_t>(text.size(), feframework::kText86);
    std::memcpy(part->text, text.data(), n);
    part->text[n] = 0;
}

// Every part of the first variant of the Term at `from` added to every variant of the Term
// at `to`, whose renderings stay within 86 characters.
void AddFirstVariantParts(Term *to, const Term *from) {
    const feframework::TranslationVariant *variant = from->Variant(0);
    for (std::int16_t j = 0; variant != nullptr && j < variant->Count(); ++j) {
        const feframework::VariantPart *part = variant->Part(j);
        to->AddPartToAllVariants(part->paradigm, part->formCode, part->text, 1);
    }
}

void FirstVariantOnly(TranslationContext &context, int i) {
    std::int16_t parts = 0;
    feframework::KeepFirstVariant(*context.lexColl, static_cast<std::int16_t>(i), parts);
}

// The paradigm numbers of nouns, adjectives and verbs follow each other in that order, so each
// class ends where the next one's base begins.
void DropNounVariants(Term *term) {
    const FlexBounds &b = Tables().bounds;
    term->DropVariantsByParadigm(b.nounBase, b.adjectiveBase);
}

void DropAdjectiveVariants(Term *term) {
    const FlexBounds &b = Tables().bounds;
    term->DropVariantsByParadigm(b.adjectiveBase, b.verbBase);
}

// The first word's Term in place of the second word, marked as a hyphenated word; it keeps
// the second word's source span and token kind.
Term *PutFirst(TranslationContext &context, int c, const LookupRecord &a) {
    // Read before the replacement below, which puts the first word's data over the item that holds
    // it.
    const char kind = At(context, c)->tokenKind;
    context.itemCount = static_cast<std::int16_t>(c);
    if (ReplaceItemFromRecord(context, a, '-') == 0)
        return nullptr;
    Term *term = At(context, c);
    term->tokenKind = kind;
    return term;
}

int CombineWithoutCaseMark(TranslationContext &context, const LookupRecord &a,
                           const LookupRecord &b);

} // namespace

int CombineHyphenatedPair(TranslationContext &context, const LookupRecord &a,
                          const LookupRecord &b) {
    // The records carry their own case marks; the scan's mark of the last token is not theirs.
    const char saved = context.lexical.capitalMark;
    context.lexical.capitalMark = ' ';
    const int joined = CombineWithoutCaseMark(context, a, b);
    context.lexical.capitalMark = saved;
    return joined;
}

namespace {

// Rules 1 and 2 join like with like; 3 to 6 join a plain noun with an "08" homonym, split by which
// word is the homonym and by its kind. For example, "08" with 'p' at position 6 and 'n' at 12,
// followed by a joining noun, gives rule 5. Two such homonyms both pass the adjective test and so
// take rule 2. Nothing is touched until a rule is found, which is what lets 0 mean unchanged.
int CombineWithoutCaseMark(TranslationContext &context, const LookupRecord &a,
                           const LookupRecord &b) {
    const int c = context.itemCount;
    if (At(context, c) == nullptr)
        return 0;
    const auto c1 = static_cast<std::int16_t>(c + 1);
    int rule = 0;
    if (JoiningNoun(a) && JoiningNoun(b))
        rule = 1;
    else if (JoiningAdjective(a) && JoiningAdjective(b))
        rule = 2;
    else if (NounHomonym(a, 'g') && JoiningNoun(b))
        rule = 3;
    else if (NounHomonym(b, 'g') && JoiningNoun(a))
        rule = 4;
    else if (NounHomonym(a, 'p') && JoiningNoun(b))
        rule = 5;
    else if (NounHomonym(b, 'p') && JoiningNoun(a))
        rule = 6;
    if (rule == 0)
        return 0;
    Term *joined = PutFirst(context, c, a);
    if (joined == nullptr)
        return 0;
    const auto cc = static_cast<std::int16_t>(c);
    switch (rule) {
    case 1:
        FirstVariantOnly(context, c);
        if (AddTermFromLookup(context, WithHyphen(b), c1) == 0)
            return 1;
        FirstVariantOnly(context, c1);
        RenderVariantForms(context, c1);
        // Each rule condition wants a letter at position 6, so with '0' there the joined noun
        // cannot enter another join.
        joined->codes[6] = '0';
        AddFirstVariantParts(joined, At(context, c1));
        break;
    case 2:
        // An "08" first word may bring noun variants too; they go before the first variant is
        // chosen, or the one variant kept could be a noun.
        DropNounVariants(joined);
        FirstVariantOnly(context, c);
        RenderVariantForms(context, c);
        if (AddTermFromLookup(context, b, c1) == 0)
            return 1;
        DropNounVariants(At(context, c1));
        PrefixFirstPart(At(context, c1));
        AppendItemTranslation(context, cc, c1);
        if (PairIs(b, "08")) {
            joined->codes[0] = 'a';
            joined->codes[1] = '0';
            for (int k = 3; k <= 8; ++k)
                joined->codes[static_cast<std::size_t>(k)] =
                    joined->codes[static_cast<std::size_t>(k + 6)];
        }
        break;
    case 3:
        // The homonym serves as a noun here, so its adjective variants must go first; keeping the
        // first variant before that could leave only an adjective.
        DropAdjectiveVariants(joined);
        FirstVariantOnly(context, c);
        RenderVariantForms(context, c);
        if (AddTermFromLookup(context, WithHyphen(b), c1) == 0)
            return 1;
        FirstVariantOnly(context, c1);
        RenderVariantForms(context, c1);
        AppendItemTranslation(context, cc, c1);
        joined->codes[6] = '0';
        break;
    case 4:
    case 6:
        // The homonym is the second word. KeepReadingN reduces it to its noun reading before its
        // first variant is taken. Rule 4 renders the forms of both words, while rule 6 sets the
        // second word's form codes to 0 instead.
        FirstVariantOnly(context, c);
        if (rule == 4)
            RenderVariantForms(context, c);
        if (AddTermFromLookup(context, b, c1) == 0)
            return 1;
        KeepReadingN(context, c1);
        FirstVariantOnly(context, c1);
        if (rule == 4)
            RenderVariantForms(context, c1);
        else
            SetFormCodesAll(context, c1, 0);
        PrefixFirstPart(At(context, c1));
        AddFirstVariantParts(joined, At(context, c1));
        joined->codes[6] = '0';
        break;
    case 5:
        KeepReadingN(context, cc);
        FirstVariantOnly(context, c);
        SetFormCodesAll(context, cc, 0);
        if (AddTermFromLookup(context, b, c1) == 0)
            return 1;
        PrefixFirstPart(At(context, c1));
        AddFirstVariantParts(joined, At(context, c1));
        // The item still has the first word's homonym code, so the whole takes the code of the
        // second word, the plain noun of this pair.
        std::memcpy(joined->codes.data(), b.Codes, sizeof b.Codes);
        joined->codes[6] = '0';
        break;
    default:
        break;
    }
    // The second word's French is now in the joined Term, so its working item goes.
    context.lexColl->RemoveTerm(c1);
    return 1;
}

std::string BaseForm(const Term *term) {
    return std::string(term->baseForm.data(),
                       strnlen(term->baseForm.data(), term->baseForm.size()));
}

} // namespace

int JoinHyphenatedPair(TranslationContext &context) {
    const int c = context.itemCount;
    // Two items must stand before the second word, and items count from 1, so 3 is the lowest
    // possible place.
    if (c < 3 || c > Count(context))
        return 0;
    const auto cc = static_cast<std::int16_t>(c);
    const auto before = static_cast<std::int16_t>(c - 2);
    const char n3 = ReadingFeatureN3(context, cc);
    // A cheap test before any record is built: the second word needs noun feature 'g' or 'p', or
    // both words need adjective feature 'n'. The exact rules are checked later on the records.
    if (n3 != 'g' && n3 != 'p' &&
        (ReadingFeatureA3(context, cc) != 'n' || ReadingFeatureA3(context, before) != 'n'))
        return 0;
    const feframework::VariantPart *hyphen = At(context, c - 1)->GetVariantPart(0, 0);
    if (hyphen == nullptr || hyphen->text[0] != '-')
        return 0;
    LookupRecord a{};
    LookupRecord b{};
    TermToLookupRecord(*At(context, c - 2), a);
    TermToLookupRecord(*At(context, c), b);
    // The word after the pair is the work place of the join: a copy of it is put back after.
    std::unique_ptr<Term> after;
    if (c < Count(context))
        after = std::make_unique<Term>(*At(context, c + 1));
    // Taken before the join, which replaces the Term at c. For "cat - dog" the form is "cat-dog".
    const std::string form = BaseForm(At(context, c - 2)) + "-" + BaseForm(At(context, c));
    const std::int32_t firstSpan = At(context, c - 2)->spanId;
    const std::int32_t hyphenSpan = At(context, c - 1)->spanId;
    if (CombineHyphenatedPair(context, a, b) == 0)
        return 0;
    Term *joined = At(context, c);
    joined->baseForm.fill(0);
    // A longer form is cut so that the last byte stays zero.
    std::memcpy(joined->baseForm.data(), form.data(),
                std::min(form.size(), joined->baseForm.size() - 1));
    if (context.positionMap != nullptr && joined->spanId >= 0) {
        // The hyphen's span is taken in before the first word's, so the joined span grows
        // leftwards one neighbour at a time.
        if (hyphenSpan >= 0)
            context.positionMap->AbsorbSpanBefore(hyphenSpan, joined->spanId);
        if (firstSpan >= 0)
            context.positionMap->AbsorbSpanBefore(firstSpan, joined->spanId);
    }
    // The higher index goes first, so that the lower one still names the first word. With c = 5,
    // items 4 and 3 go, the joined item moves from 5 to 3, and the saved following word is put
    // back at 4.
    context.lexColl->RemoveTerm(static_cast<std::int16_t>(c - 1));
    context.lexColl->RemoveTerm(before);
    context.itemCount = before;
    if (after != nullptr)
        InsertTermAt(*context.lexColl, static_cast<std::int16_t>(c - 1), after);
    return 1;
}

} // namespace efxlat
