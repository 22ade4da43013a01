#include "de_splits.h"

#include "fe_context.h"
#include "items.h"
#include "lookup.h"
#include "terms.h"

#include "vocab32/text_routines.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace fexlat::presyntax {

namespace {

// The characters from `from` to `to` (the end of the text for -1), cut to the buffer.
void CopyRange(const char *text, int from, int to, char *out) {
    const int n = static_cast<int>(std::strlen(text));
    if (to < 0 || to > n)
        to = n;
    int length = from < to ? to - from : 0;
    if (length > kSplitTextLength)
        length = kSplitTextLength;
    if (length > 0)
        std::memcpy(out, text + from, static_cast<std::size_t>(length));
    out[length] = 0;
}

const char *SourceOf(TranslationContext &context, std::int16_t a) {
    const Term *term = ItemAt(context, a);
    return term == nullptr ? "" : SourceText(*term);
}

} // namespace

std::int16_t SplitAtDe(TranslationContext &context, std::int16_t a, char *head, char *article,
                       char *rest) {
    head[0] = 0;
    article[0] = 0;
    rest[0] = 0;
    const char *s = SourceOf(context, a);
    const int n = static_cast<int>(std::strlen(s));
    const auto at = [&](int k) { return k >= 0 && k < n ? s[k] : '\0'; };
    for (int i = 1; i + 5 < n; ++i) {
        if (s[i] != ' ' || s[i + 1] != 'd')
            continue;
        const char *chosen = "";
        int from = 0;
        if (at(i + 2) == 'e' && at(i + 3) == ' ') {
            if (at(i + 4) == 'l' && at(i + 5) == 'a' && at(i + 6) == ' ' && i + 6 < n) {
                chosen = "la";
                from = i + 7;
                if (at(from) == 'l' && at(from + 1) == '\'') {
                    chosen = "l'";
                    from += 2;
                }
            } else if (at(i + 4) == 'l' && at(i + 5) == '\'') {
                chosen = "l'";
                from = i + 6;
            } else {
                from = i + 4;
            }
        } else if (at(i + 2) == 'u' && at(i + 3) == ' ') {
            chosen = "le";
            from = i + 4;
        } else if (at(i + 2) == 'e' && at(i + 3) == 's' && at(i + 4) == ' ') {
            chosen = "les";
            from = i + 5;
        } else if (at(i + 2) == '\'') {
            from = i + 3;
        } else {
            return 0;
        }
        CopyRange(s, 0, i, head);
        vocab32::CopyStringMax(chosen, article, kSplitTextLength);
        CopyRange(s, from, -1, rest);
        return 1;
    }
    return 0;
}

std::int16_t SplitAtDeSimple(TranslationContext &context, std::int16_t a, char *head, char *rest) {
    head[0] = 0;
    rest[0] = 0;
    const char *s = SourceOf(context, a);
    const int n = static_cast<int>(std::strlen(s));
    for (int i = 1; i + 5 < n; ++i) {
        if (std::strncmp(s + i, " de ", 4) != 0)
            continue;
        CopyRange(s, 0, i, head);
        CopyRange(s, i + 4, -1, rest);
        return 1;
    }
    return 0;
}

std::int16_t RelookupJoined(TranslationContext &context, std::int16_t a, std::int16_t b) {
    const Term *first = ItemAt(context, a);
    const Term *second = ItemAt(context, b);
    if (first == nullptr || second == nullptr || a == b)
        return 0;
    const char *base = first->text.data();
    const char *blank = std::strchr(base, ' ');
    if (blank == nullptr)
        return 0;
    char key[kLookupKeyLength + 1] = {};
    const auto head = std::min<std::size_t>(static_cast<std::size_t>(blank - base) + 1,
                                            static_cast<std::size_t>(kLookupKeyLength));
    std::memcpy(key, base, head);
    std::strncat(key, second->text.data(), kLookupKeyLength - std::strlen(key));

    LookupState &lookup = context.lookup;
    std::int16_t phraseLength = 0;
    std::int16_t found = 0;
    std::int16_t dictIndex = 0;
    std::int16_t phraseDictIndex = 0;
    LookupWord(context, key, lookup.lookupRecord, lookup.extendedRecord, &phraseLength, &found,
               &dictIndex, &phraseDictIndex, 0);
    if (found == 0 || phraseLength == 0)
        return 0;

    std::unique_ptr<Term> copy(new (std::nothrow) Term(*second));
    if (copy == nullptr || context.lexColl->InsertAt(b, copy.get()) == 0)
        return 0;
    copy.release();
    const auto joined = static_cast<std::int16_t>(b + 1);
    if (AddTermFromLookupPair(context, lookup.lookupRecord, lookup.extendedRecord, joined) == 0) {
        context.lexColl->RemoveTerm(joined);
        return 0;
    }
    Term *phrase = ItemAt(context, joined);
    vocab32::CopyStringMax(key, phrase->baseForm.data(), kSplitTextLength);
    phrase->sourcePos = ItemAt(context, b)->sourcePos;
    if (std::memcmp(phrase->codes.data(), ItemAt(context, a)->codes.data(), 10) != 0) {
        context.lexColl->RemoveTerm(joined);
        return 0;
    }
    context.lexColl->RemoveTerm(b);
    return 1;
}

TranslationContext &ReturnContext(TranslationContext &context) {
    return context;
}

} // namespace fexlat::presyntax
