// The homonym passes on sentences of the sample dictionary: the words with two readings side
// by side are looked up, tokenised and then settled by the passes the way the pre-syntactic
// stage runs them.
#include "lexical_fixture.h"

#include "homonyms/homonym_passes.h"
#include "readings.h"
#include "tokens.h"

#include <gtest/gtest.h>

#include <string>

namespace fexlat::testing {
namespace {

class HomonymSample : public LexicalTest {
protected:
    // Tokenises the sentence and runs the homonym passes in the order of the stage.
    void Settle(const std::string &sentence) {
        Chunk(sentence);
        TokenizeSentence(*context);
        ASSERT_GT(Count(), 1);
        ResolveHomonymsPassA(*context);
        ResolveHomonymsPassB(*context);
        ResolveHomonymsToFixpoint(*context);
        ResolveHomonymsPriorityFinal(*context);
    }
    std::int16_t Find(const std::string &word) const {
        for (std::int16_t p = 1; p <= Count(); ++p)
            if (Text(p) == word)
                return p;
        return 0;
    }
    std::string ClassOf(const std::string &word) const {
        const std::int16_t p = Find(word);
        return p == 0 ? "missing" : std::string(Item(p).codes.data(), 2);
    }
    std::string FirstTranslation(const std::string &word) const {
        const std::int16_t p = Find(word);
        if (p == 0 || Item(p).Count() == 0)
            return "";
        return Item(p).Variant(0)->Part(0)->text;
    }
};

TEST_F(HomonymSample, TheDictionaryHoldsBothReadingsOfTheHomonyms) {
    struct Case {
        const char *word;
        Reading first;
        Reading second;
    };
    const Case cases[] = {
        {"petit", Reading::N, Reading::A},
        {"ferme", Reading::N, Reading::A},
        {"bien", Reading::N, Reading::D},
        {"son", Reading::S, Reading::N},
    };
    for (const Case &c : cases) {
        Chunk(std::string(c.word) + " .");
        TokenizeSentence(*context);
        ASSERT_GE(Count(), 1) << c.word;
        EXPECT_EQ(IsAmbiguous(*context, 1), 1) << c.word;
        EXPECT_EQ(HasReading(*context, 1, c.first), 1) << c.word;
        EXPECT_EQ(HasReading(*context, 1, c.second), 1) << c.word;
    }
}

TEST_F(HomonymSample, TheContextSettlesTheReading) {
    struct Case {
        const char *sentence;
        const char *word;
        const char *classes;
        const char *translation;
    };
    const Case cases[] = {
        {"le petit chat dort .", "petit", "a0", ""},
        // The possessive reading's first rendering is the stem "h" of the he/him/his paradigm.
        {"son chat dort .", "son", "s0", "h"},
        {"la ferme est grande .", "ferme", "n0", ""},
    };
    for (const Case &c : cases) {
        Settle(c.sentence);
        EXPECT_EQ(ClassOf(c.word), c.classes) << c.sentence << " / " << c.word;
        if (c.translation[0] != 0) {
            EXPECT_EQ(FirstTranslation(c.word), c.translation) << c.sentence << " / " << c.word;
        }
    }
}

} // namespace
} // namespace fexlat::testing
