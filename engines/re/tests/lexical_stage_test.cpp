/*
 * Runs the word analysis over short chunks and checks the word nodes it leaves in the context. The
 * general dictionary holds just three entries, and дом is left out of it so that it can stand for
 * an unknown word. A test passes its chunk to Run, which reloads the context and analyses it, then
 * reads translations and code characters by node number, counted from 1. The last test asks
 * IsWordKnown directly instead.
 */
#include "lexical_fixture.h"
#include "re_stages.h"

#include "platform/oem_literal.h"
#include "rupair/word_list.h"
#include "rupair/word_records.h"

#include <gtest/gtest.h>

#include <string>

namespace rexlat::testing {
namespace {

std::string Oem(std::string_view utf8Oem) {
    return std::string(utf8Oem);
}

class LexicalStage : public LexicalFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(
            OpenSet(DictionaryHead("General", false) +
                    "entry и\n  code c0\n  group\n    tr 32000 0 and\nend\n"
                    "entry он\n  code m0\n  group\n    tr 32000 0 he\nend\n"
                    "entry дело\n  code n0\n  group\n    tr 32000 0 affair\nend\n"));
    }
    // The returned list belongs to the context and is replaced by the next Load, so a reference
    // from an earlier Run must not be kept.
    rupair::WordList &Run(const std::string &chunk) {
        Load(chunk);
        AnalyzeWords(*context);
        return *context->words;
    }
    // The node must exist, so tests assert the word count before asking; pos counts from 0.
    char Code(int number, int pos) { return context->words->Node(number)->codeString[pos]; }
};

TEST_F(LexicalStage, AnEmptyChunkGivesNoWords) {
    EXPECT_EQ(Run("").GetCount(), 0);
    EXPECT_EQ(context->wordIndex, 0);
}

TEST_F(LexicalStage, KnownWordsTakeTheirEntriesAndUnknownOnesStandForThemselves) {
    const std::string chunk(platform::oem866("Он и Дом").view());
    ASSERT_EQ(Run(chunk).GetCount(), 3);
    EXPECT_EQ(context->wordIndex, 3);
    EXPECT_EQ(Translation(1), "he#");
    // Position 29 carries the case mark: '1' for this known word, a blank for the small-letter и,
    // and 'L' for the unknown Дом below.
    EXPECT_EQ(Code(1, 29), '1') << "a capital at the start of the chunk";
    EXPECT_EQ(Translation(2), "and#");
    EXPECT_EQ(Code(2, 29), ' ');
    // The unknown capitalised word: its small form with its case mark.
    EXPECT_EQ(Translation(3), std::string(platform::oem866("дом").view()) + "#");
    EXPECT_EQ(Code(3, 29), 'L');
    EXPECT_EQ(Code(3, 27), '0');
}

TEST_F(LexicalStage, AnAmpersandIsReadAsAnd) {
    ASSERT_EQ(Run(std::string(platform::oem866("он & он").view())).GetCount(), 3);
    EXPECT_EQ(Translation(2), "and#");
}

// A run past the token length is one word that no dictionary is asked about: the end of it is
// no word of its own (the output writes the whole run from the source).
TEST_F(LexicalStage, AnOverlongRunGivesOneWord) {
    // 41 + 4 letters make a run of 45 bytes, of which the node keeps the first 39. The six left
    // over must not become a node, so the count is 2: the run and он.
    std::string run;
    for (int k = 0; k < 41; ++k)
        run += std::string(platform::oem866("а").view());
    run += std::string(platform::oem866("дело").view());
    ASSERT_EQ(Run(run + " " + std::string(platform::oem866("он").view())).GetCount(), 2);
    EXPECT_EQ(context->words->Node(1)->tokenClass, '0');
    EXPECT_EQ(Translation(1), run.substr(0, 39) + "#");
    EXPECT_EQ(context->words->Node(2)->tokenText.data(),
              std::string(platform::oem866("он").view()));
}

TEST_F(LexicalStage, AHostTagPassesWithItsCode) {
    const std::string tag = "ZQYW12Pnz";
    ASSERT_EQ(Run(tag + " " + std::string(platform::oem866("он").view())).GetCount(), 2);
    EXPECT_EQ(Translation(1), tag + "#");
    // The code opens with the tag's last two letters, nz. Nine characters and 18 blanks put the
    // lone '0' at position 27, where the unknown word above has it too.
    const std::string code(context->words->Node(1)->codeString.data(), 30);
    EXPECT_EQ(code, "nz0000000" + std::string(18, ' ') + "0  ");
    EXPECT_EQ(Translation(2), "he#");
}

TEST_F(LexicalStage, WordsPastTheChunksLastGoToTheNextChunk) {
    std::string chunk;
    // The letter changes at word 247, so the carried text shows by its letters that exactly the
    // words past the 246th were held back.
    for (int k = 0; k < 300; ++k)
        chunk += k < 246 ? "a " : "b ";
    chunk.pop_back();
    ASSERT_EQ(Run(chunk).GetCount(), 246);
    EXPECT_EQ(context->wordIndex, 246);
    // The 54 words left wait, in order, at the head of the carried text.
    std::string carried(reinterpret_cast<const char *>(context->chunk.carryText.data()),
                        context->chunk.carryLength);
    std::string rest;
    for (int k = 0; k < 54; ++k)
        rest += "b ";
    rest.pop_back();
    // Only the head is compared, because the carried text may go on after these 107 characters.
    EXPECT_EQ(carried.substr(0, rest.size()), rest);
    EXPECT_EQ(context->chunk.endOfTextFlag, 0);
}

TEST_F(LexicalStage, TheQueryFindsWordsAsWrittenOrFolded) {
    struct Case {
        std::string word;
        int known;
    };
    // ОН and Дело are found through their small forms; дом has no entry in either case, and an
    // empty word counts as unknown.
    const Case cases[] = {
        {Oem(platform::oem866("он").view()), 1},   {Oem(platform::oem866("ОН").view()), 1},
        {Oem(platform::oem866("Дело").view()), 1}, {Oem(platform::oem866("дом").view()), 0},
        {Oem(platform::oem866("Дом").view()), 0},  {"", 0},
    };
    for (const Case &c : cases) {
        // A fresh chunk state and word list for each query, so that no case depends on the one
        // before.
        Load("");
        EXPECT_EQ(IsWordKnown(*context, c.word.c_str()), c.known) << c.word;
    }
}

} // namespace
} // namespace rexlat::testing
