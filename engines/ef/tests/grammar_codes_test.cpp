// The grammar codes: homonymy classes, keeping and dropping readings with their feature
// blocks, CodeStringAt in both phases, the paradigm ranges of the sample's inflection table.
#include "context_fixture.h"

#include "frame/grammar_codes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace efxlat::testing {
namespace {

// A 256-character code: the pair, '0' up to 26, the marks "NQL" at 27 to 29, then the first
// 60 positions of the second blocks numbered by letter, blanks after.
std::string CodeOf(const std::string &pair, const std::string &firstBlocks = "") {
    // The pair fills positions 0 and 1 and the 25 zeros positions 2 to 26, so the marks land at 27
    // only when the pair is exactly two characters long.
    std::string code = pair + std::string(25, '0') + "NQL";
    // Position 30 + k gets letter k modulo 26, so 30 is 'A', 45 is 'P', 55 is 'Z' and 56 is 'A'
    // again. A block that moves can thus be told by its letters.
    for (int k = 0; k < 60; ++k)
        code += static_cast<char>('A' + k % 26);
    code += std::string(256 - code.size(), ' ');
    // The text replaces as many characters as it brings, so the length stays 256. More than 24
    // characters would run over the marks at 27.
    code.replace(3, firstBlocks.size(), firstBlocks);
    return code;
}

TEST(GrammarCodes, ReadingListsOfNormalisedPairs) {
    struct Case {
        const char *pair;
        const char *readings;
    };
    // The readings are compared in order, so "nv" for n7 differs from "vn". The literal "\xAF" is
    // kept apart from the "0" after it because a hex escape takes in every hex digit that follows.
    const Case cases[] = {{"n5", "n"},
                          {"v7", "v"},
                          {"ax", "a"},
                          {"n7", "nv"},
                          {"ng", "n"},
                          {"gg", "vnx"},
                          {"yn", "vnad"},
                          {"0\xA1", "nad"},
                          {"\xAF"
                           "0",
                           "3mj"},
                          {"qq", ""}};
    for (const Case &c : cases) {
        // The buffer starts with other text, so the unknown pair "qq" passes only if the lookup
        // writes an empty list over it and returns 0.
        char letters[kReadingListSize] = "junk";
        const std::string code = CodeOf(c.pair);
        EXPECT_EQ(LookupHomonymyClass(code.c_str(), letters), c.readings[0] != 0 ? 1 : 0);
        EXPECT_STREQ(letters, c.readings) << c.pair;
    }
    EXPECT_EQ(CodeHasReadingN(CodeOf("n5").c_str()), 1);
    EXPECT_EQ(CodeHasReadingV(CodeOf("i0").c_str()), 1);
    EXPECT_EQ(CodeHasReadingV(CodeOf("gd").c_str()), 1);
    EXPECT_EQ(CodeHasReadingX(CodeOf("gg").c_str()), 1);
    EXPECT_EQ(CodeHasReadingA(CodeOf("gg").c_str()), 0);
}

enum class Op { Keep, Drop };

// Both operations rewrite the code in place. For zq the verb's second block is the 15 positions 30
// to 44 and the noun's the 10 positions 45 to 54; a reading that goes lets the later ones move up,
// and zeros fill the end of the area. Position 55, 'Z', lies behind that area and stays.
TEST(GrammarCodes, KeepAndDropRewriteThePairAndTheBlocks) {
    // First blocks of zq: verb "vvvvvvvvvvvv", participle "pppppp", noun "nnnnnn".
    const std::string zqBlocks = std::string(12, 'v') + std::string(6, 'p') + std::string(6, 'n');
    const std::string secondA = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"; // second blocks as CodeOf lays them
    struct Case {
        const char *what;
        std::string pair;
        std::string blocks;
        Op op;
        char letter;
        int result;
        std::string pairAfter;
        std::string firstAfter;  // positions 3 to 26
        std::string secondAfter; // positions 30 to 59
    };
    const std::string zeros24(24, '0');
    // Keeping the noun of gg moves its first block from 15 to 3 and its second from 45 to 30. For
    // yn the second area is wider: without the noun's 10 positions, the 15 characters from 55 to
    // 69 move to 45 and zeros fill 60 to 69. The rows with result 0 expect the pair and both areas
    // unchanged.
    const Case cases[] = {
        {"n5 keeps its sub-class", "n5", "", Op::Keep, 'n', 1, "n5", zeros24, secondA + "ABCD"},
        {"gg keeps the noun as ng", "gg", std::string(12, 'v') + "nnnnnn" + "xxxxxx", Op::Keep, 'n',
         1, "ng", "nnnnnn" + std::string(18, '0'), "PQRSTUVWXY" + std::string(15, '0') + "ZABCD"},
        {"g0 keeps the noun as n0", "g0", std::string(12, 'v') + "nnnnnn", Op::Keep, 'n', 1, "n0",
         "nnnnnn" + std::string(18, '0'), "PQRSTUVWXY" + std::string(15, '0') + "ZABCD"},
        {"zq keeps the verb", "zq", zqBlocks, Op::Keep, 'v', 1, "v0",
         std::string(12, 'v') + std::string(12, '0'),
         "ABCDEFGHIJKLMNO" + std::string(10, '0') + "ZABCD"},
        {"zq drops the verb and participle together", "zq", zqBlocks, Op::Drop, 'v', 1, "n0",
         "nnnnnn" + std::string(18, '0'), "PQRSTUVWXY" + std::string(15, '0') + "ZABCD"},
        {"zq drops the noun", "zq", zqBlocks, Op::Drop, 'n', 1, "z5",
         std::string(12, 'v') + std::string(6, 'p') + std::string(6, '0'),
         "ABCDEFGHIJKLMNO" + std::string(10, '0') + "ZABCD"},
        {"yn drops only in its second blocks", "yn", zeros24, Op::Drop, 'n', 1, "ya", zeros24,
         "ABCDEFGHIJKLMNO" + std::string("ZABCDEFGHIJKLMN") + "0000000000"},
        {"vp cannot lose its verb", "e0", "", Op::Drop, 'v', 0, "e0", zeros24, secondA + "ABCD"},
        {"z6 has no row for the participle", "z6", "", Op::Drop, 'p', 0, "z6", zeros24,
         secondA + "ABCD"},
        {"a missing reading is not kept", "n0", "", Op::Keep, 'v', 0, "n0", zeros24,
         secondA + "ABCD"},
    };
    for (const Case &c : cases) {
        // Each case gets its own code, because the call overwrites the buffer it is given.
        std::string code = CodeOf(c.pair, c.blocks);
        const int result = c.op == Op::Keep ? CodeKeepReading(code.data(), c.letter)
                                            : CodeDropReading(code.data(), c.letter);
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(code.substr(0, 2), c.pairAfter) << c.what;
        EXPECT_EQ(code.substr(3, 24), c.firstAfter) << c.what;
        EXPECT_EQ(code.substr(27, 3), "NQL") << c.what;
        // The length comes from the expected text, so the yn row, with 40 characters, is checked
        // up to position 69 and the others up to 59.
        EXPECT_EQ(code.substr(30, c.secondAfter.size()), c.secondAfter) << c.what;
    }
}

TEST(GrammarCodes, KeepingOneReadingOfYnSparesTheWordMarks) {
    // Four readings whose first blocks take 29 positions, past the area's end at 26.
    std::string code = CodeOf("yn", std::string(24, 'b'));
    // The verb's block takes 3 to 14, so the noun's six characters come from 15 to 20 and move to
    // 3. The rest of the area is zeroed up to 26 and must stop there, since the marks start at 27.
    ASSERT_EQ(CodeKeepReadingN(code.data()), 1);
    EXPECT_EQ(code.substr(0, 2), "n0");
    EXPECT_EQ(code.substr(3, 6), "bbbbbb");
    EXPECT_EQ(code.substr(9, 18), std::string(18, '0'));
    EXPECT_EQ(code.substr(27, 3), "NQL");
    std::string adverb = CodeOf("yn");
    ASSERT_EQ(CodeKeepReadingD(adverb.data()), 1);
    // Here the rest of the area is filled with blanks, not zeros: eight characters of code and 19
    // blanks make up positions 0 to 26.
    EXPECT_EQ(adverb.substr(0, 27), "d00a00xt" + std::string(19, ' '));
    EXPECT_EQ(adverb.substr(27, 3), "NQL");
}

TEST(GrammarCodes, TheWrappersAddTheirOwnMarks) {
    struct Case {
        const char *what;
        std::string pair;
        int (*op)(char *);
        int result;
        std::string head; // positions 0 to 3
    };
    // Dropping the participle leaves v0 for zi, z0 and z5 alike, and the mark at position 3 still
    // tells which pair it was. Dropping the verb turns z0 into a participle but zq into a noun,
    // since zq loses both verb readings at once. A refused call, as for n0, leaves the head as it
    // was.
    const Case cases[] = {
        {"zi drops its participle with 0xE9", "zi", CodeDropReadingP, 1, "v00\xE9"},
        {"z0 drops its participle with 9", "z0", CodeDropReadingP, 1, "v009"},
        {"z5 drops its participle with p", "z5", CodeDropReadingP, 1, "v00p"},
        {"vp keeps its participle", "z0", CodeDropReadingV, 1, "e000"},
        {"zq drops its verb readings", "zq", CodeDropReadingV, 1, "n000"},
        {"n7 drops its verb", "n7", CodeDropReadingV, 1, "n000"},
        {"gs keeps its preposition as p0", "gs", CodeKeepReadingX, 1, "p000"},
        {"0s keeps its o reading as s0", "0s", CodeKeepReadingO, 1, "s000"},
        {"zq keeps its participle", "zq", CodeKeepReadingP, 1, "e000"},
        {"n0 has no participle", "n0", CodeKeepReadingP, 0, "n000"},
    };
    for (const Case &c : cases) {
        std::string code = CodeOf(c.pair);
        EXPECT_EQ(c.op(code.data()), c.result) << c.what;
        EXPECT_EQ(code.substr(0, 4), c.head) << c.what;
    }
    // The noun's block is "m00000" at 3 to 8 and the verb's starts with "abc" at 9. Once the verb
    // is kept, its values do not stay side by side: 'a' goes to 8 and 'b' to 11. The '8' at 3 is
    // not in the input; the wrapper sets it.
    std::string n7 = CodeOf("n7", "m00000abc");
    ASSERT_EQ(CodeKeepReadingV(n7.data()), 1);
    EXPECT_EQ(n7.substr(0, 15), "v0080000a00b000");
    std::string adjective = CodeOf("09", "0000000z");
    ASSERT_EQ(CodeKeepReadingA(adjective.data()), 1);
    EXPECT_EQ(adjective.substr(0, 2), "a0");
    // CodeOf put the 'z' at position 10 and a blank at 189, so the wrapper has carried the value
    // far behind the first blocks.
    EXPECT_EQ(adjective[189], 'z');
}

// The list handed back is the one from before the change, "nad", while the pair already stands for
// the readings left without 'a'. When no class fits, as for gc without 'n', the result is 0 and
// the pair is kept.
TEST(GrammarCodes, ClassWithoutReadingReportsTheFormerList) {
    std::string code = CodeOf("0\xA1");
    char former[kReadingListSize] = {};
    ASSERT_EQ(ClassWithoutReading(code.data(), former, 'a'), 1);
    EXPECT_STREQ(former, "nad");
    EXPECT_EQ(code.substr(0, 2), "0d");
    std::string gc = CodeOf("gc");
    EXPECT_EQ(ClassWithoutReading(gc.data(), former, 'n'), 0);
    EXPECT_EQ(gc.substr(0, 2), "gc");
}

class GrammarCodesInContext : public EfContextTest {};

TEST_F(GrammarCodesInContext, CodeStringAtAnswersZerosOutsideTheWords) {
    // Items count from 1, so with two items the indexes 0, 3 and -1 lie outside.
    context->itemCount = 2;
    std::memcpy((*context->sentenceItems)[1].code, "n00a", 4);
    std::memcpy((*context->sentenceItems)[2].code, "m00e1op", 7);
    std::memcpy((*context->sentenceItems)[2].text, "#", 2);
    EXPECT_EQ(std::string(CodeStringAt(*context, 1), 4), "n00a");
    for (const std::int16_t i : {0, 3, -1}) {
        const char *code = CodeStringAt(*context, i);
        // The answer is a terminated string of 256 '0' characters, so a caller may read any
        // position of it without testing the index first.
        EXPECT_EQ(std::string(code), std::string(256, '0')) << i;
    }
    EXPECT_EQ(IsPronounCodeM00e1op(*context, 2), 1);
    // The code is unchanged; the text alone now turns the answer to 0, because the item has a word
    // before its '#'.
    std::memcpy((*context->sentenceItems)[2].text, "il#", 4);
    EXPECT_EQ(IsPronounCodeM00e1op(*context, 2), 0);
    // The word list's phase: its Terms answer.
    context->lexColl.reset(new feframework::LexColl);
    auto *term = new feframework::Term;
    std::memcpy(term->codes.data(), "m00e1op", 7);
    ASSERT_GE(context->lexColl->Add(term), 0);
    // This compares addresses: the caller gets the Term's own buffer, not a copy. Index 1 is the
    // first Term added, and index 2 is outside although itemCount is still 2.
    EXPECT_EQ(CodeStringAt(*context, 1), term->codes.data());
    EXPECT_EQ(std::string(CodeStringAt(*context, 2)), std::string(256, '0'));
    EXPECT_EQ(IsPronounCodeM00e1op(*context, 1), 1);
    // A missing reading's block is NUL bytes.
    const char *block = FeatureBlockAt(*context, 1, 'v');
    // A missing reading thus differs from an index outside the words, which answers with '0'
    // characters.
    EXPECT_EQ(block[0], 0);
    EXPECT_EQ(block[255], 0);
    char *noun = FeatureBlockOf(*context, term->codes.data(), 'm');
    EXPECT_EQ(noun, term->codes.data() + 3);
    context->lexColl.reset();
}

// Paradigm numbers count from 1 within their range: 60 is no longer a noun, 61 is an adjective,
// and 340 is the last verb.
TEST_F(GrammarCodesInContext, ParadigmRangesAndFormCodesFollowTheInflectionTable) {
    // The sample: nouns 0 to 59, adjectives 60 to 139, verbs 141 to 340 (the pronouns 330 to
    // 338 among them).
    EXPECT_EQ(IsNounParadigm(1), 1);
    EXPECT_EQ(IsNounParadigm(60), 0);
    EXPECT_EQ(IsAdjectiveParadigm(61), 1);
    EXPECT_EQ(IsVerbParadigm(140), 0);
    EXPECT_EQ(IsVerbParadigm(143), 1);
    EXPECT_EQ(IsVerbParadigm(290), 1);
    EXPECT_EQ(IsVerbParadigm(300), 1);
    EXPECT_EQ(IsVerbParadigm(337), 1);
    EXPECT_EQ(IsVerbParadigm(340), 1);
    EXPECT_EQ(IsVerbParadigm(341), 0);
    EXPECT_EQ(IsVerbParadigm(32000), 0);
    struct Case {
        std::int16_t paradigm;
        std::int16_t form;
        int kind;
        std::int16_t result;
    };
    // The result depends on the paradigm's class as well as on the kind: under kind 10 a verb's
    // form 1 becomes 41, while an adjective's 7 stays 7. A thousand in the form is carried
    // through, so 1004 gives 1003 as 4 gives 3.
    const Case cases[] = {{141, 1004, 3, 1003}, {141, 4, 3, 3},   {1, 1, 0, 2},   {61, 2, 2, 5},
                          {61, 3, 0, 6},        {141, 9, 0, 9},   {1, 7, 6, 1},   {141, 1, 8, 36},
                          {141, 1, 9, 34},      {141, 1, 10, 41}, {61, 7, 10, 7}, {1, 9, 4, 9}};
    for (const Case &c : cases)
        EXPECT_EQ(MapFormCode(c.paradigm, c.form, c.kind), c.result)
            << c.paradigm << " " << c.form << " " << c.kind;
    AuxiliaryRecord aux{};
    // With 140 as the verb base, verb 150 takes auxiliary 240 (base + 100) and verb 149 takes 241
    // (base + 101).
    ChooseAuxiliaryRecord(aux, 140 + 150);
    EXPECT_EQ(aux.paradigm, 240);
    EXPECT_EQ(aux.formCode, 6);
    ChooseAuxiliaryRecord(aux, 140 + 149);
    EXPECT_EQ(aux.paradigm, 241);
    EXPECT_EQ(GenderOfType(4), 'f');
    EXPECT_EQ(GenderOfType(1), 'm');
    EXPECT_EQ(IsOneOfValues(7, {6, 7, 0}), 1);
    // Zero ends the list, so it cannot be found itself, and the 8 behind it in the next line is
    // not reached.
    EXPECT_EQ(IsOneOfValues(0, {0}), 0);
    EXPECT_EQ(IsOneOfValues(8, {6, 0, 8}), 0);
}

} // namespace
} // namespace efxlat::testing
