/*
 * Translates between the one-letter inflection codes of chunk items and small integers for number,
 * person, gender, tense and form kind. The readers pick a letter table from the class letter at
 * code[0] and the item's possible readings, then decode the letter the caller passes, with help
 * from code[20], code[24] or the group's verb where that letter leaves the answer open.
 * ComputeInflectionCode goes the other way, from feature values to a letter, so its tables and the
 * readers' tables have to change together. SetGroupAuxiliaryClass stores a mark at code[25] of a
 * group's end item, and GetAuxiliaryClass prefers that mark to what it can work out itself.
 */
#include "syntax/item_features.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/variant_access.h"
#include "readings.h"
#include "syntax/group_scans.h"

#include <array>

namespace fexlat {

namespace {

using clauses::InSet;

// The feature readers look at CodeString indexes 0 to 29 only.
constexpr int kLastCodeIndex = 29;

// An index past 29 reads as 0. No LetterTable holds 0, because filling a table stops at each
// string's terminator, so such a read never decodes to a value.
unsigned char CodeOf(const TranslationContext &context, std::int16_t item, int k) {
    return k <= kLastCodeIndex ? clauses::Code(context, item, k) : 0;
}

template <class Set>
bool ClassIn(const TranslationContext &context, std::int16_t item, const Set &set) {
    return InSet(set, CodeOf(context, item, 0));
}

// The verb-form classes: 0xA3, v, 0xEE, 0xEF, b, y, g.
constexpr char kVerbClasses[] = "\xA3v\xEE\xEF"
                                "byg";

bool IsVerbItem(TranslationContext &context, std::int16_t item) {
    return ClassIn(context, item, kVerbClasses) || HasReadingV(context, item) != 0;
}

// The class letter 'd' alone does not make a noun; the item's word class has to confirm it.
bool IsNounClassD(TranslationContext &context, std::int16_t item) {
    return CodeOf(context, item, 0) == 'd' &&
           clauses::GetItemWordClass(context, item) == clauses::NounClass();
}

// A letter set and the value it reads as; the first set that holds the letter decides.
struct LetterValue {
    const char *letters;
    std::int16_t value;
};

// The rows of letter sets, read out when the table is built into the value of every letter
// and whether a set holds it, so that a lookup is one load instead of a walk over the sets.
struct LetterTable {
    // The member initializers below clear both arrays before this body runs, so letters outside
    // the rows stay unheld with value 0.
    template <std::size_t N> constexpr LetterTable(const LetterValue (&rows)[N]) {
        // The later rows are written first, so that the first row that holds a letter decides.
        for (std::size_t i = N; i-- > 0;)
            for (const char *letter = rows[i].letters; *letter != 0; ++letter) {
                // Plain char may be signed; without the cast a byte such as 0xA3 could become a
                // negative index.
                const auto c = static_cast<unsigned char>(*letter);
                values[c] = rows[i].value;
                held[c] = true;
            }
    }
    std::array<std::int16_t, 256> values{};
    // Needed beside values because 0 is a real result: GetVerbFormKind maps 'b' to 0.
    std::array<bool, 256> held{};
};

// On a miss the caller's value is left untouched, so callers set their default first: 0 for
// number, person and tense, 3 for gender and form kind.
bool Lookup(const LetterTable &table, unsigned char letter, std::int16_t &value) {
    if (!table.held[letter])
        return false;
    value = table.values[letter];
    return true;
}

// Verb letters at code[3] by number.
constexpr LetterTable kVerbNumbers{{
    {"\xEF\xAF\xAC\xA6\xE2\xE6\xA8\xEB\xA2"
     "htfjkn"
     "\xED\xEE\xE9\xEA\xA9\xE4\xAD\xE7\xEC",
     1},
    {"q\xE8xoui\xA4syzpwr\xA3vegml\xA1\xAB", 2},
}};
// Person-number letters at code[20] of a non-finite verb.
constexpr LetterTable kIndex20Numbers{{{"mt", 1}, {"nv", 2}, {"s", 3}}};
constexpr LetterTable kPronounNumbers{{{"abcotprmn", 1}, {"fsude", 2}, {"gz", 3}}};
constexpr LetterTable kNominalNumbers{{{"abmw", 1}, {"cdny", 2}, {"7fz", 3}}};

constexpr LetterTable kVerbPersons{{
    {"\xEF\xAF\xAC\xA6q\xE8xoui\xA4", 1},
    {"\xE2\xE6\xA8\xEB\xA2syzpwr\xA3", 2},
    {"htfjkn\xEC"
     "vegml\xA1\xAB",
     4},
}};
// Shared forms whose person code[20] may name.
constexpr char kPerson12Letters[] = "\xED\xEE\xE9\xEA\xA9\xE4";
// Person 4 is the value that '3' at code[20] reads as; 12 means 1 or 2 undecided, and 13 means 1
// or 4 undecided.
constexpr char kPerson13Letters[] = "\xAD\xE7";
constexpr LetterTable kPronounPersons{{{"adpm", 1}, {"benr", 2}, {"cotgfsu", 4}, {"z", 14}}};

constexpr LetterTable kPronounGenders{{{"abcf", 1}, {"mnos", 2}}};
constexpr LetterTable kNominalGenders{{{"a7hc", 1}, {"bdfs", 2}}};
constexpr LetterTable kParticipleGenders{{{"ac7", 1}, {"bdf", 2}, {"mn", 3}}};

constexpr LetterTable kTenses{{
    {"\xED\xEF\xE2"
     "hqsv",
     1},
    {"\xAF\xE6t\xE8ye", 2},
    {"\xEExzfg", 3},
    {"kl\xAC\xA8\xA9uw", 4},
    {"\xE9opjm", 5},
    {"\xA6\xE4\xE7\xEBnir\xA1", 6},
    {"\xAD\xA2\xAB", 7},
    {"\xEA\xEC", 10},
    {"\xA4\xA3", 9},
}};

bool IsPronounItem(TranslationContext &context, std::int16_t item) {
    return ClassIn(context, item, "mo\xAB") || HasReadingM(context, item) != 0;
}

bool IsNominalForGender(TranslationContext &context, std::int16_t item) {
    // The literal is split after 0xAF because a hex escape swallows every hex digit that follows,
    // and the 'a' of "ase" is one.
    return ClassIn(context, item,
                   "n\xAF"
                   "ase") ||
           HasReadingN(context, item) != 0 || HasReadingA(context, item) != 0 ||
           HasReadingS(context, item) != 0 || HasReadingE(context, item) != 0 ||
           IsNounClassD(context, item);
}

std::int16_t NominalGender(unsigned char letter) {
    std::int16_t value = 3;
    Lookup(kNominalGenders, letter, value);
    return value;
}

// Table A: the verb letter by tense class (rows) and person/number (columns 1, 2, 4, 12, 13
// singular, then 1, 2, 4 plural); '0' where the form has no letter.
constexpr std::array<std::int16_t, 9> kTenseRows = {1, 2, 3, 4, 5, 6, 7, 9, 10};
// 0xAD serves both tense 1 (person 13) and tense 7, and kTenses reads it back as 7.
// MatchTenseClasses lets 7 pair with 1.
constexpr unsigned char kVerbLetters[9][8] = {
    {0xEF, 0xE2, 'h', 0xED, 0xAD, 'q', 's', 'v'},  {0xAF, 0xE6, 't', '0', '0', 0xE8, 'y', 'e'},
    {0xEE, 0xEE, 'f', 0xEE, '0', 'x', 'z', 'g'},   {0xAC, 0xA8, 'k', 0xA9, '0', 'u', 'w', 'l'},
    {0xE9, 0xE9, 'j', 0xE9, '0', 'o', 'p', 'm'},   {0xA6, 0xEB, 'n', 0xE4, 0xE7, 'i', 'r', 0xA1},
    {0xAD, 0xA2, 0xAD, '0', 0xAD, '0', '0', 0xAB}, {'0', '0', '0', '0', '0', 0xA4, 0xA3, '0'},
    {0xEA, 0xEA, 0xEC, 0xEA, '0', '0', '0', '0'},
};

// Table B: number-gender letters by number (1, 2, 3) and gender (1, 2, 3).
constexpr unsigned char kNumberGenderLetters[3][3] = {
    {'a', 'b', 'm'},
    {'c', 'd', 'n'},
    {'7', 'f', '0'},
};

// Table C: pronoun letters by person (1, 2, 4): singular by gender 1, 2, 3; plural by gender
// 1, 2, 3; either number.
struct PronounRow {
    std::int16_t person;
    unsigned char singular[3];
    unsigned char plural[3];
    unsigned char either;
};
// For persons 1 and 2 the plural and the either-number letters coincide, so number 3 with person 1
// gives 'd', which kPronounNumbers reads back as 2. Only person 4 has its own letter, 'g'.
constexpr PronounRow kPronounLetters[] = {
    {1, {'a', 'm', 'p'}, {'d', 'd', 'd'}, 'd'},
    {2, {'b', 'n', 'r'}, {'e', 'e', 'e'}, 'e'},
    {4, {'c', 'o', 't'}, {'f', 's', 'u'}, 'g'},
};

// Persons without a column, among them 0 and 14, give -1, which VerbLetter turns into '0'.
int PersonColumn(std::int16_t person) {
    switch (person) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 4:
        return 2;
    case 12:
        return 3;
    case 13:
        return 4;
    default:
        return -1;
    }
}

// Number 3 ignores gender, while numbers 1 and 2 need a gender from 1 to 3; anything else ends at
// '0'.
unsigned char PronounLetter(std::int16_t number, std::int16_t gender, std::int16_t person) {
    for (const PronounRow &row : kPronounLetters) {
        if (row.person != person)
            continue;
        const bool known = gender >= 1 && gender <= 3;
        if (number == 1 && known)
            return row.singular[gender - 1];
        if (number == 2 && known)
            return row.plural[gender - 1];
        if (number == 3)
            return row.either;
    }
    return '0';
}

// Tense 0 selects the non-finite forms, where only form kind 2 varies with gender and number. Any
// other tense goes through Table A and ignores gender and form kind.
unsigned char VerbLetter(std::int16_t number, std::int16_t gender, std::int16_t person,
                         std::int16_t tense, std::int16_t formKind) {
    if (tense == 0) {
        if (formKind == 0)
            return '0';
        if (formKind != 2)
            return '1';
        if (gender == 1)
            return number == 2 ? 'c' : number == 3 ? '7' : 'a';
        if (gender == 2)
            return number == 2 ? 'd' : number == 3 ? 'f' : 'b';
        return number == 2 ? 'n' : 'm';
    }
    const int column = PersonColumn(person);
    if (column < 0 || (number != 1 && number != 2))
        return '0';
    // The undecided persons 12 and 13 exist only in the singular; without this test 5 + column
    // would run past the eight columns.
    if (number == 2 && column > 2)
        return '0';
    // Tense 8 has no row, so the row has to be searched for: tense 9 is row 7. Tense 4, person 4,
    // plural gives row 3, column 5 + 2, the letter 'l', which the readers decode to the same three
    // values.
    for (std::size_t row = 0; row < kTenseRows.size(); ++row)
        if (kTenseRows[row] == tense)
            return kVerbLetters[row][number == 1 ? column : 5 + column];
    return '0';
}

} // namespace

std::int16_t GetItemNumber(TranslationContext &context, std::int16_t item, unsigned char letter) {
    std::int16_t value = 0;
    // The verb tables apply only when the letter is the item's own code[3]. Any other letter falls
    // through to the pronoun and nominal tables, which is why the V reading is tested again below.
    if (IsVerbItem(context, item) && letter == CodeOf(context, item, 3)) {
        if (Lookup(kVerbNumbers, letter, value))
            return value;
        if (letter != '0' && letter != '1')
            return 0;
        // A non-finite form takes its number from code[20], where one letter carries person and
        // number: 'n' is number 2 here and person 1 in GetItemPerson. The digits '1' to '3' there
        // give a person but leave the number 0.
        Lookup(kIndex20Numbers, CodeOf(context, item, 20), value);
        return value;
    }
    if (IsPronounItem(context, item)) {
        Lookup(kPronounNumbers, letter, value);
        return value;
    }
    if (ClassIn(context, item,
                "n\xAF"
                "saet") ||
        IsNounClassD(context, item) || HasReadingN(context, item) != 0 ||
        HasReadingA(context, item) != 0 || HasReadingS(context, item) != 0 ||
        HasReadingE(context, item) != 0 || HasReadingT(context, item) != 0 ||
        HasReadingV(context, item) != 0) {
        Lookup(kNominalNumbers, letter, value);
        return value;
    }
    // The passed letter plays no part here; only code[1] decides.
    if (HasReadingH(context, item) != 0)
        return CodeOf(context, item, 1) == '1' ? 1 : 2;
    return 0;
}

std::int16_t GetItemPerson(TranslationContext &context, std::int16_t item, unsigned char letter) {
    std::int16_t value = 0;
    if (IsVerbItem(context, item)) {
        if (Lookup(kVerbPersons, letter, value))
            return value;
        const unsigned char at20 = CodeOf(context, item, 20);
        // 0xED with 't' at code[20] gives 2; with nothing usable there it stays 12, which Table A
        // maps back to 0xED for tense 1 singular.
        if (InSet(kPerson12Letters, letter))
            return InSet("mn1", at20) ? 1 : InSet("tv2", at20) ? 2 : 12;
        if (InSet(kPerson13Letters, letter))
            return InSet("mn1", at20) ? 1 : InSet("s3", at20) ? 4 : 13;
        if (letter != '0' && letter != '1')
            return 0;
        return InSet("mn1", at20) ? 1 : InSet("tv2", at20) ? 2 : InSet("s3", at20) ? 4 : 0;
    }
    if (ClassIn(context, item, "mo") || HasReadingM(context, item) != 0) {
        // For an ambiguous item the caller's letter is replaced by the one from its M reading.
        if (IsAmbiguous(context, item) != 0)
            letter = ReadingFeatureM(context, item, 0);
        Lookup(kPronounPersons, letter, value);
        return value;
    }
    // These items have a fixed person, whatever letter was passed.
    if (ClassIn(context, item, "n\xAFt") || IsNounClassD(context, item) ||
        HasReadingN(context, item) != 0)
        return 4;
    if (ClassIn(context, item, "aseyh") || HasReadingA(context, item) != 0 ||
        HasReadingS(context, item) != 0 || HasReadingH(context, item) != 0)
        return 14;
    return 0;
}

// Returns 0 when the class carries no gender, and 3 when it does but the letter names neither 1
// nor 2. Pronoun and nominal readings are tested first, so an ambiguous verb form with one of them
// never reaches the participle rules.
std::int16_t GetItemGender(TranslationContext &context, std::int16_t item, unsigned char letter) {
    std::int16_t value = 3;
    if (IsPronounItem(context, item)) {
        Lookup(kPronounGenders, letter, value);
        return value;
    }
    if (IsNominalForGender(context, item))
        return NominalGender(letter);
    if (!ClassIn(context, item, "vgyb\xEE\xEF\xA3"))
        return 0;
    // A participle led by a passive auxiliary agrees like a noun.
    bool likeNoun = CodeOf(context, item, 24) == 0xEE;
    const std::int16_t group = clauses::GroupOfItem(context, item);
    if (!likeNoun && group > 0) {
        const std::int16_t verb = FindGroupVerb(context, group);
        // The item itself is excluded, so an 0xEE verb does not count as its own auxiliary.
        likeNoun = verb > 0 && verb != item && CodeOf(context, verb, 0) == 0xEE;
    }
    if (likeNoun)
        return NominalGender(letter);
    // The two tables differ only for 'h' and 's': as a noun they read 1 and 2, here both stay 3.
    Lookup(kParticipleGenders, letter, value);
    return value;
}

std::int16_t GetVerbTense(TranslationContext &context, std::int16_t item, unsigned char letter) {
    if (!ClassIn(context, item, "v\xEE\xEF\xA3") && HasReadingV(context, item) == 0)
        return 0;
    std::int16_t value = 0;
    if (Lookup(kTenses, letter, value))
        return value;
    // A letter outside kTenses, such as 'a', may belong to a participle. If code[4] then shows
    // gender 1 or 2 the tense is 4, otherwise 0.
    const std::int16_t gender = GetItemGender(context, item, CodeOf(context, item, 4));
    return gender == 1 || gender == 2 ? 4 : 0;
}

// Returns -1 for a non-verb. A class letter that fixes the form wins over the passed letter; 0xEE,
// 0xEF and items known only by their V reading are decided by the letter, so 0xEF with 'c' gives 2
// and with 'h' the default 3.
std::int16_t GetVerbFormKind(TranslationContext &context, std::int16_t item, unsigned char letter) {
    const unsigned char c = CodeOf(context, item, 0);
    if (!InSet("v\xEE\xEF\xA3gyeb", c) && HasReadingV(context, item) == 0)
        return -1;
    static constexpr LetterTable kByClass{{{"b", 0}, {"e", 2}, {"g", 4}, {"y", 1}, {"v\xA3", 3}}};
    std::int16_t value = 3;
    if (Lookup(kByClass, c, value))
        return value;
    static constexpr LetterTable kByLetter{{{"1", 1}, {"fmn", 3}, {"abcd7", 2}, {"0", 0}}};
    Lookup(kByLetter, letter, value);
    return value;
}

// Goes by the class letter alone: an item that is a verb only through its V reading gets -1.
std::int16_t GetAuxiliaryClass(TranslationContext &context, std::int16_t item) {
    if (!ClassIn(context, item, "v\xEE\xEF\xA3gybe"))
        return -1;
    const unsigned char at25 = CodeOf(context, item, 25);
    if (at25 == 'S' || at25 == 's')
        return 1;
    if (at25 == 'p')
        return 2;
    // Without a mark at code[25], form kind 2 counts as class 2 and every other form as 0.
    return GetVerbFormKind(context, item, CodeOf(context, item, 3)) == 2 ? 2 : 0;
}

// The word class picks the table, and '0' means no letter exists. A noun with number 2 and gender
// 1 gives 'c'; number 3 with gender 3 gives '0' from Table B itself.
unsigned char ComputeInflectionCode(TranslationContext &, std::int16_t wordClass,
                                    std::int16_t number, std::int16_t gender, std::int16_t person,
                                    std::int16_t tense, std::int16_t formKind) {
    if (wordClass == clauses::SpecialAdjectiveClass())
        return PronounLetter(number, gender, person);
    if (wordClass == clauses::NounClass() || wordClass == clauses::AdjectiveClass()) {
        if (number < 1 || number > 3 || gender < 1 || gender > 3)
            return '0';
        return kNumberGenderLetters[number - 1][gender - 1];
    }
    if (wordClass == clauses::VerbClass())
        return VerbLetter(number, gender, person, tense, formKind);
    return '0';
}

void SetGroupAuxiliaryClass(TranslationContext &context, std::int16_t group,
                            std::int16_t auxiliaryClass) {
    // Other classes are ignored rather than stored, so an existing mark cannot be cleared through
    // this call.
    if (auxiliaryClass != 1 && auxiliaryClass != 2)
        return;
    // The mark goes on the end item only, so GetAuxiliaryClass sees it when asked about that item,
    // not about the others in the group.
    const std::int16_t end = clauses::EndOfGroup(context, group);
    if (end < 1 || end > clauses::Count(context))
        return;
    clauses::SetCode(context, end, 25, auxiliaryClass == 1 ? 's' : 'p');
}

// Returns the tense both classes can share, or 0 when they clash. The order of arguments matters:
// (1, 3) gives 1, but (3, 1) gives 0.
std::int16_t MatchTenseClasses(std::int16_t t, std::int16_t u) {
    switch (t) {
    case 1:
        return 1;
    case 2:
    case 5:
        return u == t ? t : 0;
    case 3:
        return u == 3 || u == 9 ? 3 : 0;
    case 4:
        return u == 4 || u == 10 ? 4 : 0;
    case 6:
        return u == 6 || u == 7 || u == 9 ? 6 : 0;
    case 7:
        // Two undecided classes can settle on a third: 7 with 9 gives 6, the one class that
        // accepts both.
        return u == 7 ? 7 : u == 1 ? 1 : u == 6 || u == 9 ? 6 : 0;
    case 9:
        return u == 9 ? 9 : u == 3 ? 3 : u == 6 || u == 7 ? 6 : 0;
    case 10:
        return u == 10 ? 10 : u == 4 ? 4 : u == 1 || u == 7 ? 1 : 0;
    default:
        return 0;
    }
}

} // namespace fexlat
