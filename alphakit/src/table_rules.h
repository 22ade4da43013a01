// The rules the six character tables are built from, one block per plane
// family. Bytes are written in hexadecimal (see rule_text.h); letters of
// sort orders and keyboard layouts as readable UTF-8 text, encoded at compile
// time into the code page of the plane.
#pragma once

#include "code_pages.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace alphakit {

// A group of bytes that all convert to one byte.
struct ByteGroup {
    std::string_view from;
    std::uint8_t to;
};

// Letters of one keyboard mapped position by position onto letters of another:
// from[k] and to[k] are on the same key.
struct LetterMap {
    std::string_view from;
    std::string_view to;
};

// How plane 11 (Russian key to this language's key) is derived.
enum class LayoutReturn {
    Identity, // the Russian table: both layout planes are the identity
    Inverse,  // the inverse of plane 10, then the extra pairs
    Explicit, // only the pairs given, every other byte to itself
};

struct LanguageRules {
    // Planes 0 and 1: small (class 1) and capital (class 2) letters.
    std::string_view ansiSmall;
    std::string_view ansiCapital;
    std::string_view oemSmall;
    std::string_view oemCapital;

    // Planes 2 to 5: capital > small pairs, used both ways; oemCapitalOnly
    // holds small > capital pairs that only the OEM capital-of plane has.
    std::string_view ansiCase;
    std::string_view oemCase;
    std::string_view oemCapitalOnly;

    // Planes 6 and 7: characters both code pages hold convert to each other;
    // the groups replace the others (and override where listed), the second
    // group lists applying after the first.
    CodePageId ansiPage;
    CodePageId oemPage;
    std::span<const ByteGroup> ansiToOem;
    std::span<const ByteGroup> ansiToOemExtra;
    std::span<const ByteGroup> oemToAnsi;
    std::span<const ByteGroup> oemToAnsiExtra;

    // Planes 8 and 9: the letters in sort order, weighted from 0x41 up.
    std::string_view ansiSortRun;
    std::string_view oemSortRun;

    // Planes 10 and 11: this language's key > Russian key, and the way back.
    std::span<const LetterMap> toRussianLetters;
    std::string_view toRussianPairs;
    LayoutReturn fromRussianKind;
    std::span<const LetterMap> fromRussianLetters;
    std::string_view fromRussianPairs;
};

// ---- Case ------------------------------------------------------------------

inline constexpr std::string_view kWesternAnsiCase =
    "41-5A>61-7A C0-D6>E0-F6 D8-DE>F8-FE 8A>9A 8C>9C";
inline constexpr std::string_view kWesternOemCase =
    "41-5A>61-7A 80>87 8E>84 8F>86 90>82 92>91 99>94 9A>81 A5>A4 B4>B3 B5>A0 B6>83 B7>85 C7>C6 "
    "D1>D0 D2>88 D3>89 D4>8A D6>A1 D7>8C D8>8B DE>8D E0>A2 E2>93 E3>95 E5>E4 E8>E7 E9>A3 EA>96 "
    "EB>97 ED>EC";
inline constexpr std::string_view kRussianAnsiCase = "41-5A>61-7A C0-DF>E0-FF A8>B8";
inline constexpr std::string_view kRussianOemCase = "41-5A>61-7A 80-8F>A0-AF 90-9F>E0-EF F0>F1";
inline constexpr std::string_view kRussianOemCapitalOnly = "F3>F2";

// ---- ANSI and OEM ------------------------------------------------------------

inline constexpr std::array<ByteGroup, 20> kWesternAnsiToOem = {{
    {"80 81 8D 8F 90 9D 8E 9E", 0xC8}, // €, undefined bytes, Ž ž
    {"82", ','},
    {"84 8B 93 94 9B AB BB", '"'}, // low and high quotes, guillemets
    {"85", 0xC1},                  // …
    {"86", '+'},                   // †
    {"87", 0xC5},                  // ‡
    {"88", '^'},
    {"89", '%'},  // ‰
    {"8A", 'S'},  // Š
    {"8C", 0xB4}, // Œ
    {"91 92 B4", '\''},
    {"95", 0xFA},   // •
    {"96 97", '-'}, // dashes
    {"98", '~'},
    {"99", 'T'},  // ™
    {"9A", 's'},  // š
    {"9C", 0xB3}, // œ
    {"9F", 'Y'},  // Ÿ
    {"A0", 0x20}, // no-break space
    {"AE", 0xA9}, // ®
}};

inline constexpr std::array<ByteGroup, 2> kEnglishAnsiToOem = {{
    {"99", 0xB0}, // ™
    {"AE", 0xB1}, // ®
}};

inline constexpr std::array<ByteGroup, 13> kWesternOemToAnsi = {{
    {"BB BC BF C0 C3 C9 CE D5 D9 DA", '+'},
    {"C2 C4 CA CB CD", '-'},
    {"F2", '='},
    {"DC", '_'},
    {"EF", 'n'},
    {"C8", 0x80},                // €
    {"C1", 0x85},                // …
    {"C5", 0x87},                // ‡
    {"B4", 0x8C},                // Œ
    {"B3", 0x9C},                // œ
    {"B2 B9 BA CC DB FE", 0xA6}, // ¦
    {"DF", 0xAF},                // ¯
    {"B0 B1", 0xA6},             // ¦
}};

inline constexpr std::array<ByteGroup, 2> kEnglishOemToAnsi = {{
    {"B0", 0x99}, // ™
    {"B1", 0xAE}, // ®
}};

inline constexpr std::array<ByteGroup, 21> kRussianAnsiToOem = {{
    // Letters DOS 866 lacks, the euro sign and the undefined byte.
    {"80 81 83 8A 8C 8D 8E 8F 90 9A 9C 9D 9E 9F A3 A5 B2 B3 B4 BC BD BE 88 98", '_'},
    {"82 91 92", '\''},
    {"84 93 94", '"'},
    {"85", ':'},  // …
    {"86", 0xC5}, // †
    {"87", 0xD8}, // ‡
    {"89", '%'},
    {"8B AB", '<'},
    {"9B BB", '>'},
    {"95", 0x07},      // •
    {"96 97 AD", '-'}, // dashes, soft hyphen
    {"99", 'T'},       // ™
    {"A0", 0x20},      // no-break space
    {"A6", 0xB3},      // ¦
    {"A7", 0x15},      // §
    {"A9", 'c'},       // ©
    {"AC", 0xBF},      // ¬
    {"AE", 'R'},       // ®
    {"B1", '+'},       // ±
    {"B5", 0xE7},      // µ
    {"B6", 0x14},      // ¶
}};

// Box drawing and blocks of DOS 866.
inline constexpr std::array<ByteGroup, 10> kRussianOemToAnsi = {{
    {"B4 C1 C3 C5 CE D7 D8", '+'},
    {"B0 B1 B2 BC BD BE C4 D5 D9 DA DB DC DF", '-'},
    {"CD", '='},
    {"C0 C8 D3 D4", 'L'},
    {"C2 CB D1 D2", 'T'},
    {"C9 D6", 0xE3},                                     // г
    {"B7 B8 BB BF", 0xAC},                               // ¬
    {"B3 B5 B6 B9 BA C6 C7 CA CC CF D0 DD DE FE", 0xA6}, // ¦
    {"F9", 0x95},                                        // •
    {"FB", 'v'},
}};

// ---- Sort orders --------------------------------------------------------------

inline constexpr std::string_view kEnglishSortRun =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
inline constexpr std::string_view kRussianSortRun =
    "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя";
inline constexpr std::string_view kGermanSortRun =
    "AÄBCDEFGHIJKLMNOÖPQRSTUÜVWXYZaäbcdefghijklmnoöpqrsßtuüvwxyz";
inline constexpr std::string_view kFrenchAnsiSortRun =
    "AÀÁÂÄBCÇDEÈÉÊËFGHIÎÏJKLMNOÔPQRSTUÙÛÜVWXYZaàáâäbcçdeèéêëfghiîïjklmnoôpqrstuùûüvwxyz";
inline constexpr std::string_view kFrenchOemSortRun =
    "AÄBCÇDEÉFGHIJKLMNOPQRSTUÜVWXYZaàáâäbcçdeèéêëfghiîïjklmnoôpqrstuùûüvwxyz";
inline constexpr std::string_view kItalianAnsiSortRun =
    "AÀÁÂBCDEÈÉÊFGHIÌÍÎJKLMNOÒÓÔPQRSTUÙÚÛVWXYZaàáâäbcdeèéêfghiìíîjklmnoòóôpqrstuùúûvwxyz";
inline constexpr std::string_view kItalianOemSortRun =
    "ABCDEÉFGHIJKLMNOPQRSTUVWXYZaàáâbcdeèéêfghiìíîjklmnoòóôpqrstuùúüvwxyz";

// ---- Keyboard layouts -----------------------------------------------------------

inline constexpr std::array<LetterMap, 2> kEnglishLayoutLetters = {{
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ФИСВУАПРШОЛДЬТЩЗЙКЫЕГМЦЧНЯ"},
    {"abcdefghijklmnopqrstuvwxyz", "фисвуапршолдьтщзйкыегмцчня"},
}};
inline constexpr std::string_view kEnglishLayoutPairs =
    "22>DD 23>B9 24>3B 26>3F 27>FD 2C>E1 2E>FE 2F>2E 3A>C6 3B>E6 3C>C1 3E>DE 3F>2C 40>22 5B>F5 "
    "5D>FA 5E>3A 60>B8 7B>D5 7C>2F 7D>DA 7E>A8";

// German keyboards exchange Y and Z.
inline constexpr std::array<LetterMap, 2> kGermanLayoutLetters = {{
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ФИСВУАПРШОЛДЬТЩЗЙКЫЕГМЦЧЯН"},
    {"abcdefghijklmnopqrstuvwxyz", "фисвуапршолдьтщзйкыегмцчян"},
}};
inline constexpr std::string_view kGermanLayoutPairs =
    "23>5C 24>3B 26>3A 27>2F 28>2A 29>28 2A>DA 2B>FA 2C>E1 2D>2E 2E>FE 2F>3F 3A>DE 3B>C1 3D>29 "
    "3F>5F 5E>B8 5F>2C 60>2B A7>B9 B0>A8 B4>3D C4>DD D6>C6 DC>D5 DF>2D E4>FD F6>E6 FC>F5";

// AZERTY.
inline constexpr std::array<LetterMap, 2> kFrenchLayoutLetters = {{
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ЙИСВУАПРШОЛДЖТЩЗФКЫЕГМЯЧНЦ"},
    {"abcdefghijklmnopqrstuvwxyz", "йисвуапршолджтщзфкыегмячнц"},
}};
inline constexpr std::string_view kFrenchLayoutPairs =
    "21>2E 22>33 24>FA 25>DD 26>31 27>34 28>35 29>2D 2A>5C 2C>FC 2D>36 2E>C1 2F>DE 30>29 31>21 "
    "32>22 33>B9 34>3B 35>25 36>3A 37>3F 38>2A 39>28 3A>FE 3B>E1 3F>DC 5E>F5 5F>38 A3>DA A7>2C "
    "A8>D5 B0>5F B2>B8 B5>2F E0>30 E7>39 E8>37 E9>32 F9>FD";
// Ё has no key on the French keyboard; it comes back as a blank.
inline constexpr std::string_view kFrenchLayoutReturnPairs = "A8>20";

// The Italian keyboard puts M on the key of Ж, as the French one does.
inline constexpr std::array<LetterMap, 2> kItalianLayoutLetters = {{
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ФИСВУАПРШОЛДЖТЩЗЙКЫЕГМЦЧНЯ"},
    {"abcdefghijklmnopqrstuvwxyz", "фисвуапршолджтщзйкыегмцчня"},
}};
inline constexpr std::string_view kItalianLayoutPairs =
    "27>34 2A>5C 2C>FC 2D>36 2E>C1 2F>27 3A>FE 3B>E1 3D>2A 3F>DC 5E>F5 5F>38 A3>DA A7>2C A8>D5 "
    "B0>5F B2>B8 B5>2F E0>30 E7>39 E8>37 E9>32 F9>FD";
// The way back from the Russian keyboard is a table of its own.
inline constexpr std::array<LetterMap, 2> kItalianLayoutReturnLetters = {{
    {"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", "F.DULTMPBQRKVYJGHCNEA¨WXIO£S?%/Z"},
    {"абвгдежзийклмнопрстуфхцчшщъыьэюя", "f;dultmpbqrkvyjghcnea^wxio$s,ù:z"},
}};
inline constexpr std::string_view kItalianLayoutReturnPairs =
    "A8>20 B8>B2 27>2F 2A>3D 2C>A7 2D>29 2E>21 2F>B5 3A>36 3B>34 3F>37 5C>2A 5F>B0 B9>33";

inline constexpr std::array<LetterMap, 2> kSpanishLayoutLetters = {{
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ФИСВУАПРШОЛДЬТЩЗЙКЫЕГМЦЧНЯ"},
    {"abcdefghijklmnopqrstuvwxyz", "фисвуапршолдьтщзйкыегмцчня"},
}};
inline constexpr std::string_view kSpanishLayoutPairs =
    "24>3B 26>3A 27>2D 28>2A 29>28 2A>DA 2B>FA 2C>E1 2D>2E 2E>FE 2F>3F 3A>DE 3B>C1 3D>29 3F>5F "
    "5E>D5 5F>2C 60>F5 A1>3D A8>DD AA>A8 B4>FD B7>B9 BA>B8 BF>2B C7>2F D1>C6 E7>5C F1>E6";

// ---- The six languages, in table order ------------------------------------------

inline constexpr std::size_t kLanguageCount = 6;

inline constexpr std::array<LanguageRules, kLanguageCount> kLanguageRules = {{
    // English
    {"61-7A",
     "41-5A",
     "61-7A",
     "41-5A",
     kWesternAnsiCase,
     kWesternOemCase,
     "",
     CodePageId::Ansi1252,
     CodePageId::EnglishOem,
     kWesternAnsiToOem,
     kEnglishAnsiToOem,
     kWesternOemToAnsi,
     kEnglishOemToAnsi,
     kEnglishSortRun,
     kEnglishSortRun,
     kEnglishLayoutLetters,
     kEnglishLayoutPairs,
     LayoutReturn::Inverse,
     {},
     ""},
    // Russian
    {"E0-FF B8",
     "C0-DF A8",
     "A0-AF E0-EF F1",
     "80-9F F0",
     kRussianAnsiCase,
     kRussianOemCase,
     kRussianOemCapitalOnly,
     CodePageId::Ansi1251,
     CodePageId::Oem866,
     kRussianAnsiToOem,
     {},
     kRussianOemToAnsi,
     {},
     kRussianSortRun,
     kRussianSortRun,
     {},
     "",
     LayoutReturn::Identity,
     {},
     ""},
    // German
    {"61-7A DF E4 F6 FC",
     "41-5A C4 D6 DC",
     "61-7A 81 84 94 E1",
     "41-5A 8E 99 9A",
     kWesternAnsiCase,
     kWesternOemCase,
     "",
     CodePageId::Ansi1252,
     CodePageId::WesternOem,
     kWesternAnsiToOem,
     {},
     kWesternOemToAnsi,
     {},
     kGermanSortRun,
     kGermanSortRun,
     kGermanLayoutLetters,
     kGermanLayoutPairs,
     LayoutReturn::Inverse,
     {},
     ""},
    // French; Œ, œ and Æ are classed as small letters.
    {"61-7A E0 E2 E6 E7 E8 E9 EA EB EE EF F4 F9 FB FC 8C 9C C6",
     "41-5A C0 C2 C7 C8 C9 CA CB CE CF D4 D9 DB DC",
     "61-7A 81 82 83 85 87 88 89 8A 8B 8C 93 96 97 9C B2 B3 B4",
     "41-5A 80 90 9A B6 B7 C0 D2 D3 D4 D7 D8 E2 EA EB",
     kWesternAnsiCase,
     kWesternOemCase,
     "",
     CodePageId::Ansi1252,
     CodePageId::WesternOem,
     kWesternAnsiToOem,
     {},
     kWesternOemToAnsi,
     {},
     kFrenchAnsiSortRun,
     kFrenchOemSortRun,
     kFrenchLayoutLetters,
     kFrenchLayoutPairs,
     LayoutReturn::Inverse,
     {},
     kFrenchLayoutReturnPairs},
    // Italian
    {"61-7A E0 E1 E2 E8 E9 EA EC ED EE F2 F3 F4 F9 FA FB",
     "41-5A C0 C8 C9 CC D2 D9",
     "61-7A 82 83 85 88 8A 8C 8D 93 95 96 97 A0 A1 A2 A3",
     "41-5A 90 B6 B7 C0 D2 D4 D7 E2 EA EB",
     kWesternAnsiCase,
     kWesternOemCase,
     "",
     CodePageId::Ansi1252,
     CodePageId::WesternOem,
     kWesternAnsiToOem,
     {},
     kWesternOemToAnsi,
     {},
     kItalianAnsiSortRun,
     kItalianOemSortRun,
     kItalianLayoutLetters,
     kItalianLayoutPairs,
     LayoutReturn::Explicit,
     kItalianLayoutReturnLetters,
     kItalianLayoutReturnPairs},
    // Spanish; its sort orders are the French ones.
    {"61-7A E1 E9 ED F1 F3 FA FC",
     "41-5A C1 C9 CD D1 D3 DA DC",
     "61-7A 81 82 A0 A1 A2 A3 A4",
     "41-5A 90 9A A5 B5 D6 E0 E9",
     kWesternAnsiCase,
     kWesternOemCase,
     "",
     CodePageId::Ansi1252,
     CodePageId::WesternOem,
     kWesternAnsiToOem,
     {},
     kWesternOemToAnsi,
     {},
     kFrenchAnsiSortRun,
     kFrenchOemSortRun,
     kSpanishLayoutLetters,
     kSpanishLayoutPairs,
     LayoutReturn::Inverse,
     {},
     ""},
}};

} // namespace alphakit
