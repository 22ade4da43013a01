#include "agreement.h"

#include "fe_context.h"
#include "readings.h"

#include "platform/oem_literal.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace fexlat {

namespace {

using feframework::Term;

struct GenderNumberRow {
    std::string_view letters;
    std::int16_t number;
    std::int16_t gender;
};

// A letter belongs to every row that lists it.
constexpr GenderNumberRow kGenderNumberRows[] = {
    {"a7mwlz", 1, 1},
    {"bfmwlz", 1, 2},
    {"c7nylz", 2, 1},
    {"dfnylz", 2, 2},
};
// The same four rows for the pronoun letters of an m reading.
constexpr std::string_view kPronounGenderNumberRows[] = {"abcprtgz", "mnoprtgz", "defugz",
                                                         "desugz"};

struct PersonRow {
    std::string_view letters;
    std::int16_t person;
    std::int16_t number;
};

constexpr PersonRow kPersonRows[] = {
    {"ampz", 1, 1}, {"bnrz", 2, 1}, {"cotgz", 4, 1}, {"dz", 1, 2}, {"ez", 2, 2}, {"fsguz", 4, 2},
};

constexpr std::string_view kNounSingular = "ab7fmwz";
constexpr std::string_view kNounPlural = "cd7fnyz";

// Verb form codes by person and number, in the order of the person rows.
constexpr auto kVerbFirstSingular = platform::oem850("´¡¯¼®»ÚªõþÝÕÛ");
constexpr auto kVerbSecondSingular = platform::oem850("Ôµ¯Ú¿ÙÝóõÛ®");
constexpr auto kVerbThirdSingular = platform::oem850("htfjkn¡ýþ");
constexpr auto kVerbFirstPlural = platform::oem850("qxñuÞoiñ");
constexpr auto kVerbSecondPlural = platform::oem850("syzpwrú");
constexpr auto kVerbThirdPlural = platform::oem850("vegmlí½");

constexpr PersonRow kVerbPersonRows[] = {
    {kVerbFirstSingular.view(), 1, 1}, {kVerbSecondSingular.view(), 2, 1},
    {kVerbThirdSingular.view(), 4, 1}, {kVerbFirstPlural.view(), 1, 2},
    {kVerbSecondPlural.view(), 2, 2},  {kVerbThirdPlural.view(), 4, 2},
};
// The person rows in the order the verb-form comparison tries them.
constexpr int kVerbRowOrder[] = {0, 3, 1, 4, 2, 5};

// The letter of number set N and gender set G (both 1..3) at [N - 1][G - 1].
constexpr std::string_view kGenderNumberLetterMatrix[] = {"abm", "cdn", "7fz"};
// Pronoun letters by person (first, second, third), number and gender.
constexpr std::string_view kPronounLetterMatrix[3][3] = {
    {"amp", "ddd", "zzz"},
    {"bnr", "eee", "zzz"},
    {"cot", "fsu", "ggg"},
};
constexpr std::string_view kPronounPersonRows[] = {"admp", "benr", "cfostgu"};

// The flags of a verb form code: its numbers, persons and form groups.
enum VerbFlag : std::uint16_t {
    kPlural = 1 << 0,
    kSingular = 1 << 1,
    kThird = 1 << 2,
    kSecond = 1 << 3,
    kFirst = 1 << 4,
    kGroup6 = 1 << 5,
    kGroup5 = 1 << 6,
    kGroup4 = 1 << 7,
    kGroup3 = 1 << 8,
    kGroup2 = 1 << 9,
    kGroup1 = 1 << 10,
};

struct VerbFormRow {
    unsigned char code;
    std::uint16_t flags;
};

// The code-page-850 byte of one letter written in UTF-8.
template <std::size_t N> constexpr unsigned char Oem(const char (&utf8Letter)[N]) {
    return platform::detail::ConvertToOem(utf8Letter, platform::kCp850High)[0];
}

constexpr std::uint16_t Sg(std::uint16_t persons, std::uint16_t groups) {
    return static_cast<std::uint16_t>(kSingular | persons | groups);
}
constexpr std::uint16_t Pl(std::uint16_t persons, std::uint16_t groups) {
    return static_cast<std::uint16_t>(kPlural | persons | groups);
}

// The class letters of verb words that are resolved with a second letter 'g' or 'y'.
constexpr unsigned char kClassEF = Oem("´");
constexpr unsigned char kClassEE = Oem("¯");

// The first row whose flags equal a given set wins.
constexpr VerbFormRow kVerbFormTable[] = {
    {Oem("´"), Sg(kFirst, kGroup1)},
    {Oem("Ô"), Sg(kSecond, kGroup1)},
    {'h', Sg(kThird, kGroup1)},
    {'q', Pl(kFirst, kGroup1)},
    {'s', Pl(kSecond, kGroup1)},
    {'v', Pl(kThird, kGroup1)},
    {Oem("»"), Sg(kFirst, kGroup2)},
    {Oem("µ"), Sg(kSecond, kGroup2)},
    {'t', Sg(kThird, kGroup2)},
    {Oem("Þ"), Pl(kFirst, kGroup2)},
    {'y', Pl(kSecond, kGroup2)},
    {'e', Pl(kThird, kGroup2)},
    {Oem("¯"), Sg(kFirst | kSecond, kGroup3)},
    {'f', Sg(kThird, kGroup3)},
    {'x', Pl(kFirst, kGroup3)},
    {'z', Pl(kSecond, kGroup3)},
    {'g', Pl(kThird, kGroup3)},
    {Oem("Ú"), Sg(kFirst | kSecond, kGroup4)},
    {'j', Sg(kThird, kGroup4)},
    {'o', Pl(kFirst, kGroup4)},
    {'p', Pl(kSecond, kGroup4)},
    {'m', Pl(kThird, kGroup4)},
    {Oem("¼"), Sg(kFirst, kGroup5)},
    {Oem("¿"), Sg(kSecond, kGroup5)},
    {'k', Sg(kThird, kGroup5)},
    {'u', Pl(kFirst, kGroup5)},
    {'w', Pl(kSecond, kGroup5)},
    {'l', Pl(kThird, kGroup5)},
    {Oem("ª"), Sg(kFirst, kGroup6)},
    {Oem("Ù"), Sg(kSecond, kGroup6)},
    {'n', Sg(kThird, kGroup6)},
    {'i', Pl(kFirst, kGroup6)},
    {'r', Pl(kSecond, kGroup6)},
    {Oem("í"), Pl(kThird, kGroup6)},
    {Oem("ý"), Sg(kThird, kGroup5 | kGroup1)},
    {Oem("Û"), Sg(kFirst | kSecond, kGroup5 | kGroup1)},
    {Oem("®"), Sg(kFirst | kSecond, kGroup5)},
    {Oem("Ý"), Sg(kFirst | kSecond, kGroup1)},
    {Oem("õ"), Sg(kFirst | kSecond, kGroup6)},
    {Oem("þ"), Sg(kFirst | kThird, kGroup6)},
    {Oem("ó"), Sg(kSecond, kGroup6 | kGroup1)},
    {Oem("¡"), Sg(kFirst | kThird, kGroup6 | kGroup1)},
    {Oem("ñ"), Pl(kFirst, kGroup6 | kGroup3)},
    {Oem("ú"), Pl(kSecond, kGroup6 | kGroup3)},
    {Oem("½"), Pl(kThird, kGroup6 | kGroup1)},
};
static_assert(std::size(kVerbFormTable) == 45);

// The characters searched in the first part of a variant: gender-bound and number-bound
// English translations. 0x7F is the delete character, which has no printable form.
constexpr char kGenderSenseMarkers[] = {'\x7f', ')', 0};
constexpr char kNumberSenseMarkers[] = "{)";

struct SingularRow {
    unsigned char from;
    unsigned char to;
};
constexpr SingularRow kNeutralNumber[] = {{'a', '7'}, {'b', 'f'}, {'m', 'z'}, {'w', 'z'}};
constexpr SingularRow kSingularOf[] = {{'7', 'a'}, {'c', 'a'}, {'d', 'b'},
                                       {'f', 'b'}, {'n', 'm'}, {'z', 'm'}};

bool In(std::string_view set, unsigned char c) {
    return c != 0 && set.find(static_cast<char>(c)) != std::string_view::npos;
}

// The codes of the Term at the position; a position without a Term reads as codes of no
// class (no reading, no letters), and writes to it go nowhere.
const std::array<unsigned char, feframework::kCodeAreaSize> kNoCodes{};

Term *TermOf(TranslationContext &context, std::int16_t position) {
    return context.lexColl == nullptr ? nullptr : context.lexColl->TermAt(position);
}

// The reading view of one Term.
class Word {
public:
    Word(TranslationContext &context, std::int16_t position)
        : term_(TermOf(context, position)),
          codes_(term_ == nullptr ? nullptr
                                  : reinterpret_cast<unsigned char *>(term_->codes.data())) {}

    bool Exists() const { return codes_ != nullptr; }
    Term *GetTerm() const { return term_; }
    const unsigned char *Codes() const { return codes_ != nullptr ? codes_ : kNoCodes.data(); }
    unsigned char Code(int k) const { return Codes()[k]; }
    void SetCode(int k, unsigned char c) const {
        if (codes_ != nullptr && k >= 1 && k <= 29)
            codes_[k] = c;
    }
    bool Has(Reading reading) const { return CodeHasReading(Codes(), reading) != 0; }
    unsigned char Feature(Reading reading, std::int16_t j) const {
        return CodeReadingFeature(Codes(), reading, j);
    }
    std::int16_t Offset(Reading reading, std::int16_t j) const {
        return CodeReadingOffset(Codes(), reading, j);
    }
    // A single reading: the homonyms of the word are resolved.
    bool IsResolved() const {
        const unsigned char c0 = Code(0);
        const unsigned char c1 = Code(1);
        return c1 == '0' || c1 == '*' || c1 == '-' ||
               ((c1 == 'g' || c1 == 'y') && (c0 == kClassEF || c0 == kClassEE));
    }

private:
    Term *term_;
    unsigned char *codes_;
};

struct Sets {
    std::int16_t gender = 0;
    std::int16_t number = 0;
    std::int16_t person = 0;
};

// For each character, a bit for each of the four rows that lists it (bit i: row i), so that
// the rows holding a letter are one load.
template <std::size_t N>
constexpr std::array<std::uint8_t, 256> BuildRowMasks(const std::string_view (&rows)[N]) {
    std::array<std::uint8_t, 256> masks{};
    for (std::size_t i = 0; i < N; ++i)
        for (const char c : rows[i])
            masks[static_cast<unsigned char>(c)] |= static_cast<std::uint8_t>(1u << i);
    return masks;
}
constexpr std::string_view kGenderNumberRowLetters[] = {
    kGenderNumberRows[0].letters, kGenderNumberRows[1].letters, kGenderNumberRows[2].letters,
    kGenderNumberRows[3].letters};
constexpr std::array<std::uint8_t, 256> kRowMasks = BuildRowMasks(kGenderNumberRowLetters);
constexpr std::array<std::uint8_t, 256> kPronounRowMasks = BuildRowMasks(kPronounGenderNumberRows);
static_assert(kRowMasks[0] == 0 && kPronounRowMasks[0] == 0);

// The number and gender sets of each combination of the four rows (bit i: row i).
struct RowSets {
    std::int16_t number = 0;
    std::int16_t gender = 0;
};
constexpr std::array<RowSets, 16> BuildRowSets() {
    std::array<RowSets, 16> sets{};
    for (std::size_t holding = 0; holding < sets.size(); ++holding)
        for (std::size_t i = 0; i < 4; ++i)
            if ((holding & (1u << i)) != 0) {
                sets[holding].number =
                    static_cast<std::int16_t>(sets[holding].number | kGenderNumberRows[i].number);
                sets[holding].gender =
                    static_cast<std::int16_t>(sets[holding].gender | kGenderNumberRows[i].gender);
            }
    return sets;
}
constexpr std::array<RowSets, 16> kRowSets = BuildRowSets();
static_assert(std::size(kGenderNumberRows) == 4);

// The gender/number rows (bit i: row i) that hold the Term read as the letter.
std::uint8_t RowsHolding(const Word &word, unsigned char letter) {
    switch (letter) {
    case 'n':
        return kRowMasks[word.Feature(Reading::N, 0)];
    case 'a': {
        const unsigned char f0 = word.Feature(Reading::A, 0);
        // An adjective whose first feature is no gender/number letter has it second.
        if (In(kGenderNumberLetters, f0))
            return kRowMasks[f0];
        return static_cast<std::uint8_t>(kRowMasks[f0] | kRowMasks[word.Feature(Reading::A, 1)]);
    }
    case 'm':
        return kPronounRowMasks[word.Feature(Reading::M, 0)];
    case 's':
    case 'e':
    case 't':
        return kRowMasks[word.Feature(static_cast<Reading>(letter), 0)];
    default:
        return static_cast<std::uint8_t>(kRowMasks[word.Code(4)] | kRowMasks[word.Code(3)]);
    }
}

// The gender, number and person sets of the Term read as the letter.
Sets GenderNumberOf(const Word &word, unsigned char letter) {
    Sets sets;
    const std::uint8_t holding = RowsHolding(word, letter);
    if (letter != 'h' || holding == 0xF) {
        // Every row tried in turn: the sets of the rows that hold the letter.
        sets.number = kRowSets[holding & 0xF].number;
        sets.gender = kRowSets[holding & 0xF].gender;
    } else {
        for (int i = 0; i < 4; ++i) {
            if ((holding & (1u << i)) != 0) {
                sets.number |= kGenderNumberRows[i].number;
                sets.gender |= kGenderNumberRows[i].gender;
                continue;
            }
            if (word.Has(Reading::H)) {
                // A numeral: "0" "1" is one, anything else more than one.
                const bool one =
                    word.Feature(Reading::H, 0) == '0' && word.Feature(Reading::H, 1) == '1';
                sets.number = one ? 1 : 2;
                sets.gender = 3;
                break;
            }
        }
    }
    if (letter == 'e' && sets.number == 0 && sets.gender == 0) {
        const unsigned char f1 = word.Feature(Reading::E, 1);
        for (const GenderNumberRow &row : kGenderNumberRows) {
            if (In(row.letters, f1)) {
                sets.number |= row.number;
                sets.gender |= row.gender;
            }
        }
    }
    sets.person = 7;
    if (letter == 'm' && word.Has(Reading::M)) {
        sets.person = 0;
        const unsigned char f0 = word.Feature(Reading::M, 0);
        for (const PersonRow &row : kPersonRows)
            if (In(row.letters, f0))
                sets.person |= row.person;
    }
    return sets;
}

// The number and gender a determiner states by its class pair; false when it states none.
bool DeterminerSets(const Word &word, Sets &sets) {
    const unsigned char c1 = word.Code(1);
    const unsigned char c4 = word.Code(4);
    if ((c4 == 'd' && c1 == 'c') || (c4 == 'a' && c1 == 'o') || c1 == '1') {
        sets.number = 1;
        sets.gender = 1;
        return true;
    }
    if ((c4 == 'a' && c1 == 'b') || c1 == '2') {
        sets.number = 2;
        sets.gender = 3;
        return true;
    }
    return false;
}

void OrPersonRows(const PersonRow &row, Sets &sets) {
    sets.person |= row.person;
    sets.number |= row.number;
}

// Person and number of a verb form by its v feature 0 or its code[2].
void VerbSets(const Word &word, Sets &sets) {
    const unsigned char f0 = word.Feature(Reading::V, 0);
    const unsigned char c2 = word.Code(2);
    for (const PersonRow &row : kVerbPersonRows)
        if (In(row.letters, f0) || In(row.letters, c2))
            OrPersonRows(row, sets);
}

void PronounSets(const Word &word, Sets &sets) {
    const unsigned char f0 = word.Feature(Reading::M, 0);
    for (const PersonRow &row : kPersonRows)
        if (In(row.letters, f0))
            OrPersonRows(row, sets);
}

std::int16_t NounNumber(unsigned char c) {
    return static_cast<std::int16_t>((In(kNounSingular, c) ? 1 : 0) | (In(kNounPlural, c) ? 2 : 0));
}

// The verb's sets against a subject; when the subject has an a reading, a verb feature 0
// among the accepted characters fits every person and number.
std::int16_t AgreesWithVerb(const Word &subject, const Sets &subjectSets, const Word &verb,
                            std::string_view acceptedWithA) {
    Sets verbSets;
    const unsigned char f0 = verb.Feature(Reading::V, 0);
    const bool any = subject.Has(Reading::A) && In(acceptedWithA, f0);
    for (const PersonRow &row : kVerbPersonRows)
        if (any || In(row.letters, f0) || In(row.letters, verb.Code(2)))
            OrPersonRows(row, verbSets);
    return (subjectSets.number & verbSets.number) != 0 &&
                   (subjectSets.person & verbSets.person) != 0
               ? 1
               : 0;
}

// The number and gender SelectVariantsByGenderNumber reads from a Term's codes.
Sets CodeGenderNumber(const Word &word) {
    Sets sets;
    const bool pronoun = word.Code(0) == 'm';
    const bool e = word.Has(Reading::E);
    const auto holding =
        static_cast<std::uint8_t>((pronoun ? kPronounRowMasks[word.Code(3)] : 0) |
                                  kRowMasks[word.Code(3)] | (e ? kRowMasks[word.Code(4)] : 0));
    sets.number = kRowSets[holding & 0xF].number;
    sets.gender = kRowSets[holding & 0xF].gender;
    return sets;
}

// The person (0 first, 1 second, 2 third) of a pronoun's code[3]: the last row that holds
// it; -1 for none.
int PronounPerson(const Word &word) {
    if (word.Code(0) != 'm')
        return -1;
    int person = -1;
    for (int p = 0; p < 3; ++p)
        if (In(kPronounPersonRows[p], word.Code(3)))
            person = p;
    return person;
}

// The leading characters the strip that ends every sense filter removes, as a table.
constexpr std::array<bool, 256> BuildLeadingMarkers() {
    std::array<bool, 256> table{};
    for (const char *m = feframework::kMarkerSet; *m != '\0'; ++m)
        table[static_cast<unsigned char>(*m)] = true;
    return table;
}
constexpr std::array<bool, 256> kLeadingMarkers = BuildLeadingMarkers();

// Whether the sense filters below would leave the Term as it is: no part of it holds a gender
// or number marker, and a single sense begins with no marker for the strip to remove. One pass
// over the parts instead of a keep or drop for each filter.
// The gender and number sense markers the filters keep or drop by, and the text's end, as a
// table: the scan of a part's text stops at either with one test a character.
constexpr std::array<std::uint8_t, 256> BuildSenseMarkerStops() {
    std::array<std::uint8_t, 256> table{};
    table[0] = 1;
    table[0x7f] = 2;
    table[static_cast<unsigned char>(')')] = 2;
    table[static_cast<unsigned char>('{')] = 2;
    return table;
}
constexpr std::array<std::uint8_t, 256> kSenseMarkerStops = BuildSenseMarkerStops();

bool FiltersLeaveAsIs(const Word &word) {
    const Term *term = word.GetTerm();
    if (term == nullptr)
        return true;
    for (std::int16_t i = 0; i < term->Count(); ++i) {
        const feframework::TranslationVariant &variant = *term->Variant(i);
        for (std::int16_t j = 0; j < variant.Count(); ++j) {
            const auto *t = reinterpret_cast<const unsigned char *>(variant.Part(j)->text);
            while (kSenseMarkerStops[*t] == 0)
                ++t;
            if (kSenseMarkerStops[*t] == 2)
                return false;
        }
    }
    const feframework::VariantPart *first = term->GetVariantPart(0, 0);
    return term->Count() != 1 || first == nullptr ||
           !kLeadingMarkers[static_cast<unsigned char>(first->text[0])];
}

void FilterByGender(const Word &word, std::int16_t gender) {
    if (word.GetTerm() == nullptr || !word.IsResolved() || word.Feature(Reading::S, 1) == 's' ||
        word.Feature(Reading::A, 3) == '5' || word.Feature(Reading::N, 3) == '5')
        return;
    if (gender == 1)
        word.GetTerm()->DropVariantsWithMarker(kGenderSenseMarkers);
    else
        word.GetTerm()->KeepVariantsWithMarker(kGenderSenseMarkers);
}

void FilterByNumber(const Word &word, std::int16_t number, bool isPartner) {
    if (word.GetTerm() == nullptr || !word.IsResolved() || word.Feature(Reading::S, 1) == 's')
        return;
    if (number == 1)
        word.GetTerm()->DropVariantsWithMarker(kNumberSenseMarkers);
    else if (!isPartner || !word.Has(Reading::E))
        word.GetTerm()->KeepVariantsWithMarker(kNumberSenseMarkers);
}

// Writes the common gender/number letter into the Term's codes.
void WriteGenderNumber(const Word &word, int person, std::int16_t number, std::int16_t gender,
                       bool keepDeterminer) {
    const unsigned char letter =
        static_cast<unsigned char>(kGenderNumberLetterMatrix[number - 1][gender - 1]);
    if (word.Code(0) == 'm' && person >= 0)
        word.SetCode(
            3, static_cast<unsigned char>(kPronounLetterMatrix[person][number - 1][gender - 1]));
    else if (word.Has(Reading::E) && word.Code(4) != '0')
        word.SetCode(4, letter);
    else if (!keepDeterminer || word.Code(0) != 'p')
        word.SetCode(3, letter);
}

// The character the number rewrites read for the letter, and where it is written back (0
// when the letter names no reading whose letter may be rewritten).
struct LetterPlace {
    unsigned char c;
    std::int16_t at;
};

LetterPlace PlaceOf(const Word &word, unsigned char letter, bool pairDN) {
    switch (letter) {
    case 'a':
    case 'e':
    case 's':
    case 't': {
        const auto reading = static_cast<Reading>(letter);
        return {word.Feature(reading, 0), word.Offset(reading, 0)};
    }
    case 'n':
        // A d+n word keeps its noun letter at code[3], where it is read and written.
        if (pairDN && word.Code(0) == 'd' && word.Code(1) == 'n')
            return {word.Code(3), 3};
        return {word.Feature(Reading::N, 0), word.Offset(Reading::N, 0)};
    default:
        return {word.Code(3), 0};
    }
}

template <std::size_t N>
void RewriteLetter(const Word &word, unsigned char letter, bool pairDN,
                   const SingularRow (&rows)[N]) {
    const LetterPlace place = PlaceOf(word, letter, pairDN);
    if (place.at == 0)
        return;
    for (const SingularRow &row : rows) {
        if (row.from == place.c) {
            word.SetCode(place.at, row.to);
            return;
        }
    }
}

std::uint16_t VerbFormFlags(unsigned char code) {
    std::uint16_t flags = 0;
    for (const VerbFormRow &row : kVerbFormTable)
        if (code != 0 && row.code == code)
            flags = static_cast<std::uint16_t>(flags | row.flags);
    return flags;
}

} // namespace

std::int16_t CheckAgreement(TranslationContext &context, std::int16_t first, std::int16_t second,
                            std::int16_t position2, unsigned char letter2, std::int16_t mode) {
    const Word word2(context, position2);
    Sets sets1;
    if (second >= 1 && second <= 3) {
        sets1.gender = first;
        sets1.number = second;
        sets1.person = 7;
    } else {
        const Word word1(context, first);
        const auto letter1 = static_cast<unsigned char>(second);
        if (word1.Code(0) == 'p') {
            sets1.person = 7;
            if (!DeterminerSets(word1, sets1)) {
                sets1.number = 3;
                sets1.gender = 3;
                // A determiner of either number before a verb reading agrees with no noun
                // unless its p feature 1 is 'c'.
                if (letter2 == 'n' && word2.Has(Reading::V) && word1.Feature(Reading::P, 1) != 'c')
                    return 0;
            }
        } else {
            sets1 = GenderNumberOf(word1, letter1);
        }
    }
    const Sets sets2 = GenderNumberOf(word2, letter2);
    if (mode == 1)
        return static_cast<std::int16_t>(sets1.gender & sets2.gender);
    if (mode == 2)
        return static_cast<std::int16_t>(sets1.number & sets2.number);
    return (sets1.number & sets2.number) != 0 && (sets1.gender & sets2.gender) != 0 &&
                   (sets1.person & sets2.person) != 0
               ? 1
               : 0;
}

void SelectVariantsByGenderNumber(TranslationContext &context, std::int16_t position,
                                  std::int16_t partnerOrGender, std::int16_t numberBits) {
    const Word word(context, position);
    if (!word.Exists())
        return;
    const bool withPartner = numberBits == 0;
    const Word partner(context, withPartner ? partnerOrGender : std::int16_t{0});

    Sets own;
    if (word.Code(0) != 'p' || !DeterminerSets(word, own))
        own = CodeGenderNumber(word);

    int person = PronounPerson(word);
    if (person < 0 && withPartner)
        person = PronounPerson(partner);

    Sets other;
    if (withPartner) {
        other = CodeGenderNumber(partner);
    } else {
        other.gender = partnerOrGender;
        other.number = numberBits;
    }
    const auto number = static_cast<std::int16_t>(own.number & other.number & 3);
    const auto gender = static_cast<std::int16_t>(own.gender & other.gender & 3);
    if (number == 0 || gender == 0)
        return;

    // A Term the filters would leave as it is is not filtered; the partner may be the word
    // itself, and then both answers are the same.
    const bool filterWord = !FiltersLeaveAsIs(word);
    const bool filterPartner = withPartner && !FiltersLeaveAsIs(partner);
    if (gender == 1 || gender == 2) {
        if (filterWord)
            FilterByGender(word, gender);
        if (filterPartner)
            FilterByGender(partner, gender);
    }
    if (number == 1 || number == 2) {
        if (filterWord)
            FilterByNumber(word, number, false);
        if (filterPartner)
            FilterByNumber(partner, number, true);
    }
    WriteGenderNumber(word, person, number, gender, true);
    if (withPartner)
        WriteGenderNumber(partner, person, number, gender, false);
}

std::int16_t GetGenderNumberBits(TranslationContext &context, std::int16_t &gender,
                                 std::int16_t &number, std::int16_t position) {
    const Word word(context, position);
    std::int16_t n = 0;
    std::int16_t g = 0;
    constexpr Reading kReadings[] = {Reading::N, Reading::A, Reading::S, Reading::E, Reading::T};
    for (int i = 0; i < 4; ++i) {
        bool holds =
            word.Has(Reading::M) && In(kPronounGenderNumberRows[i], word.Feature(Reading::M, 0));
        for (Reading reading : kReadings)
            holds = holds || (word.Has(reading) &&
                              In(kGenderNumberRows[i].letters, word.Feature(reading, 0)));
        if (holds) {
            n |= kGenderNumberRows[i].number;
            g |= kGenderNumberRows[i].gender;
        } else if (word.Has(Reading::H)) {
            g = 3;
            const unsigned char h0 = word.Feature(Reading::H, 0);
            const unsigned char h1 = word.Feature(Reading::H, 1);
            n = h0 == 'r' ? 3 : (h1 == '1' && h0 == '0') ? 1 : 2;
        }
    }
    const auto narrowedNumber = static_cast<std::int16_t>(number & n);
    const auto narrowedGender = static_cast<std::int16_t>(gender & g);
    if (narrowedNumber == 0 || narrowedGender == 0)
        return 0;
    number = narrowedNumber;
    gender = narrowedGender;
    return 1;
}

std::int16_t GetPersonNumberBits(TranslationContext &context, std::int16_t position,
                                 unsigned char letter, std::int16_t verbPosition) {
    const Word word(context, position);
    Sets sets;
    if (letter == 'm' && word.Has(Reading::M)) {
        PronounSets(word, sets);
    } else if (letter == 'n' && word.Has(Reading::N)) {
        sets.number = NounNumber(word.Feature(Reading::N, 0));
        sets.person = 4;
    } else if ((letter == 'a' || letter == 'e') && (word.Has(Reading::A) || word.Has(Reading::E))) {
        sets.number = NounNumber(word.Feature(Reading::A, 0));
        sets.person = 7;
    } else if (letter == 'v' && word.Has(Reading::V)) {
        VerbSets(word, sets);
    }
    return AgreesWithVerb(word, sets, Word(context, verbPosition), "0");
}

std::int16_t CheckSubjectVerbAgreement(TranslationContext &context, std::int16_t subject,
                                       std::int16_t verb) {
    const Word word(context, subject);
    Sets sets;
    if (word.Has(Reading::M)) {
        PronounSets(word, sets);
    } else if (word.Has(Reading::N)) {
        sets.number = NounNumber(word.Feature(Reading::N, 0));
        sets.person = 4;
    } else if (word.Has(Reading::T)) {
        sets.number = NounNumber(word.Feature(Reading::T, 0));
        sets.person = 4;
    } else if (word.Has(Reading::A) || word.Has(Reading::E)) {
        sets.number = NounNumber(word.Feature(Reading::A, 0));
        sets.person = 7;
    } else if (word.Has(Reading::V)) {
        VerbSets(word, sets);
    }
    return AgreesWithVerb(word, sets, Word(context, verb), "01");
}

void SetCodeNumber(TranslationContext &context, std::int16_t position, std::int16_t number) {
    const Word word(context, position);
    std::int16_t gender = 0;
    for (const GenderNumberRow &row : kGenderNumberRows)
        if (In(row.letters, word.Code(3)))
            gender |= row.gender;
    // A code[3] that states no gender leaves nothing to keep: the code stays as it is.
    if (gender == 0 || number < 1 || number > 3)
        return;
    word.SetCode(3, static_cast<unsigned char>(kGenderNumberLetterMatrix[number - 1][gender - 1]));
}

namespace {

std::int16_t CanBeNumber(TranslationContext &context, std::int16_t position, unsigned char letter,
                         std::int16_t number, std::span<const Reading> readings) {
    if (letter != 0)
        return CheckAgreement(context, 3, number, position, letter, 0);
    const Word word(context, position);
    for (Reading reading : readings)
        if (word.Has(reading) && CheckAgreement(context, 3, number, position,
                                                static_cast<unsigned char>(reading), 0) != 0)
            return 1;
    return 0;
}

} // namespace

std::int16_t CanBePlural(TranslationContext &context, std::int16_t position, unsigned char letter) {
    static constexpr Reading kReadings[] = {Reading::N, Reading::A, Reading::E, Reading::T,
                                            Reading::M};
    return CanBeNumber(context, position, letter, 2, kReadings);
}

std::int16_t CanBeSingular(TranslationContext &context, std::int16_t position,
                           unsigned char letter) {
    static constexpr Reading kReadings[] = {Reading::N, Reading::A, Reading::T, Reading::M};
    return CanBeNumber(context, position, letter, 1, kReadings);
}

void NeutralizeNumber(TranslationContext &context, std::int16_t position, unsigned char letter) {
    RewriteLetter(Word(context, position), letter, true, kNeutralNumber);
}

void MakeCodeSingular(TranslationContext &context, std::int16_t position, unsigned char letter) {
    RewriteLetter(Word(context, position), letter, false, kSingularOf);
}

std::int16_t AreVerbFormsCompatible(TranslationContext &context, std::int16_t position1,
                                    std::int16_t position2) {
    const unsigned char f1 = Word(context, position1).Feature(Reading::V, 0);
    const unsigned char f2 = Word(context, position2).Feature(Reading::V, 0);
    for (int k : kVerbRowOrder)
        if (In(kVerbPersonRows[k].letters, f1) && In(kVerbPersonRows[k].letters, f2))
            return 1;
    return 0;
}

void UnifyVerbFormCodes(TranslationContext &context, std::int16_t position1,
                        std::int16_t position2) {
    const Word word1(context, position1);
    const Word word2(context, position2);
    const auto common = static_cast<std::uint16_t>(VerbFormFlags(word1.Feature(Reading::V, 0)) &
                                                   VerbFormFlags(word2.Feature(Reading::V, 0)));
    for (const VerbFormRow &row : kVerbFormTable) {
        if (row.flags == common) {
            word1.SetCode(3, row.code);
            word2.SetCode(3, row.code);
            return;
        }
    }
}

std::int16_t SameVerbFormGroup(TranslationContext &context, std::int16_t position1,
                               std::int16_t position2, std::int16_t /*flag*/) {
    constexpr std::uint16_t kTenses = kGroup1 | kGroup2 | kGroup3 | kGroup4 | kGroup5 | kGroup6;
    const std::uint16_t first = VerbFormFlags(Word(context, position1).Feature(Reading::V, 0));
    const std::uint16_t second = VerbFormFlags(Word(context, position2).Feature(Reading::V, 0));
    return (first & second & kTenses) != 0 ? 1 : 0;
}

} // namespace fexlat
