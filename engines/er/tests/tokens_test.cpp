// Cutting the sentence buffer into tokens: the class letter of each kind of
// token, the case marks, and the split of an over-long run.
#include "tokens.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace erxlat {
namespace {

// Runs the tokenizer on sentence text placed straight into a context's buffer. Load writes the
// bytes and the chunk length, Next cuts one token at a given position, and the tests compare its
// text, class letter, length and the position after it. SkipBlanks carries that position over
// blanks to the next token. The buffer is shared by successive loads within a test, and a shorter
// text overwrites only its own bytes, so chunkLength must be set with every load.
class Tokens : public ::testing::Test {
protected:
    void SetUp() override {
        context = MakeContext(0);
        ASSERT_NE(context, nullptr);
    }

    // No terminating zero is copied; chunkLength records where the text ends. The text must fit
    // the sentence buffer, and the longest one used here has kSentenceBufferSize - 1 bytes.
    void Load(const std::string &text) {
        std::memcpy(context->SentenceText(), text.data(), text.size());
        context->chunk.chunkLength = static_cast<std::int16_t>(text.size());
    }

    struct Cut {
        std::string text;
        char tokenClass;
        std::int16_t length;
        std::int16_t position;
    };

    // The position comes in by value, so the caller's copy stays put and the moved one is returned
    // in the cut.
    Cut Next(std::int16_t position) {
        char text[kTokenTextSize] = {};
        Cut cut{{}, ' ', 0, position};
        ClassifyToken(*context, text, cut.tokenClass, cut.length, cut.position);
        cut.text = text;
        return cut;
    }

    std::unique_ptr<TranslationContext> context;
};

TEST_F(Tokens, ClassLetterOfEachKindOfToken) {
    // The literal after \xDD is split because a hex escape would otherwise take the following b as
    // one more digit.
    const struct {
        std::string input;
        char tokenClass;
        std::string text;
    } kCases[] = {
        {"dog", 'W', "dog"},
        {"Dog", 'W', "Dog"},
        {"don't", 'W', "don't"},
        {"e-mail", 'W', "e-mail"},
        {"-abc", 'W', "-abc"},
        {"/usr", 'W', "/usr"},
        {"123", 'H', "123"},
        {"3.5", 'H', "3.5"},
        {"$20", 'H', "$20"},
        {"12ab", 'N', "12ab"},
        {"ab12", 'N', "ab12"},
        {"(", 'Z', "("},
        {"...", 'Z', "..."},
        {"a+b", 'N', "a+b"},
        {std::string(platform::oem866("дом")), 'N', std::string(platform::oem866("дом"))},
        // The user's own separators of translation texts are held as their stand-ins.
        {"a&b", 'N',
         "a\xDD"
         "b"},
        {"x#y", 'N', "x\xC6y"},
        {"&", 'Z', "&"},
    };
    for (const auto &c : kCases) {
        Load(c.input + " next");
        const Cut cut = Next(0);
        EXPECT_EQ(cut.tokenClass, c.tokenClass) << c.input;
        EXPECT_EQ(cut.text, c.text) << c.input;
        EXPECT_EQ(cut.length, static_cast<std::int16_t>(c.input.size())) << c.input;
        EXPECT_EQ(cut.position, static_cast<std::int16_t>(c.input.size())) << c.input;
    }
}

TEST_F(Tokens, CaseMarksAndFolding) {
    // A small first letter gives ' ' even in "dOG". Among the rows with a capital first, two
    // capitals at the start give 'C', as in "NATO-led", and the others give 'L', as do "X" and
    // "A-B".
    const struct {
        const char *input;
        const char *folded;
        char mark;
    } kCases[] = {
        {"dog", "dog", ' '}, {"Dog", "dog", 'L'},           {"DOG", "dog", 'C'},
        {"DoG", "dog", 'L'}, {"dOG", "dog", ' '},           {"X", "x", 'L'},
        {"A-B", "a-b", 'L'}, {"NATO-led", "nato-led", 'C'}, {"McDonald", "mcdonald", 'L'},
    };
    for (const auto &c : kCases) {
        char text[kTokenTextSize] = {};
        std::strcpy(text, c.input);
        // Neither 7 nor '?' is an expected result, so both outputs must really be written.
        std::int16_t found = 7;
        char mark = '?';
        FoldTokenCase(text, static_cast<std::int16_t>(std::strlen(text)), found, mark);
        EXPECT_STREQ(text, c.folded) << c.input;
        EXPECT_EQ(mark, c.mark) << c.input;
        EXPECT_EQ(found, 0) << c.input;
    }
}

TEST_F(Tokens, OverLongRunIsOneTokenUpToTheBlank) {
    const std::string run(50, 'a');
    Load(run + " b");
    const Cut first = Next(0);
    // The token holds the first 39 characters; the buffer stays as it was and the position
    // moves to the blank after the whole run.
    EXPECT_EQ(first.text, std::string(kMaxTokenChars, 'a'));
    EXPECT_EQ(first.tokenClass, '0');
    EXPECT_EQ(first.position, static_cast<std::int16_t>(run.size()));
    // 50 run characters plus the blank and "b" make 52; no blank was inserted to split the run.
    EXPECT_EQ(context->chunk.chunkLength, static_cast<std::int16_t>(run.size() + 2));
    EXPECT_EQ(context->chunk.insertedBlanks, 0);
    // The second cut starts after the whole run, so its characters past the limit do not come back
    // as another token.
    const Cut second = Next(SkipBlanks(*context, first.position));
    EXPECT_EQ(second.text, "b");
}

TEST_F(Tokens, FullBufferStillEndsTheToken) {
    // No blank follows the run, so the end of the chunk has to end the token.
    const std::string run(kSentenceBufferSize - 1, 'a');
    Load(run);
    const Cut first = Next(0);
    EXPECT_EQ(first.text.size(), static_cast<std::size_t>(kMaxTokenChars));
    EXPECT_LE(context->chunk.chunkLength, kSentenceBufferSize - 1);
}

TEST_F(Tokens, SkipBlanksStopsAtTheChunkEnd) {
    Load("a  \r\n  ");
    // The skip passes the line break as well as the blanks, from 1 to the length 7.
    EXPECT_EQ(SkipBlanks(*context, 1), context->chunk.chunkLength);
    EXPECT_EQ(SkipBlanks(*context, 0), 0);
}

} // namespace
} // namespace erxlat
