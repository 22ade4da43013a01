// The verb-part rules on items built here: the direct and second complement of a verb of two
// complements with «à» and their order, the agreement of an adjective after the verb, the
// closing of each verb of the run and the walk's end on a run that ends with a full stop.
#include "context_fixture.h"
#include "item_builder.h"

#include "clause/clause_access.h"
#include "clause/clause_rule_words.h"
#include "clause/verb_part_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace verb_part_rules_test {

class VerbPartRulesTest : public EfClauseItemsTest {
protected:
    // Each item its own group.
    void Put(const std::vector<BuiltItem> &items) {
        PutItemsOneGroupEach(*context, items);
        TransferState &t = context->transfer;
        t.currentSubClause = 1;
        t.levels[1] = SubClauseLevel{};
        t.levels[1].firstGroup = 1;
        t.levels[1].lastGroup = static_cast<std::int16_t>(context->itemCount);
        t.objectGroup = 0;
        t.objectCaseLetter = '0';
        t.negationBeforeVerb = 0;
        t.agreementNumber = 'e';
        t.agreementGender = 'm';
    }
    // Runs the rules from verb group 1 to the last group; the cursor they leave.
    int Run() {
        std::array<char, feframework::kCodeAreaSize> code{};
        std::memcpy(code.data(), At(1).code, clause_access::kCodeCopy);
        std::int16_t cursor = 1;
        ApplyVerbPartRules(*context, code.data(), &cursor, context->itemCount, context->itemCount);
        return cursor;
    }
};

TEST_F(VerbPartRulesTest, TwoComplementsTakeTheirPrepositionAndOrder) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        const char *texts;
    };
    // Code position 15 'f': a verb of two complements (give, tell).
    const std::vector<Case> cases = {
        // "give John the book": the person comes first in English; the book goes before it
        // and the person takes «à».
        {"person first",
         {{"v0", "donne#", {{15, 'f'}}}, {"n0", "John#"}, {"n0", "le livre#"}},
         "donne#|le livre#|\x85\x01John#"},
        // Only one complement: it is the direct one and takes nothing.
        {"one complement",
         {{"v0", "donne#", {{15, 'f'}}}, {"n0", "le livre#"}},
         "donne#|le livre#"},
        // A pronoun as the second complement stays where it is and takes its case letter,
        // not «à».
        {"pronoun second",
         {{"v0", "donne#", {{15, 'f'}}}, {"m0", "lui#"}, {"n0", "le livre#"}},
         "donne#|lui#|le livre#"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.items);
        EXPECT_EQ(Run(), 1);
        EXPECT_EQ(Texts(), c.texts);
    }
}

// «à» before a second complement is joined by the protected blank, so that the name after it
// keeps its capital and «à le» still contracts.
TEST_F(VerbPartRulesTest, TheSecondComplementKeepsItsOwnWordAfterA) {
    Put({{"v0", "donne#", {{15, 'f'}}}, {"n0", "le gar\x87on#"}, {"n0", "le livre#"}});
    Run();
    EXPECT_EQ(Texts(), "donne#|le livre#|\x85\x01le gar\x87on#");
    // A second complement that begins with «à» already takes no second one.
    Put({{"v0", "donne#", {{15, 'f'}}}, {"n0", "\x85 John#"}, {"n0", "le livre#"}});
    Run();
    EXPECT_EQ(Texts(), "donne#|le livre#|\x85 John#");
}

TEST_F(VerbPartRulesTest, APronounSecondComplementTakesTheDativeCase) {
    Put({{"v0", "donne#", {{15, 'f'}}}, {"m0", "lui#"}, {"n0", "le livre#"}});
    Run();
    // The verb group's close records the case letter on the verb for its clitics.
    EXPECT_EQ(At(1).code[180], 'a');
    EXPECT_EQ(At(2).code[1], '0');
}

TEST_F(VerbPartRulesTest, TheRunEndsBeforeAFullStopAndClearsItsComplements) {
    Put({{"v0", "donne#", {{15, 'f'}}}, {"n0", "le livre#"}, {".0", ".#"}});
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(context->transfer.levels[1].lastGroup, 2);
    EXPECT_EQ(context->transfer.complementGroup, 0);
    EXPECT_EQ(context->transfer.secondComplementGroup, 0);
}

TEST_F(VerbPartRulesTest, AFurtherVerbOfTheRunBecomesTheGoverningVerb) {
    // "wants to read the book": the infinitive closes the finite verb and governs the rest.
    Put({{"v0", "veut#"}, {"i0", "lire#"}, {"n0", "le livre#"}});
    EXPECT_EQ(Run(), 2);
    EXPECT_EQ(context->transfer.governingVerbGroup, 2);
}

TEST_F(VerbPartRulesTest, TheWordBeforeAnInfinitiveChoosesItsPreposition) {
    struct Case {
        const char *name;
        BuiltItem before;
        char mode;
        const char *infinitive;
        int join;
    };
    const std::vector<Case> cases = {
        // "happy to leave" «heureux de partir», "ready to leave" «prêt à partir».
        {"adjective h", {"a0", "heureux#", {{5, 'h'}}}, 'r', "de partir#", 1},
        {"adjective e", {"a0", "pr\x88t#", {{5, 'e'}}}, 'r', "\x85 partir#", 1},
        {"adjective +", {"a0", "assez#", {{5, '+'}}}, 'r', "pour partir#", 1},
        {"plain adjective", {"a0", "rouge#"}, 'l', "partir#", 0},
        // "the time to leave" «le temps de partir»; a noun of purpose takes «pour».
        {"noun x", {"n0", "temps#", {{5, 'x'}}}, 'r', "de partir#", 1},
        {"noun Q", {"n0", "argent#", {{5, 'Q'}}}, 'r', "pour partir#", 1},
        {"noun $", {"n0", "maison#", {{5, '$'}}}, 'r', "\x85 partir#", 1},
        // A preposition before the infinitive already joins it.
        {"preposition", {"p0", "sans#"}, 'r', "partir#", 1},
        // Another word: «pour» only where the caller lets it in.
        {"adverb free", {"d0", "vite#"}, 'l', "pour partir#", 0},
        {"adverb not free", {"d0", "vite#"}, 'r', "partir#", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put({{"v0", "veut#"}, c.before, {"i0", "partir#"}});
        std::int16_t join = 0;
        std::int16_t negation = 0;
        InsertPourBeforeInfinitive(*context, 3, 3, join, c.mode, &negation);
        EXPECT_STREQ(At(3).text, c.infinitive);
        EXPECT_EQ(join, c.join);
    }
}

// The complement rules of the run, by the verb code's letters (12 the infinitive's
// construction, 15 the complements, 11 how an infinitive joins).
TEST_F(VerbPartRulesTest, TheVerbCodeDecidesHowAnInfinitiveJoinsItsComplement) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        const char *texts;
        int complement;
    };
    const std::vector<Case> cases = {
        // "to want him to come": «que» before the complement, which becomes the subject of the
        // infinitive, now a subjunctive; the verb keeps no object pronoun.
        {"que-clause",
         {{"v0", "veut#", {{11, 'c'}, {12, 'd'}}},
          {"m0", "lui#", {{3, 'e'}, {4, '3'}, {10, 'm'}}},
          {"i0", "venir#"}},
         "veut#|que lui#|venir#",
         2},
        // Letter 'c' asks for «à ce que».
        {"a ce que",
         {{"v0", "tient#", {{11, 'c'}, {12, 'c'}}},
          {"m0", "lui#", {{3, 'e'}, {4, '3'}}},
          {"i0", "venir#"}},
         "tient#|\x85 ce que lui#|venir#",
         2},
        // "to tell him to come": the letter 'y' puts «de» before the infinitive.
        {"de before the infinitive",
         {{"v0", "dit#", {{11, 'c'}, {12, 'y'}}}, {"m0", "lui#"}, {"i0", "venir#"}},
         "dit#|lui#|de venir#",
         2},
        // An infinitive right after a conjunction takes nothing.
        {"after a conjunction",
         {{"v0", "veut#", {{11, 'c'}, {12, 'd'}}}, {"c0", "et#"}, {"i0", "venir#"}},
         "veut#|et#|venir#",
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.items);
        context->transfer.objectGroup = 2;
        std::array<char, feframework::kCodeAreaSize> code{};
        std::memcpy(code.data(), At(1).code, clause_access::kCodeCopy);
        std::int16_t cursor = 1;
        context->transfer.complementGroup = 0;
        ApplyVerbPartRules(*context, code.data(), &cursor, context->itemCount, context->itemCount);
        EXPECT_EQ(Texts(), c.texts);
        if (c.complement != 0) {
            EXPECT_EQ(At(c.complement).code[1], 'e');
        }
        if (std::string(c.name) == "que-clause") {
            EXPECT_EQ(context->transfer.objectGroup, 0);
            EXPECT_EQ(At(2).formCodes[0], 1) << "the pronoun's subject form";
        }
        if (std::string(c.name) == "after a conjunction") {
            EXPECT_EQ(At(3).code[24], 'i');
        }
    }
}

TEST_F(VerbPartRulesTest, AFormalObjectBeforeAnAdjectiveAndAnInfinitiveSaysNothing) {
    // "to find it easy to read": position 15 'b'; the pronoun "it" (sub-class '3').
    Put({{"v0", "trouve#", {{15, 'b'}}}, {"m3", "il#"}, {"a0", "facile#"}, {"i0", "lire#"}});
    std::array<char, feframework::kCodeAreaSize> code{};
    std::memcpy(code.data(), At(1).code, clause_access::kCodeCopy);
    std::int16_t cursor = 1;
    ApplyVerbPartRules(*context, code.data(), &cursor, 2, context->itemCount);
    EXPECT_STREQ(At(2).text, "@#");
    EXPECT_EQ(code[11], 'v');
    EXPECT_EQ(code[12], '0');
}

TEST_F(VerbPartRulesTest, AnAdjectiveAfterAPrepositionTakesTheBaseForm) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        int adjective;
        std::int16_t slot;
    };
    // The subject is feminine plural: an adjective right after the copula (the verb-group
    // code of «être», 'r' at position 13) agrees with it; one after a preposition that
    // governs it takes the masculine singular (slot 2, as no word follows it). After a verb
    // whose code names no complement for it, the adjective takes the masculine singular; after
    // a verb of a formal object and its adjective (position 15 'b'), the object's letters.
    const std::vector<Case> cases = {
        {"after the copula", {{"v0", "sont#", {{13, 'r'}}}, {"a0", "grand#"}}, 2, 6},
        {"after a preposition",
         {{"v0", "sont#", {{13, 'r'}}}, {"p0", "pour#", {{4, 'd'}}}, {"a0", "grand#"}},
         3,
         2},
        {"after a verb of no complement", {{"v0", "peint#"}, {"a0", "grand#"}}, 2, 2},
        {"after the verb's complement",
         {{"v0", "trouve#", {{15, 'b'}}},
          {"n0", "maison#", {{3, 'e'}, {10, 'f'}}},
          {"a0", "grand#"}},
         3,
         4},
        {"after a comma and the verb's complement",
         {{"v0", "trouve#", {{15, 'b'}}},
          {"n0", "maison#", {{3, 'e'}, {10, 'f'}}},
          {",0", ",#"},
          {"a0", "grand#"}},
         4,
         2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.items);
        At(c.adjective).paradigms[0] = 70;
        At(c.adjective).formCodes[0] = 1;
        context->transfer.agreementNumber = 'm';
        context->transfer.agreementGender = 'f';
        Run();
        EXPECT_EQ(At(c.adjective).formCodes[0], c.slot);
    }
}

// After the copula a one-word noun subject is marked 'L' at position 9 for its article.
TEST_F(VerbPartRulesTest, AnAdjectiveAfterTheCopulaIsItsComplement) {
    Put({{"n0", "chats#"}, {"v0", "sont#", {{13, 'r'}}}, {"a0", "noir#"}});
    TransferState &t = context->transfer;
    t.levels[1].subjectGroup = 1;
    t.complementGroup = 0;
    std::array<char, feframework::kCodeAreaSize> code{};
    std::memcpy(code.data(), At(2).code, clause_access::kCodeCopy);
    std::int16_t cursor = 2;
    ApplyVerbPartRules(*context, code.data(), &cursor, context->itemCount, context->itemCount);
    EXPECT_EQ(At(1).code[9], 'L');
    // A subject whose article is to go keeps its mark.
    Put({{"n0", "chats#", {{9, 'Y'}}}, {"v0", "sont#", {{13, 'r'}}}, {"a0", "noir#"}});
    t.levels[1].subjectGroup = 1;
    t.complementGroup = 0;
    cursor = 2;
    ApplyVerbPartRules(*context, code.data(), &cursor, context->itemCount, context->itemCount);
    EXPECT_EQ(At(1).code[9], 'Y');
}

// A governing group that is no plain verb (position 194): the adverb of degree just before it
// becomes «trop» (kind 'c') or «si» (kind 's', not of sub-class 'l').
TEST_F(VerbPartRulesTest, TheDegreeAdverbBeforeAGroupWithoutItsVerb) {
    struct Case {
        const char *name;
        BuiltItem adverb;
        const char *text;
    };
    const std::vector<Case> cases = {
        {"too", {"d0", "tr\x8As#", {{4, 'c'}}}, "trop#"},
        {"so", {"d0", "tr\x8As#", {{4, 's'}}}, "si#"},
        {"so of sub-class l", {"dl", "tr\x8As#", {{4, 's'}}}, "tr\x8As#"},
        {"another adverb", {"d0", "tr\x8As#", {{4, 'a'}}}, "tr\x8As#"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put({{"v0", "est#"}, c.adverb, {"a0", "fatigu\x82#", {{194, 'x'}}}});
        std::array<char, feframework::kCodeAreaSize> code{};
        std::memcpy(code.data(), At(3).code, clause_access::kCodeCopy);
        std::int16_t cursor = 3;
        ApplyVerbPartRules(*context, code.data(), &cursor, 3, 3);
        EXPECT_STREQ(At(2).text, c.text);
        EXPECT_STREQ(At(3).text, "fatigu\x82#");
    }
}

// A negative noun group (position 2 'f') after a preposition negates the verb when it
// follows the verb at once or after one adjective or adverb ("He speaks to nobody", "He
// speaks well to nobody"); further on it does not.
TEST_F(VerbPartRulesTest, ANegativeGroupAfterAPrepositionNegatesTheVerb) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        int negation;
    };
    const BuiltItem verb{"v0", "parle#"};
    const BuiltItem to{"p0", "\x85#"};
    const BuiltItem nobody{"n0", "personne#", {{2, 'f'}}};
    const std::vector<Case> cases = {
        {"right after the verb", {verb, to, nobody}, 1},
        {"after an adverb", {verb, {"d0", "bien#"}, to, nobody}, 1},
        {"after an adjective", {verb, {"a0", "seul#"}, to, nobody}, 1},
        {"after a noun", {verb, {"n0", "Paris#"}, to, nobody}, 0},
        {"further on", {verb, {"d0", "bien#"}, {"d0", "ici#"}, to, nobody}, 0},
        {"not negative", {verb, to, {"n0", "Jean#"}}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.items);
        Run();
        // The verb's close records the negation on the verb (position 26).
        EXPECT_EQ(At(1).code[26], c.negation == 1 ? '1' : '0');
    }
}

// After a contrasting or negative conjunction the noun takes no article (position 9 'X'), and a
// preposition before the conjunction goes behind it; after "and" nothing changes. A negative
// conjunction takes its comma.
TEST_F(VerbPartRulesTest, ANounAfterAContrastingConjunctionTakesNoArticle) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        char article;
        const char *texts;
    };
    const BuiltItem verb{"v0", "mange#"};
    const BuiltItem bread{"n0", "pain#"};
    const std::vector<Case> cases = {
        {"but",
         {verb, {"n0", "viande#"}, {"cc", "mais#"}, bread},
         'X',
         "mange#|viande#|mais#|pain#"},
        {"nor",
         {verb, {"n0", "viande#"}, {"c0", "ni#", {{4, 'n'}}}, bread},
         'X',
         "mange#|viande#|,\x01ni#|pain#"},
        {"preposition before it",
         {verb, {"p0", "avec#"}, {"cc", "mais#"}, bread},
         'X',
         "mange#|mais#|avec#|pain#"},
        {"and",
         {verb, {"n0", "viande#"}, {"c0", "et#", {{4, 'e'}}}, bread},
         '0',
         "mange#|viande#|et#|pain#"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.items);
        Run();
        EXPECT_EQ(Texts(), c.texts);
        EXPECT_EQ(At(4).code[9], c.article);
    }
}

// The article mark (position 9) of the verb's noun complement: a noun of kind 'D' after a
// verb that is not negated takes 'p'; the complement of a negated verb of complements
// (position 15 't', 'b' or 'f'), of a direct object ('s') or of no complement letter takes
// 'r', also a mass noun ('p'), unless the verb is of kind 'm' or 'h' or the copula (positions
// 13 'r' and 18 't': «Ce n'est pas une voiture.»).
TEST_F(VerbPartRulesTest, TheComplementTakesTheArticleMarkOfTheVerb) {
    struct Case {
        const char *name;
        std::vector<std::pair<int, char>> verb;
        std::vector<std::pair<int, char>> noun;
        char mark;
    };
    const std::vector<Case> cases = {
        {"kind D", {}, {{5, 'D'}}, 'p'},
        {"kind D, no article", {}, {{5, 'D'}, {9, 'N'}}, 'N'},
        {"kind D, fixed verb code", {{19, '@'}}, {{5, 'D'}}, '0'},
        {"negated verb of complements", {{26, '1'}, {15, 't'}}, {}, 'r'},
        {"negated verb, kind D", {{26, '1'}, {15, 't'}}, {{5, 'D'}}, 'r'},
        {"negated verb of kind m", {{26, '1'}, {15, 't'}, {4, 'm'}}, {}, '0'},
        {"negated verb of no complement letter", {{26, '1'}}, {}, 'r'},
        {"negated verb of a direct object", {{26, '1'}, {15, 's'}, {13, 'r'}}, {}, 'r'},
        {"negated verb, mass noun", {{26, '1'}, {15, 's'}}, {{9, 'p'}}, 'r'},
        {"negated copula", {{26, '1'}, {13, 'r'}, {18, 't'}}, {}, '0'},
        {"mass noun, verb not negated", {{15, 's'}}, {{9, 'p'}}, 'p'},
        {"plain noun", {}, {}, '0'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put({{"v0", "a#", c.verb}, {"n0", "voiture#", c.noun}});
        Run();
        EXPECT_EQ(At(2).code[9], c.mark);
    }
}

// The verb of a relative level or of a level that a relative or question word opens settles
// the level's link kind at the end of the run.
TEST_F(VerbPartRulesTest, ARelativeVerbSettlesTheLinkKind) {
    struct Case {
        const char *name;
        BuiltItem opener;
        char link;
        std::vector<BuiltItem> rest;
        char linkAfter;
        char openerClass;
    };
    const BuiltItem noun{"n0", "livre#"};
    const std::vector<Case> cases = {
        // "which he reads the book ...": with its complement the relative link is dropped.
        {"relative with a complement", {"jj", "que#"}, 'w', {noun}, ' ', 'j'},
        // A preposition at the level's end keeps it ("which he speaks of").
        {"relative ending with a preposition",
         {"jj", "que#"},
         'w',
         {noun, {"p0", "de#"}},
         'w',
         'j'},
        // Without a complement, a verb of no complement letter drops it too.
        {"relative without a complement", {"jj", "que#"}, 'w', {}, ' ', 'j'},
        // A "that" word opening the level becomes the relative word.
        {"that opening, with a complement",
         {"\xAF"
          "0",
          "que#"},
         ' ',
         {noun},
         'j',
         'j'},
        {"that opening, without a complement",
         {"\xAF"
          "0",
          "que#"},
         ' ',
         {},
         'l',
         'j'},
        // A relative word's own link stays («qui dort»).
        {"relative word of link j", {"jj", "qui#"}, 'j', {}, 'j', 'j'},
        // A "that" word of a link the caller settled is left alone.
        {"that opening of link k",
         {"\xAF"
          "0",
          "que#"},
         'k',
         {noun},
         'k',
         '\xAF'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BuiltItem> items = {c.opener, {"v0", "lit#"}};
        items.insert(items.end(), c.rest.begin(), c.rest.end());
        Put(items);
        context->transfer.levels[1].linkKind = c.link;
        std::array<char, feframework::kCodeAreaSize> code{};
        std::memcpy(code.data(), At(2).code, clause_access::kCodeCopy);
        std::int16_t cursor = 2;
        ApplyVerbPartRules(*context, code.data(), &cursor, context->itemCount, context->itemCount);
        EXPECT_EQ(context->transfer.levels[1].linkKind, c.linkAfter);
        EXPECT_EQ(At(1).code[0], c.openerClass);
    }
}

// "himself" after a noun (a reflexive pronoun that is not the verb's complement) stresses the
// noun: it becomes an adverb with «-même»; as the complement it stays a pronoun.
TEST_F(VerbPartRulesTest, AReflexivePronounAfterANounTakesMeme) {
    Put({{"v0", "voit#"}, {"n0", "l'homme#"}, {"m0", "lui#", {{6, 'r'}}}});
    Run();
    EXPECT_EQ(At(3).code[0], 'd');
    EXPECT_NE(std::string(At(3).text).find("m\x88me"), std::string::npos) << At(3).text;
    Put({{"v0", "voit#"}, {"m0", "lui#", {{6, 'r'}}}});
    Run();
    EXPECT_EQ(At(2).code[0], 'm');
    EXPECT_EQ(std::string(At(2).text).find("m\x88me"), std::string::npos) << At(2).text;
}

// A preposition shared by a word marked at position 173 and a later word of the pair (position
// 196 'e'): the preposition's text goes behind each, the marked word's own text is emptied,
// and a joined text is cut to the 86 characters an item holds.
TEST_F(VerbPartRulesTest, ASharedPrepositionGoesToBothWords) {
    struct Case {
        const char *name;
        std::string marked;
        std::string atPreposition;
    };
    const std::string longWord(84, 'x');
    const std::vector<Case> cases = {
        {"short", "pour#", "pour contre#"},
        {"cut to the item's length", longWord + "#", (longWord + " contre#").substr(0, 86)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put({{"v0", "vote#"},
             {"(0", c.marked, {{173, 'c'}}},
             {"p0", "contre#"},
             {"n0", "le plan#"},
             {"n0", "le projet#", {{196, 'e'}}}});
        Run();
        EXPECT_STREQ(At(2).text, "#");
        EXPECT_EQ(std::string(At(3).text), c.atPreposition);
        EXPECT_STREQ(At(5).text, "le projet contre#");
    }
}

// «sans» carries its own negation: "any" after "without" (preposition letter 0xE6) is
// «aucun» whatever the verb, and the negative mark it gives its noun does not negate the verb
// ("He comes without any car." «Il vient sans aucune voiture.»).
TEST_F(VerbPartRulesTest, AnyAfterWithoutIsAucunAndLeavesTheVerbAlone) {
    Put({{"v0", "vient#"},
         {"p0", "sans#", {{4, '\xE6'}}},
         {"s0", "n'importe quel#", {{4, 'a'}}},
         {"n0", "voiture#", {{2, 'f'}, {3, 'e'}, {10, 'f'}}}});
    ClauseState &clause = context->clause;
    clause.groupStart[3] = 3;
    clause.groupEnd[3] = 4;
    clause.groupCount = 3;
    context->transfer.levels[1].lastGroup = 3;
    std::array<char, feframework::kCodeAreaSize> code{};
    std::memcpy(code.data(), At(1).code, clause_access::kCodeCopy);
    std::int16_t cursor = 1;
    ApplyVerbPartRules(*context, code.data(), &cursor, 3, context->itemCount);
    EXPECT_STREQ(At(3).text, "aucun#");
    EXPECT_EQ(At(3).paradigms[0], 61);
    EXPECT_EQ(At(3).formCodes[0], 3);
    EXPECT_EQ(At(1).code[26], '0');
}

// A negative adverb (position 2 'f') negates the governing verb; after a conjunction and
// before a finite verb it negates that verb, whose position 26 notes where the adverb stands
// ('`' one item before it).
TEST_F(VerbPartRulesTest, ANegativeAdverbNegatesItsVerb) {
    Put({{"v0", "dort#"}, {"d0", "jamais#", {{2, 'f'}}}});
    Run();
    EXPECT_EQ(At(1).code[26], '1');
    Put({{"v0", "dort#"}, {"c0", "et#"}, {"d0", "jamais#", {{2, 'f'}}}, {"v0", "mange#"}});
    Run();
    EXPECT_EQ(At(1).code[26], '0');
    EXPECT_EQ(At(4).code[26], '`');
}

TEST_F(VerbPartRulesTest, AGroupWithoutAVerbBeforeItEndsItsSearch) {
    // The group's verb lies before its head (position 194), and no item qualifies: the search
    // goes round the sentence once and the group is left alone.
    Put({{"d0", "vite#"}, {"d0", "bien#", {{194, 'x'}}}, {"d0", "ici#", {{194, 'x'}}}});
    Run();
    EXPECT_EQ(Texts(), "vite#|bien#|ici#");
}

// "any" before the noun of the verb part, by the verb's negation (position 26), a question
// mark after it and a preposition before it.
TEST_F(VerbPartRulesTest, AnyBeforeTheNounTakesTheWordOfTheVerbsNegation) {
    struct Case {
        const char *name;
        char negation;
        bool preposition;
        bool question;
        char number;
        char gender;
        const char *any;
        std::int16_t paradigm;
        std::int16_t slot;
    };
    const std::vector<Case> cases = {
        // "He does not have any books." «Il n'a pas de livres.»
        {"negated", '1', false, false, 'm', 'm', "de#", 32000, 0},
        // "not without any doubt": «aucun» agreeing with the noun.
        {"negated, after a preposition", '1', true, false, 'e', 'm', "aucun#", 61, 1},
        {"negated, after a preposition, feminine", '1', true, false, 'e', 'f', "aucun#", 61, 3},
        {"negated, after a preposition, plural", '1', true, false, 'm', 'f', "aucun#", 61, 6},
        // "Do you have any books?" «des livres», «une maison», «un livre».
        {"question, plural", '0', false, true, 'm', 'm', "des#", 32000, 0},
        {"question, feminine", '0', false, true, 'e', 'f', "une#", 32000, 0},
        {"question, masculine", '0', false, true, 'e', 'm', "un#", 32000, 0},
        {"question, blank negation", ' ', false, true, 'e', 'm', "un#", 32000, 0},
        // Neither: the word keeps its own translation.
        {"plain", '0', false, false, 'e', 'm', "n'importe quel#", 32000, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BuiltItem> items = {{"v0", "a#", {{26, c.negation}}}};
        if (c.preposition)
            items.push_back({"p0", "sans#"});
        items.push_back({"s0", "n'importe quel#", {{4, 'a'}}});
        items.push_back({"n0", "livre#", {{3, c.number}, {10, c.gender}}});
        if (c.question)
            items.push_back({"?0", "?#"});
        Put(items);
        // The determiner and its noun are one group.
        ClauseState &clause = context->clause;
        const int any = c.preposition ? 3 : 2;
        clause.groupStart[static_cast<std::size_t>(any)] = static_cast<std::int16_t>(any);
        clause.groupEnd[static_cast<std::size_t>(any)] = static_cast<std::int16_t>(any + 1);
        for (int g = any + 1; g < context->itemCount; ++g) {
            clause.groupStart[static_cast<std::size_t>(g)] = static_cast<std::int16_t>(g + 1);
            clause.groupEnd[static_cast<std::size_t>(g)] = static_cast<std::int16_t>(g + 1);
        }
        clause.groupCount = static_cast<std::int16_t>(context->itemCount - 1);
        context->transfer.levels[1].lastGroup = clause.groupCount;
        std::array<char, feframework::kCodeAreaSize> code{};
        std::memcpy(code.data(), At(1).code, clause_access::kCodeCopy);
        std::int16_t cursor = 1;
        ApplyVerbPartRules(*context, code.data(), &cursor, clause.groupCount, context->itemCount);
        EXPECT_STREQ(At(any).text, c.any);
        EXPECT_EQ(At(any).paradigms[0], c.paradigm);
        EXPECT_EQ(At(any).formCodes[0], c.slot);
    }
}

// The verb a segment of the run ends with chooses its alternatives by its complement, the
// level's link and what follows the level. Its text holds a pronominal reading ('%'), a
// construction reading ('~') and a plain one: the plain reading alone is what a choice
// without the pronominal one leaves, the pronominal one what a verb with no object keeps.
TEST_F(VerbPartRulesTest, AClosedVerbChoosesItsAlternatives) {
    const std::string readings = "%se lave#~laver#lave#";
    struct Case {
        const char *name;
        char mode;
        std::vector<BuiltItem> items; // item 1 is the verb
        std::vector<std::pair<int, char>> pc;
        char link;
        int lastGroup;
        int complement;
        int second;
        int agreementSource;
        const char *verbText;
        char linkAfter;
        int markedItem;     // an item whose code the rule marks, 0 none
        std::string marked; // its class, sub-class and code[2] after the rule
    };
    const BuiltItem verb{"v0", readings};
    const BuiltItem relative{"jh", "qui#"};
    const std::vector<Case> cases = {
        // The end of the run: a verb of no complement letter keeps its pronominal reading.
        {"no object", 'a', {verb, {"n0", "x#"}}, {}, ' ', 1, 0, 0, 0, "se lave#", ' ', 0, ""},
        // A relative level whose verb takes a that-clause ('t' at 18) becomes a 'd' link.
        {"relative of a that-verb", 'a', {verb}, {{18, 't'}}, 'w', 1, 0, 0, 0, "lave#", 'd', 0, ""},
        // A verb of a relative-taking kind ('r') right before the next level's relative word
        // marks that word as following the verb directly.
        {"relative word right behind",
         'a',
         {verb, relative},
         {{18, 'r'}},
         ' ',
         1,
         0,
         0,
         0,
         "lave#",
         ' ',
         2,
         "jh\xE2"},
        // ... behind the verb and its negative word as well ...
        {"behind a negative word",
         'a',
         {verb, {"f0", "pas#"}, relative},
         {{18, 'r'}},
         ' ',
         2,
         0,
         0,
         0,
         "lave#",
         ' ',
         3,
         "jh\xE2"},
        // ... but not when a group stands between them, nor after a verb whose code says so.
        {"a group between",
         'a',
         {verb, {"n0", "x#"}, relative},
         {{18, 'r'}},
         ' ',
         2,
         0,
         0,
         0,
         "lave#",
         ' ',
         3,
         "jh0"},
        {"a verb of kind s",
         'a',
         {verb, relative},
         {{18, 'r'}, {19, 's'}},
         ' ',
         1,
         0,
         0,
         0,
         "lave#",
         ' ',
         2,
         "jh0"},
        // A second complement is enough for the plain reading.
        {"second complement",
         'a',
         {verb, {"n0", "x#"}},
         {{18, 'r'}},
         ' ',
         1,
         0,
         2,
         0,
         "lave#",
         ' ',
         0,
         ""},
        // A verb that reports ('b' at 16) before a "that" word within five groups takes its
        // construction reading, and the word becomes a plain conjunction.
        {"that after a reporting verb",
         'a',
         {verb,
          {"\xAF"
           "0",
           "que#"}},
         {{16, 'b'}},
         ' ',
         1,
         0,
         0,
         0,
         "laver#",
         ' ',
         2,
         "j00"},
        {"that five groups on",
         'a',
         {verb,
          {"n0", "a#"},
          {"n0", "b#"},
          {"n0", "c#"},
          {"n0", "d#"},
          {"n0", "e#"},
          {"\xAF"
           "0",
           "que#"}},
         {{16, 'b'}},
         ' ',
         6,
         0,
         0,
         0,
         "se lave#",
         ' ',
         7,
         "\xAF"
         "00"},
        // An active verb of voice 'a' keeps the plain reading.
        {"voice a", 'a', {{"v0", readings, {{5, 'a'}}}}, {}, ' ', 1, 0, 0, 0, "lave#", ' ', 0, ""},
        // A verb of a personal construction ('a' at 13, 'r' at 18) on a 'v' link, or after a
        // first- or second-person pronoun, keeps the plain reading; after a third person not.
        {"personal on a v link",
         'a',
         {{"v0", readings, {{13, 'a'}, {18, 'r'}}}},
         {},
         'v',
         1,
         0,
         0,
         0,
         "lave#",
         'v',
         0,
         ""},
        {"personal after I",
         'a',
         {{"v0", readings, {{13, 'a'}, {18, 'r'}}}, {"m0", "je#", {{4, '1'}}}},
         {},
         ' ',
         2,
         0,
         0,
         2,
         "lave#",
         ' ',
         0,
         ""},
        {"personal after he",
         'a',
         {{"v0", readings, {{13, 'a'}, {18, 'r'}}}, {"m0", "il#", {{4, '3'}}}},
         {},
         ' ',
         2,
         0,
         0,
         2,
         "se lave#",
         ' ',
         0,
         ""},
        // An infinitive reached: the that-verb of a relative level whose code at 11 allows it
        // makes the link 'd'; with another letter at 11 the verb keeps its pronominal reading.
        {"infinitive, relative that-verb",
         'i',
         {verb, {"i0", "x#"}},
         {{18, 't'}, {11, 'w'}},
         'w',
         2,
         0,
         0,
         0,
         "lave#",
         'd',
         0,
         ""},
        {"infinitive, other letter at 11",
         'i',
         {verb, {"i0", "x#"}},
         {{18, 't'}, {11, 'x'}},
         'w',
         2,
         0,
         0,
         0,
         "se lave#",
         'w',
         0,
         ""},
        {"infinitive, voice p",
         'i',
         {{"v0", readings, {{5, 'p'}}}, {"i0", "x#"}},
         {},
         ' ',
         2,
         0,
         0,
         0,
         "lave#",
         ' ',
         0,
         ""},
        // With a complement: a reflexive pronoun takes the verb's '=' reading and nothing
        // else is chosen; a verb without one settles as after any complement.
        {"reflexive complement",
         'v',
         {{"v0", "=se lave#%se lave#lave#"}, {"m0", "se#", {{6, 'r'}}}, {"v0", "x#"}},
         {},
         ' ',
         3,
         2,
         0,
         0,
         "se lave#",
         ' ',
         0,
         ""},
        {"reflexive, no = reading",
         'v',
         {verb, {"m0", "se#", {{6, 'r'}}}, {"v0", "x#"}},
         {},
         ' ',
         3,
         2,
         0,
         0,
         "lave#",
         ' ',
         0,
         ""},
        // An infinitive closed with its complement takes its plain reading.
        {"infinitive with a complement",
         'a',
         {{"i0", "%se laver#laver#"}, {"n0", "x#"}},
         {},
         ' ',
         2,
         2,
         0,
         0,
         "laver#",
         ' ',
         0,
         ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.items);
        // A text of readings (not one literal), a fixed part for every reading.
        At(1).code[27] = ' ';
        const std::string text = At(1).text;
        for (std::size_t k = 0, n = 0; k < text.size(); ++k)
            if (text[k] == '#')
                At(1).paradigms[n++] = clause_access::kLiteral;
        TransferState &t = context->transfer;
        t.levels[1].linkKind = c.link;
        t.levels[1].lastGroup = static_cast<std::int16_t>(c.lastGroup);
        t.complementGroup = static_cast<std::int16_t>(c.complement);
        t.secondComplementGroup = static_cast<std::int16_t>(c.second);
        t.agreementSourceItem = static_cast<std::int16_t>(c.agreementSource);
        t.governingVerbGroup = 9; // no verb handed on here
        t.currentHeadItem = 0;
        t.complementMark = 'i';
        std::array<char, feframework::kCodeAreaSize> pc{};
        std::memset(pc.data(), '0', pc.size() - 1);
        for (const auto &[position, letter] : c.pc)
            pc[static_cast<std::size_t>(position)] = letter;
        const std::array<char, feframework::kCodeAreaSize> before = pc;
        std::int16_t V = 1;
        CloseVerbPartGroup(*context, c.mode, V, pc.data(), 2);
        EXPECT_STREQ(At(1).text, c.verbText);
        EXPECT_EQ(t.levels[1].linkKind, c.linkAfter);
        if (c.markedItem != 0) {
            EXPECT_EQ(std::string(At(c.markedItem).code, 3), c.marked);
        }
        // The end of the run keeps the verb code and the segment; a new verb starts one.
        EXPECT_EQ(V, c.mode == 'a' ? 1 : 2);
        if (c.mode == 'a') {
            EXPECT_EQ(pc, before);
        }
    }
}

// A complement that asks for the auxiliary «avoir» ('A' at 5) gives a verb of the 'r' kind
// that auxiliary's paradigm.
TEST_F(VerbPartRulesTest, AComplementOfKindAGivesTheVerbTheAuxiliaryAvoir) {
    for (const char kind : {'r', '0'}) {
        SCOPED_TRACE(std::string(1, kind));
        Put({{"v0", "lave#", {{13, kind}}}, {"n0", "x#", {{5, 'A'}}}, {"v0", "x#"}});
        TransferState &t = context->transfer;
        t.complementGroup = 2;
        t.governingVerbGroup = 9;
        t.currentHeadItem = 0;
        At(1).paradigms[0] = 150;
        char pc[feframework::kCodeAreaSize] = {};
        std::memset(pc, '0', sizeof pc - 1);
        std::int16_t V = 1;
        CloseVerbPartGroup(*context, 'v', V, pc, 3);
        EXPECT_EQ(At(1).paradigms[0], kind == 'r' ? Tables().bounds.verbBase + 101 : 150);
    }
}

} // namespace verb_part_rules_test
} // namespace
} // namespace efxlat::testing
