// Packed entries of the English-French dictionaries: a long CodeString and more than ten
// translations are written packed when the source asks for it, and the dump gives the
// source back.
#include "tvdata/dictionary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace tvdata {
namespace {

// The directory is named after the running test and the process, so tests run side by side do not
// share files. It must be called from inside a test, as there is no current test info elsewhere.
// The caller removes the directory.
std::filesystem::path PackedTempFile(const std::string &name) {
    const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("tvdata-packed-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir / name;
}

// Translations numbered 1 to 12, with a new group at k = 1, 4, 7 and 10, which gives four groups
// of three. The last line reads "tr 12 12 mot12".
std::string TwelveTranslations() {
    std::string text;
    for (int k = 1; k <= 12; ++k) {
        text += (k % 3 == 1 ? "    group\n" : "") + std::string("      tr ") + std::to_string(k) +
                " " + std::to_string(k) + " mot" + std::to_string(k) + "\n";
    }
    return text;
}

// The entry "many" goes over both limits: its code is 203 characters long and it has twelve
// translations. Its phrase and the entry "short" stay within them, so packed and plain articles
// stand in one file. The text is built when the program starts, from the function above it.
const std::string kPackedSource = "encoding oem850\npacked-entries on\n"
                                  "entry many\n  code n00a\n  code-at 30 n0" +
                                  std::string(40, '0') + "x\n  code-at 200 fin\n" +
                                  TwelveTranslations() +
                                  "  phrase of them\n  code v000\n  group\n    tr 141 1 beaucoup\n"
                                  "entry short\n  code a00a\n  group\n    tr 61 1 court\nend\n";

TEST(PackedArticlesTest, ALongEntryIsStoredPackedAndDumpsAsWritten) {
    DictionarySource source;
    ASSERT_TRUE(ParseDictionarySource(kPackedSource, source).ok);
    const DictArticleSource &many = source.entries[0].own;
    // The pieces are laid at their offsets in one string: 43 characters from 30, then "fin" from
    // 200, which ends at 200 + 3 = 203.
    ASSERT_EQ(many.code.size(), 203u);
    EXPECT_EQ(many.code.substr(0, 4), "n00a");
    EXPECT_EQ(many.code.substr(30, 3), "n00");
    EXPECT_EQ(many.code.substr(200), "fin");

    DictArticleSource stored;
    ASSERT_TRUE(StoredArticle(many, true, stored).ok);
    // The stored form keeps only the four characters of the plain code line. The pieces placed
    // further on must come back through the dump checked below.
    EXPECT_EQ(stored.code, "n00a");
    // Counted over the groups, because the ten stored translations are still divided among them.
    std::size_t parts = 0;
    for (const auto &group : stored.groups)
        parts += group.size();
    EXPECT_EQ(parts, 10u);
    // The tenth translation carries the packing mark: its own form number, 10, raised by 15000 to
    // 15010.
    EXPECT_EQ(stored.groups.back().back().form, 10 + 15000);

    const auto path = PackedTempFile("GENDICT.EF");
    const DictionaryBuildResult built = BuildDictionaryFromText(kPackedSource, path);
    ASSERT_TRUE(built.status.ok) << built.status.message;
    std::string dump;
    const Status dumped = DumpDictionary(path, Encoding::Oem850, dump);
    ASSERT_TRUE(dumped.ok) << dumped.message;
    EXPECT_NE(dump.find("packed-entries on\n"), std::string::npos);
    EXPECT_NE(dump.find("code-at 30 n0" + std::string(40, '0') + "x\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("code-at 200 fin\n"), std::string::npos);
    // Translation 12 lies beyond the ten that are stored as such, so finding it as a plain line
    // shows that the dump has unpacked the entry.
    EXPECT_NE(dump.find("  tr 12 12 mot12\n"), std::string::npos);
    DictionarySource again;
    ASSERT_TRUE(ParseDictionarySource(dump, again).ok);
    EXPECT_EQ(again.entries[0].own.code, many.code);
    // The division into four groups has to come back too, not just the twelve translations, and
    // the short entry after the packed one must be unchanged.
    EXPECT_EQ(again.entries[0].own.groups.size(), 4u);
    EXPECT_EQ(again.entries[1].own.code, "a00a");
    std::filesystem::remove_all(path.parent_path());
}

// With packing off, StoredArticle keeps the four groups as they are, and the last form stays 12
// with no 15000 added.
TEST(PackedArticlesTest, WithoutTheDirectiveNothingIsPacked) {
    DictionarySource source;
    ASSERT_TRUE(ParseDictionarySource("entry a\n" + TwelveTranslations(), source).ok);
    DictArticleSource stored;
    ASSERT_TRUE(StoredArticle(source.entries[0].own, false, stored).ok);
    EXPECT_EQ(stored.groups.size(), 4u);
    EXPECT_EQ(stored.groups.back().back().form, 12);
    // A long code without packing is refused by the writer.
    std::vector<std::uint8_t> bytes;
    // "code-at 40 x" makes a code of 41 characters. The parser accepts it; the refusal comes from
    // the encoder.
    ASSERT_TRUE(ParseDictionarySource("entry a\ncode-at 40 x\ngroup\ntr 1 1 b\n", source).ok);
    EXPECT_FALSE(EncodeDictionary(source, bytes).ok);
}

TEST(PackedArticlesTest, EntriesThePackingCannotCarryAreRefused) {
    struct Case {
        std::string source;
        std::string message;
    };
    // Each source parses, so the refusal belongs to the encoder. In order: the translation to
    // carry the packed part has paradigm 0, there is no translation at all, the 130 characters of
    // code are more than a record of 127 holds, and form 20000 is already above the 15000 that
    // serves as the mark.
    const Case cases[] = {
        {"packed-entries on\nentry a\ncode-at 40 x\ngroup\ntr 0 0 b\n", "needs a paradigm"},
        {"packed-entries on\nentry a\ncode-at 40 x\n", "needs a translation"},
        {"packed-entries on\nentry a\ncode-at 40 " + std::string(130, 'y') + "\ngroup\ntr 1 1 b\n",
         "a dictionary record holds 127"},
        {"packed-entries on\nentry a\ncode-at 40 x\ngroup\ntr 1 20000 b\n", "packing mark"},
    };
    for (const Case &c : cases) {
        DictionarySource source;
        ASSERT_TRUE(ParseDictionarySource(c.source, source).ok) << c.source;
        std::vector<std::uint8_t> bytes;
        const Status status = EncodeDictionary(source, bytes);
        EXPECT_FALSE(status.ok) << c.source;
        EXPECT_NE(status.message.find(c.message), std::string::npos) << status.message;
    }
    DictionarySource source;
    // These two are refused while parsing. "toolong" placed at 250 would end at 250 + 7 = 257, and
    // "maybe" is no setting for the directive.
    EXPECT_FALSE(ParseDictionarySource("entry a\ncode-at 250 toolong\n", source).ok);
    EXPECT_FALSE(ParseDictionarySource("packed-entries maybe\n", source).ok);
}

} // namespace
} // namespace tvdata
