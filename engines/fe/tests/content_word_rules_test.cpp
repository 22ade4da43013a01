// The lexical rules of settled nouns, unknown words, adjectives, possessives, pronoun-like
// words, adverbs and verbs, and the merge of two coordinated modifiers, on small word lists:
// what each rule makes of a word in the surroundings that call for it, the positions it
// writes back, and the surroundings that leave the word alone.
#include "homonym_fixture.h"

#include "data_files.h"
#include "homonyms/class_lexical_rules.h"

#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

namespace content_word_rules_test {

// Builds short word lists, runs one lexical rule on one position and compares the Terms left with
// what the rule should make of them. Words() loads the list, SetVariants() gives chosen Terms
// their English renderings, and the rule then edits the list in place. Rules that take the
// position by reference may write a new one back when Terms merge, vanish or move; the S, M and V
// rules are called with a position and report none. Loading comes before the renderings, because
// the renderings belong to the Terms of the current list. The merge tests at ModifierMerge call
// the coordinating function directly instead of through a rule.
const Word kPeriod{Codes("."), "."};
const Word kComma{Codes(","), ","};
const Word kDe{Codes("p0", " d"), "de"};

// Positions are 1-based: the first word of a list is Term 1, and a list of n words ends at n. The
// helpers read and write the Terms the rules work on, so an expectation after a call sees the
// rule's own result.
class ContentWordRules : public HomonymTest {
protected:
    // A mutable reference into the live list. Take it anew after a rule has run, since the rule
    // may have removed Terms and the same position may then hold another word.
    feframework::Term &At(std::int16_t p) { return *context->lexColl->TermAt(p); }
    // Variant i of the Term at p, its parts' texts joined by "|".
    std::string VariantText(std::int16_t p, std::int16_t i = 0) const {
        // A variant that does not exist comes back as null and yields an empty text, so a wrong
        // variant count shows as a failed comparison rather than a crash. A variant of the parts
        // "Saint", "-" and "Exupery" reads "Saint|-|Exupery".
        const feframework::TranslationVariant *v = Item(p).Variant(i);
        std::string text;
        for (std::int16_t j = 0; v != nullptr && j < v->GetCount(); ++j)
            text += (j == 0 ? "" : "|") + std::string(v->Part(j)->text);
        return text;
    }
    // The variants come out in the Term's own order, so comparing with a list of texts checks the
    // order and the number of variants as well as their wording.
    std::vector<std::string> Variants(std::int16_t p) const {
        std::vector<std::string> all;
        for (std::int16_t i = 0; i < Item(p).GetCount(); ++i)
            all.push_back(VariantText(p, i));
        return all;
    }
    // The Term's variants become the texts given, each one part with the paradigm.
    void SetVariants(std::int16_t p, const std::vector<std::string> &texts,
                     std::int16_t paradigm = feframework::kLiteralParadigm) {
        // The first text replaces whatever variants the Term had and the others are appended,
        // which is why the loop starts at 1. The list of texts must not be empty, because front()
        // of an empty vector is undefined.
        feframework::Term &t = At(p);
        t.SetSingleVariant(paradigm, 1, texts.front().c_str());
        for (std::size_t i = 1; i < texts.size(); ++i)
            t.AddVariant(paradigm, 1, texts[i].c_str(), 1);
    }
    // Paradigm numbers are offsets from bases in the loaded tables, so the tests follow the tables
    // instead of fixing a number. The distance from adjBase or nounBase tells an adjective
    // rendering from a noun rendering.
    std::int16_t AdjectiveParadigm() const { return Tables().bounds.adjBase + 1; }
    std::int16_t NounParadigm() const { return Tables().bounds.nounBase + 1; }
    // k counts code places from 0. The class is place 0 and the features start at place 3, so
    // feature 0 is Code(p, 3) and feature 2 is Code(p, 5).
    char Code(std::int16_t p, int k) const { return Item(p).codes[static_cast<std::size_t>(k)]; }
};

// --- nouns ---

TEST_F(ContentWordRules, ANounAfterANumeralTakesItsNumber) {
    struct Case {
        const char *numeral;
        char number;
    };
    // h features 0 and 1 '0' '1' ("un") give the singular, any other numeral the plural.
    for (const Case &c : {Case{"01", 'm'}, Case{"02", 'n'}, Case{"11", 'n'}}) {
        // The list is loaded again for each numeral, so the noun starts from 'z' every time and a
        // number left by the case before cannot pass for a result. The "11" row shows that a '1'
        // in feature 1 is not enough: feature 0 must be '0' as well.
        Words({{Codes("h0", c.numeral), "deux"}, {Codes("n0", "z"), "livre"}, kPeriod});
        std::int16_t p = 2;
        ApplyLexicalRuleN(*context, p);
        EXPECT_EQ(Code(2, 3), c.number) << c.numeral;
        // The rule changes a code of the noun but removes no Term, so the position must come back
        // as it went in.
        EXPECT_EQ(p, 2);
    }
}

TEST_F(ContentWordRules, ANounBeforeASlashTakesTheNumberOfTheNounAfterIt) {
    struct Case {
        const char *second;
        char expected;
    };
    // The second noun singular only, plural only, or either (nothing known).
    for (const Case &c : {Case{"a", 'm'}, Case{"c", 'n'}, Case{"z", 'z'}}) {
        // The noun under test is Term 2 and the one that decides is Term 4, beyond the slash. With
        // "a" there, place 3 of Term 2 goes from 'z' to 'm'; with "z" there is nothing to copy and
        // it stays 'z'.
        Words({{Codes("v0", "3"), "voit"},
               {Codes("n0", "z"), "client"},
               {Codes("/"), "/"},
               {Codes("n0", c.second), "fournisseur"},
               kPeriod});
        std::int16_t p = 2;
        ApplyLexicalRuleN(*context, p);
        EXPECT_EQ(Code(2, 3), c.expected) << c.second;
    }
}

// The noun carries 'F' at feature 3, and "de" follows it. When the rule applies, the two become
// one preposition Term at the noun's place, so four Terms become three and the word after "de"
// moves from 3 to 2.
TEST_F(ContentWordRules, ANounWithDeBeforeAnInfinitiveReadsForLackOf) {
    struct Case {
        Word after;
        const char *codes; // empty: nothing changes
    };
    // The expected codes are 20 places long, blanks included, so features of the old noun left
    // behind in places 10 to 19 would fail the comparison. An infinitive and a noun after "de"
    // give different codes, though the English text is the same.
    const Case cases[] = {
        {{Codes("v0", "0"), "manger"}, "p0^0030000          "},
        {{Codes("n0", "b"), "place"}, "p000000000          "},
        {{Codes("a0", "a"), "grand"}, ""},
    };
    for (const Case &c : cases) {
        Words({{Codes("n0", "b  F"), "faute"}, kDe, c.after, kPeriod});
        std::int16_t p = 1;
        ApplyLexicalRuleN(*context, p);
        EXPECT_EQ(p, 1);
        // An adjective after "de" must leave the four Terms standing. The row ends here because
        // the checks below assume the merged list.
        if (*c.codes == 0) {
            EXPECT_EQ(Count(), 4) << c.after.text;
            continue;
        }
        // A fatal check: without the merge, position 2 would still be "de" and the comparisons
        // below would only add misleading failures.
        ASSERT_EQ(Count(), 3) << c.after.text;
        EXPECT_EQ(VariantText(1), "for lack of");
        EXPECT_EQ(CodesOf(1).substr(0, 20), c.codes);
        EXPECT_EQ(Text(2), c.after.text);
    }
}

TEST_F(ContentWordRules, APlusAfterDeAndTheArticleReadsBesidesAtThePrepositionsPlace) {
    // "plus" is the last word of the list and has 'R' at feature 3. The three Terms "de", "le" and
    // "plus" become one adverb, so four Terms become two and the position moves back from 4 to 2,
    // where "de" stood.
    Words({{Codes("v0", "3"), "a"}, kDe, {Codes("t0", "aa"), "le"}, {Codes("n0", "a  R"), "plus"}});
    std::int16_t p = 4;
    ApplyLexicalRuleN(*context, p);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(VariantText(2), "besides");
    EXPECT_EQ(CodesOf(2).substr(0, 10), "d00c000000");
    // Another preposition after it keeps the words as they are.
    Words({{Codes("v0", "3"), "a"},
           kDe,
           {Codes("t0", "aa"), "le"},
           {Codes("n0", "a  R"), "plus"},
           kDe,
           {Codes("n0", "b"), "ville"}});
    // The first call wrote 2 into p, so it has to be set to "plus" again before the second list is
    // tried.
    p = 4;
    ApplyLexicalRuleN(*context, p);
    EXPECT_EQ(Count(), 6);
    EXPECT_EQ(p, 4);
}

TEST_F(ContentWordRules, ANounAfterDeAndANounBecomesAnAdjective) {
    // "laine" gets one rendering with a noun paradigm and one with an adjective paradigm.
    // Whichever class the rule settles on, the variant of the other paradigm must go, and the two
    // halves of the test check one direction each.
    const auto build = [this](const Word &after) {
        Words({{Codes("n0", "a"), "pull"}, kDe, {Codes("n0", "b  S"), "laine"}, after});
        SetVariants(3, {"wool"}, NounParadigm());
        At(3).AddVariant(AdjectiveParadigm(), 1, "woollen", 1);
    };
    build(kPeriod);
    std::int16_t p = 3;
    ApplyLexicalRuleN(*context, p);
    // "de" disappears, so "laine" slides from 3 to 2 and p follows it. Its class turns to 'a' and
    // feature 2 to 'b', the mark the adjective tests expect on an adjective placed after its noun.
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(Text(2), "laine");
    EXPECT_EQ(Code(2, 0), 'a');
    EXPECT_EQ(Code(2, 5), 'b');
    EXPECT_EQ(Variants(2), std::vector<std::string>{"woollen"});
    // An adjective that agrees with it after it: the noun stays a noun, without the adjective
    // rendering.
    build({Codes("a0", "b"), "blanche"});
    // p still holds 2 from the first half, which in the new list is "de", so it is set back to the
    // noun.
    p = 3;
    ApplyLexicalRuleN(*context, p);
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(p, 3);
    EXPECT_EQ(Code(3, 0), 'n');
    EXPECT_EQ(Variants(3), std::vector<std::string>{"wool"});
}

// --- unknown words ---

TEST_F(ContentWordRules, ABracketedEIsRemovedAndThePositionStaysInTheList) {
    // The same word is tried in mid-list and as the last Term, since removing the last one leaves
    // its old position beyond the end.
    for (const bool last : {false, true}) {
        std::vector<Word> words{{Codes("n0", "a"), "ami"}, {Codes("00"), "e"}};
        if (!last)
            words.push_back(kPeriod);
        Words(words);
        // The word's single variant is built from three parts, the two brackets and the "e",
        // because the lexical text alone, "e", does not show that it was bracketed.
        SetVariants(2, {"("});
        At(2).AddPartAt(0, feframework::kLiteralParadigm, 0, "e", 1);
        At(2).AddPartAt(0, feframework::kLiteralParadigm, 0, ")", 1);
        std::int16_t p = 2;
        ApplyLexicalRuleUnknown(*context, p);
        // With a period after it the list goes from three Terms to two and p stays at 2, which is
        // now the period. Without one, two Terms become one and 2 would no longer exist.
        ASSERT_EQ(Count(), last ? 1 : 2);
        EXPECT_EQ(Text(1), "ami");
        // At the end of the chunk the position written back is the last Term.
        EXPECT_EQ(p, last ? 1 : 2);
    }
}

TEST_F(ContentWordRules, TwoCapitalisedNamesAroundAHyphenBecomeOneName) {
    // Both names need matching codes at places 6 and 8. The first already has 'n' at place 8 from
    // its feature string, so the lines below set '0' in both and add the 'n' to the second alone.
    std::string first = With(Codes("n0U", "z    n"), 30, 'C');
    std::string second = With(Codes("00"), 30, 'C');
    first[6] = second[6] = '0';
    second[8] = 'n';
    Words({{first, "Saint"}, {Codes("-"), "-"}, {second, "Exupery"}, kPeriod});
    SetVariants(1, {"Saint"});
    SetVariants(2, {"-"});
    SetVariants(3, {"Exupery"});
    // The rule starts at the second name and reaches back over the hyphen, so p moves from 3 to 1.
    // The joined Term has the class 'n' and the 'U' that the first name had.
    std::int16_t p = 3;
    ApplyLexicalRuleUnknown(*context, p);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(p, 1);
    EXPECT_EQ(VariantText(1), "Saint|-|Exupery");
    EXPECT_EQ(Code(1, 0), 'n');
    EXPECT_EQ(Code(1, 2), 'U');
}

TEST_F(ContentWordRules, AnUnknownCapitalisedWordOpeningTheSentenceJoinsTheNameAfterIt) {
    Words({{Codes("N0"), "Jean"}, {With(Codes("n0", "a    n"), 30, 'L'), "Dupont"}, kPeriod});
    SetVariants(1, {"Jean"});
    SetVariants(2, {"Dupont"});
    // Here the rule runs on the first word and joins forwards, so the position does not move
    // although the list shrinks from three Terms to two.
    std::int16_t p = 1;
    ApplyLexicalRuleUnknown(*context, p);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(p, 1);
    EXPECT_EQ(VariantText(1), "Jean|Dupont");
    EXPECT_EQ(Code(1, 2), 'U');
    // SetVariants gave "Jean" the literal paradigm, so a paradigm of nounBase + 21 can only have
    // been written by the rule.
    EXPECT_EQ(Item(1).Variant(0)->Part(0)->paradigm, Tables().bounds.nounBase + 21);
}

TEST_F(ContentWordRules, AnUnknownWordJoinsThePreviousOneOnlyWhileNoHostIsAsked) {
    // The list is built twice, because the first run merges Terms 2 and 3 and the second needs
    // them apart again.
    const auto build = [this] {
        Words(
            {{Codes("v0", "3"), "dit"}, {Codes("00U"), "tralala"}, {Codes("00"), "zut"}, kPeriod});
        SetVariants(2, {"tralala"});
        SetVariants(3, {"zut"});
    };
    // With no callback set, "zut" is appended to the "tralala" Term, which already carries 'U' at
    // place 2. Four Terms become three and p goes back from 3 to 2.
    build();
    std::int16_t p = 3;
    ApplyLexicalRuleUnknown(*context, p);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(VariantText(2), "tralala|zut");
    EXPECT_EQ(Code(2, 2), 'U');
    // A host that will be asked for each unknown word: both stay, each marked.
    build();
    // The callback does nothing but return 0. Its being set is what changes the outcome, since the
    // words must stay separate if the host is to be asked about each.
    context->host.callback = [](TranslateRequest *, int, std::intptr_t, std::intptr_t) {
        return std::intptr_t{0};
    };
    p = 3;
    ApplyLexicalRuleUnknown(*context, p);
    // Cleared before the fatal check below, which would leave the function on failure, so no later
    // step can run with this callback still in the context.
    context->host.callback = nullptr;
    ASSERT_EQ(Count(), 4);
    EXPECT_EQ(p, 3);
    EXPECT_EQ(VariantText(3), "zut");
    EXPECT_EQ(Code(3, 2), 'U');
}

TEST_F(ContentWordRules, ACapitalisedWordAfterADeterminerBecomesAProperName) {
    Words({{Codes("t0", "aa"), "le"}, {With(Codes("00"), 30, 'C'), "Rhone"}, kPeriod});
    std::int16_t p = 2;
    ApplyLexicalRuleUnknown(*context, p);
    // The class '0' of an unknown word becomes 'n', with 'U' at place 2 and 'z', nothing known,
    // for gender and number. The determiner before it is what makes the capital count as a name
    // here.
    EXPECT_EQ(CodesOf(2).substr(0, 4), "n0Uz");
    EXPECT_EQ(Code(2, 8), 'g');
    EXPECT_EQ(Item(2).Variant(0)->Part(0)->paradigm, Tables().bounds.nounBase + 21);
}

// --- adjectives ---

// "grand": '+' marks the rendering before the noun.
const Word kGrand{Codes("a0", "a a"), "grand"};

TEST_F(ContentWordRules, APositionSensitiveAdjectiveTakesTheRenderingOfItsPlace) {
    struct Case {
        const char *what;
        std::vector<Word> words;
        std::int16_t position;
        char code5;
        std::vector<std::string> variants;
    };
    const Word un{Codes("t0", "ab"), "un"};
    const Word homme{Codes("n0", "a"), "homme"};
    const Case cases[] = {
        {"after a singular determiner", {un, kGrand, homme, kPeriod}, 2, 'a', {"great"}},
        {"after an agreeing noun", {un, homme, kGrand, kPeriod}, 3, 'b', {"tall"}},
        {"nothing noun-like after it", {kGrand, kPeriod}, 1, 'b', {"tall"}},
    };
    for (const Case &c : cases) {
        // SetVariants has to follow Words, which replaces the list. A '+' at the head of a text
        // marks the rendering used before the noun, so with "+great" and "tall" the rule must drop
        // one of the two.
        Words(c.words);
        SetVariants(c.position, {"+great", "tall"}, AdjectiveParadigm());
        std::int16_t p = c.position;
        ApplyLexicalRuleA(*context, p);
        EXPECT_EQ(p, c.position) << c.what;
        EXPECT_EQ(Code(c.position, 5), c.code5) << c.what;
        // The marker is stripped only when "+great" is the sole variant. If the rule failed to
        // choose, both would still be there and the comparison would fail.
        std::vector<std::string> got = Variants(c.position);
        if (got.size() == 1 && got[0] == "+great")
            got[0] = "great"; // a kept marker may stay on the one variant left
        EXPECT_EQ(got, c.variants) << c.what;
    }
}

TEST_F(ContentWordRules, AnAdjectiveOfFeature3TwoAfterItsNounGoesIntoTheNoun) {
    // After the noun the adjective takes its after-noun mark ('b' over its a feature 2); with
    // a feature 3 '2' and a noun whose feature 2 asks for no adjective, the word goes.
    Words({{Codes("t0", "ab"), "un"},
           {Codes("n0", "a"), "homme"},
           {Codes("a0", "a a2"), "grand"},
           kPeriod});
    SetVariants(3, {"+great", "tall"}, AdjectiveParadigm());
    std::int16_t p = 3;
    ApplyLexicalRuleA(*context, p);
    // Four Terms become three, and finding the noun at 2 and the period at 3 shows that it was the
    // adjective that went, not a neighbour.
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(Text(2), "homme");
    EXPECT_EQ(Text(3), ".");
}

TEST_F(ContentWordRules, AHyphenatedPairOfAdjectivesBecomesOneTerm) {
    Words({{Codes("n0", "a"), "homme"},
           {Codes("a0", "a"), "sourd"},
           {Codes("-"), "-"},
           {With(Codes("a0", "a"), 28, '-'), "muet"},
           kPeriod});
    SetVariants(2, {"deaf"}, AdjectiveParadigm());
    SetVariants(3, {"-"});
    SetVariants(4, {"dumb"}, AdjectiveParadigm());
    // The rule starts at the second adjective, which carries a '-' mark of its own besides the
    // hyphen Term before it. Terms 2 to 4 become one, so the period moves from 5 to 3 and p from 4
    // to 2.
    std::int16_t p = 4;
    ApplyLexicalRuleA(*context, p);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(VariantText(2), "deaf|-|dumb");
}

TEST_F(ContentWordRules, AnAdjectiveAfterTheArticleStandsForANoun) {
    // With nothing but a period after "rouge", its class changes to 'n' and its rendering moves
    // from the adjective paradigm to the noun one, while the text "red" stays the same.
    Words({{Codes("t0", "aa"), "le"}, {Codes("a0", "a"), "rouge"}, kPeriod});
    SetVariants(2, {"red"}, AdjectiveParadigm());
    std::int16_t p = 2;
    ApplyLexicalRuleA(*context, p);
    EXPECT_EQ(Code(2, 0), 'n');
    EXPECT_EQ(Item(2).Variant(0)->Part(0)->paradigm, NounParadigm());
    EXPECT_STREQ(Item(2).Variant(0)->Part(0)->text, "red");
    // A noun after it: the adjective qualifies the noun.
    Words({{Codes("t0", "aa"), "le"}, {Codes("a0", "a"), "rouge"}, {Codes("n0", "a"), "vin"}});
    p = 2;
    ApplyLexicalRuleA(*context, p);
    EXPECT_EQ(Code(2, 0), 'a');
}

TEST_F(ContentWordRules, AdjectivesJoinedByACommaAndMaisBecomeOneTerm) {
    Words({{Codes("n0", "a"), "homme"},
           {Codes("a0", "a"), "petit"},
           kComma,
           {Codes("c0", " a"), "mais"},
           {Codes("a0", "a"), "fort"},
           kPeriod});
    SetVariants(2, {"small"}, AdjectiveParadigm());
    SetVariants(3, {","});
    SetVariants(4, {"but"});
    SetVariants(5, {"strong"}, AdjectiveParadigm());
    // From the last adjective the rule takes in everything back to the first: Terms 2 to 5 become
    // one, and six Terms become three. The comma and "but" stay as parts of the variant, so the
    // English keeps the link between the two adjectives.
    std::int16_t p = 5;
    ApplyLexicalRuleA(*context, p);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(Code(2, 14), 'A');
    EXPECT_EQ(Variants(2), std::vector<std::string>{"small|,|but|strong"});
}

TEST_F(ContentWordRules, ASuperlativeBeforePossibleTakesItInItsVariants) {
    Words({{Codes("n0", "a"), "prix"},
           {Codes("a0", "a  s"), "meilleur"},
           {Codes("a0", "z"), "possible"},
           kPeriod});
    // "meilleur" has 's' at feature 3. "possible" is removed as a Term and its word appended to
    // each variant, so the period moves from 4 to 3 and p stays on the superlative.
    SetVariants(2, {"best"}, AdjectiveParadigm());
    std::int16_t p = 2;
    ApplyLexicalRuleA(*context, p);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(VariantText(2), "best|possible");
    EXPECT_EQ(Text(3), ".");
}

// --- the merge of coordinated modifiers ---

class ModifierMerge : public ContentWordRules {
protected:
    // The two modifiers are always Terms 1 and 3 with the conjunction at 2. Only the conjunction
    // gets its rendering here; each test sets those of Terms 1 and 3 before it merges.
    void Build(const char *a, const char *b) {
        Words({{Codes("a0", a), "A"}, {Codes("c0", " a"), "et"}, {Codes("a0", b), "B"}, kPeriod});
        SetVariants(2, {"and"});
    }
};

TEST_F(ModifierMerge, UnmarkedVariantsCombineEachOfAWithB) {
    Build("a", "a");
    SetVariants(1, {"big", "large"}, AdjectiveParadigm());
    SetVariants(3, {"red"}, AdjectiveParadigm());
    // The arguments are the two modifiers and then the one whose codes the result takes. Two
    // variants of the first and one of the second give 2 x 1 = 2 combinations, written both to the
    // conjunction's Term and to the kept one.
    MergeCoordinatedModifiers(*context, 1, 3, 1);
    EXPECT_EQ(Variants(2), (std::vector<std::string>{"big|and|red", "large|and|red"}));
    EXPECT_EQ(Variants(1), Variants(2));
    EXPECT_EQ(CodesOf(1), CodesOf(2));
}

TEST_F(ModifierMerge, AMarkerOfAPairsWithEveryVariantOfBItLeads) {
    Build("a", "a");
    SetVariants(1, {"%light"}, AdjectiveParadigm());
    SetVariants(3, {"%pale", "%clear"}, AdjectiveParadigm());
    // The leading '%' of the first modifier is used up in the pairing, while the second's variants
    // keep theirs: "%light" with "%pale" gives "light|and|%pale".
    MergeCoordinatedModifiers(*context, 1, 3, 3);
    EXPECT_EQ(Variants(2), (std::vector<std::string>{"light|and|%pale", "light|and|%clear"}));
}

TEST_F(ModifierMerge, KeepBGivesTheMergedTermTheCodesOfB) {
    // The temporary string lives until the end of the full expression, so its pointer is valid
    // throughout the call to Build.
    Build("a", std::string("a").c_str());
    // Both modifiers are built from the same feature string, so a distinct character at place 10
    // of the second is what shows whose codes the merged Term received.
    At(3).codes[10] = 'Q';
    SetVariants(1, {"big"}, AdjectiveParadigm());
    SetVariants(3, {"red"}, AdjectiveParadigm());
    MergeCoordinatedModifiers(*context, 1, 3, 3);
    EXPECT_EQ(Code(3, 10), 'Q');
    EXPECT_EQ(Code(2, 10), 'Q');
    EXPECT_EQ(Variants(3), std::vector<std::string>{"big|and|red"});
}

TEST_F(ModifierMerge, DisagreeingAdjectivesLeaveEveryTermAsItWas) {
    Build("a", "d"); // masculine singular and feminine plural
    SetVariants(1, {"big"}, AdjectiveParadigm());
    SetVariants(3, {"red"}, AdjectiveParadigm());
    MergeCoordinatedModifiers(*context, 1, 3, 1);
    EXPECT_EQ(Variants(1), std::vector<std::string>{"big"});
    EXPECT_EQ(Variants(2), std::vector<std::string>{"and"});
    EXPECT_EQ(Variants(3), std::vector<std::string>{"red"});
}

TEST_F(ModifierMerge, PositionsOutsideTheListChangeNothing) {
    Build("a", "a");
    // The pairs are one start below the list, one end beyond its four Terms, and two neighbours
    // with no Term between them for a conjunction. The list is built once, since none of the calls
    // may change it.
    for (const auto &[a, b] : {std::pair{0, 2}, std::pair{3, 9}, std::pair{2, 3}}) {
        MergeCoordinatedModifiers(*context, static_cast<std::int16_t>(a),
                                  static_cast<std::int16_t>(b), static_cast<std::int16_t>(a));
        EXPECT_EQ(Count(), 4);
        EXPECT_EQ(VariantText(2), "and");
    }
}

// --- possessives, pronoun-like words, adverbs, verbs ---

TEST_F(ContentWordRules, MonTakesTheGenderOfTheNounAfterIt) {
    struct Case {
        Word noun;
        char expected;
    };
    const Case cases[] = {
        {{Codes("n0", "b"), "amie"}, 'b'},     // a vowel, feminine only
        {{Codes("n0", "m"), "ami"}, 'm'},      // a vowel, either gender: nothing known
        {{Codes("n0", "b"), "histoire"}, 'm'}, // 'h': nothing known
        {{Codes("n0", "a"), "chat"}, 'a'},     // a consonant: masculine
    };
    for (const Case &c : cases) {
        // The possessive starts with 'm' at feature 0, so the two rows that expect 'm' check that
        // the rule leaves it alone, and the other two that it writes the gender.
        Words({{Codes("s0", "m"), "mon"}, c.noun, kPeriod});
        ApplyLexicalRuleS(*context, 1);
        EXPECT_EQ(Code(1, 3), c.expected) << c.noun.text;
    }
}

TEST_F(ContentWordRules, LeLeurStandingAloneReadsTheirs) {
    const Word leur{Codes("s0", "zl"), "leur"};
    const Word le{Codes("t0", "aa"), "le"};
    struct Case {
        const char *what;
        std::vector<Word> words;
        std::int16_t position;
        bool theirs;
    };
    const Case cases[] = {
        {"after the article at the end", {le, leur}, 2, true},
        {"before a noun", {le, leur, {Codes("n0", "a"), "chat"}}, 2, false},
        {"at position 1", {leur, kPeriod}, 1, false},
    };
    for (const Case &c : cases) {
        Words(c.words);
        // The position goes in by value, so the rule cannot report a move and the word is looked
        // up where it was.
        ApplyLexicalRuleS(*context, c.position);
        EXPECT_EQ(Code(c.position, 0) == 'n' && VariantText(c.position) == "theirs", c.theirs)
            << c.what;
    }
}

TEST_F(ContentWordRules, AucunsAfterDeReadsSome) {
    Words({{Codes("v0", "3"), "voit"}, kDe, {Codes("m0", "c"), "aucuns"}, kPeriod});
    // "de" is removed, so "aucuns" slides from 3 to 2. This rule gives no position back, and the
    // caller has to look for the word at its new place.
    ApplyLexicalRuleM(*context, 3);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Text(2), "aucuns");
    EXPECT_EQ(VariantText(2), "some");
    EXPECT_EQ(Code(2, 5), 'a');
    EXPECT_EQ(Item(2).Variant(0)->Part(0)->paradigm, AdjectiveParadigm());
}

TEST_F(ContentWordRules, ThereMovesBehindTheVerb) {
    const Word y{Codes("d0", " y"), "y"};
    // A plain verb: one place; a verb whose code[1] is '*' (a compound form): two places.
    Words({y, {Codes("v0", "3  x"), "va"}, kPeriod});
    std::int16_t p = 1;
    ApplyLexicalRuleD(*context, p);
    EXPECT_EQ(Text(1), "va");
    EXPECT_EQ(Text(2), "y");
    EXPECT_EQ(VariantText(2), "there");
    Words({y, {Codes("v*", "3  x"), "a"}, {Codes("v0", "0  x"), "eu"}, kPeriod});
    // p is set to "y" again for the new list, whatever the first call left in it.
    p = 1;
    ApplyLexicalRuleD(*context, p);
    EXPECT_EQ(Text(1), "a");
    EXPECT_EQ(Text(2), "eu");
    EXPECT_EQ(Text(3), "y");
}

TEST_F(ContentWordRules, AutreAfterAQuestionWordReadsElseOverAnother) {
    // Both conditions hold in this list, a question word before and a numeral after, so "else"
    // shows which of them wins. The second list keeps the numeral and swaps the question word for
    // a verb.
    Words({{Codes("o0"), "qui"},
           {Codes("d0", " 2"), "d'autre"},
           {Codes("h0", "02"), "deux"},
           kPeriod});
    std::int16_t p = 2;
    ApplyLexicalRuleD(*context, p);
    EXPECT_EQ(VariantText(2), "else");
    // Without the question word before it, the numeral after it gives "another".
    Words({{Codes("v0", "3"), "a"},
           {Codes("d0", " 2"), "d'autre"},
           {Codes("h0", "02"), "deux"},
           kPeriod});
    p = 2;
    ApplyLexicalRuleD(*context, p);
    EXPECT_EQ(VariantText(2), "another");
}

TEST_F(ContentWordRules, AdverbsJoinTheWordsOfFixedComparisonsAndConcessions) {
    // «aussi vite que grand»: one Term "as quickly as tall".
    Words({{Codes("d0", " m"), "aussi"},
           {Codes("d0"), "vite"},
           {Codes("j0", " e"), "que"},
           {Codes("a0", "a  t"), "grand"},
           kPeriod});
    // The adverb and the adjective get their own renderings, while the two "as" of the result come
    // from the rule in place of "aussi" and "que".
    SetVariants(2, {"quickly"});
    SetVariants(4, {"tall"}, AdjectiveParadigm());
    std::int16_t p = 1;
    ApplyLexicalRuleD(*context, p);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(p, 1);
    EXPECT_EQ(VariantText(1), "as|quickly|as|tall");
    EXPECT_EQ(CodesOf(1).substr(0, 20), "d000000             ");
    // «bien que» opening the sentence: the conjunction "although".
    Words({{Codes("d0", " j"), "bien"}, {Codes("j0", " e"), "que"}, {Codes("m0"), "il"}, kPeriod});
    p = 1;
    ApplyLexicalRuleD(*context, p);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Text(1), "que");
    EXPECT_EQ(VariantText(1), "although");
    EXPECT_EQ(CodesOf(1).substr(0, 10), "j00a00aq00");
    // After a noun it stays an adverb.
    Words({{Codes("n0", "a"), "chat"},
           {Codes("d0", " j"), "bien"},
           {Codes("j0", " e"), "que"},
           kPeriod});
    p = 2;
    ApplyLexicalRuleD(*context, p);
    EXPECT_EQ(Count(), 4);
}

TEST_F(ContentWordRules, ToutAfterTheArticleReadsWhole) {
    struct Case {
        const char *article;
        char code2;
    };
    for (const Case &c : {Case{"aa", 'z'}, Case{"ab", 'e'}}) {
        // Only feature 1 of the article differs between the rows: 'a' gives 'z' at place 2 of the
        // new noun and 'b' gives 'e'. The article itself stays at 1, so "tout" is still Term 2.
        Words({{Codes("t0", c.article), "le"}, {Codes("m0", " 1"), "tout"}, kPeriod});
        ApplyLexicalRuleM(*context, 2);
        EXPECT_EQ(VariantText(2), "whole") << c.article;
        EXPECT_EQ(Code(2, 0), 'n');
        EXPECT_EQ(Code(2, 2), c.code2) << c.article;
        EXPECT_EQ(Item(2).Variant(0)->Part(0)->paradigm, NounParadigm());
    }
}

TEST_F(ContentWordRules, AnEmphasisedPossessiveThatDoesNotMatchItsPronounIsDropped) {
    // The words stand as verb 1, possessive 2, noun 3, preposition 4, pronoun 5 and "même" 6. Only
    // the possessive and the pronoun vary, so a different outcome comes from whether those two
    // match.
    const auto build = [this](const char *possessive, const char *pronoun) {
        Words({{Codes("v0", "3"), "voit"},
               {Codes("s0", "a"), possessive},
               {Codes("n0", "a"), "chat"},
               {Codes("p0", " a"), "à"},
               {Codes("m0", "a"), pronoun},
               {Codes("d0", " S"), "même"},
               kPeriod});
    };
    build("son", "eux");
    std::int16_t p = 6;
    ApplyLexicalRuleD(*context, p);
    // The preposition, the pronoun and the possessive go, which takes seven Terms to four, and p
    // ends on the noun at 3.
    ASSERT_EQ(Count(), 4);
    EXPECT_EQ(p, 3);
    EXPECT_EQ(Text(3), "chat");
    build("leur", "eux");
    p = 6;
    ApplyLexicalRuleD(*context, p);
    // With a matching pair only the preposition and the pronoun go, leaving five Terms. "même" now
    // stands before the possessive, and p follows it to 2.
    ASSERT_EQ(Count(), 5);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(Text(2), "même");
    EXPECT_EQ(Text(3), "leur");
}

TEST_F(ContentWordRules, AVerbThatOpensItsSentenceIsMarkedImperative) {
    // The form letter 's' at feature 0 is what lets the verb be imperative. The last row has '3'
    // instead and stays unmarked although it too opens the sentence.
    const Word mange{Codes("v0", "s"), "mange"};
    struct Case {
        const char *what;
        std::vector<Word> words;
        std::int16_t position;
        bool imperative;
    };
    const Case cases[] = {
        {"at position 1", {mange, kPeriod}, 1, true},
        {"after a sentence end", {{Codes("n0", "a"), "Paul"}, kPeriod, mange, kPeriod}, 3, true},
        {"after a noun", {{Codes("n0", "a"), "Paul"}, mange, kPeriod}, 2, false},
        {"an indicative form", {{Codes("v0", "3"), "mange"}, kPeriod}, 1, false},
    };
    for (const Case &c : cases) {
        Words(c.words);
        ApplyLexicalRuleV(*context, c.position);
        EXPECT_EQ(Code(c.position, 2) == 'i', c.imperative) << c.what;
    }
}

TEST_F(ContentWordRules, TheRulesLeaveAPositionOutsideTheListAlone) {
    Words({{Codes("n0", "a"), "chat"}, kPeriod});
    // For a list of two these are the position before the first, the one just past the end, and a
    // negative one.
    for (std::int16_t bad : {std::int16_t{0}, std::int16_t{3}, std::int16_t{-1}}) {
        // The same p passes through the four rules that can write it back, so a change by any of
        // them would reach the next and show in the check at the end.
        std::int16_t p = bad;
        ApplyLexicalRuleN(*context, p);
        ApplyLexicalRuleA(*context, p);
        ApplyLexicalRuleD(*context, p);
        ApplyLexicalRuleUnknown(*context, p);
        ApplyLexicalRuleS(*context, bad);
        ApplyLexicalRuleM(*context, bad);
        ApplyLexicalRuleV(*context, bad);
        EXPECT_EQ(p, bad);
        EXPECT_EQ(Count(), 2);
    }
}

} // namespace content_word_rules_test

} // namespace
} // namespace fexlat::testing
