// Contracted forms and negated verbs on the words of a chunk analysed with the sample
// dictionary: the pronoun and the full auxiliary, chosen by the words after it, and the verb
// and "not" with the verb's positive form code.
#include "context_fixture.h"

#include "lexical/contracted_forms.h"

#include <gtest/gtest.h>

#include <string>

namespace efxlat::testing {
namespace {
namespace contracted_forms_test {

class ContractedFormsTest : public EfChunkTest {
protected:
    std::string Texts() const {
        std::string out;
        for (int i = 1; i <= Count(); ++i)
            out += (i == 1 ? "" : " ") + std::string(At(i)->text.data());
        return out;
    }
};

TEST_F(ContractedFormsTest, PronounAndAuxiliary) {
    struct Case {
        const char *text;
        std::string want; // the items' texts after the rule
        int itemCount;
    };
    const Case cases[] = {
        {"he'll sleep", "he will sleep", 2},
        // Before a participle and an article "has", before a noun at a group end "is".
        {"it's eaten the cake", "it has eaten the cake", 2},
        {"it's cake", "it is cake", 2},
        // A first part the dictionary does not know: one item, cut at the apostrophe.
        {"zq'll sleep", "zq sleep", 1},
    };
    for (const Case &c : cases) {
        AnalyzeChunk(c.text);
        // The sample's "zq'll" is unknown: give it the class of a contracted "will".
        if (At(1)->codes[0] == '0')
            At(1)->codes[0] = '2';
        context->itemCount = 1;
        ExpandContractedForm(*context);
        EXPECT_EQ(Texts(), c.want) << c.text;
        EXPECT_EQ(context->itemCount, c.itemCount) << c.text;
    }
}

TEST_F(ContractedFormsTest, ShallWithItsSubClass) {
    AnalyzeChunk("he'll sleep");
    At(1)->codes[1] = '1';
    context->itemCount = 1;
    ExpandContractedForm(*context);
    EXPECT_EQ(Texts(), "he shall sleep");
}

TEST_F(ContractedFormsTest, NegatedVerbs) {
    struct Case {
        const char *text;
        std::string want;
        char position3; // of the verb after the split
    };
    const Case cases[] = {
        {"they don't sleep", "they do not sleep", '2'},
        {"he won't sleep", "he wo not sleep", '6'},
        {"he cannot sleep", "he can not sleep", '0'},
    };
    for (const Case &c : cases) {
        AnalyzeChunk(c.text);
        context->itemCount = 2;
        SplitNegatedVerb(*context);
        EXPECT_EQ(Texts(), c.want) << c.text;
        EXPECT_EQ(At(2)->codes[3], c.position3) << c.text;
        EXPECT_EQ(context->itemCount, 3) << c.text;
    }
    // A verb not written negated stays whole.
    AnalyzeChunk("he does sleep");
    context->itemCount = 2;
    SplitNegatedVerb(*context);
    EXPECT_EQ(Texts(), "he does sleep");
    EXPECT_EQ(context->itemCount, 2);
}

// The sample dictionary with a phrase that begins with "will" ("will see you", «à bientôt»):
// the contracted token's auxiliary is looked up with the words after it.
class AuxiliaryPhraseTest : public ContractedFormsTest {
protected:
    void SetUp() override {
        ContractedFormsTest::SetUp();
        if (HasFatalFailure())
            return;
        std::string source = SampleSource("GENDICT.");
        const std::string will = "entry will\n  code v206fe3\n  group\n    tr 32000 0 @\n";
        const std::size_t at = source.find(will);
        ASSERT_NE(at, std::string::npos);
        source.insert(at + will.size(), "  phrase see you\n  code v206fe3\n  group\n"
                                        "    tr 32000 0 bye\n");
        DoneDictionary(handle);
        data.WriteFileFrom("GENDICT.", source);
        handle = InitDictionary(data.Directory().c_str(), kDirectionPrefix);
        ASSERT_NE(handle, kDictHandleFailed);
        context->dictHandle = handle;
    }
};

TEST_F(AuxiliaryPhraseTest, ThePhraseOfTheAuxiliaryTakesInItsWords) {
    AnalyzeChunk("he'll see you");
    context->itemCount = 1;
    ExpandContractedForm(*context);
    ASSERT_EQ(Count(), 2);
    // "he" is the pronoun paradigm 332 («il»), its stem empty.
    EXPECT_EQ(At(1)->GetVariantPart(0, 0)->paradigm, 332);
    EXPECT_EQ(Rendering(2), "bye");
    EXPECT_EQ(context->itemCount, 2);
    // Without the phrase's words the auxiliary stands alone.
    for (const char *text : {"he'll see", "he'll see yours"}) {
        AnalyzeChunk(text);
        context->itemCount = 1;
        ExpandContractedForm(*context);
        EXPECT_EQ(Texts(), std::string(text).replace(0, 5, "he will")) << text;
    }
}

} // namespace contracted_forms_test
} // namespace
} // namespace efxlat::testing
