// The context rules on sentences of the sample dictionary: the words are looked up and
// tokenised by the lexical stage, the homonym passes run in the order of the pre-syntactic
// stage, and the rules the fixpoint pass fires are recorded with the word they settled.
#include "lexical_fixture.h"

#include "homonyms/context_rules.h"
#include "homonyms/homonym_passes.h"
#include "readings.h"
#include "tokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

class ContextSample : public LexicalTest {
protected:
    // Tokenises the sentence and runs the homonym passes with the context pass recorded.
    void Settle(const std::string &sentence) {
        fired.clear();
        Chunk(sentence);
        TokenizeSentence(*context);
        ASSERT_GT(Count(), 1);
        HomonymHooks hooks = DefaultHomonymHooks();
        hooks.resolveByContext = [this](TranslationContext &c) {
            ContextDecision decision;
            const int changed = ResolveByContext(c, DefaultContextSelectors(), &decision);
            if (changed == 1)
                fired.push_back("C" + std::to_string(decision.rule) + " " +
                                Text(decision.position));
            return changed;
        };
        ResolveHomonymsPassA(*context, hooks);
        ResolveHomonymsPassB(*context, hooks);
        ResolveHomonymsToFixpoint(*context, hooks);
        ResolveHomonymsPriorityFinal(*context, hooks);
    }
    std::string Classes() const {
        std::string out;
        for (std::int16_t p = 1; p <= Count(); ++p)
            out += (p > 1 ? " " : "") + std::string(Item(p).codes.data(), 2);
        return out;
    }
    std::string Fired() const {
        std::string out;
        for (const std::string &f : fired)
            out += (out.empty() ? "" : ", ") + f;
        return out;
    }
    std::vector<std::string> fired;
};

TEST_F(ContextSample, TheRulesSettleTheVerbsAndNounsOfTheSample) {
    struct Case {
        const char *sentence;
        const char *classes; // the class pairs of the words afterwards
        const char *fired;   // the context rules that fired, with the word each settled
    };
    const Case cases[] = {
        // The article-or-pronoun and the verb word settle by the reading tests (the pronoun
        // keep test finds the verb after the object pronoun): no context rule is needed. The
        // verb words are entered as finite verbs, so the kept reading is a finite verb 'v'.
        {"Ils la ferment .", "m0 m0 v0 .0", ""},
        {"Elle les ferme .", "m0 m0 v0 .0", ""},
        {"Il les porte .", "m0 m0 v0 .0", ""},
        // Settled by the reading tests alone: no context rule is needed.
        {"Ils ferment la porte .", "m0 v0 t0 n0 .0", ""},
        {"La ferme est petite .",
         "t0 n0 \xEE"
         "0 a0 .0",
         ""},
        // A noun-or-pronoun alone between sentence marks is taken as the noun.
        {"Personne .", "n0 .0", "C41 personne"},
    };
    for (const Case &c : cases) {
        Settle(c.sentence);
        EXPECT_EQ(Classes(), c.classes) << c.sentence;
        EXPECT_EQ(Fired(), c.fired) << c.sentence;
    }
}

} // namespace
} // namespace fexlat::testing
