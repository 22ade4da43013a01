/*
 * Runs the launcher inside the test process, where the notification area, message boxes, beeps,
 * menu choices and help requests are replaced or recorded. A test prepares profile and clipboard,
 * then gives RunLauncher a function that acts while the launcher's message loop runs, and checks
 * the records after it returns. The icon and the hidden window are gone by then, so their state is
 * captured inside that function. Tests with a table of cases call TearDown and SetUp for each row,
 * so that one row does not feed the next.
 */
#include "desktop_probes.h"
#include "launcher_test_support.h"
#include "main_window_double.h"

#include "ptlaunch/launcher.h"
#include "ptlaunch/resources.h"

#include "platform/registry.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/notify_icon.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/window_messages.h"

#include <QApplication>
#include <QSystemTrayIcon>
#include <QWidget>

#include <filesystem>
#include <optional>

namespace ptlaunch::testing {
namespace {

namespace ui = platform::ui;
namespace fs = std::filesystem;

constexpr char16_t kTitle[] = u"Vidizi TRALVEX Launcher";
constexpr char16_t kStandardProgram[] = u"\\Program Files\\TRALVEX\\ptralvex.exe";
// Mouse messages that the launcher must not take for a tap.
constexpr unsigned kWmLButtonDblClk = 0x0203;
constexpr unsigned kWmRButtonDown = 0x0204;

// Gives nothing for no icon and also for several, so a doubled icon fails a test just as a missing
// one does.
std::optional<ui::NotifyAreaIcon> OnlyIcon() {
    const std::vector<ui::NotifyAreaIcon> icons = ui::FakeNotifyAreaIcons();
    if (icons.size() != 1) {
        return std::nullopt;
    }
    return icons[0];
}

// What a menu looked like when the launcher tracked it.
struct TrackedMenu {
    unsigned flags = 0;
    int x = 0;
    int y = 0;
    // The states are sets of bits, so the tests mask them with kMfGrayed instead of comparing them
    // whole.
    unsigned translateState = 0;
    unsigned runState = 0;
    int items = 0;
};

// Adds a scripted menu to the common launcher set-up. ScriptMenu installs the answer, Hold makes
// the menu open, and menus_ keeps what was seen.
class LauncherInProcess : public LauncherTest {
protected:
    // Records every menu the launcher tracks and answers with the choice.
    void ScriptMenu(unsigned choice) {
        // The chooser stands in for the user, so no menu waits for input. Item states are read at
        // this moment because the menu belongs to the launcher and is not kept. A choice of 0
        // means that nothing was picked.
        ui::SetPopupMenuChooser([this, choice](ui::CMenu &menu, unsigned flags, int x, int y) {
            menus_.push_back({flags, x, y, menu.GetMenuState(kCmdTranslateClipboard),
                              menu.GetMenuState(kCmdRunTranslator), menu.GetMenuItemCount()});
            return choice;
        });
    }

    // Presses the icon and keeps it held until the menu has opened.
    bool Hold() {
        const std::optional<ui::NotifyAreaIcon> icon = OnlyIcon();
        // The count from before the press tells a new menu from those of earlier holds. ScriptMenu
        // must have been called, since its chooser is what makes menus_ grow.
        const std::size_t before = menus_.size();
        return icon && ui::PressFakeNotifyIcon(*icon, ui::kWmLButtonDown) &&
               WaitFor([&] { return menus_.size() > before; });
    }

    // The base class's SetUp and TearDown do not touch this list, so tests with several cases
    // clear it themselves.
    std::vector<TrackedMenu> menus_;
};

// Tells two reasons for a missing icon apart: a launcher switched off ends silently, while an
// unusable install folder ends with a message box.
TEST_F(LauncherInProcess, RegistryStatesDecideWhetherTheIconAppears) {
    struct Case {
        const char *name;
        // Runs after a fresh SetUp, so what it does not set is absent; the "no key" case does
        // nothing at all.
        std::function<void(LauncherInProcess &)> setUp;
        bool runs;
        bool cannotFind; // message 1025
    };
    const Case cases[] = {
        {"no key", [](LauncherInProcess &) {}, false, true},
        {"show launcher 0",
         [](LauncherInProcess &t) {
             t.StandardInstall();
             t.SetLauncherSetting(u"Show Launcher", 0);
         },
         false, false},
        {"show launcher 2",
         [](LauncherInProcess &t) {
             t.StandardInstall();
             // Shows that the setting is tested against 0 and not compared with 1.
             t.SetLauncherSetting(u"Show Launcher", 2);
         },
         true, false},
        {"plain install", [](LauncherInProcess &t) { t.StandardInstall(); }, true, false},
        {"path ends in a backslash",
         [](LauncherInProcess &t) { t.SetInstallFolder(u"\\Program Files\\TRALVEX\\"); }, true,
         false},
        {"launcher mode 1",
         [](LauncherInProcess &t) {
             t.StandardInstall();
             t.SetLauncherSetting(u"Launcher Mode", 1);
         },
         true, false},
        {"host path", [](LauncherInProcess &t) { t.SetInstallFolder(u"/usr/bin"); }, false, true},
        {"path leaves the root",
         [](LauncherInProcess &t) { t.SetInstallFolder(u"\\..\\..\\..\\..\\usr\\bin"); }, false,
         true},
        {"empty path", [](LauncherInProcess &t) { t.SetInstallFolder(u""); }, false, true},
        {"path is a number",
         [](LauncherInProcess &t) {
             // The four bytes would be a valid number, but the folder is read as REG_SZ and
             // another type counts as missing.
             t.SetInstallFolderValue(platform::REG_DWORD, {1, 0, 0, 0});
         },
         false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already called SetUp before the body, so that one is undone
        // first. Its closing TearDown then pairs with the last SetUp of the loop.
        TearDown();
        SetUp();
        c.setUp(*this);
        std::optional<ui::NotifyAreaIcon> shown;
        std::u16string program;
        bool hiddenWindow = false;
        // Where the launcher declines to start, this function does not set the three values and
        // they keep their empty defaults.
        const int code = RunLauncher([&] {
            shown = OnlyIcon();
            program = MainProgramPath();
            hiddenWindow = ui::FindWindow(kTitle).has_value();
        });
        // Declining to start counts as a normal end, so the code is 0 in the failing cases too.
        EXPECT_EQ(code, 0);
        EXPECT_EQ(shown.has_value(), c.runs);
        EXPECT_TRUE(Icons().empty());
        if (c.runs && shown) {
            EXPECT_EQ(shown->tip, kTitle);
            EXPECT_EQ(shown->id, kIconId);
            EXPECT_EQ(shown->callbackMessage, ui::kMsgLauncherIcon);
            EXPECT_EQ(shown->iconWidth, 16);
            EXPECT_EQ(shown->iconHeight, 16);
            EXPECT_TRUE(hiddenWindow);
            // The same path is expected with and without a final backslash in the profile, so the
            // separator is added just when needed.
            EXPECT_EQ(program, kStandardProgram);
        }
        const std::vector<platform::MessageBoxRequest> shownBoxes = Messages();
        // ASSERT stops the test here, because the lines below index the first box.
        ASSERT_EQ(shownBoxes.size(), c.cannotFind ? 1u : 0u);
        if (c.cannotFind) {
            EXPECT_EQ(shownBoxes[0].text, u"Cannot find Vidizi TRALVEX.");
            EXPECT_EQ(shownBoxes[0].caption, kTitle);
            // The flags also carry other bits, such as the buttons, so the icon part is cut out
            // first.
            EXPECT_EQ(shownBoxes[0].flags & platform::MB_ICONMASK, platform::MB_ICONERROR);
        }
    }
}

// Mode 1 opens the translator whatever the clipboard holds. Other values, the 7 included, act like
// mode 0: translate when there is text, or beep and leave the window hidden.
TEST_F(LauncherInProcess, ATapTranslatesOrOpensAsTheModeSays) {
    struct Case {
        const char *name;
        // Without a number the value is left out of the profile, which tests the default.
        std::optional<std::uint32_t> mode;
        bool clipboardText;
        int translateRequests; // messages 1191 at the main window
        bool beep;
    };
    const Case cases[] = {
        {"default mode with text", std::nullopt, true, 1, false},
        {"mode 0 with text", 0, true, 1, false},
        {"mode 0 without text", 0, false, 0, true},
        {"mode 1 with text", 1, true, 0, false},
        {"mode 1 without text", 1, false, 0, false},
        {"another mode with text", 7, true, 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        StandardInstall();
        if (c.mode) {
            SetLauncherSetting(u"Launcher Mode", *c.mode);
        }
        if (c.clipboardText) {
            ui::SetClipboardText(u"Good morning");
        }
        // The main window exists before the launcher runs, so a tap finds the translator running
        // and has no need to start it.
        MainWindowDouble main;
        const int code = RunLauncher([&] {
            const std::optional<ui::NotifyAreaIcon> icon = OnlyIcon();
            // A failed ASSERT leaves just this function; the checks after RunLauncher still run.
            ASSERT_TRUE(icon.has_value());
            ASSERT_TRUE(ui::TapFakeNotifyIcon(*icon));
            // An empty optional compares unequal to 1, so the default mode counts as translating.
            const bool opens = c.mode == 1u;
            // Ends as soon as one outcome shows: a request, a beep or, in open mode, the visible
            // window. Its result is not used, because the checks below decide.
            WaitFor([&] {
                return main.Count(ui::kMsgTranslateClipboard) > 0 || !Beeps().empty() ||
                       (opens && main.IsWindowVisible());
            });
            // Gives a second request or a late beep time to show up before the exact counts.
            Pump(200);
            if (opens || c.translateRequests > 0) {
                EXPECT_TRUE(main.IsWindowVisible());
            } else {
                EXPECT_FALSE(main.IsWindowVisible());
            }
        });
        EXPECT_EQ(code, 0);
        EXPECT_EQ(main.Count(ui::kMsgTranslateClipboard), c.translateRequests);
        // Comparing the whole list checks the number of beeps together with their kind.
        EXPECT_EQ(Beeps(), c.beep ? std::vector<platform::UINT>{platform::MB_ICONEXCLAMATION}
                                  : std::vector<platform::UINT>{});
        EXPECT_TRUE(Messages().empty());
    }
}

// A tap needs a left press followed by its release. The sequences lack that press, and all of them
// go to one running launcher, so leftovers of one sequence would show in the next.
TEST_F(LauncherInProcess, MouseMessagesThatAreNoTapDoNothing) {
    const std::vector<std::vector<unsigned>> sequences = {
        {ui::kWmLButtonUp},
        {kWmLButtonDblClk},
        {kWmRButtonDown, ui::kWmLButtonUp},
        {0, ui::kWmLButtonUp},
    };
    StandardInstall();
    // With text on the clipboard and a main window present, a wrongly seen tap would be counted as
    // a request and not pass unnoticed.
    ui::SetClipboardText(u"text");
    // A menu opened by mistake is recorded and answered with 0, so it cannot block the test.
    ScriptMenu(0);
    MainWindowDouble main;
    RunLauncher([&] {
        const std::optional<ui::NotifyAreaIcon> icon = OnlyIcon();
        ASSERT_TRUE(icon.has_value());
        for (const std::vector<unsigned> &sequence : sequences) {
            for (unsigned mouse : sequence) {
                ui::PressFakeNotifyIcon(*icon, mouse);
            }
        }
        // Longer than the hold: a press that was not a left press must not open the menu.
        Pump(kHoldMs + 250);
    });
    EXPECT_EQ(main.Count(ui::kMsgTranslateClipboard), 0);
    EXPECT_TRUE(Beeps().empty());
    EXPECT_TRUE(menus_.empty());
}

// Both rounds hold the icon in the same way; the clipboard alone decides whether Translate
// Clipboard is gray.
TEST_F(LauncherInProcess, AHoldOpensTheMenuAtTheScreenCornerWithTranslateGrayWithoutText) {
    for (const bool text : {false, true}) {
        SCOPED_TRACE(text ? "text on the clipboard" : "empty clipboard");
        TearDown();
        SetUp();
        menus_.clear();
        StandardInstall();
        if (text) {
            ui::SetClipboardText(u"text");
        }
        ScriptMenu(0);
        MainWindowDouble main;
        RunLauncher([&] {
            ASSERT_TRUE(Hold());
            // The release after the menu opened is no tap.
            ui::PressFakeNotifyIcon(*OnlyIcon(), ui::kWmLButtonUp);
            Pump(150);
        });
        ASSERT_EQ(menus_.size(), 1u);
        EXPECT_EQ(menus_[0].flags, ui::kTpmRightAlign | ui::kTpmBottomAlign);
        // The point is 640 - 30 = 610 across and 240 - 30 = 210 down. The two alignment flags
        // place the menu's lower right corner there, so it opens up and to the left.
        EXPECT_EQ(menus_[0].x, 640 - 30);
        EXPECT_EQ(menus_[0].y, 240 - 30);
        // Five commands and two separators, as LauncherMenu builds them.
        EXPECT_EQ(menus_[0].items, 7);
        // The run command stays enabled in both rounds, since it does not depend on the clipboard.
        EXPECT_EQ(menus_[0].translateState & ui::kMfGrayed, text ? 0u : ui::kMfGrayed);
        EXPECT_EQ(menus_[0].runState & ui::kMfGrayed, 0u);
        EXPECT_EQ(main.Count(ui::kMsgTranslateClipboard), 0);
        EXPECT_TRUE(Beeps().empty());
    }
}

// The launcher's icon in the desktop's tray: a child of its hidden window.
QSystemTrayIcon *DesktopTrayIcon() {
    // Searches by window title, so it finds something only while the launcher runs. Null means
    // that either the window or its tray icon is missing.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowTitle() == QString::fromUtf16(kTitle)) {
            return widget->findChild<QSystemTrayIcon *>();
        }
    }
    return nullptr;
}

// On the desktop's tray a left click is reported when the button goes down: holding it opens
// the menu, a short click is a tap, and a right-click opens the menu too.
TEST_F(LauncherInProcess, OnTheDesktopsTrayAHoldOrARightClickOpensTheMenuAndAShortClickTaps) {
    struct Case {
        const char *name;
        QSystemTrayIcon::ActivationReason reason;
        std::optional<int> heldMs; // the left button stays down this long after the report
        std::size_t menus;
        int translateRequests;
    };
    const Case cases[] = {
        {"held 1.2 s", QSystemTrayIcon::Trigger, 1200, 1, 0},
        {"held 0.1 s", QSystemTrayIcon::Trigger, 100, 0, 1},
        {"click reported when over", QSystemTrayIcon::Trigger, std::nullopt, 0, 1},
        {"right click", QSystemTrayIcon::Context, std::nullopt, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        menus_.clear();
        // Switching the fake area off sends the launcher to the Qt tray icon, and the override
        // makes a tray count as present where the test desktop has none.
        ui::UseFakeNotifyArea(false);
        ui::CNotifyIcon::OverrideAvailability(true);
        StandardInstall();
        ui::SetClipboardText(u"Good morning");
        ScriptMenu(0);
        MainWindowDouble main;
        const int code = RunLauncher([&] {
            QSystemTrayIcon *tray = DesktopTrayIcon();
            ASSERT_NE(tray, nullptr);
            // The button is held before the report is sent, because the launcher looks at its
            // state when the report arrives. Without heldMs it is already up, which stands for a
            // click reported after its end.
            std::optional<ui::testing::HeldLeftButton> button;
            if (c.heldMs) {
                button.emplace();
            }
            emit tray->activated(c.reason);
            // 1200 ms is long enough to open the menu, 100 ms is not. For cases without heldMs
            // this pumps for 0 ms.
            Pump(c.heldMs.value_or(0));
            button.reset();
            // An expected request gets up to 3 seconds. Where none is expected the wait runs out
            // on purpose, 300 ms past the hold time, so a late menu or a wrong request would still
            // be seen.
            WaitFor([&] { return main.Count(ui::kMsgTranslateClipboard) > 0; },
                    c.translateRequests > 0 ? 3000 : static_cast<int>(kHoldMs) + 300);
            Pump(100);
        });
        // The override is not tied to the launcher's run, so it is cleared before the next case.
        ui::CNotifyIcon::ClearAvailabilityOverride();
        EXPECT_EQ(code, 0);
        EXPECT_EQ(menus_.size(), c.menus);
        EXPECT_EQ(main.Count(ui::kMsgTranslateClipboard), c.translateRequests);
        EXPECT_TRUE(Beeps().empty());
    }
}

// Each case opens the menu by a hold and answers it with one command. The empty choice shows that
// closing the menu has no effect.
TEST_F(LauncherInProcess, MenuCommandsOpenHelpTranslateOrExit) {
    struct Case {
        const char *name;
        unsigned choice;
        // The whole list is compared later, so a page opened twice fails as well.
        std::vector<std::u16string> help;
        int translateRequests;
        bool exits;
    };
    const Case cases[] = {
        {"customize", kCmdCustomize, {u"Windows/Vidizi TRALVEX Help/howto6.htm"}, 0, false},
        {"help", kCmdHelp, {u"Windows/Vidizi TRALVEX Help/ptlaunch.htm"}, 0, false},
        {"translate clipboard", kCmdTranslateClipboard, {}, 1, false},
        {"run translator", kCmdRunTranslator, {}, 0, false},
        {"exit", kCmdExit, {}, 0, true},
        {"nothing chosen", 0, {}, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        menus_.clear();
        StandardInstall();
        ui::SetClipboardText(u"text");
        ScriptMenu(c.choice);
        MainWindowDouble main;
        bool iconGone = false;
        const int code = RunLauncher([&] {
            ASSERT_TRUE(Hold());
            // For Exit the icon must vanish within 3 seconds. In the other cases the 300 ms are
            // expected to run out, and WaitFor then returns false.
            iconGone = WaitFor([] { return Icons().empty(); }, c.exits ? 3000 : 300);
        });
        EXPECT_EQ(code, 0);
        EXPECT_EQ(iconGone, c.exits);
        EXPECT_EQ(helpRequests_, c.help);
        EXPECT_EQ(main.Count(ui::kMsgTranslateClipboard), c.translateRequests);
        EXPECT_TRUE(Messages().empty());
    }
}

TEST_F(LauncherInProcess, TheHelpKeyOpensTheLaunchersHelp) {
    StandardInstall();
    RunLauncher([&] {
        const std::optional<ui::WindowHandle> launcher = ui::FindWindow(kTitle);
        ASSERT_TRUE(launcher.has_value());
        // PostMessage queues the message for the launcher's hidden window, so the result has to be
        // waited for.
        ui::PostMessage(*launcher, ui::kWmHelp, 0, 0);
        WaitFor([&] { return !helpRequests_.empty(); });
    });
    EXPECT_EQ(helpRequests_,
              std::vector<std::u16string>{u"Windows/Vidizi TRALVEX Help/ptlaunch.htm"});
}

// Help can fail at two points with different texts: the page file is not there, or the desktop
// cannot open it.
TEST_F(LauncherInProcess, HelpThatCannotBeShownIsReported) {
    struct Case {
        const char *name;
        bool installed;
        bool desktopOpens;
        const char16_t *says;
    };
    const Case cases[] = {
        {"page missing", false, true,
         u"The help page is not installed:\n"
         u"\\Windows\\Vidizi TRALVEX Help\\ptlaunch.htm"},
        {"no browser", true, false, u"The desktop has no program that shows the help page"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        StandardInstall();
        helpOpens_ = c.desktopOpens;
        if (!c.installed) {
            // Removed after the install step and before the launcher runs, so the rest of the
            // install stays whole.
            fs::remove(fs::path(RootPath()) / kHelpFolder / "ptlaunch.htm");
        }
        RunLauncher([&] {
            const std::optional<ui::WindowHandle> launcher = ui::FindWindow(kTitle);
            ASSERT_TRUE(launcher.has_value());
            ui::PostMessage(*launcher, ui::kWmHelp, 0, 0);
            WaitFor([&] { return !Messages().empty(); });
        });
        const std::vector<platform::MessageBoxRequest> messages = Messages();
        ASSERT_EQ(messages.size(), 1u);
        // Searches for a part of the text, because the message may say more around it.
        EXPECT_NE(messages[0].text.find(c.says), std::u16string::npos);
        EXPECT_EQ(messages[0].caption, kTitle);
    }
}

// With neither the fake area nor a tray there is no way to reach the launcher, so it must end and
// not run on unseen.
TEST_F(LauncherInProcess, WithoutANotificationAreaItSaysSoAndEndsWithAFailure) {
    StandardInstall();
    ui::UseFakeNotifyArea(false);
    ui::CNotifyIcon::OverrideAvailability(false);
    bool looped = false;
    const int code = RunLauncher([&] { looped = true; });
    ui::CNotifyIcon::ClearAvailabilityOverride();
    // The one refusal to start in these tests that gives 1; a launcher switched off or without a
    // usable folder gives 0.
    EXPECT_EQ(code, 1);
    EXPECT_FALSE(looped) << "no message loop runs without the icon";
    // The hidden window must not outlive the failed start, or a later search by title would find
    // it.
    EXPECT_FALSE(ui::FindWindow(kTitle).has_value());
    const std::vector<platform::MessageBoxRequest> messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find(u"no notification area"), std::u16string::npos);
    EXPECT_EQ(messages[0].caption, kTitle);
    EXPECT_EQ(messages[0].flags & platform::MB_ICONMASK, platform::MB_ICONERROR);
}

TEST_F(LauncherInProcess, TheQuitBroadcastRemovesTheIconAndEndsWithZero) {
    StandardInstall();
    MainWindowDouble other;
    bool iconGone = false;
    int reached = 0;
    const int code = RunLauncher([&] {
        // The broadcast reaches two windows here: the launcher's hidden one and the test's double.
        reached = ui::BroadcastMessage(ui::kMsgLauncherQuit, 0, 0);
        // Looked at while RunLauncher is still active, to show that the launcher itself takes the
        // icon away.
        iconGone = WaitFor([] { return Icons().empty(); });
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(reached, 2);
    EXPECT_TRUE(iconGone);
    EXPECT_FALSE(ui::FindWindow(kTitle).has_value());
    // Another window that heard the broadcast goes on.
    EXPECT_TRUE(other.IsWindow());
}

TEST_F(LauncherInProcess, ASecondLauncherEndsSilently) {
    StandardInstall();
    // Starts at -1 so that a run in which the function was not called fails the check for 0.
    int second = -1;
    std::size_t icons = 0;
    RunLauncher([&] {
        // Called from within the first launcher's loop, so both exist at once. It has to return by
        // itself, without a loop of its own.
        second = LauncherMain();
        // Counted after the second launcher has ended: the first one's icon must still be there,
        // and no other.
        icons = Icons().size();
    });
    EXPECT_EQ(second, 0);
    EXPECT_EQ(icons, 1u);
    EXPECT_TRUE(Messages().empty());
}

// A manual clock lets the ten seconds of waiting pass without taking them. The cases place the
// translator's window inside the wait, one step before its end, one step after it, or nowhere.
TEST_F(LauncherInProcess, ATranslateRequestWaitsForAStartedTranslatorOnTheSteadyClock) {
    struct Case {
        const char *name;
        bool programInstalled;
        // With steps of 50 ms and a limit of 10000 ms, the two edge cases lie at 9950 and 10050
        // ms.
        std::optional<std::int64_t> windowAfterMs; // when the started translator's window appears
        int translateRequests;
        bool cannotRun; // message 1024
    };
    const Case cases[] = {
        {"window after 3 s", true, 3000, 1, false},
        {"window just before the end", true, kWaitForMainMs - kWaitStepMs, 1, false},
        {"window too late", true, kWaitForMainMs + kWaitStepMs, 0, false},
        {"no window", true, std::nullopt, 0, false},
        {"no program", false, std::nullopt, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        StandardInstall();
        ui::SetClipboardText(u"text");
        if (c.programInstalled) {
            const fs::path target = fs::path(RootPath()) / "Program Files/TRALVEX/PTRALVEX";
            fs::create_directories(target.parent_path());
            fs::copy_file("/bin/true", target);
        }
        ManualClock clock;
        // Declared outside the run so that its count can be read afterwards. Null means that no
        // window appeared.
        std::unique_ptr<MainWindowDouble> main;
        const std::int64_t start = clock.NowMs();
        // Time moves on through the launcher's own sleeps, so the window is created from here, at
        // the first sleep that finds the set time reached. The null test keeps it to one window.
        clock.onSleep = [&](std::int64_t now) {
            if (c.windowAfterMs && main == nullptr && now - start >= *c.windowAfterMs) {
                main = std::make_unique<MainWindowDouble>();
            }
        };
        // The clock is a local object, so the previous one is put back before this case ends;
        // otherwise the platform would keep a pointer to a dead object.
        platform::Clock *previous = platform::SetClock(&clock);
        RunLauncher([&] {
            const std::optional<ui::NotifyAreaIcon> icon = OnlyIcon();
            ASSERT_TRUE(icon.has_value());
            ui::TapFakeNotifyIcon(*icon);
            // Waits for a first sleep and then for the window or the end of the ten seconds.
            // Without the sleep test it could not tell that the launcher had begun to wait.
            WaitFor([&] {
                return !clock.sleeps.empty() &&
                       (main != nullptr || clock.NowMs() - start >= kWaitForMainMs);
            });
            // The request is sent after the window appears, so the loop gets time to deliver it,
            // or to show one too many.
            Pump(200);
        });
        platform::SetClock(previous);
        EXPECT_EQ(main != nullptr ? main->Count(ui::kMsgTranslateClipboard) : 0,
                  c.translateRequests);
        // The wait looks every 50 ms and never past ten seconds.
        std::int64_t waited = 0;
        for (std::int64_t step : clock.sleeps) {
            EXPECT_EQ(step, kWaitStepMs);
            waited += step;
        }
        EXPECT_LE(waited, kWaitForMainMs);
        // Where no window comes in time the full wait is expected: 200 steps of 50 ms, or 10000
        // ms. That includes the case without a program, so the failed start must not shorten the
        // wait.
        if (!c.windowAfterMs || *c.windowAfterMs > kWaitForMainMs) {
            EXPECT_EQ(waited, kWaitForMainMs);
        }
        const std::vector<platform::MessageBoxRequest> boxes = Messages();
        // A window that comes too late or not at all brings no message; just the program that
        // cannot be started does.
        ASSERT_EQ(boxes.size(), c.cannotRun ? 1u : 0u);
        if (c.cannotRun) {
            EXPECT_EQ(boxes[0].text, u"Cannot run Vidizi TRALVEX.");
            EXPECT_EQ(boxes[0].caption, kTitle);
            EXPECT_EQ(boxes[0].flags & platform::MB_ICONMASK, platform::MB_ICONERROR);
        }
    }
}

} // namespace
} // namespace ptlaunch::testing
