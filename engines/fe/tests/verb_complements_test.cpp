// The English of infinitive complements on hand-analysed clauses (sample table: verb base
// 100, 104 eat with an empty stem, 112 begin with the stem "beg", 118 stop).
#include "clause_builder.h"

#include "synthesis/verb_complements.h"

#include <string>

namespace fexlat::testing {
namespace {

class VerbComplementsTest : public ClauseTest {
protected:
    // "<verb> <preposition> manger": three one-item groups, the infinitive's phrase starting
    // at the preposition.
    void VerbPrepositionInfinitive(const std::string &verb, const std::string &verbVariants,
                                   const std::string &preposition) {
        Items({{verb, "verbe", verbVariants},
               {preposition, "de", "L:0:of"},
               {"b0", "manger", "V3:1:"}});
        OneItemGroups();
        Boundaries({1, 3});
        Phrase(3, 2, 3);
    }
};

TEST_F(VerbComplementsTest, ComplementCodesGiveThePrepositionAndTheForm) {
    // Code 1: the French preposition becomes "in" and the infinitive the -ing form.
    VerbPrepositionInfinitive(Code0("v0", {{5, '1'}}), "V0:1:", Code0("p0", {{4, 'a'}}));
    EXPECT_EQ(RenderVerbComplements(*context, 1, 3, 0), 1);
    EXPECT_EQ(Variants(2), "32000:0:in");
    EXPECT_EQ(Variants(3), "104:5:");
    // Without a preposition item "in" goes before the infinitive.
    Items({{Code0("v0", {{5, '1'}}), "verbe", "V0:1:"}, {"b0", "manger", "V3:1:"}});
    OneItemGroups();
    Boundaries({1, 2});
    EXPECT_EQ(RenderVerbComplements(*context, 1, 2, 0), 1);
    EXPECT_EQ(Variants(2), "32000:0:in;104:5:");
    // Codes s, t and w refuse an infinitive with a French preposition item.
    for (const char code : {'s', 't', 'w'}) {
        VerbPrepositionInfinitive(Code0("v0", {{5, code}}), "V0:1:", Code0("p0", {{4, 'a'}}));
        EXPECT_EQ(RenderVerbComplements(*context, 1, 3, 0), 0) << code;
        EXPECT_EQ(CodeAt(3, 1), '0') << code;
    }
}

TEST_F(VerbComplementsTest, BeginByAndStopEventually) {
    // "commencer par manger": "by" and the -ing form.
    VerbPrepositionInfinitive("v0", "V11:1:beg", Code0("p0", {{4, 'e'}}));
    EXPECT_EQ(RenderVerbComplements(*context, 1, 3, 0), 1);
    EXPECT_EQ(Variants(2), "32000:0:^by");
    EXPECT_EQ(CodeAt(3, 1), 'Z');
    EXPECT_EQ(Variants(3), "104:5:");
    // "finir par manger": the verb gets "eventually", the infinitive the past form.
    VerbPrepositionInfinitive("v0", "V17:1:stop", Code0("p0", {{4, 'e'}}));
    EXPECT_EQ(RenderVerbComplements(*context, 1, 3, 0), 1);
    EXPECT_EQ(Variants(1), "118:1:stop|32000:0:%eventually");
    EXPECT_EQ(Variants(2), "32000:0:@");
    // Any other verb with such a preposition is refused.
    VerbPrepositionInfinitive("v0", "V3:1:", Code0("p0", {{4, 'e'}}));
    EXPECT_EQ(RenderVerbComplements(*context, 1, 3, 0), 0);
}

TEST_F(VerbComplementsTest, WithoutAGoverningVerb) {
    // "to" in front of the infinitive, unless the clause is an imperative.
    Items({{"b0", "manger", "V3:1:"}});
    OneItemGroups();
    Boundaries({1, 1});
    EXPECT_EQ(RenderVerbComplements(*context, 0, 1, 0), 1);
    EXPECT_EQ(Variants(1), "104:1:to "); // "to eat"
    Items({{"b0", "manger", "V3:1:"}});
    OneItemGroups();
    Boundaries({1, 1});
    W().imperativeMode = 1;
    EXPECT_EQ(RenderVerbComplements(*context, 0, 1, 0), 1);
    EXPECT_EQ(Variants(1), "104:1:");
}

// A verb of construction class 2 («faire manger») merges into its infinitive: it keeps its
// "%" renderings and hands them to the infinitive, is itself emptied and marked, and the
// infinitive takes its class letter and tense letter and the link mark 'Y'.
TEST_F(VerbComplementsTest, AVerbOfClass2MergesIntoItsInfinitive) {
    Items({{Code0("v0", {{3, 'h'}, {14, '2'}}), "fait", "V21:2:d|L:0:%make"},
           {"b0", "manger", "V3:1:"}});
    OneItemGroups();
    Boundaries({1, 2});
    EXPECT_EQ(RenderVerbComplements(*context, 1, 2, 0), 1);
    EXPECT_EQ(Variants(1), "32000:0:@");
    EXPECT_EQ(CodeAt(1, 5), '7');
    EXPECT_EQ(CodeAt(1, 19), 'F');
    EXPECT_EQ(CodeAt(2, 0), 'v');
    EXPECT_EQ(CodeAt(2, 3), 'h');
    EXPECT_EQ(CodeAt(2, 1), 'Y');
    // Its kept rendering, tags skipped, goes in front of the infinitive: "make eat".
    EXPECT_EQ(Variants(2), "32000:0:make;104:1:");
    // A negated verb does not merge: its "%" renderings are dropped instead.
    Items({{Code0("v0", {{3, 'h'}, {14, '2'}, {27, 'n'}}), "fait", "V21:2:d|L:0:%make"},
           {"b0", "manger", "V3:1:"}});
    OneItemGroups();
    Boundaries({1, 2});
    RenderVerbComplements(*context, 1, 2, 0);
    EXPECT_EQ(Variants(1), "122:2:d");
    EXPECT_EQ(CodeAt(1, 5), ' ');
}

TEST_F(VerbComplementsTest, ALinkedInfinitiveIsNotRenderedAgain) {
    VerbPrepositionInfinitive(Code0("v0", {{5, '1'}}), "V0:1:", Code0("p0", {{4, 'a'}}));
    SetCodeOf(3, 1, 'Y');
    EXPECT_EQ(RenderVerbComplements(*context, 1, 3, 0), 0);
    EXPECT_EQ(Variants(2), "32000:0:of");
}

} // namespace
} // namespace fexlat::testing
