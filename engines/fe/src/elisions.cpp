// The apostrophe cases of the compound splitter: "d'" in front of a hyphenated compound, the
// English possessive "'s", and the elided first word ("l'homme", "qu'il"), which shortens the
// token to its elided word and gives the rest back to the sentence.
#include "compounds.h"

#include "fe_context.h"
#include "phrase_retry.h"
#include "terms.h"

#include <algorithm>
#include <cstring>

namespace fexlat {

namespace {

using feframework::LexicalWork;
using feframework::Term;

// Looks the text up alone into record (through lookupRecord); true when accepted.
bool LookupPart(TranslationContext &context, const char *text, LookupRecord &record) {
    if (text[0] == 0)
        return false;
    const bool found = compound::LookupAlone(context, text);
    if (found)
        record = context.lookup.lookupRecord;
    return found;
}

} // namespace

int SplitDeBeforeCompound(TranslationContext &context, CompoundWork &work) {
    LexicalWork &lex = context.lexical;
    const char *word = lex.wordText.data();
    compound::Copy40(word + 2, work.p1);
    if (LookupPart(context, work.p1, work.r1))
        return -1;
    // "d'" with the first part, and the second part behind the first hyphen.
    const std::int16_t h = work.hyphenPos;
    if (h < 1 || h > work.length)
        return -1;
    std::memcpy(work.p1, word, static_cast<std::size_t>(h - 1));
    work.p1[h - 1] = 0;
    compound::Copy40(word + h, work.p2);
    work.found1 = LookupPart(context, work.p1, work.r1);
    work.found2 = false;
    if (work.p2[0] != 0 && compound::PhraseLookup(context, work, work.p2)) {
        work.r2 = context.lookup.lookupRecord;
        work.found2 = true;
    }
    if (work.found1 && work.found2)
        return JoinByClass(context, work);
    return -1;
}

int SplitPossessive(TranslationContext &context, CompoundWork &work) {
    LexicalWork &lex = context.lexical;
    char *word = lex.wordText.data();
    char *base = lex.baseForm.data();
    const std::int16_t a = work.apostrophePos;
    if (a < work.length - 1) {
        std::memmove(word, word + a, std::strlen(word + a) + 1);
        if (static_cast<std::size_t>(a) <= std::strlen(base))
            std::memmove(base, base + a, std::strlen(base + a) + 1);
    }
    const std::size_t n = std::strlen(word);
    if (n > 0)
        word[n - 1] = 0;
    const std::size_t kept = std::strlen(word) > 0 ? std::strlen(word) - 1 : 0;
    if (kept < std::strlen(base))
        base[kept] = 0;
    // The word's item behind the token's place, then "de" in that place.
    ResetLookupRecord(context, base);
    AddTermFromLookup(context, context.lookup.lookupRecord,
                      static_cast<std::int16_t>(context.itemCount + 1));
    LookupWord(context, "de", context.lookup.lookupRecord, context.lookup.extendedRecord,
               &lex.phraseLength, &lex.lookupAnswer, &lex.dictIndex, &lex.phraseDictIndex, 0);
    AddTermFromLookup(context, context.lookup.lookupRecord, context.itemCount);
    ++context.itemCount;
    Term *term = compound::TermAt(context, context.itemCount);
    if (term == nullptr)
        return kSplit;
    term->codes[0] = 'n';
    term->codes[3] = 'z';
    const std::int16_t nounBase = compound::NounBase();
    if (compound::IsUpperChar(static_cast<unsigned char>(base[0]))) {
        term->codes[8] = 'n';
        term->SetSingleVariant(static_cast<std::int16_t>(nounBase + 21), 1, base);
    } else {
        term->codes[8] = 'l';
        term->codes[14] = 'U';
        term->SetSingleVariant(static_cast<std::int16_t>(nounBase + 1), 1, base);
    }
    return kSplit;
}

int SplitElidedWord(TranslationContext &context, CompoundWork &work) {
    LexicalWork &lex = context.lexical;
    char *word = lex.wordText.data();
    char *base = lex.baseForm.data();
    const std::int16_t a = work.apostrophePos;
    // The apostrophe in the sentence: where it stands in the written token.
    const std::int16_t written = feframework::CharPos('\'', base);
    int at = written == 0 ? -1 : work.tokenStart + written - 1;
    if (at < 0 || at >= lex.sentencePos ||
        context.sentenceText[static_cast<std::size_t>(at)] != '\'') {
        // The token's first apostrophe, searched back from its end.
        at = -1;
        for (int p = std::min<int>(lex.sentencePos, context.chunk.sentenceLength) - 1;
             p >= std::max<int>(work.tokenStart, 0); --p)
            if (context.sentenceText[static_cast<std::size_t>(p)] == '\'')
                at = p;
    }
    word[a] = 0;
    if (written != 0)
        base[written] = 0;
    compound::Copy40(word, work.p1);
    if (at >= 0 && at < context.chunk.sentenceLength && at < lex.sentencePos &&
        context.sentenceText[static_cast<std::size_t>(at)] == '\'') {
        lex.sentencePos = static_cast<std::int16_t>(at);
        context.sentenceText[static_cast<std::size_t>(at)] = ' ';
    }
    if (compound::LookupAlone(context, work.p1))
        return RetryPhraseLookup(context, work.p1) != 0 ? kShortened : kNotSplit;
    // "l'" once more as "l".
    const std::size_t n = std::strlen(work.p1);
    if (n > 0 && work.p1[n - 1] == '\'')
        work.p1[n - 1] = 0;
    return compound::LookupAlone(context, work.p1) ? kShortened : kNotSplit;
}

} // namespace fexlat
