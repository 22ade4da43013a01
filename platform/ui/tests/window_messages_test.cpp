// Window messages between windows and programs: find by title, post, send,
// broadcast, show, per-root isolation and bad input on the socket.
#include "platform/ui/window_messages.h"
#include "titled_window.h"
#include "ui_test_support.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <vector>

namespace platform::ui {
namespace {

using testing::TitledWindow;

// One message as a handler got it, kept so that tests can compare number and both parameters.
struct Received {
    unsigned message;
    WParam wParam;
    LParam lParam;
};

// Adds recording windows to the shared fixture, whose own device root keeps the counts of
// broadcasts exact.
class WindowMessagesTest : public testing::UiTest {
protected:
    // A window that records the messages it gets.
    void Open(TitledWindow &window, const std::u16string &title, std::vector<Received> &log) {
        // A failed assertion here ends only Open, not the calling test.
        ASSERT_TRUE(window.Create(title));
        for (unsigned message : {kMsgLauncherQuit, kMsgLauncherIcon, kMsgTranslateClipboard}) {
            // The log is held by reference, so it must outlive the window; the tests declare it
            // first for that reason. The message number is copied because the loop variable
            // changes.
            window.SetMessageHandler(message, [&log, message](WParam w, LParam l) -> LResult {
                log.push_back({message, w, l});
                // The result depends on wParam, so a sender can tell that its own value arrived: 5
                // gives 105.
                return static_cast<LResult>(w + 100);
            });
        }
    }
};

TEST_F(WindowMessagesTest, WindowIsFoundByItsTitleIgnoringCase) {
    std::vector<Received> log;
    TitledWindow window;
    Open(window, u"Vidizi TRALVEX", log);
    const auto exact = FindWindow(u"Vidizi TRALVEX");
    ASSERT_TRUE(exact.has_value());
    const auto otherCase = FindWindow(u"vidizi tralvex");
    ASSERT_TRUE(otherCase.has_value());
    EXPECT_EQ(*exact, *otherCase);
    // The whole title has to match; a shared beginning is not enough.
    EXPECT_FALSE(FindWindow(u"Vidizi TRALVEX Launcher").has_value());
    EXPECT_FALSE(FindWindow(u"").has_value());

    // A new title must replace the old one for lookups at once, without the event loop running.
    window.SetWindowText(u"Renamed");
    EXPECT_FALSE(FindWindow(u"Vidizi TRALVEX").has_value());
    EXPECT_TRUE(FindWindow(u"Renamed").has_value());
    window.DestroyWindow();
    EXPECT_FALSE(FindWindow(u"Renamed").has_value());
}

TEST_F(WindowMessagesTest, TwoWindowsExchangeAPostedMessageByTitleAndABroadcast) {
    std::vector<Received> mainLog;
    std::vector<Received> launcherLog;
    TitledWindow main;
    TitledWindow launcher;
    Open(main, u"Vidizi TRALVEX", mainLog);
    Open(launcher, u"Vidizi TRALVEX Launcher", launcherLog);

    const auto target = FindWindow(u"Vidizi TRALVEX");
    ASSERT_TRUE(target.has_value());
    // 2^40 + 5 does not fit in 32 bits, so a shortened wParam would show; the -7 does the same for
    // a lost sign.
    const WParam bigW = (WParam{1} << 40) + 5;
    ASSERT_TRUE(PostMessage(*target, kMsgTranslateClipboard, bigW, -7));
    EXPECT_TRUE(mainLog.empty()) << "a posted message arrives later";
    ASSERT_TRUE(WaitFor([&] { return !mainLog.empty(); }));
    EXPECT_EQ(mainLog[0].message, kMsgTranslateClipboard);
    EXPECT_EQ(mainLog[0].wParam, bigW);
    EXPECT_EQ(mainLog[0].lParam, -7);
    EXPECT_TRUE(launcherLog.empty());

    // The return value is the number of windows reached, here both.
    EXPECT_EQ(BroadcastMessage(kMsgLauncherQuit, 0, 0), 2);
    // The main window already holds the posted message, hence 2 entries against 1.
    ASSERT_TRUE(WaitFor([&] { return mainLog.size() == 2 && launcherLog.size() == 1; }));
    EXPECT_EQ(mainLog[1].message, kMsgLauncherQuit);
    EXPECT_EQ(launcherLog[0].message, kMsgLauncherQuit);
    // Leaves time for a second copy to turn up before the count is checked again.
    Pump(50);
    EXPECT_EQ(mainLog.size(), 2u) << "each window gets the broadcast once";
}

TEST_F(WindowMessagesTest, SendReturnsTheHandlersResultAtOnce) {
    std::vector<Received> log;
    TitledWindow window;
    Open(window, u"Target", log);
    bool delivered = false;
    const auto target = FindWindow(u"Target");
    ASSERT_TRUE(target.has_value());
    // No wait is needed, unlike with a post: the handler has run and its 5 + 100 is back when the
    // call returns.
    EXPECT_EQ(SendMessage(*target, kMsgLauncherIcon, 5, kWmLButtonDown, &delivered), 105);
    EXPECT_TRUE(delivered);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].lParam, kWmLButtonDown);
    EXPECT_EQ(SendMessageToAll(kMsgLauncherQuit, 0, 0), 1);
    EXPECT_EQ(log.size(), 2u);

    // A handle without an endpoint gives 0, which a handler could also return, so the flag tells
    // the two apart. It is still true from the send above, and the call has to clear it.
    EXPECT_EQ(SendMessage(WindowHandle(), kMsgLauncherQuit, 0, 0, &delivered), 0);
    EXPECT_FALSE(delivered);
    EXPECT_FALSE(PostMessage(WindowHandle("/nonexistent/endpoint"), kMsgLauncherQuit, 0, 0));
}

TEST_F(WindowMessagesTest, ShowAndForegroundReachTheWindowByItsHandle) {
    std::vector<Received> log;
    TitledWindow window;
    Open(window, u"Shown", log);
    const auto target = FindWindow(u"Shown");
    ASSERT_TRUE(target.has_value());
    EXPECT_FALSE(window.IsWindowVisible());
    ASSERT_TRUE(ShowWindow(*target, kSwShowNormal));
    EXPECT_TRUE(window.IsWindowVisible());
    // Minimized through the window object itself, so that the foreground call by handle has
    // something to restore.
    window.ShowWindow(kSwMinimize);
    EXPECT_TRUE(window.IsIconic());
    ASSERT_TRUE(SetForegroundWindow(*target));
    EXPECT_FALSE(window.IsIconic());
    ASSERT_TRUE(ShowWindow(*target, kSwHide));
    EXPECT_FALSE(window.IsWindowVisible());
}

TEST_F(WindowMessagesTest, WindowsOfAnotherDeviceRootAreNotSeen) {
    std::vector<Received> log;
    TitledWindow window;
    Open(window, u"Vidizi TRALVEX", log);
    ASSERT_TRUE(FindWindow(u"Vidizi TRALVEX").has_value());
    // Taken under the first root, to compare with the folder under the second.
    const std::string folder = WindowMessageFolder();

    QTemporaryDir otherRoot;
    ::setenv("TRALVEX_DEVICE_ROOT", otherRoot.path().toLocal8Bit().constData(), 1);
    // The window is still open; only the variable has changed. The lookup must therefore follow
    // the variable's present value, not one remembered from an earlier call.
    EXPECT_FALSE(FindWindow(u"Vidizi TRALVEX").has_value());
    EXPECT_EQ(BroadcastMessage(kMsgLauncherQuit, 0, 0), 0);
    EXPECT_NE(WindowMessageFolder(), folder);
    ::setenv("TRALVEX_DEVICE_ROOT", RootPath().c_str(), 1);
    // Back under the first root the window is found again without being reopened. The checks in
    // between are EXPECTs, which go on after a failure, so the root is put back in that case too.
    EXPECT_TRUE(FindWindow(u"Vidizi TRALVEX").has_value());
}

TEST_F(WindowMessagesTest, EntryOfAProgramThatHasEndedIsSkippedAndRemoved) {
    std::vector<Received> log;
    TitledWindow window;
    Open(window, u"Alive", log);
    const QString folder = QString::fromStdString(WindowMessageFolder());
    ASSERT_FALSE(folder.isEmpty());
    // A program that ended: its pid is gone, its files stayed behind.
    QProcess finished;
    finished.start(QStringLiteral("/bin/true"));
    ASSERT_TRUE(finished.waitForFinished());
    // QProcess reports pid 0 once the program has finished, so the fallback is used and the entry
    // is named "w999999-1".
    const QString stale = folder + QStringLiteral("/w%1-1").arg(
                                       finished.processId() > 0 ? finished.processId() : 999999);
    // An entry is a pair of files: the endpoint and, beside it, its title with the ".title"
    // ending.
    QFile title(stale + QStringLiteral(".title"));
    ASSERT_TRUE(title.open(QIODevice::WriteOnly));
    title.write("Ghost");
    title.close();
    // An ordinary file takes the socket's place, so nothing can answer there.
    QFile socket(stale);
    ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
    socket.close();

    // The lookup itself clears the dead entry away, which the next check sees on disk.
    EXPECT_FALSE(FindWindow(u"Ghost").has_value());
    EXPECT_FALSE(QFile::exists(stale + QStringLiteral(".title")));
    // Only "Alive" is counted.
    EXPECT_EQ(BroadcastMessage(kMsgLauncherIcon, 1, 2), 1);
}

TEST_F(WindowMessagesTest, MalformedRequestOnTheSocketIsDroppedWithoutDelivery) {
    std::vector<Received> log;
    TitledWindow window;
    Open(window, u"Guarded", log);
    const auto target = FindWindow(u"Guarded");
    ASSERT_TRUE(target.has_value());

    struct BadRequest {
        const char *what;
        QByteArray bytes;
    };
    // Right length and right leading mark, so only the kind in byte 4 can be the reason for
    // refusal; the valid frame below uses 1 there.
    QByteArray wrongKind(32, '\0');
    wrongKind[0] = 'T';
    wrongKind[1] = 'V';
    wrongKind[2] = 'W';
    wrongKind[3] = 'M';
    wrongKind[4] = 9; // no such request
    const BadRequest kBad[] = {
        {"garbage", QByteArray(32, 'x')},
        {"unknown kind", wrongKind},
        {"flood", QByteArray(64 * 1024, 'y')},
    };
    for (const BadRequest &bad : kBad) {
        QLocalSocket raw;
        raw.connectToServer(QString::fromStdString(target->Endpoint()));
        ASSERT_TRUE(raw.waitForConnected(1000)) << bad.what;
        raw.write(bad.bytes);
        raw.flush();
        // The receiving window lives in this process, so the event loop must run for it to read
        // the bytes and close the connection.
        EXPECT_TRUE(WaitFor([&] { return raw.state() == QLocalSocket::UnconnectedState; }))
            << bad.what;
    }
    // A short request waits for the rest and then arrives whole.
    QLocalSocket partial;
    partial.connectToServer(QString::fromStdString(target->Endpoint()));
    ASSERT_TRUE(partial.waitForConnected(1000));
    QByteArray frame(32, '\0');
    // Bytes 8 to 11 hold the message number, lowest byte first: 0xA7 + 4 * 256 = 1191, which is
    // kMsgTranslateClipboard.
    const char header[] = {'T', 'V', 'W', 'M', 1, 0, 0, 0, char(0xA7), 4, 0, 0};
    std::copy(std::begin(header), std::end(header), frame.begin());
    // The lowest byte of wParam, checked as 3 at the end.
    frame[16] = 3;
    // Ten bytes end in the middle of the message number, so the receiver has to keep them until
    // the other 22 come.
    partial.write(frame.left(10));
    partial.flush();
    Pump(30);
    // Also shows that none of the bad requests above reached the handlers.
    EXPECT_TRUE(log.empty());
    partial.write(frame.mid(10));
    partial.flush();
    ASSERT_TRUE(WaitFor([&] { return !log.empty(); }));
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].message, kMsgTranslateClipboard);
    EXPECT_EQ(log[0].wParam, 3u);
}

TEST_F(WindowMessagesTest, AnotherProgramAnswersAPostAndASendAndEndsOnTheBroadcast) {
    std::vector<Received> log;
    TitledWindow window;
    Open(window, u"Test Program", log);

    QProcess peer;
    peer.setProcessChannelMode(QProcess::ForwardedChannels);
    // The peer opens a window under the first title and posts its replies to the second, which is
    // this test's window.
    peer.start(QStringLiteral(UI_PEER_PATH),
               {QStringLiteral("Peer Program"), QStringLiteral("Test Program")});
    ASSERT_TRUE(peer.waitForStarted());
    // A started process has not necessarily opened its window yet, so the title is polled for up
    // to ten seconds.
    ASSERT_TRUE(WaitFor([] { return FindWindow(u"peer program").has_value(); }, 10000));
    const auto other = FindWindow(u"Peer Program");
    ASSERT_TRUE(other.has_value());

    // The peer adds one to wParam and posts it back with lParam unchanged: 41 and 9 return as 42
    // and 9.
    ASSERT_TRUE(PostMessage(*other, kMsgTranslateClipboard, 41, 9));
    ASSERT_TRUE(WaitFor([&] { return !log.empty(); }, 10000));
    EXPECT_EQ(log[0].message, kMsgLauncherIcon);
    EXPECT_EQ(log[0].wParam, 42u);
    EXPECT_EQ(log[0].lParam, 9);

    bool delivered = false;
    // The peer's handler doubles wParam, so 21 comes back as 42 across the process boundary.
    EXPECT_EQ(SendMessage(*other, kMsgTranslateClipboard + 1, 21, 0, &delivered), 42);
    EXPECT_TRUE(delivered);

    // The broadcast reaches both programs' windows.
    EXPECT_EQ(SendMessageToAll(kMsgLauncherQuit, 0, 0), 2);
    ASSERT_TRUE(peer.waitForFinished(10000));
    // 7 is the code of the peer's quit handler; 3 would mean that its 30 second lifetime ran out,
    // and 2 that arguments were lacking.
    EXPECT_EQ(peer.exitCode(), 7);
    Pump();
    EXPECT_FALSE(FindWindow(u"Peer Program").has_value());
}

} // namespace
} // namespace platform::ui
