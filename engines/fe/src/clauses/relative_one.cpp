#include "clauses/relative_one.h"

#include "clauses/analysis_support.h"
#include "clauses/clause_items.h"
#include "syntax/item_features.h"
#include "synthesis/synthesis_helpers.h"

#include "feframework/word_items.h"

namespace fexlat::clauses {

namespace {

using support::End;
using support::Has;
using support::Start;

// The kind of a determiner (t feature 1, code[4]): the definite and the indefinite article.
constexpr unsigned char kDefiniteArticle = 'a';
constexpr unsigned char kIndefiniteArticle = 'b';
// The English noun paradigms follow the noun base; form 2 is the plural.
constexpr std::int16_t kNounParadigms = 20;
constexpr std::int16_t kPluralForm = 2;

void SetLiteral(TranslationContext &context, std::int16_t item, const char *text) {
    if (feframework::Term *term = ItemAt(context, item))
        term->SetSingleVariant(feframework::kLiteralParadigm, 0, text);
}

bool IsNounParadigm(std::int16_t paradigm) {
    const std::int16_t base = synthesis::NounBase();
    return paradigm > base && paradigm <= base + kNounParadigms;
}

// Every variant of the item is an English noun; each then takes its plural form. False, and
// nothing changed, when a variant has no noun part (a fixed text has no plural).
bool MakePlural(TranslationContext &context, std::int16_t item) {
    feframework::Term *term = ItemAt(context, item);
    if (term == nullptr || term->GetCount() == 0)
        return false;
    for (std::int16_t i = 0; i < term->GetCount(); ++i) {
        const feframework::TranslationVariant *variant = term->Variant(i);
        bool noun = false;
        for (std::int16_t j = 0; variant != nullptr && j < variant->Count(); ++j)
            noun = noun || IsNounParadigm(variant->Part(j)->paradigm);
        if (!noun)
            return false;
    }
    for (std::int16_t i = 0; i < term->GetCount(); ++i) {
        const feframework::TranslationVariant *variant = term->Variant(i);
        for (std::int16_t j = 0; j < variant->Count(); ++j)
            if (feframework::VariantPart *part = variant->Part(j); IsNounParadigm(part->paradigm))
                part->formCode = kPluralForm;
    }
    return true;
}

} // namespace

std::int16_t RenderRelativeOne(TranslationContext &context, std::int16_t group,
                               std::int16_t referent) {
    if (group < 1 || referent <= group || referent > context.groups.count)
        return 0;
    const std::int16_t pronoun = End(context, group);
    const std::int16_t article = Start(context, referent);
    const std::int16_t head = End(context, referent);
    if (pronoun < 1 || article < 1 || article == head || !Has(context, article, Reading::T))
        return 0;
    if (Code(context, article, 4) == kDefiniteArticle) {
        SetLiteral(context, pronoun, "whose");
        SetLiteral(context, article, "@");
        return 1;
    }
    // «un», «une» before a noun: one of the antecedent's kind, "one of whose" and the plural.
    if (Code(context, article, 4) != kIndefiniteArticle ||
        GetItemNumber(context, article, Code(context, article, 3)) == 2 ||
        !Has(context, head, Reading::N) || !MakePlural(context, head))
        return 0;
    SetLiteral(context, pronoun, "@");
    SetLiteral(context, article, "one of whose");
    return 1;
}

} // namespace fexlat::clauses
