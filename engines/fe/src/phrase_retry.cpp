/*
 * Looks for a longer dictionary phrase than the first lookup gave, then settles the word or phrase
 * as the Term at context.itemCount. A retry tries other spellings, the lowered text, the word's
 * stems and "à" for "a", and keeps an answer only if its phrase is longer than the one already
 * held. Lookups write their result into the shared context.lexical and context.lookup, so the
 * first state is saved and put back when nothing longer turns up. After that phraseLength alone
 * chooses between the phrase path and the word path. The functions at the end merge, patch or
 * split records through the same shared state.
 */
#include "phrase_retry.h"
#include "pattern_phrases.h"

#include "compounds.h"
#include "data_files.h"
#include "drop_readings.h"
#include "ending_checks.h"
#include "fe_context.h"
#include "inflection.h"
#include "keep_readings.h"
#include "reading_edits.h"
#include "readings.h"
#include "terms.h"
#include "token_case.h"
#include "tokens.h"

#include "platform/oem_literal.h"
#include "vocab32/text_routines.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string_view>

namespace fexlat {

namespace {

using feframework::Term;

// Turns one letter of the UTF-8 source into its byte in code page 850, the form the codes and the
// sentence text are compared in. "à" is two bytes in UTF-8 but the single byte 0x85 here. Only the
// first converted byte is kept, so the argument must be one letter.
template <std::size_t N> constexpr unsigned char Oem(const char (&utf8Letter)[N]) {
    return platform::detail::ConvertToOem(utf8Letter, platform::kCp850High)[0];
}

constexpr int kWordLimit = 40;
constexpr int kRemainderLength = 10;
constexpr unsigned char kAGrave = Oem("à");
// The second class letter of a verb form that is also a participle.
constexpr unsigned char kParticipleForm = Oem("õ");
constexpr unsigned char kSentenceEndMark = Oem("Ú");
constexpr auto kVerbFormLetters = platform::oem850("8afíõ");
constexpr auto kPronounLikeLetters = platform::oem850("mº½ÞÝ");
constexpr unsigned char kVerbNounLetter = Oem("µ");
constexpr unsigned char kModalMark = Oem("ý");
constexpr auto kPhrasePrefixLetters = platform::oem850("´¯");

// A zero byte belongs to no set, so an empty code or the end of a text never counts as a match.
bool In(std::string_view set, unsigned char c) {
    return c != 0 && set.find(static_cast<char>(c)) != std::string_view::npos;
}

// Positions count from 1. The answer may be null, and callers test it before they use the Term.
Term *TermOf(TranslationContext &context, std::int16_t p) {
    return context.lexColl == nullptr ? nullptr : context.lexColl->TermAt(p);
}

// Read as unsigned because the letters above 127 would be negative in a signed char and would not
// equal the Oem constants.
unsigned char CodeAt(const char *codes, int k) {
    return static_cast<unsigned char>(codes[k]);
}

// One call overwrites both shared records, phraseLength and the two dictionary indexes, whether or
// not the result is wanted. A caller that may need the former state has to save it first.
void LookUp(TranslationContext &context, const char *key, std::int16_t &answer) {
    feframework::LexicalWork &work = context.lexical;
    LookupWord(context, key, context.lookup.lookupRecord, context.lookup.extendedRecord,
               &work.phraseLength, &answer, &work.dictIndex, &work.phraseDictIndex, 0);
}

// The characters behind a phrase in the sentence: from the phrase's end up to a blank, at
// most 10.
void PhraseRemainder(const TranslationContext &context, char (&out)[kRemainderLength + 1]) {
    // phraseLength is counted from the first non-blank character, so the blanks before the phrase
    // are skipped before it is added.
    int p = SkipBlanks(context, context.lexical.sentencePos) + context.lexical.phraseLength;
    int n = 0;
    while (n < kRemainderLength && p >= 0 && p < context.chunk.sentenceLength &&
           context.sentenceText[static_cast<std::size_t>(p)] != ' ')
        out[n++] = static_cast<char>(context.sentenceText[static_cast<std::size_t>(p++)]);
    out[n] = 0;
}

// The comparison is exact, including case, so lists that accept capitals spell them out ("ux" and
// "UX").
bool IsOneOf(const char *text, std::initializer_list<const char *> list) {
    for (const char *candidate : list)
        if (std::strcmp(text, candidate) == 0)
            return true;
    return false;
}

// A Term of one reading: a word without a class pair, or a function word of a phrase.
bool IsSingleReading(const Term &term) {
    const auto c0 = static_cast<unsigned char>(term.codes[0]);
    const auto c1 = static_cast<unsigned char>(term.codes[1]);
    return In("0*-", c1) || (In("gy", c1) && In(kPhrasePrefixLetters.view(), c0));
}

// The position of the French conjugation row in the codes of a word's class pair; 0 for
// none.
int ParadigmNumberPosition(unsigned char c0, unsigned char c1) {
    if (In("pt", c0) && !In("mnp", c1))
        return 8;
    if (c0 == 'k')
        return 7;
    // The row's place depends on the second letter too: 'n' with 'b' gives 14, 'n' with the
    // verb-noun letter 16, and 'n' with another letter 10.
    if (c0 == 'n')
        return c1 == kVerbNounLetter ? 16 : c1 == 'b' ? 14 : 10;
    if (In("as", c0))
        return 9;
    if (c0 == 'd')
        return 10;
    if (c0 == 'x' && (c1 == 'p' || c1 == Oem("Ù")))
        return 16;
    // A verb class has a row only when its second letter is '0'; otherwise the answer is 0.
    if (In("vbegy", c0) && c1 == '0')
        return 17;
    return 0;
}

// The row number of two decimal digits; 0 for anything else.
int RowAt(const char *codes, int k) {
    const auto a = CodeAt(codes, k);
    const auto b = CodeAt(codes, k + 1);
    if (a < '0' || a > '9' || b < '0' || b > '9')
        return 0;
    // "07" gives 7. "00" gives 0, which callers cannot tell from a missing row and treat the same
    // way.
    return (a - '0') * 10 + (b - '0');
}

// The verb variants a word's own reading loses: for a verb class those of the base form,
// else every verb variant.
void CutVerbVariants(Term &term, unsigned char classLetter) {
    const edits::Bounds b = edits::ParadigmBounds();
    // A verb class keeps its other forms and loses only form code 1, both plain and with the 1000
    // mark (1001).
    if (In("vbegy", classLetter)) {
        term.DropVariantsByParadigmAndFormCode(b.verb, b.verbEnd, 1);
        term.DropVariantsByParadigmAndFormCode(b.verb, b.verbEnd, 1001);
    } else {
        term.DropVariantsByParadigm(b.verb, b.verbEnd);
    }
}

// termFollows: the caller adds the word's Term itself when the answer is 1 and no phrase was
// found (RetryPhraseLookupBeforeAdding).
std::int16_t CommitAt(TranslationContext &context, int depth, bool termFollows);

// The phrase looked up again: the word's text without blanks and the phrase's span of the
// sentence; a found entry is settled the same way.
std::int16_t RelookupPhrase(TranslationContext &context, int depth, bool termFollows) {
    feframework::LexicalWork &work = context.lexical;
    // CommitAt and this function call each other, and this limit ends the recursion when each
    // lookup again gives a phrase that cannot be settled.
    if (depth >= kPhraseRelookupDepth)
        return 0;
    work.dictIndex = 0;
    char key[kLookupKeyLength + 1] = {};
    std::size_t k = 0;
    const LookupRecord &record = context.lookup.lookupRecord;
    // The key must be complete before LookUp runs, since the lookup writes its answer over the
    // same record and the same phraseLength that are read here.
    for (int i = 0; i < kLookupTextLength && record.Text[i] != 0 && k < kLookupKeyLength; ++i)
        if (record.Text[i] != ' ')
            key[k++] = record.Text[i];
    for (int p = work.sentencePos; p < work.sentencePos + work.phraseLength &&
                                   p < context.chunk.sentenceLength && k < kLookupKeyLength;
         ++p)
        key[k++] = static_cast<char>(context.sentenceText[static_cast<std::size_t>(p)]);
    LookUp(context, key, work.lookupAnswer);
    if (work.lookupAnswer == 0)
        return 0;
    return CommitAt(context, depth + 1, termFollows);
}

// A phrase ending in " d" whose next word completes a contracted relative ("d" + "uquel"):
// the relative's items take the phrase's place.
bool SplitPhraseRelative(TranslationContext &context, const char *remainder) {
    feframework::LexicalWork &work = context.lexical;
    const ExtendedLookupRecord &phrase = context.lookup.extendedRecord;
    const int n = work.phraseLength;
    // For "a propos d" n is 10, so the blank must stand at index 8 and the 'd' at index 9. The
    // bounds on n keep both indexes inside PhraseText.
    if (n <= 2 || n > kPhraseTextLength || phrase.PhraseText[n - 2] != ' ' ||
        phrase.PhraseText[n - 1] != 'd')
        return false;
    char word[kWordLimit + 1] = "d";
    std::strncat(word, remainder, kWordLimit - 1);
    const std::int16_t at = context.itemCount;
    const std::int16_t sentencePos = work.sentencePos;
    // The relative is split one position behind the phrase, so the phrase's Term is still there if
    // the split fails.
    context.itemCount = static_cast<std::int16_t>(at + 1);
    if (SplitContractedRelative(context, word, kModeToken) == 0) {
        // A failed split must leave no trace, because the caller goes on to look the phrase up
        // again from the same item and sentence position.
        context.itemCount = at;
        work.sentencePos = sentencePos;
        // A preposition put behind the phrase on the way goes again.
        while (context.lexColl != nullptr && context.lexColl->GetCount() > at)
            context.lexColl->RemoveTerm(context.lexColl->GetCount());
        return false;
    }
    // Counted from the position saved before the split: leading blanks, the phrase with its "d",
    // then the remainder. The result is held to the sentence's length.
    work.sentencePos = static_cast<std::int16_t>(std::min<int>(
        SkipBlanks(context, sentencePos) + n + static_cast<int>(std::strlen(remainder)),
        context.chunk.sentenceLength));
    // Removing the phrase's Term moves what stood behind it down to its position; the part still
    // in the lookup record is then added at the next one.
    context.itemCount = static_cast<std::int16_t>(at + 1);
    if (context.lexColl != nullptr)
        context.lexColl->RemoveTerm(at);
    AddTermFromLookup(context, context.lookup.lookupRecord, context.itemCount);
    // With no phrase length left, later steps do not take the consumed phrase for one still to be
    // applied.
    work.phraseLength = 0;
    return true;
}

// Makes the phrase's Term, then judges by the characters left directly behind the phrase whether
// the match really ends there. An accepted ending gives 1; otherwise a phrase of one reading is
// looked up again with its span joined to the word, and an ambiguous one is accepted unless its
// class is 'z'.
std::int16_t CommitPhrase(TranslationContext &context, int depth, bool termFollows) {
    LookupState &lookup = context.lookup;
    const std::int16_t p = context.itemCount;
    AddTermFromLookupPair(context, lookup.lookupRecord, lookup.extendedRecord, p);
    Term *term = TermOf(context, p);
    if (term == nullptr)
        return 0;
    char remainder[kRemainderLength + 1];
    PhraseRemainder(context, remainder);
    {
        // The base form takes the remainder along, so a phrase followed by "s" shows that "s" too.
        // The buffer holds two pieces of 40 characters and the end mark before the result is cut
        // back to 40.
        char base[2 * kWordLimit + 2] = {};
        vocab32::CopyStringMax(term->baseForm.data(), base, kWordLimit);
        std::strncat(base, remainder, kWordLimit);
        vocab32::CopyStringMax(base, term->baseForm.data(), kWordLimit);
    }
    // Letters directly behind the phrase speak against the D reading when others exist. The phrase
    // record is rewritten from the Term so that both carry the same readings.
    if (remainder[0] != 0 && IsAmbiguous(context, p) != 0 && HasReadingD(context, p) != 0) {
        DropReadingD(context, p);
        TermToLookupRecordEx(*TermOf(context, p), lookup.extendedRecord);
    }
    term = TermOf(context, p);
    const bool nominal = HasReadingN(context, p) != 0 || HasReadingA(context, p) != 0 ||
                         HasReadingS(context, p) != 0;
    // First case: one reading that is neither N, A, S nor V. A short ending or an apostrophe is
    // accepted, except for a D reading whose D1 feature is 'F'; after that a P reading may still
    // be split as a contracted relative.
    if (IsSingleReading(*term) && !nominal && HasReadingV(context, p) == 0) {
        if (remainder[0] == 0)
            return 1;
        const bool ending = IsOneOf(
            remainder, {"e", "ux", "es", "u", "a", "x", "E", "UX", "ES", "U", "A", "X", "'"});
        if (ending && (HasReadingD(context, p) == 0 || ReadingFeatureD1(context, p) != 'F'))
            return 1;
        if (HasReadingP(context, p) != 0 && SplitPhraseRelative(context, remainder))
            return 1;
        return RelookupPhrase(context, depth, termFollows);
    }
    if (IsSingleReading(*term)) {
        // Second case: one reading that is N, A, S or V. An attached "-ci" or "-là" is accepted;
        // the small "-là" is compared byte by byte because its last letter is the code page's "à".
        if (IsOneOf(remainder, {"-ci", "-CI", "-LA"}) ||
            (std::strlen(remainder) == 3 && std::strncmp(remainder, "-l", 2) == 0 &&
             static_cast<unsigned char>(remainder[2]) == kAGrave))
            return 1;
        const bool plural = IsOneOf(remainder, {"s", "S"});
        if (remainder[0] == 0 || plural) {
            // An adjective whose A0 feature is 'z' does not take the plural "s" here and is looked
            // up again. In other cases the "s" is noted at position 14 of the phrase record.
            if (plural && HasReadingA(context, p) != 0 && ReadingFeatureA0(context, p) == 'z')
                return RelookupPhrase(context, depth, termFollows);
            if (plural)
                lookup.extendedRecord.Codes[14] = 's';
            return 1;
        }
        return RelookupPhrase(context, depth, termFollows);
    }
    // Several readings: the remainder is not examined, except that class 'z' with nothing behind
    // it must pass the verb form check.
    if (term->codes[0] == 'z' && remainder[0] == 0)
        return CheckUnknownVerbForm(context) != 0 ? 1 : 0;
    return 1;
}

std::int16_t CommitWord(TranslationContext &context, bool termFollows) {
    LookupState &lookup = context.lookup;
    const std::int16_t p = context.itemCount;
    // This short way is open only when a Term already stands at the position; without one the
    // word's Term is made below.
    if (termFollows && TermOf(context, p) != nullptr) {
        // The Term's class letters and conjugation row are those of the record. A word of
        // class 'z' or with a row is settled on its Term below; any other word's Term would
        // be built from the record unchanged, and the caller builds it.
        const char *codes = lookup.lookupRecord.Codes;
        const auto c0 = static_cast<unsigned char>(codes[0]);
        const int at = In("ptknadxevbygs", c0) ? ParadigmNumberPosition(c0, CodeAt(codes, 1)) : 0;
        if (c0 != 'z' && (at == 0 || RowAt(codes, at) == 0)) {
            context.token.endingRecoded = 0;
            return 1;
        }
    }
    AddTermFromLookup(context, lookup.lookupRecord, p);
    // Copied because the class 'z' check works on the shared context. The plain way out at the end
    // restores it, so nothing the check may write there reaches the caller.
    const LookupRecord saved = lookup.lookupRecord;
    Term *term = TermOf(context, p);
    if (term == nullptr)
        return 0;
    const auto c0 = static_cast<unsigned char>(term->codes[0]);
    const auto c1 = static_cast<unsigned char>(term->codes[1]);
    if (c0 == 'z' && CheckUnknownVerbForm(context) == 0)
        return 0;
    const int at = In("ptknadxevbygs", c0) ? ParadigmNumberPosition(c0, c1) : 0;
    if (at != 0 && RowAt(term->codes.data(), at) != 0) {
        // The empty ending tests the word as it stands against its conjugation row. When a form is
        // found, its analysis is in the shared lookup record.
        char empty[kEndingLength + 1] = {};
        const bool found = CheckEndingAgainstFlet(context, empty, 0) != 0;
        term = TermOf(context, p);
        // Blanks the row and everything behind it up to position 23: for class 'k' the row is at
        // 7, so 17 positions are cleared. A later pass over this Term then finds no row and does
        // not conjugate it again.
        std::memset(term->codes.data() + at, ' ', static_cast<std::size_t>(24 - at));
        CutVerbVariants(*term, c0);
        if (found) {
            // The word's own reading is taken from the Term before the analysis is put at the same
            // position; the merge below needs both.
            LookupRecord former{};
            TermToLookupRecord(*term, former);
            AddTermFromLookup(context, lookup.lookupRecord, p);
            KeepReadingV(context, p);
            if (Term *analysis = TermOf(context, p))
                TermToLookupRecord(*analysis, lookup.lookupRecord);
            MergeNounIntoVerbReading(context, former, lookup.lookupRecord);
        } else {
            // No form was found, so the marks of a possible verb go. With '0' as second letter the
            // word counts as having a single reading.
            if (term->codes[2] == 'v')
                term->codes[2] = '0';
            if (term->codes[1] == 'z')
                term->codes[1] = '0';
            TermToLookupRecord(*term, lookup.lookupRecord);
        }
        return 1;
    }
    lookup.lookupRecord = saved;
    context.token.endingRecoded = 0;
    return 1;
}

std::int16_t CommitAt(TranslationContext &context, int depth, bool termFollows) {
    return context.lexical.phraseLength > 0 ? CommitPhrase(context, depth, termFollows)
                                            : CommitWord(context, termFollows);
}

// A letter is a capital if lowering changes it, which also covers accented letters. A leading
// hyphen is passed over, so the second character decides for "-Il".
bool StartsUpper(const TranslationContext &context, const char *word) {
    const auto *w = reinterpret_cast<const unsigned char *>(word);
    const auto upper = [&](unsigned char c) { return ToLowerOem(context, c) != c; };
    return upper(w[0]) || (w[0] == '-' && w[1] != 0 && upper(w[1]));
}

// The whole of the text lowered (capital mark noted and dropped).
void Lower(TranslationContext &context, char *text) {
    std::int16_t length = static_cast<std::int16_t>(std::strlen(text));
    std::int16_t answer = 0;
    char mark = ' ';
    NormalizeTokenCase(context, text, &length, &answer, &mark);
}

// The text's one-letter first word "a" or "A" may stand for "à" here: at the sentence's
// start, written with a capital, or after a sentence mark.
bool MayBeAGrave(TranslationContext &context, const char *text) {
    const feframework::LexicalWork &work = context.lexical;
    if (std::strlen(text) < 2 || (text[0] != 'a' && text[0] != 'A') || text[1] != ' ')
        return false;
    // wordText is checked as well because the text itself may already be lowered.
    if (context.itemCount == 1 || work.capitalMark == kMarkInitial || work.wordText[0] == 'A')
        return true;
    const Term *previous = TermOf(context, static_cast<std::int16_t>(context.itemCount - 1));
    return previous != nullptr &&
           (In(".!?", static_cast<unsigned char>(previous->codes[0])) ||
            static_cast<unsigned char>(previous->codes[0]) == kSentenceEndMark);
}

// A number record of the digits, as the number tokens make it.
void NumberRecord(TranslationContext &context, const char *digits) {
    ResetLookupRecord(context, digits);
    char *codes = context.lookup.lookupRecord.Codes;
    std::memcpy(codes, "h00000000                  h  ", kCodeLength);
    const std::size_t n = std::strlen(digits);
    if (n == 0)
        return;
    // The last digit goes to position 4, and two or more digits put '5' at position 3. "21" gives
    // '5' and '1'; "12" gives '5' and '5', since 11 to 14 do not follow their last digit. A single
    // "1" keeps '0' at position 3.
    codes[4] = digits[n - 1];
    if (n > 1) {
        if (digits[n - 2] == '1' && In("1234", static_cast<unsigned char>(digits[n - 1])))
            codes[4] = '5';
        codes[3] = '5';
    }
}

// An empty range gives true, which lets SplitTimeToken accept "14h" without minutes.
bool AllDigits(const char *from, const char *to) {
    for (const char *c = from; c < to; ++c)
        if (*c < '0' || *c > '9')
            return false;
    return true;
}

} // namespace

namespace {

// Each step runs only while nothing longer has been found, and a successful step leaves its answer
// in the shared lookup state for CommitAt. The order therefore decides which spelling wins.
std::int16_t Retry(TranslationContext &context, const char *text, bool termFollows) {
    feframework::LexicalWork &work = context.lexical;
    LookupState &lookup = context.lookup;
    if (text == nullptr)
        return 0;
    const std::int16_t savedFlag = lookup.repeatLookupFlag;
    const std::int16_t savedLength = work.phraseLength;
    const LookupRecord savedRecord = lookup.lookupRecord;
    const ExtendedLookupRecord savedPhrase = lookup.extendedRecord;
    std::int16_t answer = 0;
    // An answer alone is not enough: a lookup that finds the same phrase or a shorter one must not
    // displace the first result.
    const auto longer = [&] { return answer != 0 && work.phraseLength > savedLength; };
    bool settled = false;

    // Other spellings of the words behind the token; most texts have none, and then the
    // lowered copy they would be walked in is not made.
    if (savedLength == 0 && MayHaveSpellingVariant(context, text)) {
        const char *blank = std::strchr(text, ' ');
        char tail[kLookupKeyLength + 1] = {};
        // Only the words behind the first blank are varied. For "en train" the head is "en " with
        // its blank and the tail "train"; a text without a blank has an empty head and is varied
        // whole.
        vocab32::CopyStringMax(blank == nullptr ? text : blank + 1, tail, kLookupKeyLength);
        Lower(context, tail);
        char head[kWordLimit + 1] = {};
        if (blank != nullptr)
            std::memcpy(
                head, text,
                std::min<std::size_t>(static_cast<std::size_t>(blank - text) + 1, kWordLimit));
        // Each call changes tail in place to the next variant and answers 0 at the end, so the key
        // is built afresh from head and tail every round.
        while (!settled && NextSpellingVariant(context, tail) != 0) {
            char key[kLookupKeyLength + 1] = {};
            vocab32::CopyStringMax(head, key, kLookupKeyLength);
            std::strncat(key, tail, kLookupKeyLength - std::strlen(key));
            Lower(context, key);
            LookUp(context, key, answer);
            settled = longer();
        }
    }
    const bool capital = StartsUpper(context, work.wordText.data());
    char lowered[kWordLimit + 1] = {};
    if (!settled) {
        if (capital) {
            char key[kWordLimit + 1] = {};
            vocab32::CopyStringMax(text, key, kWordLimit);
            Lower(context, key);
            LookUp(context, key, answer);
            settled = longer();
            // The lowered token is kept for the stem analysis below, which works on the word alone
            // and not on the whole text.
            vocab32::CopyStringMax(work.wordText.data(), lowered, kWordLimit);
            Lower(context, lowered);
        }
    }
    if (!settled) {
        const std::int16_t dictIndex = work.dictIndex;
        // The analysis takes a buffer it may write to, so it gets a copy and wordText stays
        // untouched.
        char word[kWordLimit + 2] = {};
        vocab32::CopyStringMax(work.wordText.data(), word, kWordLimit);
        // Where no stem of the word heads a phrase, the analysis can find none.
        const auto analyze = [&](char *form) {
            return PhraseAnalysisFindsNothing(context, form)
                       ? std::int16_t{0}
                       : static_cast<std::int16_t>(
                             AnalyzeInflectedForm(context, form, kModePhrase));
        };
        answer = analyze(word);
        settled = longer();
        if (!settled && capital) {
            answer = analyze(lowered);
            settled = longer();
        }
        if (!settled) {
            char key[kWordLimit + 1] = {};
            vocab32::CopyStringMax(text, key, kWordLimit);
            if (MayBeAGrave(context, key)) {
                // Only the first byte changes: "a cause" is looked up as "à cause".
                key[0] = static_cast<char>(kAGrave);
                LookUp(context, key, answer);
                // This way out skips CommitAt: the phrase stays in the lookup records and no Term
                // is made here.
                if (longer())
                    return 1;
            }
            // Nothing longer: the lookup as it was.
            const std::int16_t raised = lookup.repeatLookupFlag;
            work.phraseLength = savedLength;
            work.dictIndex = dictIndex;
            lookup.lookupRecord = savedRecord;
            // Without a former phrase the saved phrase record has no meaning, because phraseLength
            // is back at 0.
            if (savedLength > 0)
                lookup.extendedRecord = savedPhrase;
            lookup.repeatLookupFlag = savedFlag;
            // A repeat flag set during the attempts survives the restoring only if there was no
            // phrase, the flag was clear before and a second base form is present.
            if (savedLength == 0 && savedFlag == 0 && raised != 0 && work.baseForm2[0] != 0)
                lookup.repeatLookupFlag = raised;
        }
    }
    // Position 22 is the pattern phrase's rebuild mode. With '2' there and the repeat flag set,
    // the answer is 0 and no Term is made.
    if (work.phraseLength > 0 && lookup.repeatLookupFlag != 0 &&
        lookup.extendedRecord.Codes[22] == '2')
        return 0;
    // A lone "t", "l", "m" or "n" of class 'z' may be an abbreviation such as "M." in small
    // letters, so the dot lookup decides instead of the verb form check.
    if (lookup.lookupRecord.Codes[0] == 'z' && work.phraseLength == 0 &&
        IsOneOf(work.wordText.data(), {"t", "l", "m", "n"}))
        return static_cast<std::int16_t>(
            AnalyzeAbbreviationDot(context, work.wordText.data(), lookup.lookupRecord));
    return CommitAt(context, 0, termFollows);
}

} // namespace

std::int16_t RetryPhraseLookup(TranslationContext &context, const char *text) {
    return Retry(context, text, false);
}

// Use this when the caller adds the word's Term itself after a 1; CommitWord may then leave plain
// words to it.
std::int16_t RetryPhraseLookupBeforeAdding(TranslationContext &context, const char *text) {
    return Retry(context, text, true);
}

// Mode 4 answers 1 at once, with neither lookup nor Term.
std::int16_t RetryPhraseLookupForQuery(TranslationContext &context, const char *text, int mode) {
    return mode == 4 ? 1 : RetryPhraseLookup(context, text);
}

std::int16_t CommitLookupTerms(TranslationContext &context) {
    return CommitAt(context, 0, false);
}

// A missing Term counts as passed. A failed verb form check returns before the capital mark is
// touched.
std::int16_t PostCheckLookedUpTerm(TranslationContext &context) {
    const Term *term = TermOf(context, context.itemCount);
    if (term != nullptr && term->codes[0] == 'z' && CheckUnknownVerbForm(context) == 0)
        return 0;
    ClearElidedCapitalMark(context);
    return 1;
}

void ClearElidedCapitalMark(TranslationContext &context) {
    Term *term = TermOf(context, context.itemCount);
    if (term != nullptr && IsOneOf(term->baseForm.data(), {"l'", "d'"}))
        term->codes[29] = ' ';
}

// Both records become Terms at neighbouring positions so that codes and variants can be joined;
// the helper Term behind is removed again and the result goes back into newRecord.
void MergeNounIntoVerbReading(TranslationContext &context, const LookupRecord &formerRecord,
                              LookupRecord &newRecord) {
    const std::int16_t p = context.itemCount;
    AddTermFromLookup(context, newRecord, p);
    AddTermFromLookup(context, formerRecord, static_cast<std::int16_t>(p + 1));
    Term *first = TermOf(context, p);
    Term *second = TermOf(context, static_cast<std::int16_t>(p + 1));
    if (first == nullptr)
        return;
    if (second != nullptr) {
        const auto c0 = static_cast<unsigned char>(second->codes[0]);
        const auto c1 = static_cast<unsigned char>(second->codes[1]);
        unsigned char letter = 0;
        if (c0 == 'n') {
            // The noun's positions 3 to 9 move to 17 to 23 of the verb Term, whose class becomes
            // 'x' with 'v'. The noun's variants are appended, so both translations remain
            // available.
            std::memcpy(first->codes.data() + 17, second->codes.data() + 3, 7);
            first->AppendCopiesOf(*second);
            letter = 'v';
        } else if (c0 == 'x' && c1 == 'p') {
            // Positions 3 to 15: the block ends with the code's last position.
            std::memcpy(first->codes.data() + 17, second->codes.data() + 3, 13);
            letter = Oem("í");
        }
        // A former reading of another class adds nothing, and the verb reading keeps its class
        // letters.
        if (letter != 0) {
            first->codes[0] = 'x';
            first->codes[1] = static_cast<char>(letter);
        }
        context.lexColl->RemoveTerm(static_cast<std::int16_t>(p + 1));
    }
    TermToLookupRecord(*first, newRecord);
}

void AddTermOrPatchPhraseClass(TranslationContext &context, LookupRecord &wordRecord,
                               ExtendedLookupRecord &phraseRecord) {
    if (context.lexical.phraseLength == 0) {
        const std::int16_t p = context.itemCount;
        AddTermFromLookup(context, wordRecord, p);
        Term *term = TermOf(context, p);
        if (term == nullptr)
            return;
        // With no N reading the variants are filtered for a verb. The marked ones are set aside
        // first and restored afterwards, so the filter does not reach them.
        if (HasReadingN(context, p) == 0 && term->Count() > 1) {
            HoldingTerm holding;
            SetAsideMarkedVariants(context, holding, p);
            FilterVariantsForVerb(context, p);
            RestoreSetAsideVariants(context, holding, p);
        }
        term = TermOf(context, p);
        if (static_cast<unsigned char>(term->codes[3]) == kModalMark) {
            term->codes[0] = 'v';
            term->codes[3] = 'k';
        }
        TermToLookupRecord(*term, wordRecord);
        return;
    }
    if (phraseRecord.Codes[0] != 'z')
        return;
    const auto c0 = static_cast<unsigned char>(wordRecord.Codes[0]);
    const auto c1 = static_cast<unsigned char>(wordRecord.Codes[1]);
    unsigned char letter = 0;
    // A phrase of class 'z' takes its class from the word that heads it: a plain verb class is
    // copied, while a class pair is reduced to one. For example 'x' with 'j' gives 'e', and 'x'
    // with 'a' gives 'x' with the participle letter.
    if (In("vgyeb", c0)) {
        letter = c0;
    } else if (c0 == 'x') {
        if (In(kVerbFormLetters.view(), c1)) {
            letter = 'x';
            phraseRecord.Codes[1] = static_cast<char>(kParticipleForm);
        } else if (In("bv", c1)) {
            letter = c1;
        } else if (In("jl", c1)) {
            letter = 'e';
        } else if (In(kPronounLikeLetters.view(), c1)) {
            letter = 'y';
        } else if (c1 == kVerbNounLetter) {
            letter = 'v';
        }
    }
    if (letter != 0)
        phraseRecord.Codes[0] = static_cast<char>(letter);
    // These two positions are copied even when no class letter was found and the phrase stays 'z'.
    phraseRecord.Codes[3] = wordRecord.Codes[3];
    phraseRecord.Codes[4] = wordRecord.Codes[4];
}

std::int16_t SplitTimeToken(TranslationContext &context, const char *token) {
    feframework::LexicalWork &work = context.lexical;
    LookupState &lookup = context.lookup;
    if (token == nullptr)
        return 0;
    const std::size_t n = strnlen(token, kWordLimit);
    const char *slash = std::strchr(token, '/');
    // Four digits, a slash and at least one more character, as in "1998/99", are marked as class
    // 'a' in the record; no Term is made.
    if (n > 5 && slash == token + 4 && AllDigits(token, token + 4)) {
        lookup.lookupRecord.Codes[0] = 'a';
        lookup.lookupRecord.Codes[27] = 'a';
        return 1;
    }
    const char *h = std::strpbrk(token, "hH");
    // Digits must stand before the "h" and at most two behind it: "14h30" and "14h" pass, "h30"
    // and "14h305" do not.
    if (h == nullptr || h == token || h + 3 < token + n || !AllDigits(token, h) ||
        !AllDigits(h + 1, token + n))
        return 0;
    LookupRecord hour{};
    ExtendedLookupRecord phrase{};
    std::int16_t phraseLength = 0;
    std::int16_t found = 0;
    std::int16_t dictIndex = 0;
    std::int16_t phraseDictIndex = 0;
    // Looked up into local records and before any Term is added, so a dictionary without "h"
    // leaves the items as they were.
    LookupWord(context, "h", hour, phrase, &phraseLength, &found, &dictIndex, &phraseDictIndex, 0);
    if (found == 0)
        return 0;
    work.tokenKind = kKindWord;
    const std::int16_t p = context.itemCount;
    AddTermFromLookup(context, hour, static_cast<std::int16_t>(p + 1));
    char hours[kWordLimit + 1] = {};
    std::memcpy(hours, token, static_cast<std::size_t>(h - token));
    NumberRecord(context, hours);
    AddTermFromLookup(context, lookup.lookupRecord, p);
    context.itemCount = static_cast<std::int16_t>(p + 1);
    // For "14h30" the Terms "14" and "h" stand at p and p + 1, itemCount moves to p + 2 and "30"
    // waits in the lookup record. For "14h" itemCount stays on the "h" and the record is filled
    // from its Term, so record and position agree in both cases.
    if (h[1] != 0) {
        work.tokenKind = kKindNumber;
        context.itemCount = static_cast<std::int16_t>(p + 2);
        NumberRecord(context, h + 1);
    } else if (const Term *term = TermOf(context, context.itemCount)) {
        TermToLookupRecord(*term, lookup.lookupRecord);
    }
    return 1;
}

} // namespace fexlat
