// The support operations of the verb-part rules on items built here, on the sample's
// inflection table: the prepositions before an infinitive and its complement, the form codes
// of participles and adjectives with the article of a possessed noun, and the negation and
// complement letter a verb takes after its complements.
#include "context_fixture.h"
#include "item_builder.h"

#include "clause/clause_access.h"
#include "clause/verb_part_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace verb_part_support_test {

class VerbPartSupportTest : public EfContextTest {
protected:
    // Each item its own group, literal.
    void Put(const std::vector<BuiltItem> &items) {
        PutItemsOneGroupEach(*context, items);
        context->transfer.currentSubClause = 1;
        context->transfer.levels[1] = SubClauseLevel{};
        context->transfer.objectGroup = 0;
        context->transfer.objectCaseLetter = '0';
        context->transfer.complementGroup = 0;
        context->transfer.secondComplementGroup = 0;
        context->transfer.complementMark = ' ';
        context->transfer.negationBeforeVerb = 0;
    }
    SentenceItem &At(int k) { return (*context->sentenceItems)[static_cast<std::size_t>(k)]; }
};

TEST_F(VerbPartSupportTest, PrepositionsBeforeAnInfinitiveAndItsComplement) {
    struct Case {
        char letter;
        const char *complementText;
        int result;
        const char *infinitive;
        const char *complement;
        char caseLetter;
    };
    const std::vector<Case> cases = {
        {'p', "John#", 1, "pour partir#", "John#", '0'},
        {'x', "John#", 1, "\x85 partir#", "John#", '0'},
        {'y', "John#", 1, "de partir#", "John#", '0'},
        {'f', "John#", 1, "\x85 partir#", "\x85 John#", 'a'},
        {'g', "John#", 1, "de partir#", "\x85 John#", 'a'},
        {'j', "John#", 1, "de partir#", "de John#", 'd'},
        // A complement that reads «de» already gets no second one.
        {'h', "de#", 1, "\x85 partir#", "de#", 'd'},
        {'h', "de la maison#", 1, "\x85 partir#", "de la maison#", 'd'},
        {'h', "demain#", 1, "\x85 partir#", "de demain#", 'd'},
        {'0', "John#", 0, "partir#", "John#", '0'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(1, c.letter) + " " + c.complementText);
        Put({{"v0", "x#"}, {"i0", "partir#"}, {"n0", c.complementText}});
        context->transfer.objectGroup = 3;
        EXPECT_EQ(PrefixInfinitivePreposition(*context, c.letter, 2, 3), c.result);
        EXPECT_STREQ(At(2).text, c.infinitive);
        EXPECT_STREQ(At(3).text, c.complement);
        EXPECT_EQ(context->transfer.objectCaseLetter, c.caseLetter);
    }
}

TEST_F(VerbPartSupportTest, ParticiplesAdjectivesAndAPossessedNoun) {
    struct Case {
        char number;
        char gender;
        int adjective;
        int participle;
        const char *article; // before the possessed noun, with a subject
    };
    const std::vector<Case> cases = {
        {'e', 'm', 2, 36, "le"},
        {'e', 'f', 4, 38, "la"},
        {'m', 'm', 5, 37, "les"},
        {'m', 'f', 6, 39, "les"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(1, c.number) + c.gender);
        Put({{"a0", "fatigu\x82#"}, {"e0", "mang#"}, {"n0", "chemin#"}, {"n0", "chat#"}});
        At(1).paradigms[0] = 61;
        At(1).formCodes[0] = 1;
        At(2).paradigms[0] = 144;
        At(2).formCodes[0] = 36;
        At(3).paradigms[0] = 1;
        At(3).formCodes[0] = 1;
        At(3).code[8] = 's';
        At(4).paradigms[0] = 1;
        At(4).formCodes[0] = 1;
        context->transfer.levels[1].subjectGroup = 4;
        for (int k = 1; k <= 3; ++k)
            AgreeParticipleAndArticle(*context, k, c.number, c.gender);
        EXPECT_EQ(At(1).formCodes[0], c.adjective);
        EXPECT_EQ(At(2).formCodes[0], c.participle);
        // A noun keeps its slot; as a possessed noun ("to lose one's way") it takes the
        // article agreeing with the subject, as a fixed first part, instead of the possessive.
        EXPECT_EQ(std::string(At(3).text), std::string(c.article) + "&chemin#");
        EXPECT_EQ(At(3).paradigms[1], 1);
        EXPECT_EQ(At(3).formCodes[1], 1);
        EXPECT_EQ(At(3).code[8], '0');
    }
    // Without a subject the article is «le».
    Put({{"n0", "chemin#", {{8, 's'}}}});
    At(1).paradigms[0] = 1;
    AgreeParticipleAndArticle(*context, 1, 'm', 'f');
    EXPECT_STREQ(At(1).text, "le&chemin#");
}

TEST_F(VerbPartSupportTest, TheNegationAndTheComplementLetterAfterTheComplements) {
    struct Case {
        char letter;
        int second; // the second complement group, 0 none
        char after;
    };
    const std::vector<Case> cases = {
        {'f', 0, 'd'}, {'b', 0, 's'}, {'t', 0, '0'}, {'f', 3, '0'}, {'b', 3, '0'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(1, c.letter) + std::to_string(c.second));
        Put({{"v0", "a#"}, {"n0", "livre#"}, {"n0", "John#"}});
        context->transfer.complementGroup = 2;
        context->transfer.secondComplementGroup = static_cast<std::int16_t>(c.second);
        char PC[256] = {};
        std::memset(PC, '0', 255);
        PC[15] = c.letter;
        MarkNegatedObjectVerb(*context, 1, PC);
        EXPECT_EQ(PC[15], c.after);
        EXPECT_EQ(At(1).code[26], '0');
    }
    // "not ... any": the verb takes the negation mark and «n'importe quel» becomes «de».
    Put({{"v0", "a#"}, {"t0", "n'importe quel#"}, {"n0", "argent#"}});
    context->clause.groupEnd[2] = 3;
    context->clause.groupCount = 2;
    context->transfer.complementGroup = 2;
    context->transfer.negationBeforeVerb = 1;
    char PC[256] = {};
    std::memset(PC, '0', 255);
    MarkNegatedObjectVerb(*context, 1, PC);
    EXPECT_EQ(At(1).code[26], '1');
    EXPECT_EQ(context->transfer.negationBeforeVerb, 0);
    EXPECT_STREQ(At(2).text, "de#");
    // A complement already negated keeps the verb's mark for itself.
    Put({{"v0", "a#"}, {"n0", "argent#"}});
    context->transfer.negationBeforeVerb = 1;
    context->transfer.complementMark = 'i';
    MarkNegatedObjectVerb(*context, 1, PC);
    EXPECT_EQ(At(1).code[26], '0');
    EXPECT_EQ(context->transfer.negationBeforeVerb, 1);
}

// The verb parts of an infinitive group: the form 34 after a negation mark or a que-link
// letter, else 6; a perfect infinitive gets the auxiliary in that form before the participle.
TEST_F(VerbPartSupportTest, TheFormsOfAnInfinitiveGroup) {
    struct Case {
        const char *name;
        int position;
        char c;
        int form;
    };
    const std::vector<Case> cases = {
        {"plain", 0, '0', 6},
        {"negated", 26, '1', 34},
        {"after a que-link", 12, 'd', 34},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put({{"i0", "parl#"}});
        At(1).paradigms[0] = 141;
        At(1).formCodes[0] = 41;
        char PC[256] = {};
        std::memset(PC, '0', 255);
        if (c.position != 0)
            PC[c.position] = c.c;
        AgreeInfinitiveComplement(*context, PC, 1);
        EXPECT_EQ(At(1).formCodes[0], c.form);
    }
    Put({{"i0", "parl#"}});
    At(1).paradigms[0] = 141;
    At(1).formCodes[0] = 1041;
    char PC[256] = {};
    std::memset(PC, '0', 255);
    PC[3] = 'p';
    AgreeInfinitiveComplement(*context, PC, 1);
    EXPECT_EQ(At(1).paradigms[0], 241);
    EXPECT_EQ(At(1).formCodes[0], 6);
    EXPECT_EQ(At(1).paradigms[1], 141);
    EXPECT_EQ(At(1).formCodes[1], 1036);
}

} // namespace verb_part_support_test
} // namespace
} // namespace efxlat::testing
