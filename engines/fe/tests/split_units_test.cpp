// Split-unit joining on small word lists: the two halves of a unit, the quantifier particle,
// the second-kind particle's rules, and the lists whose edges leave nothing to examine.
#include "presyntax/split_units.h"

#include "presyntax_words.h"

#include "feframework/position_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

namespace split_units_test {

// A particle: a k reading whose feature 1 is the kind.
Word Particle(const std::string &text, char kind, const std::string &english) {
    return {text, Codes("k0", std::string("0") + kind), english};
}
// A word that is a noun ("a" masculine singular) or a particle of the kind.
Word NounOrParticle(const std::string &text, char kind, const std::string &english) {
    return {text, Codes("nb", std::string("a      0") + kind), english};
}

class SplitUnits : public PreSyntaxTest {
protected:
    void SetUp() override {
        PreSyntaxTest::SetUp();
        context->positionMap->Reset();
        context->positionMap->ResetSentence();
    }
    // The words, each with its source span, as the lexical stage registers them.
    void Spanned(const std::vector<Word> &words) {
        Words(words);
        for (std::int32_t i = 0; i < 10 * static_cast<std::int32_t>(words.size()) + 10; ++i)
            context->positionMap->SetCharSpan(i, i, i);
        feframework::RegisterTermSpans(*context->positionMap, context->lexColl.get());
        for (std::int16_t p = 1; p <= Count(); ++p)
            ASSERT_NE(context->positionMap->Record(Item(p).spanId), nullptr) << p;
    }
    const feframework::SpanRecord &Span(std::int32_t id) const {
        static const feframework::SpanRecord kNone{};
        const feframework::SpanRecord *record = context->positionMap->Record(id);
        return record == nullptr ? kNone : *record;
    }
};

// The cursor starts at the second item and looks back one: a particle first in a list of one,
// or last in a list, is never examined.
TEST_F(SplitUnits, AParticleWithNothingAfterItStaysAsItIs) {
    const std::vector<std::vector<Word>> lists = {
        {Particle("ne", 'b', "not#")},
        {Noun(), Particle("ne", 'b', "not#")},
        {Noun(), Particle("quelque", 'a', "some#")},
    };
    for (const auto &words : lists) {
        Words(words);
        const std::string before = Texts();
        const std::string codes(Item(Count()).codes.data(), 30);
        JoinSplitUnits(*context);
        EXPECT_EQ(Texts(), before);
        EXPECT_EQ(std::string(Item(Count()).codes.data(), 30), codes) << before;
    }
}

// "a" then "b": one item whose span covers both.
TEST_F(SplitUnits, TheTwoHalvesOfAUnitBecomeOneItem) {
    Spanned({Noun(), Particle("quelque", 'a', "some#"), Particle("chose", 'b', "thing#")});
    const std::int32_t kept = Item(2).spanId;
    const std::int32_t absorbed = Item(3).spanId;
    JoinSplitUnits(*context);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Text(2), "quelque");
    EXPECT_EQ(CodeAt(2, 24), '*');
    EXPECT_EQ(Span(absorbed).state, feframework::kSpanAbsorbed);
    EXPECT_EQ(Span(kept).state, feframework::kSpanInUse);
}

// When the unit is also a noun, adjective, adverb or participle, the item before it joins in
// too, and the joined rendering comes first.
TEST_F(SplitUnits, AUnitThatIsAlsoANounTakesTheItemBeforeIt) {
    Spanned({Det("de"), NounOrParticle("peu", 'a', "little#"), Particle("pres", 'b', "near#")});
    JoinSplitUnits(*context);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Variants(1), "the|little / little");
    EXPECT_EQ(CodeAt(1, 24), '*');
}

TEST_F(SplitUnits, AQuantifierParticleBeforeDeAndANoun) {
    struct Case {
        const char *name;
        std::vector<Word> words;
        const char *texts;
        const char *english; // of the item after the first
    };
    const Case cases[] = {
        {"becomes the quantifier",
         {Noun("il"), NounOrParticle("point", '4', "point#"), Prep("de"), Noun("pain")},
         "il de pain",
         "any / \xAAno"},
        // An article before it that agrees with it as a noun: the particle is that noun.
        {"after an agreeing article",
         {Det("le"), NounOrParticle("point", '4', "point#"), Prep("de"), Noun("pain")},
         "le point de pain",
         "point"},
    };
    for (const Case &c : cases) {
        Words(c.words);
        JoinSplitUnits(*context);
        EXPECT_EQ(Texts(), c.texts) << c.name;
        EXPECT_EQ(Variants(2), c.english) << c.name;
    }
    Words(cases[0].words);
    JoinSplitUnits(*context);
    EXPECT_EQ(CodeAt(2, 1), 's');
    EXPECT_EQ(CodeAt(2, 25), '-');
    EXPECT_EQ(CodeAt(3, 3), '0') << "the noun after the quantifier";
}

// B1: a negative adverb absorbs the particle and says "not", once.
TEST_F(SplitUnits, ANegativeAdverbSaysNotOnce) {
    struct Case {
        const char *adverb;
        const char *english;
    };
    const Case cases[] = {
        {"never#", "not|never"},
        {"\xAAnever#", "\xAAnever"},
    };
    for (const Case &c : cases) {
        Words({Noun("il"), Particle("ne", 'b', "not#"), {"jamais", Codes("d0", "e"), c.adverb}});
        JoinSplitUnits(*context);
        ASSERT_EQ(Count(), 2) << c.adverb;
        EXPECT_EQ(Text(2), "jamais");
        EXPECT_EQ(Variants(2), c.english);
        EXPECT_EQ(CodeAt(2, 24), '*');
    }
}

// B8: after a comma a particle joins a following determiner of the second kind only when a
// verb mark came before in the sentence; a sentence end clears the mark.
TEST_F(SplitUnits, TheVerbMarkLetsAParticleJoinAfterAComma) {
    const Word verb{"dit", Codes("v0", std::string(24, ' ') + "n"), "says#"};
    const Word determiner{"un", Codes("t0", "ab"), "a#"};
    const Word period{".", Codes(". "), ".#", 'Z'};
    struct Case {
        const char *name;
        std::vector<Word> words;
        std::int16_t count;
    };
    const Case cases[] = {
        {"with the mark",
         {Noun("il"), verb, Comma(), Particle("ne", 'b', "not#"), determiner, Noun()},
         5},
        {"without it",
         {Noun("il"), Noun("x"), Comma(), Particle("ne", 'b', "not#"), determiner, Noun()},
         6},
        {"cleared by a sentence end",
         {Noun("il"), verb, period, Comma(), Particle("ne", 'b', "not#"), determiner, Noun()},
         7},
    };
    for (const Case &c : cases) {
        Words(c.words);
        JoinSplitUnits(*context);
        EXPECT_EQ(Count(), c.count) << c.name;
    }
}

} // namespace split_units_test
} // namespace
} // namespace fexlat::testing
