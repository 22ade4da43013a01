#include "lexical_fixture.h"
#include "re_stages.h"

#include "platform/oem_literal.h"
#include "rupair/word_list.h"
#include "rupair/word_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace rexlat::testing {
namespace {

// Offsets of the host's entry record.
constexpr int kRecordCode = 44;
constexpr int kRecordPairs = 74;
constexpr int kRecordText = 114;

// A host that answers the unknown-word question or stays silent, and keeps
// the callback codes it saw.
struct UnknownWordHost {
    bool answers = false;
    std::vector<int> codes;
    std::vector<std::string> asked;

    // The host of the running test (a callback gets only the request).
    static inline UnknownWordHost *current = nullptr;

    static std::intptr_t Callback(TranslateRequest *, int code, std::intptr_t data,
                                  std::intptr_t length) {
        UnknownWordHost *host = current;
        host->codes.push_back(code);
        if (code != CB_LOOKUP_UNKNOWN)
            return 0;
        const auto *word = reinterpret_cast<const unsigned char *>(data);
        host->asked.emplace_back(reinterpret_cast<const char *>(word + 1), word[0]);
        if (!host->answers)
            return 0;
        auto *record = reinterpret_cast<unsigned char *>(length);
        std::memcpy(record + kRecordCode, "n0                         n  ", 30);
        record[kRecordPairs] = 0x00;
        record[kRecordPairs + 1] = 0x7D; // 32000
        const char text[] = "hosted#";
        record[kRecordText] = sizeof text - 1;
        std::memcpy(record + kRecordText + 1, text, sizeof text - 1);
        return 1;
    }
};

class SyntaxDriver : public LexicalFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenSet(DictionaryHead("General", false) +
                                        "entry он\n  code m0\n  group\n    tr 32000 0 he\nend\n"));
        context->items = std::make_unique<rupair::SentenceItemArray>();
        UnknownWordHost::current = &host;
    }
    rupair::WordList &Run(const std::string &chunk, std::int32_t options = 0) {
        Load(chunk);
        context->host.optionWord = options;
        context->host.callback = &UnknownWordHost::Callback;
        context->host.request = &request;
        AnalyzeWords(*context);
        host.codes.clear();
        AnalyzeAndTransfer(*context);
        return *context->words;
    }

    void TearDown() override {
        UnknownWordHost::current = nullptr;
        LexicalFixture::TearDown();
    }

    UnknownWordHost host;
    TranslateRequest request{};
};

TEST_F(SyntaxDriver, AnEmptyListStaysEmpty) {
    context->items->data()[0].code[0] = 'x';
    EXPECT_EQ(Run("").GetCount(), 0);
    EXPECT_EQ(context->wordIndex, 0);
    EXPECT_EQ(context->syntax.itemRangeFirst, 1);
    EXPECT_EQ(context->syntax.itemRangeEnd, 1);
    EXPECT_EQ(context->items->data()[0].code[0], '.');
    EXPECT_TRUE(host.codes.empty());
}

TEST_F(SyntaxDriver, AChunkWithoutAnEndMarkGetsTheSentenceEndWord) {
    struct Case {
        std::string chunk;
        int count;
    };
    const std::string he(platform::oem866("он").view());
    const Case cases[] = {
        {he, 2}, {he + " .", 2}, {he + " ?", 2}, {he + " ,", 2}, {he + " " + he, 3}};
    for (const Case &c : cases) {
        ASSERT_EQ(Run(c.chunk).GetCount(), c.count) << c.chunk;
        EXPECT_EQ(context->wordIndex, c.count);
        EXPECT_EQ(context->syntax.itemRangeEnd, c.count + 1);
        const rupair::WordNode *last = context->words->Node(c.count);
        if (c.chunk.back() != '.' && c.chunk.back() != '?' && c.chunk.back() != ',') {
            EXPECT_EQ(Translation(c.count), "@#") << c.chunk;
            EXPECT_EQ(std::string(last->codeString.data(), 30), "." + std::string(29, ' '));
            EXPECT_EQ(last->tokenClass, 'Z');
        } else {
            EXPECT_NE(Translation(c.count), "@#") << c.chunk;
        }
    }
}

TEST_F(SyntaxDriver, UnknownWordsGoToTheHostAndMayBeTransliterated) {
    struct Case {
        bool answers;
        std::int32_t options;
        std::string translation;
    };
    const Case cases[] = {
        {false, 0, std::string(platform::oem866("щука").view()) + "#"},
        {false, 8, "shchuka#"},
        {true, 8, "hosted#"},
        {true, 0, "hosted#"},
    };
    for (const Case &c : cases) {
        host.answers = c.answers;
        host.asked.clear();
        Run(std::string(platform::oem866("Щука .").view()), c.options);
        ASSERT_EQ(context->words->GetCount(), 2);
        EXPECT_EQ(Translation(1), c.translation) << c.answers << " " << c.options;
        EXPECT_EQ(host.codes, (std::vector<int>{CB_LOOKUP_UNKNOWN, CB_UNKNOWN_DONE}));
        EXPECT_EQ(host.asked,
                  (std::vector<std::string>{std::string(platform::oem866("щука").view())}));
        if (!c.answers) {
            EXPECT_EQ(context->words->Node(1)->codeString[29], '1')
                << "the mark of the capital it was written with stays";
        }
    }
}

TEST_F(SyntaxDriver, ShortOrMarkedUnknownWordsAreNotOffered) {
    for (const char *chunk : {"-abc", "x"}) {
        Run(std::string(chunk) + " .", 8);
        EXPECT_TRUE(host.codes.empty()) << chunk;
    }
    // A known word is not offered either.
    Run(std::string(platform::oem866("он .").view()));
    EXPECT_TRUE(host.codes.empty());
}

TEST_F(SyntaxDriver, AWordInQuotesBecomesOneEnclosedWord) {
    const std::string he(platform::oem866("он").view());
    ASSERT_EQ(Run("\" " + he + " \" .").GetCount(), 2);
    EXPECT_EQ(Translation(1), "\"he#");
    const rupair::WordNode *word = context->words->Node(1);
    EXPECT_EQ(std::string(word->tokenText.data()), "\"" + he + "\"");
    EXPECT_EQ(word->codeString[28], '"');
    EXPECT_EQ(context->lexical.quoteOpen, 0);
}

} // namespace
} // namespace rexlat::testing
