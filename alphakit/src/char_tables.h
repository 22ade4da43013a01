// The library's tables as the operations read them, and the attach step that
// builds them when the library is loaded.
#pragma once

#include "char_table_builder.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace alphakit {

// Language bits; table numbers follow the same order.
inline constexpr std::uint32_t kEnglish = 1;
inline constexpr std::uint32_t kRussian = 2;
inline constexpr std::uint32_t kAllLanguages = 0xFFFF;
inline constexpr std::size_t kEnglishTable = 0;

inline constexpr std::uint32_t kCount16Mask = 0xFFFF;

struct UnicodeReverseEntry {
    std::uint16_t codePoint;
    std::uint8_t byte;
};

inline constexpr std::size_t kAnsi1252HighCount = 32; // bytes 0x80 to 0x9F
inline constexpr std::size_t kAnsi1251HighCount = 64; // bytes 0x80 to 0xBF
inline constexpr std::size_t kWideToAnsiCount = kAnsi1251HighCount + kAnsi1252HighCount;
inline constexpr std::uint8_t kNoAnsiByte = 127;

struct CharLibraryTables {
    std::array<CharTable, kLanguageCount> charTables{};
    std::array<char16_t, 256> ansi1252ToWide{};
    std::array<char16_t, 256> ansi1251ToWide{};
    std::array<UnicodeReverseEntry, kWideToAnsiCount> wideToAnsiIndex{};
};

// Built once at load, read-only afterwards.
const CharLibraryTables &Tables();

// The table number of the lowest of the six language bits set in the low 16
// bits of language, or none.
constexpr std::optional<std::size_t> LanguageIndex(std::uint32_t language) {
    for (std::size_t i = 0; i < kLanguageCount; ++i) {
        if ((language & kCount16Mask) & (1u << i)) {
            return i;
        }
    }
    return std::nullopt;
}

// The table of a one-language operation. A value naming none of the six
// languages falls back to the English table.
inline const CharTable &TableOf(std::uint32_t language) {
    return Tables().charTables[LanguageIndex(language).value_or(kEnglishTable)];
}

inline std::uint8_t Lookup(const CharTable &table, Plane plane, int ch) {
    return table[plane * kPlaneSize + (static_cast<unsigned>(ch) & 0xFFu)];
}

inline std::uint8_t Lookup(std::uint32_t language, Plane plane, int ch) {
    return Lookup(TableOf(language), plane, ch);
}

// The loader entry: on process attach builds all tables; any other reason does
// nothing. Always succeeds (1). It runs once when the library is loaded.
inline constexpr std::uint32_t kProcessAttach = 1;
int AttachCharLibrary(void *module, std::uint32_t reason);

void BuildUnicodeTables();
void LoadCharTables();
int CompareCodePoints(const UnicodeReverseEntry &a, const UnicodeReverseEntry &b);

} // namespace alphakit
