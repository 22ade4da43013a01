/*
 * Tries a word and the full stop behind it as one dictionary entry and decides whether that stop
 * still ends the sentence. LookupAbbreviation builds a key from the word and the sentence buffer
 * and looks it up as written, then once more with its casing changed. When both fail, the shared
 * lookup state is put back so that the word's own earlier result stands. On success the scan
 * position tells the next token read whether the stop has been consumed.
 */
#include "lexical/abbreviations.h"

#include "lexical/dictionary_access.h"
#include "lexical/lexical_stage.h"
#include "lexical/tokens.h"

#include "vocab32/text_routines.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace efxlat {

namespace {

constexpr int kKeyCapacity = 255;

bool IsAsciiCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

// The lookup state an unfound abbreviation leaves as it was.
struct SavedLookup {
    // Taken before the first lookup, because LookupWord writes straight into these context fields.
    explicit SavedLookup(const TranslationContext &context)
        : phrase(context.dictionary.phraseRecord), phraseLength(context.lexical.phraseLength),
          answer(context.lexical.lookupAnswer), dictIndex(context.lexical.dictIndex),
          indexCopy(context.lexical.phraseDictIndex),
          wordIndex(context.dictionary.wordRecord.DictIndex) {}
    // The word record's index is put back separately, as the caller's record need not be the
    // context's word record.
    void Restore(TranslationContext &context, feframework::LookupRecord &record,
                 const feframework::LookupRecord &word) const {
        record = word;
        context.dictionary.wordRecord.DictIndex = wordIndex;
        context.dictionary.phraseRecord = phrase;
        context.lexical.phraseLength = phraseLength;
        context.lexical.lookupAnswer = answer;
        context.lexical.dictIndex = dictIndex;
        context.lexical.phraseDictIndex = indexCopy;
    }
    feframework::ExtendedLookupRecord phrase;
    std::int16_t phraseLength, answer, dictIndex, indexCopy, wordIndex;
};

} // namespace

int LookupAbbreviation(TranslationContext &context, const char *word,
                       feframework::LookupRecord &record) {
    feframework::LexicalWork &work = context.lexical;
    if (word == nullptr || word[0] == 0 || context.sentenceText == nullptr)
        return 0;
    // The buffer is read by length, not up to a zero byte, so the length is held within the
    // buffer's size.
    const std::int32_t length =
        std::clamp<std::int32_t>(context.chunk.sentenceLength, 0, feframework::kSentenceBufferSize);
    const std::string_view text(reinterpret_cast<const char *>(context.sentenceText.get()),
                                static_cast<std::size_t>(length));
    const std::int32_t p = work.sentencePos;
    // In "Mr . Smith" the scan position p is 2, the blank after the word; the stop is at p + 1 and
    // the next word begins at p + 3.
    if (p < 0 || p + 1 >= length || text[static_cast<std::size_t>(p + 1)] != '.')
        return 0;
    // The word and its full stop (at most 40 characters), then the text after the full stop
    // up to 54 characters past the word.
    char key[kKeyCapacity + 1];
    vocab32::CopyStringMax(word, key, feframework::kWordTextLength - 1);
    std::strcat(key, ".");
    const std::size_t from = static_cast<std::size_t>(p + 2);
    const std::size_t end =
        std::min<std::size_t>(static_cast<std::size_t>(p) + kLookAheadWindow, text.size());
    if (end > from) {
        const std::size_t n = std::strlen(key);
        // The text taken is cut to the room left, so the closing zero byte falls at index 255 at
        // the latest. "Mr . Smith" gives the key "Mr. Smith".
        const std::size_t take = std::min(end - from, kKeyCapacity - n);
        std::memcpy(key + n, text.data() + from, take);
        key[n + take] = 0;
    }
    const SavedLookup saved(context);
    const feframework::LookupRecord savedRecord = record;
    const char savedMark = work.capitalMark;
    bool found = false;
    // The first attempt uses the key as written. The second runs only if ClassifyCasing reports a
    // mark; a blank mark means there is no other casing to try.
    for (int attempt = 0; attempt < 2 && !found; ++attempt) {
        if (attempt == 1) {
            std::int16_t answer = 0;
            char mark = ' ';
            ClassifyCasing(context, key, static_cast<std::int16_t>(std::strlen(key)), &answer,
                           &mark);
            if (mark == ' ')
                break;
            work.capitalMark = mark;
        }
        work.dictIndex = 0;
        LookupWord(context, key, record, context.dictionary.phraseRecord, &work.phraseLength,
                   &work.lookupAnswer, &work.dictIndex, &work.phraseDictIndex, 0);
        // An answer alone is not enough: the text that follows must also match the entry found.
        found = work.lookupAnswer != 0 && CheckPhraseMatch(context, key) != 0;
    }
    if (!found) {
        saved.Restore(context, record, savedRecord);
        work.capitalMark = savedMark;
        return 0;
    }
    work.sentencePos = static_cast<std::int16_t>(p + 2);
    // A phrase that runs on past the abbreviation shows that the stop is inside the entry, so it
    // is consumed without being judged and the token kind stays as it was.
    if (work.phraseLength > 0)
        return 1;
    // The full stop judged: it stays with the abbreviation before a lower-case word and
    // before two capitalised words; it ends the sentence at the chunk's end and before a
    // single capitalised word.
    work.sentencePos = static_cast<std::int16_t>(p);
    const std::size_t next = static_cast<std::size_t>(p + 3);
    const char n = next < text.size() ? text[next] : 0;
    bool belongs = false;
    // In "Mr . Smith Jones" the word after "Smith" begins with a capital, so the stop belongs to
    // the abbreviation; in "etc . The dog" the "d" leaves it as a sentence end.
    if (p + 5 < length && IsAsciiCapital(n)) {
        const std::size_t blank = text.find(' ', next);
        const std::size_t after = blank == std::string_view::npos ? text.size() : blank + 1;
        belongs = after < text.size() && IsAsciiCapital(text[after]);
    } else if (p + 2 >= length) {
        belongs = false;
    } else {
        // Only A to Z count as capitals, so a digit here keeps the stop with the abbreviation just
        // as a lower-case letter does.
        belongs = !IsAsciiCapital(n);
    }
    // A title before a name ('p' at code positions 6 and 8, "Mr. Smith") keeps its full stop
    // before the name: the dot of "M." is no sentence end.
    if (!belongs && IsAsciiCapital(n) && record.Codes[6] == 'p' && record.Codes[8] == 'p')
        belongs = true;
    if (belongs) {
        work.sentencePos = static_cast<std::int16_t>(p + 2);
    } else {
        // The scan position still stands before the stop, which will be read as a token of its
        // own, so the rendering must not bring a second one. "etc.#" becomes "etc#": the last
        // character and the zero byte each move down one place.
        const std::size_t t = strnlen(record.Translation, feframework::kTranslationLength);
        if (t >= 2 && record.Translation[t - 2] == '.')
            std::memmove(record.Translation + t - 2, record.Translation + t - 1, 2);
    }
    work.tokenKind = kKindAbbreviation;
    return 1;
}

} // namespace efxlat
