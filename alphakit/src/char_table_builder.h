// Builds the six 3072-byte character tables from the rules of table_rules.h.
// Everything here is evaluated by the compiler: a rule that names a
// character its code page lacks, a sort run of the wrong length or a layout
// map that is not one-to-one stops the build instead of producing a table.
#pragma once

#include "code_pages.h"
#include "rule_text.h"
#include "table_rules.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace alphakit {

inline constexpr std::size_t kPlaneSize = 256;
inline constexpr std::size_t kPlaneCount = 12;
inline constexpr std::size_t kCharTableSize = kPlaneSize * kPlaneCount;

enum Plane : std::size_t {
    kAnsiClass = 0,
    kOemClass = 1,
    kAnsiSmallOf = 2,
    kAnsiCapitalOf = 3,
    kOemSmallOf = 4,
    kOemCapitalOf = 5,
    kAnsiToOem = 6,
    kOemToAnsi = 7,
    kAnsiSortWeight = 8,
    kOemSortWeight = 9,
    kToRussianLayout = 10,
    kFromRussianLayout = 11,
};

inline constexpr std::uint8_t kNotALetter = 0;
inline constexpr std::uint8_t kSmallLetter = 1;
inline constexpr std::uint8_t kCapitalLetter = 2;

// First weight of a sort run; bytes below it weigh their own value.
inline constexpr std::size_t kFirstRunWeight = 0x41;

using CharTable = std::array<std::uint8_t, kCharTableSize>;

namespace build {

using PlaneBytes = std::array<std::uint8_t, kPlaneSize>;

constexpr PlaneBytes IdentityPlane() {
    PlaneBytes plane{};
    for (std::size_t b = 0; b < kPlaneSize; ++b) {
        plane[b] = static_cast<std::uint8_t>(b);
    }
    return plane;
}

constexpr PlaneBytes ClassPlane(std::string_view small, std::string_view capital) {
    PlaneBytes plane{};
    for (std::uint8_t b : ParseBytes(small)) {
        plane[b] = kSmallLetter;
    }
    for (std::uint8_t b : ParseBytes(capital)) {
        plane[b] = kCapitalLetter;
    }
    return plane;
}

// Small-of (toSmall) or capital-of plane from capital > small pairs.
constexpr PlaneBytes CasePlane(std::string_view pairs, bool toSmall, std::string_view extra) {
    PlaneBytes plane = IdentityPlane();
    for (const BytePair &pair : ParsePairs(pairs)) {
        if (toSmall) {
            plane[pair.from] = pair.to;
        } else {
            plane[pair.to] = pair.from;
        }
    }
    for (const BytePair &pair : ParsePairs(extra)) {
        plane[pair.from] = pair.to;
    }
    return plane;
}

// One direction of the ANSI/OEM conversion: every byte of the source page to
// the byte of the same character in the target page, unless a group says
// otherwise. Bytes below 0x80 are the same in all four code pages.
constexpr PlaneBytes ConversionPlane(CodePageId sourceId, CodePageId targetId,
                                     std::span<const ByteGroup> groups,
                                     std::span<const ByteGroup> extraGroups) {
    PlaneBytes plane = IdentityPlane();
    std::array<bool, kPlaneSize> replaced{};
    for (std::span<const ByteGroup> list : {groups, extraGroups}) {
        for (const ByteGroup &group : list) {
            for (std::uint8_t b : ParseBytes(group.from)) {
                plane[b] = group.to;
                replaced[b] = true;
            }
        }
    }
    const CodePage source = MakeCodePage(sourceId);
    const CodePage target = MakeCodePage(targetId);
    for (std::size_t b = 0x80; b < kPlaneSize; ++b) {
        if (!replaced[b]) {
            plane[b] = EncodeChar(target, source[b]);
        }
    }
    return plane;
}

// Sort weights: starting from every byte weighing its own value, the k-th
// letter of the run takes weight 0x41 + k by exchanging weights with the byte
// that holds it. The displaced bytes so keep their order among themselves and
// end up above the run; the result is always a permutation.
constexpr PlaneBytes SortPlane(CodePageId page, std::string_view run) {
    PlaneBytes weight = IdentityPlane();
    const ByteList letters = EncodeText(page, run);
    if (kFirstRunWeight + letters.size > kPlaneSize) {
        throw "sort run too long";
    }
    for (std::size_t k = 0; k < letters.size; ++k) {
        const std::uint8_t wanted = static_cast<std::uint8_t>(kFirstRunWeight + k);
        const std::uint8_t letter = letters[k];
        std::size_t holder = 0;
        while (weight[holder] != wanted) {
            ++holder;
        }
        weight[holder] = weight[letter];
        weight[letter] = wanted;
    }
    return weight;
}

// Writes the letter maps and byte pairs into plane, each source byte at most
// once; with inverse set, the pairs are entered the other way round.
constexpr void ApplyLayoutMaps(PlaneBytes &plane, std::span<const LetterMap> letters,
                               CodePageId fromPage, CodePageId toPage, std::string_view pairs,
                               bool inverse) {
    std::array<bool, kPlaneSize> set{};
    const auto enter = [&](std::uint8_t from, std::uint8_t to) {
        if (inverse) {
            const std::uint8_t swap = from;
            from = to;
            to = swap;
        }
        if (set[from]) {
            throw "keyboard map names a byte twice";
        }
        set[from] = true;
        plane[from] = to;
    };
    for (const LetterMap &map : letters) {
        const ByteList from = EncodeText(fromPage, map.from);
        const ByteList to = EncodeText(toPage, map.to);
        if (from.size != to.size) {
            throw "keyboard letter rows of different length";
        }
        for (std::size_t k = 0; k < from.size; ++k) {
            enter(from[k], to[k]);
        }
    }
    for (const BytePair &pair : ParsePairs(pairs)) {
        enter(pair.from, pair.to);
    }
}

constexpr PlaneBytes ToRussianPlane(const LanguageRules &rules) {
    PlaneBytes plane = IdentityPlane();
    ApplyLayoutMaps(plane, rules.toRussianLetters, rules.ansiPage, CodePageId::Ansi1251,
                    rules.toRussianPairs, false);
    return plane;
}

constexpr PlaneBytes FromRussianPlane(const LanguageRules &rules) {
    PlaneBytes plane = IdentityPlane();
    switch (rules.fromRussianKind) {
    case LayoutReturn::Identity:
        break;
    case LayoutReturn::Inverse: {
        ApplyLayoutMaps(plane, rules.toRussianLetters, rules.ansiPage, CodePageId::Ansi1251,
                        rules.toRussianPairs, true);
        for (const BytePair &pair : ParsePairs(rules.fromRussianPairs)) {
            plane[pair.from] = pair.to;
        }
        break;
    }
    case LayoutReturn::Explicit:
        ApplyLayoutMaps(plane, rules.fromRussianLetters, CodePageId::Ansi1251, rules.ansiPage,
                        rules.fromRussianPairs, false);
        break;
    }
    return plane;
}

} // namespace build

constexpr CharTable BuildCharTable(const LanguageRules &rules) {
    std::array<build::PlaneBytes, kPlaneCount> planes{};
    planes[kAnsiClass] = build::ClassPlane(rules.ansiSmall, rules.ansiCapital);
    planes[kOemClass] = build::ClassPlane(rules.oemSmall, rules.oemCapital);
    planes[kAnsiSmallOf] = build::CasePlane(rules.ansiCase, true, "");
    planes[kAnsiCapitalOf] = build::CasePlane(rules.ansiCase, false, "");
    planes[kOemSmallOf] = build::CasePlane(rules.oemCase, true, "");
    planes[kOemCapitalOf] = build::CasePlane(rules.oemCase, false, rules.oemCapitalOnly);
    planes[kAnsiToOem] = build::ConversionPlane(rules.ansiPage, rules.oemPage, rules.ansiToOem,
                                                rules.ansiToOemExtra);
    planes[kOemToAnsi] = build::ConversionPlane(rules.oemPage, rules.ansiPage, rules.oemToAnsi,
                                                rules.oemToAnsiExtra);
    planes[kAnsiSortWeight] = build::SortPlane(rules.ansiPage, rules.ansiSortRun);
    planes[kOemSortWeight] = build::SortPlane(rules.oemPage, rules.oemSortRun);
    planes[kToRussianLayout] = build::ToRussianPlane(rules);
    planes[kFromRussianLayout] = build::FromRussianPlane(rules);

    CharTable table{};
    for (std::size_t p = 0; p < kPlaneCount; ++p) {
        for (std::size_t b = 0; b < kPlaneSize; ++b) {
            table[p * kPlaneSize + b] = planes[p][b];
        }
    }
    return table;
}

constexpr std::array<CharTable, kLanguageCount> BuildAllCharTables() {
    std::array<CharTable, kLanguageCount> tables{};
    for (std::size_t i = 0; i < kLanguageCount; ++i) {
        tables[i] = BuildCharTable(kLanguageRules[i]);
    }
    return tables;
}

// The stored form of the six tables, in table order (English, Russian,
// German, French, Italian, Spanish).
inline constexpr std::array<CharTable, kLanguageCount> kCharTableImages = BuildAllCharTables();

} // namespace alphakit
