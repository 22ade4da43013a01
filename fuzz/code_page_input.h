// A fuzz input read as a text in one of the device's code pages: its first byte picks the
// code page, the bytes after it are the text.
#pragma once

#include "platform/win_types.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

struct CodePageInput {
    platform::UINT codePage;
    std::string_view bytes;
};

// Nothing for an empty input.
inline std::optional<CodePageInput> ReadCodePageInput(const std::uint8_t *data, std::size_t size,
                                                      std::span<const platform::UINT> pages) {
    if (size == 0 || pages.empty())
        return std::nullopt;
    return CodePageInput{pages[data[0] % pages.size()],
                         std::string_view(reinterpret_cast<const char *>(data + 1), size - 1)};
}
