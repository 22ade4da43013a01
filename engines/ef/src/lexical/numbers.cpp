/*
 * Reads numerals of the English text, in digits or in words, and turns each run of them into one
 * item with a French rendering. RecognizeNumeralGroup drives the work: ParseNumberRun finds the
 * value, the kind and the last item of the run, RenderNumber writes the French text and code, and
 * ApplyNumberContext folds in neighbours such as brackets, ranges, an article, multiplier nouns or
 * a dollar sign. Value and kind stay in a mark inside the item's code, where the handling of a
 * later item can read them back. Merging removes items and shifts the indices after them, so
 * ApplyNumberContext leaves itemCount at the surviving item.
 */
#include "lexical/numbers.h"

#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "frame/terms.h"
#include "lexical/item_access.h"
#include "lexical/lexical_services.h"
#include "lexical/tokens.h"

#include "feframework/position_map.h"
#include "platform/oem_literal.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <string>

namespace efxlat {

namespace {

// Paradigm for text that is written as it stands; AddAllParts relies on it to leave the form code
// of such parts alone.
constexpr std::int16_t kLiteral = feframework::kLiteralParadigm;
constexpr std::int16_t kNumberWordParadigm = 1;
constexpr std::int16_t kFirstParadigm = 63;
// Length of the code head that WriteCode blanks and rewrites by default; positions from 28 on keep
// what they held.
constexpr int kCodeHead = 28;
constexpr std::int32_t kLargestRendered = 999999999;

// The accented pieces are held in code page 850, the encoding the renderings use; the word tables
// below have no accented letters and can stay plain literals.
constexpr auto kIeme = platform::oem850("ième");
constexpr auto kUnieme = platform::oem850("unième");
constexpr auto kRangeJoint = platform::oem850("à");
constexpr auto kCentieme = platform::oem850("centième");
constexpr auto kMillieme = platform::oem850("millième");
constexpr auto kMillionieme = platform::oem850("millionième");

// The French number words by value, the tens words from index 20 (the tens digit t at 18 + t;
// 70 and 90 are written on 60 and 80).
constexpr std::array<std::string_view, 33> kCardinalWords = {
    "nulle",    "un",       "deux",      "trois",    "quatre",   "cinq",         "six",
    "sept",     "huit",     "neuf",      "dix",      "onze",     "douze",        "treize",
    "quatorze", "quinze",   "seize",     "dix-sept", "dix-huit", "dix-neuf",     "vingt",
    "trente",   "quarante", "cinquante", "soixante", "soixante", "quatre-vingt", "quatre-vingt",
    "cent",     "mille",    "million",   "",         ""};

// The ordinal words by the same index, as the stems before «ième».
constexpr std::array<std::string_view, 31> kOrdinalStems = {
    "",        "un",           "deux",         "trois",
    "quatr",   "cinqu",        "six",          "sept",
    "huit",    "neuv",         "dix",          "onz",
    "douz",    "treiz",        "quatorz",      "quinz",
    "seiz",    "dix-sept",     "dix-huit",     "dix-neuv",
    "vingt",   "trent",        "quarant",      "cinquant",
    "soixant", "soixante-dix", "quatre-vingt", "quatre-vingt-dix",
    "cent",    "mill",         "million"};

// Builds stem plus «ième», so index 5 gives "cinqu" + "ième". Index 0 has an empty stem and is
// refused together with anything out of range, which yields "nulle" instead of a bare suffix.
std::string OrdinalWord(int index) {
    if (index <= 0 || index >= static_cast<int>(kOrdinalStems.size()))
        return "nulle";
    return std::string(kOrdinalStems[static_cast<std::size_t>(index)]) + kIeme.data();
}

// Returns an empty string for an index outside the table, so a wrong index adds no word rather
// than reading past the end.
std::string CardinalWord(int index) {
    if (index < 0 || index >= static_cast<int>(kCardinalWords.size()))
        return "";
    return std::string(kCardinalWords[static_cast<std::size_t>(index)]);
}

using item_access::At;
using item_access::CodeAt;
using item_access::Count;
using item_access::In;
using item_access::Pair;

// The code's first n positions (28 unless told) become the literal padded with blanks.
void WriteCode(Term &term, std::string_view code, std::size_t n = kCodeHead) {
    // With n = 5 a caller replaces just the first five positions and keeps the rest; with the
    // default, a short literal such as "h0000" also blanks positions 5 to 27.
    for (std::size_t k = 0; k < n; ++k)
        term.codes[k] = k < code.size() ? code[k] : ' ';
}

void Remove(TranslationContext &context, int i) {
    context.lexColl->RemoveTerm(static_cast<std::int16_t>(i));
}

// Has to run before Remove, because it reads the span of the item that is about to go. Without a
// position map, or when either item has no span (a negative id), nothing is recorded.
void AbsorbAfter(TranslationContext &context, const Term &kept, const Term &absorbed) {
    if (context.positionMap != nullptr && kept.spanId >= 0 && absorbed.spanId >= 0)
        context.positionMap->AbsorbSpanAfter(kept.spanId, absorbed.spanId);
}

// The base comes from the loaded tables, so these paradigms are worked out at run time and cannot
// be constants like the ones above.
std::int16_t AdjectiveParadigm(int offset) {
    return static_cast<std::int16_t>(Tables().bounds.adjectiveBase + offset);
}

bool IsArticleA(const Term *term) {
    return CodeAt(term, 0) == 't' && CodeAt(term, 3) == 'e';
}

bool IsConjunctionAnd(const Term *term) {
    return CodeAt(term, 0) == 'c' && CodeAt(term, 4) == 'd';
}

// The letter at position 5 is what makes a noun a multiplier. Overwriting it, as is done further
// down with '&', takes the noun out of every later test made through this function.
bool IsMultiplierNoun(const Term *term) {
    return Pair(term, "ng") && In(term, 5, "LMNPR");
}

// True also for a word whose first reading is something else but which has a noun reading among
// its others; a caller that then treats it as a noun must narrow the code with CodeKeepReadingN.
bool HasNounReading(const Term *term) {
    return term != nullptr && (term->codes[0] == 'n' || CodeHasReadingN(term->codes.data()) != 0);
}

// The value of a value letter of a numeral's code, -1 for none.
std::int32_t ValueOfLetter(unsigned char c) {
    // The letters run on from '1' in character order: '1' to '9' are 1 to 9, the next ten
    // characters are 10 to 19, and 'D' to 'K' are the tens. 'D' is 20 places after '0', so (20 -
    // 18) * 10 = 20, and 'K' is 27 places after, which gives 90.
    if (c < '1')
        return -1;
    const int d = c - '0';
    if (d <= 9)
        return d;
    if (d <= 19)
        return d;
    if (d <= 27)
        return (d - 18) * 10;
    switch (c) {
    case 'L':
        return 100;
    case 'M':
        return 1000;
    case 'N':
        return 1000000;
    default:
        return -1;
    }
}

// The value and kind a numeral word's code gives.
std::int32_t CodeNumberValue(const char *code, char *kind) {
    // Read as unsigned, so that code bytes above 0x7F do not turn negative and pass for characters
    // below '1'.
    const auto at = [code](int k) { return static_cast<unsigned char>(code[k]); };
    std::int32_t value = -1;
    char k = '0';
    // Each kind of code keeps its value letter in a different place, hence the separate branches.
    // Kind '4' stands for a cardinal in words and '2' for an ordinal in words.
    if (at(0) == 'h') {
        value = ValueOfLetter(at(3));
        k = '4';
    } else if (at(0) == 'a' && at(6) == 'q') {
        value = ValueOfLetter(at(5));
        k = '2';
    } else if (at(0) == '0' && at(1) == '9' && at(6) == 'q') {
        value = at(3) == 'x' ? 1 : ValueOfLetter(at(5));
        k = '2';
    } else if (at(0) == '0' && at(1) == '8' && at(12) == 'q') {
        value = ValueOfLetter(at(11));
        // The letters 'P' and 'Q' pass this test but have no value in ValueOfLetter, so such a
        // noun ends with -1 and kind '0'.
        k = '2';
    } else if (std::strncmp(code, "ng0ec", 5) == 0 &&
               std::string_view("LMNPQ").find(static_cast<char>(at(5))) != std::string_view::npos) {
        value = ValueOfLetter(at(5));
        k = '4';
    } else if (at(0) == 's' && at(1) == '3') {
        value = 1;
        k = '4';
    }
    // Callers test the kind to learn whether there is a number at all, so it must fall back to '0'
    // whenever no value was found.
    if (value < 0)
        k = '0';
    *kind = k;
    return value;
}

// The first rendering's parts of the source added at the end of every rendering of the target;
// a coded part takes the form code given, or keeps its own when that is negative.
void AddAllParts(Term &target, const Term &source, std::int16_t formCode) {
    // A source without a rendering adds nothing; the loop condition covers the null pointer.
    const feframework::TranslationVariant *variant = source.Variant(0);
    for (std::int16_t k = 0; variant != nullptr && k < variant->GetCount(); ++k) {
        const feframework::VariantPart *part = variant->Part(k);
        const bool own = part->paradigm == kLiteral || formCode < 0;
        target.AddPartToAllVariants(part->paradigm, own ? part->formCode : formCode, part->text, 1);
    }
}

// Adds the French words of one group of three digits (millions, thousands or units).
enum class Group { Millions, Thousands, Units };

void AddPart(Term &term, std::int16_t paradigm, std::int16_t formCode, const std::string &text) {
    term.AddPartToAllVariants(paradigm, formCode, text, 1);
}

// v must be 1 to 999, since the hundreds digit is used as a word index and the caller skips empty
// groups. The parts are appended in reading order, so the hundreds, the tens and units, and the
// group's own word must stay in this sequence.
void WriteGroup(Term &term, int v, Group group) {
    const int c = v / 100;
    const int t = (v / 10) % 10;
    const int u = v % 10;
    const bool units = group == Group::Units;
    // One hundred is plain "cent" with no "un" before it. The plural "cents" needs the units group
    // and nothing after it: 200 gives "deux cents", while 201 and 200000 keep "cent".
    if (c != 0) {
        if (c > 1)
            AddPart(term, kNumberWordParadigm, 1, CardinalWord(c));
        AddPart(term, kLiteral, 0, c > 1 && t == 0 && u == 0 && units ? "cents" : "cent");
    }
    // A lone 1 is written differently by group: "un million" and a final "un" need the word, but
    // 1000 is just "mille", so the thousands group writes "un" only after a hundred, as in 101000.
    // In the units group it takes an adjective paradigm, because that "un" can agree with a noun.
    if (t == 0) {
        if (u == 1) {
            if (group == Group::Millions)
                AddPart(term, kLiteral, 0, "un");
            else if (units)
                AddPart(term, AdjectiveParadigm(61), 1, "un");
            else if (c != 0)
                AddPart(term, kLiteral, 0, "un");
        } else if (u > 1) {
            AddPart(term, kNumberWordParadigm, 1, CardinalWord(u));
        }
    } else if (t == 1) {
        // 10 to 19 are single entries of the word table, so 17 is index 10 + 7, "dix-sept".
        AddPart(term, kNumberWordParadigm, 1, CardinalWord(10 + u));
    } else if (t == 7 || t == 9) {
        // 70 and 90 count on from 60 and 80: 17 + 7 = 24 is "soixante" and 17 + 9 = 26 is
        // "quatre-vingt". So 75 becomes "soixante-quinze" and 91 "quatre-vingt-onze", while 71
        // alone takes "et" and gives "soixante et onze".
        const std::string tens = CardinalWord(17 + t);
        if (t == 7 && u == 1) {
            AddPart(term, kNumberWordParadigm, 1, tens);
            AddPart(term, kLiteral, 0, "et");
            AddPart(term, kNumberWordParadigm, 1, CardinalWord(11));
        } else {
            AddPart(term, kNumberWordParadigm, 1, tens + "-" + CardinalWord(10 + u));
        }
    } else {
        const std::string tens = CardinalWord(18 + t);
        // 81 is hyphenated like 82, "quatre-vingt-un", but its "un" still has to agree, so it gets
        // the adjective paradigm. The other tens take "et" before 1, as in "vingt et un". Round 80
        // has its plural "s" in the units group only: 80 is "quatre-vingts", 80000 "quatre-vingt
        // mille".
        if (u > 1 || (u == 1 && t == 8))
            AddPart(term, u == 1 ? AdjectiveParadigm(61) : kLiteral, 1,
                    tens + "-" + CardinalWord(u));
        else if (u == 1) {
            AddPart(term, kNumberWordParadigm, 1, tens);
            AddPart(term, kLiteral, 0, "et");
            AddPart(term, AdjectiveParadigm(61), 1, "un");
        } else {
            AddPart(term, kNumberWordParadigm, 1, t == 8 && units ? tens + "s" : tens);
        }
    }
    if (group == Group::Millions) {
        if (v == 1)
            AddPart(term, kNumberWordParadigm, 1, "million");
        else
            AddPart(term, kLiteral, 0, "millions");
    } else if (group == Group::Thousands) {
        if (u == 1)
            AddPart(term, kLiteral, 1, "mille");
        else
            AddPart(term, kNumberWordParadigm, 1, "mille");
    }
}

// Starts a fresh rendering whose first part is the marker "@" and appends the groups to it. For
// 1990 the groups are 0, 1 and 990: the first is skipped, the second gives "mille", the third
// "neuf cent quatre-vingt-dix".
void RenderCardinalWords(Term &term, std::int32_t value) {
    term.SetSingleVariant(kLiteral, 0, "@");
    // Each quotient fits WriteGroup's three digits as long as the value is at most 999999999, the
    // limit RenderNumber checks before it calls.
    const int groups[] = {static_cast<int>(value / 1000000),
                          static_cast<int>(value % 1000000 / 1000), static_cast<int>(value % 1000)};
    constexpr Group kGroups[] = {Group::Millions, Group::Thousands, Group::Units};
    for (int g = 0; g < 3; ++g)
        if (groups[g] != 0)
            WriteGroup(term, groups[g], kGroups[g]);
    const int lastTwo = static_cast<int>(value % 100);
    struct CodeRow {
        int lastDigit;
        std::string_view code;
    };
    constexpr CodeRow kCodes[] = {{1, "h00e0"}, {2, "h00m2"}, {3, "h00m3"}, {4, "h00m4"}};
    // The code head follows the last digit, except for numbers ending in 10 to 19, which keep the
    // general one: 21 takes the row for 1 and 72 the row for 2, but 11 and 12 stay at "h00m5".
    std::string_view code = "h00m5";
    if (lastTwo < 10 || lastTwo > 19)
        for (const CodeRow &row : kCodes)
            if (row.lastDigit == lastTwo % 10)
                code = row.code;
    WriteCode(term, code);
}

// Appends the text to the last part of the first rendering.
void AppendToLastPart(Term &term, const std::string &text) {
    // A term with no rendering, or with an empty one, is left as it is.
    feframework::TranslationVariant *variant = term.Variant(0);
    if (variant == nullptr || variant->GetCount() == 0)
        return;
    feframework::VariantPart *part =
        variant->Part(static_cast<std::int16_t>(variant->GetCount() - 1));
    // The joined copy must be made before the buffer is cleared, since the part's own text is its
    // source. Text too long for the buffer is cut, and the last byte stays zero.
    const std::string joined = std::string(part->text) + text;
    std::memset(part->text, 0, sizeof part->text);
    std::memcpy(part->text, joined.data(), std::min(joined.size(), sizeof part->text - 1));
}

// Splits the value into a last piece that takes the ordinal ending and a rest that is written as a
// cardinal. The split is tried from the smallest group up: last two digits, then hundreds,
// thousands and millions. Only for 1 is the word not formed with «ième».
void RenderOrdinalWords(Term &term, std::int32_t value) {
    const int r = static_cast<int>(value % 100);
    if (value == 1) {
        term.SetSingleVariant(kFirstParadigm, 1, "premi");
    } else if (r != 0) {
        // l is the amount the ordinal word covers and index its place in the stem table. For 35
        // both are 5, leaving 30: "trente-cinquième". For 75 both are 15, leaving 60:
        // "soixante-quinzième". For 30, l is 30 but index is 3 + 18 = 21, "trentième".
        int l = 0;
        int index = 0;
        if (r >= 10 && r <= 19)
            l = index = r;
        else if (r >= 70 && r <= 79)
            l = index = r - 60;
        else if (r >= 90 && r <= 99)
            l = index = r - 80;
        else if (r % 10 != 0)
            l = index = r % 10;
        else {
            l = r;
            index = r / 10 + 18;
        }
        // Nothing is left over, so the ordinal word is the whole rendering; RenderCardinalWords
        // would get 0 here and leave just its marker.
        if (value == l) {
            term.SetSingleVariant(kNumberWordParadigm, 1, OrdinalWord(index));
        } else {
            RenderCardinalWords(term, value - l);
            // After a cardinal, 1 cannot be «premier»: 21 is written "vingt et unième".
            if (index == 1) {
                AddPart(term, kLiteral, 0, "et");
                AddPart(term, kNumberWordParadigm, 1, kUnieme.data());
            } else {
                AppendToLastPart(term, "-" + OrdinalWord(index));
            }
        }
    } else if (const int g = static_cast<int>(value % 1000 / 100); g != 0) {
        // A bare multiple of a hundred starts from "centième", so the count is added afterwards
        // with 0 rather than the 1 that appends. With something before the hundreds, all parts are
        // appended in order: 1200 gives "mille", "deux", "centième".
        if (value == g * 100) {
            term.SetSingleVariant(kNumberWordParadigm, 1, kCentieme.data());
            if (g > 1)
                term.AddPartToAllVariants(kNumberWordParadigm, 1, CardinalWord(g), 0);
        } else {
            RenderCardinalWords(term, value - g * 100);
            if (g > 1)
                AddPart(term, kNumberWordParadigm, 1, CardinalWord(g));
            AddPart(term, kNumberWordParadigm, 1, kCentieme.data());
        }
    } else if (const int f = static_cast<int>(value % 1000000 / 1000); f != 0) {
        // Taking away f * 999 moves the count of thousands down into the units group and leaves
        // the millions in place: for 5000, 5000 - 4995 = 5, which gives "cinq" and then
        // "millième".
        if (f == 1)
            term.SetSingleVariant(kLiteral, 0, "");
        else
            RenderCardinalWords(term, value - f * 999);
        AddPart(term, kNumberWordParadigm, 1, kMillieme.data());
    } else {
        // The value is a whole number of millions here, since every lower group was zero, and
        // RenderNumber has refused 0, so m is at least 1.
        const std::int32_t m = value / 1000000;
        if (m == 1)
            term.SetSingleVariant(kNumberWordParadigm, 1, kMillionieme.data());
        else {
            RenderCardinalWords(term, m);
            AddPart(term, kNumberWordParadigm, 1, kMillionieme.data());
        }
    }
    // Replaces the cardinal head that RenderCardinalWords may have written. Position 5 holds '0',
    // which has no value in CodeNumberValue, so from here on the value can be read only from the
    // number mark.
    WriteCode(term, "a00000q");
}

// The text of the first part of the first rendering, empty for none.
std::string FirstText(const Term *term) {
    const feframework::VariantPart *part = term == nullptr ? nullptr : term->GetVariantPart(0, 0);
    return part == nullptr ? std::string() : std::string(part->text);
}

// A literal part at the end of every rendering whose text stays as given, even when it
// begins with a bracket or a marker character (which a part put at the end would otherwise
// carry to the front of the rendering).
void AppendLiteralPart(Term &term, const std::string &text) {
    // A neutral "-" is appended first and then overwritten in place, so the append itself never
    // sees the bracket or marker character.
    term.AddPartToAllVariants(kLiteral, 0, "-", 1);
    for (std::int16_t r = 0; r < term.Count(); ++r) {
        feframework::TranslationVariant *variant = term.Variant(r);
        if (variant == nullptr || variant->GetCount() == 0)
            continue;
        feframework::VariantPart *part =
            variant->Part(static_cast<std::int16_t>(variant->GetCount() - 1));
        std::memset(part->text, 0, sizeof part->text);
        std::memcpy(part->text, text.data(), std::min(text.size(), sizeof part->text - 1));
    }
}

// A number joined with its context takes the kind '5'.
void MarkJoined(Term &number) {
    // Kind '5' still passes GetNumberMark but equals neither '3' nor '4', so a joined number
    // cannot become the start of a range or the words before a bracket a second time.
    if (number.codes[kCodeNumberMark] == 'h')
        number.codes[kCodeNumberMark + 1] = '5';
}

} // namespace

int SetNumberMark(TranslationContext &context, int i, std::int32_t value, char kind) {
    Term *term = At(context, i);
    if (term == nullptr)
        return 0;
    term->codes[kCodeNumberMark] = 'h';
    term->codes[kCodeNumberMark + 1] = kind;
    // The value is stored in four code positions, lowest byte first, so that it does not depend on
    // the machine: 1990 is 0x07C6 and is kept as C6 07 00 00. GetNumberMark rebuilds it in the
    // same order, and the two must change together.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int k = 0; k < 4; ++k)
        term->codes[static_cast<std::size_t>(kCodeNumberMark + 2 + k)] =
            static_cast<char>((bits >> (8 * k)) & 0xFF);
    return 1;
}

int GetNumberMark(const TranslationContext &context, int i, std::int32_t *value, char *kind) {
    const Term *term = At(context, i);
    // When there is no mark, or the kind is outside '0' to '5', value and kind are left untouched,
    // so callers set their own defaults first.
    if (term == nullptr || term->codes[kCodeNumberMark] != 'h')
        return 0;
    const char k = term->codes[kCodeNumberMark + 1];
    if (k < '0' || k > '5')
        return 0;
    std::uint32_t bits = 0;
    for (int k2 = 0; k2 < 4; ++k2)
        bits |= static_cast<std::uint32_t>(CodeAt(term, kCodeNumberMark + 2 + k2)) << (8 * k2);
    *value = static_cast<std::int32_t>(bits);
    *kind = k;
    return 1;
}

int ParseDigits(std::string_view text, std::int32_t *value) {
    // Works in 64 bits and caps at the largest 32-bit value at each digit, so a long digit string
    // saturates instead of overflowing. An empty text counts as success with value 0; callers that
    // care must test for it.
    std::int64_t v = 0;
    constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
    for (const char c : text) {
        // On a character that is not a digit, the value read so far is still handed back: "12a"
        // returns 0 with 12.
        if (c < '0' || c > '9') {
            *value = static_cast<std::int32_t>(v);
            return 0;
        }
        v = std::min<std::int64_t>(v * 10 + (c - '0'), kMost);
    }
    *value = static_cast<std::int32_t>(v);
    return 1;
}

std::int32_t ItemNumberValue(const TranslationContext &context, const char *surface,
                             const char *code, char *kind) {
    *kind = '0';
    const std::string text(surface);
    // Text that does not begin with a digit is judged by its dictionary code; digits are judged by
    // their spelling alone. The kind is '3' for plain or comma-grouped digits and '1' for an
    // ordinal such as "21st".
    if (text.empty() || text[0] < '0' || text[0] > '9')
        return CodeNumberValue(code, kind);
    std::int32_t value = 0;
    if (ParseDigits(text, &value) != 0) {
        *kind = '3';
        return value;
    }
    std::string lower;
    // Lowered so that "1ST" matches the same suffixes as "1st".
    for (const char c : text)
        lower += static_cast<char>(ToLowerOem(context, static_cast<unsigned char>(c)));
    std::size_t n = 0;
    while (n < lower.size() && lower[n] >= '0' && lower[n] <= '9')
        ++n;
    ParseDigits(std::string_view(lower).substr(0, n), &value);
    std::string_view rest = std::string_view(lower).substr(n);
    constexpr std::string_view kSuffixes[] = {"st", "nd", "rd", "th"};
    for (const std::string_view suffix : kSuffixes)
        if (rest == suffix) {
            *kind = '1';
            return value;
        }
    // Any other tail, such as the "s" of "1990s", is not a number here and leaves the kind at '0'.
    if (rest.empty() || rest[0] != ',')
        return -1;
    // Thousands groups: a comma and exactly three digits each.
    std::int64_t grouped = value;
    // Takes one group per round: "12,345" starts at 12 and becomes 12 * 1000 + 345 = 12345. The
    // count starts at 1 for the comma and must end at 4, so "1,2345" and "1,23" are refused as a
    // whole.
    while (!rest.empty()) {
        if (rest.size() < 4 || rest[0] != ',')
            return -1;
        std::size_t digits = 1;
        while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9')
            ++digits;
        if (digits != 4)
            return -1;
        std::int32_t group = 0;
        ParseDigits(rest.substr(1, 3), &group);
        grouped = std::min<std::int64_t>(grouped * 1000 + group,
                                         std::numeric_limits<std::int32_t>::max());
        rest.remove_prefix(4);
    }
    *kind = '3';
    return static_cast<std::int32_t>(grouped);
}

// Adds up number words from item i in four running sums and stops at the first word that cannot
// continue the number. Kind comes from the last word taken, so "twenty first" is 21 with the
// ordinal kind '2'. Without a number the result is -1, the kind '0' and last is i.
std::int32_t ParseNumberRun(TranslationContext &context, int i, int *last, char *kind) {
    *last = i;
    *kind = '0';
    const Term *first = At(context, i);
    if (first == nullptr || CodeAt(first, 0) == 0xE9)
        return -1;
    std::int32_t small = 0;
    std::int32_t hundreds = 0;
    std::int32_t thousands = 0;
    std::int32_t millions = 0;
    std::int32_t result = -1;
    const int count = Count(context);
    int endBefore = 0;
    for (int j = i; j <= count; ++j) {
        const Term *item = At(context, j);
        char k = '0';
        const std::int32_t v = ItemNumberValue(context, item->text.data(), item->codes.data(), &k);
        if (k == '0') {
            // "two or three thousand": the first number takes the value of the multiplier.
            const Term *next = At(context, j + 1);
            const Term *after = At(context, j + 2);
            const Term *third = At(context, j + 3);
            const bool link =
                (CodeAt(item, 0) == 'c' && In(item, 4, "de")) ||
                (CodeAt(item, 0) == ',' && hundreds == 0 && thousands == 0 && millions == 0);
            const Term *multiplier = nullptr;
            if (CodeAt(next, 0) == 'h' && In(after, 5, "LMN"))
                multiplier = after;
            else if (CodeAt(next, 0) == 'h' && CodeAt(after, 0) == 'h' && In(third, 5, "LMN"))
                multiplier = third;
            // In "two or three thousand" the run ends at "or", but "two" must mean two thousand:
            // small is 2 and the multiplier 1000, so the result is 2000. The '&' on the first item
            // makes RecognizeNumeralGroup render it anew instead of keeping the dictionary's word
            // for 2.
            if (small != 0 && link && multiplier != nullptr) {
                char mk = '0';
                const std::int32_t mv = ItemNumberValue(context, multiplier->text.data(),
                                                        multiplier->codes.data(), &mk);
                result = small * mv;
                *kind = mk;
                At(context, i)->codes[kCodeNumberJoin] = '&';
            }
            endBefore = j;
            break;
        }
        // A number in digits stands alone: it is taken if it is the first item, and otherwise ends
        // the run before it.
        if (k == '1' || k == '3') {
            if (j != i) {
                endBefore = j;
                break;
            }
            result = v;
            *kind = k;
            *last = j;
            break;
        }
        bool ends = false;
        if (v >= 1 && v <= 9) {
            // A unit may follow a round ten or nothing: "twenty five" gives 25, but after "ten" or
            // "twelve" it starts another number.
            ends = small % 10 != 0 || small == 10;
            if (!ends)
                small += v;
        } else if (v >= 10 && v <= 99) {
            ends = small != 0;
            if (!ends)
                small = v;
        } else if (v == 100) {
            ends = hundreds != 0;
            if (!ends) {
                // An "and" after "hundred" is stepped over if an item follows it: "one hundred and
                // five" goes 100, then 105. If no number comes after it, the end of the function
                // gives the "and" back.
                if (j < count && IsConjunctionAnd(At(context, j + 1)) && k == '4' && j + 1 < count)
                    ++j;
                // What was counted so far multiplies the hundred and is then cleared, or it would
                // be added again in the sum: "twelve hundred" gives 1200 with small back at 0.
                if (small >= 1 && small <= 99) {
                    hundreds = small * 100;
                    small = 0;
                } else {
                    hundreds = 100;
                }
            }
        } else if (v == 1000) {
            ends = thousands != 0;
            if (!ends) {
                // Small numbers and hundreds together count the thousands: "five hundred thousand"
                // is 500 * 1000. A bare "thousand" counts as one. The millions below work the same
                // way.
                const std::int32_t h = small + hundreds;
                thousands = h != 0 ? h * 1000 : 1000;
                if (h != 0)
                    small = hundreds = 0;
            }
        } else if (v == 1000000) {
            // Millions must come before thousands, so "two thousand million" ends after
            // "thousand".
            ends = millions != 0 || thousands != 0;
            if (!ends) {
                const std::int32_t h = small + hundreds;
                millions = h != 0 ? h * 1000000 : 1000000;
                if (h != 0)
                    small = hundreds = 0;
            }
        }
        if (ends) {
            endBefore = j;
            break;
        }
        result = small + hundreds + thousands + millions;
        *kind = k;
        *last = j;
        // An ordinal closes the number; only cardinals in words can be continued.
        if (k != '4')
            break;
    }
    // For "two hundred and people" with "two" as item 1, the run stops at item 4, so last becomes
    // 3. That is the "and", and one more step back leaves 2. The final test keeps last from
    // falling before i when the first item was no number.
    if (endBefore != 0) {
        *last = endBefore - 1;
        if (result > 0 && *last > i && IsConjunctionAnd(At(context, *last)))
            --*last;
        if (*last < i)
            *last = i;
    }
    return result;
}

int RenderOneAsUn(TranslationContext &context, int i, std::int32_t value) {
    Term *term = At(context, i);
    if (term == nullptr || value < 1 || value > 999999)
        return 0;
    // The item is changed only for 1; for other values in range the answer is still 1 with nothing
    // rewritten.
    if (value == 1) {
        term->SetSingleVariant(AdjectiveParadigm(1), 1, "un");
        WriteCode(*term, "h00e1", 5);
    }
    return 1;
}

// French form codes for a counted noun: 1 for the singular, 2 for the plural.
std::int16_t NumberFormCode(std::int32_t value) {
    return value == 1 ? 1 : 2;
}

void RenderNumber(TranslationContext &context, int i, std::int32_t value, char kind) {
    Term *term = At(context, i);
    // Values outside 1 to 999999999 leave the item untouched and without a mark.
    if (term == nullptr || value < 1 || value > kLargestRendered)
        return;
    switch (kind) {
    case '1':
        // The abbreviated ordinal: «1er», every other «2e», «21e».
        term->SetSingleVariant(kNumberWordParadigm, 1,
                               std::to_string(value) + (value == 1 ? "er" : "e"));
        WriteCode(*term, "a00000q");
        break;
    case '3':
        term->SetSingleVariant(kLiteral, 0, std::to_string(value));
        WriteCode(*term, "h0000");
        break;
    case '4':
        RenderCardinalWords(*term, value);
        break;
    case '2':
        RenderOrdinalWords(*term, value);
        break;
    default:
        break;
    }
    // Set after any rendering and also for kinds that have none here, so that a later item finds
    // the value.
    SetNumberMark(context, i, value, kind);
}

// Returns 1 when a number, or an article read as «un», was handled at i. On 0 the item may still
// have received code marks.
int RecognizeNumeralGroup(TranslationContext &context, int i) {
    Term *item = At(context, i);
    if (item == nullptr)
        return 0;
    int last = i;
    char kind = '0';
    std::int32_t value = ParseNumberRun(context, i, &last, &kind);
    // Groups of three digits separated by blanks.
    if (kind == '3' && value >= 0 && value < 1000) {
        std::int64_t grouped = value;
        int j = i + 1;
        for (; j <= Count(context); ++j) {
            const Term *group = At(context, j);
            char k = '0';
            const std::int32_t v =
                ItemNumberValue(context, group->text.data(), group->codes.data(), &k);
            // Each following item must be exactly three digits: "12 345" gives 12 * 1000 + 345 =
            // 12345 and "12 34" stays two numbers.
            if (CodeAt(group, 0) != 'h' || CodeAt(group, kCodeWordMark) != 'h' ||
                std::strlen(group->text.data()) != 3 || k != '3')
                break;
            grouped = grouped * 1000 + v;
            if (grouped > std::numeric_limits<std::int32_t>::max())
                break;
        }
        // The groups are taken together or not at all: if the total reaches a thousand million,
        // the value stays that of the first item.
        if (j > i + 1 && grouped < 1000000000) {
            value = static_cast<std::int32_t>(grouped);
            last = j - 1;
        }
    }
    // A plain "0" also comes this way, because its value is not positive.
    if (kind == '0' || value <= 0) {
        if (CodeAt(item, 0) == 'h') {
            if (item->tokenKind == kKindDigits || item->tokenKind == kKindMixed) {
                item->codes[kCodeNumberForm] = 'X';
                item->codes[kCodeWordMark] = 'N';
            } else if (item->tokenKind == kKindWord) {
                item->codes[kCodeNumberForm] = '9';
            }
            if (CodeAt(item, 3) == 'd' || CodeAt(item, 6) == '&')
                item->codes[kCodeNumberJoin] = '&';
            return 0;
        }
        const Term *noun = At(context, i + 1);
        const Term *adjective = At(context, i + 2);
        // For an article, a noun and an agreeing adjective the article becomes «un», and the noun
        // is narrowed to its noun reading. The 'D' lets ApplyNumberContext find this article when
        // a multiplier noun comes up one or two items later.
        if (IsArticleA(item) && HasNounReading(noun) && CodeAt(adjective, 0) == 'a' &&
            CodeAt(adjective, 5) == '+') {
            RenderOneAsUn(context, i, 1);
            Term *n = At(context, i + 1);
            if (n->codes[0] != 'n')
                CodeKeepReadingN(n->codes.data());
            item->codes[kCodeNumberForm] = 'D';
            return 1;
        }
        // A multiplier noun whose letter has no value can still join an article or number before
        // it, if position 3 is 'e'. Otherwise its letter is overwritten, so that it no longer
        // counts as a multiplier.
        if (IsMultiplierNoun(item)) {
            if (CodeAt(item, 3) == 'e')
                ApplyNumberContext(context, i, value, kind);
            else
                item->codes[5] = '&';
        }
        return 0;
    }
    item->codes[kCodeNumberForm] = kind;
    int first = i;
    // A single item without the '&' keeps the rendering it already has and only gets the mark. A
    // longer run, or a value changed by a following multiplier, is written anew.
    if (item->baseForm[0] == '0' || (last == i && CodeAt(item, kCodeNumberJoin) != '&')) {
        SetNumberMark(context, i, value, kind);
    } else {
        // An article before the single item is used up: the number is written on the article's
        // item and the item at i is removed.
        if (last == i && i > 1 && IsArticleA(At(context, i - 1)))
            first = i - 1;
        RenderNumber(context, first, value, kind);
        Term *head = At(context, first);
        for (int j = first + 1; j <= last; ++j)
            AbsorbAfter(context, *head, *At(context, j));
        // Removed from the last one down, so that the indices still to be removed stay valid. The
        // spans were absorbed first, while the items existed.
        for (int j = last; j > first; --j)
            Remove(context, j);
        // The text belonged to the first word alone; empty, it also fails the digit test
        // ApplyNumberContext makes before a multiplier noun.
        head->text.fill(0);
        item = head;
    }
    // Whole millions need "de" before what they count: 2000000 % 1000000 is 0, so the item is
    // marked, and a dollar sign then gives "de $".
    if ((kind == '3' || kind == '4') && value % 1000000 == 0)
        item->codes[kCodeNumberJoin] = '&';
    ApplyNumberContext(context, first, value, kind);
    return 1;
}

// Runs through the possible neighbours in a fixed order. Each merge moves i, number and, where
// needed, next to the surviving item and sets the kind to '5', so later steps see the joined
// number and not a removed one.
void ApplyNumberContext(TranslationContext &context, int i, std::int32_t value, char kind) {
    Term *number = At(context, i);
    if (number == nullptr)
        return;
    context.itemCount = static_cast<std::int16_t>(i);
    // The same number in digits in brackets after the number in words: "five (5)".
    if (kind == '3' && i > 2 && i < Count(context) && FirstText(At(context, i - 1)) == "(" &&
        FirstText(At(context, i + 1)) == ")") {
        std::int32_t earlierValue = 0;
        char earlierKind = '0';
        // The bracket is folded in only if it repeats the value of a number in words, so "five
        // (6)" stays as it is.
        if (GetNumberMark(context, i - 2, &earlierValue, &earlierKind) != 0 && earlierKind == '4' &&
            earlierValue == value) {
            Term *words = At(context, i - 2);
            AppendLiteralPart(*words, "(" + FirstText(number) + ")");
            AbsorbAfter(context, *words, *At(context, i + 1));
            Remove(context, i + 1);
            Remove(context, i);
            Remove(context, i - 1);
            words->codes[kCodeNumberForm] = '8';
            i -= 2;
            number = words;
            MarkJoined(*number);
            kind = '5';
        }
    }
    const Term *next = At(context, i + 1);
    // «un» before an adjective that agrees with it.
    if (kind == '4' && ((CodeAt(next, 0) == 'a' && CodeAt(next, 5) == '+') ||
                        (HasNounReading(next) && CodeAt(At(context, i + 2), 0) == 'a' &&
                         CodeAt(At(context, i + 2), 5) == '+'))) {
        // The form 'D' is set for any value, though only 1 is rewritten; the search for the
        // article further down looks for this letter.
        RenderOneAsUn(context, i, value);
        number->codes[kCodeNumberForm] = 'D';
    }
    // A range of two numbers of one kind: "from 5 to 10", "5-10".
    if ((kind == '3' || kind == '4') && i > 2 && CodeAt(At(context, i - 1), 0) == '=' &&
        FirstText(At(context, i - 1)).rfind('=', 0) != 0) {
        std::int32_t firstValue = 0;
        char firstKind = '0';
        // The first number must be of the same kind and smaller: "5-10" becomes "5 à 10", while
        // "10-5" is left alone.
        if (GetNumberMark(context, i - 2, &firstValue, &firstKind) != 0 && firstKind == kind &&
            firstValue < value) {
            if (firstValue == 1 && kind == '4')
                RenderNumber(context, i - 2, 1, '4');
            Term *start = At(context, i - 2);
            start->AddPartToAllVariants(kLiteral, 0, kRangeJoint.data(), 1);
            AddAllParts(*start, *number, -1);
            // The range takes over the whole code of its upper number, mark included, so "5 à 10"
            // agrees and is marked as 10. MarkJoined then changes the kind, which keeps a third
            // number from extending the range.
            std::memcpy(start->codes.data(), number->codes.data(), start->codes.size());
            AbsorbAfter(context, *start, *At(context, i - 1));
            AbsorbAfter(context, *start, *number);
            Remove(context, i);
            Remove(context, i - 1);
            start->baseForm.fill(0);
            start->codes[kCodeNumberForm] = kind == '4' ? 'B' : 'A';
            if (value < 32)
                start->codes[kCodeRangeStart] = static_cast<char>(firstValue);
            i -= 2;
            number = start;
            MarkJoined(*number);
            kind = '5';
            next = At(context, i + 1);
        }
    }
    // "a hundred": the article becomes the number.
    Term *before = At(context, i - 1);
    // For "a hundred" the letter 'L' gives 100 and the article's item is rendered "cent". A
    // multiplier without a row in the table gives "un" followed by the noun's own parts in the
    // singular. The multiplier's item goes in both cases.
    if (IsArticleA(before) && IsMultiplierNoun(number)) {
        constexpr struct {
            char letter;
            std::int32_t value;
        } kMultipliers[] = {{'L', 100}, {'M', 1000}, {'N', 1000000}};
        const unsigned char letter = CodeAt(number, 5);
        bool counted = false;
        for (const auto &row : kMultipliers)
            if (row.letter == letter) {
                RenderNumber(context, i - 1, row.value, '4');
                counted = true;
            }
        if (!counted) {
            RenderNumber(context, i - 1, 1, '4');
            AddAllParts(*before, *number, 1);
        }
        if (std::string_view("NPR").find(static_cast<char>(letter)) != std::string_view::npos)
            before->codes[kCodeNumberJoin] = '&';
        WriteCode(*before, "h00m5", 5);
        before->codes[kCodeNumberForm] = '5';
        before->codes[kCodeNumberMark + 1] = '5';
        AbsorbAfter(context, *before, *number);
        Remove(context, i);
        context.itemCount = static_cast<std::int16_t>(i - 1);
        return;
    }
    // The article that became «un» before a noun and an adjective takes in the multiplier
    // noun after them, or after itself.
    const int article = CodeAt(At(context, i - 1), kCodeNumberForm) == 'D'   ? i - 1
                        : CodeAt(At(context, i - 2), kCodeNumberForm) == 'D' ? i - 2
                                                                             : 0;
    // Two items after the article are merged into it, so both must exist. The multiplier's parts
    // come first and the other word follows them, wherever it stood in the English text.
    if (article > 0 && IsMultiplierNoun(number) && At(context, article + 2) != nullptr) {
        Term *un = At(context, article);
        const bool singular = CodeAt(un, 3) == 'e';
        un->codes[kCodeNumberJoin] = '&';
        AddAllParts(*un, *number, singular ? 1 : 2);
        // The word between the article and the noun, or the one after the noun.
        const Term *other = At(context, article == i - 2 ? i - 1 : i + 1);
        if (const feframework::VariantPart *part =
                other == nullptr ? nullptr : other->GetVariantPart(0, 0))
            un->AddPartToAllVariants(part->paradigm, part->formCode,
                                     std::string(part->text).c_str(), 1);
        AbsorbAfter(context, *un, *At(context, article + 1));
        AbsorbAfter(context, *un, *At(context, article + 2));
        Remove(context, article + 2);
        Remove(context, article + 1);
        WriteCode(*un, "h00m500", 7);
        un->codes[kCodeNumberForm] = singular ? '5' : '6';
        MarkJoined(*un);
        i = article;
        number = un;
        kind = '5';
        next = At(context, i + 1);
    }
    // A multiplier noun after the number: "five hundred people" read as digits, "12 dozen".
    std::int32_t surfaceValue = 0;
    // ParseDigits accepts an empty text, so the first character is tested too; otherwise a merged
    // item with its text cleared could pass for digits.
    const bool readsAsNumber = ParseDigits(number->text.data(), &surfaceValue) != 0 &&
                               number->text[0] != 0 && surfaceValue != 0;
    if (IsMultiplierNoun(next) &&
        ((kind == '4' && value < 1000) || CodeAt(number, kCodeNumberForm) == '9' || kind == '3' ||
         readsAsNumber)) {
        // The pronoun-like code is replaced by a proper cardinal 1 before the noun's parts are
        // added to it.
        if (Pair(number, "s3"))
            RenderNumber(context, i, 1, '4');
        if (CodeAt(number, kCodeNumberForm) == '9' && CodeAt(number, 6) == '&')
            AppendToLastPart(*number, " de");
        const std::int16_t form =
            CodeAt(number, 0) == 'h' && CodeAt(number, 3) == 'e' ? 1 : NumberFormCode(value);
        AddAllParts(*number, *next, form);
        const bool joined = In(next, 5, "NPR");
        WriteCode(*number, "h00m5", 5);
        if (joined)
            number->codes[kCodeNumberJoin] = '&';
        // The value in the mark is not multiplied: for "5 million" it stays 5, and the form '7'
        // with kind '5' shows that a multiplier was joined. A negative value, from a word without
        // a known number, gives 'C'.
        number->codes[kCodeNumberForm] = value < 0 ? 'C' : kind == '3' ? '7' : '6';
        MarkJoined(*number);
        AbsorbAfter(context, *number, *next);
        Remove(context, i + 1);
        next = At(context, i + 1);
    }
    // "five or so", "five or more", "five or less".
    const Term *alternative = At(context, i + 2);
    if (value != 1 && CodeAt(next, 0) == 'c' && CodeAt(next, 4) == 'e' &&
        ((CodeAt(alternative, 0) == '0' && CodeAt(alternative, 1) == 0xA8 &&
          CodeAt(alternative, 4) == 's') ||
         (Pair(alternative, "0r") && CodeAt(alternative, 4) == 'c'))) {
        // The code of the word after "or" picks the phrase: "five or so" gets "environ", "five or
        // more" "ou plus" and "five or less" "ou moins".
        if (CodeAt(alternative, 4) == 's')
            number->AddPartToAllVariants(kLiteral, 0, "environ", 0);
        else if (CodeAt(alternative, 3) == 'm')
            number->AddPartToAllVariants(kLiteral, 0, "ou plus", 1);
        else if (CodeAt(alternative, 3) == 'l')
            number->AddPartToAllVariants(kLiteral, 0, "ou moins", 1);
        AbsorbAfter(context, *number, *At(context, i + 1));
        AbsorbAfter(context, *number, *At(context, i + 2));
        Remove(context, i + 2);
        Remove(context, i + 1);
        MarkJoined(*number);
    }
    // A dollar sign before the number: "$5" reads «5 $».
    if (i > 1 && FirstText(At(context, i - 1)) == "$") {
        Term *sign = At(context, i - 1);
        // Read before the join position is overwritten below. For "$2 million" the multiplier step
        // has set '&', so "de" is added ahead of the sign.
        const bool joinsDe = CodeAt(number, kCodeNumberJoin) == '&';
        if (joinsDe)
            number->AddPartToAllVariants(kLiteral, 0, "de", 1);
        WriteCode(*number, "08pecX00o000000");
        // The sign is the item's own text, not a marker that selects a rendering: the item
        // is read as literal text, so that the output keeps it.
        number->codes[kCodeWordMark] = '0';
        AppendLiteralPart(*number, "$");
        number->codes[kCodeNumberJoin] = static_cast<char>(0xED);
        number->codes[177] = sign->codes[177];
        // The sign comes first in the source, so its span absorbs the number's and the number's
        // item then takes over the sign's id; removing the sign's item first would lose it.
        AbsorbAfter(context, *sign, *number);
        number->spanId = sign->spanId;
        Remove(context, i - 1);
        context.itemCount = static_cast<std::int16_t>(i - 1);
        return;
    }
    // The number and the noun after it.
    if (MergeNumberNounAdjective(context, i + 2) == 0) {
        int at = i;
        if (AgreeNumberWithNoun(context, &at, value, kind) != 0) {
            i = at;
            Term *preposition = At(context, i - 1);
            if (CodeAt(preposition, 0) == 'p' && CodeAt(preposition, 4) == 'd') {
                preposition->SetSingleVariant(kLiteral, 0, "de");
                preposition->codes[4] = '0';
                preposition->codes[3] = '3';
            }
        } else {
            i = at;
            number = At(context, i);
            // A number that agrees with nothing: an ordinal adjective takes the singular
            // (the feminine plural too for 2), a numeral in words the plural mark.
            char *adjective =
                number == nullptr || (CodeAt(number, 0) != '0' && CodeAt(number, 0) != 'a')
                    ? nullptr
                    : FeatureBlockOf(context, number->codes.data(), 'a');
            if (adjective != nullptr && adjective[0] != 0 && adjective[3] == 'q') {
                adjective[2] = 'e';
                if (value == 2)
                    adjective[3] = static_cast<char>(0xA4);
            } else if (CodeAt(number, 0) == 'h' && kind != '3' && CodeAt(number, 3) != 'e') {
                number->codes[3] = 'm';
            } else if (number != nullptr && std::strncmp(number->codes.data(), "ng0ec", 5) == 0) {
                // Takes away the multiplier letter, so that the noun is not joined to another
                // number or read as a value later.
                number->codes[5] = '&';
            }
        }
    }
    // The merges above may have lowered i, so the position set at the start is out of date and
    // must be written again.
    context.itemCount = static_cast<std::int16_t>(i);
}

} // namespace efxlat
