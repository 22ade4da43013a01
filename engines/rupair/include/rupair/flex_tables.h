// The inflection table of the Russian pair ("FLEX." + the direction prefix):
// the paradigm bounds at its head and the two tables after them, the name of
// a data file built from its folder, stem and prefix, and the ending of one
// form as the dictionary library gives it.
#pragma once

#include "formats/flex_table.h"
#include "vocab32/vocab32.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace rupair {

inline constexpr int kFlexHeaderValues = tvformats::kFlexBounds;
inline constexpr int kFlexAgreementSize = static_cast<int>(tvformats::kFlexGenderSize);
inline constexpr int kFlexSecondTableSize = static_cast<int>(tvformats::kFlexTableSize);
inline constexpr int kFlexFileSize = static_cast<int>(tvformats::kFlexHeadSize); // 764

inline constexpr int kFileNameCapacity = 255;

// Bound 0 to bound 17, the 600-byte table (two characters per noun paradigm,
// those of paradigm p at 2 * (p - 1)) and the 128-byte table.
struct FlexTables {
    std::array<std::int16_t, kFlexHeaderValues> header{};
    std::array<unsigned char, kFlexAgreementSize> agreement{};
    std::array<unsigned char, kFlexSecondTableSize> secondTable{};
    std::int16_t verbEnd = 0; // bound 17 + bound 5, exclusive

    std::int16_t NounBase() const { return header[15]; }
    std::int16_t NounLast() const { return header[16]; }
    std::int16_t AdjectiveLast() const { return header[17]; }
    std::int16_t VerbCount() const { return header[5]; }
};

// Decodes the head of the file into flex: 0, or -22 when the bytes are
// shorter than the head or the head is damaged (flex is then unchanged).
std::int32_t DecodeFlexTables(FlexTables &flex, std::span<const std::uint8_t> bytes);
// Reads the file into flex: 0, -21 when it does not open, else as DecodeFlexTables.
std::int32_t LoadFlexTables(FlexTables &flex, const char *fileName);

// directory + stem + prefix (a null part counts as empty); false when the
// name would pass 255 characters.
bool BuildDataFileName(const char *directory, const char *stem, const char *prefix,
                       std::array<char, kFileNameCapacity + 1> &name);

// Writes the ending of the form into out (outSize bytes, outSize >= 1) as a
// zero-terminated string, cut to outSize - 1 characters: empty when the
// paradigm or the form is not positive or there is no ending function,
// otherwise what the dictionary library's ending function gives for the
// dictionary set ("&" for a form the paradigm lacks).
void InflectWord(char *out, std::size_t outSize, std::int16_t paradigm, std::int16_t form,
                 DFLEXProc endingFunction, std::intptr_t dictionaryHandle);

} // namespace rupair
