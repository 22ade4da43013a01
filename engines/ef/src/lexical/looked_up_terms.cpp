/*
 * Turns a dictionary hit into a list item in a fixed order: the full-stop check edits the record,
 * the Term is made from the edited record, and the token's ending is then fitted to that Term.
 */
#include "lexical/looked_up_terms.h"

#include "lexical/endings.h"
#include "lexical/lexical_services.h"

#include "feframework/abbreviation_dot.h"

namespace efxlat {

namespace {

bool IsAsciiCapital(unsigned char c) {
    return c >= 'A' && c <= 'Z';
}

constexpr feframework::AbbreviationDotRule kDotRule{&IsAsciiCapital, 'p'};

} // namespace

void AbsorbAbbreviationDot(TranslationContext &context, feframework::LookupRecord &record) {
    feframework::AbsorbAbbreviationDotIn(context, record.Codes, record.Translation, kDotRule);
}

void AbsorbAbbreviationDotForPhrase(TranslationContext &context,
                                    feframework::ExtendedLookupRecord &record) {
    feframework::AbsorbAbbreviationDotIn(context, record.Codes, record.Translation, kDotRule);
}

int AddLookedUpTerm(TranslationContext &context, feframework::LookupRecord record,
                    std::int16_t *index) {
    AbsorbAbbreviationDot(context, record);
    const int added = AddTermFromLookup(context, record, *index);
    if (ApplyEndingToTerm(context, context.lexical.tokenKind, context.lexical.wordText.data()) != 0)
        return added;
    // From here the answer comes from a second add: the literal record of the saved base form goes
    // to the same item number, and the first answer is dropped.
    ResetLookupRecord(context, context.lexical.baseForm.data());
    return AddTermFromLookup(context, context.dictionary.wordRecord, *index);
}

} // namespace efxlat
