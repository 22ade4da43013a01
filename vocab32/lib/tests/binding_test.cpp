/*
 * Loads the built library at run time and reaches its exports through the platform loader, by name
 * and by ordinal. One test runs a whole session through the bound pointers: it opens a set, adds a
 * user dictionary, looks words up, then closes in the reverse order. The other checks a table of
 * ordinals against names. Each loads the module itself and frees it last, after its final use of
 * anything bound from it.
 */
#include "lib_fixture.h"

#include "platform/library.h"

namespace vocab32::testing {
namespace {

class BindingTest : public LibFixture {};

TEST_F(BindingTest, LoadsByFileNameAndBindsByNameAndOrdinal) {
    platform::HMODULE module = platform::LoadLibrary(std::string_view(VOCAB32_LIBRARY_FILE));
    ASSERT_NE(module, nullptr) << platform::LastLoadErrorText();
    auto init =
        platform::ProcAs<InitDictionaryProc>(platform::GetProcAddress(module, "InitDictionary"));
    auto done =
        platform::ProcAs<DoneDictionaryProc>(platform::GetProcAddress(module, "DoneDictionary"));
    auto open = platform::ProcAs<SetUserDictionaryOpenProc>(
        platform::GetProcAddress(module, "SetUserDictionaryOpen"));
    auto close = platform::ProcAs<DoneUserDictionaryProc>(
        platform::GetProcAddress(module, "DoneUserDictionary"));
    auto ext = platform::ProcAs<DHReadExtProc>(platform::GetProcAddress(module, kOrdinalDHReadExt));
    auto fn = platform::ProcAs<DHReadFNProc>(platform::GetProcAddress(module, kOrdinalDHReadFN));
    auto flex = platform::ProcAs<DFLEXProc>(platform::GetProcAddress(module, kOrdinalDFLEX));
    // The calls below go through these pointers, so a missing export has to end the test here
    // instead of crashing it.
    ASSERT_TRUE(init && done && open && close && ext && fn && flex);
    EXPECT_EQ(platform::GetProcAddress(module, "DHReadExt"),
              platform::GetProcAddress(module, kOrdinalDHReadExt));

    const DictHandle set = init(dir_.c_str(), "ER");
    ASSERT_NE(set, kDictHandleFailed);
    EXPECT_EQ(open(set, User(0).c_str(), [] { return 0; }), 0);

    DictEntry word{};
    DictPhraseEntry phrase{};
    // These go in by address and come back changed: count enters as the number of slots and
    // returns as the words used.
    std::int16_t length = kPhraseLengthBound, index = 0, count = kDefaultSlotCount;
    std::vector<WordSlot> slots(kDefaultSlotCount);
    std::uint8_t mode = 3;
    ext(set, "cat in the hat box", 0, &word, &phrase, &length, &mode, &index, slots.data(), &count,
        0);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(index, 0);
    // "cat" and the four words of its phrase "in the hat box" make five.
    EXPECT_EQ(count, 5);
    EXPECT_EQ(PhraseOf(phrase), "in the hat box");

    // DHReadFN takes its length from the first byte, so the text needs no closing zero.
    const std::uint8_t text[] = {3, 'd', 'o', 'g'};
    std::uint8_t found = 0;
    std::int16_t phraseIndex = 0;
    // The lookup above left 0 here; a negative index makes LookupChain skip the user dictionaries
    // and ask only the general one.
    index = -1;
    fn(set, text, 0, &word, &phrase, &length, &found, &index, &phraseIndex);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(TextOf(word), "sobaka#");

    std::uint8_t ending[kEndingOutputSize];
    flex(set, ending, 1, 2);
    // The ending is length-prefixed too: its size in byte 0, its letters from byte 1.
    EXPECT_EQ(Field(ending + 1, ending[0]), "a");

    EXPECT_EQ(close(set, User(0).c_str()), 1);
    EXPECT_EQ(done(set), set);
    platform::FreeLibrary(module);
}

TEST_F(BindingTest, EveryOrdinalIsBound) {
    platform::HMODULE module = platform::LoadLibrary(std::string_view(VOCAB32_LIBRARY_FILE));
    ASSERT_NE(module, nullptr);
    struct Row {
        unsigned ordinal;
        const char *name;
    };
    // Callers that bind by number depend on these pairs, gaps included.
    const Row rows[] = {
        {1, "InitDictionary"},
        {2, "DoneDictionary"},
        {3, "SetUserDictionary"},
        {4, "DoneUserDictionary"},
        {5, "SwapUserDictionary"},
        {6, "DFLEX"},
        {7, "DPor"},
        {13, "EnumDict"},
        {15, "TransferHeader"},
        {16, "GetFlexBases"},
        {17, "GetGender"},
        {18, "DRead"},
        {19, "DWrite"},
        {20, "DDelete"},
        {21, "DHReadF"},
        {24, "StatusDict"},
        {25, "SizeOfUserDict"},
        {26, "GetDllType"},
        {27, "HasPhrases"},
        {28, "DHReadFN"},
        {29, "SetUserDictionaryNew"},
        {30, "SetUserDictionaryOpen"},
        {31, "GetFileInfo"},
        {32, "GetNumberOfDicts"},
        {33, "GetDictName"},
        {34, "GetDictNameEx"},
        {35, "DHReadExt"},
        {36, "DWriteExt"},
        {37, "DHReadFNDi"},
        {38, "DHReadExtDi"},
        {55, "IsDictionaryCompatible"},
        {56, "GetDictionaryDirID"},
        {57, "GetUID"},
        {58, "SetUID"},
        {99, "DebugWrite"},
        {100, "GetDictVersion"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        void *byName = platform::GetProcAddress(module, row.name);
        // Two failed lookups would both be null and compare equal, so the name must resolve first.
        ASSERT_NE(byName, nullptr);
        EXPECT_EQ(platform::GetProcAddress(module, row.ordinal), byName);
    }
    // 8 lies in the gap between 7 and 13 and must resolve to nothing, not to a neighbour.
    EXPECT_EQ(platform::GetProcAddress(module, 8u), nullptr);
    platform::FreeLibrary(module);
}

} // namespace
} // namespace vocab32::testing
