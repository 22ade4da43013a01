// The lexical stage on chunks of the sample: the token kinds and their branches, the
// placeholder and host tokens, the capital routes and the chunk's item limit; through the
// export table, a text of more words than a chunk holds comes back whole.
#include "context_fixture.h"

#include "frame/chunks.h"
#include "lexical/lexical_services.h"
#include "lexical/lexical_stage.h"

#include "tvtesting/recording_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace efxlat::testing {
namespace {
namespace lexical_stage_test {

using tvtesting::RecordingHost;

class LexicalStageTest : public EfChunkTest {
protected:
    void Analyze(const std::string &text, RecordingHost *host = nullptr) {
        if (host != nullptr) {
            context->host.callback = &RecordingHost::Callback;
            context->host.request = &host->request;
        }
        AnalyzeChunk(text);
    }
    std::string TextOf(std::int16_t i) const {
        const Term *term = TermAt(*context, i);
        if (term == nullptr)
            return "<none>";
        feframework::LookupRecord record{};
        TermToLookupRecord(*term, record);
        return record.Translation;
    }
    const Term *At(std::int16_t i) const { return TermAt(*context, i); }
};

TEST_F(LexicalStageTest, EveryTokenBecomesAnItemByItsKind) {
    struct Case {
        const char *text;
        std::int16_t items;
        std::int16_t item;
        const char *translation;
    };
    const Case cases[] = {
        {"", 0, 1, "<none>"},
        {"the cat", 2, 2, "chat#"},
        {"The cat", 2, 1, "@#"},
        // "&" is read as "and".
        {"cat & dog", 3, 2, "et#"},
        // An unknown word keeps its text as typed, NATO through every capital retry.
        {"NATO", 1, 1, "NATO#"},
        {"Paris", 1, 1, "Paris#"},
        // A digit token with a slash keeps its literal item.
        {"1/2", 1, 1, "1/2#"},
        {"ZQYWP cat", 2, 1, "ZQYWP#"},
        {"ZQYW12X cat", 2, 1, "ZQYW12X#"},
    };
    for (const Case &c : cases) {
        Analyze(c.text);
        EXPECT_EQ(context->itemCount, c.items) << c.text;
        EXPECT_EQ(context->lexColl->GetCount(), c.items) << c.text;
        EXPECT_EQ(TextOf(c.item), c.translation) << c.text;
    }
}

TEST_F(LexicalStageTest, APlaceholderTokenCarriesItsCode) {
    Analyze("ZQYW12Pn00ec cat");
    ASSERT_EQ(context->itemCount, 2);
    const Term *term = At(1);
    ASSERT_NE(term, nullptr);
    EXPECT_EQ(std::string(term->codes.data(), 5), "n00ec");
    EXPECT_EQ(term->codes[29], 'C');
    EXPECT_EQ(TextOf(2), "chat#");
}

TEST_F(LexicalStageTest, AHostTokenAbsorbsAPossessiveS) {
    RecordingHost host("");
    host.separateLookups = true;
    host.matchLength = 4;
    host.phraseAnswer = 1;
    Analyze("ZORB's cat", &host);
    // The host takes "ZORB" and, bounded by the characters left, "cat".
    ASSERT_EQ(context->itemCount, 2);
    EXPECT_EQ(At(1)->codes[4], 's');
    EXPECT_EQ(context->lexical.sentencePos, context->chunk.sentenceLength);
    // A length past the text is bounded by the characters left.
    host.matchLength = 300;
    Analyze("cat", &host);
    EXPECT_EQ(context->itemCount, 1);
}

TEST_F(LexicalStageTest, ALongWordIsCutAndTheChunkGrows) {
    const std::string word(45, 'q');
    Analyze(word);
    ASSERT_EQ(context->itemCount, 2);
    EXPECT_EQ(At(1)->tokenKind, '0');
    EXPECT_EQ(TextOf(1), std::string(39, 'q') + "#");
    EXPECT_EQ(TextOf(2), std::string(6, 'q') + "#");
    EXPECT_EQ(context->chunk.sentenceLength, 46);
}

TEST_F(LexicalStageTest, TheChunkHoldsAtMost246ItemsAndMarksWhereTheRestBegins) {
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "b ";
    Analyze(text);
    EXPECT_EQ(context->itemCount, kMostLexicalItems);
    EXPECT_EQ(context->scan.stoppedAt, 2 * kMostLexicalItems);
    std::string exact;
    for (int i = 0; i < kMostLexicalItems; ++i)
        exact += "b ";
    Analyze(exact);
    EXPECT_EQ(context->itemCount, kMostLexicalItems);
    EXPECT_EQ(context->scan.stoppedAt, -1);
}

class LexicalStageCallTest : public EngineTest {};

TEST_F(LexicalStageCallTest, WordsPastTheItemLimitComeBackInTheNextChunk) {
    ASSERT_EQ(Init(), kStatusLoaded);
    for (const int words : {246, 300}) {
        std::string text;
        for (int i = 0; i < words; ++i)
            text += (i % 2 == 0 ? "b " : "c ");
        text.pop_back();
        RecordingHost host(text);
        EXPECT_EQ(Exports::Translate(&host.request, &RecordingHost::Callback), 0);
        EXPECT_EQ(host.Count(CB_OUTPUT_TEXT), words == 246 ? 1 : 2) << words;
        std::string letters;
        for (const char c : host.Output())
            if (c != ' ')
                letters += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string want;
        for (int i = 0; i < words; ++i)
            want += (i % 2 == 0 ? 'b' : 'c');
        EXPECT_EQ(letters, want) << words;
    }
}

} // namespace lexical_stage_test
} // namespace
} // namespace efxlat::testing
