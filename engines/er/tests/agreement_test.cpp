// The agreement accessors of the clause transfer on small clauses.
#include "transfer/agreement.h"

#include "clause_builder.h"

#include <gtest/gtest.h>

namespace erxlat::testing {
namespace {

class Agreement : public ClauseChunk {};

TEST_F(Agreement, FindAgreementNounLooksBackPastCommaAdverbAndPreposition) {
    struct Case {
        const char *name;
        std::vector<Row> rows; // the last row is the word that agrees
        // Despite the names, gender holds the agreement digit and number holds the letter, where 0
        // stands for the plural. They match positions 10 and 9 of the code.
        char gender;
        char number;
        // The first form of the number: 1 in the singular, 7 in the plural.
        std::int16_t index;
        // Expected at position 8 of the agreeing word: s when a noun with plural agreement has e
        // at position 3, otherwise 0.
        char mark8;
    };
    // The blank at position 9 marks the agreement as not yet set; the search for a noun depends on
    // it.
    const std::string relative = Code("j", {{9, ' '}});
    const std::vector<Case> cases = {
        {"noun right before",
         {{Code("n000e0000g5"), "book#"}, {relative, "which#"}},
         '5',
         'g',
         1,
         '0'},
        {"plural noun past a comma, an adverb and a preposition",
         {{Code("n000m00000"
                "1"),
           "x#"},
          {Code("p"), "y#"},
          {Code("d"), "z#"},
          {Code(","), ",#"},
          {relative, "which#"}},
         '1',
         '0',
         7,
         '0'},
        {"plural noun marked singular in English",
         {{Code("n", {{3, 'e'}, {10, '1'}}), "x#"}, {relative, "which#"}},
         '1',
         '0',
         7,
         's'},
        {"no noun before: the defaults",
         {{Code("v"), "go#"}, {relative, "which#"}},
         '1',
         'm',
         1,
         '0'},
    };
    for (const Case &c : cases) {
        std::vector<int> heads;
        int k = 0;
        for (const Row &row : c.rows) {
            Set(++k, row.code, row.text);
            heads.push_back(k);
        }
        Chunk(k);
        GroupStack &stack = context->clause.groupStack;
        // Each item becomes a group of its own, recorded by its last item. Five rows give last the
        // values 0, 1, 2, 3, 4, 5 and top the value 5.
        stack.last[0] = 0;
        for (std::size_t g = 0; g < heads.size(); ++g)
            stack.last[g + 1] = static_cast<std::int16_t>(heads[g]);
        stack.top = static_cast<std::int16_t>(heads.size());
        std::int16_t found = 0;
        std::int16_t index = 0;
        char gender = 0;
        char number = 0;
        // Item and group numbers coincide in this layout, so k can serve for all three arguments.
        FindAgreementNoun(*context, k, k, k, found, gender, index, number);
        EXPECT_EQ(gender, c.gender) << c.name;
        EXPECT_EQ(number, c.number) << c.name;
        EXPECT_EQ(index, c.index) << c.name;
        // The result is not only returned but also written into the code of the agreeing word.
        EXPECT_EQ(At(k, 9), c.number) << c.name;
        EXPECT_EQ(At(k, 10), c.gender) << c.name;
        EXPECT_EQ(At(k, 8), c.mark8) << c.name;
    }
}

// With no group in front there is nothing to search, so the defaults m and 1 are returned and
// stored.
TEST_F(Agreement, FirstGroupKeepsTheDefaultsAndASetItemIsNotSearched) {
    Items({{Code("j", {{9, ' '}}), "which#"}});
    Groups({1});
    std::int16_t found = 5;
    std::int16_t index = 0;
    char gender = 0;
    char number = 0;
    FindAgreementNoun(*context, 1, 1, 1, found, gender, index, number);
    EXPECT_EQ(number, 'm');
    EXPECT_EQ(At(1, 9), 'm');
    EXPECT_EQ(At(1, 10), '1');

    // Position 9 already holds 0 and position 10 holds 4. These win over the g and 5 of the noun
    // in front, and the plural letter gives index 7.
    Items({{Code("n000e0000g5"), "book#"},
           {Code("j000000000"
                 "4"),
            "which#"}});
    Groups({1, 2});
    FindAgreementNoun(*context, 2, 2, 2, found, gender, index, number);
    EXPECT_EQ(gender, '4');
    EXPECT_EQ(number, '0');
    EXPECT_EQ(index, 7);
}

TEST_F(Agreement, DefaultSubjectIsThirdPersonMasculineSingular) {
    ClauseTransferState &t = context->transfer;
    // Every field starts with a value other than its default, so a field the call forgets to set
    // fails its check.
    t.subjectNumber = 'm';
    t.subjectPerson = '1';
    t.subjectGender = '0';
    t.subjectGenderCode = '0';
    t.subjectFormCode = 7;
    t.subjectKind = 'm';
    SetDefaultSubjectAgreement(*context);
    EXPECT_EQ(t.subjectNumber, 'e');
    EXPECT_EQ(t.subjectPerson, '3');
    EXPECT_EQ(t.subjectGender, 'm');
    EXPECT_EQ(t.subjectGenderCode, '1');
    EXPECT_EQ(t.subjectFormCode, 1);
    EXPECT_EQ(t.subjectKind, 'n');
}

} // namespace
} // namespace erxlat::testing
