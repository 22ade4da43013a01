// Starting programs: the device's program names resolved to host files, then a fork and an
// exec without any shell.
#include "platform/process.h"

#include "host_paths.h"
#include "platform/device_root.h"
#include "platform/file.h"
#include "platform/last_error.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace platform {

namespace fs = std::filesystem;

namespace {

BOOL Fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

// The file names a program name may be built as, in the order they are tried.
std::vector<std::string> CandidateNames(std::string name) {
    if (name.find('.') == std::string::npos) {
        name += ".exe";
    }
    std::vector<std::string> names{name};
    if (EndsWithNoCase(name, ".exe") && name.size() > 4) {
        names.push_back(name.substr(0, name.size() - 4));
    }
    return names;
}

DWORD ErrorOfErrno(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
        return ERROR_ACCESS_DENIED;
    case ENOMEM:
    case EAGAIN:
        return ERROR_NOT_ENOUGH_MEMORY;
    default:
        return ERROR_BAD_FORMAT;
    }
}

// What the helper processes report through the pipe: the started program's id, or the errno
// of a failed fork or exec.
struct Report {
    int kind; // kStarted or kFailed
    long value;
};
constexpr int kStarted = 1;
constexpr int kFailed = 2;

void WriteReport(int fd, int kind, long value) {
    const Report report{kind, value};
    // A short write cannot happen for a record below PIPE_BUF; a failed one leaves the parent
    // with no report, which it takes as a failure.
    [[maybe_unused]] const ssize_t written = ::write(fd, &report, sizeof report);
}

// Runs in the forked child: everything here is async-signal-safe, since the parent may have
// had other threads at the fork.
[[noreturn]] void RunChild(int reportFd, const char *file, char *const *argv) {
    const pid_t program = ::fork();
    if (program < 0) {
        WriteReport(reportFd, kFailed, errno);
        ::_exit(1);
    }
    if (program > 0) {
        // The intermediate process ends at once; the program is handed to the system's
        // reaper, so that it never becomes a zombie of the caller.
        WriteReport(reportFd, kStarted, program);
        ::_exit(0);
    }
    ::setsid();
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int sig : {SIGPIPE, SIGCHLD, SIGINT, SIGQUIT, SIGTERM, SIGHUP}) {
        ::signal(sig, SIG_DFL);
    }
    // The caller's files (window sockets, locks) stay the caller's; the report pipe closes
    // itself at the exec.
    ::syscall(SYS_close_range, 3u, ~0u, CLOSE_RANGE_CLOEXEC);
    ::execve(file, argv, environ);
    WriteReport(reportFd, kFailed, errno);
    ::_exit(127);
}

BOOL Start(const fs::path &file, std::string_view commandLine, ProcessInformation *information) {
    std::vector<std::string> arguments = SplitCommandLine(commandLine);
    arguments.insert(arguments.begin(), file.string());
    std::vector<char *> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string &argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const std::string hostFile = file.string();

    std::array<int, 2> pipeFds{};
    if (::pipe2(pipeFds.data(), O_CLOEXEC) != 0) {
        return Fail(ERROR_NOT_ENOUGH_MEMORY);
    }
    const pid_t helper = ::fork();
    if (helper < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return Fail(ERROR_NOT_ENOUGH_MEMORY);
    }
    if (helper == 0) {
        ::close(pipeFds[0]);
        RunChild(pipeFds[1], hostFile.c_str(), argv.data());
    }
    ::close(pipeFds[1]);
    int status = 0;
    while (::waitpid(helper, &status, 0) < 0 && errno == EINTR) {
    }
    // The pipe reaches its end once the program has been executed (the exec closes it) or
    // has reported why it could not be.
    long started = 0;
    int failure = 0;
    Report report{};
    for (;;) {
        const ssize_t got = ::read(pipeFds[0], &report, sizeof report);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got != static_cast<ssize_t>(sizeof report)) {
            break;
        }
        if (report.kind == kStarted) {
            started = report.value;
        } else if (report.kind == kFailed) {
            failure = static_cast<int>(report.value);
        }
    }
    ::close(pipeFds[0]);
    if (failure != 0 || started <= 0) {
        return Fail(failure != 0 ? ErrorOfErrno(failure) : ERROR_NOT_ENOUGH_MEMORY);
    }
    if (information != nullptr) {
        information->processId = started;
    }
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

std::optional<fs::path> FindUtf8(const std::string &name) {
    if (name.empty() || name.find('\0') != std::string::npos) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return std::nullopt;
    }
    const std::optional<HostLookup> plan = PlanHostLookup(name, HostFolders::Refuse);
    if (!plan) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return std::nullopt;
    }
    const FoundHostFile found = FindHostFile(*plan, CandidateNames(plan->name));
    if (found.outsideRoot) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return std::nullopt;
    }
    if (found.file) {
        return found.file;
    }
    SetLastError(ERROR_FILE_NOT_FOUND);
    return std::nullopt;
}

std::string ToUtf8Name(std::string_view name) {
    return IsDevicePath(name) ? EightBitPathToUtf8(name) : std::string(name);
}

} // namespace

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
    std::vector<std::string> arguments;
    std::string current;
    bool inArgument = false;
    bool quoted = false;
    std::size_t i = 0;
    while (i < commandLine.size()) {
        const char c = commandLine[i];
        if ((c == ' ' || c == '\t') && !quoted) {
            if (inArgument) {
                arguments.push_back(std::move(current));
                current.clear();
                inArgument = false;
            }
            ++i;
            continue;
        }
        inArgument = true;
        if (c == '\\') {
            std::size_t run = 0;
            while (i < commandLine.size() && commandLine[i] == '\\') {
                ++run;
                ++i;
            }
            if (i < commandLine.size() && commandLine[i] == '"') {
                current.append(run / 2, '\\');
                if (run % 2 == 1) {
                    current.push_back('"');
                    ++i;
                }
            } else {
                current.append(run, '\\');
            }
            continue;
        }
        if (c == '"') {
            quoted = !quoted;
        } else {
            current.push_back(c);
        }
        ++i;
    }
    if (inArgument) {
        arguments.push_back(std::move(current));
    }
    return arguments;
}

std::optional<fs::path> FindProgramFile(std::string_view imageName) {
    return FindUtf8(ToUtf8Name(imageName));
}

BOOL CreateProcess(std::string_view imageName, std::string_view commandLine,
                   ProcessInformation *information) {
    if (commandLine.find('\0') != std::string_view::npos) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    const std::optional<fs::path> file = FindUtf8(ToUtf8Name(imageName));
    if (!file) {
        return FALSE;
    }
    return Start(*file, commandLine, information);
}

BOOL CreateProcess(std::u16string_view imageName, std::u16string_view commandLine,
                   ProcessInformation *information) {
    std::string name;
    std::string line;
    if (!Utf16ToUtf8(imageName, name) || !Utf16ToUtf8(commandLine, line)) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    if (commandLine.find(u'\0') != std::u16string_view::npos) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    const std::optional<fs::path> file = FindUtf8(name);
    if (!file) {
        return FALSE;
    }
    return Start(*file, line, information);
}

} // namespace platform
