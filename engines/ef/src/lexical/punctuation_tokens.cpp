/*
 * Codes one punctuation token as an item and tracks whether a quotation or bracket is open.
 * SetPunctuationCode stores the spelling, derives the class letter, and then looks at the class
 * letter of the item before to decide whether context.scan.quoteOpen changes. Items must therefore
 * be coded from left to right, because the test reads codes[0] of item a - 1.
 */
#include "lexical/punctuation_tokens.h"

#include "frame/terms.h"
#include "lexical/lexical_services.h"

#include "vocab32/text_routines.h"

#include <cstring>
#include <string_view>

namespace efxlat {

namespace {

constexpr std::string_view kPercentHead = "n0%ec0u0o                     ";
static_assert(kPercentHead.size() == 30);
constexpr std::string_view kQuoteOrBracket = "\"'()<>[]{}";
constexpr std::string_view kDoubleQuoteOrBracket = "\"()<>[]{}";
constexpr std::string_view kClosingBrackets = ")>]}";
constexpr std::string_view kOpeningBrackets = "(<[{";

bool In(std::string_view set, char c) {
    return c != 0 && set.find(c) != std::string_view::npos;
}

} // namespace

void SetPunctuationCode(TranslationContext &context, std::int16_t a, char *token,
                        std::int16_t *length) {
    Term *term = TermAt(context, a);
    if (term == nullptr)
        return;
    vocab32::CopyStringMax(token, term->text.data(), feframework::kWordTextLength);
    vocab32::CopyStringMax(token, term->baseForm.data(), feframework::kWordTextLength);
    char *code = term->codes.data();
    // The spelling was copied above, so the item keeps the two characters as its text while token,
    // length, code and rendering become one double quote. The caller sees the change through token
    // and length.
    if (*length == 2 && token[0] == token[1] && (token[0] == '\'' || token[0] == '`')) {
        token[0] = '"';
        token[1] = 0;
        *length = 1;
        code[0] = '"';
        term->SetSingleVariant(feframework::kLiteralParadigm, 0, "\"");
    }
    if (*length == 1) {
        code[0] = token[0] == '\'' || token[0] == '`' ? '"' : token[0];
        if (std::strcmp(token, "%") == 0) {
            std::memset(code, ' ', feframework::kCodeAreaSize - 1);
            std::memset(code, '0', 26);
            std::memcpy(code, kPercentHead.data(), kPercentHead.size());
        }
    }
    if (std::strcmp(token, "`") == 0 || In(kQuoteOrBracket, token[0])) {
        const Term *previous = a > 1 ? TermAt(context, static_cast<std::int16_t>(a - 1)) : nullptr;
        const char before = previous != nullptr ? previous->codes[0] : 0;
        // In (" the quote after the bracket does not flip the state; in )( the second bracket
        // does. An apostrophe before also counts, since its class letter is already the double
        // quote.
        const bool flips = a == 1 || previous == nullptr || !In(kDoubleQuoteOrBracket, before) ||
                           (In(kClosingBrackets, before) && In(kOpeningBrackets, code[0]));
        if (flips)
            context.scan.quoteOpen = context.scan.quoteOpen != 0 ? 0 : 1;
    }
    code[27] = code[0];
}

} // namespace efxlat
