// A direction's data folder for the export tests: a general dictionary and
// inflection table with matching stamps, and user dictionaries that share the
// general one's ids, its code tables, or neither.
#pragma once

#include "fixtures.h"
#include "temp_dir.h"

#include "vocab32/vocab32.h"

#include <cstring>
#include <string>

namespace vocab32::testing {

// Shared by the general dictionary and user dictionaries 0 and 1, so an edit here changes all
// three together. The final newline matters, because the sources append their first "entry" line
// directly.
inline constexpr const char *kCodes = R"(codes1 aeiostnrhlcdumk
codes2 N vapg.xyzbcdef
codes3 aeiostnrhlcdkm&
)";

// Longer than the 40-character word field of DictEntry, so a lookup returns it cut.
inline const std::string kLongHeadword = "pneumonoultramicroscopicsilicovolcanoconiosis"; // 45

// The stamp must equal the one in kFlexSource. Translations and phrases are quoted literally by
// the lookup tests, so changing an entry means changing their expectations.
inline std::string GeneralSource() {
    return std::string("magic KFGD\nstamp 0x00001234\nid 77\nname General\n") + kCodes +
           R"(entry cat
  code N
  group
    tr 1203 1 koshka
  group
    tr 32000 0 kot
  phrase in the hat
  code N
  group
    tr 0 0 kot&v&shlyape
entry new
  code A
  group
    tr 5 2 novyj
entry dog
  code N
  group
    tr 1 1 sobaka
  phrase bark
  group
    tr 0 0 laj
entry red
  code A
  group
    tr 1 1 krasnyj
  phrase tape
  group
    tr 0 0 volokita
  phrase tape worm
  group
    tr 0 0 cep
entry visit
  code v
  group
    tr 1 1 poseshchat
  phrase NASA
  group
    tr 0 0 nasa
  phrase the museum
  group
    tr 0 0 muzej
entry )" + kLongHeadword +
           R"(
  code N
  group
    tr 1 1 bolezn
entry many
  code N
)" +
           [] {
               // Twelve groups, padded to equal width: 9 gives "tr 9 9 t09" and 10 gives "tr 10 10
               // t10". With the "#" after each, DHReadFN returns all 48 characters, while
               // DHReadFNDi stops after ten texts, 40 characters.
               std::string s;
               for (int i = 1; i <= 12; ++i) {
                   s += "  group\n    tr " + std::to_string(i) + " " + std::to_string(i) + " t" +
                        (i < 10 ? "0" : "") + std::to_string(i) + "\n";
               }
               return s;
           }() +
           R"(entry look
  code v
  group
    tr 1 1 smotret
  phrase {21 after
  code v
  group
    tr 0 0 zabotitsya
entry give
  code v
  group
    tr 1 1 davat
  phrase {22 up hope
  code v
  group
    tr 0 0 teryat&nadezhdu
  phrase up
  code v
  group
    tr 0 0 sdavatsya
entry run
  code vxxxxxxxxxxxxxa
  group
    tr 1 1 begat
  phrase away
  code vxxxxxxxxxxxxxa
  group
    tr 0 0 ubegat
entry only
  flag 0
  code N
  group
    tr 1 1 x
  phrase once
  group
    tr 0 0 odnazhdy
)";
}

// Bases count from 0. Paradigm 1 takes its number of forms from base 6, which is 3: an empty
// ending, "a" and "b". Paradigm 2 lies above base 13, which is 1, and so uses base 7, which is 4.
inline constexpr const char *kFlexSource = R"(stamp 0x00001234
bases 0 0 0 0 0 0 3 4 5 6 7 8 0 1 3 4 5 6
gender 1 mf
gender 300 zz
ending a
ending b
ending c
paradigm 1: & a b
paradigm 2: a b c c
paradigm 3 missing
)";

// User dictionary 0 of the fixture: "VERSION 3.00", the general one's
// language ids and code tables.
inline std::string UserSameIds() {
    // Headwords repeat general ones with other translations, so the returned text shows which
    // dictionary answered. Flag 0 makes "new" and "only" carry phrases without being words
    // themselves.
    return std::string("magic KFSD\nid 501\nname Mine\n") + kCodes + R"(entry cat
  code N
  group
    tr 1 1 u1cat
  phrase in the hat box
  group
    tr 0 0 korobka
entry new
  flag 0
  group
    tr 1 1 x
  phrase york
  group
    tr 0 0 nyu-jork
entry dog
  code N
  group
    tr 1 1 u1dog
  phrase bark
  group
    tr 0 0 u1laj
entry only
  flag 0
  group
    tr 1 1 x
  phrase twice
  group
    tr 0 0 dvazhdy
)";
}

// Another version text, the same code tables.
inline std::string UserSameTables() {
    // Without id and name lines, its id reads as 0 and its short name as the default.
    return std::string("magic KFTD\nversion VERSION 2.00\n") + kCodes + R"(entry dog
  code N
  group
    tr 1 1 u2dog
  phrase bark
  group
    tr 0 0 u2laj
entry cat
  code N
  group
    tr 1 1 u2cat
  phrase in the
  group
    tr 0 0 u2v
)";
}

// Neither the ids (another version) nor the code tables.
inline std::string UserNeither() {
    return "magic KFSD\nversion VERSION 2.00\ncodes1 zyxwvutsrqponml\n"
           "codes2 zyxwvutsrqponml\ncodes3 zyxwvutsrqponml\nentry cat\n  group\n"
           "    tr 1 1 x\n";
}

// SetUp only writes files; a derived class calls Open itself, and may write other sources first if
// it sets dir_ before using User.
class LibFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The slash lets file names be appended directly.
        dir_ = temp_.Path().string() + "/";
        BuildDictionary(dir_ + "GENDICT.ER", GeneralSource());
        BuildFlex(dir_ + "FLEX.ER", kFlexSource);
        BuildDictionary(User(0), UserSameIds());
        BuildDictionary(User(1), UserSameTables());
        BuildDictionary(User(2), UserNeither());
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after a failed ASSERT in SetUp, so the set may never have
        // been opened; 0 marks that case.
        if (set_ != 0) {
            DoneDictionary(set_);
        }
    }
    std::string User(int n) const { return dir_ + "user" + std::to_string(n) + ".dic"; }
    // Call once per test, since TearDown closes just the handle held in set_.
    DictHandle Open() {
        set_ = InitDictionary(dir_.c_str(), "ER");
        EXPECT_NE(set_, kDictHandleFailed);
        return set_;
    }

    TempDir temp_;
    std::string dir_;
    DictHandle set_ = 0;
};

// Copies exactly n bytes, keeping padding: "cat" read from a 40-byte word field comes back with 37
// spaces.
inline std::string Field(const std::uint8_t *p, std::size_t n) {
    return std::string(reinterpret_cast<const char *>(p), n);
}
inline std::string WordOf(const DictEntry &e) {
    return Field(e.word, e.wordLength);
}
inline std::string TextOf(const DictEntry &e) {
    return Field(e.text, e.textLength);
}
inline std::string PhraseOf(const DictPhraseEntry &e) {
    return Field(e.phrase, e.phraseLength);
}
inline std::string TextOf(const DictPhraseEntry &e) {
    return Field(e.text, e.textLength);
}

} // namespace vocab32::testing
