/*
 * Runs the stage that follows word analysis over short chunks and checks the word list, index
 * fields and translations it leaves in the context. A test hands its chunk to Run, which loads it,
 * analyzes the words and then calls AnalyzeAndTransfer. During these calls a scripted host records
 * the callbacks and may supply an entry for a word the dictionary lacks. The callback is static,
 * so it finds the host through a shared pointer that SetUp fills and TearDown clears. The second
 * fixture bypasses these stages: it builds a sentence word by word and calls AddSubjectAfterThat
 * directly.
 */
#include "lexical_fixture.h"
#include "re_stages.h"
#include "re_syntax_steps.h"

#include "platform/oem_literal.h"
#include "rupair/readings.h"
#include "rupair/word_list.h"
#include "rupair/word_records.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace rexlat::testing {
namespace {

// Offsets of the host's entry record.
constexpr int kRecordCode = 44;
constexpr int kRecordPairs = 74;
// The text at this offset is counted, not terminated: one length byte, then the characters.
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
        // There is no null check here, so a callback may only arrive between SetUp and TearDown,
        // while current points at a live host.
        UnknownWordHost *host = current;
        host->codes.push_back(code);
        // Other codes, such as CB_UNKNOWN_DONE, are recorded above and answered with 0.
        if (code != CB_LOOKUP_UNKNOWN)
            return 0;
        // For this code data is the address of a counted string: word[0] is the length and the
        // characters start at word + 1.
        const auto *word = reinterpret_cast<const unsigned char *>(data);
        host->asked.emplace_back(reinterpret_cast<const char *>(word + 1), word[0]);
        if (!host->answers)
            return 0;
        // Despite its name, length carries the address of the entry record that the host fills in
        // for this code.
        auto *record = reinterpret_cast<unsigned char *>(length);
        std::memcpy(record + kRecordCode, "n0                         n  ", 30);
        // The number is stored low byte first: 0x00 followed by 0x7D reads as 0x7D00.
        record[kRecordPairs] = 0x00;
        record[kRecordPairs + 1] = 0x7D; // 32000
        const char text[] = "hosted#";
        // sizeof counts the terminating null, so subtracting 1 gives 7 for "hosted#", and the null
        // is not copied.
        record[kRecordText] = sizeof text - 1;
        std::memcpy(record + kRecordText + 1, text, sizeof text - 1);
        return 1;
    }
};

class SyntaxDriver : public LexicalFixture {
protected:
    void SetUp() override {
        // The dictionary knows a single word, so any other word in a chunk is unknown. If opening
        // fails, the macro leaves SetUp before the context is touched.
        ASSERT_NO_FATAL_FAILURE(OpenSet(DictionaryHead("General", false) +
                                        "entry он\n  code m0\n  group\n    tr 32000 0 he\nend\n"));
        context->items = std::make_unique<rupair::SentenceItemArray>();
        UnknownWordHost::current = &host;
    }
    // Loads the chunk, installs the host and runs both stages. The codes are cleared between the
    // stages, so a test sees only those sent by AnalyzeAndTransfer. host.asked is not cleared
    // here; a test that runs several chunks must do that itself. The returned list still belongs
    // to the context.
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
        // The host is a member of this fixture and dies with it, so the static pointer must not
        // outlive the test.
        UnknownWordHost::current = nullptr;
        LexicalFixture::TearDown();
    }

    UnknownWordHost host;
    TranslateRequest request{};
};

TEST_F(SyntaxDriver, AnEmptyListStaysEmpty) {
    // The 'x' is planted so that the '.' expected below can only come from the run itself.
    context->items->data()[0].code[0] = 'x';
    EXPECT_EQ(Run("").GetCount(), 0);
    EXPECT_EQ(context->wordIndex, 0);
    EXPECT_EQ(context->syntax.itemRangeFirst, 1);
    // First and end are both 1: the end lies one past the last item, so equal values mean an empty
    // range.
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
    // Without a mark one word is added: "он" gives 2 words and "он он" gives 3. A chunk that ends
    // in a full stop, question mark or comma keeps its own last token, so "он ," stays at 2.
    const Case cases[] = {
        {he, 2}, {he + " .", 2}, {he + " ?", 2}, {he + " ,", 2}, {he + " " + he, 3}};
    for (const Case &c : cases) {
        ASSERT_EQ(Run(c.chunk).GetCount(), c.count) << c.chunk;
        EXPECT_EQ(context->wordIndex, c.count);
        EXPECT_EQ(context->syntax.itemRangeEnd, c.count + 1);
        const rupair::WordNode *last = context->words->Node(c.count);
        // Tells the added word from a mark the chunk brought along; only the added one has the
        // translation "@#" and a code of '.' followed by 29 blanks.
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
    // With a silent host, option value 8 decides between the source word and its transliteration.
    // When the host answers, its text wins with or without that option.
    const Case cases[] = {
        {false, 0, std::string(platform::oem866("щука").view()) + "#"},
        {false, 8, "shchuka#"},
        {true, 8, "hosted#"},
        {true, 0, "hosted#"},
    };
    for (const Case &c : cases) {
        host.answers = c.answers;
        // Run empties only the codes, so without this the words asked in earlier rows would pile
        // up and the comparison below would fail.
        host.asked.clear();
        Run(std::string(platform::oem866("Щука .").view()), c.options);
        ASSERT_EQ(context->words->GetCount(), 2);
        EXPECT_EQ(Translation(1), c.translation) << c.answers << " " << c.options;
        EXPECT_EQ(host.codes, (std::vector<int>{CB_LOOKUP_UNKNOWN, CB_UNKNOWN_DONE}));
        // The chunk has a capital first letter, but the host is asked for the word in small
        // letters.
        EXPECT_EQ(host.asked,
                  (std::vector<std::string>{std::string(platform::oem866("щука").view())}));
        // Checked only for the silent host, because an answering host supplies a code string of
        // its own in the record.
        if (!c.answers) {
            EXPECT_EQ(context->words->Node(1)->codeString[29], '1')
                << "the mark of the capital it was written with stays";
        }
    }
}

TEST_F(SyntaxDriver, ShortOrMarkedUnknownWordsAreNotOffered) {
    // One chunk starts with a hyphen and the other is a single letter. Neither the question nor
    // the closing code may reach the host, even with option value 8 set.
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
    // Four tokens go in and two words come out: the quotes merge into the word between them, and
    // the full stop remains.
    ASSERT_EQ(Run("\" " + he + " \" .").GetCount(), 2);
    EXPECT_EQ(Translation(1), "\"he#");
    const rupair::WordNode *word = context->words->Node(1);
    // The token text keeps both quotes, while the translation above carries only the opening one.
    EXPECT_EQ(std::string(word->tokenText.data()), "\"" + he + "\"");
    EXPECT_EQ(word->codeString[28], '"');
    EXPECT_EQ(context->lexical.quoteOpen, 0);
}

// «Он сказал, что придёт.»: the pronoun of the subject before a verb of saying goes in behind
// «что» when the verb right behind «что» agrees with that subject; another gender, a verb of
// knowing, a noun behind «что», a subject of the first person and two nominatives keep the
// words.
class SubjectAfterThat : public LexicalFixture {
protected:
    void SetUp() override {
        // These entries supply the English of the inserted pronoun. The sentence's own words are
        // added by hand, and the subject is translated "x", so a "he" in the result must be the
        // inserted word.
        ASSERT_NO_FATAL_FAILURE(
            OpenSet(DictionaryHead("General", false) +
                    "entry он\n  code m13m\n  group\n    tr 32000 0 he\nend\n"
                    "entry она\n  code m13f\n  group\n    tr 32000 0 she\nend\n"
                    "entry они\n  code m13p\n  group\n    tr 32000 0 they\nend\n"));
        Load("");
    }
    // A word of the given code (class first, and at position 27), token and English.
    void AddWord(const std::string &code, const char *token, const char *english) {
        // Code must fit the 30-position code string, since it is copied without a length check.
        // The rest stays blank.
        auto node = std::make_unique<rupair::WordNode>();
        node->codeString.fill(' ');
        std::memcpy(node->codeString.data(), code.data(), code.size());
        node->codeString[27] = code[0];
        node->tokenClass = 'W';
        std::snprintf(node->tokenText.data(), node->tokenText.size(), "%s", token);
        rupair::AddReadingWithVariant(*node, 32000, 0, english, 1);
        // Inserting at count + 1 appends. release() hands the node over to the list, which owns it
        // from then on.
        context->words->InsertItem(static_cast<std::int16_t>(context->words->GetCount() + 1),
                                   node.release());
    }
    // Joins the first variant of each word's first reading with '|', so each word in the list, an
    // inserted one included, needs at least one reading with a variant.
    std::string Words() {
        std::string words;
        for (int w = 1; w <= context->words->GetCount(); ++w)
            words += (w > 1 ? "|" : "") +
                     std::string(context->words->Node(w)->Reading(0)->Variant(0)->text.data());
        return words;
    }
};

TEST_F(SubjectAfterThat, ThePronounOfTheSubjectGoesInBehindThat) {
    struct Case {
        const char *name;
        std::string subject; // code
        std::string verb;    // the main verb's token
        std::string after;   // the code of the word behind «что»
        const char *want;
    };
    const std::string person = platform::oem866("ч").data();
    const std::string said = platform::oem866("сказал").data();
    const std::string knows = platform::oem866("знает").data();
    const std::string that = std::string(platform::oem866("ч").data()) + "0";
    // Each row that expects no pronoun differs from the first row in one field only, which pins
    // down the condition it breaks. For example, "v3pf" in place of "v3fe" is a feminine past that
    // does not fit the masculine subject "m13m".
    const Case cases[] = {
        {"a masculine pronoun and the future", "m13m", said, "v3fe", "x|said|,|that|he|come|."},
        {"a feminine pronoun and the past", "m13f", said, "v3pf", "x|said|,|that|she|come|."},
        {"a plural pronoun", "m13p", said, "v3fp", "x|said|,|that|they|come|."},
        {"a noun of a person", "n10m0" + person, said, "v3re", "x|said|,|that|he|come|."},
        {"another gender", "m13m", said, "v3pf", "x|said|,|that|come|."},
        {"a verb of knowing", "m13m", knows, "v3fe", "x|said|,|that|come|."},
        {"a noun behind that", "m13m", said, "n10m", "x|said|,|that|come|."},
        {"the first person", "m11e", said, "v3fe", "x|said|,|that|come|."},
        {"a noun of a thing", "n10m000", said, "v3fe", "x|said|,|that|come|."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Load("");
        AddWord(c.subject, "x", "x");
        // The main verb has the same code in each row, so saying and knowing can be told apart
        // only by the token.
        AddWord("v3pm", c.verb.c_str(), "said");
        AddWord(",", ",", ",");
        AddWord(that, platform::oem866("что").data(), "that");
        AddWord(c.after, "y", "come");
        AddWord(".", ".", ".");
        AddSubjectAfterThat(*context);
        EXPECT_EQ(Words(), c.want);
    }
}

} // namespace
} // namespace rexlat::testing
