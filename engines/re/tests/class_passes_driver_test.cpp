// The class passes as the syntax driver runs them, over words looked up in a
// dictionary built with the data builder: the homonym words come out of the
// stage with the reading their neighbours chose.
#include "lexical_fixture.h"
#include "re_stages.h"

#include "platform/oem_literal.h"
#include "rupair/word_list.h"

#include <gtest/gtest.h>

#include <string>

namespace rexlat::testing {
namespace {

class ClassPassDriver : public LexicalFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenSet(DictionaryHead("General", false) +
                                        "entry он\n  code m0\n  group\n    tr 32000 0 he\nend\n"
                                        "entry кота\n  code n20m                       n\n"
                                        "  group\n    tr 32000 0 cat\nend\n"
                                        "entry коту\n  code nщ0m                       n\n"
                                        "  group\n    tr 32000 0 cat\nend\n"
                                        "entry впереди\n  code l000002                    l\n"
                                        "  group\n    tr 32000 0 ahead\n"
                                        "  group\n    tr 32000 0 !in front of\nend\n"
                                        "entry благодаря\n  code ц000003                    ц\n"
                                        "  group\n    tr 32000 0 !thanks to\n"
                                        "  group\n    tr 32000 0 thanking\nend\n"));
        context->items = std::make_unique<rupair::SentenceItemArray>();
        // The agreement tables' row lengths, as every context the engine makes has them.
        context->agreement.agreeListLength = 15;
        context->agreement.agreeGroupLength = 10;
        context->agreement.agreeMemberLength = 12;
    }
    rupair::WordList &Run(const char *chunk) {
        Load(chunk);
        AnalyzeWords(*context);
        AnalyzeAndTransfer(*context);
        return *context->words;
    }
    char ClassOf(int k) { return context->words->Node(k)->codeString[27]; }
};

TEST_F(ClassPassDriver, AnAdverbOrPrepositionFollowsTheWordAfterIt) {
    // At the sentence end: the plain adverb, without its preposition reading.
    ASSERT_EQ(Run(platform::oem866("он впереди .").data()).GetCount(), 3);
    EXPECT_EQ(ClassOf(2), 'd');
    EXPECT_EQ(Translation(2), "ahead#");
    // Before a noun in the case it governs: the preposition.
    ASSERT_EQ(Run(platform::oem866("он впереди кота .").data()).GetCount(), 4);
    EXPECT_EQ(ClassOf(2), 'p');
    EXPECT_EQ(Translation(2), "in front of#");
}

TEST_F(ClassPassDriver, AGerundOrPrepositionFollowsTheCaseOfTheWordAfterIt) {
    ASSERT_EQ(Run(platform::oem866("благодаря коту он .").data()).GetCount(), 4);
    EXPECT_EQ(ClassOf(1), 'p');
    EXPECT_EQ(Translation(1), "thanks to#");
    // Before a noun in another case, and at the end: the verb reading.
    ASSERT_EQ(Run(platform::oem866("он , благодаря кота .").data()).GetCount(), 5);
    EXPECT_EQ(ClassOf(3), 'v');
    ASSERT_EQ(Run(platform::oem866("он благодаря .").data()).GetCount(), 3);
    EXPECT_EQ(ClassOf(2), 'v');
}

} // namespace
} // namespace rexlat::testing
