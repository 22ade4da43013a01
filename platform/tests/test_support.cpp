/*
 * Gives a test its own device root: the constructor makes a unique temporary folder and points the
 * environment variable at it, and the destructor restores the earlier setting and deletes the
 * folder. The variable is process-wide, so nested instances must end in reverse order.
 */
#include "test_support.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace platform::testing {

TempDeviceRoot::TempDeviceRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tvroot.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = pattern;
    // Copied before setenv, which may invalidate the pointer from getenv.
    if (const char *old = std::getenv("TRALVEX_DEVICE_ROOT")) {
        previous_ = old;
        hadPrevious_ = true;
    }
    ::setenv("TRALVEX_DEVICE_ROOT", path_.c_str(), 1);
}

TempDeviceRoot::~TempDeviceRoot() {
    if (hadPrevious_) {
        ::setenv("TRALVEX_DEVICE_ROOT", previous_.c_str(), 1);
    } else {
        ::unsetenv("TRALVEX_DEVICE_ROOT");
    }
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempDeviceRoot::WriteFile(const std::filesystem::path &relative,
                               std::string_view bytes) const {
    const std::filesystem::path full = path_ / relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as an empty string.
std::string TempDeviceRoot::ReadFile(const std::filesystem::path &relative) const {
    std::ifstream in(path_ / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace platform::testing
