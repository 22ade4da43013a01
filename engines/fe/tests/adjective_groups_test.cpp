// The adjective-group automaton on small word lists of the sample's engine: the walk over the
// sample network with its clean-up, the action codes, the reading choice of a head, the
// comparative and superlative texts, and the join of a modifier into its head.
#include "presyntax/adjective_groups.h"

#include "data_files.h"

#include "presyntax_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

namespace adjective_groups_test {

using feframework::Term;

// English adjective paradigms of the sample: "old" (er, est), "big" (gger, ggest) and
// "beautiful" (more, most).
constexpr std::int16_t kOld = 71;
constexpr std::int16_t kWide = 72;
constexpr std::int16_t kBig = 73;
constexpr std::int16_t kBeautiful = 76;

Word Possessive(const std::string &text = "mes") {
    return {text, Codes("s0", "n"), "my#"};
}
Word Degree(const std::string &text, const std::string &features, const std::string &english) {
    return {text, Codes("d0", features), english};
}
Word Plus() {
    return Degree("plus", "000q", "more#");
}
Word Moins() {
    return Degree("moins", "0h0l", "less#");
}
Word Tres() {
    return Degree("très", "000j", "very#");
}
Word Assez() {
    return Degree("assez", "000e", "enough#");
}
Word Adjective(const std::string &text, const std::string &english,
               const std::string &features = "c") {
    return {text, Codes("a0", features), english};
}

class AdjectiveGroups : public PreSyntaxTest {
protected:
    Term &At(std::int16_t p) { return *context->lexColl->TermAt(p); }
    // Gives part j of variant v of item p an English paradigm (form 1).
    void Paradigm(std::int16_t p, std::int16_t paradigm, std::int16_t v = 0, std::int16_t j = 0) {
        At(p).Variant(v)->Part(j)->paradigm = paradigm;
        At(p).Variant(v)->Part(j)->formCode = 1;
    }
};

// The groups of the sample network, each through the whole pass.
TEST_F(AdjectiveGroups, TheSampleNetworkJoinsDegreeWordsAndAdjectives) {
    struct Case {
        const char *name;
        std::vector<Word> words;
        std::int16_t paradigm; // of the adjective's part; 0 for a literal
        const char *texts;     // the items left
        const char *english;   // the variants of the adjective's item
    };
    const Case cases[] = {
        // A superlative after an agreeing possessive needs no "the".
        {"mes plus grands",
         {Possessive(), Plus(), Adjective("grands", "bi#")},
         kBig,
         "mes grands",
         "biggest"},
        // After an article the article goes and the superlative takes "the".
        {"le plus grand",
         {Det(), Plus(), Adjective("grand", "bi#", "a")},
         kBig,
         "grand",
         "the|biggest"},
        {"la plus belle",
         {Det("la"), Plus(), Adjective("belle", "beautiful#", "b")},
         kBeautiful,
         "belle",
         "the|most|beautiful"},
        {"plus grand", {Plus(), Adjective("grand", "bi#", "a")}, kBig, "grand", "bigger"},
        {"plus vieux", {Plus(), Adjective("vieux", "old#", "7")}, kOld, "vieux", "older"},
        {"plus belle",
         {Plus(), Adjective("belle", "beautiful#", "b")},
         kBeautiful,
         "belle",
         "more|beautiful"},
        {"plus noir", {Plus(), Adjective("noir", "black#", "a")}, 0, "noir", "more|black"},
        {"moins grand", {Moins(), Adjective("grand", "bi#", "a")}, kBig, "grand", "less|bi"},
        {"le moins grand",
         {Det(), Moins(), Adjective("grand", "bi#", "a")},
         kBig,
         "grand",
         "the|least|bi"},
        {"très noirs", {Tres(), Adjective("noirs", "black#")}, 0, "noirs", "very|black"},
        // "enough" goes after its head.
        {"assez grand", {Assez(), Adjective("grand", "bi#", "a")}, kBig, "grand", "bi|enough"},
    };
    for (const Case &c : cases) {
        Words(c.words);
        const auto adjective = static_cast<std::int16_t>(Count());
        if (c.paradigm != 0)
            Paradigm(adjective, c.paradigm);
        WalkAdjectiveNetwork(*context);
        EXPECT_EQ(Texts(), c.texts) << c.name;
        EXPECT_EQ(Variants(Count()), c.english) << c.name;
    }
}

TEST_F(AdjectiveGroups, ADegreeWordWithoutAnAdjectiveStaysAsItIs) {
    Words({Det(), Plus(), Noun()});
    WalkAdjectiveNetwork(*context);
    EXPECT_EQ(Texts(), "le plus chat");
    EXPECT_EQ(Variants(2), "more");
}

// Without adjectives only the clean-up runs: adverbs lose their '?' and 0xA8 variants, while
// one is left; other words keep theirs.
TEST_F(AdjectiveGroups, TheCleanUpDropsQuestionVariantsOfAdverbs) {
    Words({Degree("bien", "000", "fine#?well#\xA8good#"),
           Degree("aussi", "000", "?as#"),
           {"chat", Codes("n0", "a"), "cat#?kitten#"}});
    WalkAdjectiveNetwork(*context);
    EXPECT_EQ(Variants(1), "fine");
    // The last variant stays, without its marker.
    EXPECT_EQ(Variants(2), "as");
    EXPECT_EQ(Variants(3), "cat / ?kitten");
}

TEST_F(AdjectiveGroups, ASuperlativeTakesTheUnlessADeterminerServes) {
    struct Case {
        const char *name;
        std::vector<Word> words;
        const char *english;
    };
    const Case cases[] = {
        {"alone", {Adjective("grand", "biggest#", "a")}, "the|biggest"},
        {"after an agreeing possessive",
         {Possessive(), Adjective("grands", "biggest#")},
         "biggest"},
        // "mes" is plural; "grande" is feminine singular.
        {"after a possessive that does not agree",
         {Possessive(), Adjective("grande", "biggest#", "b")},
         "the|biggest"},
    };
    for (const Case &c : cases) {
        Words(c.words);
        const auto last = static_cast<std::int16_t>(Count());
        context->lexColl->TermAt(last)->codes[6] = 's';
        AddSuperlativeArticle(*context, last);
        EXPECT_EQ(Variants(last), c.english) << c.name;
    }
}

TEST_F(AdjectiveGroups, ActionCodesOutsideTheTableChangeNothing) {
    for (int code : {0, 1, 15, 21, 23, 99, 255, -1}) {
        Words({Plus(), Adjective("grand", "bi#", "a")});
        std::int16_t item = 2;
        DoAdjectiveAction(*context, code, item);
        EXPECT_EQ(item, 2) << code;
        EXPECT_EQ(Texts(), "plus grand") << code;
        EXPECT_EQ(Variants(2), "bi") << code;
    }
    Words({Plus(), Adjective("grand", "bi#", "a")});
    std::int16_t item = 1;
    DoAdjectiveAction(*context, 2, item);
    EXPECT_EQ(item, 2);
}

// An action on the last item reads nothing after it; one on an item beyond the list does
// nothing.
TEST_F(AdjectiveGroups, ActionsAtTheEdgesOfTheList) {
    for (int code = 2; code <= 22; ++code) {
        Words({Plus(), Adjective("grand", "bi#", "a")});
        std::int16_t item = 2;
        DoAdjectiveAction(*context, code, item);
        EXPECT_LE(Count(), 2) << code;
        std::int16_t beyond = 5;
        DoAdjectiveAction(*context, code, beyond);
        std::int16_t first = 1;
        DoAdjectiveAction(*context, code, first);
    }
}

TEST_F(AdjectiveGroups, RenderComparativeTakesTheDictionarysOwnComparative) {
    Words({Plus(), Adjective("bon",
                             "\xAB"
                             "better#good#",
                             "a")});
    std::int16_t h = 2;
    RenderComparative(*context, h);
    EXPECT_EQ(Texts(), "bon");
    EXPECT_EQ(h, 1);
    EXPECT_EQ(Variants(1), "better");
    EXPECT_EQ(CodeAt(1, 7), 'q');
}

TEST_F(AdjectiveGroups, ForceAdjectiveReadingKeepsTheAdjectiveOfAnAdjectiveOrNoun) {
    // "petit": a noun ("kid") and an adjective ("small").
    Words({{"petit", Codes("xp", "a      a a"), "small#kid#"}});
    Paradigm(1, kOld, 0);
    Paradigm(1, 51, 1);
    ForceAdjectiveReading(*context, 1);
    EXPECT_EQ(CodeAt(1, 1), 'a');
    EXPECT_EQ(Variants(1), "small");
}

TEST_F(AdjectiveGroups, TheDegreeOfAnAdjective) {
    struct Case {
        const char *name;
        const char *english;
        std::vector<std::int16_t> paradigms; // per part; 0 a literal
        int mode;
        const char *want;
    };
    const Case cases[] = {
        {"inflected comparative", "old#", {kOld}, 1, "older"},
        {"inflected superlative", "bi#", {kBig}, 2, "biggest"},
        {"more", "beautiful#", {kBeautiful}, 1, "more|beautiful"},
        {"most", "beautiful#", {kBeautiful}, 2, "most|beautiful"},
        {"literal", "black#", {0}, 2, "most|black"},
        {"X and Y", "old&and&wide#", {kOld, 0, kWide}, 1, "older|and|wider"},
        {"a word before the adjective",
         "very&beautiful#",
         {0, kBeautiful},
         1,
         "more|very|beautiful"},
    };
    for (const Case &c : cases) {
        Words({Adjective("x", c.english, "a")});
        for (std::size_t j = 0; j < c.paradigms.size(); ++j)
            if (c.paradigms[j] != 0)
                Paradigm(1, c.paradigms[j], 0, static_cast<std::int16_t>(j));
        RenderAdjectiveDegree(*context, 1, c.mode);
        EXPECT_EQ(Variants(1), c.want) << c.name;
        EXPECT_EQ(CodeAt(1, 7), c.mode == 1 ? 'q' : 's') << c.name;
    }
}

TEST_F(AdjectiveGroups, TheSuperlativeOfAnAdverbAndTheDictionarysOwnSuperlative) {
    Words({Degree("peu", "0h", "little#")});
    RenderAdjectiveDegree(*context, 1, 2);
    EXPECT_EQ(Variants(1), "least");
    Words({Degree("beaucoup", "0d", "much#")});
    RenderAdjectiveDegree(*context, 1, 2);
    EXPECT_EQ(Variants(1), "most");
    Words({Adjective("bon",
                     "good#\xAC"
                     "the best#\xAB"
                     "better#",
                     "a")});
    RenderAdjectiveDegree(*context, 1, 2);
    EXPECT_EQ(Variants(1), "the best");
    EXPECT_EQ(CodeAt(1, 7), 's');
}

TEST_F(AdjectiveGroups, AJoinedModifierGoesInFrontOrAfterItsHead) {
    struct Case {
        const char *modifier;
        const char *want;
    };
    const Case cases[] = {
        {"very#", "very|big"},
        {"enough#", "big|enough"},
        {"well#", "big|well"},
        {"a&lot#", "big|a|lot"},
        // Only these words as a variant of their own go after the head.
        {"not&enough#", "not|enough|big"},
        // Modifier-major: each modifier variant with each head variant.
        {"so#too#", "so|big / so|large / too|big / too|large"},
    };
    for (const Case &c : cases) {
        Words({Degree("m", "000", c.modifier), Adjective("grand", "big#large#", "a")});
        std::int16_t h = 2;
        BuildAdjectiveGroupText(*context, 1, h);
        EXPECT_EQ(h, 1) << c.modifier;
        ASSERT_EQ(Count(), 1) << c.modifier;
        if (std::string(c.modifier) == "so#too#")
            EXPECT_EQ(Variants(1), c.want);
        else
            EXPECT_EQ(
                Variants(1), std::string(c.want) + " / " +
                                 [&] {
                                     std::string w = c.want;
                                     const auto at = w.find("big");
                                     return w.replace(at, 3, "large");
                                 }())
                << c.modifier;
        EXPECT_EQ(Text(1), "grand");
    }
}

// A modifier variant that leads with a marker pairs only with the head variants that lead
// with the same marker; the others combine each with each.
TEST_F(AdjectiveGroups, MarkedModifierVariantsPairWithMarkedHeadVariants) {
    Words({Degree("si", "000", "?so#if#"), Adjective("grand", "?tall#big#", "a")});
    std::int16_t h = 2;
    BuildAdjectiveGroupText(*context, 1, h);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Variants(1), "?so|tall / if|big");
}

TEST_F(AdjectiveGroups, AnIntensifierWithAnMFeatureMarksItsGroup) {
    Words({Degree("bien", "0m", "well#"), Adjective("grand", "big#", "a")});
    std::int16_t h = 2;
    BuildAdjectiveGroupText(*context, 1, h);
    EXPECT_EQ(CodeAt(1, 3), 't');
    Words({Degree("très", "00", "very#"), Adjective("grand", "big#", "a")});
    h = 2;
    BuildAdjectiveGroupText(*context, 1, h);
    EXPECT_EQ(CodeAt(1, 3), '0');
}

// A join whose rendering would pass 86 characters or ten parts is refused: both words stay.
TEST_F(AdjectiveGroups, AnOverlongJoinKeepsTheWordsAsTheyWere) {
    const std::string long40(40, 'x');
    struct Case {
        std::string modifier;
        std::string head;
    };
    const Case cases[] = {
        {long40 + "#", long40 + "&" + std::string(10, 'y') + "#"},
        {"a&b&c&d&e&f#", "g&h&i&j&k#"},
    };
    for (const Case &c : cases) {
        Words({Degree("m", "000", c.modifier), Adjective("grand", c.head, "a")});
        const std::string modifierBefore = Variants(1);
        const std::string headBefore = Variants(2);
        std::int16_t h = 2;
        BuildAdjectiveGroupText(*context, 1, h);
        EXPECT_EQ(h, 2);
        ASSERT_EQ(Count(), 2);
        EXPECT_EQ(Variants(1), modifierBefore);
        EXPECT_EQ(Variants(2), headBefore);
    }
}

TEST_F(AdjectiveGroups, ASuperlativeAfterAContractedArticleSplitsTheArticle) {
    Words({{"du", Codes("t0", "ac"), "of the#"}, Plus(), Adjective("grand", "bi#", "a")});
    Paradigm(3, kBig);
    WalkAdjectiveNetwork(*context);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Variants(1), "of");
    EXPECT_EQ(CodeAt(1, 1), 'p');
    EXPECT_EQ(Variants(2), "@");
    EXPECT_EQ(CodeAt(2, 1), 't');
    EXPECT_EQ(Variants(3), "the|biggest");
}

TEST_F(AdjectiveGroups, CollapseToAdverbWithoutAPrepositionBeforeIsASuperlative) {
    Words({Det(), Degree("plus", "0h", "more#")});
    std::int16_t x = 2;
    CollapseToAdverb(*context, x);
    EXPECT_EQ(Texts(), "plus");
    EXPECT_EQ(Variants(1), "least");
}

// The second half of a split unit among the adverb's renderings joins a head of its own once,
// and its rendering follows the head's, marked as that half.
TEST_F(AdjectiveGroups, ASplitUnitHalfOfTheAdverbJoinsItsOwnHead) {
    Words({Degree("bien", "000", "very#\xAAso#"), Adjective("grand", "big#", "a")});
    std::int16_t h = 2;
    JoinDegreeAdverb(*context, h, 1);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(h, 0);
    ASSERT_EQ(Item(1).GetCount(), 2) << Variants(1);
    EXPECT_EQ(Parts(1, 0), "very|big");
    EXPECT_EQ(static_cast<unsigned char>(Parts(1, 1)[0]), 0xAA) << Variants(1);
    EXPECT_NE(Parts(1, 1).find("so|big"), std::string::npos) << Variants(1);
}

// Damaged networks end their walks: a node that loops on itself without moving, a chain of
// calls deeper than the stack, a node outside the table.
TEST_F(AdjectiveGroups, ADamagedNetworkEndsEveryWalk) {
    using tvformats::NetworkNode;
    const auto node = [](int next, int sub, int position, int action, char expected, int flag) {
        return NetworkNode{static_cast<std::int16_t>(next),     static_cast<std::int16_t>(sub),
                           static_cast<std::int16_t>(position), static_cast<std::int16_t>(action),
                           static_cast<std::uint8_t>(expected), static_cast<std::uint8_t>(flag)};
    };
    auto &table = Tables().adjGram;
    const auto saved = table;
    const std::vector<std::vector<NetworkNode>> networks = {
        {node(1, 0, 0, 15, 0, 0)},
        {node(0, 1, 0, 0, 0, 0)},
        {node(500, 0, 0, 2, 0, 0)},
        {node(1, 0, 0, 2, 0, 0)},
    };
    for (const auto &network : networks) {
        table = saved;
        for (std::size_t k = 0; k < network.size(); ++k)
            table[k + 1] = network[k];
        Words({Plus(), Adjective("grand", "bi#", "a"), Noun()});
        WalkAdjectiveNetwork(*context);
        EXPECT_EQ(Texts(), "plus grand chat");
    }
    table = saved;
}

} // namespace adjective_groups_test
} // namespace
} // namespace fexlat::testing
