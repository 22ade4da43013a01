#include "lexical/claim_tests.h"

#include "frame/reading_selection.h"
#include "lexical/lexical_services.h"

#include <cstring>
#include <string>

namespace efxlat {

namespace {

// Names of this many characters or more are not joined.
constexpr std::size_t kLongestName = feframework::kLookupTextLength - 1;

int Count(const TranslationContext &context) {
    return context.lexColl == nullptr ? 0 : context.lexColl->GetCount();
}

Term *At(const TranslationContext &context, int i) {
    if (i < 1 || i > Count(context))
        return nullptr;
    return TermAt(context, static_cast<std::int16_t>(i));
}

bool Capitalised(const Term *term) {
    return term != nullptr &&
           (term->codes[kCodeCapitalMark] == 'C' || term->codes[kCodeCapitalMark] == 'L');
}

std::string BaseForm(const Term *term) {
    return std::string(term->baseForm.data(),
                       strnlen(term->baseForm.data(), term->baseForm.size()));
}

// The text as a literal item at position i, its source ending where the given item's does.
void PutLiteral(TranslationContext &context, const std::string &text, int i, const Term *end) {
    ResetLookupRecord(context, text.c_str());
    AddTermFromLookupAt(context, context.dictionary.wordRecord, static_cast<std::int16_t>(i),
                        end->SourcePosition());
}

} // namespace

int KeepNameAfterNamingVerb(TranslationContext &context) {
    const int c = context.itemCount;
    const Term *verb = At(context, c);
    if (verb == nullptr || std::strchr("vyug", verb->codes[0]) == nullptr || verb->codes[0] == 0 ||
        verb->codes[2] != 'w')
        return 0;
    const Term *next = At(context, c + 1);
    if (Capitalised(next)) {
        const std::string name = BaseForm(next);
        KeepReadingV(context, static_cast<std::int16_t>(c));
        PutLiteral(context, name, c + 1, next);
    } else {
        const Term *closing = At(context, c + 3);
        const Term *word = At(context, c + 2);
        if (next == nullptr || closing == nullptr || next->codes[0] != '"' ||
            closing->codes[0] != '"' || !Capitalised(word))
            return 0;
        const std::string name = "\"" + BaseForm(word);
        if (name.size() >= kLongestName)
            return 0;
        KeepReadingV(context, static_cast<std::int16_t>(c));
        PutLiteral(context, name, c + 1, word);
        At(context, c + 1)->codes[kCodeQuoted] = '"';
        context.lexColl->RemoveTerm(static_cast<std::int16_t>(c + 2));
        context.lexColl->RemoveTerm(static_cast<std::int16_t>(c + 2));
    }
    ++context.itemCount;
    return 1;
}

int AttachNumberToNoun(TranslationContext &context) {
    const int c = context.itemCount;
    const Term *word = At(context, c);
    if (c < 2 || word == nullptr)
        return 0;
    std::string t = BaseForm(word);
    const std::size_t n = t.size();
    const bool label =
        word->tokenKind == 'H' || (word->tokenKind == 'W' && n == 1) ||
        (word->tokenKind == 'W' && n == 2 && word->codes[0] == '0' && word->codes[1] == '0') ||
        (n == 2 && IsAmpOrHash(context, static_cast<unsigned char>(t[0])) != 0 && t[1] >= '1' &&
         t[1] <= '9');
    if (!label || ReadingFeatureN2(context, static_cast<std::int16_t>(c - 1)) != 'd')
        return 0;
    // "a" is the article, never a label; it is refused before anything is changed.
    if (t == "a")
        return 0;
    const Term *after = At(context, c + 1);
    const bool colon = after != nullptr && after->codes[0] == ':';
    if (colon)
        t += ":";
    if (!t.empty() && (t[0] == '&' || t[0] == '#'))
        t.erase(0, 1);
    KeepReadingN(context, static_cast<std::int16_t>(c - 1));
    At(context, c - 1)->AddPartToAllVariants(feframework::kLiteralParadigm, 0, t, 1);
    if (colon)
        context.lexColl->RemoveTerm(static_cast<std::int16_t>(c + 1));
    context.lexColl->RemoveTerm(static_cast<std::int16_t>(c));
    --context.itemCount;
    return 1;
}

int RunEarlyItemTests(TranslationContext &context) {
    return KeepNameAfterNamingVerb(context) != 0 || AttachNumberToNoun(context) != 0 ? 1 : 0;
}

} // namespace efxlat
