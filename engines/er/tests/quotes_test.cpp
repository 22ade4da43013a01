// The quote and bracket marks of a word and the nodes of punctuation tokens,
// on chunks cut token by token as the lexical loop cuts them.
#include "dict_lookup.h"
#include "lexical_loop.h"
#include "tokens.h"
#include "word_nodes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace erxlat {
namespace {

// Drives the token stage over one short chunk at a time: Cut writes the chunk into a blanked
// buffer, classifies its tokens in turn and appends a node for each up to the token asked for. The
// first test reads the mark and text captured just after the quotes of one token are noted, then
// the buffer, which that step may reorder. The second reads the last node and the quote toggle,
// which carries from token to token within one Cut. All cases of a test share one context, so Cut
// has to clear what the case before left.
class Quotes : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the bodies use context without
    // a null check.
    void SetUp() override {
        context = MakeContext(0);
        ASSERT_NE(context, nullptr);
    }

    // Loads the chunk and makes nodes of its tokens up to token `upTo`
    // (1-based) as the loop does: a default node per token, completed as a
    // punctuation node for class 'Z'. Token `quoted` (0 none) has its
    // quotes noted first.
    void Cut(const std::string &chunk, int upTo, int quoted = 0) {
        // Cases vary in length, so the range is blanked first; otherwise the tail of a longer
        // chunk would follow a shorter one. The chunk must fit in this range.
        std::memset(context->SentenceText(), ' ', kBlankedBufferPositions);
        std::memcpy(context->SentenceText(), chunk.data(), chunk.size());
        context->chunk.chunkLength = static_cast<std::int16_t>(chunk.size());
        context->wordList = std::make_unique<rupair::WordList>();
        ResetTokenState(*context);
        LexicalState &lexical = context->lexical;
        for (int i = 1; i <= upTo; ++i) {
            // Nothing else in this loop moves scanPosition past the token, so ClassifyToken has to
            // leave it behind the characters it took.
            lexical.scanPosition = SkipBlanks(*context, lexical.scanPosition);
            context->itemCount = static_cast<std::int16_t>(i);
            ClearPerTokenState(*context);
            ClassifyToken(*context, lexical.tokenText.data(), lexical.tokenClassLetter,
                          lexical.tokenLength, lexical.scanPosition);
            lexical.surfaceText = lexical.tokenText;
            // The text is copied after the quotes are noted because that step can shorten it:
            // 'dog' is cut as one token with its apostrophes and noted as dog.
            if (i == quoted) {
                NoteTokenQuotes(*context);
                noted = lexical.tokenText.data();
                mark = lexical.quoteMark;
            }
            MakeDefaultEntry(*context, lexical.tokenText.data());
            AddWordNode(*context, lexical.currentEntry, context->itemCount);
            // The punctuation node is completed in place, so AddWordNode must already have
            // appended it under itemCount.
            if (lexical.tokenClassLetter == 'Z')
                MarkPunctuationNode(*context, context->itemCount, lexical.tokenText.data(),
                                    lexical.tokenLength);
        }
    }

    // Cuts at the original chunk length. Moving a mark keeps that length: both the input and the
    // result of the case with two apostrophes and a point have 10 characters.
    std::string Buffer() const {
        return std::string(reinterpret_cast<const char *>(context->SentenceText()),
                           context->chunk.chunkLength);
    }
    const rupair::WordNode &Node(int i) const { return *context->wordList->Node(i); }

    std::unique_ptr<TranslationContext> context;
    std::string noted;
    int mark = -1;
};

TEST_F(Quotes, MarksOfAWordBetweenQuotesAndBrackets) {
    const struct {
        const char *what;
        std::string chunk;
        // Also the last token cut, so whatever stands to its right is still raw buffer text when
        // the quotes are noted.
        int token;
        // In these cases 0 is no mark, 1 a pair of separate quotes, 2 matching brackets, 3 a
        // closing apostrophe stripped from the token, 4 a double quote closed by two apostrophes.
        int mark;
        std::string text;   // the token as noted
        std::string buffer; // the chunk afterwards
    } kCases[] = {
        {"between double quotes", "\" dog \"", 2, 1, "dog", "\" dog \""},
        {"between apostrophes", "' dog '", 2, 1, "dog", "' dog '"},
        {"between two cp866 quote characters", "\xB4 dog \xC4", 2, 1, "dog", "\xB4 dog \xC4"},
        {"in matching brackets", "( dog )", 2, 2, "dog", "( dog )"},
        {"in matching square brackets", "[ dog ]", 2, 2, "dog", "[ dog ]"},
        {"brackets that do not match", "( dog ]", 2, 0, "dog", "( dog ]"},
        {"a quote on one side only", "\" dog", 2, 0, "dog", "\" dog"},
        {"apostrophes stripped from the token", "'dog'", 1, 3, "dog", "'dog'"},
        {"a quote character and the apostrophe byte stripped",
         "\xB4"
         "dog\xC2",
         1, 3, "dog",
         "\xB4"
         "dog\xC2"},
        {"two characters are no word in apostrophes", "''", 1, 0, "''", "''"},
        {"a closing apostrophe after an opening one", "' dog'", 2, 3, "dog", "' dog'"},
        {"opened by a double quote, closed by two apostrophes", "\" dog ''", 2, 4, "dog",
         "\" dog ''"},
        {"the closing apostrophes move in front of the point", "\" dog . ''", 2, 4, "dog",
         "\" dog '' ."},
        {"the closing quote moves in front of the comma", "x \" dog , \" y", 3, 1, "dog",
         "x \" dog \" , y"},
        {"and in front of the point that ends the chunk", "x \" dog . \"", 3, 1, "dog",
         "x \" dog \" ."},
        {"a closed quote is not moved again", "x \" dog \" . \"", 4, 0, "\"", "x \" dog \" . \""},
        {"nothing moves before a word that follows", "x \" dog . y", 3, 0, "dog", "x \" dog . y"},
    };
    for (const auto &c : kCases) {
        // Neither value is expected by a case, so a Cut that failed to reach the token could not
        // pass on the results of the case before.
        noted.clear();
        mark = -1;
        Cut(c.chunk, c.token, c.token);
        EXPECT_EQ(mark, c.mark) << c.what;
        EXPECT_EQ(noted, c.text) << c.what;
        EXPECT_EQ(Buffer(), c.buffer) << c.what;
    }
}

TEST_F(Quotes, PunctuationNodesAndTheQuoteToggle) {
    const struct {
        const char *what;
        std::string chunk;
        int last;         // the token whose node is checked
        // The quote kinds listed share one class letter and differ only in the text: a lone
        // apostrophe keeps its own character, two become a double quote.
        char classLetter; // its code position 0 (and 27)
        std::string text; // its translation text
        // For a quoted dog the toggle goes to 1 at the first quote, stays there over the word and
        // returns to 0 at the second.
        int toggle;       // the toggle after the last token
    } kCases[] = {
        {"an opening double quote", "\"", 1, '"', "\"#", 1},
        {"a closed pair", "\" dog \"", 3, '"', "\"#", 0},
        {"a quote right after a quote does not flip", "\" \"", 2, '"', "\"#", 1},
        {"two apostrophes read as a double quote", "''", 1, '"', "\"#", 1},
        {"a backquote reads as a double quote", "`", 1, '"', "\"#", 1},
        {"a lone apostrophe is a quote", "'", 1, '"', "'#", 1},
        {"a cp866 quote character", "\xB4", 1, '"', "\xB4#", 1},
        {"an opening bracket flips", "(", 1, '(', "(#", 1},
        {"a bracket after a bracket does not", "( (", 2, '(', "(#", 1},
        {"a comma is its own class", ",", 1, ',', ",#", 0},
        {"a point", "dog .", 2, '.', ".#", 0},
    };
    for (const auto &c : kCases) {
        Cut(c.chunk, c.last);
        const rupair::WordNode &node = Node(c.last);
        EXPECT_EQ(node.codeString[0], c.classLetter) << c.what;
        EXPECT_EQ(node.codeString[27], c.classLetter) << c.what;
        char text[kItemTextLength + 1];
        JoinReadingTexts(node, text);
        EXPECT_EQ(std::string(text), c.text) << c.what;
        EXPECT_EQ(context->lexical.quoteToggle, c.toggle) << c.what;
    }
    // The percent sign becomes a noun.
    Cut("%", 1);
    // Only the first nine positions are compared; the explicit length means no terminator is
    // needed after them.
    EXPECT_EQ(std::string(Node(1).codeString.data(), 9), "n0%ec0u0o");
    EXPECT_EQ(Node(1).codeString[27], 'n');
}

} // namespace
} // namespace erxlat
