#include "single_letter_tokens.h"

#include "fe_context.h"
#include "phrase_retry.h"
#include "reading_edits.h"
#include "readings.h"
#include "token_case.h"
#include "tokens.h"

#include "alphakit/alphakit.h"
#include "vocab32/text_routines.h"

#include <cstring>

namespace fexlat {

namespace {

using edits::Bounds;
using edits::ParadigmBounds;
using feframework::LexicalWork;
using feframework::Term;

constexpr std::uint32_t kFrench = vocab32::kFrenchTextLanguage;
constexpr int kTokenLimit = 40;
// Noun feature 2 of a noun that takes a capital vowel as its own ("vitamine A").
constexpr unsigned char kLetterNoun = 0xAF;
constexpr char kKindLetter = 'L';

bool Upper(unsigned char c) {
    return c != 0 && IsOemUpper(kFrench, c) != 0;
}

bool Digit(unsigned char c) {
    return c >= '0' && c <= '9';
}

// The token text (and the source text of the next Term) set to the first n characters
// of the sentence from p.
void SetTokenText(TranslationContext &context, int p, int n) {
    LexicalWork &work = context.lexical;
    const unsigned char *d = context.sentenceText.get();
    char text[kTokenLimit + 1] = {};
    std::memcpy(text, d + p, static_cast<std::size_t>(n));
    vocab32::CopyStringMax(text, work.wordText.data(), kTokenLimit);
    vocab32::CopyStringMax(text, work.baseForm.data(), kTokenLimit);
}

// 1 when the key is in the dictionary and the phrase retry settles it there.
bool DictionaryTakes(TranslationContext &context, const char *key) {
    LexicalWork &work = context.lexical;
    std::int16_t dictIndex = 0;
    LookupWord(context, key, context.lookup.lookupRecord, context.lookup.extendedRecord,
               &work.phraseLength, &work.lookupAnswer, &dictIndex, &work.phraseDictIndex, 0);
    return work.lookupAnswer != 0 && RetryPhraseLookup(context, key) != 0;
}

// The previous item takes the capital vowel: 1 when it did.
bool JoinToLetterNoun(TranslationContext &context, unsigned char x) {
    const std::int16_t current = context.itemCount;
    const auto previous = static_cast<std::int16_t>(current - 1);
    if (!Upper(x) || IsVowelAscii(context, x) == 0 || std::strchr("AEIO", x) == nullptr ||
        current <= 1 || context.lexColl == nullptr || previous > context.lexColl->GetCount())
        return false;
    Term *before = context.lexColl->TermAt(previous);
    if (before == nullptr || ReadingFeatureN2(context, previous) != kLetterNoun ||
        before->codes[29] == 'C')
        return false;
    const Bounds b = ParadigmBounds();
    before->DropVariantsByParadigm(b.adj, b.verbEnd);
    std::int16_t parts = 0;
    feframework::KeepFirstVariant(*context.lexColl, previous, parts);
    const char letter[2] = {static_cast<char>(x), 0};
    before->AddPartToAllVariants(feframework::kLiteralParadigm, 0, letter, 1);
    before->sourcePos = static_cast<std::int16_t>(before->sourcePos + 2);
    if (current <= context.lexColl->GetCount())
        context.lexColl->RemoveTerm(current);
    context.itemCount = previous;
    return true;
}

} // namespace

std::int16_t HandleSingleLetterToken(TranslationContext &context, std::int16_t tokenLength) {
    if (tokenLength != 1 || context.sentenceText == nullptr || context.lexColl == nullptr)
        return 0;
    LexicalWork &work = context.lexical;
    const unsigned char *d = context.sentenceText.get();
    const int length = context.chunk.sentenceLength;
    const int p = work.sentencePos;
    if (p < 0 || p >= length || length >= feframework::kSentenceBufferSize)
        return 0;
    // The characters around the token; none outside the sentence.
    const auto at = [&](int k) {
        const int q = p + k;
        return q >= 0 && q < length ? d[q] : static_cast<unsigned char>(0);
    };
    const unsigned char x = d[p];
    const auto literal = [&] { AddLiteralTerm(context, work.wordText.data()); };

    bool taken = false;
    if (at(1) == '>' || at(1) == ')') {
        // A list marker: "a)", "b>"; inside quotes the letter stays alone.
        if (context.token.openQuote == 0) {
            SetTokenText(context, p, 2);
            context.token.tokenClassCode = 9;
            work.sentencePos = static_cast<std::int16_t>(p + 2);
        }
        literal();
        taken = true;
    } else if (context.token.openQuote != 0 && at(1) == '"' && p > 2 && at(-3) == '"') {
        literal();
        taken = true;
    } else if (JoinToLetterNoun(context, x)) {
        taken = true;
    } else if (Upper(x) && at(1) == '.' && !Digit(at(3))) {
        // An initial, unless the dictionary knows the letter (with or without its dot).
        const char alone[2] = {static_cast<char>(x), 0};
        const char dotted[4] = {static_cast<char>(x), ' ', '.', 0};
        if (DictionaryTakes(context, alone) || DictionaryTakes(context, dotted))
            return 0;
        if (p + 2 < length && !Upper(at(3))) {
            SetTokenText(context, p, 2);
            work.capitalMark = 'L';
            literal();
            work.sentencePos = static_cast<std::int16_t>(p + 2);
            taken = true;
        }
    }
    if (!taken && Upper(x) && context.itemCount >= 3 &&
        context.itemCount - 1 <= context.lexColl->GetCount()) {
        // A lone capital after a word in small letters.
        const Term *before =
            context.lexColl->TermAt(static_cast<std::int16_t>(context.itemCount - 1));
        if (before != nullptr && before->tokenKind == kKindWord && before->codes[29] != 'C' &&
            before->codes[29] != 'L' && !Upper(static_cast<unsigned char>(before->baseForm[0]))) {
            literal();
            taken = true;
        }
    }
    if (!taken) {
        // A letter formula: capital, operator, blank, capital, blank.
        if (!(Upper(x) && p + 4 < length && std::strchr("+-*/", at(1)) != nullptr && at(1) != 0 &&
              at(2) == ' ' && Upper(at(3)) && at(4) == ' '))
            return 0;
        SetTokenText(context, p, 4);
        literal();
        work.sentencePos = static_cast<std::int16_t>(p + 4);
    }
    Term *item = context.lexColl->TermAt(context.itemCount);
    if (item != nullptr)
        item->tokenKind = kKindLetter;
    return 1;
}

} // namespace fexlat
