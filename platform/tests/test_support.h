// A fresh device root per test: a temporary folder that TRALVEX_DEVICE_ROOT points to.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::testing {

class TempDeviceRoot {
public:
    TempDeviceRoot();
    TempDeviceRoot(const TempDeviceRoot &) = delete;
    TempDeviceRoot &operator=(const TempDeviceRoot &) = delete;
    ~TempDeviceRoot();

    const std::filesystem::path &Path() const noexcept { return path_; }
    // Writes a file (creating its folders) below the root.
    void WriteFile(const std::filesystem::path &relative, std::string_view bytes) const;
    std::string ReadFile(const std::filesystem::path &relative) const;

private:
    std::filesystem::path path_;
    std::string previous_;
    bool hadPrevious_ = false;
};

} // namespace platform::testing
