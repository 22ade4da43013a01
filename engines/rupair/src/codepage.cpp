/*
 * Converts between single-byte text with Cyrillic letters from 0xC0 up and UTF-16 by one fixed
 * offset, without a table. Widening depends on the system's major version, which is queried on
 * demand and kept in an atomic shared by the callers; narrowing does not use it. The counted
 * functions convert n units and add no terminator, while the path and string functions stop at the
 * terminator and report a destination that is too small.
 */
#include "rupair/codepage.h"

#include "platform/system_version.h"

#include <atomic>
#include <cstddef>

namespace rupair {

namespace {

constexpr unsigned char kFirstCyrillicByte = 0xC0;
constexpr char16_t kFirstCyrillicUnit = 0x0410;
constexpr char16_t kLastCyrillicUnit = 0x044F;
constexpr char16_t kCp1251Offset = 0x350;
// On a system of this major version file names are not widened.
constexpr int kNoWideningMajorVersion = 1;

// 0 until the version was obtained.
std::atomic<int> storedMajorVersion{0};

} // namespace

// Asks the system at each call. A failed query returns 0 and leaves the stored version as it was.
int GetOsMajorVersion() {
    int major = 0;
    int minor = 0;
    if (!platform::QuerySystemVersion(major, minor)) {
        return 0;
    }
    storedMajorVersion.store(major, std::memory_order_relaxed);
    return major;
}

namespace detail {

char16_t WidenCp1251CharFor(char b, int majorVersion) {
    // Where char is signed, the letters would be negative and fall below 0xC0 without this cast.
    // 0xC0 becomes 0x0410 and 0xFF becomes 0x044F; lower bytes keep their value.
    const auto u = static_cast<unsigned char>(b);
    if (majorVersion == kNoWideningMajorVersion || u < kFirstCyrillicByte) {
        return static_cast<char16_t>(u);
    }
    return static_cast<char16_t>(u + kCp1251Offset);
}

} // namespace detail

char16_t WidenCp1251Char(char b) {
    int major = storedMajorVersion.load(std::memory_order_relaxed);
    // After a failed query the version stays 0, so the next character asks again; 0 still widens.
    if (major == 0) {
        major = GetOsMajorVersion();
    }
    return detail::WidenCp1251CharFor(b, major);
}

char NarrowToCp1251Char(char16_t u) {
    if (u >= kFirstCyrillicUnit && u <= kLastCyrillicUnit) {
        return static_cast<char>(u - kCp1251Offset);
    }
    return static_cast<char>(u & 0xFF);
}

void WidenCp1251(const char *src, char16_t *dst, std::int16_t n) {
    for (int i = 0; i < n; ++i) {
        dst[i] = WidenCp1251Char(src[i]);
    }
}

void NarrowToCp1251(const char16_t *src, char *dst, std::int16_t n) {
    for (int i = 0; i < n; ++i) {
        dst[i] = NarrowToCp1251Char(src[i]);
    }
}

bool WidenCp1251Path(const char *src, std::span<char16_t> dst) {
    if (dst.empty()) {
        return false;
    }
    std::size_t i = 0;
    for (; src[i] != '\0'; ++i) {
        // The test runs only when another character is waiting, so a text of dst.size() - 1
        // characters fits. A longer one is cut, terminated and answered with false.
        if (i + 1 == dst.size()) {
            dst[i] = u'\0';
            return false;
        }
        dst[i] = WidenCp1251Char(src[i]);
    }
    dst[i] = u'\0';
    return true;
}

bool NarrowWideString(const char16_t *src, std::span<char> dst) {
    if (dst.empty()) {
        return false;
    }
    std::size_t i = 0;
    for (; src[i] != u'\0'; ++i) {
        if (i + 1 == dst.size()) {
            dst[i] = '\0';
            return false;
        }
        dst[i] = NarrowToCp1251Char(src[i]);
    }
    dst[i] = '\0';
    return true;
}

} // namespace rupair
