// The name rules beyond the name runs on the words of a chunk analysed with the sample
// dictionary and names list: titles before a name, rights notices, names met before, company
// names before their suffix, the names list's words and multi-word names, and the joins.
#include "context_fixture.h"

#include "lexical/name_runs.h"
#include "lexical/name_sequences.h"
#include "lexical/name_words.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace efxlat::testing {
namespace {
namespace name_runs_test {

const std::string kPresident = platform::oem850("président").data();

class NameRunsTest : public EfChunkTest {
protected:
    // Every item's parts joined by '|', items by " / ".
    std::string Items() const {
        std::string out;
        for (int i = 1; i <= Count(); ++i)
            out += (i == 1 ? "" : " / ") + Rendering(i, "|");
        return out;
    }
    // The chunk with no names remembered from earlier texts, the rule run at item at.
    int Recognize(const char *text, int at = 1) {
        context->presyntax.rememberedNames = RememberedNames{};
        context->presyntax.nameRunFlag = 0;
        AnalyzeChunk(text);
        context->itemCount = 1;
        if (at > 1) {
            RecognizeNames(*context);
            context->itemCount = static_cast<std::int16_t>(at);
        }
        return RecognizeNames(*context);
    }
};

// The words around a capitalised word that tell it is a name: a noun of address ("Mr"), a
// title and a comma, a place noun, a first name and its initial, a preposition, a verb or a
// conjunction before it, a job title after it, a nickname in quotes, a possessive.
TEST_F(NameRunsTest, TheWordsAroundANameMakeItOneItem) {
    using Edit = std::function<void()>;
    // Code places of the analysed words set by hand: (item, place, character).
    const auto code = [this](std::vector<std::tuple<int, int, char>> places) {
        return [this, places]() {
            for (const auto &[i, p, c] : places)
                At(i)->codes[static_cast<std::size_t>(p)] = c;
        };
    };
    const char kName = '\x1C';
    struct Case {
        const char *text;
        Edit edit;
        int at;
        int claimed;
        std::string items;
        int position; // the driver's position afterwards
    };
    const Case cases[] = {
        // A noun of address takes the name in; a name of two parts is looked at again.
        {"Mr Smith sleeps", nullptr, 1, 1, "M.|Smith / dor", 0},
        {"Mr Zorblat Quimby sleeps", nullptr, 1, 1, "M.|Zorblat|Quimby / dor", 1},
        {"Mr Smith's cat sleeps", nullptr, 1, 1, "M.|Smith / chat / dor", 0},
        {"Mr sleeps", nullptr, 1, 0, "M. / dor", 1},
        // A title after a noun of address: «M. le Président».
        {"Mr President sleeps", code({{2, 5, 't'}}), 1, 1, "M.|le|Pr\x82sident / dor", 1},
        // A title, a comma and a name that ends at a mark.
        {"President, Zorblat Quimby, sleeps", nullptr, 1, 1,
         kPresident + " / , / Zorblat|Quimby / , / dor", 3},
        {"President, Zorblat Quimby sleeps", nullptr, 1, 0,
         kPresident + " / , / Zorblat / Quimby / dor", 1},
        // A place noun after a listed name takes the name in front.
        {"Paris cat sleeps", code({{1, 2, '&'}, {2, 6, 'p'}, {2, 8, 'g'}}), 2, 1,
         "Paris|chat / dor", 1},
        // A first name takes in a preposition that opens the chunk, and an initial.
        {"by Smith sleeps", code({{1, 4, 'd'}, {2, 0, 'n'}, {2, 5, kName}}), 2, 0,
         "par|Smith / dor", 1},
        {"John F. Kennedy sleeps", code({{1, 0, 'n'}, {1, 5, kName}}), 1, 1,
         "John|F. Kennedy / dor", 1},
        // A verb after a conjunction of sub-class 'z': the capitalised word after it.
        {"that sleeps Zorblat", code({{1, 0, 'j'}, {1, 1, 'z'}}), 2, 1, "que / dor / Zorblat", 2},
        // A possessive that the dictionary did not translate loses its mark.
        {"Zorblat's cat sleeps", code({{1, 27, 'N'}, {1, 7, 's'}}), 1, 0, "Zorblat / chat / dor",
         1},
        // A name before a job title and its preposition is a name of one word.
        {"Smith, president of Acme", nullptr, 1, 0, "Smith / , / " + kPresident + " / de / Acme",
         1},
        // A nickname in quotes after a preposition.
        {"for \"Work\" Smith", nullptr, 1, 1, "pour / \"|Work|\" / Smith", 1},
        // A name in quotes after a noun of the kind '5' at feature 3 is joined with its quotes.
        {"cat \"Zorblat\" sleeps", code({{1, 6, '5'}}), 1, 1, "chat / \"|Zorblat|\" / dor", 1},
    };
    for (const Case &c : cases) {
        context->presyntax.rememberedNames = RememberedNames{};
        context->presyntax.nameRunFlag = 0;
        AnalyzeChunk(c.text);
        if (c.edit)
            c.edit();
        context->itemCount = 1;
        int claimed = RecognizeNames(*context);
        if (c.at > 1) {
            context->itemCount = static_cast<std::int16_t>(c.at);
            claimed = RecognizeNames(*context);
        }
        EXPECT_EQ(claimed, c.claimed) << c.text;
        EXPECT_EQ(Items(), c.items) << c.text;
        EXPECT_EQ(context->itemCount, c.position) << c.text;
    }
}

TEST_F(NameRunsTest, TheNameItemsTheirWordsMakeCarryTheirMarks) {
    // The noun of address marks the possessive it took.
    Recognize("Mr Smith's cat sleeps");
    EXPECT_EQ(At(1)->codes[4], 's');
    EXPECT_EQ(At(1)->codes[kCodeCapitalMark], ' ');
    // A title after it: «le» and the mark at 10.
    AnalyzeChunk("Mr President sleeps");
    At(2)->codes[5] = 't';
    context->itemCount = 1;
    RecognizeNames(*context);
    EXPECT_EQ(At(1)->codes[10], 'x');
    // The name in apposition has the recognised-name code, written over the default code.
    Recognize("President, Zorblat Quimby, sleeps");
    EXPECT_EQ(std::string(At(3)->codes.data(), 12), "n00ec\x1Cp0g   ");
    EXPECT_EQ(std::string(At(3)->codes.data() + 30, 4), "    ");
    // The name after the conjunction and its verb.
    AnalyzeChunk("that sleeps Zorblat");
    At(1)->codes[0] = 'j';
    At(1)->codes[1] = 'z';
    context->itemCount = 2;
    RecognizeNames(*context);
    EXPECT_EQ(std::string(At(3)->codes.data(), 9), "n00ec\x1Cp0g");
    EXPECT_EQ(At(3)->codes[160], 'r');
    // The possessive name keeps its 's' at 4 under the name code, without the name mark.
    AnalyzeChunk("Zorblat's cat sleeps");
    At(1)->codes[27] = 'N';
    At(1)->codes[7] = 's';
    context->itemCount = 1;
    RecognizeNames(*context);
    EXPECT_EQ(std::string(At(1)->codes.data(), 9), "n00es0p0g");
    // A name before a job title.
    Recognize("Smith, president of Acme");
    EXPECT_EQ(std::string(At(1)->codes.data(), 9), "n00ec\x1Cp0g");
    // The nickname: a noun whose mark at 5 says so.
    Recognize("for \"Work\" Smith");
    EXPECT_EQ(At(2)->codes[5], 'X');
    EXPECT_EQ(At(2)->codes[0], 'n');
    // A verb of the kind that names ('s' at 6) before a listed name: the name is made one.
    context->presyntax.rememberedNames = RememberedNames{};
    AnalyzeChunk("He sleeps Hugo");
    At(2)->codes[6] = 's';
    context->itemCount = 1;
    RecognizeNames(*context);
    context->itemCount = 2;
    EXPECT_EQ(RecognizeNames(*context), 0);
    EXPECT_EQ(At(3)->codes[160], 'r');
    EXPECT_EQ(At(3)->codes[kCodeCapitalMark], ' ');
}

TEST_F(NameRunsTest, ATitleTakesInTheNameAfterIt) {
    struct Case {
        const char *text;
        int claimed;
        std::string items;
    };
    const Case cases[] = {
        // The title, the mark that carries the name's capital behind the head noun, the name.
        {"President Smith sleeps", 1, kPresident + "|\x01\x01\x01L|Smith / dor"},
        {"President Zorblat Quimby sleeps", 1, kPresident + "|\x01\x01\x01L|Zorblat|Quimby / dor"},
        // A known word in lower case is no name.
        {"President cat", 0, kPresident + " / chat"},
        // A title in brackets takes no name.
        {"(President) Smith", 0, "( / " + kPresident + " / ) / Smith"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Recognize(c.text), c.claimed) << c.text;
        EXPECT_EQ(Items(), c.items) << c.text;
    }
    Recognize("President Smith sleeps");
    EXPECT_NE(At(1)->nameFlags & kNameRendered, 0);
}

TEST_F(NameRunsTest, RightsNoticesBecomeOneItem) {
    struct Case {
        const char *text;
        int claimed;
        std::string items;
    };
    const Case cases[] = {
        {"COPYRIGHT (C) 1999 Acme Soft", 1, "COPYRIGHT|\xB8|1999|Acme|Soft"},
        {"Copyright C 1999 Acme", 1, "Copyright|\xB8|1999|Acme"},
        {"Copyright, 1999 Acme Soft", 1, "Copyright|1999|Acme|Soft"},
        // The last capitalised word before a word in lower case is left out.
        {"Copyright 1999 Acme Soft sleeps", 1, "Copyright|1999|Acme / Soft / dor"},
        // The rights word alone at the end is not changed.
        {"the Copyright", 0, "@ / Copyright"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Recognize(c.text, c.text[0] == 't' ? 2 : 1), c.claimed) << c.text;
        EXPECT_EQ(Items(), c.items) << c.text;
    }
}

TEST_F(NameRunsTest, ANameMetBeforeIsRenderedTheSameWay) {
    context->presyntax.rememberedNames = RememberedNames{};
    AnalyzeChunk("Zorblat sleeps");
    RememberName(*context, "Zorblat", "Zorblatt", feframework::kLiteralParadigm, 1);
    context->itemCount = 1;
    EXPECT_EQ(RecognizeNames(*context), 1);
    EXPECT_EQ(Items(), "Zorblatt / dor");
    EXPECT_EQ(std::string(At(1)->codes.data(), 9), "n00ec0p0g");
    // Unremembered, a lone capitalised word is not claimed.
    EXPECT_EQ(Recognize("Zorblat sleeps"), 0);
}

TEST_F(NameRunsTest, CompanyNamesEndAtTheirSuffix) {
    struct Case {
        const char *text;
        std::string items;
    };
    const Case cases[] = {
        {"He works for Smith Ltd", " / travaill / pour / Smith|Ltd"},
        {"Acme Holdings Ltd", "Acme|Holdings|Ltd"},
        {"Acme and Brandt GmbH", "Acme|and|Brandt|GmbH"},
        // A comma directly before the suffix is taken in, one further back ends the name.
        {"Acme, Brandt, Ltd", "Acme / , / Brandt|,|Ltd"},
        // Nothing capitalised before the suffix.
        {"the Ltd", "@ / Ltd"},
        // Eleven capitalised words are too many for one name.
        {"A B C D E F G H I J K Ltd", ""},
    };
    for (const Case &c : cases) {
        Recognize(c.text, 1);
        if (!c.items.empty())
            EXPECT_EQ(Items(), c.items) << c.text;
        else
            EXPECT_EQ(Count(), 12) << c.text;
    }
    Recognize("He works for Smith Ltd");
    // The company code, with 'X' at position 5.
    EXPECT_EQ(std::string(At(4)->codes.data(), 9), "n00ecX\xA3"
                                                   "0g");
}

TEST_F(NameRunsTest, TheNamesListMarksItsWordsAndJoinsItsNames) {
    context->presyntax.rememberedNames = RememberedNames{};
    AnalyzeChunk("Anne Marie Dupont and Thomas sleep");
    context->itemCount = 1;
    LookupNameSequence(*context);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(GetNameFlags(*context, i) & 0x27,
                  kNameInMultiWordName | kNameListed | (i == 3 ? kNameLastOfMultiWordName : 0))
            << i;
        EXPECT_EQ(At(i)->nameInfo[0], 4) << i;
        EXPECT_EQ(GetNameValue2(*context, i), 96) << i;
    }
    // A listed single word.
    EXPECT_EQ(GetNameFlags(*context, 5) & 0x27, kNameListed);
    EXPECT_EQ(GetNameFlags(*context, 4) & 0x27, 0);
    EXPECT_NE(GetNameFlags(*context, 6) & kNameListLookupDone, 0);
    // Outside the list the accessors answer 0.
    EXPECT_EQ(GetNameFlags(*context, 0), 0);
    EXPECT_EQ(GetNameValue3(*context, 99), 0);
    MergeNameSequences(*context);
    EXPECT_EQ(Items(), "Anne|Marie|Dupont / et / Thomas / dor");
}

// Words the dictionary knows as other words ("Brown", "White": colours) that the names list
// holds as names become name candidates when capitalised, so that a first name or an unknown
// capitalised word takes them into its name; written small, or alone before a word that is
// no name, they keep their own reading.
TEST_F(NameRunsTest, ListedDictionaryWordsJoinTheNameBeforeThem) {
    struct Case {
        const char *text;
        int claimed;
        std::string items;
    };
    const Case cases[] = {
        {"Peter Brown and Mary White sleep", 1, "Peter|Brown / et / Mary|White / dor"},
        // An unknown word beginning with h carries the mark that keeps the article whole.
        {"Hollis Brown and Zorblat White sleep", 1, "\xC8Hollis|Brown / et / Zorblat|White / dor"},
        // A listed first name takes in the capitalised word after it.
        {"Peter Brown sleeps", 1, "Peter|Brown / dor"},
        {"Mary White sleeps", 1, "Mary|White / dor"},
        {"White cats sleep", 0, "blanc / chat / dor"},
        {"the brown cat sleeps", 0, "@ / brun / chat / dor"},
        {"Zorblat and Brown sleep", 0, "Zorblat / et / brun / dor"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Recognize(c.text), c.claimed) << c.text;
        EXPECT_EQ(Items(), c.items) << c.text;
    }
    // The list marks the capitalised word only; it keeps its dictionary class and reading.
    context->presyntax.rememberedNames = RememberedNames{};
    AnalyzeChunk("Brown and brown");
    context->itemCount = 1;
    LookupNameSequence(*context);
    ApplyNamesList(*context);
    EXPECT_EQ(std::string(At(1)->codes.data(), 3), "a0&");
    EXPECT_EQ(Rendering(1), "brun");
    EXPECT_EQ(GetNameFlags(*context, 3) & kNameListed, 0);
    EXPECT_NE(At(3)->codes[2], '&');
    // A listed first name the dictionary does not know becomes a listed name.
    AnalyzeChunk("Peter sleeps");
    context->itemCount = 1;
    LookupNameSequence(*context);
    ApplyNamesList(*context);
    EXPECT_EQ(At(1)->codes[5], '\x1C');
    EXPECT_EQ(Rendering(1), "Peter");
}

TEST_F(NameRunsTest, UnknownWordsBeginningWithHKeepTheArticleWhole) {
    context->presyntax.rememberedNames = RememberedNames{};
    AnalyzeChunk("the Hugo and the hobbit");
    context->itemCount = 1;
    LookupNameSequence(*context);
    ApplyNamesList(*context);
    // A listed unknown word becomes a listed name.
    EXPECT_EQ(Rendering(2), "\xC8Hugo");
    EXPECT_EQ(At(2)->codes[5], '\x1C');
    EXPECT_EQ(Rendering(5), "\xC8hobbit");
    EXPECT_EQ(At(5)->codes[160], 'r');
}

TEST_F(NameRunsTest, JuniorAndListedNamesAfterAName) {
    struct Case {
        const char *text;
        int claimed;
        std::string items;
    };
    const Case cases[] = {
        // A name word and the listed name after it become one name.
        {"Zorblat Hugo sleeps", 1, "Zorblat|\xC8Hugo / dor"},
        // A known word before the listed name stays apart.
        {"cat Hugo", 0, "chat / \xC8Hugo"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Recognize(c.text), c.claimed) << c.text;
        EXPECT_EQ(Items(), c.items) << c.text;
    }
    // "Jr" joins the name candidate before it (a word marked so at position 2).
    context->presyntax.rememberedNames = RememberedNames{};
    AnalyzeChunk("sleeps Zorblat Jr");
    context->itemCount = 1;
    RecognizeNames(*context);
    context->itemCount = 2;
    EXPECT_EQ(RecognizeNames(*context), 0);
    At(2)->codes[2] = '&';
    // A "Jr" the dictionary knew (an unknown one makes the candidate a name on its own).
    At(3)->codes[0] = 'n';
    EXPECT_EQ(RecognizeNames(*context), 1);
    EXPECT_EQ(Items(), "dor / Zorblat|Jr");
    EXPECT_EQ(At(2)->codes[kCodeCapitalMark], ' ');
    // "Lord" before a listed name keeps its own word.
    Recognize("Lord Hugo");
    EXPECT_EQ(Rendering(1, "|").rfind("Lord", 0), 0u);
}

TEST_F(NameRunsTest, JoinsAndTheCaseMarkPart) {
    AnalyzeChunk("Zorblat Quimby cat");
    context->presyntax.nameRunFlag = 0;
    JoinNameRun(*context, 1, 2);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(context->presyntax.nameRunFlag, 1);
    JoinNameRun(*context, 1, 1);
    EXPECT_EQ(context->presyntax.nameRunFlag, 0);
    // A run past the end of the list is not joined.
    JoinNameRun(*context, 2, 2);
    EXPECT_EQ(Count(), 2);

    AnalyzeChunk("President Smith");
    context->itemCount = 1;
    AddCaseMarkPart(*context);
    EXPECT_EQ(Rendering(1, "|"), kPresident + "|\x01\x01\x01L");
    EXPECT_EQ(At(1)->codes[kCodeCapitalMark], 'L');
    context->itemCount = 2;
    AddCaseMarkPart(*context);
    EXPECT_EQ(At(2)->codes[kCodeCapitalMark], ' ');

    // A capitalised noun counts as a name word for the noun form of the merge.
    AnalyzeChunk("Zorblat President");
    EXPECT_EQ(MergeNameWordsIfNames(*context, 1, 2), 0);
    EXPECT_EQ(MergeNameWordsIfNouns(*context, 1, 2), 1);
    EXPECT_EQ(Count(), 1);
    AnalyzeChunk("Zorblat cat");
    EXPECT_EQ(MergeNameWordsIfNouns(*context, 1, 2), 0);
}

TEST_F(NameRunsTest, PartRecordsAndTheTransliterationHook) {
    feframework::VariantPart part;
    NamedPart record{};
    std::string longText(feframework::kText86, 'x');
    std::memcpy(record.text, longText.data(), longText.size());
    record.paradigm = 7;
    record.formCode = 2;
    NamedPartToVariantPart(record, part);
    EXPECT_EQ(std::string(part.text), std::string(85, 'x'));
    EXPECT_EQ(part.paradigm, 7);
    NamedPart back{};
    VariantPartToNamedPart(part, back);
    EXPECT_EQ(back.formCode, 2);
    char out[4096] = "unchanged";
    EXPECT_EQ(TransliterateProperName(*context, "Smith", out), 5);
    EXPECT_STREQ(out, "unchanged");
    const std::string huge(5000, 'a');
    EXPECT_EQ(TransliterateProperName(*context, huge.c_str(), out), 0);
    EXPECT_EQ(std::string(out).size(), 4095u);
}

} // namespace name_runs_test
} // namespace
} // namespace efxlat::testing
