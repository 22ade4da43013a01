#include "lexical/letter_items.h"

#include "frame/grammar_codes.h"
#include "frame/item_operations.h"
#include "frame/reading_selection.h"
#include "frame/terms.h"
#include "lexical/item_access.h"
#include "lexical/lexical_items.h"
#include "lexical/lexical_services.h"
#include "wordclass/noun_group.h"

#include <cstring>
#include <string>

namespace efxlat {

namespace {

using item_access::At;
using item_access::Count;

// The noun feature that makes a noun take a letter as its label.
bool TakesLetter(TranslationContext &context, int i) {
    const auto feature =
        static_cast<unsigned char>(ReadingFeatureN2(context, static_cast<std::int16_t>(i)));
    return feature == 'v' || feature == 0x1C;
}

bool IsLetter(const Term *term, char lower) {
    const char *form = term->baseForm.data();
    return form[0] != 0 && form[1] == 0 && (form[0] == lower || form[0] == lower - 'a' + 'A');
}

// The letter joins the noun before it as a literal part of every rendering.
int JoinToNoun(TranslationContext &context, int i) {
    Term *noun = At(context, i - 1);
    const std::string letter(At(context, i)->baseForm.data());
    KeepReadingN(context, static_cast<std::int16_t>(i - 1));
    noun->AddPartToAllVariants(feframework::kLiteralParadigm, 0, letter.c_str(), 1);
    if (context.positionMap != nullptr && noun->spanId >= 0 && At(context, i)->spanId >= 0)
        context.positionMap->AbsorbSpanAfter(noun->spanId, At(context, i)->spanId);
    context.lexColl->RemoveTerm(static_cast<std::int16_t>(i));
    return 1;
}

// Whether a verb follows "I" as its subject would have it: over adverbs and unknown words, a
// verb form, or a verb that is no third person singular.
bool SubjectOfAVerb(const TranslationContext &context, int i) {
    for (int j = i + 1; j <= Count(context); ++j) {
        const char *code = At(context, j)->codes.data();
        if (CodeHasReadingV(code) != 0 || code[0] == 'z') {
            if (IsVerbFormCode(code) != 0 || code[3] != '8')
                return true;
            continue;
        }
        if (CodeHasReadingD(code) != 0 || (code[0] == '0' && code[1] == '0'))
            continue;
        break;
    }
    return false;
}

} // namespace

int AttachLetterAfterNoun(TranslationContext &context, int i) {
    const Term *letter = At(context, i);
    const Term *before = At(context, i - 1);
    if (letter == nullptr || before == nullptr || CodeHasReadingN(before->codes.data()) == 0 ||
        CodeHasReadingV(before->codes.data()) != 0)
        return 0;
    if (IsLetter(letter, 'i')) {
        if (SubjectOfAVerb(context, i))
            return 0;
        if (TakesLetter(context, i - 1))
            return JoinToNoun(context, i);
        // A Roman numeral: a literal item of the letter with the code of a number.
        const char quoted = letter->codes[kCodeQuoted];
        const char mark = letter->codes[kCodeCapitalMark];
        ResetLookupRecord(context, letter->baseForm.data());
        feframework::LookupRecord record = context.dictionary.wordRecord;
        std::memcpy(record.Codes, "h00r0     ", 10);
        record.Codes[kCodeQuoted] = quoted;
        record.Codes[kCodeCapitalMark] = mark;
        // The record carries the letter's own case mark, not the scan's of the last token.
        const std::int16_t saved = context.itemCount;
        const char scanMark = context.lexical.capitalMark;
        context.itemCount = static_cast<std::int16_t>(i);
        context.lexical.capitalMark = ' ';
        ReplaceItemFromRecord(context, record, 'h');
        context.itemCount = saved;
        context.lexical.capitalMark = scanMark;
        return 0;
    }
    if (IsLetter(letter, 'a')) {
        if (i < Count(context) && MatchNounGroup(context, kGroupEnd, 2, i) != 0)
            return 0;
        if (TakesLetter(context, i - 1))
            return JoinToNoun(context, i);
    }
    return 0;
}

} // namespace efxlat
