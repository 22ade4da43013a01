/*
 * Starts a small probe program by its device name and judges the result by the report it writes,
 * by the last error, or by whether a child process is left to wait for. The probe is first copied
 * into a temporary device root. It learns where to report from an environment variable, so a
 * ProbeReport has to exist before the program is started. Finding a program and splitting a
 * command line are also tested alone, without starting anything.
 */
#include "platform/last_error.h"
#include "platform/process.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::TempDeviceRoot;

// Copies the probe program into the device root under the given relative name.
fs::path InstallProbe(const TempDeviceRoot &root, const fs::path &relative) {
    const fs::path target = root.Path() / relative;
    fs::create_directories(target.parent_path());
    fs::copy_file(PROBE_PROGRAM_PATH, target, fs::copy_options::overwrite_existing);
    return target;
}

// Points the probe at a report file of the root and reads it once the probe has written it.
class ProbeReport {
public:
    explicit ProbeReport(const TempDeviceRoot &root) : path_(root.Path() / "probe-report.txt") {
        ::setenv("TV_PROBE_OUTPUT", path_.c_str(), 1);
    }
    // Without the variable a probe exits with code 2 and writes nothing, so one started later
    // cannot write to a stale path.
    ~ProbeReport() { ::unsetenv("TV_PROBE_OUTPUT"); }

    // The probe's lines; empty when it did not report within five seconds.
    std::vector<std::string> Lines() const {
        // Waits at most 500 * 10 ms. Seeing the file is enough, because the probe renames its
        // finished report into place and a half-written one never has this name.
        for (int i = 0; i < 500 && !fs::exists(path_); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream in(path_);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

private:
    fs::path path_;
};

TEST(Process, DeviceNamesResolveToTheBuiltProgramIgnoringCase) {
    TempDeviceRoot root;
    const fs::path built = InstallProbe(root, "Program Files/TRALVEX/PTRALVEX");
    InstallProbe(root, "Windows/helper");
    struct Case {
        const char *name;
        fs::path expected;
    };
    // The built program has no extension, so a trailing .exe has to be dropped to find it. A bare
    // name is also looked for in the Windows folder.
    const Case cases[] = {
        {"\\Program Files\\TRALVEX\\ptralvex.exe", built},
        {"\\program files\\tralvex\\PTRALVEX.EXE", built},
        {"\\Program Files\\TRALVEX\\ptralvex", built},
        {"helper.exe", root.Path() / "Windows/helper"},
    };
    for (const Case &c : cases) {
        const std::optional<fs::path> found = FindProgramFile(c.name);
        ASSERT_TRUE(found.has_value()) << c.name;
        // Both sides are made canonical, so a symbolic link somewhere in the path of the temporary
        // folder does not make equal files look different.
        EXPECT_EQ(fs::canonical(*found), fs::canonical(c.expected)) << c.name;
    }
}

TEST(Process, NamesOutsideTheRootOrMissingAreRefused) {
    TempDeviceRoot root;
    InstallProbe(root, "Program Files/TRALVEX/PTRALVEX");
    // A program outside the root, reached through a link that lies inside it.
    const fs::path outside = root.Path().parent_path() / (root.Path().filename().string() + "-x");
    fs::create_directories(outside);
    fs::copy_file(PROBE_PROGRAM_PATH, outside / "evil", fs::copy_options::overwrite_existing);
    fs::create_symlink(outside / "evil", root.Path() / "Program Files/TRALVEX/evil");
    struct Case {
        const char *name;
        DWORD error;
    };
    // A file missing from a folder inside the root is reported as FILE_NOT_FOUND. Names that lead
    // out of the root, host paths, relative names with folders and a bare folder give
    // PATH_NOT_FOUND, even where a real program such as /bin/true exists.
    const Case cases[] = {
        {"\\Program Files\\TRALVEX\\missing.exe", ERROR_FILE_NOT_FOUND},
        {"\\Program Files\\TRALVEX\\evil.exe", ERROR_PATH_NOT_FOUND},
        {"\\..\\..\\..\\..\\..\\..\\bin\\true", ERROR_PATH_NOT_FOUND},
        {"/bin/true", ERROR_PATH_NOT_FOUND},
        {"sub/dir/true", ERROR_PATH_NOT_FOUND},
        {"\\Program Files\\TRALVEX\\", ERROR_PATH_NOT_FOUND},
        {"", ERROR_INVALID_PARAMETER},
    };
    for (const Case &c : cases) {
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(CreateProcess(std::string_view(c.name), std::string_view()), FALSE) << c.name;
        EXPECT_EQ(GetLastError(), c.error) << c.name;
    }
    // The program exists, so the zero byte in the command line is the reason for the refusal.
    // Arguments are passed as C strings, which would lose everything after it.
    EXPECT_EQ(CreateProcess(std::string_view("\\Program Files\\TRALVEX\\ptralvex.exe"),
                            std::string_view("a\0b", 3)),
              FALSE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    fs::remove_all(outside);
}

TEST(Process, TheCommandLineReachesTheProgramAsArgumentsWithoutAShell) {
    TempDeviceRoot root;
    InstallProbe(root, "Program Files/TRALVEX/PTRALVEX");
    const ProbeReport report(root);
    // A shell given this line would run the touch command and create this file, so its absence
    // shows that no shell was involved.
    const fs::path marker = root.Path() / "shell-ran";
    const std::string line = "one \"two three\" $(touch " + marker.string() + ") ;exit `true` |";
    ProcessInformation info;
    ASSERT_EQ(CreateProcess(std::u16string_view(u"\\Program Files\\TRALVEX\\ptralvex.exe"),
                            std::u16string(line.begin(), line.end()), &info),
              TRUE);
    EXPECT_GT(info.processId, 0);
    const std::vector<std::string> lines = report.Lines();
    // The probe writes one line per argument and then its fds line. Checking the count first keeps
    // the range of seven below within the vector.
    ASSERT_GE(lines.size(), 7u);
    const std::vector<std::string> expected = {
        "one", "two three", "$(touch", marker.string() + ")", ";exit", "`true`", "|"};
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7), expected);
    EXPECT_FALSE(fs::exists(marker));
}

TEST(Process, TheProgramIsNoChildOfTheCallerAndGetsNoneOfItsFiles) {
    TempDeviceRoot root;
    InstallProbe(root, "Program Files/TRALVEX/PTRALVEX");
    const ProbeReport report(root);
    const int open = ::open("/dev/null", O_RDONLY); // inheritable: no close-on-exec
    // The numbers 0 to 2 are the standard streams, which the program may rightly have open, so the
    // test needs a higher one.
    ASSERT_GE(open, 3);
    ASSERT_EQ(CreateProcess(std::string_view("\\Program Files\\TRALVEX\\ptralvex.exe"),
                            std::string_view()),
              TRUE);
    const std::vector<std::string> lines = report.Lines();
    ::close(open);
    // With no arguments the report consists of the fds line alone.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].find(" " + std::to_string(open)), std::string::npos) << lines[0];
    // Whatever ended, nothing is left for this process to reap.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    errno = 0;
    // Asks for any child without waiting. ECHILD means there is none, neither running nor ended,
    // so the started program belongs to another parent and leaves no zombie here.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST(Process, FilesThatAreNoProgramsAreReportedAsSuch) {
    TempDeviceRoot root;
    root.WriteFile("Program Files/TRALVEX/notes.exe", "just text\n");
    fs::permissions(root.Path() / "Program Files/TRALVEX/notes.exe", fs::perms::owner_read);
    // The literal is split because E is a hexadecimal digit and would otherwise be read as part of
    // the \x7f escape.
    root.WriteFile("Program Files/TRALVEX/garbage.exe", std::string("\x7f"
                                                                    "ELF\x01\x02",
                                                                    6));
    // With the execute bit set, the start gets past the permission check and fails on the content,
    // a cut-off ELF header. The other file lacks the bit and is refused earlier.
    fs::permissions(root.Path() / "Program Files/TRALVEX/garbage.exe",
                    fs::perms::owner_read | fs::perms::owner_exec);
    struct Case {
        const char *name;
        DWORD error;
    };
    const Case cases[] = {
        {"\\Program Files\\TRALVEX\\notes.exe", ERROR_ACCESS_DENIED},
        {"\\Program Files\\TRALVEX\\garbage.exe", ERROR_BAD_FORMAT},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CreateProcess(std::string_view(c.name), std::string_view()), FALSE) << c.name;
        EXPECT_EQ(GetLastError(), c.error) << c.name;
    }
    errno = 0;
    // A start that failed must not leave a child behind either.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
}

TEST(Process, CommandLinesSplitByTheDeviceRules) {
    struct Case {
        const char *line;
        std::vector<std::string> arguments;
    };
    // Blanks separate arguments unless quoted. Backslashes are plain characters except before a
    // quote: there two become one and the quote still opens, while a single one makes the quote
    // literal. An empty pair of quotes gives an empty argument, and a quote left open runs to the
    // end of the line.
    const Case cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"a b\tc", {"a", "b", "c"}},
        {"\"a b\" c", {"a b", "c"}},
        {"file:Vidizi TRALVEX Help\\howto6.htp", {"file:Vidizi", "TRALVEX", "Help\\howto6.htp"}},
        {"\"file:Vidizi TRALVEX Help\\howto6.htp\"", {"file:Vidizi TRALVEX Help\\howto6.htp"}},
        {"a\\\\b", {"a\\\\b"}},
        {"a\\\\\"b c\"", {"a\\b c"}},
        {"a\\\"b", {"a\"b"}},
        {"\"\"", {""}},
        {"x\"y z", {"xy z"}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(SplitCommandLine(c.line), c.arguments) << c.line;
    }
}

} // namespace
} // namespace platform
