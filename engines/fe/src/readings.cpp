#include "readings.h"

#include <array>

#include "data_files.h"
#include "fe_context.h"
#include "letter_sets.h"

#include "feframework/strings.h"

#include <array>
#include <cstring>
#include <iterator>

namespace fexlat {

namespace {

// A second class letter of kOther matches every letter its first letter lists no row for.
constexpr unsigned char kOther = 0;

enum Condition : std::uint8_t { kAlways, k16NotBlank, k15NotBlank, k23NotBlank };

struct Block {
    char reading; // 0 ends the list
    std::int8_t start;
    Condition condition = kAlways;
};

struct LayoutRow {
    unsigned char first;
    unsigned char second;
    Block blocks[4];
};

constexpr LayoutRow kLayouts[] = {
    {'a', kOther, {{'a', 3}}},
    {'b', 'a', {{'v', 3}, {'a', 17}}},
    {'b', kOther, {{'v', 3}}},
    {'c', 'p', {{'c', 3}, {'p', 8}}},
    {'c', 'v', {{'c', 3}, {'v', 8}}},
    {'c', kOther, {{'c', 3}}},
    {'d', 'c', {{'d', 3}, {'c', 10}, {'p', 15, k16NotBlank}}},
    {'d', 'j', {{'d', 3}, {'j', 10}}},
    {'d', kOther, {{'d', 3}}},
    {'e', kOther, {{'e', 3}}},
    {'g', kOther, {{'v', 3}}},
    {'h', kOther, {{'h', 3}}},
    {'j', 'c', {{'j', 3}, {'c', 10}, {'p', 15, k15NotBlank}}},
    {'j', 'k', {{'j', 3}, {'k', 10}}},
    {'j', 'n', {{'j', 3}, {'n', 10}}},
    {'j', 'p', {{'j', 3}, {'p', 10}}},
    {'j', kOther, {{'j', 3}}},
    {'k', kOther, {{'k', 3}}},
    {'m', 'a', {{'m', 3}, {'a', 9}}},
    {'m', 'd', {{'m', 3}, {'d', 9}}},
    {'m', 'e', {{'m', 3}, {'e', 9}}},
    {'m', 'j', {{'m', 3}, {'j', 9}}},
    {'m', 'k', {{'m', 3}, {'s', 9}, {'a', 15}}},
    {'m', 's', {{'m', 3}, {'s', 9}}},
    {'m', kOther, {{'m', 3}}},
    {'n', 'b', {{'n', 3}, {'k', 10}}},
    {'n', 'c', {{'n', 3}, {'m', 10}}},
    {'n', 'e', {{'e', 3}, {'n', 17}}},
    {'n', kOther, {{'n', 3}}},
    {'o', kOther, {{'m', 3}}},
    {'p', 'a', {{'p', 3}, {'v', 8}}},
    {'p', 'v', {{'p', 3}, {'v', 8}}},
    {'p', 'd', {{'p', 3}, {'d', 8}}},
    {'p', 'n', {{'p', 3}, {'n', 8}}},
    {'p', 'p', {{'p', 3}, {'m', 8}}},
    {'p', 'w', {{'p', 3}, {'n', 8}, {'d', 14}}},
    {'p', 'x', {{'p', 3}, {'m', 8}, {'d', 14}}},
    {'p', kOther, {{'p', 3}}},
    {'s', 'a', {{'s', 3}, {'a', 9}}},
    {'s', 'd', {{'s', 3}, {'d', 9}}},
    {'s', 'n', {{'s', 3}, {'n', 9}}},
    {'s', kOther, {{'s', 3}}},
    {'t', 'm', {{'t', 3}, {'m', 7}}},
    {'t', 'p', {{'t', 3}, {'p', 7}}},
    {'t', kOther, {{'t', 3}}},
    {'v', kOther, {{'v', 3}}},
    {'y', 'b', {{'v', 3}, {'a', 24}}},
    {'y', 'd', {{'v', 3}, {'d', 17}}},
    {'y', 'p', {{'v', 3}, {'p', 17}}},
    {'y', 'x', {{'v', 3}, {'p', 17}, {'n', 22}}},
    {'y', kOther, {{'v', 3}}},
    {'z', kOther, {{'v', 3}}},
    {0xAF, 'p', {{'e', 3}, {'k', 17}}},
    {0xEE, 'c', {{'v', 3}, {'c', 17}}},
    {0xEE, 'n', {{'v', 3}, {'n', 17}}},
    {0xEE, kOther, {{'v', 3}}},
    {0xEF, 'e', {{'v', 3}, {'e', 3}}},
    {0xEF, 'n', {{'v', 3}, {'n', 17}}},
    {0xEF, 'p', {{'v', 3}, {'p', 17}}},
    {0xEF, kOther, {{'v', 3}}},
    // The combination class: a second letter not listed holds no reading.
    {'x', '1', {{'n', 3}, {'c', 10}}},
    {'x', '2', {{'a', 3}, {'c', 9}}},
    {'x', '5', {{'n', 3}, {'a', 10}, {'c', 16}}},
    {'x', '6', {{'n', 3}, {'d', 10}}},
    {'x', '8', {{'v', 3}, {'e', 3}, {'n', 17}}},
    {'x', '9', {{'v', 3}, {'n', 17}, {'a', 24}}},
    {'x', 'a', {{'v', 3}, {'e', 3}, {'a', 17}}},
    {'x', 'b', {{'v', 3}, {'n', 17}}},
    {'x', 'v', {{'v', 3}, {'n', 17}}},
    {'x', 0xED, {{'v', 3}, {'n', 17}}},
    {'x', 'c', {{'d', 3}, {'j', 10}, {'c', 17}, {'p', 22, k23NotBlank}}},
    {'x', 'f', {{'v', 3}, {'e', 3}, {'p', 17}}},
    {'x', 'h', {{'n', 3}, {'a', 10}, {'h', 16}}},
    {'x', 'j', {{'e', 3}, {'n', 17}}},
    {'x', 'l', {{'e', 3}, {'a', 17}}},
    {'x', 'm', {{'a', 3}, {'h', 9}}},
    {'x', 'n', {{'n', 3}, {'h', 10}}},
    {'x', 'p', {{'n', 3}, {'a', 10}}},
    {'x', 's', {{'n', 3}, {'a', 10}, {'d', 16}}},
    {'x', 0xA1, {{'v', 3}, {'e', 3}, {'n', 17}, {'a', 24}}},
    {'x', 0xA3, {{'e', 3}, {'n', 17}, {'a', 24}}},
    {'x', 0xA4, {{'m', 3}, {'d', 9}, {'s', 16}}},
    {'x', 0xA6, {{'a', 3}, {'p', 9}}},
    {'x', 0xAB, {{'v', 3}, {'a', 17}}},
    {'x', 0xE6, {{'v', 3}, {'a', 17}}},
    {'x', 0xE4, {{'v', 3}, {'e', 3}}},
    {'x', 0xEB, {{'a', 3}, {'d', 9}}},
    {'x', 0xEE, {{'a', 3}, {'m', 9}}},
    {'x', 0xEF, {{'a', 3}, {'d', 9}, {'m', 16}}},
};

// The letters of position 3 that make an 'x' word's e reading or remove its v reading.
constexpr char kFormLetters[] = "abcd7fm";

template <class Set> bool InSet(const Set &set, unsigned char c) {
    return letter_sets::InSet(set, c);
}

// The layout row of every class pair, as an index into kLayouts plus one (0: none): the pair's
// own row, else the row of its first letter that stands for every other second letter. Every
// reading test looks the layout up, so this is one load instead of a scan of the rows.
constexpr std::array<std::uint8_t, 256 * 256> BuildPairRows() {
    std::array<std::uint8_t, 256 * 256> rows{};
    std::array<std::uint8_t, 256> other{};
    constexpr std::size_t n = std::size(kLayouts);
    static_assert(n < 255);
    for (std::size_t i = 0; i < n; ++i) {
        const LayoutRow &row = kLayouts[i];
        const auto index = static_cast<std::uint8_t>(i + 1);
        if (row.second == kOther && other[row.first] == 0)
            other[row.first] = index;
        std::uint8_t &entry = rows[row.first * 256u + row.second];
        if (entry == 0)
            entry = index;
    }
    for (std::size_t first = 0; first < 256; ++first)
        if (other[first] != 0)
            for (std::size_t second = 0; second < 256; ++second)
                if (rows[first * 256 + second] == 0)
                    rows[first * 256 + second] = other[first];
    return rows;
}
constexpr std::array<std::uint8_t, 256 * 256> kPairRows = BuildPairRows();

// The reading letters in a fixed order, as the columns of the block table; a letter outside it
// has no column and holds no block.
constexpr char kReadingLetters[] = "navepdmtshkcj";
constexpr std::size_t kReadingColumns = std::size(kReadingLetters) - 1;

constexpr std::size_t ReadingColumn(char reading) {
    for (std::size_t i = 0; i < kReadingColumns; ++i)
        if (kReadingLetters[i] == reading)
            return i;
    return kReadingColumns;
}

// Every layout row's block of each reading, the first the row lists for it (row 0: no layout;
// the last column: a letter that is no reading), so that a reading test, which most words
// answer with "none", is two table loads and no walk over the row's blocks.
struct RowBlock {
    std::int8_t start = 0;
    Condition condition = kAlways;
};
using RowBlocks = std::array<RowBlock, kReadingColumns + 1>;

constexpr std::array<RowBlocks, std::size(kLayouts) + 1> BuildRowBlocks() {
    std::array<RowBlocks, std::size(kLayouts) + 1> table{};
    for (std::size_t i = 0; i < std::size(kLayouts); ++i) {
        std::array<bool, kReadingColumns + 1> seen{};
        for (const Block &block : kLayouts[i].blocks) {
            if (block.reading == 0)
                break;
            const std::size_t column = ReadingColumn(block.reading);
            if (column == kReadingColumns || seen[column])
                continue;
            seen[column] = true;
            table[i + 1][column] = RowBlock{block.start, block.condition};
        }
    }
    return table;
}
constexpr std::array<RowBlocks, std::size(kLayouts) + 1> kRowBlocks = BuildRowBlocks();

// A bit for each reading whose block a layout row holds, for the inline test of readings.h.
constexpr std::array<std::uint16_t, 256> BuildRowReadings() {
    std::array<std::uint16_t, 256> masks{};
    for (std::size_t row = 0; row < kRowBlocks.size(); ++row)
        for (std::size_t column = 0; column < kReadingColumns; ++column)
            if (kRowBlocks[row][column].start != 0)
                masks[row] |=
                    readings_detail::ReadingBit(static_cast<Reading>(kReadingLetters[column]));
    return masks;
}
constexpr std::array<std::uint16_t, 256> kRowReadings = BuildRowReadings();
static_assert(std::size(kLayouts) + 1 <= 256);

// The reading's column by its letter, one load.
constexpr std::array<std::uint8_t, 256> BuildColumns() {
    std::array<std::uint8_t, 256> columns{};
    for (std::size_t c = 0; c < 256; ++c)
        columns[c] = static_cast<std::uint8_t>(ReadingColumn(static_cast<char>(c)));
    return columns;
}
constexpr std::array<std::uint8_t, 256> kColumns = BuildColumns();

// The block table of the inline readers (readings.h): for each layout row and reading, the
// block's start, marked slow where the full readers must decide (a block that depends on a
// blank, the h and k readings with their own bound, an a block at 24 with its last feature 5,
// the v and e blocks of the x, c+v and e rows with their form letters) and marked as a verb
// block where features from 15 on sit at their own number.
constexpr std::array<std::uint8_t, (std::size(kLayouts) + 1) * readings_detail::kBlockColumns>
BuildFastBlocks() {
    std::array<std::uint8_t, (std::size(kLayouts) + 1) * readings_detail::kBlockColumns> table{};
    for (std::size_t row = 1; row <= std::size(kLayouts); ++row) {
        const LayoutRow &layout = kLayouts[row - 1];
        for (std::size_t column = 0; column < kReadingColumns; ++column) {
            const RowBlock block = kRowBlocks[row][column];
            if (block.start == 0)
                continue;
            const char reading = kReadingLetters[column];
            const auto inlineColumn = readings_detail::ReadingColumn(static_cast<Reading>(reading));
            const bool xRow = layout.first == 'x';
            bool slow = block.condition != kAlways || reading == 'h' || reading == 'k';
            slow = slow || (reading == 'a' && block.start == 24);
            slow =
                slow || (reading == 'v' && (xRow || (layout.first == 'c' && layout.second == 'v')));
            slow = slow || (reading == 'e' && (layout.first == 'e' || xRow));
            auto entry = static_cast<std::uint8_t>(block.start);
            if (slow)
                entry = static_cast<std::uint8_t>(entry | readings_detail::kSlowBlock);
            else if (reading == 'v')
                entry = static_cast<std::uint8_t>(entry | readings_detail::kVerbBlock);
            table[row * readings_detail::kBlockColumns + inlineColumn] = entry;
        }
    }
    return table;
}
constexpr auto kFastBlockTable = BuildFastBlocks();
static_assert(kReadingColumns < readings_detail::kBlockColumns);

// The block start of the reading, or 0 when the pair holds none.
inline int BlockStart(const unsigned char *codes, char reading) {
    const RowBlock block = kRowBlocks[kPairRows[codes[0] * 256u + codes[1]]]
                                     [kColumns[static_cast<unsigned char>(reading)]];
    if (block.start == 0)
        return 0;
    const bool holds = block.condition == kAlways ||
                       (block.condition == k16NotBlank && codes[16] != ' ') ||
                       (block.condition == k15NotBlank && codes[15] != ' ') ||
                       (block.condition == k23NotBlank && codes[23] != ' ');
    return holds ? block.start : 0;
}

bool IsXWithEFromPosition4(const unsigned char *codes) {
    return codes[0] == 'x' && (codes[1] == '8' || codes[1] == 'a' || codes[1] == 'f' ||
                               codes[1] == 0xA1 || codes[1] == 0xE4);
}

// The offset of feature j of the reading whose block starts at start (not 0).
int OffsetInBlock(const unsigned char *codes, char reading, int j, int start) {
    switch (reading) {
    case 'v':
        if (codes[0] == 'x' && InSet(kFormLetters, codes[3]))
            return 0;
        if (codes[0] == 'c' && codes[1] == 'v')
            return 8 + j;
        return j >= 15 ? j : start + j;
    case 'a':
        return start == 24 && j > 5 ? 0 : start + j;
    case 'e':
        if (codes[0] == 'e') {
            if (j >= 1)
                return 3 + j;
            if (codes[4] == '0')
                return 3;
            return codes[3] != '0' && InSet(kFormLetters, codes[4]) ? 4 : 0;
        }
        if (IsXWithEFromPosition4(codes)) {
            if (codes[4] != '0')
                return j == 0 ? 4 : 3 + j;
            return InSet(kFormLetters, codes[3]) ? 3 + j : 0;
        }
        return start + j;
    default:
        return start + j;
    }
}

// Inline in every reader: most readings a test asks for are not in the class pair, and that
// answer is two table loads, less than the call.
[[gnu::always_inline]] inline int Offset(const unsigned char *codes, char reading, int j) {
    const int start = BlockStart(codes, reading);
    return start == 0 ? 0 : OffsetInBlock(codes, reading, j, start);
}

bool OnCode(int offset) {
    return offset >= 1 && offset <= 29;
}

// A position without a Term reads as a word without readings (its codes all 0) and is never
// written: writes go to a scratch area that is cleared before each use.
const unsigned char *CodesAt(TranslationContext &context, std::int16_t position) {
    static const std::array<unsigned char, feframework::kCodeAreaSize> kNoWord{};
    const feframework::Term *term =
        context.lexColl == nullptr ? nullptr : context.lexColl->TermAt(position);
    if (term == nullptr)
        return kNoWord.data();
    return reinterpret_cast<const unsigned char *>(term->codes.data());
}

unsigned char *MutableCodesAt(TranslationContext &context, std::int16_t position) {
    static std::array<unsigned char, feframework::kCodeAreaSize> scratch{};
    feframework::Term *term =
        context.lexColl == nullptr ? nullptr : context.lexColl->TermAt(position);
    if (term == nullptr) {
        scratch.fill(0);
        return scratch.data();
    }
    return reinterpret_cast<unsigned char *>(term->codes.data());
}

bool HasNext(TranslationContext &context, std::int16_t position) {
    return position < context.lexColl->GetCount();
}

} // namespace

namespace readings_detail {
const std::uint8_t *const kPairRows = fexlat::kPairRows.data();
const std::uint16_t *const kRowReadings = fexlat::kRowReadings.data();
const std::uint8_t *const kFastBlocks = fexlat::kFastBlockTable.data();
} // namespace readings_detail

std::int16_t CodeReadingOffset(const unsigned char *codes, Reading reading, std::int16_t j) {
    if (reading == Reading::H || reading == Reading::K)
        return 0;
    return static_cast<std::int16_t>(Offset(codes, static_cast<char>(reading), j));
}

unsigned char readings_detail::FullReadingFeature(const unsigned char *codes, Reading reading,
                                                  std::int16_t j) {
    switch (reading) {
    case Reading::H:
    case Reading::K: {
        // The block start of the table, without the bound of the other readers (the codes
        // area holds 256 bytes).
        const int start = BlockStart(codes, static_cast<char>(reading));
        const int at = start + j;
        return start == 0 || at < 0 || at >= feframework::kCodeAreaSize ? 0 : codes[at];
    }
    case Reading::E:
        if (j >= 15)
            return Offset(codes, 'e', 1) > 0 && 3 + j <= 29 ? codes[j - 1] : 0;
        break;
    case Reading::N:
        if (codes[0] == 'd' && codes[1] == 'n')
            return OnCode(3 + j) ? codes[3 + j] : 0;
        break;
    default:
        break;
    }
    const int offset = Offset(codes, static_cast<char>(reading), j);
    return OnCode(offset) ? codes[offset] : 0;
}

namespace {

// CodeHasReading, inline for the readers of a position's codes: the block start is found once.
inline int HasReadingIn(const unsigned char *codes, Reading reading) {
    // Most tests ask for a reading the class pair does not hold: that answer needs no more
    // than the block table.
    const int start = BlockStart(codes, static_cast<char>(reading));
    if (start == 0)
        return 0;
    switch (reading) {
    case Reading::H:
    case Reading::K:
        return readings_detail::FullReadingFeature(codes, reading, 0) != 0 ? 1 : 0;
    case Reading::A:
        return OffsetInBlock(codes, 'a', 0, start) > 0 ? 1 : 0;
    default:
        return OffsetInBlock(codes, static_cast<char>(reading), 1, start) > 0 ? 1 : 0;
    }
}

} // namespace

int readings_detail::FullHasReading(const unsigned char *codes, Reading reading) {
    return HasReadingIn(codes, reading);
}

namespace {

// Pairs that stand for one reading are never ambiguous, whatever blocks they hold.
bool IsSingleReadingPair(const unsigned char *codes) {
    const unsigned char c0 = codes[0];
    const unsigned char c1 = codes[1];
    return c1 == '0' || c1 == '*' || (c0 == 'p' && InSet("12cob", c1)) ||
           (c0 == 'e' && (c1 == 0xEF || c1 == 0xEE)) ||
           ((c1 == 'y' || c1 == 'e') && (c0 == 0xEF || c0 == 0xEE));
}

// For each layout row: 0 when it holds at most one reading, 1 when it holds more, 2 when
// a block it holds depends on more than the row and the readings must be counted.
constexpr std::array<std::uint8_t, std::size(kLayouts) + 1> BuildRowAmbiguity() {
    std::array<std::uint8_t, std::size(kLayouts) + 1> rows{};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        int blocks = 0;
        bool slow = false;
        for (std::size_t column = 0; column < readings_detail::kBlockColumns; ++column) {
            const std::uint8_t block =
                kFastBlockTable[row * readings_detail::kBlockColumns + column];
            blocks += block != 0 ? 1 : 0;
            slow = slow || (block & readings_detail::kSlowBlock) != 0;
        }
        rows[row] = slow ? 2 : blocks > 1 ? 1 : 0;
    }
    return rows;
}
constexpr auto kRowAmbiguity = BuildRowAmbiguity();

} // namespace

int CodeIsAmbiguous(const unsigned char *codes) {
    // The pair test is cheap, so it comes before the readings; most rows answer from the
    // block table.
    if (IsSingleReadingPair(codes))
        return 0;
    const std::uint8_t row = kRowAmbiguity[kPairRows[codes[0] * 256u + codes[1]]];
    if (row != 2)
        return row;
    return readings_detail::FullIsAmbiguous(codes);
}

int readings_detail::FullIsAmbiguous(const unsigned char *codes) {
    if (IsSingleReadingPair(codes))
        return 0;
    constexpr Reading kOrder[] = {Reading::A, Reading::D, Reading::T, Reading::C, Reading::S,
                                  Reading::N, Reading::H, Reading::K, Reading::E, Reading::P,
                                  Reading::M, Reading::J, Reading::V};
    int count = 0;
    for (Reading reading : kOrder)
        if ((count += FullHasReading(codes, reading)) > 1)
            return 1;
    return 0;
}

std::int16_t CodeNumberBlockOffset(const unsigned char *codes) {
    const unsigned char c0 = codes[0];
    const unsigned char c1 = codes[1];
    if (!InSet("zpnadxvktybes", c0))
        return 0;
    int field = 0;
    if (c0 == 'a' || c0 == 's')
        field = 9;
    else if (InSet("bevy", c0))
        field = 17;
    else if (c0 == 'k')
        field = 7;
    else if (c0 == 'n')
        field = c1 == 0xE6 ? 16 : 10;
    else if (c0 == 'd')
        field = 10;
    else if (c0 == 'p' || c0 == 't')
        field = 8;
    else if (c0 == 'z')
        field = 2;
    else if (c0 == 'x')
        field = InSet("8bjv\xED", c1)          ? 24
                : InSet("afl\xA7\xAB\xE6", c1) ? 23
                : InSet("p\xEB", c1)           ? 16
                                               : 0;
    if (field == 0)
        return 0;
    // Compared as a two-character string, not as a number.
    const char number[3] = {static_cast<char>(codes[field]), static_cast<char>(codes[field + 1]),
                            0};
    return feframework::CompareStrings(number, "01") >= 0 &&
                   feframework::CompareStrings(number, "42") <= 0
               ? static_cast<std::int16_t>(field)
               : 0;
}

std::int16_t ReadingOffset(TranslationContext &context, std::int16_t position, Reading reading,
                           std::int16_t j) {
    return CodeReadingOffset(CodesAt(context, position), reading, j);
}

void SetReadingFeatureA3(TranslationContext &context, std::int16_t position, unsigned char c) {
    const int offset = Offset(CodesAt(context, position), 'a', 3);
    if (HasReadingA(context, position) != 0 && OnCode(offset))
        MutableCodesAt(context, position)[offset] = c;
}

void SetReadingFeatureD3(TranslationContext &context, std::int16_t position, unsigned char c) {
    const int offset = Offset(CodesAt(context, position), 'd', 3);
    if (HasReadingD(context, position) != 0 && OnCode(offset))
        MutableCodesAt(context, position)[offset] = c;
}

unsigned char ReadingMarkE(TranslationContext &context, std::int16_t position) {
    return HasReadingE(context, position) != 0 ? CodesAt(context, position)[2] : 0;
}

void SetReadingMarkE(TranslationContext &context, std::int16_t position, unsigned char c) {
    if (HasReadingE(context, position) != 0)
        MutableCodesAt(context, position)[2] = c;
}

unsigned char ReadingFeatureT1(TranslationContext &context, std::int16_t position) {
    const unsigned char *codes = CodesAt(context, position);
    return codes[0] == 't' ? codes[4] : 0;
}

unsigned char ReadingFeatureVThrough(TranslationContext &context, std::int16_t position,
                                     std::int16_t j) {
    if (HasReadingV(context, position) == 0)
        return 0;
    const unsigned char *codes = CodesAt(context, position);
    const bool next = HasNext(context, position);
    const auto following = static_cast<std::int16_t>(position + 1);
    const auto pick = [&](unsigned char for5, unsigned char for2) -> unsigned char {
        if (j == 5)
            return for5;
        if (j == 2)
            return for2;
        return j == 0 ? ReadingFeatureV0(context, position) : ' ';
    };
    if (next && codes[1] == 0xE2)
        return pick(codes[7], codes[8]);
    if (codes[1] != '*' && codes[26] != 'e' && codes[26] != 'a')
        return ReadingFeatureV(context, position, j);
    if (next && codes[26] == 'e')
        return CodesAt(context, following)[0] == 'v' ? ReadingFeatureV(context, following, j)
                                                     : ReadingFeatureE(context, following, j);
    if (next && codes[26] == 'a')
        return pick(ReadingFeatureA(context, following, 4), ReadingFeatureA(context, following, 5));
    if (next && codes[1] == '*')
        return ReadingFeatureV(context, following, j);
    return 0;
}

int HasVerbClass(TranslationContext &context, std::int16_t position) {
    const unsigned char *c = CodesAt(context, position);
    if (InSet("bgvyz", c[0]) && c[1] == '0')
        return 1;
    if ((c[0] == 'c' && c[1] == 'v') || (c[0] == 'p' && (c[1] == 'v' || c[1] == 'a')))
        return 1;
    return (c[0] == 0xEE || c[0] == 0xEF) && (c[1] == '0' || c[1] == 'b') && c[18] == ' ' ? 1 : 0;
}

int IsCode6Y(TranslationContext &context, std::int16_t position) {
    return CodesAt(context, position)[6] == 'y' ? 1 : 0;
}

int HasClassEEOrEF(TranslationContext &context, std::int16_t position) {
    const unsigned char *c = CodesAt(context, position);
    if (c[0] == 0xEE || c[0] == 0xEF)
        return 1;
    return HasReadingE(context, position) != 0 && (c[1] == 0xEE || c[1] == 0xEF) ? 1 : 0;
}

int HasClassEFOrPV(TranslationContext &context, std::int16_t position) {
    const unsigned char *c = CodesAt(context, position);
    return c[0] == 0xEF || (c[0] == 'p' && (c[1] == 'v' || c[1] == 'a')) ? 1 : 0;
}

int IsPairNEOrEEE(TranslationContext &context, std::int16_t position) {
    const unsigned char *c = CodesAt(context, position);
    return (c[0] == 'n' && c[1] == 'e') || (c[0] == 'e' && c[1] == 0xEE) ? 1 : 0;
}

int IsClassKWithEA(TranslationContext &context, std::int16_t position) {
    const unsigned char *c = CodesAt(context, position);
    return c[0] == 'k' && c[3] == 'e' && c[4] == 'a' ? 1 : 0;
}

int HasNumberBlock(TranslationContext &context, std::int16_t position) {
    return NumberBlockOffset(context, position) != 0 ? 1 : 0;
}

std::int16_t NumberBlockOffset(TranslationContext &context, std::int16_t position) {
    return CodeNumberBlockOffset(CodesAt(context, position));
}

void ClearNumberBlock(TranslationContext &context, std::int16_t position) {
    const int f = NumberBlockOffset(context, position);
    if (f < 3)
        return;
    unsigned char *codes = MutableCodesAt(context, position);
    for (int k = f; k <= f + 13 && k <= 28; ++k)
        codes[k] = ' ';
    if (codes[1] == 'z')
        codes[1] = '0';
    if (codes[2] == 'v')
        codes[2] = '0';
    // The variants of a verb paradigm go; the selectors keep at least one.
    const FlexBounds &bounds = Tables().bounds;
    context.lexColl->TermAt(position)->DropVariantsByParadigm(
        static_cast<std::int16_t>(bounds.verbBase - 1),
        static_cast<std::int16_t>(bounds.verbLast + 1));
}

std::int16_t FirstVerbParadigm(TranslationContext &context, std::int16_t position) {
    const feframework::Term &term = *context.lexColl->TermAt(position);
    for (std::int16_t i = 0; i < term.Count(); ++i) {
        const feframework::TranslationVariant &variant = *term.Variant(i);
        for (std::int16_t k = 0; k < variant.Count(); ++k) {
            const std::int16_t paradigm = variant.Part(k)->paradigm;
            if (IsVerbParadigm(paradigm) != 0)
                return paradigm;
            if (paradigm != feframework::kLiteralParadigm)
                break;
        }
    }
    return feframework::kLiteralParadigm;
}

} // namespace fexlat
