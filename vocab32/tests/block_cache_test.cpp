#include "vocab32/block_cache.h"
#include "vocab32/dictionary_file.h"
#include "vocab32/entry_block.h"

#include "fixtures.h"

#include "tvdata/damage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vocab32 {
namespace {

using testing::BuildDictionary;
using testing::BuildFlex;
using testing::kSmallFlex;
using testing::TempDir;

// Enough headwords that their blocks overflow the smallest cache.
std::string ManyWords(const std::string &translationStem, int count) {
    std::string text = "stamp 0x0BADF00D\n";
    for (int i = 0; i < count; ++i) {
        text += "entry w" + std::to_string(i) + "\ncode N\ngroup\n  tr 1 1 " + translationStem +
                std::to_string(i) + "\n";
    }
    return text;
}

using Blocks = std::map<std::uint16_t, std::vector<std::uint8_t>>;

// Every non-empty bucket's block, read straight from the file.
Blocks ReadAllBlocks(DictionaryFile &file) {
    Blocks blocks;
    EntryBlockBuffer buffer{};
    for (int b = 0; b < kBucketCount; ++b) {
        const auto bytes = file.ReadEntryBlock(static_cast<std::uint16_t>(b), buffer);
        if (!bytes.empty()) {
            blocks[static_cast<std::uint16_t>(b)].assign(bytes.begin(), bytes.end());
        }
    }
    return blocks;
}

std::vector<std::uint8_t> Bytes(std::span<const std::uint8_t> s) {
    return {s.begin(), s.end()};
}

TEST(BlockCacheTest, ASmallCacheKeepsGivingEachBucketItsOwnBlock) {
    TempDir dir;
    const std::string general = dir.File("GENDICT.ER");
    BuildDictionary(general, ManyWords("t", 6000));
    BuildFlex(dir.File("FLEX.ER"), kSmallFlex);
    DictionarySetState set;
    set.blockCache = BlockCache(BlockCache::kMinimumArenaBytes);
    auto file = OpenDictionaryFile(general, true, &set);
    ASSERT_NE(file, nullptr);
    const Blocks expected = ReadAllBlocks(*file);
    std::size_t total = 0;
    for (const auto &[bucket, bytes] : expected) {
        total += bytes.size();
    }
    ASSERT_GT(total, set.blockCache.ArenaBytes()); // the cache must start afresh at least once
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto &[bucket, bytes] : expected) {
            ASSERT_EQ(Bytes(file->EntryBlock(bucket)), bytes) << "bucket " << bucket;
        }
    }
    EXPECT_LE(set.blockCache.MemoryBytes(),
              BlockCache::kMinimumArenaBytes + (std::size_t{1} << 20));
}

TEST(BlockCacheTest, FilesOfOneSetNeverSeeEachOthersBlocks) {
    TempDir dir;
    BuildDictionary(dir.File("GENDICT.ER"), ManyWords("g", 50));
    BuildFlex(dir.File("FLEX.ER"), kSmallFlex);
    BuildDictionary(dir.File("user.dic"), "magic KFSD\n" + ManyWords("user", 50));
    DictionarySetState set;
    auto general = OpenDictionaryFile(dir.File("GENDICT.ER"), true, &set);
    auto user = OpenDictionaryFile(dir.File("user.dic"), false, &set);
    ASSERT_NE(general, nullptr);
    ASSERT_NE(user, nullptr);
    const std::uint16_t bucket = WordBucket("w7");
    const auto fromGeneral = Bytes(general->EntryBlock(bucket));
    const auto fromUser = Bytes(user->EntryBlock(bucket));
    ASSERT_FALSE(fromGeneral.empty());
    EXPECT_NE(fromGeneral, fromUser);
    EXPECT_EQ(Bytes(general->EntryBlock(bucket)), fromGeneral);
    EXPECT_EQ(Bytes(user->EntryBlock(bucket)), fromUser);
    // A file opened after another was closed starts with nothing cached.
    user.reset();
    auto again = OpenDictionaryFile(dir.File("user.dic"), false, &set);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Bytes(again->EntryBlock(bucket)), fromUser);
}

// A bucket whose offset cannot be read is not taken for an empty one: once
// the file can be read again, the bucket gives its block.
TEST(BlockCacheTest, ABucketThatCannotBeReadIsNotKeptAsEmpty) {
    TempDir dir;
    const std::string general = dir.File("GENDICT.ER");
    BuildDictionary(general, ManyWords("t", 3000));
    BuildFlex(dir.File("FLEX.ER"), kSmallFlex);
    std::vector<std::uint8_t> whole;
    ASSERT_TRUE(tvdata::ReadFileBytes(general, whole).ok);
    DictionarySetState set;
    auto file = OpenDictionaryFile(general, true, &set);
    ASSERT_NE(file, nullptr);
    const Blocks blocks = ReadAllBlocks(*file);
    // A bucket far into the table whose offset-cache slot went to a later
    // bucket while all blocks were read.
    const auto it = blocks.lower_bound(1000);
    ASSERT_NE(it, blocks.end());
    ASSERT_LT(it->first, kBucketCount - kBucketCacheSlots);
    std::filesystem::resize_file(general, kBucketTableOffset + 4 * 100);
    EXPECT_TRUE(file->EntryBlock(it->first).empty());
    {
        std::FILE *out = std::fopen(general.c_str(), "r+b");
        ASSERT_NE(out, nullptr);
        std::fwrite(whole.data(), 1, whole.size(), out);
        std::fclose(out);
    }
    EXPECT_EQ(Bytes(file->EntryBlock(it->first)), it->second);
}

// A file cut or rewritten while it is open: whatever the cache still holds or
// reads anew, a bucket's block is that bucket's block of the old file or of
// the new one, or nothing.
TEST(BlockCacheTest, AFileChangedWhileOpenNeverGivesABlockOfAnotherBucket) {
    struct Case {
        const char *name;
        std::function<std::vector<std::uint8_t>(const std::vector<std::uint8_t> &old,
                                                const std::vector<std::uint8_t> &other)>
            content;
    };
    const Case kCases[] = {
        {"cut inside the blocks",
         [](const auto &old, const auto &) {
             return std::vector<std::uint8_t>(old.begin(), old.begin() + old.size() / 2);
         }},
        {"cut inside the bucket table",
         [](const auto &old, const auto &) {
             return std::vector<std::uint8_t>(old.begin(), old.begin() + 128 + 4 * 4000);
         }},
        {"cut to nothing", [](const auto &, const auto &) { return std::vector<std::uint8_t>{}; }},
        {"another dictionary", [](const auto &, const auto &other) { return other; }},
        {"noise",
         [](const auto &old, const auto &) {
             std::vector<std::uint8_t> noise(old.size());
             std::uint32_t x = 12345;
             for (auto &b : noise) {
                 x = x * 1103515245u + 12345u;
                 b = static_cast<std::uint8_t>(x >> 16);
             }
             return noise;
         }},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string general = dir.File("GENDICT.ER");
        BuildDictionary(general, ManyWords("t", 6000));
        BuildFlex(dir.File("FLEX.ER"), kSmallFlex);
        // The same headwords, other translations and more of them, so that
        // blocks stand at other offsets.
        std::filesystem::create_directories(dir.Path() / "other");
        const std::string otherPath = dir.File("other/GENDICT.ER");
        BuildDictionary(otherPath, ManyWords("another", 7000));
        BuildFlex(dir.File("other/FLEX.ER"), kSmallFlex);
        std::vector<std::uint8_t> old, other;
        ASSERT_TRUE(tvdata::ReadFileBytes(general, old).ok);
        ASSERT_TRUE(tvdata::ReadFileBytes(otherPath, other).ok);

        DictionarySetState set;
        set.blockCache = BlockCache(BlockCache::kMinimumArenaBytes);
        auto file = OpenDictionaryFile(general, true, &set);
        ASSERT_NE(file, nullptr);
        const Blocks before = ReadAllBlocks(*file);
        // Half of the buckets go through the cache before the change, so that
        // some blocks and many bucket offsets are held from the old file.
        int n = 0;
        for (const auto &[bucket, bytes] : before) {
            if (n++ % 2 == 0) {
                ASSERT_EQ(Bytes(file->EntryBlock(bucket)), bytes);
            }
        }
        // The other half leave only their offsets in the bucket cache: their
        // blocks are read after the change, at the old offsets.
        n = 0;
        for (const auto &[bucket, bytes] : before) {
            if (n++ % 2 == 1) {
                ASSERT_GT(file->ReadBucketOffset(bucket), 0);
            }
        }

        const std::vector<std::uint8_t> now = c.content(old, other);
        {
            std::FILE *out = std::fopen(general.c_str(), "r+b");
            ASSERT_NE(out, nullptr);
            if (!now.empty()) {
                std::fwrite(now.data(), 1, now.size(), out);
            }
            std::fclose(out);
            std::filesystem::resize_file(general, now.size());
        }
        DictionarySetState otherSet;
        auto fresh = OpenDictionaryFile(otherPath, true, &otherSet);
        ASSERT_NE(fresh, nullptr);
        const Blocks after = ReadAllBlocks(*fresh);

        for (int b = 0; b < kBucketCount; ++b) {
            const auto bucket = static_cast<std::uint16_t>(b);
            const auto got = Bytes(file->EntryBlock(bucket));
            if (got.empty()) {
                continue;
            }
            const auto oldIt = before.find(bucket);
            const bool isOld = oldIt != before.end() && oldIt->second == got;
            const auto newIt = after.find(bucket);
            const bool isNew =
                c.content(old, other) == other && newIt != after.end() && newIt->second == got;
            EXPECT_TRUE(isOld || isNew) << "bucket " << b;
        }
    }
}

// Whether a cached block holds phrases is its bucket's own answer, as the
// dictionary's source gives it: for every bucket, while a small cache starts
// afresh again and again, and for a file rewritten on disk with the phrases
// under other words and opened again.
TEST(BlockCacheTest, ABlockSaysWhetherSomeEntryOfItHasPhrases) {
    // Words w0 to w5999; a word whose number leaves `from` when divided by
    // `every` has a phrase.
    const auto source = [](int every, int from) {
        std::string text = "stamp 0x0BADF00D\n";
        for (int i = 0; i < 6000; ++i) {
            text += "entry w" + std::to_string(i) + "\ncode N\ngroup\n  tr 1 1 t\n";
            if (i % every == from) {
                text += "phrase in\ngroup\n  tr 3 4 v\n";
            }
        }
        return text;
    };
    const auto expected = [](int every, int from) {
        std::map<std::uint16_t, bool> phrases;
        for (int i = 0; i < 6000; ++i) {
            bool &holds = phrases[WordBucket(("w" + std::to_string(i)).c_str())];
            holds = holds || i % every == from;
        }
        return phrases;
    };
    TempDir dir;
    const std::string general = dir.File("GENDICT.ER");
    BuildFlex(dir.File("FLEX.ER"), kSmallFlex);
    DictionarySetState set;
    set.blockCache = BlockCache(BlockCache::kMinimumArenaBytes);
    struct Case {
        int every, from;
    };
    for (const Case c : {Case{40, 0}, Case{40, 7}, Case{3, 1}, Case{1, 1}}) {
        SCOPED_TRACE("every " + std::to_string(c.every) + " from " + std::to_string(c.from));
        BuildDictionary(general, source(c.every, c.from));
        auto file = OpenDictionaryFile(general, true, &set);
        ASSERT_NE(file, nullptr);
        const Blocks blocks = ReadAllBlocks(*file);
        const std::map<std::uint16_t, bool> want = expected(c.every, c.from);
        ASSERT_EQ(blocks.size(), want.size());
        std::size_t total = 0;
        int holding = 0;
        for (const auto &[bucket, holds] : want) {
            ASSERT_TRUE(blocks.contains(bucket));
            total += blocks.at(bucket).size();
            holding += holds ? 1 : 0;
        }
        ASSERT_GT(total, set.blockCache.ArenaBytes());
        // Some blocks hold phrases, not all; none where no word has one (every 1 from 1).
        EXPECT_EQ(holding == 0, c.every == 1);
        EXPECT_LT(holding, static_cast<int>(want.size()));
        for (int pass = 0; pass < 2; ++pass) {
            for (const auto &[bucket, holds] : want) {
                const CachedBlock cached = file->CachedEntryBlock(bucket);
                ASSERT_EQ(Bytes(cached.bytes), blocks.at(bucket)) << "bucket " << bucket;
                ASSERT_EQ(cached.holdsPhrases, holds) << "bucket " << bucket;
            }
        }
        // A bucket without words is no block with phrases.
        for (int b = 0; b < kBucketCount; ++b) {
            if (!want.contains(static_cast<std::uint16_t>(b))) {
                EXPECT_FALSE(file->CachedEntryBlock(static_cast<std::uint16_t>(b)).holdsPhrases);
                break;
            }
        }
    }
}

// Three-letter words that hash to one bucket, so that their entries share a
// block.
std::vector<std::string> WordsOfOneBucket(std::size_t count) {
    std::map<std::uint16_t, std::vector<std::string>> byBucket;
    for (char a = 'a'; a <= 'z'; ++a) {
        for (char b = 'a'; b <= 'z'; ++b) {
            for (char c = 'a'; c <= 'z'; ++c) {
                const std::string w{a, b, c};
                std::vector<std::string> &words = byBucket[WordBucket(w.c_str())];
                words.push_back(w);
                if (words.size() == count) {
                    return words;
                }
            }
        }
    }
    return {};
}

// Each entry of a cached block gets a key that leads to it and to its
// headword; a block whose counts or lengths run past its end, or that its
// entries do not fill, gets none and is not cached. The blocks are given in
// buffers of their exact size, so that a read past the end is caught by the
// address sanitizer.
TEST(BlockCacheTest, EachEntryHasAKeyAndADamagedBlockIsRefused) {
    const std::vector<std::string> words = WordsOfOneBucket(4);
    ASSERT_EQ(words.size(), 4u);
    std::string source = "stamp 0x0BADF00D\n";
    for (const std::string &w : words) {
        source += "entry " + w + "\ncode Nabc\ngroup\n  tr 1 2 kot\nphrase in\ngroup\n  tr 3 4 v\n";
    }
    TempDir dir;
    const std::string general = dir.File("GENDICT.ER");
    const auto layout = BuildDictionary(general, source);
    BuildFlex(dir.File("FLEX.ER"), kSmallFlex);
    const auto *block = layout.BlockOf(words[0]);
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->entryCount, words.size());
    const std::uint16_t bucket = WordBucket(words[0].c_str());

    {
        DictionarySetState set;
        auto file = OpenDictionaryFile(general, true, &set);
        ASSERT_NE(file, nullptr);
        const CachedBlock cached = file->CachedEntryBlock(bucket);
        ASSERT_EQ(cached.bytes.size(), block->length);
        ASSERT_EQ(cached.keys.size(), words.size());
        BlockCursor cursor(cached.bytes);
        std::uint8_t entries = 0;
        ASSERT_TRUE(ReadBlockEntryCount(cursor, entries));
        for (std::size_t e = 0; e < words.size(); ++e) {
            SCOPED_TRACE(words[e]);
            const EntryKey &key = cached.keys[e];
            EXPECT_EQ(key.entryOffset, cursor.Position());
            std::uint16_t articles = 0;
            std::uint8_t flag = 0;
            ASSERT_TRUE(ReadEntryStart(cursor, articles, flag));
            ArticleData article;
            ASSERT_TRUE(ReadArticleData(cursor, set.codeTables, article));
            ASSERT_TRUE(SkipArticles(cursor, set.codeTables, articles - 1u));
            EXPECT_EQ(article.headword, words[e]);
            EXPECT_EQ(key.headwordLength, words[e].size());
            const auto text =
                std::span(reinterpret_cast<const std::uint8_t *>(words[e].data()), words[e].size());
            EXPECT_EQ(key.check, HeadwordCheck(text));
            // The key's headword is the entry's packed headword.
            const std::size_t size = cached.bytes[key.headwordOffset];
            EXPECT_TRUE(PackedEquals(set.headwordIndex, text,
                                     cached.bytes.subspan(key.headwordOffset + 1u, size)));
        }
    }

    // Block: length(2) E(1), entry 1: N(2) flag(1) G(1) T(1) paradigm(2)
    // form(2) textLen(1) text headLen(1) ...
    const std::size_t body = block->offset + 2;
    std::vector<std::uint8_t> whole;
    ASSERT_TRUE(tvdata::ReadFileBytes(general, whole).ok);
    const std::size_t headLength = body + 11 + whole[body + 10];
    struct Case {
        const char *name;
        std::vector<tvdata::BytePatch> patches;
    };
    const Case kCases[] = {
        {"entry count past the block", {{body, 9}}},
        {"bytes left after the entries", {{body, 3}}},
        {"article count past the block", {{body + 1, 0xFF}, {body + 2, 0xFF}}},
        {"no article", {{body + 1, 0}, {body + 2, 0}}},
        {"group count past the block", {{body + 4, 200}}},
        {"translation count past the block", {{body + 5, 200}}},
        {"text length past the block", {{body + 10, 0xFF}}},
        {"headword length past the block", {{headLength, 0xFF}}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        tvdata::BuildOptions options;
        options.damage.patches = c.patches;
        BuildDictionary(general, source, options);
        DictionarySetState set;
        auto file = OpenDictionaryFile(general, true, &set);
        ASSERT_NE(file, nullptr);
        EntryBlockBuffer buffer{};
        const auto read = file->ReadEntryBlock(bucket, buffer);
        ASSERT_EQ(read.size(), block->length);
        const std::vector<std::uint8_t> exact(read.begin(), read.end());
        std::vector<EntryKey> keys(BlockCache::kMaxKeys);
        EXPECT_EQ(IndexEntryBlock(exact, set.codeTables, set.headwordIndex, bucket, keys.data()),
                  -1);
        const CachedBlock cached = file->CachedEntryBlock(bucket);
        EXPECT_TRUE(cached.bytes.empty());
        EXPECT_TRUE(cached.keys.empty());
    }
}

} // namespace
} // namespace vocab32
