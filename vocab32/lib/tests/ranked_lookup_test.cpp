// The ranked gap lookups (modes 7 to 10) and the choice between equally long
// phrases of two dictionaries in the sentence modes, over a general and two
// user dictionaries built for these cases.
#include "lib_fixture.h"

#include <initializer_list>
#include <iterator>
#include <sstream>
#include <vector>

namespace vocab32::testing {
namespace {

constexpr const char *kVerbCode = "vxxxxxxxxxxxxxa"; // verb with the implicit gap

struct PhraseSpec {
    const char *text;
    const char *translation;
    const char *code = "N";
};

std::string Entry(const std::string &headword, const std::string &translation,
                  std::initializer_list<PhraseSpec> phrases, const char *code = "N", int flag = 1) {
    std::string s = "entry " + headword + "\n";
    if (flag != 1) {
        s += "  flag " + std::to_string(flag) + "\n";
    }
    s += std::string("  code ") + code + "\n  group\n    tr 1 1 " + translation + "\n";
    for (const PhraseSpec &p : phrases) {
        s += std::string("  phrase ") + p.text + "\n  code " + p.code + "\n  group\n    tr 0 0 " +
             p.translation + "\n";
    }
    return s;
}

// The pairs of equally long phrases: user dictionary 0 holds the first, the
// general dictionary the second, under the same headword.
struct TiePair {
    const char *headword;
    const char *user;
    const char *general;
    const char *generalCode = "N";
};
constexpr TiePair kTiePairs[] = {
    {"keep", "{22 up", "up now"},            // segment 2 kept, segment 1 comes
    {"hold", "up now", "{22 up"},            // segment 1 kept, segment 2 comes
    {"pull", "up now", "up now"},            // both segment 1
    {"pick", "{22 up", "{21 up"},            // both segment 2
    {"turn", "{22 up", "{00 up"},            // a gap of digit 0 keeps segment 1
    {"wind", "up", "{22 up"},                // longer, whatever its segment
    {"tie", "{22 up", "up"},                 // shorter
    {"wrap", "{22 up", "up now", kVerbCode}, // implicit gap in mode 3 only
};

std::string GeneralRankSource() {
    std::string s = std::string("magic KFGD\nstamp 0x00001234\nid 77\nname General\n") + kCodes;
    s += Entry("put", "klast",
               {{"{22 on", "nadet"}, {"{22 on hold", "zaderzhat"}, {"{22 off", "x"}});
    s += Entry("set", "stavit", {{"{22 aside", "gen"}});
    s += Entry("run", "begat", {{"away", "ubegat", kVerbCode}}, kVerbCode);
    s += Entry("give", "davat", {{"{22 up hope", "teryat"}});
    s += Entry("dog", "gendog", {});
    s += Entry("only", "genonly", {});
    for (const TiePair &p : kTiePairs) {
        s += Entry(p.headword, "w", {{p.general, "gen", p.generalCode}});
    }
    return s;
}

std::string UserZeroSource() {
    std::string s = std::string("magic KFSD\nid 501\nname Mine\n") + kCodes;
    s += Entry("set", "x", {{"{23 now", "uzero"}});
    s += Entry("dog", "uzerodog", {});
    s += Entry("only", "x", {{"once", "odnazhdy"}}, "N", 0);
    for (const TiePair &p : kTiePairs) {
        s += Entry(p.headword, "w", {{p.user, "uzero"}});
    }
    return s;
}

std::string UserOneSource() {
    std::string s = std::string("magic KFSD\nid 502\nname Second\n") + kCodes;
    s += Entry("set", "x", {{"{22 aside", "uone"}});
    s += Entry("run", "x", {{"{21 away", "uone", kVerbCode}}, kVerbCode);
    s += Entry("dog", "uonedog", {});
    return s;
}

struct Outcome {
    DictEntry word{};
    DictPhraseEntry phrase{};
    std::int16_t phraseLength = 0;
    std::uint8_t result = 0;
    std::int16_t index = -1;
    std::vector<WordSlot> slots;
    std::int16_t count = 0;
};

std::vector<std::string> Split(const std::string &text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) {
        words.push_back(w);
    }
    return words;
}

class RankedLookupTest : public LibFixture {
protected:
    void SetUp() override {
        dir_ = temp_.Path().string() + "/";
        BuildDictionary(dir_ + "GENDICT.ER", GeneralRankSource());
        BuildFlex(dir_ + "FLEX.ER", kFlexSource);
        BuildDictionary(User(0), UserZeroSource());
        BuildDictionary(User(1), UserOneSource());
        Open();
        ASSERT_EQ(SetUserDictionaryOpen(set_, User(0).c_str(), nullptr), 0);
        ASSERT_EQ(SetUserDictionaryOpen(set_, User(1).c_str(), nullptr), 0);
    }

    // Single-word modes: the words fill the caller's slots.
    Outcome Slots(const std::string &words, std::uint8_t mode, std::int16_t index,
                  std::uint8_t onlyThis, std::int16_t bound, std::int32_t min) {
        const std::vector<std::string> list = Split(words);
        Outcome r;
        r.slots.assign(list.size(), WordSlot{});
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::strncpy(r.slots[i].word, list[i].c_str(), kWordSlotTextSize - 1);
        }
        r.count = static_cast<std::int16_t>(list.size());
        r.phraseLength = bound;
        r.result = mode;
        r.index = index;
        DHReadExt(set_, list[0].c_str(), onlyThis, &r.word, &r.phrase, &r.phraseLength, &r.result,
                  &r.index, r.slots.data(), &r.count, min);
        return r;
    }

    // Sentence modes: the text's words fill a 100-slot array; every dictionary
    // is asked.
    Outcome Sentence(const std::string &text, std::uint8_t mode) {
        Outcome r;
        r.slots.assign(kDefaultSlotCount, WordSlot{});
        r.count = kDefaultSlotCount;
        r.phraseLength = kPhraseLengthBound;
        r.result = mode;
        r.index = 0; // user dictionary 0, then 1, then the general one
        DHReadExt(set_, text.c_str(), 0, &r.word, &r.phrase, &r.phraseLength, &r.result, &r.index,
                  r.slots.data(), &r.count, 0);
        return r;
    }
};

struct GapCase {
    const char *words;
    std::uint8_t mode;
    std::int16_t index;
    std::uint8_t onlyThis;
    std::int16_t bound;
    std::int32_t min;
    // Expected: result byte, dictionary, slot count, phrase, its translation,
    // phrase length out.
    std::uint8_t result;
    std::int16_t wantIndex;
    std::int16_t wantCount;
    const char *phrase;
    const char *translation;
    std::int16_t wantLength;
};

constexpr GapCase kGapCases[] = {
    // One entry: the unranked mode keeps the phrase with the fewest slots of
    // at least the minimum; the ranked mode with the usual bound takes the
    // last phrase that matches, whatever the minimum.
    {"put it on hold", 1, -1, 0, 10000, 0, 1, -1, 3, "{22 on", "nadet#", 6},
    {"put it on hold", 1, -1, 0, 10000, 4, 1, -1, 4, "{22 on hold", "zaderzhat#", 11},
    {"put it on hold", 1, -1, 0, 10000, 5, 0, -1, 0, "", "", 0},
    {"put it on hold", 7, -1, 0, 10000, 0, 1, -1, 4, "{22 on hold", "zaderzhat#", 0},
    {"put it on hold", 7, -1, 0, 10000, 9, 1, -1, 4, "{22 on hold", "zaderzhat#", 0},
    // A smaller bound: a phrase whose marker-free length is above it is
    // never taken, one of the same length needs at least the minimum slots.
    {"put it on hold", 7, -1, 0, 7, 4, 1, -1, 4, "{22 on hold", "zaderzhat#", 0},
    {"put it on hold", 7, -1, 0, 7, 5, 1, -1, 3, "{22 on", "nadet#", 0},
    {"put it on hold", 7, -1, 0, 6, 0, 1, -1, 3, "{22 on", "nadet#", 0},
    {"put it on hold", 7, -1, 0, 2, 3, 1, -1, 3, "{22 on", "nadet#", 0},
    {"put it on hold", 7, -1, 0, 2, 4, 0, -1, 0, "", "", 0},
    {"put it on hold", 7, -1, 0, 1, 0, 0, -1, 0, "", "", 0},
    // Over the dictionaries: the ranked modes ask every user dictionary
    // from the first, then the general one, whatever the index and the
    // only-this flag; the fewest slots win, the earlier dictionary on a tie.
    {"set it aside now", 7, -1, 0, 10000, 0, 1, 1, 3, "{22 aside", "uone#", 0},
    {"set it aside now", 7, 0, 1, 10000, 0, 1, 1, 3, "{22 aside", "uone#", 0},
    {"set it aside now", 7, 1, 1, 10000, 0, 1, 1, 3, "{22 aside", "uone#", 0},
    {"set it aside now", 1, -1, 0, 10000, 0, 1, -1, 3, "{22 aside", "gen#", 9},
    {"set it aside now", 1, 0, 1, 10000, 0, 1, 0, 4, "{23 now", "uzero#", 7},
    {"set it aside now", 1, 0, 0, 10000, 0, 1, 1, 3, "{22 aside", "uone#", 9},
    // Mode 9 ranks like 7 and has the implicit verb gap of mode 4.
    {"run them away", 9, -1, 0, 10000, 0, 1, 1, 3, "{21 away", "uone#", 0},
    {"run them away", 4, -1, 0, 10000, 0, 1, -1, 3, "away", "ubegat#", 4},
    {"run them away", 7, -1, 0, 10000, 0, 1, 1, 3, "{21 away", "uone#", 0},
    {"run them away", 1, -1, 0, 10000, 0, 0, -1, 0, "", "", 0},
    // Mode 10 ranks like 7 and has the apostrophe rule.
    {"give it l'up hope", 10, -1, 0, 10000, 0, 1, -1, 4, "{22 up hope", "teryat#", 0},
    {"give it l'up hope", 7, -1, 0, 10000, 0, 0, -1, 0, "", "", 0},
    {"give it up hope", 7, -1, 0, 10000, 0, 1, -1, 4, "{22 up hope", "teryat#", 0},
};

TEST_F(RankedLookupTest, GapModesRankAgainstTheBounds) {
    for (const GapCase &c : kGapCases) {
        SCOPED_TRACE(::testing::Message()
                     << c.words << " mode " << int{c.mode} << " index " << c.index << " only "
                     << int{c.onlyThis} << " bound " << c.bound << " min " << c.min);
        const Outcome r = Slots(c.words, c.mode, c.index, c.onlyThis, c.bound, c.min);
        EXPECT_EQ(r.result, c.result);
        EXPECT_EQ(r.count, c.wantCount);
        EXPECT_EQ(r.phraseLength, c.wantLength);
        if (c.result == 0) {
            EXPECT_EQ(r.phrase.phraseLength, 0);
            continue;
        }
        EXPECT_EQ(r.index, c.wantIndex);
        EXPECT_EQ(PhraseOf(r.phrase), c.phrase);
        EXPECT_EQ(TextOf(r.phrase), c.translation);
    }
}

TEST_F(RankedLookupTest, RankedGapModeReportsTheSlotsOfItsPhrase) {
    // "{22 on hold" over "put it on hold": the gap word, then segment 2.
    const Outcome r = Slots("put it on hold", 7, -1, 0, kPhraseLengthBound, 0);
    ASSERT_EQ(r.result, 1);
    constexpr std::uint8_t kSegments[] = {1, 0, 2, 2};
    for (std::size_t k = 0; k < std::size(kSegments); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(r.slots[k].segment, kSegments[k]);
        EXPECT_STREQ(r.slots[k].ending, "");
    }
    EXPECT_EQ(WordOf(r.word).substr(0, 3), "put");
    // The slots of a lookup that finds nothing keep their words, and carry no
    // segment of a phrase that fell short of the bounds.
    const Outcome none = Slots("put it on hold", 7, -1, 0, 1, 0);
    ASSERT_EQ(none.result, 0);
    for (const WordSlot &slot : none.slots) {
        EXPECT_EQ(slot.segment, 0);
    }
    EXPECT_STREQ(none.slots[2].word, "on");
}

struct WordCase {
    const char *words;
    std::uint8_t mode;
    std::int16_t index;
    std::uint8_t onlyThis;
    std::int16_t wantIndex;
    const char *translation;
};

constexpr WordCase kWordCases[] = {
    // Mode 8 asks the user dictionaries from the first one, whatever the
    // index; mode 2 follows the index.
    {"dog", 8, -1, 0, 0, "uzerodog#"},
    {"dog", 8, 1, 1, 0, "uzerodog#"},
    {"dog", 2, -1, 0, -1, "gendog#"},
    {"dog", 2, 1, 0, 1, "uonedog#"},
    // Words only: a second slot brings no phrase, the word is the answer.
    {"dog bark", 8, -1, 0, 0, "uzerodog#"},
    // A headword without the word flag is passed over.
    {"only", 8, -1, 0, -1, "genonly#"},
};

TEST_F(RankedLookupTest, RankedWordModeSearchesEveryDictionary) {
    for (const WordCase &c : kWordCases) {
        SCOPED_TRACE(::testing::Message() << c.words << " mode " << int{c.mode} << " index "
                                          << c.index << " only " << int{c.onlyThis});
        const Outcome r = Slots(c.words, c.mode, c.index, c.onlyThis, kPhraseLengthBound, 0);
        EXPECT_EQ(r.result, 1);
        EXPECT_EQ(r.index, c.wantIndex);
        EXPECT_EQ(r.count, 1);
        EXPECT_EQ(TextOf(r.word), c.translation);
        EXPECT_EQ(r.phrase.phraseLength, 0);
        EXPECT_EQ(r.phraseLength, 0);
    }
}

struct TieCase {
    const char *text;
    std::uint8_t mode;
    std::uint8_t result;
    std::int16_t wantIndex;
    std::int16_t wantCount;
    const char *phrase;
    const char *translation;
    // Segments of slots 1 and 2.
    std::uint8_t segment1;
    std::uint8_t segment2;
};

constexpr TieCase kTieCases[] = {
    // Equal stored lengths: the later dictionary wins only when its last
    // used slot has segment 1 and the kept one's last used slot a higher one.
    {"keep up now", 0, 3, -1, 3, "up now", "gen#", 1, 1},
    {"keep up now", 3, 3, -1, 3, "up now", "gen#", 1, 1},
    {"hold up now", 0, 3, 0, 3, "up now", "uzero#", 1, 1},
    {"hold up now", 3, 3, 0, 3, "up now", "uzero#", 1, 1},
    {"pull up now", 0, 1, 0, 3, "up now", "uzero#", 1, 1},
    {"pull up now", 3, 1, 0, 3, "up now", "uzero#", 1, 1},
    {"pick up now", 0, 3, 0, 2, "{22 up", "uzero#", 2, 0},
    {"pick up now", 3, 3, 0, 2, "{22 up", "uzero#", 2, 0},
    {"turn up now", 0, 3, -1, 2, "{00 up", "gen#", 1, 0},
    {"turn up now", 3, 3, -1, 2, "{00 up", "gen#", 1, 0},
    // A longer phrase wins whatever its segments; a shorter one never.
    {"wind up now", 0, 3, -1, 2, "{22 up", "gen#", 2, 0},
    {"tie up now", 0, 3, 0, 2, "{22 up", "uzero#", 2, 0},
    // The verb code gives "up now" an implicit gap in mode 3: its segments
    // become 2 and the kept phrase stays.
    {"wrap up now", 0, 3, -1, 3, "up now", "gen#", 1, 1},
    {"wrap up now", 3, 3, 0, 2, "{22 up", "uzero#", 2, 0},
    // The apostrophe mode has the sentence modes' tie rule too.
    {"keep up now", 5, 3, -1, 3, "up now", "gen#", 1, 1},
};

TEST_F(RankedLookupTest, EqualPhraseLengthsAreDecidedBySegments) {
    for (const TieCase &c : kTieCases) {
        SCOPED_TRACE(::testing::Message() << c.text << " mode " << int{c.mode});
        Outcome r = Sentence(c.text, c.mode);
        EXPECT_EQ(r.result, c.result);
        EXPECT_EQ(r.index, c.wantIndex);
        EXPECT_EQ(r.count, c.wantCount);
        EXPECT_EQ(PhraseOf(r.phrase), c.phrase);
        EXPECT_EQ(TextOf(r.phrase), c.translation);
        EXPECT_EQ(r.phraseLength, static_cast<std::int16_t>(std::strlen(c.phrase)));
        EXPECT_EQ(r.slots[0].segment, 1);
        EXPECT_EQ(r.slots[1].segment, c.segment1);
        EXPECT_EQ(r.slots[2].segment, c.segment2);
    }
}

} // namespace
} // namespace vocab32::testing
