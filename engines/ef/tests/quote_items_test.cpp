// Quote and bracket items in the pre-syntactic passes: the toggles they flip and the single
// word between two of them that takes both into its own item; and two words written apart
// with a hyphen item that join into one.
#include "context_fixture.h"

#include "frame/terms.h"
#include "lexical/hyphen_pairs.h"
#include "lexical/presyntax.h"
#include "lexical/quote_items.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace efxlat::testing {
namespace {
namespace quote_items_test {

class QuoteItemsTest : public EfChunkTest {
protected:
    void Run(const std::string &text) {
        AnalyzeChunk(text);
        RunPreSyntaxPasses(*context);
    }
    // Each word's first rendering (parts joined by '+'), its class letter and its code
    // position 28: "chat/n/0".
    std::string Words() const {
        std::string out;
        for (std::int16_t i = 1; i <= context->lexColl->GetCount(); ++i) {
            const Term *term = TermAt(*context, i);
            std::string rendering;
            const feframework::TranslationVariant *variant = term->Variant(0);
            for (std::int16_t j = 0; variant != nullptr && j < variant->Count(); ++j)
                rendering += (j == 0 ? "" : "+") + std::string(variant->Part(j)->text);
            out += (out.empty() ? "" : " ") + rendering + "/" + term->codes[0] + "/" +
                   term->codes[kCodeQuoted];
        }
        return out;
    }
};

TEST_F(QuoteItemsTest, ASingleWordTakesItsQuotesOrBrackets) {
    struct Case {
        const char *text;
        const char *words;
    };
    const Case cases[] = {
        // A known word keeps the opening quote in its rendering and the double quote at
        // position 28; an unknown word carries both quotes.
        {"The \"cat\" is black.", "@/t/  \"chat/n/\" /v/  noir/a/  ././ "},
        {"He said \"zorblat\" to me.", "/m/  d/v/  \"zorblat\"/0/  @/=/  /m/  ././ "},
        // Single quotes, and two backticks read as one double quote.
        {"the 'cat' is here", "@/t/  'chat/n/\" /v/  ici/d/  @/./ "},
        {"``cat'' is here.", "\"chat/n/\" /v/  ici/d/  ././ "},
        // A bracketed word takes its opening bracket and '(' at position 28.
        {"The cat (black) is here.", "@/t/  chat/n/  (noir/a/( /v/  ici/d/  ././ "},
        // A bracketed question mark joins the word before, brackets and all.
        {"The cat is here (?).", "@/t/  chat/n/  /v/  ici+(?)/d/  ././ "},
    };
    for (const Case &c : cases) {
        Run(c.text);
        EXPECT_EQ(Words(), c.words) << c.text;
        EXPECT_EQ(context->scan.quoteOpen, 0) << c.text;
        EXPECT_EQ(context->presyntax.singleQuoteOpen, 0) << c.text;
        EXPECT_EQ(context->presyntax.bracketOpen, 0) << c.text;
    }
}

TEST_F(QuoteItemsTest, QuotesThatDoNotCloseOneWordStayItems) {
    struct Case {
        const char *text;
        // The quote or bracket items' positions and their marks at code position 1.
        std::vector<std::pair<int, char>> marks;
        std::int16_t quoteOpen, bracketOpen;
    };
    const Case cases[] = {
        // Two words between the quotes: opening and closing items, the toggle back at 0.
        {"the \"big cat\" is here", {{2, '('}, {5, ')'}}, 0, 0},
        // A double quote does not close on an apostrophe.
        {"the \"cat' is here", {{2, '('}}, 1, 0},
        // A quote left open, a bracket left open.
        {"the \"big cat is here", {{2, '('}}, 1, 0},
        {"the (big cat is here", {{2, '('}}, 0, 1},
    };
    for (const Case &c : cases) {
        Run(c.text);
        for (const auto &[at, mark] : c.marks) {
            ASSERT_NE(At(at), nullptr) << c.text;
            EXPECT_EQ(At(at)->codes[1], mark) << c.text << " " << at << " " << Words();
        }
        EXPECT_EQ(context->scan.quoteOpen, c.quoteOpen) << c.text;
        EXPECT_EQ(context->presyntax.bracketOpen, c.bracketOpen) << c.text;
    }
}

TEST_F(QuoteItemsTest, QuoteAtTheChunkEndChangesNothingElse) {
    // The last item a quote, and a quote with a single word after it: no closing candidate.
    for (const char *text : {"the cat \"", "\"cat"}) {
        AnalyzeChunk(text);
        const int count = Count();
        for (context->itemCount = 1; context->itemCount <= Count(); ++context->itemCount)
            if (At(context->itemCount)->tokenKind == 'Z')
                HandleQuoteOrBracket(*context);
        EXPECT_EQ(Count(), count) << text;
    }
}

TEST_F(QuoteItemsTest, ABracketPastAContractionAndItsVerbJoinsNothing) {
    // A contraction and a verb after the opening bracket: the quote handling would take the
    // word after them as the closing item; for a bracket the two words stay.
    AnalyzeChunk("(cat dog)");
    ASSERT_EQ(Count(), 4);
    At(2)->codes[0] = '*';
    At(3)->codes[0] = 'v';
    context->itemCount = 1;
    HandleQuoteOrBracket(*context);
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(At(1)->codes[1], '(');
    EXPECT_EQ(context->presyntax.bracketOpen, 1);
}

class HyphenPairTest : public QuoteItemsTest {
protected:
    // The chunk's words with code positions 6 and 8 of the given words set to the letters.
    void Analyze(const char *text, std::initializer_list<int> words, char p6, char p8) {
        AnalyzeChunk(text);
        for (int i : words) {
            At(i)->codes[6] = p6;
            if (p8 != 0)
                At(i)->codes[8] = p8;
        }
    }
};

TEST_F(HyphenPairTest, TwoWordsAroundAHyphenItemJoin) {
    struct Case {
        const char *text;
        std::initializer_list<int> marked;
        char p6, p8;
        int at;
        int joined;
        const char *words;
        int cursor;
    };
    const Case cases[] = {
        // Two nouns of one kind: the first word's rendering, a hyphen, the second's, and the
        // word after the pair right behind the joined item.
        {"The cat - dog is here.",
         {2, 4},
         'g',
         'g',
         4,
         1,
         "@/t/  chat+-chien/n/  /v/  ici/d/  ././ ",
         2},
        // Two adjectives of colour: one rendering.
        {"The red - white cat is here.",
         {2, 4},
         'n',
         0,
         4,
         1,
         "@/t/  rouge-blanc/a/  chat/n/  /v/  ici/d/  ././ ",
         2},
        // The pair at the chunk's end.
        {"cat - dog", {1, 3}, 'g', 'g', 3, 1, "chat+-chien/n/ ", 1},
        // No hyphen between them, nouns of another kind, one noun of the kind only, and the
        // second word too near the start: nothing changes.
        {"The cat and dog is here.",
         {2, 4},
         'g',
         'g',
         4,
         0,
         "@/t/  chat/n/  et/c/  chien/n/  /v/  ici/d/  ././ ",
         4},
        {"The cat - dog is here.",
         {},
         'g',
         'g',
         4,
         0,
         "@/t/  chat/n/  -/-/  chien/n/  /v/  ici/d/  ././ ",
         4},
        {"The cat - dog is here.",
         {4},
         'g',
         'g',
         4,
         0,
         "@/t/  chat/n/  -/-/  chien/n/  /v/  ici/d/  ././ ",
         4},
        {"- dog", {2}, 'g', 'g', 2, 0, "-/-/  chien/n/ ", 2},
    };
    for (const Case &c : cases) {
        Analyze(c.text, c.marked, c.p6, c.p8);
        context->itemCount = static_cast<std::int16_t>(c.at);
        EXPECT_EQ(JoinHyphenatedPair(*context), c.joined) << c.text;
        EXPECT_EQ(Words(), c.words) << c.text;
        EXPECT_EQ(context->itemCount, c.cursor) << c.text;
    }
}

TEST_F(HyphenPairTest, TheRuleFollowsTheTwoWordsCodes) {
    struct Case {
        const char *first;  // code positions 0, 1, 6, 8 and 12 of the first word
        const char *second; // the same of the second
        int joined;
        const char *words;
        char classLetter; // of the joined item
    };
    const Case cases[] = {
        // A noun-adjective homonym of the joining kind before a joining noun, and after it.
        {"08g0n", "n0ggx", 1, "chat-chien/0/ ", '0'},
        {"n0ggx", "08g0n", 1, "chat+-chien/n/ ", 'n'},
        // Its participle kind: the joined item takes the second word's code in the first
        // case. (The word after the pair, the work place of the join, is gone: the claim
        // test puts it back.)
        {"08p0n", "n0ggx", 1, "chat+-chien/n/ ", 'n'},
        {"n0ggx", "08p0n", 1, "chat+-chien/n/ ", 'n'},
        // Two such homonyms join as adjectives, the item an adjective.
        {"08g0n", "08g0n", 1, "chat-chien/a/ ", 'a'},
        // A homonym of another kind: no rule, nothing changed.
        {"08x0n", "n0ggx", 0, "chat/n/  -/-/  chien/n/  @/./ ", 'n'},
    };
    for (const Case &c : cases) {
        AnalyzeChunk("cat - dog");
        RunPreSyntaxPasses(*context);
        ASSERT_EQ(Count(), 4);
        feframework::LookupRecord a{};
        feframework::LookupRecord b{};
        TermToLookupRecord(*At(1), a);
        TermToLookupRecord(*At(3), b);
        for (const int k : {0, 1, 6, 8, 12}) {
            const int at = k == 0 ? 0 : k == 1 ? 1 : k == 6 ? 2 : k == 8 ? 3 : 4;
            a.Codes[k] = c.first[at];
            b.Codes[k] = c.second[at];
        }
        context->itemCount = 3;
        const int joined = CombineHyphenatedPair(*context, a, b);
        EXPECT_EQ(joined, c.joined) << c.first << " " << c.second;
        if (joined != 0) {
            context->lexColl->RemoveTerm(2);
            context->lexColl->RemoveTerm(1);
        }
        EXPECT_EQ(Words(), c.words) << c.first << " " << c.second;
        EXPECT_EQ(At(1)->codes[0], c.classLetter) << c.first << " " << c.second;
    }
}

TEST_F(HyphenPairTest, TheJoinedItemKeepsBothWordsAsItsBaseForm) {
    Analyze("The cat - dog is here.", {2, 4}, 'g', 'g');
    context->itemCount = 4;
    ASSERT_EQ(JoinHyphenatedPair(*context), 1);
    EXPECT_STREQ(At(2)->baseForm.data(), "cat-dog");
    EXPECT_EQ(At(2)->codes[27], '-');
    // The plain noun code of the first word, position 6 cleared.
    EXPECT_EQ(At(2)->codes[0], 'n');
    EXPECT_EQ(At(2)->codes[6], '0');
}

TEST_F(HyphenPairTest, ThePassesJoinThePair) {
    Analyze("The cat - dog is here.", {2, 4}, 'g', 'g');
    RunPreSyntaxPasses(*context);
    EXPECT_EQ(Words(), "@/t/  chat+-chien/n/  /v/  ici/d/  ././ ");
}

} // namespace quote_items_test
} // namespace
} // namespace efxlat::testing
