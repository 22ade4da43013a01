// The text and group services of the rules on Terms made from codes.
#include "clauses/clause_workspace.h"
#include "presyntax_words.h"
#include "rule_services.h"
#include "unknown_words.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <string>

// The std::string copies the converted bytes within the same expression, so the value doesn't
// depend on the temporary whose view it reads.
#define FR(text) std::string(platform::oem850(text).view())

namespace fexlat::testing {
namespace {

namespace rule_services_test {

class RuleServices : public PreSyntaxTest {
protected:
    // Groups of the given spans, numbered from 1.
    void Spans(const std::vector<std::pair<std::int16_t, std::int16_t>> &spans) {
        // The count is set from the list before the spans are filled in, and g goes up after each
        // use, so the first pair becomes group 1. Both ends of a pair are item positions and
        // belong to the group.
        context->groups.count = static_cast<std::int16_t>(spans.size());
        std::int16_t g = 1;
        for (const auto &[start, end] : spans)
            clauses::SetGroupSpan(*context, g++, start, end);
    }
    static std::u16string Wide(const vocab32::CWideString &wide) {
        return {wide.Text(), static_cast<std::size_t>(wide.Length())};
    }
    // Each wide character is cut to a char, so this suits expectations in plain ASCII; texts with
    // other characters are compared through Wide.
    static std::string Narrow(const vocab32::CWideString &wide) {
        std::string out;
        for (int k = 0; k < wide.Length(); ++k)
            out += static_cast<char>(wide.Text()[k]);
        return out;
    }
};

// The form may stand among other words, as in "il devra partir", but the conditionals "devraient"
// and "pourrions" don't count, nor does a form joined by a hyphen. Empty text answers 0 for both
// verbs, and a null text 0 for devoir.
TEST_F(RuleServices, FuturesOfDevoirAndPouvoir) {
    struct Case {
        const char *text;
        int devoir;
        int pouvoir;
    };
    const Case kCases[] = {
        {"il devra partir", 1, 0}, {"devrons", 1, 0},        {"devraient", 0, 0},
        {"je devrai", 1, 0},       {"devrez-vous", 0, 0},    {"ils pourront venir", 0, 1},
        {"pourrai", 0, 1},         {"nous pourrions", 0, 0}, {"", 0, 0},
    };
    for (const Case &c : kCases) {
        EXPECT_EQ(IsFutureOfDevoir(*context, c.text), c.devoir) << c.text;
        EXPECT_EQ(IsFutureOfPouvoir(*context, c.text), c.pouvoir) << c.text;
    }
    EXPECT_EQ(IsFutureOfDevoir(*context, nullptr), 0);
}

// "aller" is found next to last in "je vais aller voir" but not as the first of the two words in
// "aller voir", while it matches when it is the whole text. Words are compared whole, so "revoir"
// doesn't contain "voir".
TEST_F(RuleServices, ContainsWordComparesTheLastWordsAndTheWholeText) {
    struct Case {
        const char *text;
        const char *word;
        int result;
    };
    const Case kCases[] = {
        {"aller voir", "voir", 1}, {"aller voir", "aller", 0},         {"aller", "aller", 1},
        {"voir", "aller voir", 0}, {"je vais aller voir", "aller", 1}, {"revoir", "voir", 0},
    };
    for (const Case &c : kCases)
        EXPECT_EQ(ContainsWord(*context, c.text, WideFromEngineText(c.word)), c.result)
            << c.text << " / " << c.word;
}

TEST_F(RuleServices, LeadingTagsAndTextBeforeTheFirstPart) {
    vocab32::CWideString tags;
    EXPECT_EQ(Narrow(GetLeadingTags(*context, tags, "chat")), "");
    EXPECT_EQ(Narrow(GetLeadingTags(*context, tags, "+ chat")), "+ ");
    EXPECT_EQ(Narrow(GetLeadingTags(*context, tags, nullptr)), "");

    feframework::TranslationVariant variant;
    ASSERT_TRUE(variant.AppendPart("cat", 51, 1));
    PrependToFirstPart(*context, variant, WideFromEngineText("the "));
    EXPECT_STREQ(variant.Part(0)->text, "the cat");
    // The 90 characters and the 7 of "the cat" make 97; the text is cut at 86, so the end is lost
    // and nothing of the old text remains.
    PrependToFirstPart(*context, variant, WideFromEngineText(std::string(90, 'x').c_str()));
    EXPECT_EQ(std::string(variant.Part(0)->text), std::string(86, 'x'));
    // A variant without parts stays empty: the prefix doesn't create a part.
    feframework::TranslationVariant empty;
    PrependToFirstPart(*context, empty, WideFromEngineText("the "));
    EXPECT_EQ(empty.GetCount(), 0);
}

TEST_F(RuleServices, AnArticleBeforeAVerbGroupIsReadAsAPronoun) {
    Words({{"le", Codes("t0", "aa"), "the#"},
           {"y", Codes("d0"), "there#"},
           {"mange", Codes("v0"), "eat#"}});
    Spans({{1, 1}, {2, 2}, {3, 3}});
    // The answer is 2 while the three groups stand apart; in the merging case of the next test it
    // is 1.
    EXPECT_EQ(ResolvePrecedingGroupHeads(*context, 2, 1, 3), 2);
    EXPECT_EQ(std::string(Item(1).codes.data(), 10), "m00z0b0000");
    // Whether it is the verb's direct object is the rule library's to tell; until it says
    // so the article gets no role mark.
    EXPECT_NE(Item(1).codes[11], 'D');
    EXPECT_EQ(context->groups.count, 3);
}

TEST_F(RuleServices, AnArticleThatAgreesWithTheNounAfterMergesTheGroups) {
    Words({Det("le"), Adj("petit", "a a"), Noun("chat", "a")});
    Spans({{1, 1}, {2, 2}, {3, 3}});
    EXPECT_EQ(ResolvePrecedingGroupHeads(*context, 2, 1, 3), 1);
    EXPECT_EQ(Groups(), "(1,3)");
    // A group before the first item's group is not looked at.
    Words({Noun("chien"), Adj("petit", "a a"), Noun("chat", "a")});
    // The first call joined all items into one group, so the spans are laid out again for the new
    // words.
    Spans({{1, 1}, {2, 2}, {3, 3}});
    EXPECT_EQ(ResolvePrecedingGroupHeads(*context, 2, 1, 3), 2);
    EXPECT_EQ(Groups(), "(1,1)(2,2)(3,3)");
}

TEST_F(RuleServices, VerbComplements) {
    // The verb's mark '!' at 17; a preposition "à" (position 4 'a') before a noun of kind a.
    std::string verbCodes = Codes("v0");
    verbCodes[17] = '!';
    // The second argument fills the codes from position 3, so the two letters land at 3 and 6.
    std::string nounCodes = Codes("n0", "a  a");
    Words({{"parle", verbCodes, "speak#"},
           {FR("à"), Codes("p0", " a"), "to#"},
           {"Marie", nounCodes, "Marie#"}});
    // The preposition and its noun form one group, the second, which is tested against the verb.
    Spans({{1, 1}, {2, 3}});
    EXPECT_EQ(IsVerbComplementGroup(*context, 1, 2), 1);
    // Without the mark the verb takes no complement.
    Words({{"parle", Codes("v0"), "speak#"},
           {FR("à"), Codes("p0", " a"), "to#"},
           {"Marie", nounCodes, "Marie#"}});
    Spans({{1, 1}, {2, 3}});
    EXPECT_EQ(IsVerbComplementGroup(*context, 1, 2), 0);
}

TEST_F(RuleServices, UncalledMembersOfTheFamily) {
    feframework::TranslationVariant variant;
    ASSERT_TRUE(variant.AppendPart("to go", 32000, 0));
    ASSERT_TRUE(variant.AppendPart("see", 32000, 0));
    const char *found = FindPartWithWideWord(*context, variant, WideFromEngineText("see"));
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found, "see");
    // The search matches a word inside a part but returns the text of the whole part, hence "to
    // go" for "go".
    found = FindPartWithWideWord(*context, variant, WideFromEngineText("go"));
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found, "to go");
    EXPECT_EQ(FindPartWithWideWord(*context, variant, WideFromEngineText("run")), nullptr);

    // The two Cyrillic shifts are each other's reverse.
    vocab32::CWideString a;
    vocab32::CWideString b;
    // The upper bytes move by two distances: C0 and EF go down by 40 hex to 80 and AF, F0 and FF
    // by 10 hex to E0 and EF, and the ASCII letter stays. The literal is split before "a" because
    // that is a hex digit and would be read as part of the escape.
    WideFromWindowsCyrillic(nullptr, a,
                            "\xC0\xEF\xF0\xFF"
                            "a");
    EXPECT_EQ(Wide(a), Wide(WideFromEngineText("\x80\xAF\xE0\xEF"
                                               "a")));
    WideFromDosCyrillic(nullptr, b,
                        "\x80\xAF\xE0\xEF"
                        "a");
    EXPECT_EQ(Wide(b), Wide(WideFromEngineText("\xC0\xEF\xF0\xFF"
                                               "a")));

    Words(
        {Noun("chat"), {".", Codes("."), ".#", 'Z'}, Noun("chien"), {"!", Codes("!"), "!#", 'Z'}});
    // The start and the result are indexes into this array, not item positions: the full stop is
    // item 2 and is found at index 1, and the search from index 2 finds the "!" at 3.
    const std::int16_t positions[] = {1, 2, 3, 4};
    EXPECT_EQ(FindSentenceEndItem(nullptr, *context->lexColl, 0, positions, 4), 1);
    EXPECT_EQ(FindSentenceEndItem(nullptr, *context->lexColl, 2, positions, 4), 3);
    // With a count of 1 only "chat" is looked at; no mark is found and the answer equals the
    // count.
    EXPECT_EQ(FindSentenceEndItem(nullptr, *context->lexColl, 0, positions, 1), 1);
}

} // namespace rule_services_test
} // namespace
} // namespace fexlat::testing
