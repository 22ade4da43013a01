// The English text of a chunk from its items, through the engine's own
// output assembly.
#include "english_output.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using rexlat::TranslationContext;

// Lays out sentence items by hand, runs AssembleOutput over them and compares the English text it
// leaves in the output buffer. Assemble turns each ItemSpec into a numbered item and sets the
// chunk's flags and blanks, so a case needs only texts and marks. One context serves every call
// inside a test, which lets the span test run the assembly twice over the same positions. The
// remaining tests cover alternatives, punctuation, capitals, the host's blanks and growth of the
// buffer.
struct ItemSpec {
    const char *text;
    char classLetter = 'n';
    char caseMark = ' ';
    char quote = ' ';
};

class Output : public ::testing::Test {
protected:
    void SetUp() override {
        context.items = std::make_unique<rupair::SentenceItemArray>();
        context.chunk.sentenceBuffer = std::make_unique<unsigned char[]>(1025);
        context.positions.Reset();
    }
    std::string Assemble(const std::vector<ItemSpec> &specs, bool firstChunk = false,
                         bool lastChunk = false) {
        // Items count from 1 and wordIndex holds the number of the last one: two specs fill items
        // 1 and 2. Items left by a longer earlier case lie beyond wordIndex.
        context.wordIndex = static_cast<std::int16_t>(specs.size());
        for (std::size_t k = 0; k < specs.size(); ++k) {
            rupair::SentenceItem &item = context.Items()[k + 1];
            item = rupair::SentenceItem{};
            std::memset(item.code, ' ', sizeof item.code);
            item.code[0] = specs[k].classLetter;
            item.code[29] = specs[k].caseMark;
            item.code[28] = specs[k].quote;
            // The item was value-initialised just above, so the last byte, which strncpy never
            // reaches, stays 0 and ends even a text that fills the field.
            std::strncpy(item.text, specs[k].text, sizeof item.text - 1);
            for (auto &p : item.paradigms)
                p = 32000;
            // Slot 9 carries the handle of a word span, as the span test shows; 0 stands for none.
            item.paradigms[9] = 0;
        }
        context.chunk.firstChunkFlag = firstChunk ? 1 : 0;
        context.chunk.leadingBlanks = firstChunk ? 2 : 0;
        context.chunk.endOfTextFlag = lastChunk ? 1 : 0;
        // Set for every chunk, yet expected in the text only when endOfTextFlag is 1.
        context.chunk.trailingBlanks = 3;
        rexlat::AssembleOutput(context);
        // Built from the recorded length, not up to a terminator, so a wrong outputLength shows in
        // the comparison.
        return std::string(reinterpret_cast<const char *>(context.output.outputBuffer.get()),
                           context.output.outputLength);
    }

    TranslationContext context;
};

TEST_F(Output, ItemsAreWrittenWithTheirAlternatives) {
    struct Case {
        const char *what;
        std::vector<ItemSpec> items;
        std::int32_t options;
        std::string want;
    };
    // Every case but the sentence starts begins with a plain word, so that the
    // item looked at stands in the middle of a sentence; the leading blank is
    // that of a later chunk.
    const Case cases[] = {
        {"alternatives in brackets", {{"so#"}, {"dog#hound#cur#"}}, 0, " so dog(hound,cur)"},
        {"marked alternatives", {{"so#"}, {"dog#hound#cur#"}}, 4, " so dog{*hound;cur*}"},
        {"duplicate alternative", {{"so#"}, {"big&dog#big&dog#"}}, 0, " so big dog"},
        {"duplicate after another alternative", {{"so#"}, {"a#b#a#"}}, 0, " so a(b)"},
        {"a plain item after one with alternatives",
         {{"so#"}, {"dog#hound#"}, {"cat#"}},
         0,
         " so dog(hound) cat"},
        {"parts and an alternative", {{"so#"}, {"x&y#z#"}}, 0, " so x y(z)"},
        {"empty word", {{"so#"}, {"@#"}, {"on#"}}, 0, " so on"},
        {"comma before a period", {{"so#"}, {",#", ','}, {".#", '.'}}, 0, " so."},
        {"doubled comma", {{"so#"}, {",#", ','}, {",#", ','}, {"b#"}}, 0, " so, b"},
        {"a comma kept, a later one before a mark dropped",
         {{"so#"}, {"a#"}, {",#", ','}, {"b#"}, {",#", ','}, {"!#", '!'}},
         0,
         " so a, b!"},
        {"a comma at the end", {{"so#"}, {"a#"}, {",#", ','}}, 0, " so a,"},
        {"quotes around an item", {{"so#"}, {"word#", 'n', ' ', '"'}}, 0, " so \"word\""},
        {"marker before a Latin letter", {{"so#"}, {"$dog#"}}, 0, " so dog"},
        {"capitals of a C mark", {{"so#"}, {"the\x01usa#", 'n', 'C'}}, 0, " so the USA"},
        {"capitals of a C mark after another",
         {{"so#"}, {"now#", 'n', 'C'}, {"the\x01usa#", 'n', 'C'}},
         0,
         " so NOW THE USA"},
    };
    for (const Case &c : cases) {
        context.host.optionWord = c.options;
        // A sentence start capitalises the first word; "so" takes it.
        std::string got = Assemble(c.items);
        // The next step writes to index 1, so a text that is too short has to end the test here.
        ASSERT_FALSE(got.size() < 3) << c.what;
        got[1] = 's';
        EXPECT_EQ(got, c.want) << c.what;
    }
}

TEST_F(Output, SentenceStartsGetCapitals) {
    struct Case {
        const char *what;
        std::vector<ItemSpec> items;
        std::string want;
    };
    // The capital waits for the first word that can take it: a quote item or an item without text
    // passes it on to "dog".
    const Case cases[] = {
        {"first item of a chunk", {{"dog#"}, {"runs#"}}, " Dog runs"},
        {"after a question mark", {{"why#"}, {"?#", '?'}, {"dog#"}}, " Why? Dog"},
        {"not a quote item", {{"\"#", '"'}, {"dog#"}}, " \" Dog"},
        {"after a word that writes nothing", {{"#", 'd'}, {"dog#"}}, " Dog"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Assemble(c.items), c.want) << c.what;
}

TEST_F(Output, FirstAndLastChunksCarryTheHostBlanks) {
    EXPECT_EQ(Assemble({{"dog#"}}, true, true), "  Dog   ");
}

// Assembles twice over one span: first with an item that writes nothing, then with "dog" tied to
// the handle.
TEST_F(Output, AnItemThatWritesNothingRecordsNoSpan) {
    context.positions.ResetSentence();
    for (int k = 0; k < 3; ++k)
        context.positions.SetCharSpan(k, k, k);
    const std::int32_t handle = context.positions.AddWordSpan(0, 2);
    ASSERT_GE(handle, 10000);
    Assemble({{"@#"}});
    EXPECT_EQ(context.positions.GetPairCount(), 0);
    // Set after Assemble, which clears slot 9; for the same reason the second run calls
    // AssembleOutput directly.
    context.Items()[1].paradigms[9] = static_cast<std::int16_t>(handle);
    context.wordIndex = 1;
    std::strcpy(context.Items()[1].text, "dog#");
    context.chunk.firstChunkFlag = 0;
    rexlat::AssembleOutput(context);
    ASSERT_EQ(context.positions.GetPairCount(), 1);
    // After the later chunk's leading blank, the word alone.
    EXPECT_EQ(context.positions.GetPair(0).targetStart, 1);
    EXPECT_EQ(context.positions.GetPair(0).targetLength, 3);
}

TEST_F(Output, ALongChunkGrowsTheBufferAndLosesNoForm) {
    std::vector<ItemSpec> items;
    const std::string word(80, 'w');
    // The specs keep only pointers into these strings, so the vector must stay alive and unchanged
    // until Assemble returns.
    std::vector<std::string> texts(240, word + "#");
    for (const std::string &t : texts)
        items.push_back({t.c_str()});
    const std::string got = Assemble(items);
    // One leading blank, 240 words of 80 letters and 239 blanks between them: 1 + 19200 + 239 =
    // 19440.
    EXPECT_EQ(got.size(), 1 + 240 * 81 - 1);
    EXPECT_GT(context.output.outputBlocks, 18);
}

} // namespace
