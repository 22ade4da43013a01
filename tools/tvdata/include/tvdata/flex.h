// Inflection tables ("FLEX."): the readable source, the writer and the dump.
#pragma once

#include "formats/flex_table.h"
#include "tvdata/damage.h"
#include "tvdata/source_text.h"
#include "tvdata/status.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tvdata {

inline constexpr int kFlexBases = tvformats::kFlexBounds;
using tvformats::kFlexGenderCodes;
using tvformats::kFlexTableSize;
inline constexpr std::uint16_t kFlexParadigmTag = 801;
// The stamp stands this many bytes before the end of the file.
inline constexpr std::size_t kFlexStampDistance = 516;
// What the reader's lists can number.
inline constexpr std::size_t kMaxFlexEndings = 16379;
inline constexpr int kFlexListSlots = 16384;

struct FlexParadigmSource {
    bool missing = false;                     // stored with a tag other than 801
    std::vector<std::uint16_t> endingNumbers; // per form, 0 for a form without an ending
};

struct FlexSource {
    Encoding encoding = Encoding::Bytes;
    std::array<std::int16_t, kFlexBases> bases{};
    std::array<std::uint8_t, 2 * kFlexGenderCodes> gender{};
    std::array<std::uint8_t, kFlexTableSize> table{};
    std::uint32_t stamp = 0;
    std::vector<std::string> endings; // ending n at index n - 1
    std::optional<std::int16_t> listCapacity;
    std::int16_t listGrowth = 10;
    std::vector<FlexParadigmSource> paradigms; // paradigm n at index n - 1
};

Status ParseFlexSource(std::string_view text, FlexSource &source);
Status EncodeFlex(const FlexSource &source, std::vector<std::uint8_t> &bytes);
Status DecodeFlex(std::span<const std::uint8_t> bytes, FlexSource &source);
std::string FormatFlexSource(const FlexSource &source);

Status BuildFlexFromText(std::string_view source, const std::filesystem::path &out,
                         const BuildOptions &options = {});
// The source of a table file; refused, naming the record, when the source
// would not build the same bytes again.
Status DumpFlexBytes(std::span<const std::uint8_t> bytes, Encoding encoding, std::string &text);
Status DumpFlex(const std::filesystem::path &in, Encoding encoding, std::string &text);

} // namespace tvdata
