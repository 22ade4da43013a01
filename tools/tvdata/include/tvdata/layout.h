// Little-endian writing and the packing that both dictionary writer and the
// dump's reader share; independent of the library that reads the files.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tvdata {

inline constexpr int kBuckets = 15626;
inline constexpr int kTableSize = 15;
using Table = std::array<std::uint8_t, kTableSize>;

void PutU8(std::vector<std::uint8_t> &out, std::uint8_t value);
void PutU16(std::vector<std::uint8_t> &out, std::uint16_t value);
void PutU32(std::vector<std::uint8_t> &out, std::uint32_t value);
void SetU32(std::vector<std::uint8_t> &out, std::size_t offset, std::uint32_t value);
std::uint16_t GetU16(std::span<const std::uint8_t> bytes, std::size_t offset);
std::uint32_t GetU32(std::span<const std::uint8_t> bytes, std::size_t offset);

// The bucket of a headword: h = (h XOR byte) rotated left by one within 16
// bits, for every byte, then modulo the bucket count.
std::uint16_t BucketOf(std::string_view word);

// Nibbles, low half first; a character outside the table is the escape 15
// followed by its low and high halves; an odd stream ends with a 15.
std::vector<std::uint8_t> Pack(const Table &table, std::string_view text);
std::string Unpack(const Table &table, std::span<const std::uint8_t> packed);

} // namespace tvdata
