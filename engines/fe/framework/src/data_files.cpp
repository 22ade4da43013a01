/*
 * Joins directory, stem and prefix in that order, adding no separator, into a zero-terminated
 * name; when the terminator would not fit it returns false and leaves the buffer untouched.
 */
#include "feframework/data_files.h"

namespace feframework {

bool BuildDataFileName(const char *directory, const char *stem, const char *prefix,
                       std::span<char> name) {
    const std::size_t d = std::strlen(directory);
    const std::size_t s = std::strlen(stem);
    const std::size_t p = std::strlen(prefix);
    if (d + s + p + 1 > name.size())
        return false;
    std::memcpy(name.data(), directory, d);
    std::memcpy(name.data() + d, stem, s);
    std::memcpy(name.data() + d + s, prefix, p);
    name[d + s + p] = 0;
    return true;
}

} // namespace feframework
