/*
 * Checks the life of a translation direction by comparing the exact order of the calls that the
 * fake engine and dictionary libraries record. A test usually writes a registry into a temporary
 * device root, loads it into a direction list, sets the fakes' answers, and clears the call record
 * just before the step it examines. Acquiring, choosing a template and releasing come first, then
 * the texts that name the cause of a failure. The fakes' answers stay in force until changed or
 * reset, so the order of these steps matters.
 */
#include "test_support.h"

#include "platform/device_root.h"
#include "platform/library.h"
#include "translator/directions.h"
#include "translator/messages.h"

#include <string>
#include <vector>

namespace translator {
namespace {

using testing::DirectionSection;
using testing::TranslatorTest;
using Calls = std::vector<std::string>;

// The folder as the libraries must receive it. It ends in a backslash although the "Path" value
// written by EngineDirection does not, so the comparison also proves that the separator is added.
constexpr char kFolder[] = "\\Program Files\\TRALVEX\\";

// Backslashes in the path are escaped twice: four in the source give two in the registry text,
// which stand for one in the value. The key is named after the prefix plus "dir", so FK lies under
// FKdir.
std::string EngineDirection(std::string_view prefix) {
    return DirectionSection(std::string(prefix) + "dir",
                            "\"DirID\"=dword:00020001\n\"Prefix\"=sz:\"" + std::string(prefix) +
                                "\"\n\"Path\"=sz:\"\\\\Program Files\\\\TRALVEX\"\n");
}

// Value names are positions in the list: {"a.dic", "b.dic"} gives "0"=sz:"a.dic" and
// "1"=sz:"b.dic", and an empty list gives a key without values. The "dir" suffix must match
// EngineDirection, or the template would hang below another direction.
std::string TemplateSection(std::string_view prefix, std::string_view name,
                            std::vector<std::string> files) {
    std::string text = "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi TRALVEX\\Directions\\" +
                       std::string(prefix) + "dir\\Templates\\" + std::string(name) + "]\n";
    for (std::size_t i = 0; i < files.size(); ++i)
        text += "\"" + std::to_string(i) + "\"=sz:\"" + files[i] + "\"\n";
    return text;
}

class LifetimeTest : public TranslatorTest {
protected:
    // Installs the engines and reads a registry of one direction per prefix, with templates A
    // (a.dic, b.dic), B (c.dic), Empty (no files) and Bad (x.dic, y.dic) on the first.
    void Load(std::vector<std::string> prefixes) {
        std::string text;
        for (const std::string &prefix : prefixes) {
            root.InstallEngine(prefix);
            text += EngineDirection(prefix);
        }
        // The order of these four sections fixes the template indexes that the tests pass to
        // SelectTemplate: 0 is A, 1 is B, 2 is Empty and 3 is Bad. The prefix list must not be
        // empty, because its first element is read here.
        text += TemplateSection(prefixes[0], "A", {"a.dic", "b.dic"});
        text += TemplateSection(prefixes[0], "B", {"c.dic"});
        text += TemplateSection(prefixes[0], "Empty", {});
        text += TemplateSection(prefixes[0], "Bad", {"x.dic", "y.dic"});
        root.WriteRegistry(text);
        // A failed ASSERT leaves only Load, not the test that called it.
        ASSERT_TRUE(LoadDirections(list));
        ASSERT_EQ(list.Count(), static_cast<int>(prefixes.size()));
    }
    // Needs a loaded list with at least one direction, since the result of At(0) is dereferenced
    // without a check.
    TranslationDirection &First() { return *list.At(0); }

    static std::string Init(std::string_view prefix) {
        return "InitDictionary(" + std::string(kFolder) + "," + std::string(prefix) + ")";
    }
    // The handle is the value InitDictionary returned, written in decimal as the fake does: 0x1000
    // becomes 4096 and 0x2000 becomes 8192.
    static std::string MainInit(std::string_view prefix, std::intptr_t handle = 0x1000) {
        return "MainInit(" + std::to_string(handle) + "," + kFolder + "," + std::string(prefix) +
               ")";
    }
    static std::string Done(std::intptr_t handle = 0x1000) {
        return "DoneDictionary(" + std::to_string(handle) + ")";
    }

    // Destroyed with the fixture, after TearDown has unbound the dictionary library. A test that
    // checks closing calls must therefore release the direction itself or use a shorter-lived
    // list.
    DirectionList list;
};

TEST_F(LifetimeTest, AcquireOpensDictionariesThenEngineAndReleaseClosesInReverse) {
    Load({"FK"});
    TranslationDirection &direction = First();
    ASSERT_TRUE(AcquireDirection(direction));
    EXPECT_EQ(Fake().calls, (Calls{Init("FK"), MainInit("FK")}));
    EXPECT_TRUE(direction.IsAcquired());
    EXPECT_EQ(direction.useCount, 1);
    EXPECT_NE(direction.engine.Translate(), nullptr);
    EXPECT_NE(direction.engine.Transliteration(), nullptr);

    ASSERT_TRUE(SelectTemplate(direction, 0));
    // Drops the start calls and the two user dictionary opens, so that only the closing sequence
    // is compared.
    Fake().calls.clear();
    ReleaseDirection(direction);
    // The reverse order holds between the layers: engine, user dictionaries, dictionary set.
    // Within the template the files close in the order they were opened, a.dic before b.dic.
    EXPECT_EQ(Fake().calls, (Calls{"MainDone", "DoneUserDictionary(a.dic)",
                                   "DoneUserDictionary(b.dic)", Done()}));
    EXPECT_FALSE(direction.IsAcquired());
    EXPECT_EQ(direction.useCount, 0);
    EXPECT_EQ(direction.currentTemplate, -1);
    EXPECT_FALSE(direction.engine.HasEntry());
    EXPECT_EQ(direction.engine.Translate(), nullptr);
}

TEST_F(LifetimeTest, MainInitFailsOnlyInItsLow16Bits) {
    struct Case {
        std::int32_t result;
        bool accepted;
    };
    // The upper half of the result is ignored: 0x10000 and 0xFFFF0000 have a low half of 0 and are
    // accepted, while 0x10001 has a low half of 1 and is refused. A negative code such as -21 is
    // refused because its low half is 0xFFEB, not because of its sign.
    constexpr Case kCases[] = {
        {0, true},        {0x10000, true}, {static_cast<std::int32_t>(0xFFFF0000u), true},
        {-21, false}, // a data file cannot be opened
        {-22, false},     {40, false},     {1, false},
        {0x10001, false},
    };
    Load({"FK"});
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.result);
        Fake().calls.clear();
        Fake().mainInitResult = c.result;
        TranslationDirection &direction = First();
        EXPECT_EQ(AcquireDirection(direction), c.accepted);
        EXPECT_EQ(direction.IsAcquired(), c.accepted);
        EXPECT_EQ(direction.engine.HasEntry(), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(Fake().calls, (Calls{Init("FK"), MainInit("FK")}));
            // All cases share one direction, so an accepted one must be released; otherwise the
            // next acquire would only raise the count and the fakes would record nothing.
            ReleaseDirection(direction);
        } else {
            // A refused start closes the dictionary set that was opened for it, but MainDone is
            // not called on an engine that did not start.
            EXPECT_EQ(Fake().calls, (Calls{Init("FK"), MainInit("FK"), Done()}));
            EXPECT_EQ(direction.useCount, 0);
            EXPECT_EQ(direction.engine.Translate(), nullptr);
        }
    }
}

TEST_F(LifetimeTest, EnginesLackingAnEntry) {
    struct Case {
        const char *prefix;
        bool accepted;
        bool mainInitCalled;
        bool transliteration;
        bool mainDoneCalled;
    };
    constexpr Case kCases[] = {
        {"NI", false, false, false, false}, // no MainInit
        {"NR", false, false, false, false}, // no Translate
        {"NT", true, true, false, true},    // no Transliteration: still usable
        {"ND", true, true, true, false},    // no MainDone: still usable
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.prefix);
        root.InstallEngine(c.prefix);
        TranslationDirection direction;
        direction.path = u"\\Program Files\\TRALVEX\\";
        // Widens exactly two characters, so every prefix in the table must be at least two long.
        direction.prefix = std::u16string(c.prefix, c.prefix + 2);
        direction.dirId = 0x00020001;
        Fake().calls.clear();
        EXPECT_EQ(AcquireDirection(direction), c.accepted);
        // Builds the expected record from the flags. For NI and NR it is InitDictionary then
        // DoneDictionary: the set is opened before the engine is examined, and a lacking entry is
        // found before MainInit is called.
        Calls expected{Init(c.prefix)};
        if (c.mainInitCalled)
            expected.push_back(MainInit(c.prefix));
        if (!c.accepted)
            expected.push_back(Done());
        EXPECT_EQ(Fake().calls, expected);
        // A refused engine must offer no Transliteration either, hence false in the first two
        // rows.
        EXPECT_EQ(direction.engine.Transliteration() != nullptr, c.transliteration);
        if (!c.accepted)
            continue;
        Fake().calls.clear();
        ReleaseDirection(direction);
        expected.clear();
        // For ND the release goes straight to DoneDictionary, since a lacking MainDone is skipped.
        if (c.mainDoneCalled)
            expected.push_back("MainDone");
        expected.push_back(Done());
        EXPECT_EQ(Fake().calls, expected);
    }
}

TEST_F(LifetimeTest, MissingEngineFileClosesTheDictionaries) {
    root.WriteRegistry(EngineDirection("ZZ"));
    // Loading succeeds although no ZZ engine is installed; the lack only shows when the direction
    // is acquired, after its dictionaries were opened.
    ASSERT_TRUE(LoadDirections(list));
    EXPECT_FALSE(AcquireDirection(First()));
    EXPECT_EQ(Fake().calls, (Calls{Init("ZZ"), Done()}));
    EXPECT_FALSE(First().IsAcquired());
}

TEST_F(LifetimeTest, FailedInitDictionaryOpensNothingElse) {
    Load({"FK"});
    // Zero, 0xFFFF and -1 all mean that no set was opened. So neither MainInit nor DoneDictionary
    // may follow, as there is no handle to pass to them.
    for (const std::intptr_t failure :
         {std::intptr_t{0}, std::intptr_t{0xFFFF}, std::intptr_t{-1}}) {
        SCOPED_TRACE(failure);
        Fake().calls.clear();
        Fake().initDictionaryResult = failure;
        EXPECT_FALSE(AcquireDirection(First()));
        EXPECT_EQ(Fake().calls, (Calls{Init("FK")}));
        EXPECT_FALSE(First().IsAcquired());
        EXPECT_FALSE(First().engine.HasEntry());
    }
    // A handle that only looks like a failure in its low bits is a handle.
    Fake().calls.clear();
    // Here the whole handle counts, unlike the MainInit result: 0x1FFFF has the low half 0xFFFF
    // and is still accepted.
    Fake().initDictionaryResult = 0x1FFFF;
    ASSERT_TRUE(AcquireDirection(First()));
    EXPECT_EQ(Fake().calls, (Calls{Init("FK"), MainInit("FK", 0x1FFFF)}));
    ReleaseDirection(First());
}

TEST_F(LifetimeTest, WithoutTheDictionaryLibraryNothingIsAcquired) {
    Load({"FK"});
    // Replaces the table bound in SetUp with an empty one. Nothing has to be put back, since
    // TearDown clears the table anyway and the next SetUp binds it again.
    SetDictionaryApi(DictionaryApi{});
    EXPECT_FALSE(AcquireDirection(First()));
    EXPECT_TRUE(Fake().calls.empty());
}

TEST_F(LifetimeTest, UseCountKeepsTheEngineUntilTheLastRelease) {
    Load({"FK"});
    TranslationDirection &direction = First();
    ReleaseDirection(direction);
    EXPECT_EQ(direction.useCount, 0) << "a direction never acquired is not counted down";
    EXPECT_TRUE(Fake().calls.empty());

    ASSERT_TRUE(AcquireDirection(direction));
    // The count goes 1, 2, 1, 0 through the two acquires and two releases. The libraries are
    // called only on the step from 0 to 1 and on the step back from 1 to 0.
    ASSERT_TRUE(AcquireDirection(direction));
    EXPECT_EQ(direction.useCount, 2);
    EXPECT_EQ(Fake().calls, (Calls{Init("FK"), MainInit("FK")})) << "the second only counts";
    Fake().calls.clear();
    ReleaseDirection(direction);
    EXPECT_TRUE(Fake().calls.empty());
    EXPECT_TRUE(direction.engine.HasEntry());
    ReleaseDirection(direction);
    EXPECT_EQ(Fake().calls, (Calls{"MainDone", Done()}));
    // One release too many: the count must stay at 0 instead of turning negative, and the two
    // calls recorded above must stay the only ones.
    ReleaseDirection(direction);
    EXPECT_EQ(direction.useCount, 0);
    EXPECT_EQ(Fake().calls.size(), 2u);
}

TEST_F(LifetimeTest, NewDirectionIsStartedBeforeTheOldOneStops) {
    Load({"FK", "NT"});
    ASSERT_TRUE(list.SetCurrent(0));
    EXPECT_EQ(list.CurrentIndex(), 0);
    // A second handle value tells the two dictionary sets apart. The final Done() expects 0x1000,
    // which proves that the set of the old direction is closed and not the new one, 0x2000.
    Fake().initDictionaryResult = 0x2000;
    ASSERT_TRUE(list.SetCurrent(1));
    ReleaseDirection(*list.At(0));
    EXPECT_EQ(list.Current(), list.At(1));
    // Both start calls of NT stand before MainDone, so there is no moment without a running engine
    // during the switch.
    EXPECT_EQ(Fake().calls, (Calls{Init("FK"), MainInit("FK"), Init("NT"), MainInit("NT", 0x2000),
                                   "MainDone", Done()}));

    Fake().calls.clear();
    // Makes the engine refuse to start, so direction 0 cannot be acquired again and index 1 has to
    // survive the attempt.
    Fake().mainInitResult = -21;
    EXPECT_FALSE(list.SetCurrent(0));
    EXPECT_EQ(list.CurrentIndex(), 1) << "a failed switch keeps the current direction";
}

TEST_F(LifetimeTest, ListReleasesEveryDirectionWhenItEnds) {
    {
        // The inner scope ends this list while the dictionary library is still bound, so the
        // closing calls can be recorded and compared.
        DirectionList local;
        root.InstallEngine("FK");
        root.WriteRegistry(EngineDirection("FK"));
        ASSERT_TRUE(LoadDirections(local));
        ASSERT_TRUE(local.SetCurrent(0));
        Fake().calls.clear();
    }
    EXPECT_EQ(Fake().calls, (Calls{"MainDone", Done()}));
}

TEST_F(LifetimeTest, DeletingAnAcquiredDirectionStopsItsEngineOnly) {
    root.InstallEngine("FK");
    {
        // A direction outside any list. Leaving the scope without ReleaseDirection gives MainDone
        // but no DoneDictionary, whereas the end of a list gives both.
        TranslationDirection direction;
        direction.path = u"\\Program Files\\TRALVEX\\";
        direction.prefix = u"FK";
        ASSERT_TRUE(AcquireDirection(direction));
        Fake().calls.clear();
    }
    EXPECT_EQ(Fake().calls, (Calls{"MainDone"}));
}

TEST_F(LifetimeTest, SelectTemplateNeedsAnAcquiredDirectionAndAnIndexBelowTheCount) {
    Load({"FK"});
    TranslationDirection &direction = First();
    // Index 0 exists, yet it is refused while the direction is not acquired; so is -1, which
    // succeeds further down once it is.
    EXPECT_FALSE(SelectTemplate(direction, 0));
    EXPECT_FALSE(SelectTemplate(direction, -1));
    EXPECT_TRUE(Fake().calls.empty());
    ASSERT_TRUE(AcquireDirection(direction));
    Fake().calls.clear();
    // Load writes four templates, so 3 is the last valid index and 4 the first one refused.
    EXPECT_FALSE(SelectTemplate(direction, 4));
    EXPECT_TRUE(SelectTemplate(direction, -1)) << "closing when none is open";
    EXPECT_TRUE(Fake().calls.empty());
    ReleaseDirection(direction);
}

TEST_F(LifetimeTest, SwitchingTemplatesClosesTheOldFilesBeforeOpeningTheNew) {
    Load({"FK"});
    TranslationDirection &direction = First();
    ASSERT_TRUE(AcquireDirection(direction));
    Fake().calls.clear();

    ASSERT_TRUE(SelectTemplate(direction, 0));
    EXPECT_EQ(Fake().calls,
              (Calls{"SetUserDictionaryOpen(a.dic)", "SetUserDictionaryOpen(b.dic)"}));
    Fake().calls.clear();
    // Choosing the current index again succeeds without closing or opening anything.
    EXPECT_TRUE(SelectTemplate(direction, 0));
    EXPECT_TRUE(Fake().calls.empty()) << "the current template is not reopened";

    ASSERT_TRUE(SelectTemplate(direction, 1));
    EXPECT_EQ(Fake().calls, (Calls{"DoneUserDictionary(a.dic)", "DoneUserDictionary(b.dic)",
                                   "SetUserDictionaryOpen(c.dic)"}));
    EXPECT_EQ(direction.currentTemplate, 1);

    Fake().calls.clear();
    // Success with no file to open differs from a template whose files all fail: the latter is
    // refused, as the next test shows.
    ASSERT_TRUE(SelectTemplate(direction, 2)) << "a template without files can be current";
    EXPECT_EQ(Fake().calls, (Calls{"DoneUserDictionary(c.dic)"}));
    EXPECT_EQ(direction.currentTemplate, 2);
    ReleaseDirection(direction);
}

TEST_F(LifetimeTest, TemplateWithSomeFilesOpenIsCurrentOneWithNoneIsRefused) {
    Load({"FK"});
    TranslationDirection &direction = First();
    ASSERT_TRUE(AcquireDirection(direction));

    // Only x.dic fails. The next file must still be tried, and one opened file is enough to make
    // the template current.
    Fake().failingUserFiles = {"x.dic"};
    Fake().calls.clear();
    ASSERT_TRUE(SelectTemplate(direction, 3));
    EXPECT_EQ(Fake().calls,
              (Calls{"SetUserDictionaryOpen(x.dic)", "SetUserDictionaryOpen(y.dic)"}));
    EXPECT_EQ(direction.currentTemplate, 3);

    ASSERT_TRUE(SelectTemplate(direction, 0));
    // Now both files fail. Template A is closed before the attempt and is not reopened afterwards,
    // so the direction ends with no template, index -1, rather than with the old one.
    Fake().failingUserFiles = {"x.dic", "y.dic"};
    Fake().calls.clear();
    EXPECT_FALSE(SelectTemplate(direction, 3));
    EXPECT_EQ(Fake().calls,
              (Calls{"DoneUserDictionary(a.dic)", "DoneUserDictionary(b.dic)",
                     "SetUserDictionaryOpen(x.dic)", "SetUserDictionaryOpen(y.dic)"}));
    EXPECT_EQ(direction.currentTemplate, -1);

    Fake().calls.clear();
    ReleaseDirection(direction);
    EXPECT_EQ(Fake().calls, (Calls{"MainDone", Done()})) << "no template was current";
}

TEST_F(LifetimeTest, TemplateOpensAgainAfterTheDirectionIsReacquired) {
    Load({"FK"});
    TranslationDirection &direction = First();
    ASSERT_TRUE(AcquireDirection(direction));
    ASSERT_TRUE(SelectTemplate(direction, 1));
    ReleaseDirection(direction);
    ASSERT_TRUE(AcquireDirection(direction));
    // The release must have reset the index. Had it stayed 1, choosing template 1 below would
    // count as already current and c.dic would never be opened.
    EXPECT_EQ(direction.currentTemplate, -1);
    Fake().calls.clear();
    ASSERT_TRUE(SelectTemplate(direction, 1));
    EXPECT_EQ(Fake().calls, (Calls{"SetUserDictionaryOpen(c.dic)"}));
    ReleaseDirection(direction);
}

TEST_F(LifetimeTest, DictionaryLibraryWithoutTheEntriesIsNotBound) {
    root.InstallEngine("FK");
    // An engine serves as a library that loads but lacks the dictionary entries. InstallEngine
    // copies FKXLAT32.so, while the load asks for the device path with the .DLL name.
    const platform::HMODULE engine =
        platform::LoadLibrary(std::u16string_view(u"\\Program Files\\TRALVEX\\FKXLAT32.DLL"));
    ASSERT_NE(engine, nullptr);
    EXPECT_FALSE(BindDictionaryLibrary(engine));
    EXPECT_FALSE(BindDictionaryLibrary(nullptr));
    // A refused binding must not touch the table filled in SetUp, or later acquires would find no
    // dictionary library.
    EXPECT_NE(Dictionary().InitDictionary, nullptr) << "the table is left as it was";
    platform::FreeLibrary(engine);
}

// Shows the start-up message and returns what it wrote to standard error. The message box
// holds the fixed text and, after an empty line, the same cause.
std::string InitErrorLine(platform::RecordingMessageSink &sink) {
    // Old messages must go first, because exactly one is expected after the call.
    sink.Clear();
    ::testing::internal::CaptureStderr();
    ShowInitError();
    std::string line = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(sink.Messages().size(), 1u);
    // Both ends are checked before cutting, which guarantees at least 11 characters and keeps the
    // length below from wrapping around.
    if (!sink.Messages().empty() && line.starts_with("PTRALVEX: ") && line.ends_with("\n")) {
        // Drops the 10 characters of "PTRALVEX: " and the final newline: a line of 14 characters
        // ending in "abc" and a newline leaves the 3 of "abc".
        const std::string cause = line.substr(10, line.size() - 11);
        std::u16string wide;
        EXPECT_TRUE(platform::Utf8ToUtf16(cause, wide));
        EXPECT_EQ(sink.Messages()[0].text, std::u16string(kInitErrorText) + u"\n\n" + wide);
    }
    return line;
}

// The message box keeps the fixed text and adds the cause; standard error gets the same cause
// on one line. Both name the file or key, so that a broken installation can be found.
TEST_F(LifetimeTest, EveryStartFailureNamesItsCauseOnOneLine) {
    struct Case {
        const char *what;
        const char *prefix; // the direction's engine; installed unless it is "ZZ"
        void (*arrange)(fakes::FakeState &);
        std::string expected;
    };
    // The codes in the texts are the low 16 bits of the MainInit result, unsigned: -22 gives 65536
    // - 22 = 65514 and -21 gives 65515, while 5 stays 5.
    const Case kCases[] = {
        {"missing engine file", "ZZ", nullptr,
         "engine library \\Program Files\\TRALVEX\\ZZXLAT32.DLL is missing"},
        {"engine without MainInit", "NI", nullptr,
         "engine library \\Program Files\\TRALVEX\\NIXLAT32.DLL has no entry \"MainInit\""},
        {"MainInit fails", "FK", [](fakes::FakeState &f) { f.mainInitResult = 5; },
         "engine library \\Program Files\\TRALVEX\\FKXLAT32.DLL: MainInit failed with code 5 (data "
         "folder \\Program Files\\TRALVEX\\, prefix FK)"},
        {"missing dictionary", "FK", [](fakes::FakeState &f) { f.initDictionaryResult = -1; },
         "dictionary \\Program Files\\TRALVEX\\GENDICT.FK is missing"},
        {"a data file too short", "FK", [](fakes::FakeState &f) { f.mainInitResult = -22; },
         "engine library \\Program Files\\TRALVEX\\FKXLAT32.DLL: MainInit failed with code "
         "65514: a data file is shorter than its fixed size (data folder \\Program "
         "Files\\TRALVEX\\, prefix FK); GRAMMAR.FK is empty"},
        {"a data file missing", "FK", [](fakes::FakeState &f) { f.mainInitResult = -21; },
         "engine library \\Program Files\\TRALVEX\\FKXLAT32.DLL: MainInit failed with code "
         "65515: a data file cannot be opened (data folder \\Program Files\\TRALVEX\\, prefix "
         "FK)"},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        // Each case sets its own failing answer, so those of the case before must be cleared or
        // two failures would mix.
        fakes::ResetState();
        root.WriteRegistry(EngineDirection(c.prefix));
        if (std::string_view(c.prefix) != "ZZ")
            root.InstallEngine(c.prefix);
        if (c.arrange != nullptr)
            c.arrange(Fake());
        // An empty file of the direction is named when a file is too short; other empty files
        // and those of other directions are not.
        root.WriteFile("Program Files/TRALVEX/GRAMMAR.FK", "");
        root.WriteFile("Program Files/TRALVEX/GRAMMAR.ER", "");
        // This file belongs to FK too but has content, so the expected text for -22 lists
        // GRAMMAR.FK alone.
        root.WriteFile("Program Files/TRALVEX/PREFIX.FK", "table");
        DirectionList directions;
        ASSERT_TRUE(LoadDirections(directions));
        EXPECT_FALSE(AcquireDirection(*directions.At(0)));
        EXPECT_EQ(InitErrorLine(sink), "PTRALVEX: " + c.expected + "\n");
    }

    // A dictionary file that is there but cannot be read.
    fakes::ResetState();
    // The same answer gave "is missing" in the table above. The difference is that GENDICT.FK now
    // exists, which turns the cause into one about opening.
    Fake().initDictionaryResult = -1;
    root.WriteFile("Program Files/TRALVEX/GENDICT.FK", "x");
    root.WriteFile("Program Files/TRALVEX/FLEX.FK", "x");
    DirectionList damaged;
    // Reads the registry left by the last case of the loop, which has the prefix FK.
    ASSERT_TRUE(LoadDirections(damaged));
    EXPECT_FALSE(AcquireDirection(*damaged.At(0)));
    EXPECT_NE(InitErrorLine(sink).find("with prefix FK cannot be opened"), std::string::npos);

    SetDictionaryApi(DictionaryApi{});
    EXPECT_FALSE(AcquireDirection(*damaged.At(0)));
    EXPECT_EQ(InitErrorLine(sink), "PTRALVEX: the dictionary library VOCAB32.DLL is not loaded\n");
}

TEST_F(LifetimeTest, AnEmptyDirectionListNamesTheKeyAndTheDamagedLine) {
    struct Case {
        const char *what;
        std::string registry;
        std::vector<std::string> expected; // parts of the line
    };
    const Case kCases[] = {
        {"no Directions key",
         "[HKEY_CURRENT_USER\\Software\\Other]\n",
         {"Vidizi TRALVEX\\Directions is missing", "registry.txt"}},
        {"empty Directions key",
         "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi TRALVEX\\Directions]\n",
         {"Directions holds no direction"}},
        {"no prefix",
         DirectionSection("ER", "\"DirID\"=dword:00020001\n\"Path\"=sz:\"\\\\Data\"\n"),
         {"no usable direction", "Directions\\ER has no \"Prefix\""}},
        {"damaged DirID line",
         DirectionSection("ER", "\"DirID\"=dword:zz\n\"Prefix\"=sz:\"FK\"\n"),
         {"\"DirID\" of registry key", "Directions\\ER", "registry.txt line 2"}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        root.WriteRegistry(c.registry);
        DirectionList directions;
        ::testing::internal::CaptureStderr();
        // Output written while loading is captured and dropped. The capture must end before
        // InitErrorLine starts its own, as only one can be active at a time.
        EXPECT_FALSE(LoadDirections(directions));
        ::testing::internal::GetCapturedStderr();
        const std::string line = InitErrorLine(sink);
        EXPECT_EQ(line.rfind("PTRALVEX: ", 0), 0u) << line;
        // The first newline must also be the last character, which rules out a cause spread over
        // several lines.
        EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line: " << line;
        for (const std::string &part : c.expected)
            EXPECT_NE(line.find(part), std::string::npos) << part << " in " << line;
    }
}

TEST_F(LifetimeTest, TemplateThatOpensNoFileNamesItsFirstFile) {
    Load({"FK"});
    ASSERT_TRUE(AcquireDirection(First()));
    Fake().failingUserFiles = {"x.dic", "y.dic"};
    // Index 3 is Bad. Both of its files fail, and the text must name x.dic, the first one tried.
    EXPECT_FALSE(SelectTemplate(First(), 3));
    EXPECT_EQ(InitErrorLine(sink),
              "PTRALVEX: none of the user dictionaries of template \"Bad\" opened (first: x.dic in "
              "\\Program Files\\TRALVEX\\)\n");
    // The refused template leaves the direction itself acquired, so it still needs its release.
    ReleaseDirection(First());
}

} // namespace
} // namespace translator
