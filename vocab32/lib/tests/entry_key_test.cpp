// Lookups through VOCAB32.so over blocks whose headwords look alike: each
// word finds its own entry and no other, whether its headword is compared
// packed or (packed another way than the builder packs) by decoding; and the
// extended lookup empties the slots it is given and nothing else.
#include "lib_fixture.h"

#include "vocab32/entry_block.h"
#include "vocab32/packed_text.h"

#include "tvdata/layout.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace vocab32::testing {
namespace {

std::span<const std::uint8_t> Bytes(const std::string &s) {
    return {reinterpret_cast<const std::uint8_t *>(s.data()), s.size()};
}

std::uint8_t CheckOf(const std::string &word) {
    return HeadwordCheck(Bytes(word));
}

// What the two lookups answer for one word: DHReadFN's found flag and word
// text, DHReadExt's result and word text (mode 3).
struct Answers {
    std::uint8_t found = 0;
    std::string text;
    std::uint8_t extResult = 0;
    std::string extText;
};

Answers LookUp(DictHandle set, const std::string &word) {
    Answers a;
    std::vector<std::uint8_t> prefixed(word.size() + 1);
    prefixed[0] = static_cast<std::uint8_t>(word.size());
    std::memcpy(prefixed.data() + 1, word.data(), word.size());
    DictEntry entry{};
    DictPhraseEntry phrase{};
    std::int16_t length = 0, index = -1, phraseIndex = 0;
    DHReadFN(set, prefixed.data(), 0, &entry, &phrase, &length, &a.found, &index, &phraseIndex);
    if (a.found != 0) {
        a.text = TextOf(entry);
    }
    DictEntry extEntry{};
    DictPhraseEntry extPhrase{};
    WordSlot slots[4]{};
    std::int16_t extLength = 10000, extIndex = -1, count = 4;
    a.extResult = kExtModeVerbWords;
    DHReadExt(set, word.c_str(), 0, &extEntry, &extPhrase, &extLength, &a.extResult, &extIndex,
              slots, &count, 0);
    if ((a.extResult & kExtResultFound) != 0) {
        a.extText = TextOf(extEntry);
    }
    return a;
}

class EntryKeyTest : public LibFixture {
protected:
    // A general dictionary of the given entries (with the fixture's code
    // tables unless others are given) in place of the fixture's.
    void BuildGeneral(const std::string &entries, const char *codes = kCodes) {
        BuildDictionary(dir_ + "GENDICT.ER",
                        std::string("magic KFGD\nstamp 0x00001234\nid 77\nname General\n") + codes +
                            entries);
    }
};

// Four-letter words grouped by bucket: a bucket that holds words one or two
// letters apart, with two words of the same check, one a headword and one
// not, so that only the comparison of the headwords themselves tells them
// apart.
TEST_F(EntryKeyTest, LikeLookingWordsOfOneBucketEachFindTheirOwnEntry) {
    std::vector<std::vector<std::string>> byBucket(kBucketCount);
    std::string w = "aaaa";
    for (int n = 0; n < 26 * 26 * 26 * 26; ++n) {
        int v = n;
        for (char &c : w) {
            c = static_cast<char>('a' + v % 26);
            v /= 26;
        }
        byBucket[WordBucket(Bytes(w))].push_back(w);
    }
    auto close = [](const std::string &a, const std::string &b) {
        int d = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            d += a[i] != b[i] ? 1 : 0;
        }
        return d <= 2;
    };
    // The first bucket of ten words or more with two close pairs and a
    // same-check pair.
    const std::vector<std::string> *best = nullptr;
    std::pair<std::string, std::string> twins;
    for (const std::vector<std::string> &words : byBucket) {
        if (words.size() < 10) {
            continue;
        }
        std::map<std::uint8_t, std::string> byCheck;
        std::pair<std::string, std::string> sameCheck;
        for (const std::string &x : words) {
            const auto [it, added] = byCheck.emplace(CheckOf(x), x);
            if (!added && sameCheck.first.empty()) {
                sameCheck = {it->second, x};
            }
        }
        int pairs = 0;
        for (std::size_t i = 0; i < words.size() && pairs < 2; ++i) {
            for (std::size_t j = i + 1; j < words.size() && pairs < 2; ++j) {
                pairs += close(words[i], words[j]) ? 1 : 0;
            }
        }
        if (!sameCheck.first.empty() && pairs >= 2) {
            best = &words;
            twins = sameCheck;
            break;
        }
    }
    ASSERT_NE(best, nullptr);
    // Headwords: one twin and the words of close pairs; the other twin and
    // every second word of some more are looked up as absent words.
    std::vector<std::string> present = {twins.first};
    std::vector<std::string> absent = {twins.second};
    std::set<std::string> taken = {twins.first, twins.second};
    for (const std::string &a : *best) {
        for (const std::string &b : *best) {
            if (a < b && close(a, b) && present.size() < 6) {
                for (const std::string &x : {a, b}) {
                    if (taken.insert(x).second) {
                        present.push_back(x);
                    }
                }
            }
        }
    }
    bool toAbsent = true;
    for (const std::string &x : *best) {
        if (present.size() < 12 && absent.size() < 12 && taken.insert(x).second) {
            (toAbsent ? absent : present).push_back(x);
            toAbsent = !toAbsent;
        }
    }
    ASSERT_GE(present.size(), 3u);
    ASSERT_GE(absent.size(), 2u);
    std::string entries;
    for (std::size_t i = 0; i < present.size(); ++i) {
        entries += "entry " + present[i] + "\n  code N\n  group\n    tr 1 1 t" + std::to_string(i) +
                   "\n  phrase " + present[(i + 1) % present.size()] + "\n  group\n    tr 0 0 f\n";
    }
    BuildGeneral(entries);
    Open();
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < present.size(); ++i) {
            SCOPED_TRACE(present[i]);
            const Answers a = LookUp(set_, present[i]);
            EXPECT_EQ(a.found, 1);
            EXPECT_EQ(a.text, "t" + std::to_string(i) + "#");
            EXPECT_EQ(a.extResult, kExtResultFound);
            EXPECT_EQ(a.extText, "t" + std::to_string(i) + "#");
        }
        for (const std::string &x : absent) {
            SCOPED_TRACE(x);
            const Answers a = LookUp(set_, x);
            EXPECT_EQ(a.found, 0);
            EXPECT_EQ(a.extResult, 0);
        }
    }
}

// A headword packed with the second of two positions that hold one character
// in the code table decodes to the same word, but its bytes differ from the
// word packed: it is compared by decoding and found all the same.
TEST_F(EntryKeyTest, AHeadwordPackedAnotherWayIsFoundByDecoding) {
    // 'e' at positions 1 and 14 of table 1.
    const char *codes = "codes1 aeiostnrhlcdume\ncodes2 N vapg.xyzbcdef\ncodes3 aeiostnrhlcdkm&\n";
    BuildGeneral("entry tee\n  code N\n  group\n    tr 1 1 chaj\n"
                 "entry tea\n  code N\n  group\n    tr 1 1 chajnyj\n",
                 codes);
    const std::string general = dir_ + "GENDICT.ER";
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(tvdata::ReadFileBytes(general, bytes).ok);
    tvdata::Table table{};
    std::memcpy(table.data(), "aeiostnrhlcdume", 15);
    // "tee" packed: its length byte, then t e e and the padding nibble.
    std::vector<std::uint8_t> packed = tvdata::Pack(table, "tee");
    packed.insert(packed.begin(), static_cast<std::uint8_t>(packed.size()));
    const auto at = std::search(bytes.begin(), bytes.end(), packed.begin(), packed.end());
    ASSERT_NE(at, bytes.end());
    ASSERT_EQ(std::search(at + 1, bytes.end(), packed.begin(), packed.end()), bytes.end());
    // The second 'e' (the low nibble of the second byte) becomes position 14.
    auto second = at + 2;
    ASSERT_EQ(*second & 0x0F, 1);
    *second = static_cast<std::uint8_t>((*second & 0xF0) | 14);
    ASSERT_TRUE(tvdata::WriteFileBytes(general, bytes).ok);
    ASSERT_EQ(tvdata::Unpack(table, std::span(&*at + 1, packed.size() - 1)), "tee");

    Open();
    for (int round = 0; round < 2; ++round) {
        const Answers tee = LookUp(set_, "tee");
        EXPECT_EQ(tee.found, 1);
        EXPECT_EQ(tee.text, "chaj#");
        EXPECT_EQ(tee.extText, "chaj#");
        EXPECT_EQ(LookUp(set_, "tea").text, "chajnyj#");
        EXPECT_EQ(LookUp(set_, "tef").found, 0);
        EXPECT_EQ(LookUp(set_, "te").found, 0);
        EXPECT_EQ(LookUp(set_, "teee").found, 0);
    }
}

// DHReadExt empties the ending, the marker and the segment of each slot it is
// given and leaves every other byte alone: the words of slots that the text
// does not fill, the byte after the segment, and the slots past the count.
TEST_F(EntryKeyTest, SlotsAreEmptiedWhileTheirWordsStay) {
    Open();
    struct Case {
        const char *name;
        const char *text;
        std::uint8_t mode;
        std::int16_t given;
    };
    const Case kCases[] = {
        {"words of the text, 100 slots", "cat", kExtModeVerbWords, 100},
        {"words of the text, 7 of 100 slots", "cat", kExtModeVerbWords, 7},
        {"caller's slots", "look", 4, 5},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        std::array<WordSlot, 100> slots;
        for (std::size_t k = 0; k < slots.size(); ++k) {
            std::memset(&slots[k], 'q', sizeof(WordSlot));
            slots[k].word[kWordSlotTextSize - 1] = '\0';
            slots[k].ending[kWordSlotTextSize - 1] = '\0';
            slots[k].marker[0] = 7;
            slots[k].marker[1] = 7;
            slots[k].segment = 9;
            slots[k].unused = static_cast<std::uint8_t>(k);
        }
        const std::array<WordSlot, 100> before = slots;
        DictEntry word{};
        DictPhraseEntry phrase{};
        std::int16_t length = 10000, index = -1, count = c.given;
        std::uint8_t mode = c.mode;
        DHReadExt(set_, c.text, 0, &word, &phrase, &length, &mode, &index, slots.data(), &count, 0);
        for (std::size_t k = 0; k < slots.size(); ++k) {
            SCOPED_TRACE(k);
            const WordSlot &got = slots[k];
            const WordSlot &old = before[k];
            if (k >= static_cast<std::size_t>(c.given)) {
                EXPECT_EQ(std::memcmp(&got, &old, sizeof(WordSlot)), 0);
                continue;
            }
            if (k == 0) {
                EXPECT_STREQ(got.word, c.text);
            } else {
                EXPECT_EQ(std::memcmp(got.word, old.word, kWordSlotTextSize), 0);
            }
            EXPECT_EQ(got.ending[0], '\0');
            EXPECT_EQ(got.marker[0], 0);
            EXPECT_EQ(got.marker[1], 0);
            EXPECT_EQ(got.segment, 0);
            EXPECT_EQ(std::memcmp(got.ending + 1, old.ending + 1, kWordSlotTextSize - 1), 0);
            EXPECT_EQ(got.unused, old.unused);
        }
    }
}

} // namespace
} // namespace vocab32::testing
