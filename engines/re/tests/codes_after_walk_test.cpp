// The code clean-up the syntax driver runs after the sentence walk: the
// English "be" variant in front of a be-verb reading, the verb's person marks
// 7 and 8, and the number words' class mark.
#include "chunk_words.h"
#include "re_syntax_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rexlat::testing {
namespace {

using CodesAfterWalk = ChunkWords;

// The class character of the Russian verb "быть" (its forms "есть", "был", ...).
constexpr char kBeVerbClass = static_cast<char>(0xA3);
// The English verb "be" in the verb range: FLEX bound 17 (900 here) + 70.
constexpr std::int16_t kBe = 970;

TEST_F(CodesAfterWalk, EachWordIsCleanedByItsClassAndCode) {
    struct Case {
        const char *name;
        std::string code; // from position 0; the class character goes to 27
        char wordClass;
        char tokenClass;
        std::vector<Reading> readings;
        std::string codeAfter;           // positions 0-4 after the clean-up
        std::vector<std::string> shapes; // each reading after the clean-up
    };
    const Case cases[] = {
        {"a be-verb reading loses its leading be",
         "v0001",
         kBeVerbClass,
         'W',
         {{{kBe, "be"}, {kVerbParadigm, "exist"}}},
         "v0001",
         {"exist/950/1"}},
        {"every reading of a be-verb is cleaned, one with a single variant keeps it",
         "v0001",
         kBeVerbClass,
         'W',
         {{{kBe, "be"}, {kFixedText, "there", 0}},
          {{kBe, "be"}},
          {{kVerbParadigm, "have"}, {kBe, "be"}},
          {{kBe, "be"}, {kBe, "been"}}},
         "v0001",
         {"there/32000/0", "be/970/1", "have/950/1+be/970/1", "been/970/1"}},
        {"another verb paradigm in front of a be-verb stays",
         "v0001",
         kBeVerbClass,
         'W',
         {{{kBe + 1, "go"}, {kVerbParadigm, "exist"}}},
         "v0001",
         {"go/971/1+exist/950/1"}},
        {"the leading be of another class stays",
         "v0001",
         'v',
         'W',
         {{{kBe, "be"}, {kVerbParadigm, "exist"}}},
         "v0001",
         {"be/970/1+exist/950/1"}},
        {"a verb's person mark 7 becomes e",
         "v0007",
         'v',
         'W',
         {{{kVerbParadigm, "read"}}},
         "v000e",
         {"read/950/1"}},
        {"a verb's person mark 8 becomes e",
         "v0008",
         'v',
         'W',
         {{{kVerbParadigm, "read"}}},
         "v000e",
         {"read/950/1"}},
        {"other person marks of a verb stay",
         "v0006",
         'v',
         'W',
         {{{kVerbParadigm, "read"}}},
         "v0006",
         {"read/950/1"}},
        {"the mark 7 of a noun stays",
         "n0007",
         'n',
         'W',
         {{{kNounParadigm, "house"}}},
         "n0007",
         {"house/750/1"}},
        {"a number token's N becomes 0",
         "N0000",
         'N',
         'N',
         {{{kFixedText, "12", 0}}},
         "00000",
         {"12/32000/0"}},
        {"the N of a word token stays",
         "N0000",
         'N',
         'W',
         {{{kFixedText, "twelve", 0}}},
         "N0000",
         {"twelve/32000/0"}},
        {"a number token of another code stays",
         "n0000",
         'n',
         'N',
         {{{kFixedText, "12", 0}}},
         "n0000",
         {"12/32000/0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        context.words = std::make_unique<rupair::WordList>();
        // A plain word on either side: the pass goes over every word, the first and last included.
        AddFixed('j', "before", "j0000");
        rupair::WordNode &word = Add(c.code, c.wordClass, {});
        for (const Reading &reading : c.readings) {
            const int r = word.GetCount();
            for (const Part &part : reading)
                rupair::AddVariantToReading(word, static_cast<std::int16_t>(r), part.paradigm,
                                            part.form, part.text, 1, rupair::kReMarkerSet);
        }
        word.tokenClass = c.tokenClass;
        Add("v0007", 'v', {{{kVerbParadigm, "last"}}});

        FixCodesAfterWalk(context);

        ASSERT_EQ(Count(), 3);
        EXPECT_EQ(Code(2, 0, 5), c.codeAfter);
        EXPECT_EQ(ClassOf(2), c.wordClass);
        ASSERT_EQ(Node(2).GetCount(), static_cast<int>(c.shapes.size()));
        for (int r = 0; r < Node(2).GetCount(); ++r)
            EXPECT_EQ(Shape(2, r), c.shapes[static_cast<std::size_t>(r)]) << "reading " << r;
        EXPECT_EQ(Code(1, 0, 5), "j0000");
        EXPECT_EQ(Code(3, 0, 5), "v000e") << "the last word is cleaned too";
    }
}

TEST_F(CodesAfterWalk, AnEmptyListIsLeftAlone) {
    FixCodesAfterWalk(context);
    EXPECT_EQ(Count(), 0);
}

} // namespace
} // namespace rexlat::testing
