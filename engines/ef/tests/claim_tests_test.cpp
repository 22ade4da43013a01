// The claim tests that keep names and labels as written, on the words of a chunk of the
// sample data: a label after a noun that takes one, a name after a naming verb.
#include "context_fixture.h"

#include "frame/terms.h"
#include "lexical/claim_tests.h"
#include "lexical/lexical_services.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace efxlat::testing {
namespace {

class ClaimTest : public EfChunkItemsTest {};

TEST_F(ClaimTest, AShortLabelJoinsTheNounBeforeIt) {
    struct Case {
        const char *text;
        int at;
        int claimed;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        // A number, a letter, and a number with a colon after "page" or "room".
        {"page 5", 2, 1, {"page&5#"}},
        {"room B", 2, 1, {"chambre&B#"}},
        {"page 5:", 2, 1, {"page&5:#"}},
        // "a" is the article: nothing changes.
        {"page a", 2, 0, {"page#", "a#"}},
        // A noun that takes no label.
        {"cat 5", 2, 0, {"chat#", "5#"}},
        // A word of several letters is no label.
        {"page cat", 2, 0, {"page#", "chat#"}},
    };
    for (const Case &c : cases) {
        AnalyzeChunk(c.text);
        context->itemCount = static_cast<std::int16_t>(c.at);
        EXPECT_EQ(AttachNumberToNoun(*context), c.claimed) << c.text;
        ASSERT_EQ(Count(), static_cast<std::int16_t>(c.items.size())) << c.text;
        for (std::size_t k = 0; k < c.items.size(); ++k)
            EXPECT_EQ(TextOf(static_cast<std::int16_t>(k + 1)), c.items[k]) << c.text << " " << k;
        // Claimed: the cursor is back on the noun, so that the next word comes next.
        if (c.claimed != 0) {
            EXPECT_EQ(context->itemCount, c.at - 1) << c.text;
        }
    }
}

TEST_F(ClaimTest, ANameAfterANamingVerbStaysAsWritten) {
    // A naming verb (code position 2 'w') before a capitalised word and before a quoted one.
    AnalyzeChunk("walk Paris");
    TermAt(*context, 1)->codes[2] = 'w';
    context->itemCount = 1;
    EXPECT_EQ(KeepNameAfterNamingVerb(*context), 1);
    EXPECT_EQ(context->itemCount, 2);
    EXPECT_EQ(TextOf(2), "Paris#");

    AnalyzeChunk("walk \"Paris\"");
    ASSERT_EQ(Count(), 4);
    TermAt(*context, 1)->codes[2] = 'w';
    context->itemCount = 1;
    EXPECT_EQ(KeepNameAfterNamingVerb(*context), 1);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(TextOf(2), "\"Paris#");
    EXPECT_EQ(TermAt(*context, 2)->codes[28], '"');

    // A lower-case word, and a verb that names nothing, are not taken.
    AnalyzeChunk("walk cat");
    TermAt(*context, 1)->codes[2] = 'w';
    context->itemCount = 1;
    EXPECT_EQ(KeepNameAfterNamingVerb(*context), 0);
    AnalyzeChunk("walk Paris");
    context->itemCount = 1;
    EXPECT_EQ(KeepNameAfterNamingVerb(*context), 0);
    EXPECT_EQ(Count(), 2);
}

TEST_F(ClaimTest, ANameJoinsANounThatTakesOne) {
    struct Case {
        const char *text;
        int noun; // the noun's position, marked as one that takes a name
        std::vector<std::string> items;
        int cursor;
    };
    const std::string longName(36, 'X');
    const std::string longText = "the Abc " + longName + " cat";
    const Case cases[] = {
        // A capitalised word after the noun joins it.
        {"the cat Tom", 2, {"@#", "chat&Tom#"}, 2},
        // Capitalised words before the noun become one name item before it.
        {"the Big Tom cat", 4, {"@#", "Big Tom#", "chat#"}, 3},
        // The first word of a sentence is never part of the run.
        {"Big Tom cat", 3, {"grand#", "Tom#", "chat#"}, 3},
        // A one-letter first word is written against the next.
        {"the J Smith cat", 4, {"@#", "JSmith#", "chat#"}, 3},
        // A quoted name before the noun: one item with both quotes; a quoted name of five
        // words is too far back.
        {"the \"Blue Sky\" cat", 6, {"@#", "\"Blue Sky\"#", "chat#"}, 3},
        {"the \"F G H J K\" cat",
         9,
         {"@#", "\"#", "F#", "G#", "H#", "J#", "K#", "\"#", "chat#"},
         9},
        // A name of 40 characters or more is not joined.
        {longText.c_str(), 4, {"@#", "Abc#", longName + "#", "chat#"}, 4},
    };
    for (const Case &c : cases) {
        AnalyzeChunk(c.text);
        ASSERT_GE(Count(), c.noun) << c.text;
        TermAt(*context, static_cast<std::int16_t>(c.noun))->codes[5] = 'c';
        context->itemCount = static_cast<std::int16_t>(c.noun);
        JoinNameWithNamingNoun(*context);
        ASSERT_EQ(Count(), static_cast<std::int16_t>(c.items.size())) << c.text;
        for (std::size_t k = 0; k < c.items.size(); ++k)
            EXPECT_EQ(TextOf(static_cast<std::int16_t>(k + 1)), c.items[k]) << c.text << " " << k;
        EXPECT_EQ(context->itemCount, c.cursor) << c.text;
    }
}

TEST_F(ClaimTest, ANameAfterAVerbThatTakesOneIsKeptWhole) {
    AnalyzeChunk("walk Tom Smith");
    TermAt(*context, 1)->codes[12] = static_cast<char>(0xA2);
    context->itemCount = 1;
    EXPECT_EQ(JoinNameAfterVerb(*context), 1);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(TextOf(2), "Tom&Smith#");
    EXPECT_EQ(TermAt(*context, 2)->codes[0], 'n');

    // A quoted name loses its two quote items and keeps the opening quote.
    AnalyzeChunk("walk \"Tom\" here");
    TermAt(*context, 1)->codes[12] = static_cast<char>(0xA2);
    context->itemCount = 1;
    EXPECT_EQ(JoinNameAfterVerb(*context), 1);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(TextOf(2), "\"Tom#");
    EXPECT_EQ(TermAt(*context, 2)->codes[28], '"');

    // A lower-case word is no name.
    AnalyzeChunk("walk cat");
    TermAt(*context, 1)->codes[12] = static_cast<char>(0xA2);
    context->itemCount = 1;
    EXPECT_EQ(JoinNameAfterVerb(*context), 0);
}

} // namespace
} // namespace efxlat::testing
