/*
 * Exercises the registry calls as a program would use them, then compares what comes back through
 * handles with what lies in registry.txt under the device root. Most tests create keys and values
 * and read them through the same calls, checking order, letter case, sizes and error codes. Others
 * remove, replace or block the file while the program runs, because the file and not memory
 * decides what the registry holds. The fixture's root has to exist before the first call, since
 * the predefined keys lead to the store of the current root.
 */
#include "platform/registry.h"
#include "registry_test_support.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::CreateKey;
using testing::GetNumber;
using testing::GetText;
using testing::KeyCloser;
using testing::OpenKey;
using testing::Query;
using testing::RawValue;
using testing::SetNumber;
using testing::SetText;
using testing::SubkeyNames;
using testing::TempDeviceRoot;
using testing::ValueNames;

// Three levels deep, so creating it also relies on missing parents being made.
constexpr const char16_t *kSuite = u"Software\\Kestrune\\Vidizi TRALVEX";

// The root outlives the handles opened in a test body, because locals of the body are destroyed
// before the fixture's members.
class Registry : public ::testing::Test {
protected:
    TempDeviceRoot root;
};

TEST_F(Registry, StoresEachKindOfValueAndReadsItBack) {
    KeyCloser suite(CreateKey(HKEY_CURRENT_USER, kSuite));
    ASSERT_NE(suite.get(), nullptr);
    ASSERT_EQ(SetText(suite, u"Path", u"\\Program Files\\TRALVEX"), ERROR_SUCCESS);
    ASSERT_EQ(SetNumber(suite, u"DirID", 0x0102), ERROR_SUCCESS);
    const BYTE blob[] = {0, 1, 0xFE, 0xFF};
    ASSERT_EQ(RegSetValueEx(suite, u"Blob", 0, REG_BINARY, blob, sizeof blob), ERROR_SUCCESS);
    ASSERT_EQ(SetText(suite, nullptr, u"unnamed"), ERROR_SUCCESS);
    // The installer's empty string: REG_SZ with no bytes at all.
    ASSERT_EQ(RegSetValueEx(suite, u"Empty", 0, REG_SZ, nullptr, 0), ERROR_SUCCESS);

    EXPECT_EQ(GetText(suite, u"Path"), u"\\Program Files\\TRALVEX");
    EXPECT_EQ(GetNumber(suite, u"DirID"), 0x0102u);
    EXPECT_EQ(Query(suite, u"Blob"), (RawValue{REG_BINARY, {0, 1, 0xFE, 0xFF}}));
    EXPECT_EQ(GetText(suite, u""), u"unnamed"); // "" and null both name the unnamed value
    EXPECT_EQ(GetText(suite, nullptr), u"unnamed");
    // No bytes stays no bytes: the value isn't given a terminator on the way in or out.
    EXPECT_EQ(Query(suite, u"Empty"), (RawValue{REG_SZ, {}}));
    // Values are listed in the order they were first set, and the unnamed one appears there under
    // an empty name.
    EXPECT_EQ(ValueNames(suite),
              (std::vector<std::u16string>{u"Path", u"DirID", u"Blob", u"", u"Empty"}));
    // A missing value comes back as nullopt, and the reason has to be taken from the last error
    // before another call replaces it.
    EXPECT_EQ(Query(suite, u"Absent"), std::nullopt);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

// Callers find out the size by asking with too small a buffer, so a failed call must report the
// size without touching the data.
TEST_F(Registry, QueryReportsTheSizeNeededWhenTheBufferIsSmall) {
    KeyCloser key(CreateKey(HKEY_CURRENT_USER, kSuite));
    ASSERT_EQ(SetText(key, u"Name", u"English-Russian"), ERROR_SUCCESS); // 16 units: 32 bytes
    BYTE buffer[64] = {};
    DWORD type = 0;
    struct Case {
        DWORD size;
        LONG result;
        DWORD sizeAfter;
    };
    // Sizes are in bytes: none, one too few, an exact fit and room to spare. The size afterwards
    // is 32 in each case, whether or not the data was copied.
    const Case cases[] = {{0, ERROR_MORE_DATA, 32},
                          {31, ERROR_MORE_DATA, 32},
                          {32, ERROR_SUCCESS, 32},
                          {64, ERROR_SUCCESS, 32}};
    for (const Case &c : cases) {
        // The filler differs from the first data byte, 'E', so both a forbidden copy and an
        // overrun can be seen.
        std::fill(std::begin(buffer), std::end(buffer), BYTE{0xAA});
        DWORD size = c.size;
        EXPECT_EQ(RegQueryValueEx(key, u"Name", nullptr, &type, buffer, &size), c.result);
        EXPECT_EQ(size, c.sizeAfter);
        // type starts at 0 and the first round fails for lack of room, which shows that the type
        // is given even then.
        EXPECT_EQ(type, REG_SZ);
        if (c.result == ERROR_MORE_DATA) {
            EXPECT_EQ(buffer[0], 0xAA) << "nothing is copied into too small a buffer";
        } else {
            EXPECT_EQ(buffer[0], 'E');
            EXPECT_EQ(buffer[32], 0xAA) << "nothing is written past the value";
        }
    }
    // A four-byte number asked of a longer value fails, as the profile's reader relies on.
    DWORD number = 0;
    DWORD size = sizeof number;
    EXPECT_EQ(
        RegQueryValueEx(key, u"Name", nullptr, nullptr, reinterpret_cast<BYTE *>(&number), &size),
        ERROR_MORE_DATA);
    // Without a size the call couldn't know how much fits into the buffer, so it refuses.
    EXPECT_EQ(RegQueryValueEx(key, u"Name", nullptr, nullptr, buffer, nullptr),
              ERROR_INVALID_PARAMETER);
}

// Lookups fold letter case, while listings show the spelling used at creation.
TEST_F(Registry, NamesIgnoreCaseAndKeepTheCaseTheyWereCreatedWith) {
    KeyCloser key(CreateKey(HKEY_CURRENT_USER, u"Software\\Kestrune\\Vidizi TRALVEX\\Directions"));
    KeyCloser er(CreateKey(key, u"ER"));
    ASSERT_EQ(SetText(er, u"Prefix", u"ER"), ERROR_SUCCESS);
    KeyCloser again(
        OpenKey(HKEY_CURRENT_USER, u"SOFTWARE\\kestrune\\vidizi tralvex\\DIRECTIONS\\er"));
    ASSERT_NE(again.get(), nullptr);
    EXPECT_EQ(GetText(again, u"PREFIX"), u"ER");
    ASSERT_EQ(SetText(again, u"prefix", u"RE"), ERROR_SUCCESS); // the same value
    // Setting "prefix" replaced the text of "Prefix" but not its spelling, and it added no second
    // value.
    EXPECT_EQ(ValueNames(er), std::vector<std::u16string>{u"Prefix"});
    EXPECT_EQ(GetText(er, u"Prefix"), u"RE");
    DWORD disposition = 0;
    HKEY created = nullptr;
    ASSERT_EQ(
        RegCreateKeyEx(key, u"er", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &created, &disposition),
        ERROR_SUCCESS);
    // The disposition is how a caller tells an existing key from a new one, as the call succeeds
    // for both.
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    RegCloseKey(created);
    EXPECT_EQ(SubkeyNames(key), std::vector<std::u16string>{u"ER"});
}

// The names are set in an order that isn't alphabetical, so a sorted listing would fail.
TEST_F(Registry, EnumeratesInCreationOrderAcrossRereads) {
    {
        KeyCloser directions(CreateKey(HKEY_CURRENT_USER, u"Software\\Kestrune\\Directions"));
        for (const char16_t *name : {u"RE", u"ER", u"FE", u"EF", u"AB"}) {
            KeyCloser sub(CreateKey(directions, name));
            ASSERT_NE(sub.get(), nullptr);
        }
        for (const char16_t *name : {u"Zeta", u"Alpha", u"Mid"}) {
            ASSERT_EQ(SetNumber(directions, name, 1), ERROR_SUCCESS);
        }
        // Replacing a value keeps its place; deleting one closes the gap.
        ASSERT_EQ(SetText(directions, u"zeta", u"text now"), ERROR_SUCCESS);
        ASSERT_EQ(RegDeleteValue(directions, u"ALPHA"), ERROR_SUCCESS);
        ASSERT_EQ(RegDeleteKey(directions, u"fe"), ERROR_SUCCESS);
    }
    // Another program's copy of the file, read from scratch, gives the same order.
    const std::string text = root.ReadFile("registry.txt");
    fs::remove(root.Path() / "registry.txt");
    root.WriteFile("registry.txt", text);
    KeyCloser directions(OpenKey(HKEY_CURRENT_USER, u"Software\\Kestrune\\Directions"));
    ASSERT_NE(directions.get(), nullptr);
    // The order has to come from the order of lines in the file, with the deleted "FE" leaving no
    // gap.
    EXPECT_EQ(SubkeyNames(directions), (std::vector<std::u16string>{u"RE", u"ER", u"EF", u"AB"}));
    EXPECT_EQ(ValueNames(directions), (std::vector<std::u16string>{u"Zeta", u"Mid"}));
    EXPECT_EQ(GetText(directions, u"Zeta"), u"text now");
}

// The character count works differently in each direction: going in it is the room including the
// terminator, coming out it is the length without it.
TEST_F(Registry, EnumerationReportsSmallBuffersAndTheEnd) {
    KeyCloser key(CreateKey(HKEY_CURRENT_USER, u"K"));
    KeyCloser sub(CreateKey(key, u"Templates"));
    ASSERT_EQ(SetText(key, u"LongerName", u"0123456789"), ERROR_SUCCESS);
    char16_t name[16];
    DWORD chars = 9; // "Templates" needs 10 with its terminator
    EXPECT_EQ(RegEnumKeyEx(key, 0, name, &chars, nullptr, nullptr, nullptr, nullptr),
              ERROR_MORE_DATA);
    // Exactly enough room: 9 letters and the terminator. The call then sets chars to 9, which is
    // why it is set anew before each later call.
    chars = 10;
    EXPECT_EQ(RegEnumKeyEx(key, 0, name, &chars, nullptr, nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(chars, 9u);
    EXPECT_EQ(std::u16string_view(name), u"Templates");
    chars = 16;
    // There is one subkey, so index 1 is past the end. That is the normal way for a listing loop
    // to stop.
    EXPECT_EQ(RegEnumKeyEx(key, 1, name, &chars, nullptr, nullptr, nullptr, nullptr),
              ERROR_NO_MORE_ITEMS);

    BYTE data[8];
    DWORD size = sizeof data;
    DWORD type = 0;
    chars = 16;
    // The name fits and the data doesn't, so the failure comes from the data buffer alone.
    EXPECT_EQ(RegEnumValue(key, 0, name, &chars, nullptr, &type, data, &size), ERROR_MORE_DATA);
    // Ten digits and a terminator are 11 units of two bytes, which makes 22.
    EXPECT_EQ(size, 22u); // grow the buffer to this and ask again
    BYTE bigger[22];
    size = sizeof bigger;
    chars = 16;
    EXPECT_EQ(RegEnumValue(key, 0, name, &chars, nullptr, &type, bigger, &size), ERROR_SUCCESS);
    EXPECT_EQ(std::u16string_view(name), u"LongerName");
    EXPECT_EQ(chars, 10u);
    EXPECT_EQ(type, REG_SZ);
    chars = 16;
    EXPECT_EQ(RegEnumValue(key, 1, name, &chars, nullptr, nullptr, nullptr, nullptr),
              ERROR_NO_MORE_ITEMS);
    // A key without subkeys enumerates nothing.
    EXPECT_TRUE(SubkeyNames(sub).empty());
}

// Handles stay open on two keys inside the deleted subtree, to show that deletion isn't held up by
// them and that they don't bring the keys back.
TEST_F(Registry, DeletingAKeyDeletesEverythingBelowIt) {
    KeyCloser profile(CreateKey(HKEY_CURRENT_USER, u"Software\\S\\App\\Kernel"));
    ASSERT_EQ(SetNumber(profile, u"Current Direction", 258), ERROR_SUCCESS);
    KeyCloser fonts(CreateKey(HKEY_CURRENT_USER, u"Software\\S\\App\\Fonts"));
    KeyCloser kept(CreateKey(HKEY_CURRENT_USER, u"Software\\S\\Directions"));
    ASSERT_EQ(RegDeleteKey(HKEY_CURRENT_USER, u"software\\s\\APP"), ERROR_SUCCESS);
    EXPECT_EQ(OpenKey(HKEY_CURRENT_USER, u"Software\\S\\App"), nullptr);
    EXPECT_EQ(OpenKey(HKEY_CURRENT_USER, u"Software\\S\\App\\Kernel"), nullptr);
    KeyCloser s(OpenKey(HKEY_CURRENT_USER, u"Software\\S"));
    // The sibling of the deleted key is untouched.
    EXPECT_EQ(SubkeyNames(s), std::vector<std::u16string>{u"Directions"});
    // Handles to what was deleted say so.
    EXPECT_EQ(SetNumber(profile, u"Current Direction", 1), ERROR_KEY_DELETED);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueEx(fonts, u"FontSize", nullptr, nullptr, nullptr, &size),
              ERROR_KEY_DELETED);
    // Deleting again finds nothing, which is a different answer from the one an old handle gives.
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, u"Software\\S\\App"), ERROR_FILE_NOT_FOUND);
    // An empty or null path would name the root itself, and that can't be deleted.
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, u""), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, nullptr), ERROR_INVALID_PARAMETER);
    // This handle is still live, so the error concerns the missing value and not the key.
    EXPECT_EQ(RegDeleteValue(kept, u"none"), ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, BadHandlesAndArgumentsAreRefused) {
    HKEY key = CreateKey(HKEY_CURRENT_USER, u"K");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // A closed handle is recognised as such, so closing it twice or using it later gives an error.
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
    EXPECT_EQ(SetNumber(key, u"x", 1), ERROR_INVALID_HANDLE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(SetNumber(nullptr, u"x", 1), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(nullptr), ERROR_INVALID_HANDLE);
    // Closing a predefined key succeeds and changes nothing: the calls below go on using it.
    EXPECT_EQ(RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS);
    HKEY result = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, u"x", 0, KEY_READ, &result), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, u"x", 0, KEY_READ, nullptr), ERROR_INVALID_PARAMETER);

    const std::u16string longName(kMaxKeyNameChars + 1, u'k');
    const std::u16string longestName(kMaxKeyNameChars, u'k');
    struct Case {
        std::u16string path;
        LONG result;
    };
    // The longest allowed name is tested beside one a character longer, to fix the limit exactly.
    // A newline is refused because the file gives each key heading one line.
    const Case cases[] = {
        {longName, ERROR_INVALID_PARAMETER},
        {longestName, ERROR_SUCCESS},
        {u"bad\nname", ERROR_INVALID_PARAMETER},
        {u"A\\\\B\\", ERROR_SUCCESS}, // empty components are passed over
    };
    for (const Case &c : cases) {
        HKEY made = nullptr;
        EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, c.path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                 nullptr, &made, nullptr),
                  c.result);
        // The result handle must be set on success and stay null on failure, so a caller can test
        // either one.
        EXPECT_EQ(made != nullptr, c.result == ERROR_SUCCESS);
        RegCloseKey(made);
    }
    KeyCloser ab(OpenKey(HKEY_CURRENT_USER, u"A\\B"));
    EXPECT_NE(ab.get(), nullptr);
    std::u16string deep;
    // Builds kMaxKeyDepth + 1 components, one level too many. The trailing backslash adds no
    // level, as empty components are skipped.
    for (std::size_t i = 0; i <= kMaxKeyDepth; ++i) {
        deep += u"d\\";
    }
    EXPECT_EQ(CreateKey(HKEY_CURRENT_USER, deep.c_str()), nullptr);

    KeyCloser k(CreateKey(HKEY_CURRENT_USER, u"K"));
    std::vector<BYTE> huge(kMaxValueBytes + 1);
    EXPECT_EQ(
        RegSetValueEx(k, u"huge", 0, REG_BINARY, huge.data(), static_cast<DWORD>(huge.size())),
        ERROR_INVALID_PARAMETER);
    // Null data is refused here because the size is 4. With size 0 it is a valid empty value.
    EXPECT_EQ(RegSetValueEx(k, u"null", 0, REG_BINARY, nullptr, 4), ERROR_INVALID_PARAMETER);
    // One byte of data is well within the limit, so the long name is the reason for the refusal.
    EXPECT_EQ(RegSetValueEx(k, std::u16string(kMaxValueNameChars + 1, u'v').c_str(), 0, REG_BINARY,
                            huge.data(), 1),
              ERROR_INVALID_PARAMETER);
    // None of the refused calls left a value behind.
    EXPECT_TRUE(ValueNames(k).empty());
}

// Creating a second root moves the predefined keys to its store, and they return to the first
// root's store when the second goes away.
TEST_F(Registry, EachDeviceRootHasItsOwnStore) {
    {
        KeyCloser key(CreateKey(HKEY_CURRENT_USER, u"Only Here"));
        ASSERT_EQ(SetNumber(key, u"n", 1), ERROR_SUCCESS);
    }
    // Taken before the second root exists, since the connection below needs the first root's path.
    const fs::path first = root.Path();
    {
        TempDeviceRoot other;
        EXPECT_EQ(OpenKey(HKEY_CURRENT_USER, u"Only Here"), nullptr);
        // The device link reaches the first root's store by name.
        HKEY remote = nullptr;
        // Gives a handle on the first root's tree while the current root is the other one. It is
        // an opened handle and has to be closed, which remoteRoot does.
        ASSERT_EQ(RegConnectDeviceRoot(first, HKEY_CURRENT_USER, &remote), ERROR_SUCCESS);
        KeyCloser remoteRoot(remote);
        KeyCloser key(OpenKey(remote, u"only here"));
        ASSERT_NE(key.get(), nullptr);
        EXPECT_EQ(GetNumber(key, u"n"), 1u);
        ASSERT_EQ(SetNumber(key, u"m", 2), ERROR_SUCCESS);
        // The write went to the first root, and looking for a missing key didn't create a file in
        // this one.
        EXPECT_FALSE(fs::exists(other.Path() / "registry.txt"));
    }
    KeyCloser key(OpenKey(HKEY_CURRENT_USER, u"Only Here"));
    EXPECT_EQ(GetNumber(key, u"m"), 2u);
    HKEY none = nullptr;
    // HKEY_USERS can't be reached through a connection here, and the output handle stays null on
    // failure.
    EXPECT_EQ(RegConnectDeviceRoot(first, HKEY_USERS, &none), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(none, nullptr);
}

// The same path under the other root key isn't found, although both trees are kept in one file
// under their own headings.
TEST_F(Registry, LocalMachineIsASeparateTree) {
    KeyCloser machine(CreateKey(HKEY_LOCAL_MACHINE, u"Software\\Kestrune"));
    ASSERT_EQ(SetNumber(machine, u"n", 5), ERROR_SUCCESS);
    EXPECT_EQ(OpenKey(HKEY_CURRENT_USER, u"Software\\Kestrune"), nullptr);
    EXPECT_NE(root.ReadFile("registry.txt").find("[HKEY_LOCAL_MACHINE\\Software\\Kestrune]"),
              std::string::npos);
}

TEST_F(Registry, ReadsChangesThatAnotherProgramMade) {
    KeyCloser key(CreateKey(HKEY_CURRENT_USER, kSuite));
    ASSERT_EQ(SetText(key, u"Path", u"\\old"), ERROR_SUCCESS);
    EXPECT_EQ(GetText(key, u"Path"), u"\\old");
    // Another program rewrites the file (same size, so only the file's identity changes).
    std::string text = root.ReadFile("registry.txt");
    // The file doubles backslashes, so the stored text is two backslashes and "old", five
    // characters in all. Putting five others in their place keeps the file size the same.
    const std::size_t at = text.find("\\\\old");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 5, "\\\\new");
    const fs::path temporary = root.Path() / "elsewhere.tmp";
    {
        std::FILE *out = std::fopen(temporary.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    }
    // The rename swaps in a different file in one step while key is still open. The handle must
    // keep working and show the new content.
    fs::rename(temporary, root.Path() / "registry.txt");
    EXPECT_EQ(GetText(key, u"Path"), u"\\new");
    // A change made here now keeps the other program's change.
    ASSERT_EQ(SetNumber(key, u"n", 3), ERROR_SUCCESS);
    // The save has to start from the file as it is now, or the old text would come back with it.
    EXPECT_NE(root.ReadFile("registry.txt").find("\\\\new"), std::string::npos);
}

// Memory and file must not part: when the save fails, the change is undone or never made, and the
// caller hears of it.
TEST_F(Registry, AChangeThatCannotBeSavedIsNotMade) {
    KeyCloser key(CreateKey(HKEY_CURRENT_USER, kSuite));
    ASSERT_EQ(SetText(key, u"Path", u"\\kept"), ERROR_SUCCESS);
    const std::string before = root.ReadFile("registry.txt");
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // Going over the size limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error that the registry can report.
    auto *handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // 16 bytes is less than the store needs. Only the soft limit is lowered, so it can be raised
    // again afterwards.
    small.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &small);
    // The result is kept and checked later, because the limit covers the whole process and has to
    // be lifted before the checks do anything else.
    const LONG result = SetText(key, u"Path", u"\\changed");
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(result, ERROR_CANTWRITE);
    EXPECT_EQ(GetText(key, u"Path"), u"\\kept");
    // The old file is still complete, so the failed save didn't cut it short.
    EXPECT_EQ(root.ReadFile("registry.txt"), before);
}

// Treating an unreadable store as an empty one would replace the user's settings at the next save.
// Creating a key must therefore fail when the file exists but can't be read.
TEST_F(Registry, AFileThatCannotBeReadIsNeverOverwritten) {
    fs::create_directory(root.Path() / "registry.txt"); // in the file's place
    EXPECT_EQ(CreateKey(HKEY_CURRENT_USER, u"K"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANTREAD));
    EXPECT_EQ(OpenKey(HKEY_CURRENT_USER, u"K"), nullptr);
    const auto diagnostics = RegistryDiagnostics();
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics[0].line, 0u);
    EXPECT_TRUE(fs::is_directory(root.Path() / "registry.txt"));
    // Once the file can be read again, so can the registry be changed.
    fs::remove(root.Path() / "registry.txt");
    KeyCloser key(CreateKey(HKEY_CURRENT_USER, u"K"));
    EXPECT_NE(key.get(), nullptr);
    // The diagnostics belong to the latest reading, so the earlier complaint is gone once the
    // cause is.
    EXPECT_TRUE(RegistryDiagnostics().empty());
}

// Flushing reports on the handle as other calls do: a deleted key gives ERROR_KEY_DELETED even
// though its handle was never closed.
TEST_F(Registry, FlushSucceedsOnLiveKeys) {
    KeyCloser key(CreateKey(HKEY_CURRENT_USER, u"K"));
    EXPECT_EQ(RegFlushKey(key), ERROR_SUCCESS);
    EXPECT_EQ(RegFlushKey(HKEY_CURRENT_USER), ERROR_SUCCESS);
    ASSERT_EQ(RegDeleteKey(HKEY_CURRENT_USER, u"K"), ERROR_SUCCESS);
    EXPECT_EQ(RegFlushKey(key), ERROR_KEY_DELETED);
}

} // namespace
} // namespace platform
