// Several programs sharing one store, as the translator, the launcher and the installer do.
#include "platform/registry.h"
#include "registry_test_support.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

using testing::CreateKey;
using testing::GetNumber;
using testing::KeyCloser;
using testing::OpenKey;
using testing::SetNumber;
using testing::SubkeyNames;
using testing::TempDeviceRoot;
using testing::ValueNames;

// Runs body in a child process; the child's exit code is body's result.
pid_t RunChild(int (*body)(int), int argument) {
    // fork copies the parent's memory, including whatever the registry code has already read. A
    // failed fork gives -1, which callers catch with ASSERT_GT.
    const pid_t pid = ::fork();
    // The child leaves through _exit, so it doesn't return into the test body, run exit handlers
    // or flush output buffers copied from the parent.
    if (pid == 0) {
        ::_exit(body(argument));
    }
    return pid;
}

// Blocks until the child ends. A failed wait or a child killed by a signal gives -1, which can't
// be mistaken for an exit code, as those lie between 0 and 255.
int ExitCodeOf(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// Both counts are bound by the one-character names built from them: writers are digits from '0',
// values are letters from 'A', and 25 values reach 'Y'.
constexpr int kWriters = 4;
constexpr int kValuesEach = 25;

// Runs in a child, where a failed GoogleTest check would not reach the parent. Each step that can
// fail therefore has its own exit code.
int WriteValues(int writer) {
    HKEY shared = CreateKey(HKEY_CURRENT_USER, u"Shared");
    if (shared == nullptr) {
        return 10;
    }
    for (int i = 0; i < kValuesEach; ++i) {
        // Writer 2 with i = 2 sets "w2_C" to 202, so no two writers share a name or a number.
        const std::u16string name =
            u"w" + std::u16string(1, u'0' + writer) + u"_" + std::u16string(1, u'A' + i);
        if (SetNumber(shared, name.c_str(), static_cast<DWORD>(writer * 100 + i)) !=
            ERROR_SUCCESS) {
            return 11;
        }
    }
    const std::u16string own = u"Writer" + std::u16string(1, u'0' + writer);
    HKEY key = CreateKey(shared, own.c_str());
    if (key == nullptr) {
        return 12;
    }
    RegCloseKey(key);
    RegCloseKey(shared);
    return 0;
}

// The children inherit the parent's copy of the store. One that saved from that copy without
// reading the file again would wipe out what the others had written.
TEST(RegistryProcesses, ConcurrentWritersLoseNoChange) {
    TempDeviceRoot root;
    {
        // The parent has read the store before the children write.
        KeyCloser shared(CreateKey(HKEY_CURRENT_USER, u"Shared"));
        ASSERT_EQ(SetNumber(shared, u"parent", 1), ERROR_SUCCESS);
    }
    pid_t children[kWriters];
    for (int w = 0; w < kWriters; ++w) {
        children[w] = RunChild(WriteValues, w);
        ASSERT_GT(children[w], 0);
    }
    // Waits only after all the children have been started, so that their writes can overlap.
    for (const pid_t child : children) {
        EXPECT_EQ(ExitCodeOf(child), 0);
    }
    KeyCloser shared(OpenKey(HKEY_CURRENT_USER, u"Shared"));
    ASSERT_NE(shared.get(), nullptr);
    // One value from the parent and 4 * 25 from the children make 101.
    EXPECT_EQ(ValueNames(shared).size(), 1u + kWriters * kValuesEach);
    EXPECT_EQ(SubkeyNames(shared).size(), static_cast<std::size_t>(kWriters));
    for (int w = 0; w < kWriters; ++w) {
        const std::u16string name = u"w" + std::u16string(1, u'0' + w) + u"_C";
        EXPECT_EQ(GetNumber(shared, name.c_str()), static_cast<DWORD>(w * 100 + 2));
    }
    EXPECT_EQ(GetNumber(shared, u"parent"), 1u);
    EXPECT_TRUE(RegistryDiagnostics().empty());
}

TEST(RegistryProcesses, ThreadsOfOneProgramShareTheStore) {
    TempDeviceRoot root;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            KeyCloser key(CreateKey(HKEY_CURRENT_USER, u"Threads"));
            for (int i = 0; i < 20; ++i) {
                // Thread 3 with i = 19 gives "319". The 80 names are all different, so a lost
                // write shows up as a smaller count at the end.
                const std::string digits = std::to_string(t * 100 + i);
                const std::u16string name(digits.begin(), digits.end());
                SetNumber(key, name.c_str(), static_cast<DWORD>(i));
            }
        });
    }
    for (auto &thread : threads) {
        thread.join();
    }
    KeyCloser key(OpenKey(HKEY_CURRENT_USER, u"Threads"));
    EXPECT_EQ(ValueNames(key).size(), 80u);
}

// Counts upward and leaves rounds - 1 behind. The reader relies on the counter never falling.
int RewriteManyTimes(int rounds) {
    HKEY key = CreateKey(HKEY_CURRENT_USER, u"Busy");
    for (int i = 0; i < rounds; ++i) {
        if (SetNumber(key, u"counter", static_cast<DWORD>(i)) != ERROR_SUCCESS) {
            return 1;
        }
    }
    RegCloseKey(key);
    return 0;
}

TEST(RegistryProcesses, AReaderNeverSeesAHalfWrittenFile) {
    TempDeviceRoot root;
    {
        KeyCloser key(CreateKey(HKEY_CURRENT_USER, u"Busy"));
        // Enough other content that a torn read would show.
        for (int i = 0; i < 50; ++i) {
            const std::string digits = std::to_string(i);
            const std::u16string name = u"filler" + std::u16string(digits.begin(), digits.end());
            ASSERT_EQ(SetNumber(key, name.c_str(), 7), ERROR_SUCCESS);
        }
        ASSERT_EQ(SetNumber(key, u"counter", 0), ERROR_SUCCESS);
    }
    const pid_t writer = RunChild(RewriteManyTimes, 100);
    ASSERT_GT(writer, 0);
    DWORD last = 0;
    // Opens the key afresh in each round while the child saves. How far the child has got is left
    // open, so the checks hold for any moment: 50 fillers plus the counter are present, and the
    // counter is no lower than before.
    for (int i = 0; i < 200; ++i) {
        KeyCloser key(OpenKey(HKEY_CURRENT_USER, u"Busy"));
        ASSERT_NE(key.get(), nullptr);
        const std::optional<DWORD> counter = GetNumber(key, u"counter");
        ASSERT_TRUE(counter.has_value());
        EXPECT_GE(*counter, last) << "the counter never goes back";
        last = *counter;
        ASSERT_EQ(ValueNames(key).size(), 51u);
        ASSERT_TRUE(RegistryDiagnostics().empty());
    }
    // The child must have ended before the last read, or 99 would not be certain.
    EXPECT_EQ(ExitCodeOf(writer), 0);
    KeyCloser key(OpenKey(HKEY_CURRENT_USER, u"Busy"));
    EXPECT_EQ(GetNumber(key, u"counter"), 99u);
}

} // namespace
} // namespace platform
