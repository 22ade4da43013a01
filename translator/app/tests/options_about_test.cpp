// The Options sheet (fonts and the launcher), the About dialog and System Information.
#include "desktop_probes.h"
#include "docs_fixture.h"

#include "ptralvex/about_dlg.h"
#include "ptralvex/options_dlg.h"

#include "platform/system_info.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/fonts.h"
#include "platform/ui/types.h"
#include "platform/ui/window_messages.h"
#include "translator/profile.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>

#include <sys/utsname.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

namespace ptralvex {
namespace {

using namespace platform::ui;
using testing::DocsTest;

// Opens real modal dialogs inside the running program and checks what they leave behind. A zero
// timer queued before the command fires in the dialog's own event loop, works the controls and
// closes the dialog; the test then compares globals, profile entries and pane fonts. Launcher
// tests also look for a marker file written by a stub program, and the system information tests
// swap in fixed figures. This constant is the default passed when reading launcher entries: those
// checked here hold 0 or 1 once written, so reading 77 means nothing was stored.
constexpr std::uint32_t kUnset = 77;

// A titled window of another part of the device that counts the launcher's quit message.
class QuitListener : public CWnd {
public:
    // The handler captures this, so the listener must stay alive for as long as the quit message
    // can still arrive. It counts instead of setting a flag, which lets a test tell one message
    // from two.
    QuitListener() {
        Attach(new QWidget, nullptr);
        SetWindowText(u"Listener");
        SetMessageHandler(kMsgLauncherQuit, [this](WParam, LParam) -> LResult {
            ++quits;
            return 0;
        });
    }
    int quits = 0;
};

class OptionsTest : public DocsTest {
protected:
    // The base set-up runs first because the copy needs the device root and its program folder,
    // and copy_file creates no directories. Without overwrite_existing, a launcher already in that
    // folder would make the copy throw.
    void SetUp() override {
        DocsTest::SetUp();
        std::filesystem::copy_file(STUB_LAUNCHER_PATH,
                                   root.Path() / "Program Files" / "TRALVEX" / "ptlaunch",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // Builds registry text with the program's key followed by one value line. An empty pathLine
    // leaves the key in place with no value under it, which is how the "no Path value" case is
    // made.
    static std::string Suite(std::string_view pathLine) {
        return "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi TRALVEX]\n" + std::string(pathLine) +
               "\n";
    }
    // Runs the frame's Options command; while the sheet is up, act on it and press a button.
    void RunOptions(const std::function<void(COptionsDlg &)> &act, unsigned button = kIdDialogOk) {
        // Must be queued before OnOptions, which does not return until the sheet closes; the timer
        // then fires inside the sheet's event loop. Capturing by reference works because this
        // frame is still waiting in OnOptions at that point. An ASSERT that fails inside act
        // returns from act alone, so the button is still pressed and the sheet closes.
        QTimer::singleShot(0, [&] {
            auto *sheet =
                dynamic_cast<COptionsDlg *>(CWnd::FromWidget(QApplication::activeModalWidget()));
            ASSERT_NE(sheet, nullptr);
            act(*sheet);
            sheet->PressButton(button);
        });
        Frame().OnOptions();
    }
    // The launcher is a separate process, so its marker file may appear late. Polls 200 times at
    // 10 ms, about two seconds; a case that expects no start waits that whole time before it gets
    // false.
    bool LauncherStarted() {
        for (int i = 0; i < 200; ++i) {
            if (std::filesystem::exists(root.Path() / "launcher-started"))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    std::uint32_t Stored(std::u16string_view section, std::u16string_view entry) {
        return translator::GetProfileInt(section, entry, kUnset);
    }
};

TEST_F(OptionsTest, FontSizeOutsideTheListPicksTheFirstAndOkStoresIt) {
    ASSERT_TRUE(Start());
    const std::vector<std::u16string> faces = EnumFontFamilies();
    ASSERT_FALSE(faces.empty());
    g_strFontName = faces.front();
    // 9 lies between the offered " 8" and "10", so no entry matches and the page falls back to
    // index 0. OK then stores 8 in both the global and the profile.
    g_nFontSize = 9;
    std::vector<std::u16string> sizes;
    RunOptions([&](COptionsDlg &sheet) {
        CComboBox *box = sheet.m_pageFonts.m_cbFontSize;
        ASSERT_NE(box, nullptr);
        for (int i = 0; i < box->GetCount(); ++i)
            sizes.push_back(box->GetLBText(i));
        EXPECT_EQ(box->GetCurSel(), 0);
    });
    // One-digit sizes are padded with a blank to two characters, so an exact search for 8 has to
    // use " 8".
    const std::vector<std::u16string> expected = {u" 8", u"10", u"12", u"14", u"16", u"18",
                                                  u"20", u"22", u"24", u"26", u"28"};
    EXPECT_EQ(sizes, expected);
    EXPECT_EQ(g_nFontSize, 8);
    EXPECT_EQ(translator::ReadProfileInt(translator::kFontSize), 8u);
    EXPECT_EQ(Stored(u"Launcher", u"Show Launcher"), kUnset) << "only the Fonts page was shown";
    EXPECT_EQ(Stored(u"Launcher", u"Launcher Mode"), kUnset);
}

// A stored face that is not installed: the page shows the face the panes are really drawn
// with, and OK stores that face instead of an empty name.
TEST_F(OptionsTest, UnknownFaceShowsTheFaceThePanesUse) {
    ASSERT_TRUE(Start());
    g_strFontName = u"No Such Face Anywhere";
    // Gives the panes the missing face before the sheet opens. The pane's own font record keeps
    // the requested name, while Qt draws with a substitute.
    Frame().ApplyFonts();
    ASSERT_EQ(Source().GetFont().faceName, u"No Such Face Anywhere");
    // QFontInfo reports the family Qt matched for drawing; asking the QFont itself would return
    // the requested name, which is not installed.
    const std::u16string used = FromQString(QFontInfo(Source().GetEditCtrl()->font()).family());
    ASSERT_FALSE(used.empty());
    g_nFontSize = 20;
    std::u16string shown;
    RunOptions([&](COptionsDlg &sheet) {
        shown = sheet.m_pageFonts.m_cbFontName->GetWindowText();
        EXPECT_GE(sheet.m_pageFonts.m_cbFontName->GetCurSel(), 0);
        EXPECT_EQ(sheet.m_pageFonts.m_cbFontSize->GetCount(), 11);
    });
    EXPECT_EQ(shown, used);
    EXPECT_EQ(g_strFontName, used);
    EXPECT_EQ(translator::ReadProfileString(translator::kFontName), used);
    EXPECT_EQ(g_nFontSize, 20);
}

// With no face to choose, OK keeps the stored one rather than an empty name.
TEST_F(OptionsTest, OkWithoutAChosenFaceKeepsTheStoredOne) {
    ASSERT_TRUE(Start());
    g_strFontName = u"Kept Face";
    RunOptions([&](COptionsDlg &sheet) { sheet.m_pageFonts.m_cbFontName->SetCurSel(-1); });
    EXPECT_EQ(g_strFontName, u"Kept Face");
}

TEST_F(OptionsTest, ChosenFaceAndSizeReachThePanes) {
    ASSERT_TRUE(Start());
    std::u16string face;
    RunOptions([&](COptionsDlg &sheet) {
        CComboBox *names = sheet.m_pageFonts.m_cbFontName;
        ASSERT_GT(names->GetCount(), 0);
        names->SetCurSel(names->GetCount() - 1);
        // Runs the change handler before a size is picked, so nothing it does to the size box can
        // undo the choice of 20 below.
        sheet.m_pageFonts.OnSelChangeFontName();
        face = names->GetWindowText();
        CComboBox *sizes = sheet.m_pageFonts.m_cbFontSize;
        sizes->SetCurSel(sizes->FindStringExact(-1, u"20"));
    });
    EXPECT_EQ(g_strFontName, face);
    EXPECT_EQ(translator::ReadProfileString(translator::kFontName), face);
    // The pane's font record holds at most 31 characters of the face name, while the global and
    // the profile keep all of it. A 40-character name would match here on its first 31.
    EXPECT_EQ(Source().GetFont().faceName, face.substr(0, 31));
    EXPECT_EQ(Source().GetFont().height, PointSizeToHeight(20, g_nLogPixelsY));
}

TEST_F(OptionsTest, CancelStoresNothing) {
    ASSERT_TRUE(Start());
    const int sizeBefore = g_nFontSize;
    // Changes a control on both pages before cancelling, so the checks cover the font settings and
    // the launcher settings alike. The launcher page is made active before its check box is
    // touched.
    RunOptions(
        [&](COptionsDlg &sheet) {
            sheet.m_pageFonts.m_cbFontSize->SetCurSel(0);
            sheet.SetActivePage(1);
            sheet.m_pageIcon.CheckDlgButton(kIdShowLauncher, 0);
        },
        kIdDialogCancel);
    EXPECT_EQ(g_nFontSize, sizeBefore);
    EXPECT_EQ(Stored(u"Launcher", u"Show Launcher"), kUnset);
    EXPECT_EQ(Stored(u"Launcher", u"Launcher Mode"), kUnset);
}

TEST_F(OptionsTest, SwitchingTheLauncherOffTellsItToQuitOnce) {
    ASSERT_TRUE(Start());
    // Stores mode 0 beforehand, so the 1 read at the end can only come from OK. "Show Launcher" is
    // left unstored to show that the box starts checked by default.
    translator::WriteProfileInt(translator::kLauncherMode, 0);
    QuitListener listener;
    RunOptions([&](COptionsDlg &sheet) {
        sheet.SetActivePage(1);
        Pump();
        CWnd *box = sheet.m_pageIcon.GetDlgItem(kIdShowLauncher);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->GetWidget()->isVisible()) << "a page made later shows its controls";
        EXPECT_EQ(sheet.m_pageIcon.IsDlgButtonChecked(kIdShowLauncher), 1) << "default on";
        EXPECT_EQ(sheet.m_pageIcon.GetCheckedRadioButton(kIdLauncherTranslates, kIdLauncherOpens),
                  kIdLauncherTranslates);
        sheet.m_pageIcon.CheckDlgButton(kIdShowLauncher, 0);
        sheet.m_pageIcon.CheckRadioButton(kIdLauncherTranslates, kIdLauncherOpens,
                                          kIdLauncherOpens);
    });
    // The quit message may need several turns of the event loop to arrive. Pumping stops at the
    // first one counted and gives up after 50 turns.
    for (int i = 0; i < 50 && listener.quits == 0; ++i)
        Pump();
    EXPECT_EQ(listener.quits, 1);
    EXPECT_EQ(Stored(u"Launcher", u"Show Launcher"), 0u);
    // The stored mode is the position within the radio group: kIdLauncherTranslates is 0 and
    // kIdLauncherOpens is 1.
    EXPECT_EQ(Stored(u"Launcher", u"Launcher Mode"), 1u);
    EXPECT_FALSE(std::filesystem::exists(root.Path() / "launcher-started"));
}

// The launcher page's long check box label wraps inside the box instead of being cut.
TEST_F(OptionsTest, TheLauncherPageShowsEveryLabelWhole) {
    ASSERT_TRUE(Start());
    RunOptions([&](COptionsDlg &sheet) {
        sheet.SetActivePage(1);
        Pump();
        for (unsigned id : {kIdShowLauncher, kIdLauncherTranslates, kIdLauncherOpens}) {
            SCOPED_TRACE(id);
            CWnd *control = sheet.m_pageIcon.GetDlgItem(id);
            ASSERT_NE(control, nullptr);
            EXPECT_GT(platform::ui::testing::InkShown(control->GetWidget()), 0.97);
        }
        // Checks the full wording as well as the visible ink, since a shortened label could be
        // drawn whole and still pass the loop above.
        EXPECT_EQ(sheet.m_pageIcon.GetDlgItem(kIdShowLauncher)->GetWindowText(),
                  u"&Show Vidizi TRALVEX Launcher icon in taskbar");
    });
}

TEST_F(OptionsTest, SwitchingTheLauncherOnStartsItFromThePathFolder) {
    struct Case {
        const char *name;
        std::string suite;
        bool starts;
        bool storesMode = true; // false only when "Path" cannot be read
    };
    // The text is escaped twice, once for C++ and once for the registry file. The first case
    // reaches the file as \\Program Files\\TRALVEX and is read as \Program Files\TRALVEX. Cases
    // that start the launcher name a folder under the device root holding the stub; in the others
    // the launcher must not run and no part of the value may be executed as a command.
    const Case cases[] = {
        {"folder without a final backslash", Suite("\"Path\"=sz:\"\\\\Program Files\\\\TRALVEX\""),
         true},
        {"folder with a final backslash", Suite("\"Path\"=sz:\"\\\\Program Files\\\\TRALVEX\\\\\""),
         true},
        {"blanks in the folder", Suite("\"Path\"=sz:\"\\\\My Apps\\\\Trans Lator\""), true},
        {"no Path value", Suite(""), false, false},
        {"a command after the folder",
         Suite("\"Path\"=sz:\"\\\\Program Files\\\\TRALVEX; touch pwned\""), false},
        {"a command substitution", Suite("\"Path\"=sz:\"$(touch pwned)\""), false},
        {"outside the device root", Suite("\"Path\"=sz:\"\\\\..\\\\..\\\\..\\\\tmp\""), false},
        {"a host folder", Suite("\"Path\"=sz:\"/usr/bin\""), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::create_directories(root.Path() / "My Apps" / "Trans Lator");
        // A launcher the previous case started may still run from this file:
        // a new file takes its name, as copying over a running program fails.
        std::filesystem::remove(root.Path() / "My Apps" / "Trans Lator" / "ptlaunch");
        std::filesystem::copy_file(STUB_LAUNCHER_PATH,
                                   root.Path() / "My Apps" / "Trans Lator" / "ptlaunch");
        // A marker left by the previous case would make LauncherStarted return true at once.
        std::filesystem::remove(root.Path() / "launcher-started");
        ASSERT_TRUE(Start("00020001", c.suite));
        RunOptions([&](COptionsDlg &sheet) {
            sheet.SetActivePage(1);
            sheet.m_pageIcon.CheckDlgButton(kIdShowLauncher, 1);
            sheet.m_pageIcon.CheckRadioButton(kIdLauncherTranslates, kIdLauncherOpens,
                                              kIdLauncherOpens);
        });
        EXPECT_EQ(LauncherStarted(), c.starts);
        // The wish to show the launcher is stored even when the launcher could not be started.
        EXPECT_EQ(Stored(u"Launcher", u"Show Launcher"), 1u);
        EXPECT_EQ(Stored(u"Launcher", u"Launcher Mode"), c.storesMode ? 1u : kUnset)
            << "without a readable Path the mode is not stored";
        // A relative "touch pwned" would write to the current directory of whatever ran it, so
        // both the device root and the test's own directory are checked.
        EXPECT_FALSE(std::filesystem::exists(root.Path() / "pwned"));
        EXPECT_FALSE(std::filesystem::exists("pwned"));
        // Ends the program completely so that the next Start begins with the registry text of its
        // own case.
        app->ExitInstance();
        app.reset();
    }
    // A backslash is added only when the folder lacks one, so both spellings give the same path.
    // In the long case "\ptlaunch.exe" adds 13 characters: the backslash and 12 for the name.
    EXPECT_EQ(LauncherPath(u"\\A"), u"\\A\\ptlaunch.exe");
    EXPECT_EQ(LauncherPath(u"\\A\\"), u"\\A\\ptlaunch.exe");
    EXPECT_EQ(LauncherPath(std::u16string(4000, u'x')).size(), 4000u + 13u) << "no fixed buffer";
}

TEST_F(OptionsTest, OptionsScreenshots) {
    ASSERT_TRUE(Start());
    g_strFontName = EnumFontFamilies().front();
    RunOptions([&](COptionsDlg &sheet) {
        Pump();
        EXPECT_TRUE(sheet.GetWidget()->grab().save(OPTIONS_FONTS_PNG));
        sheet.SetActivePage(1);
        Pump();
        EXPECT_TRUE(sheet.GetWidget()->grab().save(OPTIONS_LAUNCHER_PNG));
    });
}

// Figures a test chooses.
class FakeFigures : public platform::SystemInfoProvider {
public:
    // Fills in the figures even when it reports failure, so a caller that ignores the result would
    // show them.
    bool Version(platform::OSVERSIONINFO &info) override {
        info.dwMajorVersion = 3;
        info.dwMinorVersion = 0;
        info.dwBuildNumber = 126;
        return haveVersion;
    }
    // Chosen to show that bytes are cut down to whole KB: 1535 / 1024 gives 1 and 1023 / 1024
    // gives 0, where rounding to nearest would turn the second into 1.
    void Memory(platform::MEMORYSTATUS &status) override {
        status.dwTotalPhys = 1535;
        status.dwAvailPhys = 1023;
    }
    // The extra 1023 bytes must vanish in the division, leaving 1024 KB free.
    bool Store(platform::STORE_INFORMATION &info) override {
        info.dwStoreSize = 2048 * 1024;
        info.dwFreeSize = 1024 * 1024 + 1023;
        return true;
    }
    // Ignores the path and answers for any folder. 4 * 1024 + 1 bytes must show as 4 KB, not 5.
    bool FreeSpace(std::u16string_view, platform::DiskSpace &space) override {
        space.totalBytes = 10 * 1024;
        space.totalFreeBytes = 4 * 1024 + 1;
        return haveCard;
    }
    bool haveVersion = true;
    bool haveCard = true;
};

TEST_F(DocsTest, SystemInformationLines) {
    struct Case {
        bool version;
        bool card;
        std::u16string cardLine;
    };
    const std::u16string memory = u"Program memory: total 1 KB, 0 KB free\n"
                                  u"Storage memory: total 2048 KB, 1024 KB free\n";
    // The first line of the text is expected to be the same whether or not Version succeeds; only
    // the card line differs between cases.
    const Case cases[] = {
        {true, true, u"PC Card: total 10 KB, 4 KB free\n"},
        {true, false, u"PC Card: not available\n"},
        {false, false, u"PC Card: not available\n"},
    };
    FakeFigures fake;
    platform::SetSystemInfoProvider(&fake);
    for (const Case &c : cases) {
        fake.haveVersion = c.version;
        fake.haveCard = c.card;
        EXPECT_EQ(SystemInformationText(), SystemLine() + memory + c.cardLine);
    }
    ASSERT_TRUE(Start());
    // Drops messages gathered during start-up, so the single one counted below comes from the
    // command.
    sink.Clear();
    Frame().OnCmdMsg(kIdSystemInfo, CmdCode::Command, nullptr);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].caption, u"Vidizi TRALVEX");
    // The fake still holds the settings of the last loop pass, with no version and no card, hence
    // cases[2].
    EXPECT_EQ(sink.Messages()[0].text, SystemLine() + memory + cases[2].cardLine);
    // The provider was registered by address, so it must be detached before the fake goes out of
    // scope. The next test also expects this machine's real figures.
    platform::SetSystemInfoProvider(nullptr);
}

// Ctrl+I names the system the program really runs on, not the handheld's version.
TEST_F(DocsTest, SystemInformationOfThisMachine) {
    std::u16string text = SystemInformationText();
    utsname host{};
    ASSERT_EQ(uname(&host), 0);
    const QString first = QString::fromStdU16String(text.substr(0, text.find(u'\n')));
    EXPECT_TRUE(first.startsWith(QStringLiteral("System: "))) << first.toStdString();
    EXPECT_TRUE(first.contains(QString::fromLocal8Bit(host.sysname))) << first.toStdString();
    EXPECT_TRUE(first.contains(QString::fromLocal8Bit(host.release))) << first.toStdString();
    EXPECT_FALSE(first.contains(QStringLiteral("Windows CE")));
    EXPECT_NE(text.find(u"Program memory: total "), std::u16string::npos);
    EXPECT_TRUE(text.ends_with(u"PC Card: not available\n"));
    // The card line depends on this folder: without it the text ended in "not available", and once
    // it exists the same call reports totals.
    std::filesystem::create_directories(root.Path() / "Storage Card");
    text = SystemInformationText();
    EXPECT_NE(text.find(u"PC Card: total "), std::u16string::npos);
    EXPECT_TRUE(text.ends_with(u"\n"));
}

TEST_F(DocsTest, AboutShowsItsTextsAndHelpKeepsItOpen) {
    ASSERT_TRUE(Start());
    std::vector<std::u16string> helped;
    app->SetHelpHandler([&](const std::u16string &file) { helped.push_back(file); });
    bool stillOpen = false;
    bool iconShown = false;
    // Queued before the About command for the same reason as in RunOptions: the command blocks
    // until EndDialog below ends the dialog.
    QTimer::singleShot(0, [&] {
        auto *about =
            dynamic_cast<CAboutDlg *>(CWnd::FromWidget(QApplication::activeModalWidget()));
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(about->GetWindowText(), u"About");
        for (const QLabel *label : about->GetWidget()->findChildren<QLabel *>())
            iconShown = iconShown || !label->pixmap().isNull();
        about->ClickDlgButton(kIdHelp);
        // Read right after the Help click and before the test closes the dialog itself, so it
        // shows whether Help closed it.
        stillOpen = about->IsWindowVisible();
        Pump();
        EXPECT_TRUE(about->GetWidget()->grab().save(ABOUT_PNG));
        about->EndDialog(static_cast<int>(kIdDialogOk));
    });
    app->OnCmdMsg(kIdAppAbout, CmdCode::Command, nullptr);
    // Both flags start false and are set only inside the timer's function, so these checks also
    // fail if that function never reached the dialog.
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(iconShown) << "the About box shows the program's icon";
    ASSERT_EQ(helped.size(), 1u);
    EXPECT_EQ(helped[0], u"Vidizi TRALVEX Help\\tralvex.htc");
}

} // namespace
} // namespace ptralvex
