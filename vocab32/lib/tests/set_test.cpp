/*
 * Exercises the life of a dictionary set through its exported calls: opening it, adding and
 * closing user dictionaries, and using its handle after closing. Most tests start with Open(),
 * which leaves the handle in set_; user dictionaries then join a list in the order they were
 * opened. StatusDict reads that list by position and gives 0 past its end, so the tests use it to
 * see which dictionary stands where. Refusals are checked by return value and, for lookups, by
 * outputs that must be cleared.
 */
#include "lib_fixture.h"

namespace vocab32::testing {
namespace {

class SetTest : public LibFixture {};

TEST_F(SetTest, OpensGeneralDictionaryAndFlexTable) {
    ASSERT_NE(Open(), kDictHandleFailed);
    // Zero is checked apart from kDictHandleFailed because set_ uses 0 to mean that no set is
    // open.
    EXPECT_NE(set_, 0);
}

TEST_F(SetTest, RefusesMissingOrMismatchedFiles) {
    struct Case {
        const char *what;
        std::string flex;
        bool removeGeneral;
        bool removeFlex;
    };
    // The replacement stamp is ten characters long, like the span it overwrites from offset 6, so
    // the rest of the source stays in place.
    const Case cases[] = {
        {"no general dictionary", kFlexSource, true, false},
        {"no inflection table", kFlexSource, false, true},
        {"other stamp", std::string(kFlexSource).replace(6, 10, "0x00009999"), false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Both files are rebuilt for each case, since the case before may have removed one; each
        // case then has just its own defect.
        BuildDictionary(dir_ + "GENDICT.ER", GeneralSource());
        BuildFlex(dir_ + "FLEX.ER", c.flex);
        if (c.removeGeneral) {
            std::filesystem::remove(dir_ + "GENDICT.ER");
        }
        if (c.removeFlex) {
            std::filesystem::remove(dir_ + "FLEX.ER");
        }
        EXPECT_EQ(InitDictionary(dir_.c_str(), "ER"), kDictHandleFailed);
    }
    EXPECT_EQ(InitDictionary(nullptr, "ER"), kDictHandleFailed);
    EXPECT_EQ(InitDictionary(dir_.c_str(), nullptr), kDictHandleFailed);
}

TEST_F(SetTest, AcceptsUserDictionariesByIdsOrTablesOnly) {
    Open();
    EXPECT_EQ(SetUserDictionaryOpen(set_, User(0).c_str(), nullptr), 0);
    EXPECT_EQ(SetUserDictionaryOpen(set_, User(1).c_str(), nullptr), 0);
    EXPECT_EQ(SetUserDictionaryOpen(set_, User(2).c_str(), nullptr), kUserDictionaryRefused);
    EXPECT_EQ(SetUserDictionaryOpen(set_, (dir_ + "missing").c_str(), nullptr),
              kUserDictionaryRefused);
    // The general dictionary is a valid file, but not in the role of a user dictionary.
    EXPECT_EQ(SetUserDictionaryOpen(set_, (dir_ + "GENDICT.ER").c_str(), nullptr),
              kUserDictionaryRefused);
    EXPECT_EQ(SetUserDictionaryOpen(set_, nullptr, nullptr), kUserDictionaryRefused);
    EXPECT_EQ(StatusDict(set_, 0), 72);
    EXPECT_EQ(StatusDict(set_, 1), 708);
    // The four refused opens took no place in the list: positions 0 and 1 are filled and 2 is
    // still empty.
    EXPECT_EQ(StatusDict(set_, 2), 0);
}

TEST_F(SetTest, ClosingByNameShiftsLaterDictionariesDown) {
    Open();
    // The same file twice is two list elements.
    ASSERT_EQ(SetUserDictionaryOpen(set_, User(0).c_str(), nullptr), 0);
    ASSERT_EQ(SetUserDictionaryOpen(set_, User(1).c_str(), nullptr), 0);
    ASSERT_EQ(SetUserDictionaryOpen(set_, User(0).c_str(), nullptr), 0);
    std::string upper = User(1);
    // Only the case of the last letter differs, which is enough for the name not to match.
    upper.back() = 'C';
    EXPECT_EQ(DoneUserDictionary(set_, upper.c_str()), 0);
    EXPECT_EQ(StatusDict(set_, 2), 72);
    EXPECT_EQ(DoneUserDictionary(set_, User(1).c_str()), 1);
    // The list was 72, 708, 72; with the middle one closed, the last moves from position 2 to 1.
    EXPECT_EQ(StatusDict(set_, 1), 72);
    EXPECT_EQ(StatusDict(set_, 2), 0);
    EXPECT_EQ(DoneUserDictionary(set_, User(0).c_str()), 1);
    // Each close removes one element, so a file opened twice needs two closes.
    EXPECT_EQ(DoneUserDictionary(set_, User(0).c_str()), 1);
    EXPECT_EQ(StatusDict(set_, 0), 0);
}

TEST_F(SetTest, GrowsPastFiveUserDictionaries) {
    Open();
    for (int i = 0; i < 7; ++i) {
        ASSERT_EQ(SetUserDictionaryOpen(set_, User(0).c_str(), nullptr), 0);
    }
    EXPECT_EQ(StatusDict(set_, 6), 72);
}

TEST_F(SetTest, StaleAndForeignHandlesAreRefused) {
    const DictHandle handle = Open();
    ASSERT_EQ(SetUserDictionaryOpen(handle, User(0).c_str(), nullptr), 0);
    EXPECT_EQ(DoneDictionary(handle), handle); // closes the user dictionary too
    set_ = 0;
    int local = 0;
    // A readable, non-null address that was never returned as a set.
    const DictHandle foreign = reinterpret_cast<DictHandle>(&local);
    for (const DictHandle bad : {handle, foreign, DictHandle{0}, kDictHandleFailed}) {
        EXPECT_EQ(SetUserDictionaryOpen(bad, User(0).c_str(), nullptr), kUserDictionaryRefused);
        EXPECT_EQ(DoneUserDictionary(bad, User(0).c_str()), 0);
        EXPECT_EQ(StatusDict(bad, 0), 0);
        std::uint8_t out[kEndingOutputSize];
        // Starting from 9 shows that the refused call itself writes the 0.
        out[0] = 9;
        DFLEX(bad, out, 1, 2);
        EXPECT_EQ(out[0], 0);
        DictEntry word{};
        DictPhraseEntry phrase{};
        std::int16_t length = 5, index = -1, phraseIndex = 7;
        std::uint8_t found = 9;
        const std::uint8_t text[] = {3, 'c', 'a', 't'};
        DHReadFN(bad, text, 0, &word, &phrase, &length, &found, &index, &phraseIndex);
        EXPECT_EQ(found, 0);
    }
    EXPECT_EQ(DoneDictionary(0), 0);
}

} // namespace
} // namespace vocab32::testing
