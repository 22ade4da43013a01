// A registry file read with errors: the copy kept beside it, and the notice that tells the user.
#include "platform/device_root.h"
#include "platform/message_sink.h"
#include "registry_internal.h"

#include <cerrno>
#include <cstdio>
#include <deque>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform::registry {

namespace fs = std::filesystem;

namespace {

// Copies are "registry.damaged.txt", then "registry.damaged.2.txt" and so on; none is ever
// overwritten.
constexpr int kMaxCopies = 100;
// The notice names at most this many lines.
constexpr std::size_t kMaxNoticeLines = 10;

fs::path CopyPath(const fs::path &root, int number) {
    if (number == 1) {
        return root / "registry.damaged.txt";
    }
    return root / ("registry.damaged." + std::to_string(number) + ".txt");
}

// Missing stands apart from Other because only a missing name may be picked for a new copy. Other
// covers a name held by something that is not a regular file, and a file that fails to open or
// read.
enum class Existing { Missing, Read, Other };

Existing ReadWhole(const fs::path &file, std::string &text) {
    text.clear();
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT ? Existing::Missing : Existing::Other;
    }
    struct stat info {};
    // Opening a directory for reading succeeds, so the kind of file is checked on the open
    // descriptor before anything is read.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    char buffer[65536];
    while (ok) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // Zero is the end of the file and counts as success; a negative result ends the loop as
        // Other, and text may then hold only part of the file.
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return ok ? Existing::Read : Existing::Other;
}

// Whether an existing copy holds the same damage: the same text, or the same unreadable lines
// (a rewrite keeps them but drops comments and blank lines).
bool SameDamage(const std::string &copy, std::string_view text,
                const std::vector<std::string> &kept) {
    if (copy == text) {
        return true;
    }
    // Two empty lists would compare equal, so without unreadable lines only an identical text
    // counts as the same damage.
    if (kept.empty()) {
        return false;
    }
    Tree tree;
    std::vector<RegistryDiagnostic> diagnostics;
    ParseStore(copy, tree, diagnostics);
    // Both lists come sorted from KeptLinesOf, so a rewrite that moved the lines still matches.
    return KeptLinesOf(tree) == kept;
}

enum class Created { Yes, Taken, Failed };

// Writes text to a new file of that name; never replaces a file that exists.
Created CreateNewFile(const fs::path &target, std::string_view text) {
    // The temporary file lies in the target's own directory because a hard link cannot cross file
    // systems. mkstemp writes the final name into pattern, which link and unlink then use.
    std::string pattern = (target.parent_path() / ".registry.copy.XXXXXX").string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        return Created::Failed;
    }
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        // A write may take only part of the text, so done moves on by what was written. A result
        // of zero counts as failure; otherwise the loop could spin without progress.
        ok = wrote > 0;
        done += ok ? static_cast<std::size_t>(wrote) : 0;
    }
    // The calls stand to the left of && so that they run even after a failed write; the descriptor
    // is closed on every path.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    Created result = Created::Failed;
    if (ok) {
        // A link fails when the name exists, so two programs never write one copy twice.
        if (::link(pattern.c_str(), target.c_str()) == 0) {
            result = Created::Yes;
        } else if (errno == EEXIST) {
            result = Created::Taken;
        }
    }
    ::unlink(pattern.c_str());
    return result;
}

struct NoticeQueue {
    std::mutex mutex;
    std::deque<std::u16string> texts;
};

NoticeQueue &Notices() {
    static NoticeQueue queue;
    return queue;
}

std::u16string Utf16(const std::string &text) {
    std::u16string out;
    // When the conversion fails, each byte becomes the unit of the same number, so 0xE9 gives
    // U+00E9. The cast to unsigned char keeps bytes above 0x7F from being sign-extended.
    if (!Utf8ToUtf16(text, out)) {
        for (const char c : text) {
            out.push_back(static_cast<unsigned char>(c));
        }
    }
    return out;
}

std::u16string Number(std::size_t value) {
    return Utf16(std::to_string(value));
}

} // namespace

// Looks through all the names for a copy of this damage before it makes one, so repeated reads of
// one damaged file do not pile up copies. The result is empty when no name is free or writing
// fails; madeNew is true only when this call created the file.
fs::path KeepDamagedCopy(const fs::path &root, std::string_view text, const Tree &tree,
                         bool &madeNew) {
    madeNew = false;
    const std::vector<std::string> kept = KeptLinesOf(tree);
    int firstFree = 0;
    for (int number = 1; number <= kMaxCopies; ++number) {
        std::string copy;
        switch (ReadWhole(CopyPath(root, number), copy)) {
        case Existing::Read:
            if (SameDamage(copy, text, kept)) {
                return CopyPath(root, number);
            }
            break;
        case Existing::Missing:
            // The search goes on past a gap: if copy 1 is missing and copy 2 holds this damage,
            // copy 2 is returned and nothing is written.
            firstFree = firstFree == 0 ? number : firstFree;
            break;
        case Existing::Other:
            break;
        }
    }
    // firstFree is still 0 when no name was missing; the loop is then skipped and the result is
    // empty.
    for (int number = firstFree; number > 0 && number <= kMaxCopies; ++number) {
        switch (CreateNewFile(CopyPath(root, number), text)) {
        case Created::Yes:
            madeNew = true;
            return CopyPath(root, number);
        case Created::Taken: {
            // Another program made it meanwhile: it may hold this very damage.
            std::string copy;
            if (ReadWhole(CopyPath(root, number), copy) == Existing::Read &&
                SameDamage(copy, text, kept)) {
                return CopyPath(root, number);
            }
            break;
        }
        case Created::Failed:
            return {};
        }
    }
    return {};
}

std::u16string DamageNotice(const fs::path &file, const std::vector<RegistryDiagnostic> &problems,
                            const fs::path &copy) {
    std::u16string text =
        u"The registry file " + Utf16(file.string()) + u" has lines that cannot be read:\n";
    for (std::size_t i = 0; i < problems.size() && i < kMaxNoticeLines; ++i) {
        const RegistryDiagnostic &problem = problems[i];
        text += u"    line " + Number(problem.line);
        if (!problem.key.empty()) {
            text += u" in [" + problem.key + u"]";
        }
        text += u": " + Utf16(problem.message) + u"\n";
    }
    // With 13 problems the loop above lists 10 and this line adds "and 3 more".
    if (problems.size() > kMaxNoticeLines) {
        text += u"    and " + Number(problems.size() - kMaxNoticeLines) + u" more\n";
    }
    text += u"These lines stay in the file as they are, so that they can be repaired; until then "
            u"the settings in them are not used.\n";
    if (copy.empty()) {
        text += u"No copy of the file could be kept.";
    } else {
        text += u"A copy of the file as it was is kept in " + Utf16(copy.string()) + u".";
    }
    return text;
}

void QueueNotice(std::u16string text) {
    NoticeQueue &queue = Notices();
    std::lock_guard lock(queue.mutex);
    queue.texts.push_back(std::move(text));
}

void ShowQueuedNotices() {
    // Message boxes belong to the main thread, where the programs run their windows.
    if (::syscall(SYS_gettid) != ::getpid()) {
        return;
    }
    NoticeQueue &queue = Notices();
    for (;;) {
        std::u16string text;
        {
            // The lock covers only taking one notice out. The message box opens after it is
            // released, so other threads can queue notices meanwhile, and the loop picks those up
            // on its next turn.
            std::lock_guard lock(queue.mutex);
            if (queue.texts.empty()) {
                return;
            }
            text = std::move(queue.texts.front());
            queue.texts.pop_front();
        }
        MessageBox(text, u"Device registry", MB_OK | MB_ICONWARNING);
    }
}

} // namespace platform::registry
