// The tvdata command and the files that tvdata_build made at build time.
#include "tvdata/flex.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace tvdata {
namespace {

// The process id keeps parallel runs apart. Within one process each call gives the same directory
// and creates it again if a finished test has removed it, so tests and RunTvdata can call this
// freely.
std::filesystem::path Dir() {
    const auto dir =
        std::filesystem::temp_directory_path() / ("tvdata-command-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

// Runs the command through the shell and returns the raw status of std::system, which the tests
// only compare with 0. Each run overwrites out.txt and err.txt, so their text has to be read
// before the next run.
int RunTvdata(const std::string &arguments) {
    const std::string command = std::string(TVDATA_COMMAND) + " " + arguments + " >" +
                                (Dir() / "out.txt").string() + " 2>" + (Dir() / "err.txt").string();
    return std::system(command.c_str());
}

std::string Read(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(CommandTest, BuildsDumpsAndDamages) {
    const auto dir = Dir();
    { std::ofstream(dir / "d.txt") << "entry cat\ngroup\n  tr 1 2 kot\n"; }
    // The braces above destroy the stream, so the source is flushed and closed before another
    // process opens it.
    EXPECT_EQ(RunTvdata("dict " + (dir / "d.txt").string() + " " + (dir / "D").string()), 0);
    EXPECT_EQ(RunTvdata("dump-dict " + (dir / "D").string()), 0);
    EXPECT_NE(Read(dir / "out.txt").find("  tr 1 2 kot\n"), std::string::npos);
    // Damage is no build error: the command still returns 0 and leaves exactly 100 bytes, which
    // the dump further down has to refuse.
    EXPECT_EQ(
        RunTvdata("dict --truncate 100 " + (dir / "d.txt").string() + " " + (dir / "S").string()),
        0);
    EXPECT_EQ(std::filesystem::file_size(dir / "S"), 100u);
    // A patch is written offset=value. Byte 0 becomes 0x4A, the letter J.
    EXPECT_EQ(
        RunTvdata("dict --patch 0=0x4A " + (dir / "d.txt").string() + " " + (dir / "P").string()),
        0);
    EXPECT_EQ(Read(dir / "P")[0], 'J');
    EXPECT_NE(RunTvdata("dump-dict " + (dir / "S").string()), 0);
    EXPECT_NE(Read(dir / "err.txt").find("shorter"), std::string::npos);
    // An unknown command fails and lists the known ones on the error stream; dump-flex stands for
    // that list.
    EXPECT_NE(RunTvdata("frobnicate"), 0);
    EXPECT_NE(Read(dir / "err.txt").find("dump-flex"), std::string::npos);
    EXPECT_NE(RunTvdata("dict " + (dir / "missing.txt").string() + " " + (dir / "X").string()), 0);
    std::filesystem::remove_all(dir);
}

// Each English-Russian table goes through the command and back to the same source.
TEST(CommandTest, EnglishRussianTablesBuildAndDumpBack) {
    const auto dir = Dir();
    // The expected line is searched for inside the dump, since a dump may hold more lines, such as
    // the header. A null source means that prefix.txt from TVDATA_FR_EN_DIR is used instead of
    // inline text.
    const struct {
        const char *build;
        const char *dump;
        const char *source;
        const char *expected; // a line of the dump
    } kTables[] = {
        {"er-prefix", "dump-er-prefix", "prefix anti ANTI\n", "prefix anti ANTI\n"},
        {"er-grammar", "dump-er-grammar", "header 7\nverb 1 2 0 1 5 v 0\n", "verb 1 2 0 1 5 v 0\n"},
        {"fe-tree", "dump-fe-tree", "ending\nending ons\n", "ending ons\n"},
        {"fe-flet", "dump-fe-flet", "row 3 abcdefghijklmnopqrstuvwxyz01\n",
         "row 3 abcdefghijklmnopqrstuvwxyz01\n"},
        {"fe-lexnoun", "dump-fe-lexnoun", "header 0\nnode 115 1 0 3 4 a 1\n",
         "node 115 1 0 3 4 a 1\n"},
        {"fe-lexadj", "dump-fe-lexadj", "header 0\nnode 2 1 0 3 4 a 1\n", "node 2 1 0 3 4 a 1\n"},
        {"fe-lexverb", "dump-fe-lexverb", "header 0\nnode 262 1 0 3 4 a 0\n",
         "node 262 1 0 3 4 a 0\n"},
        {"fe-prefix", "dump-fe-prefix", nullptr, "prefix anti anti\n"},
    };
    for (const auto &table : kTables) {
        // Adds the table's name to each failure below, as all rows share the same assertions.
        SCOPED_TRACE(table.build);
        if (table.source != nullptr)
            std::ofstream(dir / "t.txt") << table.source;
        else
            std::filesystem::copy_file(std::string(TVDATA_FR_EN_DIR) + "/prefix.txt", dir / "t.txt",
                                       std::filesystem::copy_options::overwrite_existing);
        // A failed build has to end the test here, because the file T of the previous row would
        // still be there and the dump would read that one.
        ASSERT_EQ(RunTvdata(std::string(table.build) + " " + (dir / "t.txt").string() + " " +
                            (dir / "T").string()),
                  0)
            << Read(dir / "err.txt");
        ASSERT_EQ(RunTvdata(std::string(table.dump) + " " + (dir / "T").string()), 0)
            << Read(dir / "err.txt");
        EXPECT_NE(Read(dir / "out.txt").find(table.expected), std::string::npos)
            << Read(dir / "out.txt");
        // A file cut short is refused with a message, not dumped.
        ASSERT_EQ(RunTvdata(std::string(table.build) + " --truncate 5 " + (dir / "t.txt").string() +
                            " " + (dir / "S").string()),
                  0);
        // Five bytes are too few for each of these tables, so the dump has to fail and say why on
        // the error stream.
        EXPECT_NE(RunTvdata(std::string(table.dump) + " " + (dir / "S").string()), 0);
        EXPECT_FALSE(Read(dir / "err.txt").empty());
    }
    std::filesystem::remove_all(dir);
}

// Needs no command run: the file was made during the build, and its path is compiled in as
// TVDATA_SAMPLE_FLEX. The dump turns code page 866 into the UTF-8 of this source, so the Cyrillic
// endings compare directly.
TEST(CommandTest, TheBuildStepMadeTheSampleTable) {
    std::string text;
    const Status status = DumpFlex(TVDATA_SAMPLE_FLEX, Encoding::Oem866, text);
    ASSERT_TRUE(status.ok) << status.message;
    EXPECT_NE(text.find("paradigm 1: & ы а у ом е\n"), std::string::npos) << text;
    EXPECT_NE(text.find("stamp 0x00C0FFEE\n"), std::string::npos);
}

} // namespace
} // namespace tvdata
