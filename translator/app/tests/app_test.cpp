// The translator program driven through its real window: start-up, the translation commands,
// translation on the fly, the launcher's request, the save prompts and the pane fonts.
#include "test_support.h"

#include "ptralvex/globals.h"
#include "ptralvex/main_frame.h"
#include "ptralvex/tralvex_doc.h"
#include "ptralvex/tralvex_view.h"
#include "ptralvex/translator_app.h"

#include "platform/ui/app.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_messages.h"
#include "translator/messages.h"
#include "translator/profile.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

namespace ptralvex {
namespace {

using namespace platform::ui;

// The dictionary library is the fake one the fixture binds.
class TestApp : public CTranslatorApp {
protected:
    // Left empty, so that InitInstance does not put the linked library in the place of the one
    // already bound.
    void BindDictionaryLibrary() override {}
};

// Registry text for one dictionary template: the key's default value is the name shown to the
// user, and value "0" is its first user dictionary. The file name goes in as it is, so a backslash
// in it would have to be written doubled, as in the paths of Direction.
std::string Template(std::string_view direction, std::string_view key, std::string_view name,
                     std::string_view file) {
    return "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi TRALVEX\\Directions\\" +
           std::string(direction) + "\\Templates\\" + std::string(key) + "]\n@=sz:\"" +
           std::string(name) + "\"\n\"0\"=sz:\"" + std::string(file) + "\"\n";
}

// Registry text for one direction. dirId is the eight hexadecimal digits after "dword:", and the
// prefix is always FK, which is the engine SetUp installs.
std::string Direction(std::string_view key, std::string_view dirId, std::string_view name) {
    return translator::testing::DirectionSection(
        key, "\"DirID\"=dword:" + std::string(dirId) +
                 "\n\"Prefix\"=sz:\"FK\"\n\"Path\"=sz:\"\\\\Program Files\\\\TRALVEX\"\n"
                 "\"Name\"=sz:\"" +
                 std::string(name) + "\"\n");
}

// Each test writes its registry first and then calls Start, because InitInstance reads the
// directions once while it starts. The accessors below lead from the document template to the
// window and its panes, and can be used only after a start that succeeded.
class AppTest : public translator::testing::TranslatorTest {
protected:
    void SetUp() override {
        TranslatorTest::SetUp();
        EnsureApplication();
        root.InstallEngine("FK");
    }
    // No message loop runs to its end here, so ExitInstance is called by hand. It gives back the
    // directions and the instance lock, without which the next test's program could not start, and
    // it does so while the base fixture is still set up.
    void TearDown() override {
        if (app) {
            app->ExitInstance();
            app.reset();
        }
        TranslatorTest::TearDown();
    }
    // The text in extra follows the two standard sections, for example a second template for the
    // same direction.
    void WriteOneDirection(std::string extra = {}) {
        root.WriteRegistry(Direction("ER", "00020001", "English-Russian") +
                           Template("ER", "general", "General", "general.dic") + extra);
    }
    // The application object is kept even when InitInstance fails, so that ExitInstance can still
    // undo the part of the start that was done.
    bool Start() {
        app = std::make_unique<TestApp>();
        return app->InitInstance();
    }
    CMainFrame &Frame() { return *static_cast<CMainFrame *>(app->GetDocTemplate()->GetFrame()); }
    CTralvexDoc &Doc() { return *static_cast<CTralvexDoc *>(app->GetDocTemplate()->GetDocument()); }
    CTralvexView &Source() { return *Frame().m_pSourceView; }
    CTralvexView &Target() { return *Frame().m_pTargetView; }
    // Handling one event can post another, so the queue is worked through twenty times rather than
    // once.
    static void Pump() {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }
    // Counts only log entries that are exactly "Translate"; the log also holds entries such as
    // "InitDictionary" and "SetUserDictionaryOpen(b.dic)".
    int Translations() {
        int count = 0;
        for (const std::string &call : Fake().calls)
            count += call == "Translate" ? 1 : 0;
        return count;
    }

    std::unique_ptr<TestApp> app;
};

// The fake engine wraps what it is given in T(...), so the output shows how the text was divided:
// two source lines come back as two wrapped lines, with the line break kept between them.
TEST_F(AppTest, TranslateWritesTheEngineOutputIntoTheTranslationPane) {
    WriteOneDirection();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(sink.Messages().empty());
    EXPECT_EQ(Frame().GetWindowText(), u"Vidizi TRALVEX");
    EXPECT_EQ(CurrentDirection, Directions().At(0));

    Source().SetWindowText(u"one\r\ntwo");
    // Setting the text counts as an edit: the view's OnChange reports it to the document, with the
    // pane it came from.
    EXPECT_EQ(Doc().m_bSourceModified, 1);
    Frame().OnCmdMsg(kIdTranslate, CmdCode::Command, nullptr);
    EXPECT_EQ(Target().GetWindowText(), u"T(one)\r\nT(two)");
    EXPECT_EQ(Doc().m_bTargetModified, 1);
    EXPECT_TRUE(sink.Beeps().empty());
}

TEST_F(AppTest, DisabledCommandsBeepAndChangeNothing) {
    WriteOneDirection();
    ASSERT_TRUE(Start());
    Target().SetWindowText(u"old");
    EmptyClipboard();
    // The handlers are called directly, past the command routing, so they themselves have to
    // refuse the work. The source pane is empty here, which gives one beep and no message.
    Doc().OnTranslate();
    EXPECT_EQ(Target().GetWindowText(), u"old");
    EXPECT_EQ(sink.Beeps().size(), 1u);

    // The second beep comes with a message, because an empty clipboard cannot be seen in the
    // window.
    Doc().OnTranslateClipboard();
    EXPECT_EQ(sink.Beeps().size(), 2u);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, u"Clipboard does not contain any text to translate.");
    EXPECT_EQ(Translations(), 0);
}

TEST_F(AppTest, LauncherRequestTranslatesTheClipboard) {
    WriteOneDirection();
    ASSERT_TRUE(Start());
    Source().SetWindowText(u"replaced");
    SetClipboardText(u"from clipboard");
    const std::optional<WindowHandle> window = FindWindow(u"Vidizi TRALVEX");
    ASSERT_TRUE(window.has_value());
    // The request is only queued by PostMessage, so nothing happens until the loop below handles
    // events. The loop stops at the first text in the translation pane and gives up after 50
    // rounds.
    ASSERT_TRUE(PostMessage(*window, kMsgTranslateClipboard, 0, 0));
    for (int i = 0; i < 50 && Target().GetWindowText().empty(); ++i)
        Pump();
    EXPECT_EQ(Source().GetWindowText(), u"from clipboard");
    EXPECT_EQ(Target().GetWindowText(), u"T(from clipboard)");
}

TEST_F(AppTest, ReturnTranslationCopiesAllAndKeepsTheSelection) {
    WriteOneDirection();
    ASSERT_TRUE(Start());
    Source().SetWindowText(u"alpha beta");
    Doc().OnTranslate();
    // A part of the translation is selected to show two things: the copy takes the whole text and
    // not the selection, and the selection is the same afterwards.
    Target().SetSel(2, 4);
    EmptyClipboard();
    Doc().OnReturnTranslation();
    EXPECT_EQ(GetClipboardText(), u"T(alpha beta)");
    // Starting from -1 makes the checks fail if GetSel leaves the values untouched.
    int start = -1;
    int end = -1;
    Target().GetSel(start, end);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 4);
    EXPECT_TRUE(Frame().IsIconic());

    // Select All goes to the pane that has the focus.
    Frame().SetActiveView(&Target());
    Frame().OnCmdMsg(kIdEditSelectAll, CmdCode::Command, nullptr);
    Target().GetSel(start, end);
    EXPECT_EQ(start, 0);
    // The view selects from 0 to -1, meaning the end of the text, and GetSel gives the real
    // position back: 13 for "T(alpha beta)".
    EXPECT_EQ(end, static_cast<int>(Target().GetWindowText().size()));
}

// Follows m_bTextChanged through the timer. An edit sets it, a tick translates only if it is set,
// and the tick clears it after translating, because writing the translation is itself a change of
// a pane. FireTimer runs a tick at once, so the test waits for no real time.
TEST_F(AppTest, OnTheFlyTranslatesOnceAfterTheLastChange) {
    WriteOneDirection();
    ASSERT_TRUE(Start());
    Source().SetWindowText(u"a");
    Doc().OnTranslateOnTheFly(); // m_bTextChanged was set by the edit: now clear
    // Switching on starts the timer at 2000 ms; the next edit, below, sets it to 1000 ms, so a
    // translation follows one second after the last change.
    EXPECT_EQ(Source().TimerInterval(kOnTheFlyTimer), 2000);
    Source().FireTimer(kOnTheFlyTimer);
    EXPECT_EQ(Translations(), 0);

    Source().SetWindowText(u"ab");
    EXPECT_EQ(Source().TimerInterval(kOnTheFlyTimer), 1000);
    EXPECT_TRUE(Source().FireTimer(kOnTheFlyTimer));
    EXPECT_EQ(Translations(), 1);
    EXPECT_EQ(Target().GetWindowText(), u"T(ab)");
    Source().FireTimer(kOnTheFlyTimer);
    EXPECT_EQ(Translations(), 1) << "idle ticks translate nothing";

    Target().SetWindowText(u"edited");
    Source().FireTimer(kOnTheFlyTimer);
    EXPECT_EQ(Translations(), 2) << "an edit of the translation pane counts too";

    // The same command switches the mode off again and stops the timer, and a later edit must not
    // start it.
    Doc().OnTranslateOnTheFly();
    EXPECT_FALSE(Source().IsTimerRunning(kOnTheFlyTimer));
    Source().SetWindowText(u"abc");
    EXPECT_FALSE(Source().IsTimerRunning(kOnTheFlyTimer));
}

TEST_F(AppTest, SecondStartBringsTheFirstToTheFrontAndEnds) {
    WriteOneDirection();
    ASSERT_TRUE(Start());
    // This one needs no ExitInstance: its InitInstance returns at the window check, before it
    // takes or loads anything. Calling it would also clear CurrentDirection and release the
    // directions the first program is using.
    TestApp second;
    EXPECT_FALSE(second.InitInstance());
    // Without the window, the shared counter still stops a second instance.
    InstanceCounter other;
    EXPECT_FALSE(other.Acquire());
}

// Each case breaks the start at LoadDirections, at a different depth: no direction at all, a
// direction without a needed value, and an engine whose MainInit reports an error.
TEST_F(AppTest, StartFailuresShowTheInitErrorAndEnd) {
    struct Case {
        const char *name;
        std::string registry;
        // Only null or not null matters: with a text here MainInit returns 1, the code that the
        // third message repeats.
        const char *failure; // fake state to set
        const char *cause;   // what the message says after the fixed sentence
    };
    const Case cases[] = {
        {"no directions", "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi TRALVEX\\Directions]\n",
         nullptr, "Directions holds no direction"},
        {"no prefix",
         translator::testing::DirectionSection(
             "ER", "\"DirID\"=dword:00020001\n\"Path\"=sz:\"\\\\Program Files\\\\TRALVEX\"\n"),
         nullptr, "has no \"Prefix\""},
        {"MainInit fails",
         Direction("ER", "00020001", "English-Russian") +
             Template("ER", "general", "General", "general.dic"),
         "maininit", "FKXLAT32.DLL: MainInit failed with code 1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sink.Clear();
        // The reset comes before the failure is set, or it would wipe it out again.
        fakes::ResetState();
        if (c.failure != nullptr)
            Fake().mainInitResult = 1;
        root.WriteRegistry(c.registry);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(Start());
        ::testing::internal::GetCapturedStderr();
        ASSERT_GE(sink.Messages().size(), 1u);
        const std::u16string text = sink.Messages()[0].text;
        EXPECT_TRUE(text.starts_with(std::u16string(translator::kInitErrorText) + u"\n\n"));
        const std::string cause(c.cause);
        // The cause is widened character by character, which is right only because the causes in
        // the table are plain ASCII.
        EXPECT_NE(text.find(std::u16string(cause.begin(), cause.end())), std::u16string::npos)
            << QString::fromStdU16String(text).toStdString();
        EXPECT_EQ(sink.Messages()[0].caption, u"Vidizi TRALVEX");
        // The instance lock was already taken when the directions failed to load. It has to be
        // given back here, or the next case would end at the lock without any message.
        app->ExitInstance();
        app.reset();
        EXPECT_FALSE(FindWindow(u"Vidizi TRALVEX").has_value());
    }
}

TEST_F(AppTest, SwitchingAcquiresTheNewDirectionBeforeReleasingTheOld) {
    root.InstallEngine("FK");
    root.WriteRegistry(Direction("A", "00020001", "English-Russian") +
                       Template("A", "general", "General", "a.dic") +
                       Direction("B", "00010002", "Russian-English") +
                       Template("B", "general", "general", "b.dic"));
    ASSERT_TRUE(Start());
    ASSERT_EQ(Directions().Count(), 2);
    // The log is emptied after the start, so that it holds only the calls made by the switch.
    Fake().calls.clear();
    Frame().OnCmdMsg(kIdFirstDirection + 1, CmdCode::Command, nullptr);
    EXPECT_EQ(CurrentDirection, Directions().At(1));
    const auto &calls = Fake().calls;
    // Index of the first logged call that starts with the prefix, or -1 if there is none. The two
    // checks below rule out -1 first, since a missing InitDictionary would otherwise pass as being
    // earlier than MainDone.
    const auto position = [&](const std::string &prefix) {
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i].rfind(prefix, 0) == 0)
                return static_cast<int>(i);
        return -1;
    };
    ASSERT_GE(position("InitDictionary"), 0);
    ASSERT_GE(position("MainDone"), 0);
    EXPECT_LT(position("InitDictionary"), position("MainDone"));
    EXPECT_GE(position("SetUserDictionaryOpen(b.dic)"), 0) << "stored name matched ignoring case";
    EXPECT_TRUE(sink.Messages().empty());

    CommandStateProbe probe(kIdFirstDirection + 1);
    Doc().OnUpdateDirectionCommand(&probe);
    EXPECT_TRUE(probe.enabled);
    EXPECT_EQ(Frame().GetMenu().GetSubMenu(2).GetMenuString(6), u"Russian-English");
}

TEST_F(AppTest, ClosingAsksOnlyAboutModifiedPanesAndCancelStops) {
    WriteOneDirection();
    ASSERT_TRUE(Start());
    Target().SetWindowText(u"x");
    // Answers are queued before the call, as SaveModified asks and takes the answer without
    // returning in between. Only the translation was changed, so one question is expected.
    sink.QueueAnswer(platform::IDNO);
    EXPECT_TRUE(Doc().SaveModified());
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text,
              u"The text of the translation was modified.\nDo you want to save it?");

    sink.Clear();
    Source().SetWindowText(u"y");
    sink.QueueAnswer(platform::IDCANCEL);
    // The source is asked about first, and Cancel there ends the questions as well as the closing.
    EXPECT_FALSE(Doc().SaveModified());
    EXPECT_EQ(sink.Messages().size(), 1u) << "the translation pane is not asked";
    // Yes opens the save dialog of a pane without a file; cancelling it keeps the text like
    // Cancel does.
    sink.Clear();
    sink.QueueAnswer(platform::IDYES);
    // A chooser that returns no file stands for a user who cancels the save dialog. It is set for
    // the whole class, so it is taken away again below.
    CFileDialog::SetChooser([](const FileDialogRequest &) { return std::nullopt; });
    EXPECT_FALSE(Doc().SaveModified());
    CFileDialog::SetChooser(nullptr);
    EXPECT_EQ(Source().GetWindowText(), u"y");

    sink.Clear();
    // A new document empties the panes and clears their modified marks, so SaveModified then has
    // nothing to ask.
    EXPECT_TRUE(Doc().OnNewDocument());
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Source().GetWindowText(), u"");
    EXPECT_TRUE(Doc().SaveModified());
    EXPECT_TRUE(sink.Messages().empty());
}

TEST_F(AppTest, PaneFontsFollowTheSizeAndTheDirectionsLanguages) {
    WriteOneDirection();
    ASSERT_TRUE(Start());
    g_nFontSize = 28;
    g_nLogPixelsY = 96;
    Frame().ApplyFonts();
    // 28 points at 96 pixels per inch are 28 * 96 / 72 = 37.3, so 37 pixels; the minus sign means
    // the height of the characters without the line's extra leading.
    EXPECT_EQ(Source().GetFont().height, -37);
    EXPECT_EQ(Source().GetFont().charSet, 204);
    EXPECT_EQ(Target().GetFont().charSet, 204);
    // The order of the two languages matters: 8 and 1 give 238, while 1 and 8 give 0.
    EXPECT_EQ(PaneCharSet(8, 1), 238);
    EXPECT_EQ(PaneCharSet(1, 8), 0);
    EXPECT_EQ(PaneCharSet(4, 1), 1);
    // The view's PreCreateWindow takes the horizontal scroll styles away, and an edit control
    // without them wraps its lines.
    EXPECT_FALSE(Source().HasHorizontalScrollBar());
    EXPECT_TRUE(Source().IsWordWrap());
}

TEST_F(AppTest, LongPastedTextTranslates) {
    WriteOneDirection();
    ASSERT_TRUE(Start());
    std::u16string text;
    // The sentence has 45 characters, so the loop stops after 22,223 of them, at 1,000,035
    // characters, all in one line without a break.
    while (text.size() < 1'000'000)
        text += u"The quick brown fox jumps over the lazy dog. ";
    Source().SetWindowText(text);
    Doc().OnTranslate();
    // The engine's T(...) only adds characters, so a translation that is not longer than its
    // source has lost text.
    EXPECT_GT(Target().GetWindowText().size(), text.size());
}

TEST_F(AppTest, MainWindowScreenshot) {
    WriteOneDirection();
    ASSERT_TRUE(Start());
    Source().SetWindowText(u"The weather is fine today.");
    Doc().OnTranslate();
    // Events are handled first, so that the window is laid out and painted with the new text
    // before the picture is taken.
    Pump();
    const QPixmap picture = Frame().GetWidget()->window()->grab();
    EXPECT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QString::fromUtf8(SCREENSHOT_PATH)));
}

// Registry text for the program's own Kernel section. The product's name stands twice in the path:
// the inner key holds the profile values, while Directions lies beside it in the outer one.
std::string Kernel(std::string_view values) {
    return "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi TRALVEX\\Vidizi TRALVEX\\Kernel]\n" +
           std::string(values) + "\n";
}

// Like Direction, but with a prefix of the caller's choice. The prefix picks the engine library,
// so "NI" leads to NIXLAT32.DLL, and one registry can mix engines that start with engines that do
// not.
std::string DirectionWithPrefix(std::string_view key, std::string_view dirId,
                                std::string_view prefix, std::string_view name) {
    return translator::testing::DirectionSection(
        key, "\"DirID\"=dword:" + std::string(dirId) + "\n\"Prefix\"=sz:\"" + std::string(prefix) +
                 "\"\n\"Path\"=sz:\"\\\\Program Files\\\\TRALVEX\"\n\"Name\"=sz:\"" +
                 std::string(name) + "\"\n");
}

TEST_F(AppTest, FocusIsInTheSourcePaneAfterStartAndTypedKeysArriveThere) {
    WriteOneDirection();
    ASSERT_TRUE(Start());
    QWidget *source = Source().GetEditCtrl();
    // The window becomes active only through later events, so the focus is waited for and not
    // expected at once.
    for (int i = 0; i < 100 && QApplication::focusWidget() != source; ++i)
        Pump();
    ASSERT_EQ(QApplication::focusWidget(), source);
    // Without a widget, QTest sends the keys to the one that has the focus. The test therefore
    // shows where a user's typing goes, not just that the pane accepts keys.
    QTest::keyClicks(static_cast<QWidget *>(nullptr), QStringLiteral("hello"));
    EXPECT_EQ(Source().GetWindowText(), u"hello");
    EXPECT_EQ(Doc().m_bSourceModified, 1);
    EXPECT_EQ(Target().GetWindowText(), u"");
}

// The launcher's request while a save prompt is open waits for the prompt: the text the user
// is asked about is not replaced and translated under the prompt.
TEST_F(AppTest, LauncherRequestDuringASavePromptIsActedOnAfterThePrompt) {
    WriteOneDirection();
    ASSERT_TRUE(Start());
    Source().SetWindowText(u"the user's text");
    SetClipboardText(u"from clipboard");
    // The recording sink answers at once and opens no box. This test needs a real modal box with
    // its own event loop, so the Qt sink takes its place until SaveModified returns.
    platform::ui::QtMessageSink boxes;
    platform::MessageSink *recording = platform::SetMessageSink(&boxes);
    std::u16string sourceUnderPrompt;
    std::u16string targetUnderPrompt;
    bool prompted = false;
    // SaveModified does not return before the box is closed, so the steps under the prompt run
    // from a timer that fires in the box's event loop.
    QTimer::singleShot(30, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        prompted = box->text() == QStringLiteral("The source text was modified.\nDo you want to "
                                                 "save it?");
        const std::optional<WindowHandle> window = FindWindow(u"Vidizi TRALVEX");
        ASSERT_TRUE(window.has_value());
        ASSERT_TRUE(PostMessage(*window, kMsgTranslateClipboard, 0, 0));
        // Gives the request plenty of chances to be handled too early; the texts are read while
        // the box is still open and checked after it has closed.
        for (int i = 0; i < 10; ++i)
            Pump();
        sourceUnderPrompt = Source().GetWindowText();
        targetUnderPrompt = Target().GetWindowText();
        box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_FALSE(Doc().SaveModified());
    // The recording sink is put back before boxes goes out of scope, so that the program is not
    // left with a pointer to a dead sink.
    platform::SetMessageSink(recording);
    EXPECT_TRUE(prompted);
    EXPECT_EQ(sourceUnderPrompt, u"the user's text");
    EXPECT_EQ(targetUnderPrompt, u"");
    for (int i = 0; i < 50 && Target().GetWindowText().empty(); ++i)
        Pump();
    EXPECT_EQ(Source().GetWindowText(), u"from clipboard");
    EXPECT_EQ(Target().GetWindowText(), u"T(from clipboard)");
}

TEST_F(AppTest, TemplateBoxHasNoSelectionAfterAFailedRefill) {
    WriteOneDirection(Template("ER", "medicine", "Medicine", "medicine.dic"));
    // Set before Start, because the user dictionaries are opened while the directions load.
    Fake().failingUserFiles = {"general.dic", "medicine.dic"};
    ASSERT_TRUE(Start()) << "the direction starts without its template";
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text,
              std::u16string(translator::kInitErrorText) +
                  u"\n\nnone of the user dictionaries of template \"General\" opened (first: "
                  u"general.dic in \\Program Files\\TRALVEX\\)");
    // Both templates stay in the list although neither opens; only the selection is empty, so the
    // user can still choose another one.
    EXPECT_EQ(Frame().m_hTemplateBox->GetCount(), 2);
    EXPECT_EQ(Frame().GetTemplateSelection(), -1);
    EXPECT_EQ(Frame().m_hTemplateBox->GetWindowText(), u"");
    EXPECT_EQ(CurrentDirection->currentTemplate, -1);
}

// A stored direction that no longer starts does not lock the user out: after the message,
// which names the cause, the other directions are tried in list order and the first that
// starts is used for this run. The stored choice stays, so that the repaired direction is the
// one the next start opens.
TEST_F(AppTest, BrokenStoredDirectionStartsTheNextOneThatWorks) {
    root.InstallEngine("NI"); // an engine without MainInit never starts
    // One row is one registry with three directions. The prefixes say which of them can start,
    // stored is the DirID of the user's last choice, and current is the list index expected to
    // run.
    struct Case {
        const char *what;
        const char *prefixes[3];
        const char *stored;
        int current; // -1: the program does not start
    };
    // The search begins at the top of the list, not after the stored direction: in the second row
    // index 1 is broken and index 0 is used, although index 2 would start as well.
    const Case kCases[] = {
        {"first stored and broken", {"NI", "FK", "FK"}, "00020001", 1},
        {"middle stored and broken", {"FK", "NI", "FK"}, "00010002", 0},
        {"the next is broken too", {"NI", "NI", "FK"}, "00020001", 2},
        {"none starts", {"NI", "NI", "NI"}, "00010002", -1},
    };
    constexpr const char *kDirIds[] = {"00020001", "00010002", "00010008"};
    // The same three values as numbers, for the comparison with the stored choice below; both
    // arrays must keep the same order.
    constexpr std::uint32_t kDirIdValues[] = {0x00020001, 0x00010002, 0x00010008};
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        sink.Clear();
        fakes::ResetState();
        std::string registry = Kernel(std::string("\"Current Direction\"=dword:") + c.stored);
        for (int i = 0; i < 3; ++i) {
            const std::string key(1, static_cast<char>('A' + i));
            registry += DirectionWithPrefix(key, kDirIds[i], c.prefixes[i], "Direction " + key) +
                        Template(key, "general", "General", "general.dic");
        }
        root.WriteRegistry(registry);
        ::testing::internal::CaptureStderr();
        const bool started = Start();
        const std::string errors = ::testing::internal::GetCapturedStderr();
        // In the last two rows more than one direction fails, yet the user sees a single message,
        // about the one that was stored.
        ASSERT_EQ(sink.Messages().size(), 1u) << "one message for the stored direction";
        const std::u16string stored = std::u16string(translator::kInitErrorText) +
                                      u"\n\nengine library \\Program Files\\TRALVEX\\NIXLAT32."
                                      u"DLL has no entry \"MainInit\"";
        EXPECT_EQ(sink.Messages()[0].text, stored);
        EXPECT_NE(errors.find("NIXLAT32.DLL has no entry \"MainInit\""), std::string::npos)
            << errors;
        if (c.current < 0) {
            EXPECT_FALSE(started);
            EXPECT_FALSE(FindWindow(u"Vidizi TRALVEX").has_value());
        } else {
            ASSERT_TRUE(started);
            EXPECT_EQ(CurrentDirection, Directions().At(c.current));
            EXPECT_NE(kDirIdValues[c.current], std::stoul(c.stored, nullptr, 16));
            // Falling back must not write the new direction to the profile; in the first row
            // 00020001 is still stored while index 1 runs.
            EXPECT_EQ(translator::ReadProfileInt(translator::kCurrentDirection),
                      std::stoul(c.stored, nullptr, 16))
                << "the stored choice stays";
        }
        // Done in every row, also when the start failed, so that the lock and the engines are free
        // for the next one.
        app->ExitInstance();
        app.reset();
    }
}

TEST_F(AppTest, DirectionMenuShowsARadioMarkOnTheCurrentDirection) {
    root.WriteRegistry(Direction("A", "00020001", "English-Russian") +
                       Template("A", "general", "General", "a.dic") +
                       Direction("B", "00010002", "Russian-English") +
                       Template("B", "general", "General", "b.dic"));
    ASSERT_TRUE(Start());
    CMenu popup = Frame().GetMenu().GetSubMenu(2);
    // The marks are set when the menu's state is updated, so the test asks for an update before
    // each look, in place of opening the menu.
    Frame().UpdateMenuUI(popup.GetWidget());
    for (unsigned i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        QAction *item = Frame().GetMenu().FindAction(kIdFirstDirection + i);
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->actionGroup(), nullptr) << "a radio item, not a check box";
        EXPECT_TRUE(item->actionGroup()->isExclusive());
        EXPECT_EQ(item->isChecked(), i == 0);
    }
    Frame().OnCmdMsg(kIdFirstDirection + 1, CmdCode::Command, nullptr);
    Frame().UpdateMenuUI(popup.GetWidget());
    EXPECT_FALSE(Frame().GetMenu().FindAction(kIdFirstDirection)->isChecked());
    EXPECT_TRUE(Frame().GetMenu().FindAction(kIdFirstDirection + 1)->isChecked());
}

// The panes keep "\r\n"; the desktop's clipboard has "\n" both ways.
TEST_F(AppTest, ClipboardTextOfTheDesktopHasLineFeeds) {
    WriteOneDirection();
    ASSERT_TRUE(Start());
    // Written and read through Qt and not through the platform's clipboard calls, which could hide
    // a missing conversion by making the same mistake in both directions.
    QGuiApplication::clipboard()->setText(QStringLiteral("one\ntwo"));
    Doc().OnTranslateClipboard();
    EXPECT_EQ(Source().GetWindowText(), u"one\r\ntwo");
    EXPECT_EQ(Target().GetWindowText(), u"T(one)\r\nT(two)");
    Doc().OnReturnTranslation();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("T(one)\nT(two)"));
}

TEST_F(AppTest, F1OpensTheHelpFile) {
    WriteOneDirection();
    ASSERT_TRUE(Start());
    std::vector<std::u16string> opened;
    // Replaces the handler that InitInstance installed, so the test records the file name and no
    // help page is opened.
    app->SetHelpHandler([&](const std::u16string &file) { opened.push_back(file); });
    // F1 is sent to the widget with the focus, so there must be one before the key is pressed.
    for (int i = 0; i < 100 && QApplication::focusWidget() == nullptr; ++i)
        Pump();
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_F1);
    EXPECT_EQ(opened, std::vector<std::u16string>{u"Vidizi TRALVEX Help\\tralvex.htc"});
}

TEST_F(AppTest, FrameTakesItsIconAndTheSystemFontsWeight) {
    const QFont before = QApplication::font();
    QFont bold = before;
    bold.setWeight(QFont::Bold);
    // The font has to be set before the start, when the panes get theirs. It is put back right
    // after Start and before the first assertion, which could leave the test early and pass the
    // bold font on to later tests.
    QApplication::setFont(bold);
    WriteOneDirection();
    const bool started = Start();
    QApplication::setFont(before);
    ASSERT_TRUE(started);
    EXPECT_EQ(Source().GetFont().weight, 700);
    EXPECT_EQ(Target().GetFont().weight, 700);
    const QIcon icon = Frame().GetWidget()->windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixmap(16, 16).size(), QSize(16, 16));
}

// The tool buttons follow what changes their commands' states (the panes' text, the clipboard);
// while nothing changes the translator asks for no state at all, so an idle window takes no
// processor time.
TEST_F(AppTest, CommandStatesFollowChangesAndAnIdleWindowDoesNothing) {
    WriteOneDirection();
    ASSERT_TRUE(Start());
    // Checks the condition about every 10 ms for up to a second, then once more for the result,
    // since the buttons change some time after the event that causes it.
    const auto waitFor = [](const std::function<bool()> &condition) {
        for (int i = 0; i < 100 && !condition(); ++i)
            QTest::qWait(10);
        return condition();
    };
    QAction *translate = Frame().m_wndToolBar.FindButton(kIdTranslate);
    QAction *clipboard = Frame().m_wndToolBar.FindButton(kIdTranslateClipboard);
    QAction *back = Frame().m_wndToolBar.FindButton(kIdReturnTranslation);
    ASSERT_NE(translate, nullptr);
    ASSERT_NE(clipboard, nullptr);
    ASSERT_NE(back, nullptr);
    // Both panes are empty after the start, so there is nothing to translate and nothing to
    // return.
    EXPECT_TRUE(waitFor([&] { return !translate->isEnabled() && !back->isEnabled(); }));
    QTest::keyClicks(Source().GetEditCtrl(), QStringLiteral("dog"));
    EXPECT_TRUE(waitFor([&] { return translate->isEnabled(); }));
    Frame().OnCmdMsg(kIdTranslate, CmdCode::Command, nullptr);
    EXPECT_TRUE(waitFor([&] { return back->isEnabled(); }));
    EmptyClipboard();
    EXPECT_TRUE(waitFor([&] { return !clipboard->isEnabled(); }));
    SetClipboardText(u"from elsewhere");
    EXPECT_TRUE(waitFor([&] { return clipboard->isEnabled(); }));

    // The short wait lets updates still due from the clipboard change finish before the count is
    // taken. After that, 1.5 seconds must not add a single one.
    QTest::qWait(100);
    const std::uint64_t updates = Frame().CommandUIUpdateCount();
    QTest::qWait(1500);
    EXPECT_EQ(Frame().CommandUIUpdateCount(), updates) << "no update while nothing changes";
}

// Every profile value is read by one rule, by the program and by the framework's own profile
// calls alike: an integer is a four-byte number, a string a text value.
TEST_F(AppTest, ProfileValuesAreReadByOneRule) {
    struct Case {
        const char *stored; // the "Fonts" values as registry.txt lines
        std::uint32_t size;
        std::u16string name;
    };
    // The first row is well formed: 0x1c is 28. The second has the two types exchanged, the third
    // has the right bytes but as binary data, and the last two have two and six bytes where a
    // number needs four. Each of these gives the defaults, 12 and Tahoma, as does a name that is
    // not stored.
    const Case kCases[] = {
        {"\"FontSize\"=dword:0000001c\n\"FontName\"=sz:\"Courier New\"", 28, u"Courier New"},
        {"\"FontSize\"=sz:\"7\"\n\"FontName\"=dword:00000041", 12, u"Tahoma"},
        {"\"FontSize\"=hex:1c,00,00,00\n\"FontName\"=hex:41,00,00,00", 12, u"Tahoma"},
        {"\"FontSize\"=hex:1c,00", 12, u"Tahoma"},
        {"\"FontSize\"=hex(4):1c,00,00,00,00,00", 12, u"Tahoma"},
    };
    WriteOneDirection();
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.stored);
        root.WriteRegistry(
            Direction("ER", "00020001", "English-Russian") +
            "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi TRALVEX\\Vidizi TRALVEX\\Fonts]\n" +
            c.stored + "\n");
        // This program is never started. Its constructor alone installs the profile store, and
        // SetRegistryKey gives the framework's calls their path, which is all that reading needs.
        TestApp program;
        program.SetRegistryKey(std::u16string(translator::kRegistryKeyName));
        EXPECT_EQ(translator::ReadProfileInt(translator::kFontSize), c.size);
        // The framework's calls get their defaults as arguments, while the translator's calls
        // above and below take them from the value's own definition; both have to come to the same
        // result.
        EXPECT_EQ(program.GetProfileInt(u"Fonts", u"FontSize", 12), static_cast<int>(c.size));
        EXPECT_EQ(translator::ReadProfileString(translator::kFontName), c.name);
        EXPECT_EQ(program.GetProfileString(u"Fonts", u"FontName", u"Tahoma"), c.name);
    }
}

} // namespace
} // namespace ptralvex

// The system's font library keeps caches for the process's life, which the leak checker of
// the sanitizer build would report as ours.
extern "C" __attribute__((visibility("default"))) const char *__lsan_default_suppressions() {
    // The leak checker drops each leak whose call stack matches this pattern, so leaks of the
    // program itself are still reported.
    return "leak:libfontconfig\n";
}
