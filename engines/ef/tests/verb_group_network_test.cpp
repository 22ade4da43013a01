// The verb-group network of the sample (grammar.txt) on English verb groups of the sample
// dictionary: each chunk goes through the lexical stage, the pre-syntactic passes and the
// sentence walk; the group's code committed into its verb and the French form codes the
// network gives are compared.
#include "context_fixture.h"

#include "frame/chunks.h"
#include "frame/sentence_items.h"
#include "lexical/lexical_stage.h"
#include "lexical/presyntax.h"
#include "wordclass/sentence_walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace verb_group_network_test {

class SampleNetworkTest : public EfChunkTest {
protected:
    void Walk(const std::string &text) {
        AnalyzeChunk(text);
        RunPreSyntaxPasses(*context);
        FillSentenceItems(*context->lexColl, *context->sentenceItems, context->itemCount);
        context->lexColl.reset();
        AnalyzeSentence(*context);
    }
    const SentenceItem &At(int k) const {
        return (*context->sentenceItems)[static_cast<std::size_t>(k)];
    }
};

// A part of an item's translation: its paradigm and form code (paradigm 32000 with an empty
// text: the item says nothing).
struct Pair {
    int item;
    int paradigm;
    int form;
};
// A sentence and the parts its items hold, with the items that say nothing.
struct Case3 {
    const char *text;
    std::vector<Pair> pairs;
    const char *silent;
};
// A code position of the verb item, which holds the group's code.
struct Mark {
    int position;
    char c;
};

TEST_F(SampleNetworkTest, VerbGroupsTakeTheirFrenchFormsAndCodes) {
    struct Case {
        const char *text;
        int verb; // the item that holds the group's code
        std::vector<Mark> marks;
        std::vector<Pair> pairs;
        const char *silent; // items that say nothing, as their numbers
    };
    const std::vector<Case> cases = {
        // The perfect: avoir on the auxiliary in its own form, the participle form 36.
        {"He has eaten.", 3, {{0, 'v'}, {6, 'p'}}, {{2, 241, 3}, {3, 144, 36}}, ""},
        {"They have eaten.", 3, {{6, 'p'}}, {{2, 241, 6}, {3, 144, 36}}, ""},
        {"He had eaten.", 3, {{6, 'p'}}, {{2, 241, 8}}, ""},
        // Do-support: "do" says nothing, the verb takes the present by the number of "do".
        {"He does sleep.", 3, {{0, 'v'}}, {{3, 145, 3}}, "2"},
        {"They do sleep.", 3, {{0, 'v'}}, {{3, 145, 6}}, "2"},
        // "not" is the negation word: its distance from "does" is the group's negation mark,
        // which the clause's final pass spends on "ne" ... "pas" around the verb.
        {"He does not sleep.", 4, {{26, ' '}}, {{4, 145, 3}}, "23"},
        // The future and the conditional: the tense's last form, which the agreement with
        // the subject moves to the third person singular (20 «viendra», 25 «viendrait»).
        {"She will come.", 3, {{4, 'f'}}, {{3, 291, 20}}, ""},
        {"He would come.", 3, {{4, 'c'}}, {{3, 291, 25}}, ""},
        {"They will come.", 3, {{4, 'f'}}, {{3, 291, 23}}, ""},
        // A modal in the present by its number; the infinitive after it stays.
        {"He can come.", 2, {{0, 'v'}}, {{2, 196, 3}, {3, 291, 41}}, ""},
        {"He could come.", 2, {{4, 'c'}}, {{2, 196, 25}, {3, 291, 41}}, ""},
        // "be" after a modal ends the group with the copula's mark, «être» the infinitive.
        {"She must be tired.", 3, {{0, 'v'}, {13, 'r'}}, {{2, 198, 3}, {3, 240, 41}}, ""},
        {"They could be small.", 3, {{13, 'r'}}, {{2, 196, 28}, {3, 240, 41}}, ""},
        // The continuous: "be" says nothing, the verb takes the present.
        {"He is eating.", 3, {{0, 'v'}}, {{3, 144, 3}}, "2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Walk(c.text);
        ASSERT_GE(context->itemCount, c.verb);
        for (const Mark &m : c.marks)
            EXPECT_EQ(At(c.verb).code[m.position], m.c) << "position " << m.position;
        for (const Pair &p : c.pairs) {
            // The verb rules of the clause may flag a slot with an offset of 1000; the form
            // it names is the same.
            const int form = At(p.item).paradigms[0] == p.paradigm   ? At(p.item).formCodes[0]
                             : At(p.item).paradigms[1] == p.paradigm ? At(p.item).formCodes[1]
                                                                     : -1;
            EXPECT_EQ(form < 0 ? form : form % 1000, p.form)
                << "item " << p.item << " paradigm " << p.paradigm;
        }
        for (const char *s = c.silent; *s != '\0'; ++s)
            EXPECT_STREQ(At(*s - '0').text, "#") << "item " << *s;
    }
}

// A past form that is also a participle and an adjective (class 'z', sub-class 'e') after
// "have" is the participle of the perfect: the group's code goes into it and «avoir» stays
// on "have" alone, so that the homonym rules do not put a second auxiliary in front of it.
TEST_F(SampleNetworkTest, APastFormAfterHaveIsThePerfectsParticiple) {
    struct Case {
        const char *text;
        int auxiliaryForm; // the form of «avoir» on item 2
    };
    const Case cases[] = {{"She has closed the doors.", 3}, {"They have opened the shop.", 6}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Walk(c.text);
        ASSERT_GE(context->itemCount, 3);
        EXPECT_EQ(At(2).paradigms[0], 241);
        EXPECT_EQ(At(2).formCodes[0] % 1000, c.auxiliaryForm);
        EXPECT_EQ(At(3).code[0], 'v');
        EXPECT_EQ(At(3).code[6], 'p') << "the perfect's mark";
        EXPECT_NE(At(3).paradigms[0], 241) << "no auxiliary of its own";
        EXPECT_EQ(At(3).formCodes[0] % 1000, 36);
        EXPECT_EQ(At(3).paradigms[1], 0);
    }
}

// A simple past that is also the participle ('9' at code position 3: "visited", "left",
// "said") after "have" is the participle of the perfect as well: "have" takes the
// auxiliary the participle's verb asks for (241 «avoir», 240 «être») in its own form, and
// the participle gets none of its own.
TEST_F(SampleNetworkTest, ASimplePastAfterHaveIsThePerfectsParticiple) {
    struct Case {
        const char *text;
        int paradigm;  // the participle's verb
        int auxiliary; // on item 2
        int auxiliaryForm;
    };
    const Case cases[] = {
        {"She has visited her cousin.", 141, 241, 3},
        {"She had visited her cousin.", 141, 241, 8},
        {"They have bought bread.", 167, 241, 6},
        {"She has left.", 292, 240, 3},
        {"He has said it.", 150, 241, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Walk(c.text);
        ASSERT_GE(context->itemCount, 3);
        EXPECT_EQ(At(2).paradigms[0], c.auxiliary);
        EXPECT_EQ(At(2).formCodes[0] % 1000, c.auxiliaryForm);
        EXPECT_EQ(At(3).code[0], 'v');
        EXPECT_EQ(At(3).code[6], 'p') << "the perfect's mark";
        EXPECT_EQ(At(3).paradigms[0], c.paradigm) << "no auxiliary of its own";
        EXPECT_GE(At(3).formCodes[0] % 1000, 36);
        EXPECT_LE(At(3).formCodes[0] % 1000, 39);
        EXPECT_EQ(At(3).paradigms[1], 0);
    }
    // Alone, the simple past takes its auxiliary itself.
    Walk("She visited her cousin.");
    EXPECT_EQ(At(2).paradigms[0], 241);
    EXPECT_EQ(At(2).paradigms[1], 141);
}

// A verb-or-noun word ("work", class 'x') right after "will", "would" or a modal is the
// group's verb, never the modal's object noun: the future or the conditional after "will"
// and "would", the infinitive after a modal; after an article it stays the noun.
TEST_F(SampleNetworkTest, AVerbOrNounWordAfterAModalIsTheVerb) {
    struct Case {
        const char *text;
        int item;
        int paradigm;
        int form;
    };
    const Case cases[] = {
        {"They will work.", 3, 141, 23},     {"He would work.", 3, 141, 25},
        {"They can work.", 3, 141, 41},      {"He must work.", 3, 141, 41},
        {"They will not work.", 4, 141, 23}, {"The work is good.", 2, 8, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Walk(c.text);
        ASSERT_GE(context->itemCount, c.item);
        int found = -1;
        for (std::size_t k = 0; k < 10 && At(c.item).paradigms[k] != 0; ++k) {
            EXPECT_NE(At(c.item).paradigms[k], c.paradigm == 8 ? 141 : 8) << "the other reading";
            if (At(c.item).paradigms[k] == c.paradigm)
                found = At(c.item).formCodes[k] % 1000;
        }
        EXPECT_EQ(found, c.form);
    }
}

// "have" and a participle after a modal: the present modal keeps its verb and «avoir» or
// «être» becomes the infinitive before the participle («doit avoir mangé», «doit être
// venu»); a conditional modal takes the perfect itself, the main verb the infinitive
// («aurait pu manger», «aurait dû venir», the conditional moved to the subject's person
// as on "would"); "have" with an object after a modal is «avoir».
TEST_F(SampleNetworkTest, AModalWithHaveGivesThePerfectInfinitive) {
    const std::vector<Case3> cases = {
        {"He must have eaten.", {{2, 198, 3}, {3, 241, 41}, {4, 144, 36}}, ""},
        {"He must have left.", {{2, 198, 3}, {3, 240, 41}, {4, 292, 36}}, ""},
        {"He must have come.", {{2, 198, 3}, {3, 240, 41}, {4, 291, 36}}, ""},
        {"He could have eaten.", {{2, 241, 25}, {2, 196, 36}, {4, 144, 41}}, "3"},
        {"She should have come.", {{2, 241, 25}, {2, 198, 36}, {4, 291, 41}}, "3"},
        {"He must have a car.", {{2, 198, 3}, {3, 241, 41}}, ""},
    };
    for (const Case3 &c : cases) {
        SCOPED_TRACE(c.text);
        Walk(c.text);
        for (const Pair &p : c.pairs) {
            ASSERT_GE(context->itemCount, p.item);
            int form = -1;
            for (std::size_t k = 0; k < 10 && At(p.item).paradigms[k] != 0; ++k)
                if (At(p.item).paradigms[k] == p.paradigm)
                    form = At(p.item).formCodes[k] % 1000;
            EXPECT_EQ(form, p.form) << "item " << p.item << " paradigm " << p.paradigm;
        }
        for (const char *s = c.silent; *s != '\0'; ++s)
            EXPECT_STREQ(At(*s - '0').text, "#") << "item " << *s;
    }
}

// "did" before a verb is do-support in the past: "did" says nothing and the verb takes the
// perfect, its participle (forms 36 to 39) with the auxiliary its own verb asks for («a dormi»,
// «est venu»), once: "did" gets no auxiliary of its own, and the negation goes on the verb.
TEST_F(SampleNetworkTest, DidBeforeAVerbGivesThePerfect) {
    struct Case {
        const char *text;
        int did;
        int verb;
        int paradigm;  // the verb's own paradigm
        int auxiliary; // 241 «avoir», 240 «être»
    };
    const Case cases[] = {
        {"He did sleep.", 2, 3, 145, 241},
        {"He did not sleep.", 2, 4, 145, 241},
        {"They did not come.", 2, 4, 291, 240},
        {"I did not eat the cake.", 2, 4, 144, 241},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Walk(c.text);
        ASSERT_GE(context->itemCount, c.verb);
        EXPECT_STREQ(At(c.did).text, "#") << "\"did\" says nothing";
        // The parts of "did" and of the verb ("ne", "pas" are fixed texts of 32000): one
        // auxiliary, on the verb, and the verb's participle (form 36).
        int auxiliaries = 0;
        int participles = 0;
        for (int item : {c.did, c.verb}) {
            const SentenceItem &x = At(item);
            for (std::size_t k = 0; k < 10 && x.paradigms[k] != 0; ++k) {
                if (x.paradigms[k] == 240 || x.paradigms[k] == 241) {
                    ++auxiliaries;
                    EXPECT_EQ(item, c.verb);
                    EXPECT_EQ(x.paradigms[k], c.auxiliary);
                }
                if (x.paradigms[k] == c.paradigm) {
                    ++participles;
                    // 36 to 39: the participle, which agrees with a subject of «être».
                    EXPECT_GE(x.formCodes[k] % 1000, 36);
                    EXPECT_LE(x.formCodes[k] % 1000, 39);
                }
            }
        }
        EXPECT_EQ(auxiliaries, 1);
        EXPECT_EQ(participles, 1);
    }
    // "does" stays the present.
    Walk("He does sleep.");
    EXPECT_EQ(At(3).paradigms[0], 145);
    EXPECT_EQ(At(3).formCodes[0] % 1000, 3);
}

// A negative adverb between the auxiliary and the verb is the group's negation, as "not" is:
// the clause's final pass puts «ne» on the first French verb word and the adverb's text in
// place of «pas», and empties the adverb's own item. "no" before a noun stays a word of its
// noun group.
TEST_F(SampleNetworkTest, ANegativeAdverbInsideTheGroupTakesThePlaceOfPas) {
    struct Case {
        const char *text;
        int verb;             // the item that takes «ne»
        const char *verbText; // its text after the clause's final pass
        int word;             // the negative word's item
        const char *wordText; // its text then
    };
    const Case cases[] = {
        {"He has not eaten.", 2, "ne &pas#", 3, "#"},
        {"He has never eaten.", 2, "ne &jamais#", 3, "#"},
        {"He will never come.", 4, "ne v&jamais#", 3, "#"},
        {"He has often eaten.", 2, "#", 3, "souvent#"},
        {"He has no books.", 2, "ne #", 3, "pas de#"},
        // "nothing" after the perfect's participle takes the place of «pas» before the
        // participle; «personne» stays behind it, and so does «rien» after a simple tense.
        {"He has eaten nothing.", 2, "ne &rien#", 4, "#"},
        {"They have said nothing.", 2, "ne &rien#", 4, "#"},
        {"He has seen nobody.", 2, "ne #", 4, "personne#"},
        {"He eats nothing.", 2, "ne mang#", 3, "rien#"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Walk(c.text);
        ASSERT_GE(context->itemCount, c.word);
        EXPECT_STREQ(At(c.verb).text, c.verbText);
        EXPECT_STREQ(At(c.word).text, c.wordText);
    }
}

} // namespace verb_group_network_test
} // namespace
} // namespace efxlat::testing
