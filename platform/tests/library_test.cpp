/*
 * Loads small probe libraries and calls their entries by name and by ordinal; the number an entry
 * returns tells which library answered. The path tests copy a probe into a temporary device root
 * under a chosen host name, load it by a device name and compare the file that was found. Loads
 * are counted, so successful ones are paired with FreeLibrary, and failures are read from the last
 * error.
 */
#include "platform/last_error.h"
#include "platform/library.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::TempDeviceRoot;
using EntryFn = int (*)();

// Gives -1 for an entry that is not found. The probes answer with positive numbers, so the two
// cannot be confused.
int Call(HMODULE module, const char *name) {
    auto fn = ProcAs<EntryFn>(GetProcAddress(module, name));
    return fn != nullptr ? fn() : -1;
}

int CallOrdinal(HMODULE module, unsigned ordinal) {
    auto fn = ProcAs<EntryFn>(GetProcAddress(module, ordinal));
    return fn != nullptr ? fn() : -1;
}

// Copies a probe library into the device root under the given relative name.
fs::path Install(const TempDeviceRoot &root, const char *source, const fs::path &relative) {
    const fs::path target = root.Path() / relative;
    fs::create_directories(target.parent_path());
    fs::copy_file(source, target, fs::copy_options::overwrite_existing);
    return target;
}

TEST(Library, TwoLibrariesWithTheSameEntryNamesKeepTheirOwn) {
    HMODULE one = LoadLibrary(std::string_view(PROBE_ONE_PATH));
    HMODULE two = LoadLibrary(std::string_view(PROBE_TWO_PATH));
    ASSERT_NE(one, nullptr) << LastLoadErrorText();
    ASSERT_NE(two, nullptr) << LastLoadErrorText();
    ASSERT_NE(one, two);
    EXPECT_EQ(Call(one, "Translate"), 101);
    EXPECT_EQ(Call(two, "Translate"), 201);
    EXPECT_EQ(Call(one, "MainInit"), 102);
    EXPECT_EQ(Call(one, "CallOwnTranslate"), 101);
    // Both libraries export Translate. If their symbols were shared across the process, the call
    // inside the second could be bound to the first one's function and give 101 in place of 201.
    EXPECT_EQ(Call(two, "CallOwnTranslate"), 201);
    EXPECT_EQ(Call(two, "MainInit"), 202);
    // By ordinal, each module's own table.
    EXPECT_EQ(CallOrdinal(one, 1), 101);
    EXPECT_EQ(CallOrdinal(two, 1), 201);
    EXPECT_EQ(CallOrdinal(two, 2), 202);
    // The second depends on the first, yet only its own entries are found in it.
    EXPECT_EQ(Call(two, "CallFirst"), 7);
    // A plain dlsym on a handle also searches the libraries it depends on and would find this
    // entry in the first probe, so GetProcAddress must reject symbols from elsewhere. The same
    // goes for malloc below, which comes from the C library.
    EXPECT_EQ(GetProcAddress(two, "OnlyInFirst"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    EXPECT_EQ(Call(one, "OnlyInFirst"), 7);
    EXPECT_EQ(GetProcAddress(two, "malloc"), nullptr);
    EXPECT_EQ(FreeLibrary(two), TRUE);
    EXPECT_EQ(FreeLibrary(one), TRUE);
}

TEST(Library, UnknownEntriesAndOrdinalsAreNotFound) {
    HMODULE one = LoadLibrary(std::string_view(PROBE_ONE_PATH));
    ASSERT_NE(one, nullptr);
    // The table has rows for 1 and 2, so 0 and 3 lie just outside it. 65537 has 1 in its low 16
    // bits, so a lookup that cut the ordinal to 16 bits would wrongly return Translate.
    for (const unsigned ordinal : {0u, 3u, 65536u + 1u}) {
        // Clears the code left by the round before, which would otherwise satisfy the check below.
        SetLastError(0);
        EXPECT_EQ(GetProcAddress(one, ordinal), nullptr) << ordinal;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    }
    EXPECT_EQ(GetProcAddress(one, "NoSuchEntry"), nullptr);
    EXPECT_EQ(GetProcAddress(one, static_cast<const char *>(nullptr)), nullptr);
    EXPECT_EQ(GetProcAddress(nullptr, "Translate"), nullptr);
    EXPECT_EQ(GetProcAddress(nullptr, 1u), nullptr);
    EXPECT_EQ(FreeLibrary(nullptr), FALSE);
    FreeLibrary(one);
}

TEST(Library, ATableWithoutItsEndRowIsNotReadPastItsSize) {
    HMODULE three = LoadLibrary(std::string_view(PROBE_THREE_PATH));
    ASSERT_NE(three, nullptr) << LastLoadErrorText();
    EXPECT_EQ(CallOrdinal(three, 2), 302);
    // Neither 3 nor 999 matches a row, so the search runs through the whole table and must stop at
    // its size, there being no end row to stop it.
    EXPECT_EQ(GetProcAddress(three, 3u), nullptr);
    EXPECT_EQ(GetProcAddress(three, 999u), nullptr);
    FreeLibrary(three);
}

TEST(Library, DeviceNamesFindTheBuiltSharedObject) {
    TempDeviceRoot root;
    Install(root, PROBE_ONE_PATH, "Program Files/TRALVEX/ERPROBE.so");
    Install(root, PROBE_ONE_PATH, "Program Files/TRALVEX/libREPROBE.so");
    Install(root, PROBE_ONE_PATH, "Windows/Regprobe.dll");
    struct Case {
        std::string_view path;
        std::string_view file; // the host file it must load
    };
    // A device name ending in .DLL, or with no extension, may stand for a host file ending in .so,
    // with or without a lib prefix, or for one that really ends in .dll. Case is ignored
    // throughout.
    const Case cases[] = {
        {"\\Program Files\\TRALVEX\\ERPROBE.DLL", "Program Files/TRALVEX/ERPROBE.so"},
        {"\\program files\\tralvex\\erprobe.dll", "Program Files/TRALVEX/ERPROBE.so"},
        {"\\Program Files\\TRALVEX\\ERPROBE", "Program Files/TRALVEX/ERPROBE.so"},
        {"\\Program Files\\TRALVEX\\reprobe.DLL", "Program Files/TRALVEX/libREPROBE.so"},
        {"\\windows\\REGPROBE.DLL", "Windows/Regprobe.dll"},
        {"regprobe.dll", "Windows/Regprobe.dll"}, // a bare name also looks in \Windows
    };
    for (const Case &c : cases) {
        HMODULE module = LoadLibrary(c.path);
        ASSERT_NE(module, nullptr) << c.path << ": " << LastLoadErrorText();
        // The installed files are copies of one probe and all answer 101, so the path is what
        // shows that the right one was loaded.
        EXPECT_EQ(fs::path(GetModuleFileName(module)), root.Path() / c.file) << c.path;
        EXPECT_EQ(Call(module, "Translate"), 101);
        FreeLibrary(module);
    }
    HMODULE wide = LoadLibrary(std::u16string_view(u"\\PROGRAM FILES\\TRALVEX\\ERPROBE.DLL"));
    ASSERT_NE(wide, nullptr);
    FreeLibrary(wide);
}

TEST(Library, ABareNameIsFoundBesideTheProgram) {
    // The root stays empty, so the search cannot end there and has to go on to the program's own
    // folder.
    TempDeviceRoot root;
    HMODULE module = LoadLibrary(std::string_view("probeone.dll"));
    ASSERT_NE(module, nullptr) << LastLoadErrorText();
    EXPECT_EQ(Call(module, "Translate"), 101);
    FreeLibrary(module);
}

TEST(Library, CountsLoadsAndFreesAsTheSystemDoes) {
    TempDeviceRoot root;
    const fs::path file = Install(root, PROBE_ONE_PATH, "Counted.so");
    HMODULE first = LoadLibrary(std::string_view("\\COUNTED.DLL"));
    // The same file is named once by device path and once by host path. Both must give one handle
    // with two loads counted, not two modules.
    HMODULE second = LoadLibrary(std::string_view(file.string()));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(FreeLibrary(first), TRUE);
    // Still loaded: one load is left.
    EXPECT_NE(::dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
    ::dlclose(first); // the probe's own extra reference
    EXPECT_EQ(Call(second, "Translate"), 101);
    EXPECT_EQ(FreeLibrary(second), TRUE);
    // RTLD_NOLOAD returns a handle just for a library that is already loaded, so null proves that
    // the second free really unloaded it.
    EXPECT_EQ(::dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
}

TEST(Library, FailuresSayWhy) {
    TempDeviceRoot root;
    root.WriteFile("Broken.so", "not a shared object");
    // The link leads to the folder of the built probes, so the library does exist at the end of
    // that path. The load fails because the path leaves the root.
    fs::create_directory_symlink(fs::path(PROBE_ONE_PATH).parent_path(), root.Path() / "out");
    struct Case {
        std::string_view path;
        LONG error;
    };
    const Case cases[] = {
        {"\\Missing.DLL", ERROR_MOD_NOT_FOUND},
        {"\\Broken.DLL", ERROR_BAD_FORMAT},
        {"\\..\\x.dll", ERROR_MOD_NOT_FOUND},
        {"\\out\\PROBEONE.DLL", ERROR_MOD_NOT_FOUND}, // through a link out of the root
        {"", ERROR_MOD_NOT_FOUND},
        {"\\", ERROR_MOD_NOT_FOUND},
        {"/no/such/dir/X.DLL", ERROR_MOD_NOT_FOUND},
    };
    for (const Case &c : cases) {
        SetLastError(0);
        EXPECT_EQ(LoadLibrary(c.path), nullptr) << c.path;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(c.error)) << c.path;
    }
}

} // namespace
} // namespace platform
