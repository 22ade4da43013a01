// Small helpers for the tests: byte strings written as numbers, and output
// buffers with a guard zone that shows any write past the expected length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace alphakit_test {

inline std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) {
        out.push_back(static_cast<char>(v));
    }
    return out;
}

inline constexpr char kGuard = 0x5A;
inline constexpr std::size_t kGuardSize = 16;

// A buffer of `size` usable bytes, all preset to kGuard, followed by a guard
// zone of kGuardSize bytes.
class GuardedBuffer {
public:
    explicit GuardedBuffer(std::size_t size) : size_(size), bytes_(size + kGuardSize, kGuard) {}

    char *data() { return bytes_.data(); }
    // The first n bytes as a string.
    std::string Prefix(std::size_t n) const { return std::string(bytes_.data(), n); }
    // True when nothing was written at or after byte `from`.
    bool UntouchedFrom(std::size_t from) const {
        for (std::size_t i = from; i < bytes_.size(); ++i) {
            if (bytes_[i] != kGuard) {
                return false;
            }
        }
        return true;
    }
    std::size_t size() const { return size_; }

private:
    std::size_t size_;
    std::vector<char> bytes_;
};

} // namespace alphakit_test
