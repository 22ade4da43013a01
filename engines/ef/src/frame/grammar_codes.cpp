/*
 * Reads and rewrites the class pair and feature blocks of a word's code in place. ReadingsOf turns
 * the pair into an ordered list of letters, and that order with the block widths gives the offset
 * of a reading's blocks. The keep and drop operations change the pair and move the blocks to
 * match, so the two must stay in step. Later functions fetch a word's code from terms or sentence
 * items, with the context's scratch code as fallback, and sort paradigms by the ranges of the
 * loaded tables.
 */
#include "grammar_codes.h"

#include "data_files.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace efxlat {

namespace {

struct ClassRow {
    std::string_view pair;
    std::string_view readings;
};

// The homonymy classes: a class pair and its reading letters, in block order.
constexpr ClassRow kHomonymyClassTable[] = {
    {"n0", "n"},
    {"a0", "a"},
    {"d0", "d"},
    {"h0", "h"},
    {"m0", "m"},
    {"v0", "v"},
    {"e0", "vp"},
    {"p0", "x"},
    {"c0", "c"},
    {"j0", "j"},
    {".0", "d"},
    {"ng", "n"},
    {"n7", "nv"},
    {",0", "d"},
    {"s0", "s"},
    {"t0", "t"},
    {"z0", "vp"},
    {"g0", "vn"},
    {"y6", "vn"},
    {"x6", "vn"},
    {"yv", "va"},
    {"yb", "vna"},
    {"ya", "vad"},
    {"zi", "vp"},
    {"z5", "vp"},
    {"zq", "vpn"},
    {"zn", "vpn"},
    {"zm", "vpn"},
    {"yn", "vnad"},
    {"z6", "vp"},
    {"ze", "vpa"},
    {"zw", "vpj"},
    {"g3", "vna"},
    {"gd", "v"},
    {"gr", "vn"},
    {"gg", "vnx"},
    {"gc", "vnj"},
    {"gs", "vx"},
    {"gf", "va"},
    {"gp", "v"},
    {"g6", "v"},
    {"08", "na"},
    {"09", "ad"},
    {"0\xA1", "nad"},
    {"02", "nax"},
    {"0s", "om"},
    {"0t", "3"},
    {"0q", "q"},
    {"0r", "rm"},
    {"0p", "vaj"},
    {"0l", "xj"},
    {"0\xA8", "dj"},
    {"m3", "m"},
    {"s3", "mh"},
    {"=0", "x"},
    {"\xAF"
     "0",
     "3mj"},
    {"sm", "sm"},
    {"g1", "vn"},
    {"0c", "mco"},
    {"00", "0"},
    {"0d", "nd"},
    {"0x", "nx"},
    {"0w", "ax"},
    {"yk", "vnd"},
    {"yj", "vj"},
    {"yd", "vd"},
};
// kRowOfPair stores the row number plus one in a byte, with 0 for no row, so the table can grow to
// 255 rows at most.
static_assert(std::size(kHomonymyClassTable) == 66);

// The pair left when one letter is taken from a list that does not begin with 'v'.
constexpr ClassRow kRemainingReadings[] = {
    {"n0", "n"},      {"a0", "a"},  {"d0", "d"},  {"08", "na"}, {"09", "ad"},
    {"0\xA1", "nad"}, {"0d", "nd"}, {"0x", "nx"}, {"m0", "m"},  {"s0", "o"},
    {"p0", "x"},      {"0w", "ax"}, {"c0", "c"},
};

// The key is the pair and not the reading list, because pairs that share a list can differ here:
// "y6" and "g1" are both "vn", but only "y6" can lose its 'n'.
struct VerbListRow {
    std::string_view pair;
    char removed;
    std::string_view result;
};

// The pair left when one letter is taken from a list that begins with 'v'.
constexpr VerbListRow kVerbListTable[] = {
    {"e0", 'p', "v0"}, {"y6", 'v', "n0"}, {"y6", 'n', "v0"}, {"x6", 'v', "n0"},
    {"x6", 'n', "v0"}, {"yv", 'v', "a0"}, {"yv", 'a', "v0"}, {"yn", 'v', "0\xA1"},
    {"yn", 'n', "ya"}, {"yn", 'a', "yk"}, {"yn", 'd', "yb"}, {"ya", 'v', "09"},
    {"ya", 'a', "yd"}, {"ya", 'd', "yv"}, {"yb", 'v', "08"}, {"yb", 'n', "yv"},
    {"yb", 'a', "y6"}, {"zi", 'p', "v0"}, {"z5", 'p', "v0"}, {"z0", 'p', "v0"},
    {"zq", 'v', "n0"}, {"zq", 'p', "y6"}, {"zq", 'n', "z5"}, {"zn", 'v', "n0"},
    {"zn", 'p', "y6"}, {"zn", 'n', "z0"}, {"zm", 'v', "n0"}, {"zm", 'p', "y6"},
    {"zm", 'n', "zi"}, {"ze", 'v', "a0"}, {"ze", 'p', "yv"}, {"ze", 'a', "z0"},
    {"zw", 'j', "z0"}, {"zw", 'p', "yj"}, {"g0", 'v', "n0"}, {"g0", 'n', "gp"},
    {"g3", 'v', "08"}, {"g3", 'n', "gf"}, {"g3", 'a', "g0"}, {"gr", 'v', "n0"},
    {"gr", 'n', "gd"}, {"gg", 'x', "g0"}, {"gg", 'v', "0x"}, {"gg", 'n', "gs"},
    {"gc", 'j', "g0"}, {"gs", 'x', "gp"}, {"gs", 'v', "p0"}, {"gf", 'v', "a0"},
    {"gf", 'a', "gp"}, {"g1", 'v', "n0"},
};

// Widths in code positions; 0 means that the reading has no block of that kind. A changed width
// shifts the blocks of the readings behind it.
struct BlockWidth {
    char letter;
    int first;
    int second;
};

// 'e' is a verb reading together with the participle reading behind it.
constexpr BlockWidth kBlockWidths[] = {
    {'v', 12, 15}, {'n', 6, 10}, {'a', 6, 15}, {'p', 6, 0}, {'x', 6, 0}, {'d', 5, 0},
    {'m', 4, 0},   {'c', 3, 0},  {'j', 3, 0},  {'o', 3, 0}, {'s', 3, 0}, {'e', 18, 15},
};

int FirstBlockWidth(char letter) {
    for (const BlockWidth &w : kBlockWidths)
        if (w.letter == letter)
            return w.first;
    return 0;
}

int SecondBlockWidth(char letter) {
    for (const BlockWidth &w : kBlockWidths)
        if (w.letter == letter)
            return w.second;
    return 0;
}

// Summed over the letters in front of a reading, this is the offset of its block: for 'a' in "vna"
// the first block lies 12 + 6 = 18 positions into its area, the second 15 + 10 = 25.
template <class Width> int WidthOf(std::string_view letters, Width width) {
    int sum = 0;
    for (const char c : letters)
        sum += width(c);
    return sum;
}

std::string_view PairOf(const char *code) {
    return {code, 2};
}

void WritePair(char *code, std::string_view pair) {
    code[kCodeClass] = pair[0];
    code[kCodeSubClass] = pair[1];
}

// The bytes go through unsigned char because some pairs hold bytes above 127, which a signed char
// would turn into a wrong index. The pair "n0" gives 0x6E30.
constexpr std::size_t PairKey(char c0, char c1) {
    return static_cast<std::size_t>(static_cast<unsigned char>(c0)) << 8 |
           static_cast<unsigned char>(c1);
}

// The row of each class pair, found by its two bytes: 0 for none, else the first row of the
// pair plus one. The rules ask for a code's readings many times per word, so the table is
// indexed once at compile time instead of searched per question.
constexpr auto kRowOfPair = [] {
    std::array<std::uint8_t, 65536> rows{};
    for (std::size_t r = 0; r < std::size(kHomonymyClassTable); ++r) {
        const std::string_view p = kHomonymyClassTable[r].pair;
        std::uint8_t &row = rows[PairKey(p[0], p[1])];
        if (row == 0)
            row = static_cast<std::uint8_t>(r + 1);
    }
    return rows;
}();

// The reading list of the code's normalised pair, empty when there is none.
std::string_view ReadingsOf(const char *code) {
    const char c0 = code[kCodeClass];
    char c1 = code[kCodeSubClass];
    // Any sub-class of 'v' and 'a' is looked up as '0', so "v5" finds the row of "v0". Among the
    // nouns "n7" and "ng" keep theirs, as they have rows of their own.
    if (c0 == 'v' || c0 == 'a' || (c0 == 'n' && c1 != '7' && c1 != 'g'))
        c1 = '0';
    const std::uint8_t row = kRowOfPair[PairKey(c0, c1)];
    // The list points into the constant table, so it stays valid after the caller rewrites the
    // code's pair.
    return row == 0 ? std::string_view{} : kHomonymyClassTable[row - 1].readings;
}

void CopyList(std::string_view letters, char (&out)[kReadingListSize]) {
    const std::size_t n = std::min<std::size_t>(letters.size(), kReadingListSize - 1);
    std::copy_n(letters.begin(), n, out);
    out[n] = 0;
}

// Moves the kept block to the front of its area and fills the rest of the list's blocks
// with '0', never past `last` (exclusive).
template <class Width>
void KeepBlock(char *code, int area, std::string_view letters, std::size_t at, Width width,
               int last) {
    // Keeping 'n' of "vna" in the first area gives before 12, width 6 and total 24: positions 15
    // to 20 move to 3 to 8, and 9 to 26 become '0'.
    const int before = WidthOf(letters.substr(0, at), width);
    const int w = width(letters[at]);
    const int total = WidthOf(letters, width);
    if (before > 0 && w > 0)
        std::memmove(code + area, code + area + before, static_cast<std::size_t>(w));
    const int fillEnd = std::min(area + total, last);
    if (area + w < fillEnd)
        std::memset(code + area + w, '0', static_cast<std::size_t>(fillEnd - area - w));
}

// Closes the gap of the removed block and fills the freed end with '0'.
void DropBlock(char *code, int area, int before, int w, int total) {
    const int behind = total - w - before;
    if (w <= 0 || behind < 0)
        return;
    std::memmove(code + area + before, code + area + before + w, static_cast<std::size_t>(behind));
    std::memset(code + area + total - w, '0', static_cast<std::size_t>(w));
}

} // namespace

int LookupHomonymyClass(const char *code, char (&letters)[kReadingListSize]) {
    const std::string_view list = ReadingsOf(code);
    CopyList(list, letters);
    return list.empty() ? 0 : 1;
}

int CodeHasReading(const char *code, char letter) {
    return ReadingsOf(code).find(letter) != std::string_view::npos ? 1 : 0;
}

int ClassWithoutReading(char *code, char (&former)[kReadingListSize], char letter) {
    const std::string_view list = ReadingsOf(code);
    // A sole reading cannot be taken away, and "vp" without 'v' has no pair of its own;
    // CodeDropReadingV sends that case to CodeKeepReadingP.
    if (list.size() <= 1 || (list == "vp" && letter == 'v'))
        return 0;
    CopyList(list, former);
    if (list[0] == 'v') {
        for (const VerbListRow &row : kVerbListTable) {
            if (row.pair == PairOf(code) && row.removed == letter) {
                WritePair(code, row.result);
                return 1;
            }
        }
        return 0;
    }
    const std::size_t at = list.find(letter);
    if (at == std::string_view::npos)
        return 0;
    char remainder[kReadingListSize] = {};
    CopyList(list, remainder);
    // The count takes the terminator along: "nad" without 'a' moves two bytes and leaves "nd",
    // which finds "0d".
    std::memmove(remainder + at, remainder + at + 1, list.size() - at);
    for (const ClassRow &row : kRemainingReadings) {
        if (row.readings == std::string_view(remainder)) {
            WritePair(code, row.pair);
            return 1;
        }
    }
    return 0;
}

int CodeKeepReading(char *code, char letter) {
    if (letter == 'p')
        return CodeKeepReadingP(code);
    const std::string_view list = ReadingsOf(code);
    const std::size_t at = list.find(letter);
    if (list.empty() || at == std::string_view::npos)
        return 0;
    if (list.size() == 1)
        return 1;
    // Among the pairs with several readings only "gg" has the sub-class 'g', so the noun kept from
    // "gg" becomes "ng" and not "n0".
    const bool keepsG = letter == 'n' && code[kCodeSubClass] == 'g';
    code[kCodeClass] = letter;
    if (!keepsG)
        code[kCodeSubClass] = '0';
    // The fill stops at the first-block area's end, so that the word marks at 27 to 29
    // survive a list whose first blocks are wider than the area.
    KeepBlock(code, kFirstBlocks, list, at, FirstBlockWidth, kFirstBlocksEnd + 1);
    KeepBlock(code, kSecondBlocks, list, at, SecondBlockWidth, feframework::kCodeAreaSize - 1);
    return 1;
}

// ClassWithoutReading runs first, as it decides whether the removal is possible and hands back the
// old list. The rewritten pair no longer describes the blocks, so the offsets come from that old
// list.
int CodeDropReading(char *code, char letter) {
    char former[kReadingListSize] = {};
    if (ClassWithoutReading(code, former, letter) == 0)
        return 0;
    const std::string_view list(former);
    const std::size_t at = list.find(letter);
    if (at == std::string_view::npos)
        return 0;
    // With 'v' the participle behind it goes too: for "zq", which is "vpn", the width is 18, and
    // the noun's first block moves from 21 to 3.
    const char widthLetter = letter == 'v' && list.starts_with("vp") ? 'e' : letter;
    const std::string_view before = list.substr(0, at);
    const int total = WidthOf(list, FirstBlockWidth);
    // First blocks wider than the area stay where they are: "vnad" sums to 12 + 6 + 6 + 5 = 29,
    // and closing them up would reach the word marks from 27 on.
    if (total <= kFirstBlocksWidth)
        DropBlock(code, kFirstBlocks, WidthOf(before, FirstBlockWidth),
                  FirstBlockWidth(widthLetter), total);
    DropBlock(code, kSecondBlocks, WidthOf(before, SecondBlockWidth), SecondBlockWidth(widthLetter),
              WidthOf(list, SecondBlockWidth));
    return 1;
}

int RecodeN7AsVerb(char *code) {
    const char old3 = code[3];
    const char old9 = code[9];
    const char old10 = code[10];
    std::memset(code, '0', 15);
    code[kCodeClass] = 'v';
    code[3] = old3 == 'm' ? '8' : '\xE9';
    code[8] = old9;
    code[11] = old10;
    return 1;
}

int CodeKeepReadingV(char *code) {
    // In a "n7" code the verb's block begins at 9, behind the noun's six positions. The general
    // keep would move positions 9 and 10 to 3 and 4, while the recoding puts them at 8 and 11.
    if (PairOf(code) == "n7")
        return RecodeN7AsVerb(code);
    return CodeKeepReading(code, 'v');
}

int CodeKeepReadingN(char *code) {
    return CodeKeepReading(code, 'n');
}
int CodeKeepReadingM(char *code) {
    return CodeKeepReading(code, 'm');
}
int CodeKeepReadingC(char *code) {
    return CodeKeepReading(code, 'c');
}
int CodeKeepReadingJ(char *code) {
    return CodeKeepReading(code, 'j');
}

int CodeKeepReadingA(char *code) {
    // Position 10 lies in the block of 'd', 9 to 13, which the keep fills with '0', so it must be
    // read first.
    const char remembered = PairOf(code) == "09" ? code[10] : ' ';
    const int result = CodeKeepReading(code, 'a');
    code[kCodeAdjectiveMark] = remembered;
    return result;
}

int CodeKeepReadingX(char *code) {
    const int result = CodeKeepReading(code, 'x');
    // The keep writes the reading letter as the class, but the class pair of 'x' is "p0".
    if (result != 0)
        code[kCodeClass] = 'p';
    return result;
}

int CodeKeepReadingO(char *code) {
    const int result = CodeKeepReading(code, 'o');
    if (result != 0)
        code[kCodeClass] = 's';
    return result;
}

int CodeKeepReadingD(char *code) {
    // In "vnad" the block of 'd' would begin at 3 + 24 = 27, outside the first area, so a fixed
    // code takes its place. Positions 8 to 26 become blanks, not '0', and the second blocks stay
    // as they were.
    if (PairOf(code) == "yn") {
        constexpr char kAdverb[] = "d00a00xt";
        std::memset(code, ' ', kFirstBlocksEnd + 1);
        std::memcpy(code, kAdverb, sizeof kAdverb - 1);
        return 1;
    }
    return CodeKeepReading(code, 'd');
}

// Takes away the readings behind 'p' one after another and leaves the verb's blocks in front, so
// the resulting "e0" code still reads as "vp". For "zq", which is "vpn", dropping 'n' gives "z5",
// and the pair then becomes "e0".
int CodeKeepReadingP(char *code) {
    const std::string_view list = ReadingsOf(code);
    const std::size_t at = list.find('p');
    if (at == std::string_view::npos)
        return 0;
    char behind[kReadingListSize] = {};
    CopyList(list.substr(at + 1), behind);
    for (const char *c = behind; *c != 0; ++c)
        CodeDropReading(code, *c);
    code[kCodeClass] = 'e';
    code[kCodeSubClass] = '0';
    code[3] = '0';
    return 1;
}

int CodeDropReadingV(char *code) {
    if (PairOf(code) == "n7") {
        code[9] = '0';
        code[10] = '0';
        code[kCodeSubClass] = '0';
        return 1;
    }
    if (ReadingsOf(code) == "vp")
        return CodeKeepReadingP(code);
    // The participle goes first, so "zq" becomes "y6" and then "n0". Without 'p' in the list the
    // first call changes nothing, and the result is that of the second call.
    CodeDropReading(code, 'p');
    return CodeDropReading(code, 'v');
}

int CodeDropReadingN(char *code) {
    return CodeDropReading(code, 'n');
}
int CodeDropReadingA(char *code) {
    return CodeDropReading(code, 'a');
}
int CodeDropReadingD(char *code) {
    return CodeDropReading(code, 'd');
}
int CodeDropReadingX(char *code) {
    return CodeDropReading(code, 'x');
}

int CodeDropReadingP(char *code) {
    // Read before the drop, which rewrites the pair; the old sub-class still chooses the feature
    // at position 3. A "zm" code becomes "y6" with '\xE9' there.
    const char subClass = code[kCodeSubClass];
    const int result = CodeDropReading(code, 'p');
    if (result == 0)
        return 0;
    struct Row {
        std::string_view subClasses;
        char feature;
    };
    constexpr Row kRows[] = {{"0enw", '9'}, {"im", '\xE9'}, {"5q", 'p'}};
    for (const Row &row : kRows)
        if (row.subClasses.find(subClass) != std::string_view::npos)
            code[3] = row.feature;
    return result;
}

char *FeatureBlockOf(TranslationContext &context, char *code, char letter) {
    // The given code can be the scratch code itself, as for a word out of range in FeatureBlockAt;
    // cleared before the lookup, it has no reading and the result is all NUL bytes. The clearing
    // also wipes what an earlier pointer to the scratch code showed.
    context.scratchCode.fill(0);
    const std::string_view list = ReadingsOf(code);
    const std::size_t at = list.find(letter);
    if (list.empty() || at == std::string_view::npos)
        return context.scratchCode.data();
    return code + kFirstBlocks + WidthOf(list.substr(0, at), FirstBlockWidth);
}

// While the word list exists the sentence items are not consulted, not even when the list has no
// term at i. For a word that is found the pointer is to its own code, so writes through it change
// the word.
char *CodeStringAt(TranslationContext &context, std::int16_t i) {
    if (context.lexColl != nullptr) {
        feframework::Term *term = context.lexColl->TermAt(i);
        if (term != nullptr)
            return term->codes.data();
    } else if (context.sentenceItems != nullptr && i >= 1 && i <= context.itemCount &&
               i < kSentenceItemSlots) {
        return (*context.sentenceItems)[static_cast<std::size_t>(i)].code;
    }
    // Refilled on each such call, so earlier writes do not linger; two results held at once can be
    // the same buffer.
    std::memset(context.scratchCode.data(), '0', feframework::kCodeAreaSize);
    context.scratchCode[feframework::kCodeAreaSize] = 0;
    return context.scratchCode.data();
}

char *FeatureBlockAt(TranslationContext &context, std::int16_t i, char letter) {
    return FeatureBlockOf(context, CodeStringAt(context, i), letter);
}

int IsPronounCodeM00e1op(TranslationContext &context, std::int16_t i) {
    constexpr char kPronoun[] = "m00e1op";
    if (context.lexColl != nullptr)
        return std::memcmp(CodeStringAt(context, i), kPronoun, sizeof kPronoun - 1) == 0 ? 1 : 0;
    if (context.sentenceItems == nullptr)
        return 0;
    // An index out of range tests item 0 here, unlike CodeStringAt, which gives the scratch code.
    const bool inRange = i >= 1 && i <= context.itemCount && i < kSentenceItemSlots;
    const SentenceItem &item = (*context.sentenceItems)[inRange ? static_cast<std::size_t>(i) : 0];
    return std::memcmp(item.code, kPronoun, sizeof kPronoun - 1) == 0 &&
                   std::strncmp(item.text, "#", sizeof item.text) == 0
               ? 1
               : 0;
}

int IsNounParadigm(std::int16_t p) {
    const FlexBounds &b = Tables().bounds;
    return b.nounBase <= p && p < b.adjectiveBase ? 1 : 0;
}

int IsAdjectiveParadigm(std::int16_t p) {
    const FlexBounds &b = Tables().bounds;
    return b.adjectiveBase <= p && p < b.verbBase ? 1 : 0;
}

// Unlike the other two ranges this one leaves out its base and includes its end: with a base of
// 500 and 200 paradigms, 501 to 700 are verbs and 500 is neither adjective nor verb.
int IsVerbParadigm(std::int16_t p) {
    const FlexBounds &b = Tables().bounds;
    return b.verbBase < p && p <= b.verbBase + b.verbParadigmCount ? 1 : 0;
}

int IsVerbParadigmForm36(std::int16_t p, std::int16_t formCode) {
    return IsVerbParadigm(p) != 0 && formCode == 36 ? 1 : 0;
}

std::int16_t MapFormCode(std::int16_t p, std::int16_t f, int kind) {
    switch (kind) {
    case 0:
    case 2:
        if (IsNounParadigm(p) != 0)
            return 2;
        if (IsAdjectiveParadigm(p) != 0)
            return f == 1 || f == 2 ? 5 : 6;
        return f;
    case 3:
        // A code of 1000 or more keeps its thousand: 5 becomes 3, and 1005 becomes 1003.
        return IsVerbParadigm(p) != 0 ? (f < 1000 ? 3 : 1003) : f;
    case 6:
        return IsNounParadigm(p) != 0 ? 1 : f;
    case 8:
        return IsVerbParadigm(p) != 0 ? 36 : f;
    case 9:
        return IsVerbParadigm(p) != 0 ? 34 : f;
    case 10:
        return IsVerbParadigm(p) != 0 ? 41 : f;
    default:
        return f;
    }
}

void SetLiteralCodes(std::int16_t &paradigm, std::int16_t &formCode) {
    paradigm = feframework::kLiteralParadigm;
    formCode = 0;
}

void ChooseAuxiliaryRecord(AuxiliaryRecord &out, std::int16_t paradigm) {
    static constexpr AuxiliaryRecord kFirst{{0}, 240, 6};
    static constexpr AuxiliaryRecord kSecond{{0}, 241, 6};
    const std::int32_t base = Tables().bounds.verbBase;
    out = base + 149 < paradigm && paradigm < base + 160 ? kFirst : kSecond;
}

char GenderOfType(std::int16_t paradigm) {
    return IsOneOfValues(paradigm, {2, 4, 7, 12, 21, 28, 33}) != 0 ? 'f' : 'm';
}

// A 0 ends the list before it is compared, so the value 0 is never found; a thirteenth value ends
// the search as well.
int IsOneOfValues(std::int16_t value, std::initializer_list<std::int16_t> values) {
    int seen = 0;
    for (const std::int16_t v : values) {
        if (v == 0 || ++seen > 12)
            return 0;
        if (v == value)
            return 1;
    }
    return 0;
}

} // namespace efxlat
