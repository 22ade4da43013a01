// The preparatory passes and the clitic and negation rules of pass A on small word lists:
// particles paired, quotes and hyphenated pronouns moved, which particles go, which
// stay, the marks the verb gets and the cursor that steps back after each removal.
#include "presyntax/verb_group_rules.h"

#include "presyntax/verb_groups.h"
#include "readings.h"

#include "presyntax_words.h"

#include <gtest/gtest.h>

#include <string>

namespace fexlat::testing {
namespace {

namespace verb_negation_rules_test {

using P = std::int16_t;

// A verb of tense code f whose pronominal features (7 and 9) are '0'.
Word FiniteVerb(char f = 'h') {
    return {"mange", Codes("v0", std::string(1, f) + "000000000000"), "eat#"};
}
// A particle of kind `kind` (k feature 1).
Word Particle(const std::string &text, char kind) {
    return {text, Codes("k0", std::string("0") + kind), "@#"};
}
Word Subject() {
    return {"il", Codes("m0", "3 a"), "he#"};
}
Word Period() {
    return {".", Codes(". "), ".#", 'Z'};
}

class VerbNegationRules : public PreSyntaxTest {
protected:
    VerbGroupState &State() { return context->presyntax.verbGroup; }
};

TEST_F(VerbNegationRules, TheParticlesReadAsTheirKinds) {
    Words({Particle("ne", 'x'), Particle("pas", 'f')});
    EXPECT_EQ(ReadingFeature(*context, 1, Reading::K, 1), 'x');
    EXPECT_EQ(ReadingFeature(*context, 2, Reading::K, 1), 'f');
}

TEST_F(VerbNegationRules, BothParticlesGoAndTheVerbIsNegated) {
    struct Case {
        char secondKind;
        const char *texts;
        char mark;
    };
    const Case cases[] = {
        {'f', "il mange .", 'n'},
        {'i', "il mange ni .", 'n'}, // a second particle of kind 'i' stays
    };
    for (const Case &c : cases) {
        Words({Subject(), Particle("ne", 'x'), FiniteVerb(),
               Particle(c.secondKind == 'i' ? "ni" : "pas", c.secondKind), Period()});
        State().negationFirst = 2;
        State().verbItem = 3;
        State().negationSecond = 4;
        P cursor = 4;
        ApplyNegationParticles(*context, cursor);
        EXPECT_EQ(Texts(), c.texts);
        EXPECT_EQ(CodeAt(2, 28), c.mark); // the verb, one back after «ne» went
        EXPECT_EQ(cursor, c.secondKind == 'i' ? 3 : 2) << "one step back per removal";
        EXPECT_EQ(State().negationFirst, 0);
        EXPECT_EQ(State().verbItem, 2);
    }
}

TEST_F(VerbNegationRules, ANegativeWordStaysWithItsReadingFixed) {
    Words({Subject(),
           Particle("ne", 'x'),
           FiniteVerb(),
           {"jamais", Codes("d0", "0"), "never#"},
           Period()});
    State().negationFirst = 2;
    State().verbItem = 3;
    State().negationWord = 4;
    P cursor = 4;
    ApplyNegationParticles(*context, cursor);
    EXPECT_EQ(Texts(), "il mange jamais .");
    EXPECT_EQ(CodeAt(2, 28), 'N');
    EXPECT_EQ(CodeAt(3, 15), '-');
    EXPECT_EQ(cursor, 3);
}

TEST_F(VerbNegationRules, TheFirstParticleAloneNegatesTheVerb) {
    Words({Subject(), Particle("ne", 'x'), FiniteVerb(), Period()});
    State().negationFirst = 2;
    State().verbItem = 3;
    P cursor = 4;
    ApplyNegationParticles(*context, cursor);
    EXPECT_EQ(Texts(), "il mange .");
    EXPECT_EQ(CodeAt(2, 28), 'N');
    // Without a recorded particle nothing happens.
    P again = 3;
    ApplyNegationParticles(*context, again);
    EXPECT_EQ(Texts(), "il mange .");
    EXPECT_EQ(again, 3);
}

TEST_F(VerbNegationRules, ANegatedImperativeAtTheSentenceStartHasNoSubject) {
    Words({Particle("ne", 'x'), FiniteVerb('s'), Particle("pas", 'f'), Period()});
    State().negationFirst = 1;
    State().verbItem = 2;
    State().negationSecond = 3;
    P cursor = 3;
    ApplyNegationParticles(*context, cursor);
    EXPECT_EQ(Texts(), "mange .");
    EXPECT_EQ(CodeAt(1, 3), 'i');
    EXPECT_EQ(CodeAt(1, 26), 'x'); // the item after the particle, now the verb itself
    // After a subject the same verb keeps its subject.
    Words({Subject(), Particle("ne", 'x'), FiniteVerb('s'), Particle("pas", 'f'), Period()});
    State() = VerbGroupState{};
    State().negationFirst = 2;
    State().verbItem = 3;
    State().negationSecond = 4;
    cursor = 4;
    ApplyNegationParticles(*context, cursor);
    EXPECT_EQ(CodeAt(2, 3), '0');
}

TEST_F(VerbNegationRules, AReflexiveCliticGoesAndMakesTheVerbPronominal) {
    struct Case {
        char kind;   // the clitic's place 5
        char mark26; // set by the reflexive decision
        const char *texts;
        char verb26;
        char person;
    };
    const Case cases[] = {
        {'x', ' ', "je mange .", 's', 's'},       // «se» is reflexive by its kind
        {'\xA6', 'x', "je mange .", 's', 'm'},    // «me» found reflexive
        {'\xA6', ' ', "je me mange .", ' ', ' '}, // «me» an object: it stays
    };
    for (const Case &c : cases) {
        Words({{"je", Codes("m0", "1 a"), "I#"},
               {c.kind == 'x' ? "se" : "me", Codes("m0", std::string("3") + c.kind), "me#"},
               FiniteVerb(),
               Period()});
        context->lexColl->TermAt(2)->codes[25] = c.mark26;
        State() = VerbGroupState{};
        State().cliticItem = 2;
        State().verbItem = 3;
        P cursor = 4;
        ApplyCliticPronoun(*context, cursor);
        EXPECT_EQ(Texts(), c.texts);
        const bool removed = std::string(c.texts) == "je mange .";
        const P v = removed ? 2 : 3;
        EXPECT_EQ(CodeAt(v, 26), c.verb26) << c.kind;
        EXPECT_EQ(CodeAt(v, 21), c.person) << c.kind;
        EXPECT_EQ(cursor, removed ? 3 : 4);
    }
}

TEST_F(VerbNegationRules, ACliticBeforeAnAuxiliaryOfClassEFStays) {
    Words({{"se", Codes("m0", "3x"), "oneself#"},
           {"a",
            Codes("\xEF"
                  "0",
                  "h000000000000"),
            "has#"},
           Period()});
    State().cliticItem = 1;
    State().verbItem = 2;
    P cursor = 3;
    ApplyCliticPronoun(*context, cursor);
    EXPECT_EQ(Texts(), "se a .");
    EXPECT_EQ(CodeAt(2, 26), ' ');
}

TEST_F(VerbNegationRules, AnUndecidedCliticStaysBeforeAnOrdinaryVerb) {
    Words({Subject(), {"le", Codes("m0", "3 a"), "it#"}, FiniteVerb(), Period()});
    State().cliticCandidate = 2;
    State().verbItem = 3;
    P cursor = 4;
    ApplyCliticPronoun(*context, cursor);
    EXPECT_EQ(Texts(), "il le mange .");
    EXPECT_EQ(CodeAt(3, 26), ' ');
    EXPECT_EQ(cursor, 4);
}

using VerbGroupPreparation = VerbNegationRules;

TEST_F(VerbGroupPreparation, ParticlesOfKindIPairAsEitherAndNeither) {
    Words({Particle("ni", 'i'), Noun("chat"), Particle("ni", 'i'), Noun("chien"), Period(),
           Particle("ni", 'i'), Noun("chat"), Period()});
    PrepareParticlesAndQuotes(*context);
    EXPECT_EQ(Variants(1), "either / \xAAneither");
    EXPECT_EQ(Variants(3), "@"); // the second of the pair keeps its own
    // The sentence mark starts a new pair: the one after it is alone.
    EXPECT_EQ(Variants(6), "@");
    // A single item runs none of the rules.
    Words({Particle("ni", 'i')});
    PrepareParticlesAndQuotes(*context);
    EXPECT_EQ(Variants(1), "@");
}

TEST_F(VerbGroupPreparation, AQuoteAfterAParticleComesFirst) {
    Words({Particle("ne", 'x'), Quote(), FiniteVerb(), Period()});
    PrepareParticlesAndQuotes(*context);
    EXPECT_EQ(Texts(), "\" ne mange .");
}

TEST_F(VerbGroupPreparation, HyphenatedPronounsGoInFrontOfTheVerbInTheirOrder) {
    Word verb = FiniteVerb('s');
    verb.codes[17] = '-';
    Word le{"le", Codes("m0", "3 a   -"), "it#"};
    Word moi{"moi", Codes("m0", "1 a   -"), "me#"};
    Words({verb, le, moi, Period()});
    FrontHyphenatedClitics(*context);
    EXPECT_EQ(Texts(), "le moi mange .");
    EXPECT_EQ(CodeAt(1, 24), '+');
    EXPECT_EQ(CodeAt(2, 24), '+');
    // A pronoun that stood right before the verb ends up after them.
    Words({{"en", Codes("m0", "3 a"), "of it#"}, verb, le, Period()});
    FrontHyphenatedClitics(*context);
    EXPECT_EQ(Texts(), "le en mange .");
}

TEST_F(VerbGroupPreparation, AVerbWithNoSubjectBeforeItIsMarked) {
    Words({FiniteVerb('s'), Period(), Subject(), FiniteVerb('s'), Period()});
    FrontHyphenatedClitics(*context);
    EXPECT_EQ(CodeAt(1, 3), 'i');
    EXPECT_EQ(CodeAt(4, 3), '0');
}

TEST_F(VerbGroupPreparation, AParticleBetweenAnAuxiliaryAndItsParticipleGoes) {
    Word marked = Noun("rien");
    marked.codes[24] = '-';
    Words({Particle("ne", 'x'),
           {"a",
            Codes("\xEF"
                  "0",
                  "h"),
            "ha#"},
           marked,
           Particle("pas", 'b'),
           {"mangé", Codes("e0", "a"), "eat#"},
           Period()});
    DropParticleBeforeParticiple(*context);
    EXPECT_EQ(Texts(), "ne a rien mangé .");
}

} // namespace verb_negation_rules_test
} // namespace
} // namespace fexlat::testing
