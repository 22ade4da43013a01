// Fixtures of the translator's tests: a device root of its own per test, with a registry
// written as text and fake engine libraries installed on the "device".
#pragma once

#include "fake_state.h"
#include "platform/message_sink.h"

#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace translator::testing {

// The device folder the fixtures install engines into, as a device path and below the root.
inline constexpr char16_t kInstallFolder[] = u"\\Program Files\\TRALVEX\\";
inline constexpr char kInstallFolderRelative[] = "Program Files/TRALVEX";

class TempDeviceRoot {
public:
    TempDeviceRoot();
    TempDeviceRoot(const TempDeviceRoot &) = delete;
    TempDeviceRoot &operator=(const TempDeviceRoot &) = delete;
    ~TempDeviceRoot();

    const std::filesystem::path &Path() const noexcept { return path_; }
    void WriteFile(const std::filesystem::path &relative, std::string_view bytes) const;
    // Writes "<root>/registry.txt".
    void WriteRegistry(std::string_view text) const;
    // Copies the fake engine "<prefix>XLAT32.so" into the install folder.
    void InstallEngine(std::string_view prefix) const;

private:
    std::filesystem::path path_;
    std::string previous_;
    bool hadPrevious_ = false;
};

// A fresh device root, fresh fake state, the fake dictionary library bound and message boxes
// recorded.
class TranslatorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    fakes::FakeState &Fake() { return fakes::State(); }

    TempDeviceRoot root;
    platform::RecordingMessageSink sink;

private:
    platform::MessageSink *previousSink_ = nullptr;
    platform::HMODULE vocab_ = nullptr;
};

// A registry section of one direction below "Directions", with the values given as lines.
std::string DirectionSection(std::string_view keyName, std::string_view valueLines);

} // namespace translator::testing
