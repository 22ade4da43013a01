/*
 * Finds the first byte at which a rebuilt file differs from the stored one and reports the record
 * it falls in.
 */
#include "tvdata/read_back.h"

#include "tvdata/source_text.h"

#include <algorithm>

namespace tvdata {

Status CompareReadBack(std::span<const std::uint8_t> file, std::span<const std::uint8_t> rebuilt,
                       const RecordAt &recordAt) {
    const auto [mine, theirs] =
        std::mismatch(file.begin(), file.end(), rebuilt.begin(), rebuilt.end());
    if (mine == file.end() && theirs == rebuilt.end()) {
        return Status::Ok();
    }
    // If the rebuilt bytes stop early, the offset still lies inside the file: 10 stored and 8
    // equal rebuilt bytes give 8. Only a longer rebuild reaches file.size(), where there is no
    // record to name.
    const auto offset = static_cast<std::size_t>(mine - file.begin());
    if (offset >= file.size()) {
        return Status::Error("the source cannot write the file: it would be longer than its " +
                             std::to_string(file.size()) + " bytes");
    }
    return Status::Error("the source cannot write " + recordAt(offset) + " as it is stored (byte " +
                         Hex(offset, 4) + " would change)");
}

} // namespace tvdata
