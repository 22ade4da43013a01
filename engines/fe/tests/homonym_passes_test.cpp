// The homonym pass drivers with spies in place of the category tests and the rules they call:
// the order of groups and chains, which words a pass visits, the fixpoint bound, and the
// multiword split of variant parts.
#include "homonym_fixture.h"

#include "homonyms/homonym_passes.h"
#include "homonyms/lexical_rules.h"

#include "feframework/variant_table.h"

#include <set>
#include <string>

namespace fexlat::testing {
namespace {

namespace homonym_passes_test {

constexpr char kLetters[] = "navepdmtshcjk";

// A word with v, n and a readings, and one with v and a readings (no drop row for v).
const Word kVerbNounAdjective{Codes("x9", "10")};
const Word kVerbAdjective{Codes("yb", "1")};
const Word kPoint{Codes("."), "."};

// Hooks whose tests write "position letter kind" to the log and fire for the steps named in
// fire ("1v-" fires the v drop test at position 1); every other hook logs its name.
class Spy {
public:
    HomonymHooks hooks = DefaultHomonymHooks();
    std::string log;
    std::set<std::string> fire;

    Spy() {
        for (int k = 0; k < 13; ++k) {
            const char letter = kLetters[k];
            hooks.keep[k] = [this, letter](TranslationContext &, std::int16_t p, std::int16_t) {
                return Step(p, letter, '+');
            };
            if (hooks.drop[k])
                hooks.drop[k] = [this, letter](TranslationContext &, std::int16_t p) {
                    return Step(p, letter, '-');
                };
        }
        hooks.applyLexicalRules = [this](TranslationContext &, std::int16_t p) {
            log += "L" + std::to_string(p) + " ";
        };
        hooks.splitContractedDeterminer = [this](TranslationContext &, std::int16_t p) {
            log += "S" + std::to_string(p) + " ";
            return 0;
        };
        hooks.handleLocution = [this](TranslationContext &, std::int16_t &p) {
            log += "H" + std::to_string(p) + " ";
            return 0;
        };
        hooks.resolveByContext = [this](TranslationContext &) {
            log += "C ";
            return 0;
        };
        hooks.applyLateLexicalRule = [this](TranslationContext &, std::int16_t p) {
            log += "Z" + std::to_string(p) + " ";
            return 0;
        };
        hooks.renderFaitInFact = [this](TranslationContext &, std::int16_t p) {
            log += "R" + std::to_string(p) + " ";
        };
        hooks.renderToTheFull = [](TranslationContext &, std::int16_t) {};
        hooks.renderFurtherTo = [](TranslationContext &, std::int16_t) {};
    }

private:
    int Step(std::int16_t p, char letter, char kind) {
        const std::string step = std::to_string(p) + letter + kind;
        log += step + " ";
        return fire.count(step) != 0 ? 1 : 0;
    }
};

class HomonymPasses : public HomonymTest {};

TEST_F(HomonymPasses, PassATriesTheGroupsInOrderAndEachGroupRunsOnItsOwn) {
    Words({kVerbNounAdjective, kPoint});
    Spy spy;
    ResolveHomonymsPassA(*context, spy.hooks);
    EXPECT_EQ(spy.log, "L0 1v- 1a- 1a+ 1n- 1n+ R1 ");

    // The v drop fires: the later groups still run on what is left, and within the a group
    // the first step that fires ends it.
    Words({kVerbNounAdjective, kPoint});
    Spy firing;
    firing.fire = {"1v-", "1a-"};
    ResolveHomonymsPassA(*context, firing.hooks);
    EXPECT_EQ(firing.log, "L0 1v- 1a- 1n- 1n+ R1 ");
    EXPECT_EQ(CodesOf(1).substr(0, 2), "n0") << "the v reading, then the a reading dropped";
}

TEST_F(HomonymPasses, PassBRunsItsFourChainsThenTheLexicalRuleOfASettledWord) {
    Words({kVerbNounAdjective, kPoint});
    Spy spy;
    ResolveHomonymsPassB(*context, spy.hooks);
    EXPECT_EQ(spy.log, "L0 1v- 1v+ 1n- 1n+ 1a- 1a+ ");

    Words({kVerbNounAdjective, kPoint});
    Spy keeping;
    keeping.fire = {"1n+"};
    ResolveHomonymsPassB(*context, keeping.hooks);
    EXPECT_EQ(keeping.log, "L0 1v- 1v+ 1n- 1n+ L1 ") << "the word is a noun now";
    EXPECT_EQ(CodesOf(1).substr(0, 2), "n0");
}

TEST_F(HomonymPasses, ThePriorityChainStopsAtTheFirstStepThatFires) {
    Words({kVerbNounAdjective, kPoint});
    Spy spy;
    spy.fire = {"1a-"};
    EXPECT_EQ(ResolveHomonymsByPriority(*context, spy.hooks), 1);
    EXPECT_EQ(spy.log, "L0 H1 1n- 1n+ 1a- R1 L0 ");

    // Where no step fires the word gets neither the fixed expressions nor a lexical rule, and
    // the pass reports no change.
    Words({kVerbNounAdjective, kPoint});
    Spy quiet;
    EXPECT_EQ(ResolveHomonymsByPriority(*context, quiet.hooks), 0);
    EXPECT_EQ(quiet.log, "L0 H1 1n- 1n+ 1a- 1a+ 1v- 1v+ L0 ");

    // The final pass is the same without the locution step.
    Words({kVerbNounAdjective, kPoint});
    Spy final;
    EXPECT_EQ(ResolveHomonymsPriorityFinal(*context, final.hooks), 0);
    EXPECT_EQ(final.log, "L0 1n- 1n+ 1a- 1a+ 1v- 1v+ L0 ");
}

TEST_F(HomonymPasses, TheLastWordAndAListOfOneAreNeverExamined) {
    const Word participle{Codes("e0", "0a")};
    Words({kVerbNounAdjective, participle, kVerbNounAdjective});
    Spy spy;
    ResolveHomonymsByPriority(*context, spy.hooks);
    EXPECT_EQ(spy.log, "L0 H1 1n- 1n+ 1a- 1a+ 1v- 1v+ H2 R2 L2 Z2 L0 ")
        << "the settled participle gets its rules, the last word nothing";

    Words({kVerbNounAdjective});
    Spy alone;
    ResolveHomonymsPassA(*context, alone.hooks);
    ResolveHomonymsPassB(*context, alone.hooks);
    EXPECT_EQ(ResolveHomonymsByPriority(*context, alone.hooks), 0);
    EXPECT_EQ(alone.log, "L0 L0 L0 L0 ");
}

TEST_F(HomonymPasses, ASelectorThatChangesNothingReportsNoChange) {
    // The v drop test fires, but no drop row exists for this class pair.
    Words({kVerbAdjective, kPoint});
    const std::string before = CodesOf(1);
    Spy spy;
    spy.fire = {"1v-"};
    EXPECT_EQ(ResolveHomonymsByPriority(*context, spy.hooks), 0);
    EXPECT_EQ(CodesOf(1), before);
    // So the fixpoint driver runs the priority pass once and then the context pass.
    spy.log.clear();
    EXPECT_EQ(ResolveHomonymsToFixpoint(*context, spy.hooks), 0);
    EXPECT_EQ(spy.log, "L0 H1 1a- 1a+ 1v- R1 L0 C ");
}

TEST_F(HomonymPasses, TheFixpointLoopIsBounded) {
    struct Case {
        const char *what;
        int contextResult;
        int priorityRuns;
        int contextRuns;
    };
    // Three words: count 3. A priority pass that always changes runs 1 + 3 times in the first
    // cycle; a context pass that always changes gets 3 + 1 cycles, one priority run in each
    // later cycle.
    const Case cases[] = {
        {"context pass settles at once", 0, 4, 1},
        {"context pass never settles", 1, 7, 4},
    };
    for (const Case &c : cases) {
        Words({kVerbNounAdjective, kVerbNounAdjective, kPoint});
        Spy spy;
        int priorityRuns = 0;
        int contextRuns = 0;
        spy.hooks.priorityPass = [&](TranslationContext &) {
            ++priorityRuns;
            return 1;
        };
        spy.hooks.resolveByContext = [&](TranslationContext &) {
            ++contextRuns;
            return c.contextResult;
        };
        EXPECT_EQ(ResolveHomonymsToFixpoint(*context, spy.hooks), 0) << c.what;
        EXPECT_EQ(priorityRuns, c.priorityRuns) << c.what;
        EXPECT_EQ(contextRuns, c.contextRuns) << c.what;
    }
}

TEST_F(HomonymPasses, AnAuxiliaryBeforeAPronounKeepsItsPronounReading) {
    // "a" (auxiliary) + adverb + a word read as subject pronoun or determiner + participle.
    const Word auxiliary{Codes("\xEF"
                               "0")};
    const Word adverb{Codes("d0")};
    const Word pronoun{Codes("tm", "a   c1")};
    const Word participle{Codes("e0", "0a")};
    Words({auxiliary, adverb, pronoun, participle, kPoint});
    Spy spy;
    ResolveHomonymsPassA(*context, spy.hooks);
    EXPECT_EQ(CodesOf(3).substr(0, 2), "m0");

    // Any other word between ends the walk.
    Words({auxiliary, {Codes("n0", "a")}, pronoun, participle, kPoint});
    ResolveHomonymsPassA(*context, spy.hooks);
    EXPECT_EQ(CodesOf(3).substr(0, 2), "tm");
}

TEST_F(HomonymPasses, TheFourItemMergeAbsorbsTheSWordIntoTheDWord) {
    Words({{Codes("p0", " a"), "à"},
           {Codes("m0", "c"), "lui"},
           {Codes("s0", " e"), "seul"},
           {Codes("d0", " S"), "même"},
           kPoint});
    Spy spy;
    ResolveHomonymsPassA(*context, spy.hooks);
    ASSERT_EQ(Count(), 4);
    EXPECT_EQ(Text(3), "même");
}

class MultiwordSplit : public HomonymTest {
protected:
    // One word whose only variant has the one part given.
    void WordWithPart(const char *text, std::int16_t paradigm, std::int16_t formCode) {
        Words({{Codes("v0", "1")}, kPoint});
        feframework::Term *term = context->lexColl->TermAt(1);
        term->DeleteAll();
        auto *variant = new feframework::TranslationVariant;
        ASSERT_TRUE(variant->AppendPart(text, paradigm, formCode));
        ASSERT_GE(term->Add(variant), 0);
    }
    std::string Parts() const {
        std::string out;
        const feframework::TranslationVariant *variant = Item(1).Variant(0);
        for (std::int16_t j = 0; j < variant->Count(); ++j) {
            const feframework::VariantPart *part = variant->Part(j);
            out += "[" + std::string(part->text) + " " + std::to_string(part->paradigm) + " " +
                   std::to_string(part->formCode) + "]";
        }
        return out;
    }
};

TEST_F(MultiwordSplit, EveryWordButTheLastBecomesALiteralPart) {
    struct Case {
        const char *text;
        const char *parts;
    };
    const Case cases[] = {
        {"look after", "[look 32000 0][after 101 1]"},
        {"make up for", "[make 32000 0][up 32000 0][for 101 1]"},
        {"take  care", "[take 32000 0][ 32000 0][care 101 1]"},
        {"single", "[single 101 1]"},
        // A variant holds ten parts at most: the rest stays in the last.
        {"a b c d e f g h i j k l", "[a 32000 0][b 32000 0][c 32000 0][d 32000 0][e 32000 0]"
                                    "[f 32000 0][g 32000 0][h 32000 0][i 32000 0][j k l 101 1]"},
    };
    for (const Case &c : cases) {
        WordWithPart(c.text, 101, 1);
        SplitMultiwordParts(*context, 1);
        EXPECT_EQ(Parts(), c.parts) << c.text;
    }
    static_assert(feframework::kVariantTableParts == 10);
}

TEST_F(MultiwordSplit, PassASplitsEveryWordButTheLast) {
    WordWithPart("look after", 101, 1);
    context->lexColl->TermAt(2)->DeleteAll();
    auto *variant = new feframework::TranslationVariant;
    ASSERT_TRUE(variant->AppendPart("full stop", 32000, 0));
    context->lexColl->TermAt(2)->Add(variant);
    ResolveHomonymsPassA(*context);
    EXPECT_EQ(Parts(), "[look 32000 0][after 101 1]");
    EXPECT_EQ(Item(2).Variant(0)->Count(), 1) << "the last word is left as it is";
}

} // namespace homonym_passes_test
} // namespace
} // namespace fexlat::testing
