// Normalisation of the input into chunks: the spacing rules, the source positions of the
// characters, and the cut of a full chunk with its carry.
#include "engine_fixture.h"

#include "frame/char_class_table.h"
#include "frame/chunks.h"
#include "frame/driver.h"

#include <gtest/gtest.h>

#include <string>

namespace efxlat::testing {
namespace {

class ChunksTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_EQ(Init(), kStatusLoaded);
        context = DefaultContext();
    }
    // The first chunk of the text, as the chunk loop starts a call.
    std::string FirstChunk(const std::string &text) {
        context->chunk.firstChunk = 1;
        context->positionMap->Reset();
        context->positionMap->ResetSentence();
        NextChunk(*context, text.data(), static_cast<std::int32_t>(text.size()));
        return Chunk();
    }
    std::string NextOne(const std::string &text) {
        context->chunk.firstChunk = 0;
        context->positionMap->ResetSentence();
        NextChunk(*context, text.data(), static_cast<std::int32_t>(text.size()));
        return Chunk();
    }
    std::string Chunk() const {
        return std::string(reinterpret_cast<const char *>(context->sentenceText.get()),
                           static_cast<std::size_t>(context->chunk.sentenceLength));
    }
    TranslationContext *context = nullptr;
};

TEST_F(ChunksTest, MarksStandApartWhileMarksInsideWordsStay) {
    struct Case {
        const char *input;
        const char *normalised;
    };
    const Case kCases[] = {
        {"end.Next", "end . Next"},
        {"3.5 and e.g. this", "3.5 and e.g . this"},
        {"word, word", "word , word"},
        {"1,000 and a,1", "1,000 and a , 1"},
        {"(word) a(b", "( word ) a ( b"},
        {"Stop!!! end... x", "Stop ! ! ! end ... x"},
        {"x--y", "x - y"},
        {"-- start", "- start"},
        {"the boys' toys, don't", "the boys' toys , don't"},
        {"soft\xF0hyphen no\xFF"
         "break",
         "soft-hyphen no break"},
        {"ZQYW12Pa\xF0"
         "bc next",
         "ZQYW12Pa\xF0"
         "bc next"},
        {"  many   blanks  ", "many blanks"},
    };
    for (const Case &c : kCases)
        EXPECT_EQ(FirstChunk(c.input), c.normalised) << c.input;
}

TEST_F(ChunksTest, EachCharacterKeepsItsSourcePositions) {
    ASSERT_EQ(FirstChunk("x--y"), "x - y");
    const feframework::PositionMap &map = *context->positionMap;
    // The one hyphen written stands for both, the blanks around it for none.
    EXPECT_EQ(map.CharStart(0), 0);
    EXPECT_EQ(map.CharStart(1), -1);
    EXPECT_EQ(map.CharStart(2), 1);
    EXPECT_EQ(map.CharEnd(2), 2);
    EXPECT_EQ(map.CharStart(4), 3);
}

TEST_F(ChunksTest, AFullChunkIsCutAtItsLastSentenceAndTheRestCarried) {
    // Sentences of 20 characters: the cut falls after the last full stop before 996.
    std::string text;
    while (text.size() < 1500)
        text += "The cat sat there. ";
    const std::string first = FirstChunk(text);
    EXPECT_EQ(context->chunk.endOfInput, 0);
    ASSERT_GE(first.size(), 2u);
    EXPECT_LE(first.size(), 996u);
    EXPECT_EQ(first.substr(first.size() - 2), " .");
    const std::string second = NextOne(text);
    EXPECT_EQ(context->chunk.endOfInput, 1);
    // The blank behind the cut is carried with the rest.
    EXPECT_EQ(second.substr(0, 9), " The cat ");
    // Nothing is lost between the chunks: each holds whole sentences.
    const auto count = [](const std::string &s) {
        std::size_t n = 0;
        for (std::size_t at = s.find("sat there ."); at != std::string::npos;
             at = s.find("sat there .", at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count(first) + count(second), (text.size() + 1) / 19);
}

TEST_F(ChunksTest, OneLetterWordsAreCutAfterTheLastWordWithTheBlankCarried) {
    std::string text;
    for (int k = 0; k < 700; ++k)
        text += "a ";
    const std::string first = FirstChunk(text);
    EXPECT_EQ(first.back(), 'a');
    EXPECT_LE(first.size(), 996u);
    EXPECT_EQ(context->carry.carryText[0], ' ');
}

TEST_F(ChunksTest, ARunWithoutBlanksIsKeptWholeWithoutACarry) {
    const std::string text(1200, 'x');
    const std::string first = FirstChunk(text);
    EXPECT_GE(first.size(), 996u);
    EXPECT_EQ(context->carry.carryCount, 0);
}

TEST(CharClassTable, ClassesOfTheCodePage) {
    struct Case {
        unsigned char c;
        std::uint8_t value;
    };
    constexpr Case kCases[] = {
        {' ', 0x00}, {'a', 0x05},  {'Z', 0x0A},  {0x82, 0x04}, {0x90, 0x08}, {'5', 0x20},
        {'$', 0x20}, {'\'', 0x40}, {'-', 0x40},  {0xC2, 0x40}, {'.', 0x40},  {',', 0x80},
        {'(', 0x80}, {0x07, 0x10}, {0xFF, 0x10}, {0x84, 0x00}, {0xF0, 0x00}, {'`', 0x80},
    };
    for (const Case &c : kCases)
        EXPECT_EQ(kCharClassTable[c.c], c.value) << static_cast<int>(c.c);
    // Every byte has one of the nine class values.
    for (int c = 0; c < 256; ++c) {
        const std::uint8_t v = kCharClassTable[static_cast<std::size_t>(c)];
        EXPECT_TRUE(v == 0x00 || v == 0x04 || v == 0x05 || v == 0x08 || v == 0x0A || v == 0x10 ||
                    v == 0x20 || v == 0x40 || v == 0x80)
            << c;
    }
}

TEST(IsTitleText, CapitalisedWordsMakeATitle) {
    struct Case {
        const char *text;
        int title;
    };
    const Case kCases[] = {
        {"The Cat Sat On Mats", 1},
        {"the cat sat on mats", 0},
        {"The Cat Sat On Mats.", 0},
        {"The Cat Sat?", 1},
        {"The Cat Sat!", 1},
        {"The Cat Sat...", 1},
        {"The cat sat", 0},
        {"The Cat sat", 1},
        // An accented capital begins an other word: one against one.
        {"\x90tude Now", 1},
        {"\x90tude now", 0},
        {"Route 66", 1},
        {"   ", 0},
        {"", 0},
        {"?", 0},
    };
    for (const Case &c : kCases)
        EXPECT_EQ(IsTitleText(c.text, static_cast<std::int32_t>(std::strlen(c.text))), c.title)
            << c.text;
    // A text of 256 characters is never a title.
    const std::string longTitle(256, 'A');
    EXPECT_EQ(IsTitleText(longTitle.data(), 256), 0);
    EXPECT_EQ(IsTitleText(longTitle.data(), 255), 1);
}

} // namespace
} // namespace efxlat::testing
