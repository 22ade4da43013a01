// The general compound: a hyphen token (or an apostrophe behind a hyphen) read as one word
// written without its separator, as a prefix and a word, or as two parts looked up one by one
// (through the host, as written, lower-cased and as inflected forms); what was found goes to
// the joins.
#include "compounds.h"

#include "fe_context.h"
#include "inflection.h"
#include "phrase_retry.h"
#include "prefix_stripping.h"
#include "terms.h"
#include "token_case.h"
#include "tokens.h"

#include "platform/oem_literal.h"
#include "tvframe/host_link.h"
#include "vocab32/text_routines.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace fexlat {

namespace {

using feframework::LexicalWork;
using feframework::Term;

constexpr int kTokenLimit = feframework::kWordTextLength;
// A pass ends in a result or in a retry; each retry clears the written-form flag or takes a
// shorter rest, so a token of 40 characters needs fewer passes than this.
constexpr int kMostPasses = 2 * kTokenLimit + 4;
// "-là"
constexpr auto kLaEnding = platform::oem850("-là");

// The host's own phrase at x and the text behind the token: its Term at itemCount.
bool HostPhraseMatch(TranslationContext &context, CompoundWork &work, const char *x) {
    LexicalWork &lex = context.lexical;
    if (context.host.callback == nullptr)
        return false;
    char following[kFollowingText + 2];
    compound::FollowingText(context, following);
    vocab32::CopyStringMax(x, work.key, kLookupKeyLength);
    std::strncat(work.key, following, kLookupKeyLength - std::strlen(work.key));
    lex.phraseLength = static_cast<std::int16_t>(std::strlen(following));
    const auto n = static_cast<std::uint8_t>(
        tvframe::HostTokenLength(context.host, work.key, kLookupKeyLength));
    if (n == 0)
        return false;
    if (n < std::strlen(work.key))
        work.key[n] = 0;
    tvframe::UnpackedEntry entry{};
    if (tvframe::HostLookupPhrase(context.host, work.key, entry) == 0)
        return false;
    LookupRecordFromHostEntry(entry, context.lookup.lookupRecord);
    // The Term takes the host's text as its written form; the token's own stays for the
    // joins.
    const auto written = lex.baseForm;
    compound::Copy40(work.key, lex.baseForm.data());
    AddTermFromHostMatch(context, n, context.lookup.lookupRecord);
    lex.baseForm = written;
    lex.phraseLength = 0;
    lex.sentencePos = static_cast<std::int16_t>(lex.sentencePos - n);
    return true;
}

bool Inflected(TranslationContext &context, const char *text) {
    if (text[0] == 0)
        return false;
    char copy[kTokenLimit + 1] = {};
    compound::Copy40(text, copy);
    return AnalyzeInflectedForm(context, copy, 0) != 0;
}

// W with its part behind the separator taken from wordText.
void TakeLowerTail(TranslationContext &context, CompoundWork &work, std::int16_t s) {
    const char *word = context.lexical.wordText.data();
    const std::int16_t ws = feframework::CharPos(static_cast<unsigned char>(work.separator), word);
    if (ws == 0)
        return;
    work.w[s] = 0;
    std::strncat(work.w, word + ws, kTokenLimit - std::strlen(work.w));
}

// A found inflected first part with the rest of the token may be a dictionary phrase: the
// base form, the separator, the second part and the text behind.
bool InflectedFirstWithRest(TranslationContext &context, CompoundWork &work) {
    LexicalWork &lex = context.lexical;
    const LookupRecord inflected = context.lookup.lookupRecord;
    char following[kFollowingText + 2];
    compound::FollowingText(context, following);
    std::size_t used = 0;
    for (const char *piece :
         {static_cast<const char *>(inflected.Text), static_cast<const char *>(work.separatorText),
          static_cast<const char *>(work.p2), static_cast<const char *>(following)}) {
        const std::size_t n = std::min(strnlen(piece, kLookupKeyLength), kLookupKeyLength - used);
        std::memcpy(work.key + used, piece, n);
        used += n;
    }
    work.key[used] = 0;
    lex.dictIndex = 0;
    LookupWord(context, work.key, work.r1, context.lookup.extendedRecord, &lex.phraseLength,
               &lex.lookupAnswer, &lex.dictIndex, &lex.phraseDictIndex, 0);
    if (lex.lookupAnswer == 1) {
        context.lookup.lookupRecord = work.r1;
        if (RetryPhraseLookup(context, work.key) != 0) {
            AddLookedUpTerm(context, context.lookup.lookupRecord, &context.itemCount);
            return true;
        }
    }
    context.lookup.lookupRecord = inflected;
    work.r1 = inflected;
    work.found1 = true;
    return false;
}

// The first part's base form, the separator and the second part as written, analysed as one
// inflected form («grands-pères» as a form of «grand-père»): found, it is the token's one item.
bool InflectedWholeFromBase(TranslationContext &context, CompoundWork &work, const char *base) {
    char whole[kTokenLimit + 1] = {};
    compound::Copy40(base, whole);
    std::strncat(whole, work.separatorText, kTokenLimit - std::strlen(whole));
    std::strncat(whole, work.p2, kTokenLimit - std::strlen(whole));
    if (!Inflected(context, whole))
        return false;
    AddLookedUpTerm(context, context.lookup.lookupRecord, &context.itemCount);
    return true;
}

// The inflected fallbacks when the first part is not an entry as written: the first part as an
// inflected form, with the rest of the token as a phrase and (when neither part was found) as
// one inflected form; then the second part as an inflected form. True when the token became one
// item; otherwise found1, found2, r1 and r2 say what was found.
bool InflectedFallbacks(TranslationContext &context, CompoundWork &work) {
    if (work.found1 || !Inflected(context, work.p1))
        return false;
    const bool neither = !work.found2;
    if (InflectedFirstWithRest(context, work))
        return true;
    if (!neither)
        return false;
    const LookupRecord first = work.r1;
    if (InflectedWholeFromBase(context, work, first.Text))
        return true;
    context.lookup.lookupRecord = first;
    if (Inflected(context, work.p2)) {
        const LookupRecord second = context.lookup.lookupRecord;
        if (InflectedWholeFromBase(context, work, first.Text))
            return true;
        // Both parts are inflected forms of entries: both are kept for the class join, so
        // that the second is not lost as a literal.
        work.r2 = second;
        work.found2 = true;
    }
    context.lookup.lookupRecord = first;
    return false;
}

void ResetToWritten(TranslationContext &context) {
    ResetLookupRecord(context, context.lexical.baseForm.data());
}

// A token that ends in "-là": the word and "là".
int TryLaEnding(TranslationContext &context, CompoundWork &work) {
    LexicalWork &lex = context.lexical;
    char lowered[kTokenLimit + 1] = {};
    compound::Copy40(lex.baseForm.data(), lowered);
    std::int16_t length = static_cast<std::int16_t>(std::strlen(lowered));
    std::int16_t answer = 0;
    char mark = ' ';
    NormalizeTokenCase(context, lowered, &length, &answer, &mark);
    const std::size_t n = std::strlen(lowered);
    if (n <= 3 || std::strcmp(lowered + n - 3, kLaEnding.data()) != 0)
        return -1;
    std::memcpy(work.p1, lowered, n - 3);
    work.p1[n - 3] = 0;
    compound::Copy40(kLaEnding.data() + 1, work.p2);
    work.found1 = compound::LookupAlone(context, work.p1);
    if (work.found1)
        work.r1 = context.lookup.lookupRecord;
    work.found2 = compound::PhraseLookup(context, work, work.p2);
    if (work.found2)
        work.r2 = context.lookup.lookupRecord;
    if (work.found1 && work.found2) {
        work.zMark = work.r1.Codes[0] == 'z';
        return JoinByClass(context, work);
    }
    // A first part of class "z" is no part; the inflected forms of the two parts are tried.
    if (work.found1 && work.r1.Codes[0] == 'z') {
        work.found1 = false;
        work.zMark = true;
    }
    if (InflectedFallbacks(context, work))
        return kSplit;
    if (work.found1 && !work.found2 && Inflected(context, work.p2)) {
        work.r2 = context.lookup.lookupRecord;
        work.found2 = true;
    }
    if (work.found1 && work.found2)
        return JoinByClass(context, work);
    if (work.writtenFirst) {
        compound::Copy40(lex.wordText.data(), work.w);
        work.writtenFirst = false;
    }
    work.found1 = false;
    work.found2 = false;
    return -1;
}

} // namespace

int SplitGeneralCompound(TranslationContext &context, CompoundWork &work) {
    LexicalWork &lex = context.lexical;
    char *word = lex.wordText.data();
    work.writtenFirst = std::strcmp(lex.baseForm.data(), word) != 0;
    compound::Copy40(work.writtenFirst ? lex.baseForm.data() : word, work.w);
    {
        char copy[kTokenLimit + 1] = {};
        compound::Copy40(word, copy);
        if (NextSpellingVariant(context, copy) != 0) {
            ResetToWritten(context);
            return kNotSplit;
        }
    }
    const int la = TryLaEnding(context, work);
    if (la >= 0)
        return la;
    work.found1 = false;
    work.found2 = false;
    const char sep = work.separator;
    for (int pass = 0; pass < kMostPasses; ++pass) {
        const std::int16_t s = feframework::CharPos(static_cast<unsigned char>(sep), work.w);
        if (s == 0)
            break;
        work.separatorPos = s;
        // G1: the token written without its separator.
        std::memcpy(work.p1, work.w, static_cast<std::size_t>(s - 1));
        compound::Copy40(work.w + s, work.p1 + s - 1);
        if (work.p1[0] != 0 &&
            (compound::PhraseLookup(context, work, work.p1) || Inflected(context, work.p1))) {
            compound::AddWordOrPhrase(context);
            if (s == 1 && word[0] == '\'') {
                if (Term *term = compound::TermAt(context, context.itemCount))
                    term->AddPartToAllVariants(feframework::kLiteralParadigm, 0, work.separatorText,
                                               0);
            } else if (s == 1 && compound::InsertEmptyTerm(context, context.itemCount)) {
                ResetLookupRecord(context, work.separatorText);
                AddTermFromLookup(context, context.lookup.lookupRecord, context.itemCount);
                if (Term *term = compound::TermAt(context, context.itemCount))
                    term->codes[0] = sep;
                ++context.itemCount;
            }
            return kSplit;
        }
        // G2: a prefix and a word.
        std::memcpy(work.p1, work.w, static_cast<std::size_t>(s));
        work.p1[s] = 0;
        compound::Copy40(work.w + s, work.p2);
        char prefix[kTokenLimit + 1] = {};
        compound::Copy40(work.p1, prefix);
        bool isPrefix = ReplacePrefixWord(context, prefix) != 0;
        if (!isPrefix) {
            compound::Copy40(work.p1, prefix);
            prefix[s - 1] = 0;
            isPrefix = prefix[0] != 0 && ReplacePrefixWord(context, prefix) != 0;
        }
        if (isPrefix && work.p2[0] != 0) {
            const bool byHost = HostPhraseMatch(context, work, work.p2);
            if (byHost || compound::PhraseLookup(context, work, work.p2) ||
                Inflected(context, work.p2)) {
                if (!byHost)
                    compound::AddWordOrPhrase(context);
                char front[kTokenLimit + 2] = {};
                compound::Copy40(prefix, front);
                std::strcat(front, "-");
                if (Term *term = compound::TermAt(context, context.itemCount))
                    for (std::int16_t i = 0; i < term->Count(); ++i)
                        term->PrependToVariant(i, front);
                return kSplit;
            }
        }
        // G3: the first part with its separator.
        work.found1 = s >= 1 && compound::LookupAlone(context, work.p1);
        if (work.found1)
            work.r1 = context.lookup.lookupRecord;
        if (!work.found2 && work.p2[0] != 0) {
            if (HostPhraseMatch(context, work, work.p2) ||
                compound::PhraseLookup(context, work, work.p2)) {
                work.r2 = context.lookup.lookupRecord;
                work.found2 = true;
            }
        }
        if (work.found1 && work.found2)
            return sep == '\'' ? JoinByClass(context, work) : JoinOneItem(context, work);
        if (work.found1) {
            if (Inflected(context, work.p2)) {
                work.r2 = context.lookup.lookupRecord;
                work.found2 = true;
                return JoinByClass(context, work);
            }
            const std::int16_t ws =
                feframework::CharPos(static_cast<unsigned char>(sep), lex.wordText.data());
            if (work.writtenFirst && ws != 0 && std::strcmp(work.w + s, word + ws) != 0) {
                TakeLowerTail(context, work, s);
                work.writtenFirst = false;
                continue;
            }
            return JoinFirstPartOnly(context, work);
        }
        // G4: the first part without its separator.
        work.p1[s - 1] = 0;
        work.found1 = compound::LookupAlone(context, work.p1);
        if (work.found1)
            work.r1 = context.lookup.lookupRecord;
        if (!work.found2 && work.p2[0] != 0 && compound::PhraseLookup(context, work, work.p2)) {
            work.r2 = context.lookup.lookupRecord;
            work.found2 = true;
        }
        if (work.found1 && work.found2) {
            if (work.r1.Codes[0] == 'h' && work.r1.Codes[4] == '0' && work.r2.Codes[0] == 'h') {
                // Two numerals stay two items ("quatre-vingt").
                AddLookedUpTerm(context, work.r1, &context.itemCount);
                ++context.itemCount;
                AddLookedUpTerm(context, work.r2, &context.itemCount);
                return kSplit;
            }
            work.zMark = work.r1.Codes[0] == 'z';
            return JoinByClass(context, work);
        }
        if (work.found1) {
            if (work.r1.Codes[0] == 'h' && std::strchr(work.p2, '-') != nullptr &&
                context.itemCount < kMostTokens) {
                // A numeral, and the rest read again as a compound of its own.
                AddLookedUpTerm(context, work.r1, &context.itemCount);
                ++context.itemCount;
                compound::Copy40(work.p2, word);
                compound::Copy40(work.p2, work.w);
                work.found1 = false;
                continue;
            }
            if (work.r1.Codes[0] == 'z') {
                work.found1 = false;
                work.zMark = true;
            }
            if (Inflected(context, work.p2)) {
                work.r2 = context.lookup.lookupRecord;
                work.found2 = true;
            }
        }
        // G5: the first part as an inflected form.
        if (InflectedFallbacks(context, work))
            return kSplit;
        if (work.writtenFirst && !(work.found1 && work.found2)) {
            if (work.found1)
                TakeLowerTail(context, work, s);
            else
                compound::Copy40(word, work.w);
            work.writtenFirst = false;
            work.found1 = false;
            work.found2 = false;
            continue;
        }
        if (work.found1 && work.found2) {
            if (work.zMark) {
                ResetToWritten(context);
                return kNotSplit;
            }
            return JoinByClass(context, work);
        }
        if (work.found1)
            return JoinFirstPartOnly(context, work);
        if (work.found2)
            return JoinSecondPartOnly(context, work);
        break;
    }
    ResetToWritten(context);
    return kNotSplit;
}

} // namespace fexlat
