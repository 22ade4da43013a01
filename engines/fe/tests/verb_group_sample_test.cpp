// The verb groups of sentences of the sample dictionary: tokenised and taken through the
// pre-syntactic stage, whose verb-group passes give the English verb its tense and person
// and split off the modal of the future.
#include "lexical_fixture.h"

#include "output_formation.h"
#include "presyntax/presyntax_driver.h"
#include "synthesis/tag_chars.h"
#include "tokens.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace fexlat::testing {
namespace {

class VerbGroupSample : public LexicalTest {
protected:
    void Run(const std::string &sentence) {
        Chunk(sentence);
        TokenizeSentence(*context);
        RunPreSyntaxPasses(*context);
    }
    // The English words of the first variants of the items, a blank between two, the
    // sentence mark and the empty renderings left out.
    std::string English() {
        std::string out;
        for (std::int16_t p = 1; p <= Count(); ++p) {
            const feframework::TranslationVariant *variant = Item(p).Variant(0);
            for (std::int16_t j = 0; variant != nullptr && j < variant->GetCount(); ++j) {
                const feframework::VariantPart &part = *variant->Part(j);
                char word[feframework::kText86 + 1] = {};
                // A literal text is written as the output does: without the markers that lead it.
                if (part.paradigm == feframework::kLiteralParadigm)
                    std::snprintf(word, sizeof word, "%s", SkipTagChars(*context, part.text));
                else
                    BuildEnglishWordForm(*context, part.text, part.paradigm, part.formCode, word,
                                         0);
                if (word[0] == 0 || std::string(word) == "." || std::string(word) == "@")
                    continue;
                out += (out.empty() ? "" : " ") + std::string(word);
            }
        }
        return out;
    }
};

TEST_F(VerbGroupSample, TheVerbTakesTheTenseAndThePersonOfItsForm) {
    struct Case {
        const char *sentence;
        const char *english;
    };
    const Case cases[] = {
        // A form of the first and the third person alike follows its subject.
        {"il mange .", "he eats"},
        {"je mange .", "I eat"},
        {"j'aime Paris .", "I like Paris"},
        {"elle aime Paris .", "she likes Paris"},
        {"je ne mange jamais .", "I eat never"}, // the particle does not hide the subject
        {"mange une pomme .", "eat an apple"},   // no subject: the imperative
        {"le chat mange .", "the cat eats"},
        {"nous mangeons .", "we eat"},
        {"ils mangent .", "they eat"},
        // The future and the conditional: the modal in an auxiliary Term of its own.
        {"il mangera .", "he will eat"},
        {"je mangerai .", "I shall eat"},
        {"nous mangerons .", "we shall eat"},
        {"vous mangerez .", "you will eat"},
        {"il mangerait .", "he would eat"},
        // A finite imperfect takes the simple past.
        {"il mangeait .", "he ate"},
        {"ils mangeaient .", "they ate"},
        // Forms entered whole keep the English of their tense and person.
        {"il est ici .", "he is here"},
        {"je suis ici .", "I am here"},
    };
    for (const Case &c : cases) {
        Run(c.sentence);
        EXPECT_EQ(English(), c.english) << c.sentence;
    }
}

TEST_F(VerbGroupSample, TheFutureAuxiliaryStandsInFrontOfTheVerb) {
    Run("il mangera .");
    ASSERT_EQ(Count(), 4);
    EXPECT_EQ(static_cast<unsigned char>(Item(2).codes[0]), 0xEE);
    EXPECT_EQ(Item(2).codes[1], '*');
    EXPECT_EQ(Item(2).codes[3], 't'); // the tense stays with the auxiliary
    // The group-table rebuild joins the infinitive to the auxiliary's chain: it becomes the
    // chain's verb (class 'v', marked 'Y') and carries the auxiliary's tense letter too.
    EXPECT_EQ(Item(3).codes[0], 'v');
    EXPECT_EQ(Item(3).codes[1], 'Y');
    EXPECT_EQ(Item(3).codes[3], 't');
}

// Avoir and Ãªtre are auxiliaries: the participle after one takes the forms of the compound
// tense, and an auxiliary without a participle is the finite verb of its own.
TEST_F(VerbGroupSample, TheParticipleTakesTheCompoundTenseOfItsAuxiliary) {
    struct Case {
        const char *sentence;
        const char *english;
    };
    const Case cases[] = {
        {"il avait mang\x82 .", "he had eaten"},
        {"il aura mang\x82 .", "he will have eaten"},
        // The present auxiliary leaves the tense to the participle and goes.
        {"il a mang\x82 .", "he ate"},
        {"elle a une maison .", "she has a house"},
        {"nous avons une maison .", "we have a house"},
        {"elle est petite .", "she is small"},
        // A participle of a verb conjugated with être takes the past after it, not the passive.
        {"elles sont parties .", "they left"},
        {"nous sommes all\x82s au march\x82 .", "we went to the market"},
        {"il est venu .", "he came"},
        {"il \x82tait parti .", "he had left"},
        // Adverbs between the auxiliary and its participle go with the participle.
        {"il avait d\x82j\x85 mang\x82 .", "he had eaten already"},
        {"il a bien mang\x82 .", "he ate well"},
    };
    for (const Case &c : cases) {
        Run(c.sentence);
        EXPECT_EQ(English(), c.english) << c.sentence;
    }
}

TEST_F(VerbGroupSample, APresentAuxiliaryLeavesTheTenseToItsParticiple) {
    Run("il a mang\x82 .");
    // The auxiliary went; the participle carries the tense and the auxiliary's class.
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Item(2).codes[0], 'v');
    EXPECT_EQ(static_cast<unsigned char>(Item(2).codes[24]), 0xEF);
}

// Â«venir deÂ» and an infinitive: the recent past, English "have just" and the participle.
TEST_F(VerbGroupSample, TheRecentPastIsHaveJust) {
    struct Case {
        const char *sentence;
        const char *english;
    };
    const Case cases[] = {
        {"il vient de manger .", "he has just eaten"},
        {"nous venons de manger une pomme .", "we have just eaten an apple"},
        // Without Â«deÂ» and an infinitive after it Â«venirÂ» is a verb of its own.
        {"je viens de Paris .", "I come of Paris"},
        {"elle vient .", "she comes"},
    };
    for (const Case &c : cases) {
        Run(c.sentence);
        EXPECT_EQ(English(), c.english) << c.sentence;
    }
}

// A reflexive pronoun before its verb makes the verb pronominal and goes; an object pronoun
// stays where French has it.
TEST_F(VerbGroupSample, AReflexivePronounGoesAndTheVerbIsPronominal) {
    struct Case {
        const char *sentence;
        const char *english;
        char mark; // place 26 of the verb
    };
    const Case cases[] = {
        {"il se lave .", "he washes", 's'},
        {"je me lave .", "I wash", 's'},
        {"tu te laves .", "you wash", 's'},
        {"le chat se lave .", "the cat washes", 's'},
        {"je te lave .", "I you wash", ' '},
        {"il me lave .", "he me washes", ' '},
        // «nous» and «vous» are subject and clitic alike: the second is the reflexive one.
        {"nous nous lavons .", "we wash", 's'},
        {"vous vous lavez .", "you wash", 's'},
        {"nous lavons .", "we wash", ' '},
    };
    for (const Case &c : cases) {
        Run(c.sentence);
        EXPECT_EQ(English(), c.english) << c.sentence;
        EXPECT_EQ(Item(static_cast<std::int16_t>(Count() - 1)).codes[25], c.mark) << c.sentence;
    }
}

// A reflexive pronoun before a form of être makes the auxiliary pronominal: the compound tense
// takes have, and with a present auxiliary the participle takes the past.
TEST_F(VerbGroupSample, APronominalCompoundTenseTakesHave) {
    struct Case {
        const char *sentence;
        const char *english;
    };
    const Case cases[] = {
        {"je me suis lav\x82 .", "I washed"},
        {"nous nous sommes lav\x82s .", "we washed"},
        {"il se sera lav\x82 .", "he will have washed"},
        // Without the pronoun the participle after être is a passive.
        {"il est lav\x82 .", "he is washed"},
    };
    for (const Case &c : cases) {
        Run(c.sentence);
        EXPECT_EQ(English(), c.english) << c.sentence;
    }
}

// «en» before a present participle is the gerund: "by" and the -ing form, "while" after
// «tout»; a participle without «en» is a verb form of its own. A verb of the to-construction
// before an infinitive puts "to" in front of it.
TEST_F(VerbGroupSample, GerundsAndToConstructions) {
    struct Case {
        const char *sentence;
        const char *english;
    };
    const Case cases[] = {
        {"il parle en mangeant .", "he talks by eating"},
        {"il parle tout en mangeant .", "he talks while eating"},
        {"mangeant une pomme , il parle .", "eating an apple , he talks"},
        {"il va en France .", "he goes in France"},
        {"nous aimons chanter .", "we like to sing"},
        {"vous aimez manger une pomme .", "you like to eat an apple"},
        {"il veut manger .", "he wants to eat"},
        {"il veut une pomme .", "he wants an apple"},
    };
    for (const Case &c : cases) {
        Run(c.sentence);
        EXPECT_EQ(English(), c.english) << c.sentence;
    }
}

} // namespace
} // namespace fexlat::testing
