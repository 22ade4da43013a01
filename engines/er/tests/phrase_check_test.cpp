// The check after a successful lookup that keeps, shortens or refuses the
// phrase the dictionary found: the comma rule, a longer phrase at a later
// word, and the refusal of an overlapping phrase.
#include "dict_lookup.h"
#include "fake_vocabulary.h"
#include "word_nodes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace erxlat::testing {
namespace {

class PhraseCheck : public ::testing::Test {
protected:
    void SetUp() override {
        context = MakeContext(0);
        ASSERT_NE(context, nullptr);
        fake.words["cream"] =
            FakeWord{"n", "cream#", {{32000, 0}}, "cake", "n", "cake#", {{32000, 0}}};
        fake.words["cake"] = FakeWord{"n", "cake#", {{32000, 0}}, {}, {}, {}, {}};
        fake.words["now"] = FakeWord{"d", "now#", {{32000, 0}}, {}, {}, {}, {}};
    }

    // "ice" begins the chunk's text after `previous` (a node of that class
    // letter, or none for 0) and is found with the phrase "ice cream" of
    // the given code. Answers the phrase length after the check.
    int Check(const std::string &text, const std::string &phraseCode, char previous,
              std::int32_t overlapBefore) {
        fake.words["ice"] =
            FakeWord{"n", "ice#", {{32000, 0}}, "cream", phraseCode, "icecream#", {{32000, 0}}};
        std::memset(context->SentenceText(), ' ', kBlankedBufferPositions);
        std::memcpy(context->SentenceText(), text.data(), text.size());
        context->chunk.chunkLength = static_cast<std::int16_t>(text.size());
        context->wordList = std::make_unique<rupair::WordList>();
        context->itemCount = 1;
        if (previous != 0) {
            UnpackedEntry entry{};
            MakeDefaultEntry(entry, ",");
            entry.code[0] = previous;
            AddWordNode(*context, entry, 1);
            context->itemCount = 2;
        }
        LexicalState &lexical = context->lexical;
        lexical.scanPosition = 3; // just after "ice"
        lexical.phraseOverlapFlag = overlapBefore;
        LookupWord(*context, text.c_str(), lexical.currentEntry, lexical.currentPhrase,
                   lexical.phraseLength, lexical.wordFound, lexical.dictIndex,
                   lexical.lastDictIndex);
        EXPECT_EQ(lexical.phraseLength, 5) << "the phrase was found";
        EXPECT_EQ(CheckPhraseMatch(*context, text.c_str()), 1);
        return lexical.phraseLength;
    }

    FakeVocabulary fake;
    std::unique_ptr<TranslationContext> context;
};

TEST_F(PhraseCheck, KeepsShortensOrRefusesThePhrase) {
    const std::string refused = std::string("p000") + '\xA4';
    const struct {
        const char *what;
        std::string text;
        std::string code;
        char previous;
        std::int32_t overlapBefore;
        int length;
        std::int32_t overlapAfter;
    } kCases[] = {
        {"a plain phrase is kept", "ice cream now", "n", 0, 0, 5, 0},
        {"a comma phrase at the chunk's start goes", "ice cream now", "n0;", 0, 0, 0, 0},
        {"a comma phrase after a comma stays", "ice cream now", "n0;", ',', 0, 5, 0},
        {"a comma phrase after another word goes", "ice cream now", "n0;", 'n', 0, 0, 0},
        {"a phrase that a longer one at its last word overrides goes", "ice cream cake", "n0r", 0,
         0, 0, 0},
        {"without that longer phrase it stays", "ice cream now", "n0r", 0, 0, 5, 0},
        {"an overlapping phrase is refused once", "ice cream now", refused, 0, 1, 0, 0},
        {"without an overlap before it stays", "ice cream now", refused, 0, 0, 5, 0},
    };
    for (const auto &c : kCases) {
        EXPECT_EQ(Check(c.text, c.code, c.previous, c.overlapBefore), c.length) << c.what;
        EXPECT_EQ(context->lexical.phraseOverlapFlag, c.overlapAfter) << c.what;
    }
}

} // namespace
} // namespace erxlat::testing
