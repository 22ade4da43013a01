// The fixed expressions rewritten into one Term ("in fact", "by way of", "as regards", "to the
// full", "further to"), the sentence-initial clause-subject test and the participle-form pass,
// on small word lists: what each makes of the words, and the surroundings that leave them alone.
#include "homonym_fixture.h"

#include "data_files.h"
#include "homonyms/fixed_expressions.h"

#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

namespace fixed_expressions_test {

// Codes takes the leading code characters, then the features, which start at code[3]: the " d" of
// kDe puts 'd' in code[4]. A '0' in second place marks a settled reading. The 'i' of kEn sits in
// code[2], where the rule for «en fait» looks for it.
const Word kEn{Codes("p0i"), "en"};
const Word kFait{Codes("e0", "a"), "fait"};
const Word kDe{Codes("p0", " d"), "de"};
// \x85 is «à» in the DOS code pages 437 and 850, and \x82 further down is «é».
const Word kA{Codes("p0", " a"), "\x85"};
const Word kChat{Codes("n0", "a"), "chat"};
// '0' in feature 0 makes this an infinitive; the finite verbs below have 'h' there.
const Word kLire{Codes("v0", "0"), "lire"};
const Word kComma{Codes(","), ","};
const Word kPoint{Codes("."), "."};

// Each test lays out a list with Words, runs one rule on it and reads the result back. Positions
// count from 1.
class FixedExpressions : public HomonymTest {
protected:
    std::string Translation(std::int16_t p) const {
        // Only the first part of the first variant is read, which is enough for expressions that
        // become one phrase. A Term without variants, or with an empty one, gives "".
        const feframework::TranslationVariant *v = Item(p).Variant(0);
        return v == nullptr || v->GetCount() == 0 ? "" : v->Part(0)->text;
    }
    // Comparing the whole list shows both how many Terms are left and which word's text a merged
    // Term has kept.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (std::int16_t p = 1; p <= Count(); ++p)
            texts.push_back(Text(p));
        return texts;
    }
};

// Before a comma two words merge, which leaves four of five Terms and the text «fait». With «de»
// after it three words merge, which leaves three Terms and the text «en»; a noun group or an
// infinitive after «de» then decides between the two English phrases.
TEST_F(FixedExpressions, FaitAfterEnBecomesOneTerm) {
    struct Case {
        const char *what;
        std::vector<Word> words;
        std::vector<std::string> texts;
        const char *english;
        const char *codes;
    };
    // Ten codes and twenty blanks fill the thirty characters compared below, so a feature left
    // over from the old word would show.
    const std::string inFact = std::string("d00l000000").append(20, ' ');
    // The literal is split after \xA3 because a hex escape takes in all the hex digits that
    // follow, and 030d would be read as part of it. Eight codes and 22 blanks make thirty again.
    const std::string preposition = std::string("p0^\xA3"
                                                "030d")
                                        .append(22, ' ');
    // The cases hold c_str() pointers, so the two strings above must outlive this table and stay
    // unchanged.
    const std::vector<Case> cases = {
        {"alone before a comma",
         {kEn, kFait, kComma, kChat, kPoint},
         {"fait", ",", "chat", "."},
         "in fact",
         inFact.c_str()},
        {"before de and a noun group",
         {kEn, kFait, kDe, kChat, kPoint},
         {"en", "chat", "."},
         "by way of",
         preposition.c_str()},
        {"before de and an infinitive",
         {kEn, kFait, kDe, kLire, kPoint},
         {"en", "lire", "."},
         "as regards",
         preposition.c_str()},
    };
    for (const Case &c : cases) {
        Words(c.words);
        RenderFaitInFact(*context, 2);
        EXPECT_EQ(Texts(), c.texts) << c.what;
        EXPECT_EQ(Translation(1), c.english) << c.what;
        EXPECT_EQ(CodesOf(1).substr(0, 30), c.codes) << c.what;
    }
}

// Each list breaks one condition of the merge. «dit» has the same codes as «fait», so the last
// case shows that the text counts too.
TEST_F(FixedExpressions, FaitStaysWhereTheExpressionIsIncomplete) {
    struct Case {
        const char *what;
        std::vector<Word> words;
        std::int16_t position;
    };
    const std::vector<Case> cases = {
        {"fait first, nothing before it", {kFait, kComma, kChat, kPoint}, 1},
        {"the word before is no c2 'i' item", {kDe, kFait, kComma, kChat, kPoint}, 2},
        {"de followed by neither a group nor an infinitive", {kEn, kFait, kDe, kComma, kPoint}, 2},
        {"another word in place of fait", {kEn, {Codes("e0", "a"), "dit"}, kComma, kPoint}, 2},
    };
    for (const Case &c : cases) {
        Words(c.words);
        const std::string before = CodesOf(c.position);
        RenderFaitInFact(*context, c.position);
        EXPECT_EQ(Count(), static_cast<std::int16_t>(c.words.size())) << c.what;
        EXPECT_EQ(CodesOf(c.position), before) << c.what;
    }
}

TEST_F(FixedExpressions, PleinAfterAReadsToTheFullUnlessANounFollows) {
    const Word plein{Codes("a0", "   P"), "plein"};
    Words({kA, plein, kPoint});
    RenderToTheFull(*context, 2);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Text(1), "plein");
    EXPECT_EQ(Translation(1), "to the full");
    EXPECT_EQ(CodesOf(1).substr(0, 10), "d00c000000");

    // With nothing after «plein» the merge still happens, and two items become one.
    Words({kA, plein});
    RenderToTheFull(*context, 2);
    EXPECT_EQ(Count(), 1) << "the adjective as the last item";

    Words({kA, plein, kChat, kPoint});
    RenderToTheFull(*context, 2);
    EXPECT_EQ(Count(), 4) << "a noun after the adjective";
    // "word" is the English a Term shows here as long as no rule has translated it.
    EXPECT_EQ(Translation(2), "word");
}

// «suite» and «à» merge into one Term with the codes of a preposition, so four items become three.
TEST_F(FixedExpressions, SuiteBeforeAReadsFurtherTo) {
    const Word suite{Codes("n0", "b  I"), "suite"};
    Words({suite, kA, kChat, kPoint});
    RenderFurtherTo(*context, 1);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Translation(1), "further to");
    EXPECT_EQ(CodesOf(1).substr(0, 8), "p00\xA3"
                                       "000a");

    // Not before "à", and not as the last item.
    Words({suite, kDe, kChat, kPoint});
    RenderFurtherTo(*context, 1);
    EXPECT_EQ(Count(), 4);
    Words({kChat, suite});
    RenderFurtherTo(*context, 2);
    EXPECT_EQ(Count(), 2);
}

// The answer is 0 for no subject, 1 for a settled head and 2 for a head whose reading is still
// open. The 'a' in feature 1 of the participle agrees with the 'a' in feature 0 of «chat», but not
// with the 'c' of «chats».
TEST_F(FixedExpressions, InitialClauseSubjectIsTheAgreeingHeadAfterTheComma) {
    // The participle's gender and number stand in its second feature.
    const Word arrive{Codes("e0", "0a"), "arriv\x82"};
    const Word mange{Codes("v0", "h"), "mange"};
    struct Case {
        const char *what;
        std::vector<Word> words;
        std::int16_t position;
        std::int16_t expected;
    };
    // The position is that of the participle, so an item in front moves it to 2. Position 9 lies
    // beyond a list of five and must give 0.
    const std::vector<Case> cases = {
        {"a settled head that agrees", {arrive, kComma, kChat, mange, kPoint}, 1, 1},
        {"an ambiguous head that agrees",
         {arrive, kComma, {Codes("n", "a"), "chat"}, mange, kPoint},
         1,
         2},
        {"a head that does not agree",
         {arrive, kComma, {Codes("n0", "c"), "chats"}, mange, kPoint},
         1,
         0},
        {"after punctuation", {kPoint, arrive, kComma, kChat, mange, kPoint}, 2, 1},
        {"not at the start of a sentence", {kChat, arrive, kComma, kChat, mange, kPoint}, 2, 0},
        {"a verb right after", {arrive, mange, kComma, kChat, mange, kPoint}, 1, 0},
        {"the sentence ends before a comma", {arrive, kPoint, kComma, kChat, mange, kPoint}, 1, 0},
        {"no noun group after the comma", {arrive, kComma, mange, kChat, kPoint}, 1, 0},
        {"a position outside the list", {arrive, kComma, kChat, mange, kPoint}, 9, 0},
    };
    for (const Case &c : cases) {
        Words(c.words);
        EXPECT_EQ(FindInitialClauseSubject(*context, c.position), c.expected) << c.what;
    }
}

TEST_F(FixedExpressions, LeadingNounGroupClauseNeedsACommaAndAVerbAfterTheNextGroup) {
    const Word mange{Codes("e0", "0a"), "mang\x82"};
    const Word fini{Codes("e0", "0a"), "fini"};
    const Word chien{Codes("n0", "a"), "chien"};
    const Word court{Codes("v0", "h"), "court"};
    const Word et{Codes("c0", " a"), "et"};
    struct Case {
        const char *what;
        std::vector<Word> words;
        std::int16_t position;
        std::int16_t expected;
    };
    // The position is that of the first participle. The second closing point in the cases without
    // a verb or a comma keeps those lists at six items, the length of the first case, so being too
    // near the end is not what makes them fail.
    const std::vector<Case> cases = {
        {"group, participle, comma, group, verb",
         {kChat, mange, kComma, chien, court, kPoint},
         2,
         1},
        {"after a full stop", {kPoint, kChat, mange, kComma, chien, court, kPoint}, 3, 1},
        {"over a coordinated participle",
         {kChat, mange, et, fini, kComma, chien, court, kPoint},
         2,
         1},
        {"no verb after the second group", {kChat, mange, kComma, chien, kPoint, kPoint}, 2, 0},
        {"no comma", {kChat, mange, chien, court, kPoint, kPoint}, 2, 0},
        {"the group does not open the sentence",
         {court, kChat, mange, kComma, chien, court, kPoint},
         3,
         0},
        {"no group before the item", {kComma, mange, kComma, chien, court, kPoint}, 2, 0},
        {"too near the end", {kChat, mange, kComma}, 2, 0},
    };
    for (const Case &c : cases) {
        Words(c.words);
        EXPECT_EQ(MatchLeadingNounGroupClause(*context, c.position), c.expected) << c.what;
    }
}

TEST_F(FixedExpressions, SettledParticiplesTakeThePastFormUpToTheLastItem) {
    Words({kChat,
           {Codes("e0", "a"), "mang\x82"},
           {Codes("e", "a"), "fini"},
           kComma,
           {Codes("e0", "a"), "parti"}});
    // The noun gets the same verb paradigm as the participles, so the item's own codes, not its
    // English paradigm, must decide what changes.
    const std::int16_t verb = Tables().bounds.verbBase + 1;
    // Item 4, the comma, is left out. The others start at form 1, so a 4 below can only come from
    // SetEFormClass.
    for (std::int16_t p : {1, 2, 3, 5})
        context->lexColl->TermAt(p)->SetSingleVariant(verb, 1, "go");
    SetEFormClass(*context);
    EXPECT_EQ(Item(1).Variant(0)->Part(0)->formCode, 1) << "not a participle";
    EXPECT_EQ(Item(2).Variant(0)->Part(0)->formCode, 4);
    EXPECT_EQ(Item(3).Variant(0)->Part(0)->formCode, 1) << "an unsettled reading";
    EXPECT_EQ(Item(5).Variant(0)->Part(0)->formCode, 4) << "the last item";
}

} // namespace fixed_expressions_test

} // namespace
} // namespace fexlat::testing
