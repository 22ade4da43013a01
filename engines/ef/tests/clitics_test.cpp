// The clitic placement on clauses built here, on the sample's inflection table: the record on
// the verb head and its links, an object pronoun before the verb, a reflexive one that takes
// its subject's pronoun and the auxiliary «être», two objects in French order, «à lui» without
// its «à», the hyphenated clitics of an affirmative imperative, and the participle agreeing
// with a direct object that now stands before it.
#include "context_fixture.h"
#include "item_builder.h"

#include "clause/agreement.h"
#include "clause/clause_access.h"
#include "clause/clitics.h"
#include "clause/level_finish.h"
#include "frame/data_files.h"
#include "wordclass/verb_group_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace clitics_test {

constexpr std::int16_t kEtre = 240;
constexpr std::int16_t kAvoir = 241;
constexpr std::int16_t kDonner = 141;
constexpr std::int16_t kLaver = 141;
constexpr std::int16_t kVoir = 149;
constexpr std::int16_t kMoi = 330;
constexpr std::int16_t kLui = 332;
constexpr std::int16_t kElle = 333;
constexpr std::int16_t kElles = 336;
constexpr std::int16_t kEux = 337;

// A group of items: its first item and its head (the last).
struct Span {
    int first;
    int head;
};

class CliticsTest : public EfContextTest {
protected:
    // The items; each a group of its own unless spans are given.
    void Put(const std::vector<BuiltItem> &items, const std::vector<Span> &spans = {}) {
        ClauseState &c = PutItemsOneGroupEach(*context, items);
        if (!spans.empty()) {
            c.groupCount = static_cast<std::int16_t>(spans.size());
            for (std::size_t g = 0; g < spans.size(); ++g) {
                c.groupStart[g + 1] = static_cast<std::int16_t>(spans[g].first);
                c.groupEnd[g + 1] = static_cast<std::int16_t>(spans[g].head);
            }
        }
        context->transfer.currentSubClause = 1;
        SubClauseLevel &level = context->transfer.levels[1];
        level = SubClauseLevel{};
        level.firstGroup = 1;
        level.subjectGroup = 1;
        level.lastGroup = c.groupCount;
        TransferState &t = context->transfer;
        t.objectGroup = 0;
        t.secondObjectGroup = 0;
        t.objectCaseLetter = '0';
    }
    void Pairs(int k, std::vector<std::pair<std::int16_t, std::int16_t>> pairs) {
        for (std::size_t p = 0; p < pairs.size(); ++p) {
            At(k).paradigms[p] = pairs[p].first;
            At(k).formCodes[p] = pairs[p].second;
        }
    }
    // The pending objects of verb group g recorded and placed at once.
    void Place(int g, int object, int second = 0, char letter = '0') {
        TransferState &t = context->transfer;
        t.objectGroup = static_cast<std::int16_t>(object);
        t.secondObjectGroup = static_cast<std::int16_t>(second);
        t.objectCaseLetter = letter;
        PlaceClitics(*context, g, 0);
        PlaceClitics(*context, g, 1);
    }
    SentenceItem &At(int k) { return (*context->sentenceItems)[static_cast<std::size_t>(k)]; }
    std::string Text(int k) { return At(k).text; }
};

TEST_F(CliticsTest, TheRecordLinksTheObjectsAndClearsThePendingFields) {
    Put({{"m0", "il#"}, {"v0", "v#"}, {"m0", "#"}, {"m0", "#"}});
    TransferState &t = context->transfer;
    t.objectGroup = 3;
    t.secondObjectGroup = 4;
    t.objectCaseLetter = 'a';
    PlaceClitics(*context, 2, 0);
    EXPECT_EQ(At(2).code[kCliticPendingPosition], '+');
    EXPECT_EQ(At(2).code[kCliticCasePosition], 'a');
    EXPECT_EQ(At(2).code[kObjectLinkPosition], '2');
    EXPECT_EQ(At(2).code[kSecondObjectLinkPosition], '3');
    EXPECT_EQ(t.objectGroup, 0);
    EXPECT_EQ(t.secondObjectGroup, 0);
    EXPECT_EQ(t.objectCaseLetter, '0');
    // Placing reads them back once; a second placement finds nothing pending.
    std::int16_t read = 0;
    GroupLinkAt(*context, 2, &read, kSecondObjectLinkPosition, 0);
    EXPECT_EQ(read, 4);
    PlaceClitics(*context, 2, 1);
    EXPECT_EQ(At(2).code[kCliticPendingPosition], '0');
}

TEST_F(CliticsTest, ALinkThatWouldPassTheHighestCharacterOrLeaveTheClauseIsNone) {
    Put({{"m0", "il#"}, {"v0", "v#"}, {"m0", "#"}});
    struct Case {
        std::int16_t group;
        char written;
    };
    // '1' + 205 is 254, the last character a link may take.
    const Case cases[] = {{3, '2'},      {2, '0'},   {1, '0'},  {0, '0'},
                          {207, '\xFE'}, {208, '0'}, {400, '0'}};
    for (const Case &c : cases) {
        std::int16_t group = c.group;
        GroupLinkAt(*context, 2, &group, kObjectLinkPosition, 1);
        EXPECT_EQ(At(2).code[kObjectLinkPosition], c.written) << c.group;
    }
    // A link read back that leads past the clause's groups is no object.
    std::int16_t read = 9;
    At(2).code[kObjectLinkPosition] = '\xFE';
    GroupLinkAt(*context, 2, &read, kObjectLinkPosition, 0);
    EXPECT_EQ(read, 0);
    At(2).code[kObjectLinkPosition] = ' ';
    GroupLinkAt(*context, 2, &read, kObjectLinkPosition, 0);
    EXPECT_EQ(read, 0);
}

// "He sees them": the object's form goes before the verb and its own item goes silent.
TEST_F(CliticsTest, AnObjectPronounGoesBeforeTheVerb) {
    Put({{"m0", "il#", {{3, 'e'}, {4, '3'}, {5, 'r'}, {6, 'p'}}},
         {"v0", "v#"},
         {"m0", "#", {{3, 'm'}, {4, '3'}, {5, 'o'}, {6, 'p'}}}});
    Pairs(2, {{kVoir, 3}});
    Pairs(3, {{kEux, 4}});
    Place(2, 3);
    EXPECT_EQ(Text(2), "les v#");
    EXPECT_EQ(Text(3), "@#");
}

// "He washes himself" in a simple and a compound tense: «se» of the subject before the verb,
// the pronoun silent; the auxiliary becomes «être» and the participle agrees with «herself».
TEST_F(CliticsTest, AReflexiveObjectTakesTheSubjectsPronounAndEtre) {
    Put({{"m0", "il#", {{3, 'e'}, {4, '3'}, {5, 'r'}, {6, 'p'}}},
         {"v0", "lav#"},
         {"m0", "#", {{3, 'e'}, {4, '3'}, {5, 'o'}, {6, 'r'}, {10, 'm'}}}});
    Pairs(2, {{kLaver, 3}});
    Pairs(3, {{kLui, 4}});
    Place(2, 3);
    EXPECT_EQ(Text(2), "se lav#");
    EXPECT_EQ(Text(3), "@#");

    Put({{"m0", "elle#", {{3, 'e'}, {4, '3'}, {5, 'r'}, {6, 'p'}}},
         {"v0", "#"},
         {"e0", "lav#", {{162, 'f'}, {163, '3'}, {164, 'e'}}},
         {"m0", "#", {{3, 'e'}, {4, '3'}, {5, 'o'}, {6, 'r'}, {10, 'f'}}}},
        {{1, 1}, {2, 3}, {4, 4}});
    Pairs(2, {{kAvoir, 3}});
    Pairs(3, {{kLaver, 36}});
    Pairs(4, {{kElle, 4}});
    Place(2, 3);
    EXPECT_EQ(Text(2), "se #");
    EXPECT_EQ(At(2).paradigms[0], kEtre);
    EXPECT_EQ(At(3).formCodes[0], 38) << "lavée";
    EXPECT_EQ(Text(4), "@#");
}

// A verb in its pronominal reading (the flagged slot) without an object: the subject's
// reflexive pronoun, and être for its auxiliary.
TEST_F(CliticsTest, APronominalVerbTakesTheReflexivePronounOfItsSubject) {
    struct Case {
        char number;
        char person;
        const char *text;
    };
    const Case cases[] = {{'e', '1', "me lav#"},
                          {'m', '1', "nous lav#"},
                          {'m', '2', "vous lav#"},
                          {'e', '3', "se lav#"},
                          {'m', '3', "se lav#"}};
    for (const Case &c : cases) {
        Put({{"m0", "#", {{3, c.number}, {4, c.person}, {5, 'r'}, {6, 'p'}}}, {"v0", "lav#"}});
        Pairs(2, {{kLaver, 1003}});
        Place(2, 0);
        EXPECT_EQ(Text(2), c.text) << c.number << c.person;
    }
    // In an affirmative imperative «vous» follows the verb's pronominal groups.
    Put({{"v0", "lav#"}});
    context->transfer.levels[1].linkKind = 'v';
    context->transfer.levels[1].subjectGroup = 0;
    Pairs(1, {{kLaver, 1040}});
    Place(1, 0);
    EXPECT_EQ(Text(1), "lav&-vous#");
    // An imperative marked '2' at 26 takes «vous» without a hyphen, before the verb.
    Put({{"v0", "lav#", {{26, '2'}}}});
    context->transfer.levels[1].linkKind = 'v';
    context->transfer.levels[1].subjectGroup = 0;
    Pairs(1, {{kLaver, 1040}});
    Place(1, 0);
    EXPECT_EQ(Text(1), "vous lav#");
}

// A verb without an object keeps its groups marked '%', its pronominal reading («se
// laver»), and only then do its slots take the pronominal flag; a verb without such a group
// stays as it is.
TEST_F(CliticsTest, OnlyAPronominalGroupFlagsTheVerbSlots) {
    struct Case {
        const char *text;
        char mode;
        const char *kept;
        std::int16_t slot;
    };
    const Case cases[] = {{"lav#%lav#", '1', "lav#", 1003},
                          {"lav#%lav#", ' ', "lav#", 3},
                          {"dorm#", '1', "dorm#", 3}};
    for (const Case &c : cases) {
        Put({{"v0", c.text, {{27, ' '}}}});
        Pairs(1, {{kLaver, 3}});
        if (std::string(c.text).find('%') != std::string::npos)
            Pairs(1, {{kLaver, 3}, {kLaver, 3}});
        verbgroup::ResolveGroupMarkers(*context, 1, c.mode, true);
        EXPECT_EQ(Text(1), c.kept) << c.text << " '" << c.mode << "'";
        EXPECT_EQ(At(1).formCodes[0], c.slot) << c.text << " '" << c.mode << "'";
    }
}

// "He gives them to me": the indirect object comes first in French («me les»); «to» goes
// silent. An object written «à lui» loses its «à».
TEST_F(CliticsTest, TwoObjectsTakeTheFrenchOrder) {
    Put({{"m0", "il#", {{3, 'e'}, {4, '3'}, {5, 'r'}, {6, 'p'}}},
         {"v0", "donn#"},
         {"m0", "#", {{3, 'm'}, {4, '3'}, {5, 'o'}, {6, 'p'}}},
         {"p0", "\x85#"},
         {"m0", "#", {{3, 'e'}, {4, '1'}, {5, 'o'}, {6, 'p'}}}});
    Pairs(2, {{kDonner, 3}});
    Pairs(3, {{kEux, 4}});
    Pairs(5, {{kMoi, 4}});
    Place(2, 3, 5, 'a');
    EXPECT_EQ(Text(2), "me les donn#");
    EXPECT_EQ(Text(3), "@#");
    EXPECT_EQ(Text(4), "@#");
    EXPECT_EQ(Text(5), "@#");

    Put({{"m0", "il#", {{3, 'e'}, {4, '3'}, {5, 'r'}, {6, 'p'}}},
         {"v0", "donn#"},
         {"m0", "\x85 lui#", {{3, 'e'}, {4, '3'}, {5, 'o'}, {6, 'p'}}}});
    Pairs(2, {{kDonner, 3}});
    Place(2, 3, 0, 'a');
    EXPECT_EQ(Text(2), "lui donn#");
}

// Two object pronouns before the verb take the French order whatever their numbers: the first
// and second persons first, then «le», «la», «les», then «lui», «leur» («il le leur donne»,
// «il me le donne», «il les lui donne», «il nous les donne»); after an affirmative imperative
// the direct object comes first («donnez-le-leur», «donnez-le-moi»). "it" is the pronoun of
// the impersonal subject (sub-class '3'), read here as the direct object.
TEST_F(CliticsTest, TwoObjectPronounsTakeTheirFrenchRanks) {
    constexpr std::int16_t kNous = 334;
    const BuiltItem it{"m3", "#", {{3, 'e'}, {4, '3'}, {5, 'm'}, {6, 'p'}}};
    const BuiltItem them{"m0", "#", {{3, 'm'}, {4, '3'}, {5, 'o'}, {6, 'p'}}};
    const BuiltItem him{"m0", "#", {{3, 'e'}, {4, '3'}, {5, 'o'}, {6, 'p'}}};
    const BuiltItem me{"m0", "#", {{3, 'e'}, {4, '1'}, {5, 'o'}, {6, 'p'}}};
    const BuiltItem us{"m0", "#", {{3, 'm'}, {4, '1'}, {5, 'o'}, {6, 'p'}}};
    struct Case {
        BuiltItem direct;
        std::int16_t directParadigm;
        BuiltItem indirect;
        std::int16_t indirectParadigm;
        bool imperative;
        const char *verb;
    };
    const Case cases[] = {
        {it, kLui, them, kEux, false, "le leur donn#"},
        {it, kLui, me, kMoi, false, "me le donn#"},
        {it, kLui, him, kLui, false, "le lui donn#"},
        {them, kEux, him, kLui, false, "les lui donn#"},
        {them, kEux, us, kNous, false, "nous les donn#"},
        {them, kEux, me, kMoi, false, "me les donn#"},
        {it, kLui, them, kEux, true, "donn&-le-leur#"},
        {it, kLui, me, kMoi, true, "donn&-le-moi#"},
        {them, kEux, him, kLui, true, "donn&-les-lui#"},
    };
    for (const Case &c : cases) {
        const BuiltItem subject{"m0", "il#", {{3, 'e'}, {4, '3'}, {5, 'r'}, {6, 'p'}}};
        const int shift = c.imperative ? 0 : 1;
        std::vector<BuiltItem> items = {{"v0", "donn#"}, c.direct, {"p0", "\x85#"}, c.indirect};
        if (!c.imperative)
            items.insert(items.begin(), subject);
        Put(items);
        if (c.imperative) {
            context->transfer.levels[1].linkKind = 'v';
            context->transfer.levels[1].subjectGroup = 0;
        }
        Pairs(1 + shift, {{kDonner, static_cast<std::int16_t>(c.imperative ? 40 : 3)}});
        Pairs(2 + shift, {{c.directParadigm, 1}});
        Pairs(4 + shift, {{c.indirectParadigm, 4}});
        Place(1 + shift, 2 + shift, 4 + shift, 'a');
        EXPECT_EQ(Text(1 + shift), c.verb) << c.verb;
        EXPECT_EQ(Text(2 + shift), "@#") << c.verb;
        EXPECT_EQ(Text(4 + shift), "@#") << c.verb;
    }
}

// "Give them to me!": the clitics follow the verb, joined by hyphens, «moi» stressed.
TEST_F(CliticsTest, AnAffirmativeImperativeTakesItsCliticsAfterTheVerb) {
    Put({{"v0", "donn#"},
         {"m0", "#", {{3, 'm'}, {4, '3'}, {5, 'o'}, {6, 'p'}}},
         {"p0", "\x85#"},
         {"m0", "#", {{3, 'e'}, {4, '1'}, {5, 'o'}, {6, 'p'}}}});
    context->transfer.levels[1].linkKind = 'v';
    context->transfer.levels[1].subjectGroup = 0;
    Pairs(1, {{kDonner, 40}});
    Pairs(2, {{kEux, 4}});
    Pairs(4, {{kMoi, 4}});
    Place(1, 2, 4, 'a');
    EXPECT_EQ(Text(1), "donn&-les-moi#");
    EXPECT_EQ(Text(2), "@#");
    EXPECT_EQ(Text(4), "@#");
}

// "Do not give them to me!": a negated imperative takes its clitics before the verb in the
// order of a finite verb, «moi» as «me»; the negation is the word in its verb group that the
// do-support leaves, or the mark '2' at 26 of its head.
TEST_F(CliticsTest, ANegatedImperativeTakesItsCliticsBeforeTheVerb) {
    struct Case {
        const char *name;
        const char *negation;
        char mark;
    };
    const Case cases[] = {{"negation word", "f0", '0'}, {"marked head", "d0", '2'}};
    for (const Case &c : cases) {
        Put({{"v0", "@#"},
             {c.negation, "pas#"},
             {"v0", "donn#", {{26, c.mark}}},
             {"m0", "#", {{3, 'm'}, {4, '3'}, {5, 'o'}, {6, 'p'}}},
             {"p0", "\x85#"},
             {"m0", "#", {{3, 'e'}, {4, '1'}, {5, 'o'}, {6, 'p'}}}},
            {{1, 3}, {4, 4}, {5, 5}, {6, 6}});
        context->transfer.levels[1].linkKind = 'v';
        context->transfer.levels[1].subjectGroup = 0;
        Pairs(3, {{kDonner, 5}});
        Pairs(4, {{kEux, 4}});
        Pairs(6, {{kMoi, 4}});
        Place(1, 2, 4, 'a');
        EXPECT_EQ(Text(3), "me les donn#") << c.name;
        EXPECT_EQ(Text(4), "@#") << c.name;
        EXPECT_EQ(Text(6), "@#") << c.name;
    }
}

// "Wash yourself!": a reflexive object of the first or second person is a clitic after the
// imperative, joined by a hyphen («lavez-vous»), its own item silent; one of the third person
// keeps its own item, written as the hyphenated reflexive pronoun.
TEST_F(CliticsTest, AReflexiveObjectOfAnImperativeJoinsTheVerb) {
    constexpr std::int16_t kVous = 335;
    constexpr std::int16_t kNous = 334;
    struct Case {
        char number;
        char person;
        std::int16_t paradigm;
        const char *verb;
        const char *object;
    };
    const Case cases[] = {
        {'e', '2', kVous, "lav&-vous#", "@#"},
        {'m', '2', kVous, "lav&-vous#", "@#"},
        {'m', '1', kNous, "lav&-nous#", "@#"},
        {'e', '3', kLui, "lav#", "-se#"},
    };
    for (const Case &c : cases) {
        Put({{"v0", "lav#"},
             {"m0", "#", {{3, c.number}, {4, c.person}, {5, 'o'}, {6, 'r'}}},
             {"!0", "!#"}});
        context->transfer.levels[1].linkKind = 'v';
        context->transfer.levels[1].subjectGroup = 0;
        Pairs(1, {{kLaver, 5}});
        Pairs(2, {{c.paradigm, 4}});
        Place(1, 2);
        EXPECT_EQ(Text(1), c.verb) << c.person << c.number;
        EXPECT_EQ(Text(2), c.object) << c.person << c.number;
    }
}

// A plural feminine direct object before a compound past: «il les a données».
TEST_F(CliticsTest, TheParticipleAgreesWithAPrecedingDirectObject) {
    Put({{"m0", "il#", {{3, 'e'}, {4, '3'}, {5, 'r'}, {6, 'p'}}},
         {"v0", "#"},
         {"e0", "donn#", {{162, 'm'}, {163, '3'}, {164, 'e'}}},
         {"m0", "#", {{3, 'm'}, {4, '3'}, {5, 'o'}, {6, 'p'}, {10, 'f'}}}},
        {{1, 1}, {2, 3}, {4, 4}});
    Pairs(2, {{kAvoir, 3}});
    Pairs(3, {{kDonner, 36}});
    Pairs(4, {{kElles, 4}});
    Place(2, 3);
    EXPECT_EQ(Text(2), "les #");
    EXPECT_EQ(At(2).paradigms[0], kAvoir);
    EXPECT_EQ(At(3).formCodes[0], 39);
}

// What stops the placement: a verb head marked 'r' at 13, one whose text is silent, and an
// object followed by a subordinating word beyond the verb.
TEST_F(CliticsTest, SpecialVerbsKeepTheirObjects) {
    struct Case {
        const char *name;
        int position;
        char value;
        const char *verbText;
    };
    const Case cases[] = {{"marked 13", 13, 'r', "v#"},
                          {"marked 194", 194, 'x', "v#"},
                          {"silent verb", 0, 'v', "@#"}};
    for (const Case &c : cases) {
        Put({{"m0", "il#", {{5, 'r'}, {6, 'p'}}},
             {"v0", c.verbText, {{c.position, c.value}}},
             {"m0", "#", {{3, 'm'}, {4, '3'}, {5, 'o'}, {6, 'p'}}}});
        Pairs(2, {{kVoir, 3}});
        Pairs(3, {{kEux, 4}});
        Place(2, 3);
        EXPECT_EQ(Text(2), c.verbText) << c.name;
        EXPECT_EQ(Text(3), "#") << c.name;
        EXPECT_EQ(context->transfer.objectGroup, 0) << c.name;
    }
    Put({{"m0", "il#", {{5, 'r'}, {6, 'p'}}},
         {"v0", "v#"},
         {"m0", "#", {{3, 'm'}, {4, '3'}, {5, 'o'}, {6, 'p'}}},
         {"j0", "que#"}});
    Pairs(2, {{kVoir, 3}});
    Pairs(3, {{kEux, 4}});
    Place(2, 3);
    EXPECT_EQ(Text(2), "v#") << "the object belongs to the clause that follows";
}

// "He does not see them": the group of do-support carries 'd' at 24 beside the copula's 'r'
// at 13 and the 'i' at 18 that the end of do-support gives it; it is a finite verb, and its
// object goes before it. Without the 'd' either letter keeps a bare object after the verb.
TEST_F(CliticsTest, ADoSupportGroupTakesItsObjectsAsClitics) {
    struct Case {
        const char *name;
        std::vector<std::pair<int, char>> marks;
        const char *verbText;
        const char *objectText;
    };
    const Case cases[] = {
        {"do-support", {{13, 'r'}, {18, 'i'}, {24, 'd'}}, "les v#", "@#"},
        {"do-support before its verb", {{13, 'r'}, {24, 'd'}}, "les v#", "@#"},
        {"copula", {{13, 'r'}, {18, 't'}}, "v#", "#"},
        {"marked 18 alone", {{18, 'i'}}, "v#", "#"},
        {"marked 18 after do-support", {{18, 'i'}, {24, 'd'}}, "les v#", "@#"},
    };
    for (const Case &c : cases) {
        Put({{"m0", "il#", {{5, 'r'}, {6, 'p'}}},
             {"v0", "v#", c.marks},
             {"m0", "#", {{3, 'm'}, {4, '3'}, {5, 'o'}, {6, 'p'}}}});
        Pairs(2, {{kVoir, 3}});
        Pairs(3, {{kEux, 4}});
        Place(2, 3);
        EXPECT_EQ(Text(2), c.verbText) << c.name;
        EXPECT_EQ(Text(3), c.objectText) << c.name;
    }
}

// "He came to see them": the infinitive after its particle carries the copula's letters 'r' at
// 13 and 't' at 18; being an infinitive it takes its object before it («les voir»). A finite
// verb with those letters, or an infinitive with 'r' alone, keeps the bare object after it.
TEST_F(CliticsTest, AnInfinitiveAfterItsParticleTakesItsObjectBeforeIt) {
    struct Case {
        const char *classPair;
        std::vector<std::pair<int, char>> marks;
        const char *verbText;
        const char *objectText;
    };
    const Case cases[] = {
        {"i0", {{13, 'r'}, {18, 't'}}, "les v#", "@#"},
        {"v0", {{13, 'r'}, {18, 't'}}, "v#", "#"},
        {"i0", {{13, 'r'}}, "v#", "#"},
        {"i0", {{13, 'r'}, {18, 't'}, {194, 'x'}}, "v#", "#"},
    };
    for (const Case &c : cases) {
        Put({{"m0", "il#", {{5, 'r'}, {6, 'p'}}},
             {c.classPair, "v#", c.marks},
             {"m0", "#", {{3, 'm'}, {4, '3'}, {5, 'o'}, {6, 'p'}}}});
        Pairs(2, {{kVoir, 41}});
        Pairs(3, {{kEux, 4}});
        Place(2, 3);
        EXPECT_EQ(Text(2), c.verbText) << c.classPair << ' ' << c.marks.size();
        EXPECT_EQ(Text(3), c.objectText) << c.classPair << ' ' << c.marks.size();
    }
}

// No clitic text makes a verb's translation pass its 86 characters; the pronoun then keeps
// its own word.
TEST_F(CliticsTest, AFullVerbTextTakesNoClitic) {
    const std::string full(84, 'v');
    Put({{"m0", "il#", {{5, 'r'}, {6, 'p'}}},
         {"v0", full + "#"},
         {"m0", "#", {{3, 'm'}, {4, '3'}, {5, 'o'}, {6, 'p'}}}});
    Pairs(2, {{kVoir, 3}});
    Pairs(3, {{kEux, 4}});
    Place(2, 3);
    EXPECT_EQ(Text(2), full + "#");
    EXPECT_EQ(Text(3), "#") << "the pronoun keeps its own word";
    EXPECT_EQ(At(3).paradigms[0], kEux);
}

// The level finish places the clitics of every verb, participle and gerund of its range.
TEST_F(CliticsTest, TheLevelFinishPlacesTheCliticsOverItsRange) {
    Put({{"m0", "il#", {{3, 'e'}, {4, '3'}, {5, 'r'}, {6, 'p'}}},
         {"v0", "v#"},
         {"m0", "#", {{3, 'm'}, {4, '3'}, {5, 'o'}, {6, 'p'}}},
         {"g0", "lav#"},
         {"m0", "#", {{3, 'e'}, {4, '3'}, {5, 'o'}, {6, 'p'}}}});
    Pairs(2, {{kVoir, 3}});
    Pairs(3, {{kEux, 4}});
    Pairs(4, {{kLaver, 35}});
    Pairs(5, {{kLui, 4}});
    TransferState &t = context->transfer;
    t.objectGroup = 3;
    PlaceClitics(*context, 2, 0);
    t.objectGroup = 5;
    PlaceClitics(*context, 4, 0);
    FinishClauseLevel(*context, 1, 5, 0, 5, 0);
    EXPECT_EQ(Text(2), "les v#");
    EXPECT_EQ(Text(4), "le lav#");
    EXPECT_EQ(Text(3), "@#");
    EXPECT_EQ(Text(5), "@#");
}

// A verb group is processed once: the second call returns its head and records nothing.
TEST_F(CliticsTest, AVerbGroupIsProcessedOnce) {
    Put({{"m0", "il#"}, {"v0", "v#"}, {"m0", "#", {{5, 'o'}, {6, 'p'}}}});
    context->transfer.objectGroup = 3;
    EXPECT_EQ(ProcessClauseVerb(*context, 2, 3, -1, -1), 0);
    EXPECT_EQ(At(2).code[kObjectLinkPosition], '2');
    context->transfer.objectGroup = 3;
    At(2).code[kObjectLinkPosition] = '0';
    EXPECT_EQ(ProcessClauseVerb(*context, 2, 3, -1, -1), 2);
    EXPECT_EQ(At(2).code[kObjectLinkPosition], '0');
}

} // namespace clitics_test
} // namespace
} // namespace efxlat::testing
