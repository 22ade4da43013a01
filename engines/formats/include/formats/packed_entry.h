// Packed dictionary entries of the English-French direction. A dictionary record carries the
// first 30 characters of a CodeString and at most ten translation parts with their paradigm
// and form code; an entry that needs more is stored packed: the tenth (or last) pair's form
// code is raised by 15000, and the translation text carries, behind its first ten parts, a
// region with the further parts and the code beyond its 30th character, then a trailer (the
// number of further parts, the region's length plus 2, and the final "#").
//
// Values in the region are escaped so that it holds no zero, "&", "#" or line feed: 0, 38,
// 35 and 10 are the bytes 252 to 255, the values 252 to 255 the byte 10 and the value plus
// 53. The code tail is run-coded: a run of three or more "0" is 13 and the run length, a run
// of three or more blanks 10 and the length, a literal carriage return or line feed that
// character and the count 0.
//
// UnpackEntry is the reader (the engine's dictionary layer, and the data builder's dump);
// PackEntry its exact inverse (the data builder's writer).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tvformats {

inline constexpr std::size_t kPackedHeadwordSize = 128;
inline constexpr std::size_t kPackedCodeSize = 256;
inline constexpr std::size_t kPackedTextSize = 256;
inline constexpr std::size_t kPackedPairs = 64;
inline constexpr std::size_t kRecordCodeLength = 30;
inline constexpr std::size_t kRecordPairs = 10;
// The longest translation a dictionary record delivers, the final "#" included.
inline constexpr std::size_t kRecordTextLength = 127;
// Code characters the region can carry: positions 30 to 255.
inline constexpr std::size_t kCodeTailLength = kPackedCodeSize - kRecordCodeLength;
// Added to the last pair's form code of a packed entry.
inline constexpr std::int32_t kPackedFormMark = 15000;

struct EntryPair {
    std::int16_t paradigm = 0;
    std::int16_t formCode = 0;
};

// The entry as the engine works on it.
struct UnpackedEntry {
    char headword[kPackedHeadwordSize]; // zero-terminated
    char code[kPackedCodeSize];         // blank-padded, not terminated
    EntryPair pairs[kPackedPairs];      // unused pairs zero
    char translation[kPackedTextSize];  // zero-terminated
};

// The fields of a dictionary record: headword and translation each a length byte followed by
// its text within a field of `...Capacity` bytes (the length byte included), 30 code
// characters and ten pairs of little-endian 16-bit paradigm and form code.
struct EntryRecordView {
    const std::uint8_t *headword = nullptr;
    std::size_t headwordCapacity = 0;
    const std::uint8_t *code = nullptr;
    const std::uint8_t *pairs = nullptr;
    const std::uint8_t *translation = nullptr;
    std::size_t translationCapacity = 0;
};

enum class UnpackResult {
    // A source string does not fit its field, or the translation does not end with "#":
    // the target holds what was copied before the fault (texts empty when not reached).
    Malformed,
    // Not packed: the target is the plain copy.
    Plain,
    // Packed, but its trailer does not fit the text: the target keeps the plain copy, with
    // the mark taken off the last form code.
    BadTrailer,
    // Unpacked whole.
    Unpacked,
};

// Fills the target from the record, expanding a packed entry. Reads and writes nothing
// outside the record's fields and the target.
UnpackResult UnpackEntry(const EntryRecordView &source, UnpackedEntry &target);

// The record form of an entry: the translation to store (at most 127 characters with its
// final "#"), its first ten (or fewer) pairs with the mark, and the first 30 code characters.
struct PackedRecord {
    std::string translation;
    std::vector<EntryPair> pairs;
    std::string code;
};

// True when the entry needs packing: more than ten parts, or code past the 30th character
// (trailing blanks do not count).
bool EntryNeedsPacking(std::string_view code, std::size_t partCount);

// Packs an entry: the full translation (parts ended by "&" or "#", the last by "#"), one pair
// per part, and the code (at most 255 characters; the 256th is always zero). An empty string
// on success, else why it cannot be packed (a part without a paradigm among the record's
// pairs, a form code that the mark would overflow, a text that does not fit the record).
std::string PackEntry(std::string_view translation, std::span<const EntryPair> pairs,
                      std::string_view code, PackedRecord &out);

// The escaped byte coding and the run coding, exposed for the tests of the format.
void PutCodedByte(std::vector<std::uint8_t> &out, std::uint8_t value);
void PutRunCodedText(std::vector<std::uint8_t> &out, std::string_view text);

} // namespace tvformats
