// The tests the proper-name rules are built on, on the words of chunks of the sample data:
// name words, Roman numerals, particles, the rights notice's words, the names remembered in
// a chunk and the capitalising of translations.
#include "context_fixture.h"

#include "frame/terms.h"
#include "lexical/lexical_services.h"
#include "lexical/name_words.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace efxlat::testing {
namespace {

class NameWordsTest : public EfChunkItemsTest {};

TEST_F(NameWordsTest, CaseChangesInsideAWord) {
    struct Case {
        const char *text;
        int changes;
    };
    const Case cases[] = {
        {"Peter", 0},     {"PETER", 0}, {"McDonald", 0}, {"MCDONALD", 0}, {"mcdonald", 0},
        {"MacDonald", 1}, {"PeTer", 1}, {"PEter", 1},    {"iPod", 1},     {"A", 0},
        {"", 0},          {"AB", 0},    {"Ab", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HasInnerCaseChange(*context, c.text), c.changes) << c.text;
}

TEST_F(NameWordsTest, NameWordsAreCapitalisedUnknownWords) {
    AnalyzeChunk("Zorblat Quimby cat McTavish ZoRblat Kh2 Q");
    ASSERT_EQ(Count(), 7);
    const int expected[] = {1, 1, 0, 1, 0, 0, 0};
    for (std::int16_t k = 1; k <= 7; ++k)
        EXPECT_EQ(IsNameWordAt(*context, k), expected[k - 1]) << k;
    // Outside the list nothing is a name word; a proper-name mark makes any word one.
    EXPECT_EQ(IsNameWordAt(*context, 0), 0);
    EXPECT_EQ(IsNameWordAt(*context, 8), 0);
    TermAt(*context, 3)->codes[5] = static_cast<char>(kProperNameMark);
    EXPECT_EQ(IsNameWordAt(*context, 3), 1);
    TermAt(*context, 4)->codes[5] = static_cast<char>(kProperNameMark);
    EXPECT_EQ(CountListedNames(*context, 3), 2);
    EXPECT_EQ(CountListedNames(*context, 5), 0);
    EXPECT_EQ(CountListedNames(*context, 9), 0);
}

TEST_F(NameWordsTest, RomanNumeralsAreLettersOfNumeralsOnly) {
    AnalyzeChunk("Louis XIV VIII II I V X L xiv LX XIV2");
    struct Case {
        std::int16_t k;
        int numeral;
    };
    const Case cases[] = {{1, 0}, {2, 1}, {3, 1}, {4, 1},  {5, 0},  {6, 0},
                          {7, 0}, {8, 0}, {9, 0}, {10, 1}, {11, 0}, {12, 0}};
    context->lexical.wordText.fill(0);
    for (const Case &c : cases)
        EXPECT_EQ(IsRomanNumeralAt(*context, c.k), c.numeral) << c.k;
    // "ill" as the current token blocks the test.
    for (const char *ill : {"ill", "Ill", "ILL", "IL", "il", "Il"}) {
        std::strcpy(context->lexical.wordText.data(), ill);
        EXPECT_EQ(IsRomanNumeralAt(*context, 2), 0) << ill;
    }
    std::strcpy(context->lexical.wordText.data(), "illness");
    EXPECT_EQ(IsRomanNumeralAt(*context, 2), 1);
}

TEST_F(NameWordsTest, ParticlesAreExactWords) {
    for (const char *particle : {"von", "de", "du", "al"})
        EXPECT_STREQ(NameParticle(particle), particle);
    for (const char *other : {"Von", "van", "des", "", "de la"})
        EXPECT_EQ(NameParticle(other), nullptr) << other;
    EXPECT_EQ(NameParticle(nullptr), nullptr);
}

TEST_F(NameWordsTest, TheRightsWordAndSign) {
    AnalyzeChunk("COPYRIGHT (C) Copyright copyrights");
    ASSERT_GE(Count(), 4);
    EXPECT_EQ(IsRightsWord(*context, 1), 1);
    EXPECT_EQ(IsRightsSign(*context, 1), 0);
    // The sign as one item of three texts, then written as the sign itself.
    TermAt(*context, 2)->SetSingleVariant(feframework::kLiteralParadigm, 0, "(c)");
    EXPECT_EQ(IsRightsSign(*context, 2), 1);
    TermAt(*context, 2)->SetSingleVariant(feframework::kLiteralParadigm, 0, "\xB8");
    EXPECT_EQ(IsRightsSign(*context, 2), 1);
    TermAt(*context, 2)->SetSingleVariant(feframework::kLiteralParadigm, 0, "(C) ");
    EXPECT_EQ(IsRightsSign(*context, 2), 0);
    const std::int16_t last = Count();
    EXPECT_EQ(IsRightsWord(*context, last), 0);
    EXPECT_EQ(IsRightsWord(*context, static_cast<std::int16_t>(last + 1)), 0);
    EXPECT_EQ(IsRightsSign(*context, 0), 0);
}

TEST_F(NameWordsTest, RememberedNamesKeepTheLastTen) {
    char rendering[feframework::kText86 + 1] = {};
    std::int16_t paradigm = 0;
    std::int16_t formCode = 0;
    EXPECT_EQ(FindRememberedName(*context, "Quimby", rendering, &paradigm, &formCode), 0);
    EXPECT_EQ(RememberName(*context, "Quimby", "Quimby", 32000, 1), 1);
    ASSERT_EQ(FindRememberedName(*context, "Quimby", rendering, &paradigm, &formCode), 1);
    EXPECT_STREQ(rendering, "Quimby");
    EXPECT_EQ(paradigm, 32000);
    EXPECT_EQ(formCode, 1);
    // Exactly the name: no other case, no prefix.
    EXPECT_EQ(FindRememberedName(*context, "quimby", rendering, &paradigm, &formCode), 0);
    EXPECT_EQ(FindRememberedName(*context, "Quim", rendering, &paradigm, &formCode), 0);
    // Ten more names: the eleventh stored takes the first one's place.
    for (int i = 0; i < 10; ++i) {
        const std::string name = "Name" + std::to_string(i);
        RememberName(*context, name.c_str(), name.c_str(), 32000, 0);
    }
    EXPECT_EQ(context->presyntax.rememberedNames.count, kRememberedNameCapacity);
    EXPECT_EQ(FindRememberedName(*context, "Quimby", rendering, &paradigm, &formCode), 0);
    EXPECT_EQ(FindRememberedName(*context, "Name0", rendering, &paradigm, &formCode), 1);
    EXPECT_EQ(FindRememberedName(*context, "Name9", rendering, &paradigm, &formCode), 1);
    // An over-long name is kept to its 86 characters.
    const std::string longName(120, 'Q');
    RememberName(*context, longName.c_str(), longName.c_str(), 32000, 0);
    EXPECT_EQ(FindRememberedName(*context, longName.substr(0, 86).c_str(), rendering, &paradigm,
                                 &formCode),
              1);
    EXPECT_EQ(std::strlen(rendering), 86u);
}

TEST_F(NameWordsTest, CapitalisingFollowsTheCaseMark) {
    struct Case {
        char mark;
        const char *first;
        const char *second;
    };
    const Case cases[] = {
        {'L', "\x90t\x82", "Chat"},
        {'C', "\x90T\x90", "CHAT"},
        {' ', "\x82t\x82", "chat"},
    };
    for (const Case &c : cases) {
        AnalyzeChunk("cat");
        Term *term = TermAt(*context, 1);
        ASSERT_NE(term, nullptr);
        term->SetSingleVariant(feframework::kLiteralParadigm, 0, "\x82t\x82");
        auto *second = new feframework::TranslationVariant;
        second->AppendPart("chat", 1, 1);
        ASSERT_GE(term->Add(second), 0);
        term->codes[kCodeCapitalMark] = c.mark;
        CapitaliseTranslations(*context, 1);
        EXPECT_STREQ(term->Variant(0)->Part(0)->text, c.first) << c.mark;
        EXPECT_STREQ(term->Variant(1)->Part(0)->text, c.second) << c.mark;
    }
    CapitaliseTranslations(*context, 5);
}

// The texts of an item's first rendering's parts, joined by '|'; a dictionary part on an
// empty stem shows its paradigm and form ("330/1").
std::string PartsOf(const TranslationContext &context, std::int16_t k) {
    const Term *term = TermAt(context, k);
    if (term == nullptr || term->Count() == 0)
        return "<none>";
    std::string out;
    const feframework::TranslationVariant &first = *term->Variant(0);
    for (std::int16_t j = 0; j < first.Count(); ++j) {
        const feframework::VariantPart &part = *first.Part(j);
        std::string text = part.text;
        if (text.empty() && part.paradigm != 32000)
            text = std::to_string(part.paradigm) + "/" + std::to_string(part.formCode);
        out += (j > 0 ? "|" : "") + text;
    }
    return out;
}

TEST_F(NameWordsTest, NameRunsBecomeOneItem) {
    struct Case {
        const char *text;
        int claimed;
        std::vector<std::string> items; // the parts of each item after the rule
    };
    // An unknown word beginning with h keeps in its part the mark that the output drops.
    const Case cases[] = {
        {"Zorblat Quimby Hollis Brandt", 1, {"Zorblat|Quimby|\xC8Hollis|Brandt"}},
        {"Zorblat Quimby Hollis cat", 1, {"Zorblat|Quimby|\xC8Hollis", "chat"}},
        {"Zorblat VIII", 1, {"Zorblat|VIII"}},
        {"Zorblat Quimby II", 1, {"Zorblat|Quimby|II"}},
        {"Zorblat von Quimby", 1, {"Zorblat|von|Quimby"}},
        {"Zorblat Quimby and Hollis Brandt", 1, {"Zorblat|Quimby", "et", "\xC8Hollis|Brandt"}},
        {"Zorblat I", 0, {"Zorblat", "330/1"}},
        {"Zorblat cat", 0, {"Zorblat", "chat"}},
        {"cat Zorblat Quimby Hollis", 0, {"chat", "Zorblat", "Quimby", "\xC8Hollis"}},
    };
    for (const Case &c : cases) {
        // Each text as the first the context sees: no names remembered from the ones before.
        context->presyntax.rememberedNames = RememberedNames{};
        AnalyzeChunk(c.text);
        context->itemCount = 1;
        EXPECT_EQ(RecognizeNames(*context), c.claimed) << c.text;
        ASSERT_EQ(Count(), static_cast<std::int16_t>(c.items.size())) << c.text;
        for (std::size_t k = 0; k < c.items.size(); ++k)
            EXPECT_EQ(PartsOf(*context, static_cast<std::int16_t>(k + 1)), c.items[k])
                << c.text << " " << k;
        if (c.claimed != 0) {
            const Term *name = TermAt(*context, 1);
            EXPECT_EQ(std::string(name->codes.data(), 9), "n00ec\x1Cp0g") << c.text;
            EXPECT_EQ(name->codes[kCodeCapitalMark], ' ') << c.text;
            EXPECT_EQ(name->codes[160], 'r') << c.text;
        }
    }
    // The two names: the driver goes on after the second.
    AnalyzeChunk("Zorblat Quimby and Hollis Brandt");
    context->itemCount = 1;
    RecognizeNames(*context);
    EXPECT_EQ(context->itemCount, 3);
}

// After a name run is joined the joined item is still read as a word before a listed name or
// a title, and by nothing else: "Lord" heading the run is written as it stands (its own part
// only), while the rules that take further words into a name (a place noun, a title) leave it.
TEST_F(NameWordsTest, AJoinedNameRunIsStillReadForLordAndATitle) {
    // "Lord" as a listed name the list renders in French, so that its rewriting shows.
    const auto listedLord = [this]() {
        Term *lord = TermAt(*context, 1);
        lord->codes[5] = static_cast<char>(kProperNameMark);
        lord->SetSingleVariant(feframework::kLiteralParadigm, 0, "Seigneur");
    };
    const auto title = [this]() { TermAt(*context, 4)->codes[5] = 't'; };
    struct Case {
        const char *text;
        std::function<void()> edit;
        std::vector<std::string> items;
        int lordForm; // the form code of the first part, -1 when not looked at
    };
    const Case cases[] = {
        // Four words, then a listed name: the first part becomes "Lord" with form code 1.
        {"Lord Zorblat Quimby Brandt Hugo",
         listedLord,
         {"Lord|Zorblat|Quimby|Brandt", "\xC8Hugo"},
         1},
        {"Lord Zorblat Quimby Brandt Hugo", nullptr, {"Lord|Zorblat|Quimby|Brandt", "\xC8Hugo"}, 1},
        // A first name, a particle and a surname; a name and its numeral.
        {"Lord von Quimby Hugo", listedLord, {"Lord|von|Quimby", "\xC8Hugo"}, 1},
        {"Lord VIII Hugo", listedLord, {"Lord|VIII", "\xC8Hugo"}, 1},
        // No listed name after the run: the list's rendering stays.
        {"Lord Zorblat Quimby Brandt cat",
         listedLord,
         {"Seigneur|Zorblat|Quimby|Brandt", "chat"},
         -1},
        // The joined name is no noun of address, and takes no place noun or further name in.
        {"Zorblat Quimby Brandt President", title, {"Zorblat|Quimby|Brandt", "pr\x82sident"}, -1},
        {"Zorblat Quimby Brandt Paris", nullptr, {"Zorblat|Quimby|Brandt", "Paris"}, -1},
    };
    for (const Case &c : cases) {
        context->presyntax.rememberedNames = RememberedNames{};
        context->presyntax.nameRunFlag = 0;
        AnalyzeChunk(c.text);
        if (c.edit)
            c.edit();
        context->itemCount = 1;
        EXPECT_EQ(RecognizeNames(*context), 1) << c.text;
        EXPECT_EQ(context->itemCount, 1) << c.text;
        ASSERT_EQ(Count(), static_cast<std::int16_t>(c.items.size())) << c.text;
        for (std::size_t k = 0; k < c.items.size(); ++k)
            EXPECT_EQ(PartsOf(*context, static_cast<std::int16_t>(k + 1)), c.items[k])
                << c.text << " " << k;
        const Term *name = TermAt(*context, 1);
        EXPECT_EQ(static_cast<unsigned char>(name->codes[5]), kProperNameMark) << c.text;
        EXPECT_EQ(name->codes[160], 'r') << c.text;
        if (c.lordForm >= 0) {
            EXPECT_EQ(name->Variant(0)->Part(0)->paradigm, feframework::kLiteralParadigm) << c.text;
            EXPECT_EQ(name->Variant(0)->Part(0)->formCode, c.lordForm) << c.text;
        }
    }
}

TEST_F(NameWordsTest, AnUnknownNameIsRememberedWhenRendered) {
    AnalyzeChunk("Zorblat Quimby Hollis Paris");
    context->itemCount = 1;
    ASSERT_EQ(RecognizeNames(*context), 1);
    char text[feframework::kText86 + 1] = {};
    RenderNameWord(*context, 2, text, feframework::kLiteralParadigm, 0);
    EXPECT_STREQ(text, "Paris");
    char rendering[feframework::kText86 + 1] = {};
    std::int16_t paradigm = 0;
    std::int16_t formCode = 0;
    EXPECT_EQ(FindRememberedName(*context, "Quimby", rendering, &paradigm, &formCode), 1);
    EXPECT_STREQ(rendering, "Quimby");
    // A word of the dictionary is not remembered.
    EXPECT_EQ(FindRememberedName(*context, "Paris", rendering, &paradigm, &formCode), 0);
}

TEST_F(NameWordsTest, ARenderedNameIsRememberedOnlyWhenTheDictionaryLacksIt) {
    struct Case {
        const char *word;
        const char *text;       // the part's text
        const char *remembered; // the name remembered, null for none
    };
    const Case cases[] = {
        {"Quimby", "Quimby", "Quimby"},
        // The possessive is cut before the name is written and remembered.
        {"Quimby's", "Quimby", "Quimby"},
        // Known as written, or known with a small first letter.
        {"Paris", "Paris", nullptr},
        {"Cat", "Cat", nullptr},
        // A one-letter name is written but never remembered.
        {"Q", "Q", nullptr},
    };
    for (const Case &c : cases) {
        context->presyntax.rememberedNames = RememberedNames{};
        AnalyzeChunk(std::string("the ") + c.word);
        ASSERT_EQ(Count(), 2) << c.word;
        char text[feframework::kText86 + 1] = {};
        RenderNameWord(*context, 2, text, feframework::kLiteralParadigm, 1);
        EXPECT_STREQ(text, c.text) << c.word;
        EXPECT_EQ(context->presyntax.rememberedNames.count, c.remembered == nullptr ? 0 : 1)
            << c.word;
        if (c.remembered == nullptr)
            continue;
        char rendering[feframework::kText86 + 1] = {};
        std::int16_t paradigm = 0;
        std::int16_t formCode = 0;
        ASSERT_EQ(FindRememberedName(*context, c.remembered, rendering, &paradigm, &formCode), 1);
        EXPECT_STREQ(rendering, c.text);
        EXPECT_EQ(paradigm, feframework::kLiteralParadigm);
        EXPECT_EQ(formCode, 1) << "the part's own paradigm and form code are remembered";
    }
    // A name text of 86 characters or more leaves the part's text as it was.
    char text[feframework::kText86 + 1] = "kept";
    RenderNameText(*context, std::string(90, 'Q').c_str(), text, feframework::kLiteralParadigm, 0);
    EXPECT_STREQ(text, "kept");
}

TEST_F(NameWordsTest, PossessiveMarksAreCut) {
    struct Case {
        const char *text;
        const char *cut;
    };
    const Case cases[] = {{"Peter's", "Peter"}, {"Peter", "Peter"}, {"Jones'", "Jones'"},
                          {"'s", ""},           {"", ""},           {"O'Hara", "O'Hara"}};
    for (const Case &c : cases) {
        char out[feframework::kWordTextLength + 1] = {};
        CutPossessiveMark(*context, 1, c.text, out);
        EXPECT_STREQ(out, c.cut) << c.text;
    }
    EXPECT_EQ(NameHook(*context, 17), 17);
}

} // namespace
} // namespace efxlat::testing
