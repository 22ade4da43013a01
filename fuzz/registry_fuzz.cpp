// The registry store read from fuzzed text: every key and value of both roots
// is enumerated and read, then one value is written and the store, written
// back by the registry itself, must read again with no new damage.
#include "fuzz_support.h"

#include "platform/registry.h"

#include <array>
#include <filesystem>
#include <vector>

namespace {

constexpr int kDepthLimit = 16;

void ReadKey(platform::HKEY key, int depth) {
    std::array<char16_t, 512> name{};
    std::vector<platform::BYTE> data(4096);
    for (platform::DWORD index = 0;; ++index) {
        platform::DWORD nameChars = name.size();
        platform::DWORD type = 0;
        platform::DWORD size = static_cast<platform::DWORD>(data.size());
        const platform::LONG result = platform::RegEnumValue(key, index, name.data(), &nameChars,
                                                             nullptr, &type, data.data(), &size);
        if (result == platform::ERROR_NO_MORE_ITEMS || index > 10000)
            break;
        if (result == platform::ERROR_SUCCESS) {
            size = static_cast<platform::DWORD>(data.size());
            platform::RegQueryValueEx(key, name.data(), nullptr, &type, data.data(), &size);
        }
    }
    if (depth >= kDepthLimit)
        return;
    for (platform::DWORD index = 0;; ++index) {
        platform::DWORD nameChars = name.size();
        const platform::LONG result = platform::RegEnumKeyEx(key, index, name.data(), &nameChars,
                                                             nullptr, nullptr, nullptr, nullptr);
        if (result == platform::ERROR_NO_MORE_ITEMS || index > 10000)
            break;
        platform::HKEY sub = nullptr;
        if (result == platform::ERROR_SUCCESS &&
            platform::RegOpenKeyEx(key, name.data(), 0, platform::KEY_READ, &sub) ==
                platform::ERROR_SUCCESS) {
            ReadKey(sub, depth + 1);
            platform::RegCloseKey(sub);
        }
    }
}

// What the registry wrote it reads back with no more complaints than the file
// it was given had: lines it could not read stay in the file as they were, so
// that a person can repair them, and a rewrite adds no damage of its own. The
// file, copied to a second device root, is read there afresh.
void CheckReadsAsWritten(const std::filesystem::path &root, std::size_t damagedLines) {
    const std::filesystem::path copy = root / "again";
    std::filesystem::create_directories(copy);
    std::filesystem::copy_file(platform::RegistryFilePath(root), platform::RegistryFilePath(copy),
                               std::filesystem::copy_options::overwrite_existing);
    platform::HKEY key = nullptr;
    if (platform::RegConnectDeviceRoot(copy, platform::HKEY_LOCAL_MACHINE, &key) !=
        platform::ERROR_SUCCESS)
        __builtin_trap();
    ReadKey(key, 0);
    platform::RegCloseKey(key);
    if (platform::RegistryDiagnostics(copy).size() > damagedLines)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::filesystem::path &root = fuzzsupport::Folder();
    fuzzsupport::WriteFile(platform::RegistryFilePath(root), {data, size});
    for (platform::HKEY predefined : {platform::HKEY_LOCAL_MACHINE, platform::HKEY_CURRENT_USER}) {
        platform::HKEY key = nullptr;
        if (platform::RegConnectDeviceRoot(root, predefined, &key) != platform::ERROR_SUCCESS)
            continue;
        ReadKey(key, 0);
        const std::size_t damagedLines = platform::RegistryDiagnostics(root).size();
        platform::HKEY written = nullptr;
        if (platform::RegCreateKeyEx(key, u"Software\\Fuzz", 0, nullptr, 0,
                                     platform::KEY_ALL_ACCESS, nullptr, &written,
                                     nullptr) == platform::ERROR_SUCCESS) {
            const platform::BYTE value[] = {'o', 0, 'k', 0, 0, 0};
            const bool saved =
                platform::RegSetValueEx(written, u"Checked", 0, platform::REG_SZ, value,
                                        sizeof value) == platform::ERROR_SUCCESS;
            platform::RegCloseKey(written);
            if (saved)
                CheckReadsAsWritten(root, damagedLines);
        }
        platform::RegCloseKey(key);
    }
    return 0;
}
