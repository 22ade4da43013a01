/*
 * Tests the value texts, the registry functions and the built command against a registry kept in a
 * temporary folder. SetUp makes that folder and points TRALVEX_DEVICE_ROOT at it, and TearDown
 * restores the variable and deletes the folder, so tests neither see each other's values nor
 * change the user's device. Since a child process inherits the environment, commands started
 * through Run work on the same registry as direct calls. Parsed and Get turn values from and to
 * text, which lets the tests compare short strings instead of bytes.
 */
#include "tvreg/registry_value.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

namespace tvreg {
namespace {

namespace fs = std::filesystem;

constexpr char kKey[] = "HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi TRALVEX\\Directions\\"
                        "English-Russian";

// Each test gets a device root of its own.
class RegistryValueTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tvreg-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so pattern holds the real folder name
        // afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        if (const char *old = std::getenv("TRALVEX_DEVICE_ROOT")) {
            // Copied into a string at once, because the setenv below may invalidate the pointer
            // getenv returned.
            savedRoot = old;
        }
        setenv("TRALVEX_DEVICE_ROOT", root.c_str(), 1);
    }
    void TearDown() override {
        // An unset variable differs from an empty one, hence the optional: it is removed again
        // rather than set to "".
        if (savedRoot) {
            setenv("TRALVEX_DEVICE_ROOT", savedRoot->c_str(), 1);
        } else {
            unsetenv("TRALVEX_DEVICE_ROOT");
        }
        fs::remove_all(root);
    }

    static RegistryValue Parsed(const std::string &text) {
        RegistryValue value;
        std::string error;
        // EXPECT rather than ASSERT, since gtest's fatal assertions can't be used in a function
        // that returns a value.
        EXPECT_TRUE(ParseValue(text, value, error)) << text << ": " << error;
        return value;
    }
    std::string Get(const std::string &key, const std::string &name) {
        RegistryValue value;
        const platform::LONG status = GetValue(key, name, value);
        // An error comes back as text such as "error 2", so one string comparison covers both the
        // value and the failure.
        return status == platform::ERROR_SUCCESS ? FormatValue(value)
                                                 : "error " + std::to_string(status);
    }
    std::string RegistryText() const {
        // A file that doesn't exist reads as an empty string.
        std::ifstream in(root / "registry.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Runs the command with the test's device root; its exit status.
    int Run(const std::string &arguments, std::string *output = nullptr) const {
        const fs::path out = root / "command.out";
        const std::string command =
            std::string(TVREG_COMMAND) + " " + arguments + " >'" + out.string() + "' 2>&1";
        // The arguments pass through the shell, so callers must quote keys that hold backslashes
        // or spaces. Both output streams go to one file inside the device root, which TearDown
        // removes with the rest.
        const int status = std::system(command.c_str());
        if (output != nullptr) {
            std::ifstream in(out);
            std::stringstream text;
            text << in.rdbuf();
            *output = text.str();
        }
        // -1 stands for a command that didn't exit normally, such as one ended by a signal, and
        // can't be confused with a real exit status of 0 to 255.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path root;
    std::optional<std::string> savedRoot;
};

// Checks exact bytes, including the terminating zero of texts and the byte order: D0 AF in UTF-8
// is U+042F, stored as 2F 04. The refused dwords cover no digits, nine digits, a stray letter and
// a sign.
TEST_F(RegistryValueTest, ValueTexts) {
    struct Case {
        const char *text;
        bool ok;
        platform::DWORD type;
        std::vector<platform::BYTE> bytes;
    };
    const Case kCases[] = {
        {"sz:ER", true, platform::REG_SZ, {'E', 0, 'R', 0, 0, 0}},
        {"sz:", true, platform::REG_SZ, {0, 0}},
        {"sz:\xD0\xAF", true, platform::REG_SZ, {0x2F, 0x04, 0, 0}},
        {"dword:00020001", true, platform::REG_DWORD, {0x01, 0x00, 0x02, 0x00}},
        {"dword:ffffffff", true, platform::REG_DWORD, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"dword:", false, 0, {}},
        {"dword:123456789", false, 0, {}},
        {"dword:12g4", false, 0, {}},
        {"dword:-1", false, 0, {}},
        {"sz:\xFF", false, 0, {}},
        {"hex:01,02", false, 0, {}},
        {"ER", false, 0, {}},
    };
    for (const Case &c : kCases) {
        RegistryValue value;
        std::string error;
        EXPECT_EQ(ParseValue(c.text, value, error), c.ok) << c.text;
        // Type and bytes are compared only for accepted texts; in refused rows they are fillers.
        if (c.ok) {
            EXPECT_EQ(value.type, c.type) << c.text;
            EXPECT_EQ(value.bytes, c.bytes) << c.text;
        } else {
            EXPECT_FALSE(error.empty()) << c.text;
        }
    }
}

TEST_F(RegistryValueTest, SetsValuesCreatingTheKeys) {
    bool written = false;
    ASSERT_EQ(SetValue(kKey, "Prefix", Parsed("sz:ER"), false, written), platform::ERROR_SUCCESS);
    EXPECT_TRUE(written);
    ASSERT_EQ(SetValue(kKey, "DirID", Parsed("dword:00020001"), false, written),
              platform::ERROR_SUCCESS);
    // Two levels below kKey are missing here, so one call has to create both; "@" sets the unnamed
    // value.
    ASSERT_EQ(SetValue(std::string(kKey) + "\\Templates\\General", "@", Parsed("sz:General"), false,
                       written),
              platform::ERROR_SUCCESS);
    EXPECT_EQ(Get(kKey, "Prefix"), "sz:ER");
    EXPECT_EQ(Get(kKey, "DirID"), "dword:00020001");
    EXPECT_EQ(Get(std::string(kKey) + "\\Templates\\General", "@"), "sz:General");
    EXPECT_NE(RegistryText().find("\"DirID\"=dword:00020001"), std::string::npos);
}

TEST_F(RegistryValueTest, OnlyIfMissingKeepsAValueThatIsThere) {
    bool written = false;
    ASSERT_EQ(SetValue(kKey, "Path", Parsed("sz:\\Mine\\"), false, written),
              platform::ERROR_SUCCESS);
    // Keeping the old value counts as success, so only written and the value read back show that
    // nothing changed.
    ASSERT_EQ(SetValue(kKey, "Path", Parsed("sz:\\Program Files\\TRALVEX\\"), true, written),
              platform::ERROR_SUCCESS);
    EXPECT_FALSE(written);
    EXPECT_EQ(Get(kKey, "Path"), "sz:\\Mine\\");
    // The key exists but this name doesn't, so the same flag now lets the write through.
    ASSERT_EQ(SetValue(kKey, "Name", Parsed("sz:English-Russian"), true, written),
              platform::ERROR_SUCCESS);
    EXPECT_TRUE(written);
    EXPECT_EQ(Get(kKey, "Name"), "sz:English-Russian");
}

TEST_F(RegistryValueTest, KeysOutsideTheTwoRootsAreRefused) {
    // Starts as true so that the first refusal proves SetValue clears it.
    bool written = true;
    for (const char *key : {"HKEY_CLASSES_ROOT\\Software", "Software\\Kestrune",
                            "HKEY_CURRENT_USERS\\Software", ""}) {
        EXPECT_EQ(SetValue(key, "X", Parsed("sz:x"), false, written),
                  platform::ERROR_INVALID_PARAMETER)
            << key;
        EXPECT_FALSE(written);
    }
    // The refusal comes before any key is created, so no registry file may appear.
    EXPECT_FALSE(fs::exists(root / "registry.txt"));
    EXPECT_EQ(Get(kKey, "Prefix"), "error " + std::to_string(platform::ERROR_FILE_NOT_FOUND));
}

TEST_F(RegistryValueTest, TheCommandSetsAndReadsBack) {
    const std::string key = std::string("'") + kKey + "'";
    EXPECT_EQ(Run("set " + key + " DirID dword:00020001"), 0);
    // Exits with 0 although the value is kept; the get below must still print 00020001, not
    // 00000005.
    EXPECT_EQ(Run("set --if-missing " + key + " DirID dword:00000005"), 0);
    std::string output;
    EXPECT_EQ(Run("get " + key + " DirID", &output), 0);
    EXPECT_EQ(output, "dword:00020001\n");
    // Exit status 2 marks a malformed command or value, 1 an error from the registry such as the
    // missing value below.
    EXPECT_EQ(Run("set " + key + " DirID 42", &output), 2);
    EXPECT_NE(output.find("sz:TEXT or dword:XXXXXXXX"), std::string::npos) << output;
    EXPECT_EQ(Run("get " + key + " Missing"), 1);
    EXPECT_EQ(Run("set " + key + " OnlyTwo"), 2);
    EXPECT_EQ(Run("remove " + key + " DirID"), 2);
}

} // namespace
} // namespace tvreg
