// The base-form query (see the header): the query loop, its analyses and the answer text.
#include "lexical/base_forms.h"

#include "lexical/dictionary_access.h"
#include "lexical/endings.h"
#include "lexical/lexical_services.h"
#include "lexical/lexical_stage.h"
#include "lexical/looked_up_terms.h"
#include "lexical/phrase_items.h"

#include "vocab32/text_routines.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

namespace efxlat {

namespace {

// Characters of the query behind its first word that go into the phrase lookup.
constexpr std::size_t kQueryLookAhead = 54;
// The part of the sentence buffer the query fills with blanks.
constexpr std::size_t kQuerySentenceText = 1000;
// Bytes of an analysis besides its text (base form and class number text): the line feed,
// the 256-character code and the zero byte.
constexpr std::int32_t kRecordFraming = 258;
// The text of a word looked up with what follows it.
constexpr std::size_t kQueryLookupText = feframework::kWordTextLength + kQueryLookAhead;

// A missing list counts as empty, so RemoveFrom ends without touching the pointer.
std::int16_t Count(const TranslationContext &context) {
    return context.lexColl == nullptr ? std::int16_t{0} : context.lexColl->GetCount();
}

// Removes the Terms from the position on.
void RemoveFrom(TranslationContext &context, std::int16_t position) {
    // Terms are taken off the end, so those before the position keep their places. A position
    // below 1 removes nothing; without that test the loop would never end, as the count is always
    // at least 0.
    while (position >= 1 && Count(context) >= position)
        context.lexColl->RemoveTerm(Count(context));
}

} // namespace

// The previous word list is destroyed even when 0 is answered. The item count starts at 1 because
// it is the 1-based place of the next Term, not the number of Terms present.
int SetQueryText(TranslationContext &context, const char *query) {
    context.lexColl.reset(new (std::nothrow) feframework::LexColl);
    if (context.lexColl == nullptr || context.sentenceText == nullptr)
        return 0;
    feframework::LexicalWork &work = context.lexical;
    context.itemCount = 1;
    work.sentencePos = 0;
    work.phraseLength = 0;
    work.lookupAnswer = 0;
    context.dictionary.phraseFlag = 0;
    context.scan.extraSpan = 0;
    context.scan.pendingPhrase = 0;
    context.chunk.leadingBlanks = 0;
    const std::size_t n =
        std::min<std::size_t>(std::strlen(query), static_cast<std::size_t>(kBaseQueryLimit - 1));
    // The blanks go in before the query, so the look-ahead finds blanks behind it and nothing of
    // an earlier sentence; the query is copied without its zero byte.
    std::memset(context.sentenceText.get(), ' ', kQuerySentenceText);
    std::memcpy(context.sentenceText.get(), query, n);
    // One blank behind the query counts as part of the chunk: "cats" gives a sentence length of 5
    // and a word length of 4.
    context.chunk.sentenceLength = static_cast<std::int16_t>(n + 1);
    work.wordLength = static_cast<std::int16_t>(n);
    ResetTokenState(context);
    context.presyntax.clauseEnds[0] = 0;
    return 1;
}

// The caller keeps the position between calls and passes it back unchanged, which is how each call
// goes on where the last one stopped. If the first call finds no entry for the word as written, it
// goes straight on to the ending analyses, so 0 means that none is left.
int AnalyzeQueryWord(TranslationContext &context, const char *word, std::int16_t &position,
                     char (&base)[kBaseQueryLimit], std::int16_t phraseLimit,
                     std::int16_t &classNumber, std::int32_t) {
    feframework::LexicalWork &work = context.lexical;
    base[0] = 0;
    // The English ending analysis reports no class of its own.
    classNumber = 0;
    const auto wordLength = static_cast<std::int16_t>(std::strlen(word));
    bool phrase = false;
    if (position == -1) {
        position = 0;
        char text[kQueryLookupText + 1] = {};
        vocab32::CopyStringMax(word, text, feframework::kWordTextLength);
        const std::size_t have = std::strlen(text);
        const std::size_t from =
            static_cast<std::size_t>(std::max<std::int16_t>(work.sentencePos, 0));
        // The amount is held within the blanked part of the sentence buffer, so only text that
        // SetQueryText wrote is read; the array has room for 40 characters of the word, these 54
        // and the zero byte.
        const std::size_t behind =
            std::min(kQueryLookAhead, kQuerySentenceText - std::min(from, kQuerySentenceText));
        std::memcpy(text + have, context.sentenceText.get() + from, behind);
        text[have + behind] = 0;
        work.phraseLength = static_cast<std::int16_t>(behind);
        LookupWordInOneDictionary(context, text, context.dictionary.wordRecord,
                                  context.dictionary.phraseRecord, &work.phraseLength,
                                  &work.lookupAnswer, &work.dictIndex);
        // With a phrase limit, an entry that stops short of the query's last word is refused even
        // though the lookup found it. A limit of 0 accepts the word's own entry too.
        if (work.lookupAnswer != 0 && (phraseLimit == 0 || work.phraseLength >= phraseLimit) &&
            CheckPhraseMatchWithLength(context, text, work.phraseLength) != 0) {
            phrase = true;
        }
    }
    if (!phrase) {
        // A refused lookup may have left a phrase length behind; uncleared, it would make the
        // choice below add the phrase record instead of the word record.
        work.phraseLength = 0;
        bool found = false;
        while (!found && position < wordLength) {
            char stem[feframework::kWordTextLength + 1] = {};
            // Each try starts from the whole word again; only the position carries over how much
            // of the ending has been dealt with.
            vocab32::CopyStringMax(word, stem, feframework::kWordTextLength);
            const std::int16_t before = position;
            found = LookupByEndingForBases(context, stem, &position, phraseLimit) != 0;
            // An analysis that removes no more of the word than the last gives nothing new.
            if (!found && position <= before)
                break;
        }
        if (!found) {
            // Only Terms of the failed analysis go; those of earlier ones lie below the item
            // count, which CollectBaseForms raises after each success.
            RemoveFrom(context, context.itemCount);
            return 0;
        }
    }
    // The phrase length decides which of the two records holds the result: above 0 the phrase
    // record, otherwise the word record.
    if (work.phraseLength > 0)
        AddPhraseTerm(context, context.dictionary.phraseRecord, context.itemCount);
    else
        AddLookedUpTerm(context, context.dictionary.wordRecord, &context.itemCount);
    const Term *term = TermAt(context, context.itemCount);
    if (term == nullptr)
        return 0;
    vocab32::CopyStringMax(term->text.data(), base, kBaseQueryLimit - 1);
    return 1;
}

// The line feed is written but not counted: 7 gives a line feed and "7" with the answer 1, 1500
// gives a line feed and "0" with the answer 1, and -1 gives an empty text with the answer 0.
int AppendBaseClassNumber(const TranslationContext &, std::int16_t classNumber, char *out,
                          std::int32_t) {
    out[0] = 0;
    if (classNumber < 0)
        return 0;
    const int number = classNumber == 32000 || classNumber > 1000 ? 0 : classNumber;
    char digits[8] = {};
    const int n = std::snprintf(digits, sizeof digits, "%d", number);
    out[0] = '\n';
    std::memcpy(out + 1, digits, static_cast<std::size_t>(n) + 1);
    return n;
}

// Gathers the analyses as Terms in a fresh word list while adding up the size of the answer, and
// writes the buffer only once the full size is known. The context's word list and scan state are
// overwritten on the way, so a list still in use must not be in the context when this is called.
std::int32_t CollectBaseForms(TranslationContext &context, std::int32_t dictionaryIndex,
                              const char *query, char *buffer, std::int32_t length,
                              std::int32_t mode) {
    if (query == nullptr || length < 0 || (length > 0 && buffer == nullptr))
        return 0;
    const std::size_t queryLength = std::strlen(query);
    // At most 127 characters pass, which leaves room for the zero byte in the word array below.
    if (queryLength >= static_cast<std::size_t>(kBaseQueryLimit))
        return 0;
    if (SetQueryText(context, query) == 0) {
        FreeItemList(context);
        return 0;
    }
    feframework::LexicalWork &work = context.lexical;
    // Kept aside because a lookup may change the work index; each round must start with the
    // caller's dictionary again.
    const auto callerIndex = static_cast<std::int16_t>(dictionaryIndex);
    work.dictIndex = callerIndex;
    // Set only after the early returns and cleared right after the loop, so it is not left
    // standing on any path.
    context.basesQueryFlag = 1;

    char word[kBaseQueryLimit] = {};
    std::memcpy(word, query, queryLength);
    std::int16_t phraseLimit = 0;
    if (char *blank = std::strchr(word, ' ')) {
        const char *last = std::strrchr(query, ' ');
        *blank = 0;
        // Counts from the first blank through the last one, both included. For "take care of" the
        // blanks are at 4 and 9, so the limit is 9 - 4 + 1 = 6; a two-word query gives 1 and a
        // single word keeps 0.
        phraseLimit = static_cast<std::int16_t>((last - query) -
                                                static_cast<std::ptrdiff_t>(std::strlen(word)) + 1);
    }
    // Points just behind the first word, where AnalyzeQueryWord starts reading the text that
    // follows.
    work.sentencePos = static_cast<std::int16_t>(std::strlen(word));
    vocab32::CopyStringMax(word, work.wordText.data(), feframework::kWordTextLength);
    work.tokenKind = ' ';

    std::int32_t size = 0;
    std::int16_t position = -1;
    char base[kBaseQueryLimit] = {};
    std::int16_t classNumber = 0;
    // The capacity is tested first, so no analysis is begun that the list has no place for.
    while (context.itemCount <= feframework::kLexCollCapacity &&
           AnalyzeQueryWord(context, word, position, base, phraseLimit, classNumber, mode) != 0) {
        Term *term = TermAt(context, context.itemCount);
        if (term != nullptr) {
            if (work.phraseLength != 0)
                vocab32::CopyStringMax(base, term->text.data(), feframework::kWordTextLength);
            char number[8];
            AppendBaseClassNumber(context, classNumber, number, mode);
            // The number adds at most five characters, a line feed and four digits, so the joined
            // text fits before it is cut back to the Term's length.
            char text[feframework::kWordTextLength + sizeof number] = {};
            vocab32::CopyStringMax(term->text.data(), text, feframework::kWordTextLength);
            std::strcat(text, number);
            vocab32::CopyStringMax(text, term->text.data(), feframework::kWordTextLength);
            // Counted from the text as it will be written, so that a text cut at its 40
            // characters never makes the answer longer than the size.
            const auto kept = static_cast<std::int32_t>(std::strlen(term->text.data()));
            // "cat" with class number 0 is written as five characters, so it adds 5 + 258 = 263
            // bytes.
            size += kept + kRecordFraming;
        }
        // The token state is put back for the next round, but the position is not: resetting it
        // would repeat the same analyses without end.
        ResetTokenState(context);
        work.phraseLength = 0;
        work.dictIndex = callerIndex;
        work.tokenKind = ' ';
        context.scan.possessiveMark = ' ';
        ++context.itemCount;
    }
    context.basesQueryFlag = 0;

    std::int32_t result = size;
    if (length > 0) {
        // The extra byte is the closing zero: a size of 263 needs a buffer of 264, and with 263
        // the answer is 0 and nothing is written. A length of 0 skips this and only reports the
        // size.
        if (length < size + 1)
            result = 0;
        else
            WriteBaseRecords(context, buffer, length);
    }
    // The list is freed only after writing, since WriteBaseRecords gets the Terms through the
    // context.
    FreeItemList(context);
    return result;
}

} // namespace efxlat
