// The noun-group closing rules, the article, determiner and number-group rules and the choice
// of "a" or "an", on small word lists of the sample's engine.
#include "presyntax/determiner_rules.h"
#include "presyntax/group_table.h"
#include "presyntax/indefinite_article.h"
#include "presyntax/noun_group_articles.h"
#include "presyntax/noun_group_automaton.h"
#include "presyntax/noun_group_closing.h"
#include "presyntax/number_group_rules.h"

#include "presyntax_words.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <string>

namespace fexlat::testing {
namespace {

// The tests drive the rules without the automaton choosing the steps: a test fills words, calls
// Start, then runs numbered actions or calls one rule directly. The group state, the noun stack
// and the group table all live in the context, so whatever a test sets by hand there must come
// after Start.
class NounRules : public PreSyntaxTest {
protected:
    NounGroupState &State() { return context->presyntax.nounGroup; }
    // Lays out the current word list and clears what an earlier run in the same test left behind.
    // Without the emptied table, groups of the previous case would still be there when the next
    // one is checked.
    void Start(std::int16_t start) {
        Words(words);
        State().groupStartItem = start;
        ResetNounGroupStack(*context);
        context->groups = GroupTable{};
    }
    // The position is passed by reference because an action may move it; a sequence of calls
    // relies on each one starting where the last one stopped.
    void Act(int action, std::int16_t &c) { DoNounGroupAction(*context, action, c); }
    // Joins the source texts, not the translations, so that a test can see words change places.
    std::string Order() const {
        std::string out;
        for (std::int16_t p = 1; p <= Count(); ++p)
            out += (p > 1 ? " " : "") + Text(p);
        return out;
    }
    // Kept as a member so that a test can alter one entry and call Start again; the change reaches
    // the items only through that call.
    std::vector<Word> words;
};

TEST_F(NounRules, TheSoundOfTheWordChoosesAOrAn) {
    struct Case {
        const char *word;
        int an;
    };
    // Letter case matters for "honest" (1) against "Honest" (0), but not for the words in "uni",
    // where "United" and "UNIVERSE" both give 0. Longer forms do not follow their base: "unisex"
    // gives 0 and "unisexes" 1, "unilateral" 0 and "unilaterally" 1.
    const Case kCases[] = {
        {"apple", 1},
        {"Item", 1},
        {"honest", 1},
        {"hour", 1},
        {"honourable", 1},
        {"honor", 1},
        {"u", 1},
        {"up", 1},
        {"umbrella", 1},
        {"unitarians", 1},
        {"hat", 0},
        {"Honest", 0},
        {"hours", 1},
        {"usual", 0},
        {"use", 0},
        {"unit", 0},
        {"United", 0},
        {"unique", 0},
        {"UNIVERSE", 0},
        {"union", 0},
        {"unidimensional", 0},
        {"UniDimensional", 0},
        {"unitary", 0},
        {"unitarianism", 0},
        {"unite", 0},
        {"unity", 0},
        {"utensil", 0},
        {"utopia", 0},
        {"utter", 1},
        {"unisex", 0},
        {"unisexes", 1},
        {"uvula", 0},
        {"", 0},
        {"university", 0},
        {"unilateral", 0},
        {"unilaterally", 1},
    };
    for (const Case &c : kCases)
        EXPECT_EQ(ChooseIndefiniteArticle(*context, c.word), c.an) << c.word;
}

TEST_F(NounRules, APostposedAdjectiveGoesBeforeItsNoun) {
    words = {Det(), Noun(), Adj("noir"), Adj("rouge"), {"mange", Codes("v0"), "eat#"}};
    Start(1);
    std::int16_t c = 1;
    // Actions 4, 32 and 39 take the determiner, the noun and each of the two adjectives in turn;
    // 90 and 91 then close the group.
    Act(4, c);
    Act(32, c);
    Act(39, c);
    Act(39, c);
    Act(90, c);
    // The adjectives end up in reverse order: «noir» stood next to the noun and stays next to it,
    // with «rouge» outside it.
    EXPECT_EQ(Order(), "le rouge noir chat mange");
    Act(91, c);
    EXPECT_EQ(Groups(), "(1,4)");
    // Positions count the reordered words: the noun «chat» is now item 4, the end of the group,
    // and c points at the verb behind it.
    EXPECT_EQ(c, 5);
    // The adjective marks the group's end item.
    EXPECT_EQ(Item(4).codes[26], 's');
}

TEST_F(NounRules, AnIntensifiedAdjectiveStaysBehindOnlyWithItsComplement) {
    struct Case {
        bool complement;
        const char *order;
    };
    // «noirs» after «très» carries the intensified mark at a feature 3.
    const Case cases[] = {{false, "le noir chat mange"}, {true, "le chat que mange"}};
    // Without a complement the adjective moves in front of the noun as usual. With «que» behind
    // it, five words become four: «noir» no longer has an item of its own, and nothing is put
    // between «le» and «chat».
    for (const Case &k : cases) {
        words = {Det(), Noun(), Adj("noir", "a aj")};
        if (k.complement)
            words.push_back({"que", Codes("j0", "0e"), "that#"});
        words.push_back({"mange", Codes("v0"), "eat#"});
        Start(1);
        std::int16_t c = 1;
        Act(4, c);
        Act(32, c);
        Act(39, c);
        Act(90, c);
        EXPECT_EQ(Order(), k.order);
    }
}

TEST_F(NounRules, AYearAfterAFiscalNoun) {
    struct Case {
        const char *digits;
        const char *english;
    };
    // The range of years that gives "fiscal year" is bounded on both sides: 1999 lies inside it,
    // while 1949 and 2011 leave the noun as "year".
    for (const Case &c :
         {Case{"1999", "fiscal year|1999"}, Case{"2011", "year|2011"}, Case{"1949", "year|1949"}}) {
        words = {{"exercice", Codes("n0", "a  E"), "year#"}, {c.digits, Codes("h0"), ""}};
        Start(1);
        std::int16_t item = 1;
        Act(32, item);
        Act(17, item);
        Act(90, item);
        // The digits lose their own item and become the second part of the noun's translation.
        EXPECT_EQ(Count(), 1) << c.digits;
        EXPECT_EQ(Parts(1), c.english);
    }
}

TEST_F(NounRules, SuivantBeforeATimeNounIsNext) {
    // The 'q' among the noun's features is what the second half of the test takes away, together
    // with the word itself.
    words = {{"suivante", Codes("a0", "b"), "following#"},
             {"semaine", Codes("n0", "b  q"), "week#"}};
    Start(1);
    std::int16_t c = 1;
    Act(14, c);
    Act(32, c);
    Act(90, c);
    // The adjective's own translation is "following"; it turns into "next" only because of the
    // noun that comes after it.
    EXPECT_EQ(Parts(1), "next");
    EXPECT_EQ(Item(1).codes[6], 'f');
    // Without a time noun it stays as it was.
    words[1] = Noun("maison", "b");
    // A new Start is needed as well as a new c, since the first run has already rewritten the
    // adjective and moved the position.
    Start(1);
    c = 1;
    Act(14, c);
    Act(32, c);
    Act(90, c);
    EXPECT_EQ(Parts(1), "following");
}

TEST_F(NounRules, AQuantityWordBeforeDeIsOneOf) {
    words = {{"un", Codes("t0", "a"), "a#"}, Prep(), Noun()};
    Start(1);
    // The quantifier and the noun are recorded by hand in place of the actions. Start resets the
    // noun stack, so the push has to follow it.
    State().groupQuantifierItem = 1;
    PushNounStack(*context, 3);
    std::int16_t c = 4;
    RenderQuantifierOf(*context, c);
    EXPECT_EQ(Parts(1), "one");
    // The article's codes are replaced along with its text: the item changes from "t0" to "m0",
    // and the preposition behind it gets new codes too.
    EXPECT_EQ(std::string(Item(1).codes.data(), 8), "m00c0j00");
    EXPECT_EQ(Item(1).codes[8], 'i') << "a common noun after it";
    EXPECT_EQ(Parts(2), "of");
    EXPECT_EQ(std::string(Item(2).codes.data(), 9), "p000d1]00");
}

TEST_F(NounRules, AnEmptyNounStackMakesAGroupOnlyForAPronoun) {
    words = {Det(), Adj(), {"lui", Codes("m0", "3"), "him#"}};
    Start(1);
    // An adjective with no noun on the stack leaves the table empty and the position where it was.
    std::int16_t c = 2;
    EndNounGroup(*context, c);
    EXPECT_EQ(context->groups.count, 0);
    EXPECT_EQ(c, 2);
    // The pronoun at 3 is enough to close a group. It runs from the start item set by Start, not
    // from the pronoun, and c moves one past it.
    c = 3;
    EndNounGroup(*context, c);
    EXPECT_EQ(Groups(), "(1,3)");
    EXPECT_EQ(c, 4);
}

TEST_F(NounRules, AFullGroupTableLeavesTheWalkedWordsAsTheyAre) {
    words = {{"une", Codes("t0", "bb"), "@#"}, Noun("orange", "b")};
    Start(1);
    // Fills every entry with item 9, which lies beyond the two words, so no existing group covers
    // them.
    for (int g = 0; g < kGroupEntries; ++g) {
        context->groups.starts[static_cast<std::size_t>(g)] = 9;
        context->groups.ends[static_cast<std::size_t>(g)] = 9;
    }
    context->groups.count = kGroupEntries;
    std::int16_t c = 1;
    Act(4, c);
    Act(32, c);
    Act(90, c);
    Act(91, c);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Parts(1), "@") << "no group, no article";
    // The count must not pass the capacity, because starts and ends have no entry for one more
    // group.
    EXPECT_EQ(context->groups.count, kGroupEntries);
}

TEST_F(NounRules, ArticleClassesOfItems) {
    struct Case {
        std::string codes;
        char capital;
        int expected;
    };
    // In the first four cases the third code alone decides: t gives 1, b 4, e 2 and z 3. With '0'
    // or 'U' there, the result also depends on the capital mark and a feature: 'n' with 'L' gives
    // 1, with a blank 0, and 'L' without that feature gives 0.
    const Case kCases[] = {
        {Codes("n0t"), ' ', 1},           {Codes("n0b"), ' ', 4},
        {Codes("n0e"), ' ', 2},           {Codes("n0z"), ' ', 3},
        {Codes("n00", "a    n"), 'L', 1}, {Codes("n00", "a    n"), ' ', 0},
        {Codes("n0U", "a    g"), 'C', 0}, {Codes("n0U", "a    g"), 'L', 1},
        {Codes("n00"), 'L', 0},
    };
    for (const Case &c : kCases) {
        words = {{"x", c.codes, "x#", 'W', c.capital}};
        Start(1);
        EXPECT_EQ(ArticleClassOfItem(*context, 1), c.expected) << c.codes << c.capital;
    }
    // In quotes or brackets a noun takes no article of its own.
    for (char enclosure : {'"', '('}) {
        std::string codes = Codes("n0z");
        // The enclosure mark at index 28 overrides the third code: the same "n0z" gives class 3 in
        // the table above.
        codes[28] = enclosure;
        words = {{"x", codes, "x#"}};
        Start(1);
        EXPECT_EQ(ArticleClassOfItem(*context, 1), 0) << enclosure;
    }
}

TEST_F(NounRules, AComplementChainOfCompoundFormsBecomesOneNoun) {
    // "jus de pomme": the complement has a compound form marked 0xA1.
    words = {{"jus", Codes("n0", "a"), "juice#"},
             Prep(),
             {"pomme", Codes("n0", "b"),
              "\xA1"
              "apple#apple#"}};
    Start(1);
    std::int16_t c = 4;
    // The complement goes in front of the head, "apple" before "juice", and the 0xA1 marker does
    // not reach the result.
    ASSERT_EQ(MergeDeComplement(*context, 1, 3, c), 1);
    EXPECT_EQ(Parts(1), "apple|juice");
    // A complement without a compound form stays "of" it.
    words[2].translation = "apple#";
    Start(1);
    EXPECT_EQ(MergeDeComplement(*context, 1, 3, c), 0);
    EXPECT_EQ(Parts(1), "juice");
    // A merge past a variant's 86 characters is refused whole.
    words[2].translation = "\xA1" + std::string(60, 'p') + "#";
    // Either text fits on its own, but 60 and 40 characters together make 100, over the limit of
    // 86.
    words[0].translation = std::string(40, 'j') + "#";
    Start(1);
    EXPECT_EQ(MergeDeComplement(*context, 1, 3, c), 0);
    EXPECT_EQ(Parts(1), std::string(40, 'j'));
    // The refusal must come before anything is changed: the head keeps its text and the complement
    // its single variant.
    EXPECT_EQ(Item(3).GetCount(), 1);
}

TEST_F(NounRules, WellMovesToTheFront) {
    words = {{"bien", Codes("d0"), "very|well#%quite#"}};
    Start(1);
    feframework::Term &term = *context->lexColl->TermAt(1);
    // The variants are set by hand: the first gets the two parts "very" and "well", and "%quite"
    // is added last as a second variant of one part.
    term.SetSingleVariant(feframework::kLiteralParadigm, 0, "very");
    term.AddPartToAllVariants(feframework::kLiteralParadigm, 0, "well", 1);
    term.AddVariant(feframework::kLiteralParadigm, 0, "%quite", 1);
    SeparateTrailingWell(*context, 1);
    // The "%quite" variant is dropped, and "well" becomes the first part of the one that stays.
    EXPECT_EQ(Item(1).GetCount(), 1);
    EXPECT_EQ(Parts(1), "well|very");
}

TEST_F(NounRules, TheIndefiniteArticleByTheWordAfterIt) {
    struct Case {
        const char *english;
        const char *article;
    };
    const Case kCases[] = {{"hour", "an"},      {"apple", "an"},    {"Orange", "an"}, {"cat", "a"},
                           {"university", "a"}, {"umbrella", "an"}, {"", "a"}};
    for (const Case &c : kCases) {
        words = {{"une", Codes("t0", "bb"), "@#"}, {"x", Codes("n0", "b"), ""}};
        Start(1);
        // The English text is set after Start so that each case, even the empty one, is exactly
        // what the rule reads.
        context->lexColl->TermAt(2)->SetSingleVariant(feframework::kLiteralParadigm, 0, c.english);
        AddGroup(*context, 1, 2);
        std::int16_t current = 3;
        // The value 2 asks for "a" or "an" here, while 3 in the next test asks for "the". The
        // choice looks at the English noun, so "university" takes "a" although it begins with a
        // vowel.
        RenderGroupArticle(*context, 2, 1, current);
        EXPECT_EQ(Parts(1), c.article) << c.english;
    }
}

TEST_F(NounRules, TheIsNeverDoubled) {
    words = {{"le", Codes("t0", "aa"), "the#"}, Noun()};
    Start(1);
    AddGroup(*context, 1, 2);
    std::int16_t current = 3;
    RenderGroupArticle(*context, 3, 1, current);
    EXPECT_EQ(Parts(1), "the");
    EXPECT_EQ(Count(), 2);
    // A noun whose English already says its article gets no article item.
    words = {{"x", Codes("n0"), "the house#"}};
    Start(1);
    AddGroup(*context, 1, 1);
    RenderGroupArticle(*context, 3, 1, current);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(HasArticleText(*context, 1), 1);
    // Without one, the group gets an article item of its own.
    words = {Noun()};
    Start(1);
    AddGroup(*context, 1, 1);
    // The position stands just behind the only word. Inserting the article shifts the noun to 2,
    // so both the group's end and current must grow by one.
    current = 2;
    RenderGroupArticle(*context, 3, 1, current);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Parts(1), "the");
    EXPECT_EQ(Groups(), "(1,2)");
    EXPECT_EQ(current, 3);
}

TEST_F(NounRules, OtherAfterAnArticle) {
    const Word other{"autre", Codes("s0"), "other#"};
    // With the definite article: "the other".
    words = {{"l'", Codes("t0", "aa"), "@#"}, other, Noun()};
    Start(1);
    AddGroup(*context, 1, 3);
    std::int16_t c = 4;
    RenderSuchOther(*context, 1, c);
    EXPECT_EQ(Parts(1), "the");
    EXPECT_EQ(Parts(2), "other");
    // With the indefinite one and a head that can be singular: "another", the article empty.
    words = {{"une", Codes("t0", "bb"), "@#"}, other, Noun("maison", "b")};
    Start(1);
    AddGroup(*context, 1, 3);
    RenderSuchOther(*context, 1, c);
    EXPECT_EQ(Parts(1), "@");
    EXPECT_EQ(Parts(2), "another");
    // The head's third code changes with "another"; ArticleClassOfItem gives class 1 to a noun
    // with 't' there.
    EXPECT_EQ(Item(3).codes[2], 't');
    // With a head that can only be plural nothing changes: no "another" before a plural.
    words = {{"une", Codes("t0", "bb"), "@#"}, other, Noun("maisons", "d")};
    Start(1);
    AddGroup(*context, 1, 3);
    // Article and adjective are the same as before; only the noun's feature differs, 'd' in place
    // of 'b', and that alone blocks "another".
    RenderSuchOther(*context, 1, c);
    EXPECT_EQ(Parts(1), "@");
    EXPECT_EQ(Parts(2), "other");
    EXPECT_EQ(Item(3).codes[2], '0');
}

TEST_F(NounRules, ToutBeforeAnIndefiniteArticleIsAWhole) {
    words = {{"tout", Codes("s0", " e"), "all#"}, {"un", Codes("t0", "ab"), "a#"}, Noun("jour")};
    Start(1);
    State().groupPossessiveItem = 1;
    State().groupArticleItem = 2;
    PushNounStack(*context, 3);
    std::int16_t c = 4;
    RenderTout(*context, 0, c);
    // The two words trade places, since English needs the article before "whole".
    EXPECT_EQ(Order(), "un tout jour");
    EXPECT_EQ(Parts(1), "a");
    EXPECT_EQ(Parts(2), "whole");
    // The mark travels with «tout», which is item 2 after the exchange.
    EXPECT_EQ(Item(2).codes[19], 'X') << "rendered once";
}

TEST_F(NounRules, WhichNounFeaturesAgree) {
    TranslationContext &none = *context;
    // The pairs show two classes: 'e' with 0xA9, and '$' with 0xE2. A feature outside them, such
    // as 'q', agrees only with itself here.
    EXPECT_EQ(SameAgreementClass(none, 'e', 0xA9), 1);
    EXPECT_EQ(SameAgreementClass(none, 0xA9, '$'), 0);
    EXPECT_EQ(SameAgreementClass(none, '$', 0xE2), 1);
    EXPECT_EQ(SameAgreementClass(none, 'q', 'q'), 1);
    EXPECT_EQ(SameAgreementClass(none, 'q', 'e'), 0);
}

TEST_F(NounRules, NounFeature2Sets) {
    struct Case {
        char n2;
        int inSet, inSetB;
    };
    // Neither set contains the other: 'b' is only in the second, 'f', 'k', 'm' and 's' only in the
    // first, 'a' and 'g' in both, 'l' in neither.
    const Case kCases[] = {{'a', 1, 1}, {'b', 0, 1}, {'f', 1, 0}, {'k', 1, 0},
                           {'m', 1, 0}, {'s', 1, 0}, {'l', 0, 0}, {'g', 1, 1}};
    for (const Case &c : kCases) {
        words = {{"x", Codes("n0", std::string("a ") + c.n2), "x#"}};
        Start(1);
        EXPECT_EQ(IsNounFeature2InSet(*context, 1), c.inSet) << c.n2;
        EXPECT_EQ(IsNounFeature2InSetB(*context, 1), c.inSetB) << c.n2;
    }
}

// A dictionary that knows the sample's words but, when asked, not "de".
struct WithoutDe {
    // Static because Read is installed as a plain function pointer and has no object to hold the
    // switch.
    static inline bool hideDe = false;
    static void Read(DictHandle set, const char *text, std::uint8_t onlyThis, DictEntryDi *word,
                     DictEntryDi *phrase, std::int16_t *phraseLength, std::uint8_t *mode,
                     std::int16_t *dictIndex, WordSlot *slots, std::int16_t *slotCount,
                     std::int32_t minSlots) {
        const bool hidden = hideDe && std::strcmp(text, "de") == 0;
        // Hiding swaps the text instead of skipping the call, so the real reader still deals with
        // all the output arguments.
        DHReadExtDi(set, hidden ? "zqxwv" : text, onlyThis, word, phrase, phraseLength, mode,
                    dictIndex, slots, slotCount, minSlots);
    }
};

TEST_F(NounRules, AgedIsPutBetweenANameAndItsAge) {
    const std::vector<Word> name = {{"pierre", Codes("n0", "a    p"), "Pierre#"},
                                    Num(),
                                    {"ans", Codes("n0", "c i"), "years#"},
                                    {".", Codes(". "), ".#", 'Z'}};
    context->lookup.readExtDi = &WithoutDe::Read;
    for (bool hide : {false, true}) {
        WithoutDe::hideDe = hide;
        words = name;
        Start(1);
        // For these rules itemCount is the position they work at, here the name.
        context->itemCount = 1;
        RunNumberGroupRules(*context);
        if (hide) {
            EXPECT_EQ(Order(), "pierre trois ans .") << "without de nothing changes";
            EXPECT_EQ(context->itemCount, 1);
        } else {
            // Two items go in behind the name, so four become six, and itemCount moves on to the
            // first of them.
            EXPECT_EQ(Count(), 6);
            EXPECT_EQ(Text(2), std::string(platform::oem850("âgé").data()));
            EXPECT_EQ(Item(2).codes[3], 'z');
            EXPECT_EQ(Text(3), "de");
            EXPECT_EQ(context->itemCount, 2);
        }
    }
    // The switch outlives the test because it is static, so it is put back along with the real
    // reader.
    WithoutDe::hideDe = false;
    context->lookup.readExtDi = &DHReadExtDi;
}

TEST_F(NounRules, SmallNumberRules) {
    // A one-character word before ")" becomes a numeral.
    words = {Unknown("b"), {")", Codes(") "), ")#", 'Z'}};
    Start(1);
    context->itemCount = 1;
    RunNumberRules(*context);
    EXPECT_EQ(Item(1).codes[0], 'h');
    // A word, a dot and a comma: the dot joins the word.
    words = {Unknown("etc"), {".", Codes(". "), ".#", 'Z'}, Comma()};
    Start(1);
    // The position is that of the dot. Once the dot has joined the word its item is gone, and
    // itemCount steps back to 1.
    context->itemCount = 2;
    RunNumberRules(*context);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(context->itemCount, 1);
    // A '|' item ends the sentence with byte 0xBA; 0xE9 only at either end of the chunk.
    words = {{"|", Codes("| "), "|#", 'Z'},
             {"\xE9", Codes("\xE9 "), "x#", 'Z'},
             Noun(),
             {"\xE9", Codes("\xE9 "), "x#", 'Z'}};
    Start(1);
    // All three positions are run on one layout: the '|' at 1, then 0xE9 inside the chunk at 2 and
    // at its end at 4.
    for (std::int16_t p : {1, 2, 4}) {
        context->itemCount = p;
        RunNumberRules(*context);
    }
    EXPECT_EQ(Item(1).codes[0], '.');
    EXPECT_EQ(Parts(1), "\xBA");
    // The cast is needed because plain char may be signed, and 0xE9 would then compare as a
    // negative number.
    EXPECT_EQ(static_cast<unsigned char>(Item(2).codes[0]), 0xE9);
    EXPECT_EQ(Item(4).codes[0], '.');
}

TEST_F(NounRules, AContractedPrepositionGetsItsArticleItem) {
    struct Case {
        std::string codes;
        bool split;
        char position4; // 'n' when the article is plural
    };
    // Both the second code and the feature must fit: "pc" splits with 'd' but not with 'a', and
    // "p0" does not split even with 'd'.
    const Case kCases[] = {
        {Codes("p1", " d"), true, ' '},  {Codes("p2", " a"), true, 'n'},
        {Codes("pc", " d"), true, ' '},  {Codes("pb", " a"), true, 'n'},
        {Codes("pc", " a"), false, ' '}, {Codes("p0", " d"), false, ' '},
    };
    for (const Case &c : kCases) {
        words = {{"du", c.codes, "of#"}, Noun()};
        Start(1);
        EXPECT_EQ(SplitContractedDeterminer(*context, 1), c.split ? 1 : 0) << c.codes;
        ASSERT_EQ(Count(), c.split ? 3 : 2);
        if (!c.split)
            continue;
        // The preposition is left with '0' as its second code, the value that the last case shows
        // is not split.
        EXPECT_EQ(Item(1).codes[1], '0');
        const std::string article(Item(2).codes.data(), 30);
        EXPECT_EQ(article,
                  std::string(c.position4 == 'n' ? "t00na" : "t00aa") + std::string(25, ' '));
        EXPECT_EQ(Parts(2), "@");
    }
}

TEST_F(NounRules, MarkedVerbVariantsNeedAVerb) {
    // A verb without a '^' variant, and a noun with one, are left alone.
    for (const Word &w :
         {Word{"fait", Codes("v0"), "does#makes#"}, Word{"fait", Codes("n0"), "^fact#deed#"}}) {
        words = {w};
        Start(1);
        SplitMarkedVerbVariants(*context, 1);
        EXPECT_EQ(Count(), 1);
        // Both variants must survive in either case: the verb lacks the '^' and the noun lacks the
        // verb code.
        EXPECT_EQ(Item(1).GetCount(), 2);
    }
}

} // namespace
} // namespace fexlat::testing
