/*
 * Drives files through device-style backslash paths and checks the outcome against the host files
 * of a temporary root that each test makes first. Errors come back as FileStatus values, so the
 * tests compare results and expect no exceptions. The saving tests also look at what is left in
 * the folder, because a save has to replace the old content as a whole or leave it untouched.
 */
#include "platform/file.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::TempDeviceRoot;

TEST(File, ReadsWhatWasWrittenAndReportsShortReads) {
    TempDeviceRoot root;
    File out;
    // Create does not make missing folders. The failure leaves the object usable, so the same File
    // succeeds below once the folder exists.
    ASSERT_EQ(out.Create("\\My Documents\\a.txt"), FileStatus::NotFound); // no such folder yet
    fs::create_directory(root.Path() / "My Documents");
    ASSERT_EQ(out.Create("\\my documents\\A.txt"), FileStatus::Ok);
    ASSERT_EQ(out.Write("hello world", 11), FileStatus::Ok);
    EXPECT_EQ(out.Size(), 11);
    EXPECT_EQ(out.Close(), FileStatus::Ok);
    EXPECT_FALSE(out.IsOpen());
    EXPECT_EQ(out.Write("x", 1), FileStatus::NotOpen);

    File in;
    ASSERT_EQ(in.OpenRead(std::u16string_view(u"\\MY DOCUMENTS\\a.TXT")), FileStatus::Ok);
    char buffer[32] = {};
    // Starts as an error, so the Ok found afterwards proves that Read set it.
    FileStatus status = FileStatus::IoError;
    EXPECT_EQ(in.Read(buffer, 5, &status), 5u);
    EXPECT_EQ(status, FileStatus::Ok);
    EXPECT_EQ(std::string_view(buffer, 5), "hello");
    EXPECT_EQ(in.Tell(), 5);
    EXPECT_EQ(in.Read(buffer, sizeof buffer, &status), 6u); // only what is left
    EXPECT_EQ(std::string_view(buffer, 6), " world");
    // The end of the file is told by the count alone: of 11 bytes, 5 and then 6 were read, so this
    // read gives 0 while its status stays Ok.
    EXPECT_EQ(in.Read(buffer, sizeof buffer, &status), 0u);
    EXPECT_EQ(status, FileStatus::Ok);
    // Writing to a file opened for reading fails and says so.
    EXPECT_NE(in.Write("x", 1), FileStatus::Ok);
}

TEST(File, SeeksFromEachOriginAndRefusesBeforeTheStart) {
    TempDeviceRoot root;
    root.WriteFile("data.bin", "0123456789");
    File file;
    ASSERT_EQ(file.OpenRead("\\DATA.BIN"), FileStatus::Ok);
    struct Case {
        std::int64_t offset;
        SeekOrigin origin;
        FileStatus status;
        std::int64_t position; // afterwards
    };
    // The rows share one open file, so each starts where the row before left off: 3, then 3 + 2 =
    // 5, then 10 - 1 = 9. From 9 an offset of -10 would end at -1, which is refused and leaves the
    // position at 9.
    const Case cases[] = {
        {3, SeekOrigin::Begin, FileStatus::Ok, 3},
        {2, SeekOrigin::Current, FileStatus::Ok, 5},
        {-1, SeekOrigin::End, FileStatus::Ok, 9},
        {-10, SeekOrigin::Current, FileStatus::InvalidSeek, 9},
        {-11, SeekOrigin::End, FileStatus::InvalidSeek, 9},
        {-1, SeekOrigin::Begin, FileStatus::InvalidSeek, 9},
        {0, SeekOrigin::End, FileStatus::Ok, 10},
        {5, SeekOrigin::End, FileStatus::Ok, 15}, // past the end reads nothing
    };
    for (const Case &c : cases) {
        EXPECT_EQ(file.Seek(c.offset, c.origin), c.status) << c.offset;
        EXPECT_EQ(file.Tell(), c.position) << c.offset;
    }
    char byte = 0;
    EXPECT_EQ(file.Read(&byte, 1), 0u);
    ASSERT_EQ(file.Seek(-1, SeekOrigin::End), FileStatus::Ok);
    EXPECT_EQ(file.Read(&byte, 1), 1u);
    EXPECT_EQ(byte, '9');
}

TEST(File, ReportsErrorsAsResults) {
    TempDeviceRoot root;
    fs::create_directory(root.Path() / "folder");
    File file;
    EXPECT_EQ(file.OpenRead("\\missing.txt"), FileStatus::NotFound);
    EXPECT_EQ(file.OpenRead("\\folder"), FileStatus::IsDirectory);
    EXPECT_EQ(file.OpenRead("\\..\\outside.txt"), FileStatus::OutsideRoot);
    EXPECT_EQ(file.Create("\\..\\outside.txt"), FileStatus::OutsideRoot);
    EXPECT_EQ(file.OpenRead(""), FileStatus::InvalidPath);
    EXPECT_FALSE(file.IsOpen());
    char byte = 0;
    FileStatus status = FileStatus::Ok;
    EXPECT_EQ(file.Read(&byte, 1, &status), 0u);
    EXPECT_EQ(status, FileStatus::NotOpen);
    EXPECT_EQ(file.Seek(0, SeekOrigin::Begin), FileStatus::NotOpen);
    EXPECT_EQ(file.Tell(), -1);
    EXPECT_EQ(file.Size(), -1);
    // Closing a file that is not open counts as success, while reading and seeking report NotOpen
    // and Tell and Size give -1.
    EXPECT_EQ(file.Close(), FileStatus::Ok);
}

TEST(File, CreateTruncatesAndMovesKeepOneOwner) {
    TempDeviceRoot root;
    root.WriteFile("t.txt", "a long old content");
    File file;
    ASSERT_EQ(file.Create("\\T.TXT"), FileStatus::Ok); // the existing file, whatever its case
    ASSERT_EQ(file.Write("new", 3), FileStatus::Ok);
    File moved = std::move(file);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_TRUE(moved.IsOpen());
    // Assigning an empty File gives up the open file held by moved before the content is read back
    // from the host.
    moved = File();
    EXPECT_EQ(root.ReadFile("t.txt"), "new");
    // On a host that tells case apart, a second file named T.TXT would mean that Create had missed
    // the existing t.txt.
    EXPECT_FALSE(fs::exists(root.Path() / "T.TXT"));
}

TEST(ReadWholeFile, ReadsEverythingAndRefusesTooLarge) {
    TempDeviceRoot root;
    // The length is given because a string made from the literal alone would stop at the zero byte
    // inside it.
    root.WriteFile("w.bin", std::string("a\0b", 3));
    std::vector<unsigned char> bytes;
    ASSERT_EQ(ReadWholeFile("\\w.bin", bytes), FileStatus::Ok);
    EXPECT_EQ(bytes, (std::vector<unsigned char>{'a', 0, 'b'}));
    EXPECT_EQ(ReadWholeFile("\\w.bin", bytes, 2), FileStatus::IoError);
    // The vector still held three bytes from the call before, so a refused read must empty it and
    // not leave old data behind.
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(ReadWholeFile("\\none", bytes), FileStatus::NotFound);
}

TEST(SaveFileAtomically, ReplacesTheOldFileAndLeavesNoTemporary) {
    TempDeviceRoot root;
    root.WriteFile("doc.txt", "old");
    ::chmod((root.Path() / "doc.txt").c_str(), 0640);
    ASSERT_EQ(SaveFileAtomically("\\DOC.txt", std::string_view("new text")), FileStatus::Ok);
    EXPECT_EQ(root.ReadFile("doc.txt"), "new text");
    struct stat info {};
    ASSERT_EQ(::stat((root.Path() / "doc.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u); // a replaced file keeps its permissions
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto &entry : fs::directory_iterator(root.Path())) {
        ++entries;
    }
    // One entry means doc.txt alone, with no temporary file left beside it.
    EXPECT_EQ(entries, 1u);
    ASSERT_EQ(SaveFileAtomically("\\fresh.txt", std::string_view("")), FileStatus::Ok);
    EXPECT_TRUE(fs::exists(root.Path() / "fresh.txt"));
}

// Files may grow to at most a few bytes while it lives, so any longer write fails.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // The default action of SIGXFSZ ends the process. Once it is ignored, a write beyond the
        // limit fails with an error that the code under test can report.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        // Lowers the soft limit and keeps the hard one, because a process without privileges could
        // not raise a lowered hard limit again in the destructor.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit old_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST(SaveFileAtomically, AWriteThatFailsKeepsTheOldFileAndRemovesTheTemporary) {
    TempDeviceRoot root;
    root.WriteFile("doc.txt", "precious");
    {
        // The limit holds for the whole process, so its scope covers just the save. The new text
        // has 22 bytes and no more than 4 fit, so the write breaks off partway.
        FileSizeLimit limit(4);
        EXPECT_EQ(SaveFileAtomically("\\doc.txt", std::string_view("a much longer new text")),
                  FileStatus::IoError);
    }
    EXPECT_EQ(root.ReadFile("doc.txt"), "precious");
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto &entry : fs::directory_iterator(root.Path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1u);
}

TEST(SaveFileAtomically, AFailedSaveKeepsTheOldFile) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind root";
    }
    TempDeviceRoot root;
    root.WriteFile("locked/doc.txt", "precious");
    ::chmod((root.Path() / "locked").c_str(), 0555); // no temporary file can be made here
    // Mode 0555 forbids new entries in the folder, though doc.txt itself could still be written.
    // The save has to fail and not fall back to writing over the old file in place.
    EXPECT_EQ(SaveFileAtomically("\\locked\\doc.txt", std::string_view("lost?")),
              FileStatus::AccessDenied);
    ::chmod((root.Path() / "locked").c_str(), 0755);
    EXPECT_EQ(root.ReadFile("locked/doc.txt"), "precious");
}

TEST(SaveFileAtomically, NeverReplacesAFolderNorLeavesTheRoot) {
    TempDeviceRoot root;
    fs::create_directory(root.Path() / "dir");
    EXPECT_EQ(SaveFileAtomically("\\dir", std::string_view("x")), FileStatus::IsDirectory);
    EXPECT_TRUE(fs::is_directory(root.Path() / "dir"));
    EXPECT_EQ(SaveFileAtomically("\\..\\x", std::string_view("x")), FileStatus::OutsideRoot);
}

} // namespace
} // namespace platform
