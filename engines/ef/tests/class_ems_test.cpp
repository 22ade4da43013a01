// The participle, pronoun and "one" handlers and the comma rule on chunks built here: the
// participle read as an adjective or a verb form by the word that governs it, a relative or
// interrogative pronoun that opens a sub-clause, the reflexive pronoun after a noun, a verb,
// a preposition and an -ing word, the four uses of "one", and the opening -ing word before a
// comma that becomes the gerund «en» + participle or a noun.
#include "item_builder.h"

#include "frame/data_files.h"
#include "wordclass/class_ems.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace class_ems_test {

class EmsTest : public ItemChunkTest {
protected:
    void SetUp() override {
        ItemChunkTest::SetUp();
        Tables().bounds.verbEnd = 340;
    }
    // The items on a fresh walk, each a literal text unless it names its own paradigm.
    void Put(const std::vector<BuiltItem> &items) {
        PutOnFreshWalk(items);
        context.classG = ClassGState{};
        for (int k = 1; k <= context.itemCount; ++k)
            if (At(k).paradigms[0] == 0)
                At(k).paradigms[0] = 32000;
    }
    // A participle of two groups: the adjective «fermé» and the verb form «fermé».
    void MakeParticiple(int k) {
        std::strcpy(At(k).text, "ferm#ferm#");
        At(k).paradigms[0] = 61;
        At(k).formCodes[0] = 1;
        At(k).paradigms[1] = 141;
        At(k).formCodes[1] = 36;
    }
    std::string Code(int k, std::size_t n) { return std::string(At(k).code, n); }
    std::pair<int, int> LastEntry() {
        const auto &c = context.clause;
        return {c.sequenceValue[static_cast<std::size_t>(c.sequenceLength)],
                c.sequenceItem[static_cast<std::size_t>(c.sequenceLength)]};
    }
};

TEST_F(EmsTest, SettledParticipleVariants) {
    struct Case {
        const char *name;
        BuiltItem participle;
        BuiltItem next;
        std::int16_t paradigm;
        std::string code;
    };
    const std::vector<Case> cases = {
        {"marked as an adjective: class 'a' and its adjective",
         {"e1", "", {{3, 'p'}, {15, 'x'}}},
         {"p0", "par#"},
         61,
         "a1000000"},
        {"of sub-class 'e' before a noun", {"ee", "", {{3, 'p'}}}, {"n0", "chat#"}, 61, "ee0p"},
        {"of sub-class 'e' before a preposition",
         {"ee", "", {{3, 'p'}}},
         {"p0", "par#"},
         141,
         "ee0p"},
        {"of another sub-class", {"e1", "", {{3, 'p'}}}, {"n0", "chat#"}, 141, "e10p"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put({c.participle, c.next});
        MakeParticiple(1);
        At(1).code[8] = 's';
        At(1).code[17] = 's';
        SettleParticipleVariants(context, 1);
        EXPECT_EQ(At(1).paradigms[0], c.paradigm);
        EXPECT_EQ(At(1).paradigms[1], 0);
        EXPECT_EQ(Code(1, c.code.size()), c.code);
        EXPECT_EQ(At(1).code[8], '0');
        EXPECT_EQ(At(1).code[17], '0');
    }
}

// The participle after the word that governs it: an adjective, a verb form (the participle
// after "given" and its like, with the mark 0xE8), or part of the clause verb's group.
TEST_F(EmsTest, AParticipleByTheWordThatGovernsIt) {
    enum Outcome { Adjectival, Given, Attached, VerbGroup };
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        int i;
        Outcome outcome;
        std::int16_t verb = 0;
    };
    const BuiltItem participle{"e0", ""};
    const BuiltItem givenLike{"e0", "", {{6, 'g'}}};
    const std::vector<Case> cases = {
        {"opening the clause before a full stop", {participle, {".0", ".#"}}, 1, Adjectival},
        {"opening the clause before a preposition",
         {participle, {"p0", "par#"}, {"t0", "le#"}},
         1,
         Given},
        {"opening the clause before a noun", {participle, {"n0", "chat#"}}, 1, Adjectival},
        {"opening the clause after an adverb",
         {{"d0", "tr\x8As#"}, participle, {"p0", "par#"}, {"t0", "le#"}},
         2,
         Adjectival},
        {"opening the clause before a verb two places on",
         {participle, {"p0", "par#"}, {"v0", "dort#"}},
         1,
         Adjectival},
        {"after a noun",
         {{"m0", "il#"}, {"v0", "voit#"}, {"n0", "chat#"}, participle, {".0", ".#"}},
         4,
         Adjectival},
        {"after a comma, as the clause verb's complement",
         {{"m0", "il#"},
          {"v0", "est#", {{5, 'x'}}},
          {"n0", "chat#"},
          {",0", ",#"},
          participle,
          {"t0", "le#"}},
         5,
         Attached,
         2},
        {"after a comma before a noun, with a complement verb",
         {{"m0", "il#"},
          {"v0", "est#", {{5, 'x'}}},
          {"n0", "chat#"},
          {",0", ",#"},
          participle,
          {"n0", "chien#"}},
         5,
         Adjectival,
         2},
        {"after a comma, as a verb group of its own",
         {{"m0", "il#"},
          {"v0", "est#", {{6, 'x'}}},
          {"n0", "chat#"},
          {",0", ",#"},
          participle,
          {"t0", "le#"}},
         5,
         VerbGroup,
         2},
        {"after a conjunction without a clause verb",
         {{"m0", "il#"}, {"n0", "chat#"}, {"c0", "et#"}, participle, {"t0", "le#"}},
         4,
         Adjectival},
        {"a given-like participle after a comma, before an article",
         {{"n0", "chat#"}, {"n0", "chien#"}, {",0", ",#"}, givenLike, {"t0", "la#"}},
         4,
         Given},
        {"a given-like participle after a comma, before a preposition",
         {{"n0", "chat#"}, {"n0", "chien#"}, {",0", ",#"}, givenLike, {"p0", "par#"}},
         4,
         Adjectival},
        {"another participle after a comma",
         {{"n0", "chat#"}, {"n0", "chien#"}, {",0", ",#"}, participle, {"t0", "la#"}},
         4,
         Adjectival},
        {"after a comma and a negation: the comma governs it",
         {{"n0", "chat#"},
          {"n0", "chien#"},
          {",0", ",#"},
          {"f0", "non#"},
          givenLike,
          {"t0", "la#"}},
         5,
         Given},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.items);
        if (c.items[static_cast<std::size_t>(c.i - 1)].codes.empty())
            MakeParticiple(c.i);
        CommitBefore(c.i);
        std::int16_t verb = c.verb;
        HandleClassE(context, c.i, 0, &verb);
        EXPECT_EQ(context.clause.sequenceLength, c.i);
        EXPECT_EQ(LastEntry(), std::make_pair(c.i, c.i));
        switch (c.outcome) {
        case Adjectival:
            EXPECT_EQ(At(c.i).code[0], 'e');
            EXPECT_EQ(At(c.i).code[1], '0');
            EXPECT_EQ(verb, c.verb);
            break;
        case Given:
            if (At(c.i).code[6] == 'g') {
                EXPECT_STREQ(At(c.i).text, platform::oem850("étant donné#").data());
                EXPECT_EQ(At(c.i).code[0], 'p');
            } else {
                EXPECT_EQ(Code(c.i, 2), "e\xE8");
                EXPECT_EQ(At(c.i).formCodes[0], 36);
            }
            break;
        case Attached:
        case VerbGroup:
            EXPECT_EQ(At(c.i).code[0], 'v');
            EXPECT_EQ(verb, c.i);
            EXPECT_EQ(context.clause.boundaryCount, 1);
            break;
        }
    }
}

// "He sleeps when tired": after a clause opener the participle and its opener are one
// adverbial unit, unless a noun follows.
TEST_F(EmsTest, AParticipleAfterAClauseOpenerIsCommittedWithIt) {
    Put({{"m0", "il#"}, {"v0", "dort#"}, {"0l", "quand#"}, {"e0", ""}, {"p0", "par#"}});
    MakeParticiple(4);
    CommitBefore(4);
    std::int16_t verb = 2;
    HandleClassE(context, 4, 0, &verb);
    EXPECT_EQ(context.clause.sequenceLength, 3);
    EXPECT_EQ(LastEntry(), std::make_pair(3, 4));
    EXPECT_EQ(Code(4, 2), "dj");

    Put({{"m0", "il#"}, {"v0", "dort#"}, {"0l", "quand#"}, {"e0", ""}, {"n0", "chat#"}});
    MakeParticiple(4);
    CommitBefore(4);
    HandleClassE(context, 4, 0, &verb);
    EXPECT_EQ(context.clause.sequenceLength, 4);
    EXPECT_EQ(LastEntry(), std::make_pair(4, 4));
    EXPECT_EQ(Code(4, 2), "e0");
}

TEST_F(EmsTest, ARelativeOrInterrogativePronounOpensASubClause) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        int i;
        char case5;
        bool opens;
        std::int16_t marksBefore = 0;
    };
    const BuiltItem who{"m0", "qui#", {{5, 'm'}}};
    const BuiltItem whoPlural{"m0", "qui#", {{3, 'm'}, {5, 'm'}}};
    const std::vector<Case> cases = {
        {"after a comma", {{"n0", "chat#"}, {",0", ",#"}, who, {"v0", "dort#"}}, 3, 'r', true},
        {"after a conjunction word",
         {{"n0", "chat#"}, {"j0", "et#"}, who, {"v0", "dort#"}},
         3,
         'r',
         true},
        {"a subject pronoun",
         {{"v0", "dit#"}, {"m0", "il#", {{5, 'r'}}}, {"v0", "dort#"}},
         2,
         'r',
         true},
        {"plural before a plural verb",
         {{"v0", "voit#"}, whoPlural, {"v0", "dorment#", {{5, 'e'}}}},
         2,
         '0',
         false},
        {"plural before an adverb and a plural verb",
         {{"v0", "voit#"}, whoPlural, {"d0", "ici#"}, {"v0", "dorment#", {{3, '8'}}}},
         2,
         '0',
         false},
        {"after a verb that takes a clause",
         {{"v0", "sait#", {{16, 't'}}}, who, {"v0", "dort#"}},
         2,
         'm',
         true},
        {"after a verb with an object",
         {{"v0", "voit#", {{18, 't'}}}, who, {"v0", "dort#"}},
         2,
         '0',
         false},
        {"after a verb marked 'x' before a verb",
         {{"v0", "est#", {{7, 'x'}}}, who, {"v0", "dort#"}},
         2,
         'm',
         false},
        {"after a noun before a verb", {{"n0", "chat#"}, who, {"v0", "dort#"}}, 2, 'm', true},
        {"after a preposition before a verb", {{"p0", "de#"}, who, {"v0", "dort#"}}, 2, '0', false},
        {"after a preposition",
         {{"v0", "pense#"}, {"p0", "de#"}, who, {"n0", "chat#"}},
         3,
         '0',
         false},
        {"in the first sub-clause, not before a verb",
         {{"v0", "voit#"}, who, {"n0", "chat#"}},
         2,
         'm',
         false},
        {"in a later sub-clause, not before a verb",
         {{"v0", "voit#"}, who, {"n0", "chat#"}},
         2,
         'm',
         true,
         1},
        {"in a later sub-clause after a verb with an object",
         {{"v0", "voit#", {{18, 't'}}}, who, {"n0", "chat#"}},
         2,
         '0',
         false,
         1},
        {"after a clause opener of sub-class 'l'",
         {{"0l", "quand#"}, who, {"n0", "chat#"}},
         2,
         'm',
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.items);
        CommitBefore(c.i);
        context.clause.clauseCount = c.marksBefore;
        char opener = 'e';
        std::int16_t value = 4;
        HandleClassM(context, c.i, &value, &opener);
        EXPECT_EQ(At(c.i).code[5], c.case5);
        EXPECT_EQ(context.clause.clauseCount, c.marksBefore + (c.opens ? 1 : 0));
        if (c.opens) {
            // The sub-clause begins at the pronoun's own entry.
            EXPECT_EQ(context.clause.clauseStart[static_cast<std::size_t>(c.marksBefore + 1)], c.i);
            EXPECT_EQ(opener, '0');
            EXPECT_EQ(value, 0);
        }
        EXPECT_EQ(LastEntry(), std::make_pair(c.i, c.i));
    }
}

TEST_F(EmsTest, APronounWithAGapMarkBeforeAPrepositionH) {
    for (const char *text : {"quoi_#", "quoi{#"}) {
        Put({{"m0", text, {{5, 'r'}}}, {"p0", "de#", {{4, 'h'}}}});
        char opener = '0';
        std::int16_t value = 0;
        HandleClassM(context, 1, &value, &opener);
        EXPECT_EQ(At(1).code[24], 's') << text;
    }
    Put({{"m0", "quoi_#", {{5, 'r'}, {6, 'p'}}}, {"p0", "de#", {{4, 'h'}}}});
    char opener = '0';
    std::int16_t value = 0;
    HandleClassM(context, 1, &value, &opener);
    EXPECT_EQ(At(1).code[24], '0');
}

TEST_F(EmsTest, TheReflexivePronoun) {
    const std::string meme = std::string("lui&") + platform::oem850("-même#").data();
    const std::string memes = std::string("eux&") + platform::oem850("-mêmes#").data();
    struct Case {
        const char *name;
        BuiltItem before;
        BuiltItem pronoun;
        std::string code;
        std::string text;
    };
    const BuiltItem himself{"m0", "lui#", {{3, 'e'}, {5, 'o'}, {6, 'r'}}};
    const BuiltItem themselves{"m0", "eux#", {{3, 'm'}, {5, 'o'}, {6, 'r'}}};
    const std::vector<Case> cases = {
        {"after a noun: emphatic", {"n0", "homme#"}, himself, "dr0000000", meme},
        {"plural after a noun", {"n0", "hommes#"}, themselves, "dr0000000", memes},
        {"after a verb: the verb's own object", {"v0", "lave#"}, himself, "m00e0or", "lui#"},
        {"after a verb marked 'i'", {"v0", "fait#", {{18, 'i'}}}, himself, "dr0000000", meme},
        {"after a verb of do-support",
         {"v0", "lave#", {{18, 'i'}, {24, 'd'}}},
         himself,
         "m00e0or",
         "lui#"},
        {"after an infinitive marked 'i'",
         {"i0", "faire#", {{18, 'i'}}},
         himself,
         "dr0000000",
         meme},
        {"after a preposition", {"p0", "pour#"}, himself, "m00e0o0", "lui#"},
        {"after a word of sub-class 8", {"08", "tout#"}, himself, "dr0000000", meme},
        {"after an -ing word marked 'i'", {"gg", "lav#", {{11, 'i'}}}, himself, "dr0000000", meme},
        {"after another -ing word", {"g0", "lav#"}, himself, "m00e0or", "lui#"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put({c.before, c.pronoun, {".0", ".#"}});
        HandleReflexivePronoun(context, 2);
        EXPECT_EQ(Code(2, c.code.size()), c.code);
        EXPECT_EQ(std::string(At(2).text), c.text);
        EXPECT_EQ(LastEntry(), std::make_pair(2, 2));
    }
    Put({{"08", "tout#"}, himself});
    HandleReflexivePronoun(context, 2);
    EXPECT_EQ(At(1).code[0], 'n');
}

// After a 'gg' word the pronoun stays and the word's first verb part of each group takes the
// reflexive flag (1000 on its form code); a part already flagged, a literal part and a part
// of a noun paradigm keep theirs.
TEST_F(EmsTest, TheReflexivePronounAfterAnIngWordMarksItsVerbForm) {
    Put({{"gg", "", {{11, 't'}}}, {"m0", "lui#", {{5, 'o'}, {6, 'r'}}}, {".0", ".#"}});
    std::strcpy(At(1).text, "se&lav#lav#x&lav#");
    const std::int16_t paradigms[] = {32000, 150, 150, 30, 150};
    const std::int16_t slots[] = {0, 35, 1035, 5, 35};
    for (int k = 0; k < 5; ++k) {
        At(1).paradigms[k] = paradigms[k];
        At(1).formCodes[k] = slots[k];
    }
    HandleReflexivePronoun(context, 2);
    const std::int16_t want[] = {0, 1035, 1035, 5, 1035};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(At(1).formCodes[k], want[k]) << "part " << k;
    EXPECT_STREQ(At(2).text, "lui#");
    EXPECT_EQ(At(2).code[0], 'm');

    // With the mark '1' at position 13 only the group marked '=' stays, then it is marked.
    Put({{"gg", "", {{13, '1'}, {27, ' '}}}, {"m0", "lui#", {{5, 'o'}, {6, 'r'}}}, {".0", ".#"}});
    std::strcpy(At(1).text, "=lav#mang#");
    At(1).paradigms[0] = 150;
    At(1).formCodes[0] = 35;
    At(1).paradigms[1] = 151;
    At(1).formCodes[1] = 35;
    HandleReflexivePronoun(context, 2);
    EXPECT_STREQ(At(1).text, "lav#");
    EXPECT_EQ(At(1).formCodes[0], 1035);
}

// The four uses of "one": the numeral, a noun substitute without a word, the pronoun «on»
// and «ce» (the pronoun «celui»).
TEST_F(EmsTest, TheWordOne) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        int i;
        std::string code;
        std::string text;
        std::int16_t paradigm = 32000;
    };
    const BuiltItem one{"s3", "un#"};
    const std::vector<Case> cases = {
        {"after a preposition of letter 8: the numeral",
         {{"p0", "pour#", {{4, '8'}}}, one, {"n0", "chat#"}},
         2,
         "h3001",
         "un#"},
        {"before a word of sub-class r", {one, {"0r", "autre#"}}, 1, "h3001", "un#"},
        {"after a noun marked n",
         {{"n0", "page#", {{5, 'n'}}}, one, {".0", ".#"}},
         2,
         "h3001",
         "un#"},
        {"the big one: a noun substitute",
         {{"t0", "le#"}, {"a0", "grand#"}, one, {"v0", "dort#"}},
         3,
         "n00ec00000",
         "#"},
        {"after a relative of sub-class 0xA1",
         {{"n0", "livre#"}, {"j\xA1", "dont#"}, one, {"v0", "dort#"}},
         3,
         "n00ec0000X",
         "#"},
        {"one of which",
         {one, {"p0", "de#", {{4, 'f'}}}, {"j\xA1", "dont#"}},
         1,
         "m00e300",
         "ce#",
         87},
        {"a verb, one, to, a verb",
         {{"v0", "veut#"}, one, {"=0", "#"}, {"v0", "dort#"}},
         2,
         "m00m2mp",
         "#"},
        {"after if, before a verb",
         {{"j0", "si#", {{4, 'i'}}}, one, {"v0", "dort#"}},
         2,
         "m00e3rp",
         "on#"},
        {"opening the clause before a homonym", {one, {"x0", "travaille#"}}, 1, "m00e3rp", "on#"},
        {"after a conjunction before a homonym",
         {{"n0", "chat#"}, {"c0", "et#"}, one, {"x0", "travaille#"}},
         3,
         "m00e3rp",
         "on#"},
        {"one sleeps", {one, {"v0", "dort#"}, {".0", ".#"}}, 1, "m00e3rp", "on#"},
        {"one never sleeps", {one, {"d0", "jamais#"}, {"v0", "dort#"}}, 1, "m00e3rp", "on#"},
        {"the one.", {{"t0", "le#"}, one, {".0", ".#"}}, 2, "n00ec0000X", "ce#", 87},
        {"a big one.", {{"a0", "grand#"}, one, {".0", ".#"}}, 2, "n00ec0000X", "#"},
        {"he sees one.", {{"v0", "voit#"}, one, {".0", ".#"}}, 2, "n00ec0000X", "ce#", 87},
        {"one who", {one, {"j0", "qui#"}}, 1, "n00ec0000X", "ce#", 87},
        {"one before a noun stays", {one, {"n0", "chat#"}}, 1, "s30", "un#"},
        {"one at the chunk's end stays", {{"n0", "chat#"}, one}, 2, "s30", "un#"},
        {"one, two: the numeral", {one, {",0", ",#"}, {"h0", "deux#"}}, 1, "h3001", "un#"},
        {"one before a preposition: the numeral",
         {one, {"p0", "de#"}, {"t0", "la#"}},
         1,
         "h3001",
         "un#"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.items);
        HandleClassS(context, c.i);
        EXPECT_EQ(Code(c.i, c.code.size()), c.code);
        EXPECT_EQ(std::string(At(c.i).text), c.text);
        EXPECT_EQ(At(c.i).paradigms[0], c.paradigm);
        EXPECT_EQ(LastEntry(), std::make_pair(c.i, c.i));
    }
    // The noun code of "one" ends with a zero byte after its ten characters.
    Put({{"t0", "le#"}, one, {".0", ".#"}});
    HandleClassS(context, 2);
    EXPECT_EQ(At(2).code[10], '\0');
    // "One never sleeps" marks the pronoun at position 173.
    Put({one, {"d0", "jamais#"}, {"v0", "dort#"}});
    HandleClassS(context, 1);
    EXPECT_EQ(At(1).code[173], 'o');
}

// A clause whose sequence is full takes no more entries: the handlers still settle their
// item, and the entries already there stay as they were.
TEST_F(EmsTest, AFullClauseSequenceTakesNoMoreEntries) {
    Put({{"n0", "homme#"}, {"m0", "lui#", {{5, 'o'}, {6, 'r'}}}, {"s3", "un#"}, {"v0", "dort#"}});
    auto &c = context.clause;
    c.sequenceLength = kSequenceCapacity;
    c.sequenceItem[kSequenceCapacity] = 7;
    HandleReflexivePronoun(context, 2);
    HandleClassS(context, 3);
    EXPECT_EQ(c.sequenceLength, kSequenceCapacity);
    EXPECT_EQ(c.sequenceItem[kSequenceCapacity], 7);
    EXPECT_EQ(std::string(At(2).text), std::string("lui&") + platform::oem850("-même#").data());
    EXPECT_STREQ(At(3).text, "on#");
    // The participle committed with its opener lowers the sequence first, then takes the place.
    Put({{"m0", "il#"}, {"v0", "dort#"}, {"0l", "quand#"}, {"e0", ""}, {"p0", "par#"}});
    MakeParticiple(4);
    c.sequenceLength = kSequenceCapacity;
    std::int16_t verb = 2;
    HandleClassE(context, 4, 0, &verb);
    EXPECT_EQ(c.sequenceLength, kSequenceCapacity);
    EXPECT_EQ(LastEntry(), std::make_pair(3, 4));
}

// "one has to": the pronoun and the verb after it become the impersonal «il faut», the
// pronoun on the paradigm of «il», the verb on that of «falloir».
TEST_F(EmsTest, OneHasToIsTheImpersonalIlFaut) {
    Put({{"s3", "un#"}, {"v3", "a#", {{3, '2'}}}, {"=0", "#"}, {"i0", "partir#"}});
    HandleClassS(context, 1);
    EXPECT_EQ(Code(1, 7), "m00e3rp");
    EXPECT_STREQ(At(1).text, "#");
    EXPECT_EQ(At(1).paradigms[0], 140 + 192);
    EXPECT_EQ(At(1).formCodes[0], 1);
    EXPECT_STREQ(At(2).text, "fa#");
    EXPECT_EQ(At(2).paradigms[0], 140 + 132);
    EXPECT_EQ(At(2).formCodes[0], 3);
    // Another verb of sub-class 3 leaves the verb alone.
    Put({{"s3", "un#"}, {"v3", "a#", {{3, '1'}}}, {".0", ".#"}});
    MakePronounOn(context, 1);
    EXPECT_STREQ(At(1).text, "on#");
    EXPECT_STREQ(At(2).text, "a#");
}

// "Leaving the house, he ...": the -ing word opening a clause with no verb group yet is the
// gerund «en» + participle; with a verb group before it, or right before the comma, it is a
// noun, which before a word that opens a group takes sub-class 'g'.
TEST_F(EmsTest, TheCommaAfterAnOpeningIngWord) {
    const BuiltItem leaving{"g?", "quitt#"};
    const auto put = [&](const std::vector<BuiltItem> &items, int g) {
        Put(items);
        At(g).paradigms[0] = 141;
        At(g).formCodes[0] = 35;
    };
    char opener = '0';

    put({leaving, {"t0", "la#"}, {"n0", "maison#"}, {",0", ",#"}, {"m0", "il#", {{5, 'r'}}}}, 1);
    CommaBeforeGRule(context, 4, 0, &opener);
    EXPECT_EQ(Code(1, 2), "gg");
    EXPECT_STREQ(At(1).text, "en&quitt#");
    EXPECT_EQ(At(1).paradigms[0], 32000);
    EXPECT_EQ(At(1).paradigms[1], 141);
    EXPECT_EQ(opener, 'e');
    EXPECT_EQ(context.clause.sequenceLength, 0);

    // An adverb before it: the -ing word is the item after the adverb.
    put({{"d0", "alors#"}, leaving, {"t0", "la#"}, {"n0", "maison#"}, {",0", ",#"}}, 2);
    CommaBeforeGRule(context, 5, 0, &opener);
    EXPECT_STREQ(At(2).text, "en&quitt#");

    // One verb group in a sub-clause opened by a conjunction word.
    put({{"j0", "quand#"}, leaving, {"t0", "la#"}, {",0", ",#"}, {"m0", "il#"}}, 2);
    context.clause.boundaryCount = 1;
    context.clause.clauseCount = 1;
    context.clause.clauseStart[1] = 1;
    context.clause.sequenceLength = 1;
    context.clause.sequenceItem[1] = 1;
    CommaBeforeGRule(context, 4, 1, &opener);
    EXPECT_STREQ(At(2).text, "en&quitt#");

    // A verb group already: a noun, and before a pronoun a noun of sub-class 'g'.
    put({leaving, {"t0", "la#"}, {"n0", "maison#"}, {",0", ",#"}, {"m0", "il#"}}, 1);
    context.clause.boundaryCount = 1;
    CommaBeforeGRule(context, 4, 0, &opener);
    EXPECT_EQ(Code(1, 2), "ng");
    EXPECT_STREQ(At(1).text, "quitt#");
    EXPECT_EQ(opener, 'u');

    // A pronoun between it and the comma loses its case.
    put({leaving, {"m0", "le#", {{5, 'r'}}}, {",0", ",#"}, {"t0", "le#"}}, 1);
    context.clause.boundaryCount = 1;
    CommaBeforeGRule(context, 3, 0, &opener);
    EXPECT_EQ(opener, 'u');
    EXPECT_EQ(At(2).code[5], '0');

    put({leaving, {",0", ",#"}, {"m0", "il#"}}, 1);
    CommaBeforeGRule(context, 2, 0, &opener);
    EXPECT_EQ(Code(1, 2), "ng");
    EXPECT_STREQ(At(1).text, "quitt#");

    // Before a marked noun the -ing word stays a plain noun.
    put({leaving, {",0", ",#"}, {"n0", "temps#", {{5, '8'}}}}, 1);
    CommaBeforeGRule(context, 2, 0, &opener);
    EXPECT_EQ(Code(1, 2), "nn");
    EXPECT_EQ(opener, 'n');
}

} // namespace class_ems_test
} // namespace
} // namespace efxlat::testing
