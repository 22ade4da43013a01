// Agreement: the slot arithmetic of adjectives and participles, the features of nouns and
// pronouns, the agreement of an item's translation groups, the verb slots of a verb group
// agreed with its subject, and the subject noun a verb agrees with.
#include "item_builder.h"

#include "clause/agreement.h"
#include "frame/data_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace agreement_test {

// The paradigm ranges these tests read: nouns 1..59, adjectives 60..139, verbs 141..340.
class AgreementTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = Tables().bounds;
        FlexBounds &b = Tables().bounds;
        b.nounBase = 0;
        b.nounParadigmCount = 59;
        b.adjectiveBase = 60;
        b.verbBase = 140;
        b.verbParadigmCount = 200;
        b.verbEnd = 340;
    }
    void TearDown() override { Tables().bounds = saved; }
    SentenceItem &At(int k) { return (*context.sentenceItems)[static_cast<std::size_t>(k)]; }
    void Pairs(int k, std::vector<std::pair<std::int16_t, std::int16_t>> pairs) {
        for (std::size_t p = 0; p < pairs.size(); ++p) {
            At(k).paradigms[p] = pairs[p].first;
            At(k).formCodes[p] = pairs[p].second;
        }
    }
    FlexBounds saved{};
    TranslationContext context;
};

TEST(AgreeFormSlotTest, SlotsOfAdjectivesAndParticiples) {
    struct Case {
        std::int16_t slot;
        char number;
        char gender;
        int consonant;
        std::int16_t expected;
    };
    const Case cases[] = {
        {36, 'e', 'm', 1, 36},     {36, 'm', 'f', 1, 39}, {1036, 'e', 'f', 1, 1038},
        {7, 'e', 'm', 1, 1},       {7, 'e', 'm', 0, 2},   {1003, 'm', 'f', 1, 1006},
        {2, 'e', 'f', 1, 3},       {5, 'e', 'f', 0, 4},   {36, 'm', 'm', 0, 37},
        {1001, 'm', 'm', 1, 1005},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AgreeFormSlot(0, c.slot, c.number, c.gender, c.consonant), c.expected)
            << c.slot << ' ' << c.number << ' ' << c.gender << ' ' << c.consonant;
}

TEST_F(AgreementTest, NounFeaturesComeFromTheCodeAndTheParadigm) {
    struct Case {
        int paradigm;
        std::int16_t slot;
        char code3;
        char code10;
        char number;
        char gender;
    };
    const Case cases[] = {
        // Paradigm 21 is feminine and always plural.
        {21, 1, '0', '0', 'm', 'f'},
        // Paradigm 6 is always singular whatever the English number.
        {6, 2, 'm', '0', 'e', 'm'},
        {1, 2, '0', '0', 'm', 'm'},
        {1, 1, 'm', 'f', 'm', 'f'},
        {4, 1, 'e', 'm', 'e', 'm'},
    };
    for (const Case &c : cases) {
        PutItems(context, {{"n0", "chat#", {{3, c.code3}, {10, c.code10}}}});
        Pairs(1, {{static_cast<std::int16_t>(c.paradigm), c.slot}});
        char number = 0;
        char gender = 0;
        char person = 0;
        int consonant = -1;
        const int result =
            GetAgreementFeatures(context, 1, &number, &gender, &person, &consonant, nullptr, 0);
        EXPECT_EQ(number, c.number) << c.paradigm;
        EXPECT_EQ(gender, c.gender) << c.paradigm;
        EXPECT_EQ(person, '3');
        EXPECT_EQ(result, 1) << "chat begins with a consonant";
        EXPECT_EQ(consonant, 1);
    }
}

TEST_F(AgreementTest, PronounGenderFlagAndVowelStart) {
    PutItems(context, {{"m0", "elle#", {{3, 'e'}, {4, '3'}, {10, 'f'}}}});
    Pairs(1, {{1, 1}}); // a masculine noun paradigm
    char number = 0;
    char gender = 0;
    char person = 0;
    int consonant = -1;
    EXPECT_EQ(GetAgreementFeatures(context, 1, &number, &gender, &person, &consonant, nullptr, 1),
              0)
        << "elle begins with a vowel";
    EXPECT_EQ(gender, 'f') << "the pronoun's own gender counts with the flag";
    EXPECT_EQ(number, 'e');
    EXPECT_EQ(person, '3');
    GetAgreementFeatures(context, 1, &number, &gender, &person, &consonant, nullptr, 0);
    EXPECT_EQ(gender, 'm') << "without the flag the paradigm decides";
    // An item outside the chunk reads as the defaults and no output is written past null.
    EXPECT_EQ(GetAgreementFeatures(context, 7, nullptr, nullptr, nullptr, nullptr, nullptr, 1), 1);
}

TEST_F(AgreementTest, AGroupWithANounAgreesWithItsNounTheOtherWithTheLetters) {
    // "livre grand" (a plural noun and its adjective) and an adjective-only group "rouge".
    PutItems(context, {{"a0", "livre&grand#rouge#"}});
    Pairs(1, {{1, 2}, {61, 1}, {62, 1}});
    ApplyAgreementToItem(context, 1, 'e', 'f', 1, 0, 0);
    EXPECT_STREQ(At(1).text, "livre&grand#rouge#");
    EXPECT_EQ(At(1).formCodes[0], 2) << "the noun keeps its slot";
    EXPECT_EQ(At(1).formCodes[1], 5) << "plural masculine after the plural noun";
    EXPECT_EQ(At(1).formCodes[2], 3) << "feminine singular before a consonant";

    // Without a noun every coded part agrees; literal parts keep their slot.
    PutItems(context, {{"a0", "petit&de#"}});
    Pairs(1, {{61, 1036}, {32000, 0}});
    ApplyAgreementToItem(context, 1, 'm', 'f', 0, 0, 0);
    EXPECT_EQ(At(1).formCodes[0], 1039);
    EXPECT_EQ(At(1).formCodes[1], 0);
}

TEST_F(AgreementTest, VerbSlotsFollowPersonAndNumber) {
    struct Case {
        std::int16_t slot;
        char person;
        char number;
        std::int16_t expected;
    };
    const Case cases[] = {
        {6, '1', 'm', 4},
        {3, '1', 'm', 4},
        {8, '1', 'm', 9},
        {8, '2', 'e', 7},
        {8, '3', 'e', 8},
        {1, '2', 'e', 2},
        {17, '3', 'e', 14},
        {17, '1', 'e', 12},
        {11, '1', 'e', 7},
        {41, '1', 'm', 41},
        {1006, '2', 'm', 1005},
        // The arithmetic would leave the table's slots: the old slot stays.
        {2, '1', 'e', 2},
    };
    for (const Case &c : cases) {
        PutItems(context, {{"v0", "parl#"}});
        Pairs(1, {{141, c.slot}});
        AgreeVerbGroup(context, 1, 0, 'm', c.person, c.number, 1);
        EXPECT_EQ(At(1).formCodes[0], c.expected) << c.slot << ' ' << c.person << c.number;
        EXPECT_EQ(At(1).code[25], 'S');
        EXPECT_EQ(At(1).code[163], c.person);
        EXPECT_EQ(At(1).code[164], c.number);
    }
}

TEST_F(AgreementTest, AnAgreedHeadChangesOnlyAdjectivesAndTheQueForm) {
    // An adverb-less group: an adjective item, then the verb head (already agreed) with a
    // verb part of slot 6, one of the que-form 34, and a participle of an être verb.
    PutItems(context, {{"a0", "grand#"}, {"v0", "parl&fin&all#", {{25, 'S'}, {163, '2'}}}});
    Pairs(1, {{61, 1}});
    Pairs(2, {{141, 6}, {142, 34}, {290, 36}});
    AgreeVerbGroup(context, 1, 0, 'f', '1', 'm', 2);
    EXPECT_EQ(At(1).formCodes[0], 6) << "the adjective agrees";
    EXPECT_EQ(At(2).formCodes[0], 6) << "an agreed verb slot stays";
    EXPECT_EQ(At(2).formCodes[1], 32) << "the que-form is agreed again";
    EXPECT_EQ(At(2).formCodes[2], 36);
    EXPECT_EQ(At(2).code[163], '2') << "the head's letters stay";

    // Not agreed yet: the participle of an être verb takes gender and number.
    At(2).code[25] = '0';
    At(2).formCodes[2] = 36;
    AgreeVerbGroup(context, 1, 0, 'f', '1', 'm', 2);
    EXPECT_EQ(At(2).formCodes[2], 39);
    // Letters outside their sets read as masculine, third person, singular.
    At(2).code[25] = '0';
    AgreeVerbGroup(context, 1, 0, 'x', '9', '?', 2);
    EXPECT_EQ(At(2).code[162], 'm');
    EXPECT_EQ(At(2).code[163], '3');
    EXPECT_EQ(At(2).code[164], 'e');
}

// "The number of cars is ...": groups number (1), of (2), cars (3), the verb (4).
TEST_F(AgreementTest, TheVerbAgreesWithTheNounOfItsEnglishNumber) {
    PutItems(context, {{"n0", "nombre#", {{3, 'e'}}},
                       {"p0", "de#"},
                       {"n0", "voiture#", {{3, 'm'}}},
                       {"v0", "est#", {{2, 'e'}}}});
    ClauseState &c = context.clause;
    c.groupCount = 4;
    for (int g = 1; g <= 4; ++g)
        c.groupEnd[static_cast<std::size_t>(g)] = c.groupStart[static_cast<std::size_t>(g)] =
            static_cast<std::int16_t>(g);
    c.boundaryCount = 1;
    c.boundary[0] = 4;
    c.boundaryIndex[0] = 1;
    context.transfer.currentSubClause = 1;
    context.transfer.levels[1].firstGroup = 1;
    int found = -1;
    EXPECT_EQ(FindAgreeingNounGroup(context, 3, &found), 1);
    EXPECT_EQ(found, 1);
    At(4).code[2] = 'm';
    EXPECT_EQ(FindAgreeingNounGroup(context, 3, &found), 3);
    EXPECT_EQ(found, 1);
    At(4).code[2] = 'm';
    At(3).code[3] = 'e';
    EXPECT_EQ(FindAgreeingNounGroup(context, 3, &found), 3) << "no noun matches";
    EXPECT_EQ(found, 0);
    EXPECT_EQ(FindAgreeingNounGroup(context, 3, nullptr), 3);

    // The subject search of a verb without features finds the noun over the preposition.
    At(4).code[2] = 'e';
    At(3).code[3] = 'm';
    At(4).code[10] = ' ';
    std::int16_t subject = 0;
    char number = 0;
    char person = 0;
    char gender = 0;
    GetSubjectAgreement(context, 4, 4, 0, &subject, &number, &person, &gender);
    EXPECT_EQ(subject, 1);
    EXPECT_EQ(number, 'e');
    EXPECT_EQ(person, '3');
    EXPECT_EQ(context.transfer.agreementSourceGroup, 1);
}

TEST_F(AgreementTest, CausalPrepositionsAndTheProcessedMark) {
    PutItems(context, {{"n0", "cause#"}, {"p0", "de#", {{4, '='}}}, {"n0", "pluie#"}});
    ClauseState &c = context.clause;
    c.groupCount = 3;
    for (int g = 1; g <= 3; ++g)
        c.groupEnd[static_cast<std::size_t>(g)] = static_cast<std::int16_t>(g);
    TranslateCausalPreposition(context, 1);
    EXPECT_STREQ(At(1).text, "#");
    EXPECT_STREQ(At(2).text, "en raison de#");
    EXPECT_EQ(At(2).code[4], '5');

    PutItems(context, {{"v0", "parl#"}});
    c.groupCount = 1;
    c.groupEnd[1] = 1;
    EXPECT_EQ(ProcessClauseVerb(context, 1, 1, -1, -1), 0);
    EXPECT_EQ(At(1).code[166], '+');
    EXPECT_EQ(ProcessClauseVerb(context, 1, 1, -1, -1), 1) << "processed once";
}

TEST_F(AgreementTest, PronounGenderOutsideTheNounParadigms) {
    struct Case {
        std::int16_t paradigm;
        char number;
        char person;
        char gender;
    };
    const Case cases[] = {
        {140 + 196, 'm', '3', 'f'}, {140 + 195, 'm', '3', 'm'}, {140 + 193, 'e', '3', 'f'},
        {140 + 193, 'e', '1', 'm'}, {0, 'e', '2', 'm'},
    };
    for (const Case &c : cases) {
        PutItems(context, {{"m0", "nous#", {{3, c.number}, {4, c.person}}}});
        Pairs(1, {{c.paradigm, 1}});
        char gender = 0;
        char person = 0;
        GetAgreementFeatures(context, 1, nullptr, &gender, &person, nullptr, nullptr, 0);
        EXPECT_EQ(gender, c.gender) << c.paradigm << ' ' << c.number << c.person;
        EXPECT_EQ(person, c.person);
    }
    // A pronoun marked as one person of a plural form reads singular.
    PutItems(context, {{"m0", "on#", {{3, 'm'}, {4, '3'}, {159, 't'}}}});
    char number = 0;
    GetAgreementFeatures(context, 1, &number, nullptr, nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(number, 'e');
}

// Group 2 covers the items after group 1's head; "cela" before the auxiliary becomes "ce".
TEST_F(AgreementTest, AGroupAgreesFromTheItemAfterThePreviousHead) {
    PutItems(context, {{"m0", "cela#"}, {"a0", "grand#"}, {"v0", "&parl#"}});
    Pairs(2, {{61, 1}});
    Pairs(1, {{61, 1}});
    Pairs(3, {{240, 6}, {141, 36}});
    ClauseState &c = context.clause;
    c.groupCount = 2;
    c.groupEnd[1] = 1;
    c.groupEnd[2] = 3;
    context.transfer.currentSubClause = 1;
    context.transfer.levels[1].subjectGroup = 1;
    context.transfer.levels[1].linkKind = ' ';
    AgreeVerbGroupAt(context, 2, 0, '3', 'm', 'f');
    EXPECT_EQ(At(1).formCodes[0], 1) << "group 1 is not agreed";
    EXPECT_EQ(At(2).formCodes[0], 6);
    EXPECT_EQ(At(3).formCodes[0], 6) << "third person plural";
    EXPECT_STREQ(At(1).text, "ce#");
    EXPECT_EQ(At(3).code[162], 'f');

    // Agreed again with another group's head: a first person singular pronoun.
    PutItems(context, {{"m0", "je#", {{3, 'e'}, {4, '1'}}}, {"v0", "parl#", {{25, 'S'}}}});
    Pairs(2, {{141, 3}});
    c.groupEnd[2] = 2;
    AgreeVerbGroupWithGroup(context, 2, 1);
    EXPECT_EQ(At(2).formCodes[0], 1);
    EXPECT_EQ(At(2).code[163], '1');
}

TEST_F(AgreementTest, AnInfinitiveAfterTheVerbTakesDeOrTheVerbIsRecoded) {
    PutItems(context, {{"m0", "il#", {{5, 'Q'}}}, {"v0", "essaie#"}, {"i0", "venir#"}});
    ClauseState &c = context.clause;
    c.groupCount = 3;
    for (int g = 1; g <= 3; ++g)
        c.groupEnd[static_cast<std::size_t>(g)] = c.groupStart[static_cast<std::size_t>(g)] =
            static_cast<std::int16_t>(g);
    context.transfer.currentSubClause = 1;
    context.transfer.levels[1].subjectGroup = 1;
    LinkFollowingInfinitive(context, nullptr, 2, 3);
    EXPECT_EQ(At(2).code[11], 'd');
    EXPECT_STREQ(At(3).text, "de#");

    At(1).code[5] = '0';
    std::strcpy(At(3).text, "venir#");
    At(2).formCodes[0] = 7;
    LinkFollowingInfinitive(context, nullptr, 2, 3);
    EXPECT_EQ(At(2).code[4], 'm');
    EXPECT_STREQ(At(2).text, "d#");
    EXPECT_EQ(At(2).paradigms[0], 140 + 58);
    EXPECT_EQ(At(2).formCodes[0], 7) << "the slot stays";
    EXPECT_STREQ(At(3).text, "venir#");
}

// The complement alternatives of a participle or adjective by the word after it: before a
// link word an adjective takes its type 4 alternative (0x03) and any word its type 1
// alternative (0x06); before a preposition type 4; before anything else both kinds go.
TEST_F(AgreementTest, TheNextWordChoosesTheComplementAlternatives) {
    struct Case {
        const char *first;
        const char *next;
        const char *kept;
    };
    const std::vector<Case> cases = {
        {"a0", "jj", "pour#"},
        {"e0", "jj", "que#"},
        {"a0", "p0", "pour#"},
        {"e0",
         "\xAF"
         "0",
         "que#"},
        {"a0", "n0", "seul#"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.next);
        PutItems(context, {{c.first, "\x03pour#\x06que#seul#", {{27, ' '}}}, {c.next, "x#"}});
        Pairs(1, {{32000, 0}, {32000, 0}, {32000, 0}});
        SelectGroupsByFollower(context, 1);
        EXPECT_STREQ(At(1).text, c.kept);
    }
}

// The first group of a range whose head is not an adverb or a negation word.
TEST_F(AgreementTest, TheFirstGroupThatIsNoAdverb) {
    PutItems(context, {{"d0", "a#"}, {"f0", "b#"}, {"m0", "c#"}, {"d0", "d#"}});
    ClauseState &c = context.clause;
    c.groupCount = 4;
    for (int g = 1; g <= 4; ++g)
        c.groupEnd[static_cast<std::size_t>(g)] = c.groupStart[static_cast<std::size_t>(g)] =
            static_cast<std::int16_t>(g);
    EXPECT_EQ(FindNonAdverbGroup(context, 1, 4), 3);
    EXPECT_EQ(FindNonAdverbGroup(context, 1, 2), 0) << "only adverbs in the range";
    EXPECT_EQ(FindNonAdverbGroup(context, 4, 5), 5) << "a group past the table has no valid head";
    EXPECT_EQ(FindNonAdverbGroup(context, 3, 2), 0) << "an empty range";
}

} // namespace agreement_test
} // namespace
} // namespace efxlat::testing
