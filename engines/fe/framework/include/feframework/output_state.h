// The working fields of output assembly: the growing output buffer's size, the length
// assembled so far, the capitalise-next flag and the word being capitalised.
#pragma once

#include <array>
#include <cstdint>

namespace feframework {

inline constexpr std::int32_t kOutputBlock = 1024;

struct OutputState {
    // The buffer has outputBlocks x 1024 bytes; 32 bits, since a chunk with many trailing
    // blanks passes the 16-bit length.
    std::int32_t outputBlocks = 0;
    std::int32_t outputCapacity = 0;
    std::int32_t assemblyLength = 0;
    std::int16_t capitalizeNext = 0;
    // The rendering CapitalizeFirstWord works on, and where it goes on from.
    std::array<char, 256> currentWord{};
    std::int16_t wordPosition = 0;
};

} // namespace feframework
