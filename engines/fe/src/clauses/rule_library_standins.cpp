/*
 * Copies the start of a text, as far as SkipTagChars moves past it, into a string; a null text
 * gives an empty string.
 */
#include "clauses/rule_library_standins.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "fe_context.h"
#include "token_case.h"

#include "feframework/strings.h"

#include <cstring>

namespace fexlat::clauses {

std::string GetLeadingTags(TranslationContext &context, const char *text) {
    if (text == nullptr)
        return {};
    return std::string(text, static_cast<std::size_t>(SkipTagChars(context, text) - text));
}

} // namespace fexlat::clauses
