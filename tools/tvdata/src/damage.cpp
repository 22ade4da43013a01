/*
 * Alters a built file image in memory with byte patches and an optional cut, and moves whole files
 * between disk and byte vectors, reporting failures as a Status.
 */
#include "tvdata/damage.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace tvdata {

Status ApplyDamage(std::vector<std::uint8_t> &bytes, const DamageOptions &damage) {
    // Offsets are checked against the uncut size: with 10 bytes and a cut at 4, a patch at 9
    // passes and is then cut off, while 10 is refused. Patches before a refused one stay applied.
    for (const BytePatch &patch : damage.patches) {
        if (patch.offset >= bytes.size()) {
            return Status::Error("patch offset " + std::to_string(patch.offset) +
                                 " lies past the end of the file (" + std::to_string(bytes.size()) +
                                 " bytes)");
        }
        bytes[patch.offset] = patch.value;
    }
    // Only shortens; a cut at or beyond the size changes nothing.
    if (damage.truncateAt && *damage.truncateAt < bytes.size()) {
        bytes.resize(*damage.truncateAt);
    }
    return Status::Ok();
}

Status WriteFileBytes(const std::filesystem::path &out, const std::vector<std::uint8_t> &bytes) {
    std::filesystem::path temporary = out;
    temporary += ".tmp";
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        if (!stream) {
            return Status::Error("cannot write " + temporary.string());
        }
        stream.write(reinterpret_cast<const char *>(bytes.data()),
                     static_cast<std::streamsize>(bytes.size()));
        // Buffered bytes may fail only here, before the old file is replaced.
        if (!stream.flush()) {
            return Status::Error("cannot write " + temporary.string());
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, out, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return Status::Error("cannot replace " + out.string());
    }
    return Status::Ok();
}

Status ReadFileBytes(const std::filesystem::path &in, std::vector<std::uint8_t> &bytes) {
    std::ifstream stream(in, std::ios::binary);
    if (!stream) {
        return Status::Error("cannot open " + in.string());
    }
    bytes.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    return Status::Ok();
}

} // namespace tvdata
