// The single-document program as a whole: template, frame, splitter, command
// bars, accelerators, update handlers, timers, recent files and closing.
#include "platform/ui/clipboard.h"
#include "platform/ui/message_box.h"
#include "platform/ui/resources.h"
#include "platform/ui/window_messages.h"
#include "sample_app.h"
#include "ui_test_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace platform::ui {
namespace {

using namespace sample;

// Starts each test with the sample application past its shell command, so a new document, its
// frame and both views already exist. frame_ and doc_ are raw pointers taken from app_ and must
// not be used once app_ is reset.
class FrameTest : public testing::UiTest {
protected:
    // The template is added before ProcessShellCommand, which needs it to build the document. With
    // no arguments parsed into info, the command amounts to a new document. A failed ASSERT here
    // ends SetUp, and the test body is then skipped.
    void SetUp() override {
        UiTest::SetUp();
        app_ = std::make_unique<SampleApp>();
        app_->LoadStdProfileSettings(3);
        app_->AddTemplate();
        CCommandLineInfo info;
        app_->ParseCommandLine(info);
        ASSERT_TRUE(app_->ProcessShellCommand(info));
        frame_ = app_->Frame();
        doc_ = app_->Doc();
        ASSERT_NE(frame_, nullptr);
        ASSERT_NE(doc_, nullptr);
    }
    void TearDown() override {
        app_.reset();
        UiTest::TearDown();
    }

    // Positions count from 0: popup 0 holds the recent files, 1 an item without a handler, 2 the
    // translate and on-the-fly items. The cast gives null when the submenu's widget is no QMenu.
    QMenu *Popup(int index) {
        return qobject_cast<QMenu *>(frame_->GetMenu().GetSubMenu(index).GetWidget());
    }

    std::unique_ptr<SampleApp> app_;
    SampleFrame *frame_ = nullptr;
    SampleDoc *doc_ = nullptr;
};

TEST_F(FrameTest, NewDocumentCreatesDocumentFrameAndBothViewsTogether) {
    EXPECT_EQ(app_->m_pMainWnd, frame_);
    EXPECT_EQ(frame_->GetWindowText(), kTitle);
    ASSERT_EQ(doc_->GetViews().size(), 2u);
    EXPECT_EQ(doc_->GetViews()[0], frame_->sourceView);
    EXPECT_EQ(doc_->GetViews()[1], frame_->targetView);
    EXPECT_EQ(frame_->sourceView->GetDocument(), doc_);
    EXPECT_EQ(frame_->GetActiveView(), frame_->sourceView);
    // One entry only: the shell command in SetUp created the document once, with no second "new"
    // or "open" behind it.
    ASSERT_EQ(doc_->log.size(), 1u);
    EXPECT_EQ(doc_->log[0], "new");
    EXPECT_TRUE(frame_->IsWindowVisible());
    EXPECT_TRUE(FindWindow(kTitle).has_value());
}

TEST_F(FrameTest, UpperPaneStartsAtTheClientHeightDividedByTwoAndAHalf) {
    ASSERT_TRUE(WaitFor([&] { return frame_->splitter.GetSplitter()->height() > 0; }));
    Pump();
    // The cast cuts off the fraction, so the expected height is rounded down: a client height of
    // 321 would give 128.4 and so 128.
    const int expected =
        static_cast<int>(static_cast<float>(frame_->clientHeightAtCreation) / 2.5f);
    EXPECT_EQ(frame_->clientHeightAtCreation, kDefaultFrameHeight);
    EXPECT_EQ(frame_->splitter.GetRowHeight(0), expected);
    QSplitter *splitter = frame_->splitter.GetSplitter();
    // The two rows and the bar between them must fill the splitter exactly, with no pixel lost or
    // counted twice.
    EXPECT_EQ(frame_->splitter.GetRowHeight(0) + frame_->splitter.GetRowHeight(1) +
                  splitter->handleWidth(),
              splitter->height());
    // The user can move the bar.
    splitter->setSizes({250, splitter->height() - 250 - splitter->handleWidth()});
    // The sizes passed in add up to the splitter's height less the handle, so QSplitter has
    // nothing to redistribute and the row gets exactly 250.
    EXPECT_EQ(frame_->splitter.GetRowHeight(0), 250);
}

TEST_F(FrameTest, MenuCommandIsRoutedToTheDocumentThroughTheActiveView) {
    frame_->sourceView->SetWindowText(u"dog");
    QAction *translate = frame_->GetMenu().FindAction(kIdTranslate);
    ASSERT_NE(translate, nullptr);
    // The menu item's state is set only when its popup is updated, and QAction::trigger does
    // nothing on a disabled action. Without this call the trigger below could be lost.
    frame_->UpdateMenuUI(Popup(2));
    ASSERT_TRUE(translate->isEnabled());
    translate->trigger();
    ASSERT_FALSE(doc_->log.empty());
    EXPECT_EQ(doc_->log.back(), "translate");
    // The command went from the menu through the frame to the document, which read "dog" from the
    // upper pane and wrote the result in brackets to the lower one.
    EXPECT_EQ(frame_->targetView->GetWindowText(), u"[dog]");
    EXPECT_EQ(frame_->notifications.back(), 0u); // menu commands carry code 0

    // A command of the frame itself and one of the application.
    frame_->SendMessage(kWmCommand, MakeWParam(kIdFrameOnly, 0), 0);
    // This value differs from the 0 left by the translate command, so the check cannot pass on the
    // earlier entry.
    EXPECT_EQ(frame_->notifications.back(), 0xFFFFu);
    const int asked = doc_->saveModifiedCalls;
    frame_->GetMenu().FindAction(kIdFileNew)->trigger();
    // File New asks the document once whether it may be discarded, then empties it. doc_ stays
    // valid throughout, because the same document object is used again.
    EXPECT_EQ(doc_->saveModifiedCalls, asked + 1);
    EXPECT_EQ(doc_->log.back(), "new");
    EXPECT_EQ(frame_->sourceView->GetWindowText(), u"");
}

TEST_F(FrameTest, UpdateHandlerDisablesMenuItemAndToolButton) {
    frame_->sourceView->SetWindowText(u"");
    frame_->UpdateCommandUI();
    // The tool button and the menu item are separate objects for one command. UpdateCommandUI
    // refreshes the button and UpdateMenuUI the items of one popup, so the test calls both after
    // each change of text.
    QAction *button = frame_->toolBar.FindButton(kIdTranslate);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
    frame_->UpdateMenuUI(Popup(2));
    EXPECT_EQ(frame_->GetMenu().GetMenuState(kIdTranslate) & kMfGrayed, kMfGrayed);

    frame_->sourceView->SetWindowText(u"text");
    frame_->UpdateCommandUI();
    EXPECT_TRUE(button->isEnabled());
    frame_->UpdateMenuUI(Popup(2));
    // Comparing the whole state with 0, rather than masking one bit as above, shows that the item
    // is neither grayed nor checked.
    EXPECT_EQ(frame_->GetMenu().GetMenuState(kIdTranslate), 0u);

    // No handler anywhere: disabled.
    frame_->UpdateMenuUI(Popup(1));
    EXPECT_EQ(frame_->GetMenu().GetMenuState(40000) & kMfGrayed, kMfGrayed);

    // A check mark follows the document's state.
    frame_->toolBar.FindButton(kIdOnTheFly)->trigger();
    EXPECT_TRUE(doc_->onTheFly);
    frame_->UpdateMenuUI(Popup(2));
    // The exact comparison also proves that the item is not grayed.
    EXPECT_EQ(frame_->GetMenu().GetMenuState(kIdOnTheFly), kMfChecked);
    EXPECT_TRUE(frame_->toolBar.FindButton(kIdOnTheFly)->isChecked());
}

// The tool buttons follow the changes that can change their state: the text and the
// selection of a pane, the clipboard and the focus. While nothing changes, no state is asked
// for: an idle window does no work.
TEST_F(FrameTest, ToolButtonsFollowChangesAndAnIdleFrameAsksForNothing) {
    frame_->sourceView->SetWindowText(u"");
    frame_->UpdateCommandUI();
    QAction *translate = frame_->toolBar.FindButton(kIdTranslate);
    QAction *copy = frame_->toolBar.FindButton(kIdEditCopy);
    ASSERT_FALSE(translate->isEnabled());
    frame_->sourceView->SetWindowText(u"now there is text");
    // From here on the test no longer calls UpdateCommandUI itself; the change of text has to
    // bring the update about.
    EXPECT_TRUE(WaitFor([&] { return translate->isEnabled(); }));
    frame_->sourceView->SetSel(0, 3);
    EXPECT_TRUE(WaitFor([&] { return copy->isEnabled(); }));
    // A start of -1 removes the selection, which must disable Copy again.
    frame_->sourceView->SetSel(-1, 0);
    EXPECT_TRUE(WaitFor([&] { return !copy->isEnabled(); }));

    // Updates still queued from the steps above have to run first, or they would be counted
    // against the idle second that follows.
    Pump(100);
    const int asked = doc_->translateUpdates;
    const std::uint64_t updates = frame_->CommandUIUpdateCount();
    Pump(1000);
    EXPECT_EQ(doc_->translateUpdates, asked) << "an idle frame asks no command for its state";
    EXPECT_EQ(frame_->CommandUIUpdateCount(), updates);

    // Many changes before the events are handled give one update.
    for (int i = 0; i < 20; ++i) {
        // Each round sets a different text, from "text a" to "text t", so none can be passed over
        // as unchanged. No events run inside the loop, which lets the requests pile up.
        frame_->sourceView->SetWindowText(u"text " +
                                          std::u16string(1, static_cast<char16_t>(u'a' + i)));
    }
    Pump(50);
    EXPECT_EQ(frame_->CommandUIUpdateCount(), updates + 1);
    SetClipboardText(u"from elsewhere");
    // The test asks only for more than updates + 1, since one clipboard change may lead to more
    // than one update.
    EXPECT_TRUE(WaitFor([&] { return frame_->CommandUIUpdateCount() > updates + 1; }));
}

TEST_F(FrameTest, ToolButtonsCarryTheCommandsToolTip) {
    // The tool tip is the part of the resource string after the newline; the part before it is
    // empty here. A command without such a string, like kIdFrameOnly below, shows its button's
    // label instead.
    SetResourceString(kIdTranslate, u"\nTranslate  (Ctrl+T)");
    CCommandBar bar;
    ASSERT_TRUE(bar.Create(frame_, BarAlign::Bottom, kIdToolBar + 1));
    const ToolButton buttons[] = {{kIdTranslate, u"T"}, {kIdFrameOnly, u"Info"}};
    bar.AddButtons(buttons);
    EXPECT_EQ(bar.FindButton(kIdTranslate)->toolTip(), QStringLiteral("Translate  (Ctrl+T)"));
    EXPECT_EQ(bar.FindButton(kIdFrameOnly)->toolTip(), QStringLiteral("Info"));
}

TEST_F(FrameTest, AcceleratorReachesTheCommandEvenWhenItIsDisabled) {
    frame_->sourceView->SetWindowText(u"");
    frame_->UpdateCommandUI();
    ASSERT_FALSE(frame_->toolBar.FindButton(kIdTranslate)->isEnabled());
    // The return value tells whether the key matched an entry of the table. The lookup does not
    // consult the command's state, so the document logs "translate" although the button is
    // disabled.
    EXPECT_TRUE(frame_->TranslateAccelerator(kFControl, 'T'));
    EXPECT_EQ(doc_->log.back(), "translate");
    EXPECT_EQ(frame_->notifications.back(), 1u); // accelerators carry code 1
    // Modifiers must match exactly: neither Ctrl+Shift+T nor a plain T counts as Ctrl+T.
    EXPECT_FALSE(frame_->TranslateAccelerator(kFControl | kFShift, 'T'));
    EXPECT_FALSE(frame_->TranslateAccelerator(0, 'T'));
}

TEST_F(FrameTest, KeyPressOfAnAcceleratorRunsItsCommand) {
    QMainWindow *window = frame_->GetMainWindow();
    window->activateWindow();
    // Shortcuts work only in the active window, and activation is asynchronous, so the key press
    // has to wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const std::size_t before = doc_->log.size();
    QTest::keyClick(window, Qt::Key_T, Qt::ControlModifier);
    // Exactly one more entry: a key handled both by the accelerator table and by a Qt shortcut
    // would log the command twice.
    ASSERT_EQ(doc_->log.size(), before + 1);
    EXPECT_EQ(doc_->log.back(), "translate");
}

TEST_F(FrameTest, UserSelectionInTheDropDownListReachesTheFrameWithCode1) {
    ASSERT_NE(frame_->templateBox, nullptr);
    EXPECT_EQ(frame_->templateBox->GetDlgCtrlID(), kIdTemplateBox);
    frame_->templateBox->AddString(u"General");
    frame_->templateBox->AddString(u"Computers");
    // SetCurSel returns the index now selected, so 1 here means the second string.
    EXPECT_EQ(frame_->templateBox->SetCurSel(1), 1);
    EXPECT_TRUE(frame_->selections.empty()) << "a selection by the program notifies nobody";
    QComboBox *box = frame_->templateBox->GetControl();
    box->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt keeps for choices made by the user.
    // Emitting it by hand plays the part of the user picking the first entry.
    emit box->activated(0);
    ASSERT_EQ(frame_->selections.size(), 1u);
    EXPECT_EQ(frame_->selections[0], 0);
    EXPECT_EQ(frame_->notifications.back(), kCbnSelChange);
}

TEST_F(FrameTest, NextPaneCommandMovesBetweenTheSplitterPanes) {
    EXPECT_EQ(frame_->GetActiveView(), frame_->sourceView);
    frame_->SendMessage(kWmCommand, MakeWParam(kIdNextPane, 1), 0);
    EXPECT_EQ(frame_->GetActiveView(), frame_->targetView);
    frame_->SendMessage(kWmCommand, MakeWParam(kIdNextPane, 1), 0);
    // With two panes the second step leads back to the first, so the command goes round rather
    // than stopping at the last pane.
    EXPECT_EQ(frame_->GetActiveView(), frame_->sourceView);
    // Select All goes to the active pane.
    frame_->sourceView->SetWindowText(u"src");
    frame_->targetView->SetWindowText(u"target");
    // Row 1, column 0 is the lower pane.
    frame_->splitter.SetActivePane(1, 0);
    frame_->SendMessage(kWmCommand, MakeWParam(kIdEditSelectAll, 1), 0);
    int start = -1, end = -1;
    frame_->targetView->GetSel(start, end);
    // "target" has 6 characters. The upper pane's "src" stays unselected, so the command reached
    // only the active view.
    EXPECT_EQ(end - start, 6);
    frame_->sourceView->GetSel(start, end);
    EXPECT_EQ(end - start, 0);
}

TEST_F(FrameTest, RecentFilesAppearInTheMenuAndOpenThroughTheApplication) {
    QMenu *file = Popup(0);
    frame_->UpdateMenuUI(file);
    // While the list is empty its first menu item stays in place, but grayed.
    EXPECT_EQ(frame_->GetMenu().GetMenuState(kIdFileMruFirst) & kMfGrayed, kMfGrayed);

    app_->AddToRecentFileList(u"\\My Documents\\one.txt");
    app_->AddToRecentFileList(u"\\My Documents\\two.txt");
    frame_->UpdateMenuUI(file);
    QAction *first = frame_->GetMenu().FindAction(kIdFileMruFirst);
    QAction *second = frame_->GetMenu().FindAction(kIdFileMruFirst + 1);
    ASSERT_NE(second, nullptr);
    // The newest file comes first: two.txt was added last and gets number 1. The ampersand makes
    // the digit the item's access key.
    EXPECT_EQ(first->text(), QStringLiteral("&1 two.txt"));
    EXPECT_EQ(second->text(), QStringLiteral("&2 one.txt"));
    EXPECT_TRUE(second->isEnabled());

    second->trigger();
    EXPECT_EQ(doc_->log.back(), "open");
    EXPECT_EQ(frame_->sourceView->GetWindowText(), u"opened \\My Documents\\one.txt");
    // Opening a file moves it to the front, so the list now runs one.txt, two.txt, and
    // kIdFileMruFirst + 1 below means two.txt.
    EXPECT_EQ((*app_->GetRecentFileList())[0], u"\\My Documents\\one.txt");

    // Declining to discard the document opens nothing and keeps the entry.
    doc_->allowDiscard = false;
    const std::size_t logged = doc_->log.size();
    EXPECT_FALSE(app_->OnOpenRecentFile(kIdFileMruFirst + 1));
    // The refusal comes before any attempt to open, so the document logs nothing.
    EXPECT_EQ(doc_->log.size(), logged);
    EXPECT_EQ(app_->GetRecentFileList()->GetSize(), 2);

    // A file that fails to open leaves the list.
    doc_->allowDiscard = true;
    doc_->failOpen = true;
    EXPECT_FALSE(app_->OnOpenRecentFile(kIdFileMruFirst + 1));
    // Only two.txt, the file that failed, is dropped; one.txt remains.
    EXPECT_EQ(app_->GetRecentFileList()->GetSize(), 1);
    frame_->UpdateMenuUI(file);
    // An item whose entry is gone leaves the menu on the next update of the popup rather than
    // staying there grayed.
    EXPECT_EQ(frame_->GetMenu().FindAction(kIdFileMruFirst + 1), nullptr);
}

TEST_F(FrameTest, CloseAsksTheDocumentAndCancelKeepsTheProgramOpen) {
    doc_->allowDiscard = false;
    frame_->SendMessage(kWmCommand, MakeWParam(kIdAppExit, 1), 0);
    EXPECT_TRUE(frame_->IsWindow());
    frame_->GetMainWindow()->close(); // the window's close box
    EXPECT_TRUE(frame_->IsWindow());
    // Two attempts, two questions: the exit command and the close box each ask the document once.
    EXPECT_EQ(doc_->saveModifiedCalls, 2);

    doc_->allowDiscard = true;
    frame_->SendMessage(kWmCommand, MakeWParam(kIdAppExit, 1), 0);
    // The frame object outlives its window here, which is why frame_ can still be asked.
    EXPECT_FALSE(frame_->IsWindow());
    // Lets deferred deletions finish before the search by title, so that a window waiting to be
    // deleted is not found.
    Pump();
    EXPECT_FALSE(FindWindow(kTitle).has_value());
}

TEST_F(FrameTest, PostedMessageGoesThroughPreTranslateMessageOfTheFrame) {
    frame_->PostMessage(kMsgFromLauncher, 0, 0);
    // PostMessage only queues; the handler cannot run before the event loop does.
    EXPECT_EQ(frame_->launcherRequests, 0) << "posted, not sent";
    ASSERT_TRUE(WaitFor([&] { return frame_->launcherRequests == 1; }));
    // A message posted to a pane passes the frame on its way too.
    frame_->sourceView->PostMessage(kMsgFromLauncher, 0, 0);
    ASSERT_TRUE(WaitFor([&] { return frame_->launcherRequests == 2; }));
}

TEST_F(FrameTest, WindowTimerFiresUntilKilledAndRestartsWithANewPeriod) {
    SampleView *view = frame_->sourceView;
    // A timer id of 0 is refused, and the 0 returned is the failure value. A successful call
    // returns the id itself, as below.
    EXPECT_EQ(view->SetTimer(0, 10), 0u);
    // FireTimer works only on a timer that has been set, so it reports false before the SetTimer
    // call below.
    EXPECT_FALSE(view->FireTimer(2049));
    EXPECT_EQ(view->SetTimer(2049, 10), 2049u);
    ASSERT_TRUE(WaitFor([&] { return view->ticks >= 2; }));
    EXPECT_TRUE(view->KillTimer(2049));
    // A second kill finds no timer and says so.
    EXPECT_FALSE(view->KillTimer(2049));
    const int ticks = view->ticks;
    // 50 ms covers five of the old 10 ms periods, so a timer still running would show in the
    // count.
    Pump(50);
    EXPECT_EQ(view->ticks, ticks);

    // The document restarts the timer on every change while on the fly.
    doc_->onTheFly = true;
    view->SetTimer(2049, 2000);
    EXPECT_EQ(view->TimerInterval(2049), 2000);
    frame_->targetView->SetWindowText(u"x");
    // Setting the text of the lower pane made the document restart the timer of the upper one,
    // replacing the period of 2000 with 1000.
    EXPECT_EQ(view->TimerInterval(2049), 1000);
    EXPECT_TRUE(view->FireTimer(2049));
    // FireTimer delivers one tick at once, without waiting for the period of 1000 ms to pass.
    EXPECT_EQ(view->ticks, ticks + 1);
    view->KillTimer(2049);
    // An interval of -1 means that no such timer is set.
    EXPECT_EQ(view->TimerInterval(2049), -1);
}

TEST_F(FrameTest, SampleFrameCanBeGrabbedToAPicture) {
    frame_->sourceView->SetWindowText(u"The quick brown fox jumps over the lazy dog.");
    frame_->targetView->SetWindowText(u"Съешь же ещё этих мягких французских булок.");
    frame_->templateBox->AddString(u"General");
    frame_->templateBox->SetCurSel(0);
    frame_->UpdateCommandUI();
    Pump();
    const QPixmap picture = frame_->GetMainWindow()->grab();
    ASSERT_FALSE(picture.isNull());
    // grab gives a size in device pixels, so this equality holds at a scale factor of 1.
    EXPECT_EQ(picture.height(), kDefaultFrameHeight);
    // The relative name puts the picture in the working directory of the test run, where it stays
    // afterwards.
    ASSERT_TRUE(picture.save(QStringLiteral("sample_frame.png")));
    EXPECT_TRUE(QFileInfo(QStringLiteral("sample_frame.png")).size() > 0);
}

// Leaves out the set-up of FrameTest, which requires a frame, because here creating the frame has
// to fail.
class FrameCreation : public testing::UiTest {};

TEST_F(FrameCreation, FailedFrameCreationLeavesNoFrameNoDocumentAndNoWindow) {
    SampleApp app;
    app.AddTemplate(true);
    CCommandLineInfo info;
    EXPECT_FALSE(app.ProcessShellCommand(info));
    // Frame, document and main window pointer must all be back at null, not just the one whose
    // creation failed.
    EXPECT_EQ(app.Frame(), nullptr);
    EXPECT_EQ(app.Doc(), nullptr);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    Pump();
    EXPECT_FALSE(FindWindow(kTitle).has_value());
}

TEST_F(FrameTest, FocusGivenToTheFrameGoesToTheActiveViewAndKeysArriveThere) {
    frame_->SetForegroundWindow();
    frame_->SetFocus();
    // The keyboard focus has to land in the edit control inside the view, not in the frame that
    // was given it, and it arrives only after events have run.
    ASSERT_TRUE(
        WaitFor([&] { return QApplication::focusWidget() == frame_->sourceView->GetEditCtrl(); }));
    // With a null widget QTest sends the keys to whatever holds the focus, so the text also proves
    // where the focus went.
    QTest::keyClicks(static_cast<QWidget *>(nullptr), QStringLiteral("typed"));
    EXPECT_EQ(frame_->sourceView->GetWindowText(), u"typed");

    frame_->SetActiveView(frame_->targetView);
    frame_->SetFocus();
    ASSERT_TRUE(
        WaitFor([&] { return QApplication::focusWidget() == frame_->targetView->GetEditCtrl(); }));
    QTest::keyClicks(static_cast<QWidget *>(nullptr), QStringLiteral("x"));
    EXPECT_EQ(frame_->targetView->GetWindowText(), u"x");
    EXPECT_EQ(frame_->sourceView->GetWindowText(), u"typed");
}

TEST_F(FrameTest, F1SendsTheHelpMessageToTheFrame) {
    int helpMessages = 0;
    // Counts the help messages and returns 1 as the message's result.
    frame_->SetMessageHandler(kWmHelp, [&](WParam, LParam) -> LResult {
        ++helpMessages;
        return 1;
    });
    frame_->SetForegroundWindow();
    frame_->SetFocus();
    // The key press below names no widget and therefore needs one that has the focus.
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() != nullptr; }));
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_F1);
    EXPECT_EQ(helpMessages, 1);
    EXPECT_EQ(frame_->sourceView->GetWindowText(), u"") << "F1 types nothing";
}

// A message posted while a message box is open is not dispatched under the box (the box's loop
// runs no pre-translation of the frame); it arrives once the box has closed.
TEST_F(FrameTest, MessagePostedDuringAMessageBoxArrivesAfterIt) {
    QtMessageSink boxes;
    int duringBox = -1;
    // The timer is set before the box opens because ShowMessageBox returns only when the box is
    // answered. The lambda therefore runs inside the box's own event loop.
    QTimer::singleShot(20, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        frame_->PostMessage(kMsgFromLauncher, 0, 0);
        frame_->sourceView->PostMessage(kMsgFromLauncher, 0, 0);
        // Gives both posted messages time to arrive under the box; the count taken next must still
        // be 0.
        Pump(50);
        duringBox = frame_->launcherRequests;
        box->button(QMessageBox::No)->click();
    });
    platform::MessageBoxRequest request;
    request.text = u"The source text was modified.\nDo you want to save it?";
    request.caption = kTitle;
    request.flags = platform::MB_YESNOCANCEL | platform::MB_ICONEXCLAMATION;
    EXPECT_EQ(boxes.ShowMessageBox(request), platform::IDNO);
    EXPECT_EQ(duringBox, 0);
    EXPECT_FALSE(ModalLoopScope::IsActive());
    ASSERT_TRUE(WaitFor([&] { return frame_->launcherRequests == 2; }));
    // Waits a little longer so that a message delivered twice would push the count past 2.
    Pump(50);
    EXPECT_EQ(frame_->launcherRequests, 2) << "each message arrives once";
}

// Two boxes one after the other (the save prompts of both panes): a message posted under the
// first does not slip in between them.
TEST_F(FrameTest, MessageHeldByOneBoxWaitsThroughTheNextBoxToo) {
    QtMessageSink boxes;
    std::vector<int> seen;
    const auto answerNo = [&](bool post) {
        // post is captured by value because answerNo has returned by the time the timer fires.
        // What is captured by reference belongs to the test body, which is still waiting in
        // ShowMessageBox.
        QTimer::singleShot(20, [&, post] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            if (post) {
                frame_->PostMessage(kMsgFromLauncher, 0, 0);
            }
            Pump(30);
            seen.push_back(frame_->launcherRequests);
            box->button(QMessageBox::No)->click();
        });
    };
    platform::MessageBoxRequest request;
    request.caption = kTitle;
    request.flags = platform::MB_YESNOCANCEL;
    answerNo(true);
    boxes.ShowMessageBox(request);
    answerNo(false);
    boxes.ShowMessageBox(request);
    // One count was taken under each box. The message posted under the first is still held while
    // the second is open, so both are 0.
    EXPECT_EQ(seen, (std::vector<int>{0, 0}));
    ASSERT_TRUE(WaitFor([&] { return frame_->launcherRequests == 1; }));
}

TEST_F(FrameTest, RadioItemsShowARadioMarkAndCheckItemsACheckMark) {
    CMenu translate = frame_->GetMenu().GetSubMenu(2);
    ASSERT_TRUE(translate.InsertMenu(2, kIdFirstChoice, u"English-Russian"));
    ASSERT_TRUE(translate.InsertMenu(3, kIdFirstChoice + 1, u"Russian-English"));
    // Choice 1 stands for the second item, so kIdFirstChoice + 1 must carry the mark and
    // kIdFirstChoice must not.
    doc_->choice = 1;
    frame_->UpdateMenuUI(Popup(2));
    frame_->UpdateMenuUI(Popup(2)); // again: one group per item, never more
    for (const unsigned id : {kIdFirstChoice, kIdFirstChoice + 1}) {
        SCOPED_TRACE(id);
        QAction *item = frame_->GetMenu().FindAction(id);
        ASSERT_NE(item, nullptr);
        // A menu draws a checkable action of an exclusive group with a radio mark.
        ASSERT_NE(item->actionGroup(), nullptr);
        EXPECT_TRUE(item->actionGroup()->isExclusive());
        // With a single action in each group, Qt never unchecks a neighbour. The marks come from
        // the update handlers alone.
        EXPECT_EQ(item->actionGroup()->actions().size(), 1);
        EXPECT_EQ(item->isChecked(), id == kIdFirstChoice + 1);
    }
    frame_->toolBar.FindButton(kIdOnTheFly)->trigger();
    frame_->UpdateMenuUI(Popup(2));
    QAction *check = frame_->GetMenu().FindAction(kIdOnTheFly);
    EXPECT_TRUE(check->isChecked());
    // The check item shares the popup with the radio items but must get no group, or it would be
    // drawn with a radio mark.
    EXPECT_EQ(check->actionGroup(), nullptr);
}

// XPM text of a 2 x 2 picture: red above, blue below.
const char *const kTinyIcon[] = {"2 2 2 1", "r c #FF0000", "b c #0000FF", "rr", "bb"};

TEST_F(FrameTest, IconResourceBecomesTheWindowsSmallIcon) {
    EXPECT_FALSE(frame_->SetIcon(4711, 16)) << "no such icon";
    SetResourceIcon(4711, kTinyIcon);
    ASSERT_TRUE(frame_->SetIcon(4711, 16));
    const QIcon icon = frame_->GetWidget()->windowIcon();
    ASSERT_FALSE(icon.isNull());
    const QImage picture = icon.pixmap(16, 16).toImage();
    EXPECT_EQ(picture.size(), QSize(16, 16));
    // Scaled from 2 x 2 to 16 x 16, each source pixel covers 8 x 8. Row 1 lies in the red upper
    // half and row 14 in the blue lower half, both away from the edge where scaling might blend
    // the colours.
    EXPECT_EQ(picture.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(1, 14), QColor(Qt::blue));
    // Resource icons are not part of the fixture, so the entry is removed for the tests that
    // follow.
    SetResourceIcon(4711, nullptr);
}

TEST_F(FrameTest, StockSystemFontIsTheApplicationsFont) {
    const QFont before = QApplication::font();
    QFont bold = before;
    bold.setWeight(QFont::Bold);
    QApplication::setFont(bold);
    // The stock font is read from the application at each call: it turns bold here and goes back
    // as soon as the old font is restored.
    EXPECT_EQ(GetStockSystemFont().weight, kFwBold);
    // The application font is shared by the whole process, so it must be put back for later tests.
    QApplication::setFont(before);
    EXPECT_EQ(GetStockSystemFont().weight, static_cast<int>(before.weight()));
    EXPECT_FALSE(GetStockSystemFont().faceName.empty());
}

} // namespace
} // namespace platform::ui
