// The "-у" forms after "в", "во" and "на": marked noun alternatives of a
// prepositional group take form 6 with the last letter replaced, over the
// fake inflection table.
#include "transfer/preposition_case.h"

#include "clause_builder.h"
#include "fake_vocabulary.h"

#include <gtest/gtest.h>

#include <optional>

namespace erxlat::testing {
namespace {

class PrepositionCase : public ClauseChunk {
protected:
    void SetUp() override {
        ClauseChunk::SetUp();
        fake.emplace();
        fake->endings[{20, 6}] = RU("е");
        fake->endings[{34, 6}] = RU("е");
        fake->endings[{20, 2}] = RU("а");
    }
    void TearDown() override {
        fake.reset();
        ClauseChunk::TearDown();
    }
    std::optional<FakeVocabulary> fake;
};

TEST_F(PrepositionCase, MarkedAlternativesAfterLocativePrepositions) {
    const std::string les = RU("лес");
    const std::string kra = RU("кра");
    const std::string lesu = RU("лесу");
    const std::string krayu = RU("краю");
    const Pair fixed{kFixedTextParadigm, 0};
    const struct {
        const char *name;
        std::string preposition;
        Row noun;
        std::string text;
        std::vector<Pair> pairs;
    } kCases[] = {
        {"в", RU("в#"), {Code("n"), "x" + les + "#", {{20, 6}}}, lesu + "#", {fixed}},
        {"во, paradigm 34",
         RU("во#"),
         {Code("n"), "x" + kra + "#", {{34, 6}}},
         krayu + "#",
         {fixed}},
        {"на, two marked alternatives",
         RU("на#"),
         {Code("n"), "x" + les + "#x" + kra + "#", {{20, 6}, {34, 6}}},
         lesu + "#" + krayu + "#",
         {fixed, fixed}},
        {"another preposition",
         RU("к#"),
         {Code("n"), "x" + les + "#", {{20, 6}}},
         "x" + les + "#",
         {{20, 6}}},
        {"в with more text",
         RU("в это#"),
         {Code("n"), "x" + les + "#", {{20, 6}}},
         "x" + les + "#",
         {{20, 6}}},
        {"unmarked", RU("в#"), {Code("n"), les + "#", {{20, 6}}}, les + "#", {{20, 6}}},
        {"marked, another form",
         RU("в#"),
         {Code("n"), "x" + les + "#", {{20, 2}}},
         les + "#",
         {{20, 2}}},
        {"only the marked alternative",
         RU("в#"),
         {Code("n"), "x" + les + "#" + les + "#", {{20, 6}, {20, 6}}},
         lesu + "#" + les + "#",
         {fixed, {20, 6}}},
        {"every word of a marked alternative",
         RU("в#"),
         {Code("n"), "x" + les + "&" + les + "#", {{20, 6}, {20, 6}}},
         lesu + "&" + lesu + "#",
         {fixed, fixed}},
        {"a pair of paradigm 0 ends the walk",
         RU("в#"),
         {Code("n"), les + "#x" + les + "#", {{20, 6}, {0, 0}}},
         les + "#x" + les + "#",
         {{20, 6}, {0, 0}}},
        {"no noun", RU("в#"), {Code("a"), "x" + les + "#", {{20, 6}}}, "x" + les + "#", {{20, 6}}},
    };
    for (const auto &c : kCases) {
        Items({{Code("p"), c.preposition}, c.noun, {Code("."), ".#"}});
        Groups({1, 2});
        context->clause.groupStack.top = 0; // the clause transfer has reset it
        FixCaseAfterPreposition(*context, 0, 3);
        EXPECT_EQ(TextOf(2), c.text) << c.name;
        std::vector<Pair> pairs = PairsOf(2);
        pairs.resize(c.pairs.size());
        EXPECT_EQ(pairs, c.pairs) << c.name;
    }
}

TEST_F(PrepositionCase, EntriesOutsideTheClauseOrTheItemsAreSkipped) {
    const std::string marked = "x" + RU("лес") + "#";
    // The noun is the chunk's last item.
    Items({{Code("p"), RU("в#")}, {Code("n"), marked, {{20, 6}}}});
    Groups({1, 2});
    FixCaseAfterPreposition(*context, 0, 2);
    EXPECT_EQ(TextOf(2), marked);
    // Entry 1 has no entry before it in the clause: the preposition that
    // closed the previous clause does not count.
    Items({{Code("p"), RU("в#")}, {Code("n"), marked, {{20, 6}}}, {Code("."), ".#"}});
    Groups({2}, 1);
    FixCaseAfterPreposition(*context, 1, 3);
    EXPECT_EQ(TextOf(2), marked);
    // Stale entries past the count are read as they stand, up to the
    // clause's length: here entry 2 lies past it.
    Groups({1, 2});
    FixCaseAfterPreposition(*context, 0, 1);
    EXPECT_EQ(TextOf(2), marked);
}

} // namespace
} // namespace erxlat::testing
