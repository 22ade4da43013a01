/*
 * Turns a word or phrase into the engine's lookup records by asking VOCAB32 and converting its
 * answer. LookupWord prepares the shared state, QueryDictionaries makes the call and unpacks the
 * entries, and FinishLookup then tidies codes and phrase text. The call through readExtDi also
 * leaves word slots in context.dictionary, from which LookupWord decides whether the text must be
 * asked again in plain mode. The dictionary index goes in as the starting point and comes back as
 * the place of the answer. GetFlexText stands apart and fetches single word forms.
 */
#include "dictionary_access.h"

#include "vocab32/text_routines.h"

#include <algorithm>
#include <cstring>

namespace efxlat {

namespace {

constexpr std::uint8_t kEntryCapacity = kDictEntryDiTextSize;
constexpr std::uint8_t kModeWords = kExtModeWords;

// Clears the whole record first, so a field that the call does not fill reads as zero, then gives
// both length bytes the capacity of their texts.
void PrepareEntry(DictEntryDi &entry) {
    std::memset(&entry, 0, sizeof entry);
    entry.wordLength = kEntryCapacity;
    entry.textLength = kEntryCapacity;
}

// The translation's first 86 characters; a longer text ends in "#" at the 86th.
void CopyTranslation(const char *text, char (&out)[feframework::kTranslationLength + 1]) {
    // A text of exactly 86 characters stays whole; one of 90 keeps 86, the last of them replaced
    // by "#". The bounded length count keeps a text without a final zero from being read past its
    // buffer.
    const std::size_t n = strnlen(text, tvformats::kPackedTextSize);
    const std::size_t kept = std::min<std::size_t>(n, feframework::kTranslationLength);
    std::memcpy(out, text, kept);
    out[kept] = 0;
    if (n > feframework::kTranslationLength)
        out[feframework::kTranslationLength - 1] = '#';
}

// A template because the word and phrase records share these field names but not a type.
template <class Record> void CopyCodeAndPairs(const UnpackedEntry &entry, Record &record) {
    std::memcpy(record.Codes, entry.code, feframework::kCodeAreaSize);
    // The last code position is given up for a zero, so the codes can be read as a string.
    record.Codes[feframework::kCodeAreaSize - 1] = 0;
    for (int k = 0; k < feframework::kRecordPairs; ++k) {
        record.Paradigms[k] = entry.pairs[k].paradigm;
        record.FormCodes[k] = entry.pairs[k].formCode;
    }
    CopyTranslation(entry.translation, record.Translation);
}

} // namespace

void ConvertWordEntry(const DictEntryDi &entry, LookupRecord &record) {
    UnpackedEntry unpacked;
    UnpackDictEntry(entry, unpacked);
    FillLookupRecord(unpacked, record);
}

void ConvertPhraseEntry(const DictEntryDi &entry, ExtendedLookupRecord &record) {
    UnpackedEntry unpacked;
    UnpackDictEntry(entry, unpacked);
    FillExtLookupRecord(unpacked, record);
}

namespace {

// One VOCAB32 call and the conversion of what it found; the answer byte comes back.
std::uint8_t QueryDictionaries(TranslationContext &context, const char *text, bool plain,
                               std::uint8_t choice, LookupRecord &word,
                               ExtendedLookupRecord &phrase, std::int16_t *phraseLength,
                               std::int16_t *dictIndex) {
    DictEntryDi wordEntry;
    DictEntryDi phraseEntry;
    PrepareEntry(wordEntry);
    PrepareEntry(phraseEntry);
    char copy[kLookupKeyLength + 1] = {};
    vocab32::CopyStringMax(text, copy, kLookupKeyLength);
    std::uint8_t answer = 0;
    if (plain) {
        // This call takes a key with its length in the first byte. The cut at 255 characters above
        // is what lets that length fit.
        std::uint8_t key[kLookupKeyLength + 2] = {};
        const std::size_t n = std::strlen(copy);
        key[0] = static_cast<std::uint8_t>(n);
        std::memcpy(key + 1, copy, n);
        // The call gets a private second index, whose result is dropped; LookupWord fills its
        // caller's copy from dictIndex.
        std::int16_t indexCopy = *dictIndex;
        DHReadFNDi(context.dictHandle, key, choice, &wordEntry, &phraseEntry, phraseLength, &answer,
                   dictIndex, &indexCopy);
    } else {
        DictionaryState &state = context.dictionary;
        // The count goes in as the room in wordSlots and is read afterwards as the number of
        // filled slots, so it must be set again before each call. The answer byte likewise carries
        // the mode in and the result out.
        state.slotCount = kWordSlots;
        answer = kModeWords;
        state.readExtDi(context.dictHandle, copy, choice, &wordEntry, &phraseEntry, phraseLength,
                        &answer, dictIndex, state.wordSlots.data(), &state.slotCount, 1);
    }
    // Bit 0 means that a word was found. Without it neither record is written and both keep their
    // earlier contents, so a caller must test the answer before reading them.
    if ((answer & 1) != 0) {
        ConvertWordEntry(wordEntry, word);
        word.DictIndex = *dictIndex;
        if (*phraseLength != 0) {
            ConvertPhraseEntry(phraseEntry, phrase);
            phrase.DictIndex = *dictIndex;
        }
    } else {
        *phraseLength = 0;
    }
    return answer;
}

// With '(' at 28 and a blank at 183, the '(' moves to 183 and 28 becomes blank. A second run then
// finds nothing to move, and a mark already kept at 183 is not replaced.
void KeepQuoteMark(char *code) {
    const char kept = code[kCodeKeptQuoteMark];
    const char mark = code[kCodeQuoteMark];
    if ((kept == '0' || kept == ' ') && mark != '0' && mark != ' ' && mark != 0) {
        code[kCodeKeptQuoteMark] = mark;
        code[kCodeQuoteMark] = ' ';
    }
}

// Leading blanks dropped, one blank kept of every run; the new length.
std::uint16_t SingleBlanks(char *text) {
    // Starting as if a blank had come before drops the leading ones. A trailing run still leaves
    // one blank: "  a  b " becomes "a b " with length 4. Writing in place works because out never
    // passes in.
    std::size_t out = 0;
    bool blank = true;
    for (std::size_t in = 0; text[in] != 0; ++in) {
        if (text[in] == ' ' && blank)
            continue;
        blank = text[in] == ' ';
        text[out++] = text[in];
    }
    text[out] = 0;
    return static_cast<std::uint16_t>(out);
}

} // namespace

tvformats::UnpackResult UnpackDictEntry(const DictEntryDi &entry, UnpackedEntry &target) {
    // The length byte and the text of each field lie side by side in the record.
    const auto *base = reinterpret_cast<const std::uint8_t *>(&entry);
    // Each field is handed over from its length byte on, hence one byte more than the text size.
    const tvformats::EntryRecordView view{base + offsetof(DictEntryDi, wordLength),
                                          kDictEntryDiTextSize + 1,
                                          entry.codeString,
                                          entry.pairs,
                                          base + offsetof(DictEntryDi, textLength),
                                          kDictEntryDiTextSize + 1};
    // The pointers above rely on this layout; padding or a reordered field would make the unpacker
    // take the wrong bytes for text, so the build stops instead.
    static_assert(offsetof(DictEntryDi, word) == offsetof(DictEntryDi, wordLength) + 1);
    static_assert(offsetof(DictEntryDi, text) == offsetof(DictEntryDi, textLength) + 1);
    return tvformats::UnpackEntry(view, target);
}

void FillLookupRecord(const UnpackedEntry &entry, LookupRecord &record) {
    // Blanks go in first and the headword over them, so a short word is padded to the full width:
    // "cat" leaves 37 blanks.
    std::memset(record.Text, ' ', feframework::kLookupTextLength);
    const std::size_t n = strnlen(entry.headword, feframework::kLookupTextLength);
    std::memcpy(record.Text, entry.headword, n);
    record.Text[feframework::kLookupTextLength] = 0;
    record.HostValue = 0;
    CopyCodeAndPairs(entry, record);
}

void FillExtLookupRecord(const UnpackedEntry &entry, ExtendedLookupRecord &record) {
    // Unlike the word form, the phrase is not padded; it ends in a zero and its length is stored
    // beside it.
    const std::size_t n = strnlen(entry.headword, feframework::kPhraseTextLength);
    std::memcpy(record.PhraseText, entry.headword, n);
    record.PhraseText[n] = 0;
    record.PhraseLength = static_cast<std::uint16_t>(n);
    record.reserved[0] = record.reserved[1] = 0;
    CopyCodeAndPairs(entry, record);
}

// With a phrase length of 0 the phrase record may hold an older result, so it is left alone.
// Otherwise the caller's length is updated too, as dropping blanks can shorten the text.
void FinishLookup(LookupRecord &word, ExtendedLookupRecord &phrase, std::int16_t *phraseLength) {
    KeepQuoteMark(word.Codes);
    if (*phraseLength == 0)
        return;
    KeepQuoteMark(phrase.Codes);
    phrase.PhraseLength = SingleBlanks(phrase.PhraseText);
    *phraseLength = static_cast<std::int16_t>(phrase.PhraseLength);
}

void LookupWord(TranslationContext &context, const char *text, LookupRecord &word,
                ExtendedLookupRecord &phrase, std::int16_t *phraseLength, std::int16_t *answer,
                std::int16_t *dictIndex, std::int16_t *indexCopy, int flags) {
    DictionaryState &state = context.dictionary;
    *indexCopy = *dictIndex;
    // Kept because the query moves dictIndex to the dictionary that answered, while a repeated
    // lookup must begin where the first one did.
    const std::int16_t startIndex = *dictIndex;
    // The shared record is marked not found even when the caller passes another record to fill.
    state.wordRecord.DictIndex = feframework::kNotFoundIndex;
    *phraseLength = 0;
    const std::uint8_t choice = (flags & kLookupOneDictionary) != 0 ? 1 : 0;
    std::uint8_t found = 0;
    if ((flags & kLookupPlain) != 0) {
        found =
            QueryDictionaries(context, text, true, choice, word, phrase, phraseLength, dictIndex);
    } else {
        found =
            QueryDictionaries(context, text, false, choice, word, phrase, phraseLength, dictIndex);
        state.repeatMark = 0;
        // Answers 2 and 3 carry an extra flag: 3 sets phraseFlag and becomes 1, found, while 2
        // becomes 0. After this only the value 1 counts as found.
        if (found >= 2) {
            state.phraseFlag = 1;
            found = static_cast<std::uint8_t>(found - 2);
            // A last filled slot that counts more than one word is answered by the plain
            // lookup over all dictionaries from the first index.
            const std::int16_t slots = state.slotCount;
            // The range test must come before the slot is read, since slotCount indexes the array.
            if (slots > 1 && slots <= kWordSlots && state.wordSlots[slots - 1].segment > 1) {
                state.repeatMark = 1;
                *dictIndex = startIndex;
                // The added plain flag sends the nested call down the other branch, so it cannot
                // repeat itself. It also finishes the records, which is why this call returns
                // without running FinishLookup again.
                LookupWord(context, text, word, phrase, phraseLength, answer, dictIndex, indexCopy,
                           flags | kLookupPlain);
                state.repeatMark = 1;
                return;
            }
        }
    }
    *answer = found == 1 ? 1 : 0;
    *indexCopy = *dictIndex;
    if (*answer != 0)
        FinishLookup(word, phrase, phraseLength);
    else
        *phraseLength = 0;
}

void LookupWordInOneDictionary(TranslationContext &context, const char *text, LookupRecord &word,
                               ExtendedLookupRecord &phrase, std::int16_t *phraseLength,
                               std::int16_t *answer, std::int16_t *dictIndex) {
    // The copy is thrown away; callers learn the answering dictionary from dictIndex alone.
    std::int16_t indexCopy = 0;
    LookupWord(context, text, word, phrase, phraseLength, answer, dictIndex, &indexCopy,
               kLookupOneDictionary);
}

void LookupFormByFlag(TranslationContext &context, int flag, const char *text, LookupRecord &word,
                      ExtendedLookupRecord &phrase, std::int16_t *phraseLength,
                      std::int16_t *answer, std::int16_t *dictIndex, std::int16_t *indexCopy) {
    // On this path the caller's indexCopy is not written and keeps its old value.
    if (flag != 0) {
        LookupWordInOneDictionary(context, text, word, phrase, phraseLength, answer, dictIndex);
        return;
    }
    LookupWord(context, text, word, phrase, phraseLength, answer, dictIndex, indexCopy, 0);
}

void GetFlexText(const TranslationContext &context, char *out, std::size_t outSize,
                 std::int16_t paradigm, std::int16_t formCode) {
    if (outSize == 0)
        return;
    out[0] = 0;
    if (paradigm < 1 || formCode < 1)
        return;
    std::uint8_t buffer[kEndingOutputSize] = {};
    // DFLEX puts the length in the first byte and the characters after it. The copy is cut to
    // leave room for the zero: with outSize 5, a form of 8 characters gives 4.
    DFLEX(context.dictHandle, buffer, paradigm, formCode);
    const std::size_t n = std::min<std::size_t>(buffer[0], outSize - 1);
    std::memcpy(out, buffer + 1, n);
    out[n] = 0;
}

} // namespace efxlat
