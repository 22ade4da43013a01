// Reading the pair's fixed-size data files: a file opened for reading that
// reads exact record sizes, little-endian 16-bit values and length-prefixed
// text fields.
#pragma once

#include "rupair/data_file.h"

#include "tralvex/engine_api.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace rupair {

// A data file opened for reading; closed when it goes out of scope.
class TableFile {
public:
    explicit TableFile(const char *name) { file.OpenExisting(name, kAccessRead); }

    bool IsOpen() const { return file.IsOpen(); }
    // True when exactly size bytes were read.
    bool ReadExact(void *out, std::int32_t size) { return file.Read(out, size) == size; }
    // Reads at most size bytes; the count read.
    std::int32_t ReadSome(void *out, std::int32_t size) { return file.Read(out, size); }

private:
    CDataFile file;
};

// Reads the first size bytes of the file, or as many as it holds, for a decoder that checks
// the sizes: the file shell of the table loaders. False when the file does not open.
inline bool ReadFileStart(const char *name, std::size_t size, std::vector<std::uint8_t> &bytes) {
    TableFile file(name);
    if (!file.IsOpen())
        return false;
    bytes.assign(size, 0);
    const std::int32_t read = file.ReadSome(bytes.data(), static_cast<std::int32_t>(size));
    bytes.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
    return true;
}

// A loader as a thin shell around a decoder: reads the file's fixed part and hands it on.
// The decoder's status, or -21 when the file does not open.
template <typename Tables, typename Decode>
std::int32_t LoadTableFile(Tables &tables, const char *name, std::size_t size, Decode decode) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFileStart(name, size, bytes))
        return kStatusCannotOpen;
    return decode(tables, std::span<const std::uint8_t>(bytes));
}

inline std::int16_t ReadInt16(const unsigned char *p) {
    return static_cast<std::int16_t>(p[0] | (p[1] << 8));
}

// A length byte and its characters become the characters and a NUL, inside a
// field of fieldSize bytes; a length byte beyond the field is cut to it.
inline void FieldToZeroTerminated(char *field, int fieldSize) {
    const int n = std::min<int>(static_cast<unsigned char>(field[0]), fieldSize - 1);
    std::memmove(field, field + 1, n);
    field[n] = 0;
}

} // namespace rupair
