// The function-word handler's frame and the operations its chains share.
#include "wordclass/function_word_ops.h"

#include "rule_counter.h"
#include "wordclass/handlers.h"
#include "wordclass/item_tests.h"

#include "code_positions.h"
#include "platform/oem_literal.h"

#include <cstring>

namespace erxlat {

namespace {

// Picks the rule chain for a function word by the kind byte in its code, runs it and commits the
// result, and supplies the code, form and paradigm edits that such chains share.
// HandleFunctionWord builds one view over the sentence items, and the chain reached through it
// rewrites those items in place. The Recode functions change an item's class codes and narrow its
// translation variants to match. A chain returns nothing: its outcome lies in the items, the walk
// position and the committed flag.
constexpr auto kMany = platform::oem866("мног");
constexpr auto kSeveral = platform::oem866("нескольк");

constexpr auto kQuantifiedNoun = platform::oem866("byш");

} // namespace

void SetClassCodes(TranslationContext &context, int item, unsigned char classLetter,
                   unsigned char kind) {
    SetCodeAt(context, item, kCodeClass, classLetter);
    SetCodeAt(context, item, kCodeFeature, kind);
}

// A ten-character literal such as "p00100k000" fills positions 0 to 9 without a NUL, so the code
// runs on into what position 10 held. Old values at positions 0 to 9 must be read before the call.
void SetCodePrefix(TranslationContext &context, int item, const char *literal) {
    SentenceItem *it = WritableItem(context, item);
    if (it == nullptr)
        return;
    const std::size_t length = std::strlen(literal);
    std::memcpy(it->code, literal, length < 10 ? length + 1 : 10);
}

void SetCodeTail(TranslationContext &context, int item, unsigned char c28, unsigned char c29) {
    SetCodeAt(context, item, kCodeQuote, c28);
    SetCodeAt(context, item, kCodeCaseMark, c29);
}

void SetFirstParadigm(TranslationContext &context, int item, std::int16_t paradigm) {
    if (SentenceItem *it = WritableItem(context, item))
        it->paradigms[0] = paradigm;
}

void SetFirstForm(TranslationContext &context, int item, std::int16_t form) {
    if (SentenceItem *it = WritableItem(context, item))
        it->forms[0] = form;
}

std::int16_t FirstParadigm(const TranslationContext &context, int item) {
    return ReadItem(context, item).paradigms[0];
}

std::int16_t FirstForm(const TranslationContext &context, int item) {
    return ReadItem(context, item).forms[0];
}

// Returns 0 with nothing changed unless a fitting noun follows. Class 'h' with paradigm 209, as
// set here, is what the third row of kEFRules looks for.
int RecodeAsQuantifier(TranslationContext &context, int w) {
    if (CodeAt(context, w + 1, kCodeClass) != 'n' ||
        !In(CodeAt(context, w + 1, 5), kQuantifiedNoun.data()))
        return 0;
    // Position 4 chooses the word, so it has to be read before '5' is written over it below.
    SetItemTranslation(context, w, 209, 1,
                       CodeAt(context, w, 4) == 'q' ? kMany.data() : kSeveral.data());
    SetCodeAt(context, w, kCodeClass, 'h');
    SetCodeAt(context, w, 4, '5');
    if (CodeAt(context, w - 1, kCodeClass) == 'a')
        SetCodeAt(context, w - 1, kCodeClass, 's');
    return 1;
}

void RecodeAsNoun(TranslationContext &context, int item) {
    SetClassCodes(context, item, 'n', '0');
    SelectVariantsByParadigm(context, item, 0, 300, '1');
    const std::int16_t before = context.clause.sequenceLength;
    HandleNounItem(context, item, context.clause.lastVerbItem);
    // The handler's own commit goes again; the common end commits the item.
    // A full sequence took no entry, so there is none to take back.
    if (context.clause.sequenceLength > before)
        --context.clause.sequenceLength;
}

void RecodeAsAdjective(TranslationContext &context, int item) {
    SetClassCodes(context, item, 'a', '0');
    SetCodeAt(context, item, 5, CodeAt(context, item, 11));
    SetCodeAt(context, item, 6, CodeAt(context, item, 12));
    SelectVariantsByParadigm(context, item, 0, 300, ' ');
}

// Mode 'v' gives class 'a' whatever follows; any other mode gives 's' before an item of class 'h'
// and 'a' elsewhere.
void RecodeAsAdjectiveOrDeterminer(TranslationContext &context, int item, char mode) {
    const unsigned char c =
        mode == 'v' ? 'a' : (CodeAt(context, item + 1, kCodeClass) == 'h' ? 's' : 'a');
    SetClassCodes(context, item, c, '0');
    SelectVariantsByParadigm(context, item, 300, 400, '1');
}

void RecodeAsAdverb(TranslationContext &context, int item) {
    SetCodeAt(context, item, kCodeClass, 'd');
    SelectVariantsByParadigm(context, item, 31000, 32004, '1');
    SelectVariantsByParadigm(context, item, 300, 400, ' ');
}

int IsVerbRB(const TranslationContext &context, int item) {
    return In(CodeAt(context, item, kCodeClass), "vi") && In(CodeAt(context, item, 13), "rb") ? 1
                                                                                              : 0;
}

void HandleFunctionWord(TranslationContext &context, std::int16_t &i, int clauseStart,
                        char &resolvedClass, std::int16_t &coordinatedWordItem) {
    FunctionWordView v{{context, i, clauseStart}, &i, &resolvedClass, &coordinatedWordItem};
    // Saved before the chain runs, since a chain may overwrite both positions.
    v.entry28 = v.X(kCodeQuote);
    v.entry29 = v.X(kCodeCaseMark);
    struct Kind {
        unsigned char kind;
        void (*run)(FunctionWordView &);
    };
    // Cyrillic kinds are single code page 866 bytes, which the function names spell in hex: "и" is
    // 0xA8, "я" 0xEF, "б" 0xA1.
    static constexpr Kind kKinds[] = {
        {platform::oem866("и")[0], &RunKindA8},
        {platform::oem866("я")[0], &RunKindEF},
        {'r', &RunKindR},
        {'s', &RunKindS},
        {'t', &RunKindT},
        {'q', &RunKindQ},
        {'c', &RunKindC},
        {'l', &RunKindL},
        {'p', &RunKindP},
        {'9', &RunKind9},
        {platform::oem866("б")[0], &RunKindA1},
        {'2', &RunKind2},
        {'8', &RunKind8},
        {'0', &RunKind0},
    };
    // The kind is read once, so a chain that writes another kind into the word does not start a
    // second chain. A kind without a row is still counted and committed.
    const unsigned char kind = v.X(kCodeFeature);
    CountRule(RuleFamily::kFunctionWord, kind);
    for (const Kind &k : kKinds) {
        if (k.kind == kind) {
            k.run(v);
            break;
        }
    }
    if (v.committed)
        return;
    // Uses i as the chain left it: if the chain committed items 5 and 6 itself and moved the walk
    // to 7, item 7 is committed here.
    CommitItem(context, ReadItem(context, i).code, i, i);
}

} // namespace erxlat
