#include "char_tables.h"

#include <algorithm>

namespace alphakit {
namespace {

CharLibraryTables gTables;

// The tables must exist before any other library that links this one runs
// its own initialisers, so they are built by the loader's constructor pass.
__attribute__((constructor)) void AttachAtLoad() {
    AttachCharLibrary(nullptr, kProcessAttach);
}

} // namespace

const CharLibraryTables &Tables() {
    return gTables;
}

int CompareCodePoints(const UnicodeReverseEntry &a, const UnicodeReverseEntry &b) {
    return static_cast<int>(a.codePoint) - static_cast<int>(b.codePoint);
}

void BuildUnicodeTables() {
    for (std::size_t b = 0; b < 0x80; ++b) {
        gTables.ansi1251ToWide[b] = static_cast<char16_t>(b);
        gTables.ansi1252ToWide[b] = static_cast<char16_t>(b);
    }
    for (std::size_t b = 0xC0; b < 0x100; ++b) {
        gTables.ansi1251ToWide[b] = static_cast<char16_t>(b + 0x350);
    }
    for (std::size_t b = 0xA0; b < 0x100; ++b) {
        gTables.ansi1252ToWide[b] = static_cast<char16_t>(b);
    }
    for (std::size_t k = 0; k < kAnsi1252HighCount; ++k) {
        gTables.ansi1252ToWide[0x80 + k] = kAnsi1252High[k];
    }
    for (std::size_t k = 0; k < kAnsi1251HighCount; ++k) {
        gTables.ansi1251ToWide[0x80 + k] = kAnsi1251High[k];
    }

    const auto entry = [](char16_t codePoint, std::size_t byte) {
        return UnicodeReverseEntry{static_cast<std::uint16_t>(codePoint),
                                   codePoint == kNoCharacter ? kNoAnsiByte
                                                             : static_cast<std::uint8_t>(byte)};
    };
    std::size_t n = 0;
    for (std::size_t k = 0; k < kAnsi1251HighCount; ++k) {
        gTables.wideToAnsiIndex[n++] = entry(gTables.ansi1251ToWide[0x80 + k], 0x80 + k);
    }
    for (std::size_t j = 0; j < kAnsi1252HighCount; ++j) {
        gTables.wideToAnsiIndex[n++] = entry(gTables.ansi1252ToWide[0x80 + j], 0x80 + j);
    }
    std::sort(gTables.wideToAnsiIndex.begin(), gTables.wideToAnsiIndex.end(),
              [](const UnicodeReverseEntry &a, const UnicodeReverseEntry &b) {
                  return CompareCodePoints(a, b) < 0;
              });
}

void LoadCharTables() {
    gTables.charTables = kCharTableImages;
}

// The tables are compiled into the library, so the module handle is not
// needed to find them.
int AttachCharLibrary(void * /*module*/, std::uint32_t reason) {
    if (reason == kProcessAttach) {
        BuildUnicodeTables();
        LoadCharTables();
    }
    return 1;
}

} // namespace alphakit
