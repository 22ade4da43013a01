// The recognisers of the lexical stage around words: one-letter words, list
// labels, quotes and brackets, Roman numerals and prefixed words, over
// dictionaries and a prefix table built with the data builder.
#include "lexical_fixture.h"
#include "re_recognizers.h"
#include "re_stages.h"
#include "re_tables.h"

#include "platform/oem_literal.h"
#include "rupair/word_list.h"
#include "tvdata/re_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

// Russian text of the tests, in the engine's code page.
#define RU(text) std::string(platform::oem866(text).view())

namespace rexlat::testing {
namespace {

constexpr char kListMarker = static_cast<char>(0xE9);

class Recognizers : public LexicalFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenSet(
            DictionaryHead("General", false) +
            "entry он\n  code m0\n  group\n    tr 32000 0 he\nend\n"
            "entry дело\n  code n0                         n\n  group\n    tr 32000 0 affair\nend\n"
            "entry ход\n  code n0                         n\n  group\n    tr 32000 0 move\nend\n"
            "entry вести\n  code v0                         v\n  group\n    tr 32000 0 lead\nend\n"
            "entry мир\n  code n0                         n\n  group\n    tr 32000 0 @\nend\n"
            "entry б.\n  code n0\n  group\n    tr 32000 0 b.\nend\n"));
    }
    rupair::WordList &Run(const std::string &chunk) {
        Load(chunk);
        AnalyzeWords(*context);
        return *context->words;
    }
    char Code(int number, int pos) { return context->words->Node(number)->codeString[pos]; }
    char TokenClass(int number) { return context->words->Node(number)->tokenClass; }
    // The translation texts of the chunk's words joined by '|'.
    std::string Texts() {
        std::string all;
        for (int k = 1; k <= context->words->GetCount(); ++k)
            all += (k > 1 ? "|" : "") + Translation(k);
        return all;
    }
};

TEST_F(Recognizers, OneLetterWords) {
    struct Case {
        std::string chunk;
        std::string texts;
        int letterWord; // the word taken as a one-letter item, 0 none
        char caseMark;
    };
    const Case cases[] = {
        // A list label takes its bracket; inside quotes the bracket stays a token.
        {RU("он а ) дело"), "he#|" + RU("а") + ")#|affair#", 2, ' '},
        {RU("он \" а ) дело"), "he#|\"#|" + RU("а") + "#|)#|affair#", 3, ' '},
        // A letter between two quotation marks inside a quotation.
        {RU("он \" а \" дело"), "he#|\"#|" + RU("а") + "#|\"#|affair#", 3, ' '},
        // An initial before a word in lower case keeps its period and capital.
        {RU("он А . дело"), "he#|" + RU("А") + ".#|affair#", 2, 'L'},
        // Before a capitalised word or a number the period may end a sentence.
        {RU("он А . Дело"), "he#|" + RU("а") + "#|.#|affair#", 0, ' '},
        {RU("он А . 5"), "he#|" + RU("а") + "#|.#|5#", 0, ' '},
        // Two letters are never taken here.
        {RU("он ан ) дело"), "he#|" + RU("ан") + "#|)#|affair#", 0, ' '},
    };
    for (const Case &c : cases) {
        Run(c.chunk);
        EXPECT_EQ(Texts(), c.texts) << c.chunk;
        if (c.letterWord != 0) {
            EXPECT_EQ(TokenClass(c.letterWord), 'L') << c.chunk;
            EXPECT_EQ(Code(c.letterWord, 29), c.caseMark) << c.chunk;
        }
    }
}

TEST_F(Recognizers, CapitalMarksThatDoNotHelpAreTakenBack) {
    struct Case {
        char before; // class letter of the word before, 0 for the first word
        char mark;
        char cls;     // positions 0 and 27
        char feature; // position 5
        char want;
    };
    const char e = static_cast<char>(0xED);
    const Case cases[] = {
        {',', 'L', 'm', '0', ' '}, {',', 'L', 'n', '0', 'L'}, {',', 'L', 'a', e, ' '},
        {',', 'L', 'a', '0', 'L'}, {',', '1', 'n', '0', ' '}, {'.', '1', 'n', '0', '1'},
        {'?', '1', 'n', '0', '1'}, {'!', '1', 'n', '0', '1'}, {kListMarker, '1', 'n', '0', '1'},
        {0, '1', 'n', '0', '1'},   {',', 'C', 'm', '0', 'C'},
    };
    for (const Case &c : cases) {
        Load("");
        if (c.before != 0) {
            context->wordIndex = 1;
            InitFixedTextItem(*context, "x");
            context->lexical.wordEntry.code[27] = c.before;
            AddWordNode(*context, context->lexical.wordEntry);
        }
        context->wordIndex = static_cast<std::int16_t>(c.before != 0 ? 2 : 1);
        InitFixedTextItem(*context, "y");
        context->lexical.wordEntry.code[0] = c.cls;
        context->lexical.wordEntry.code[27] = c.cls;
        context->lexical.wordEntry.code[5] = c.feature;
        context->lexical.caseMark = c.mark;
        AddWordNode(*context, context->lexical.wordEntry);
        ClearCapitalMark(*context);
        EXPECT_EQ(Code(context->wordIndex, 29), c.want)
            << "before " << c.before << " mark " << c.mark << " class " << c.cls;
    }
}

TEST_F(Recognizers, ListMarkersOpenAChunk) {
    struct Case {
        std::string chunk;
        std::string texts;
        bool marker; // the first word is a list marker
    };
    const Case cases[] = {
        {RU("1 ) Дело"), "1)#|affair#", true},
        {RU("1 ) . дело"), "1).#|affair#", true},
        {RU("2 . дело"), "2.#|affair#", true},
        {RU("1 - дело"), "1 -#|affair#", true},
        {RU("F2 : дело"), "F2:#|affair#", true},
        {RU("* дело"), "*#|affair#", true},
        {RU("- Дело"), "-#|affair#", true},
        {RU("o дело"), "*#|affair#", true},
        {RU("/1 дело"), "/1#|affair#", true},
        {"\xFE " + RU("дело"), "\xFE#|affair#", true},
        // A letter with its period: the dictionary's entry, else the label.
        {RU("б . дело"), "b.#|affair#", false},
        {RU("в . дело"), RU("в") + ".#|affair#", true},
        // No label: a quotation, a longer word, or a later word.
        {RU("\" дело"), "\"#|affair#", false},
        {RU("дело 1 )"), "affair#|1#|)#", false},
        {RU("F0 : дело"), "F0#|:#|affair#", false},
    };
    for (const Case &c : cases) {
        Run(c.chunk);
        EXPECT_EQ(Texts(), c.texts) << c.chunk;
        EXPECT_EQ(Code(1, 0) == kListMarker && Code(1, 27) == kListMarker, c.marker) << c.chunk;
    }
    // The word after a label starts the sentence.
    Run(RU("1 ) Дело"));
    EXPECT_EQ(Code(2, 29), '1');
    // A quotation that opens the chunk stays open.
    Run(RU("\" дело"));
    EXPECT_EQ(context->lexical.quoteOpen, 1);
}

TEST_F(Recognizers, PunctuationNodes) {
    Run(RU("'' дело ''"));
    EXPECT_EQ(Texts(), "\"#|affair#|\"#");
    EXPECT_EQ(Code(1, 0), '"');
    EXPECT_EQ(Code(1, 27), '"');
    EXPECT_EQ(context->lexical.quoteOpen, 0) << "the second double quote closes the first";

    Run(RU("` дело"));
    EXPECT_EQ(Texts(), "\"#|affair#");
    EXPECT_EQ(Code(1, 27), '"');
    EXPECT_EQ(context->lexical.quoteOpen, 1);

    Run(RU("дело %"));
    const std::string code(context->words->Node(2)->codeString.data(), 30);
    EXPECT_EQ(code, "n21pd00\xAF"
                    "4" +
                        std::string(18, ' ') + "n  ");

    // A bracket after a quote does not flip the quotation again.
    Run(RU("дело \" ( дело"));
    EXPECT_EQ(context->lexical.quoteOpen, 1);
    EXPECT_EQ(Code(3, 27), '(');
}

TEST_F(Recognizers, QuoteMarksOfAToken) {
    struct Case {
        std::string before; // the tokens before the current one (fixed-text nodes)
        std::string token;
        std::string after; // the text from the blank after the token
        int quoteOpen;
        int want;
        std::string token2; // the token afterwards
        std::string after2; // the text after it afterwards
    };
    const Case cases[] = {
        {"", "'abc'", " x", 0, 3, "abc", " x"},
        {"'", "abc'", " x", 0, 3, "abc", " x"},
        {"\"", "abc", " \" x", 0, 1, "abc", " \" x"},
        {"'", "abc", " ' x", 0, 1, "abc", " ' x"},
        {"\xAE", "abc", " \xAF x", 0, 0, "abc", " \xAF x"},
        {"\xC3", "abc", " \xC4 x", 0, 1, "abc", " \xC4 x"},
        {"(", "abc", " ) x", 0, 2, "abc", " ) x"},
        {"[", "abc", " ) x", 0, 0, "abc", " ) x"},
        {"\"", "abc", " ''", 0, 4, "abc", " ''"},
        {"\"", "abc", " , '' x", 1, 4, "abc", " '' , x"},
        {"\"", "abc", " , '' x", 0, 0, "abc", " , '' x"},
        // The closing quote or bracket comes before the comma.
        {"x \"", "abc", " , \" x", 1, 1, "abc", " \" , x"},
        {"x (", "abc", " . ) x", 1, 1, "abc", " ) . x"},
        {"x \"", "abc", " , \" x", 0, 0, "abc", " , \" x"},
    };
    for (const Case &c : cases) {
        const std::string chunk = c.before + (c.before.empty() ? "" : " ") + c.token + c.after;
        Load(chunk);
        context->wordIndex = 0;
        std::size_t from = 0;
        while (from < c.before.size()) {
            std::size_t blank = c.before.find(' ', from);
            if (blank == std::string::npos)
                blank = c.before.size();
            ++context->wordIndex;
            InitFixedTextItem(*context, c.before.substr(from, blank - from).c_str());
            AddWordNode(*context, context->lexical.wordEntry);
            from = blank + 1;
        }
        ++context->wordIndex;
        std::strcpy(context->lexical.tokenText.data(), c.token.c_str());
        context->lexical.tokenLength = static_cast<std::int16_t>(c.token.size());
        context->lexical.textPos = static_cast<std::int16_t>(chunk.size() - c.after.size());
        context->lexical.quoteMark = 0;
        context->lexical.quoteOpen = static_cast<std::int16_t>(c.quoteOpen);
        MarkQuotedToken(*context);
        EXPECT_EQ(context->lexical.quoteMark, c.want) << chunk;
        EXPECT_EQ(std::string(context->lexical.tokenText.data()), c.token2) << chunk;
        EXPECT_EQ(context->lexical.tokenLength, static_cast<int>(c.token2.size())) << chunk;
        EXPECT_EQ(std::string(reinterpret_cast<const char *>(context->SentenceText()) +
                                  context->lexical.textPos,
                              c.after2.size()),
                  c.after2)
            << chunk;
    }
}

TEST_F(Recognizers, RomanNumeralsWithTheLetterKha) {
    Run(RU("он ( ХХ ) дело"));
    EXPECT_EQ(Texts(), "he#|(" + RU("ХХ") + ")#|affair#");
    EXPECT_EQ(Code(2, 0), 'h');
    EXPECT_EQ(Code(2, 27), 'h');

    Run(RU("ХХ . дело"));
    EXPECT_EQ(Texts(), RU("ХХ") + ".#|affair#");
    EXPECT_EQ(Code(1, 27), kListMarker);

    Run(RU("он ХХ . дело"));
    EXPECT_EQ(Texts(), "he#|" + RU("ХХ") + ".#|affair#");
    EXPECT_EQ(Code(2, 27), 'h');

    // Without a bracket or period, or with another letter, no numeral.
    Run(RU("он ХХ дело"));
    EXPECT_EQ(context->words->GetCount(), 3);
    EXPECT_NE(Code(2, 27), 'h');
    Run(RU("он ХА . дело"));
    EXPECT_EQ(context->words->GetCount(), 4);
}

class PrefixedWords : public Recognizers {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Recognizers::SetUp());
        const std::string file = folder.Directory() + "PREFIX.test";
        const tvdata::Status built = tvdata::BuildRePrefixFromText(
            "encoding oem866\nprefix без un\nprefix пере re\nprefix перед fore\n"
            "prefix анти anti\nprefix не non\n",
            file);
        ASSERT_TRUE(built) << built.message;
        saved = std::move(Tables().prefixes);
        ASSERT_EQ(LoadPrefixTable(Tables(), file.c_str()), 0);
    }
    void TearDown() override {
        Tables().prefixes = std::move(saved);
        Recognizers::TearDown();
    }
    // LookupPrefixedWord on the second word of a chunk "он WORD".
    int Prefixed(const std::string &word) {
        Load(RU("он ") + word);
        context->wordIndex = 1;
        InitFixedTextItem(*context, "he");
        AddWordNode(*context, context->lexical.wordEntry);
        context->wordIndex = 2;
        context->lexical.textPos = static_cast<std::int16_t>(3 + word.size());
        InitFixedTextItem(*context, word.c_str());
        AddWordNode(*context, context->lexical.wordEntry);
        char text[kTokenTextSize] = {};
        std::strcpy(text, word.c_str());
        context->lexical.tokenLength = static_cast<std::int16_t>(word.size());
        context->lexical.dictIndex = -1;
        return LookupPrefixedWord(*context, text, context->lexical.wordEntry);
    }

    std::unique_ptr<PrefixTable> saved;
};

TEST_F(PrefixedWords, AKnownRestTakesThePrefixRendering) {
    struct Case {
        std::string word;
        int found;
        std::string headword;
        std::string text;
    };
    const Case cases[] = {
        {RU("переход"), 1, RU("переход"), "remove#"},
        {RU("антидело"), 1, RU("антидело"), "antiaffair#"},
        // The longer of two prefixes that begin alike is taken, and only it.
        {RU("передход"), 1, RU("передход"), "foremove#"},
        {RU("передело"), 0, "", ""},
        // A verb rest, an empty translation, an unknown rest.
        {RU("перевести"), 0, "", ""},
        {RU("безмир"), 0, "", ""},
        {RU("перестол"), 0, "", ""},
        // The prefix alone, a two-letter word, no prefix at all.
        {RU("пере"), 0, "", ""},
        {RU("не"), 0, "", ""},
        {RU("дело"), 0, "", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Prefixed(c.word), c.found) << c.word;
        if (c.found == 1) {
            EXPECT_EQ(std::string(context->words->Node(2)->englishForm.data()), c.headword);
            EXPECT_EQ(Translation(2), c.text) << c.word;
            EXPECT_EQ(std::string(context->lexical.wordEntry.word), c.headword);
        }
    }
}

TEST_F(PrefixedWords, TheLexicalStageFindsPrefixedWords) {
    Run(RU("он переход"));
    EXPECT_EQ(Texts(), "he#|remove#");
}

TEST_F(PrefixedWords, ExactSearchAndRendering) {
    struct Case {
        std::string text;
        int found;
        std::string rendering;
    };
    const Case cases[] = {
        {RU("пере"), 1, "re"}, {RU("перед"), 1, "fore"},
        {RU("без"), 1, "un"},  {RU("не"), 1, "non"},
        {RU("пер"), 0, ""},    {RU("переда"), 0, ""},
        {"", 0, ""},           {std::string(7, '\xFF'), 1, ""},
    };
    for (const Case &c : cases) {
        std::int16_t index = -5;
        EXPECT_EQ(FindPrefix(*context, c.text.c_str(), &index), c.found) << c.text;
        if (c.found == 1 && !c.rendering.empty()) {
            ASSERT_GE(index, 0);
            ASSERT_LT(index, kPrefixRecords);
            EXPECT_EQ(std::string((*Tables().prefixes)[index].first), c.text);
        }
        char text[41] = {};
        std::strcpy(text, c.text.c_str());
        EXPECT_EQ(ReplaceByPrefixRendering(*context, text), c.found) << c.text;
        EXPECT_EQ(std::string(text), c.found == 1 ? c.rendering : c.text);
    }
}

// The table is outside input: records out of order find less, but the search
// reads no record outside the table and ends.
TEST_F(PrefixedWords, RecordsOutOfOrderKeepTheSearchInsideTheTable) {
    PrefixTable &table = *Tables().prefixes;
    const std::string words[] = {RU("переход"), RU("антидело"), RU("передход"),
                                 RU("безмир"),  RU("ааааа"),    "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"};
    for (int order = 0; order < 3; ++order) {
        if (order == 1)
            std::reverse(table.begin(), table.end());
        if (order == 2)
            std::rotate(table.begin(), table.begin() + 20, table.end());
        for (const std::string &word : words) {
            const int found = Prefixed(word);
            EXPECT_TRUE(found == 0 || found == 1) << word;
            std::int16_t index = -1;
            if (FindPrefix(*context, word.c_str(), &index) == 1) {
                EXPECT_GE(index, 0);
                EXPECT_LT(index, kPrefixRecords);
            }
        }
    }
}

} // namespace
} // namespace rexlat::testing
