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
#include "platform/ui/window_messages.h"
#include "translator/messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPixmap>

#include <string>

namespace ptralvex {
namespace {

using namespace platform::ui;

// The dictionary library is the fake one the fixture binds.
class TestApp : public CTranslatorApp {
protected:
    void BindDictionaryLibrary() override {}
};

std::string Template(std::string_view direction, std::string_view key, std::string_view name,
                     std::string_view file) {
    return "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi TRALVEX\\Directions\\" +
           std::string(direction) + "\\Templates\\" + std::string(key) + "]\n@=sz:\"" +
           std::string(name) + "\"\n\"0\"=sz:\"" + std::string(file) + "\"\n";
}

std::string Direction(std::string_view key, std::string_view dirId, std::string_view name) {
    return translator::testing::DirectionSection(
        key, "\"DirID\"=dword:" + std::string(dirId) +
                 "\n\"Prefix\"=sz:\"FK\"\n\"Path\"=sz:\"\\\\Program Files\\\\TRALVEX\"\n"
                 "\"Name\"=sz:\"" +
                 std::string(name) + "\"\n");
}

class AppTest : public translator::testing::TranslatorTest {
protected:
    void SetUp() override {
        TranslatorTest::SetUp();
        EnsureApplication();
        root.InstallEngine("FK");
    }
    void TearDown() override {
        if (app) {
            app->ExitInstance();
            app.reset();
        }
        TranslatorTest::TearDown();
    }
    void WriteOneDirection(std::string extra = {}) {
        root.WriteRegistry(Direction("ER", "00020001", "English-Russian") +
                           Template("ER", "general", "General", "general.dic") + extra);
    }
    bool Start() {
        app = std::make_unique<TestApp>();
        return app->InitInstance();
    }
    CMainFrame &Frame() { return *static_cast<CMainFrame *>(app->GetDocTemplate()->GetFrame()); }
    CTralvexDoc &Doc() { return *static_cast<CTralvexDoc *>(app->GetDocTemplate()->GetDocument()); }
    CTralvexView &Source() { return *Frame().m_pSourceView; }
    CTralvexView &Target() { return *Frame().m_pTargetView; }
    static void Pump() {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }
    int Translations() {
        int count = 0;
        for (const std::string &call : Fake().calls)
            count += call == "Translate" ? 1 : 0;
        return count;
    }

    std::unique_ptr<TestApp> app;
};

TEST_F(AppTest, TranslateWritesTheEngineOutputIntoTheTranslationPane) {
    WriteOneDirection();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(sink.Messages().empty());
    EXPECT_EQ(Frame().GetWindowText(), u"Vidizi TRALVEX");
    EXPECT_EQ(CurrentDirection, Directions().At(0));

    Source().SetWindowText(u"one\r\ntwo");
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
    Doc().OnTranslate();
    EXPECT_EQ(Target().GetWindowText(), u"old");
    EXPECT_EQ(sink.Beeps().size(), 1u);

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
    Target().SetSel(2, 4);
    EmptyClipboard();
    Doc().OnReturnTranslation();
    EXPECT_EQ(GetClipboardText(), u"T(alpha beta)");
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
    EXPECT_EQ(end, static_cast<int>(Target().GetWindowText().size()));
}

TEST_F(AppTest, OnTheFlyTranslatesOnceAfterTheLastChange) {
    WriteOneDirection();
    ASSERT_TRUE(Start());
    Source().SetWindowText(u"a");
    Doc().OnTranslateOnTheFly(); // m_bTextChanged was set by the edit: now clear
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

    Doc().OnTranslateOnTheFly();
    EXPECT_FALSE(Source().IsTimerRunning(kOnTheFlyTimer));
    Source().SetWindowText(u"abc");
    EXPECT_FALSE(Source().IsTimerRunning(kOnTheFlyTimer));
}

TEST_F(AppTest, SecondStartBringsTheFirstToTheFrontAndEnds) {
    WriteOneDirection();
    ASSERT_TRUE(Start());
    TestApp second;
    EXPECT_FALSE(second.InitInstance());
    // Without the window, the shared counter still stops a second instance.
    InstanceCounter other;
    EXPECT_FALSE(other.Acquire());
}

TEST_F(AppTest, StartFailuresShowTheInitErrorAndEnd) {
    struct Case {
        const char *name;
        std::string registry;
        const char *failure; // fake state to set
    };
    const Case cases[] = {
        {"no directions", "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi TRALVEX\\Directions]\n",
         nullptr},
        {"no prefix",
         translator::testing::DirectionSection(
             "ER", "\"DirID\"=dword:00020001\n\"Path\"=sz:\"\\\\Program Files\\\\TRALVEX\"\n"),
         nullptr},
        {"MainInit fails",
         Direction("ER", "00020001", "English-Russian") +
             Template("ER", "general", "General", "general.dic"),
         "maininit"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sink.Clear();
        fakes::ResetState();
        if (c.failure != nullptr)
            Fake().mainInitResult = 1;
        root.WriteRegistry(c.registry);
        EXPECT_FALSE(Start());
        ASSERT_GE(sink.Messages().size(), 1u);
        EXPECT_EQ(sink.Messages()[0].text, translator::kInitErrorText);
        EXPECT_EQ(sink.Messages()[0].caption, u"Vidizi TRALVEX");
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
    Fake().calls.clear();
    Frame().OnCmdMsg(kIdFirstDirection + 1, CmdCode::Command, nullptr);
    EXPECT_EQ(CurrentDirection, Directions().At(1));
    const auto &calls = Fake().calls;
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
    sink.QueueAnswer(platform::IDNO);
    EXPECT_TRUE(Doc().SaveModified());
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text,
              u"The text of the translation was modified.\nDo you want to save it?");

    sink.Clear();
    Source().SetWindowText(u"y");
    sink.QueueAnswer(platform::IDCANCEL);
    EXPECT_FALSE(Doc().SaveModified());
    EXPECT_EQ(sink.Messages().size(), 1u) << "the translation pane is not asked";
    // Yes opens the save dialog of a pane without a file; cancelling it keeps the text like
    // Cancel does.
    sink.Clear();
    sink.QueueAnswer(platform::IDYES);
    CFileDialog::SetChooser([](const FileDialogRequest &) { return std::nullopt; });
    EXPECT_FALSE(Doc().SaveModified());
    CFileDialog::SetChooser(nullptr);
    EXPECT_EQ(Source().GetWindowText(), u"y");

    sink.Clear();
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
    EXPECT_EQ(Source().GetFont().height, -37);
    EXPECT_EQ(Source().GetFont().charSet, 204);
    EXPECT_EQ(Target().GetFont().charSet, 204);
    EXPECT_EQ(PaneCharSet(8, 1), 238);
    EXPECT_EQ(PaneCharSet(1, 8), 0);
    EXPECT_EQ(PaneCharSet(4, 1), 1);
    EXPECT_FALSE(Source().HasHorizontalScrollBar());
    EXPECT_TRUE(Source().IsWordWrap());
}

TEST_F(AppTest, LongPastedTextTranslates) {
    WriteOneDirection();
    ASSERT_TRUE(Start());
    std::u16string text;
    while (text.size() < 1'000'000)
        text += u"The quick brown fox jumps over the lazy dog. ";
    Source().SetWindowText(text);
    Doc().OnTranslate();
    EXPECT_GT(Target().GetWindowText().size(), text.size());
}

TEST_F(AppTest, MainWindowScreenshot) {
    WriteOneDirection();
    ASSERT_TRUE(Start());
    Source().SetWindowText(u"The weather is fine today.");
    Doc().OnTranslate();
    Pump();
    const QPixmap picture = Frame().GetWidget()->window()->grab();
    EXPECT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QString::fromUtf8(SCREENSHOT_PATH)));
}

} // namespace
} // namespace ptralvex

// The system's font library keeps caches for the process's life, which the leak checker of
// the sanitizer build would report as ours.
extern "C" __attribute__((visibility("default"))) const char *__lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
