// The device link against real device roots: connection, facts, folders, files written into
// place, shortcuts and the registry of the root.
#include "platform/rapi.h"

#include "platform/device_files.h"
#include "platform/last_error.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace platform;
using namespace platform::rapi;

namespace {

// Gives each test a fresh device root under a temporary folder. The link's state lives as long as
// the process, so whatever a test changes in it has to be reset around the test.
class RapiTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tvrapi-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        base_ = pattern;
        // The device folder is only named, not made, because connecting has to create it.
        root_ = base_ / "device";
        ::setenv("TRALVEX_DEVICE_ROOT", root_.c_str(), 1);
        SetConnectAttemptForTesting(nullptr);
        SetDeviceFacts(DeviceFacts{});
    }
    void TearDown() override {
        // Disconnecting comes first, so the link has closed its registry keys before the folder
        // below them is deleted.
        CeRapiUninit();
        SetConnectAttemptForTesting(nullptr);
        SetDeviceFacts(DeviceFacts{});
        std::error_code error;
        // Gives the owner full rights to the base folder again, so that its contents can be
        // removed. Errors go into a variable because a failed clean-up should not fail the test.
        fs::permissions(base_, fs::perms::owner_all, fs::perm_options::add, error);
        fs::remove_all(base_, error);
    }
    // Connects and waits for the answer at most the given time; the result, or E_ABORT on
    // time-out.
    static HRESULT Connect(std::chrono::milliseconds wait = std::chrono::seconds(5)) {
        RAPIINIT init;
        if (CeRapiInitEx(&init) != S_OK) {
            return E_FAIL;
        }
        if (!init.heRapiInit.Wait(wait)) {
            // The attempt holds a pointer to the local init. CeRapiUninit abandons it under the
            // state's lock, so the thread cannot write to init after this function has returned.
            CeRapiUninit();
            return E_ABORT;
        }
        return init.hrRapiInit;
    }
    // Reads the host's file directly, past the link, so the tests see what really lies on disk. A
    // missing file gives an empty string.
    static std::string Read(const fs::path &path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static bool WriteDeviceFile(const char16_t *path, const std::string &bytes) {
        HANDLE file = CeCreateFile(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            return false;
        }
        DWORD written = 0;
        const BOOL ok =
            CeWriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        // Closing stands first in the expression, so the handle is released even when the write
        // failed.
        return CeCloseHandle(file) && ok && written == bytes.size();
    }

    fs::path base_;
    fs::path root_;
};

TEST_F(RapiTest, ConnectingMakesTheRootAndTheDevicesStandardFolders) {
    ASSERT_EQ(Connect(), S_OK);
    EXPECT_TRUE(CeRapiConnected());
    for (const char *folder : {"Windows/StartUp", "Windows/Desktop", "Windows/Programs",
                               "Windows/Start Menu/Programs", "Program Files"}) {
        EXPECT_TRUE(fs::is_directory(root_ / folder)) << folder;
    }
}

TEST_F(RapiTest, ARootThatCannotBeAFolderFailsTheConnection) {
    // A plain file takes the root's name, so no folder can be made there and the attempt ends with
    // E_FAIL, which is negative.
    std::ofstream(base_ / "device") << "a file where the device should be";
    EXPECT_LT(Connect(), 0);
    EXPECT_FALSE(CeRapiConnected());
    // With the link down, the call fails before it looks at the path.
    EXPECT_EQ(CeCreateDirectory(u"\\Program Files\\X", nullptr), FALSE);
}

TEST_F(RapiTest, AFailingAttemptReportsItsResult) {
    // Replaces the whole attempt, so no root folder is touched and the result must arrive in
    // hrRapiInit unchanged.
    SetConnectAttemptForTesting([] { return E_FAIL; });
    EXPECT_EQ(Connect(), E_FAIL);
    EXPECT_FALSE(CeRapiConnected());
}

TEST_F(RapiTest, AnAttemptThatNeverAnswersLeavesTheLinkDownAfterTheCallersTimeOut) {
    // Shared ownership, because the attempt's detached thread may still read the flag after this
    // test has returned.
    auto release = std::make_shared<std::atomic<bool>>(false);
    SetConnectAttemptForTesting([release] {
        while (!release->load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return S_OK;
    });
    // The attempt is still polling when the 100 ms are over, so Connect gives up and abandons it.
    EXPECT_EQ(Connect(std::chrono::milliseconds(100)), E_ABORT);
    release->store(true);
    // The thread looks at the flag about every 5 ms, so 50 ms normally let it finish and find
    // itself abandoned.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The late answer belongs to an abandoned attempt and connects nothing.
    EXPECT_FALSE(CeRapiConnected());
}

TEST_F(RapiTest, DeviceFactsAreThoseOfAPortraitArmHandheldUnlessATestSetsOthers) {
    ASSERT_EQ(Connect(), S_OK);
    CEOSVERSIONINFO version;
    ASSERT_TRUE(CeGetVersionEx(&version));
    SYSTEM_INFO system;
    CeGetSystemInfo(&system);
    // Version 3.00 gives 3 * 100 + 0 * 10 = 300.
    EXPECT_EQ(version.dwMajorVersion * 100 + version.dwMinorVersion * 10, 300u);
    EXPECT_EQ(system.dwProcessorType, PROCESSOR_STRONGARM);
    EXPECT_LT(CeGetSystemMetrics(SM_CXSCREEN), CeGetSystemMetrics(SM_CYSCREEN));

    // The facts are read anew at each call, so they change without connecting again. This device
    // is wider than high, unlike the default one.
    SetDeviceFacts(DeviceFacts{2, 11, PROCESSOR_HITACHI_SH3, 640, 240});
    ASSERT_TRUE(CeGetVersionEx(&version));
    CeGetSystemInfo(&system);
    EXPECT_EQ(version.dwMinorVersion, 11u);
    EXPECT_EQ(system.dwProcessorType, PROCESSOR_HITACHI_SH3);
    EXPECT_EQ(CeGetSystemMetrics(SM_CXSCREEN), 640);

    STORE_INFORMATION store;
    ASSERT_TRUE(CeGetStoreInformation(&store));
    EXPECT_GT(store.dwFreeSize, 0u);
}

TEST_F(RapiTest, CreatingAFolderMakesOneLevelOnly) {
    ASSERT_EQ(Connect(), S_OK);
    // TRALVEX does not exist yet, so making ER below it would take two levels; the link answers
    // with error 3.
    EXPECT_FALSE(CeCreateDirectory(u"\\Program Files\\TRALVEX\\ER", nullptr));
    EXPECT_EQ(CeGetLastError(), 3u);
    EXPECT_TRUE(CeCreateDirectory(u"\\Program Files\\TRALVEX", nullptr));
    // Spelled in lower case, the path must still find the existing folders; the next check sees ER
    // below the original spelling.
    EXPECT_TRUE(CeCreateDirectory(u"\\program files\\tralvex\\ER", nullptr));
    EXPECT_TRUE(fs::is_directory(root_ / "Program Files/TRALVEX/ER"));
    // A path that climbs out of the root must be refused, and nothing may appear beside the device
    // folder.
    EXPECT_FALSE(CeCreateDirectory(u"\\..\\outside", nullptr));
    EXPECT_FALSE(fs::exists(base_ / "outside"));
}

TEST_F(RapiTest, AWrittenFileAppearsOnlyWhenClosedAndAReaderKeepsTheOldOne) {
    ASSERT_EQ(Connect(), S_OK);
    ASSERT_TRUE(WriteDeviceFile(u"\\Program Files\\lib.so", "old contents"));
    // Stands for a program that has the old library open while a new one is installed. It is
    // opened on the host, not through the link.
    const int reader = ::open((root_ / "Program Files/lib.so").c_str(), O_RDONLY);
    ASSERT_GE(reader, 0);

    HANDLE file = CeCreateFile(u"\\Program Files\\lib.so", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    ASSERT_TRUE(CeWriteFile(file, "new", 3, &written, nullptr));
    // The new bytes are still in the temporary file, so the target's name leads to the old
    // contents until the handle closes.
    EXPECT_EQ(Read(root_ / "Program Files/lib.so"), "old contents");
    ASSERT_TRUE(CeCloseHandle(file));
    EXPECT_EQ(Read(root_ / "Program Files/lib.so"), "new");

    char buffer[32] = {};
    // The descriptor stays with the old file after the rename: all 12 bytes of "old contents" are
    // there, not the 3 of "new".
    EXPECT_EQ(::pread(reader, buffer, sizeof buffer, 0), 12);
    EXPECT_EQ(std::string(buffer), "old contents");
    ::close(reader);

    // The folder was empty after connecting, so lib.so must be its only entry; a forgotten
    // temporary file would make it two.
    std::size_t entries = 0;
    for (const auto &entry : fs::directory_iterator(root_ / "Program Files")) {
        (void)entry;
        ++entries;
    }
    EXPECT_EQ(entries, 1u) << "no temporary file is left behind";
}

TEST_F(RapiTest, AnExecutableImageStaysRunnable) {
    ASSERT_EQ(Connect(), S_OK);
    // The literal is split after \x7f because E is a hexadecimal digit and would otherwise be
    // taken into the escape.
    ASSERT_TRUE(WriteDeviceFile(u"\\Program Files\\prog", std::string("\x7f"
                                                                      "ELF rest",
                                                                      8)));
    ASSERT_TRUE(WriteDeviceFile(u"\\Program Files\\data", "plain"));
    EXPECT_EQ(::access((root_ / "Program Files/prog").c_str(), X_OK), 0);
    // A file without the image's first four bytes gets no execute permission from the link,
    // whatever the umask.
    EXPECT_NE(fs::status(root_ / "Program Files/data").permissions() & fs::perms::owner_exec,
              fs::perms::owner_exec);
}

TEST_F(RapiTest, AFileInAMissingFolderCannotBeCreated) {
    ASSERT_EQ(Connect(), S_OK);
    // The temporary file would lie in the missing folder, so the failure shows at opening and not
    // first at closing.
    EXPECT_EQ(CeCreateFile(u"\\Nowhere\\x", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(CeGetLastError(), 3u);
}

TEST_F(RapiTest, ShortcutsHoldTheirTargetAndReadBack) {
    ASSERT_EQ(Connect(), S_OK);
    const std::u16string target = u"\"\\Program Files\\TRALVEX\\ptralvex.exe\"";
    ASSERT_TRUE(CeSHCreateShortcut(u"\\Windows\\Desktop\\Vidizi TRALVEX.lnk", target.c_str()));
    // The target has 37 characters with its two quotes. All are ASCII, so here the length equals
    // the number of bytes after the #.
    EXPECT_EQ(Read(root_ / "Windows/Desktop/Vidizi TRALVEX.lnk"),
              "37#\"\\Program Files\\TRALVEX\\ptralvex.exe\"");
    std::u16string read;
    ASSERT_TRUE(ReadShortcutTarget(u"\\Windows\\Desktop\\Vidizi TRALVEX.lnk", read));
    EXPECT_EQ(read, target);
    // Without a # the text is not a shortcut, so reading it must fail although the file exists.
    std::ofstream(root_ / "Windows/Desktop/bad.lnk") << "no length here";
    EXPECT_FALSE(ReadShortcutTarget(u"\\Windows\\Desktop\\bad.lnk", read));
}

TEST_F(RapiTest, TheRegistryIsTheRootsOwnStore) {
    ASSERT_EQ(Connect(), S_OK);
    HKEY key = nullptr;
    ASSERT_EQ(CeRegCreateKeyEx(HKEY_CURRENT_USER, u"Software\\Kestrune", 0, nullptr, 0,
                               platform::KEY_ALL_ACCESS, nullptr, &key, nullptr),
              platform::ERROR_SUCCESS);
    // Quotes, brackets, an equals sign and a backslash must come back unchanged from a store that
    // is kept as text.
    const char16_t text[] = u"a \"quoted\" [x]=\\y";
    // The size is in bytes and, through sizeof, includes the closing zero.
    ASSERT_EQ(CeRegSetValueEx(key, u"Path", 0, platform::REG_SZ,
                              reinterpret_cast<const BYTE *>(text), sizeof text),
              platform::ERROR_SUCCESS);
    CeRegCloseKey(key);
    // Looks into the store's file below the root, which shows that the key went to the device and
    // not to the desktop's own registry.
    EXPECT_NE(Read(root_ / "registry.txt").find("Kestrune"), std::string::npos);

    ASSERT_EQ(CeRegOpenKeyEx(HKEY_CURRENT_USER, u"Software\\Kestrune", 0, platform::KEY_READ, &key),
              platform::ERROR_SUCCESS);
    char16_t back[64] = {};
    DWORD size = sizeof back;
    DWORD type = 0;
    ASSERT_EQ(
        CeRegQueryValueEx(key, u"Path", nullptr, &type, reinterpret_cast<BYTE *>(back), &size),
        platform::ERROR_SUCCESS);
    EXPECT_EQ(std::u16string(back), text);
    CeRegCloseKey(key);

    // Without a connection HKEY_CURRENT_USER stands for no key, so opening must fail although the
    // store still lies on disk.
    CeRapiUninit();
    EXPECT_NE(CeRegOpenKeyEx(HKEY_CURRENT_USER, u"Software", 0, platform::KEY_READ, &key),
              platform::ERROR_SUCCESS);
}

} // namespace
