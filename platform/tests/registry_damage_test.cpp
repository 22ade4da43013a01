// A registry file with lines that cannot be read: what a rewrite keeps, the copy kept beside
// it, and the one message that tells the user.
#include "platform/device_root.h"
#include "platform/message_sink.h"
#include "platform/registry.h"
#include "registry_test_support.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstring>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::GetNumber;
using testing::GetText;
using testing::KeyCloser;
using testing::OpenKey;
using testing::SetNumber;
using testing::TempDeviceRoot;

// Headers hold single backslashes in the file, while those in quoted values are doubled there. The
// four written here thus become two in the file and one in the value that is read.
constexpr char kSuite[] = "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi TRALVEX]\n"
                          "\"Path\"=sz:\"\\\\Program Files\\\\TRALVEX\"\n";
constexpr char kErHeader[] =
    "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi TRALVEX\\Directions\\ER]\n";
constexpr char kReHeader[] =
    "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi TRALVEX\\Directions\\RE]\n";
constexpr char kReValues[] = "\"Path\"=sz:\"\\\\Program Files\\\\TRALVEX\\\\RE\"\n"
                             "\"Prefix\"=sz:\"RE\"\n"
                             "\"DirID\"=dword:00010002\n"
                             "\"Name\"=sz:\"Russian - English\"\n";
constexpr char16_t kKernel[] = u"Software\\Kestrune\\Vidizi TRALVEX\\Vidizi TRALVEX\\Kernel";
// The same key as in kReHeader, but without the root, which the registry calls take as a separate
// handle.
constexpr char16_t kRe[] = u"Software\\Kestrune\\Vidizi TRALVEX\\Directions\\RE";

// Gives each test a temporary root with its own registry.txt and a sink that catches the warning.
// Members are destroyed in reverse order, so the scope lets go of the sink before the sink is
// gone; keep sink declared before scoped.
class RegistryDamage : public ::testing::Test {
protected:
    // Writes the file behind the registry's back, as another program would. The registry calls
    // that follow must notice the new content.
    void WriteStore(std::string_view text) { root.WriteFile("registry.txt", text); }
    std::string StoreText() const { return root.ReadFile("registry.txt"); }
    // What the translator does at its start: read a value, then store the current direction.
    void ReadAndWrite() {
        KeyCloser suite(OpenKey(HKEY_CURRENT_USER, u"Software\\Kestrune\\Vidizi TRALVEX"));
        ASSERT_NE(suite.get(), nullptr);
        EXPECT_EQ(GetText(suite, u"Path"), u"\\Program Files\\TRALVEX");
        HKEY kernel = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, kKernel, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                 &kernel, nullptr),
                  ERROR_SUCCESS);
        KeyCloser closer(kernel);
        // Storing a value is what makes the registry rewrite its file; reading alone would not
        // test what a rewrite keeps.
        ASSERT_EQ(SetNumber(kernel, u"Current Direction", 0x20001), ERROR_SUCCESS);
    }

    TempDeviceRoot root;
    RecordingMessageSink sink;
    ScopedMessageSink scoped{sink};
};

TEST_F(RegistryDamage, ARewriteKeepsEveryUnreadableLineAndEveryValueBelowADamagedHeader) {
    struct Case {
        const char *name;
        std::string file;
        std::vector<std::string> keptLines; // each must stay in the file, in this order
    };
    const std::string erValues = "\"Path\"=sz:\"\\\\Program Files\\\\TRALVEX\\\\ER\"\n"
                                 "\"Prefix\"=sz:\"ER\n"
                                 "\"DirID\"=dword:00020001\n";
    // Cuts the last two characters, the bracket and the line end. The cases add the line end
    // again, so the bracket is all that is missing.
    const std::string reCut(kReHeader, std::strlen(kReHeader) - 2); // no "]"
    // A damaged value line costs just itself, and the values around it still belong to their key.
    // Below a damaged or unknown header the values have no key they could belong to, so these
    // lines must be kept as text along with the header.
    const Case cases[] = {
        {"a quote missing",
         std::string(kSuite) + kErHeader + erValues,
         {std::string(kErHeader, std::strlen(kErHeader) - 1), "\"Prefix\"=sz:\"ER",
          "\"DirID\"=dword:00020001"}},
        {"a bracket missing",
         std::string(kSuite) + reCut + "\n" + kReValues,
         {reCut, "\"Path\"=sz:\"\\\\Program Files\\\\TRALVEX\\\\RE\"", "\"Prefix\"=sz:\"RE\"",
          "\"DirID\"=dword:00010002", "\"Name\"=sz:\"Russian - English\""}},
        {"a value before any section",
         "\"Stray\"=dword:00000001\n" + std::string(kSuite),
         {"\"Stray\"=dword:00000001"}},
        {"an unknown root",
         std::string(kSuite) + "[HKEY_NOWHERE\\X]\n\"Lost\"=dword:00000002\n",
         {"[HKEY_NOWHERE\\X]", "\"Lost\"=dword:00000002"}},
        {"a CR LF line", std::string(kSuite) + "garbage line\r\n", {"garbage line\r"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // While it lives, this root takes the place of the fixture's, so ReadAndWrite works on its
        // file.
        TempDeviceRoot own; // each case on a root of its own
        own.WriteFile("registry.txt", c.file);
        ReadAndWrite();
        const std::string text = own.ReadFile("registry.txt");
        std::size_t at = 0;
        for (const std::string &line : c.keptLines) {
            const std::size_t found = text.find("\n" + line + "\n", at);
            ASSERT_NE(found, std::string::npos) << "kept: " << line << "\nin:\n" << text;
            // Moves on to the start of the found line and not past its end, because its line end
            // must also serve as the one before the next line. Searching onwards from here is what
            // checks the order.
            at = found + 1;
        }
        EXPECT_NE(text.find("\"Current Direction\"=dword:00020001"), std::string::npos);
        // The kept lines read again as they did, so another rewrite changes nothing.
        own.WriteFile("registry.txt", text);
        ReadAndWrite();
        // The text must be the same byte for byte. Otherwise each rewrite could move or repeat the
        // kept lines a little more.
        EXPECT_EQ(own.ReadFile("registry.txt"), text);
    }
}

TEST_F(RegistryDamage, RepairingTheHeaderBringsBackTheValuesBelowIt) {
    const std::string reCut(kReHeader, std::strlen(kReHeader) - 2);
    WriteStore(std::string(kSuite) + reCut + "\n" + kReValues);
    // Without its bracket the header opens no key, so the key is absent although its values are
    // still in the file.
    EXPECT_EQ(OpenKey(HKEY_CURRENT_USER, kRe), nullptr);
    // A value written into the key before the damaged header goes above that header.
    ReadAndWrite();
    {
        KeyCloser suite(OpenKey(HKEY_CURRENT_USER, u"Software\\Kestrune\\Vidizi TRALVEX"));
        // This value belongs to the suite's key. Written at the end of the file it would stand
        // below the damaged header and pass to the RE key as soon as someone repaired that header.
        ASSERT_EQ(SetNumber(suite, u"Added", 7), ERROR_SUCCESS);
    }
    std::string text = StoreText();
    EXPECT_LT(text.find("\"Added\""), text.find(reCut));
    // The person who reads the message adds the bracket.
    text.replace(text.find(reCut), reCut.size(),
                 std::string(kReHeader, std::strlen(kReHeader) - 1));
    WriteStore(text);
    KeyCloser re(OpenKey(HKEY_CURRENT_USER, kRe));
    ASSERT_NE(re.get(), nullptr);
    EXPECT_EQ(GetText(re, u"Prefix"), u"RE");
    EXPECT_EQ(GetNumber(re, u"DirID"), 0x10002u);
    EXPECT_EQ(GetText(re, u"Name"), u"Russian - English");
    // The diagnostics follow the file as last read, so none remain once the repaired text has been
    // loaded.
    EXPECT_TRUE(RegistryDiagnostics().empty());
    KeyCloser suite(OpenKey(HKEY_CURRENT_USER, u"Software\\Kestrune\\Vidizi TRALVEX"));
    EXPECT_EQ(GetNumber(suite, u"Added"), 7u);
}

TEST_F(RegistryDamage, DeletingTheKeyOfADamagedLineKeepsTheLine) {
    WriteStore(std::string(kSuite) + kReHeader + "\"Prefix\"=sz:\"RE\n\"DirID\"=dword:00010002\n");
    // Deleting the key removes DirID, which could be read, but not the Prefix line. That line was
    // never understood, so it cannot be counted among the key's values.
    ASSERT_EQ(RegDeleteKey(HKEY_CURRENT_USER, kRe), ERROR_SUCCESS);
    const std::string text = StoreText();
    EXPECT_NE(text.find("\n\"Prefix\"=sz:\"RE\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("DirID"), std::string::npos) << "the deleted key's values go";
}

TEST_F(RegistryDamage, TheUserIsToldOnceWhichFileAndLineAndWhereTheCopyIs) {
    const std::string damaged = std::string(kSuite) + kErHeader + "\"Prefix\"=sz:\"ER\n";
    WriteStore(damaged);
    ReadAndWrite();
    std::vector<MessageBoxRequest> messages = sink.Messages();
    ASSERT_EQ(messages.size(), 1u);
    const std::u16string &text = messages[0].text;
    // The message is UTF-16 while the paths are UTF-8, so each part is converted before it is
    // searched for.
    const auto contains = [&](const std::string &part) {
        std::u16string wide;
        EXPECT_TRUE(Utf8ToUtf16(part, wide));
        return text.find(wide) != std::u16string::npos;
    };
    EXPECT_TRUE(contains((root.Path() / "registry.txt").string()));
    EXPECT_TRUE(contains("line 4"));
    EXPECT_TRUE(contains("Directions\\ER]"));
    EXPECT_TRUE(contains((root.Path() / "registry.damaged.txt").string()));
    EXPECT_EQ(messages[0].flags & MB_ICONMASK, MB_ICONWARNING);
    // The copy holds the file as it was before the rewrite, byte for byte.
    EXPECT_EQ(root.ReadFile("registry.damaged.txt"), damaged);

    // More reads and writes, and a reading of the rewritten file (as another program would
    // make it), hold the same damage: no second message, no second copy.
    ReadAndWrite();
    // The added comment changes the file, so it has to be read again, but the damage is the same.
    // The message is thus tied to the damaged lines and not to the file's whole text.
    WriteStore(StoreText() + "; touched\n");
    ReadAndWrite();
    EXPECT_EQ(sink.Messages().size(), 1u);
    EXPECT_FALSE(fs::exists(root.Path() / "registry.damaged.2.txt"));

    // Another damage gets a copy of its own; the first copy is not overwritten.
    const std::string second = StoreText() + "[HKEY_CURRENT_USER\\Broken\n";
    WriteStore(second);
    ReadAndWrite();
    messages = sink.Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[1].text.find(u"registry.damaged.2.txt"), std::u16string::npos);
    EXPECT_EQ(root.ReadFile("registry.damaged.txt"), damaged);
    // The second copy is the whole file at that moment, with the earlier damaged line still in it
    // as well as the new header.
    EXPECT_EQ(root.ReadFile("registry.damaged.2.txt"), second);
}

TEST_F(RegistryDamage, ACleanFileMakesNoCopyAndNoMessage) {
    WriteStore(std::string(kSuite) + kReHeader + kReValues);
    // Goes through the same rewrite as the damaged cases, which shows that rewriting by itself
    // causes neither a copy nor a message.
    ReadAndWrite();
    EXPECT_TRUE(sink.Messages().empty());
    EXPECT_FALSE(fs::exists(root.Path() / "registry.damaged.txt"));
}

} // namespace
} // namespace platform
