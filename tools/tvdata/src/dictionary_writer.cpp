// Writing a dictionary file from its source, and reading one back for the dump.
#include "tvdata/dictionary.h"

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string_view>

namespace tvdata {

namespace {

// Gives the record size for a known magic when the source names none; RecordSizeOf does the
// lookup.
struct MagicRow {
    std::string_view magic;
    std::uint16_t recordSize;
};

constexpr MagicRow kMagics[] = {{"KFGD", 19}, {"KFSD", 72}, {"KFTD", 708}};

// These limits follow from the width of the stored counters: articles and block length take 16
// bits, entries, groups and translations 8. Raising one without widening its field would let the
// casts below cut the count. kMaxArticles includes the entry's own article, so 65534 phrases fit.
constexpr std::size_t kMaxArticles = 0xFFFF;
constexpr std::size_t kMaxEntriesPerBlock = 0xFF;
constexpr std::size_t kMaxBlockLength = 0xFFFF;
constexpr std::size_t kMaxGroups = 0xFF;
constexpr std::size_t kMaxTranslations = 0xFF;
constexpr std::size_t kVersionMax = 12;

// Each character of an information text is split between two copies by one of
// these mask pairs; the OR of a pair is 0xFF.
constexpr std::uint8_t kMaskPairs[3][2] = {{0xF0, 0x0F}, {0xCC, 0x33}, {0xAA, 0x55}};

// The offset counts from the start of the information block and size is the length of one copy.
// The second copy follows directly, at offset + size, so a field takes twice its size.
struct InfoField {
    std::size_t offset;
    std::size_t size;
    std::string DictInfoSource::*text;
    std::string_view name;
};

// The fields lie end to end: 6 + 2 * 16 = 38, 38 + 2 * 64 = 166, 166 + 2 * 128 = 422, and the last
// ends at 440. Bytes 0 to 5 hold the value and the four info bytes. PutInfoBlock and
// DecodeDictionary both walk this table, so a change here alters writing and reading together.
constexpr InfoField kInfoFields[] = {
    {6, 16, &DictInfoSource::name, "name"},
    {38, 64, &DictInfoSource::second, "text2"},
    {166, 128, &DictInfoSource::third, "text3"},
    {422, 9, &DictInfoSource::fourth, "text4"},
};

// The 15 most frequent characters, more frequent first, lower bytes first on
// a tie; unused places hold 0.
Table FrequencyTable(const std::array<std::size_t, 256> &counts) {
    std::vector<int> order(256);
    for (int c = 0; c < 256; ++c) {
        order[c] = c;
    }
    // The order starts out as 0 to 255, and a stable sort keeps that order among equal counts,
    // which gives the tie rule. With 'a' and 'b' counted 5 times and 'c' 9 times, the table begins
    // c, a, b.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return counts[a] > counts[b]; });
    Table table{};
    for (int k = 0; k < kTableSize; ++k) {
        table[k] = counts[order[k]] > 0 ? static_cast<std::uint8_t>(order[k]) : 0;
    }
    return table;
}

// Trailing blanks are not stored. ChooseTables and PutArticle both go through here, so the
// characters counted are the ones packed.
std::string TrimmedCode(const std::string &code) {
    const std::size_t last = code.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : code.substr(0, last + 1);
}

template <class F> void ForEachArticle(const DictionarySource &source, F f) {
    for (const DictEntrySource &entry : source.entries) {
        f(entry.own);
        for (const DictArticleSource &phrase : entry.phrases) {
            f(phrase);
        }
    }
}

// Table 0 serves headwords and phrase texts, table 1 CodeStrings and table 2 translations;
// PutArticle and ReadArticle rely on the same numbering. A table given in the source wins over the
// counted one, which is how a decoded file is written again with its own tables.
std::array<Table, 3> ChooseTables(const DictionarySource &source) {
    std::array<std::array<std::size_t, 256>, 3> counts{};
    auto count = [&](int t, std::string_view text) {
        for (const char c : text) {
            // char may be signed, and a byte such as 0xE9 would then give a negative index without
            // the cast.
            ++counts[t][static_cast<unsigned char>(c)];
        }
    };
    ForEachArticle(source, [&](const DictArticleSource &article) {
        count(0, article.text);
        count(1, TrimmedCode(article.code));
        for (const auto &group : article.groups) {
            for (const DictTranslationSource &t : group) {
                count(2, t.text);
            }
        }
    });
    std::array<Table, 3> tables{};
    for (int t = 0; t < 3; ++t) {
        tables[t] = source.codeTables[t] ? *source.codeTables[t] : FrequencyTable(counts[t]);
    }
    return tables;
}

// Writes one length byte and then the packed bytes, as Reader::Text expects. The limit applies to
// the packed size, not to the number of characters in text.
Status PutPacked(std::vector<std::uint8_t> &out, const Table &table, std::string_view text,
                 std::string_view what) {
    const std::vector<std::uint8_t> packed = Pack(table, text);
    if (packed.size() > kMaxPackedText) {
        return Status::Error(std::string(what) + " \"" + std::string(text) +
                             "\" packs to more than 255 bytes");
    }
    PutU8(out, static_cast<std::uint8_t>(packed.size()));
    out.insert(out.end(), packed.begin(), packed.end());
    return Status::Ok();
}

// Writes groups, text, code and value in the order in which ReadArticle takes them, so the two
// must change together. A failure can leave part of the article in out; EncodeDictionary gives up
// on the whole file then.
Status PutArticle(std::vector<std::uint8_t> &out, const std::array<Table, 3> &tables,
                  const DictArticleSource &article) {
    if (article.groups.size() > kMaxGroups) {
        return Status::Error("\"" + article.text + "\" has more than 255 translation groups");
    }
    PutU8(out, static_cast<std::uint8_t>(article.groups.size()));
    for (const auto &group : article.groups) {
        if (group.size() > kMaxTranslations) {
            return Status::Error("a group of \"" + article.text +
                                 "\" has more than 255 translations");
        }
        PutU8(out, static_cast<std::uint8_t>(group.size()));
        for (const DictTranslationSource &t : group) {
            PutU16(out, t.paradigm);
            PutU16(out, t.form);
            if (Status s = PutPacked(out, tables[2], t.text, "translation"); !s) {
                return s;
            }
        }
    }
    // Measured before trimming, so trailing blanks count towards the 30 characters as well.
    if (article.code.size() > kMaxCodeString) {
        return Status::Error("the CodeString of \"" + article.text + "\" is longer than 30");
    }
    if (Status s = PutPacked(out, tables[0], article.text, "headword"); !s) {
        return s;
    }
    if (Status s = PutPacked(out, tables[1], TrimmedCode(article.code), "CodeString"); !s) {
        return s;
    }
    PutU16(out, article.value);
    return Status::Ok();
}

Status PutEntry(std::vector<std::uint8_t> &out, const std::array<Table, 3> &tables,
                const DictEntrySource &entry) {
    // The stored count includes the entry's own article: an entry with two phrases writes 3, and
    // DecodeDictionary takes the first article as the entry itself.
    const std::size_t articles = 1 + entry.phrases.size();
    if (articles > kMaxArticles) {
        return Status::Error("\"" + entry.own.text + "\" has too many phrases");
    }
    PutU16(out, static_cast<std::uint16_t>(articles));
    PutU8(out, entry.wordFlag);
    if (Status s = PutArticle(out, tables, entry.own); !s) {
        return s;
    }
    for (const DictArticleSource &phrase : entry.phrases) {
        if (Status s = PutArticle(out, tables, phrase); !s) {
            return s;
        }
    }
    return Status::Ok();
}

// Splits each information text over two masked copies and fills the rest with noise from the seed.
// The block is built apart and appended at the end, so an error leaves out as it was.
Status PutInfoBlock(std::vector<std::uint8_t> &out, const DictInfoSource &info,
                    std::uint32_t seed) {
    // The C++ standard fixes the output sequence of mt19937, so a seed gives the same block on
    // every platform. Adding, dropping or reordering a call to random() changes the bytes written
    // for existing seeds.
    std::mt19937 random(seed);
    std::vector<std::uint8_t> block(kDictInfoSize, 0);
    block[0] = static_cast<std::uint8_t>(info.value & 0xFF);
    block[1] = static_cast<std::uint8_t>(info.value >> 8);
    std::copy(info.bytes.begin(), info.bytes.end(), block.begin() + 2);
    // One pair is drawn for the whole block. It is not stored, since the reader only needs the OR
    // of both copies.
    const auto &masks = kMaskPairs[random() % 3];
    for (const InfoField &field : kInfoFields) {
        const std::string &text = info.*field.text;
        if (text.size() > field.size) {
            return Status::Error(std::string(field.name) + " is longer than " +
                                 std::to_string(field.size) + " characters");
        }
        // DecodeDictionary ends a text at the first zero byte, so one inside it would cut off the
        // rest.
        if (text.find('\0') != std::string::npos) {
            return Status::Error(std::string(field.name) + " holds a zero byte");
        }
        for (std::size_t i = 0; i < field.size; ++i) {
            std::uint8_t a = 0;
            std::uint8_t b = 0;
            if (i < text.size()) {
                const auto c = static_cast<std::uint8_t>(text[i]);
                // With the first pair, 0x41 is stored as 0x40 and 0x01, and 0x40 | 0x01 gives 0x41
                // again.
                a = c & masks[0];
                b = c & masks[1];
            } else if (i > text.size()) {
                // The position right after the text is skipped by both branches and stays 0 in
                // both copies, which marks the end. Noise starts one place later. A text that
                // fills its field has no end mark, and the reader stops at the field size.
                a = static_cast<std::uint8_t>(random());
                b = static_cast<std::uint8_t>(random());
            }
            block[field.offset + i] = a;
            block[field.offset + field.size + i] = b;
        }
    }
    out.insert(out.end(), block.begin(), block.end());
    return Status::Ok();
}

// A size stated in the source wins, even over a known magic. An unknown magic without a stated
// size gives 0.
std::uint16_t RecordSizeOf(const DictionarySource &source) {
    if (source.recordSize) {
        return *source.recordSize;
    }
    for (const MagicRow &row : kMagics) {
        if (row.magic == source.magic) {
            return row.recordSize;
        }
    }
    return 0;
}

} // namespace

// Returns null when no headword fell into the bucket. A block found this way shows only that the
// bucket is in use, not that this headword is in it. The pointer refers into blocks and ends with
// it.
const DictionaryLayout::Block *DictionaryLayout::BlockOf(std::string_view headword) const {
    const std::uint16_t bucket = BucketOf(headword);
    for (const Block &block : blocks) {
        if (block.bucket == bucket) {
            return &block;
        }
    }
    return nullptr;
}

// Builds the image front to back: header, one offset per bucket, the blocks, the information
// block, then the three code tables. Offsets are filled in once their targets have a position, and
// the header last. On failure bytes may hold a partial image, while layout is written only on
// success and may be null.
Status EncodeDictionary(const DictionarySource &written, std::vector<std::uint8_t> &bytes,
                        DictionaryLayout *layout) {
    // The articles as they are stored (long English-French entries packed).
    DictionarySource source = written;
    // Works on the copy in source and leaves written alone. The conversion must come before
    // ChooseTables, so that the tables are counted from the text that is really packed.
    const auto store = [&](DictArticleSource &article) {
        DictArticleSource stored;
        Status status = StoredArticle(article, written.packedEntries, stored);
        article = std::move(stored);
        return status;
    };
    for (DictEntrySource &entry : source.entries) {
        if (Status s = store(entry.own); !s) {
            return s;
        }
        for (DictArticleSource &phrase : entry.phrases) {
            if (Status s = store(phrase); !s) {
                return s;
            }
        }
    }
    // The parser checks this too, but a DictionarySource can also be filled in by other code, and
    // the copy into the header relies on exactly four bytes.
    if (source.magic.size() != 4) {
        return Status::Error("a magic has four characters");
    }
    if (source.version.size() > kVersionMax) {
        return Status::Error("the version text has at most 12 characters");
    }
    const std::array<Table, 3> tables = ChooseTables(source);
    // The map yields buckets in ascending order, so the same entries give the same block order.
    // The pointers here and the views in headwords refer into source.entries, which must not
    // change from this point on.
    std::map<std::uint16_t, std::vector<const DictEntrySource *>> buckets;
    // A lookup finds the first entry of a headword, so a second one would never be read.
    std::set<std::string_view> headwords;
    for (const DictEntrySource &entry : source.entries) {
        if (entry.own.text.empty() || entry.own.text.find(' ') != std::string::npos) {
            return Status::Error("a headword is one word without blanks");
        }
        if (!headwords.insert(entry.own.text).second) {
            return Status::Error("the headword \"" + entry.own.text +
                                 "\" has two entries; its readings belong in one");
        }
        buckets[BucketOf(entry.own.text)].push_back(&entry);
    }

    bytes.assign(kDictHeaderSize, 0);
    std::copy(source.magic.begin(), source.magic.end(), bytes.begin());
    // Offsets start at 0, and a bucket without headwords keeps it; DecodeDictionary skips such a
    // bucket.
    bytes.resize(kDictHeaderSize + 4 * kBuckets, 0);
    DictionaryLayout result;
    result.codeTables = tables;
    for (const auto &[bucket, entries] : buckets) {
        if (entries.size() > kMaxEntriesPerBlock) {
            return Status::Error("more than 255 headwords share the bucket of \"" +
                                 entries.front()->own.text + "\"");
        }
        std::vector<std::uint8_t> block;
        PutU8(block, static_cast<std::uint8_t>(entries.size()));
        for (const DictEntrySource *entry : entries) {
            if (Status s = PutEntry(block, tables, *entry); !s) {
                return s;
            }
        }
        if (block.size() > kMaxBlockLength) {
            return Status::Error("the block of \"" + entries.front()->own.text +
                                 "\" is longer than 65535 bytes");
        }
        // The offset points at the 16-bit length in front of the block, not at its first entry.
        // The length does not count its own two bytes.
        const auto offset = static_cast<std::uint32_t>(bytes.size());
        SetU32(bytes, kDictHeaderSize + 4u * bucket, offset);
        PutU16(bytes, static_cast<std::uint16_t>(block.size()));
        bytes.insert(bytes.end(), block.begin(), block.end());
        result.blocks.push_back(
            {bucket, offset, static_cast<std::uint16_t>(block.size()), entries.size()});
    }
    result.infoOffset = static_cast<std::uint32_t>(bytes.size());
    if (Status s = PutInfoBlock(bytes, source.info, source.seed); !s) {
        return s;
    }
    // The tables must be the last thing in the file, because DecodeDictionary finds them by
    // counting back from the end.
    for (const Table &table : tables) {
        bytes.insert(bytes.end(), table.begin(), table.end());
    }

    auto set16 = [&](std::size_t offset, std::uint16_t value) {
        bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
        bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
    };
    // The header could not be completed earlier, because infoOffset is known only after the
    // blocks. These offsets must match the ones DecodeDictionary reads.
    SetU32(bytes, 8, result.infoOffset);
    SetU32(bytes, 12, source.value12);
    SetU32(bytes, 16, source.value16);
    set16(24, source.sourceLanguage);
    set16(26, source.targetLanguage);
    SetU32(bytes, 28, source.value28);
    SetU32(bytes, 32, source.value32);
    set16(36, RecordSizeOf(source));
    bytes[38] = source.byte38;
    // The fields are packed without alignment: stamp at 39 to 42, id at 43 to 46, the version
    // length at 47 and its text from 48, at most up to 59.
    SetU32(bytes, 39, source.stamp);
    SetU32(bytes, 43, source.id);
    bytes[47] = static_cast<std::uint8_t>(source.version.size());
    std::copy(source.version.begin(), source.version.end(), bytes.begin() + 48);
    result.fileSize = bytes.size();
    if (layout != nullptr) {
        *layout = std::move(result);
    }
    return Status::Ok();
}

namespace {

// A bounded reader over the file image for the dump.
struct Reader {
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
    bool ok = true;

    // A failed check sticks: later reads return 0 or an empty text and leave position alone, so
    // callers may test ok once after several reads. position moves only after a successful check
    // and cannot pass the end, which keeps the subtraction from wrapping.
    bool Need(std::size_t n) {
        ok = ok && n <= bytes.size() - position;
        return ok;
    }
    std::uint8_t U8() { return Need(1) ? bytes[position++] : 0; }
    std::uint16_t U16() {
        if (!Need(2)) {
            return 0;
        }
        position += 2;
        return GetU16(bytes, position - 2);
    }
    std::string Text(const Table &table) {
        const std::uint8_t n = U8();
        if (!Need(n)) {
            return {};
        }
        // position moves first, and the packed bytes are then taken from the n positions behind
        // it.
        position += n;
        return Unpack(table, bytes.subspan(position - n, n));
    }
};

// The counterpart of PutArticle. Both loops also test ok, so a block that ends early does not add
// empty groups or translations up to the stated counts.
bool ReadArticle(Reader &r, const std::array<Table, 3> &tables, DictArticleSource &article) {
    const std::uint8_t groups = r.U8();
    for (int g = 0; g < groups && r.ok; ++g) {
        article.groups.emplace_back();
        const std::uint8_t count = r.U8();
        for (int t = 0; t < count && r.ok; ++t) {
            DictTranslationSource translation;
            translation.paradigm = r.U16();
            translation.form = r.U16();
            translation.text = r.Text(tables[2]);
            article.groups.back().push_back(std::move(translation));
        }
    }
    article.text = r.Text(tables[0]);
    article.code = r.Text(tables[1]).substr(0, kMaxCodeString);
    article.value = r.U16();
    return r.ok;
}

} // namespace

// Reads an image back into a source that EncodeDictionary can write again. Entries come out in
// bucket order, not in the order of the text they were built from. On failure source holds
// whatever was read so far.
Status DecodeDictionary(std::span<const std::uint8_t> bytes, DictionarySource &source) {
    source = DictionarySource{};
    // The 45 bytes are the three code tables of 15. After this check the fixed header offsets, the
    // bucket table and the tables at the end can be read without further tests.
    const std::size_t minimum = kDictHeaderSize + 4 * kBuckets + 45;
    if (bytes.size() < minimum) {
        return Status::Error("the file is shorter than a dictionary's fixed parts (" +
                             std::to_string(bytes.size()) + " bytes)");
    }
    source.magic.assign(bytes.begin(), bytes.begin() + 4);
    const std::uint32_t infoOffset = GetU32(bytes, 8);
    source.value12 = GetU32(bytes, 12);
    source.value16 = GetU32(bytes, 16);
    source.sourceLanguage = GetU16(bytes, 24);
    source.targetLanguage = GetU16(bytes, 26);
    source.value28 = GetU32(bytes, 28);
    source.value32 = GetU32(bytes, 32);
    source.recordSize = GetU16(bytes, 36);
    source.byte38 = bytes[38];
    source.stamp = GetU32(bytes, 39);
    source.id = GetU32(bytes, 43);
    // The length byte can state more than the field holds, so it is cut to 12.
    source.version.assign(bytes.begin() + 48,
                          bytes.begin() + 48 + std::min<std::size_t>(bytes[47], kVersionMax));
    std::array<Table, 3> tables{};
    for (int t = 0; t < 3; ++t) {
        // The tables start 45, 30 and 15 bytes before the end. Keeping them in source makes a
        // rebuilt file use them in place of newly counted ones.
        std::copy_n(bytes.end() - 45 + 15 * t, kTableSize, tables[t].begin());
        source.codeTables[t] = tables[t];
    }
    // The first comparison guards the second: with an offset past the end, the unsigned
    // subtraction would wrap to a huge number and pass.
    if (infoOffset > bytes.size() || bytes.size() - infoOffset < kDictInfoSize) {
        return Status::Error("the information block lies outside the file");
    }
    const std::uint8_t *info = bytes.data() + infoOffset;
    source.info.value = static_cast<std::uint16_t>(info[0] | (info[1] << 8));
    std::copy_n(info + 2, 4, source.info.bytes.begin());
    for (const InfoField &field : kInfoFields) {
        std::string &text = source.info.*field.text;
        for (std::size_t i = 0; i < field.size; ++i) {
            // The OR joins the copies whichever mask pair was used: 0x48 from mask 0xCC and 0x12
            // from mask 0x33 give 0x5A. The loop ends at the first zero or at the field size.
            const auto c = static_cast<std::uint8_t>(info[field.offset + i] |
                                                     info[field.offset + field.size + i]);
            if (c == 0) {
                break;
            }
            text += static_cast<char>(c);
        }
    }
    for (int bucket = 0; bucket < kBuckets; ++bucket) {
        // Read as signed, so a value with the top bit set is negative and counts as an empty
        // bucket, just like 0.
        const auto offset = static_cast<std::int32_t>(GetU32(bytes, kDictHeaderSize + 4 * bucket));
        if (offset <= 0) {
            continue;
        }
        const std::string where = "the block of bucket " + std::to_string(bucket);
        // Leaves room for the two length bytes. It also keeps the subtraction in the next check
        // from going below zero.
        if (static_cast<std::size_t>(offset) > bytes.size() - 2) {
            return Status::Error(where + " lies outside the file");
        }
        const std::uint16_t length = GetU16(bytes, static_cast<std::size_t>(offset));
        if (length > bytes.size() - offset - 2) {
            return Status::Error(where + " runs past the end of the file");
        }
        // The reader sees this block only, so a wrong count cannot carry on into the next block.
        Reader r{bytes.subspan(static_cast<std::size_t>(offset) + 2, length)};
        const std::uint8_t entryCount = r.U8();
        for (int e = 0; e < entryCount && r.ok; ++e) {
            DictEntrySource entry;
            const std::uint16_t articles = r.U16();
            entry.wordFlag = r.U8();
            for (std::uint32_t a = 0; a < articles && r.ok; ++a) {
                DictArticleSource article;
                ReadArticle(r, tables, article);
                // packedEntries is one switch for the whole source, so a single article that was
                // stored packed turns it on.
                if (r.ok && UnpackStoredArticle(article)) {
                    source.packedEntries = true;
                }
                if (a == 0) {
                    entry.own = std::move(article);
                } else {
                    entry.phrases.push_back(std::move(article));
                }
            }
            // An entry cut short is dropped, and the check after the loop then reports the block.
            if (r.ok) {
                source.entries.push_back(std::move(entry));
            }
        }
        if (!r.ok) {
            return Status::Error(where + " ends inside an entry");
        }
    }
    return Status::Ok();
}

// Runs parse, encode, damage and write in turn, each only if the steps before it succeeded, so a
// failure in the first three writes no file. The returned status is that of the last step that
// ran.
DictionaryBuildResult BuildDictionaryFromText(std::string_view text,
                                              const std::filesystem::path &out,
                                              const BuildOptions &options) {
    DictionaryBuildResult result;
    DictionarySource source;
    result.status = ParseDictionarySource(text, source);
    std::vector<std::uint8_t> bytes;
    if (result.status) {
        result.status = EncodeDictionary(source, bytes, &result.layout);
    }
    if (result.status) {
        // Applied to the finished image, after result.layout was filled in, so the layout
        // describes the bytes as they were before this step.
        result.status = ApplyDamage(bytes, options.damage);
    }
    if (result.status) {
        result.status = WriteFileBytes(out, bytes);
    }
    return result;
}

namespace {

// The entry of a dump that holds a line: the last "entry" line up to it.
std::string EntryOfLine(std::string_view text, std::size_t position) {
    // rfind accepts a match that starts at or before position, so a difference inside an "entry"
    // line is credited to that entry. From "\nentry abc\nflag 2" the result is "the entry abc".
    const std::size_t entry = text.rfind("\nentry ", position);
    if (entry == std::string_view::npos) {
        return "the header";
    }
    const std::size_t end = text.find('\n', entry + 1);
    return "the " + std::string(text.substr(entry + 1, end - entry - 1));
}

} // namespace

// Decodes the file, formats it, then parses, encodes and decodes that text once more and compares
// the two formatted results. A dump is handed out only if it survives this round trip; otherwise
// text is left unchanged and the error names the first entry that differs.
Status DumpDictionaryBytes(std::span<const std::uint8_t> bytes, Encoding encoding,
                           std::string &text) {
    DictionarySource source;
    if (Status s = DecodeDictionary(bytes, source); !s) {
        return s;
    }
    // Checked up front so that the message names the entry; the parser would refuse the same
    // headword later with only a line number.
    for (const DictEntrySource &entry : source.entries) {
        // The source names an entry by one word, as the lookups find it.
        if (entry.own.text.empty() || entry.own.text.find(' ') != std::string::npos) {
            return Status::Error("the source cannot write the entry \"" + entry.own.text +
                                 "\": a headword is one word without blanks");
        }
    }
    source.encoding = encoding;
    std::string dumped = FormatDictionarySource(source);
    // The masks and fill of a rebuilt file come from its seed, so the read-back
    // is compared as source: the rebuilt file must dump to the same text.
    DictionarySource again;
    std::vector<std::uint8_t> rebuilt;
    Status status = ParseDictionarySource(dumped, again);
    if (status) {
        status = EncodeDictionary(again, rebuilt);
    }
    if (status) {
        // Overwrites again, which until here held the parsed text. DecodeDictionary starts from a
        // fresh source, so the encoding is lost and has to be set once more before formatting.
        status = DecodeDictionary(rebuilt, again);
    }
    if (!status) {
        return Status::Error("the source cannot write the file: " + status.message);
    }
    again.encoding = encoding;
    const std::string redumped = FormatDictionarySource(again);
    if (redumped != dumped) {
        // The form of mismatch with four iterators also stops at the end of the shorter text. If
        // the first text is a prefix of the second, differs is its end, and the last entry is
        // named.
        const auto differs =
            std::mismatch(dumped.begin(), dumped.end(), redumped.begin(), redumped.end()).first;
        return Status::Error(
            "the source cannot write " +
            EntryOfLine(dumped, static_cast<std::size_t>(differs - dumped.begin())) +
            " as it is stored");
    }
    text = std::move(dumped);
    return Status::Ok();
}

// A read error is returned as it is, and text is not touched.
Status DumpDictionary(const std::filesystem::path &in, Encoding encoding, std::string &text) {
    std::vector<std::uint8_t> bytes;
    Status status = ReadFileBytes(in, bytes);
    return status ? DumpDictionaryBytes(bytes, encoding, text) : status;
}

} // namespace tvdata
