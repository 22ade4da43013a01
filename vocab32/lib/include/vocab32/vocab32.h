// VOCAB32: the dictionary access library of a translation direction.
//
// A host opens a direction's general dictionary ("GENDICT." plus the prefix)
// and inflection table ("FLEX." plus the prefix) with InitDictionary, adds
// and removes user dictionaries, looks words and phrases up into fixed byte
// records, and asks for word forms by paradigm and form code.
//
// Conventions:
//   - A dictionary handle is pointer-sized (DictHandle). InitDictionary gives
//     kDictHandleFailed (-1) on failure; hosts also treat 0 and 0xFFFF as a
//     failed open. Handles that were never opened, or were already released
//     with DoneDictionary, are refused by every export: a lookup then finds
//     nothing, a word form is empty, an information export gives its error
//     value.
//   - Strings are 8-bit OEM text, zero-terminated unless said otherwise. The
//     records below hold length-prefixed strings without a terminator.
//   - Dictionary index: -1 names the general dictionary, 0 upwards the user
//     dictionaries in the order they were opened (shifted down by each
//     removal before them).
//   - Every export is also reached through the ordinal table "TvOrdinalTable"
//     (platform/ordinals.h); the ordinals are the constants kOrdinal... below.
//   - One lookup at a time: the library keeps a lookup's state module-wide.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- Records ----------------------------------------------------------------
// Byte layouts shared with the engine libraries. Every field is bytes; 16-bit
// values are little-endian (use the accessors at the end of this header).

inline constexpr std::size_t kDictEntryWordSize = 40;
inline constexpr std::size_t kDictCodeStringSize = 30;
inline constexpr std::size_t kDictPairCount = 10;
inline constexpr std::size_t kDictTextSize = 86;
inline constexpr std::size_t kDictPhraseTextSize = 53;
inline constexpr std::size_t kDictEntryDiTextSize = 127;

// The article of a word (201 bytes).
struct DictEntry {
    std::uint8_t wordLength;                      // 0: always 40 after a fill
    std::uint8_t word[kDictEntryWordSize];        // 1: headword, blank-padded
    std::uint8_t reserved[3];                     // 41: not written
    std::uint8_t codeString[kDictCodeStringSize]; // 44: CodeString, blank-padded
    std::uint8_t pairs[4 * kDictPairCount];       // 74: u16 paradigm, u16 form code
    std::uint8_t textLength;                      // 114: at most 86
    std::uint8_t text[kDictTextSize];             // 115: translation text
};

// The article of a phrase (215 bytes). The phrase text is the phrase without
// its first word and the blank after it.
struct DictPhraseEntry {
    std::uint8_t phraseLength;                    // 0: at most 53
    std::uint8_t phrase[kDictPhraseTextSize];     // 1: blanks behind the text, last byte 0
                                                  //    unless the text fills it
    std::uint8_t fullLength[2];                   // 54: i16 length before any cut
    std::uint8_t reserved[2];                     // 56: not written
    std::uint8_t codeString[kDictCodeStringSize]; // 58
    std::uint8_t pairs[4 * kDictPairCount];       // 88
    std::uint8_t textLength;                      // 128: at most 86
    std::uint8_t text[kDictTextSize];             // 129
};

// The article of a word or a phrase for the French pair (326 bytes).
struct DictEntryDi {
    std::uint8_t wordLength;                      // 0: at most 127
    std::uint8_t word[kDictEntryDiTextSize];      // 1: bytes behind the text not written
    std::uint8_t codeString[kDictCodeStringSize]; // 128
    std::uint8_t pairs[4 * kDictPairCount];       // 158
    std::uint8_t textLength;                      // 198: at most 127
    std::uint8_t text[kDictEntryDiTextSize];      // 199
};

inline constexpr std::size_t kWordSlotTextSize = 41; // 40 characters and a zero

// One input word of an extended lookup (86 bytes).
struct WordSlot {
    char word[kWordSlotTextSize];   // 0: input word, zero-terminated
    char ending[kWordSlotTextSize]; // 41: characters beyond the matched dictionary word
    std::uint8_t marker[2];         // 82: i16 number of the "[" marker, else 0
    std::uint8_t segment;           // 84: phrase segment, 0 for gap words and unused slots
    std::uint8_t unused;            // 85
};

static_assert(sizeof(DictEntry) == 201);
static_assert(offsetof(DictEntry, word) == 1);
static_assert(offsetof(DictEntry, reserved) == 41);
static_assert(offsetof(DictEntry, codeString) == 44);
static_assert(offsetof(DictEntry, pairs) == 74);
static_assert(offsetof(DictEntry, textLength) == 114);
static_assert(offsetof(DictEntry, text) == 115);
static_assert(sizeof(DictPhraseEntry) == 215);
static_assert(offsetof(DictPhraseEntry, phrase) == 1);
static_assert(offsetof(DictPhraseEntry, fullLength) == 54);
static_assert(offsetof(DictPhraseEntry, codeString) == 58);
static_assert(offsetof(DictPhraseEntry, pairs) == 88);
static_assert(offsetof(DictPhraseEntry, textLength) == 128);
static_assert(offsetof(DictPhraseEntry, text) == 129);
static_assert(sizeof(DictEntryDi) == 326);
static_assert(offsetof(DictEntryDi, codeString) == 128);
static_assert(offsetof(DictEntryDi, pairs) == 158);
static_assert(offsetof(DictEntryDi, textLength) == 198);
static_assert(offsetof(DictEntryDi, text) == 199);
static_assert(sizeof(WordSlot) == 86);
static_assert(offsetof(WordSlot, ending) == 41);
static_assert(offsetof(WordSlot, marker) == 82);
static_assert(offsetof(WordSlot, segment) == 84);

// ---- Handles, results, modes ------------------------------------------------

using DictHandle = std::intptr_t;
inline constexpr DictHandle kDictHandleFailed = -1;
// Kept by SetUserDictionaryOpen and never called.
using UserDictionaryCallback = int (*)();

inline constexpr int kUserDictionaryRefused = -24;
inline constexpr std::int16_t kGeneralDictionaryIndex = -1;
inline constexpr std::size_t kEndingOutputSize = 256;     // DFLEX output
inline constexpr std::size_t kFlexBaseValues = 18;        // GetFlexBases output (36 bytes)
inline constexpr std::size_t kFileInfoSize = 223;         // GetFileInfo output
inline constexpr std::size_t kDictNameExSize = 64;        // GetDictNameEx output
inline constexpr std::int16_t kPhraseLengthBound = 10000; // phrase-length argument of DHReadExt
inline constexpr std::int16_t kDefaultSlotCount = 100;    // slot count callers pass in modes 0/3

// DHReadExt / DHReadExtDi mode byte (0..10; above 10 nothing is looked up).
inline constexpr std::uint8_t kExtModeWords = 0;       // text's words fill the slots
inline constexpr std::uint8_t kExtModeGapOnly = 1;     // caller's slots, gap phrases only
inline constexpr std::uint8_t kExtModeWordOnly = 2;    // caller's slots, no phrases
inline constexpr std::uint8_t kExtModeVerbWords = 3;   // as 0, with the implicit verb gap
inline constexpr std::uint8_t kExtModeVerbGapOnly = 4; // as 1, with the implicit verb gap
inline constexpr std::uint8_t kExtModeWordsApostrophe = 5;
inline constexpr std::uint8_t kExtModeGapApostrophe = 6;
inline constexpr std::uint8_t kExtModeGapRanked = 7;
inline constexpr std::uint8_t kExtModeWordRanked = 8;
inline constexpr std::uint8_t kExtModeVerbGapRanked = 9;
inline constexpr std::uint8_t kExtModeGapApostropheRanked = 10;
inline constexpr std::uint8_t kExtModeWholeWord = 0x10; // may be added to any mode
// Result byte written over the mode byte.
inline constexpr std::uint8_t kExtResultFound = 1;
inline constexpr std::uint8_t kExtResultGapPhrase = 2; // added in modes 0 and 3

// ---- Ordinals ---------------------------------------------------------------

inline constexpr std::uint16_t kOrdinalInitDictionary = 1;
inline constexpr std::uint16_t kOrdinalDoneDictionary = 2;
inline constexpr std::uint16_t kOrdinalSetUserDictionary = 3;
inline constexpr std::uint16_t kOrdinalDoneUserDictionary = 4;
inline constexpr std::uint16_t kOrdinalSwapUserDictionary = 5;
inline constexpr std::uint16_t kOrdinalDFLEX = 6;
inline constexpr std::uint16_t kOrdinalDPor = 7;
inline constexpr std::uint16_t kOrdinalEnumDict = 13;
inline constexpr std::uint16_t kOrdinalTransferHeader = 15;
inline constexpr std::uint16_t kOrdinalGetFlexBases = 16;
inline constexpr std::uint16_t kOrdinalGetGender = 17;
inline constexpr std::uint16_t kOrdinalDRead = 18;
inline constexpr std::uint16_t kOrdinalDWrite = 19;
inline constexpr std::uint16_t kOrdinalDDelete = 20;
inline constexpr std::uint16_t kOrdinalDHReadF = 21;
inline constexpr std::uint16_t kOrdinalStatusDict = 24;
inline constexpr std::uint16_t kOrdinalSizeOfUserDict = 25;
inline constexpr std::uint16_t kOrdinalGetDllType = 26;
inline constexpr std::uint16_t kOrdinalHasPhrases = 27;
inline constexpr std::uint16_t kOrdinalDHReadFN = 28;
inline constexpr std::uint16_t kOrdinalSetUserDictionaryNew = 29;
inline constexpr std::uint16_t kOrdinalSetUserDictionaryOpen = 30;
inline constexpr std::uint16_t kOrdinalGetFileInfo = 31;
inline constexpr std::uint16_t kOrdinalGetNumberOfDicts = 32;
inline constexpr std::uint16_t kOrdinalGetDictName = 33;
inline constexpr std::uint16_t kOrdinalGetDictNameEx = 34;
inline constexpr std::uint16_t kOrdinalDHReadExt = 35;
inline constexpr std::uint16_t kOrdinalDWriteExt = 36;
inline constexpr std::uint16_t kOrdinalDHReadFNDi = 37;
inline constexpr std::uint16_t kOrdinalDHReadExtDi = 38;
inline constexpr std::uint16_t kOrdinalIsDictionaryCompatible = 55;
inline constexpr std::uint16_t kOrdinalGetDictionaryDirID = 56;
inline constexpr std::uint16_t kOrdinalGetUID = 57;
inline constexpr std::uint16_t kOrdinalSetUID = 58;
inline constexpr std::uint16_t kOrdinalDebugWrite = 99;
inline constexpr std::uint16_t kOrdinalGetDictVersion = 100;

// ---- Exports ----------------------------------------------------------------

// Exported with default visibility from a library built with hidden symbols.
#pragma GCC visibility push(default)
extern "C" {

// [1] Opens the general dictionary and the inflection table of a direction:
// directory (ending in its separator) and two-letter prefix. The set's
// handle, or kDictHandleFailed.
DictHandle InitDictionary(const char *directory, const char *prefix);
// [2] Releases the set and every user dictionary still open; gives the
// handle passed in (0 for a null handle).
DictHandle DoneDictionary(DictHandle set);
// [30] Opens a user dictionary and appends it to the set's list: 0, or
// kUserDictionaryRefused when it is missing, unreadable or refused.
int SetUserDictionaryOpen(DictHandle set, const char *fileName, UserDictionaryCallback callback);
// [4] Closes the first user dictionary opened under exactly that name
// (case counts): 1, or 0 when none matches.
int DoneUserDictionary(DictHandle set, const char *fileName);

// [28] Word and phrase lookup. text: length-prefixed, one word or words
// separated by blanks. onlyThis: with a user index k, search only user
// dictionary k before the general one. Both records' length bytes are set
// to 0 first. phraseLength: out, full length of the phrase found (0 none).
// found: out, 1 or 0. dictIndex: in, -1 or the first user dictionary; out,
// the dictionary of the result (unchanged when nothing is found).
// phraseDictIndex: out, written only when a phrase is found.
void DHReadFN(DictHandle set, const std::uint8_t *text, std::uint8_t onlyThis, DictEntry *word,
              DictPhraseEntry *phrase, std::int16_t *phraseLength, std::uint8_t *found,
              std::int16_t *dictIndex, std::int16_t *phraseDictIndex);
// [37] The same into two DictEntryDi records; phraseLength is the length of
// the phrase text in its record (at most 127).
void DHReadFNDi(DictHandle set, const std::uint8_t *text, std::uint8_t onlyThis, DictEntryDi *word,
                DictEntryDi *phrase, std::int16_t *phraseLength, std::uint8_t *found,
                std::int16_t *dictIndex, std::int16_t *phraseDictIndex);

// [35] Extended lookup with word slots. text: zero-terminated; in modes 0 and
// 3 a word and the words after it, else one word. phraseLength: in, the bound
// of the ranked modes (kPhraseLengthBound); out, the stored length of the
// phrase found (markers included), 0 for none and in the ranked modes.
// mode: in, the mode byte; out, the result byte. slots/slotCount: the slot
// array and, in, its size (modes 0 and 3) or the number of slots the caller
// filled; out, the slots the result uses (0 when nothing was found).
// minSlots: the least slot count of a gap phrase (modes 1 and 4, ranked modes).
void DHReadExt(DictHandle set, const char *text, std::uint8_t onlyThis, DictEntry *word,
               DictPhraseEntry *phrase, std::int16_t *phraseLength, std::uint8_t *mode,
               std::int16_t *dictIndex, WordSlot *slots, std::int16_t *slotCount,
               std::int32_t minSlots);
// [38] The same into two DictEntryDi records.
void DHReadExtDi(DictHandle set, const char *text, std::uint8_t onlyThis, DictEntryDi *word,
                 DictEntryDi *phrase, std::int16_t *phraseLength, std::uint8_t *mode,
                 std::int16_t *dictIndex, WordSlot *slots, std::int16_t *slotCount,
                 std::int32_t minSlots);

// Whether some dictionary of the set, a user one or the general one, holds an entry headed
// by the text's first word (up to the first blank, cut at 40 characters, as the extended
// lookup reads it): 1 or 0. When it is 0, an extended lookup that reads its words from the
// text (modes 0, 3 and 5) finds nothing and reports no gap phrase, whatever the words
// behind the first: a caller that asks many such texts may spare itself those lookups. A
// warm call reads no file.
int DHHasHeadword(DictHandle set, const char *text);
// Whether some dictionary of the set, a user one or the general one, holds an entry headed by
// the text's first word (up to the first blank, uncut, as DHReadFN reads it) with at least one
// phrase: 1 or 0. When it is 0, DHReadFN and DHReadFNDi find no phrase for any text that begins
// with that word, whatever follows it. A warm call reads no file.
int DHHeadsPhrase(DictHandle set, const char *text);

// [6] The ending of form `form` (from 1) of paradigm `paradigm` as a
// length-prefixed string into out (kEndingOutputSize bytes); length 0 when
// there is none.
void DFLEX(DictHandle set, std::uint8_t *out, std::int16_t paradigm, std::int16_t form);
// [16] Copies the inflection table's 18 base values.
void GetFlexBases(DictHandle set, std::int16_t *bases);
// [17] The two characters of gender code n (1 to 300), two blanks otherwise.
void GetGender(DictHandle set, std::int16_t n, char *out);

// [31] Checks a dictionary file against the set's code tables: its record
// size (19, 72 or 708) with the header's four bytes at 16 in value and the
// information block's bytes and texts in info (kFileInfoSize), or -1.
int GetFileInfo(DictHandle set, const char *fileName, std::uint8_t *value, std::uint8_t *info);
// [32] Always -1.
int GetNumberOfDicts();
// [33] "General" for -1, a user dictionary's file name, or "Bad Index!", as
// a length-prefixed string in a module buffer valid until the next call.
const std::uint8_t *GetDictName(DictHandle set, std::int16_t index);
// [34] The display name (Windows code page) into out (kDictNameExSize): 1
// when written, 0 otherwise.
int GetDictNameEx(DictHandle set, std::int16_t index, char *out);
// [24] Record size of user dictionary index (72 or 708); 0 for -1 and any
// index outside the list.
int StatusDict(DictHandle set, std::int16_t index);
// [56] The DirID of a "VERSION 3.00" file's language pair (target bit in the
// high 16 bits, source bit in the low), or 0.
std::int32_t GetDictionaryDirID(const char *fileName);
// [57] The dictionary id, or 0.
std::uint32_t GetUID(DictHandle set, std::int16_t index);
// [58] Sets the id in memory: 1, or 0 when refused.
int SetUID(DictHandle set, std::int16_t index, std::uint32_t id);
// [26] 5000.
int GetDllType();
// [100] 544.
int GetDictVersion();

// Inert exports of an older interface: they read no dictionary and change
// nothing.
int SetUserDictionary();                   // [3]  0
int SwapUserDictionary();                  // [5]  0
std::intptr_t DPor(std::intptr_t first);   // [7]  first
int EnumDict();                            // [13] 0
int TransferHeader();                      // [15] 1
std::intptr_t DRead(std::intptr_t first);  // [18] first
std::intptr_t DWrite(std::intptr_t first); // [19] first
int DDelete();                             // [20] 0
// [21] first; the seventh argument's first byte becomes 0 (when not null).
std::intptr_t DHReadF(std::intptr_t first, std::intptr_t, std::intptr_t, std::intptr_t,
                      std::intptr_t, std::intptr_t, char *seventh);
int SizeOfUserDict();                          // [25] 0
int HasPhrases();                              // [27] 0
int SetUserDictionaryNew();                    // [29] 0
std::intptr_t DWriteExt(std::intptr_t first);  // [36] first
int IsDictionaryCompatible();                  // [55] 0
std::intptr_t DebugWrite(std::intptr_t first); // [99] first

} // extern "C"
#pragma GCC visibility pop

// Function types for binding by name or ordinal.
using InitDictionaryProc = decltype(&InitDictionary);
using DoneDictionaryProc = decltype(&DoneDictionary);
using SetUserDictionaryOpenProc = decltype(&SetUserDictionaryOpen);
using DoneUserDictionaryProc = decltype(&DoneUserDictionary);
using DHReadFNProc = decltype(&DHReadFN);
using DHReadFNDiProc = decltype(&DHReadFNDi);
using DHReadExtProc = decltype(&DHReadExt);
using DHReadExtDiProc = decltype(&DHReadExtDi);
using DFLEXProc = decltype(&DFLEX);
using GetFlexBasesProc = decltype(&GetFlexBases);

// ---- Record accessors -------------------------------------------------------

namespace vocab32 {

inline std::uint16_t RecordU16(const std::uint8_t *p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline void StoreRecordU16(std::uint8_t *p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v & 0xFF);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}
// Pair i (0..9) of a record's pairs field.
inline std::uint16_t PairParadigm(const std::uint8_t *pairs, std::size_t i) {
    return RecordU16(pairs + 4 * i);
}
inline std::uint16_t PairForm(const std::uint8_t *pairs, std::size_t i) {
    return RecordU16(pairs + 4 * i + 2);
}
inline std::int16_t PhraseFullLength(const DictPhraseEntry &e) {
    return static_cast<std::int16_t>(RecordU16(e.fullLength));
}
inline std::int16_t SlotMarker(const WordSlot &s) {
    return static_cast<std::int16_t>(RecordU16(s.marker));
}

} // namespace vocab32
