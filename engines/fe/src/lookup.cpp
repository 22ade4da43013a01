/*
 * Dictionary questions go out from here, and their answers come back as the two fixed records, one
 * for a word and one for a phrase. A question to LookupWord is first sought in the answer cache,
 * which works only while a LookupAnswerScope is alive; on a miss the raw entries are stored before
 * anything is derived from them, so a replay takes the same path as a fresh answer. The pattern
 * search at the end gathers the words of a sentence into slots, asks dictionary after dictionary,
 * and stops at the first phrase that ApplyPatternPhrase accepts.
 */
#include "lookup.h"

#include "pattern_phrases.h"

#include "fe_context.h"
#include "readings.h"

#include "vocab32/text_routines.h"
#include "vocab32/vocab32.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace fexlat {

namespace {

// LookupWord puts this value in found before it calls readExtDi; RunExtendedLookup puts
// kPatternMode there instead.
constexpr std::uint8_t kExtendedWordMode = 5;
constexpr std::uint8_t kCapacity = kDictEntryDiTextSize;

// Low byte first, whatever the machine's own order: the bytes 0x34 0x12 give 0x1234. The result is
// signed, so 0xFF 0xFF gives -1.
std::int16_t ReadU16(const std::uint8_t *p) {
    return static_cast<std::int16_t>(p[0] | (p[1] << 8));
}

// A DictEntryDi's length-prefixed fields as zero-terminated texts (the record holds at most
// 127 characters in each).
struct EntryTexts {
    char word[kDictEntryDiTextSize + 1];
    char text[kDictEntryDiTextSize + 1];
};

// The zero-initialised result supplies the terminators, and the clamp keeps a length byte larger
// than the field from reading past it.
EntryTexts TextsOf(const DictEntryDi &entry) {
    EntryTexts texts{};
    const std::size_t w = std::min<std::size_t>(entry.wordLength, kDictEntryDiTextSize);
    std::memcpy(texts.word, entry.word, w);
    const std::size_t t = std::min<std::size_t>(entry.textLength, kDictEntryDiTextSize);
    std::memcpy(texts.text, entry.text, t);
    return texts;
}

// The translation text cut to 86 characters; a longer text ends in "#" so that the cut
// alternative stays closed.
void CopyTranslation(const char *text, char (&out)[kTranslationLength + 1]) {
    // A text of 86 characters is kept whole; one of 87 keeps its first 85, and the "#" takes the
    // 86th place.
    const std::size_t n = std::strlen(text);
    const std::size_t kept = std::min<std::size_t>(n, kTranslationLength);
    std::memcpy(out, text, kept);
    out[kept] = 0;
    if (n > kTranslationLength)
        out[kTranslationLength - 1] = '#';
}

// A template because the two record types share only the names of these fields. Each pair takes
// four bytes, the paradigm first and the form code behind it, so pair 2 is read at offsets 8 and
// 10.
template <class Record> void CopyCodesAndPairs(const DictEntryDi &entry, Record &record) {
    std::memcpy(record.Codes, entry.codeString, kCodeLength);
    record.Codes[kCodeLength] = 0;
    for (int k = 0; k < kPairs; ++k) {
        record.Paradigms[k] = ReadU16(entry.pairs + 4 * k);
        record.FormCodes[k] = ReadU16(entry.pairs + 4 * k + 2);
    }
}

void FillLookupRecord(const DictEntryDi &entry, LookupRecord &record) {
    const EntryTexts texts = TextsOf(entry);
    // Text is padded with blanks to its full length and holds at most 40 characters of the word,
    // whereas PhraseText below ends right behind its last character. DictIndex is left to the
    // caller in both fill functions.
    std::memset(record.Text, ' ', kLookupTextLength);
    std::memcpy(record.Text, texts.word, std::min<std::size_t>(std::strlen(texts.word), 40));
    record.Text[kLookupTextLength] = 0;
    record.HostValue = 0;
    CopyCodesAndPairs(entry, record);
    CopyTranslation(texts.text, record.Translation);
}

void FillExtendedLookupRecord(const DictEntryDi &entry, ExtendedLookupRecord &record) {
    const EntryTexts texts = TextsOf(entry);
    const std::size_t n = std::min<std::size_t>(std::strlen(texts.word), kPhraseTextLength);
    std::memcpy(record.PhraseText, texts.word, n);
    record.PhraseText[n] = 0;
    record.PhraseLength = static_cast<std::uint16_t>(n);
    record.reserved[0] = record.reserved[1] = 0;
    CopyCodesAndPairs(entry, record);
    CopyTranslation(texts.text, record.Translation);
}

// The lengths must be set after the clearing, which would wipe them. If a call leaves an entry
// untouched, its length still says full, but the characters are zeros, so TextsOf yields empty
// texts.
void PrepareEntries(DictEntryDi &word, DictEntryDi &phrase) {
    std::memset(&word, 0, sizeof word);
    std::memset(&phrase, 0, sizeof phrase);
    word.wordLength = word.textLength = kCapacity;
    phrase.wordLength = phrase.textLength = kCapacity;
}

// The key as VOCAB32's length-prefixed text, cut at 255 characters.
void Prefixed(const char *key, std::uint8_t (&out)[kLookupKeyLength + 2]) {
    // The length has to fit the one prefix byte. The key "de" becomes 2, 'd', 'e', 0; the buffer
    // has two bytes more than the longest key, for the prefix and the terminator.
    const std::size_t n = std::min<std::size_t>(std::strlen(key), kLookupKeyLength);
    out[0] = static_cast<std::uint8_t>(n);
    std::memcpy(out + 1, key, n);
    out[n + 1] = 0;
}

// The move takes the terminator along, and a text of blanks alone becomes empty because the loop
// stops at the zero. Only the caller's length is renewed: for "  a b" it becomes 3 while
// record.PhraseLength keeps 5.
void StripLeadingBlanks(ExtendedLookupRecord &record, std::int16_t *phraseLength) {
    std::size_t blanks = 0;
    while (record.PhraseText[blanks] == ' ')
        ++blanks;
    std::memmove(record.PhraseText, record.PhraseText + blanks,
                 std::strlen(record.PhraseText) - blanks + 1);
    *phraseLength = static_cast<std::int16_t>(std::strlen(record.PhraseText));
}

} // namespace

namespace {

// The slot of the cache a question belongs in, or null when no cache is switched on; hit
// tells whether the slot holds that question's answer. key: a zero-filled buffer of
// kLookupKeyLength + 1 bytes holding keyLength characters.
static_assert((kLookupKeyLength + 1) % 8 == 0, "the key's hash reads whole words of the buffer");

LookupAnswerCache::Slot *AnswerSlot(TranslationContext &context, const char *key,
                                    std::size_t keyLength, bool plain, std::int16_t dictIndexIn,
                                    std::int16_t phraseDictIndexIn, bool &hit) {
    hit = false;
    LookupAnswerCache *cache = context.lookup.answers.get();
    if (cache == nullptr || !cache->active)
        return nullptr;
    // The key's bytes eight at a time: it lies in a zero-filled buffer of 256 bytes, so the
    // last read takes only zeros behind it.
    std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ static_cast<std::uint16_t>(dictIndexIn);
    // A key of 9 characters takes two reads, bytes 0 to 15. Bytes behind the key must be zero, or
    // equal keys would hash differently and miss each other's slots.
    for (std::size_t i = 0; i < keyLength; i += 8) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, key + i, sizeof eight);
        hash = (hash ^ eight) * 0x100000001B3ull;
        hash ^= hash >> 29;
    }
    // The set from the hash's top bits after one more multiplication, which every bit of the
    // hash reaches; of its two slots the one holding the question, else the one used less
    // recently.
    static_assert(LookupAnswerCache::kSlots == 256, "128 sets of two, by the hash's top bits");
    hash = (hash + (plain ? 1u : 0u)) * 0x9E3779B97F4A7C15ull;
    // The shift leaves 7 bits, a set from 0 to 127. Set 5 owns slots 10 and 11.
    const std::size_t set = static_cast<std::size_t>(hash >> 57);
    // The hash only picks the set; this comparison decides. The phrase index counts for the plain
    // lookup only, since the extended one overwrites it without reading it. The handle and the
    // function are compared because neither enters the hash.
    const auto holds = [&](const LookupAnswerCache::Slot &slot) {
        return slot.used && slot.handle == context.dictHandle &&
               slot.readExtDi == context.lookup.readExtDi && slot.plain == plain &&
               slot.dictIndexIn == dictIndexIn &&
               (!plain || slot.phraseDictIndexIn == phraseDictIndexIn) &&
               slot.keyLength == static_cast<std::int16_t>(keyLength) &&
               std::memcmp(slot.key.data(), key, keyLength) == 0;
    };
    for (std::size_t way = 0; way < 2; ++way) {
        LookupAnswerCache::Slot &slot = cache->slots[2 * set + way];
        if (holds(slot)) {
            hit = true;
            cache->recent[set] = static_cast<std::uint8_t>(way);
            return &slot;
        }
    }
    // On a miss the victim is marked as recent at once, so the caller is expected to fill it.
    // After a reset recent is 0, and way 1 is therefore filled before way 0.
    const std::size_t way = cache->recent[set] == 0 ? 1 : 0;
    cache->recent[set] = static_cast<std::uint8_t>(way);
    return &cache->slots[2 * set + way];
}

// Marks the slot as used, so the caller must write the answer fields straight after. Only
// keyLength characters are copied, without a terminator; the tail of an earlier, longer key may
// stay behind them, which is why a match compares the length first.
void StoreQuestion(LookupAnswerCache::Slot &slot, const TranslationContext &context,
                   const char *key, std::size_t keyLength, bool plain, std::int16_t dictIndexIn,
                   std::int16_t phraseDictIndexIn) {
    slot.used = true;
    slot.handle = context.dictHandle;
    slot.readExtDi = context.lookup.readExtDi;
    slot.plain = plain;
    slot.dictIndexIn = dictIndexIn;
    slot.phraseDictIndexIn = phraseDictIndexIn;
    slot.keyLength = static_cast<std::int16_t>(keyLength);
    std::memcpy(slot.key.data(), key, keyLength);
}

} // namespace

// The cache is allocated once and kept for later scopes. If the allocation fails, cache_ stays
// null and the lookups go straight to the dictionary. Scopes must not overlap on one LookupState:
// the end of the inner one would switch the cache off for the outer one.
LookupAnswerScope::LookupAnswerScope(LookupState &lookup) {
    if (lookup.answers == nullptr)
        lookup.answers.reset(new (std::nothrow) LookupAnswerCache);
    cache_ = lookup.answers.get();
    if (cache_ != nullptr)
        cache_->Reset(true);
}

// Empties the cache but keeps its memory, so the LookupState must outlive the scope.
LookupAnswerScope::~LookupAnswerScope() {
    if (cache_ != nullptr)
        cache_->Reset(false);
}

// Both index parameters are read as well as written, so they must be set before the call. When
// nothing is found, the records keep their earlier contents except for record.DictIndex, which
// becomes kNotFoundIndex.
void LookupWord(TranslationContext &context, const char *key, LookupRecord &record,
                ExtendedLookupRecord &extended, std::int16_t *phraseLength, std::int16_t *answer,
                std::int16_t *dictIndex, std::int16_t *phraseDictIndex, int flags) {
    // Kept because the dictionary call overwrites *dictIndex, while the cache question and the
    // repeated plain lookup both need the starting point.
    const std::int16_t startIndex = *dictIndex;
    record.DictIndex = kNotFoundIndex;
    DictEntryDi word;
    DictEntryDi phrase;
    PrepareEntries(word, phrase);
    *phraseLength = 0;
    std::uint8_t found = 0;
    // The key is cut at 255 characters, for the length-prefixed form and for the copy.
    char copy[kLookupKeyLength + 1] = {};
    vocab32::CopyStringMax(key, copy, kLookupKeyLength);
    const std::size_t keyLength = std::strlen(copy);
    const bool plain = (flags & kLookupPlain) != 0;
    bool hit = false;
    LookupAnswerCache::Slot *slot =
        AnswerSlot(context, copy, keyLength, plain, startIndex, *phraseDictIndex, hit);
    // Saved before the dictionary call changes it, so that the slot is filed under the index that
    // was asked with and not the one that came back.
    const std::int16_t phraseDictIndexIn = *phraseDictIndex;
    // Leaves *phraseDictIndex alone: the plain branch restores it from the slot, and the extended
    // branch sets it from *dictIndex.
    const auto replay = [&] {
        word = slot->word;
        phrase = slot->phrase;
        *phraseLength = slot->phraseLength;
        found = slot->found;
        *dictIndex = slot->dictIndexOut;
    };
    // Has to run directly after the dictionary call, before found is lowered and the indexes are
    // put back, because a replay goes through those steps again. It also has to precede the
    // repeated lookup, which may claim a slot in the same set.
    const auto store = [&](bool lastSlotSpansWords) {
        if (slot == nullptr)
            return;
        StoreQuestion(*slot, context, copy, keyLength, plain, startIndex, phraseDictIndexIn);
        slot->word = word;
        slot->phrase = phrase;
        slot->phraseLength = *phraseLength;
        slot->found = found;
        slot->dictIndexOut = *dictIndex;
        slot->phraseDictIndexOut = *phraseDictIndex;
        slot->lastSlotSpansWords = lastSlotSpansWords;
    };
    if (plain) {
        if (hit) {
            replay();
            *phraseDictIndex = slot->phraseDictIndexOut;
        } else {
            std::uint8_t prefixed[kLookupKeyLength + 2];
            Prefixed(copy, prefixed);
            DHReadFNDi(context.dictHandle, prefixed, 0, &word, &phrase, phraseLength, &found,
                       dictIndex, phraseDictIndex);
            store(false);
        }
    } else {
        found = kExtendedWordMode;
        bool lastSlotSpansWords = false;
        if (hit) {
            replay();
            lastSlotSpansWords = slot->lastSlotSpansWords;
        } else {
            // The lookup fills one slot a word of the key and clears every slot it is given,
            // so it is given no more than a key of this length can have words: at most one a
            // character and the blank behind it, and the first word even when it is empty.
            auto slotCount =
                static_cast<std::int16_t>(std::min<std::size_t>(keyLength / 2 + 1, kResultSlots));
            // The key "a b c" has 5 characters and gets 5 / 2 + 1 = 3 slots; an empty key gets 1.
            // The array is not initialised here, so nothing behind slotCount may be read.
            WordSlot slots[kResultSlots];
            context.lookup.readExtDi(context.dictHandle, copy, 0, &word, &phrase, phraseLength,
                                     &found, dictIndex, slots, &slotCount, 1);
            // A last used slot counting more than one word asks for the plain lookup.
            lastSlotSpansWords =
                slotCount > 1 && slotCount <= kResultSlots && slots[slotCount - 1].segment > 1;
            store(lastSlotSpansWords);
        }
        *phraseDictIndex = *dictIndex;
        // An answer of 2 or more carries a phrase signal on top of the plain result: 3 becomes 1,
        // found with the flag raised, and 2 becomes 0, not found. phraseFlag is raised here but
        // not cleared by this function.
        if (found >= 2) {
            context.lookup.phraseFlag = 1;
            found = static_cast<std::uint8_t>(found - 2);
            if (lastSlotSpansWords) {
                context.lookup.repeatLookupFlag = 1;
                *dictIndex = startIndex;
                *phraseDictIndex = startIndex;
                // This goes one level deep at most, since the added flag sends the inner call down
                // the plain branch. The inner call sets *answer and the records, so nothing may be
                // written after it returns.
                LookupWord(context, copy, record, extended, phraseLength, answer, dictIndex,
                           phraseDictIndex, flags | kLookupPlain);
                return;
            }
            context.lookup.repeatLookupFlag = 0;
        }
    }
    *answer = found;
    // The records are filled for an answer of exactly 1; callers must test *answer before they use
    // them.
    if (found != 1)
        return;
    FillLookupRecord(word, record);
    record.DictIndex = *dictIndex;
    if (*phraseLength != 0) {
        FillExtendedLookupRecord(phrase, extended);
        extended.DictIndex = *dictIndex;
        if (*phraseLength != 0)
            StripLeadingBlanks(extended, phraseLength);
    }
}

// Without an active cache, or with a null key, the question goes to the dictionary unchanged.
// Inside a scope each slot holds one word, and another word that hashes to it replaces the answer.
int HasHeadword(TranslationContext &context, const char *key) {
    LookupAnswerCache *cache = context.lookup.answers.get();
    if (cache == nullptr || !cache->active || key == nullptr)
        return DHHasHeadword(context.dictHandle, key);
    // The answer depends on the first word only; a longer first word than a slot holds is
    // asked every time.
    std::size_t n = 0;
    // An FNV-1a hash over the first word. It only chooses the slot, so a collision costs a new
    // question and cannot give a wrong answer.
    std::uint32_t hash = 2166136261u;
    while (key[n] != 0 && key[n] != ' ') {
        // A first word of exactly 40 characters is still cached; the 41st character is what sends
        // the call past the cache.
        if (n == LookupAnswerCache::kHeadwordLength)
            return DHHasHeadword(context.dictHandle, key);
        hash = (hash ^ static_cast<unsigned char>(key[n])) * 16777619u;
        ++n;
    }
    hash ^= hash >> 13;
    LookupAnswerCache::HeadwordSlot &slot =
        cache->headwords[hash % LookupAnswerCache::kHeadwordSlots];
    if (slot.used && slot.handle == context.dictHandle &&
        slot.length == static_cast<std::int16_t>(n) && std::memcmp(slot.word.data(), key, n) == 0)
        return slot.answer;
    slot.answer = DHHasHeadword(context.dictHandle, key);
    slot.used = true;
    slot.handle = context.dictHandle;
    slot.length = static_cast<std::int16_t>(n);
    std::memcpy(slot.word.data(), key, n);
    return slot.answer;
}

// This path does not use the answer cache. One pointer serves as both the word and the phrase
// index, and the DictIndex fields of the records are not set, so a caller has to take the
// dictionary from *dictIndex.
void LookupInOneDictionary(TranslationContext &context, const char *word, LookupRecord &record,
                           ExtendedLookupRecord &extended, std::int16_t *phraseLength,
                           std::int16_t *answer, std::int16_t *dictIndex) {
    *phraseLength = 0;
    std::uint8_t found = 0;
    DictEntryDi entry;
    DictEntryDi phrase;
    PrepareEntries(entry, phrase);
    std::uint8_t prefixed[kLookupKeyLength + 2];
    Prefixed(word, prefixed);
    DHReadFNDi(context.dictHandle, prefixed, 1, &entry, &phrase, phraseLength, &found, dictIndex,
               dictIndex);
    *answer = found;
    if (found != 1)
        return;
    FillLookupRecord(entry, record);
    if (*phraseLength != 0)
        FillExtendedLookupRecord(phrase, extended);
}

void LookupFormByFlag(TranslationContext &context, int flag, const char *word, LookupRecord &record,
                      ExtendedLookupRecord &extended, std::int16_t *phraseLength,
                      std::int16_t *answer, std::int16_t *dictIndex,
                      std::int16_t *phraseDictIndex) {
    if (flag != 0) {
        LookupInOneDictionary(context, word, record, extended, phraseLength, answer, dictIndex);
        return;
    }
    LookupWord(context, word, record, extended, phraseLength, answer, dictIndex, phraseDictIndex,
               0);
}

void ResetLookupRecord(TranslationContext &context, const char *text) {
    LookupRecord &record = context.lookup.lookupRecord;
    std::memcpy(record.Codes, "000000000                  0  ", kCodeLength);
    record.Codes[kCodeLength] = 0;
    // The buffer holds 86 characters, the "#" and a zero. The text "abc" gives "abc#"; the cut at
    // 86 afterwards keeps the copy within the record's field.
    char translation[kTranslationLength + 2] = {};
    vocab32::CopyStringMax(text, translation, kTranslationLength);
    std::strcat(translation, "#");
    translation[kTranslationLength] = 0;
    std::strcpy(record.Translation, translation);
    // Text is filled up with zeros here, not with blanks as in FillLookupRecord. DictIndex and
    // HostValue keep what the last lookup left.
    std::memset(record.Text, 0, sizeof record.Text);
    vocab32::CopyStringMax(text, record.Text, kLookupTextLength);
    std::fill(std::begin(record.Paradigms), std::end(record.Paradigms), 0);
    std::fill(std::begin(record.FormCodes), std::end(record.FormCodes), 0);
    // The first pair carries the literal marker and the others stay zero, so this must follow the
    // fills above.
    record.Paradigms[0] = feframework::kLiteralParadigm;
}

void LookupRecordFromHostEntry(const tvframe::UnpackedEntry &entry, LookupRecord &record) {
    // The clearing also provides the terminator of Codes, since the copy below writes exactly
    // kCodeLength characters.
    std::memset(&record, 0, sizeof record);
    vocab32::CopyStringMax(entry.word, record.Text, kLookupTextLength);
    record.HostValue = entry.extra;
    std::memcpy(record.Codes, entry.code, kCodeLength);
    std::copy(std::begin(entry.paradigms), std::end(entry.paradigms), record.Paradigms);
    std::copy(std::begin(entry.forms), std::end(entry.forms), record.FormCodes);
    vocab32::CopyStringMax(entry.text, record.Translation, kTranslationLength);
    record.DictIndex = kNotFoundIndex;
}

// out is made empty before any check on paradigm or slot, so the caller gets a terminated text
// whenever outSize is not 0.
void ReadFletText(char *out, std::size_t outSize, std::int16_t paradigm, std::int16_t slot,
                  std::intptr_t dictionaryHandle) {
    if (outSize == 0)
        return;
    out[0] = 0;
    if (paradigm < 1 || slot < 1)
        return;
    std::uint8_t buffer[kEndingOutputSize] = {};
    // The first byte goes in as 255 and is read back after the call as the length of the ending.
    // With outSize 8, an ending of 10 characters is cut to 7.
    buffer[0] = 255;
    DFLEX(dictionaryHandle, buffer, paradigm, slot);
    const std::size_t n = std::min<std::size_t>(buffer[0], outSize - 1);
    std::memcpy(out, buffer + 1, n);
    out[n] = 0;
}

void GetFlexText(TranslationContext &context, char *out, std::size_t outSize, std::int16_t paradigm,
                 std::int16_t form) {
    ReadFletText(out, outSize, paradigm, form, context.dictHandle);
}

namespace {

constexpr std::uint8_t kPatternMode = 7;
constexpr int kGatheredText = 250;
constexpr int kPasses = 5;

// count includes slots that were emptied by joining, so a slot's number stays equal to its word's
// distance from the item. baseUsed tells RunExtendedLookup whether a pass with base forms could
// read differently.
struct Gathering {
    WordSlot slots[kResultSlots] = {};
    std::int16_t count = 0;
    bool baseUsed = false;
};

// The whole field is cleared first, so no characters of a longer earlier word remain behind the
// new one when a slot is rewritten.
void PutWord(WordSlot &slot, const char *word) {
    std::memset(slot.word, 0, sizeof slot.word);
    vocab32::CopyStringMax(word, slot.word, kLookupTextLength);
}

// The words of the sentence from the item on, as the mode reads them, with an elided "l'"
// or "d'" joined to the word after it.
void GatherWords(TranslationContext &context, int mode, int &lState, int &dState,
                 Gathering &gathered) {
    // Mode 0 takes the first word as written and base forms for the later ones; mode 1 takes
    // baseForm2 for the first word too; mode 2 keeps that first word but takes the later ones as
    // written. A word without the form in question is used as written. Positions in the list count
    // from 1.
    const std::int16_t item = context.itemCount;
    const feframework::LexColl &list = *context.lexColl;
    int total = 0;
    gathered = Gathering{};
    for (int k = 0; item + k <= list.GetCount() && k < kResultSlots; ++k) {
        const auto position = static_cast<std::int16_t>(item + k);
        const feframework::Term &term = *list.TermAt(position);
        const char *word = term.text.data();
        if (k > 0 && term.baseForm[0] != 0 && mode != 2) {
            word = term.baseForm.data();
            gathered.baseUsed = true;
        }
        // In mode 0 the form is only noted, not used; the note is what makes mode 1 worth a pass.
        if (k == 0 && term.baseForm2[0] != 0) {
            gathered.baseUsed = gathered.baseUsed || mode == 0;
            if (mode != 0)
                word = term.baseForm2.data();
        }
        // An empty word that still has a reading takes a slot; one without a reading ends the
        // phrase.
        if (word[0] == 0 && HasReadingT(context, position) == 0)
            break;
        // Each word counts one more for the blank behind it. Words of 4 characters cost 5 each, so
        // 50 of them reach 250 and fit, and the 51st ends the gathering.
        total += static_cast<int>(std::strlen(word)) + 1;
        if (total > kGatheredText)
            break;
        PutWord(gathered.slots[k], word);
        // With "l'" in slot 2 and "eau" in slot 3, slot 2 becomes empty and slot 3 becomes
        // "l'eau". The first slot is never emptied, because it supplies the lookup key. A state of
        // 0 permits joining and 2 forbids it; at 1 a further "l'" in the pass is still joined, but
        // a further "d'" is not.
        const auto joinElided = [&](const char *elided, int &state, int limit) {
            if (k > 1 && state < limit && std::strcmp(gathered.slots[k - 1].word, elided) == 0) {
                char joined[kLookupTextLength + 3] = {};
                std::strcpy(joined, elided);
                std::strncat(joined, gathered.slots[k].word, kLookupTextLength);
                PutWord(gathered.slots[k - 1], "");
                PutWord(gathered.slots[k], joined);
                state = 1;
            }
        };
        joinElided("l'", lState, 2);
        joinElided("d'", dState, 1);
        gathered.count = static_cast<std::int16_t>(k + 1);
    }
}

} // namespace

// Works only on an item inside the list whose phraseFlag is set. Each pass gathers the words in
// one mode and questions the dictionaries until a phrase is applied or the answers stop advancing.
// The results go through the context's two records, so their earlier contents are lost.
void RunExtendedLookup(TranslationContext &context) {
    if (context.lexColl == nullptr || context.itemCount < 1 ||
        context.itemCount > context.lexColl->GetCount() ||
        context.lexColl->TermAt(context.itemCount)->phraseFlag == 0)
        return;
    int mode = 0;
    int lState = 0;
    int dState = 0;
    for (int pass = 0; pass < kPasses; ++pass) {
        Gathering gathered;
        GatherWords(context, mode, lState, dState, gathered);
        std::int16_t dictIndex = 0;
        std::int32_t resume = 0;
        std::int16_t phraseLength = kPhraseLengthBound;
        // Each answer resumes the search behind itself: at the same number of slots in the
        // next dictionary, or (after the general dictionary, the last) at one slot more from
        // the first. A dictionary whose answer would not move that point on ends the pass, and
        // so does the bound on the number of questions.
        for (int asked = 0; asked <= kResultSlots * 2; ++asked) {
            std::uint8_t found = kPatternMode;
            // Set anew for every question, because the call writes its own count into it.
            std::int16_t slotCount = gathered.count;
            char key[kWordSlotTextSize];
            std::memcpy(key, gathered.slots[0].word, sizeof key);
            key[kWordSlotTextSize - 1] = 0;
            DictEntryDi word;
            DictEntryDi phrase;
            PrepareEntries(word, phrase);
            // Kept to tell below whether the answer came from a dictionary that moves the search
            // on.
            const std::int16_t askedIndex = dictIndex;
            context.lookup.readExtDi(context.dictHandle, key, 0, &word, &phrase, &phraseLength,
                                     &found, &dictIndex, gathered.slots, &slotCount, resume);
            // Both records are filled before the answer is tested, so even a question without an
            // answer overwrites them.
            FillLookupRecord(word, context.lookup.lookupRecord);
            FillExtendedLookupRecord(phrase, context.lookup.extendedRecord);
            context.lookup.lookupRecord.DictIndex = dictIndex;
            context.lookup.extendedRecord.DictIndex = dictIndex;
            // An answer that counts more slots than were given is not one.
            if (found == 0 || slotCount < 0 || slotCount > gathered.count)
                break;
            // Must be taken before the increment, which makes dictIndex name the next dictionary.
            const bool general = dictIndex == kGeneralDictionaryIndex;
            ++dictIndex;
            if (ApplyPatternPhrase(context, reinterpret_cast<const unsigned char *>(gathered.slots),
                                   slotCount, dictIndex) != 0)
                return;
            // Suppose 3 slots were reached and dictionary 1 was asked. An answer of 3 slots from
            // dictionary 1 makes dictIndex 2 and the search goes on; the same count from
            // dictionary 0 makes it 1, which is no progress, and the pass ends. This check keeps
            // the search from circling among the same answers.
            const std::int32_t next = slotCount + (general ? 1 : 0);
            if (next < resume || (next == resume && dictIndex <= askedIndex))
                break;
            resume = next;
        }
        if (mode == 2)
            return;
        // Mode 1 is followed by 2, and mode 0 by 1 if a base form was noted; otherwise mode 0 is
        // repeated, which lets a later pass read the elided words unjoined.
        const int nextMode = mode == 1 ? 2 : gathered.baseUsed ? 1 : 0;
        // Entering mode 1 permits joining again, since the words now read differently.
        if (nextMode == 1 && mode != 1) {
            lState = 0;
            dState = 0;
        }
        // A join made in this pass is barred from the following ones, so they see "l'" and its
        // word in separate slots.
        if (lState == 1)
            lState = 2;
        if (dState == 1)
            dState = 2;
        mode = nextMode;
    }
}

} // namespace fexlat
