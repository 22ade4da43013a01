// The lexical rules of determiners, prepositions, reply words, k words and numerals on small
// word lists: what each Term becomes (codes and English parts) and which Terms are split off,
// merged or removed.
#include "homonym_fixture.h"

#include "data_files.h"
#include "homonyms/function_word_rules.h"
#include "homonyms/lexical_rules.h"

#include <string>

namespace fexlat::testing {
namespace {

namespace function_word_rules_test {

const Word kPoint{Codes("."), "."};
// Determiners: t feature 0 gender and number, feature 1 the kind ('b' «un», 'c' «du»/«des»).
const Word kUn{Codes("t0", "ab"), "un"};
// These are the codes that «l'» gets in the first test as well; the two words differ in their text
// alone.
const Word kLe{Codes("t0", "aa"), "le"};
// Feature 0 of a noun holds gender and number: 'a' is the singular of «chat», 'c' the plural of
// «chats».
const Word kChat{Codes("n0", "a"), "chat"};
const Word kChats{Codes("n0", "c"), "chats"};
const Word kOu{Codes("c0", " a"), "ou"};
const Word kPlusieurs{Codes("t0", "n"), "plusieurs"};
const Word kDeux{Codes("h0", "02"), "deux"};
const Word kTrois{Codes("h0", "03"), "trois"};
const Word kComma{Codes(","), ","};
const Word kDe{Codes("p0", " d"), "de"};

// Each test runs one rule at a chosen position and compares codes and English. The rules work on
// the list in place, so Words must lay it out afresh before the next case.
class FunctionWordRules : public HomonymTest {
protected:
    // Every variant of the Term as "text/paradigm/form" parts joined by '+', variants by " | ".
    std::string Variants(std::int16_t p) const {
        // An untouched Term gives "word/32000/0": the text, the literal paradigm 32000 and form 0.
        // Two variants of two parts read "a/1/0+b/1/0 | c/1/0+d/1/0".
        std::string out;
        const feframework::Term &term = Item(p);
        for (std::int16_t i = 0; i < term.Count(); ++i) {
            const feframework::TranslationVariant *v = term.Variant(i);
            out += i > 0 ? " | " : "";
            for (std::int16_t j = 0; j < v->GetCount(); ++j)
                out += (j > 0 ? "+" : "") + std::string(v->Part(j)->text) + "/" +
                       std::to_string(v->Part(j)->paradigm) + "/" +
                       std::to_string(v->Part(j)->formCode);
        }
        return out;
    }
    // Replaces the variants of a Term with one literal text, so that a merge can be seen to carry
    // over the English of the word and not a fixed string.
    void Translate(std::int16_t p, const char *text) {
        context->lexColl->TermAt(p)->SetSingleVariant(feframework::kLiteralParadigm, 0, text);
    }
    // "one" is inflected as an adjective, under the paradigm just above adjBase and in form 1, so
    // its number must come from the loaded tables and can't be written out as 32000.
    static std::string One() { return "one/" + std::to_string(Tables().bounds.adjBase + 1) + "/1"; }
};

TEST_F(FunctionWordRules, AnIndefiniteArticleAfterLApostropheIsThePronounOne) {
    // «l'un chat»: even before a noun, the article after «l'» is the pronoun.
    Words({{Codes("t0", "aa"), "l'"}, kUn, kChat, kPoint});
    ApplyLexicalRuleT(*context, 2);
    EXPECT_EQ(Variants(2), One());
    // The article is rewritten in place as an m word: nine codes are compared, and the count stays
    // at four.
    EXPECT_EQ(CodesOf(2).substr(0, 9), std::string("m0 c0je0\xAF"));
    EXPECT_EQ(Count(), 4);

    // «le un chat»: a noun follows, so it stays the article.
    Words({kLe, kUn, kChat, kPoint});
    // Only the text of the first word differs from the list above, so the text is what turns the
    // article into a pronoun there.
    ApplyLexicalRuleT(*context, 2);
    EXPECT_EQ(Variants(2), "word/32000/0");
    EXPECT_EQ(CodesOf(2), kUn.codes);
}

TEST_F(FunctionWordRules, TheIndefiniteArticleAloneIsThePronounOne) {
    struct Case {
        const char *what;
        std::vector<Word> words;
        std::string variants;
    };
    // With 'W' or '-' in code[25] the Term gets two variants of two parts each, "any" + "one" and
    // "no" + "one", where the \xAA mark belongs to the text of "no". The last case has «un» at the
    // end of the list, where even a lone article stays as it is.
    const Case cases[] = {
        {"before the sentence end", {kUn, kPoint}, One()},
        {"before a noun it stays", {kUn, kChat, kPoint}, "word/32000/0"},
        {"a negation mark 'W' gives any one and no one",
         {{With(kUn.codes, 25, 'W'), "un"}, kPoint},
         "any/32000/0+" + One() + " | \xAAno/32000/0+" + One()},
        {"the mark '-' alike",
         {{With(kUn.codes, 25, '-'), "un"}, kPoint},
         "any/32000/0+" + One() + " | \xAAno/32000/0+" + One()},
        {"before a conjunction and a determiner it waits", {kUn, kOu, kLe, kPoint}, "word/32000/0"},
        {"the last item is never converted", {kPoint, kUn}, "word/32000/0"},
    };
    for (const Case &c : cases) {
        Words(c.words);
        // Only the last case starts with another word, and there «un» is item 2.
        const std::int16_t p = c.words.front().text == "un" ? 1 : 2;
        ApplyLexicalRuleT(*context, p);
        EXPECT_EQ(Variants(p), c.variants) << c.what;
    }
}

TEST_F(FunctionWordRules, OneOrSeveralBecomesOneTerm) {
    // «un ou plusieurs chats»: "one", the conjunction's English and "several" in one Term.
    Words({kUn, kOu, kPlusieurs, kChats, kPoint});
    // Without this the middle part would read "word", and the test could not tell that the
    // conjunction's own English is used.
    Translate(2, "or");
    // The rule runs at «plusieurs» and reaches back over the conjunction to «un», so items 1 to 3
    // become item 1 and five items become three.
    ApplyLexicalRuleT(*context, 3);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Variants(1), One() + "+or/32000/0+several/32000/1");
    EXPECT_EQ(CodesOf(1)[0], 's');
    EXPECT_EQ(CodesOf(1).substr(4, 3), "mcb");
    EXPECT_EQ(Text(2), "chats");

    // Before a singular noun the three words stay apart.
    Words({kUn, kOu, kPlusieurs, kChat, kPoint});
    // «chat» has 'a' where «chats» has 'c'; that difference alone keeps the five items apart.
    ApplyLexicalRuleT(*context, 3);
    EXPECT_EQ(Count(), 5);
}

TEST_F(FunctionWordRules, OneJoinsAConjunctionAndAPossessiveAfterIt) {
    // «un ou son chat»: the three words are one Term reading "one", "or" and the possessive.
    Words({kUn, kOu, {Codes("s0", "a  b"), "son"}, kChat, kPoint});
    Translate(2, "or");
    Translate(3, "his");
    // Here the rule starts at «un» and looks forward, unlike the merge with «plusieurs», which
    // starts at the third word.
    ApplyLexicalRuleT(*context, 1);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Variants(1), One() + "+or/32000/0+his/32000/0");
    EXPECT_EQ(Text(2), "chat");
}

TEST_F(FunctionWordRules, APartitiveAfterAQuantityBeforeAPluralAdjectiveSplitsOffOf) {
    // «beaucoup des grands»: "of" in front, and the article itself renders as nothing.
    Words({{Codes("d0", "e"), "beaucoup"},
           {Codes("t0", "nc"), "des"},
           {Codes("a0", "c"), "grands"},
           kPoint});
    // The new preposition takes position 2 and pushes the article to 3, so four items become five.
    // Code that walks the list by position has to allow for this shift.
    ApplyLexicalRuleT(*context, 2);
    ASSERT_EQ(Count(), 5);
    // The new Term has 'd' in code[4], the same mark as kDe.
    EXPECT_EQ(CodesOf(2).substr(0, 20), "p000d1]00           ");
    EXPECT_EQ(Variants(2), "of/32000/0");
    // Feature 1 of the article goes from 'c' to 'a', so it no longer counts as a partitive.
    EXPECT_EQ(CodesOf(3).substr(0, 20), "t00na               ");
    EXPECT_EQ(Variants(3), "@/32000/0");
    EXPECT_EQ(Text(4), "grands");

    // After a preposition it is only marked.
    Words({kDe, {Codes("t0", "nc"), "des"}, {Codes("a0", "c"), "grands"}, kPoint});
    ApplyLexicalRuleT(*context, 2);
    EXPECT_EQ(Count(), 4);
    // The mark replaces the 'c' of feature 1 with 'b', and no Term is added.
    EXPECT_EQ(CodesOf(2)[4], 'b');
}

TEST_F(FunctionWordRules, YesBeforeSentencePunctuationOrInAReply) {
    const Word oui{Codes("j0", " a"), "oui"};
    struct Case {
        const char *what;
        std::vector<Word> words;
        std::int16_t position;
        bool yes;
    };
    // In the reply the comma after «oui» is enough because a question mark and a dash come before
    // it. «si» stands before a point but has 'c' in feature 1 where «oui» has 'a', so it is left
    // alone.
    const Case cases[] = {
        {"before '!'", {oui, {Codes("!"), "!"}}, 1, true},
        {"in a reply after a question and a dash",
         {kChat, {Codes("?"), "?"}, {Codes("-"), "-"}, oui, kComma, kChat, kPoint},
         4,
         true},
        {"at position 2 without punctuation after it", {kChat, oui, kChat, kPoint}, 2, false},
        {"the last item", {kChat, oui}, 2, false},
        {"another kind of j word", {{Codes("j0", " c"), "si"}, kPoint}, 1, false},
    };
    for (const Case &c : cases) {
        Words(c.words);
        const std::string before = CodesOf(c.position);
        ApplyLexicalRuleJ(*context, c.position);
        if (c.yes) {
            EXPECT_EQ(Variants(c.position), "yes/32000/0") << c.what;
            // The word also changes class, from j to d, and the blanks in the second half show
            // that its old features are gone.
            EXPECT_EQ(CodesOf(c.position).substr(0, 20), "d000000000          ") << c.what;
        } else {
            EXPECT_EQ(Variants(c.position), "word/32000/0") << c.what;
            EXPECT_EQ(CodesOf(c.position), before) << c.what;
        }
    }
}

TEST_F(FunctionWordRules, AKWordOfFeature4IsStarred) {
    // '4' stands in feature 1, code[4]. The second word below has the same text but 'b' there, so
    // the codes decide and not the text.
    Words({{Codes("k0", " 4"), "ne"}, kPoint});
    ApplyLexicalRuleK(*context, 1);
    EXPECT_EQ(CodesOf(1)[14], '*');
    EXPECT_EQ(CodesOf(1)[23], '*');

    const Word other{Codes("k0", " b"), "ne"};
    Words({other, kPoint});
    ApplyLexicalRuleK(*context, 1);
    EXPECT_EQ(CodesOf(1), other.codes);
}

TEST_F(FunctionWordRules, ANumeralThatStandsAloneAfterADeterminerIsANoun) {
    struct Case {
        const char *what;
        std::vector<Word> words;
        bool noun;
    };
    // The numeral needs a determiner in front, or a quantity with «de», and must not count a noun
    // that follows. An adjective in between does not hide that noun, and a comma with another
    // numeral also keeps it a numeral.
    const Case cases[] = {
        {"after a determiner", {kLe, kDeux, kPoint}, true},
        {"before a noun", {kLe, kDeux, kChats, kPoint}, false},
        {"opening a noun group over an adjective before its noun",
         {kLe, kDeux, {Codes("a0", "c a"), "grands"}, kChats, kPoint},
         false},
        {"before a comma and another numeral", {kLe, kDeux, kComma, kTrois, kPoint}, false},
        {"first in the list", {kDeux, kPoint}, false},
        {"after a word that is neither determiner nor possessive", {kChat, kDeux, kPoint}, false},
        {"after a quantity and «de»",
         {kChat, {Codes("d0", "e"), "beaucoup"}, kDe, kDeux, kPoint},
         true},
        {"after «de» alone", {kChat, kDe, kDeux, kPoint}, false},
    };
    for (const Case &c : cases) {
        Words(c.words);
        std::int16_t p = 1;
        // The loop has no end test, so each case must contain «deux».
        while (Text(p) != "deux")
            ++p;
        const std::string before = CodesOf(p);
        ApplyLexicalRuleH(*context, p);
        // Where nothing should change, only the first ten codes are compared.
        EXPECT_EQ(CodesOf(p).substr(0, 10), c.noun ? "n00z000000" : before.substr(0, 10)) << c.what;
    }
}

TEST_F(FunctionWordRules, BetweenBeforeANumeralOrATimeNoun) {
    const Word entre{Codes("p0", " y"), "entre"};
    struct Case {
        const char *what;
        std::vector<Word> words;
        const char *variants;
    };
    // Feature 3 is code[6] and feature 5 is code[8]; either mark on the noun is enough. «chat» has
    // neither and leaves the preposition untranslated.
    const Case cases[] = {
        {"a numeral", {entre, kDeux, kPoint}, "between/32000/0"},
        {"a noun of feature 3 'q'",
         {entre, {Codes("n0", "a  q"), "jour"}, kPoint},
         "between/32000/0"},
        {"a noun of feature 5 'g'",
         {entre, {Codes("n0", "a    g"), "mur"}, kPoint},
         "between/32000/0"},
        {"another noun", {entre, kChat, kPoint}, "word/32000/0"},
        {"the last item", {kChat, entre}, "word/32000/0"},
    };
    for (const Case &c : cases) {
        Words(c.words);
        // «entre» is item 1 except in the last case, where it ends the list as item 2.
        const std::int16_t p = Text(1) == "entre" ? 1 : 2;
        ApplyLexicalRuleP(*context, p);
        EXPECT_EQ(Variants(p), c.variants) << c.what;
    }
}

TEST_F(FunctionWordRules, APrepositionTakesTheMarkOfTheDeAfterIt) {
    // «près de chats»: the "de" goes before a plural noun group; «près de chat» keeps it. Both
    // times the preposition takes the de's code[4] (its feature 1) in its code[7].
    const Word pres{Codes("p0", " j"), "près"};
    const Word deMarked = kDe;
    Words({pres, deMarked, kChats, kPoint});
    ApplyLexicalRuleP(*context, 1);
    // Four items become three, and «chats» moves up to position 2.
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(CodesOf(1)[7], 'd');
    EXPECT_EQ(Text(2), "chats");

    Words({pres, deMarked, kChat, kPoint});
    ApplyLexicalRuleP(*context, 1);
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(CodesOf(1)[7], 'd');

    // With p feature 1 'j' an infinitive after the "de" removes it too.
    Words({pres, deMarked, {Codes("v0", "0"), "manger"}, kPoint});
    ApplyLexicalRuleP(*context, 1);
    // The '0' in feature 0 marks «manger» as an infinitive.
    EXPECT_EQ(Count(), 3);
}

TEST_F(FunctionWordRules, ADeBeforeAQuantityPronounIsAnEmptyDeterminer) {
    Words({kDe, {Codes("m0", "uh"), "chacun"}, kPoint});
    std::int16_t p = 1;
    ApplyLexicalRuleDFeature(*context, p);
    // The rewrite happens in place, so the position must still be 1; the call further down uses
    // the same variable.
    EXPECT_EQ(p, 1);
    // Features 'n' and 'c' are the ones «des» has in the partitive test, and "@" is again the
    // English that renders as nothing.
    EXPECT_EQ(CodesOf(1).substr(0, 28), "t00nc1]                     ");
    EXPECT_EQ(Variants(1), "@/32000/0");

    // Feature 0 is 'u' for both pronouns; 'a' instead of 'h' in feature 1 leaves «de» as a
    // preposition.
    Words({kDe, {Codes("m0", "ua"), "il"}, kPoint});
    ApplyLexicalRuleDFeature(*context, p);
    EXPECT_EQ(CodesOf(1), kDe.codes);
}

TEST_F(FunctionWordRules, TheDispatcherRunsTheRulesOfTheSettledWords) {
    // The whole-list walk reaches the article and the numeral through the engine's rules.
    Words({kLe, kDeux, kPoint, kUn, kPoint});
    // One call must give both results: «deux» before the point becomes a noun as in the numeral
    // test, and the lone «un» becomes "one" as in the article test.
    ApplyLexicalRules(*context, 0);
    EXPECT_EQ(CodesOf(2).substr(0, 10), "n00z000000");
    EXPECT_EQ(Variants(4), One());
}

TEST_F(FunctionWordRules, PositionsOutsideTheListChangeNothing) {
    Words({kLe, kDeux, kPoint});
    const std::string first = CodesOf(1);
    const std::string last = CodesOf(3);
    // Valid positions here are 1 to 3, so 0 and 4 lie just outside each end and -1 further out.
    // The rules must check the range before they read a Term or its neighbours.
    for (std::int16_t p : {std::int16_t{0}, std::int16_t{-1}, std::int16_t{4}}) {
        ApplyLexicalRuleT(*context, p);
        ApplyLexicalRuleP(*context, p);
        ApplyLexicalRuleJ(*context, p);
        ApplyLexicalRuleK(*context, p);
        ApplyLexicalRuleH(*context, p);
        ApplyLexicalRuleDFeature(*context, p);
    }
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(CodesOf(1), first);
    EXPECT_EQ(CodesOf(3), last);
}

} // namespace function_word_rules_test
} // namespace
} // namespace fexlat::testing
