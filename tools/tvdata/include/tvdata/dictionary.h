// General and user dictionaries ("KFGD", "KFSD", "KFTD"): the readable
// source, the writer and the dump back to the source form.
#pragma once

#include "tvdata/damage.h"
#include "tvdata/layout.h"
#include "tvdata/source_text.h"
#include "tvdata/status.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tvdata {

inline constexpr std::size_t kDictHeaderSize = 128;
inline constexpr std::size_t kDictInfoSize = 448;
inline constexpr std::size_t kMaxCodeString = 30;
inline constexpr std::size_t kMaxLongCodeString = 255;
inline constexpr std::size_t kMaxPackedText = 255;

struct DictTranslationSource {
    std::uint16_t paradigm = 0;
    std::uint16_t form = 0;
    std::string text;
};

struct DictArticleSource {
    std::string text; // the headword, or for a phrase the words after the first
    // The CodeString: at most 30 characters, or up to 255 in a source with packed entries
    // ("code-at" places characters past the 30th).
    std::string code;
    std::uint16_t value = 0;
    std::vector<std::vector<DictTranslationSource>> groups;
};

struct DictEntrySource {
    std::uint8_t wordFlag = 1;
    DictArticleSource own;
    std::vector<DictArticleSource> phrases;
};

struct DictInfoSource {
    std::uint16_t value = 0;
    std::array<std::uint8_t, 4> bytes{};
    std::string name;   // at most 16 characters
    std::string second; // at most 64
    std::string third;  // at most 128
    std::string fourth; // at most 9
};

struct DictionarySource {
    Encoding encoding = Encoding::Bytes;
    std::string magic = "KFGD";
    std::optional<std::uint16_t> recordSize; // by the magic when absent
    std::string version = "VERSION 3.00";
    std::uint16_t sourceLanguage = 0x0900;
    std::uint16_t targetLanguage = 0x1900;
    std::uint32_t stamp = 0;
    std::uint32_t id = 0;
    std::uint32_t value12 = 0;
    std::uint32_t value16 = 0;
    std::uint32_t value28 = 0;
    std::uint32_t value32 = 0;
    std::uint8_t byte38 = 0;
    DictInfoSource info;
    std::array<std::optional<Table>, 3> codeTables; // by character frequency when absent
    std::uint32_t seed = 1; // for the masks and the fill of the information block
    // "packed-entries on": an article with more than ten translations or a CodeString past
    // its 30th character is written packed, as the English-French engine unpacks it.
    bool packedEntries = false;
    std::vector<DictEntrySource> entries;
};

struct DictionaryLayout {
    struct Block {
        std::uint16_t bucket = 0;
        std::uint32_t offset = 0; // of the 16-bit block length
        std::uint16_t length = 0; // the bytes after it
        std::size_t entryCount = 0;
    };
    std::size_t fileSize = 0;
    std::uint32_t infoOffset = 0;
    std::array<Table, 3> codeTables{};
    std::vector<Block> blocks; // in ascending bucket order
    // The block that holds a headword, null when it has none.
    const Block *BlockOf(std::string_view headword) const;
};

// The article as it is stored: packed when the source asks for packed entries and the
// article needs it, else unchanged.
Status StoredArticle(const DictArticleSource &article, bool packedEntries,
                     DictArticleSource &stored);
// The article of a file back as written in the source: unpacked when it is stored packed and
// packs again to the same article; false (nothing changed) otherwise.
bool UnpackStoredArticle(DictArticleSource &article);

Status ParseDictionarySource(std::string_view text, DictionarySource &source);
Status EncodeDictionary(const DictionarySource &source, std::vector<std::uint8_t> &bytes,
                        DictionaryLayout *layout = nullptr);
// Reads a dictionary file back; entries come in bucket order.
Status DecodeDictionary(std::span<const std::uint8_t> bytes, DictionarySource &source);
std::string FormatDictionarySource(const DictionarySource &source);

struct DictionaryBuildResult {
    Status status;
    DictionaryLayout layout;
};

DictionaryBuildResult BuildDictionaryFromText(std::string_view source,
                                              const std::filesystem::path &out,
                                              const BuildOptions &options = {});
// The source text of a dictionary file, its values written in the encoding.
// The dump is refused, naming the entry, when its source would not build a
// file that reads as the same dictionary.
Status DumpDictionaryBytes(std::span<const std::uint8_t> bytes, Encoding encoding,
                           std::string &text);
Status DumpDictionary(const std::filesystem::path &in, Encoding encoding, std::string &text);

} // namespace tvdata
