// The readings the neighbours of a word decide in the word rules, on word lists built here:
// "you" as the object of the verb before it, "N years old" after "be" with «avoir», a noun
// of time of two renderings after a number or elsewhere, and "my arm hurts" with «avoir mal
// à».
#include "context_fixture.h"

#include "frame/sentence_items.h"
#include "lexical/neighbour_readings.h"
#include "lexical/presyntax.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace efxlat::testing {
namespace {
namespace neighbour_readings_test {

struct Word {
    std::string text;
    std::string code; // the first characters of the code
    std::string rendering = {};
    std::int16_t paradigm = 32000;
    std::int16_t formCode = 0;
};

class NeighbourReadingsTest : public EfWordListTest {
protected:
    void Put(const std::vector<Word> &words) {
        context->lexColl.reset(new feframework::LexColl);
        for (const Word &w : words)
            AppendLookedUpWord(w.text, w.code)
                ->SetSingleVariant(w.paradigm, w.formCode, w.rendering);
    }
    Term *At(int i) const { return TermAt(*context, static_cast<std::int16_t>(i)); }
    int Count() const { return context->lexColl->GetCount(); }
    std::string Texts() const {
        std::string out;
        for (int i = 1; i <= Count(); ++i)
            out += (i == 1 ? "" : " ") + std::string(At(i)->text.data());
        return out;
    }
};

const Word kYou{"you", "m00m2rp", "vous", 335, 1};
const Word kStop{".", ".", ""};

// "you" is the object after a main verb when nothing more of its complements follows; after
// an auxiliary, before a noun group or first in its clause it stays the subject, except before
// the noun group of a verb of two complements ("I give you the book.").
TEST_F(NeighbourReadingsTest, YouAfterAMainVerbIsItsObject) {
    struct Case {
        const char *name;
        std::vector<Word> words;
        char wantCase;
    };
    const Word see{"see", "i00\xE9", "voi", 149, 41};
    const std::vector<Case> cases = {
        {"after a base form, before the full stop", {{"i", "m00e1rp"}, see, kYou, kStop}, 'o'},
        {"after a present, before an adverb",
         {{"they", "m00m3rp"}, {"help", "v000", "aid", 141, 41}, kYou, {"now", "d000"}},
         'o'},
        {"after a past, at the text's end", {{"i", "m00e1rp"}, {"saw", "v009"}, kYou}, 'o'},
        {"after like", {{"i", "m00e1rp"}, {"like", "0p0"}, kYou, kStop}, 'o'},
        {"after an auxiliary: the subject of a question",
         {{"do", "v507"}, kYou, see, {"?", "?"}},
         'r'},
        {"before a noun group: the second complement stays",
         {{"i", "m00e1rp"}, {"give", "i00\xE9"}, kYou, {"the", "t0"}},
         'r'},
        {"first in its clause", {kYou, see, {"me", "m00e1op"}, kStop}, 'r'},
        {"after a verb of two complements, before an article",
         {{"i", "m00e1rp"},
          {"give", "i00\xE9"
                   "0000f"},
          kYou,
          {"the", "t0"},
          {"book", "n0"}},
         'o'},
        {"after a verb of two complements, before a noun",
         {{"i", "m00e1rp"},
          {"tell", "i00\xE9"
                   "0000f"},
          kYou,
          {"stories", "n0"}},
         'o'},
        {"after a verb of two complements, before a preposition",
         {{"i", "m00e1rp"},
          {"give", "i00\xE9"
                   "0000f"},
          kYou,
          {"to", "p0"}},
         'o'},
        {"after a verb of two complements, before a verb",
         {{"i", "m00e1rp"},
          {"tell", "i00\xE9"
                   "0000f"},
          kYou,
          {"sleep", "i00\xE9"}},
         'r'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.words);
        int you = 1;
        while (std::string(At(you)->text.data()) != "you")
            ++you;
        context->itemCount = static_cast<std::int16_t>(you);
        MarkObjectYou(*context);
        EXPECT_EQ(At(you)->codes[5], c.wantCase);
    }
}

// "be", a number, a noun of time and "old": «avoir» and "old" goes; another adjective, a
// verb of fixed text or a noun that is not one of time leave the words as they are.
TEST_F(NeighbourReadingsTest, AnAgeInYearsTakesAvoir) {
    const Word he{"he", "m00e3rp", "il", 332, 1};
    const Word is{"is", "v1", "", 240, 3};
    const Word ten{"10", "h0", "10"};
    const Word years{"years", "n00a00t", "an", 1, 2};
    Put({he, is, ten, years, {"old", "a00ab", "vi", 66, 1}, kStop});
    context->itemCount = 3;
    SayAgeWithAvoir(*context);
    EXPECT_EQ(Texts(), "he is 10 years .");
    EXPECT_EQ(At(2)->GetVariantPart(0, 0)->paradigm, 241);

    struct Case {
        const char *name;
        std::vector<Word> words;
    };
    const std::vector<Case> unchanged = {
        {"another adjective", {he, is, ten, years, {"tall", "a00a", "grand", 61, 1}, kStop}},
        {"be of fixed text", {he, {"is", "v1", "est"}, ten, years, {"old", "a00ab"}, kStop}},
        {"a noun not of time", {he, is, ten, {"cats", "n00a", "chat", 1, 2}, {"old", "a00ab"}}},
        {"no verb before the number", {he, {"has", "v6"}, ten, years, {"old", "a00ab"}}},
    };
    for (const Case &c : unchanged) {
        SCOPED_TRACE(c.name);
        Put(c.words);
        const std::string before = Texts();
        const std::int16_t paradigm = At(2)->GetVariantPart(0, 0)->paradigm;
        context->itemCount = 3;
        SayAgeWithAvoir(*context);
        EXPECT_EQ(Texts(), before);
        EXPECT_EQ(At(2)->GetVariantPart(0, 0)->paradigm, paradigm);
    }
}

// A noun of time of a masculine and a feminine rendering keeps the masculine after a number
// and the feminine elsewhere; a noun of one rendering, or of two of one gender, keeps both.
TEST_F(NeighbourReadingsTest, ANounOfTimeTakesItsRenderingByTheNumberBeforeIt) {
    struct Case {
        const char *name;
        Word before;
        const char *want;
    };
    const std::vector<Case> cases = {
        {"after a number", {"two", "h0", "deux"}, "an"},
        {"after a determiner",
         {"this", "\xAF"},
         "ann\x82"
         "e"},
        {"after an article",
         {"the", "t0"},
         "ann\x82"
         "e"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put({c.before, {"year", "n00a00t", "an", 1, 1}, kStop});
        At(2)->AddVariant(4, 1,
                          "ann\x82"
                          "e",
                          1);
        ASSERT_EQ(At(2)->Count(), 2);
        context->itemCount = 2;
        ChooseTimeNounRendering(*context);
        ASSERT_EQ(At(2)->Count(), 1);
        EXPECT_STREQ(At(2)->GetVariantPart(0, 0)->text, c.want);
    }
    Put({{"two", "h0", "deux"}, {"days", "n00a00t", "jour", 1, 1}, kStop});
    At(2)->AddVariant(1, 1,
                      "journ\x82"
                      "e",
                      1);
    context->itemCount = 2;
    ChooseTimeNounRendering(*context);
    EXPECT_EQ(At(2)->Count(), 2) << "two renderings of one gender";
}

// "her" after a main verb or a preposition and before a group's end is the object pronoun
// (class 'm', case 'o', feminine), its second reading; before a noun, after an auxiliary or
// first in its clause it is the possessive determiner, its first reading.
TEST_F(NeighbourReadingsTest, HerIsAnObjectPronounOrAPossessiveByItsNeighbours) {
    struct Case {
        const char *name;
        std::vector<Word> words;
        bool pronoun;
    };
    const Word i{"i", "m00e1rp"};
    const Word her{"her", "s00e", "s", 76, 1};
    const std::vector<Case> cases = {
        {"after a participle, before the full stop",
         {{"we", "m00m1rp"}, {"have", "v6"}, {"seen", "v009"}, her, kStop},
         true},
        {"after a base form, at the text's end", {i, {"love", "i00\xE9"}, her}, true},
        {"after a preposition, before a comma", {i, {"with", "p0"}, her, {",", ","}}, true},
        {"before a noun", {i, {"see", "i00\xE9"}, her, {"book", "n0"}, kStop}, false},
        {"after a verb of two complements, before an article",
         {i,
          {"give", "i00\xE9"
                   "0000f"},
          her,
          {"the", "t0"},
          {"book", "n0"}},
         true},
        {"after a verb of two complements, before a noun",
         {i,
          {"give", "i00\xE9"
                   "0000f"},
          her,
          {"book", "n0"}},
         false},
        {"after another verb, before an article",
         {i, {"see", "i00\xE9"}, her, {"the", "t0"}},
         false},
        {"first in its clause", {her, {"cat", "n0"}, {"sleeps", "v008"}, kStop}, false},
        {"after an auxiliary", {{"is", "v1"}, her, {"cat", "n0"}, kStop}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.words);
        int at = 1;
        while (std::string(At(at)->text.data()) != "her")
            ++at;
        At(at)->AddVariant(333, 4, "", 1);
        ASSERT_EQ(At(at)->Count(), 2);
        context->itemCount = static_cast<std::int16_t>(at);
        ChooseHerReading(*context);
        ASSERT_EQ(At(at)->Count(), 1);
        EXPECT_EQ(At(at)->GetVariantPart(0, 0)->paradigm, c.pronoun ? 333 : 76);
        if (c.pronoun)
            EXPECT_EQ(std::string(At(at)->codes.data(), 11), "m00e3op   f");
        else
            EXPECT_EQ(std::string(At(at)->codes.data(), 4), "s00e");
    }
}

// A possessive, a noun and "hurts": the owner's pronoun, "has", «mal à», the article and the
// noun; without a possessive before the noun the words stay.
TEST_F(NeighbourReadingsTest, APainTakesAvoirMalA) {
    Put({{"my", "s00e", "m", 76, 1}, {"arm", "n00a", "bras", 9, 1}, {"hurts", "0"}, kStop});
    context->itemCount = 3;
    SayPainWithAvoir(*context);
    EXPECT_EQ(Texts(), "i has mal \x85 the arm .");
    EXPECT_EQ(context->itemCount, 5);
    EXPECT_EQ(At(1)->codes[0], 'm');
    EXPECT_EQ(At(2)->codes[0], 'v');
    EXPECT_EQ(At(4)->codes[0], 't');

    Put({{"the", "t0"}, {"arm", "n00a", "bras", 9, 1}, {"hurts", "0"}, kStop});
    context->itemCount = 3;
    SayPainWithAvoir(*context);
    EXPECT_EQ(Texts(), "the arm hurts .");
    EXPECT_EQ(context->itemCount, 3);
}

} // namespace neighbour_readings_test
} // namespace
} // namespace efxlat::testing
