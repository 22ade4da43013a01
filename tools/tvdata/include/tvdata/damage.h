// Deliberate damage to a built file, for tests of the readers' refusals.
#pragma once

#include "tvdata/status.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace tvdata {

struct BytePatch {
    std::size_t offset = 0;
    std::uint8_t value = 0;
};

struct DamageOptions {
    std::vector<BytePatch> patches;        // applied first
    std::optional<std::size_t> truncateAt; // then the file is cut to this many bytes
};

struct BuildOptions {
    DamageOptions damage;
};

// Applies the patches (each must lie inside the bytes) and the truncation.
Status ApplyDamage(std::vector<std::uint8_t> &bytes, const DamageOptions &damage);

// Writes the bytes to a temporary file beside the target and renames it over
// the target, so that a failed write leaves no half-written file.
Status WriteFileBytes(const std::filesystem::path &out, const std::vector<std::uint8_t> &bytes);

Status ReadFileBytes(const std::filesystem::path &in, std::vector<std::uint8_t> &bytes);

} // namespace tvdata
