// The translator driving the real English-Russian engine library, installed on the device
// with data files built from small sources.
#include "test_support.h"

#include "translator/dictionary_api.h"
#include "translator/translate_text.h"
#include "tvdata/dictionary.h"
#include "tvdata/er_tables.h"
#include "tvdata/flex.h"

#include <filesystem>
#include <string>

namespace translator {
namespace {

// The engine looks its words up in the VOCAB32 it links, so the direction's set is opened
// with that library; the calls are recorded as the fake library records them.
DictionaryHandle lastOpened = 0;
// Keeps the handle so that a test can check that the very set opened here is the one closed later.
DictionaryHandle RecordedInitDictionary(const char *directory, const char *prefix) {
    fakes::State().calls.push_back(std::string("InitDictionary(") + directory + "," + prefix + ")");
    lastOpened = ::InitDictionary(directory, prefix);
    return lastOpened;
}
// The handle goes into the record as decimal text; MissingDataFileRefusesTheEngine builds the same
// string from lastOpened.
DictionaryHandle RecordedDoneDictionary(DictionaryHandle set) {
    fakes::State().calls.push_back("DoneDictionary(" + std::to_string(set) + ")");
    return ::DoneDictionary(set);
}

// The sources are kept tiny because the tests compare outputs with each other or look for copied
// words, and expect no particular Russian wording.
constexpr char kPrefixSource[] = "encoding oem866\n"
                                 "prefix anti анти\n"
                                 "prefix re пере\n";
constexpr char kGrammarSource[] = "header 1\n"
                                  "verb 1 0 0 0 0 v 1\n"
                                  "noun 1 0 0 0 0 n 1\n";
constexpr char kFlexSource[] = "bases 0 0 0 0 0 40 0 0 0 0 0 0 0 0 0 10 60 100\n";

// Installs the engine and its data files in the folder the direction points to, then fills the
// direction by hand instead of loading it from a registry. Tests acquire it themselves, so they
// can alter the folder first.
class ErxlatHostTest : public testing::TranslatorTest {
protected:
    void SetUp() override {
        // Has to come first: everything below writes under root.
        TranslatorTest::SetUp();
        const std::filesystem::path folder = root.Path() / testing::kInstallFolderRelative;
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(ERXLAT32_PATH, folder / "ERXLAT32.so");
        const tvdata::Status prefix =
            tvdata::BuildErPrefixFromText(kPrefixSource, folder / "PREFIX.ER");
        const tvdata::Status grammar =
            tvdata::BuildErGrammarFromText(kGrammarSource, folder / "GRAMMAR.ER");
        const tvdata::Status flex = tvdata::BuildFlexFromText(kFlexSource, folder / "FLEX.ER");
        ASSERT_TRUE(prefix.ok) << prefix.message;
        ASSERT_TRUE(grammar.ok) << grammar.message;
        ASSERT_TRUE(flex.ok) << flex.message;
        // The one entry, qqqq, occurs in no test text, so the engine finds none of the tests'
        // words here.
        const tvdata::DictionaryBuildResult dictionary = tvdata::BuildDictionaryFromText(
            "entry qqqq\ngroup\n  tr 32000 0 qqqq\n", folder / "GENDICT.ER");
        ASSERT_TRUE(dictionary.status.ok) << dictionary.status.message;
        // Only opening and closing a set are recorded; the user dictionary functions go straight
        // to the library.
        SetDictionaryApi(DictionaryApi{&RecordedInitDictionary, &RecordedDoneDictionary,
                                       &::DoneUserDictionary, &::SetUserDictionaryOpen});
        direction.path = testing::kInstallFolder;
        // Must match the extension of the data files built above.
        direction.prefix = u"ER";
        direction.dirId = 0x00020001;
    }
    void TearDown() override {
        // Released before the base fixture is torn down, in the reverse order of SetUp. This also
        // runs after a failed AcquireDirection, so the release has to accept a direction that was
        // never acquired.
        ReleaseDirection(direction);
        TranslatorTest::TearDown();
    }
    TranslationDirection direction;
};

TEST_F(ErxlatHostTest, EachLineIsTranslatedOnItsOwn) {
    ASSERT_TRUE(AcquireDirection(direction));
    EXPECT_NE(direction.engine.Transliteration(), nullptr);
    const std::u16string first = TranslateText(direction, u"A");
    const std::u16string second = TranslateText(direction, u"B");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    // Were both results the same, the next check could not tell swapped or repeated lines apart.
    EXPECT_NE(first, second);
    EXPECT_EQ(TranslateText(direction, u"A\r\nB"), first + u"\r\n" + second);
    // TranslateText copies separators itself, so this text sends no request to the engine.
    EXPECT_EQ(TranslateText(direction, u"\r\n\r\n"), u"\r\n\r\n");
    EXPECT_EQ(TranslateText(direction, u""), u"");
}

// Words the Russian code page cannot hold come back whole, in their place, from the real engine.
TEST_F(ErxlatHostTest, WordsOutsideTheCodePageComeBackUnchanged) {
    ASSERT_TRUE(AcquireDirection(direction));
    // In text order, which the search relies on. TagUncarriedWords numbers them 1 to 7; "señor."
    // travels as tag 3 with its full stop outside the tag, and must come back with the stop right
    // behind it. The last word is a surrogate pair, two units in one tag.
    const std::u16string words[] = {u"caf\u00E9",
                                    u"na\u00EFve",
                                    u"se\u00F1or.",
                                    u"Stra\u00DFe",
                                    u"\u03BA\u03CC\u03C3\u03BC\u03B5",
                                    u"\u6771\u4EAC",
                                    u"\U0001F44D"};
    const std::u16string text = u"The caf\u00E9 is near the na\u00EFve se\u00F1or. Stra\u00DFe "
                                u"\u03BA\u03CC\u03C3\u03BC\u03B5 \u6771\u4EAC \U0001F44D";
    const std::u16string result = TranslateText(direction, text);
    std::size_t at = 0;
    for (const std::u16string &word : words) {
        // Starting after the previous match makes this a check of the order as well as of
        // presence.
        const std::size_t found = result.find(word, at);
        ASSERT_NE(found, std::u16string::npos) << std::string(word.begin(), word.end());
        at = found + word.size();
    }
    // Byte 0xE9 is é in Latin-1 and й in Windows-1251, so a й would betray a byte read in the
    // wrong code page.
    EXPECT_EQ(result.find(u'\u0439'), std::u16string::npos) << "no \u00E9 turned into \u0439";
    // 0x7F is the byte UnicodeToAnsi gives for a character it has no place for.
    EXPECT_EQ(result.find(u'\x7F'), std::u16string::npos);
}

TEST_F(ErxlatHostTest, MissingDataFileRefusesTheEngine) {
    std::filesystem::remove(root.Path() / testing::kInstallFolderRelative / "GRAMMAR.ER");
    EXPECT_FALSE(AcquireDirection(direction));
    EXPECT_FALSE(direction.IsAcquired());
    EXPECT_FALSE(direction.engine.HasEntry());
    // The set is opened before the engine refuses, so the failed acquire must close it again, as
    // its last recorded call.
    EXPECT_EQ(Fake().calls.back(), "DoneDictionary(" + std::to_string(lastOpened) + ")");
}

} // namespace
} // namespace translator
