// The application object: profile through the registry, recent files,
// document strings, the command line and the document template's life.
#include "platform/ui/window_messages.h"
#include "sample_app.h"
#include "ui_test_support.h"

#include <QFile>
#include <QProcess>

#include <fstream>
#include <sstream>

namespace platform::ui {
namespace {

using namespace sample;

// Exercises the application object from stored settings through to open documents. The tests that
// start a document follow one path: a CCommandLineInfo, default or filled by ParseCommandLine,
// goes to ProcessShellCommand, which is expected to make the frame and the document. Persistence
// is tested by letting one application object go out of scope and reading with a second that has
// the same registry key. Where both are used, the key is set before the recent files are loaded,
// so that storing and reading meet at the same place. The fixture adds a view of the stored
// registry as plain text.
class AppTest : public testing::UiTest {
protected:
    std::string RegistryText() const {
        // A missing file is not reported here: the stream stays empty, so the caller gets an empty
        // string and its own search fails.
        std::ifstream in(RootPath() + "/registry.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(AppTest, ProfileValuesLieBelowTheRegistryKeyAndSurviveTheApplication) {
    {
        // The inner scope destroys this application before the second one reads, so the later
        // values have to come from storage and not from the object.
        CWinApp app(u"Vidizi TRALVEX");
        app.SetRegistryKey(u"Kestrune\\Vidizi TRALVEX");
        // The path is "Software", the registry key, then the application's name. The name shows up
        // twice because the key chosen here already ends with it.
        EXPECT_EQ(app.ProfileKeyPath(), u"Software\\Kestrune\\Vidizi TRALVEX\\Vidizi TRALVEX");
        // Nothing has been written yet, so both reads must hand back the caller's default.
        EXPECT_EQ(app.GetProfileInt(u"Fonts", u"FontSize", 12), 12);
        EXPECT_EQ(app.GetProfileString(u"Fonts", u"FontName", u"Tahoma"), u"Tahoma");
        EXPECT_TRUE(app.WriteProfileInt(u"Fonts", u"FontSize", 28));
        EXPECT_TRUE(app.WriteProfileString(u"Fonts", u"FontName", u"Courier New"));
        EXPECT_TRUE(app.WriteProfileInt(u"Kernel", u"Current Direction", -1));
        // An empty string is a stored value, not a missing one. The second application reads it
        // with the default "x" and must still get "".
        EXPECT_TRUE(app.WriteProfileString(u"Kernel", u"Current Template", u""));
    }
    const std::string text = RegistryText();
    // The literal is cut in two only for line length. The search covers the whole section heading
    // with its brackets, and a failure prints the text that was found instead.
    EXPECT_NE(text.find("[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi TRALVEX\\Vidizi "
                        "TRALVEX\\Fonts]"),
              std::string::npos)
        << text;

    CWinApp again(u"Vidizi TRALVEX");
    again.SetRegistryKey(u"Kestrune\\Vidizi TRALVEX");
    EXPECT_EQ(again.GetProfileInt(u"fonts", u"FONTSIZE", 12), 28) << "names ignore case";
    EXPECT_EQ(again.GetProfileString(u"Fonts", u"FontName"), u"Courier New");
    // The default is 0, so -1 can only come from storage, and it shows that the sign survives the
    // round trip.
    EXPECT_EQ(again.GetProfileInt(u"Kernel", u"Current Direction", 0), -1);
    EXPECT_EQ(again.GetProfileString(u"Kernel", u"Current Template", u"x"), u"");
    // A value of the other type reads as missing.
    EXPECT_EQ(again.GetProfileInt(u"Fonts", u"FontName", 7), 7);
    EXPECT_EQ(again.GetProfileString(u"Fonts", u"FontSize", u"none"), u"none");
}

// A program's end shuts its Qt application down, clipboard and all, while it still can: that
// is when the desktop's platform layer hands the program's clipboard text to a clipboard
// manager, so that a translation copied just before closing stays pasteable.
TEST_F(AppTest, ProgramEndShutsDownTheApplicationAndItsClipboard) {
    // What is tested happens while a program ends, so a separate process does it and this test
    // judges it by its exit state and its output.
    QProcess probe;
    probe.start(QStringLiteral(EXIT_PROBE_PATH), QStringList());
    // The exit status and code mean something only once the process has finished, so a timeout
    // after 30 seconds stops the test here.
    ASSERT_TRUE(probe.waitForFinished(30000));
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0);
    EXPECT_EQ(probe.readAllStandardOutput().trimmed(),
              QByteArray("application ended, clipboard ended"));
}

struct RecentCase {
    std::vector<std::u16string> added;
    std::vector<std::u16string> expected; // newest first
};

// With a capacity of 3, adding a, b, c, d drops a, the oldest. Adding \A.TXT after \a.txt and
// \b.txt counts as the same name in spite of its case: the old entry goes, the new spelling moves
// to the front, and two entries remain. Empty names are not added.
TEST_F(AppTest, RecentFileListKeepsTheNewestDistinctNamesUpToItsCapacity) {
    const RecentCase kCases[] = {
        {{u"\\a.txt", u"\\b.txt"}, {u"\\b.txt", u"\\a.txt"}},
        {{u"\\a.txt", u"\\b.txt", u"\\c.txt", u"\\d.txt"}, {u"\\d.txt", u"\\c.txt", u"\\b.txt"}},
        {{u"\\a.txt", u"\\b.txt", u"\\A.TXT"}, {u"\\A.TXT", u"\\b.txt"}},
        {{u"", u"\\a.txt", u""}, {u"\\a.txt"}},
    };
    for (const RecentCase &c : kCases) {
        CRecentFileList list(3);
        for (const std::u16string &name : c.added) {
            list.Add(name);
        }
        ASSERT_EQ(list.GetSize(), static_cast<int>(c.expected.size()));
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(list[static_cast<int>(i)], c.expected[i]);
        }
        // An index just outside either end yields an empty name, so callers may probe a position
        // without checking the size first.
        EXPECT_EQ(list[-1], u"");
        EXPECT_EQ(list[list.GetSize()], u"");
    }
    // The capacity is clamped at both ends: -5 becomes 0 and 99 becomes kMaxCapacity.
    EXPECT_EQ(CRecentFileList(-5).GetCapacity(), 0);
    EXPECT_EQ(CRecentFileList(99).GetCapacity(), CRecentFileList::kMaxCapacity);
    // A list without room must accept Add and stay empty.
    CRecentFileList none(0);
    none.Add(u"\\a.txt");
    EXPECT_EQ(none.GetSize(), 0);
}

TEST_F(AppTest, RecentFilesAreStoredAtExitAndReadAtStart) {
    {
        SampleApp app;
        app.SetRegistryKey(u"Kestrune\\Sample");
        app.LoadStdProfileSettings(3);
        app.AddToRecentFileList(u"\\My Documents\\one.txt");
        app.AddToRecentFileList(u"\\My Documents\\two.rtf");
        // No message loop runs in this test, so the exit step that stores the list is called by
        // hand, before the object goes away.
        app.ExitInstance();
    }
    SampleApp app;
    app.SetRegistryKey(u"Kestrune\\Sample");
    app.LoadStdProfileSettings(3);
    ASSERT_EQ(app.GetRecentFileList()->GetSize(), 2);
    EXPECT_EQ((*app.GetRecentFileList())[0], u"\\My Documents\\two.rtf");
    // File2 holds the older of the two names, so the stored numbering follows the list's
    // newest-first order.
    EXPECT_EQ(app.GetProfileString(u"Recent File List", u"File2"), u"\\My Documents\\one.txt");
}

struct DocStringCase {
    CSingleDocTemplate::DocStringIndex index;
    std::u16string expected;
};

TEST_F(AppTest, DocumentStringFieldsAreSplitAtLineBreaks) {
    // Six line breaks make seven fields, and two breaks in a row leave an empty field between
    // them. The enumerators pick fields by position: windowTitle is the first, fileNewName the
    // third and regFileTypeId the sixth.
    const CSingleDocTemplate docTemplate(
        128, u"Vidizi TRALVEX\n\nPocket TRALVEX\n\n\nTralvex.Document\nTralvex Document", {}, {},
        {});
    const DocStringCase kCases[] = {
        {CSingleDocTemplate::windowTitle, u"Vidizi TRALVEX"},
        {CSingleDocTemplate::docName, u""},
        {CSingleDocTemplate::fileNewName, u"Pocket TRALVEX"},
        {CSingleDocTemplate::filterName, u""},
        {CSingleDocTemplate::filterExt, u""},
        {CSingleDocTemplate::regFileTypeId, u"Tralvex.Document"},
        {CSingleDocTemplate::regFileTypeName, u"Tralvex Document"},
    };
    for (const DocStringCase &c : kCases) {
        // The preset text shows that an empty field really overwrites the caller's string rather
        // than leaving it alone.
        std::u16string field = u"junk";
        EXPECT_TRUE(docTemplate.GetDocString(field, c.index));
        EXPECT_EQ(field, c.expected) << c.index;
    }
    const CSingleDocTemplate shortOne(1, u"Title only", {}, {}, {});
    std::u16string field;
    // A field that is present but empty returns true, as above. A field beyond the end of the
    // string returns false.
    EXPECT_FALSE(shortOne.GetDocString(field, CSingleDocTemplate::regFileTypeName));
    EXPECT_EQ(field, u"");
}

struct CommandLineCase {
    std::vector<std::u16string> arguments;
    CCommandLineInfo::ShellCommand command;
    std::u16string file;
};

// Arguments that begin with a slash or a hyphen are passed over, and so is an empty one. The first
// plain argument is the file: "/p", "\a.txt", "\b.txt" opens \a.txt and ignores the rest. File
// names here start with a backslash, so they are not taken for options.
TEST_F(AppTest, CommandLineNamesAFileToOpenOrAsksForANewDocument) {
    const CommandLineCase kCases[] = {
        {{}, CCommandLineInfo::FileNew, u""},
        {{u"\\My Documents\\a.txt"}, CCommandLineInfo::FileOpen, u"\\My Documents\\a.txt"},
        {{u"/dde", u"-x"}, CCommandLineInfo::FileNew, u""},
        {{u"/p", u"\\a.txt", u"\\b.txt"}, CCommandLineInfo::FileOpen, u"\\a.txt"},
        {{u""}, CCommandLineInfo::FileNew, u""},
    };
    for (const CommandLineCase &c : kCases) {
        // Each case gets a fresh application and a fresh result object, so that a file name from
        // one case can't carry over into the next.
        CWinApp app(u"Args");
        app.SetArguments(c.arguments);
        CCommandLineInfo info;
        app.ParseCommandLine(info);
        EXPECT_EQ(info.m_nShellCommand, c.command);
        EXPECT_EQ(info.m_strFileName, c.file);
    }
}

TEST_F(AppTest, FileOnTheCommandLineIsOpenedIntoTheNewFrameAndRemembered) {
    SampleApp app;
    app.LoadStdProfileSettings(3);
    app.AddTemplate();
    app.SetArguments({u"\\My Documents\\start.txt"});
    CCommandLineInfo info;
    app.ParseCommandLine(info);
    ASSERT_TRUE(app.ProcessShellCommand(info));
    ASSERT_NE(app.Doc(), nullptr);
    // The whole log is compared, so opening must be the only step the document recorded.
    EXPECT_EQ(app.Doc()->log, std::vector<std::string>{"open"});
    EXPECT_EQ(app.Doc()->GetPathName(), u"\\My Documents\\start.txt");
    EXPECT_EQ(app.Frame()->sourceView->GetWindowText(), u"opened \\My Documents\\start.txt");
    EXPECT_EQ((*app.GetRecentFileList())[0], u"\\My Documents\\start.txt");

    // Later documents reuse the frame and ask the document first.
    SampleFrame *frame = app.Frame();
    EXPECT_NE(app.OpenDocumentFile(u"\\second.txt"), nullptr);
    EXPECT_EQ(app.Frame(), frame);
    // The count is exactly one: the first open had no earlier document to ask about, and only the
    // second open replaced something.
    EXPECT_EQ(app.Doc()->saveModifiedCalls, 1);
}

TEST_F(AppTest, FileThatCannotBeOpenedAtStartLeavesNoFrameNoDocumentAndNoWindow) {
    SampleApp app;
    app.AddTemplate(false, true);
    app.SetArguments({u"\\missing.txt"});
    CCommandLineInfo info;
    app.ParseCommandLine(info);
    // A failed start must undo whatever was built on the way, so the frame, the document and the
    // main window pointer are all checked for null.
    EXPECT_FALSE(app.ProcessShellCommand(info));
    EXPECT_EQ(app.Frame(), nullptr);
    EXPECT_EQ(app.Doc(), nullptr);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    // Pending events run first, so the search for the window sees a settled state.
    Pump();
    EXPECT_FALSE(FindWindow(kTitle).has_value());
}

TEST_F(AppTest, FileThatCannotBeOpenedLaterKeepsTheFrameAndTheDocument) {
    SampleApp app;
    app.LoadStdProfileSettings(3);
    app.AddTemplate();
    CCommandLineInfo info;
    // The command line is not parsed here. The untouched info object has to start a new document
    // by itself.
    ASSERT_TRUE(app.ProcessShellCommand(info));
    SampleFrame *frame = app.Frame();
    // The flag is set on the document that is already there, so the failure arises only if the
    // open goes through that same object.
    app.Doc()->failOpen = true;
    EXPECT_EQ(app.OpenDocumentFile(u"\\missing.txt"), nullptr);
    EXPECT_EQ(app.Frame(), frame);
    EXPECT_TRUE(frame->IsWindow());
    // A document that refuses to be replaced and a file that fails to open both end without a new
    // document; this flag tells them apart, and here it must stay false.
    EXPECT_FALSE(app.GetDocTemplate()->LastOpenWasDeclined());
    EXPECT_EQ(app.GetRecentFileList()->GetSize(), 0) << "only opened files are remembered";
}

TEST_F(AppTest, ExitCommandClosesTheMainWindowAfterTheDocumentAgrees) {
    SampleApp app;
    app.AddTemplate();
    CCommandLineInfo info;
    ASSERT_TRUE(app.ProcessShellCommand(info));
    SampleFrame *frame = app.Frame();
    ASSERT_TRUE(FindWindow(kTitle).has_value());
    // The document's refusal must stop the exit command and leave the window alive. The same
    // command succeeds once the document agrees.
    app.Doc()->allowDiscard = false;
    app.OnAppExit();
    EXPECT_TRUE(frame->IsWindow());
    app.Doc()->allowDiscard = true;
    app.OnAppExit();
    EXPECT_FALSE(frame->IsWindow());
    EXPECT_FALSE(FindWindow(kTitle).has_value());
}

} // namespace
} // namespace platform::ui
