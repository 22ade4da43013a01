/*
 * Applies the requested damage to finished bytes before writing them out, and turns one source
 * word into exactly one byte, giving each failure to decode the number of its source line.
 */
#include "table_io.h"

namespace tvdata::table {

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
    // The count is of decoded bytes, so the four characters \xAD pass as one byte, while "ab" is
    // refused.
    if (bytes.size() != 1)
        return LineError(line.number, "\"" + std::string(word) + "\" is not one character");
    value = static_cast<std::uint8_t>(bytes[0]);
    return Status::Ok();
}

} // namespace tvdata::table
