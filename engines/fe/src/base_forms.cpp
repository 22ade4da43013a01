// The base-form queries (see the header): the query loop and the readings it adds.
#include "base_forms.h"

#include "data_files.h"
#include "drop_readings.h"
#include "fe_context.h"
#include "inflection.h"
#include "keep_readings.h"
#include "lookup.h"
#include "output_formation.h"
#include "phrase_retry.h"
#include "readings.h"
#include "terms.h"
#include "tokens.h"

#include "vocab32/text_routines.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <string>

namespace fexlat {

using feframework::LexColl;
using feframework::Term;

namespace {

// The marker characters the engine uses in its translation texts, repetitions included.
constexpr unsigned char kMarkerCharacters[kMarkerBytes] = {
    0x21, 0x2B, 0x2D, 0x25, 0x3A, 0x2A, 0x5E, 0x5D, 0x7E, 0x5B, 0x28, 0x7D, 0x3D, 0x24,
    0x2D, 0x7B, 0x3F, 0x7F, 0x29, 0x3C, 0x3E, 0x7E, 0x7C, 0x5F, 0x17, 0x5E, 0x60, 0x7F,
    0x97, 0x9D, 0x9F, 0xA1, 0xA2, 0xA3, 0xA4, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC,
    0xAD, 0xAE, 0xB8, 0xB9, 0xBA, 0xBB, 0xBF, 0xCB, 0xE7, 0xEC, 0xF0, 0xF1, 0xF8, 0x0F};

// Characters of the sentence behind the query word that go into the phrase lookup.
constexpr int kQueryPhraseText = 54;
// The sentence buffer's part the query fills with blanks.
constexpr int kQuerySentenceText = 1000;
// A query makes at most this many readings (the word list's capacity less a phrase's Terms).
constexpr int kMostReadings = feframework::kLexCollCapacity - 2;
// Splitting one word into readings ends after this many cuts.
constexpr int kMostSplits = 16;

LexColl *List(TranslationContext &context) {
    return context.lexColl.get();
}

// Positions are 1-based, and the result is null when there is no list, so callers test it wherever
// the position may lie outside the list.
Term *TermOf(TranslationContext &context, std::int16_t p) {
    LexColl *list = List(context);
    return list == nullptr ? nullptr : list->TermAt(p);
}

std::int16_t Count(TranslationContext &context) {
    LexColl *list = List(context);
    return list == nullptr ? std::int16_t{0} : list->GetCount();
}

// Terms are taken off the end until position p itself is gone, so the positions below p keep their
// Terms. A p below 1 removes nothing, and a p beyond the count has nothing to remove.
void RemoveFrom(TranslationContext &context, std::int16_t p) {
    while (Count(context) >= p && p >= 1)
        List(context)->RemoveTerm(Count(context));
}

// A new empty Term inserted at p (1-based); false when memory runs out.
bool InsertEmptyTerm(TranslationContext &context, std::int16_t p) {
    LexColl *list = List(context);
    auto *term = new (std::nothrow) Term;
    // InsertAt takes a 0-based index, hence p - 1. After a successful insert the Term belongs to
    // the list; on failure it is still owned here and must be deleted, which is harmless for a
    // null pointer.
    if (list == nullptr || term == nullptr ||
        list->InsertAt(static_cast<std::int16_t>(p - 1), term) == 0) {
        delete term;
        return false;
    }
    return true;
}

// The Terms of the reading in lookupRecord (and extendedRecord) at itemCount.
void AddReadingTerms(TranslationContext &context, std::int32_t mode) {
    feframework::LexicalWork &work = context.lexical;
    LookupState &lookup = context.lookup;
    // The adding calls get the address of this local copy, so context.itemCount itself stays at
    // the position where the reading starts.
    std::int16_t index = context.itemCount;
    const bool records =
        mode == kBasesRecords || mode == kBasesDirectRecords || mode == kBasesVariantRecords;
    // What a retry committed on the way is put again as the mode wants it.
    RemoveFrom(context, index);
    // A phrase length above 0 means the reading came from the phrase lookup, and the Terms are
    // then built from the extended record as well as the lookup record. A single word needs the
    // lookup record alone.
    if (work.phraseLength > 0) {
        if (mode == kBasesDirectRecords) {
            AddTermFromLookup(context, lookup.lookupRecord, index);
            AddTermFromLookupPair(context, lookup.lookupRecord, lookup.extendedRecord,
                                  static_cast<std::int16_t>(index + 1));
        } else {
            AddPhraseTerm(context, lookup.extendedRecord, &index);
            // Record modes want the head word in front of its phrase. The empty Term goes in at
            // itemCount and pushes the phrase Term back by one, and the index is set again because
            // AddPhraseTerm was given its address. NextQueryReading relies on this order when it
            // reads the text at itemCount + 1.
            if (records && InsertEmptyTerm(context, context.itemCount)) {
                index = context.itemCount;
                AddLookedUpTerm(context, lookup.lookupRecord, &index);
            }
        }
    } else if (mode == kBasesDirectRecords) {
        AddTermFromLookup(context, lookup.lookupRecord, index);
    } else {
        AddLookedUpTerm(context, lookup.lookupRecord, &index);
    }
}

// The drop selector of the class letter; nothing for a letter that names none.
void DropReading(TranslationContext &context, std::int16_t p, char reading) {
    using Drop = void (*)(TranslationContext &, std::int16_t);
    // Each class letter is paired with the function that removes that reading. A class that
    // SplitTermByReadings or MergeQueryReadings is to drop needs an entry here, or the request
    // passes without effect.
    static constexpr struct {
        char reading;
        Drop drop;
    } kDrops[] = {{'n', DropReadingN}, {'a', DropReadingA}, {'v', DropReadingV},
                  {'e', DropReadingE}, {'p', DropReadingP}, {'d', DropReadingD},
                  {'m', DropReadingM}, {'t', DropReadingT}, {'s', DropReadingS},
                  {'h', DropReadingH}, {'k', DropReadingK}, {'c', DropReadingC},
                  {'j', DropReadingJ}};
    for (const auto &d : kDrops)
        if (d.reading == reading) {
            d.drop(context, p);
            return;
        }
}

// In these modes CollectBaseForms writes each reading out as soon as it is found. In the other
// modes the Terms pile up in the list and are written together after the loop.
bool IsRecordMode(std::int32_t mode) {
    return mode == kBasesRecords || mode == kBasesDirectRecords || mode == kBasesVariantRecords;
}

} // namespace

// Prepares the context as if the query were a sentence of its own. It replaces the word list, so
// Terms of an earlier list are gone afterwards. The answer is 0 when the list cannot be allocated
// or there is no sentence buffer.
int SetQueryText(TranslationContext &context, const char *query) {
    context.lexColl.reset(new (std::nothrow) LexColl);
    if (context.lexColl == nullptr || context.sentenceText == nullptr)
        return 0;
    feframework::LexicalWork &work = context.lexical;
    work.sentencePos = 0;
    context.token.phraseEnd = 0;
    // Word list positions count from 1, so the first reading goes to position 1.
    context.itemCount = 1;
    work.lookupAnswer = 0;
    work.phraseLength = 0;
    context.lookup.phraseFlag = 0;
    const std::size_t n = std::min<std::size_t>(std::strlen(query), kQueryLimit - 1);
    // This is the length of the whole query, blanks and later words included. NextQueryReading
    // ends the analysis once its cursor reaches it.
    work.wordLength = static_cast<std::int16_t>(n);
    // The blanks go in first because the query is copied without its NUL. Whatever reads on behind
    // the query finds blanks and no remains of earlier text. The sentence length of n + 1 counts
    // one of these blanks.
    std::memset(context.sentenceText.get(), ' ', kQuerySentenceText);
    std::memcpy(context.sentenceText.get(), query, n);
    context.chunk.sentenceLength = static_cast<std::int16_t>(n + 1);
    ResetTokenState(context);
    // The tokeniser's sentence-start hook answers 0.
    context.token.hookResult = 0;
    return 1;
}

// Fetches one reading per call, with state as the cursor between calls. At -1 the phrase lookup is
// tried first; if it gives nothing, the same call goes on to the inflection analysis, and later
// calls use only that. It returns 0 when there are no more readings, otherwise 1 with the Terms in
// place at itemCount.
int NextQueryReading(TranslationContext &context, const char *queryWord, std::int16_t &state,
                     char (&base)[kQueryLimit], std::int16_t minPhraseLength,
                     std::int16_t &classNumber, std::int32_t mode) {
    feframework::LexicalWork &work = context.lexical;
    LookupState &lookup = context.lookup;
    base[0] = 0;
    classNumber = 0;
    // The slot is cleared first so that a reading which sets no ending reports class number 0 and
    // not the number of the reading before.
    context.token.endingSlot = 0;
    bool taken = false;
    if (state == -1) {
        // The phrase lookup is tried only once. After it the cursor stands at 0, where the
        // inflection analysis begins, whether or not a phrase was found.
        state = 0;
        char joined[kLookupKeyLength + 1] = {};
        vocab32::CopyStringMax(queryWord, joined, kLookupKeyLength);
        const std::size_t have = std::strlen(joined);
        // The lookup key is the first word plus the sentence text behind it, cut so that both fit
        // the key length. For «pomme de terre» the word is «pomme», sentencePos is 5, and the text
        // joined on starts with the blank before «de».
        const std::size_t behind = std::min<std::size_t>(kQueryPhraseText, kLookupKeyLength - have);
        std::memcpy(joined + have, context.sentenceText.get() + work.sentencePos, behind);
        joined[have + behind] = 0;
        work.phraseLength = static_cast<std::int16_t>(behind);
        std::int16_t answer = 0;
        LookupInOneDictionary(context, joined, lookup.lookupRecord, lookup.extendedRecord,
                              &work.phraseLength, &answer, &work.dictIndex);
        work.lookupAnswer = answer;
        // A phrase counts only if it reaches at least minPhraseLength characters behind the first
        // word; a minimum of 0 accepts whatever length was found. The retry runs only for an
        // accepted answer, and it can still refuse the phrase.
        taken = answer != 0 && (minPhraseLength == 0 || work.phraseLength >= minPhraseLength) &&
                RetryPhraseLookupForQuery(context, joined, mode) != 0;
        if (taken)
            vocab32::CopyStringMax(queryWord, base, kQueryLimit - 1);
    }
    if (!taken) {
        // In kBasesDirectRecords mode the inflection analysis is never entered, so such a query
        // yields at most the one reading of the first lookup. An empty query also ends here, since
        // both the cursor and the length are 0.
        if (state >= work.wordLength || mode == kBasesDirectRecords)
            return 0;
        vocab32::CopyStringMax(queryWord, base, kQueryLimit - 1);
        char word[kQueryLimit] = {};
        vocab32::CopyStringMax(queryWord, word, kQueryLimit - 1);
        const std::int16_t before = state;
        if (AnalyzeInflectedFormOneDict(context, word, state, minPhraseLength) == 0 ||
            state <= before) {
            // A cursor that does not move on would give the same reading again.
            RemoveFrom(context, context.itemCount);
            return 0;
        }
    }
    AddReadingTerms(context, mode);
    // For a phrase in a record mode the base text is that of the second Term, the phrase. In the
    // other modes, and for single words, it is that of the Term at itemCount.
    const bool next = work.phraseLength != 0 && IsRecordMode(mode);
    if (const Term *term =
            TermOf(context, static_cast<std::int16_t>(context.itemCount + (next ? 1 : 0))))
        vocab32::CopyStringMax(term->text.data(), base, kQueryLimit - 1);
    classNumber = context.token.endingSlot;
    return 1;
}

// Writes a newline and the decimal number to out and returns the count of digits without the
// newline. For 47 the digits come out as 7, 4 and are turned round, giving «\n47» and 2. A
// negative number gives an empty string and 0. The buffer must hold 6 characters: newline, four
// digits and NUL.
int AppendBaseClassNumber(std::int16_t classNumber, char *out) {
    out[0] = 0;
    if (classNumber < 0)
        return 0;
    // Numbers above 1000 are written as 0, so four digits are enough: 1000 stays «1000», while
    // 1001 becomes «0».
    const int number = classNumber == 32000 || classNumber > 1000 ? 0 : classNumber;
    out[0] = '\n';
    char digits[5] = {};
    int n = 0;
    int rest = number;
    // The test stands at the end of the loop so that the number 0 still yields one digit.
    do {
        digits[n++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0 && n < 4);
    for (int i = 0; i < n; ++i)
        out[1 + i] = digits[n - 1 - i];
    out[1 + n] = 0;
    return n;
}

void FreeItemList(TranslationContext &context) {
    context.lexColl.reset();
}

// Runs a whole query and returns the size of the answer in bytes, or 0 for bad arguments, no
// reading or an answer that does not fit. With length 0 nothing is written and the size needed is
// returned, so buffer may then be null.
std::int32_t CollectBaseForms(TranslationContext &context, std::int32_t dictionaryIndex,
                              const char *query, char *buffer, std::int32_t length,
                              std::int32_t mode) {
    if (query == nullptr || length < 0 || (length > 0 && buffer == nullptr))
        return 0;
    if (mode == kMarkerQueryMode && std::strcmp(query, kMarkerQuery) == 0) {
        // The buffer must be larger than the marker bytes; one of exactly that size is refused.
        if (length <= kMarkerBytes)
            return 0;
        std::memcpy(buffer, kMarkerCharacters, kMarkerBytes);
        return kMarkerBytes;
    }
    const std::size_t queryLength = std::strlen(query);
    // A query that is too long is refused here, before SetQueryText could cut it short. This also
    // leaves room for the NUL in queryWord.
    if (queryLength >= static_cast<std::size_t>(kQueryLimit))
        return 0;
    feframework::LexicalWork &work = context.lexical;
    const auto callerIndex = static_cast<std::int16_t>(dictionaryIndex);
    // No host is reached while a query runs.
    context.host.muted = 1;
    if (SetQueryText(context, query) == 0) {
        FreeItemList(context);
        context.host.muted = 0;
        return 0;
    }
    // The index is set again after each reading, because the lookups are handed the address of
    // this field and the next reading must start from the caller's dictionary.
    work.dictIndex = callerIndex;
    context.basesQueryFlag = 1;

    char queryWord[kQueryLimit] = {};
    std::memcpy(queryWord, query, queryLength);
    std::int16_t minPhraseLength = 0;
    if (char *blank = std::strchr(queryWord, ' ')) {
        const char *last = std::strrchr(query, ' ');
        // The distance from the first blank to the last, both counted. In «pomme de terre» the
        // blanks stand at 5 and 8, which gives 4: a phrase must cover « de » to be accepted. A
        // query without a blank keeps the minimum 0.
        minPhraseLength = static_cast<std::int16_t>((last - query) - (blank - queryWord) + 1);
        *blank = 0;
    }
    const std::size_t wordLength = std::strlen(queryWord);
    // Points at the first character behind the first word, where NextQueryReading picks up the
    // text for its phrase key.
    work.sentencePos = static_cast<std::int16_t>(wordLength);
    vocab32::CopyStringMax(queryWord, work.wordText.data(), feframework::kWordTextLength);
    work.tokenKind = ' ';

    bool overflow = false;
    std::int32_t total = 0;
    std::int16_t state = -1;
    char base[kQueryLimit] = {};
    std::int16_t classNumber = 0;
    for (int readings = 0;
         readings < kMostReadings &&
         NextQueryReading(context, queryWord, state, base, minPhraseLength, classNumber, mode) != 0;
         ++readings) {
        Term *term = TermOf(context, context.itemCount);
        // For a phrase the first Term takes over the base text. In record modes that text came
        // from the second Term, so the head word's Term now carries the text of the phrase.
        if (work.phraseLength != 0 && term != nullptr)
            vocab32::CopyStringMax(base, term->text.data(), feframework::kWordTextLength);
        if (IsRecordMode(mode)) {
            total = WriteBaseRecords(context, buffer, length, total, mode, overflow);
            // The increment at the end of the loop makes this 1 again. Each reading in a record
            // mode is thus built at position 1, in place of the Terms just written.
            context.itemCount = 0;
        } else if (term != nullptr) {
            char suffix[8];
            // The class number becomes part of the Term's text, behind a newline. Code that later
            // compares these texts, as MergeQueryReadings does, must allow for this suffix.
            const int digits = AppendBaseClassNumber(classNumber, suffix);
            total += static_cast<std::int32_t>(std::strlen(term->text.data())) + digits + 259;
            char text[feframework::kWordTextLength + 8] = {};
            std::memcpy(text, term->text.data(), feframework::kWordTextLength);
            std::strcat(text, suffix);
            vocab32::CopyStringMax(text, term->text.data(), feframework::kWordTextLength);
        }
        // What one reading leaves in the token and lookup state must not reach the next one. Only
        // the cursor in state and the collected Terms and total carry over.
        ResetTokenState(context);
        work.phraseLength = 0;
        work.dictIndex = callerIndex;
        work.lookupAnswer = 0;
        context.lookup.phraseFlag = 0;
        ++context.itemCount;
    }
    context.basesQueryFlag = 0;
    context.host.muted = 0;

    std::int32_t result = total;
    if (length == 0) {
        result = total;
    } else if (length < total || overflow) {
        // An answer that does not fit whole is no answer.
        result = 0;
    } else if (!IsRecordMode(mode)) {
        // The total was counted before the merge. Merging only removes Terms or drops readings
        // from them and adds none.
        if (mode == kBasesMerged)
            MergeQueryReadings(context, queryWord);
        WriteBaseRecords(context, buffer, length, 0, mode, overflow);
    }
    if (IsRecordMode(mode) && total == 0 && length >= 2) {
        // No reading: the record count 0 alone.
        buffer[0] = 0;
        buffer[1] = 0;
    }
    FreeItemList(context);
    return result;
}

// The tests run in a fixed order and the first that holds decides, so a Term with several readings
// gets the code of the earliest: one with both n and v gives 1. The code 1000 stands for a missing
// Term or one that matches no test.
std::int16_t ReadingClassCode(TranslationContext &context, std::int16_t p) {
    const Term *term = TermOf(context, p);
    if (term == nullptr)
        return 1000;
    const char letter = term->codes[0];
    if (HasReadingN(context, p) != 0)
        return 1;
    if (HasReadingA(context, p) != 0)
        return 2;
    if (HasReadingV(context, p) != 0)
        return 3;
    if (HasReadingE(context, p) != 0)
        return 5;
    if (letter == 'h')
        return 4;
    if (HasReadingD(context, p) != 0)
        return 100;
    if (letter == 'm')
        return 101;
    if (letter == 'c' || letter == 'j')
        return 102;
    if (letter == 'p')
        return 103;
    if (letter == 't')
        return 108;
    if (HasReadingK(context, p) != 0)
        return 104;
    if (letter == 's')
        return 107;
    return 1000;
}

std::int16_t SplitTermByReadings(TranslationContext &context) {
    const std::int16_t n = Count(context);
    Term *first = TermOf(context, 1);
    if (first == nullptr)
        return 0;
    // Holds the number of Terms before any splitting, kept as a number in a character field.
    first->tokenKind = static_cast<char>(n);
    if (n == 1) {
        // The order in which the readings are split off.
        static constexpr char kSplitOrder[] = "adtcsnhkepmj";
        // Each cut puts a copy in front of Term b, keeps the chosen reading in the copy and drops
        // it from the original, which moves to b + 1 and is examined next. A Term with a, n and v
        // becomes a | n, v and then a | n | v, and the function returns 3.
        std::int16_t b = 1;
        for (int cut = 0; cut < kMostSplits && IsAmbiguous(context, b) != 0; ++cut) {
            char reading = 0;
            for (const char *r = kSplitOrder; *r != 0 && reading == 0; ++r)
                if (HasReading(context, b, static_cast<Reading>(*r)) != 0)
                    reading = *r;
            // The v reading is split off only when none of the letters in the order string
            // applies.
            if (reading == 0 && HasReadingV(context, b) != 0)
                reading = 'v';
            if (reading == 0)
                break;
            auto *copy = new (std::nothrow) Term(*TermOf(context, b));
            if (copy == nullptr ||
                List(context)->InsertAt(static_cast<std::int16_t>(b - 1), copy) == 0) {
                delete copy;
                break;
            }
            KeepReading(context, b, reading);
            const auto next = static_cast<std::int16_t>(b + 1);
            DropReading(context, next, reading);
            b = next;
        }
        for (std::int16_t p = 1; p <= Count(context); ++p) {
            TermOf(context, p)->readingClass = ReadingClassCode(context, p);
            TermOf(context, p)->sourcePos = 0;
        }
    } else {
        // With more than one Term the list is not split, and the first Term takes the class code
        // of the second.
        first->readingClass = ReadingClassCode(context, 2);
        first->sourcePos = 0;
    }
    return Count(context);
}

bool NextFormNumber(TranslationContext &, Term &term, std::int16_t f) {
    // Gives form number f to each part whose paradigm has that many forms; a part with fewer keeps
    // the form code it had. With paradigms of 3 and 5 forms, f = 4 changes only the second. False
    // means that no part has a form f, so a caller counting upwards can stop.
    const feframework::EnglishParadigmRanges &ranges = Tables().englishForms;
    bool any = false;
    for (std::int16_t i = 0; i < term.GetCount(); ++i) {
        feframework::TranslationVariant *variant = term.Variant(i);
        for (std::int16_t j = 0; variant != nullptr && j < variant->GetCount(); ++j) {
            feframework::VariantPart *part = variant->Part(j);
            if (part != nullptr && ranges.FormCount(part->paradigm) >= f) {
                part->formCode = f;
                any = true;
            }
        }
    }
    return any;
}

void JoinRenderedVariantTexts(TranslationContext &context, const Term &term,
                              char (&out)[feframework::kText86 + 1]) {
    std::string text;
    for (std::int16_t i = 0; i < term.GetCount(); ++i) {
        const feframework::TranslationVariant *variant = term.Variant(i);
        if (variant == nullptr || variant->GetCount() == 0)
            continue;
        for (std::int16_t j = 0; j < variant->GetCount(); ++j) {
            const feframework::VariantPart *part = variant->Part(j);
            if (part == nullptr)
                continue;
            char word[feframework::kText86 + 1] = {};
            if (part->paradigm == feframework::kLiteralParadigm)
                vocab32::CopyStringMax(part->text, word, feframework::kText86);
            else
                BuildEnglishWordForm(context, part->text, part->paradigm, part->formCode, word,
                                     feframework::kMarkMissingForm);
            const std::size_t n = std::strlen(word);
            // A form that ends in «&» is reduced to the «&» alone.
            text += n > 0 && word[n - 1] == '&' ? std::string("&") : std::string(word);
            text += ' ';
        }
        // The blank behind the variant's last word turns into the semicolon, and the final blank
        // of the whole text is removed below. Variants of «apple», «tree» and of «fruit» give
        // «apple tree; fruit;».
        text.back() = ';';
        text += ' ';
    }
    if (!text.empty())
        text.pop_back();
    // The text is cut to kText86 characters, which leaves room in out for the NUL.
    text.resize(std::min<std::size_t>(text.size(), feframework::kText86));
    std::memcpy(out, text.c_str(), text.size() + 1);
}

// Works in two passes. The first removes the readings named in kFunctionReadings, and the second
// settles which of two Terms keeps a class they share. Both change the list while walking it, so a
// position moves on only when the Term there is done with.
void MergeQueryReadings(TranslationContext &context, const char *queryWord) {
    static constexpr char kFunctionReadings[] = "mtpcjksh";
    const auto functionReading = [&](std::int16_t p) -> char {
        for (const char *r = kFunctionReadings; *r != 0; ++r)
            if (HasReading(context, p, static_cast<Reading>(*r)) != 0)
                return *r;
        return 0;
    };
    for (std::int16_t p = 1; p <= Count(context);) {
        const Term *term = TermOf(context, p);
        const auto c0 = static_cast<unsigned char>(term->codes[0]);
        const auto c1 = static_cast<unsigned char>(term->codes[1]);
        const bool single = c1 == '0' || c1 == '*' || c1 == '-' ||
                            ((c1 == 'g' || c1 == 'y') && (c0 == 0xEF || c0 == 0xEE));
        const char reading = functionReading(p);
        if (single) {
            // A Term of this kind goes as a whole if it has such a reading. The next Term then
            // moves up to p, so p must stay.
            if (reading != 0)
                List(context)->RemoveTerm(p);
            else
                ++p;
        } else if (IsAmbiguous(context, p) != 0 && reading != 0) {
            const std::array<char, feframework::kCodeAreaSize> before = term->codes;
            DropReading(context, p, reading);
            // While the codes change, the same Term is examined again, so one with n, m and t
            // loses m, then t. If dropping changed nothing, moving on is what keeps the loop from
            // running for ever.
            if (TermOf(context, p)->codes == before)
                ++p;
        } else {
            ++p;
        }
    }
    // One Term keeps each of the classes n, a, v and e.
    const std::size_t wordLength = std::strlen(queryWord);
    for (std::int16_t g = 1; g <= Count(context); ++g) {
        for (std::int16_t h = static_cast<std::int16_t>(g + 1); h <= Count(context);) {
            bool removed = false;
            for (const char reading : {'n', 'a', 'v', 'e'}) {
                const auto r = static_cast<Reading>(reading);
                if (HasReading(context, g, r) == 0 || HasReading(context, h, r) == 0)
                    continue;
                std::int16_t loser = h;
                // For n and a the earlier Term keeps the class. For v and e it keeps it only if
                // its text begins with the query word; otherwise the later Term does. Comparing
                // just the word's length passes over the newline and class number at the end of
                // the text.
                if (reading == 'v' || reading == 'e')
                    loser =
                        std::strncmp(TermOf(context, g)->text.data(), queryWord, wordLength) == 0
                            ? h
                            : g;
                // A loser with other readings gives up only the shared one and stays in the list.
                // A loser without others is removed, and the class loop stops because g or h may
                // now name a different Term.
                if (IsAmbiguous(context, loser) != 0) {
                    DropReading(context, loser, reading);
                } else {
                    List(context)->RemoveTerm(loser);
                    removed = true;
                    break;
                }
            }
            if (removed) {
                if (TermOf(context, g) == nullptr)
                    break;
                continue; // the pair is read again at the same h
            }
            ++h;
        }
    }
}

} // namespace fexlat
