// The group-level noun rules on small word lists of the sample's engine: the English of a
// preposition chosen by the noun group after it, "from ... to", the time nouns that become
// adverbs ("at night", "in the morning", "once"), and the searches beside a preposition group.
#include "homonyms/homonym_standins.h"
#include "presyntax/group_preposition_rules.h"
#include "presyntax/group_table.h"
#include "presyntax/parallel_groups.h"

#include "presyntax_words.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <string>

namespace fexlat::testing {
namespace {

// A noun by its features: 0 gender and number, 2 kind, 3 class, 5 name kind.
std::string NounCodes(unsigned char n2, unsigned char n3 = ' ', unsigned char n5 = ' ',
                      unsigned char n0 = 'a') {
    const unsigned char features[] = {n0, ' ', n2, n3, ' ', n5};
    return Codes("n0", std::string(features, features + sizeof features));
}
// A preposition by its feature 1 (its kind).
std::string PrepCodes(unsigned char kind) {
    return Codes("p0", std::string{' ', static_cast<char>(kind)});
}

class GroupRules : public PreSyntaxTest {
protected:
    // The words, each a group of its own unless `groups` gives (start, end) pairs.
    void Start(const std::vector<Word> &words, std::vector<std::pair<int, int>> groups = {}) {
        Words(words);
        context->groups = GroupTable{};
        if (groups.empty())
            for (int p = 1; p <= static_cast<int>(words.size()); ++p)
                groups.emplace_back(p, p);
        for (auto [s, e] : groups)
            AddGroup(*context, static_cast<std::int16_t>(s), static_cast<std::int16_t>(e));
    }
    bool Adverbial(std::int16_t p) const {
        return Item(p).codes[0] == 'd' && Item(p).codes[1] == 'n';
    }
};

const Word kPoint{".", Codes(". "), ".#", 'Z'};
const Word kComma{",", Codes(", "), ",#", 'Z'};

TEST_F(GroupRules, TheTableGivesTheTextOfAPrepositionKindAndNounKind) {
    struct Case {
        unsigned char key;
        unsigned char n2;
        const char *english; // nullptr: no text
    };
    const Case kCases[] = {
        {'a', '4', "at"},
        {'a', '1', "by"},
        {'a', ')', "with"},
        {'c', 'x', "for"},
        {'c', 't', "at"},
        {'g', '8', "on"},
        {'d', '[', "from"},
        {'e', '&', "on"},
        {'l', '6', "under"},
        {'k', 0xAD, "to"},
        {'m', '$', "in"},
        {'h', 0xE6, "for"},
        {'l', 0xA9, "in"},
        {'a', 'z', nullptr},
        // Blank places of a row match nothing, not a blank noun kind.
        {'l', ' ', nullptr},
        {'g', ' ', nullptr},
        {'x', '4', nullptr}, // no row for the kind
    };
    for (const Case &c : kCases) {
        Start({{"prep", PrepCodes(c.key), "x#"}, {"nom", NounCodes(c.n2), "thing#"}});
        EXPECT_EQ(RenderPrepositionByTable(*context, 2, 1), c.english != nullptr ? 1 : 0)
            << c.key << c.n2;
        EXPECT_EQ(Parts(1), "x") << "flag 1 only asks";
        EXPECT_EQ(RenderPrepositionByTable(*context, 2, 0), c.english != nullptr ? 1 : 0);
        EXPECT_EQ(Parts(1), c.english != nullptr ? c.english : "x") << c.key << c.n2;
    }
    // The preposition may open the noun group itself.
    Start({{"prep", PrepCodes('c'), "x#"}, {"nom", NounCodes('x'), "thing#"}}, {{1, 2}});
    EXPECT_EQ(RenderPrepositionByTable(*context, 1, 0), 1);
    EXPECT_EQ(Parts(1), "for");
    // No preposition before the group: nothing.
    Start({{"nom", NounCodes('x'), "thing#"}, {"nom", NounCodes('x'), "thing#"}});
    EXPECT_EQ(RenderPrepositionByTable(*context, 2, 0), 0);
}

TEST_F(GroupRules, DeAfterANounNeedsADefiniteContext) {
    // "de" of the table after a noun group says nothing unless the group is determined.
    Start({Noun(), {"de", PrepCodes('d'), "of#"}, {"nom", NounCodes('['), "thing#"}});
    EXPECT_EQ(RenderPrepositionByTable(*context, 3, 0), 0);
    EXPECT_EQ(Parts(2), "of");
    Start({Det(), {"de", PrepCodes('d'), "of#"}, {"nom", NounCodes('['), "thing#"}});
    EXPECT_EQ(RenderPrepositionByTable(*context, 3, 0), 1);
    EXPECT_EQ(Parts(2), "from");
}

TEST_F(GroupRules, DeFaconTakesAnIndefiniteArticle) {
    const std::string facon = platform::oem850("façon").data();
    Start({{"de", PrepCodes('d'), "of#"}, {facon, NounCodes('='), "manner#"}});
    std::int16_t g = 2;
    RenderPrepositionForGroup(*context, g);
    EXPECT_EQ(Parts(1), "in");
    EXPECT_EQ(Item(1).codes[4], '0') << "the preposition's kind is spent";
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Parts(2), "a");
    EXPECT_EQ(Groups(), "(1,1)(2,3)");
}

TEST_F(GroupRules, ThePrepositionKindChoosesItsEnglish) {
    struct Case {
        unsigned char key;
        std::string noun;
        const char *english;
        bool adverbial;
    };
    const Case kCases[] = {
        {'h', NounCodes('f'), "for", true},
        {'v', NounCodes('a'), "till", true},
        {'v', NounCodes('b', 0xA2), "up to", false},
        {'y', NounCodes('b', 'q'), "between", true},
        {'r', NounCodes('b', ' ', 'n'), "at", false},
        {'i', NounCodes('f'), "since", true},
        {'i', NounCodes('a'), "for", true},
        {'q', NounCodes('f'), "by", true},
        {'q', NounCodes('b'), "at about", false},
        {'k', NounCodes('b'), "over", false},
        {'e', NounCodes('a'), "on", true},
        {'g', NounCodes('s'), "for", false},
        {'a', NounCodes('m'), "for", true},
        {'a', NounCodes('h'), "at", true},
        {'a', NounCodes('k'), "at", true},
        {'a', NounCodes('f'), "at", true},
        {'a', NounCodes('a'), "in", true},
        {'a', NounCodes('b'), "in", false},
        {'u', NounCodes('b'), "prep", false}, // no rule for the kind: the text stays
    };
    for (const Case &c : kCases) {
        Start({{"prep", PrepCodes(c.key), "prep#"}, {"nom", c.noun, "thing#"}});
        std::int16_t g = 2;
        RenderPrepositionForGroup(*context, g);
        EXPECT_EQ(Parts(1), c.english) << c.key << c.noun;
        EXPECT_EQ(Adverbial(Count()), c.adverbial) << c.key << c.noun;
        EXPECT_EQ(g, 2);
    }
}

TEST_F(GroupRules, AGovernedPrepositionKeepsItsText) {
    // "il pense à la chose": with the verb governing "à", the preposition stays "to" and the
    // noun keeps its article; without, "à" before a noun of kind 'm' is "for" and adverbial.
    const std::vector<Word> words = {{"il", Codes("m0", "3 a"), "he#"},
                                     {"pense", Codes("v0", "3"), "thinks#"},
                                     {"à", PrepCodes('a'), "to#"},
                                     {"la", Codes("t0", "ba"), "@#"},
                                     {"chose", NounCodes('m', ' ', ' ', 'b'), "thing#"},
                                     kPoint};
    const std::vector<std::pair<int, int>> groups = {{1, 1}, {2, 2}, {3, 3}, {4, 5}, {6, 6}};
    Start(words, groups);
    std::int16_t g = 4;
    RenderPrepositionForGroup(*context, g);
    EXPECT_EQ(Parts(3), "for");
    EXPECT_TRUE(Adverbial(5));
    // With "pense" (item 2) governing "à" (its government code 'a'), the preposition stays.
    std::vector<Word> governed = words;
    governed[1] = {"pense", Codes("v0", "3    a"), "thinks#"};
    Start(governed, groups);
    RenderPrepositionForGroup(*context, g);
    EXPECT_EQ(Parts(3), "to");
    EXPECT_EQ(Parts(4), "the");
    EXPECT_FALSE(Adverbial(5));
    // Over an adverb before the preposition, and from behind a comma pair to the word before
    // it (the verb inside the pair governs nothing).
    const std::vector<Word> adverb = {governed[0], governed[1], {"souvent", Codes("d0"), "often#"},
                                      governed[2], governed[3], governed[4],
                                      kPoint};
    Start(adverb, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 6}, {7, 7}});
    g = 5;
    RenderPrepositionForGroup(*context, g);
    EXPECT_EQ(Parts(4), "to") << "the search passes over the adverb";
    const std::vector<Word> comma = {
        governed[0], governed[1], kComma, {"dit", Codes("v0", "3"), "says#"}, kComma, governed[2],
        governed[3], governed[4], kPoint};
    Start(comma, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 8}, {9, 9}});
    g = 7;
    RenderPrepositionForGroup(*context, g);
    EXPECT_EQ(Parts(6), "to") << "the word before the comma pair governs";
    // The same list with the governing code on the verb inside the pair: the preposition goes.
    std::vector<Word> inner = comma;
    inner[1] = words[1];
    inner[3] = {"dit", Codes("v0", "3    a"), "says#"};
    Start(inner, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 8}, {9, 9}});
    g = 7;
    RenderPrepositionForGroup(*context, g);
    EXPECT_EQ(Parts(6), "for");
}

TEST_F(GroupRules, AGovernedAKeepsItsTextBeforeAPlace) {
    // "je vais à Paris": «à» before a place is "in" unless the verb governs it ("to Paris").
    for (const bool governs : {false, true}) {
        const std::vector<Word> words = {{"je", Codes("m0", "p a"), "I#"},
                                         {"vais", Codes("v0", governs ? "h    a" : "h"), "go#"},
                                         {"à", PrepCodes('a'), "to#"},
                                         {"paris", NounCodes(' ', 'y'), "Paris#"},
                                         kPoint};
        Start(words, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
        std::int16_t g = 4;
        RenderPrepositionForGroup(*context, g);
        EXPECT_EQ(Parts(3), governs ? "to" : "in") << governs;
    }
}

TEST_F(GroupRules, ATimeNounAfterItsPossessiveLosesThePreposition) {
    // "à son heure": the preposition group goes, the noun becomes an adverb.
    Start({{"à", PrepCodes('a'), "to#"},
           {"son", Codes("s0", " c"), "his#"},
           {"heure", NounCodes('b', 'q', ' ', 'b'), "hour#\x9Ftime#"}},
          {{1, 1}, {2, 3}});
    std::int16_t g = 2;
    RenderPrepositionForGroup(*context, g);
    EXPECT_EQ(g, 1);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Groups(), "(1,2)");
    EXPECT_TRUE(Adverbial(2));
    EXPECT_EQ(Item(2).GetCount(), 1) << "the 0x9F reading is dropped";
    EXPECT_EQ(Parts(2), "hour");
}

TEST_F(GroupRules, DeAndAOpenAParallelConstruction) {
    struct Case {
        char lastKind; // n feature 2 of the last noun
        const char *to;
    };
    for (const Case &c : {Case{'b', "till"}, Case{'x', "to"}, Case{'2', "till"}}) {
        // "de Paris à Lyon": place nouns (class 'y') of the same kind of name.
        Start({{"de", PrepCodes('d'), "of#"},
               {"paris", NounCodes('x', 'y', 'g'), "Paris#"},
               {"à", PrepCodes('a'), "to#"},
               {"lyon", NounCodes(c.lastKind, 'y', 'g'), "Lyon#"},
               kPoint});
        std::int16_t g = 2;
        RenderPrepositionForGroup(*context, g);
        EXPECT_EQ(Parts(1), "from") << c.lastKind;
        EXPECT_EQ(Parts(3), c.to) << c.lastKind;
        EXPECT_EQ(Item(1).codes[4], '0');
        EXPECT_EQ(Item(3).codes[4], '0');
        EXPECT_EQ(Groups(), "(1,1)(2,4)(5,5)") << "one group from the first noun to the last";
    }
    // A second noun of another kind is no parallel: "de Paris à Pierre".
    Start({{"de", PrepCodes('d'), "of#"},
           {"paris", NounCodes('x', 'y', 'g'), "Paris#"},
           {"à", PrepCodes('a'), "to#"},
           {"pierre", NounCodes('x', 'b', 'p'), "Pierre#"}});
    std::int16_t g = 2;
    RenderPrepositionForGroup(*context, g);
    EXPECT_EQ(Parts(1), "of");
    EXPECT_EQ(Parts(3), "to");
    EXPECT_EQ(Groups(), "(1,1)(2,2)(3,3)(4,4)");
}

TEST_F(GroupRules, EnAndAJoinTwoNounsOfTheSameClass) {
    // A preposition of kind 'e' before a noun of class 'y' and "à" before another of the same
    // class: "from" and "to" over one group; of another class nothing is joined.
    for (unsigned char secondClass : {'y', 'q'}) {
        Start({{"en", PrepCodes('e'), "in#"},
               {"ville", NounCodes('x', 'y'), "town#"},
               {"à", PrepCodes('a'), "to#"},
               {"campagne", NounCodes('x', secondClass), "country#"}});
        std::int16_t g = 2;
        RenderPrepositionForGroup(*context, g);
        const bool joined = secondClass == 'y';
        EXPECT_EQ(Parts(1), joined ? "from" : "in") << secondClass;
        EXPECT_EQ(Parts(3), "to") << secondClass;
        EXPECT_EQ(Groups(), joined ? "(1,1)(2,4)" : "(1,1)(2,2)(3,3)(4,4)") << secondClass;
    }
}

TEST_F(GroupRules, FindAndHaveParallelGroups) {
    const Word de{"de", PrepCodes('d'), "of#"};
    const Word a{"à", PrepCodes('a'), "to#"};
    const Word first{"nord", NounCodes('x', 'b', 'g'), "north#"};
    const Word second{"sud", NounCodes('x', 'b', 'g'), "south#"};
    // After the second preposition, over a "de" complement of a class 'Q' noun.
    Start({de, first, a, {"bout", NounCodes('x', 'Q', 'p'), "end#"}, de, second});
    std::int16_t preposition = -1;
    EXPECT_EQ(FindParallelGroup(*context, 2, preposition), 6);
    EXPECT_EQ(preposition, 3);
    EXPECT_EQ(HasParallelGroup(*context, 2), 1);
    // Nothing after the first noun.
    Start({de, first, kPoint});
    EXPECT_EQ(FindParallelGroup(*context, 2, preposition), 0);
    EXPECT_EQ(preposition, 0);
    // A noun before "de" makes it a complement, not a range ("le vent du nord au sud")...
    Start({Noun(), de, first, a, second});
    EXPECT_EQ(FindParallelGroup(*context, 3, preposition), 5);
    EXPECT_EQ(HasParallelGroup(*context, 3), 0);
    // ...but places (class 'y') and numbers still open one.
    Start({Noun(),
           de,
           {"paris", NounCodes('x', 'y', 'g'), "Paris#"},
           a,
           {"lyon", NounCodes('x', 'y', 'g'), "Lyon#"}});
    EXPECT_EQ(HasParallelGroup(*context, 3), 1);
    // A noun without a class never does.
    Start({de,
           {"chose", NounCodes('x', '0'), "thing#"},
           a,
           {"chose", NounCodes('x', '0'), "thing#"}});
    EXPECT_EQ(HasParallelGroup(*context, 2), 0);
}

TEST_F(GroupRules, TimeNounsWithoutAPrepositionBecomeAdverbs) {
    const Word il{"il", Codes("m0", "3 a"), "he#"};
    const Word dort{"dort", Codes("v0", "3"), "sleeps#"};
    const Word la{"la", Codes("t0", "ba"), "@#"};
    const Word le{"le", Codes("t0", "aa"), "@#"};
    struct Case {
        const char *what;
        std::vector<Word> words;
        std::vector<std::pair<int, int>> groups;
        std::int16_t g;
        const char *front; // the English before the time noun; nullptr: none
        bool adverbial;
    };
    const Case kCases[] = {
        {"la nuit",
         {il, dort, la, {"nuit", NounCodes('a', 'q', ' ', 'b'), "night#"}, kPoint},
         {{1, 1}, {2, 2}, {3, 4}, {5, 5}},
         3,
         "at",
         true},
        {"le matin",
         {il, dort, le, {"matin", NounCodes('a', 'q'), "morning#"}, kPoint},
         {{1, 1}, {2, 2}, {3, 4}, {5, 5}},
         3,
         "in the",
         true},
        {"lundi", {il, dort, {"lundi", NounCodes('b', 'q'), "Monday#"}, kPoint}, {}, 3, "on", true},
        {"la nuit de Noël: a complement follows",
         {il,
          dort,
          la,
          {"nuit", NounCodes('a', 'q', ' ', 'b'), "night#"},
          {"de", PrepCodes('d'), "of#"},
          {"noël", NounCodes('x'), "Christmas#"},
          kPoint},
         {{1, 1}, {2, 2}, {3, 4}, {5, 5}, {6, 6}, {7, 7}},
         3,
         nullptr,
         false},
        {"La nuit. standing alone",
         {la, {"nuit", NounCodes('a', 'q', ' ', 'b'), "night#"}, kPoint},
         {{1, 2}, {3, 3}},
         1,
         nullptr,
         false},
        // A dateline: a place name opening the sentence, a comma, the date. Not after a place
        // name inside the sentence.
        {"Paris, mai.",
         {{"paris", NounCodes(' ', 'y', 'g'), "Paris#"},
          kComma,
          {"mai", NounCodes('c', 'q'), "May#"},
          kPoint},
         {},
         3,
         nullptr,
         true},
        {"il dort Paris, mai.",
         {il,
          dort,
          {"paris", NounCodes(' ', 'y', 'g'), "Paris#"},
          kComma,
          {"mai", NounCodes('c', 'q'), "May#"},
          kPoint},
         {},
         5,
         "in",
         true},
        // A lone time noun is an adverb, but after a comma a day noun gets no English before it.
        {"after a comma, a day noun",
         {il, dort, kComma, {"jour", NounCodes('j', 'q'), "day#"}, kPoint},
         {},
         4,
         nullptr,
         true},
    };
    for (const Case &c : kCases) {
        Start(c.words, c.groups);
        std::int16_t g = c.g;
        const std::int16_t s = GroupStart(*context, g);
        const std::int16_t e = GroupEnd(*context, g);
        const std::string before = Parts(s);
        ApplyNounGroupTimeRules(*context, g);
        EXPECT_EQ(g, c.g) << c.what;
        EXPECT_EQ(Adverbial(e), c.adverbial) << c.what;
        if (c.front == nullptr) {
            EXPECT_EQ(Parts(s), before) << c.what;
            continue;
        }
        const std::string expected =
            s == e ? std::string(c.front) + "|" + before : std::string(c.front);
        EXPECT_EQ(Parts(s), expected) << c.what;
    }
}

// A date behind a verb takes "on" once: when its article already reads "on" (the date rules
// render it so), the time rule neither puts a second "on" in front nor takes the group over.
TEST_F(GroupRules, ADateTakesItsPrepositionOnce) {
    std::string may = NounCodes('c', 'q');
    may[25] = 't';
    may[27] = 'h';
    struct Case {
        const char *article; // the article's English before the rule
        const char *after;   // its parts after the rule
        bool adverbial;      // the rule made the date an adverbial
    };
    const Case kCases[] = {{"on#", "on", false}, {"@#", "on", true}};
    for (const Case &c : kCases) {
        Start({{"il", Codes("m0", "3 a"), "he#"},
               {"vient", Codes("v0", "3"), "comes#"},
               {"le", Codes("t0", "aa"), c.article},
               {"mai", may, "May#"},
               kPoint},
              {{1, 1}, {2, 2}, {3, 4}, {5, 5}});
        std::int16_t g = 3;
        ApplyNounGroupTimeRules(*context, g);
        EXPECT_EQ(Parts(3), c.after) << c.article;
        EXPECT_EQ(Adverbial(4), c.adverbial) << c.article;
    }
}

TEST_F(GroupRules, UneFoisIsOnce) {
    Start({{"une", Codes("t0", "bb"), "@#"},
           {"fois", NounCodes('m', ' ', ' ', 'b'), "time#"},
           kPoint},
          {{1, 2}, {3, 3}});
    std::int16_t g = 1;
    ApplyNounGroupTimeRules(*context, g);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Parts(1), "once");
    EXPECT_EQ(std::string(Item(1).codes.data(), 10), "d00c000000");
    EXPECT_EQ(Groups(), "(1,1)(2,2)");
    // With the definite article it stays a noun.
    Start(
        {{"la", Codes("t0", "ba"), "@#"}, {"fois", NounCodes('m', ' ', ' ', 'b'), "time#"}, kPoint},
        {{1, 2}, {3, 3}});
    ApplyNounGroupTimeRules(*context, g);
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(Parts(2), "time");
}

TEST_F(GroupRules, AVerbFrameBeforeATimeGroupMakesItAgo) {
    // "il y a une heure": the frame goes, the noun reads "hour ago" and the article "one".
    Start({{"il", Codes("m0", " k"), "it#"},
           {"a",
            Codes("\xEF"
                  "0"),
            "has#"},
           {"y", Codes("d0", " y"), "there#"},
           {"une", Codes("t0", "bb"), "@#"},
           {"heure", NounCodes('e', 'q', ' ', 'b'), "hour#"},
           kPoint},
          {{1, 1}, {2, 2}, {3, 3}, {4, 5}, {6, 6}});
    std::int16_t g = 4;
    ApplyNounGroupTimeRules(*context, g);
    EXPECT_EQ(g, 1);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Parts(1), "one");
    EXPECT_EQ(Item(1).codes[0], 'h');
    EXPECT_EQ(Parts(2), "hour|ago");
    EXPECT_TRUE(Adverbial(2));
    EXPECT_EQ(Groups(), "(1,2)(3,3)");
    // Without the pronoun of the frame nothing is deleted.
    Start({{"lui", Codes("m0", " f"), "him#"},
           {"a",
            Codes("\xEF"
                  "0"),
            "has#"},
           {"y", Codes("d0", " y"), "there#"},
           {"une", Codes("t0", "bb"), "@#"},
           {"heure", NounCodes('e', 'q', ' ', 'b'), "hour#"},
           kPoint},
          {{1, 1}, {2, 2}, {3, 3}, {4, 5}, {6, 6}});
    g = 4;
    std::int16_t n = 3;
    EXPECT_EQ(ExtendTimeGroup(*context, n, g), 0);
    ApplyNounGroupTimeRules(*context, g);
    EXPECT_EQ(Count(), 6);
    EXPECT_EQ(g, 4);
}

TEST_F(GroupRules, AOneItemPrepositionGroupJoinsWhatFollows) {
    const Word a{"à", PrepCodes('a'), "to#"};
    // A noun: its preposition is rendered, and the two become one group marked 'p'.
    Start({a, {"paris", NounCodes('x', 'y', 'g'), "Paris#"}, kPoint});
    std::int16_t g = 1;
    ResolvePrepositionGroup(*context, g);
    EXPECT_EQ(g, 1);
    EXPECT_EQ(Groups(), "(1,2)(3,3)");
    EXPECT_EQ(Item(2).codes[24], 'p');
    EXPECT_EQ(Item(2).codes[26], 'p');
    EXPECT_EQ(Parts(1), "in");
    // A one-item numeral group.
    Start({a, Num(), kPoint});
    g = 1;
    ResolvePrepositionGroup(*context, g);
    EXPECT_EQ(Groups(), "(1,2)(3,3)");
    EXPECT_EQ(Item(2).codes[24], 'p');
    // Anything else stays apart, and so does a preposition at the end.
    Start({a, {"mange", Codes("v0", "3"), "eats#"}, kPoint});
    ResolvePrepositionGroup(*context, g);
    EXPECT_EQ(Groups(), "(1,1)(2,2)(3,3)");
    Start({a});
    ResolvePrepositionGroup(*context, g);
    EXPECT_EQ(Groups(), "(1,1)");
}

TEST_F(GroupRules, RulesAtTheEdgesOfTheTableDoNothingWrong) {
    // Groups that do not exist, a first group and a last item read as missing neighbours.
    Start({Noun()});
    for (std::int16_t g : {std::int16_t{0}, std::int16_t{1}, std::int16_t{2}, std::int16_t{249},
                           std::int16_t{250}}) {
        std::int16_t h = g;
        RenderPrepositionForGroup(*context, h);
        h = g;
        ApplyNounGroupTimeRules(*context, h);
        h = g;
        ResolvePrepositionGroup(*context, h);
        std::int16_t p = 0;
        FindParallelGroup(*context, g, p);
        HasParallelGroup(*context, g);
        RenderPrepositionByTable(*context, g, 0);
    }
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Parts(1), "cat");
    EXPECT_EQ(Groups(), "(1,1)");
}

} // namespace
} // namespace fexlat::testing
