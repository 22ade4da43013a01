// The check that a dump reads back: the builder's bytes from the dump's text
// must be the bytes of the file that was dumped.
#pragma once

#include "tvdata/status.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace tvdata {

// Names the record of a file that holds the byte at an offset ("prefix record 3").
using RecordAt = std::function<std::string(std::size_t offset)>;

// Ok when rebuilt equals file; otherwise an error that names the first record
// whose bytes the source cannot give back.
Status CompareReadBack(std::span<const std::uint8_t> file, std::span<const std::uint8_t> rebuilt,
                       const RecordAt &recordAt);

} // namespace tvdata
