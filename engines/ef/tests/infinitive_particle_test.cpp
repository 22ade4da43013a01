// The infinitive particle rules on chunks built here: the outcome by the word after the
// particle (the preposition «à» alone, «à» before a noun, the infinitive group), a negation
// and a question word absorbed by the group, the verbs coordinated after one particle, the
// auxiliaries of "to have done" and "to be done", and the clause sequence's capacity.
#include "item_builder.h"

#include "frame/data_files.h"
#include "wordclass/infinitive_particle.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace efxlat::testing {
namespace {
namespace infinitive_particle_test {

constexpr char kE9 = '\xE9';

class InfinitiveParticleTest : public ItemChunkTest {
protected:
    void SetUp() override {
        ItemChunkTest::SetUp();
        Tables().bounds.verbEnd = 340;
    }
    void Put(const std::vector<BuiltItem> &items) {
        PutOnFreshWalk(items);
        context.particle = ParticleState{};
        clauseVerb = 0;
    }
    int Handle(int i) {
        HandleInfinitiveParticle(context, &i, &clauseVerb);
        return i;
    }
    std::pair<int, int> Entry(int e) {
        return {context.clause.sequenceValue[static_cast<std::size_t>(e)],
                context.clause.sequenceItem[static_cast<std::size_t>(e)]};
    }
    // The sequence as "value-item" pairs.
    std::string Entries() {
        std::string out;
        for (int e = 1; e <= context.clause.sequenceLength; ++e) {
            const auto [value, item] = Entry(e);
            out += (out.empty() ? "" : " ") + std::to_string(value) + "-" + std::to_string(item);
        }
        return out;
    }
    void Pair(int k, std::int16_t paradigm, std::int16_t slot) {
        At(k).paradigms[0] = paradigm;
        At(k).formCodes[0] = slot;
    }
    std::int16_t clauseVerb = 0;
};

// The word after the particle decides: nothing, a colon, a name or a verb of another kind
// leave the preposition «à» (kept as it is before a colon); a noun-or-verb word takes «à» as
// its preposition and its noun reading; an infinitive opens the group.
TEST_F(InfinitiveParticleTest, TheWordAfterTheParticleDecidesItsOutcome) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> after;
        const char *particleText;
        char particleClass;
        char particleSub3; // code[3] of the particle
        int position;      // where the walk goes on after
        const char *entries;
        char nextClass; // class of item 2 afterwards (0: none)
    };
    const std::vector<Case> cases = {
        {"alone", {}, "\x85#", 'p', '0', 1, "1-1", 0},
        {"before a colon", {{":0", ":#"}}, "@#", 'p', '0', 1, "1-1", ':'},
        {"before a name", {{"n0", "John#"}, {".0", ".#"}}, "\x85#", 'p', '0', 1, "1-1", 'n'},
        {"before a noun-or-verb word",
         {{"x6", "travail#"}, {".0", ".#"}},
         "\x85#",
         'p',
         '2',
         1,
         "1-1",
         'n'},
        {"before a participle of sub-class 0",
         {{"z0", "fini#"}, {".0", ".#"}},
         "\x85#",
         'p',
         '2',
         1,
         "1-1",
         'e'},
        {"before a finite verb", {{"v0", "mang#"}, {".0", ".#"}}, "\x85#", 'p', '2', 1, "1-1", 'v'},
        {"before an infinitive", {{"i0", "dorm#"}, {".0", ".#"}}, "@#", '=', '0', 2, "1-2", 'i'},
        {"before a verb in its infinitive form",
         {{"v0", "mang#", {{3, kE9}}}, {".0", ".#"}},
         "@#",
         '=',
         '0',
         2,
         "1-2",
         'i'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BuiltItem> items = {{"=0", "@#"}};
        items.insert(items.end(), c.after.begin(), c.after.end());
        Put(items);
        if (items.size() > 1)
            Pair(2, 145, 41);
        EXPECT_EQ(Handle(1), c.position);
        EXPECT_STREQ(At(1).text, c.particleText);
        EXPECT_EQ(At(1).code[0], c.particleClass);
        EXPECT_EQ(At(1).code[3], c.particleSub3);
        if (c.particleClass == 'p') {
            EXPECT_EQ(At(1).code[4], '=');
        }
        EXPECT_EQ(Entries(), c.entries);
        if (c.nextClass != 0) {
            EXPECT_EQ(At(2).code[0], c.nextClass);
        }
    }
}

// The group's template: an infinitive alone is marked 'r' at 13, the infinitive mark at 10,
// 't' at 18 and '1' at 168, and the group's verb becomes the clause verb.
TEST_F(InfinitiveParticleTest, AnInfinitiveGroupIsCommittedOnItsTemplate) {
    Put({{"v0", "veut#"}, {"=0", "@#", {{178, 'v'}}}, {"i0", "dorm#"}, {".0", ".#"}});
    CommitBefore(2);
    EXPECT_EQ(Handle(2), 3);
    EXPECT_EQ(Entries(), "1-1 2-3");
    const char *code = At(3).code;
    EXPECT_EQ(code[0], 'i');
    EXPECT_EQ(code[10], kE9);
    EXPECT_EQ(code[13], 'r');
    EXPECT_EQ(code[18], 't');
    EXPECT_EQ(code[168], '1');
    EXPECT_EQ(code[178], 'v') << "a group past its first item takes the particle's mark";
    EXPECT_EQ(clauseVerb, 3);
    EXPECT_EQ(context.clause.lastVerbEntry, 2);
}

// "wants to give John the book": the infinitive alone keeps its own construction letters,
// here the two complements of "give" ('f' at 8, read at 15 of the group's code), which the
// verb-part rules read to put the book first and «à» before the person.
TEST_F(InfinitiveParticleTest, AnInfinitiveAloneKeepsItsConstructionLetters) {
    // A blank of the verb's code (past the end of a short code) is no letter of its own.
    Put({{"v0", "veut#"},
         {"=0", "@#"},
         {"i0", "donn#", {{3, kE9}, {8, 'f'}, {9, ' '}}},
         {"n0", "John#"}});
    CommitBefore(2);
    EXPECT_EQ(Handle(2), 3);
    const char *code = At(3).code;
    EXPECT_EQ(code[15], 'f');
    EXPECT_NE(code[16], ' ');
    EXPECT_EQ(code[13], 'r') << "the infinitive's own marks stay";
    EXPECT_EQ(code[18], 't');
}

// Words the group takes in: "not" before the particle changes places with it and says «ne»
// first; a negation 'f' before the particle is absorbed with «ne»; a question word before
// it (and an adverb between) goes into the group, which takes sub-class 'j'; a question word
// marked 'w' takes «il faut».
TEST_F(InfinitiveParticleTest, TheGroupAbsorbsTheWordsBeforeIt) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        int particle;
        const char *entries;
        int position;
        char sub; // the group code's sub-class
        const char *texts;
    };
    const std::vector<Case> cases = {
        {"not before the particle",
         {{"v0", "veut#"}, {"d0", "pas#", {{2, 'f'}}}, {"=0", "@#"}, {"i0", "dorm#"}},
         3,
         "1-1 2-4",
         4,
         '0',
         "veut#@#ne&pas#dorm#"},
        {"a negation word",
         {{"v0", "essaie#"}, {"f0", "pas#"}, {"=0", "@#"}, {"i0", "dorm#"}},
         3,
         "1-1 2-4",
         4,
         '0',
         "essaie#ne pas#@#dorm#"},
        {"a question word",
         {{"j0", "comment#"}, {"=0", "@#"}, {"i0", "all#"}},
         2,
         "1-3",
         3,
         'j',
         "comment#@#all#"},
        {"a question word and an adverb",
         {{"j0", "comment#"}, {"d0", "vite#"}, {"=0", "@#"}, {"i0", "all#"}},
         3,
         "1-4",
         4,
         'j',
         "comment#vite#@#all#"},
        {"a question word marked w",
         {{"j0", "que#", {{4, 'w'}}}, {"=0", "@#"}, {"i0", "fai#"}},
         2,
         "1-3",
         3,
         'j',
         "que&il faut#@#fai#"},
        {"a relative word stays out",
         {{"jj", "qui#"}, {"=0", "@#"}, {"i0", "fai#"}},
         2,
         "1-1 2-3",
         3,
         '0',
         "qui#@#fai#"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.items);
        for (int k = 1; k <= context.itemCount; ++k)
            At(k).paradigms[0] = 32000;
        CommitBefore(c.particle);
        EXPECT_EQ(Handle(c.particle), c.position);
        EXPECT_EQ(Entries(), c.entries);
        EXPECT_EQ(At(c.position).code[1], c.sub);
        EXPECT_EQ(ItemTexts(context), c.texts);
    }
}

// Verbs coordinated after one particle: each is an entry of its own whose value is the item
// after its conjunction; of a comma and a conjunction only the conjunction is handled (the
// comma is never committed); an adverb marked 'T' on the way says «ensuite»; a word that is
// no verb ends the coordination.
TEST_F(InfinitiveParticleTest, CoordinatedVerbsAfterOneParticle) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> after; // the items after "to eat"
        int position;
        std::vector<std::pair<int, int>> verbEntries; // entries that commit the verbs
        int neverCommitted;                           // an item no entry may name (0: none)
    };
    const BuiltItem infinitive = {"v0", "dorm#", {{3, kE9}}};
    const std::vector<Case> cases = {
        {"and", {{"c0", "et#"}, infinitive}, 4, {{1, 2}, {4, 4}}, 0},
        {"comma and", {{",0", ",#"}, {"c0", "et#"}, infinitive}, 5, {{1, 2}, {5, 5}}, 3},
        {"and then",
         {{"c0", "et#"}, {"d0", "alors#", {{4, 'T'}}}, infinitive},
         5,
         {{1, 2}, {4, 5}},
         0},
        {"and a noun", {{"c0", "et#"}, {"n0", "pain#"}}, 2, {{1, 2}}, 0},
        {"and a finite verb", {{"c0", "et#"}, {"v1", "dort#"}}, 2, {{1, 2}}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BuiltItem> items = {{"=0", "@#"}, {"v0", "mang#", {{3, kE9}}}};
        items.insert(items.end(), c.after.begin(), c.after.end());
        items.push_back({".0", ".#"});
        Put(items);
        EXPECT_EQ(Handle(1), c.position);
        EXPECT_EQ(clauseVerb, c.position);
        for (const auto &entry : c.verbEntries) {
            bool found = false;
            for (int e = 1; e <= context.clause.sequenceLength; ++e)
                found = found || Entry(e) == entry;
            EXPECT_TRUE(found) << entry.first << "-" << entry.second << " in " << Entries();
            EXPECT_EQ(At(entry.second).code[0], 'i');
        }
        for (int e = 1; e <= context.clause.sequenceLength; ++e)
            EXPECT_NE(Entry(e).second, c.neverCommitted) << Entries();
        if (std::string(c.name) == "and then") {
            EXPECT_STREQ(At(4).text, "ensuite#");
        }
    }
}

// A group whose last item would be a comma or a conjunction commits the item before it.
TEST_F(InfinitiveParticleTest, AGroupNeverEndsOnACommaOrConjunction) {
    for (const char *link : {",0", "c0"}) {
        Put({{"=0", "@#"}, {"i0", "dorm#"}, {link, "et#"}, {".0", ".#"}});
        context.particle.infinitiveTemplate.fill(' ');
        context.particle.infinitiveTemplate[0] = 'i';
        int i = 3;
        CommitInfinitive(context, 1, 3, &i, &clauseVerb);
        EXPECT_EQ(Entries(), "1-2") << link;
        EXPECT_EQ(clauseVerb, 3) << link;
    }
}

// "to have come": the participle's verb takes «être», so the auxiliary goes down from
// «avoir» to «être»; "to have been seen": «avoir été» and the participle; "to do" is «faire».
TEST_F(InfinitiveParticleTest, AuxiliariesOfTheGroup) {
    Put({{"=0", "@#"}, {"v6", "@#"}, {"e0", "ven#"}, {".0", ".#"}});
    Pair(2, 241, 41);
    Pair(3, 291, 35);
    EXPECT_EQ(Handle(1), 3);
    EXPECT_EQ(At(2).paradigms[0], 240);
    EXPECT_EQ(At(3).formCodes[0], 36);
    EXPECT_EQ(At(3).code[6], 'p');
    EXPECT_EQ(Entries(), "1-3");
    // A verb with «avoir» keeps it.
    Put({{"=0", "@#"}, {"v6", "@#"}, {"e0", "mang#"}, {".0", ".#"}});
    Pair(2, 241, 41);
    Pair(3, 144, 35);
    Handle(1);
    EXPECT_EQ(At(2).paradigms[0], 241);

    Put({{"=0", "@#"}, {"v6", "@#"}, {"e1", "@#"}, {"e0", "v#"}, {".0", ".#"}});
    Pair(2, 241, 41);
    Pair(3, 240, 36);
    Pair(4, 149, 35);
    EXPECT_EQ(Handle(1), 4);
    EXPECT_EQ(std::string(At(4).code, 8), "i00p0ap0");
    EXPECT_EQ(At(2).paradigms[0], 241);
    EXPECT_EQ(At(2).formCodes[0], 41);
    EXPECT_EQ(At(3).paradigms[0], 240);
    EXPECT_EQ(At(3).formCodes[0], 36);
    EXPECT_EQ(At(4).formCodes[0], 36);

    Put({{"=0", "@#"}, {"v5", "do#"}, {".0", ".#"}});
    EXPECT_EQ(Handle(1), 2);
    EXPECT_STREQ(At(2).text, "f#");
    EXPECT_EQ(At(2).paradigms[0], 213);
    EXPECT_EQ(At(2).formCodes[0], 41);
    EXPECT_EQ(At(2).code[15], 't');
}

// "to be" before a participle: the template marks the participle ('a' at 5) and takes its
// features; before an adjective ('x' at 15) it takes the adjective's first form; before an
// -ing form the infinitive says nothing and the -ing form takes the infinitive.
TEST_F(InfinitiveParticleTest, AnInfinitiveBeforeItsParticipleOrAdjective) {
    Put({{"=0", "@#"}, {"i0", "@#"}, {"e0", "fini#", {{17, 'q'}, {12, 'k'}}}, {".0", ".#"}});
    Pair(2, 240, 41);
    Pair(3, 142, 36);
    EXPECT_EQ(Handle(1), 3);
    EXPECT_EQ(Entries(), "1-3");
    EXPECT_EQ(At(3).code[5], 'a');
    EXPECT_EQ(At(3).code[15], 'q');
    EXPECT_EQ(At(3).code[19], 'k');

    Put({{"=0", "@#"}, {"i0", "@#"}, {"z1", "pr\x88t#", {{15, 'x'}}}, {".0", ".#"}});
    Pair(2, 240, 41);
    Pair(3, 61, 3);
    EXPECT_EQ(Handle(1), 3);
    EXPECT_EQ(At(3).code[5], 'x');
    EXPECT_EQ(At(3).formCodes[0], 1);

    Put({{"=0", "@#"}, {"i0", "@#"}, {"g0", "travaill#"}, {".0", ".#"}});
    Pair(2, 240, 41);
    Pair(3, 141, 35);
    EXPECT_EQ(Handle(1), 3);
    EXPECT_STREQ(At(2).text, "#");
    EXPECT_EQ(At(2).paradigms[0], 32000);
    EXPECT_EQ(At(3).formCodes[0], 41);
}

// A verb that is also a noun or an adjective: its verb reading opens the group, unless a
// verb of kind a, b or x before the particle takes it as a noun, a preposition of kind 'h'
// follows it, or (a noun of sub-class 7) it is marked 'm'.
TEST_F(InfinitiveParticleTest, AVerbThatIsAlsoANoun) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        bool group;
    };
    const std::vector<Case> cases = {
        {"a verb-or-adjective",
         {{"=0", "@#"}, {"yv", "ouvr#"}, {"t0", "@#"}, {"n0", "porte#"}},
         true},
        {"after a verb of kind a",
         {{"v0", "a#", {{11, 'a'}}}, {"=0", "@#"}, {"yv", "ouvr#"}, {".0", ".#"}},
         false},
        {"before a preposition h",
         {{"=0", "@#"}, {"yv", "ouvr#"}, {"p0", "de#", {{4, 'h'}}}, {"n0", "porte#"}},
         false},
        {"a noun 7 marked m", {{"=0", "@#"}, {"n7", "travail#", {{3, 'm'}}}, {".0", ".#"}}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.items);
        const int q = c.items[0].classPair == "=0" ? 1 : 2;
        CommitBefore(q);
        const int position = Handle(q);
        EXPECT_EQ(position, c.group ? q + 1 : q);
        EXPECT_EQ(At(q).code[0], c.group ? '=' : 'p');
        if (c.group) {
            EXPECT_EQ(At(q + 1).code[0], 'i');
            EXPECT_EQ(At(q + 1).code[10], kE9);
        }
    }
}

// The small item edits: the past participle lowers «avoir» to «être» exactly for a verb that
// takes «être»; the auxiliaries of a perfect passive; the infinitive «être».
TEST_F(InfinitiveParticleTest, TheParticipleEdits) {
    struct Case {
        std::int16_t participle;
        std::int16_t auxiliaryAfter;
    };
    for (const Case &c : {Case{289, 241}, Case{290, 240}, Case{299, 240}, Case{300, 241}}) {
        Put({{"v6", "@#"}, {"e0", "v#"}});
        Pair(1, 241, 41);
        Pair(2, c.participle, 35);
        SetPastParticiple(context, 2);
        EXPECT_EQ(At(1).paradigms[0], c.auxiliaryAfter) << c.participle;
        EXPECT_EQ(At(2).formCodes[0], 36) << c.participle;
    }
    // At the first item there is no auxiliary to lower, and nothing is written before it.
    Put({{"e0", "v#"}});
    Pair(1, 291, 35);
    SetPastParticiple(context, 1);
    EXPECT_EQ(At(1).formCodes[0], 36);

    Put({{"i0", "@#"}, {"e0", "@#"}, {"e0", "v#"}});
    Pair(3, 149, 35);
    SetParticipleWithAuxiliaries(context, 1, 3);
    EXPECT_EQ(At(1).paradigms[0], 241);
    EXPECT_EQ(At(1).formCodes[0], 41);
    EXPECT_EQ(At(2).paradigms[0], 240);
    EXPECT_EQ(At(2).formCodes[0], 36);
    EXPECT_EQ(At(3).formCodes[0], 36);

    Put({{"v0", "@#"}, {"e0", "fin#"}});
    Pair(2, 142, 36);
    SetAuxiliaryInfinitive(context, 1, 2);
    EXPECT_EQ(At(1).paradigms[0], 240);
    EXPECT_EQ(At(1).formCodes[0], 41);
    EXPECT_STREQ(At(1).text, "#");
}

// A pronoun before an infinitive goes behind the two items after the word before it.
TEST_F(InfinitiveParticleTest, ThreeItemsRotateOnlyBeforeAPronoun) {
    Put({{"d0", "a#"}, {"d0", "b#"}, {"m0", "c#"}});
    RotateThreeItems(context, 1);
    EXPECT_EQ(ItemTexts(context), "b#c#a#");
    Put({{"d0", "a#"}, {"d0", "b#"}, {"n0", "c#"}});
    RotateThreeItems(context, 1);
    EXPECT_EQ(ItemTexts(context), "a#b#c#");
    RotateThreeItems(context, 2); // item 4 is past the chunk
    EXPECT_EQ(ItemTexts(context), "a#b#c#");
}

// A full clause sequence takes no further entry, and the walk still goes on.
TEST_F(InfinitiveParticleTest, AFullSequenceTakesNoMoreEntries) {
    for (const bool group : {false, true}) {
        Put({{"=0", "@#"}, group ? BuiltItem{"i0", "dorm#"} : BuiltItem{"n0", "John#"}});
        for (int e = 0; e < kSequenceCapacity; ++e)
            AddSequenceEntry(1, 1);
        const int position = Handle(1);
        EXPECT_EQ(context.clause.sequenceLength, kSequenceCapacity) << group;
        EXPECT_EQ(position, group ? 2 : 1) << group;
    }
}

} // namespace infinitive_particle_test
} // namespace
} // namespace efxlat::testing
