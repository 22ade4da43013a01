// The agreement checker on small word lists: gender, number and person of pairs of words,
// the rewrites of gender/number and verb form letters, and the variant choice by gender and
// number.
#include "agreement.h"

#include "lexical_fixture.h"
#include "readings.h"
#include "terms.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

namespace agreement_test {

// Codes of a word: the class letters first, the given characters from position 3 on, blanks
// up to 30.
std::string Codes(const std::string &classes, const std::string &from3 = "") {
    // The two resizes fix the layout: classes are padded or cut to three characters so that from3
    // begins at code[3], and the whole to 30. Codes("xp", "a      c") therefore puts 'a' at
    // code[3] and 'c' at code[10], where the adjective tests read it.
    std::string codes = classes;
    codes.resize(3, ' ');
    codes += from3;
    codes.resize(30, ' ');
    return codes;
}

// Builds a word list directly from code strings through one shared lookup record and reads the
// results back by position. Positions count from 1, and a new call of Words() starts numbering at
// 1 again, so a loop over cases can address words 1 and 2 each time.
class Agreement : public LexicalTest {
protected:
    // The word list of the codes given, each with the translation given (default one word).
    void Words(const std::vector<std::string> &codes,
               const std::vector<std::string> &translations = {}) {
        Chunk("");
        std::int16_t p = 1;
        for (std::size_t i = 0; i < codes.size(); ++i) {
            // The same record serves every word, so it is reset before its codes and translation
            // are filled in; otherwise something of the previous word could remain in it.
            ResetLookupRecord(*context, "mot");
            // Copies exactly 30 bytes without a terminator, so each string passed in must be at
            // least that long; Codes() guarantees it.
            std::memcpy(context->lookup.lookupRecord.Codes, codes[i].data(), 30);
            // A '#' closes each sense, so "cat#dog#" makes a term of two variants. A word without
            // an entry of its own gets one unmarked sense.
            const std::string text = i < translations.size() ? translations[i] : "word#";
            std::strcpy(context->lookup.lookupRecord.Translation, text.c_str());
            ASSERT_EQ(AddTermFromLookup(*context, context->lookup.lookupRecord, p++), 1);
        }
    }
    // Returned unsigned because some code letters lie above the ASCII range and would compare as
    // negative values through a signed char.
    unsigned char Code(std::int16_t p, int k) const {
        return static_cast<unsigned char>(Item(p).codes[static_cast<std::size_t>(k)]);
    }
    // Joins the first part of each variant with a closing '#', which gives the same shape as the
    // input of Words(), so the surviving senses can be compared as one string. Later parts of a
    // variant do not show up here.
    std::string Translations(std::int16_t p) const {
        std::string out;
        const feframework::Term &term = Item(p);
        for (std::int16_t i = 0; i < term.Count(); ++i)
            out += std::string(term.Variant(i)->Part(0)->text) + "#";
        return out;
    }
};

// The letters name the reading through which each word is examined. In mode 0 the expected value
// is yes or no; in modes 1 and 2 it is a bit set, 1 for masculine or singular and 2 for feminine
// or plural.
struct PairCase {
    const char *what;
    std::string first;
    char letter1;
    std::string second;
    char letter2;
    std::int16_t mode;
    std::int16_t expected;
};

TEST_F(Agreement, PairsOfWords) {
    const std::string det = Codes("d0", "n"); // plural of either gender, read from code[3]
    // The text after the class letters starts at code[3], so "xb" is feature 0 'x' and feature 1
    // 'b', and the numeral "02" has its '2' at code[4]. In the two p3 rows the 14 blanks move the
    // 'a' to code[17]; the rows differ just in the p word's code[4], 'x' or 'c', and that alone
    // turns the result from 0 to 1.
    const PairCase cases[] = {
        {"plural determiner, masculine plural noun", det, 'd', Codes("n0", "c"), 'n', 0, 1},
        {"plural determiner, feminine plural noun", det, 'd', Codes("n0", "d"), 'n', 0, 1},
        {"plural determiner, singular noun", det, 'd', Codes("n0", "a"), 'n', 0, 0},
        {"mode 1: the common gender bits", det, 'd', Codes("n0", "c"), 'n', 1, 1},
        {"mode 2: the common number bits", det, 'd', Codes("n0", "c"), 'n', 2, 2},
        {"adjective through its feature 1", Codes("a0", "xb"), 'a', Codes("n0", "b"), 'n', 0, 1},
        {"adjective feature 1, other gender", Codes("a0", "xb"), 'a', Codes("n0", "a"), 'n', 0, 0},
        {"adjective feature 0 a letter: feature 1 unread", Codes("a0", "ab"), 'a', Codes("n0", "b"),
         'n', 0, 0},
        {"numeral 0 1 with a singular noun", Codes("n0", "a"), 'n', Codes("h0", "01"), 'h', 0, 1},
        {"numeral 0 1 with a plural noun", Codes("n0", "c"), 'n', Codes("h0", "01"), 'h', 0, 0},
        {"numeral 0 2 with a plural noun", Codes("n0", "c"), 'n', Codes("h0", "02"), 'h', 0, 1},
        {"numeral 0 2 with a singular noun", Codes("n0", "b"), 'n', Codes("h0", "02"), 'h', 0, 0},
        {"determiner p1, masculine singular", Codes("p1"), 'p', Codes("n0", "a"), 'n', 0, 1},
        {"determiner p1, feminine singular", Codes("p1"), 'p', Codes("n0", "b"), 'n', 0, 0},
        {"determiner p2, masculine plural", Codes("p2"), 'p', Codes("n0", "c"), 'n', 0, 1},
        {"determiner p2, feminine plural", Codes("p2"), 'p', Codes("n0", "d"), 'n', 0, 1},
        {"determiner p2, singular", Codes("p2"), 'p', Codes("n0", "a"), 'n', 0, 0},
        {"determiner of either number before a verb reading", Codes("p3", "xx"), 'p',
         Codes("xv", std::string(14, ' ') + "a"), 'n', 1, 0},
        {"the same with p feature 1 'c'", Codes("p3", "xc"), 'p',
         Codes("xv", std::string(14, ' ') + "a"), 'n', 1, 1},
        {"pronouns of one number and gender, other persons", Codes("m0", "a"), 'm',
         Codes("m0", "c"), 'm', 0, 0},
        {"pronouns of one person", Codes("m0", "a"), 'm', Codes("m0", "p"), 'm', 0, 1},
        {"a reading the word lacks", Codes("n0", "a"), 's', Codes("n0", "a"), 'n', 0, 0},
    };
    for (const PairCase &c : cases) {
        Words({c.first, c.second});
        EXPECT_EQ(CheckAgreement(*context, 1, static_cast<unsigned char>(c.letter1), 2,
                                 static_cast<unsigned char>(c.letter2), c.mode),
                  c.expected)
            << c.what;
    }
}

TEST_F(Agreement, AnEReadingIsReadThroughItsSecondFeatureWhenTheFirstStatesNothing) {
    Words({Codes("n0", "c"), Codes("e0", "0c")});
    // Makes sure the word really has the e reading, so that a failure below concerns the agreement
    // and not the set-up.
    ASSERT_EQ(HasReadingE(*context, 2), 1);
    EXPECT_EQ(CheckAgreement(*context, 1, 'n', 2, 'e', 0), 1);
    // This call passes a gender set and a number set in place of a first word: 3 is either gender,
    // 1 is singular. The e word is plural by its 'c', so no number is shared.
    EXPECT_EQ(CheckAgreement(*context, 3, 1, 2, 'e', 0), 0) << "given as singular sets";
}

TEST_F(Agreement, APositionWithoutAWordAgreesWithNothingAndIsNotWritten) {
    Words({Codes("n0", "a")});
    // The list holds one word, so position 7 is past its end. The missing word is tried on either
    // side, since both arguments need the check.
    EXPECT_EQ(CheckAgreement(*context, 1, 'n', 7, 'n', 0), 0);
    EXPECT_EQ(CheckAgreement(*context, 7, 'n', 1, 'n', 0), 0);
    EXPECT_EQ(CanBePlural(*context, 7, 0), 0);
    EXPECT_EQ(CheckSubjectVerbAgreement(*context, 1, 7), 0);
    SetCodeNumber(*context, 7, 2);
    NeutralizeNumber(*context, 7, 'n');
    UnifyVerbFormCodes(*context, 1, 7);
    SelectVariantsByGenderNumber(*context, 7, 1, 0);
    SelectVariantsByGenderNumber(*context, 1, 7, 0);
    // The calls above that write codes all ran with a missing word, and in two of them word 1 was
    // the present partner. Its letter must be untouched even then.
    EXPECT_EQ(Code(1, 3), 'a');
}

TEST_F(Agreement, CanBeSingularLooksPastTheEReadingAndCanBePluralDoesNot) {
    // A word whose only reading is e, plural; and one that is singular.
    Words({Codes("e0", "0c"), Codes("e0", "0a")});
    EXPECT_EQ(CanBePlural(*context, 1, 0), 1);
    EXPECT_EQ(CanBeSingular(*context, 2, 0), 0) << "the e reading is not asked";
    EXPECT_EQ(CanBeSingular(*context, 2, 'e'), 1) << "unless named";
    EXPECT_EQ(CanBePlural(*context, 2, 'e'), 0);
}

TEST_F(Agreement, CanBePluralTriesEachReadingOfTheWord) {
    // A noun-and-adjective word: singular noun, plural adjective.
    Words({Codes("xp", "a      c")});
    // The 'c' stands at code[10], seven places behind the noun's letter. This confirms that it is
    // found as the adjective's feature before the plural checks rely on it.
    ASSERT_EQ(ReadingFeatureA(*context, 1, 0), 'c');
    // Letter 0 leaves the reading open, so the plural adjective is enough here and the singular
    // noun is enough for CanBeSingular. Naming one reading restricts the answer to that reading.
    EXPECT_EQ(CanBePlural(*context, 1, 0), 1);
    EXPECT_EQ(CanBePlural(*context, 1, 'n'), 0);
    EXPECT_EQ(CanBeSingular(*context, 1, 0), 1);
    EXPECT_EQ(CanBeSingular(*context, 1, 'a'), 0);
}

struct NumberCase {
    unsigned char before;
    std::int16_t number;
    unsigned char after;
};

TEST_F(Agreement, SetCodeNumberKeepsTheGender) {
    // The letters pair a gender with a number: a and b are masculine and feminine singular, c and
    // d the plurals, 7 and f the same genders in either number, m and n either gender in singular
    // and plural. So 'd' with number 3 keeps feminine and becomes 'f'. Numbers outside 1 to 3
    // write nothing.
    const NumberCase cases[] = {
        {'a', 2, 'c'},
        {'b', 2, 'd'},
        {'c', 1, 'a'},
        {'d', 3, 'f'},
        {'z', 1, 'm'},
        {'l', 2, 'n'},
        {'7', 3, '7'},
        {'w', 2, 'n'},
        // No gender/number letter at code[3]: nothing to keep, the code stays.
        {'x', 2, 'x'},
        {' ', 1, ' '},
        {'0', 3, '0'},
        // No number set.
        {'a', 0, 'a'},
        {'a', 4, 'a'},
        {'a', -1, 'a'},
    };
    for (const NumberCase &c : cases) {
        Words({Codes("n0", std::string(1, static_cast<char>(c.before)))});
        SetCodeNumber(*context, 1, c.number);
        EXPECT_EQ(Code(1, 3), c.after) << c.before << " to number " << c.number;
    }
}

// The field at is the code position to inspect, 3 for the first block and 10 for the adjective of
// an x+p word. It need not be the position being rewritten: one row looks at 3 to show that the
// noun is left alone.
struct RewriteCase {
    const char *what;
    std::string codes;
    char letter;
    bool singular; // MakeCodeSingular, else NeutralizeNumber
    int at;
    char after;
};

TEST_F(Agreement, NumberRewritesOfOneLetter) {
    // NeutralizeNumber widens singular letters only, so 'a' becomes '7' while the plural 'c'
    // stays. MakeCodeSingular narrows plural and either-number letters and keeps the gender: 'd'
    // and 'f' both give 'b', 'n' and 'z' both give 'm'.
    const RewriteCase cases[] = {
        {"noun a to either number", Codes("n0", "a"), 'n', false, 3, '7'},
        {"noun b to either number", Codes("n0", "b"), 'n', false, 3, 'f'},
        {"noun m to any", Codes("n0", "m"), 'n', false, 3, 'z'},
        {"noun w to any", Codes("n0", "w"), 'n', false, 3, 'z'},
        {"a plural letter stays", Codes("n0", "c"), 'n', false, 3, 'c'},
        {"d+n: the noun letter at code[3]", Codes("dn", "b"), 'n', false, 3, 'f'},
        {"adjective of an x word at its block", Codes("xp", "a      b"), 'a', false, 10, 'f'},
        {"the noun of the x word is not touched", Codes("xp", "a      b"), 'a', false, 3, 'a'},
        {"another letter changes nothing", Codes("n0", "a"), 'v', false, 3, 'a'},
        {"a reading the word lacks", Codes("n0", "a"), 's', false, 3, 'a'},
        {"7 to singular", Codes("n0", "7"), 'n', true, 3, 'a'},
        {"c to singular", Codes("n0", "c"), 'n', true, 3, 'a'},
        {"d to singular", Codes("n0", "d"), 'n', true, 3, 'b'},
        {"f to singular", Codes("n0", "f"), 'n', true, 3, 'b'},
        {"n to singular", Codes("n0", "n"), 'n', true, 3, 'm'},
        {"z to singular", Codes("n0", "z"), 'n', true, 3, 'm'},
        {"y stays", Codes("n0", "y"), 'n', true, 3, 'y'},
    };
    for (const RewriteCase &c : cases) {
        Words({c.codes});
        if (c.singular)
            MakeCodeSingular(*context, 1, static_cast<unsigned char>(c.letter));
        else
            NeutralizeNumber(*context, 1, static_cast<unsigned char>(c.letter));
        EXPECT_EQ(Code(1, c.at), static_cast<unsigned char>(c.after)) << c.what;
        // The class letter must survive each rewrite, since the readings of the word are derived
        // from it.
        EXPECT_EQ(Code(1, 0), static_cast<unsigned char>(c.codes[0])) << c.what;
    }
}

TEST_F(Agreement, GenderNumberBitsNarrowOverAGroup) {
    Words({Codes("p2"), Codes("n0", "c"), Codes("a0", "b"), Codes("h0", "r")});
    // Both sets start with both bits on and are narrowed in place by each word. The 'c' noun
    // leaves gender 1 and number 2; the 'b' adjective would leave 1 & 2 = 0, so the call returns 0
    // and keeps the earlier sets, which the numeral then leaves as they are.
    std::int16_t gender = 3;
    std::int16_t number = 3;
    EXPECT_EQ(GetGenderNumberBits(*context, gender, number, 2), 1);
    EXPECT_EQ(gender, 1);
    EXPECT_EQ(number, 2);
    EXPECT_EQ(GetGenderNumberBits(*context, gender, number, 3), 0) << "feminine singular";
    EXPECT_EQ(gender, 1) << "unchanged";
    EXPECT_EQ(number, 2);
    EXPECT_EQ(GetGenderNumberBits(*context, gender, number, 4), 1) << "a numeral r: any";
    EXPECT_EQ(gender, 1);
    EXPECT_EQ(number, 2);
}

TEST_F(Agreement, SubjectsAndVerbs) {
    const std::string firstSingular = std::string(platform::oem850("´").data());
    struct Case {
        const char *what;
        std::string subject;
        std::string verb;
        std::int16_t subjectVerb;
        char letter;
        std::int16_t personNumber;
    };
    // The two results can differ because CheckSubjectVerbAgreement picks the readings itself while
    // GetPersonNumberBits is given one letter: the t row gives 1 and 0. In the code[2] row the
    // verb keeps its singular 'h' at code[3], and the 'e' put at code[2] is what lets the plural
    // noun agree.
    const Case cases[] = {
        {"je, first singular", Codes("m0", "a"), Codes("v0", firstSingular), 1, 'm', 1},
        {"je, third singular", Codes("m0", "a"), Codes("v0", "h"), 0, 'm', 0},
        {"ils, third plural", Codes("m0", "f"), Codes("v0", "v"), 1, 'm', 1},
        {"plural noun, third plural", Codes("n0", "c"), Codes("v0", "v"), 1, 'n', 1},
        {"plural noun, third singular", Codes("n0", "c"), Codes("v0", "h"), 0, 'n', 0},
        {"plural noun, the code[2] form", Codes("n0", "c"), Codes("v00", "h").replace(2, 1, "e"), 1,
         'n', 1},
        {"t reading, singular", Codes("t0", "a"), Codes("v0", "h"), 1, 't', 0},
        {"adjective, verb feature 0", Codes("a0", "c"), Codes("v0", "0"), 1, 'a', 1},
        {"adjective, verb feature 1", Codes("a0", "c"), Codes("v0", "1"), 1, 'a', 0},
        {"a word of no reading", Codes("q0", "a"), Codes("v0", "h"), 0, 'n', 0},
    };
    for (const Case &c : cases) {
        Words({c.subject, c.verb});
        EXPECT_EQ(CheckSubjectVerbAgreement(*context, 1, 2), c.subjectVerb) << c.what;
        EXPECT_EQ(GetPersonNumberBits(*context, 1, static_cast<unsigned char>(c.letter), 2),
                  c.personNumber)
            << c.what;
    }
}

TEST_F(Agreement, VerbFormCodes) {
    const auto ef = std::string(platform::oem850("´").data()); // first singular, group 1
    const auto ee = std::string(platform::oem850("¯").data()); // first or second singular, 3
    const auto e9 = std::string(platform::oem850("Ú").data()); // first or second singular, 4
    const auto ea = std::string(platform::oem850("Û").data()); // first or second, groups 5, 1
    const auto ac = std::string(platform::oem850("¼").data()); // first singular, group 5
    struct Case {
        const char *what;
        std::string form1;
        std::string form2;
        std::string unified;
        std::int16_t compatible;
    };
    // Compatible does not imply that a rewrite follows: the first pair is compatible, yet both
    // letters stay. Where a common form is found, both words receive the same letter, as EA and EF
    // both become EF.
    const Case cases[] = {
        {"EE and E9: no common row", ee, e9, ee + e9, 1},
        {"EA and EF: first singular group 1", ea, ef, ef + ef, 1},
        {"EA and AC: first singular group 5", ea, ac, ac + ac, 1},
        {"h and v: nothing common", "h", "v", "hv", 0},
        {"i and A4: first plural group 6", "i", std::string(platform::oem850("ñ").data()), "ii", 1},
    };
    for (const Case &c : cases) {
        Words({Codes("v0", c.form1), Codes("v0", c.form2)});
        // Asked before the unification, which may overwrite the very letters being compared.
        EXPECT_EQ(AreVerbFormsCompatible(*context, 1, 2), c.compatible) << c.what;
        UnifyVerbFormCodes(*context, 1, 2);
        EXPECT_EQ(std::string(1, static_cast<char>(Code(1, 3))) +
                      std::string(1, static_cast<char>(Code(2, 3))),
                  c.unified)
            << c.what;
    }
}

TEST_F(Agreement, AMasculineChoiceDropsTheFeminineSensesButNeverAll) {
    // The blank after \x7f ends the hex escape and remains part of the sense, hence the leading
    // blank in expected texts such as " she-cat#". In the second word both senses carry a marker
    // that a masculine choice rejects, so the filter would empty the term if it did not keep one.
    Words({Codes("n0", "l"), Codes("n0", "l")}, {"cat#\x7f she-cat#", ")x#)y#"});
    // With a nonzero last argument the last two are gender and number sets, here masculine and
    // singular. With 0 as the last argument, the one before it is the position of a partner word.
    SelectVariantsByGenderNumber(*context, 1, 1, 1);
    EXPECT_EQ(Translations(1), "cat#");
    EXPECT_EQ(Code(1, 3), 'a') << "masculine singular written";
    SelectVariantsByGenderNumber(*context, 2, 1, 1);
    EXPECT_EQ(Item(2).Count(), 1) << "one variant kept";
}

TEST_F(Agreement, AFeminineChoiceKeepsOnlyTheFeminineSenses) {
    Words({Codes("n0", "l")}, {"cat#\x7f she-cat#"});
    SelectVariantsByGenderNumber(*context, 1, 2, 2);
    EXPECT_EQ(Translations(1), " she-cat#") << "the kept variant loses its marker";
    // The letter 'l' leaves the gender open, so feminine and plural from the arguments combine to
    // 'd'.
    EXPECT_EQ(Code(1, 3), 'd');
}

TEST_F(Agreement, APartnerSharesItsGenderAndNumber) {
    // An adjective of any gender and number before a feminine singular noun; both words are
    // resolved, and the noun's plural-bound sense goes.
    Words({Codes("a0", "z"), Codes("n0", "b")}, {"big#\x7f big-f#", "house#{houses#"});
    // The sets shared by 'z' and 'b' are gender 2 and number 1, which is the letter 'b' for both
    // words. The adjective then keeps its feminine sense, and the noun loses the one marked '{',
    // which needs a plural.
    SelectVariantsByGenderNumber(*context, 1, 2, 0);
    EXPECT_EQ(Code(1, 3), 'b');
    EXPECT_EQ(Code(2, 3), 'b');
    EXPECT_EQ(Translations(1), " big-f#");
    EXPECT_EQ(Translations(2), "house#");
}

TEST_F(Agreement, UnresolvedWordsKeepTheirSenses) {
    Words({Codes("n*", "l"), Codes("xp", "a      b")}, {"cat#\x7f she-cat#", "a#\x7f b#"});
    SelectVariantsByGenderNumber(*context, 2, 1, 1);
    EXPECT_EQ(Translations(2), "a#\x7f b#") << "x+p is not resolved";
    Words({Codes("n0", "l"), Codes("m0", "d")}, {"cat#\x7f she-cat#", "we#"});
    SelectVariantsByGenderNumber(*context, 1, 2, 0);
    EXPECT_EQ(Code(1, 3), 'n') << "a plural partner of either gender";
    // In an m word 'd' stands for a person, while in a noun it means feminine plural. Resolving
    // the pair must therefore leave the pronoun's letter alone, although the noun takes its plural
    // from it.
    EXPECT_EQ(Code(2, 3), 'd') << "the pronoun letter of first person plural";
}

// The senses filters act on markers anywhere in a Term's parts, and end by stripping the
// leading marker of a single sense; words with neither are left as they are.
TEST_F(Agreement, TheSenseFiltersReadEveryPartAndStripALeadingMarker) {
    struct Case {
        const char *what;
        const char *translation;
        std::int16_t gender;
        std::int16_t number;
        const char *kept;
    };
    // Each word is a 'z' noun, so the outcome depends on the arguments and the markers alone. '{'
    // binds a sense to the plural: "cat#{cats#" gives "cat#" for number 1 and "cats#" for number
    // 2, the marker being stripped from the sense that is left.
    const Case cases[] = {
        {"a leading marker of one sense goes", "^cat#", 1, 1, "cat#"},
        {"a leading marker of one sense goes, feminine", "^cat#", 2, 2, "cat#"},
        {"no marker: as it was", "cat#", 1, 1, "cat#"},
        {"two senses without markers: as they were", "cat#dog#", 2, 2, "cat#dog#"},
        {"a marker in the second sense", "cat#\x7f she-cat#", 1, 2, "cat#"},
        {"a number marker in the second sense", "cat#{cats#", 2, 1, "cat#"},
        {"a plural keeps the number-bound sense", "cat#{cats#", 2, 2, "cats#"},
        {"the other gender marker in the second sense", "cat#) she-cat#", 1, 2, "cat#"},
        {"a marker inside the text of a sense", "cat#she\x7f cat#", 1, 2, "cat#"},
    };
    for (const Case &c : cases) {
        Words({Codes("n0", "z")}, {c.translation});
        SelectVariantsByGenderNumber(*context, 1, c.gender, c.number);
        EXPECT_EQ(Translations(1), c.kept) << c.what;
    }
}

// Masculine singular against feminine plural shares neither a gender nor a number bit. The choice
// must then stop before it writes a letter or drops a sense, because an empty set would fit no
// sense at all.
TEST_F(Agreement, NoCommonGenderOrNumberChangesNothing) {
    Words({Codes("n0", "a"), Codes("n0", "d")}, {"cat#\x7f she-cat#", "x#"});
    SelectVariantsByGenderNumber(*context, 1, 2, 0);
    EXPECT_EQ(Code(1, 3), 'a');
    EXPECT_EQ(Code(2, 3), 'd');
    EXPECT_EQ(Item(1).Count(), 2);
}

} // namespace agreement_test
} // namespace
} // namespace fexlat::testing
