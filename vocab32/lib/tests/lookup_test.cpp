#include "lib_fixture.h"

namespace vocab32::testing {
namespace {

struct FnResult {
    DictEntry word{};
    DictPhraseEntry phrase{};
    std::int16_t phraseLength = -5;
    std::uint8_t found = 9;
    std::int16_t index = -1;
    std::int16_t phraseIndex = 99;
};

std::vector<std::uint8_t> Prefixed(const std::string &text) {
    std::vector<std::uint8_t> out(text.size() + 1);
    out[0] = static_cast<std::uint8_t>(text.size());
    std::copy(text.begin(), text.end(), out.begin() + 1);
    return out;
}

class LookupTest : public LibFixture {
protected:
    void SetUp() override {
        LibFixture::SetUp();
        Open();
        ASSERT_EQ(SetUserDictionaryOpen(set_, User(0).c_str(), nullptr), 0);
        ASSERT_EQ(SetUserDictionaryOpen(set_, User(1).c_str(), nullptr), 0);
    }
    FnResult Read(const std::string &text, std::int16_t index, std::uint8_t onlyThis = 0) {
        FnResult r;
        r.index = index;
        const auto bytes = Prefixed(text);
        DHReadFN(set_, bytes.data(), onlyThis, &r.word, &r.phrase, &r.phraseLength, &r.found,
                 &r.index, &r.phraseIndex);
        return r;
    }
};

TEST_F(LookupTest, WordFillsTheRecord) {
    const FnResult r = Read("cat", -1);
    ASSERT_EQ(r.found, 1);
    EXPECT_EQ(r.index, -1);
    EXPECT_EQ(r.word.wordLength, 40);
    EXPECT_EQ(WordOf(r.word), "cat" + std::string(37, ' '));
    EXPECT_EQ(Field(r.word.codeString, 30), "N" + std::string(29, ' '));
    EXPECT_EQ(TextOf(r.word), "koshka#kot#");
    EXPECT_EQ(PairParadigm(r.word.pairs, 0), 1203);
    EXPECT_EQ(PairForm(r.word.pairs, 0), 1);
    EXPECT_EQ(PairParadigm(r.word.pairs, 1), 32000);
    EXPECT_EQ(PairParadigm(r.word.pairs, 2), 0);
    EXPECT_EQ(r.phrase.phraseLength, 0);
    EXPECT_EQ(r.phraseLength, 0);
    EXPECT_EQ(r.phraseIndex, 99);
}

TEST_F(LookupTest, SearchOrderOverTheDictionaries) {
    struct Case {
        const char *text;
        std::int16_t index;
        std::uint8_t onlyThis;
        std::int16_t wantIndex;
        const char *wantText;
    };
    const Case cases[] = {
        {"cat", -1, 1, -1, "koshka#kot#"}, // -1 never reaches user dictionaries
        {"cat", 0, 0, 0, "u1cat#"},
        {"cat", 1, 1, 1, "u2cat#"},  // only 1, not 0
        {"new", 0, 0, -1, "novyj#"}, // phrase-only headword in user 0
        {"only", 0, 0, 0, ""},       // nowhere a word: not found
        {"dog", 1, 1, 1, "u2dog#"},
        {"dog", 5, 0, -1, "sobaka#"}, // index past the list: general only
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " from " + std::to_string(c.index));
        const FnResult r = Read(c.text, c.index, c.onlyThis);
        if (*c.wantText == '\0') {
            EXPECT_EQ(r.found, 0);
            EXPECT_EQ(r.index, c.index);
            continue;
        }
        ASSERT_EQ(r.found, 1);
        EXPECT_EQ(r.index, c.wantIndex);
        EXPECT_EQ(TextOf(r.word), c.wantText);
    }
}

TEST_F(LookupTest, LongestPhraseWinsAcrossDictionaries) {
    // user 0 "in the hat box" (14) beats general "in the hat" (10) and user 1 "in the".
    FnResult r = Read("cat in the hat box now", 0);
    ASSERT_EQ(r.found, 1);
    EXPECT_EQ(r.index, 0);
    EXPECT_EQ(r.phraseIndex, 0);
    EXPECT_EQ(PhraseOf(r.phrase), "in the hat box");
    EXPECT_EQ(PhraseFullLength(r.phrase), 14);
    EXPECT_EQ(r.phraseLength, 14);
    EXPECT_EQ(TextOf(r.phrase), "korobka#");
    EXPECT_EQ(TextOf(r.word), "u1cat#");
    EXPECT_EQ(r.phrase.phrase[52], 0);
    EXPECT_EQ(r.phrase.phrase[14], ' ');
    // Without user 0's longer phrase the general one's beats user 1's.
    r = Read("cat in the hat", 1);
    EXPECT_EQ(r.phraseIndex, -1);
    EXPECT_EQ(PhraseOf(r.phrase), "in the hat");
    EXPECT_EQ(TextOf(r.word), "koshka#kot#");
    // Equal phrases in user 0 and user 1: the earlier dictionary wins.
    r = Read("dog bark", 0);
    EXPECT_EQ(r.phraseIndex, 0);
    EXPECT_EQ(TextOf(r.phrase), "u1laj#");
}

TEST_F(LookupTest, PhraseMatchesOnItsOwnCharactersAndCase) {
    struct Case {
        const char *text;
        const char *phrase; // "" none
    };
    const Case cases[] = {
        {"red tape", "tape"},
        {"red tapes", "tape"},
        {"red tape worm", "tape worm"},
        {"visit NASA", "NASA"},
        {"visit nasa", ""},
        {"visit THE MUSEUM", "the museum"},
        {"visit The Museum", "the museum"},
        {"red tap", ""},
        {"new york", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const FnResult r = Read(c.text, -1);
        EXPECT_EQ(PhraseOf(r.phrase), c.phrase);
        EXPECT_EQ(r.found, 1);
    }
    // A phrase-only headword of a user dictionary gives its phrase.
    const FnResult r = Read("new york", 0);
    EXPECT_EQ(r.phraseIndex, 0);
    EXPECT_EQ(TextOf(r.phrase), "nyu-jork#");
}

// One word with many phrases that share their beginnings, differ in case only, hold letters
// outside the code table, or run past the text: the longest phrase that the text begins with
// wins, in any case for a phrase with a small letter and in its own case for one all in
// capitals; of two of one length, the one written as the text is.
TEST_F(LookupTest, ManyPhrasesOfOneWordAreComparedLetterByLetter) {
    std::string source = std::string("magic KFSD\nid 501\nname Mine\n") + kCodes +
                         "entry go\n  code v\n  group\n    tr 1 1 idti\n";
    const char *phrases[] = {"hold",           "home",      "HOME",     "home now",
                             "Home Run",       "HOME BASE", "wy",       "away",
                             "away from home", "x",         "home run", "home now and then"};
    for (const char *phrase : phrases) {
        source += std::string("  phrase ") + phrase + "\n  group\n    tr 0 0 p\n";
    }
    BuildDictionary(User(0), source);
    ASSERT_EQ(SetUserDictionaryOpen(set_, User(0).c_str(), nullptr), 0);
    struct Case {
        const char *text;
        const char *phrase; // "" none
    };
    const Case cases[] = {
        {"go home", "home"},
        {"go HOME", "HOME"},
        {"go Home", "home"},
        {"go home now please", "home now"},
        {"go HOME NOW", "home now"},
        {"go home now and", "home now"},
        {"go home now and then", "home now and then"},
        {"go HOME RUN", "Home Run"},
        {"go home run", "home run"},
        {"go HOME BASE", "HOME BASE"},
        {"go home base", "home"},
        {"go hom", ""},
        {"go ho", ""},
        {"go wy", "wy"},
        {"go WY", "wy"},
        {"go away from hom", "away"},
        {"go away from home", "away from home"},
        {"go x", "x"},
        {"go xhold", "x"},
        {"go zhome", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const FnResult r = Read(c.text, 0);
        EXPECT_EQ(r.found, 1);
        EXPECT_EQ(PhraseOf(r.phrase), c.phrase);
        EXPECT_EQ(r.phraseLength, static_cast<std::int16_t>(std::strlen(c.phrase)));
    }
}

TEST_F(LookupTest, FixedFieldsCutLongTexts) {
    FnResult r = Read(kLongHeadword, -1);
    ASSERT_EQ(r.found, 1);
    EXPECT_EQ(WordOf(r.word), kLongHeadword.substr(0, 40));
    r = Read("many", -1);
    ASSERT_EQ(r.found, 1);
    EXPECT_EQ(TextOf(r.word), "t01#t02#t03#t04#t05#t06#t07#t08#t09#t10#t11#t12#");
    EXPECT_EQ(PairParadigm(r.word.pairs, 9), 10);
    EXPECT_EQ(PairForm(r.word.pairs, 9), 10);

    DictEntryDi word{}, phrase{};
    std::int16_t length = 0, index = -1, phraseIndex = 0;
    std::uint8_t found = 0;
    const auto text = Prefixed("many");
    DHReadFNDi(set_, text.data(), 0, &word, &phrase, &length, &found, &index, &phraseIndex);
    ASSERT_EQ(found, 1);
    EXPECT_EQ(Field(word.text, word.textLength), "t01#t02#t03#t04#t05#t06#t07#t08#t09#t10#");
    EXPECT_EQ(Field(word.word, word.wordLength), "many");
}

TEST_F(LookupTest, NotFoundClearsOnlyTheFirstBytes) {
    FnResult r;
    std::memset(&r.word, 'q', sizeof r.word);
    std::memset(&r.phrase, 'q', sizeof r.phrase);
    const auto bytes = Prefixed("zebra");
    DHReadFN(set_, bytes.data(), 0, &r.word, &r.phrase, &r.phraseLength, &r.found, &r.index,
             &r.phraseIndex);
    EXPECT_EQ(r.found, 0);
    EXPECT_EQ(r.word.wordLength, 0);
    EXPECT_EQ(r.word.word[0], 'q');
    EXPECT_EQ(r.phrase.phraseLength, 0);
    EXPECT_EQ(r.phrase.text[85], 'q');
    // Null arguments and a 255-character text are refused or bounded.
    DHReadFN(set_, nullptr, 0, &r.word, &r.phrase, &r.phraseLength, &r.found, &r.index,
             &r.phraseIndex);
    EXPECT_EQ(r.found, 0);
    DHReadFN(set_, bytes.data(), 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    const auto huge = Prefixed("cat " + std::string(251, 'x'));
    DHReadFN(set_, huge.data(), 0, &r.word, &r.phrase, &r.phraseLength, &r.found, &r.index,
             &r.phraseIndex);
    EXPECT_EQ(r.found, 1);
}

TEST_F(LookupTest, WordsAndFormsFromTheFlexTable) {
    struct Case {
        std::int16_t paradigm, form;
        const char *ending;
    };
    const Case cases[] = {
        {1, 1, ""},  {1, 2, "a"}, {1, 3, "b"}, {1, 4, ""}, // base 6 = 3 forms
        {2, 4, "c"},                                       // above base 13: base 7 = 4
        {2, 5, ""},  {3, 1, ""},  {0, 1, ""},  {-1, 1, ""}, {9, 1, ""}, {1, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.paradigm) + "/" + std::to_string(c.form));
        std::uint8_t out[kEndingOutputSize];
        std::memset(out, 0x55, sizeof out);
        DFLEX(set_, out, c.paradigm, c.form);
        EXPECT_EQ(Field(out + 1, out[0]), c.ending);
    }
    std::int16_t bases[kFlexBaseValues] = {};
    GetFlexBases(set_, bases);
    EXPECT_EQ(bases[6], 3);
    EXPECT_EQ(bases[17], 6);
    char g[2];
    GetGender(set_, 1, g);
    EXPECT_EQ(std::string(g, 2), "mf");
    GetGender(set_, 300, g);
    EXPECT_EQ(std::string(g, 2), "zz");
    for (const std::int16_t n : {0, 301, -4}) {
        GetGender(set_, n, g);
        EXPECT_EQ(std::string(g, 2), "  ");
    }
}

// Whether a first word heads a phrase, over the user dictionaries and the general one: when the
// answer is no, DHReadFN finds no phrase after that word, whatever follows it; a user dictionary
// closed, or rewritten on disk and opened again, changes the answer with it.
TEST_F(LookupTest, HeadsPhraseAnswersForEveryDictionaryOfTheSet) {
    struct Case {
        const char *text;
        int withUsers;   // user dictionaries 0 and 1 open
        int generalOnly; // both closed
    };
    const Case cases[] = {
        {"cat", 1, 1},
        {"cat in the hat", 1, 1},
        {"new", 1, 0}, // only user dictionary 0 has a phrase of "new"
        {"new york", 1, 0},
        {"dog", 1, 1},
        {"only", 1, 1}, // an entry that is no word of its own
        {"many", 0, 0}, // an entry without phrases
        {"ca", 0, 0},   // a stem of a headword is none
        {"cats in the hat", 0, 0},
        {"absent", 0, 0},
        {" cat", 0, 0}, // the first word is empty
        {"", 0, 0},
    };
    const char *rests[] = {"in the hat box", "york", "bark", "tape worm", "once", "twice", "x"};
    const auto checkAgainstLookups = [&](const char *word) {
        if (DHHeadsPhrase(set_, word) != 0) {
            return;
        }
        const std::string first(word, std::strcspn(word, " "));
        for (const char *rest : rests) {
            for (const std::int16_t from : {std::int16_t{0}, std::int16_t{-1}}) {
                EXPECT_EQ(Read(first + " " + rest, from).phraseLength, 0) << first << " " << rest;
            }
        }
    };
    for (int round = 0; round < 2; ++round) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.text) + (round == 0 ? " with users" : " general only"));
            EXPECT_EQ(DHHeadsPhrase(set_, c.text), round == 0 ? c.withUsers : c.generalOnly);
            checkAgainstLookups(c.text);
        }
        if (round == 0) {
            ASSERT_EQ(DoneUserDictionary(set_, User(0).c_str()), 1);
            ASSERT_EQ(DoneUserDictionary(set_, User(1).c_str()), 1);
        }
    }
    EXPECT_EQ(Read("new york", 0).phraseLength, 0);

    // User dictionary 0 rewritten with a phrase of "many" and none of "new", then opened again.
    BuildDictionary(User(0), std::string("magic KFSD\nid 501\nname Mine\n") + kCodes +
                                 "entry many\n  code N\n  group\n    tr 1 1 x\n  phrase times\n"
                                 "  group\n    tr 0 0 chasto\nentry new\n  code A\n  group\n"
                                 "    tr 1 1 x\n");
    ASSERT_EQ(SetUserDictionaryOpen(set_, User(0).c_str(), nullptr), 0);
    EXPECT_EQ(DHHeadsPhrase(set_, "many"), 1);
    EXPECT_EQ(Read("many times", 0).phraseLength, 5);
    EXPECT_EQ(DHHeadsPhrase(set_, "new"), 0);
    checkAgainstLookups("new");

    EXPECT_EQ(DHHeadsPhrase(set_, nullptr), 0);
    EXPECT_EQ(DHHeadsPhrase(kDictHandleFailed, "cat"), 0);
    EXPECT_EQ(DHHeadsPhrase(0, "cat"), 0);
}

} // namespace
} // namespace vocab32::testing
