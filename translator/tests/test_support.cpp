/*
 * Gives the tests a throwaway device root and a bound fake dictionary library. A device root is a
 * fresh folder announced through an environment variable, filled with a registry file, engines and
 * data files, and removed at the end. The fixture resets the fakes and installs its message sink
 * before binding the library, and undoes this after each test.
 */
#include "test_support.h"

#include "platform/library.h"
#include "translator/dictionary_api.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace translator::testing {

TempDeviceRoot::TempDeviceRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tvcore-XXXXXX").string();
    // Replaces the X characters in the string's own buffer, so the pattern holds the real folder
    // name afterwards.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary device root");
    path_ = pattern;
    if (const char *previous = std::getenv("TRALVEX_DEVICE_ROOT")) {
        previous_ = previous;
        // Kept apart from the text, so that a variable set to nothing is restored and not unset.
        hadPrevious_ = true;
    }
    setenv("TRALVEX_DEVICE_ROOT", path_.c_str(), 1);
}

TempDeviceRoot::~TempDeviceRoot() {
    if (hadPrevious_)
        setenv("TRALVEX_DEVICE_ROOT", previous_.c_str(), 1);
    else
        unsetenv("TRALVEX_DEVICE_ROOT");
    std::error_code error;
    // The overload with an error code does not throw on a file system error, which matters in a
    // destructor.
    std::filesystem::remove_all(path_, error);
}

void TempDeviceRoot::WriteFile(const std::filesystem::path &relative,
                               std::string_view bytes) const {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void TempDeviceRoot::WriteRegistry(std::string_view text) const {
    WriteFile("registry.txt", text);
}

void TempDeviceRoot::InstallEngine(std::string_view prefix) const {
    const std::string fileName = std::string(prefix) + "XLAT32.so";
    const std::filesystem::path folder = path_ / kInstallFolderRelative;
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(std::filesystem::path(FAKE_LIBRARY_DIR) / fileName,
                               folder / fileName,
                               std::filesystem::copy_options::overwrite_existing);
}

void TranslatorTest::SetUp() {
    fakes::ResetState();
    previousSink_ = platform::SetMessageSink(&sink);
    vocab_ = platform::LoadLibrary(std::string_view(FAKE_VOCAB_PATH));
    ASSERT_NE(vocab_, nullptr) << platform::LastLoadErrorText();
    ASSERT_TRUE(BindDictionaryLibrary(vocab_));
}

void TranslatorTest::TearDown() {
    // The table is emptied before the library is freed, so it does not keep pointers into unloaded
    // code.
    SetDictionaryApi(DictionaryApi{});
    if (vocab_ != nullptr)
        platform::FreeLibrary(vocab_);
    platform::SetMessageSink(previousSink_);
}

std::string DirectionSection(std::string_view keyName, std::string_view valueLines) {
    std::string text = "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi TRALVEX\\Directions\\";
    text += keyName;
    text += "]\n";
    text += valueLines;
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    return text;
}

} // namespace translator::testing
