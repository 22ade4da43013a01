#include "table_io.h"

#include <algorithm>

namespace tvdata::table {

void PutPrefixed(std::vector<std::uint8_t> &out, const std::string &text, int field) {
    PutU8(out, static_cast<std::uint8_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
    out.insert(out.end(), field - 1 - text.size(), 0);
}

std::string GetPrefixed(std::span<const std::uint8_t> bytes, std::size_t offset, int field) {
    const std::size_t n = std::min<std::size_t>(bytes[offset], field - 1);
    return std::string(reinterpret_cast<const char *>(bytes.data()) + offset + 1, n);
}

Status BuildBytes(std::vector<std::uint8_t> &bytes, const BuildOptions &options,
                  const std::filesystem::path &out) {
    if (Status s = ApplyDamage(bytes, options.damage); !s)
        return s;
    return WriteFileBytes(out, bytes);
}

Status DecodeByte(const SourceLine &line, std::string_view word, Encoding encoding,
                  std::uint8_t &value) {
    std::string bytes;
    if (Status s = DecodeValue(word, encoding, bytes); !s)
        return LineError(line.number, s.message);
    if (bytes.size() != 1)
        return LineError(line.number, "\"" + std::string(word) + "\" is not one character");
    value = static_cast<std::uint8_t>(bytes[0]);
    return Status::Ok();
}

} // namespace tvdata::table
