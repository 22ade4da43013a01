// Reading the list files: line ends, the appended blank, blank-led lines, the line limit, and
// names that would leave their folder.
#include "setup/list_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace setup {
namespace {

// One row of the parsing table. The expected lines are compared as a whole vector, so a row also
// fails on an extra entry, a lost one or a changed order.
struct ListCase {
    const char *what;
    std::string bytes;
    std::vector<std::string> lines;
};

TEST(ListFile, LinesFollowTheListRules) {
    // The rows agree through the one blank added at the end of the text. After a final CR LF it
    // forms a later line that begins with a blank and is ignored; after "b.dll" without a break it
    // sticks to the name; in an empty file it is the first line, which may begin with a blank, and
    // so it is kept.
    const ListCase cases[] = {
        {"CR LF", "a.dll\r\nb.dll\r\n", {"a.dll", "b.dll"}},
        {"LF only keeps the last character", "a.dll\nb.dll\n", {"a.dll", "b.dll"}},
        {"no last break keeps a blank", "a.dll\r\nb.dll", {"a.dll", "b.dll "}},
        {"blank-led lines are ignored", "a.dll\r\n b.dll\r\nc.dll\r\n", {"a.dll", "c.dll"}},
        {"the first line may begin with a blank", " a.dll\r\n", {" a.dll"}},
        {"an empty line is an empty text", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a CR inside a line stays", "a\rb\r\n", {"a\rb"}},
        {"an empty file is one blank line", "", {" "}},
    };
    for (const ListCase &c : cases) {
        std::vector<std::string> lines;
        EXPECT_EQ(ParseList(c.bytes, lines), ListStatus::Ok) << c.what;
        EXPECT_EQ(lines, c.lines) << c.what;
    }
}

TEST(ListFile, AListPastTheLimitIsRefusedNotCut) {
    std::string atLimit;
    // Builds the names f0, f1 and so on, each with its own CR LF, so the text holds exactly
    // kMaxListLines names.
    for (std::size_t i = 0; i < kMaxListLines; ++i) {
        atLimit += "f" + std::to_string(i) + "\r\n";
    }
    std::vector<std::string> lines;
    EXPECT_EQ(ParseList(atLimit, lines), ListStatus::Ok);
    EXPECT_EQ(lines.size(), kMaxListLines);
    // The vector still holds the full list of the call before, so the emptiness check proves that
    // a refused list also clears what the caller passed in.
    EXPECT_EQ(ParseList(atLimit + "one.more\r\n", lines), ListStatus::TooLong);
    EXPECT_TRUE(lines.empty());
    // Ignored lines do not count.
    EXPECT_EQ(ParseList(atLimit + " ignored\r\n", lines), ListStatus::Ok);
}

TEST(ListFile, IniNamesEndAtTheFirstBlank) {
    EXPECT_EQ(IniFileName("ERXLAT32.so  the engine"), "ERXLAT32.so");
    EXPECT_EQ(IniFileName("name "), "name");
    EXPECT_EQ(IniFileName(""), "");
}

TEST(ListFile, NamesThatLeaveTheirFolderAreNotSafe) {
    // Inner backslashes are allowed, but a leading separator of either kind, a ".." part, a drive
    // prefix, an empty part and an empty name are each refused.
    const std::pair<const char *, bool> cases[] = {
        {"a.dll", true},
        {"Help\\page.htm", true},
        {"\\Windows\\x.dll", false},
        {"/etc/passwd", false},
        {"..\\x", false},
        {"a\\..\\..\\x", false},
        {"C:x", false},
        {"", false},
        {"a\\\\b", false},
    };
    for (const auto &[name, safe] : cases) {
        EXPECT_EQ(IsSafeListName(name), safe) << name;
    }
}

TEST(ListFile, ASourceNameThroughALinkOutOfTheFolderIsRefused) {
    char pattern[] = "/tmp/tvlist-XXXXXX";
    // mkdtemp writes the chosen letters over the X's, which is why the pattern is a writable array
    // and is read into the path only afterwards.
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::filesystem::path base = pattern;
    std::filesystem::create_directories(base / "set");
    std::ofstream(base / "secret") << "x";
    std::ofstream(base / "set" / "inside") << "x";
    // By its spelling "link" is a plain name inside the set; only following it shows that it ends
    // at "secret", one folder above.
    std::filesystem::create_symlink(base / "secret", base / "set" / "link");
    std::filesystem::path file;
    EXPECT_TRUE(SourceFileInFolder(base / "set", "inside", file));
    EXPECT_FALSE(SourceFileInFolder(base / "set", "link", file));
    std::filesystem::remove_all(base);
}

TEST(ListFile, EightBitTextWidens) {
    EXPECT_EQ(WidenListText("abc"), u"abc");
    // The bytes C3 A9 are UTF-8 for U+00E9. A lone E9 is not valid UTF-8 and is taken as the
    // character of that same code, so both rows give one letter.
    EXPECT_EQ(WidenListText("\xc3\xa9"), u"\u00e9");
    EXPECT_EQ(WidenListText("\xe9"), u"\u00e9");
}

} // namespace
} // namespace setup
