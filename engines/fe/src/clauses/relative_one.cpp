#include "clauses/relative_one.h"

#include "clauses/analysis_support.h"
#include "clauses/clause_items.h"

#include "feframework/word_items.h"

namespace fexlat::clauses {

namespace {

using support::End;
using support::Has;
using support::Start;

// The kind of a determiner (t feature 1, code[4]): the definite article.
constexpr unsigned char kDefiniteArticle = 'a';

void SetLiteral(TranslationContext &context, std::int16_t item, const char *text) {
    if (feframework::Term *term = ItemAt(context, item))
        term->SetSingleVariant(feframework::kLiteralParadigm, 0, text);
}

} // namespace

std::int16_t RenderRelativeOne(TranslationContext &context, std::int16_t group,
                               std::int16_t referent) {
    if (group < 1 || referent <= group || referent > context.groups.count)
        return 0;
    const std::int16_t pronoun = End(context, group);
    const std::int16_t article = Start(context, referent);
    if (pronoun < 1 || article < 1 || article == End(context, referent) ||
        !Has(context, article, Reading::T) || Code(context, article, 4) != kDefiniteArticle)
        return 0;
    SetLiteral(context, pronoun, "whose");
    SetLiteral(context, article, "@");
    return 1;
}

} // namespace fexlat::clauses
