#include "lib_fixture.h"

#include <vector>

namespace vocab32::testing {
namespace {

struct ExtResult {
    DictEntry word{};
    DictPhraseEntry phrase{};
    std::int16_t phraseLength = kPhraseLengthBound;
    std::uint8_t mode = 0;
    std::int16_t index = -1;
    std::vector<WordSlot> slots;
    std::int16_t count = 0;
};

class ExtLookupTest : public LibFixture {
protected:
    void SetUp() override {
        LibFixture::SetUp();
        Open();
        ASSERT_EQ(SetUserDictionaryOpen(set_, User(0).c_str(), nullptr), 0);
    }
    // Modes 0 and 3: the text's words fill a 100-slot array.
    ExtResult Words(const std::string &text, std::uint8_t mode, std::int16_t index = -1,
                    std::uint8_t onlyThis = 0) {
        ExtResult r;
        r.slots.assign(kDefaultSlotCount, WordSlot{});
        r.count = kDefaultSlotCount;
        r.mode = mode;
        r.index = index;
        DHReadExt(set_, text.c_str(), onlyThis, &r.word, &r.phrase, &r.phraseLength, &r.mode,
                  &r.index, r.slots.data(), &r.count, 0);
        return r;
    }
    // Other modes: the caller's slots.
    ExtResult Slots(const std::vector<std::string> &words, std::uint8_t mode, std::int32_t min) {
        ExtResult r;
        r.slots.assign(words.size(), WordSlot{});
        for (std::size_t i = 0; i < words.size(); ++i) {
            std::strncpy(r.slots[i].word, words[i].c_str(), 40);
        }
        r.count = static_cast<std::int16_t>(words.size());
        r.mode = mode;
        DHReadExt(set_, words[0].c_str(), 0, &r.word, &r.phrase, &r.phraseLength, &r.mode, &r.index,
                  r.slots.data(), &r.count, min);
        return r;
    }
};

TEST_F(ExtLookupTest, SingleWordInModeThree) {
    const ExtResult r = Words("cat", 3);
    EXPECT_EQ(r.mode, 1);
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.index, -1);
    EXPECT_EQ(TextOf(r.word), "koshka#kot#");
    EXPECT_EQ(r.phrase.phraseLength, 0);
    EXPECT_STREQ(r.slots[0].word, "cat");
}

TEST_F(ExtLookupTest, PhraseOverTheFollowingWords) {
    const ExtResult r = Words("red tapes now", 0);
    EXPECT_EQ(r.mode, 1);
    EXPECT_EQ(r.count, 2);
    EXPECT_EQ(r.phraseLength, 4);
    EXPECT_EQ(PhraseOf(r.phrase), "tape");
    EXPECT_STREQ(r.slots[1].word, "tapes");
    EXPECT_STREQ(r.slots[1].ending, "s");
    EXPECT_EQ(r.slots[1].segment, 1);
    EXPECT_EQ(r.slots[2].segment, 0);
    EXPECT_STREQ(r.slots[2].word, "now");
    // A phrase word that is not the last must equal its input word.
    const ExtResult worm = Words("red tapes worm", 0);
    EXPECT_EQ(PhraseOf(worm.phrase), "tape");
    const ExtResult full = Words("red tape worms", 0);
    EXPECT_EQ(PhraseOf(full.phrase), "tape worm");
    EXPECT_EQ(full.count, 3);
    EXPECT_STREQ(full.slots[2].ending, "s");
}

// A caller may hand over a text kept in one of the slots it gives: the words before that slot
// are read and written as for any other text.
TEST_F(ExtLookupTest, ATextKeptInTheSlotsReadsAsAnyOther) {
    const ExtResult plain = Words("red tape worms", 0);
    ExtResult r;
    r.slots.assign(kDefaultSlotCount, WordSlot{});
    std::strcpy(r.slots[5].word, "red tape worms");
    r.count = kDefaultSlotCount;
    DHReadExt(set_, r.slots[5].word, 0, &r.word, &r.phrase, &r.phraseLength, &r.mode, &r.index,
              r.slots.data(), &r.count, 0);
    EXPECT_EQ(r.mode, plain.mode);
    EXPECT_EQ(r.count, plain.count);
    EXPECT_EQ(r.phraseLength, plain.phraseLength);
    EXPECT_EQ(PhraseOf(r.phrase), "tape worm");
    for (int k = 0; k < 3; ++k) {
        EXPECT_STREQ(r.slots[k].word, plain.slots[k].word) << k;
        EXPECT_STREQ(r.slots[k].ending, plain.slots[k].ending) << k;
        EXPECT_EQ(r.slots[k].segment, plain.slots[k].segment) << k;
    }
}

TEST_F(ExtLookupTest, WordInAGapSignalsAGapPhrase) {
    // "look {21 after": a word in the gap keeps the phrase out of mode 3.
    ExtResult r = Words("look well after", 3);
    EXPECT_EQ(r.mode, 3);
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.phrase.phraseLength, 0);
    r = Words("look after", 3);
    EXPECT_EQ(r.mode, 3); // taken with an empty gap, signalled too
    EXPECT_EQ(PhraseOf(r.phrase), "{21 after");
    EXPECT_EQ(r.phraseLength, 9);
}

TEST_F(ExtLookupTest, ImplicitVerbGapInModesThreeAndFour) {
    // "run away" with a verb code: mode 4 takes it over one gap word.
    ExtResult r = Slots({"run", "them", "away"}, 4, 0);
    EXPECT_EQ(r.mode, 1);
    EXPECT_EQ(r.count, 3);
    EXPECT_EQ(PhraseOf(r.phrase), "away");
    EXPECT_EQ(r.slots[1].segment, 0);
    EXPECT_EQ(r.slots[2].segment, 2);
    // Mode 1 has no implicit gap: the phrase has none, so it is not taken.
    r = Slots({"run", "them", "away"}, 1, 0);
    EXPECT_EQ(r.mode, 0);
    EXPECT_EQ(r.count, 0);
}

TEST_F(ExtLookupTest, GapModeTakesPhraseWithinMinimumSlots) {
    struct Case {
        std::int32_t min;
        std::uint8_t wantMode;
        std::int16_t wantCount;
    };
    for (const Case c : {Case{4, 1, 4}, Case{2, 1, 4}, Case{5, 0, 0}}) {
        SCOPED_TRACE(c.min);
        const ExtResult r = Slots({"give", "it", "up", "hope"}, 4, c.min);
        EXPECT_EQ(r.mode, c.wantMode);
        EXPECT_EQ(r.count, c.wantCount);
        if (c.wantMode == 1) {
            EXPECT_EQ(PhraseOf(r.phrase), "{22 up hope");
            EXPECT_EQ(r.slots[1].segment, 0);
            EXPECT_EQ(r.slots[2].segment, 2);
            EXPECT_EQ(r.slots[3].segment, 2);
        }
    }
    // A gapless phrase ("give up") is never taken in mode 4.
    const ExtResult r = Slots({"give", "up"}, 4, 0);
    EXPECT_EQ(r.mode, 0);
}

TEST_F(ExtLookupTest, LongerMarkerFreePhraseWinsInsideAnEntry) {
    // Under "give", "{22 up hope" (marker-free length 7) beats "up" (2); its
    // empty gap also signals a gap phrase.
    const ExtResult r = Words("give up hope", 0);
    EXPECT_EQ(r.mode, 3);
    EXPECT_EQ(PhraseOf(r.phrase), "{22 up hope");
    EXPECT_EQ(r.count, 3);
}

TEST_F(ExtLookupTest, OnlyThisNeverReachesTheGeneralDictionary) {
    ExtResult r = Words("red", 3, 0, 1);
    EXPECT_EQ(r.mode, 0);
    EXPECT_EQ(r.count, 0);
    r = Words("cat", 3, 0, 1);
    EXPECT_EQ(r.mode, 1);
    EXPECT_EQ(r.index, 0);
}

TEST_F(ExtLookupTest, BadModesAndArguments) {
    ExtResult r;
    r.word.wordLength = 40;
    r.phrase.phraseLength = 53;
    r.slots.assign(2, WordSlot{});
    r.count = 2;
    for (const std::uint8_t mode : {11, 0x1B, 255}) {
        r.mode = mode;
        DHReadExt(set_, "cat", 0, &r.word, &r.phrase, &r.phraseLength, &r.mode, &r.index,
                  r.slots.data(), &r.count, 0);
        EXPECT_EQ(r.mode, 0);
        EXPECT_EQ(r.word.wordLength, 0);
        EXPECT_EQ(r.phrase.phraseLength, 0);
    }
    // A single word in mode 4, a blank in a single-word mode, no slots, an
    // over-long word: nothing found, nothing written past the slots.
    r = Slots({"give"}, 4, 0);
    EXPECT_EQ(r.mode, 0);
    r = Slots({"give up"}, 1, 0);
    EXPECT_EQ(r.mode, 0);
    const std::string longWord(300, 'w');
    ExtResult w = Words(longWord + " " + longWord, 0);
    EXPECT_EQ(w.mode, 0);
    EXPECT_EQ(std::strlen(w.slots[0].word), 40u);
    EXPECT_EQ(std::strlen(w.slots[1].word), 40u);
    std::int16_t zero = 0;
    std::uint8_t mode = 0;
    DHReadExt(set_, "cat", 0, &r.word, &r.phrase, &r.phraseLength, &mode, &r.index, r.slots.data(),
              &zero, 0);
    EXPECT_EQ(mode, 0);
    // Many words into few slots.
    std::vector<WordSlot> two(2);
    std::int16_t count = 2;
    mode = 0;
    DHReadExt(set_, "red tape worm and more", 0, &r.word, &r.phrase, &r.phraseLength, &mode,
              &r.index, two.data(), &count, 0);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(count, 2);
}

TEST_F(ExtLookupTest, DiRecordsAndApostropheRule) {
    DictEntryDi word{}, phrase{};
    std::int16_t length = kPhraseLengthBound, index = -1, count = kDefaultSlotCount;
    std::vector<WordSlot> slots(kDefaultSlotCount);
    std::uint8_t mode = 5;
    DHReadExtDi(set_, "red tape worm", 0, &word, &phrase, &length, &mode, &index, slots.data(),
                &count, 0);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(Field(phrase.word, phrase.wordLength), "tape worm");
    EXPECT_EQ(Field(phrase.text, phrase.textLength), "cep#");
    // After a gap, the part after an apostrophe may match: "give it l'up hope"
    // is not English, but shows the rule in the apostrophe mode 6.
    std::vector<WordSlot> s(4);
    const char *words[] = {"give", "it", "l'up", "hope"};
    for (int i = 0; i < 4; ++i) {
        std::strcpy(s[i].word, words[i]);
    }
    std::int16_t n = 4;
    mode = 6;
    DHReadExtDi(set_, "give", 0, &word, &phrase, &length, &mode, &index, s.data(), &n, 0);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(n, 4);
    for (int i = 0; i < 4; ++i) {
        std::strcpy(s[i].word, words[i]);
    }
    n = 4;
    mode = 1;
    DHReadExtDi(set_, "give", 0, &word, &phrase, &length, &mode, &index, s.data(), &n, 0);
    EXPECT_EQ(mode, 0);
}

// The headword check answers whether the first word heads an entry of any dictionary of the
// set, user or general; where it answers no, the lookups that read their words from the
// text find nothing and report no gap phrase, whatever follows the first word.
TEST_F(ExtLookupTest, TheHeadwordCheckAnswersForEveryDictionaryOfTheSet) {
    BuildDictionary(User(3), std::string("magic KFSD\nid 502\nname Zoo\n") + kCodes +
                                 "entry zebra\n  flag 0\n  group\n    tr 1 1 zebra\n"
                                 "  phrase crossing\n  group\n    tr 0 0 perekhod\n");
    struct Case {
        const char *text;
        int holds;
        int heldWithTheZoo;
    };
    const std::string longWord = kLongHeadword + " is long";
    const Case cases[] = {
        {"cat", 1, 1},
        {"cat in the hat box", 1, 1}, // a phrase of the user dictionary
        {"give up hope", 1, 1},
        {"dog", 1, 1},
        {"ca", 0, 0}, // a stem of a headword is not one
        {"cats in the hat box", 0, 0},
        {"zebra crossing", 0, 1}, // only in the user dictionary opened later
        {"zebra", 0, 1},
        {" cat", 0, 0}, // the first word is empty
        {"", 0, 0},
        {longWord.c_str(), -1, -1}, // cut at 40 characters: as the lookup answers
    };
    for (int withZoo = 0; withZoo < 2; ++withZoo) {
        if (withZoo == 1) {
            ASSERT_EQ(SetUserDictionaryOpen(set_, User(3).c_str(), nullptr), 0);
        }
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.text) + (withZoo == 1 ? " with the zoo" : ""));
            const int holds = DHHasHeadword(set_, c.text);
            const int expected = withZoo == 1 ? c.heldWithTheZoo : c.holds;
            if (expected >= 0) {
                EXPECT_EQ(holds, expected);
            }
            for (const std::uint8_t mode : {0, 3, 5}) {
                const ExtResult r = Words(c.text, mode, 0);
                if (holds == 0) {
                    EXPECT_EQ(r.mode, 0) << "mode " << int{mode};
                    EXPECT_EQ(r.phraseLength, 0) << "mode " << int{mode};
                }
            }
        }
    }
    EXPECT_EQ(DHHasHeadword(set_, nullptr), 0);
    EXPECT_EQ(DHHasHeadword(kDictHandleFailed, "cat"), 0);
    EXPECT_EQ(DHHasHeadword(0, "cat"), 0);
}

} // namespace
} // namespace vocab32::testing
