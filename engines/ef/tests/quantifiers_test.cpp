// The quantifier rules on word lists built here: a degree word joined to the adjective it
// modifies with the rendering that fits it, «trop», «environ» before a number, a chain of
// degree words merged from right to left, the words a degree word stays apart from, and
// «moins» after "not less".
#include "context_fixture.h"

#include "lexical/presyntax.h"
#include "lexical/quantifiers.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace quantifiers_test {

struct Word {
    std::string text;
    std::string code;
    std::vector<std::string> renderings; // one fixed-text rendering each
    std::int16_t paradigm = 32000;
    std::int16_t formCode = 0;
};

class QuantifiersTest : public EfWordListTest {
protected:
    void Put(const std::vector<Word> &words) {
        context->lexColl.reset(new feframework::LexColl);
        for (const Word &w : words) {
            Term *term = AppendLookedUpWord(w.text, w.code);
            term->SetSingleVariant(w.paradigm, w.formCode, w.renderings[0]);
            for (std::size_t k = 1; k < w.renderings.size(); ++k)
                term->AddVariant(kLit, 0, w.renderings[k].c_str(), 1);
        }
    }
    Term *At(int i) const { return TermAt(*context, static_cast<std::int16_t>(i)); }
    int Count() const { return context->lexColl->GetCount(); }
    // Every rendering of every item: parts joined by '&', renderings by '/', items by " | ".
    std::string Renderings() const {
        std::string out;
        for (int i = 1; i <= Count(); ++i) {
            out += i == 1 ? "" : " | ";
            for (std::int16_t v = 0; v < At(i)->GetCount(); ++v) {
                const feframework::TranslationVariant *variant = At(i)->Variant(v);
                out += v == 0 ? "" : "/";
                for (std::int16_t j = 0; j < variant->GetCount(); ++j)
                    out += std::string(j == 0 ? "" : "&") + variant->Part(j)->text;
            }
        }
        return out;
    }
    static constexpr std::int16_t kLit = 32000;
};

const auto kTres = platform::oem850("très");
const Word kVery{"very", "d0000g", {std::string("=") + kTres.data(), "%environ"}};
const Word kBig{"big", "a00a", {"grand"}, 61, 1};
const Word kToo{"too", "d000cg", {"=trop"}};
const Word kAbout{"about", "p0009", {"sur"}};
const Word kFive{"5", "h005", {"5"}};
const Word kWell{"well", "d0000g", {std::string("=") + kTres.data(), "!mieux", "bien"}};
const Word kEaten{"eaten", "e000", {"mang"}, 144, 36};

TEST_F(QuantifiersTest, DegreeWordsJoinTheWordTheyModify) {
    struct Case {
        const char *name;
        std::vector<Word> words;
        int position;
        int result;
        std::string want;
        int positionAfter;
    };
    const Case cases[] = {
        {"first item",
         {kVery, kBig},
         1,
         0,
         "=" + std::string(kTres.data()) + "/%environ | grand",
         1},
        {"very big", {kVery, kBig}, 2, 1, std::string(kTres.data()) + " grand", 1},
        {"too big", {kToo, kBig}, 2, 1, "trop grand", 1},
        {"about 5", {kAbout, kFive}, 2, 1, "environ 5", 1},
        // Before a participle the degree word keeps none of its marked renderings.
        {"very eaten", {kWell, kEaten}, 2, 0, "bien | mang", 2},
    };
    for (const Case &c : cases) {
        Put(c.words);
        int position = c.position;
        EXPECT_EQ(QuantifierRule(*context, position), c.result) << c.name;
        EXPECT_EQ(Renderings(), c.want) << c.name;
        EXPECT_EQ(position, c.positionAfter) << c.name;
    }
}

TEST_F(QuantifiersTest, AChainOfDegreeWordsMergesFromRightToLeft) {
    Put({kVery, kVery, kBig});
    context->itemCount = 3;
    EXPECT_EQ(RunQuantifierStep(*context), 1);
    EXPECT_EQ(Renderings(), std::string(kTres.data()) + " " + kTres.data() + " grand");
    EXPECT_EQ(context->itemCount, 1);
}

TEST_F(QuantifiersTest, NotLessBecomesPasMoins) {
    Put({{"not", "0s00n", {"pas"}}, {"less", "0r0l", {"moins"}}, kBig});
    int position = 3;
    EXPECT_EQ(QuantifierRule(*context, position), 1);
    EXPECT_EQ(Renderings(), "pas | moins grand");
    EXPECT_EQ(std::string(At(1)->codes.data(), 3), "f00");
    EXPECT_EQ(At(2)->codes[8], 'c');
    EXPECT_EQ(position, 2);
}

TEST_F(QuantifiersTest, MostDeterminerAndMoins) {
    Put({kBig});
    SetMostDeterminer(*context, 1);
    EXPECT_EQ(Renderings(), "la plupart des");
    EXPECT_EQ(std::string(At(1)->codes.data(), 10), "h00m5     ");
    PrependMoins(*context, 1);
    EXPECT_EQ(Renderings(), "moins la plupart des");
    // Positions outside the list change nothing.
    SetMostDeterminer(*context, 2);
    PrependMoins(*context, 0);
    EXPECT_EQ(Count(), 1);
}

TEST_F(QuantifiersTest, MostBeforeAnAdjectiveAndAPluralNoun) {
    const Word most{"most", "0r0s", {"plus"}};
    const Word cats{"cats", "n00m", {"chat"}, 1, 2};
    const Word cat{"cat", "n00e", {"chat"}, 1, 1};
    Put({most, kBig, cats});
    int position = 2;
    EXPECT_EQ(QuantifierRule(*context, position), 0);
    EXPECT_EQ(Renderings(), "la plupart des | grand | chat");
    EXPECT_EQ(position, 2);
    // Before a singular noun "most" is the superlative of the adjective.
    Put({most, kBig, cat});
    position = 2;
    EXPECT_EQ(QuantifierRule(*context, position), 1);
    EXPECT_EQ(Count(), 2);
    EXPECT_NE(Renderings().find("chat"), std::string::npos);
    EXPECT_EQ(Renderings().find("plupart"), std::string::npos);
}

TEST_F(QuantifiersTest, AnAdjectiveGroupTakesTheDegreeWordInEachAdjective) {
    // Position 2 'b': the word is an adjective group, read part by part.
    const Word group{"big", "a0ba", {"grand"}, 61, 1};
    Put({kVery, group});
    int position = 2;
    EXPECT_EQ(QuantifierRule(*context, position), 1);
    EXPECT_EQ(Renderings(), std::string(kTres.data()) + " grand");
    EXPECT_EQ(position, 1);
    // A rendering without an adjective part stops the rule before anything changes.
    const Word mixed{"big", "a0ba", {"grand", "bien"}, 61, 1};
    Put({kVery, mixed});
    position = 2;
    EXPECT_EQ(QuantifierRule(*context, position), 0);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Renderings(), "=" + std::string(kTres.data()) + "/%environ | grand/bien");
    // A degree word of kind 'k' takes no adjective group.
    Put({{"more", "d0000k", {"=plus"}}, group});
    position = 2;
    EXPECT_EQ(QuantifierRule(*context, position), 0);
    EXPECT_EQ(Count(), 2);
}

TEST_F(QuantifiersTest, TheArticleAfterTooMovesInFront) {
    const Word a{"a", "t00e", {"un"}};
    const Word house{"house", "n00e", {"maison"}, 4, 1};
    Put({kToo, kBig, a, house});
    int position = 2;
    EXPECT_EQ(QuantifierRule(*context, position), 1);
    EXPECT_EQ(Renderings(), "un | trop grand | maison");
    // The lowered position names the moved article; the merged item stands after it.
    EXPECT_EQ(position, 1);
    // With the article last nothing moves.
    Put({kToo, kBig, a});
    position = 2;
    EXPECT_EQ(QuantifierRule(*context, position), 1);
    EXPECT_EQ(Renderings(), "trop grand | un");
}

} // namespace quantifiers_test
} // namespace
} // namespace efxlat::testing
