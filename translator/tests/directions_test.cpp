/*
 * Registry text written under the fixture's root is loaded into a DirectionList, and the list is
 * compared with what the accepted keys should give. The table kDirectionCases feeds nearly all of
 * this: one test loads every row, others take single rows by index (0, 1 and 10). Templates and
 * damaged lines are checked through the same path of WriteRegistry, LoadDirections and the
 * accessors. The registry has to be written before the load, because a list that already holds
 * directions is not read again. The last test is apart from this and checks the text of the
 * initialization error box.
 */
#include "test_support.h"

#include "translator/directions.h"
#include "translator/messages.h"

#include <string>
#include <vector>

namespace translator {
namespace {

using testing::DirectionSection;
using testing::TranslatorTest;

// Rows are used by position: 0, 1 and 10 are picked by index, the first three accepted rows have
// their DirIDs checked, and the last accepted row must share the DirID of row 0. A new row
// therefore fits best between row 10 and the last one; elsewhere the indexes or those checks need
// to change too.
struct DirectionCase {
    // Also the expected name when the row has no Name value or an empty one, as in EnRu and
    // BothRussian.
    const char *keyName;
    const char *values;
    bool accepted;
    // The path as loaded, not as written: "\D" must gain a closing backslash and become "\D\",
    // while "\Data/" already ends in a separator and stays as it is.
    const char16_t *path; // when accepted
    const char16_t *name;
};

// One key per acceptance rule; the accepted ones must come out in this order.
constexpr DirectionCase kDirectionCases[] = {
    {"EnRu",
     "\"DirID\"=dword:00020001\n\"Prefix\"=sz:\"FK\"\n"
     "\"Path\"=sz:\"\\\\Program Files\\\\TRALVEX\"\n",
     true, u"\\Program Files\\TRALVEX\\", u"EnRu"},
    {"German", "\"DirID\"=dword:00010004\n\"Prefix\"=sz:\"DE\"\n\"Path\"=sz:\"\\\\D\\\\\"\n", false,
     nullptr, nullptr},
    {"ZeroTarget", "\"DirID\"=dword:00000001\n\"Prefix\"=sz:\"EN\"\n\"Path\"=sz:\"\\\\D\\\\\"\n",
     false, nullptr, nullptr},
    {"ZeroSource", "\"DirID\"=dword:00080000\n\"Prefix\"=sz:\"FR\"\n\"Path\"=sz:\"\\\\D\\\\\"\n",
     false, nullptr, nullptr},
    {"NoDirID", "\"Prefix\"=sz:\"ER\"\n\"Path\"=sz:\"\\\\D\\\\\"\n", false, nullptr, nullptr},
    {"BothRussian",
     "\"DirID\"=dword:00020002\n\"Prefix\"=sz:\"RR\"\n\"Path\"=sz:\"\\\\D\"\n"
     "\"Name\"=sz:\"\"\n",
     true, u"\\D\\", u"BothRussian"},
    {"NoPrefix", "\"DirID\"=dword:00010002\n\"Path\"=sz:\"\\\\D\\\\\"\n", false, nullptr, nullptr},
    {"EmptyPrefix", "\"DirID\"=dword:00010002\n\"Prefix\"=sz:\"\"\n\"Path\"=sz:\"\\\\D\\\\\"\n",
     false, nullptr, nullptr},
    {"NoPath", "\"DirID\"=dword:00010002\n\"Prefix\"=sz:\"RE\"\n", false, nullptr, nullptr},
    {"EmptyPath", "\"DirID\"=dword:00010002\n\"Prefix\"=sz:\"RE\"\n\"Path\"=sz:\"\"\n", false,
     nullptr, nullptr},
    {"Slash",
     "\"DirID\"=dword:00010008\n\"Prefix\"=sz:\"FE\"\n\"Path\"=sz:\"\\\\Data/\"\n"
     "\"Name\"=sz:\"French - English\"\n",
     true, u"\\Data/", u"French - English"},
    {"LeavesRoot",
     "\"DirID\"=dword:00020001\n\"Prefix\"=sz:\"ER\"\n"
     "\"Path\"=sz:\"\\\\..\\\\..\\\\etc\"\n",
     false, nullptr, nullptr},
    {"HostPath", "\"DirID\"=dword:00020001\n\"Prefix\"=sz:\"ER\"\n\"Path\"=sz:\"/usr/lib/\"\n",
     false, nullptr, nullptr},
    {"PrefixFolder",
     "\"DirID\"=dword:00020001\n\"Prefix\"=sz:\"..\\\\..\\\\..\\\\x\"\n"
     "\"Path\"=sz:\"\\\\D\\\\\"\n",
     false, nullptr, nullptr},
    {"NumberAsPath", "\"DirID\"=dword:00020001\n\"Prefix\"=sz:\"ER\"\n\"Path\"=dword:00000005\n",
     false, nullptr, nullptr},
    {"SameDirID", "\"DirID\"=dword:00020001\n\"Prefix\"=sz:\"E2\"\n\"Path\"=sz:\"\\\\E2\"\n", true,
     u"\\E2\\", u"SameDirID"},
};

// Joins the sections in table order, which is the registry order the loaded list is expected to
// keep.
std::string RegistryOfAllCases() {
    std::string text;
    for (const DirectionCase &c : kDirectionCases)
        text += DirectionSection(c.keyName, c.values);
    return text;
}

// Adds nothing to TranslatorTest; it only gives these tests a suite name of their own.
class DirectionsTest : public TranslatorTest {};

TEST_F(DirectionsTest, AcceptsOnlyUsableDirectionsInRegistryOrder) {
    root.WriteRegistry(RegistryOfAllCases());
    DirectionList list;
    ASSERT_TRUE(LoadDirections(list));

    // Pointers into the constexpr table, so entry i here lines up with entry i of the loaded list:
    // EnRu, BothRussian, Slash, SameDirID.
    std::vector<const DirectionCase *> accepted;
    for (const DirectionCase &c : kDirectionCases) {
        if (c.accepted)
            accepted.push_back(&c);
    }
    // Fatal on purpose: the loop dereferences list.At(i), which gives null for an index past the
    // end.
    ASSERT_EQ(list.Count(), static_cast<int>(accepted.size()));
    for (std::size_t i = 0; i < accepted.size(); ++i) {
        const TranslationDirection &direction = *list.At(static_cast<int>(i));
        SCOPED_TRACE(accepted[i]->keyName);
        const std::string keyName = accepted[i]->keyName;
        EXPECT_EQ(direction.keyName, std::u16string(keyName.begin(), keyName.end()));
        EXPECT_EQ(direction.path, accepted[i]->path);
        EXPECT_EQ(direction.name, accepted[i]->name);
        EXPECT_EQ(list.Name(static_cast<int>(i)), accepted[i]->name);
        // A freshly loaded direction is idle: nobody has acquired it, and -1 stands for no
        // template chosen.
        EXPECT_EQ(direction.useCount, 0);
        EXPECT_EQ(direction.currentTemplate, -1);
        EXPECT_FALSE(direction.IsAcquired());
    }
    EXPECT_EQ(list.At(0)->prefix, u"FK");
    EXPECT_EQ(list.DirId(0), 0x00020001u);
    EXPECT_EQ(list.DirId(1), 0x00020002u);
    EXPECT_EQ(list.DirId(2), 0x00010008u);
    // SameDirID carries 0x00020001 just as EnRu does, so a DirID does not identify a list entry;
    // the index does.
    EXPECT_EQ(list.DirId(static_cast<int>(accepted.size()) - 1), list.DirId(0))
        << "two directions with one DirID are both listed";
    EXPECT_TRUE(Fake().calls.empty()) << "reading the directions opens nothing";
}

// The first load runs with no registry written, the second with only the rejected German row. The
// same list serves both, since a failed load leaves it empty and so still open to reading.
TEST_F(DirectionsTest, NoDirectionsKeyOrNoAcceptableDirectionFails) {
    DirectionList list;
    EXPECT_FALSE(LoadDirections(list));
    root.WriteRegistry(DirectionSection("German", kDirectionCases[1].values));
    EXPECT_FALSE(LoadDirections(list));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Current(), nullptr);
}

// The second registry holds four acceptable directions, so a count that stays at 1 shows that the
// second call succeeded without reading it.
TEST_F(DirectionsTest, FilledListIsNotReadAgain) {
    root.WriteRegistry(DirectionSection("EnRu", kDirectionCases[0].values));
    DirectionList list;
    ASSERT_TRUE(LoadDirections(list));
    root.WriteRegistry(RegistryOfAllCases());
    ASSERT_TRUE(LoadDirections(list));
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(DirectionsTest, ListAccessorsCheckTheIndex) {
    root.WriteRegistry(DirectionSection("EnRu", kDirectionCases[0].values));
    DirectionList list;
    ASSERT_TRUE(LoadDirections(list));
    // With one direction loaded, index 0 alone is valid: -1 lies just below the range, 1 equals
    // the count and 200 is far beyond it.
    for (const int bad : {-1, 1, 200}) {
        EXPECT_EQ(list.At(bad), nullptr);
        EXPECT_EQ(list.Name(bad), u"");
        EXPECT_EQ(list.DirId(bad), 0u);
        EXPECT_EQ(list.MenuCommandId(bad), 0u);
        list.SetMenuCommandId(bad, 5);
        EXPECT_FALSE(list.SetCurrent(bad));
    }
    list.SetMenuCommandId(0, kFirstDirectionCommand);
    EXPECT_EQ(list.MenuCommandId(0), kFirstDirectionCommand);
    // The refused SetCurrent calls must leave the list with no current direction.
    EXPECT_EQ(list.CurrentIndex(), -1);
    EXPECT_EQ(list.Current(), nullptr);
}

// Each key shows one rule. General lacks "2", so its "3" is never reached; NoName has no default
// value and falls back to its key name; Blank has an empty default, and its empty "1" ends the
// list before "2"; None has no values at all and is still listed, with no files.
constexpr char kTemplates[] =
    "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi "
    "TRALVEX\\Directions\\EnRu\\Templates\\General]\n"
    "@=sz:\"General words\"\n"
    "\"0\"=sz:\"\\\\Dic\\\\a.dic\"\n"
    "\"1\"=sz:\"\\\\Dic\\\\b.dic\"\n"
    "\"3\"=sz:\"\\\\Dic\\\\d.dic\"\n"
    "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi TRALVEX\\Directions\\EnRu\\Templates\\NoName]\n"
    "\"0\"=sz:\"\\\\Dic\\\\c.dic\"\n"
    "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi TRALVEX\\Directions\\EnRu\\Templates\\Blank]\n"
    "@=sz:\"\"\n"
    "\"0\"=sz:\"x.dic\"\n"
    "\"1\"=sz:\"\"\n"
    "\"2\"=sz:\"y.dic\"\n"
    "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi TRALVEX\\Directions\\EnRu\\Templates\\None]\n";

TEST_F(DirectionsTest, TemplatesReadTheirNamesAndFilesUpToTheFirstGap) {
    root.WriteRegistry(DirectionSection("EnRu", kDirectionCases[0].values) + kTemplates);
    DirectionList list;
    ASSERT_TRUE(LoadDirections(list));
    const TranslationDirection &direction = *list.At(0);
    ASSERT_EQ(direction.TemplateCount(), 4);

    struct Expected {
        const char16_t *name;
        std::vector<std::u16string> files;
    };
    // In the order of the keys in kTemplates, because the loop compares by index.
    const Expected expected[] = {
        {u"General words", {u"\\Dic\\a.dic", u"\\Dic\\b.dic"}},
        {u"NoName", {u"\\Dic\\c.dic"}},
        {u"Blank", {u"x.dic"}},
        {u"None", {}},
    };
    for (int i = 0; i < 4; ++i) {
        const UserDictionaryTemplate &t = *direction.templates[static_cast<std::size_t>(i)];
        EXPECT_EQ(direction.TemplateName(i), expected[i].name);
        ASSERT_EQ(t.FileCount(), static_cast<int>(expected[i].files.size()));
        for (int f = 0; f < t.FileCount(); ++f)
            EXPECT_EQ(t.FileName(f), expected[i].files[static_cast<std::size_t>(f)]);
        // An index equal to the count, or below zero, gives an empty name rather than a failure.
        EXPECT_EQ(t.FileName(t.FileCount()), u"");
        EXPECT_EQ(t.FileName(-1), u"");
    }
    EXPECT_EQ(direction.TemplateName(-1), u"");
    EXPECT_EQ(direction.TemplateName(4), u"");
    // Only the upper bound is tested by this method: with four templates -1 passes and 4 does not.
    // -1 is also the value currentTemplate starts with.
    EXPECT_TRUE(direction.IsTemplateIndexBelowCount(-1));
    EXPECT_FALSE(direction.IsTemplateIndexBelowCount(4));
}

TEST_F(DirectionsTest, DamagedRegistryIsReportedAndTheRestStillLoads) {
    const std::string text =
        DirectionSection("EnRu", "\"DirID\"=dword:00020001\n"
                                 "\"Prefix\"=sz:\"FK\"\n"
                                 "\"Name\"=sz:\"unterminated\n"
                                 "this line is no value\n"
                                 "\"Path\"=sz:\"\\\\Program Files\\\\TRALVEX\"\n") +
        DirectionSection("Slash", kDirectionCases[10].values);
    root.WriteRegistry(text);
    DirectionList list;
    ASSERT_TRUE(LoadDirections(list));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Name(0), u"EnRu") << "the damaged Name reads as absent";
    EXPECT_EQ(list.At(0)->path, u"\\Program Files\\TRALVEX\\");
    EXPECT_EQ(list.Name(1), u"French - English");

    ASSERT_GE(list.registryProblems.size(), 2u);
    const std::u16string &first = list.registryProblems[0];
    // rfind with position 0 can match only at the start, so this is a test for the prefix.
    EXPECT_EQ(first.rfind(u"registry.txt line 4 [", 0), 0u)
        << std::string(first.begin(), first.end());
    EXPECT_NE(first.find(u"Directions\\EnRu]"), std::u16string::npos);
    EXPECT_EQ(list.registryProblems[1].rfind(u"registry.txt line 5 [", 0), 0u);
}

// The box keeps the fixed sentence; a noted cause follows it after an empty line, so that the
// user learns what is wrong without standard error.
TEST_F(DirectionsTest, InitErrorMessageGoesThroughTheSink) {
    ::testing::internal::CaptureStderr();
    // An empty note adds no cause, so the first box must hold the fixed sentence alone.
    NoteInitFailure("");
    ShowInitError();
    NoteInitFailure("dictionary \\GENDICT.ER is missing");
    ShowInitError();
    ::testing::internal::GetCapturedStderr();
    const std::vector<platform::MessageBoxRequest> messages = sink.Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text,
              u"Error initializing translation module.\nMay be program memory is low.");
    EXPECT_EQ(messages[1].text, u"Error initializing translation module.\nMay be program memory "
                                u"is low.\n\ndictionary \\GENDICT.ER is missing");
    EXPECT_EQ(messages[0].caption, u"Vidizi TRALVEX");
    EXPECT_EQ(messages[0].flags, platform::MB_OK);
    EXPECT_EQ(messages[0].owner, nullptr);
}

} // namespace
} // namespace translator
