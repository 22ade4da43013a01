// The chunk's output from items written straight into the engine's item records, with the
// sample's inflection table: alternatives folded and bracketed, the option marks, literal
// gluing, the blanks around punctuation and chunks, and the markers that never reach the
// output.
#include "context_fixture.h"

#include "frame/output.h"
#include "frame/sentence_item.h"

#include "feframework/output_rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace output_test {

// Write gives a part with this paradigm form code 0 instead of the Spec's form. The cases use it
// for text expected as written, such as punctuation.
constexpr std::int16_t kFixed = 32000;

// One item to write. In text, '&' separates the parts of an alternative and '#' ends the
// alternative; paradigms has one entry per part, running on across alternatives, so
// "le&chat&noir#le&chien&noir#" needs six.
struct Spec {
    char classLetter;
    std::string text;
    std::vector<std::int16_t> paradigms;
    char wordMark = ' ';
    // Shared by all parts whose paradigm is not kFixed.
    std::int16_t form = 1;
};

class OutputTest : public EfContextTest {
protected:
    void SetUp() override {
        EfContextTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // lines below would still use context.
        if (HasFatalFailure())
            return;
        context->positionMap->Reset();
        context->positionMap->ResetSentence();
        context->chunk.firstChunk = 1;
        context->chunk.endOfInput = 1;
    }
    // Fills the records from the specs, forms the variants and then assembles the output from
    // them, in that order. It sets the option word and firstChunk on each call, so neither carries
    // over from an earlier case; the other chunk fields stay as the test left them.
    std::string Write(const std::vector<Spec> &items, std::int32_t options = 0,
                      std::int16_t first = 1) {
        context->host.optionWord = options;
        context->chunk.firstChunk = first;
        std::int16_t k = 0;
        for (const Spec &spec : items) {
            // The increment comes first, so items start at slot 1 and k ends as the item count.
            SentenceItem &item = (*context->sentenceItems)[static_cast<std::size_t>(++k)];
            // A test calls Write repeatedly on one context, so the record is cleared of the
            // previous case's text, paradigms and codes.
            item = SentenceItem{};
            std::memset(item.code, ' ', sizeof item.code - 1);
            item.code[0] = spec.classLetter;
            item.code[1] = '0';
            item.code[27] = spec.wordMark;
            std::strncpy(item.text, spec.text.c_str(), sizeof item.text - 1);
            for (std::size_t j = 0; j < spec.paradigms.size(); ++j) {
                item.paradigms[j] = spec.paradigms[j];
                item.formCodes[j] = spec.paradigms[j] == kFixed ? 0 : spec.form;
            }
        }
        context->itemCount = k;
        FormOutputVariants(*context);
        std::int32_t length = -1;
        AssembleOutput(*context, length);
        if (context->outputText == nullptr || length < 0)
            return "<none>";
        return std::string(reinterpret_cast<const char *>(context->outputText.get()),
                           static_cast<std::size_t>(length));
    }
};

TEST_F(OutputTest, AlternativesShareTheirWordsAndAreBracketed) {
    struct Case {
        const char *what;
        Spec item;
        std::int32_t options;
        const char *want;
    };
    // In the first case "le" and "noir" are common to both alternatives, so they appear once and
    // only the differing middle word goes into brackets.
    const Case cases[] = {
        {"shared first and last words",
         {'n', "le&chat&noir#le&chien&noir#", {1, 1, 1, 1, 1, 1}},
         0,
         "Le chat(chien) noir"},
        {"nothing in common", {'n', "first#second#", {kFixed, kFixed}}, 0, "First(second)"},
        {"option 4", {'n', "first#second#", {kFixed, kFixed}}, 4, "First{*second*}"},
        {"three alternatives",
         {'n', "un#deux#trois#", {kFixed, kFixed, kFixed}},
         0,
         "Un(deux,trois)"},
        {"a repeat is dropped", {'n', "chat#chat#", {1, 1}}, 0, "Chat"},
        // Under option 16 every alternative of the item that opens the sentence takes the
        // capital.
        {"option 16 keeps the repeat", {'n', "chat#chat#", {1, 1}}, 16, "Chat(Chat)"},
        {"a word form of the table", {'n', "chat#", {1}}, 0, "Chat"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Write({c.item}, c.options), c.want) << c.what;
    }
}

// The stem stays and the form picks the ending: "chev" with paradigm 3 gives "Cheval" for form 1
// and "Chevaux" for form 2.
TEST_F(OutputTest, WordFormsComeFromTheFrenchTable) {
    EXPECT_EQ(Write({{'n', "chev#", {3}}}), "Cheval");
    EXPECT_EQ(Write({{'n', "chev#", {3}, ' ', 2}}), "Chevaux");
    EXPECT_EQ(Write({{'a', "petit#", {61}, ' ', 3}}), "Petite");
}

TEST_F(OutputTest, LiteralsGlueAndPunctuationTakesItsBlanks) {
    struct Case {
        const char *what;
        std::vector<Spec> items;
        const char *want;
    };
    const Case cases[] = {
        {"a literal before a comma", {{'n', "mais&, dit-il#", {kFixed, kFixed}}}, "Mais, dit-il"},
        {"a literal before a word", {{'n', "mais&alors#", {kFixed, kFixed}}}, "Mais alors"},
        {"'!' takes the blank", {{'n', "chat#", {1}}, {'!', "!#", {kFixed}}}, "Chat!"},
        {"'?' keeps it", {{'n', "chat#", {1}}, {'?', "?#", {kFixed}}}, "Chat ?"},
        {"a sentence end capitalises the next word",
         {{'n', "chat#", {1}}, {'.', ".#", {kFixed}}, {'n', "chien#", {1}}},
         "Chat. Chien"},
        {"a comma before a full stop goes",
         {{'n', "chat#", {1}}, {',', ",#", {kFixed}}, {'.', ".#", {kFixed}}},
         "Chat."},
        {"double quotes close on the quotation",
         {{'"', "\"#", {kFixed}}, {'n', "chat#", {1}}, {'"', "\"#", {kFixed}}},
         "\"Chat\""},
        {"a marker before a word never shows", {{'n', "|chat#", {1}}}, "Chat"},
        {"a literal item keeps its marker character", {{'0', "|x#", {kFixed}, '0'}}, "|x"},
        {"an item marked '\\' loses its leading 0", {{'n', "0x#", {kFixed}, '\\'}}, "X"},
        {"0xC8 before an h is dropped", {{'n', "le&\xC8homard#", {kFixed, kFixed}}}, "Le homard"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Write(c.items), c.want) << c.what;
    }
}

TEST_F(OutputTest, ALaterChunkBeginsWithABlankAndTheLastEndsWithTheTrailingBlanks) {
    context->chunk.endOfInput = 1;
    // Write leaves this field alone, so it can be set before the call.
    context->chunk.trailingBlanks = 2;
    // The last argument, 0, clears firstChunk and brings the leading blank; the two trailing
    // blanks make seven characters in all. The word still takes its capital.
    EXPECT_EQ(Write({{'n', "chat#", {1}}}, 0, 0), " Chat  ");
}

} // namespace output_test
} // namespace
} // namespace efxlat::testing
