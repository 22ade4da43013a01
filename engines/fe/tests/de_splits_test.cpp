// Noun texts taken apart at their "de": the head, the article and the complement.
#include "lexical_fixture.h"

#include "presyntax/de_splits.h"
#include "reading_edits.h"
#include "tokens.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

namespace fexlat::testing {
namespace {

namespace de_splits_test {

// Checks how a French noun text is cut at its "de", how the word list is rebuilt from the pieces,
// how a multiword English translation is spread over two items, and how a joined phrase is looked
// up again. Fixtures fill the word list by hand: Chunk starts an empty list, Terms are inserted,
// one presyntax function runs on item 1, and the list is read back. InsertAt takes positions from
// 0, while TermAt, RemoveTerm, Item, Text and the presyntax functions count items from 1; variants
// and parts count from 0.
class DeSplits : public LexicalTest {
protected:
    // One item whose source text is the given text.
    void Noun(const std::string &text) {
        // Empties the list first, so that a second Noun in the same test again leaves one item and
        // the counts below hold.
        Chunk(text);
        auto *term = new feframework::Term;
        // The source goes into baseForm alone; text and codes keep what a new Term has, so a text
        // or class code seen later on an item was put there by the function under test.
        vocab32::CopyStringMax(text.c_str(), term->baseForm.data(), feframework::kWordTextLength);
        // A fatal assertion leaves just this helper, which therefore has to return void; the
        // calling test runs on after a failure here.
        ASSERT_NE(context->lexColl->InsertAt(0, term), 0);
    }
    // The extra character is for the terminating zero of a piece of full length.
    char head[presyntax::kSplitTextLength + 1] = {};
    char article[presyntax::kSplitTextLength + 1] = {};
    char rest[presyntax::kSplitTextLength + 1] = {};
};

// One row of the split table: the expected return value and the three output texts, which are all
// empty when the result is 0.
struct DeSplitCase {
    const char *text;
    int result;
    const char *head;
    const char *article;
    const char *rest;
};

TEST_F(DeSplits, FindsTheHeadArticleAndComplement) {
    // The article comes back in its full form: "du" gives "le" and "des" gives "les", while a bare
    // "de" or "d'" gives an empty one. In "bord de la l'eau" two articles follow and the later
    // "l'" is the one reported.
    const DeSplitCase cases[] = {
        {"pomme de terre", 1, "pomme", "", "terre"},
        {"salle de la mairie", 1, "salle", "la", "mairie"},
        {"chemin du moulin", 1, "chemin", "le", "moulin"},
        {"marchand des quatre saisons", 1, "marchand", "les", "quatre saisons"},
        {"jus d'orange", 1, "jus", "", "orange"},
        {"mise de l'eau", 1, "mise", "l'", "eau"},
        {"bord de la l'eau", 1, "bord", "l'", "eau"},
        // A first blank and 'd' of another form ends the search.
        {"rangement dans la salle de bains", 0, "", "", ""},
        {"chat noir", 0, "", "", ""},
        // The complement needs two characters after " de "; six characters or less never split.
        {"a de b", 0, "", "", ""},
        {"ab de c", 0, "", "", ""},
        {"ab de cd", 1, "ab", "", "cd"},
    };
    for (const DeSplitCase &c : cases) {
        SCOPED_TRACE(c.text);
        Noun(c.text);
        // Old text in the three buffers shows that they are emptied on a result of 0 too, and not
        // just left untouched.
        std::strcpy(head, "stale");
        std::strcpy(article, "stale");
        std::strcpy(rest, "stale");
        EXPECT_EQ(presyntax::SplitAtDe(*context, 1, head, article, rest), c.result);
        EXPECT_STREQ(head, c.head);
        EXPECT_STREQ(article, c.article);
        EXPECT_STREQ(rest, c.rest);
    }
}

TEST_F(DeSplits, AMissingItemAndTheSimpleSplit) {
    // With no item inserted, index 1 points at nothing; the split must answer 0 and still clear
    // the head.
    Chunk("");
    std::strcpy(head, "stale");
    EXPECT_EQ(presyntax::SplitAtDe(*context, 1, head, article, rest), 0);
    EXPECT_STREQ(head, "");

    // The simple split has no article output and cuts at the word "de" itself, so the complement
    // keeps both its words.
    Noun("pomme de terre cuite");
    EXPECT_EQ(presyntax::SplitAtDeSimple(*context, 1, head, rest), 1);
    EXPECT_STREQ(head, "pomme");
    EXPECT_STREQ(rest, "terre cuite");
    // The buffers still hold "pomme" and "terre cuite" from the call before, so the empty strings
    // expected below prove that a refused "du" clears them.
    Noun("chemin du moulin");
    EXPECT_EQ(presyntax::SplitAtDeSimple(*context, 1, head, rest), 0);
    EXPECT_STREQ(head, "");
    EXPECT_STREQ(rest, "");
}

TEST_F(DeSplits, RebuildsTheNounAsHeadDeArticleAndComplement) {
    Noun("chat de la maison");
    // The whole noun stays at 1 and the pieces follow it in reading order, which makes 1 + 4 = 5
    // items.
    ASSERT_EQ(presyntax::RebuildSplitPhrase(*context, 1, "chat", "la", "maison"), 1);
    ASSERT_EQ(Count(), 5);
    const char *sources[] = {"chat de la maison", "chat", "de", "la", "maison"};
    for (std::int16_t p = 1; p <= 5; ++p)
        EXPECT_STREQ(Item(p).baseForm.data(), sources[p - 1]) << p;
    EXPECT_EQ(Text(2), "chat");
    // The fixture sets no codes, so this noun class comes from looking the head up.
    EXPECT_EQ(Item(2).codes[0], 'n');
    EXPECT_EQ(Text(5), "maison");

    // Without an article, and a rest of two words.
    Noun("chat de maison noire");
    // Again five items, for another reason: the empty article adds none, but the rest is cut at
    // its blank into "maison" and "noire".
    ASSERT_EQ(presyntax::RebuildSplitPhrase(*context, 1, "chat", "", "maison noire"), 1);
    ASSERT_EQ(Count(), 5);
    EXPECT_STREQ(Item(4).baseForm.data(), "maison");
    EXPECT_STREQ(Item(5).baseForm.data(), "noire");
}

TEST_F(DeSplits, TheVerbRebuildTakesTheNounsPlace) {
    Noun("chat de maison");
    ASSERT_EQ(presyntax::RebuildSplitPhraseWithVerb(*context, 1, "chat", "maison"), 1);
    // Here the original noun does not stay in front: head, "de" and complement replace it, so the
    // count is 3 where the other rebuild would give 4.
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Text(1), "chat");
    EXPECT_EQ(Text(2), "de");
    EXPECT_EQ(Text(3), "maison");
    // A noun of several English alternatives is left alone.
    Noun("chat de maison");
    // Two variants are added so that the item surely has more than one, whatever number a new Term
    // starts with.
    context->lexColl->TermAt(1)->AddVariant(feframework::kLiteralParadigm, 0, "one", 1);
    context->lexColl->TermAt(1)->AddVariant(feframework::kLiteralParadigm, 0, "two", 1);
    // Guards the meaning of the 0 below: without several alternatives the same call succeeds, as
    // the first half of the test shows.
    ASSERT_GT(Item(1).Count(), 1);
    EXPECT_EQ(presyntax::RebuildSplitPhraseWithVerb(*context, 1, "chat", "maison"), 0);
    EXPECT_EQ(Count(), 1);
}

TEST_F(DeSplits, AFailedLookupLeavesTheListAsItWas) {
    // The first rest fails at once. In the second "maison" is a known word and the failure comes
    // with the word after it, so no half-built run of items may stay behind.
    const char *const rests[] = {"xqzt", "maison xqzt"};
    for (const char *remaining : rests) {
        SCOPED_TRACE(remaining);
        Noun("chat de maison xqzt");
        EXPECT_EQ(presyntax::RebuildSplitPhrase(*context, 1, "chat", "", remaining), 0);
        ASSERT_EQ(Count(), 1);
        EXPECT_STREQ(Item(1).baseForm.data(), "chat de maison xqzt");
    }
    // The same rule for the head: an unknown first word stops the rebuild although the complement
    // is known.
    Noun("xqzt de maison");
    EXPECT_EQ(presyntax::RebuildSplitPhrase(*context, 1, "xqzt", "", "maison"), 0);
    EXPECT_EQ(Count(), 1);
}

// A noun at 1 and the copy of it that the noun rule makes at 2, with the variant given.
class MultiwordNouns : public LexicalTest {
protected:
    // parts: (paradigm, text) pairs of the one variant.
    void Noun(const char *source,
              std::initializer_list<std::pair<std::int16_t, const char *>> parts) {
        Chunk(source);
        // Both items get the same source, codes and variant, so any difference between items 1 and
        // 2 afterwards is the work of the rule.
        for (std::int16_t k = 0; k < 2; ++k) {
            auto *term = new feframework::Term;
            vocab32::CopyStringMax(source, term->baseForm.data(), feframework::kWordTextLength);
            // Blanks everywhere except class "n0", so the item counts as a noun and carries no
            // other class information.
            term->codes.fill(' ');
            term->codes[0] = 'n';
            term->codes[1] = '0';
            bool firstPart = true;
            // The first pair creates variant 0 and the later ones are appended to it, so the order
            // of the list is the order of the English parts.
            for (const auto &[paradigm, text] : parts) {
                if (firstPart)
                    term->SetSingleVariant(paradigm, 1, text);
                else
                    term->AddPartAt(0, paradigm, 1, text, 1);
                firstPart = false;
            }
            ASSERT_NE(context->lexColl->InsertAt(k, term), 0);
        }
    }
    std::string Part(std::int16_t p, std::int16_t j) const {
        const feframework::VariantPart *part = Item(p).Variant(0)->Part(j);
        return part == nullptr ? "<none>" : part->text;
    }
    std::int16_t PartParadigm(std::int16_t p, std::int16_t j) const {
        return Item(p).Variant(0)->PartParadigm(j);
    }
    // The paradigm bounds are known once the engine has loaded its tables.
    void SetUp() override {
        LexicalTest::SetUp();
        noun = static_cast<std::int16_t>(edits::ParadigmBounds().noun + 1);
        adjective = static_cast<std::int16_t>(edits::ParadigmBounds().adj + 1);
    }
    // Both stay 0 until SetUp has run, so they can be used in test bodies but not in static
    // tables.
    std::int16_t noun = 0;
    std::int16_t adjective = 0;
};

TEST_F(MultiwordNouns, TheEnglishModifierGoesToTheCopyAsAnAdjective) {
    // A single noun part of two words: the first word moves to item 2 and the remainder stays at
    // item 1.
    Noun("chemise en coton", {{noun, "cotton shirt"}});
    ASSERT_EQ(presyntax::NounRuleMultiword(*context, 1), 1);
    EXPECT_EQ(Part(1, 0), "shirt");
    EXPECT_EQ(Part(2, 0), "cotton");
    // The moved word was part of a noun text, so it cannot keep the noun paradigm; it gets one
    // from the adjective range.
    EXPECT_EQ(PartParadigm(2, 0), edits::ParadigmBounds().adj + 20);
    EXPECT_EQ(Item(2).Variant(0)->PartFormCode(0), 1);

    // Three words show where the cut falls: after the first word, not before the last, so "grey"
    // moves and "wool jacket" stays whole.
    Noun("veste de laine grise", {{noun, "grey wool jacket"}});
    ASSERT_EQ(presyntax::NounRuleMultiword(*context, 1), 1);
    EXPECT_EQ(Part(1, 0), "wool jacket");
    EXPECT_EQ(Part(2, 0), "grey");

    // An adjective part, or a literal part, before the noun part.
    Noun("chemise blanche", {{adjective, "white"}, {noun, "shirt"}});
    ASSERT_EQ(presyntax::NounRuleMultiword(*context, 1), 1);
    // Once the adjective part has left, the noun part moves up from index 1 to index 0 and nothing
    // remains behind it.
    EXPECT_EQ(Part(1, 0), "shirt");
    EXPECT_EQ(Part(1, 1), "<none>");
    EXPECT_EQ(Part(2, 0), "white");
    // A part that already is an adjective keeps its own paradigm, whereas the literal "toilet"
    // below is given the same one as a word cut out of a noun text.
    EXPECT_EQ(PartParadigm(2, 0), adjective);
    Noun("papier toilette", {{feframework::kLiteralParadigm, "toilet"}, {noun, "paper"}});
    ASSERT_EQ(presyntax::NounRuleMultiword(*context, 1), 1);
    EXPECT_EQ(Part(1, 0), "paper");
    EXPECT_EQ(Part(2, 0), "toilet");
    EXPECT_EQ(PartParadigm(2, 0), edits::ParadigmBounds().adj + 20);
}

TEST_F(MultiwordNouns, TwoFrenchWordsTakeTheirOwnItems) {
    // One English word: both French words looked up, the noun and then the adjective.
    Noun("chat noir", {{noun, "cat"}});
    ASSERT_EQ(presyntax::NounRuleMultiword(*context, 1), 1);
    ASSERT_EQ(Count(), 2);
    // The fixture never fills text, so "chat" here shows that item 1 was replaced by a dictionary
    // entry and not merely edited.
    EXPECT_EQ(Text(1), "chat");
    EXPECT_EQ(Item(1).codes[0], 'n');
    EXPECT_EQ(Text(2), "noir");
    EXPECT_EQ(Item(2).codes[0], 'a');

    // A noun part first and more parts: the adjective from the dictionary, the noun keeps
    // its first part.
    Noun("chat noir", {{noun, "cat"}, {noun, "thing"}});
    // The second noun part "thing" is dropped, not moved: item 2 takes its content from the
    // dictionary entry of "noir".
    ASSERT_EQ(presyntax::NounRuleMultiword(*context, 1), 1);
    EXPECT_EQ(Part(1, 0), "cat");
    EXPECT_EQ(Part(1, 1), "<none>");
    EXPECT_EQ(Text(2), "noir");
}

TEST_F(MultiwordNouns, ThePatternSpreadsTheEnglishOverHeadAndComplement) {
    using Parts = std::initializer_list<std::pair<std::int16_t, const char *>>;
    struct Case {
        const char *name;
        Parts parts;
        const char *headText;
        const char *complementLast; // the complement's last alternative
        bool single;                // the complement has that alternative only
    };
    // The escape \xA1 ends before the "h", which is no hex digit, so the expected text is that one
    // byte followed by "house". In the two "of" cases the "of" is dropped and the parts after it
    // are joined with a blank: "the" and "home" give "the home".
    const Case cases[] = {
        {"modifier and noun", {{noun, "house cat"}}, "cat", "\xA1house", false},
        {"literal and noun",
         {{feframework::kLiteralParadigm, "house"}, {noun, "cat"}},
         "cat",
         "\xA1house",
         false},
        {"of and a word", {{noun, "cat"}, {noun, "of home"}}, "cat", "home", true},
        {"of and words",
         {{noun, "cat"}, {noun, "of"}, {noun, "the"}, {noun, "home"}},
         "cat",
         "the home",
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Noun("chat de maison", c.parts);
        // This rule inserts "de" and the complement itself, so the copy made by the fixture has to
        // go or the count would be 4.
        context->lexColl->RemoveTerm(2);
        // A copy by value, taken before the call, since the rule works on this very item.
        const auto codes = Item(1).codes;
        ASSERT_EQ(presyntax::NounRulePattern(*context, 1, "chat", "la", "maison"), 1);
        ASSERT_EQ(Count(), 3) << "head, de, complement; the article is not looked up";
        EXPECT_EQ(Part(1, 0), c.headText);
        EXPECT_EQ(std::string(Item(1).codes.data(), 30), std::string(codes.data(), 30));
        EXPECT_EQ(Text(2), "de");
        const feframework::Term &complement = Item(3);
        EXPECT_EQ(Text(3), "maison");
        // In the "of" cases the English replaces the dictionary's alternatives; in the others it
        // is added behind them, which is why the last variant is the one compared.
        if (c.single) {
            EXPECT_EQ(complement.Count(), 1);
        }
        const feframework::TranslationVariant &last =
            *complement.Variant(static_cast<std::int16_t>(complement.Count() - 1));
        EXPECT_STREQ(last.Part(0)->text, c.complementLast);
    }
}

TEST_F(MultiwordNouns, ThePatternLeavesOtherNounsAlone) {
    // Several alternatives; a complement not in the dictionary; a form the pattern has no
    // rule for.
    Noun("chat de maison", {{noun, "cat"}});
    context->lexColl->RemoveTerm(2);
    // The second alternative alone causes the refusal; "cat" with a known complement is otherwise
    // an ordinary item.
    context->lexColl->TermAt(1)->AddVariant(noun, 1, "tomcat", 1);
    EXPECT_EQ(presyntax::NounRulePattern(*context, 1, "chat", "", "maison"), 0);
    EXPECT_EQ(Count(), 1);
    Noun("chat de xqzt", {{noun, "house cat"}});
    context->lexColl->RemoveTerm(2);
    EXPECT_EQ(presyntax::NounRulePattern(*context, 1, "chat", "", "xqzt"), 0);
    ASSERT_EQ(Count(), 1);
    // The English must still be whole: the head may not be cut down to "cat" before the complement
    // has been found.
    EXPECT_EQ(Part(1, 0), "house cat");
    Noun("chat de maison", {{adjective, "domestic"}});
    context->lexColl->RemoveTerm(2);
    EXPECT_EQ(presyntax::NounRulePattern(*context, 1, "chat", "", "maison"), 0);
    EXPECT_EQ(Count(), 1);
}

TEST_F(MultiwordNouns, OtherFormsAreNotSplit) {
    // Two noun parts, and two French words of which the second is in no dictionary.
    Noun("xqzt", {{noun, "tea"}, {noun, "cup"}});
    // One French word leaves nothing to look up as a second item, so the two noun parts stay
    // together.
    EXPECT_EQ(presyntax::NounRuleMultiword(*context, 1), 0);
    EXPECT_EQ(Part(1, 0), "tea");
    EXPECT_EQ(Part(1, 1), "cup");
    Noun("xqzt wvkj", {{noun, "thing"}});
    EXPECT_EQ(presyntax::NounRuleMultiword(*context, 1), 0);
    EXPECT_EQ(Part(1, 0), "thing");
}

// "merci bien", "et", "beaucoup": the noun's first word with the word after the
// conjunction is the dictionary phrase "merci beaucoup".
class JoinedRelookup : public LexicalTest {
protected:
    void List(const char *second, bool sameClasses) {
        // The phrase is tokenised by itself first, to learn the class codes the dictionary gives
        // it.
        Chunk("merci beaucoup .");
        TokenizeSentence(*context);
        ASSERT_EQ(Text(1), "merci beaucoup");
        // Copied by value, because the next Chunk discards the item they belong to.
        std::array<char, feframework::kCodeAreaSize> codes = Item(1).codes;
        // Changes one code to a letter it surely did not have: 'x', or 'y' where it was 'x'
        // already.
        if (!sameClasses)
            codes[4] = codes[4] == 'x' ? 'y' : 'x';
        Chunk("merci bien et beaucoup .");
        const char *texts[] = {"merci bien", "et", second};
        for (int k = 0; k < 3; ++k) {
            auto *term = new feframework::Term;
            vocab32::CopyStringMax(texts[k], term->text.data(), feframework::kWordTextLength);
            vocab32::CopyStringMax(texts[k], term->baseForm.data(), feframework::kWordTextLength);
            // Positions 0, 10 and 20 differ, so a test can tell whose position an item carries.
            term->sourcePos = static_cast<std::int16_t>(10 * k);
            ASSERT_NE(context->lexColl->InsertAt(static_cast<std::int16_t>(k), term), 0);
        }
        context->lexColl->TermAt(1)->codes = codes;
    }
};

TEST_F(JoinedRelookup, APhraseOfTheNounsClassesTakesTheSecondWordsPlace) {
    List("beaucoup", true);
    // "merci" from item 1 and "beaucoup" from item 3 make the phrase; "bien" plays no part in it.
    ASSERT_EQ(presyntax::RelookupJoined(*context, 1, 3), 1);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Text(3), "merci beaucoup");
    EXPECT_STREQ(Item(3).baseForm.data(), "merci beaucoup");
    // The new entry keeps the position of the word it replaces, 10 * 2 = 20.
    EXPECT_EQ(Item(3).sourcePos, 20);
    EXPECT_STREQ(Item(3).Variant(0)->Part(0)->text, "thank you very much");
    EXPECT_EQ(Text(2), "et");
    // Addresses are compared, so the same context object must come back and not an equal copy.
    EXPECT_EQ(&presyntax::ReturnContext(*context), context);
}

TEST_F(JoinedRelookup, LeavesTheListAsItWasOtherwise) {
    struct Case {
        const char *second;
        bool sameClasses;
    };
    // Other classes, a single word found ("merci" alone), nothing found.
    const Case cases[] = {{"beaucoup", false}, {"zorglub", true}, {"xqzt", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.second);
        List(c.second, c.sameClasses);
        EXPECT_EQ(presyntax::RelookupJoined(*context, 1, 3), 0);
        ASSERT_EQ(Count(), 3);
        EXPECT_EQ(Text(3), c.second);
        EXPECT_EQ(Item(3).sourcePos, 20);
    }
    // A noun of one word has no first word to join.
    List("beaucoup", true);
    // baseForm still says "merci bien", so the refusal shows that the first word is taken from
    // text.
    std::strcpy(context->lexColl->TermAt(1)->text.data(), "merci");
    EXPECT_EQ(presyntax::RelookupJoined(*context, 1, 3), 0);
    EXPECT_EQ(Count(), 3);
}

} // namespace de_splits_test
} // namespace
} // namespace fexlat::testing
