// A noun that can also be a verb (position 1 '7'): the neighbours decide,
// and the walk meets the item again under its new code.
#include "wordclass/handlers.h"

#include "translation_context.h"
#include "wordclass/clause_workspace.h"
#include "wordclass/text_operations.h"

#include "code_positions.h"
#include "rupair/strings.h"

namespace erxlat {

namespace {

bool In(unsigned char c, const char *set) {
    return rupair::CharPos(c, set) != 0;
}

struct VerbContext {
    bool (*holds)(const TranslationContext &, int);
};

// The contexts that make the word a verb: after a pronoun that can be a
// subject, or before an article, a determiner or an object pronoun.
constexpr VerbContext kVerbContexts[] = {
    {[](const TranslationContext &c, int n) {
        return CodeAt(c, n - 1, kCodeClass) == 'm' &&
               (CodeAt(c, n - 1, 5) == 'r' ||
                (CodeAt(c, n - 1, 5) == 'm' && CodeAt(c, n - 2, kCodeClass) != 'v'));
    }},
    {[](const TranslationContext &c, int n) {
        const unsigned char next = CodeAt(c, n + 1, kCodeClass);
        return (In(next, "ts") || (next == '0' && CodeAt(c, n + 1, kCodeFeature) == 't') ||
                (next == 'm' && CodeAt(c, n + 1, 5) == 'o')) &&
               !In(CodeAt(c, n - 1, kCodeClass), "ts");
    }},
};

} // namespace

void HandleNounClass7(TranslationContext &context, std::int16_t &i) {
    const int n = i;
    bool verb = false;
    for (const VerbContext &row : kVerbContexts) {
        if (row.holds(context, n)) {
            verb = true;
            break;
        }
    }
    if (verb) {
        MakeVerbItem(context, n);
    } else {
        SelectVariantsByParadigm(context, n, 400, 800, ' ');
        SetCodeAt(context, n, 10, '0');
        SetCodeAt(context, n, kCodeFeature, '0');
        SetCodeAt(context, n, 9, '0');
    }
    --i;
}

} // namespace erxlat
