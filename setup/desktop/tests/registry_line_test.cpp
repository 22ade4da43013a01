// Splitting ".reg" lines into their fields, encoding their values, and the direction keys
// they name.
#include "setup/registry_line.h"

#include "platform/registry.h"

#include <gtest/gtest.h>

namespace setup {
namespace {

TEST(RegistryLine, FieldsSplitAtCommaAndBlank) {
    // The expected fields stand in the order of the line: root, key, name, type, data.
    struct Case {
        const char *line;
        RegistryLine fields;
    };
    // A blank inside the key survives, while the type ends at its first blank, so "0x00010003
    // number" gives "0x00010003". Two commas with only a blank between them give an empty name,
    // fields the line does not reach stay empty, and a sixth field is dropped rather than joined
    // to the data.
    const Case cases[] = {
        {"HKCU, Software\\Kestrune\\Vidizi TRALVEX, Path, 0x00000002, %InstallDir%",
         {"HKCU", "Software\\Kestrune\\Vidizi TRALVEX", "Path", "0x00000002", "%InstallDir%"}},
        {"HKCU, K, , 0x00000002, General", {"HKCU", "K", "", "0x00000002", "General"}},
        {"HKCU, K, N, 0x00010003 number, 1", {"HKCU", "K", "N", "0x00010003", "1"}},
        {"HKCU, K, N, 0x00000002, a, sixth", {"HKCU", "K", "N", "0x00000002", "a"}},
        {"HKCU,K,N,0x00000002,tight", {"HKCU", "K", "N", "0x00000002", "tight"}},
        {"HKCU, K", {"HKCU", "K", "", "", ""}},
        {"", {"", "", "", "", ""}},
    };
    for (const Case &c : cases) {
        const RegistryLine line = SplitRegistryLine(c.line);
        EXPECT_EQ(line.root, c.fields.root) << c.line;
        EXPECT_EQ(line.key, c.fields.key) << c.line;
        EXPECT_EQ(line.name, c.fields.name) << c.line;
        EXPECT_EQ(line.type, c.fields.type) << c.line;
        EXPECT_EQ(line.data, c.fields.data) << c.line;
    }
}

TEST(RegistryLine, OnlyTheFirstInstallDirIsReplaced) {
    EXPECT_EQ(ReplaceInstallDir("%InstallDir%\\a %InstallDir%", "\\P"), "\\P\\a %InstallDir%");
    EXPECT_EQ(ReplaceInstallDir("plain", "\\P"), "plain");
}

TEST(RegistryLine, ValuesEncodeByType) {
    // In a row with ok false the type and bytes are only placeholders, since the loop compares
    // them just for values that encoded.
    struct Case {
        const char *type;
        const char *data;
        bool ok;
        platform::DWORD valueType;
        std::vector<platform::BYTE> bytes;
    };
    // Text becomes UTF-16 with the low byte first and a closing zero: "ab" takes six bytes. The
    // number 131073 is 0x00020001 and so is stored as 01 00 02 00. The largest number that fits is
    // 4294967295; one more, a trailing letter or no digits at all fails. An unknown type is no
    // failure: it encodes as kUnknownLineValueType without bytes.
    const Case cases[] = {
        {"0x00000002", "ab", true, platform::REG_SZ, {'a', 0, 'b', 0, 0, 0}},
        {"0x00010003", "131073", true, platform::REG_DWORD, {0x01, 0x00, 0x02, 0x00}},
        {"0x00010003", "4294967295", true, platform::REG_DWORD, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"0x00010003", "4294967296", false, platform::REG_DWORD, {}},
        {"0x00010003", "12x", false, platform::REG_DWORD, {}},
        {"0x00010003", "", false, platform::REG_DWORD, {}},
        {"0x00000000", "ignored", true, platform::REG_SZ, {}},
        {"0x00000099", "x", true, kUnknownLineValueType, {}},
    };
    for (const Case &c : cases) {
        RegistryLine line{"HKCU", "K", "N", c.type, c.data};
        RegistryValueData value;
        // The result is asserted before the value is looked at, so a wrong outcome ends the test
        // instead of comparing a value that was not filled as expected.
        ASSERT_EQ(EncodeRegistryValue(line, value), c.ok) << c.type << " " << c.data;
        if (c.ok) {
            EXPECT_EQ(value.type, c.valueType) << c.type;
            EXPECT_EQ(value.bytes, c.bytes) << c.type << " " << c.data;
        }
    }
}

TEST(RegistryLine, DirectionKeysComeDeepestFirstWithTheirParents) {
    const std::string d = "Software\\Kestrune\\Vidizi TRALVEX\\Directions";
    struct Case {
        const char *what;
        std::vector<RegistryLine> lines;
        std::vector<std::string> keys;
    };
    // A key comes before its parents, so that whoever deletes in this order reaches a parent only
    // after its subkeys. "FE\Templates" is on no line of its own and is still listed, as the
    // parent of "General". Each key appears once, and case does not tell keys apart:
    // "re\templates\general" falls together with the "RE" spelling seen first. RE and FE lie
    // equally deep, so RE leads because its line does.
    const Case cases[] = {
        {"the core's list: the suite's value, then a direction with a template",
         {{"HKCU", "Software\\Kestrune\\Vidizi TRALVEX", "Path", "", ""},
          {"HKCU", d + "\\FE", "Path", "", ""},
          {"HKCU", d + "\\FE", "Prefix", "", ""},
          {"HKCU", d + "\\FE\\Templates\\General", "", "", ""},
          {"HKCU", d + "\\FE\\Templates\\General", "0", "", ""}},
         {d + "\\FE\\Templates\\General", d + "\\FE\\Templates", d + "\\FE"}},
        {"two directions: the same depth keeps the lines' order",
         {{"HKCU", d + "\\RE\\Templates\\General", "0", "", ""},
          {"HKCU", d + "\\FE", "Path", "", ""},
          {"HKCU", d + "\\re\\templates\\general", "1", "", ""}},
         {d + "\\RE\\Templates\\General", d + "\\RE\\Templates", d + "\\RE", d + "\\FE"}},
        {"a trailing backslash names the same key",
         {{"HKCU", d + "\\FE\\", "Path", "", ""}},
         {d + "\\FE"}},
        {"not below Directions, another root, Directions itself, a name that only begins so",
         {{"HKCU", "Software\\Kestrune\\Vidizi TRALVEX", "Path", "", ""},
          {"HKLM", d + "\\FE", "Path", "", ""},
          {"HKCU", d, "x", "", ""},
          {"HKCU", d + "\\", "x", "", ""},
          {"HKCU", d + "Old\\FE", "x", "", ""},
          {"HKCU", "", "", "", ""}},
         {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(DirectionKeysDeepestFirst(c.lines), c.keys) << c.what;
    }
}

} // namespace
} // namespace setup
