/*
 * Builds dictionary files from source texts in a temporary folder, damages some of them, and
 * checks what DictionaryFile and the block readers make of them. Opening the general dictionary
 * fills a DictionarySetState with code tables, languages and the inflection stamp; user
 * dictionaries are then checked against that state, so the general one has to be opened first. An
 * entry is found by hashing its headword to a bucket, reading that bucket's block and walking it
 * with a BlockCursor, entry by entry and article by article. The walk needs the set's code tables,
 * with which ReadArticleData decodes.
 */
#include "vocab32/dictionary_file.h"
#include "vocab32/entry_block.h"

#include "fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace vocab32 {
namespace {

using testing::BuildDictionary;
using testing::BuildFlex;
using testing::kSmallFlex;
using testing::TempDir;

std::string Repeat(char c, std::size_t n) {
    return std::string(n, c);
}

// Two headwords that hash to one bucket, so that a block holds two entries.
std::pair<std::string, std::string> CollidingWords() {
    std::map<std::uint16_t, std::string> seen;
    for (char a = 'a'; a <= 'z'; ++a) {
        for (char b = 'a'; b <= 'z'; ++b) {
            for (char c = 'a'; c <= 'z'; ++c) {
                const std::string word = {a, b, c};
                // emplace keeps the word already stored, so when the bucket is taken, it->second
                // is the earlier word and word the later one.
                const auto [it, fresh] = seen.emplace(WordBucket(word.c_str()), word);
                if (!fresh) {
                    return {it->second, word};
                }
            }
        }
    }
    // Without a collision both words would be empty.
    return {};
}

// One source with many limits at once: header texts that fill their fields, a translation of 255
// characters, a group of twelve translations, phrases with and without a code, an entry with no
// translations of its own, and two entries in one block. ReadsBackEveryEntryAndHeaderValue states
// the header values again as literals, so a change here has to be made there too.
std::string RichSource() {
    const auto [first, second] = CollidingWords();
    std::string twelve;
    // Gives the lines "tr 101 1 w1" to "tr 112 12 w12", so a translation read out of order shows
    // in each of its three fields.
    for (int i = 1; i <= 12; ++i) {
        twelve += "  tr " + std::to_string(100 + i) + " " + std::to_string(i) + " w" +
                  std::to_string(i) + "\n";
    }
    // The literal is raw, so escapes such as \x01 and \x20 reach the source parser as written and
    // are not turned into bytes by the compiler.
    return R"(encoding oem866
stamp 0x0BADF00D
id 0x00C0FFEE
value-12 12
value-16 0x10101010
value-28 28
value-32 32
byte-38 38
info-value 513
info-bytes 1 2 3 0xFF
name Словарь-шестнадц
text2 второй текст
text3 )" + Repeat('x', 128) +
           R"(
text4 девятьбук
entry cat
code Nxxxxxxxxxxxxxxxxxxxxxxxxxxxx9
value 7
group
  tr 1203 1 кошка
  tr 0 0 @
group
  tr 32000 0 кот
phrase in the hat
code N  a
group
  tr 0 0 кот&в&шляпе
phrase in
group
  tr 0 0 в
end
entry only-phrases
flag 0
phrase here
group
  tr 5 1 здесь
end
entry twelve
code V
group
)" + twelve +
           R"(entry long
group
  tr 1 1 )" +
           Repeat('q', 255) +
           R"(
entry Ё\x01\x7F\xFF
code \x20a
entry )" + first +
           R"(
group
  tr 1 1 первый
entry )" + second +
           R"(
group
  tr 2 2 второй
)";
}

// Keeps the dictionaries and FLEX.ER in one folder. DictionaryFile is given only the dictionary's
// path, yet a general dictionary is refused when no FLEX.ER was built beside it. The tests declare
// this object before the files they open, so the files are destroyed first.
class DictionaryDir {
public:
    DictionaryDir() = default;
    std::string General() const { return dir.File("GENDICT.ER"); }
    std::string Flex() const { return dir.File("FLEX.ER"); }
    std::string User(const std::string &name) const { return dir.File(name); }
    TempDir dir;
};

// Every entry of the source, read back through the bucket of its headword.
void ExpectEntriesReadBack(DictionaryFile &file, const DictionarySetState &set,
                           const tvdata::DictionarySource &source) {
    EntryBlockBuffer buffer{};
    for (const tvdata::DictEntrySource &expected : source.entries) {
        SCOPED_TRACE(expected.own.text);
        const std::span<const std::uint8_t> block =
            file.ReadEntryBlock(WordBucket(expected.own.text.c_str()), buffer);
        // A fatal assertion leaves only this function; the test that called it goes on.
        ASSERT_FALSE(block.empty());
        BlockCursor cursor(block);
        std::uint8_t entryCount = 0;
        ASSERT_TRUE(ReadBlockEntryCount(cursor, entryCount));
        bool found = false;
        for (int e = 0; e < entryCount && !found; ++e) {
            std::uint16_t articles = 0;
            std::uint8_t flag = 0;
            ASSERT_TRUE(ReadEntryStart(cursor, articles, flag));
            ArticleData own;
            ASSERT_TRUE(ReadArticleData(cursor, set.codeTables, own));
            if (own.headword != expected.own.text) {
                // The article count includes the entry's own article, which has just been read, so
                // one less is skipped. That puts the cursor on the start of the next entry; any
                // other count would make the next ReadEntryStart read from the middle of an
                // article.
                ASSERT_TRUE(SkipArticles(cursor, set.codeTables, articles - 1u));
                continue;
            }
            found = true;
            EXPECT_EQ(flag, expected.wordFlag);
            // For cat, with two phrases, this is 3.
            ASSERT_EQ(articles, 1 + expected.phrases.size());
            std::vector<ArticleData> read = {own};
            for (std::size_t a = 1; a < articles; ++a) {
                ArticleData phrase;
                ASSERT_TRUE(ReadArticleData(cursor, set.codeTables, phrase));
                read.push_back(phrase);
            }
            for (std::size_t a = 0; a < read.size(); ++a) {
                // Article 0 is the entry's own, and article a is phrase a - 1 of the source.
                const tvdata::DictArticleSource &want =
                    a == 0 ? expected.own : expected.phrases[a - 1];
                EXPECT_EQ(read[a].headword, want.text);
                std::string code = want.code;
                // A code is read back at its full fixed length, so the source's "V" has to become
                // V and 29 blanks before they can be compared.
                code.resize(kCodeStringLength, ' ');
                EXPECT_EQ(std::string(read[a].code.begin(), read[a].code.end()), code);
                EXPECT_EQ(read[a].value, want.value);
                // The sizes are asserted before the loops, since the loops index what was read by
                // the counts of the source.
                ASSERT_EQ(read[a].groups.size(), want.groups.size());
                for (std::size_t g = 0; g < want.groups.size(); ++g) {
                    ASSERT_EQ(read[a].groups[g].size(), want.groups[g].size());
                    for (std::size_t t = 0; t < want.groups[g].size(); ++t) {
                        EXPECT_EQ(read[a].groups[g][t].paradigm, want.groups[g][t].paradigm);
                        EXPECT_EQ(read[a].groups[g][t].form, want.groups[g][t].form);
                        EXPECT_EQ(read[a].groups[g][t].text, want.groups[g][t].text);
                    }
                }
            }
        }
        EXPECT_TRUE(found);
    }
}

TEST(DictionaryFileTest, ReadsBackEveryEntryAndHeaderValue) {
    DictionaryDir d;
    const std::string text = RichSource();
    tvdata::DictionarySource source;
    // The same text is parsed here for the expected entries and built into the file below, so the
    // entries read back are compared with the source and not with the builder's output.
    ASSERT_TRUE(tvdata::ParseDictionarySource(text, source).ok);
    const tvdata::DictionaryLayout layout = BuildDictionary(d.General(), text);
    BuildFlex(d.Flex(), kSmallFlex);

    DictionarySetState set;
    // Starts at 1, so the 0 expected below must come from the constructor.
    std::int16_t error = 1;
    DictionaryFile file(d.General(), true, &set, error);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(set.flexStamp, 0x0BADF00Du);
    EXPECT_EQ(set.generalValue12, 12u);
    EXPECT_EQ(set.generalByte38, 38);
    // The source names no languages, so these two are the builder's own defaults, as is the
    // version text checked further down.
    EXPECT_EQ(set.languageIds, (std::array<std::uint16_t, 2>{0x0900, 0x1900}));
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(set.codeTables[t], layout.codeTables[t]);
    }
    EXPECT_EQ(file.DictionaryId(), 0x00C0FFEEu);
    EXPECT_EQ(file.RecordSize(), kRecordSizeGeneral);
    EXPECT_EQ(file.Value16(), 0x10101010u);
    EXPECT_EQ(file.Value28(), 28u);
    EXPECT_EQ(file.Value32(), 32u);
    EXPECT_EQ(file.InfoOffset(), layout.infoOffset);
    EXPECT_EQ(file.VersionText(), "VERSION 3.00");
    EXPECT_EQ(file.InfoValue(), 513);
    EXPECT_EQ(file.InfoBytes(), (std::array<std::uint8_t, 4>{1, 2, 3, 0xFF}));

    // Texts that fill their fields come whole, without a terminator.
    auto text866 = [](const std::string &utf8) {
        // In OEM 866 each character takes one byte, so the 16 characters of the short name are 16
        // bytes and fill its field; in UTF-8 the Cyrillic letters would take two each.
        std::string bytes;
        EXPECT_TRUE(tvdata::DecodeValue(utf8, tvdata::Encoding::Oem866, bytes).ok);
        return bytes;
    };
    auto field = [](auto &array) {
        // Copies the whole array, zeros included, so that the padding is compared as well.
        return std::string(array.begin(), array.end()).substr(0, array.size());
    };
    EXPECT_EQ(field(file.ShortName()), text866("Словарь-шестнадц"));
    EXPECT_EQ(field(file.ThirdText()), Repeat('x', 128));
    EXPECT_EQ(field(file.FourthText()), text866("девятьбук"));
    std::string second = text866("второй текст");
    // The 12 bytes of this text do not fill the field; the rest of it must be zeros.
    second.resize(kSecondTextSize, '\0');
    EXPECT_EQ(field(file.SecondText()), second);

    ExpectEntriesReadBack(file, set, source);
}

// Two dumps are compared, not a dump with RichSource, because a dump need not be written in the
// same form as a source made by hand. The last check makes sure that the equal dumps do hold an
// entry.
TEST(DictionaryFileTest, TheBuilderDumpsBackTheSameSource) {
    DictionaryDir d;
    BuildDictionary(d.General(), RichSource());
    std::string once;
    ASSERT_TRUE(tvdata::DumpDictionary(d.General(), tvdata::Encoding::Oem866, once).ok);
    const std::string again = d.User("again.ER");
    BuildDictionary(again, once);
    std::string twice;
    ASSERT_TRUE(tvdata::DumpDictionary(again, tvdata::Encoding::Oem866, twice).ok);
    EXPECT_EQ(once, twice);
    EXPECT_NE(once.find("\nentry cat\n"), std::string::npos);
}

// A source for one general dictionary and the variations of the cases below.
std::string GeneralSource(const std::string &extra = "") {
    // The extra lines stand before the first entry, as they set header values.
    return "stamp 0x0BADF00D\n" + extra + "entry cat\ngroup\n  tr 1 1 kot\n";
}

// One dictionary to open and whether it must be accepted. Since general is also passed to the
// constructor, a case can offer a file in the wrong role.
struct OpenCase {
    const char *name;
    std::function<void(DictionaryDir &)> prepare; // builds GENDICT.ER, FLEX.ER and user.ER
    const char *file;                             // the file opened
    bool general;
    bool accepted;
};

tvdata::BuildOptions TruncatedAt(std::size_t n) {
    tvdata::BuildOptions options;
    options.damage.truncateAt = n;
    return options;
}

// The stamp in GeneralSource is the one that kSmallFlex goes with; the case with a stamp higher by
// one is refused.
void Standard(DictionaryDir &d) {
    BuildDictionary(d.General(), GeneralSource());
    BuildFlex(d.Flex(), kSmallFlex);
}

// A user dictionary made with the general dictionary's code tables.
std::string UserWithGeneralTables(DictionaryDir &d, const std::string &header) {
    // The general dictionary must have been built before, as its tables are taken from a dump of
    // it.
    std::string dump;
    EXPECT_TRUE(tvdata::DumpDictionary(d.General(), tvdata::Encoding::Bytes, dump).ok);
    std::string tables;
    for (const char *key : {"codes1 ", "codes2 ", "codes3 "}) {
        const std::size_t at = dump.find(key);
        // Takes the line from its key through the line end: with the key at 50 and the line end at
        // 80, 31 characters. Should the dump lack a key, find gives npos and substr throws.
        tables += dump.substr(at, dump.find('\n', at) - at + 1);
    }
    return header + tables + "entry dog\ngroup\n  tr 1 1 pyos\n";
}

const OpenCase kOpenCases[] = {
    {"valid general", Standard, "GENDICT.ER", true, true},
    {"short header",
     [](DictionaryDir &d) {
         BuildDictionary(d.General(), GeneralSource(), TruncatedAt(100));
         BuildFlex(d.Flex(), kSmallFlex);
     },
     "GENDICT.ER", true, false},
    {"unknown magic",
     [](DictionaryDir &d) {
         BuildDictionary(d.General(), GeneralSource("magic KFXD\nrecord-size 19\n"));
         BuildFlex(d.Flex(), kSmallFlex);
     },
     "GENDICT.ER", true, false},
    {"general record size 72",
     [](DictionaryDir &d) {
         BuildDictionary(d.General(), GeneralSource("record-size 72\n"));
         BuildFlex(d.Flex(), kSmallFlex);
     },
     "GENDICT.ER", true, false},
    {"general version 2.00",
     [](DictionaryDir &d) {
         BuildDictionary(d.General(), GeneralSource("version VERSION 2.00\n"));
         BuildFlex(d.Flex(), kSmallFlex);
     },
     "GENDICT.ER", true, false},
    {"stamp differs from the inflection table's",
     [](DictionaryDir &d) {
         BuildDictionary(d.General(), "stamp 0x0BADF00E\nentry cat\n");
         BuildFlex(d.Flex(), kSmallFlex);
     },
     "GENDICT.ER", true, false},
    {"inflection table missing",
     [](DictionaryDir &d) { BuildDictionary(d.General(), GeneralSource()); }, "GENDICT.ER", true,
     false},
    {"inflection table shorter than its stamp's distance",
     [](DictionaryDir &d) {
         BuildDictionary(d.General(), GeneralSource());
         BuildFlex(d.Flex(), kSmallFlex, TruncatedAt(515));
     },
     "GENDICT.ER", true, false},
    {"information block cut off",
     [](DictionaryDir &d) {
         // Built twice: the first build tells where the information block starts, and the second,
         // from the same source and so with the same layout, is cut 400 bytes into it.
         const auto layout = BuildDictionary(d.General(), GeneralSource());
         BuildDictionary(d.General(), GeneralSource(), TruncatedAt(layout.infoOffset + 400));
         BuildFlex(d.Flex(), kSmallFlex);
     },
     "GENDICT.ER", true, false},
    {"user dictionary offered as the general one",
     [](DictionaryDir &d) {
         BuildDictionary(d.General(), GeneralSource("magic KFSD\n"));
         BuildFlex(d.Flex(), kSmallFlex);
     },
     "GENDICT.ER", true, false},
    {"general dictionary offered as a user one",
     [](DictionaryDir &d) {
         Standard(d);
         BuildDictionary(d.User("user.ER"), GeneralSource());
     },
     "user.ER", false, false},
    {"user KFSD of version 3.00 and the same languages",
     [](DictionaryDir &d) {
         // With version 3.00 the languages decide. This source copies no code tables from the
         // general dictionary and is still accepted.
         Standard(d);
         BuildDictionary(d.User("user.ER"), "magic KFSD\nentry dog\ngroup\n  tr 1 1 pyos\n");
     },
     "user.ER", false, true},
    {"user KFTD of version 3.00 and the same languages",
     [](DictionaryDir &d) {
         Standard(d);
         BuildDictionary(d.User("user.ER"), "magic KFTD\nentry dog\n");
     },
     "user.ER", false, true},
    {"user KFSD of record size 708",
     [](DictionaryDir &d) {
         Standard(d);
         BuildDictionary(d.User("user.ER"), "magic KFSD\nrecord-size 708\nentry dog\n");
     },
     "user.ER", false, false},
    {"user of version 3.00 with other languages and the same code tables",
     [](DictionaryDir &d) {
         // Here the code tables are the general dictionary's own, but with version 3.00 they do
         // not make up for another source language.
         Standard(d);
         BuildDictionary(d.User("user.ER"),
                         UserWithGeneralTables(d, "magic KFSD\nsource-language 0x0C00\n"));
     },
     "user.ER", false, false},
    {"user of another version with the same code tables",
     [](DictionaryDir &d) {
         // With another version it is the other way round: equal code tables are enough, and the
         // source language 7 does no harm.
         Standard(d);
         BuildDictionary(d.User("user.ER"),
                         UserWithGeneralTables(d, "magic KFSD\nversion OLD\nsource-language 7\n"));
     },
     "user.ER", false, true},
    {"user of another version with other code tables",
     [](DictionaryDir &d) {
         // The languages are left at their defaults, as in the accepted cases of version 3.00, but
         // with another version that does not help when the tables differ.
         Standard(d);
         BuildDictionary(d.User("user.ER"), "magic KFTD\nversion OLD\nentry zzzzz\n");
     },
     "user.ER", false, false},
    {"missing user dictionary", Standard, "absent.ER", false, false},
};

TEST(DictionaryFileTest, AcceptanceRules) {
    for (const OpenCase &c : kOpenCases) {
        SCOPED_TRACE(c.name);
        DictionaryDir d;
        c.prepare(d);
        DictionarySetState set;
        // Neither of the two results, so the constructor has to set it in both outcomes.
        std::int16_t error = -1;
        if (!c.general) {
            // This file is closed again at the end of the block. What the user dictionary is
            // checked against stays in the set, so the set must outlive the file that filled it.
            DictionaryFile general(d.General(), true, &set, error);
            ASSERT_EQ(error, 0);
        }
        DictionaryFile file(d.User(c.file), c.general, &set, error);
        EXPECT_EQ(error, c.accepted ? 0 : 1);
        EXPECT_EQ(file.IsOpen(), c.accepted);
        if (!c.accepted) {
            EXPECT_TRUE(file.FileName().empty());
            // The same file is tried again on the same set: OpenDictionaryFile reports a refusal
            // by a null pointer, where the constructor leaves a closed object and an error of 1.
            EXPECT_EQ(OpenDictionaryFile(d.User(c.file), c.general, &set), nullptr);
        }
    }
}

TEST(DictionaryFileTest, UserDictionaryKeepsItsIdsOnlyForVersion300) {
    DictionaryDir d;
    Standard(d);
    DictionarySetState set;
    auto general = OpenDictionaryFile(d.General(), true, &set);
    ASSERT_NE(general, nullptr);
    BuildDictionary(d.User("new.ER"), "magic KFSD\nid 0x42\nentry dog\n");
    // The id 0x42 is in this source too, but must read back as 0, and so must the languages. Only
    // the version text is still given.
    BuildDictionary(d.User("old.ER"),
                    UserWithGeneralTables(d, "magic KFSD\nversion OLD\nid 0x42\n"));
    auto fresh = OpenDictionaryFile(d.User("new.ER"), false, &set);
    auto old = OpenDictionaryFile(d.User("old.ER"), false, &set);
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(fresh->DictionaryId(), 0x42u);
    EXPECT_EQ(fresh->LanguageIds(), (std::array<std::uint16_t, 2>{0x0900, 0x1900}));
    EXPECT_EQ(old->DictionaryId(), 0u);
    EXPECT_EQ(old->LanguageIds(), (std::array<std::uint16_t, 2>{0, 0}));
    EXPECT_EQ(old->VersionText(), "OLD");
}

TEST(DictionaryFileTest, EmptyAndBrokenBucketsYieldNoBlock) {
    DictionaryDir d;
    const auto layout = BuildDictionary(d.General(), GeneralSource());
    BuildFlex(d.Flex(), kSmallFlex);
    const std::uint16_t cat = WordBucket("cat");
    // The source has a single headword, so the bucket after its own is empty. The remainder keeps
    // the number in range should cat hash to the last bucket.
    const std::uint16_t other = static_cast<std::uint16_t>((cat + 1) % kBucketCount);
    // The table holds a four-byte offset for each bucket, lowest byte first.
    const std::size_t catSlot = kBucketTableOffset + 4u * cat;
    const std::size_t otherSlot = kBucketTableOffset + 4u * other;
    struct Case {
        const char *name;
        std::vector<tvdata::BytePatch> patches;
        std::uint16_t bucket;
    };
    const tvdata::DictionaryLayout::Block &block = layout.blocks.at(0);
    // Four bytes of 0xFF make the offset -1. Setting only the highest byte to 0x7F makes it at
    // least 0x7F000000, over two thousand million and far past the end of this small file. A block
    // length of 0xFFFF claims 65535 bytes where only a few are left.
    const Case kCases[] = {
        {"empty bucket", {}, other},
        {"negative offset",
         {{otherSlot, 0xFF}, {otherSlot + 1, 0xFF}, {otherSlot + 2, 0xFF}, {otherSlot + 3, 0xFF}},
         other},
        {"offset past the end", {{catSlot + 3, 0x7F}}, cat},
        {"block length past the end", {{block.offset, 0xFF}, {block.offset + 1, 0xFF}}, cat},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        tvdata::BuildOptions options;
        options.damage.patches = c.patches;
        // The patch positions come from the undamaged build above; they fit here because the
        // source is the same.
        BuildDictionary(d.General(), GeneralSource(), options);
        DictionarySetState set;
        auto file = OpenDictionaryFile(d.General(), true, &set);
        // Damage to a bucket does not keep the dictionary from opening; it shows only when that
        // bucket is read.
        ASSERT_NE(file, nullptr);
        EntryBlockBuffer buffer{};
        EXPECT_TRUE(file->ReadEntryBlock(c.bucket, buffer).empty());
        // The buckets run from 0 to kBucketCount - 1, so this is the first number out of range.
        EXPECT_TRUE(file->ReadEntryBlock(kBucketCount, buffer).empty());
        EXPECT_EQ(file->ReadBucketOffset(kBucketCount), -1);
    }
}

TEST(DictionaryFileTest, AnUnreadableBucketIsNotCached) {
    DictionaryDir d;
    BuildDictionary(d.General(), GeneralSource());
    BuildFlex(d.Flex(), kSmallFlex);
    std::vector<std::uint8_t> whole;
    ASSERT_TRUE(tvdata::ReadFileBytes(d.General(), whole).ok);
    DictionarySetState set;
    auto file = OpenDictionaryFile(d.General(), true, &set);
    ASSERT_NE(file, nullptr);
    const std::uint16_t cat = WordBucket("cat");
    // This read also puts the offset into the bucket cache, which the check after the cut relies
    // on.
    const std::int32_t offset = file->ReadBucketOffset(cat);
    ASSERT_GT(offset, 0);

    // The bucket table now ends before the bucket: its offset cannot be read.
    const std::uint16_t far = 15000;
    // Different cache slots, so that asking for the far bucket cannot push out the offset of cat.
    ASSERT_NE(far % kBucketCacheSlots, cat % kBucketCacheSlots);
    // Leaves the offsets of the first 100 buckets. That of bucket 15000 would start 60000 bytes
    // into the table, where only 400 are left.
    std::filesystem::resize_file(d.General(), kBucketTableOffset + 4 * 100);
    EXPECT_EQ(file->ReadBucketOffset(far), -1);
    // A cached bucket is answered from the cache.
    EXPECT_EQ(file->ReadBucketOffset(cat), offset);

    std::vector<std::uint8_t> patched = whole;
    // The low byte comes first, so 0x34 and 0x12 give 0x1234 as long as the two upper bytes of the
    // slot are 0.
    patched[kBucketTableOffset + 4 * far] = 0x34;
    patched[kBucketTableOffset + 4 * far + 1] = 0x12;
    ASSERT_TRUE(tvdata::WriteFileBytes(d.General() + ".new", patched).ok);
    // Rewrite in place, so that the open handle sees the new bytes.
    {
        std::FILE *out = std::fopen(d.General().c_str(), "r+b");
        ASSERT_NE(out, nullptr);
        std::fwrite(patched.data(), 1, patched.size(), out);
        std::fclose(out);
    }
    // If the failed read had been kept, this would still be -1.
    EXPECT_EQ(file->ReadBucketOffset(far), 0x1234);
}

TEST(DictionaryFileTest, DamagedBlocksYieldNoEntryAndNeverReadPastTheBlock) {
    DictionaryDir d;
    const std::string source = "stamp 0x0BADF00D\nentry cat\ncode Nabc\ngroup\n  tr 1 2 kot\n"
                               "phrase in\ngroup\n  tr 3 4 v\n";
    const auto layout = BuildDictionary(d.General(), source);
    BuildFlex(d.Flex(), kSmallFlex);
    const auto *block = layout.BlockOf("cat");
    ASSERT_NE(block, nullptr);
    // Block: length(2) E(1) N(2) flag(1) G(1) T(1) paradigm(2) form(2) textLen(1) ...
    const std::size_t body = block->offset + 2;
    struct Case {
        const char *name;
        std::vector<tvdata::BytePatch> patches;
    };
    // Each patch claims more than the block holds: 9 entries where there is one, 65535 articles
    // where there are two. With the entry count, the first entry still reads well and the failure
    // comes at the second.
    const Case kCases[] = {
        {"entry count past the block", {{body, 9}}},
        {"article count past the block", {{body + 1, 0xFF}, {body + 2, 0xFF}}},
        {"group count past the block", {{body + 4, 200}}},
        {"translation count past the block", {{body + 5, 200}}},
        {"text length past the block", {{body + 10, 0xFF}}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        tvdata::BuildOptions options;
        options.damage.patches = c.patches;
        BuildDictionary(d.General(), source, options);
        DictionarySetState set;
        auto file = OpenDictionaryFile(d.General(), true, &set);
        ASSERT_NE(file, nullptr);
        EntryBlockBuffer buffer{};
        const auto bytes = file->ReadEntryBlock(WordBucket("cat"), buffer);
        // The block's own length is untouched, so it is still handed out whole; the wrong counts
        // are found only by the cursor.
        ASSERT_EQ(bytes.size(), block->length);
        // Read as a lookup would: every entry and article until one fails.
        BlockCursor cursor(bytes);
        std::uint8_t entries = 0;
        // One flag stops both loops, so nothing is read after the first failure and the cursor is
        // checked as that failure left it.
        bool failed = !ReadBlockEntryCount(cursor, entries);
        for (int e = 0; e < entries && !failed; ++e) {
            std::uint16_t articles = 0;
            std::uint8_t flag = 0;
            failed = !ReadEntryStart(cursor, articles, flag);
            for (std::uint32_t a = 0; a < articles && !failed; ++a) {
                ArticleData article;
                failed = !ReadArticleData(cursor, set.codeTables, article);
                if (failed) {
                    // A failed article must come back empty, not with the parts read before the
                    // failure.
                    EXPECT_TRUE(article.headword.empty());
                    EXPECT_TRUE(article.groups.empty());
                }
            }
        }
        EXPECT_TRUE(failed);
        EXPECT_FALSE(cursor.Ok());
        // After a failure the cursor also reports nothing left, even where bytes of the block were
        // not read.
        EXPECT_EQ(cursor.Remaining(), 0u);
    }
}

TEST(DictionaryFileTest, CodeStringsAreLaidOverThirtyBlanksAndCutAtThirty) {
    std::array<CodeTable, 3> tables{};
    // The code string is decoded with the second table. Filled with one letter, it gives x for
    // each index, so only the number of characters matters.
    tables[1].fill('x');
    // A packed CodeString of 40 table characters (20 bytes of index 0).
    std::vector<std::uint8_t> article = {0};  // no groups
    article.insert(article.end(), {1, 0x00}); // headword of 2 characters
    article.push_back(20);
    // Each byte packs two characters, so 20 bytes give 40, ten more than the code has room for.
    article.insert(article.end(), 20, 0x00);
    article.insert(article.end(), {7, 0}); // value
    BlockCursor cursor(article);
    ArticleData data;
    ASSERT_TRUE(ReadArticleData(cursor, tables, data));
    EXPECT_EQ(std::string(data.code.begin(), data.code.end()), std::string(30, 'x'));
    // Reading 7 here shows that all 20 bytes of the code were passed over, although only 30 of its
    // characters were kept.
    EXPECT_EQ(data.value, 7);

    // No groups, an empty headword, and a code of one byte that gives a single character and not
    // two. As data still holds the 30 letters of the first article, the blanks expected below show
    // that the code is laid out anew on each read.
    std::vector<std::uint8_t> shortCode = {0, 0, 1, 0xF0, 0, 0};
    BlockCursor second(shortCode);
    ASSERT_TRUE(ReadArticleData(second, tables, data));
    EXPECT_EQ(std::string(data.code.begin(), data.code.end()), "x" + std::string(29, ' '));
}

TEST(DictionaryFileTest, InformationTextsAreTheOrOfTheirCopies) {
    struct Case {
        std::vector<std::uint8_t> a, b;
        std::vector<std::uint8_t> text;
    };
    // In the first case 0x40 and 0x01 give 0x41, and 0x00 and 0x62 give 0x62. The third byte is 0
    // in both copies and ends the text, so the fourth is 0 and not 0x33. The second case has no
    // such end and fills its field. The last one ends at once, though its later bytes would give
    // 0xFF.
    const Case kCases[] = {
        {{0x40, 0x00, 0x00, 0x11}, {0x01, 0x62, 0x00, 0x22}, {0x41, 0x62, 0, 0}},
        {{0xF0, 0xF0, 0xF0, 0xF0}, {0x0F, 0x0F, 0x0F, 0x0F}, {0xFF, 0xFF, 0xFF, 0xFF}},
        {{0, 0x55, 0x55, 0x55}, {0, 0xAA, 0xAA, 0xAA}, {0, 0, 0, 0}},
    };
    for (const Case &c : kCases) {
        // Filled with 0x99, so that a byte which MergeInfoText left unwritten would show.
        std::vector<std::uint8_t> out(4, 0x99);
        MergeInfoText(c.a, c.b, out);
        EXPECT_EQ(out, c.text);
    }
}

TEST(DictionaryFileTest, FiftyThousandHeadwordsReadBackThroughTheirBuckets) {
    constexpr int kHeadwords = 50000;
    // Writes i in base 26, lowest digit first, and adds i % 7: 0 gives "w0", 27 gives "wbb6". The
    // highest letter is never an a, so no two numbers share a word.
    auto word = [](int i) {
        std::string w = "w";
        for (int n = i; n > 0; n /= 26) {
            w += static_cast<char>('a' + n % 26);
        }
        return w + std::to_string(i % 7);
    };
    std::string text = "stamp 0x0BADF00D\n";
    for (int i = 0; i < kHeadwords; ++i) {
        // Each field follows from i, so an entry taken for another one shows. Number 37 is the
        // word "wlb2" with code N7, paradigm 37, form 4 and text t37.
        text += "entry " + word(i) + "\ncode N" + std::to_string(i % 10) + "\ngroup\n  tr " +
                std::to_string(i % 300) + " " + std::to_string(i % 11) + " t" + std::to_string(i) +
                "\n";
    }
    DictionaryDir d;
    BuildDictionary(d.General(), text);
    BuildFlex(d.Flex(), kSmallFlex);
    DictionarySetState set;
    auto file = OpenDictionaryFile(d.General(), true, &set);
    ASSERT_NE(file, nullptr);
    EntryBlockBuffer buffer{};
    // Steps of 37 test 1352 of the words. As 37 shares no divisor with 10 or 300, each code digit
    // and each paradigm still comes up.
    for (int i = 0; i < kHeadwords; i += 37) {
        const std::string w = word(i);
        const auto block = file->ReadEntryBlock(WordBucket(w.c_str()), buffer);
        BlockCursor cursor(block);
        std::uint8_t entries = 0;
        ASSERT_TRUE(ReadBlockEntryCount(cursor, entries));
        bool found = false;
        for (int e = 0; e < entries && !found; ++e) {
            std::uint16_t articles = 0;
            std::uint8_t flag = 0;
            ASSERT_TRUE(ReadEntryStart(cursor, articles, flag));
            ArticleData article;
            // These entries have no phrases, so after this one article the cursor already stands
            // at the next entry and nothing has to be skipped.
            ASSERT_TRUE(ReadArticleData(cursor, set.codeTables, article));
            if (article.headword == w) {
                found = true;
                ASSERT_EQ(article.groups.size(), 1u);
                EXPECT_EQ(article.groups[0][0].text, "t" + std::to_string(i));
                EXPECT_EQ(article.groups[0][0].paradigm, i % 300);
                EXPECT_EQ(article.code[1], '0' + i % 10);
            }
        }
        EXPECT_TRUE(found) << w;
    }
}

TEST(DictionaryFileTest, LanguageIds) {
    struct Case {
        std::uint16_t id, bit;
    };
    // Each known language has a bit of its own, so several fit into one value. An id that is not
    // known gives 0: 0x1900 has bit 2, but 0x0419, with 0x19 in the lower byte, has none.
    constexpr Case kCases[] = {{0x0700, 4},  {0x0900, 1}, {0x0A00, 32}, {0x0C00, 8},
                               {0x1000, 16}, {0x1900, 2}, {0x0419, 0},  {0, 0}};
    for (const Case &c : kCases) {
        EXPECT_EQ(LanguageBitOfId(c.id), c.bit) << c.id;
    }
}

} // namespace
} // namespace vocab32
