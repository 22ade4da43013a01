// Name sequences with their particles, the name tests, and the unknown-word recogniser
// (titles, initials, «m.», capitalised unknown words, rights notices, quoted titles) on word
// lists built from CodeString literals, and a name through the whole driver on the sample.
#include "presyntax/name_sequences.h"
#include "presyntax/presyntax_driver.h"
#include "presyntax/unknown_names.h"
#include "presyntax_words.h"
#include "terms.h"
#include "tokens.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

namespace names_test {

class Names : public PreSyntaxTest {
protected:
    // Runs the recogniser on item p as the driver does; its answer.
    int Recognize(std::int16_t p) {
        context->itemCount = p;
        return RecognizeUnknownWords(*context);
    }
    std::string CodeRange(std::int16_t p, int from, int to) const {
        return std::string(Item(p).codes.data() + from - 1,
                           static_cast<std::size_t>(to - from + 1));
    }
};

Word Name(const std::string &text) {
    return Unknown(text, 'L');
}
Word Lower(const std::string &text) {
    return Unknown(text);
}
Word StopItem() {
    return {".", Codes(". "), ".#", 'Z'};
}
Word Verb() {
    return {"aime", Codes("v0", "3"), "likes#"};
}
Word Particle(const std::string &text) {
    return {text, Codes("p0", " d"), "of#"};
}

TEST_F(Names, ParticlesBetweenNameWords) {
    struct Case {
        std::vector<Word> words;
        int joined; // 1 when a name was joined at item 2
        const char *texts;
        const char *english;
    };
    const Case cases[] = {
        {{Verb(), Name("Ludwig"), Lower("van"), Name("Beethoven"), StopItem()},
         1,
         "aime Ludwig .",
         "Ludwig|van|Beethoven"},
        {{Verb(), Name("Jean"), Particle("de"), Det("la"), Name("Fontaine"), StopItem()},
         1,
         "aime Jean .",
         "Jean|de|la|Fontaine"},
        // «der» needs a particle before it.
        {{Verb(), Name("Piet"), Lower("van"), Lower("der"), Name("Berg"), StopItem()},
         1,
         "aime Piet .",
         "Piet|van|der|Berg"},
        // «le» after a name word must be upper-initial: the span is one item and is rejected.
        {{Verb(), Name("Paris"), Det("le"), Name("Grand"), StopItem()},
         0,
         "aime Paris le Grand .",
         nullptr},
        // A Roman numeral ends the span and belongs to it.
        {{Verb(),
          Name("Louis"),
          Name("Jean"),
          {"XIV", Codes("00"), "", 'W', 'C'},
          Name("Dupont"),
          StopItem()},
         1,
         "aime Louis Dupont .",
         "Louis|Jean|XIV"},
        // A span that ends in a particle loses it; two items are no name sequence.
        {{Verb(), Name("Jean"), Name("Dupont"), Particle("de"), StopItem()},
         0,
         "aime Jean Dupont de .",
         nullptr},
        // Two capitalised dictionary words reject the span; so does one at its start.
        {{Verb(),
          {"Grand", Codes("a0", "a"), "big#", 'W', 'L'},
          Name("Jean"),
          Name("Dupont"),
          StopItem()},
         0,
         "aime Grand Jean Dupont .",
         nullptr},
    };
    for (const Case &c : cases) {
        Words(c.words);
        EXPECT_EQ(ScanNameSequence(*context, 2), c.joined) << c.texts;
        EXPECT_EQ(Texts(), c.texts);
        if (c.english == nullptr)
            continue;
        EXPECT_EQ(Parts(2), c.english);
        EXPECT_EQ(CodeRange(2, 1, 10), "n00z00a0n0");
        // The last part carries the name paradigm.
        const feframework::TranslationVariant *variant = Item(2).Variant(0);
        const auto *last = variant->Part(static_cast<std::int16_t>(variant->GetCount() - 1));
        EXPECT_EQ(last->paradigm, NameParadigm());
        EXPECT_EQ(last->formCode, 1);
    }
}

TEST_F(Names, RomanNumeralsAndMixedCase) {
    struct Roman {
        const char *text;
        bool roman;
    };
    const Roman romans[] = {{"IL", false}, {"ILL", false}, {"I", false},  {"il", false},
                            {"XL", true},  {"IV", true},   {"XIV", true}, {"Xiv", false}};
    for (const Roman &r : romans) {
        Words({Name(r.text)});
        EXPECT_EQ(IsRomanNumeral(*context, 1), r.roman) << r.text;
    }
    EXPECT_FALSE(IsRomanNumeral(*context, 2));
    struct Mixed {
        const char *text;
        bool mixed;
    };
    const Mixed mixed[] = {{"Dupont", false},  {"DUPONT", false}, {"DuPont", true},
                           {"McBride", false}, {"D", false},      {"", false}};
    for (const Mixed &m : mixed)
        EXPECT_EQ(HasMixedCase(m.text), m.mixed) << m.text;
}

// The joined texts stay within 40 characters: the span is cut where the texts so far and the
// next but one would pass 40, and nothing is written past a text.
TEST_F(Names, ALongSpanIsCutByTheFortyCharacterRule) {
    const std::string b = "B" + std::string(19, 'a');
    const std::string c = "C" + std::string(19, 'a');
    const std::string d = "D" + std::string(19, 'a');
    Words({Verb(), Name(b), Lower("van"), Name(c), Name(d), StopItem()});
    EXPECT_EQ(ScanNameSequence(*context, 2), 1);
    EXPECT_EQ(Texts(), "aime " + b + " " + c + " " + d + " .");
    EXPECT_EQ(Parts(2), b + "|van");
}

// A run of two hundred capitalised unknown words ends as bounded items.
TEST_F(Names, ARunOfCapitalisedWordsIsBounded) {
    std::vector<Word> words = {Verb()};
    for (int k = 0; k < 200; ++k)
        words.push_back(Name("Nom"));
    words.push_back(StopItem());
    Words(words);
    EXPECT_EQ(ScanNameSequence(*context, 2), 1);
    // Thirteen words of three letters are the most that stay within 40 characters.
    EXPECT_EQ(Count(), 202 - 12);
    EXPECT_EQ(Item(2).Variant(0)->GetCount(), 13);
}

TEST_F(Names, AKnownNameTakesTheCandidatesAfterIt) {
    Words(
        {Verb(), {"Marie", Codes("n0", "b  a n"), "Marie#", 'W', 'L'}, Name("Curie"), StopItem()});
    EXPECT_EQ(Recognize(2), 1);
    EXPECT_EQ(Texts(), "aime Marie .");
    EXPECT_EQ(Parts(2), "Marie|Curie");
    EXPECT_EQ(context->itemCount, 1);
}

// The initials become one item; the capitalised unknown word after them then joins it as a
// pair of capitalised words.
TEST_F(Names, TheInitialsBeforeAName) {
    Words({Verb(), Name("A"), StopItem(), Name("B"), StopItem(), Name("Dupont"), StopItem()});
    EXPECT_EQ(Recognize(2), 1);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Parts(2), "A.B.|Dupont");
    EXPECT_EQ(CodeAt(2, 30), 'L');
    EXPECT_EQ(CodeRange(2, 1, 9), "000000000");
    // A single letter before the dot of a lower-case word is no initial.
    Words({Verb(), Name("A"), StopItem(), Lower("b"), StopItem(), Name("Dupont"), StopItem()});
    Recognize(2);
    EXPECT_EQ(Parts(2), "A");
}

TEST_F(Names, MetreOrHouseByTheNumeral) {
    const Word m = {"m.", Codes("n0M", "a"), "Mr.#"};
    const Word three = {"3", Codes("h0", "53"), "3#", 'H'};
    Words({m, three, StopItem()});
    EXPECT_EQ(Recognize(1), 1);
    EXPECT_EQ(Variants(1), "house");
    EXPECT_EQ(Item(1).Variant(0)->Part(0)->formCode, 1);
    EXPECT_EQ(CodeAt(1, 3), '0');
    Words({three, m, StopItem()});
    EXPECT_EQ(Recognize(2), 1);
    EXPECT_EQ(Variants(2), "m");
    EXPECT_EQ(CodeRange(2, 1, 9), "n00a00y0l");
}

// «M.J.Dupont» is «M.» from the dictionary and «J.Dupont».
TEST_F(Names, MisterSplitsOffAJoinedToken) {
    Words({Verb(), {"M.J.Dupont", Codes("00"), "", 'W', 'L'}, StopItem()});
    EXPECT_EQ(Recognize(2), 1);
    // «M.» is a title of the sample: the rest of the token joins it as its name.
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Parts(2), "Mr.|J.Dupont");
}

TEST_F(Names, ALoneParticleBetweenCapitalisedWords) {
    // The scan does not take «Ludwig» (a dictionary noun): the rule of the lone particle does.
    Words({Verb(),
           {"Ludwig", Codes("n0", "a"), "Ludwig#", 'W', 'L'},
           Lower("van"),
           {"Beethoven", Codes("n0", "a"), "Beethoven#", 'W', 'L'},
           StopItem()});
    Recognize(4);
    EXPECT_EQ(Texts(), "aime Ludwig .");
    EXPECT_EQ(Parts(2), "Ludwig|van|Beethoven");
    EXPECT_EQ(CodeRange(2, 1, 10), "n00z00a0n0");
}

TEST_F(Names, TwoCapitalisedUnknownWordsJoin) {
    Words({Verb(), Name("Hercule"), Name("Poirot"), StopItem()});
    EXPECT_EQ(Recognize(2), 1);
    EXPECT_EQ(Texts(), "aime Hercule .");
    EXPECT_EQ(Parts(2), "Hercule|Poirot");
    // The driver's next step revisits the joined item.
    EXPECT_EQ(context->itemCount, 1);
}

TEST_F(Names, RightsNotices) {
    const Word year = {"1998", Codes("h0", "58"), "1998#", 'H'};
    struct Case {
        std::vector<Word> words;
        int claimed;
        const char *texts;
    };
    const Case cases[] = {
        {{{"COPYRIGHT", Codes("00"), "", 'W', 'C'}, year, Name("Dupont"), StopItem()},
         1,
         "COPYRIGHT ."},
        {{{"\xB8", Codes("00"), "\xB8#", 'Z'}, year, Name("Dupont"), StopItem()}, 1, "\xB8 ."},
        // «COPYRIGHT» with no year and a lower-case word after it is left alone.
        {{{"COPYRIGHT", Codes("00"), "", 'W', 'C'}, Lower("libre"), StopItem()},
         0,
         "COPYRIGHT libre ."},
    };
    for (const Case &c : cases) {
        Words(c.words);
        EXPECT_EQ(RecognizeRightsNotice(*context, 1), c.claimed) << c.texts;
        EXPECT_EQ(Texts(), c.texts);
    }
    Words(cases[0].words);
    RecognizeRightsNotice(*context, 1);
    EXPECT_EQ(Parts(1), "COPYRIGHT|1998|Dupont");
}

// A quoted title after a noun of feature 'b' whose closing quote is missing changes nothing.
TEST_F(Names, AQuotedTitleWithoutItsClosingQuote) {
    Words({{"film", Codes("n0", "a  b"), "film#"}, Quote(), Name("Casablanca"), Lower("est")});
    EXPECT_EQ(Recognize(1), 0);
    EXPECT_EQ(Count(), 4);
    // With the closing quote the title joins the noun.
    Words(
        {{"film", Codes("n0", "a  b"), "film#"}, Quote(), Name("Casablanca"), Quote(), StopItem()});
    EXPECT_EQ(Recognize(1), 1);
    EXPECT_EQ(Count(), 2);
}

// A title with no name after it is left to the other recognisers.
TEST_F(Names, ATitleWithoutAName) {
    Words({{"Mme", Codes("n0M", "b  a"), "Mrs#"}, StopItem()});
    EXPECT_EQ(Recognize(1), 0);
    EXPECT_EQ(Count(), 2);
    Words({{"Mme", Codes("n0M", "b  a"), "Mrs#"}, Name("Martin"), StopItem()});
    EXPECT_EQ(Recognize(1), 1);
    EXPECT_EQ(Texts(), "Mme .");
    EXPECT_EQ(Parts(1), "Mrs|Martin");
}

// The family of merges that keep the translations of known names.
TEST_F(Names, MergesThatKeepKnownNames) {
    const Word marie = {"Marie", Codes("n0", "b  a n"), "Mary#", 'W', 'L'};
    Words({Verb(), marie, Name("Curie"), StopItem()});
    EXPECT_EQ(CountKnownNames(*context, 2), 1);
    EXPECT_EQ(CountNameRunLoose(*context, 2), 2);
    // «Curie» is no known name.
    EXPECT_EQ(MergeIfKnownNames(*context, 2, 2), 0);
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(MergeIfNameSpan(*context, 2, 2), 1);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Parts(2), "Mary|Curie");
    EXPECT_EQ(CodeRange(2, 1, 10), "n00a0\x1C"
                                   "a0n0");
    // A span that runs past the list merges nothing.
    EXPECT_EQ(MergeIfNameSpanLoose(*context, 2, 5), 0);
    EXPECT_EQ(Count(), 3);
    char text[] = "jean de la fontaine";
    EXPECT_STREQ(UpperCaseWordInitials(*context, text), "Jean De La Fontaine");
}

TEST_F(Names, TermFromLookupStoresPhraseKindsAsWords) {
    ResetLookupRecord(*context, "mot");
    for (char kind : {'P', 'R', 'S', 'W', 'Z'}) {
        auto term = TermFromLookup(context->lookup.lookupRecord, 7, kind);
        ASSERT_NE(term, nullptr);
        EXPECT_EQ(term->tokenKind, kind == 'Z' ? 'Z' : 'W');
        EXPECT_EQ(term->sourcePos, 7);
        EXPECT_EQ(GetItemCount(*term), 1);
    }
}

// Random lists of the words these passes look at: every pass keeps to the list's bounds and
// leaves a list that ends in a sentence end.
TEST_F(Names, RandomWordListsStayInBounds) {
    const std::vector<Word> pool = {Name("Jean"),
                                    Name("Dupont"),
                                    Lower("van"),
                                    Lower("der"),
                                    Particle("de"),
                                    Det("la"),
                                    StopItem(),
                                    Quote(),
                                    Comma(),
                                    Noun(),
                                    Verb(),
                                    {"XIV", Codes("00"), "", 'W', 'C'},
                                    {"Mme", Codes("n0M", "b  a"), "Mrs#"},
                                    {"m.", Codes("n0M", "a"), "Mr.#"},
                                    {"3", Codes("h0", "53"), "3#", 'H'},
                                    {"COPYRIGHT", Codes("00"), "", 'W', 'C'},
                                    {"\xB8", Codes("00"), "\xB8#", 'Z'},
                                    {"a", Codes("\xEF-", "c"), "has#"},
                                    {"mang\x82", Codes("e0", "ab"), "eaten#"},
                                    {"...", Codes("0 "), "...#", 'Z'},
                                    {"M.J.Dupont", Codes("00"), "", 'W', 'L'},
                                    Name("A"),
                                    {"film", Codes("n0", "a  b"), "film#"},
                                    {"chez", Codes("p0", " r"), "at#"},
                                    {"Marie", Codes("n0", "b  a n"), "Mary#", 'W', 'L'}};
    std::uint32_t seed = 12345;
    const auto next = [&seed](std::uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    for (int round = 0; round < 300; ++round) {
        std::vector<Word> words;
        const std::uint32_t n = next(24);
        for (std::uint32_t k = 0; k < n; ++k)
            words.push_back(pool[next(static_cast<std::uint32_t>(pool.size()))]);
        Words(words);
        for (context->itemCount = 1; context->itemCount <= Count(); ++context->itemCount)
            RecognizeUnknownWords(*context);
        // Only the split of «M.J.Dupont» adds an item.
        ASSERT_LE(Count(), 2 * static_cast<int>(n) + 1) << round;
        RunPreSyntaxPasses(*context);
        ASSERT_LE(Count(), 2 * static_cast<int>(n) + 2) << round;
        for (std::int16_t p = 1; p <= Count(); ++p)
            ASSERT_NE(context->lexColl->TermAt(p), nullptr) << round;
        if (n > 0) {
            EXPECT_TRUE(std::strchr(".!?;:", CodeAt(Count(), 1)) != nullptr) << round;
        }
    }
}

// Through the tokeniser and the driver on the sample dictionary: one item in its spelling.
TEST_F(Names, ANameWithVanThroughTheDriver) {
    Chunk("Il aime Ludwig van Beethoven .");
    TokenizeSentence(*context);
    RunPreSyntaxPasses(*context);
    ASSERT_EQ(Count(), 4);
    EXPECT_EQ(Parts(3), "Ludwig|van|Beethoven");
}

} // namespace names_test
} // namespace
} // namespace fexlat::testing
