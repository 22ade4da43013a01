// The early item tests (see the header).
#include "early_item_tests.h"

#include "char_class_table.h"
#include "fe_context.h"
#include "items.h"
#include "keep_readings.h"
#include "lookup.h"
#include "readings.h"
#include "terms.h"
#include "token_case.h"

#include "platform/oem_literal.h"
#include "vocab32/text_routines.h"

#include <cstring>

namespace fexlat {

using presyntax::CodeAt;
using presyntax::Count;
using presyntax::InSet;
using presyntax::ItemAt;
using presyntax::Term;

namespace {

using P = std::int16_t;

// «à» as engine text.
constexpr auto kA = platform::oem850("à");

// Literal names keep at most this much of the word.
constexpr int kNameLength = feframework::kWordTextLength;

// The capital mark is read from code 30; 'C' and 'L' both count as capitalised, and other values
// do not.
bool Capitalised(const TranslationContext &context, P p) {
    const unsigned char mark = CodeAt(context, p, 30);
    return mark == 'C' || mark == 'L';
}

// Term p replaced by the literal Term of the text at source position s.
void ReplaceByLiteral(TranslationContext &context, P p, const char *text, std::int16_t s) {
    // ResetLookupRecord prepares the shared lookup record from the text and the next call builds
    // the Term from that record, so the two calls keep this order.
    ResetLookupRecord(context, text);
    AddTermFromLookupAt(context, context.lookup.lookupRecord, p, s);
}

} // namespace

// The item must have code 1 among v, y, u, g and code 3 'w'. It is then followed either by the
// name itself or by a quote, the name and a second quote. With neither, nothing is changed and the
// answer is 0.
int KeepNameAfterNamingVerb(TranslationContext &context) {
    const P i = context.itemCount;
    if (ItemAt(context, i) == nullptr || !InSet("vyug", CodeAt(context, i, 1)) ||
        CodeAt(context, i, 3) != 'w')
        return 0;
    const auto next = static_cast<P>(i + 1);
    if (ItemAt(context, next) != nullptr && Capitalised(context, next)) {
        KeepReadingV(context, i);
        // The text and source position are taken from the old Term before ReplaceByLiteral puts a
        // new one in its place; the reference must not be used after that call.
        const Term &name = *ItemAt(context, next);
        char text[kNameLength + 1] = {};
        vocab32::CopyStringMax(name.baseForm.data(), text, kNameLength);
        ReplaceByLiteral(context, next, text, name.sourcePos);
    } else if (ItemAt(context, static_cast<P>(i + 3)) != nullptr &&
               CodeAt(context, next, 1) == '"' &&
               CodeAt(context, static_cast<P>(i + 3), 1) == '"' &&
               Capitalised(context, static_cast<P>(i + 2))) {
        KeepReadingV(context, i);
        const Term &name = *ItemAt(context, static_cast<P>(i + 2));
        // The opening quote is already in the buffer, so the name is copied from text + 1: Paris
        // gives "Paris with the quote in front. The buffer's two extra places hold the quote and
        // the terminator.
        char text[kNameLength + 2] = "\"";
        vocab32::CopyStringMax(name.baseForm.data(), text + 1, kNameLength);
        const std::int16_t source = name.sourcePos;
        ReplaceByLiteral(context, next, text, source);
        presyntax::SetCodeAt(context, next, 29, '"');
        // The literal now stands at the opening quote's place. The higher position goes first,
        // because removing i + 2 would move the closing quote down to it.
        context.lexColl->RemoveTerm(static_cast<P>(i + 3));
        context.lexColl->RemoveTerm(static_cast<P>(i + 2));
    } else {
        return 0;
    }
    // In both cases the name is now the single item after the verb, so one step puts itemCount on
    // it.
    ++context.itemCount;
    return 1;
}

// A claimed item becomes a last part of the noun before it: with "page" at 4 and "12" at 5, item 4
// gets the part "12", item 5 is removed and itemCount goes back to 4.
int AttachNumberToNoun(TranslationContext &context) {
    const P i = context.itemCount;
    const Term *term = ItemAt(context, i);
    if (i <= 1 || term == nullptr || ItemAt(context, static_cast<P>(i - 1)) == nullptr)
        return 0;
    // Every item passes here: the cheap tests come before the copy of the text.
    const char *base = term->baseForm.data();
    const std::size_t n = strnlen(base, kNameLength);
    const bool shortWord = term->tokenKind == 'W' &&
                           (n == 1 || (n == 2 && term->codes[0] == '0' && term->codes[1] == '0'));
    const auto second = static_cast<unsigned char>(base[1]);
    // A code is a sign accepted by IsAmpOrHash and one digit other than 0, so "#5" can pass and
    // "#0" cannot. The second character counts only when the length is 2.
    const bool code = n == 2 && IsAmpOrHash(context, static_cast<unsigned char>(base[0])) != 0 &&
                      (kCharClassTable[second] & kClassDigit) != 0 && second != '0';
    if (term->tokenKind != 'H' && !shortWord && !code)
        return 0;
    if (ReadingFeatureN2(context, static_cast<P>(i - 1)) != ' ')
        return 0;
    char text[kNameLength + 2] = {};
    vocab32::CopyStringMax(base, text, kNameLength);
    if (ItemAt(context, static_cast<P>(i + 1)) != nullptr &&
        CodeAt(context, static_cast<P>(i + 1), 1) == ':') {
        // A following colon joins the label, "B" becoming "B:". The text then no longer equals a
        // bare one-letter word, so the refusal below is never reached after the colon's item has
        // been removed.
        std::strcat(text, ":");
        context.lexColl->RemoveTerm(static_cast<P>(i + 1));
    }
    // The one-letter words of French are words, not labels: "a" (has), «à» and «y» after a noun
    // ("maison à Paris") stay items of their own.
    if (std::strcmp(text, "a") == 0 || std::strcmp(text, kA.data()) == 0 ||
        std::strcmp(text, "y") == 0)
        return 0;
    if (IsAmpOrHash(context, static_cast<unsigned char>(text[0])) != 0) {
        // Moving strlen(text) bytes from the second character takes the terminator along: "#5"
        // moves two bytes and leaves "5".
        std::memmove(text, text + 1, std::strlen(text));
        context.token.specialTokenCode = 4;
    }
    const auto noun = static_cast<P>(i - 1);
    KeepReadingN(context, noun);
    ItemAt(context, noun)->AddPartToAllVariants(feframework::kLiteralParadigm, 0, text, 1);
    context.lexColl->RemoveTerm(i);
    --context.itemCount;
    return 1;
}

int ReturnZeroTest() {
    return 0;
}

int KeepNameAfterBareNoun(TranslationContext &context) {
    const P i = context.itemCount;
    const auto next = static_cast<P>(i + 1);
    if (ItemAt(context, i) == nullptr || ItemAt(context, next) == nullptr ||
        ReadingFeatureN2(context, i) != ' ' || !Capitalised(context, next))
        return 0;
    const unsigned char c0 = CodeAt(context, next, 1);
    const unsigned char c1 = CodeAt(context, next, 2);
    if (InSet("mpcj=", c0) || c0 == 0xAF || (c0 == '0' && (c1 == 'q' || c1 == 't' || c1 == 'l')))
        return 0;
    const Term &name = *ItemAt(context, next);
    // The new Term does not keep the old one's mark by itself, so codes[29] is saved here and
    // written back after the replacement.
    const char capital = name.codes[29];
    char text[kNameLength + 1] = {};
    vocab32::CopyStringMax(name.baseForm.data(), text, kNameLength);
    ReplaceByLiteral(context, next, text, name.sourcePos);
    ItemAt(context, next)->codes[29] = capital;
    ++context.itemCount;
    return 1;
}

} // namespace fexlat
