// The common controls of dialogs (edit box, progress bar, tree view with check boxes and
// images), the splash window, and messages sent or posted to a window from another thread.
#include "event_wait.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/icon.h"
#include "ui_test_support.h"

#include <QLineEdit>
#include <QThread>
#include <QWidget>

#include <atomic>
#include <thread>
#include <vector>

namespace platform::ui {
namespace {

namespace controls_test {

// Checks how dialog controls keep their state and what they report to their parent. One dialog
// holds an edit box, a read-only edit box, a tree and a progress bar, and the fixture creates it
// anew for each test. Controls report by messages to the dialog, which records them in two lists
// that the tests compare with what was typed, clicked or set by program. Image lists, the splash
// window and messages between threads are tested with pictures and windows of their own.
constexpr unsigned kIdName = 100;
constexpr unsigned kIdLog = 101;
constexpr unsigned kIdTree = 102;
constexpr unsigned kIdBar = 103;

// Records the notifications its controls send.
class RecordingDialog : public CDialog {
public:
    // Each entry gives kind, id, text, rectangle and, if needed, a style. Rectangles are left,
    // top, right, bottom: 4 to 196 leaves a margin of 4 on either side of the dialog's width of
    // 200.
    RecordingDialog()
        : CDialog({u"Controls",
                   200,
                   150,
                   {},
                   8,
                   {{ControlKind::Edit, kIdName, u"start", {4, 4, 196, 16}},
                    {ControlKind::Edit, kIdLog, u"", {4, 20, 196, 32}, kEsReadOnly},
                    {ControlKind::TreeView, kIdTree, u"", {4, 36, 196, 120}, kTvsCheckBoxes},
                    {ControlKind::ProgressBar, kIdBar, u"", {4, 124, 196, 134}}}}) {}

    struct Note {
        int code;
        HTreeItem item;
        bool onCheckBox;
        // The check state at the moment of the notification, kept because later clicks may change
        // it before the test looks.
        bool checkedThen;
    };

    bool OnCommand(WParam wParam, LParam lParam) override {
        // The high word of wParam carries the notification code and the low word the control's id.
        // Other commands must go on to the base class, or the dialog would lose its normal
        // handling.
        if (HighWord(wParam) == kEnChange) {
            edits.push_back(LowWord(wParam));
            return true;
        }
        return CDialog::OnCommand(wParam, lParam);
    }
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override {
        if (message == kWmNotify) {
            // lParam is the address of the sender's structure, so the fields are copied out during
            // the call and the pointer is not kept. The cast relies on the tree being the one that
            // sends this message here.
            const auto &notify = *reinterpret_cast<const TreeNotify *>(lParam);
            notes.push_back({notify.code, notify.item, notify.onCheckBox,
                             GetTreeCtrl(kIdTree)->GetCheck(notify.item)});
            return 0;
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }

    std::vector<unsigned> edits;
    std::vector<Note> notes;
};

class ControlsTest : public testing::UiTest {
protected:
    // The dialog object is built along with the fixture, but its windows are created only after
    // the base set-up has run. If creation fails, the test body is skipped.
    void SetUp() override {
        testing::UiTest::SetUp();
        ASSERT_TRUE(dialog.Create());
    }
    RecordingDialog dialog;
};

TEST_F(ControlsTest, EditBoxKeepsItsLimitAndReadOnlyStateAndReportsOnlyTyping) {
    CEdit *name = dialog.GetEdit(kIdName);
    CEdit *log = dialog.GetEdit(kIdLog);
    ASSERT_NE(name, nullptr);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(name->GetWindowText(), u"start");
    EXPECT_FALSE(name->IsReadOnly());
    EXPECT_TRUE(log->IsReadOnly());

    name->LimitText(5);
    // The typed text takes the place of "start" and is cut at the limit of five, so eight letters
    // leave "abcde". The whole entry counts as one change, hence a single note.
    name->TypeText(u"abcdefgh");
    EXPECT_EQ(name->GetWindowText(), u"abcde");
    EXPECT_EQ(dialog.edits, std::vector<unsigned>{kIdName});

    // The program's own text changes tell nobody.
    dialog.SetDlgItemText(kIdName, u"xy");
    EXPECT_EQ(dialog.GetDlgItemText(kIdName), u"xy");
    EXPECT_EQ(dialog.edits.size(), 1u);

    // Nothing can be typed into a read-only box.
    name->SetReadOnly(true);
    name->TypeText(u"zz");
    EXPECT_EQ(name->GetWindowText(), u"xy");
    EXPECT_EQ(dialog.edits.size(), 1u);
    // Read-only stops typing alone; the program may still set the text.
    log->SetWindowText(u"Copying");
    EXPECT_EQ(log->GetWindowText(), u"Copying");
}

// Positions are pulled to the nearer end: in 0..100, 250 becomes 100 and -5 becomes 0. For the
// reversed range 30, 10 the upper end is raised to the lower one, so the range is 30..30 and 50
// becomes 30.
TEST_F(ControlsTest, ProgressBarKeepsItsPositionInsideTheRange) {
    CProgressCtrl *bar = dialog.GetProgressCtrl(kIdBar);
    ASSERT_NE(bar, nullptr);
    struct Case {
        int low, high, position, expected;
    };
    const Case cases[] = {
        {0, 100, 40, 40}, {0, 100, 250, 100}, {0, 100, -5, 0}, {10, 20, 15, 15}, {30, 10, 50, 30}};
    for (const Case &c : cases) {
        // The range is set first, since the position is limited by the range in force.
        bar->SetRange(c.low, c.high);
        bar->SetPos(c.position);
        EXPECT_EQ(bar->GetPos(), c.expected) << c.low << ".." << c.high << " " << c.position;
    }
    int low = 0;
    int high = 0;
    // All cases share one bar, so this reads back the last range, with its upper end already
    // corrected from 10 to 30.
    bar->GetRange(low, high);
    EXPECT_EQ(low, 30);
    EXPECT_EQ(high, 30);
}

TEST_F(ControlsTest, TreeTellsItsParentOfClicksOnCheckBoxesAndOfSelections) {
    CTreeCtrl *tree = dialog.GetTreeCtrl(kIdTree);
    ASSERT_NE(tree, nullptr);
    const HTreeItem root = tree->InsertItem(u"Core", 0);
    const HTreeItem child = tree->InsertItem(u"Modules", 1, root);
    const HTreeItem grandchild = tree->InsertItem(u"Extra", 2, child);
    ASSERT_NE(grandchild, nullptr);
    // Items come in display order, with a parent ahead of its children.
    EXPECT_EQ(tree->Items(), (std::vector<HTreeItem>{root, child, grandchild}));
    EXPECT_EQ(tree->GetItemText(child), u"Modules");
    // An item that is not the tree's is no parent.
    int foreign = 0;
    // An item handle is a plain pointer, so even the address of an int compiles. The tree has to
    // recognise its own items, return null for this one and add nothing.
    EXPECT_EQ(tree->InsertItem(u"Lost", 0, &foreign), nullptr);
    EXPECT_EQ(tree->Items().size(), 3u);
    EXPECT_TRUE(dialog.notes.empty());

    // The program's ticks are silent; a click turns the box over and tells the parent.
    EXPECT_TRUE(tree->SetCheck(child, true));
    EXPECT_TRUE(dialog.notes.empty());
    ASSERT_TRUE(tree->ClickCheckBox(child));
    ASSERT_TRUE(tree->ClickCheckBox(root));
    ASSERT_EQ(dialog.notes.size(), 2u);
    EXPECT_EQ(dialog.notes[0].code, kNmClick);
    EXPECT_EQ(dialog.notes[0].item, child);
    EXPECT_TRUE(dialog.notes[0].onCheckBox);
    // The box was ticked by the program, so the click clears it, while the root starts clear and
    // gets ticked. Both notes hold the state after the change, so a parent may read the box while
    // it handles the click.
    EXPECT_FALSE(dialog.notes[0].checkedThen);
    EXPECT_EQ(dialog.notes[1].item, root);
    EXPECT_TRUE(dialog.notes[1].checkedThen);

    dialog.notes.clear();
    // Unlike a tick set by the program, a selection made by the program is reported to the parent.
    EXPECT_TRUE(tree->SelectItem(grandchild));
    EXPECT_EQ(tree->GetSelectedItem(), grandchild);
    ASSERT_EQ(dialog.notes.size(), 1u);
    EXPECT_EQ(dialog.notes[0].code, kTvnSelChanged);
    EXPECT_EQ(dialog.notes[0].item, grandchild);

    // Selecting an item two levels down has not opened the root; only Expand does.
    EXPECT_FALSE(tree->IsExpanded(root));
    EXPECT_TRUE(tree->Expand(root));
    EXPECT_TRUE(tree->IsExpanded(root));

    // A disabled tree takes no clicks.
    tree->GetWidget()->setEnabled(false);
    EXPECT_FALSE(tree->ClickCheckBox(root));
    // The tick from the earlier click must still be there, which shows that the refused click
    // changed nothing.
    EXPECT_TRUE(tree->GetCheck(root));
}

// Two 2x2 pictures side by side; white is the mask.
const char *const kStrip[] = {"4 2 3 1",     "w c #FFFFFF", "r c #FF0000",
                              "b c #0000FF", "rwbb",        "wrbw"};
// The first string of such a picture gives width, height, number of colours and characters per
// pixel: 6 by 3 in a single colour.
const char *const kSplash[] = {"6 3 1 1", "g c #00FF00", "gggggg", "gggggg", "gggggg"};

TEST_F(ControlsTest, ImageListCutsTheStripAndMasksItsColour) {
    SetResourceBitmap(9001, kStrip);
    CImageList images;
    // The strip is 4 pixels wide, so a picture width of 2 gives two images. The last argument is
    // the colour to be made transparent.
    ASSERT_TRUE(images.Create(9001, 2, 0xFFFFFF));
    ASSERT_EQ(images.GetImageCount(), 2);
    // The conversion fixes the pixel layout as alpha, red, green, blue, so that 0xFFFF0000 means
    // opaque red whatever format the icon uses inside.
    const QImage first =
        images.GetIcon(0).pixmap(2, 2).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(first.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(qAlpha(first.pixel(1, 0)), 0); // white is see-through
    const QImage second =
        images.GetIcon(1).pixmap(2, 2).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(second.pixel(0, 0), 0xFF0000FFu);
    // An index past either end gives a null icon rather than a neighbouring picture.
    EXPECT_TRUE(images.GetIcon(2).isNull());
    EXPECT_TRUE(images.GetIcon(-1).isNull());

    CImageList missing;
    EXPECT_FALSE(missing.Create(9002, 2, 0xFFFFFF));
    EXPECT_FALSE(missing.Create(9001, 8, 0xFFFFFF)); // wider than the strip
    // Passing null takes the picture back, so that it is not left registered for later tests.
    SetResourceBitmap(9001, nullptr);
}

TEST_F(ControlsTest, SplashShowsItsPictureAndClosesOnItsTimer) {
    SetResourceBitmap(9003, kSplash);
    CSplashWnd splash;
    ASSERT_TRUE(splash.Create(9003, 1000));
    ASSERT_TRUE(splash.IsWindowVisible());
    // The window takes its size from the picture, 6 by 3, and has no frame to add to it.
    EXPECT_EQ(splash.GetWidget()->size(), QSize(6, 3));
    EXPECT_TRUE(splash.GetWidget()->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(splash.TimerInterval(CSplashWnd::kCloseTimer), 1000);
    EXPECT_FALSE(splash.Create(9003, 1000)); // one picture at a time
    // The timer is fired by hand, so the test need not wait out the 1000 milliseconds.
    ASSERT_TRUE(splash.FireTimer(CSplashWnd::kCloseTimer));
    EXPECT_FALSE(splash.IsWindow());

    CSplashWnd none;
    EXPECT_FALSE(none.Create(9004, 1000));
    SetResourceBitmap(9003, nullptr);
}

TEST_F(ControlsTest, DesktopWindowsHaveNoSystemMenuToExtend) {
    EXPECT_TRUE(dialog.GetSystemMenu(false).IsNull());
}

// Answers a message with the thread it ran on.
class ThreadRecordingWindow : public CWnd {
public:
    ThreadRecordingWindow() { Attach(new QWidget, nullptr); }
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override {
        if (message == kWmUser + 7) {
            ranOn.push_back(QThread::currentThread());
            // The doubled argument shows that the result finds its way back to the sending thread:
            // 21 must come back as 42.
            return static_cast<LResult>(wParam * 2);
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    // The list has no lock. That works only while the handler runs on the window's own thread,
    // which is the rule under test.
    std::vector<QThread *> ranOn;
};

TEST_F(ControlsTest, MessagesFromAnotherThreadRunOnTheWindowsThread) {
    ThreadRecordingWindow window;
    // Both threads touch these two values, so they are atomic.
    std::atomic<LResult> sent{0};
    std::atomic<bool> done{false};
    std::thread worker([&] {
        // SendMessage holds the worker until the answer is there, while PostMessage only queues.
        // When done turns true the second message may therefore still be waiting, which is why the
        // test waits again for two entries.
        sent = window.SendMessage(kWmUser + 7, 21);
        window.PostMessage(kWmUser + 7, 5);
        done = true;
    });
    // The sender waits until this thread's loop has run its message.
    ASSERT_TRUE(testing::WaitFor([&] { return done.load(); }, 5000));
    // Joining before the wait above would block both threads for good: this one waiting for the
    // worker, and the worker for this thread's loop.
    worker.join();
    EXPECT_EQ(sent.load(), 42);
    ASSERT_TRUE(testing::WaitFor([&] { return window.ranOn.size() == 2; }, 5000));
    for (QThread *thread : window.ranOn) {
        EXPECT_EQ(thread, QThread::currentThread());
    }
}

} // namespace controls_test
} // namespace
} // namespace platform::ui
