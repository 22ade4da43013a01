// The installer's dialog driven through its real widgets, and a second start of the built
// installer meeting the first.
#include "installer_dialog.h"
#include "setup_fixture.h"

#include "setup/features.h"

#include "platform/message_sink.h"
#include "platform/ui/app.h"
#include "platform/ui/types.h"
#include "platform/ui/window_messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <csignal>
#include <functional>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Handed to posix_spawn in Start, so the installers inherit this process's environment, including
// the LSAN_OPTIONS set in the last test.
extern char **environ;

namespace setup::testing {
namespace {

// Keeps the event loop turning, up to 10 ms at a time, until the condition holds. Without this the
// dialog could neither repaint nor react, as it lives on the test's own thread. The condition is
// tested before the clock, so one that already holds returns at once without handling an event.
bool WaitFor(const std::function<bool()> &condition, int timeoutMs = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Gives each test a program folder with an installation set, and records message boxes in sink
// instead of showing them. A test that expects a question must queue its answer beforehand.
class InstallerDialogTest : public SetupTest {
protected:
    void SetUp() override {
        // The application object has to exist before the first widget is made.
        platform::ui::EnsureApplication();
        SetupTest::SetUp();
        program = base / "program";
        // The source folder depends on the device's facts, so it is worked out by the same call as
        // in the installer and not written down here.
        source = SourceFolder(program, GetDeviceFacts());
        std::filesystem::create_directories(source);
        // ReadList reports a missing list as an error, even for a feature the test does not touch.
        // Empty lists for all features keep such messages out of the sink.
        for (std::size_t f = 0; f < kFeatureCount; ++f) {
            List(std::string(kFeatures[f].stem) + ".ini", {});
            List(std::string(kFeatures[f].stem) + ".reg", {});
        }
        StandardSet();
    }

    // The ticks in the order of the tree's items. The tests compare them by feature index, so they
    // also depend on the tree listing the features in that order.
    std::vector<bool> Ticks(const InstallerDialog &dialog) const {
        std::vector<bool> ticks;
        for (const platform::ui::HTreeItem item : dialog.Tree()->Items()) {
            ticks.push_back(dialog.Tree()->GetCheck(item));
        }
        return ticks;
    }

    std::filesystem::path program;
    platform::RecordingMessageSink sink;
    // Declared after sink because it refers to it: members are destroyed in reverse order, so the
    // redirection ends before the sink goes.
    platform::ScopedMessageSink scoped{sink};
};

TEST_F(InstallerDialogTest, TicksShowWhatIsInstalled) {
    struct Case {
        std::vector<std::size_t> installed;
        const char *setupText;
    };
    // The device keeps its state from one case to the next, so the cases build on each other:
    // nothing, then feature 0, then feature 1 beside it. Reordering them would break the expected
    // ticks.
    const Case cases[] = {{{}, "Setup"}, {{0}, "Modify"}, {{0, 1}, "Modify"}};
    for (const Case &c : cases) {
        if (!c.installed.empty()) {
            FeatureSet features = DefaultFeatures();
            RecordingUi quiet;
            DetectInstalledFeatures(features, source, quiet);
            for (std::size_t f = 0; f < kFeatureCount; ++f) {
                // What is installed stays ticked; an installed feature without a tick would be
                // removed by the run.
                features[f].ticked = features[f].installed;
            }
            for (const std::size_t f : c.installed) {
                features[f].ticked = true;
            }
            // The previous case's dialog took the device link down as it closed.
            ASSERT_TRUE(ConnectDevice(&BlockingWait));
            ASSERT_EQ(Run(features, quiet), WorkerResult::Finished);
        }
        InstallerDialog dialog(program);
        ASSERT_TRUE(dialog.Initialise());
        std::vector<bool> expected(kFeatureCount, false);
        for (const std::size_t f : c.installed) {
            expected[f] = true;
        }
        EXPECT_EQ(Ticks(dialog), expected) << c.setupText << c.installed.size();
        EXPECT_EQ(dialog.GetDlgItemText(kIdSetup), platform::ui::FromQString(c.setupText));
        EXPECT_EQ(dialog.FolderEdit()->GetWindowText(), u"\\Program Files\\TRALVEX");
        // Opening the dialog on a complete set must not raise a message, neither for a list nor
        // for the device.
        EXPECT_TRUE(sink.Messages().empty());
    }
}

TEST_F(InstallerDialogTest, SetupInstallsTheTickedFeatures) {
    InstallerDialog dialog(program);
    ASSERT_TRUE(dialog.Initialise());
    dialog.ShowWindow(platform::ui::kSwShowNormal);
    ASSERT_TRUE(dialog.Tree()->ClickCheckBox(dialog.ItemOf(0))); // the core
    ASSERT_TRUE(dialog.Tree()->ClickCheckBox(dialog.ItemOf(1))); // the E-R modules
    dialog.ClickDlgButton(kIdSetup);
    // The dialog hides once the worker has finished, so the files and values can be read after
    // this line.
    ASSERT_TRUE(WaitFor([&] { return !dialog.IsWindowVisible(); }));
    EXPECT_EQ(dialog.GetResult(), static_cast<int>(platform::ui::kIdDialogOk));
    EXPECT_EQ(Read("Program Files/TRALVEX/PTRALVEX"), "program");
    EXPECT_EQ(Read("Program Files/TRALVEX/ER/GENDICT.ER"), "dictionary");
    std::u16string text;
    ASSERT_TRUE(ReadString("Software\\Kestrune\\Vidizi TRALVEX\\Directions\\ER", "Prefix", text));
    EXPECT_EQ(text, u"ER");
    // Feature 2 was not ticked, so its folder must not appear.
    EXPECT_FALSE(Exists("Program Files/TRALVEX/RE"));
    const auto messages = sink.Messages();
    // Exactly one message: the closing one. An error during the run would add another.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, std::u16string(kInstallerTitle));
}

TEST_F(InstallerDialogTest, CancelBeforeSetupChangesNothing) {
    struct Case {
        int answer;
        bool closes;
        bool closeBox; // the window's close box instead of the Cancel button
    };
    // Both answers are tried on both ways out. "No" must leave the dialog open, "yes" must close
    // it, and in all four cases the device stays untouched.
    const Case cases[] = {{platform::IDNO, false, false},
                          {platform::IDYES, true, false},
                          {platform::IDNO, false, true},
                          {platform::IDYES, true, true}};
    for (const Case &c : cases) {
        sink.Clear();
        InstallerDialog dialog(program);
        ASSERT_TRUE(dialog.Initialise());
        dialog.ShowWindow(platform::ui::kSwShowNormal);
        ASSERT_TRUE(dialog.Tree()->ClickCheckBox(dialog.ItemOf(0)));
        // Queued before the click, because the question is raised and answered while the click or
        // the close is being handled.
        sink.QueueAnswer(c.answer);
        if (c.closeBox) {
            dialog.GetWidget()->close();
        } else {
            dialog.ClickDlgButton(platform::ui::kIdDialogCancel);
        }
        // Lets events that the closing left in the queue run before the window is looked at.
        QCoreApplication::processEvents();
        EXPECT_EQ(sink.Messages().size(), 1u) << c.answer << c.closeBox;
        EXPECT_EQ(dialog.IsWindowVisible(), !c.closes) << c.answer << c.closeBox;
        if (c.closes) {
            EXPECT_EQ(dialog.GetResult(), static_cast<int>(platform::ui::kIdDialogCancel));
        }
        EXPECT_FALSE(Exists("Program Files/TRALVEX")) << c.answer << c.closeBox;
        std::u16string text;
        EXPECT_FALSE(ReadString("Software\\Kestrune\\Vidizi TRALVEX", "Path", text));
    }
}

TEST_F(InstallerDialogTest, TicksMoveTheRequiredFiguresAndTheFolderFollowsTheSelection) {
    // Sizes in whole K make the figures easy to follow: the core's file has 3 K, the file of
    // feature 1 has 5 K.
    SourceFile("PTRALVEX", std::string(3 * 1024, 'p'));
    SourceFile("GENDICT.ER", std::string(5 * 1024, 'd'));
    InstallerDialog dialog(program);
    ASSERT_TRUE(dialog.Initialise());
    platform::ui::CTreeCtrl *tree = dialog.Tree();
    platform::ui::CEdit *folder = dialog.FolderEdit();
    EXPECT_EQ(dialog.GetDlgItemText(kIdMainRequired), u" 0 K");

    ASSERT_TRUE(tree->ClickCheckBox(dialog.ItemOf(0)));
    EXPECT_EQ(dialog.GetDlgItemText(kIdMainRequired), u" 3 K");
    ASSERT_TRUE(tree->ClickCheckBox(dialog.ItemOf(1)));
    // 3 K and 5 K give 8 K. Clearing the core afterwards leaves 5 K, which also shows that feature
    // 1 keeps its tick without the core.
    EXPECT_EQ(dialog.GetDlgItemText(kIdMainRequired), u" 8 K");
    ASSERT_TRUE(tree->ClickCheckBox(dialog.ItemOf(0)));
    EXPECT_EQ(dialog.GetDlgItemText(kIdMainRequired), u" 5 K");
    EXPECT_EQ(dialog.GetDlgItemText(kIdCardRequired), u"0 K");

    // A folder on the storage card counts there.
    ASSERT_TRUE(tree->SelectItem(dialog.ItemOf(2)));
    EXPECT_EQ(folder->GetWindowText(), u"\\Program Files\\TRALVEX\\RE");
    EXPECT_FALSE(folder->IsReadOnly());
    folder->TypeText(u"\\Storage Card\\TRALVEX\\RE");
    // Typing must reach the feature set at once, as the worker takes the folder from there and not
    // from the edit field.
    EXPECT_EQ(dialog.Features()[2].folder, u"\\Storage Card\\TRALVEX\\RE");
    // The extra dictionaries follow their modules, and their folder cannot be typed.
    ASSERT_TRUE(tree->SelectItem(dialog.ItemOf(4)));
    EXPECT_EQ(folder->GetWindowText(), u"\\Storage Card\\TRALVEX\\RE");
    EXPECT_TRUE(folder->IsReadOnly());
    // The folder takes at most 50 characters.
    ASSERT_TRUE(tree->SelectItem(dialog.ItemOf(0)));
    // A backslash and 60 letters are 61 characters; 50 of them must arrive in the feature.
    folder->TypeText(u"\\" + std::u16string(60, u'x'));
    EXPECT_EQ(dialog.Features()[0].folder.size(), 50u);
}

TEST_F(InstallerDialogTest, TheClosingMessageSaysWhatWasDone) {
    const std::u16string core(kFeatures[kCoreFeature].label);
    struct Case {
        const char *name;
        bool coreInstalled; // before the dialog opens; the dialog then clears it, else ticks it
        int cancel;         // 0 none, 1 at once, 2 once the worker has done its last step
        std::vector<std::u16string> says;
        bool coreAfter;
    };
    // Each case names the parts its closing message must hold and whether the core is on the
    // device afterwards. The two cancelled cases differ in time alone: the early one is undone,
    // the late one stays installed and says so.
    const Case cases[] = {
        {"install", false, 0, {std::u16string(kFinishedText)}, true},
        {"removal", true, 0, {u"Removed:\n    " + core}, false},
        {"cancelled",
         false,
         1,
         {u"Setup was cancelled.", u"Not installed, undone after the cancel:\n    " + core},
         false},
        {"cancelled too late",
         false,
         2,
         {u"already done its last step", u"nothing was undone", u"Installed:\n    " + core},
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.coreInstalled) {
            FeatureSet features = DefaultFeatures();
            features[kCoreFeature].ticked = true;
            RecordingUi quiet;
            ASSERT_TRUE(ConnectDevice(&BlockingWait));
            ASSERT_EQ(Run(features, quiet), WorkerResult::Finished);
        }
        sink.Clear();
        InstallerDialog dialog(program);
        ASSERT_TRUE(dialog.Initialise());
        dialog.ShowWindow(platform::ui::kSwShowNormal);
        // A click turns the tick over. The dialog starts with installed features ticked, so the
        // same click asks for a removal in the second case and for an installation in the others.
        ASSERT_TRUE(dialog.Tree()->ClickCheckBox(dialog.ItemOf(kCoreFeature)));
        dialog.ClickDlgButton(kIdSetup);
        if (c.cancel == 2) {
            // The last registry line shows its status; the worker then only writes it.
            ASSERT_TRUE(WaitFor([&] {
                return dialog.GetDlgItemText(kIdStatus).rfind(u"Registration key: ", 0) == 0;
            }));
            // A plain sleep and not WaitFor: the worker can finish, but this thread handles no
            // events, so the dialog cannot learn of it and close before the Cancel click below.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        if (c.cancel != 0) {
            sink.QueueAnswer(platform::IDYES);
            dialog.ClickDlgButton(platform::ui::kIdDialogCancel);
        }
        ASSERT_TRUE(WaitFor([&] { return !dialog.IsWindowVisible(); }));
        const std::vector<platform::MessageBoxRequest> messages = sink.Messages();
        ASSERT_FALSE(messages.empty());
        // The closing message is the last one; in the cancelled cases the question about
        // cancelling comes before it.
        const std::u16string &closing = messages.back().text;
        for (const std::u16string &part : c.says) {
            EXPECT_NE(closing.find(part), std::u16string::npos)
                << std::string(closing.begin(), closing.end());
        }
        // The plain success text belongs to an undisturbed installation alone; a removal or a
        // cancel must not show it.
        if (!c.coreAfter || c.cancel != 0) {
            EXPECT_EQ(closing.find(u"finished installing"), std::u16string::npos);
        }
        EXPECT_EQ(Exists("Program Files/TRALVEX/PTRALVEX"), c.coreAfter);
        // Takes the core off again so that the next case starts from an empty device. The
        // detection marks it as installed, and without a tick that means removal.
        if (c.coreAfter) {
            FeatureSet clear = DefaultFeatures();
            RecordingUi quiet;
            ASSERT_TRUE(ConnectDevice(&BlockingWait));
            DetectInstalledFeatures(clear, source, quiet);
            ASSERT_EQ(Run(clear, quiet), WorkerResult::Finished);
        }
    }
}

TEST_F(InstallerDialogTest, TheFiguresFollowTheFolderAndShowWithTheirUnit) {
    SourceFile("GENDICT.ER", std::string(5 * 1024, 'd'));
    InstallerDialog dialog(program);
    ASSERT_TRUE(dialog.Initialise());
    dialog.ShowWindow(platform::ui::kSwShowNormal);
    platform::ui::CTreeCtrl *tree = dialog.Tree();
    ASSERT_TRUE(tree->ClickCheckBox(dialog.ItemOf(1)));
    EXPECT_EQ(dialog.GetDlgItemText(kIdMainRequired), u" 5 K");
    ASSERT_TRUE(tree->SelectItem(dialog.ItemOf(1)));
    dialog.FolderEdit()->TypeText(u"\\Storage Card\\ER");
    // The 5 K move from one figure to the other as a whole: a feature counts where its folder
    // lies, and typing the old kind of folder brings them back.
    EXPECT_EQ(dialog.GetDlgItemText(kIdMainRequired), u" 0 K");
    EXPECT_EQ(dialog.GetDlgItemText(kIdCardRequired), u"5 K");
    dialog.FolderEdit()->TypeText(u"\\Program Files\\ER");
    EXPECT_EQ(dialog.GetDlgItemText(kIdMainRequired), u" 5 K");
    EXPECT_EQ(dialog.GetDlgItemText(kIdCardRequired), u"0 K");

    // The largest figure the device reports (4 GB less one K) shows whole, unit and all.
    for (const unsigned id : {kIdMainRequired, kIdCardRequired, kIdMainAvailable}) {
        dialog.SetDlgItemText(id, u" 4194303 K");
        QWidget *figure = dialog.GetDlgItem(id)->GetWidget();
        // Measured with the figure's own font, so the check follows the font in use. 4 GB are 4 *
        // 1024 * 1024 = 4194304 K, which makes 4194303 the widest number to fit.
        EXPECT_LE(figure->fontMetrics().horizontalAdvance(QStringLiteral(" 4194303 K")),
                  figure->width())
            << id;
    }
}

TEST_F(InstallerDialogTest, ThePictureStaysAboveTheDialog) {
    InstallerDialog dialog(program);
    ASSERT_TRUE(dialog.Initialise());
    dialog.ShowWindow(platform::ui::kSwShowNormal);
    dialog.RaiseSplash();
    QWidget *picture = nullptr;
    // The dialog gives no access to the picture, so it is found among the top-level windows by its
    // splash flag.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowFlags().testFlag(Qt::SplashScreen)) {
            picture = widget;
        }
    }
    ASSERT_NE(picture, nullptr) << "the picture shows while the dialog does";
    EXPECT_TRUE(picture->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(InstallerDialogTest, SplashShowsAtTheStartAndAboutOpensTheAboutBox) {
    InstallerDialog dialog(program);
    ASSERT_TRUE(dialog.Initialise());
    // The splash is the one frameless pop-up; it goes after a second.
    const auto splashes = [] {
        int count = 0;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            count += widget->isVisible() && widget->windowFlags().testFlag(Qt::SplashScreen);
        }
        return count;
    };
    EXPECT_EQ(splashes(), 1);
    // The window closes by timer, so the event loop must run; 5 seconds leave room on a slow
    // machine.
    EXPECT_TRUE(WaitFor([&] { return splashes() == 0; }, 5000));

    std::u16string seen;
    // Set up before the click, because the click does not return until the About box is closed.
    // The timer fires inside the box's own event loop, reads the title and presses OK; without it
    // the test would hang.
    QTimer::singleShot(0, [&] {
        platform::ui::CDialog *about = dialog.AboutBox();
        ASSERT_NE(about, nullptr);
        seen = about->GetWindowText();
        about->ClickDlgButton(platform::ui::kIdDialogOk);
    });
    dialog.ClickDlgButton(kIdAbout);
    EXPECT_EQ(seen, u"About Setup");
    // The pointer must be cleared once the box has closed, or a later caller would use a dialog
    // that is gone.
    EXPECT_EQ(dialog.AboutBox(), nullptr);
    EXPECT_TRUE(sink.Messages().empty());
}

TEST_F(InstallerDialogTest, TheTitledWindowIsFoundAndShownByTitle) {
    const std::u16string title(kInstallerTitle);
    InstallerDialog dialog(program);
    // The title becomes findable through Initialise, not through the constructor, and the window
    // need not be visible for it, as the checks below show.
    EXPECT_FALSE(platform::ui::FindWindow(title).has_value());
    ASSERT_TRUE(dialog.Initialise());
    const auto found = platform::ui::FindWindow(title);
    ASSERT_TRUE(found.has_value());
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_TRUE(platform::ui::ShowWindow(*found, platform::ui::kSwShowNormal));
    EXPECT_TRUE(WaitFor([&] { return dialog.IsWindowVisible(); }));
}

// Starts the program without arguments and returns its process id, or -1 if it could not be
// started. The caller has to collect the process with WaitExit.
pid_t Start(const std::filesystem::path &program) {
    const std::string path = program.string();
    char *argv[] = {const_cast<char *>(path.c_str()), nullptr};
    pid_t pid = -1;
    if (::posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ) != 0) {
        return -1;
    }
    return pid;
}

// The exit status of the process once it ends within the time, or -1.
int WaitExit(pid_t pid, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        int status = 0;
        // WNOHANG makes this a poll, repeated about every 10 ms. A process ended by a signal gives
        // 128 plus its number, so SIGTERM, 15, gives 143 and cannot be taken for the -1 of a
        // timeout.
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        if (clock.elapsed() > timeoutMs) {
            return -1;
        }
        ::usleep(10000);
    }
}

TEST_F(InstallerDialogTest, ASecondInstallerBringsTheFirstForwardAndEnds) {
    const std::filesystem::path installer = program / "Installer";
    // The installer runs from the test's program folder, beside the installation set that SetUp
    // made there.
    std::filesystem::copy_file(INSTALLER_PATH, installer);
    // The installers of a sanitizer build check for leaks at their exit; the font library's
    // caches are not theirs.
    const std::filesystem::path suppressions = base / "lsan.supp";
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before an installer can read it.
    std::ofstream(suppressions) << "leak:libfontconfig\n";
    ::setenv("LSAN_OPTIONS", ("suppressions=" + suppressions.string()).c_str(), 1);
    const std::u16string title(kInstallerTitle);
    const pid_t first = Start(installer);
    ASSERT_GT(first, 0);
    // The second start makes sense only once the first can be found by its title; started earlier,
    // it might take itself for the first.
    const bool registered = WaitFor([&] { return platform::ui::FindWindow(title).has_value(); });
    EXPECT_TRUE(registered);
    // An if and not an assertion, so that the first installer is ended below even when it did not
    // register.
    if (registered) {
        const pid_t second = Start(installer);
        ASSERT_GT(second, 0);
        EXPECT_EQ(WaitExit(second, 10000), 0);
        // With a time of 0 this is a quick look: -1 means the process has not ended.
        EXPECT_EQ(WaitExit(first, 0), -1); // the first still runs
        EXPECT_TRUE(platform::ui::FindWindow(title).has_value());
    }
    ::kill(first, SIGTERM);
    // How it ends does not matter here, by signal or by itself, as long as it ends in time. The
    // call also collects the process.
    EXPECT_NE(WaitExit(first, 10000), -1);
}

} // namespace
} // namespace setup::testing

// Qt's font library keeps caches for the life of the process.
extern "C" __attribute__((visibility("default"))) const char *__lsan_default_suppressions() {
    // The leak checker asks this function for the test program itself; the installers are
    // processes of their own and get the same rule through LSAN_OPTIONS.
    return "leak:libfontconfig\n";
}
