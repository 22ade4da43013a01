// The periphrastic constructions, the gerund and the reflexive-clitic decision on small word
// lists: "to" before an infinitive, "have just", "by" and "while", and the clitics marked
// reflexive, undecided or left alone.
#include "presyntax/verb_group_rules.h"

#include "combine_variants.h"
#include "presyntax/noun_rule_support.h"
#include "presyntax/verb_groups.h"
#include "readings.h"

#include "presyntax_words.h"

#include <gtest/gtest.h>

#include <string>

namespace fexlat::testing {
namespace {

namespace verb_constructions_test {

using P = std::int16_t;

Word ConstructionSubject() {
    return {"il", Codes("m0", "3 a"), "he#"};
}
// A construction verb of tense code f whose periphrastic rendering is marked '%'.
Word ConstructionVerb(unsigned char f, const std::string &english = "%want#") {
    return {"veut", Codes("v0", std::string(1, static_cast<char>(f))), english};
}
Word Infinitive() {
    return {"manger", Codes("v0", "0"), "eat#"};
}
Word ConstructionPeriod() {
    return {".", Codes(". "), ".#", 'Z'};
}

class VerbConstructions : public PreSyntaxTest {
protected:
    VerbGroupState &State() { return context->presyntax.verbGroup; }
    // Makes the first part of variant v of item p a verb of the paradigm (verb base + offset).
    void VerbPart(P p, P offset = 4, P v = 0) {
        feframework::VariantPart *part = context->lexColl->TermAt(p)->GetVariantPart(v, 0);
        ASSERT_NE(part, nullptr);
        part->paradigm = static_cast<P>(nounrules::VerbBase() + offset);
        part->formCode = 1;
    }
    P Form(P p, P v = 0, P j = 0) const { return Item(p).GetVariantPart(v, j)->formCode; }
};

TEST_F(VerbConstructions, AnInfinitiveGetsToOnlyAfterAVerbOfTheRightTense) {
    struct Case {
        unsigned char tense;
        bool to;
    };
    // The present codes shared by two persons count too: Ý «veux», ½ «aiment», ¡ «aime»,
    // ó «aimes».
    const Case cases[] = {{'h', true},  {0xEE, true}, {0xED, true}, {0xAB, true},
                          {0xAD, true}, {0xA2, true}, {'t', false}};
    for (const Case &c : cases) {
        Words({ConstructionSubject(), ConstructionVerb(c.tense, "%want#wish#"), Infinitive(),
               ConstructionPeriod()});
        VerbPart(3);
        State().toConstructionVerb = 2;
        State().headVerb = 3;
        P cursor = 4;
        RenderPeriphrasticConstructions(*context, cursor);
        EXPECT_EQ(Parts(3), c.to ? "to|eat" : "eat") << c.tense;
        if (c.to) {
            EXPECT_EQ(Variants(2), "want") << "only the periphrastic rendering stays";
            EXPECT_EQ(static_cast<unsigned char>(CodeAt(2, 1)), 0xEE);
            EXPECT_EQ(CodeAt(2, 2), '*');
            EXPECT_EQ(static_cast<unsigned char>(CodeAt(2, 4)), c.tense) << "its tense stays";
        } else {
            EXPECT_EQ(Variants(2), "%want / wish");
        }
    }
}

TEST_F(VerbConstructions, TheRecentPastIsHaveJustAndTheParticiple) {
    Words({ConstructionSubject(), ConstructionVerb('h', "%come#"), Prep(), Infinitive(),
           ConstructionPeriod()});
    VerbPart(4);
    State().recentPastVerb = 2;
    State().recentPastLink = 3;
    State().headVerb = 4;
    P cursor = 4;
    RenderPeriphrasticConstructions(*context, cursor);
    EXPECT_EQ(Texts(), "il veut manger .") << "the linking word goes";
    EXPECT_EQ(cursor, 3);
    const feframework::VariantPart &have = *Item(2).GetVariantPart(0, 0);
    EXPECT_EQ(Item(2).GetCount(), 1);
    EXPECT_STREQ(have.text, "ha");
    EXPECT_EQ(have.formCode, 3);
    EXPECT_EQ(have.paradigm, nounrules::VerbBase() + 30);
    EXPECT_EQ(static_cast<unsigned char>(CodeAt(2, 1)), 0xEF);
    EXPECT_EQ(CodeAt(2, 27), 'e');
    EXPECT_EQ(Parts(3), "just|eat");
    EXPECT_EQ(Form(3, 0, 1), 4) << "the infinitive becomes the past participle";
    EXPECT_EQ(CodeAt(3, 1), 'e');
    EXPECT_EQ(CodeAt(3, 4), 'h') << "the participle takes the tense of the construction";
    EXPECT_EQ(State().participleItem, 3);
    EXPECT_EQ(State().headVerb, 0);
}

class GerundConstruction : public VerbConstructions {
protected:
    Word En() { return {"en", Codes("p0", "i"), "in#"}; }
    Word Gerund() { return {"mangeant", Codes("v0", "1"), "eat#"}; }
};

TEST_F(GerundConstruction, EnBeforeAVerbFormIsByOrWhile) {
    struct Case {
        bool tout;
        const char *texts;
        const char *english;
    };
    const Case cases[] = {
        {false, "il mangeant .", "by|eat"},
        {true, "il mangeant .", "while|eat"}, // «tout en»: the adverb goes too
    };
    for (const Case &c : cases) {
        std::vector<Word> words{ConstructionSubject()};
        if (c.tout)
            words.push_back({"tout", Codes("d0", "0e"), "quite#"});
        words.push_back(En());
        words.push_back(Gerund());
        words.push_back(ConstructionPeriod());
        Words(words);
        // «en» is marked at place 3 as the gerund's marker.
        context->lexColl->TermAt(static_cast<P>(c.tout ? 3 : 2))->codes[2] = 'i';
        const P verb = c.tout ? 4 : 3;
        VerbPart(verb);
        P cursor = verb;
        RenderGerundConstruction(*context, cursor);
        EXPECT_EQ(Texts(), c.texts);
        EXPECT_EQ(Parts(2), c.english);
        EXPECT_EQ(Form(2, 0, 1), 5) << "the -ing form";
        EXPECT_EQ(CodeAt(2, 1), 'g');
        EXPECT_EQ(cursor, 2) << "one step back per removed Term";
    }
}

TEST_F(GerundConstruction, WithoutItsMarkerTheVerbIsLeftAlone) {
    Words({ConstructionSubject(), Gerund(), ConstructionPeriod()});
    VerbPart(2);
    P cursor = 2;
    RenderGerundConstruction(*context, cursor);
    EXPECT_EQ(Parts(2), "eat");
    EXPECT_EQ(CodeAt(2, 1), 'v');
}

class ReflexiveClitics : public PreSyntaxTest {
protected:
    static Word Clitic(const std::string &text, unsigned char kind) {
        return {text, Codes("m0", std::string("0") + static_cast<char>(kind) + "e"), "self#"};
    }
    static Word Verb(unsigned char f) {
        return {"lave", Codes("v0", std::string(1, static_cast<char>(f))), "wash#"};
    }
    static Word Subject(const std::string &text, unsigned char person) {
        return {text, Codes("m0", std::string("0") + static_cast<char>(person) + "a"), "I#"};
    }
    static Word Period() { return {".", Codes(". "), ".#", 'Z'}; }
};

TEST_F(ReflexiveClitics, TheVerbFormAndTheSubjectDecide) {
    struct Case {
        const char *name;
        std::vector<Word> words;
        P clitic;
        char mark;
    };
    const Case cases[] = {
        // «se» before a third-person form is reflexive at once.
        {"se lave", {Subject("il", 'k'), Clitic("se", 'x'), Verb('h'), Period()}, 2, 'x'},
        {"se lavent", {Subject("ils", 'k'), Clitic("se", 'x'), Verb('v'), Period()}, 2, 'x'},
        // «me» is reflexive after «je», and no reflexive before a form of another person.
        {"je me lave", {Subject("je", 0xEF), Clitic("me", 0xA6), Verb(0xEF), Period()}, 2, 'x'},
        {"il me lave", {Subject("il", 'k'), Clitic("me", 0xA6), Verb('h'), Period()}, 2, ' '},
        // A pronoun of m feature 1 'z' right before «je» keeps it from being the subject.
        {"vous je me lave",
         {Subject("vous", 'z'), Subject("je", 0xEF), Clitic("me", 0xA6), Verb(0xEF), Period()},
         3,
         ' '},
        // No verb one or two items after the clitic.
        {"me .", {Subject("il", 'k'), Clitic("me", 0xA6), Period(), Period()}, 2, ' '},
    };
    for (const Case &c : cases) {
        Words(c.words);
        DecideReflexiveClitics(*context);
        EXPECT_EQ(CodeAt(c.clitic, 26), c.mark) << c.name;
    }
}

TEST_F(ReflexiveClitics, ASentenceWithoutACliticIsLeftAsItIs) {
    Words({Subject("il", 'k'), Verb('h'), Period()});
    std::string before;
    for (P p = 1; p <= Count(); ++p)
        before += std::string(Item(p).codes.data(), 30);
    DecideReflexiveClitics(*context);
    std::string after;
    for (P p = 1; p <= Count(); ++p)
        after += std::string(Item(p).codes.data(), 30);
    EXPECT_EQ(after, before);
}

class PasPhrase : public PreSyntaxTest {
protected:
    static Word Ne() { return {"ne", Codes("k0", "0x"), "@#"}; }
    static Word Eats() { return {"mange", Codes("v0", "h"), "eat#"}; }
    static Word Literal(const std::string &text) { return {text, Codes("d0"), text + "#"}; }
    static Word Stop() { return {".", Codes(". "), ".#", 'Z'}; }
};

TEST_F(PasPhrase, PasStandsAloneAndTheRestIsLookedUpAgain) {
    struct Case {
        const char *name;
        std::vector<Word> words;
    };
    const Case cases[] = {
        // The words after «pas» make the phrase of the sample «merci beaucoup».
        {"within the item", {Ne(), Eats(), Literal("pas merci beaucoup"), Stop()}},
        // The phrase takes in the item after it.
        {"over the next item", {Ne(), Eats(), Literal("pas merci"), Literal("beaucoup"), Stop()}},
    };
    for (const Case &c : cases) {
        Words(c.words);
        SplitPasPhrase(*context);
        ASSERT_EQ(Count(), 5) << c.name;
        EXPECT_EQ(Text(3), "pas") << c.name;
        EXPECT_EQ(Variants(3), "not") << c.name;
        EXPECT_EQ(Variants(4), "thank you very much") << c.name;
        EXPECT_EQ(Text(5), ".") << c.name;
        EXPECT_EQ(Item(3).sourcePos, 30) << "the new items stand where the phrase stood";
    }
}

TEST_F(PasPhrase, WordsThePhraseDoesNotCoverBecomeItemsOfTheirOwn) {
    const std::vector<Word> cases[] = {
        {Ne(), Eats(), Literal("pas merci beaucoup chat"), Stop()},
        // The phrase ends inside an item of two words: its other word stays, once.
        {Ne(), Eats(), Literal("pas merci"), Literal("beaucoup chat"), Stop()},
    };
    for (const auto &words : cases) {
        Words(words);
        SplitPasPhrase(*context);
        ASSERT_EQ(Count(), 6);
        EXPECT_EQ(Texts(), "ne mange pas merci beaucoup chat .");
        EXPECT_EQ(Variants(4), "thank you very much");
        EXPECT_EQ(Variants(5), "cat");
    }
}

TEST_F(PasPhrase, APhraseNotAfterANegatedVerbIsLeftWhole) {
    const std::vector<Word> cases[] = {
        {Eats(), Eats(), Literal("pas merci beaucoup"), Stop()}, // no particle before the verb
        {Ne(), Literal("vite"), Literal("pas merci beaucoup"), Stop()}, // no verb
    };
    for (const auto &words : cases) {
        Words(words);
        SplitPasPhrase(*context);
        EXPECT_EQ(Count(), 4);
        EXPECT_EQ(Text(3), "pas merci beaucoup");
    }
}

} // namespace verb_constructions_test
} // namespace
} // namespace fexlat::testing
