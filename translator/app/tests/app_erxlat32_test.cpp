// The translator program on the real dictionary library and English-Russian engine, with
// data files built from the sample sources of the direction.
#include "test_support.h"

#include "ptralvex/globals.h"
#include "ptralvex/main_frame.h"
#include "ptralvex/tralvex_doc.h"
#include "ptralvex/tralvex_view.h"
#include "ptralvex/translator_app.h"

#include "platform/ui/app.h"
#include "platform/ui/doc_template.h"
#include "translator/messages.h"
#include "tvdata/dictionary.h"
#include "tvdata/er_tables.h"
#include "tvdata/flex.h"

#include <QString>
#ifdef TRALVEX_WITH_LAUNCHER
#include "platform/registry.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/notify_area.h"
#include "platform/ui/window_messages.h"
#include "ptlaunch/launcher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#endif

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

namespace ptralvex {
namespace {

using namespace platform::ui;

std::string ReadSource(const char *name) {
    std::ifstream in(std::filesystem::path(SAMPLE_DATA_DIR) / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The program as it runs: it binds the VOCAB32 it is linked with, in place of the fixture's
// fake.
using RealVocabularyApp = CTranslatorApp;

class AppErxlatTest : public translator::testing::TranslatorTest {
protected:
    void SetUp() override {
        TranslatorTest::SetUp();
        EnsureApplication();
        InstallDirection();
    }
    // The engine and the data files of the direction, and its registry keys.
    void InstallDirection() {
        const std::filesystem::path folder =
            root.Path() / translator::testing::kInstallFolderRelative;
        std::filesystem::create_directories(folder);
        // A library the process still maps from this name must not be written
        // over in place: a new file takes the name instead.
        std::filesystem::remove(folder / "ERXLAT32.so");
        std::filesystem::copy_file(ERXLAT32_PATH, folder / "ERXLAT32.so");
        ASSERT_TRUE(
            tvdata::BuildDictionaryFromText(ReadSource("gendict.txt"), folder / "GENDICT.ER")
                .status.ok);
        ASSERT_TRUE(tvdata::BuildFlexFromText(ReadSource("flex.txt"), folder / "FLEX.ER").ok);
        ASSERT_TRUE(
            tvdata::BuildErPrefixFromText(ReadSource("prefix.txt"), folder / "PREFIX.ER").ok);
        ASSERT_TRUE(
            tvdata::BuildDictionaryFromText(ReadSource("userdict.txt"), folder / "USERDICT.ER")
                .status.ok);
        ASSERT_TRUE(
            tvdata::BuildErGrammarFromText(ReadSource("grammar.txt"), folder / "GRAMMAR.ER").ok);
        root.WriteRegistry(translator::testing::DirectionSection(
                               "English-Russian",
                               "\"DirID\"=dword:00020001\n\"Prefix\"=sz:\"ER\"\n"
                               "\"Path\"=sz:\"\\\\Program Files\\\\TRALVEX\\\\\"\n"
                               "\"Name\"=sz:\"English-Russian\"\n") +
                           "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi TRALVEX\\Directions\\"
                           "English-Russian\\Templates\\General]\n@=sz:\"General\"\n"
                           "\"0\"=sz:\"\\\\Program Files\\\\TRALVEX\\\\USERDICT.ER\"\n");
    }
    void TearDown() override {
        if (app) {
            app->ExitInstance();
            app.reset();
        }
        TranslatorTest::TearDown();
    }
    std::unique_ptr<RealVocabularyApp> app;
};

TEST_F(AppErxlatTest, TypedTextIsTranslatedIntoTheLowerPane) {
    app = std::make_unique<RealVocabularyApp>();
    ASSERT_TRUE(app->InitInstance());
    ASSERT_NE(CurrentDirection, nullptr);
    EXPECT_TRUE(CurrentDirection->IsAcquired());
    auto &frame = *static_cast<CMainFrame *>(app->GetDocTemplate()->GetFrame());
    EXPECT_TRUE(sink.Messages().empty()) << "the template's user dictionary opened";
    EXPECT_EQ(frame.m_hTemplateBox->GetWindowText(), u"General");
    frame.m_pSourceView->SetWindowText(u"The cat\r\nMy dog");
    frame.m_pDocument->OnTranslate();
    const std::u16string translation = frame.m_pTargetView->GetWindowText();
    EXPECT_FALSE(translation.empty());
    EXPECT_NE(translation.find(u"\r\n"), std::u16string::npos) << "one line per source line";
    EXPECT_NE(translation, u"Translating text. Wait a bit please...");
    EXPECT_NE(translation.find(u"Кошка"), std::u16string::npos) << "the sample dictionary is used";
    EXPECT_NE(translation.find(u"собака"), std::u16string::npos);
    std::cout << "translation: " << QString::fromStdU16String(translation).toStdString() << "\n";
}

// A direction that cannot start says why in its message, naming the file and what is wrong
// with it; the program then does not start.
TEST_F(AppErxlatTest, AStartFailureNamesTheDamagedFile) {
    struct Case {
        const char *file;
        std::string bytes; // empty with remove: the file is deleted
        bool remove;
        std::u16string cause;
    };
    // The damaged libraries come first: once the real one is loaded, the process may keep it
    // (a library with unique symbols, as sanitizer builds make, is never unloaded), and a
    // later load by the same path would find it instead of the damaged file.
    const Case kCases[] = {
        {"ERXLAT32.so", "random bytes, not a library", false, u"ERXLAT32.DLL cannot be loaded"},
        {"ERXLAT32.so", "", false, u"ERXLAT32.DLL cannot be loaded"},
        {"GRAMMAR.ER", "", false, u"GRAMMAR.ER is empty"},
        {"GENDICT.ER", "", true, u"GENDICT.ER is missing"},
    };
    const std::filesystem::path folder = root.Path() / translator::testing::kInstallFolderRelative;
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.file);
        InstallDirection();
        if (c.remove)
            std::filesystem::remove(folder / c.file);
        else
            root.WriteFile(std::filesystem::path(translator::testing::kInstallFolderRelative) /
                               c.file,
                           c.bytes);
        sink.Clear();
        app = std::make_unique<RealVocabularyApp>();
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(app->InitInstance());
        ::testing::internal::GetCapturedStderr();
        ASSERT_FALSE(sink.Messages().empty());
        const std::u16string text = sink.Messages()[0].text;
        EXPECT_TRUE(text.starts_with(std::u16string(translator::kInitErrorText) + u"\n\n"));
        EXPECT_NE(text.find(c.cause), std::u16string::npos)
            << QString::fromStdU16String(text).toStdString();
        app->ExitInstance();
        app.reset();
    }
}

// A word with a letter the engine's code page lacks keeps its place in the sentence: the
// engine gets a host tag in its stead, translates the sentence around it as one, and the
// word comes back where the tag stands, with the blanks the user wrote around it; so do signs
// such as the euro and the pound.
TEST_F(AppErxlatTest, WordsOutsideTheCodePageKeepTheirPlaceInTheSentence) {
    app = std::make_unique<RealVocabularyApp>();
    ASSERT_TRUE(app->InitInstance());
    auto &frame = *static_cast<CMainFrame *>(app->GetDocTemplate()->GetFrame());
    struct Case {
        std::u16string text;
        std::vector<std::u16string> kept; // in this order
        std::u16string translated;        // a word the engine gives the sentence around them
    };
    const Case kCases[] = {
        {u"The caf\u00E9 in Z\u00FCrich is na\u00EFve.",
         {u"caf\u00E9", u" \u0432 ", u"Z\u00FCrich", u"na\u00EFve."},
         u" \u0432 "},
        {u"It costs 5 \u20AC and 3 \u00A3, my friend.",
         {u"5 \u20AC", u"3 \u00A3,"},
         u"\u0434\u0440\u0443\u0433"},
        {u"My cat (Str\u00E4\u00DFle) sleeps.",
         {u"(Str\u00E4\u00DFle)"},
         u"\u0441\u043F\u0438\u0442"},
        // The blanks the user wrote inside the brackets, and only those.
        {u"My cat ( Str\u00E4\u00DFle ) sleeps.",
         {u"( Str\u00E4\u00DFle )"},
         u"\u0441\u043F\u0438\u0442"},
    };
    for (const Case &c : kCases) {
        const std::string shown = QString::fromStdU16String(c.text).toStdString();
        SCOPED_TRACE(shown);
        frame.m_pSourceView->SetWindowText(c.text);
        frame.OnCmdMsg(kIdTranslate, CmdCode::Command, nullptr);
        const std::u16string result = frame.m_pTargetView->GetWindowText();
        const std::string got = QString::fromStdU16String(result).toStdString();
        ASSERT_FALSE(result.empty());
        EXPECT_NE(result.front(), u' ') << got;
        std::size_t at = 0;
        for (const std::u16string &part : c.kept) {
            const std::size_t found = result.find(part, at);
            ASSERT_NE(found, std::u16string::npos)
                << QString::fromStdU16String(part).toStdString() << " in " << got;
            at = found + part.size();
        }
        EXPECT_NE(result.find(c.translated), std::u16string::npos) << got;
        // No new sentence starts inside: one capital at most, at the start.
        EXPECT_EQ(result.find(u'\u0412'), std::u16string::npos) << got;
        EXPECT_EQ(result.find(u'_'), std::u16string::npos) << got;
        EXPECT_EQ(result.find(u"ZQYW"), std::u16string::npos) << got;
    }
}

#ifdef TRALVEX_WITH_LAUNCHER
// The launcher's icon tapped while the translator runs: the clipboard's text is pasted into
// the upper pane and its translation appears in the lower one.
TEST_F(AppErxlatTest, ATapOnTheLauncherIconTranslatesTheClipboard) {
    // The launcher runs only where the translator's install folder is known.
    platform::HKEY product = nullptr;
    ASSERT_EQ(platform::RegCreateKeyEx(platform::HKEY_CURRENT_USER,
                                       u"Software\\Kestrune\\Vidizi TRALVEX", 0, nullptr, 0,
                                       platform::KEY_ALL_ACCESS, nullptr, &product, nullptr),
              platform::ERROR_SUCCESS);
    const std::u16string folder = u"\\Program Files\\TRALVEX";
    ASSERT_EQ(platform::RegSetValueEx(product, u"Path", 0, platform::REG_SZ,
                                      reinterpret_cast<const unsigned char *>(folder.c_str()),
                                      static_cast<platform::DWORD>((folder.size() + 1) * 2)),
              platform::ERROR_SUCCESS);
    platform::RegCloseKey(product);
    app = std::make_unique<RealVocabularyApp>();
    ASSERT_TRUE(app->InitInstance());
    auto &frame = *static_cast<CMainFrame *>(app->GetDocTemplate()->GetFrame());
    UseFakeNotifyArea(true);
    SetClipboardText(u"The cat");
    std::u16string translation;
    QTimer script;
    script.setSingleShot(true);
    QObject::connect(&script, &QTimer::timeout, [&] {
        const std::vector<NotifyAreaIcon> icons = FakeNotifyAreaIcons();
        ASSERT_EQ(icons.size(), 1u);
        ASSERT_TRUE(TapFakeNotifyIcon(icons.front()));
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 5000 && translation.find(u"Кошка") == std::u16string::npos) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            translation = frame.m_pTargetView->GetWindowText();
        }
        if (const auto launcher = FindWindow(u"Vidizi TRALVEX Launcher")) {
            PostMessage(*launcher, kMsgLauncherQuit, 0, 0);
        }
    });
    script.start(0);
    EXPECT_EQ(ptlaunch::LauncherMain(), 0);
    UseFakeNotifyArea(std::nullopt);
    EXPECT_EQ(frame.m_pSourceView->GetWindowText(), u"The cat");
    EXPECT_NE(translation.find(u"Кошка"), std::u16string::npos)
        << QString::fromStdU16String(translation).toStdString();
    EXPECT_TRUE(FakeNotifyAreaIcons().empty());
}
#endif

} // namespace
} // namespace ptralvex

// The system's font library keeps caches for the process's life, which the leak checker of
// the sanitizer build would report as ours.
extern "C" __attribute__((visibility("default"))) const char *__lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
