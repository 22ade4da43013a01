/*
 * Checks the registry wrapper, the path and text helpers, and the stored profile settings against
 * a registry file in a temporary device root. The root must exist before a key is opened, so each
 * test creates it first. Reads are tried with present, absent, badly sized and closed sources, and
 * the profile tests then look at the same values through a plain key to prove where they are
 * stored.
 */
#include "test_support.h"

#include "platform/registry.h"
#include "translator/profile.h"
#include "translator/registry_key.h"

#include <string>

namespace translator {
namespace {

using testing::TempDeviceRoot;

// "Odd" is stored as text of three bytes: 41 00 is the character A and 42 is half a character.
// "Short" is two bytes of binary data, less than a full number.
constexpr char kValuesKey[] = R"([HKEY_CURRENT_USER\Software\Kestrune\Vidizi TRALVEX\Test]
"Text"=sz:"abc"
"Empty"=sz:""
"Number"=dword:00020001
"LongText"=sz:"abcdef"
"Short"=hex:01,02
"Odd"=hex(1):41,00,42
)";

class RegistryKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        root.WriteRegistry(kValuesKey);
        ASSERT_TRUE(
            key.Open(platform::HKEY_CURRENT_USER, u"Software\\Kestrune\\Vidizi TRALVEX\\Test"));
    }
    TempDeviceRoot root;
    RegistryKey key;
};

TEST_F(RegistryKeyTest, StringValues) {
    struct Case {
        const char16_t *name;
        const char16_t *defaultText;
        const char16_t *expected;
    };
    constexpr Case kCases[] = {
        {u"Text", u"dflt", u"abc"}, {u"Missing", u"dflt", u"dflt"},
        {u"Missing", u"", u""},     {u"Empty", u"dflt", u""}, // present and empty: not the default
        {u"Odd", u"dflt", u"A"}, // odd size: the last byte is no character
    };
    for (const Case &c : kCases) {
        EXPECT_EQ(key.GetStringValue(c.name, c.defaultText), c.expected)
            << std::string(c.name, c.name + std::char_traits<char16_t>::length(c.name));
    }
}

TEST_F(RegistryKeyTest, DwordValues) {
    struct Case {
        const char16_t *name;
        std::uint32_t expected;
    };
    // "LongText" has six characters and a terminator, 7 * 2 = 14 bytes, so the default is given.
    // The two bytes 01 02 of "Short" are read lowest first and the absent upper bytes count as
    // zero, giving 0x0201.
    constexpr Case kCases[] = {
        {u"Number", 0x00020001},
        {u"Missing", 77},
        {u"LongText", 77}, // fourteen bytes do not fit a number
        {u"Short", 0x0201},
    };
    for (const Case &c : kCases)
        EXPECT_EQ(key.GetDwordValue(c.name, 77), c.expected);
}

TEST_F(RegistryKeyTest, ClosedKeyGivesDefaults) {
    // After closing, reads must fall back to the caller's default instead of failing, even for
    // values that exist in the file.
    EXPECT_TRUE(key.Close());
    EXPECT_FALSE(key.IsOpen());
    EXPECT_EQ(key.GetStringValue(u"Text", u"dflt"), u"dflt");
    EXPECT_EQ(key.GetDwordValue(u"Number", 5), 5u);
    EXPECT_TRUE(key.Path().empty());
}

TEST(RegistryKeyDefaultValue, LongerThan1024BytesReadsAsDefault) {
    TempDeviceRoot root;
    const std::string fits(511, 'x'); // 511 characters and the terminator: 1024 bytes
    // 512 characters and the terminator take 1026 bytes, just over the limit.
    const std::string tooLong(512, 'y');
    root.WriteRegistry("[HKEY_CURRENT_USER\\A]\n@=sz:\"" + fits +
                       "\"\n[HKEY_CURRENT_USER\\B]\n@=sz:\"" + tooLong +
                       "\"\n[HKEY_CURRENT_USER\\C]\n");
    RegistryKey key;
    std::u16string result;
    ASSERT_TRUE(key.Open(platform::HKEY_CURRENT_USER, u"A"));
    EXPECT_TRUE(key.GetDefaultValue(u"dflt", result));
    EXPECT_EQ(result, std::u16string(511, u'x'));
    ASSERT_TRUE(key.Open(platform::HKEY_CURRENT_USER, u"B"));
    // False tells that the default was used, and the result is filled in all the same. Key C,
    // which has no default value at all, behaves alike.
    EXPECT_FALSE(key.GetDefaultValue(u"dflt", result));
    EXPECT_EQ(result, u"dflt");
    ASSERT_TRUE(key.Open(platform::HKEY_CURRENT_USER, u"C"));
    EXPECT_FALSE(key.GetDefaultValue(u"none", result));
    EXPECT_EQ(result, u"none");
}

TEST(RegistryKeyEnumeration, SubkeysInOrderAndAgainAfterReset) {
    TempDeviceRoot root;
    root.WriteRegistry("[HKEY_CURRENT_USER\\P\\Zeta]\n[HKEY_CURRENT_USER\\P\\Alpha]\n"
                       "[HKEY_CURRENT_USER\\Empty]\n");
    RegistryKey key;
    std::u16string name;
    ASSERT_TRUE(key.Open(platform::HKEY_CURRENT_USER, u"P"));
    // Opening a key does not start an enumeration; without ResetEnumeration the first request
    // already reports the end.
    EXPECT_FALSE(key.NextSubkey(name)) << "no enumeration before ResetEnumeration";
    for (int pass = 0; pass < 2; ++pass) {
        key.ResetEnumeration();
        ASSERT_TRUE(key.NextSubkey(name));
        // Subkeys come in the order of the file, not sorted: Zeta stands before Alpha.
        EXPECT_EQ(name, u"Zeta");
        ASSERT_TRUE(key.NextSubkey(name));
        EXPECT_EQ(name, u"Alpha");
        EXPECT_FALSE(key.NextSubkey(name));
    }
    ASSERT_TRUE(key.Open(platform::HKEY_CURRENT_USER, u"Empty"));
    key.ResetEnumeration();
    EXPECT_FALSE(key.NextSubkey(name));
}

TEST(RegistryKeyOpen, MissingKeyFailsUnlessCreated) {
    TempDeviceRoot root;
    RegistryKey key;
    EXPECT_FALSE(key.Open(platform::HKEY_CURRENT_USER, u"Nowhere\\Key"));
    EXPECT_EQ(key.LastError(), platform::ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(key.Handle(), nullptr);
    // The third argument asks for creation, which here also makes the absent parent "Nowhere".
    ASSERT_TRUE(key.Open(platform::HKEY_CURRENT_USER, u"Nowhere\\Key", true));
    EXPECT_TRUE(key.SetStringValue(u"V", u"w"));
    RegistryKey again;
    // A second key object, opened with different letter case while the first is still open, must
    // see the value just written.
    ASSERT_TRUE(again.Open(platform::HKEY_CURRENT_USER, u"nowhere\\KEY"));
    EXPECT_EQ(again.GetStringValue(u"V"), u"w");
}

TEST(RegistryKeyOpen, WithoutRootOpensBelowTheProfileKey) {
    TempDeviceRoot root;
    EXPECT_EQ(ProfileKeyPath(), u"Software\\Kestrune\\Vidizi TRALVEX\\Vidizi TRALVEX");
    RegistryKey key;
    // A null root selects the profile key as the parent, so the given name is appended to
    // ProfileKeyPath().
    ASSERT_TRUE(key.Open(nullptr, u"Kernel", true));
    EXPECT_EQ(key.Path(), u"Software\\Kestrune\\Vidizi TRALVEX\\Vidizi TRALVEX\\Kernel");
}

TEST(PathHelpers, AddTrailingBackslash) {
    struct Case {
        const char16_t *text;
        const char16_t *expected;
    };
    // Either kind of slash at the end counts as a separator and is kept as it is. Empty text stays
    // empty, since a lone backslash would turn a relative path into one from the root.
    constexpr Case kCases[] = {
        {u"", u""},
        {u"\\", u"\\"},
        {u"/", u"/"},
        {u"\\Program Files\\TRALVEX", u"\\Program Files\\TRALVEX\\"},
        {u"\\Program Files\\TRALVEX\\", u"\\Program Files\\TRALVEX\\"},
        {u"\\Data/", u"\\Data/"},
        {u"x", u"x\\"},
    };
    for (const Case &c : kCases) {
        std::u16string text = c.text;
        AddTrailingBackslash(text);
        EXPECT_EQ(text, c.expected);
    }
    std::u16string path;
    AppendPath(path, u"Name");
    EXPECT_EQ(path, u"Name");
    std::u16string joined(u"A");
    AppendPath(joined, u"B");
    EXPECT_EQ(joined, u"A\\B");
}

TEST(PathHelpers, WidenAndNarrowKeepLowBytes) {
    // Each byte becomes the character of the same number, so 0xC0 gives U+00C0 with no code page
    // involved.
    EXPECT_EQ(WidenBytes("\xC0z"), std::u16string(u"\u00C0z"));
    // Narrowing drops the upper byte: U+0410 becomes 0x10. The expected literal is split because
    // "\x10a" would be read as one longer hex escape.
    EXPECT_EQ(NarrowChars(u"\u0410a\u00FF"), std::string("\x10"
                                                         "a\xFF"));
}

TEST(Profile, AbsentEntriesGiveTheirDefaults) {
    TempDeviceRoot root;
    for (const ProfileEntry &entry : kProfileEntries) {
        if (entry.kind == ProfileKind::Integer)
            EXPECT_EQ(ReadProfileInt(entry), entry.defaultNumber);
        else
            EXPECT_EQ(ReadProfileString(entry), entry.defaultText);
    }
    // The loop compares the table with itself, so these lines pin the actual defaults of four
    // entries.
    EXPECT_EQ(ReadProfileString(kFontName), u"Tahoma");
    EXPECT_EQ(ReadProfileInt(kFontSize), 12u);
    EXPECT_EQ(ReadProfileInt(kShowLauncher), 1u);
    EXPECT_EQ(ReadProfileInt(kSourceFormat), 1u);
}

TEST(Profile, WrittenEntriesLieBelowTheApplicationKey) {
    TempDeviceRoot root;
    ASSERT_TRUE(WriteProfileInt(kCurrentDirection, 0x00020001));
    ASSERT_TRUE(WriteProfileString(kCurrentTemplate, u"Medicine"));
    // An empty string is stored as a value, and reading must tell it from an absent one, which
    // would give Tahoma.
    ASSERT_TRUE(WriteProfileString(kFontName, u""));
    EXPECT_EQ(ReadProfileInt(kCurrentDirection), 0x00020001u);
    EXPECT_EQ(ReadProfileString(kCurrentTemplate), u"Medicine");
    EXPECT_EQ(ReadProfileString(kFontName), u"") << "an empty stored name is not the default";

    // Reads the values back without the profile functions, which proves that both lie in the
    // "Kernel" subkey.
    RegistryKey kernel;
    ASSERT_TRUE(kernel.Open(platform::HKEY_CURRENT_USER,
                            u"Software\\Kestrune\\Vidizi TRALVEX\\Vidizi TRALVEX\\Kernel"));
    EXPECT_EQ(kernel.GetDwordValue(u"Current Direction", 0), 0x00020001u);
    EXPECT_EQ(kernel.GetStringValue(u"Current Template"), u"Medicine");
}

} // namespace
} // namespace translator
