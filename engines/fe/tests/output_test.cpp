// Output formation and assembly on items written straight into the sentence-item area, with
// the sample data's English paradigms (51 the nouns' "& s", 71 the adjectives'): alternatives,
// folding, marks, punctuation, quotes, capitals and the blanks around a chunk.
#include "lexical_fixture.h"

#include "output_assembly.h"
#include "output_formation.h"
#include "terms.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

constexpr std::int16_t kFixed = 32000;

struct ItemSpec {
    char classLetter;
    std::string text;
    std::vector<std::int16_t> paradigms;
    std::vector<std::int16_t> forms = {};
    char capital = ' ';
    char quote = ' ';
};

class Output : public LexicalTest {
protected:
    void SetUp() override {
        LexicalTest::SetUp();
        context->positionMap->Reset();
        context->positionMap->ResetSentence();
        context->chunk.firstChunk = 1;
        context->chunk.leadingBlanks = 0;
        context->chunk.trailingBlanks = 0;
        context->chunk.endOfInput = 1;
        context->host.optionWord = 0;
    }

    void Put(const std::vector<ItemSpec> &items) {
        std::int16_t k = 0;
        for (const ItemSpec &spec : items) {
            ++k;
            SentenceItem item{};
            std::memset(item.code, ' ', kCodeLength);
            item.code[0] = spec.classLetter;
            item.code[1] = '0';
            item.code[2] = '0';
            item.code[28] = spec.quote;
            item.code[29] = spec.capital;
            std::strncpy(item.text, spec.text.c_str(), kTranslationLength);
            for (std::size_t j = 0; j < spec.paradigms.size(); ++j)
                item.paradigms[j] = spec.paradigms[j];
            for (std::size_t j = 0; j < spec.forms.size(); ++j)
                item.forms[j] = spec.forms[j];
            for (std::size_t j = spec.forms.size(); j < spec.paradigms.size(); ++j)
                item.forms[j] = spec.paradigms[j] == kFixed ? 0 : 1;
            std::memcpy(context->itemArea[k].bytes, &item, sizeof item);
        }
        context->itemCount = k;
    }

    std::string Assemble(const std::vector<ItemSpec> &items) {
        Put(items);
        FormOutputVariants(*context);
        std::int32_t length = -1;
        AssembleOutput(*context, length);
        return std::string(reinterpret_cast<const char *>(context->outputText.get()),
                           static_cast<std::size_t>(length));
    }

    // The item's text after output formation.
    std::string Formed(const ItemSpec &spec) {
        Put({spec});
        FormOutputVariants(*context);
        SentenceItem item;
        std::memcpy(&item, context->itemArea[1].bytes, sizeof item);
        return item.text;
    }
};

const ItemSpec kThe{'t', "the#", {kFixed}};

TEST_F(Output, AlternativesAreWrittenInTheirMarks) {
    struct Case {
        std::int32_t options;
        std::vector<ItemSpec> items;
        std::string want;
    };
    const ItemSpec redCar{'n', "a&red&car#a&blue&car#", {kFixed, 71, 51, kFixed, 71, 51}};
    const std::vector<Case> cases = {
        // Three words that differ in the middle fold: the shared first word once, the shared
        // last word after the closing mark.
        {0, {kThe, redCar}, "The a red(blue) car"},
        {4, {kThe, redCar}, "The a red{*blue*} car"},
        // The folded text keeps the last word's paradigm and form.
        {0,
         {kThe, {'n', "red&car#blue&car#green&car#", {71, 51, 71, 51, 71, 51}, {1, 2, 1, 2, 1, 2}}},
         "The red(blue, green) cars"},
        // One-word alternatives are not folded.
        {0, {kThe, {'n', "cat#dog#", {51, 51}}}, "The cat(dog)"},
        {4, {kThe, {'n', "cat#dog#", {51, 51}}}, "The cat{*dog*}"},
        {0, {kThe, {'n', "cat#dog#cow#", {51, 51, 51}}}, "The cat(dog,cow)"},
        // A repeated alternative goes; option 16 keeps it.
        {0, {kThe, {'n', "cat#cat#", {51, 51}}}, "The cat"},
        // Two words joined by '&' have one blank between them.
        {0, {kThe, {'n', "black&cat#", {71, 51}, {1, 2}}}, "The black cats"},
    };
    for (const Case &c : cases) {
        context->host.optionWord = c.options;
        context->chunk.firstChunk = 1;
        EXPECT_EQ(Assemble(c.items), c.want) << c.want;
    }
}

TEST_F(Output, FormationGluesLiteralsAndKeepsRepeatsUnderOption16) {
    struct Case {
        std::int32_t options;
        ItemSpec item;
        std::string want;
    };
    const Case cases[] = {
        {0, {'n', "the&cat#", {kFixed, 51}}, "the cat#"},
        // No blank before a part that begins with a comma.
        {0, {'n', "yes&, sir#", {kFixed, kFixed}}, "yes, sir#"},
        {0, {'n', "cat#cat#", {51, 51}}, "cat#"},
        {16, {'n', "cat#cat#", {51, 51}}, "cat#cat#"},
        // The words all alternatives begin with are written once.
        {0, {'n', "in the house#in the garden#", {kFixed, kFixed}}, "in the house#garden#"},
        {16, {'n', "in the house#in the garden#", {kFixed, kFixed}}, "in the house#in the garden#"},
    };
    for (const Case &c : cases) {
        context->host.optionWord = c.options;
        EXPECT_EQ(Formed(c.item), c.want) << c.item.text << " " << c.options;
    }
}

TEST_F(Output, PunctuationQuotesAndCapitals) {
    struct Case {
        std::vector<ItemSpec> items;
        std::string want;
    };
    const std::vector<Case> cases = {
        {{{'d', "yes#", {kFixed}}, {',', ",#", {kFixed}}, {'d', "thanks#", {kFixed}}},
         "Yes, thanks"},
        {{kThe, {'(', "(#", {kFixed}}, {'n', "cat#", {51}}, {')', ")#", {kFixed}}}, "The (cat)"},
        // A comma followed by a full stop leaves the full stop.
        {{kThe, {'n', "cat#", {51}}, {',', ",#", {kFixed}}, {'.', ".#", {kFixed}}}, "The cat."},
        // A "!" item keeps its mark, which is also a marker character.
        {{{'n', "paris#", {kFixed}, {}, 'L'}, {'!', "!#", {kFixed}}}, "Paris!"},
        {{{'n', "paris#", {kFixed}, {}, 'L'}, {'?', "?#", {kFixed}}}, "Paris?"},
        // A currency sign is an item of its own, a marker character with no word behind it.
        {{{'h', "12#", {kFixed}}, {'n', "$#", {kFixed}}}, "12 $"},
        {{{'n', "$#", {kFixed}}, {'h', "12#", {kFixed}}}, "$ 12"},
        // Quoted items without a quote of their own get their quote code's pair.
        {{kThe, {'n', "cat#", {51}, {}, ' ', '"'}}, "The \"cat\""},
        {{kThe, {'n', "cat#", {51}, {}, ' ', '('}}, "The (cat)"},
        {{kThe, {'n', "cat#", {51}, {}, 'C'}}, "The CAT"},
        {{kThe, {'n', "paris#", {kFixed}, {}, 'L'}}, "The Paris"},
        // Capitals come from the engine's own case map: the o-e ligature and the accented
        // French letters have capitals, a letter the map does not pair (0x94) keeps its byte.
        {{kThe, {'n', "\xB3uvre \x82t\x94#", {kFixed}, {}, 'C'}}, "The \xB4UVRE \x90T\x94"},
        // A sentence end makes the next word begin with a capital.
        {{{'n', "cat#", {51}}, {'.', ".#", {kFixed}}, {'n', "dog#", {51}}}, "Cat. Dog"},
        // Marker characters before a word go ('-' is one); a slash or dash loses a blank on
        // one side only.
        {{kThe,
          {'n',
           "\xA1"
           "cat#",
           {51}}},
         "The cat"},
        // An inflected part whose stem is a marker alone loses the marker too: its ending is
        // the word, which takes the sentence's capital, alone or first of its alternatives.
        {{{'s', "\x7F#", {95}, {3}}, {'n', "cat#", {51}}}, "Her cat"},
        {{{'s', "\x7F#h#", {95, 94}, {3, 3}}, {'n', "cat#", {51}}}, "Her(his) cat"},
        {{{'s', "h#\x7F#", {94, 95}, {3, 3}}, {'n', "cat#", {51}}}, "His(her) cat"},
        {{kThe, {'n', "well#", {kFixed}}, {'n', "/known#", {kFixed}}}, "The well/known"},
        {{kThe, {'n', "well&-&known#", {kFixed, kFixed, kFixed}}}, "The well - known"},
    };
    for (const Case &c : cases) {
        context->chunk.firstChunk = 1;
        EXPECT_EQ(Assemble(c.items), c.want) << c.want;
    }
}

TEST_F(Output, BlanksAroundChunks) {
    struct Case {
        std::int16_t first;
        std::int16_t leading;
        std::int16_t last;
        std::int16_t trailing;
        std::vector<ItemSpec> items;
        std::string want;
    };
    const std::vector<Case> cases = {
        {1, 2, 1, 3, {kThe, {'n', "cat#", {51}}}, "  The cat   "},
        // A later chunk begins with one blank; a chunk before the last has no trailing ones.
        {0, 5, 0, 3, {kThe, {'n', "cat#", {51}}}, " The cat"},
        // Blanks only come back as many as they were.
        {1, 4, 1, 0, {}, "    "},
        {1, 0, 1, 6, {}, "      "},
    };
    for (const Case &c : cases) {
        context->chunk.firstChunk = c.first;
        context->chunk.leadingBlanks = c.leading;
        context->chunk.endOfInput = c.last;
        context->chunk.trailingBlanks = c.trailing;
        EXPECT_EQ(Assemble(c.items), c.want) << c.want;
    }
}

TEST_F(Output, TheBufferGrowsPastSixteenBits) {
    context->chunk.trailingBlanks = 32767;
    std::vector<ItemSpec> items;
    for (int i = 0; i < 240; ++i)
        items.push_back({'n', std::string(80, 'x') + "#", {kFixed}});
    const std::string output = Assemble(items);
    ASSERT_EQ(output.size(), 240u * 81u - 1u + 32767u);
    EXPECT_EQ(output.substr(0, 3), "Xxx");
    EXPECT_EQ(output.substr(240u * 81u - 2u, 3), "x  ");
    EXPECT_GE(context->output.outputCapacity, static_cast<std::int32_t>(output.size()));
}

TEST_F(Output, EachItemThatWritesGetsItsAlignmentEntry) {
    feframework::PositionMap &map = *context->positionMap;
    for (int i = 0; i < 20; ++i)
        map.SetCharSpan(i, 100 + i, 100 + i);
    const std::int32_t spanA = map.AddSourceSpan(0, 2);
    const std::int32_t spanB = map.AddSourceSpan(4, 6);
    const std::int32_t spanC = map.AddSourceSpan(7, 7);
    std::vector<ItemSpec> items = {
        {'n', "cat#", {51}}, {'n', "#", {kFixed}}, {',', ",#", {kFixed}}};
    Put(items);
    const std::int32_t spans[] = {spanA, spanB, spanC};
    for (int k = 1; k <= 3; ++k) {
        SentenceItem item;
        std::memcpy(&item, context->itemArea[k].bytes, sizeof item);
        item.paradigms[9] = static_cast<std::int16_t>(spans[k - 1]);
        std::memcpy(context->itemArea[k].bytes, &item, sizeof item);
    }
    std::int32_t length = 0;
    AssembleOutput(*context, length);
    ASSERT_EQ(std::string(reinterpret_cast<const char *>(context->outputText.get()), length),
              "Cat,");
    // The empty item writes nothing and has no entry; the comma's range begins where it was
    // written, after the blank before it went.
    ASSERT_EQ(map.GetPairCount(), 2);
    EXPECT_EQ(map.GetPair(0).targetStart, 0);
    EXPECT_EQ(map.GetPair(0).targetLength, 3);
    EXPECT_EQ(map.GetPair(1).targetStart, 3);
    EXPECT_EQ(map.GetPair(1).targetLength, 1);
    EXPECT_EQ(map.AlignmentTag(1), 3);
}

TEST(OutputMarks, ClosingQuoteChar) {
    struct Case {
        unsigned char c;
        unsigned char want;
    };
    const Case cases[] = {{'(', ')'}, {'<', '>'}, {0xB4, 0xC4}, {'a', '0'}, {'"', '"'},
                          {'[', ']'}, {'{', '}'}, {0xDB, 0xFB}, {')', '0'}};
    for (const Case &c : cases)
        EXPECT_EQ(ClosingQuoteChar(c.c), c.want) << int{c.c};
}

} // namespace
} // namespace fexlat::testing
