// The rich-ink control and its RTF reader and writer, the device's ANSI code page and the
// system figures.
#include "platform/code_page.h"
#include "platform/library.h"
#include "platform/system_info.h"
#include "platform/ui/app.h"
#include "platform/ui/rich_ink.h"
#include "platform/ui/rtf.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace platform::ui {
namespace {

// Gives each test an empty device root in a temporary folder, named by an environment variable.
// Settings and folders made by one test therefore cannot reach the next. The folder is deleted
// along with the fixture object.
class RootTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // The last argument, 1, replaces a value that the variable may already have.
        setenv("TRALVEX_DEVICE_ROOT", dir_.path().toStdString().c_str(), 1);
        root_ = dir_.path().toStdString();
    }
    void TearDown() override { unsetenv("TRALVEX_DEVICE_ROOT"); }
    QTemporaryDir dir_;
    std::filesystem::path root_;
};

using CodePageTest = RootTest;

TEST_F(CodePageTest, DeviceSettingChoosesThePageAndDefaultsToCyrillic) {
    // The root is new and holds no setting yet, so this is the default page.
    EXPECT_EQ(GetACP(), 1251u);
    EXPECT_EQ(MultiByteToWideChar(GetACP(), "\xC0\xFF\xA8\xB9"), u"\u0410\u044F\u0401\u2116");
    ASSERT_TRUE(SetDeviceAnsiCodePage(1252));
    EXPECT_EQ(GetACP(), 1252u);
    // Bytes C0 and FF now give Latin letters where 1251 gave Cyrillic ones, so the new setting
    // takes effect at once, without a restart.
    EXPECT_EQ(MultiByteToWideChar(GetACP(), "\xC0\xFF\x80\x9F"), u"\u00C0\u00FF\u20AC\u0178");
}

TEST_F(CodePageTest, EveryByteSurvivesTheWayThereAndBack) {
    for (const UINT page : {1251u, 1252u}) {
        std::string bytes;
        // Zero is left out; the 255 other byte values go through in one string.
        for (int b = 1; b < 256; ++b)
            bytes.push_back(static_cast<char>(b));
        const std::u16string text = MultiByteToWideChar(page, bytes);
        // Every byte must become exactly one UTF-16 unit, including bytes to which the page
        // assigns no character. Dropping or merging one would break the way back.
        ASSERT_EQ(text.size(), bytes.size());
        EXPECT_EQ(WideCharToMultiByte(page, text), bytes) << page;
    }
    EXPECT_EQ(WideCharToMultiByte(1252, u"\u0430b"), "?b") << "Cyrillic is not in 1252";
}

// One document and the text expected from it. The name is printed on failure, since many cases
// share one loop.
struct RtfCase {
    const char *name;
    std::string rtf;
    std::u16string text;
};

TEST(RtfReader, ReadsTheTextOfHandWrittenDocuments) {
    const RtfCase cases[] = {
        {"hex and unicode in a Cyrillic font",
         "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset204 Arial;}}\\f0 \\'e0\\u1072?b\\par "
         "c}",
         u"\u0430\u0430b\r\nc"},
        {"font switch changes the page",
         "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fcharset0 Times;}{\\f1\\fcharset204 Arial;}}"
         "\\f1\\'e0\\f0\\'e0}",
         u"\u0430\u00E0"},
        {"two fallback characters", "{\\rtf1\\uc2\\u1071AB c}", u"\u042F c"},
        {"negative unicode", "{\\rtf1 \\u-3913?}", u"\uF0B7"},
        {"skipped destinations",
         "{\\rtf1{\\*\\generator X;}{\\info{\\title T}}{\\colortbl;\\red0;}{\\*\\unknown z}Hi}",
         u"Hi"},
        {"escaped symbols", "{\\rtf1 a\\\\b\\{c\\}\\tab d\\~e}", u"a\\b{c}\td\u00A0e"},
        {"line breaks of the source are no text", "{\\rtf1 ab\r\ncd\\line e}", u"abcd\r\ne"},
        {"binary data skipped", "{\\rtf1 a\\bin3 xyzb}", u"ab"},
    };
    for (const RtfCase &c : cases) {
        const std::optional<std::u16string> text = ReadRtf(c.rtf, 1251);
        ASSERT_TRUE(text.has_value()) << c.name;
        EXPECT_EQ(*text, c.text) << c.name;
    }
}

TEST(RtfReader, DamagedDocumentsGiveWhatCanBeRead) {
    const RtfCase cases[] = {
        {"unclosed group", "{\\rtf1 abc{\\b de", u"abcde"},
        {"extra closing brace", "{\\rtf1 ab}}cd", u"ab"},
        {"deep groups", "{\\rtf1 " + std::string(100000, '{') + "x", u"x"},
        {"deep groups closed",
         "{\\rtf1 " + std::string(5000, '{') + "x" + std::string(5000, '}') + "y}", u"xy"},
        {"truncated hex escape", "{\\rtf1 ab\\'e", u"ab"},
        {"backslash at the end", "{\\rtf1 ab\\", u"ab"},
        {"binary data past the end", "{\\rtf1 ab\\bin999999 xy", u"ab"},
        {"huge unicode", "{\\rtf1 \\u99999999999999 b}", u"\uFFFD"},
        {"huge fallback count", "{\\rtf1\\uc99999999999\\u1072 abcdefghijklmnopqrstu}",
         u"\u0430qrstu"},
        {"zero ends the stream", std::string("{\\rtf1 ab\0cd}", 12), u"ab"},
    };
    for (const RtfCase &c : cases) {
        const std::optional<std::u16string> text = ReadRtf(c.rtf, 1252);
        ASSERT_TRUE(text.has_value()) << c.name;
        EXPECT_EQ(*text, c.text) << c.name;
    }
    // No value is returned only when the input does not begin as RTF; an empty input counts as
    // that too.
    EXPECT_FALSE(ReadRtf("plain text", 1252).has_value());
    EXPECT_FALSE(ReadRtf("", 1252).has_value());
}

TEST(RtfWriter, WritesSevenBitRtfThatReadsBack) {
    // The last text is a character outside the 16-bit range, so the writer has to carry both
    // halves of a surrogate pair.
    const std::u16string texts[] = {u"",
                                    u"plain",
                                    u"a\r\nb",
                                    u"{braces} and \\",
                                    u"\u041F\u0440\u0438\u0432\u0435\u0442",
                                    u"O\u00F9 est l'\u00E9l\u00E8ve \u20AC",
                                    u"tab\there",
                                    u"end\r\n",
                                    u"\U0001F600"};
    for (const std::u16string &text : texts) {
        const std::string rtf = WriteRtf(text);
        for (const char c : rtf)
            ASSERT_LT(static_cast<unsigned char>(c), 0x80u);
        // The page given here is 1251 although one text has Western letters. Output of seven-bit
        // characters alone must read back without help from the reader's default page.
        const std::optional<std::u16string> back = ReadRtf(rtf, 1251);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, text);
    }
    // A lone carriage return or line feed is one paragraph, as "\r\n" is.
    EXPECT_EQ(ReadRtf(WriteRtf(u"a\rb\nc"), 1252), std::u16string(u"a\r\nb\r\nc"));
}

// A stream over a string, read or written in blocks of the control's choosing.
struct Stream {
    std::string bytes;
    // Position of the next read, never past the end of bytes. Writing appends and leaves it alone.
    std::size_t at = 0;
};

// Stream-in callback; the cookie is the address of a Stream. With 10 bytes and blocks of 4 it
// hands over 4, 4, 2 and then 0, and the count of 0 marks the end. The return value 0 means no
// error.
DWORD ReadStream(std::uintptr_t cookie, BYTE *buffer, LONG cb, LONG *pcb) {
    auto *s = reinterpret_cast<Stream *>(cookie);
    const std::size_t n =
        std::min<std::size_t>(static_cast<std::size_t>(cb), s->bytes.size() - s->at);
    std::copy_n(s->bytes.data() + s->at, n, buffer);
    s->at += n;
    *pcb = static_cast<LONG>(n);
    return 0;
}

// Stream-out callback: takes the whole block and reports it all as written.
DWORD WriteStream(std::uintptr_t cookie, BYTE *buffer, LONG cb, LONG *pcb) {
    reinterpret_cast<Stream *>(cookie)->bytes.append(reinterpret_cast<char *>(buffer),
                                                     static_cast<std::size_t>(cb));
    *pcb = cb;
    return 0;
}

class RichInkTest : public RootTest {
protected:
    // The root comes first, because the control reads the device's code page from it. The
    // application and both libraries are initialised before the window is created, since
    // CreateWindowOfClass gives null for a class it does not know.
    void SetUp() override {
        RootTest::SetUp();
        EnsureApplication();
        InitRichInkDLL();
        InitInkX();
        window = CreateWindowOfClass(kInkXClass, u"", 0, nullptr);
        ASSERT_NE(window, nullptr);
    }
    // Loads bytes into the control and returns the stream's error, 0 for success. stream and
    // record can live on the stack because SendMessage returns only after the control has finished
    // calling back.
    DWORD In(WParam format, std::string bytes) {
        Stream stream{std::move(bytes)};
        EDITSTREAM record{reinterpret_cast<std::uintptr_t>(&stream), 0, ReadStream};
        window->SendMessage(kEmStreamIn, format, reinterpret_cast<LParam>(&record));
        return record.dwError;
    }
    std::pair<std::string, DWORD> Out(WParam format) {
        Stream stream;
        EDITSTREAM record{reinterpret_cast<std::uintptr_t>(&stream), 0, WriteStream};
        window->SendMessage(kEmStreamOut, format, reinterpret_cast<LParam>(&record));
        return {stream.bytes, record.dwError};
    }
    std::unique_ptr<CWnd> window;
};

TEST_F(RichInkTest, ConvertsBetweenItsFormats) {
    EXPECT_EQ(CreateWindowOfClass(u"Edit", u"", 0, nullptr), nullptr);
    // UTF-16 in, 8-bit text out in the device's page.
    EXPECT_EQ(In(kSfUnicodeText, std::string("\x1F\x04\x38\x00\x00\x00", 6)), 0u);
    // The input is little-endian: 1F 04 is U+041F, CF in page 1251, and 38 00 is the digit 8. The
    // zero unit at the end closes the text and is not written out.
    EXPECT_EQ(Out(kSfText).first, "\xCF\x38");
    // A long RTF document crosses several stream blocks.
    std::u16string text;
    for (int i = 0; i < 3000; ++i)
        text += u"\u0436x\r\n";
    EXPECT_EQ(In(kSfRtf, WriteRtf(text)), 0u);
    const auto [utf16, error] = Out(kSfUnicodeText);
    EXPECT_EQ(error, 0u);
    // 3000 lines of 4 units make 12000 units, or 24000 bytes, with both characters of each line
    // end kept.
    ASSERT_EQ(utf16.size(), text.size() * 2);
    EXPECT_EQ(static_cast<unsigned char>(utf16[0]), 0x36);
    EXPECT_EQ(static_cast<unsigned char>(utf16[1]), 0x04);
}

TEST_F(RichInkTest, VidiziWordAndBrokenRtfSetTheStreamError) {
    EXPECT_EQ(In(kSfText, "old"), 0u);
    EXPECT_NE(In(kSfVidiziWord, "PSW document bytes"), 0u);
    // A failed load also clears the "old" text, so the control never shows the previous content as
    // if it were the new document.
    EXPECT_EQ(Out(kSfText).first, "") << "the control gives nothing";
    EXPECT_NE(In(kSfRtf, "not rtf"), 0u);
    EXPECT_EQ(Out(kSfText).first, "");
    // The format is refused for writing as well as for reading.
    EXPECT_NE(Out(kSfVidiziWord).second, 0u);
}

// Answers with fixed figures and notes the folder it was asked about, so a test can tell that a
// call reached it.
class FakeFigures : public SystemInfoProvider {
public:
    bool FreeSpace(std::u16string_view folder, DiskSpace &space) override {
        asked = std::u16string(folder);
        space.totalBytes = 4096;
        space.totalFreeBytes = 2048;
        return true;
    }
    std::u16string asked;
};

using SystemInfoTest = RootTest;

TEST_F(SystemInfoTest, CardIsTheRootsStorageCardFolderAndTheProviderIsReplaceable) {
    std::uint64_t available = 0;
    std::uint64_t total = 0;
    std::uint64_t totalFree = 0;
    EXPECT_FALSE(GetDiskFreeSpaceEx(u"\\Storage Card", &available, &total, &totalFree));
    std::filesystem::create_directories(root_ / "Storage Card");
    // The folder was created as "Storage Card" and is found in lower case, so the lookup ignores
    // case as the device does.
    EXPECT_TRUE(GetDiskFreeSpaceEx(u"\\storage card", &available, &total, &totalFree));
    EXPECT_GT(total, 0u);
    EXPECT_GE(total, totalFree);

    OSVERSIONINFO version;
    ASSERT_TRUE(GetVersionEx(&version));
    EXPECT_EQ(version.dwMajorVersion, 3u);
    EXPECT_EQ(version.dwMinorVersion, 0u);
    MEMORYSTATUS memory;
    GlobalMemoryStatus(&memory);
    EXPECT_GT(memory.dwTotalPhys, 0u);

    // The system library's entry reaches the provider.
    FakeFigures fake;
    // The provider is shared by the whole process and fake lives on this stack, so null must be
    // set again before the test ends.
    SetSystemInfoProvider(&fake);
    HMODULE core = LoadLibrary(std::string_view("COREDLL.DLL"));
    ASSERT_NE(core, nullptr) << LastLoadErrorText();
    const auto entry = ProcAs<GetDiskFreeSpaceExWFn>(GetProcAddress(core, "GetDiskFreeSpaceExW"));
    ASSERT_NE(entry, nullptr);
    // No such folder exists under the root, yet the call succeeds: the figures come from the fake
    // and not from the disk. The entry is called before FreeLibrary, while the library is still
    // loaded.
    EXPECT_TRUE(entry(u"\\PC Card", &available, &total, &totalFree));
    EXPECT_EQ(total, 4096u);
    EXPECT_EQ(fake.asked, u"\\PC Card");
    FreeLibrary(core);
    SetSystemInfoProvider(nullptr);
}

} // namespace
} // namespace platform::ui
