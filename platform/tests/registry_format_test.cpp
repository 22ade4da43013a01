// The store file as people read and edit it.
#include "platform/registry.h"
#include "registry_test_support.h"
#include "test_support.h"

#include <gtest/gtest.h>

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

// The file without its comment lines and blank lines.
std::string Body(const std::string &text) {
    // Goes line by line and gives each kept line a newline, even a last line that had none, so a
    // comparison doesn't depend on how the file ends. Only a ';' in the first column marks a
    // comment here: a '#' line or an indented ';' line would be kept.
    std::string body;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        // A last line without a newline runs to the end of the text. pos then becomes size + 1,
        // which ends the loop.
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string line = text.substr(pos, end - pos);
        if (!line.empty() && line[0] != ';') {
            body += line + "\n";
        }
        pos = end + 1;
    }
    return body;
}

// GoogleTest builds a new fixture object for each test, so keys from one test don't reach the
// next. WriteStore puts a text in place before the registry calls that are to read it, and
// StoreText gives back the raw file, comment lines included.
class RegistryFile : public ::testing::Test {
protected:
    void WriteStore(std::string_view text) { root.WriteFile("registry.txt", text); }
    std::string StoreText() const { return root.ReadFile("registry.txt"); }

    TempDeviceRoot root;
};

// Pins the exact layout: a key's values come before its subkeys, and a key's whole subtree comes
// before its next sibling. People edit and compare this file, so a change in order or spelling is
// a change of format.
TEST_F(RegistryFile, IsWrittenInTreeOrderWithOneLinePerValue) {
    {
        // The missing parents are created on the way, which is why Software and Kestrune get
        // headings of their own below although no call names them alone.
        KeyCloser suite(CreateKey(HKEY_CURRENT_USER, u"Software\\Kestrune\\Vidizi TRALVEX"));
        ASSERT_EQ(SetText(suite, u"Path", u"\\Program Files\\TRALVEX"), ERROR_SUCCESS);
        KeyCloser er(CreateKey(suite, u"Directions\\ER"));
        ASSERT_EQ(SetNumber(er, u"DirID", 0x102), ERROR_SUCCESS);
        // A null name means the unnamed value, which the file writes as @ in place of a quoted
        // name.
        ASSERT_EQ(SetText(er, nullptr, u"English-Russian"), ERROR_SUCCESS);
        KeyCloser templates(CreateKey(er, u"Templates"));
        KeyCloser re(CreateKey(suite, u"Directions\\RE"));
        // Two bytes are too few for a REG_DWORD, so "Short" can't take the dword: form and falls
        // back to hex(4), 4 being the number of that type. "Multi" shows the same form with type
        // 7, and REG_BINARY is plain hex: without a number.
        const BYTE bytes[] = {0x01, 0xAB};
        ASSERT_EQ(RegSetValueEx(re, u"Data", 0, REG_BINARY, bytes, 2), ERROR_SUCCESS);
        ASSERT_EQ(RegSetValueEx(re, u"Multi", 0, REG_MULTI_SZ, bytes, 2), ERROR_SUCCESS);
        ASSERT_EQ(RegSetValueEx(re, u"Short", 0, REG_DWORD, bytes, 2), ERROR_SUCCESS);
        KeyCloser machine(CreateKey(HKEY_LOCAL_MACHINE, u"Init"));
    }
    // Numbers are padded to eight lower-case hex digits (0x102 becomes 00000102) and backslashes
    // in texts are doubled, while those in headings stay single. Templates has no values and still
    // gets a heading, or the empty key would be lost on the next reading.
    EXPECT_EQ(Body(StoreText()),
              "[HKEY_CURRENT_USER\\Software]\n"
              "[HKEY_CURRENT_USER\\Software\\Kestrune]\n"
              "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi TRALVEX]\n"
              "\"Path\"=sz:\"\\\\Program Files\\\\TRALVEX\"\n"
              "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi TRALVEX\\Directions]\n"
              "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi TRALVEX\\Directions\\ER]\n"
              "\"DirID\"=dword:00000102\n"
              "@=sz:\"English-Russian\"\n"
              "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi TRALVEX\\Directions\\ER\\Templates]\n"
              "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi TRALVEX\\Directions\\RE]\n"
              "\"Data\"=hex:01,ab\n"
              "\"Multi\"=hex(7):01,ab\n"
              "\"Short\"=hex(4):01,ab\n"
              "[HKEY_LOCAL_MACHINE\\Init]\n");
}

// Each text holds something that a line of quoted UTF-8 can't carry as it is, or that could end
// the quotes early. The texts go out through the API, through the file, and back in.
TEST_F(RegistryFile, TextsWithAnyCharacterSurviveTheFile) {
    // A low surrogate with no high one before it has no valid UTF-8 form, so the file has to carry
    // it in another way.
    const std::u16string lone(1, static_cast<char16_t>(0xDC01));
    const std::u16string texts[] = {
        u"quote \" and backslash \\ and \\\\",
        u"line\nbreak\r\ttab",
        u"Русский текст, français: œuvre €",
        u"\x01\x1F\x7F control",
        u"emoji \U0001F600",
        u"lone surrogate " + lone,
        u"",
        u"ends in backslash\\",
    };
    {
        KeyCloser key(CreateKey(HKEY_CURRENT_USER, u"Texts"));
        for (std::size_t i = 0; i < std::size(texts); ++i) {
            // The names are made awkward too. For i = 0 the name is "n\a= with its leading quote,
            // so it contains the characters that close a name, start an escape and part the name
            // from its data.
            const std::u16string name = u"\"n\\" + std::u16string(1, u'a' + i) + u"=";
            ASSERT_EQ(SetText(key, name.c_str(), texts[i]), ERROR_SUCCESS);
        }
    }
    // Read back by a fresh reading of the file (a new file identity).
    const std::string text = StoreText();
    EXPECT_EQ(text.find('\x01'), std::string::npos) << "controls are escaped";
    fs::remove(root.Path() / "registry.txt");
    WriteStore(text);
    KeyCloser key(OpenKey(HKEY_CURRENT_USER, u"Texts"));
    ASSERT_NE(key.get(), nullptr);
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        const std::u16string name = u"\"n\\" + std::u16string(1, u'a' + i) + u"=";
        EXPECT_EQ(GetText(key, name.c_str()), texts[i]) << i;
    }
    // Reading back equal texts is not enough: the reader must also accept each line that the
    // writer produced without complaint.
    EXPECT_TRUE(RegistryDiagnostics().empty());
}

// A text set in the usual way ends in one zero unit. These values break that form or have another
// type, so writing them as a quoted text or a dword would change their bytes on the way back.
TEST_F(RegistryFile, KeepsTheExactBytesOfValuesThatAreNotPlainTexts) {
    // The bytes are UTF-16 with the low byte first. {'a', 0} is one unit with no terminator, where
    // the usual text "a" would be the four bytes 'a', 0, 0, 0.
    const std::vector<RawValue> values = {
        {REG_SZ, {'a', 0}},                     // no terminator
        {REG_SZ, {'a', 0, 0, 0, 'b', 0, 0, 0}}, // a zero inside
        {REG_SZ, {'a', 0, 0}},                  // odd length
        {REG_SZ, {}},                           // no bytes at all
        {REG_DWORD, {1, 2, 3, 4, 5}},
        {REG_NONE, {}},
        {0x12345678, {0xFF}},
    };
    {
        KeyCloser key(CreateKey(HKEY_CURRENT_USER, u"Raw"));
        for (std::size_t i = 0; i < values.size(); ++i) {
            const std::u16string name(1, u'a' + i);
            // For the empty entries data() may be null. That is accepted because the size is zero
            // as well.
            ASSERT_EQ(RegSetValueEx(key, name.c_str(), 0, values[i].type, values[i].data.data(),
                                    static_cast<DWORD>(values[i].data.size())),
                      ERROR_SUCCESS);
        }
    }
    const std::string text = StoreText();
    fs::remove(root.Path() / "registry.txt");
    WriteStore(text);
    KeyCloser key(OpenKey(HKEY_CURRENT_USER, u"Raw"));
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::u16string name(1, u'a' + i);
        // Compares type and bytes together, so a value that came back with the right bytes under
        // another type would fail too.
        EXPECT_EQ(Query(key, name.c_str()), values[i]) << i;
    }
}

// Covers what the reader accepts although the writer doesn't produce it: a byte order mark, CRLF
// mixed with LF, '#' comments, the short root name HKCU, roots in lower case, and spaces around
// names, '=' and hex bytes.
TEST_F(RegistryFile, ReadsAHandWrittenFile) {
    // dword:102 has fewer than eight digits and is still hexadecimal, so it reads as 0x102, which
    // is 258. The last heading names the ER key again in other letter case, after RE has come
    // between.
    WriteStore("\xEF\xBB\xBF; written by hand\r\n"
               "# another comment\r\n"
               "\r\n"
               "[HKCU\\Software\\Kestrune\\Vidizi TRALVEX\\Directions\\ER]\r\n"
               "  \"Prefix\" = sz:\"ER\"  \r\n"
               "\"DirID\"=dword:102\r\n"
               "\"Bytes\"=hex: 0a , 0B,ff\r\n"
               "[hkey_current_user\\Software\\Kestrune\\Vidizi TRALVEX\\Directions\\RE]\n"
               "\"Prefix\"=sz:\"RE\"\n"
               "[HKEY_CURRENT_USER\\Software\\Kestrune\\VIDIZI TRALVEX\\directions\\er]\n"
               "\"Name\"=sz:\"English-Russian\"\n");
    KeyCloser directions(
        OpenKey(HKEY_CURRENT_USER, u"Software\\Kestrune\\Vidizi TRALVEX\\Directions"));
    ASSERT_NE(directions.get(), nullptr);
    // The repeated heading leads back to the first ER instead of adding a third subkey, and the
    // spelling that came first is kept.
    EXPECT_EQ(SubkeyNames(directions), (std::vector<std::u16string>{u"ER", u"RE"}));
    KeyCloser er(OpenKey(directions, u"ER"));
    // "Name" stands under the second ER heading and joins the values from the first one, after
    // them in order.
    EXPECT_EQ(ValueNames(er),
              (std::vector<std::u16string>{u"Prefix", u"DirID", u"Bytes", u"Name"}));
    EXPECT_EQ(GetText(er, u"Prefix"), u"ER");
    EXPECT_EQ(GetNumber(er, u"DirID"), 0x102u);
    EXPECT_EQ(Query(er, u"Bytes"), (RawValue{REG_BINARY, {0x0A, 0x0B, 0xFF}}));
    EXPECT_EQ(GetText(er, u"Name"), u"English-Russian");
    EXPECT_TRUE(RegistryDiagnostics().empty());
}

// A bad line costs only itself, while a bad heading also costs the lines under it. The numbers
// beside the text are the line numbers expected in the diagnostics, so adding or removing a line
// means renumbering the table below.
TEST_F(RegistryFile, ReportsEachBadLineWithItsKeyAndReadsTheRest) {
    WriteStore("[HKEY_CURRENT_USER\\Good]\n"          // 1
               "\"A\"=sz:\"fine\"\n"                  // 2
               "\"B\"=sz:\"no closing quote\n"        // 3
               "\"C\"=dword:123456789\n"              // 4: nine digits
               "\"D\"=hex:01,zz\n"                    // 5
               "\"E\"=text:\"what\"\n"                // 6
               "\"F\"=sz:\"bad \\q escape\"\n"        // 7
               "garbage line\n"                       // 8
               "\"G\"=dword:0000000a\n"               // 9
               "[HKEY_NOWHERE\\X]\n"                  // 10
               "\"H\"=sz:\"lost with its section\"\n" // 11
               "[HKEY_CURRENT_USER\\Broken\n"         // 12
               "[HKEY_CURRENT_USER\\Good\\\\Empty]\n" // 13
               "[HKEY_CURRENT_USER\\Good]\n"          // 14
               "\"A\"=sz:\"twice\"\n"                 // 15
               "\"\"=sz:\"empty name\"\n"             // 16
               "\"I\"=sz:\"\xFF not UTF-8\"\n"        // 17
               "\"J\"=sz:\"ok\" trailing\n"           // 18
               "\"K\"=hex(zz):01\n"                   // 19
               "\"L\" sz:\"no equals\"\n"             // 20
               "\"M\"=sz:\"last\"");                  // 21, no final newline
    KeyCloser good(OpenKey(HKEY_CURRENT_USER, u"Good"));
    ASSERT_NE(good.get(), nullptr);
    // "A" was set twice. The later text wins, but the value keeps its first place in the order.
    EXPECT_EQ(ValueNames(good), (std::vector<std::u16string>{u"A", u"G", u"M"}));
    EXPECT_EQ(GetText(good, u"A"), u"twice");
    EXPECT_EQ(GetNumber(good, u"G"), 10u);
    EXPECT_EQ(GetText(good, u"M"), u"last");

    struct Expected {
        std::size_t line;
        std::u16string key;
    };
    const Expected expected[] = {
        {3, u"HKEY_CURRENT_USER\\Good"},
        {4, u"HKEY_CURRENT_USER\\Good"},
        {5, u"HKEY_CURRENT_USER\\Good"},
        {6, u"HKEY_CURRENT_USER\\Good"},
        {7, u"HKEY_CURRENT_USER\\Good"},
        {8, u"HKEY_CURRENT_USER\\Good"},
        {10, u"HKEY_NOWHERE\\X"},
        {12, u""},
        {13, u"HKEY_CURRENT_USER\\Good\\\\Empty"},
        {15, u"HKEY_CURRENT_USER\\Good"},
        {16, u"HKEY_CURRENT_USER\\Good"},
        {17, u"HKEY_CURRENT_USER\\Good"},
        {18, u"HKEY_CURRENT_USER\\Good"},
        {19, u"HKEY_CURRENT_USER\\Good"},
        {20, u"HKEY_CURRENT_USER\\Good"},
    };
    const auto diagnostics = RegistryDiagnostics();
    // Must stop the test on a mismatch, since the loop below indexes diagnostics by the size of
    // the expected table.
    ASSERT_EQ(diagnostics.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(diagnostics[i].line, expected[i].line) << i;
        EXPECT_EQ(diagnostics[i].key, expected[i].key) << "line " << expected[i].line;
        EXPECT_FALSE(diagnostics[i].message.empty());
    }
}

// Two protections work together: the file as first read is copied to registry.damaged.txt, and the
// line that couldn't be read is carried along when the store is rewritten. Someone can still
// correct the typing error after the program has saved.
TEST_F(RegistryFile, KeepsADamagedFileAsideAndItsBadLineInPlace) {
    const std::string damaged = "[HKEY_CURRENT_USER\\K]\n"
                                "\"Kept\"=dword:00000001\n"
                                "\"Typo\"=dwrod:00000002\n";
    WriteStore(damaged);
    KeyCloser key(OpenKey(HKEY_CURRENT_USER, u"K"));
    ASSERT_NE(key.get(), nullptr);
    // The copy exists before any change is made, so opening a key is enough to produce it.
    EXPECT_EQ(root.ReadFile("registry.damaged.txt"), damaged) << "kept when first read";
    ASSERT_EQ(SetNumber(key, u"New", 3), ERROR_SUCCESS);
    // The unread line stays between its neighbours, and the new value goes after it, not before.
    EXPECT_EQ(Body(StoreText()), "[HKEY_CURRENT_USER\\K]\n"
                                 "\"Kept\"=dword:00000001\n"
                                 "\"Typo\"=dwrod:00000002\n"
                                 "\"New\"=dword:00000003\n");
    // A later change does not touch the kept copy.
    ASSERT_EQ(SetNumber(key, u"Newer", 4), ERROR_SUCCESS);
    EXPECT_EQ(root.ReadFile("registry.damaged.txt"), damaged);
}

// The text stops inside a quoted string, as after an interrupted copy. The key B stays because its
// heading was complete.
TEST_F(RegistryFile, ReadsATruncatedFileAsFarAsItGoes) {
    WriteStore(
        "[HKEY_CURRENT_USER\\A]\n\"x\"=dword:00000001\n[HKEY_CURRENT_USER\\B]\n\"y\"=sz:\"cut");
    KeyCloser a(OpenKey(HKEY_CURRENT_USER, u"A"));
    EXPECT_EQ(GetNumber(a, u"x"), 1u);
    KeyCloser b(OpenKey(HKEY_CURRENT_USER, u"B"));
    ASSERT_NE(b.get(), nullptr);
    // The half text "cut" isn't offered as a value, since a reader couldn't tell it from a whole
    // one.
    EXPECT_TRUE(ValueNames(b).empty());
    const auto diagnostics = RegistryDiagnostics();
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics[0].line, 4u);
    EXPECT_EQ(diagnostics[0].key, u"HKEY_CURRENT_USER\\B");
}

// The limits that the API applies hold for the file as well, so editing by hand can't bring in a
// key or value that the calls would refuse.
TEST_F(RegistryFile, RefusesOversizedNamesAndDataInTheFile) {
    const std::string longName(kMaxKeyNameChars + 1, 'k');
    const std::string longValue(kMaxValueNameChars + 1, 'v');
    std::string text = "[HKEY_CURRENT_USER\\" + longName +
                       "]\n\"a\"=dword:1\n"
                       "[HKEY_CURRENT_USER\\Fine]\n\"" +
                       longValue + "\"=dword:1\n\"b\"=hex:";
    // Runs to kMaxValueBytes inclusive, which writes one byte more than the limit. The first byte
    // has no comma before it.
    for (std::size_t i = 0; i <= kMaxValueBytes; ++i) {
        text += i == 0 ? "00" : ",00";
    }
    text += "\n\"c\"=dword:2\n";
    WriteStore(text);
    KeyCloser fine(OpenKey(HKEY_CURRENT_USER, u"Fine"));
    ASSERT_NE(fine.get(), nullptr);
    EXPECT_EQ(ValueNames(fine), std::vector<std::u16string>{u"c"});
    EXPECT_EQ(SubkeyNames(HKEY_CURRENT_USER), std::vector<std::u16string>{u"Fine"});
    // One entry each for the long key, the long value name and the long data. The value "a" under
    // the refused heading adds none.
    EXPECT_EQ(RegistryDiagnostics().size(), 3u);
}

} // namespace
} // namespace platform
