// The word rules and the determiner steps on word lists built here from the sample data's
// inflection table: ages, the marks of the pronouns, "as me", reported speech, the group-end
// tests, a determiner joined into its noun (ce, cet, cette), a noun recoded as an adverb, the
// empty adverb item after a verb form and the marks of a noun before a noun.
#include "context_fixture.h"

#include "frame/sentence_items.h"
#include "lexical/determiner_steps.h"
#include "lexical/presyntax.h"
#include "lexical/word_rules.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace efxlat::testing {
namespace {
namespace word_rules_test {

struct Word {
    std::string text;
    std::string code; // the first characters of the code; '0' up to 26, blanks after
    std::string rendering;
    std::int16_t paradigm = 32000;
    std::int16_t formCode = 0;
    std::vector<std::pair<int, char>> marks = {};
};

class WordRulesTest : public EfWordListTest {
protected:
    void Put(const std::vector<Word> &words) {
        context->lexColl.reset(new feframework::LexColl);
        for (const Word &w : words) {
            ResetLookupRecord(*context, w.text.c_str());
            char *code = context->dictionary.wordRecord.Codes;
            std::memcpy(code, w.code.data(), w.code.size());
            for (const auto &[k, c] : w.marks)
                code[k] = c;
            const auto at = static_cast<std::int16_t>(context->lexColl->GetCount() + 1);
            AddTermFromLookup(*context, context->dictionary.wordRecord, at);
            TermAt(*context, at)->SetSingleVariant(w.paradigm, w.formCode, w.rendering);
        }
    }
    Term *At(int i) const { return TermAt(*context, static_cast<std::int16_t>(i)); }
    int Count() const { return context->lexColl->GetCount(); }
    // The first rendering's parts joined by '&'.
    std::string Rendering(int i) const {
        std::string out;
        const feframework::TranslationVariant *variant = At(i)->Variant(0);
        for (std::int16_t j = 0; variant != nullptr && j < variant->GetCount(); ++j)
            out += std::string(j == 0 ? "" : "&") + variant->Part(j)->text;
        return out;
    }
    std::string Texts() const {
        std::string out;
        for (int i = 1; i <= Count(); ++i)
            out += (i == 1 ? "" : " ") + std::string(At(i)->text.data());
        return out;
    }
};

const Word kAt{"at", "p000z", "\x85"};
const Word kAge{"age", "n00a00G", "\x83ge", 1, 1};
const Word kFive{"5", "h0", "5"};
const Word kStop{".", ".", ""};

TEST_F(WordRulesTest, AtAgeFiveBecomesOneAdverb) {
    constexpr auto kAtFive = platform::oem850("à 5 ans");
    Put({{"he", "m00c", "il"}, {"died", "v000", "mourut"}, kAt, kAge, kFive, kStop});
    context->itemCount = 5;
    ApplyAgeRule(*context);
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(context->itemCount, 3);
    EXPECT_EQ(Rendering(3), kAtFive.data());
    EXPECT_EQ(std::string(At(3)->codes.data(), 28), "d0000000" + std::string(20, ' '));
    EXPECT_EQ(At(4)->codes[0], '.');
    // With an article before the noun, the article goes too.
    Put({kAt, {"the", "t0", "le"}, kAge, kFive, kStop});
    context->itemCount = 4;
    ApplyAgeRule(*context);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Rendering(1), kAtFive.data());
}

TEST_F(WordRulesTest, TheAgeRuleNeedsItsWords) {
    struct Case {
        std::vector<Word> words;
        int at; // ItemCount
    };
    const Case cases[] = {
        // Another preposition.
        {{{"in", "p000l", "dans"}, kAge, kFive, kStop}, 3},
        // A noun that is not one of age.
        {{kAt, {"noon", "n00a", "midi", 1, 1}, kFive, kStop}, 3},
        // The cursor not on the number, or too near the start.
        {{kAt, kAge, kFive, kStop}, 2},
        {{kAge, kFive, kStop}, 2},
        // A time noun after the number.
        {{kAt, kAge, kFive, {"times", "n00a00t", "fois", 2, 1}, kStop}, 3},
    };
    for (const Case &c : cases) {
        Put(c.words);
        const std::string before = Texts();
        context->itemCount = static_cast<std::int16_t>(c.at);
        ApplyAgeRule(*context);
        EXPECT_EQ(Texts(), before);
        EXPECT_EQ(context->itemCount, c.at) << before;
    }
}

// "he is 5": the verb of paradigm 240 (être) takes 241 (avoir) and «an» follows the number;
// a verb of fixed text is left alone.
TEST_F(WordRulesTest, HeIsFiveHasYears) {
    Put({kStop, {"he", "m00c0m", "il"}, {"is", "v1", "", 240, 3}, kFive, kStop});
    context->itemCount = 4;
    ApplyAgeRule(*context);
    ASSERT_EQ(Count(), 6);
    EXPECT_EQ(At(3)->GetVariantPart(0, 0)->paradigm, 241);
    EXPECT_EQ(Rendering(5), "an");
    EXPECT_EQ(At(5)->GetVariantPart(0, 0)->paradigm, 1);
    EXPECT_EQ(At(5)->GetVariantPart(0, 0)->formCode, 2);
    EXPECT_EQ(std::string(At(5)->codes.data(), 9), "n00mc0t0o");
    Put({kStop, {"he", "m00c0m", "il"}, {"is", "v1", "est"}, kFive, kStop});
    context->itemCount = 4;
    ApplyAgeRule(*context);
    EXPECT_EQ(Count(), 5);
    EXPECT_EQ(At(3)->GetVariantPart(0, 0)->paradigm, 32000);
}

TEST_F(WordRulesTest, PronounMarks) {
    struct Case {
        const char *text;
        char mark;
    };
    const Case cases[] = {
        {"you", 'l'},
        {"your", 'm'},
        {"yours", 'o'},
        {"yourself", 'n'},
        {"i", 'p'},
        {"I", 'p'},
        {"one", 'e'},
        {"could", 'g'},
        {"others", 'h'},
        {"anything", 'j'},
        {"any one", 'k'},
        // The surface text is compared as it stands: "You" gets no mark.
        {"You", ' '},
        {"cat", ' '},
    };
    for (const Case &c : cases) {
        Put({{c.text, "m00", "vous", 32000, 0, {{2, 'q'}, {159, 'x'}}}, kStop});
        context->itemCount = 1;
        ApplyPronounRules(*context);
        EXPECT_EQ(At(1)->codes[kCodePronounMark], c.mark) << c.text;
        EXPECT_EQ(At(1)->codes[174], 'q') << c.text;
        // The familiar "you" is never chosen here: the rendering and position 159 stay.
        EXPECT_EQ(At(1)->codes[159], 'x') << c.text;
        EXPECT_EQ(Rendering(1), "vous") << c.text;
    }
}

TEST_F(WordRulesTest, AsMeBecomesAsI) {
    Put({{"as", "c0", "comme"}, {"me", "m00", "moi"}, kStop});
    context->itemCount = 1;
    ApplyPronounRules(*context);
    // The dictionary's "I": the subject form of the pronoun paradigm of «je», on an empty stem.
    const feframework::VariantPart *part = At(2)->Variant(0)->Part(0);
    EXPECT_EQ(part->paradigm, 330);
    EXPECT_EQ(part->formCode, 1);
    EXPECT_STREQ(part->text, "");
    EXPECT_EQ(std::string(At(2)->text.data()), "i");
    EXPECT_EQ(Count(), 3);
}

TEST_F(WordRulesTest, LetsNotTakesTheNegatedDo) {
    struct Case {
        std::vector<Word> words;
        const char *second; // the second word's text afterwards
    };
    const std::vector<Case> cases = {
        // "not" after "let's" becomes the dictionary's "don't", the negated verb «ne ... pas».
        {{{"let's", "m00", "@"}, {"not", "f0", "pas"}, {"sleep", "i0", "dorm"}, kStop}, "don't"},
        // Another word before "not", or "let's" before another word: unchanged.
        {{{"we", "m00", "nous"}, {"not", "f0", "pas"}, {"sleep", "i0", "dorm"}, kStop}, "not"},
        {{{"let's", "m00", "@"}, {"sleep", "i0", "dorm"}, kStop}, "sleep"},
    };
    for (const Case &c : cases) {
        Put(c.words);
        context->itemCount = 1;
        ApplyPronounRules(*context);
        EXPECT_EQ(std::string(At(2)->text.data()), c.second) << c.words[1].text;
    }
    // "let's" as the last word has no next word to change.
    Put({{"let's", "m00", "@"}});
    context->itemCount = 1;
    ApplyPronounRules(*context);
    EXPECT_EQ(Count(), 1);
}

TEST_F(WordRulesTest, ReportedSpeechAfterAQuotation) {
    const Word kQuote{"\"", "\"", "\""};
    const Word kSaid{"said", "v0", "dit", 32000, 0, {{8, 'x'}, {12, 's'}}};
    Put({{"go", "v0", "va"},
         {"home", "d0", "maison"},
         kStop,
         kQuote,
         kSaid,
         {"he", "m00c", "il"},
         kStop});
    context->itemCount = 4;
    ApplyPronounRules(*context);
    EXPECT_EQ(At(4)->codes[0], 'j');
    EXPECT_EQ(At(4)->codes[1], '"');
    EXPECT_EQ(At(5)->codes[8], '0');
    // Another verb after the quote is no verb of saying.
    Put({{"go", "v0", "va"}, {"home", "d0", "maison"}, kStop, kQuote, {"he", "m00c", "il"}, kStop});
    context->itemCount = 4;
    ApplyPronounRules(*context);
    EXPECT_EQ(At(4)->codes[0], '"');
}

TEST_F(WordRulesTest, GroupEnds) {
    struct Case {
        Word next;
        int end;
        int endOrArticle;
    };
    const Case cases[] = {
        {{"is", "v1", "est"}, 1, 1},
        {{".", ".", ""}, 1, 1},
        {{"of", "p0", "de"}, 1, 1},
        {{"he", "m0", "il"}, 1, 1},
        {{"seen", "z0", "vu", 32000, 0, {{3, 'r'}}}, 1, 1},
        {{"seen", "z0", "vu"}, 0, 0},
        {{"red", "a0", "rouge"}, 0, 0},
        {{"the", "t0", "le"}, 0, 1},
        {{"some", "s0", "du"}, 0, 1},
        {{"two", "0t", "deux"}, 1, 1},
    };
    for (const Case &c : cases) {
        Put({{"cat", "n0", "chat"}, c.next});
        EXPECT_EQ(IsGroupEnd(*context, 1), c.end) << c.next.text;
        EXPECT_EQ(IsGroupEndOrArticle(*context, 1), c.endOrArticle) << c.next.text;
        EXPECT_EQ(IsGroupEnd(*context, 2), 1) << "the last word";
    }
    // "all" lets a quantifier of sub-class 't' continue the group.
    Put({{"all", "s0", "tous"}, {"two", "0t", "deux"}});
    EXPECT_EQ(IsGroupEnd(*context, 1), 0);
    // A conjunction ends it unless an adjective follows.
    Put({{"cat", "n0", "chat"}, {"and", "c0", "et"}, {"dog", "n0", "chien"}});
    EXPECT_EQ(IsGroupEnd(*context, 1), 1);
    Put({{"cat", "n0", "chat"}, {"and", "c0", "et"}, {"red", "a0", "rouge"}});
    EXPECT_EQ(IsGroupEnd(*context, 1), 0);
}

// ce, cet, cette by the noun's gender and first letter; the determiner's part goes before
// the noun, or after it for a determiner of sub-class '9'.
TEST_F(WordRulesTest, TheDeterminerJoinsItsNoun) {
    constexpr auto kEcole = platform::oem850("école");
    struct Case {
        Word noun;
        std::int16_t formCode;
    };
    const Case cases[] = {
        {{"cat", "n00a", "chat", 1, 1}, 1},
        {{"tree", "n00a", "arbre", 1, 1}, 2},
        {{"house", "n00b", "maison", 4, 1}, 3},
        {{"school", "n00b", kEcole.data(), 4, 1}, 4},
    };
    for (const Case &c : cases) {
        Put({kStop,
             {"this",
              "\xAF"
              "0",
              "ceci"},
             c.noun,
             kStop});
        context->itemCount = 3;
        MergeDeterminerIntoNoun(*context);
        ASSERT_EQ(Count(), 3) << c.noun.text;
        EXPECT_EQ(context->itemCount, 2) << c.noun.text;
        EXPECT_EQ(Rendering(2), "ce&" + c.noun.rendering) << c.noun.text;
        EXPECT_EQ(At(2)->GetVariantPart(0, 0)->formCode, c.formCode) << c.noun.text;
        EXPECT_EQ(At(2)->GetVariantPart(0, 0)->paradigm, 82) << c.noun.text;
    }
    // The forms of the sample's paradigm 82.
    constexpr const char *kForms[] = {"", "ce", "cet", "cette", "cette"};
    for (std::int16_t f = 1; f <= 4; ++f) {
        char form[feframework::kText86 + 1] = {};
        BuildEnglishWordForm(*context, "ce", 82, f, form, 0);
        EXPECT_STREQ(form, kForms[f]) << f;
    }
    Put({kStop, {"next", "a9", "prochain", 61, 1}, {"week", "n00b", "semaine", 4, 1}, kStop});
    context->itemCount = 3;
    MergeDeterminerIntoNoun(*context);
    EXPECT_EQ(Rendering(2), "la&semaine&prochain");
    EXPECT_EQ(At(2)->GetVariantPart(0, 2)->formCode, 3);
}

TEST_F(WordRulesTest, ANounAfterAVerbBecomesAnAdverb) {
    Put({{"come", "v0", "venir"}, {"home", "n00a0a", "maison", 4, 1}, kStop});
    context->itemCount = 2;
    RecodeNounAsAdverb(*context);
    EXPECT_EQ(std::string(At(2)->codes.data(), 8), "dt0t0000");
    EXPECT_EQ(At(2)->codes[27], 'd');
    // The last word, or one after a word of another class, stays a noun.
    Put({{"come", "v0", "venir"}, {"home", "n00a0a", "maison", 4, 1}});
    context->itemCount = 2;
    RecodeNounAsAdverb(*context);
    EXPECT_EQ(At(2)->codes[0], 'n');
    Put({{"the", "t0", "la"}, {"home", "n00a0a", "maison", 4, 1}, kStop});
    context->itemCount = 2;
    RecodeNounAsAdverb(*context);
    EXPECT_EQ(At(2)->codes[0], 'n');
}

TEST_F(WordRulesTest, AnEmptyAdverbFollowsAVerbFormAfterItsAuxiliary) {
    const Word kWill{"will", "v1", ""};
    const Word kSeen{"seen", "e0", "vu", 32000, 0, {{15, 'x'}}};
    struct Case {
        std::vector<Word> words;
        int at;
        bool inserted;
    };
    const Case cases[] = {
        {{kWill, kSeen, kStop}, 2, true},
        {{kWill, {"not", "f0", "pas"}, kSeen, kStop}, 3, true},
        {{kWill, {"not", "f0", "pas"}, {"often", "d0", "souvent"}, kSeen, kStop}, 4, true},
        {{{"he", "m0", "il"}, kSeen, kStop}, 2, false},
        {{kWill, {"seen", "e0", "vu"}, kStop}, 2, false},
        {{kWill, kSeen, {"by", "p000d", "par"}, kStop}, 2, false},
    };
    for (const Case &c : cases) {
        Put(c.words);
        context->itemCount = static_cast<std::int16_t>(c.at);
        InsertEmptyAdverbItem(*context);
        EXPECT_EQ(context->itemCount, c.at);
        ASSERT_EQ(Count(), static_cast<int>(c.words.size()) + (c.inserted ? 1 : 0)) << c.at;
        if (c.inserted) {
            EXPECT_EQ(Rendering(c.at + 1), "@");
            EXPECT_EQ(std::string(At(c.at + 1)->codes.data(), 2), "d_");
        }
    }
}

// An item inserted into a full list: the list grows, and the sentence items take the first
// 249 words only.
TEST_F(WordRulesTest, AnInsertionIntoAFullListIsNotCopiedPastTheItems) {
    std::vector<Word> words(248, Word{"cat", "n0", "chat", 1, 1});
    words.push_back({"will", "v1", ""});
    words.push_back({"seen", "e0", "vu", 32000, 0, {{15, 'x'}}});
    Put(words);
    ASSERT_EQ(Count(), 250);
    context->itemCount = 250;
    InsertEmptyAdverbItem(*context);
    EXPECT_EQ(Count(), 251);
    std::int16_t items = 0;
    FillSentenceItems(*context->lexColl, *context->sentenceItems, items);
    EXPECT_EQ(items, kMostFilledItems);
}

TEST_F(WordRulesTest, ANounBeforeANounIsMarked) {
    const Word kFront{"front", "n00a00g0g", "devant", 1, 1};
    Put({kFront, {"door", "n00b", "porte", 4, 1}, kStop});
    context->itemCount = 2;
    MarkNounBeforeNoun(*context);
    EXPECT_EQ(At(1)->codes[6], '0');
    EXPECT_EQ(At(1)->codes[9], 'N');
    Put({kFront, {"door", "n00b", "porte", 4, 1, {{28, '('}}}, kStop});
    context->itemCount = 2;
    MarkNounBeforeNoun(*context);
    EXPECT_EQ(At(1)->codes[6], 'g');
    EmptyWordStep(*context);
    EXPECT_EQ(Count(), 3);
}

TEST_F(WordRulesTest, APhraseItemIsSplitIntoItsWords) {
    // Any class but 'a': the item goes and its words come in its place, looked up.
    Put({kStop, {"big cat", "n0", "gros chat"}, kStop});
    context->itemCount = 2;
    SplitPhraseItem(*context, 2, 0);
    EXPECT_EQ(Texts(), ". big cat .");
    EXPECT_EQ(Rendering(2), "grand");
    EXPECT_EQ(Rendering(3), "chat");
    EXPECT_EQ(context->itemCount, 1) << "the next step visits the first word";
    // An adjective phrase stays and its last word follows it.
    Put({kStop, {"very big", "a0", "très grand"}, kStop});
    context->itemCount = 2;
    SplitPhraseItem(*context, 2, 0);
    EXPECT_EQ(Texts(), ". very big big .");
    EXPECT_EQ(context->itemCount, 2);
    // A word without a blank, a word the dictionary does not know.
    Put({kStop, {"cat", "n0", "chat"}, kStop});
    SplitPhraseItem(*context, 2, 0);
    EXPECT_EQ(Texts(), ". cat .");
    Put({kStop, {"zorb cat", "n0", "zorb chat"}, kStop});
    context->itemCount = 2;
    SplitPhraseItem(*context, 2, 0);
    EXPECT_EQ(Texts(), ". zorb cat .");
    EXPECT_EQ(Rendering(2), "zorb");
}

TEST_F(WordRulesTest, WhenAPhraseItemIsSplit) {
    struct Case {
        std::vector<Word> words;
        int at;
        int split;
    };
    const Case cases[] = {
        {{{"the", "t0", "le"}, {"run out", "v0", "s'\x82puiser"}, kStop}, 2, 1},
        {{{"he", "m0", "il"}, {"run out", "v0", "s'\x82puiser"}, kStop}, 2, 0},
        {{kStop, {"fond of", "a00", "amateur de", 32000, 0, {{2, 'r'}}}, kStop}, 2, 1},
        {{kStop, {"used to", "v0", "avoir l'habitude de"}, {"go", "v0", "aller"}, kStop}, 2, 1},
        {{kStop,
          {"used to", "v0", "avoir l'habitude de", 32000, 0, {{4, 'l'}}},
          {"go", "v0", "aller"},
          kStop},
         2,
         0},
        {{{"will", "v1", ""}, {"put off", "z0", "remis"}, {"it", "m0", "le"}, kStop}, 2, 0},
        {{{"will", "v1", ""}, {"put off", "z0", "remis"}, {"red", "a0", "rouge"}, kStop}, 2, 1},
    };
    for (const Case &c : cases) {
        Put(c.words);
        context->itemCount = static_cast<std::int16_t>(c.at);
        EXPECT_EQ(ShouldSplitPhraseItem(*context), c.split) << Texts();
    }
    // A phrase marked 0xEF after a verb form's opener stays whole.
    Put({{"will", "v1", ""}, {"big cat", "n0", "gros chat", 32000, 0, {{183, '\xEF'}}}, kStop});
    context->itemCount = 2;
    HandlePhraseMarkEF(*context);
    EXPECT_EQ(Count(), 3);
    Put({{"the", "t0", "le"}, {"big cat", "n0", "gros chat", 32000, 0, {{183, '\xEF'}}}, kStop});
    context->itemCount = 2;
    HandlePhraseMarkEF(*context);
    EXPECT_EQ(Texts(), "the big cat .");
    // One marked '#' at a group end stays whole.
    Put({{"the", "t0", "le"}, {"big cat", "n0", "gros chat", 32000, 0, {{183, '#'}}}, kStop});
    context->itemCount = 2;
    HandlePhraseMarkHash(*context);
    EXPECT_EQ(Count(), 3);
}

// "after being evened": the -ing noun of the participle's verb replaces both words.
TEST_F(WordRulesTest, AnIngNounTakesTheParticiple) {
    Put({{"after", "p0", "apr\x8As"},
         {"being", "g1", "\x82tant"},
         {"evened", "z0", "\x82gal\x82"},
         kStop});
    context->itemCount = 2;
    MakeIngNoun(*context);
    EXPECT_EQ(Texts(), "after evening .");
    EXPECT_EQ(Rendering(2), "soir");
    EXPECT_EQ(context->itemCount, 1);
    // Without a preposition before, nothing.
    Put({{"he", "m0", "il"}, {"being", "g1", "\x82tant"}, {"evened", "z0", "\x82gal\x82"}, kStop});
    context->itemCount = 2;
    MakeIngNoun(*context);
    EXPECT_EQ(Count(), 4);
}

const Word kMonday{"monday", "n00a0at", "lundi", 1, 1};

// "next Monday": the determiner of time joins the noun after it as an adverb «lundi
// prochain»; at the sentence start before a verb the noun is claimed but left.
TEST_F(WordRulesTest, ANounOfTimeAfterADeterminerOfTime) {
    const Word kNext{"next", "a9", "prochain", 61, 1, {{6, 't'}}};
    Put({{"he", "m0", "il"}, {"comes", "v0", "vient"}, kNext, kMonday, kStop});
    context->itemCount = 4;
    EXPECT_EQ(MakeTimeAdverbial(*context), 1);
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(context->itemCount, 3);
    EXPECT_EQ(Rendering(3), "lundi&prochain");
    EXPECT_EQ(std::string(At(3)->codes.data(), 28), "dt0t0000" + std::string(20, ' '));
    Put({kNext, kMonday, {"comes", "v0", "vient"}, kStop});
    context->itemCount = 2;
    EXPECT_EQ(MakeTimeAdverbial(*context), 1);
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(Rendering(2), "lundi");
    // After a verb the noun of time becomes an adverb of its own; a noun of another kind is no
    // noun of time.
    Put({{"he", "m0", "il"}, {"works", "v0", "travaille"}, kMonday, kStop});
    context->itemCount = 3;
    EXPECT_EQ(MakeTimeAdverbial(*context), 1);
    EXPECT_EQ(std::string(At(3)->codes.data(), 4), "dt0t");
    Put({{"he", "m0", "il"}, {"works", "v0", "travaille"}, {"cat", "n00a", "chat", 1, 1}, kStop});
    context->itemCount = 3;
    EXPECT_EQ(MakeTimeAdverbial(*context), 0);
    EXPECT_EQ(At(3)->codes[0], 'n');
}

TEST_F(WordRulesTest, AnAdjectiveAfterAnArticleAtAGroupEndIsANoun) {
    const Word kPoor{"poor", "a000g", "pauvre", 62, 1};
    const auto put = [&](const Word &after) {
        Put({{"the", "t0", "les"}, kPoor, after});
        At(2)->AddPartAt(1, 1, 2, "\xCEpauvres", 0);
        context->itemCount = 2;
    };
    put(kStop);
    EXPECT_EQ(NominaliseAdjective(*context), 1);
    EXPECT_EQ(At(2)->GetCount(), 1);
    EXPECT_EQ(std::string(At(2)->codes.data(), 9), "nc0mc0p0p");
    // Before a noun it stays an adjective and the noun rendering goes.
    put({"man", "n0", "homme", 1, 1});
    EXPECT_EQ(NominaliseAdjective(*context), 0);
    EXPECT_EQ(Rendering(2), "pauvre");
    EXPECT_EQ(At(2)->GetCount(), 1);
}

TEST_F(WordRulesTest, TheDollarRenderingsNeedAPossessiveBefore) {
    const auto put = [&](const Word &before) {
        Put({before, {"bill", "n0", "billet", 1, 1}, kStop});
        At(2)->AddPartAt(1, 1, 1, "$facture", 0);
        context->itemCount = 2;
    };
    put({"my", "s000p", "mon"});
    EXPECT_EQ(ChooseDollarVariant(*context), 1);
    EXPECT_EQ(At(2)->GetCount(), 1);
    EXPECT_NE(std::string(Rendering(2)).find("facture"), std::string::npos);
    put({"the", "t0", "le"});
    EXPECT_EQ(ChooseDollarVariant(*context), 0);
    EXPECT_EQ(Rendering(2), "billet");
}

TEST_F(WordRulesTest, AHyphenatedUnknownWordBecomesItsWords) {
    struct Case {
        std::vector<Word> words;
        int claimed;
        const char *texts;
        int at; // ItemCount after
    };
    const Word kToken{"red-cat-dog", "00", "red-cat-dog"};
    const Case cases[] = {
        // Between quotes.
        {{kStop, kToken, kStop}, 1, ". \" red cat dog \" .", 1},
        // A noun after the words goes in front of them.
        {{kStop, kToken, {"house", "n0", "maison", 4, 1}, kStop},
         1,
         ". house \" red cat dog \" .",
         1},
        // Words that end in an adjective stay as they are.
        {{kStop, {"cat-red", "00", "cat-red"}, kStop}, 1, ". cat red .", 1},
        // A word found by its ending (the item's text is its entry's).
        {{kStop, {"red-cats", "00", "red-cats"}, kStop}, 1, ". \" red cat \" .", 1},
        // A word no dictionary knows: the token stays.
        {{kStop, {"zorb-cat", "00", "zorb-cat"}, kStop}, 0, ". zorb-cat .", 2},
        {{kStop, {"cat-zorb", "00", "cat-zorb"}, kStop}, 0, ". cat-zorb .", 2},
        // No hyphen, or a known word.
        {{kStop, {"zorb", "00", "zorb"}, kStop}, 0, ". zorb .", 2},
        {{kStop, {"cat-dog", "n0", "chat-chien"}, kStop}, 0, ". cat-dog .", 2},
    };
    for (const Case &c : cases) {
        Put(c.words);
        At(2)->tokenKind = 'W';
        context->itemCount = 2;
        EXPECT_EQ(SplitHyphenatedUnknown(*context), c.claimed) << c.texts;
        EXPECT_EQ(Texts(), c.texts);
        EXPECT_EQ(context->itemCount, c.at) << c.texts;
    }
}

// "one in N" on the sample's words, through the passes that give the numbers their marks.
class OneInTest : public EfChunkTest {
protected:
    std::string Renderings() const {
        std::string out;
        for (int i = 1; i <= Count(); ++i)
            out += (i == 1 ? "" : " ") + Rendering(i, "&");
        return out;
    }
};

TEST_F(OneInTest, OneInARoundNumberIsEveryNth) {
    struct Case {
        const char *text;
        const char *renderings;
    };
    const Case cases[] = {
        // A number in words takes its ordinal in words, a number in digits in digits.
        {"one in ten is black", "chaque dixi\x8Ame  noir @"},
        {"one in 10 is black", "chaque 10e  noir @"},
        {"one in 300 is black", "chaque 300e  noir @"},
        {"one in 3000 is black", "chaque 3000e  noir @"},
        // Not round, not at a group end, or no number of words or digits: unchanged.
        {"one in 250 is black", "un dans 250  noir @"},
        {"one in ten cats is black", "un dans dix chat  noir @"},
        {"one in a hundred is black", "un dans cent  noir @"},
        {"one in ten", "chaque dixi\x8Ame @"},
        {"one in", "un dans @"},
    };
    for (const Case &c : cases) {
        AnalyzeChunk(c.text);
        RunPreSyntaxPasses(*context);
        EXPECT_EQ(Renderings(), c.renderings) << c.text;
    }
}

} // namespace word_rules_test
} // namespace
} // namespace efxlat::testing
