// Dialogs from templates, property sheets, file dialogs, message boxes,
// the notification icon and the font list.
#include "desktop_probes.h"
#include "platform/ui/app.h"
#include "platform/ui/dialog.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/fonts.h"
#include "platform/ui/message_box.h"
#include "platform/ui/notify_area.h"
#include "platform/ui/notify_icon.h"
#include "platform/ui/property_sheet.h"
#include "platform/ui/window_messages.h"
#include "titled_window.h"
#include "ui_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

#include <optional>
#include <vector>

namespace platform::ui {
namespace {

namespace dialog_test {

constexpr unsigned kIdShowLauncher = 1000;
// The two radio buttons have neighbouring ids because CheckRadioButton and GetCheckedRadioButton
// take the group as a range from first id to last.
constexpr unsigned kIdTranslatesClipboard = 1001;
constexpr unsigned kIdOpensProgram = 1002;
constexpr unsigned kIdFontName = 1003;
constexpr unsigned kIdFontSize = 1004;

// Sizes and rectangles are in dialog units, not pixels. A rectangle gives left, top, right and
// bottom: Help spans 107 to 148 inside a width of 155. There is no Cancel button, so the cancel
// test uses Escape and the close box.
DialogTemplate LauncherTemplate() {
    return {
        u"Launcher",
        155,
        85,
        u"MS Sans Serif",
        8,
        {
            {ControlKind::CheckBox, kIdShowLauncher, u"&Show the icon", {23, 4, 132, 26}},
            {ControlKind::GroupBox, 0, u"The Launcher icon", {7, 31, 148, 66}},
            {ControlKind::RadioButton, kIdTranslatesClipboard, u"&Translates", {20, 39, 103, 51}},
            {ControlKind::RadioButton, kIdOpensProgram, u"&Opens", {20, 52, 133, 64}},
            {ControlKind::SortedComboBox, kIdFontName, {}, {52, 28, 124, 96}},
            {ControlKind::PushButton, kIdHelp, u"&Help", {107, 68, 148, 82}},
            {ControlKind::DefPushButton, kIdDialogOk, u"OK", {7, 68, 50, 82}},
        }};
}

// Writes the name of each callback to a log in the order they run, so that a test can compare
// whole sequences. The overrides go on to CDialog, so the dialog still ends and routes commands as
// usual.
class RecordingDialog : public CDialog {
public:
    RecordingDialog() : CDialog(LauncherTemplate()) {
        // Only the check box gets a handler here. Help is left unmapped, which the test of
        // commands reaching the application depends on.
        MapCommand(kIdShowLauncher, [this] { log.push_back("checkbox"); });
    }
    // Sets the starting state the tests count on: the check box is checked and the second radio
    // button is chosen.
    bool OnInitDialog() override {
        log.push_back("init");
        CheckDlgButton(kIdShowLauncher, 1);
        CheckRadioButton(kIdTranslatesClipboard, kIdOpensProgram, kIdOpensProgram);
        return true;
    }
    void OnOK() override {
        log.push_back("ok");
        // The controls are read before CDialog::OnOK ends the dialog, because their windows are
        // gone once DoModal has returned.
        checkedAtOk = IsDlgButtonChecked(kIdShowLauncher);
        radioAtOk = GetCheckedRadioButton(kIdTranslatesClipboard, kIdOpensProgram);
        CDialog::OnOK();
    }
    void OnCancel() override {
        log.push_back("cancel");
        CDialog::OnCancel();
    }
    bool OnCommand(WParam wParam, LParam lParam) override {
        // The low word of wParam holds the control's id and the high word the notification code.
        // Both are compared, so that other notifications of the list and those of other controls
        // stay out of the log.
        if (LowWord(wParam) == kIdFontName && HighWord(wParam) == kCbnSelChange) {
            log.push_back("selchange");
        }
        return CDialog::OnCommand(wParam, lParam);
    }
    std::vector<std::string> log;
    // Starts at -1, which is no check state, so a test can tell an OnOK that never ran from a
    // cleared box (0).
    int checkedAtOk = -1;
    unsigned radioAtOk = 0;
};

// Adds nothing to UiTest, so what the tests use without declaring it, such as sink_ and
// RootPath(), comes from that base.
class DialogTest : public testing::UiTest {};

// "Font &name:" before a list: the label takes the list as the control its mnemonic leads to,
// so the '&' is an underlined letter and not shown as a character.
TEST_F(DialogTest, StaticTextMnemonicLeadsToTheNextControl) {
    CDialog dialog({u"Fonts",
                    155,
                    85,
                    u"MS Sans Serif",
                    8,
                    {
                        {ControlKind::Static, 0, u"Font &name:", {7, 10, 50, 20}},
                        {ControlKind::SortedComboBox, kIdFontName, {}, {52, 8, 124, 96}},
                        {ControlKind::Static, 0, u"Plain text", {7, 30, 50, 40}},
                        {ControlKind::Edit, kIdFontSize, {}, {52, 28, 124, 40}},
                    }});
    ASSERT_TRUE(dialog.Create(nullptr));
    const QList<QLabel *> labels = dialog.GetWidget()->findChildren<QLabel *>();
    ASSERT_EQ(labels.size(), 2);
    // The labels are told apart by their text, so the order of findChildren does not matter.
    // "Plain text" also stands before a control, the edit field, but has no mnemonic and must
    // therefore have no buddy.
    for (QLabel *label : labels) {
        if (label->text() == QStringLiteral("Font &name:")) {
            ASSERT_NE(label->buddy(), nullptr);
            EXPECT_EQ(label->buddy(), dialog.GetDlgItem(kIdFontName)->GetWidget());
        } else {
            EXPECT_EQ(label->buddy(), nullptr);
        }
    }
    dialog.DestroyWindow();
}

TEST_F(DialogTest, ModalDialogInitialisesItsControlsAndEndsWithOkThroughOnOK) {
    RecordingDialog dialog;
    // DoModal blocks until the dialog ends, so the steps are queued first. The zero-delay timer
    // fires once the dialog's event loop runs, and the lambda may use the local dialog because
    // DoModal has not returned yet.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(dialog.IsModal());
        EXPECT_EQ(dialog.GetWindowText(), u"Launcher");
        dialog.ClickDlgButton(kIdShowLauncher); // clears it and notifies
        dialog.ClickDlgButton(kIdDialogOk);
    });
    EXPECT_EQ(dialog.DoModal(), static_cast<int>(kIdDialogOk));
    // "checkbox" appears once although the box changes twice: CheckDlgButton in OnInitDialog sets
    // it without a notification, and only the simulated click sends one.
    const std::vector<std::string> expected = {"init", "checkbox", "ok"};
    EXPECT_EQ(dialog.log, expected);
    // OnInitDialog set the box to 1 and the click turned it to 0 before OnOK read it.
    EXPECT_EQ(dialog.checkedAtOk, 0);
    EXPECT_EQ(dialog.radioAtOk, kIdOpensProgram);
    EXPECT_FALSE(dialog.IsWindow());
}

TEST_F(DialogTest, EscapeAndTheCloseBoxCancelThroughOnCancel) {
    // The first pass sends Escape and the second closes the widget. Each needs a fresh dialog,
    // since the one before has already ended.
    for (int way = 0; way < 2; ++way) {
        RecordingDialog dialog;
        QTimer::singleShot(0, [&] {
            if (way == 0) {
                QTest::keyClick(dialog.GetDialogWidget(), Qt::Key_Escape);
            } else {
                dialog.GetDialogWidget()->close();
            }
        });
        EXPECT_EQ(dialog.DoModal(), static_cast<int>(kIdDialogCancel)) << way;
        // Only the last entry is compared, because the log already begins with "init".
        EXPECT_EQ(dialog.log.back(), "cancel") << way;
    }
}

TEST_F(DialogTest, ButtonWithoutAHandlerInTheDialogReachesTheApplication) {
    CWinApp app(u"Dialog Test");
    std::vector<std::u16string> helpOpened;
    app.m_pszHelpFilePath = u"Vidizi TRALVEX Help\\tralvex.htc";
    // The click on Help finds no handler in RecordingDialog and travels on to the application,
    // which passes m_pszHelpFilePath to this handler. The app object is created before the dialog
    // so that it is there to receive the command.
    app.SetHelpHandler([&](const std::u16string &file) { helpOpened.push_back(file); });
    RecordingDialog dialog;
    QTimer::singleShot(0, [&] {
        dialog.ClickDlgButton(kIdHelp);
        // Help does not close the dialog, so it has to be ended here or DoModal would not return.
        dialog.EndDialog(static_cast<int>(kIdDialogCancel));
    });
    dialog.DoModal();
    ASSERT_EQ(helpOpened.size(), 1u);
    EXPECT_EQ(helpOpened[0], u"Vidizi TRALVEX Help\\tralvex.htc");
}

TEST_F(DialogTest, RadioButtonsCheckBoxesAndTextOfAModelessDialog) {
    RecordingDialog dialog;
    ASSERT_TRUE(dialog.Create());
    // Create runs OnInitDialog at once but leaves the window hidden.
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_EQ(dialog.log.front(), "init");
    dialog.CheckRadioButton(kIdTranslatesClipboard, kIdOpensProgram, kIdTranslatesClipboard);
    EXPECT_EQ(dialog.GetCheckedRadioButton(kIdTranslatesClipboard, kIdOpensProgram),
              kIdTranslatesClipboard);
    EXPECT_EQ(dialog.IsDlgButtonChecked(kIdOpensProgram), 0);
    // 999 lies outside the group, so the call clears both buttons and sets none.
    // GetCheckedRadioButton then answers 0, its value for a group without a choice.
    dialog.CheckRadioButton(kIdTranslatesClipboard, kIdOpensProgram, 999);
    EXPECT_EQ(dialog.GetCheckedRadioButton(kIdTranslatesClipboard, kIdOpensProgram), 0u);
    dialog.CheckDlgButton(kIdShowLauncher, 0);
    EXPECT_EQ(dialog.IsDlgButtonChecked(kIdShowLauncher), 0);
    // An id that no control has reads as unchecked, and GetDlgItem gives null for it.
    EXPECT_EQ(dialog.IsDlgButtonChecked(4242), 0);
    EXPECT_EQ(dialog.GetDlgItem(4242), nullptr);
    dialog.SetDlgItemText(kIdHelp, u"Hilfe");
    EXPECT_EQ(dialog.GetDlgItemText(kIdHelp), u"Hilfe");
    // The template's 155 by 85 units must come out as the size of the widget in pixels, converted
    // by the dialog itself.
    EXPECT_EQ(dialog.GetDialogWidget()->width(), dialog.DialogUnitsX(155));
    EXPECT_EQ(dialog.GetDialogWidget()->height(), dialog.DialogUnitsY(85));
    // A titled dialog is reachable like any top-level window.
    EXPECT_TRUE(FindWindow(u"Launcher").has_value());
}

TEST_F(DialogTest, SortedDropDownListKeepsOrderIgnoringCaseAndHoldsItemData) {
    RecordingDialog dialog;
    ASSERT_TRUE(dialog.Create());
    CComboBox *box = dialog.GetComboBox(kIdFontName);
    ASSERT_NE(box, nullptr);
    // The names are added out of order on purpose, so that the order read back can only come from
    // the sorted list.
    for (const char16_t *name : {u"Tahoma", u"arial", u"Courier New", u"Arial Black"}) {
        box->AddString(name);
    }
    // Comparing plain character codes would put "arial" last, since small letters come after
    // capitals. Ignoring case puts it first, ahead of "Arial Black", which it is the beginning of.
    const std::u16string expected[] = {u"arial", u"Arial Black", u"Courier New", u"Tahoma"};
    ASSERT_EQ(box->GetCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(box->GetLBText(i), expected[i]);
    }
    // The search ignores case but wants the whole text: "TAHOMA" finds entry 3, while the
    // beginning "Taho" finds nothing. The -1 makes the search cover the list from its first entry.
    EXPECT_EQ(box->FindStringExact(-1, u"TAHOMA"), 3);
    EXPECT_EQ(box->FindStringExact(-1, u"Taho"), kCbErr);
    // With four entries the valid indexes are 0 to 3, so 7 fails and leaves the list without a
    // selection and with empty window text.
    EXPECT_EQ(box->SetCurSel(7), kCbErr);
    EXPECT_EQ(box->GetCurSel(), -1);
    EXPECT_EQ(box->GetWindowText(), u"");
    // Item data belongs to one entry. Index 1 takes 28 and gives it back, whereas an index outside
    // the list reads as 0 or an empty text and refuses a write.
    EXPECT_TRUE(box->SetItemData(1, 28));
    EXPECT_EQ(box->GetItemData(1), 28);
    EXPECT_EQ(box->GetItemData(9), 0);
    EXPECT_FALSE(box->SetItemData(-1, 5));
    EXPECT_EQ(box->GetLBText(9), u"");

    // Sizes formatted "%2i": the blank keeps 8 first.
    box->ResetContent();
    // A space sorts before any digit, so " 8" leads. A bare "8" would land behind "28", since
    // texts are compared character by character and not as numbers.
    for (const char16_t *size : {u"10", u" 8", u"28", u"12"}) {
        box->AddString(size);
    }
    EXPECT_EQ(box->GetLBText(0), u" 8");
    EXPECT_EQ(box->GetLBText(3), u"28");

    box->SetCurSel(2);
    // Qt emits activated() for a choice by the user and not for one made by the program, so the
    // test emits it to take the user's path. It must arrive in OnCommand as kCbnSelChange.
    emit box->GetControl()->activated(2);
    EXPECT_EQ(dialog.log.back(), "selchange");
}

// Counts its callbacks, so that the sheet test can compare how often each page was initialised,
// shown, confirmed or cancelled. Its single list is there to raise a notification from inside a
// page.
class CountingPage : public CPropertyPage {
public:
    explicit CountingPage(std::u16string caption)
        : CPropertyPage({std::move(caption),
                         132,
                         85,
                         u"MS Sans Serif",
                         8,
                         {{ControlKind::SortedComboBox, kIdFontSize, {}, {52, 56, 96, 116}}}}) {}
    bool OnInitDialog() override {
        ++inits;
        return true;
    }
    bool OnSetActive() override {
        ++activations;
        return true;
    }
    void OnOK() override { ++oks; }
    void OnCancel() override { ++cancels; }
    bool OnCommand(WParam wParam, LParam lParam) override {
        // The control's id need not be compared, because the page has only one control that can
        // send this code.
        if (HighWord(wParam) == kCbnSelChange) {
            ++selections;
        }
        return CPropertyPage::OnCommand(wParam, lParam);
    }
    int inits = 0, activations = 0, oks = 0, cancels = 0, selections = 0;
};

// One run of the sheet: whether the second page is visited, which button ends the sheet, and the
// counts expected afterwards. "First" is the page added first, "second" the one added after it.
struct SheetCase {
    bool visitSecond;
    unsigned button;
    int result;
    int firstOks, secondOks, secondInits, firstCancels;
};

TEST_F(DialogTest, SheetRunsOkOnlyOnPagesThatWereShown) {
    // In the first row the second page is never shown, so it gets neither OnInitDialog nor OnOK.
    // In the second it was visited once and gets both, although the first page is in front again
    // when OK is pressed. In the third Cancel gives result 2, no OnOK on either page and one
    // OnCancel on the first.
    constexpr SheetCase kCases[] = {
        {false, kIdDialogOk, 1, 1, 0, 0, 0},
        {true, kIdDialogOk, 1, 1, 1, 1, 0},
        {true, kIdDialogCancel, 2, 0, 0, 1, 1},
    };
    for (const SheetCase &c : kCases) {
        // The pages are declared before the sheet because it is given their addresses. Locals are
        // destroyed in reverse order, so the pages outlive it.
        CountingPage fonts(u"Fonts");
        CountingPage launcher(u"Launcher");
        CPropertySheet sheet(u"Options");
        sheet.AddPage(&fonts);
        sheet.AddPage(&launcher);
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(sheet.GetActiveIndex(), 0);
            // Page windows are created on first showing: when the sheet opens only the first page
            // has one, and SetActivePage(1) creates the second.
            EXPECT_TRUE(fonts.IsCreated());
            EXPECT_FALSE(launcher.IsCreated());
            if (c.visitSecond) {
                EXPECT_TRUE(sheet.SetActivePage(1));
                CComboBox *box = launcher.GetComboBox(kIdFontSize);
                // An ASSERT here would return from the lambda before PressButton, and DoModal
                // would keep running. EXPECT with the check below lets the sheet end even on
                // failure.
                EXPECT_NE(box, nullptr);
                if (box != nullptr) {
                    box->AddString(u"12");
                    // The selection is raised on the page's own control and must reach the page's
                    // OnCommand, which counts it in selections.
                    emit box->GetControl()->activated(0);
                }
                // Going back to the first page activates it a second time, which the activation
                // count below includes.
                sheet.SetActivePage(0);
            }
            sheet.PressButton(c.button);
        });
        EXPECT_EQ(sheet.DoModal(), c.result);
        EXPECT_EQ(fonts.inits, 1);
        EXPECT_EQ(fonts.oks, c.firstOks);
        EXPECT_EQ(launcher.oks, c.secondOks);
        EXPECT_EQ(launcher.inits, c.secondInits);
        EXPECT_EQ(fonts.cancels, c.firstCancels);
        EXPECT_EQ(launcher.selections, c.visitSecond ? 1 : 0);
        // One activation comes from opening the sheet. A visit to the second page adds another on
        // the way back, making 2, while OnInitDialog still ran only once.
        EXPECT_EQ(fonts.activations, c.visitSecond ? 2 : 1);
        EXPECT_FALSE(fonts.IsCreated()) << "the page windows go with the sheet";
    }
}

TEST_F(DialogTest, FileDialogAsksTheChooserAndKeepsTheFilterIndexInRange) {
    std::vector<FileDialogRequest> requests;
    // The chooser captures this variable by reference, so the cases further down change the reply
    // by assigning to it, without installing a new chooser.
    std::optional<FileDialogAnswer> answer = FileDialogAnswer{u"\\My Documents\\a.txt", 3};
    CFileDialog::SetChooser([&](const FileDialogRequest &request) {
        requests.push_back(request);
        return answer;
    });
    const std::vector<FileFilter> filters = {{u"Plane Text (*.txt)", u"  *.txt"},
                                             {u"Vidizi Word (*.psw)", u"  *.psw"},
                                             {u"All Files (*.*)", u"  *.*"}};
    CFileDialog open(true, u"", u"old.txt", kOfnFileMustExist | kOfnHideReadOnly, filters);
    open.m_title = u"Open document";
    open.m_initialFolder = u"\\My Documents";
    // Filter indexes count from 1, and there are three filters. 9 is out of range, so the chooser
    // is asked with 1, and the index it answers with, 3, is stored back in the dialog.
    open.m_nFilterIndex = 9;
    EXPECT_EQ(open.DoModal(), static_cast<int>(kIdDialogOk));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].open);
    EXPECT_EQ(requests[0].title, u"Open document");
    EXPECT_EQ(requests[0].filterIndex, 1);
    EXPECT_EQ(requests[0].filters.size(), 3u);
    EXPECT_EQ(open.GetPathName(), u"\\My Documents\\a.txt");
    EXPECT_EQ(open.GetFileName(), u"a.txt");
    EXPECT_EQ(open.m_nFilterIndex, 3);

    struct AnswerCase {
        std::optional<FileDialogAnswer> answer;
        int result;
        int index;
    };
    // No answer, an empty path and a path longer than kMaxFileDialogPath all end as Cancel and
    // keep the dialog's index of 2, even where the answer carried a 1. A usable path ends as OK,
    // and its index 0 or 4, outside 1 to 3, becomes 1.
    const AnswerCase kCases[] = {
        {std::nullopt, static_cast<int>(kIdDialogCancel), 2},
        {FileDialogAnswer{u"", 1}, static_cast<int>(kIdDialogCancel), 2},
        {FileDialogAnswer{u"\\" + std::u16string(kMaxFileDialogPath, u'x'), 1},
         static_cast<int>(kIdDialogCancel), 2},
        {FileDialogAnswer{u"\\b.htm", 0}, static_cast<int>(kIdDialogOk), 1},
        {FileDialogAnswer{u"\\b.htm", 4}, static_cast<int>(kIdDialogOk), 1},
    };
    for (const AnswerCase &c : kCases) {
        answer = c.answer;
        CFileDialog save(false, u"txt", u"", kOfnOverwritePrompt, filters);
        save.m_nFilterIndex = 2;
        EXPECT_EQ(save.DoModal(), c.result);
        EXPECT_EQ(save.m_nFilterIndex, c.index);
    }
    // The chooser is shared by all file dialogs and refers to locals of this test, so it must be
    // gone before they are destroyed.
    CFileDialog::SetChooser(nullptr);
}

TEST_F(DialogTest, RealFileDialogGivesADevicePathInsideTheRoot) {
    // The programs name files by device paths that start with a backslash. "\My Documents" stands
    // for this folder below RootPath(), and the chosen file must come back in the same form.
    const QString folder = QString::fromStdString(RootPath()) + QStringLiteral("/My Documents");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/note.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    CFileDialog open(true, u"", u"", kOfnFileMustExist, {{u"Plane Text (*.txt)", u"  *.txt"}});
    open.m_initialFolder = u"\\My Documents";
    // Wait for the dialog to come up; give up (rejecting it) after a while.
    QString shownFolder;
    QTimer poll;
    int attempts = 0;
    // The timer fires inside the loop that DoModal runs, and looks for the file dialog as the
    // active modal widget. Until it appears the lambda returns and tries again 10 ms later.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            // 300 tries at 10 ms each are about three seconds. After that whatever modal widget is
            // up gets closed, so that DoModal returns and the test fails instead of hanging.
            if (++attempts > 300) {
                poll.stop();
                if (QWidget *other = QApplication::activeModalWidget()) {
                    other->close();
                }
            }
            return;
        }
        poll.stop();
        // Canonical paths are compared, because the root may be reached through a symbolic link
        // and the same folder would then have two spellings.
        shownFolder = dialog->directory().canonicalPath();
        dialog->selectFile(folder + QStringLiteral("/note.txt"));
        // QFileDialog::accept is protected, so it is called by name through the meta-object. The
        // direct connection runs it at once, which lets the next line see whether the dialog
        // closed.
        QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
        if (dialog->isVisible()) {
            // A dialog that did not take the file stays open. Rejecting it makes DoModal return,
            // and the assertion on its result then reports the failure.
            dialog->reject();
        }
    });
    poll.start(10);
    ASSERT_EQ(open.DoModal(), static_cast<int>(kIdDialogOk));
    EXPECT_EQ(shownFolder, QDir(folder).canonicalPath());
    EXPECT_EQ(open.GetPathName(), u"\\My Documents\\note.txt");
}

struct BoxCase {
    platform::UINT flags;
    QMessageBox::StandardButton press; // NoButton: close with Escape
    int answer;
    QMessageBox::Icon icon;
};

TEST_F(DialogTest, QtMessageSinkShowsTheButtonsAndIconAndReturnsTheChoice) {
    // Escape stands for Cancel where there is such a button, giving IDCANCEL. In a box with OK
    // alone Qt treats that one button as the escape button, so the answer is IDOK. Flags without
    // an icon bit must show no icon.
    const BoxCase kCases[] = {
        {platform::MB_YESNOCANCEL | platform::MB_ICONEXCLAMATION, QMessageBox::No, platform::IDNO,
         QMessageBox::Warning},
        {platform::MB_YESNOCANCEL, QMessageBox::NoButton, platform::IDCANCEL, QMessageBox::NoIcon},
        {platform::MB_OK | platform::MB_ICONERROR, QMessageBox::Ok, platform::IDOK,
         QMessageBox::Critical},
        {platform::MB_OK, QMessageBox::NoButton, platform::IDOK, QMessageBox::NoIcon},
    };
    QtMessageSink sink;
    for (const BoxCase &c : kCases) {
        // ShowMessageBox blocks, so the timer answers from inside the box's own loop. The case it
        // captures by reference stays valid, since the call returns only after the box has closed.
        QTimer::singleShot(20, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Vidizi TRALVEX"));
            EXPECT_EQ(box->text(),
                      QStringLiteral("The source text was modified.\nDo you want to save it?"));
            EXPECT_EQ(box->icon(), c.icon);
            if (c.press == QMessageBox::NoButton) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else {
                box->button(c.press)->click();
            }
        });
        platform::MessageBoxRequest request;
        request.text = u"The source text was modified.\nDo you want to save it?";
        request.caption = u"Vidizi TRALVEX";
        request.flags = c.flags;
        EXPECT_EQ(sink.ShowMessageBox(request), c.answer) << c.flags;
    }
}

TEST_F(DialogTest, AfxMessageBoxGoesToTheSinkWithTheApplicationsName) {
    CWinApp app(u"Vidizi TRALVEX");
    // The answer is queued before the call, because the fixture's sink shows no box and replies
    // straight away. The caption comes from the CWinApp object, so that must exist by then.
    sink_.QueueAnswer(platform::IDNO);
    EXPECT_EQ(
        AfxMessageBox(u"Clipboard does not contain any text to translate.", platform::MB_YESNO),
        platform::IDNO);
    const auto shown = sink_.Messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, u"Vidizi TRALVEX");
    EXPECT_EQ(shown[0].text, u"Clipboard does not contain any text to translate.");
}

TEST_F(DialogTest, NotifyIconNeedsANotificationAreaAndDeliversTapsToItsWindow) {
    testing::TitledWindow window;
    window.Create(u"Vidizi TRALVEX Launcher");
    std::vector<std::pair<WParam, LParam>> taps;
    // 1190 is the message the icon is told to send. Its wParam carries the icon's id, here 1, and
    // its lParam the mouse message.
    window.SetMessageHandler(1190, [&](WParam w, LParam l) -> LResult {
        taps.emplace_back(w, l);
        return 0;
    });
    CNotifyIcon icon;
    // The override decides whether there is a notification area, so the result does not depend on
    // the desktop the test runs on.
    CNotifyIcon::OverrideAvailability(false);
    EXPECT_FALSE(icon.Add(&window, 1, 1190, u"Vidizi TRALVEX Launcher"));
    CNotifyIcon::OverrideAvailability(true);
    // The tip of 80 characters is accepted but stored cut to kMaxNotifyTip.
    ASSERT_TRUE(icon.Add(&window, 1, 1190, std::u16string(80, u't')));
    // An icon that is already in the area cannot be added again until Delete has removed it.
    EXPECT_FALSE(icon.Add(&window, 1, 1190, u"again"));
    EXPECT_EQ(icon.GetTip().size(), kMaxNotifyTip);
    icon.Deliver(kWmLButtonDown);
    icon.Deliver(kWmLButtonUp);
    // The taps are waited for and not read at once, so the test does not rely on them arriving
    // while Deliver is still running.
    ASSERT_TRUE(WaitFor([&] { return taps.size() == 2; }));
    EXPECT_EQ(taps[0], (std::pair<WParam, LParam>{1, kWmLButtonDown}));
    EXPECT_EQ(taps[1], (std::pair<WParam, LParam>{1, kWmLButtonUp}));
    EXPECT_TRUE(icon.Delete());
    EXPECT_FALSE(icon.Delete());
    // After Delete nothing may reach the window. The short pump gives a stray message time to show
    // up before the count is compared.
    icon.Deliver(kWmLButtonDown);
    Pump(20);
    EXPECT_EQ(taps.size(), 2u);
    // The override is static and outlives this icon, so it is cleared to keep it from later tests.
    CNotifyIcon::ClearAvailabilityOverride();
}

// The desktop's tray reports a left click when the button goes down; the icon's window gets the
// press then and the release only when the button comes up, so that a hold is no tap.
TEST_F(DialogTest, NotifyIconOnTheDesktopsTrayReleasesAClickWhenTheButtonComesUp) {
    using Mouse = std::vector<LParam>;
    struct Case {
        const char *name;
        QSystemTrayIcon::ActivationReason reason;
        bool buttonHeld;    // the left button is still down when the tray reports the click
        Mouse whileHeld;    // what the window has got before the button comes up
        Mouse afterRelease; // and after
    };
    const Mouse press{kWmLButtonDown};
    const Mouse tap{kWmLButtonDown, kWmLButtonUp};
    // A trigger with the button already up gives press and release together; with the button held
    // the release waits. A right click gives only a press, with no release after it, and double
    // and middle clicks give nothing.
    const Case cases[] = {
        {"click reported when over", QSystemTrayIcon::Trigger, false, tap, tap},
        {"click reported at the press", QSystemTrayIcon::Trigger, true, press, tap},
        {"right click", QSystemTrayIcon::Context, false, press, press},
        {"double click", QSystemTrayIcon::DoubleClick, false, {}, {}},
        {"middle click", QSystemTrayIcon::MiddleClick, true, {}, {}},
    };
    // With the fake area switched off, Add creates a QSystemTrayIcon below the window's widget.
    // The test looks it up there and emits its signal in place of the desktop.
    UseFakeNotifyArea(false);
    CNotifyIcon::OverrideAvailability(true);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testing::TitledWindow window;
        window.Create(u"Vidizi TRALVEX Launcher");
        Mouse got;
        window.SetMessageHandler(1190, [&](WParam, LParam l) -> LResult {
            got.push_back(l);
            return 0;
        });
        CNotifyIcon icon;
        ASSERT_TRUE(icon.Add(&window, 1, 1190, u"Vidizi TRALVEX Launcher"));
        auto *tray = window.GetWidget()->findChild<QSystemTrayIcon *>();
        ASSERT_NE(tray, nullptr);
        // An optional lets only some cases press the button, and reset() then releases it at a
        // chosen moment through the destructor.
        std::optional<testing::HeldLeftButton> button;
        if (c.buttonHeld) {
            button.emplace();
            // Confirms that the simulated press shows in the application's button state. Without
            // that a held case would behave like a click that is already over.
            ASSERT_TRUE(QGuiApplication::mouseButtons() & Qt::LeftButton);
        }
        emit tray->activated(c.reason);
        // The wait is long on purpose: a release sent too early has time to arrive and spoil the
        // comparison with whileHeld.
        Pump(300);
        EXPECT_EQ(got, c.whileHeld);
        button.reset();
        // The result is ignored because the comparison below reports a shortfall. The further 50
        // ms catch a message too many, which a wait for the expected count alone would miss.
        WaitFor([&] { return got.size() == c.afterRelease.size(); }, 1000);
        Pump(50);
        EXPECT_EQ(got, c.afterRelease);
    }
    CNotifyIcon::ClearAvailabilityOverride();
    UseFakeNotifyArea(std::nullopt);
}

TEST_F(DialogTest, NotifyIconRemovedDuringAPressReportsNoRelease) {
    UseFakeNotifyArea(false);
    CNotifyIcon::OverrideAvailability(true);
    testing::TitledWindow window;
    window.Create(u"Vidizi TRALVEX Launcher");
    std::vector<LParam> got;
    window.SetMessageHandler(1190, [&](WParam, LParam l) -> LResult {
        got.push_back(l);
        return 0;
    });
    CNotifyIcon icon;
    ASSERT_TRUE(icon.Add(&window, 1, 1190, u"Vidizi TRALVEX Launcher"));
    // The button goes down before the click is reported, so the icon is still waiting for the
    // release when Delete is called.
    testing::HeldLeftButton button;
    emit window.GetWidget()->findChild<QSystemTrayIcon *>()->activated(QSystemTrayIcon::Trigger);
    ASSERT_TRUE(WaitFor([&] { return got.size() == 1; }));
    EXPECT_TRUE(icon.Delete());
    // Delete takes the tray object away at once, and with it the release that was due. Letting the
    // button go afterwards must add nothing to the one press received.
    EXPECT_EQ(window.GetWidget()->findChild<QSystemTrayIcon *>(), nullptr);
    button.Release();
    Pump(100);
    EXPECT_EQ(got, std::vector<LParam>{kWmLButtonDown});
    CNotifyIcon::ClearAvailabilityOverride();
    UseFakeNotifyArea(std::nullopt);
}

// A multi-line check box wraps its label inside the control, as the launcher page's long
// "Show ... icon in taskbar" needs, and a click on any of its lines toggles it.
TEST_F(DialogTest, MultiLineCheckBoxShowsItsWholeLabelAndAClickOnItsLastLineToggles) {
    const std::u16string label = u"&Show Vidizi TRALVEX Launcher icon in taskbar";
    // Only the first box has kBsMultiLine. It is 22 units high, from 4 to 26, against 12 for the
    // second, which leaves room for a wrapped label.
    CDialog dialog(
        {u"Launcher",
         155,
         85,
         u"MS Sans Serif",
         8,
         {{ControlKind::CheckBox, kIdShowLauncher, label, {23, 4, 132, 26}, kBsMultiLine},
          {ControlKind::CheckBox, kIdOpensProgram, u"&Opens", {23, 40, 132, 52}}}});
    ASSERT_TRUE(dialog.Create(nullptr));
    dialog.ShowWindow(kSwShow);
    CWnd *box = dialog.GetDlgItem(kIdShowLauncher);
    ASSERT_NE(box, nullptr);
    QWidget *widget = box->GetWidget();
    EXPECT_EQ(box->GetWindowText(), label);
    // If the enlarged grab has 1000 dark pixels, more than 970 of them must show at the real size.
    EXPECT_GT(testing::InkShown(widget), 0.97) << "the label is cut";
    EXPECT_GT(testing::InkShown(dialog.GetDlgItem(kIdOpensProgram)->GetWidget()), 0.97);

    // Three quarters across and down is on the lower part of the label, away from the mark at the
    // left: in a box of 200 by 40 pixels the click lands at (150, 30).
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                      QPoint(widget->width() * 3 / 4, widget->height() * 3 / 4));
    EXPECT_EQ(dialog.IsDlgButtonChecked(kIdShowLauncher), 1);
    dialog.DestroyWindow();
}

TEST_F(DialogTest, FontFamiliesAreListedAndAnUnknownFamilyHasNoFonts) {
    const std::vector<std::u16string> families = EnumFontFamilies();
    ASSERT_FALSE(families.empty());
    // A family that is listed has at least one font, while an unknown or an empty name gives 0 and
    // not an error.
    EXPECT_GE(EnumFontsOfFamily(families.front()), 1);
    EXPECT_EQ(EnumFontsOfFamily(u"No Such Font Family 123"), 0);
    EXPECT_EQ(EnumFontsOfFamily(u""), 0);
}

TEST_F(DialogTest, DropDownListStartsWithoutASelectionWhenFilled) {
    RecordingDialog dialog;
    ASSERT_TRUE(dialog.Create());
    CComboBox *box = dialog.GetComboBox(kIdFontName);
    ASSERT_NE(box, nullptr);
    // A plain QComboBox selects the first entry added to an empty list. This one must stay without
    // a selection, in its own answers as well as in the Qt control beneath.
    box->AddString(u"Tahoma");
    box->AddString(u"Arial");
    EXPECT_EQ(box->GetCurSel(), -1);
    EXPECT_EQ(box->GetWindowText(), u"");
    EXPECT_EQ(box->GetControl()->currentIndex(), -1);

    // A selection the program made stays on its entry as others are added.
    EXPECT_EQ(box->SetCurSel(1), 1);
    // Sorting puts "Courier New" between "Arial" and "Tahoma" and so moves the selected entry from
    // index 1 to 2. The check therefore reads the text, which must stay the same.
    box->AddString(u"Courier New");
    EXPECT_EQ(box->GetWindowText(), u"Tahoma");

    box->ResetContent();
    // Index -1 appends, and in a list just emptied that is position 0. Inserting, like adding,
    // must not select the entry.
    EXPECT_EQ(box->InsertString(-1, u"General"), 0);
    EXPECT_EQ(box->GetCurSel(), -1);
    dialog.DestroyWindow();
}

// A dialog's own loop dispatches what is posted to the dialog; what is posted to other windows
// waits until the dialog ends.
TEST_F(DialogTest, ModalDialogDeliversItsOwnPostedMessagesAndHoldsTheOthers) {
    constexpr unsigned kMessage = kWmUser + 300;
    RecordingDialog other;
    ASSERT_TRUE(other.Create());
    int toOther = 0;
    other.SetMessageHandler(kMessage, [&](WParam, LParam) -> LResult { return ++toOther; });

    RecordingDialog modal;
    int toModal = 0;
    // Starts at -1 so that the final check for 0 also proves that the timer's lambda ran.
    int otherDuringDialog = -1;
    modal.SetMessageHandler(kMessage, [&](WParam, LParam) -> LResult { return ++toModal; });
    QTimer::singleShot(20, [&] {
        EXPECT_TRUE(ModalLoopScope::IsActive());
        modal.PostMessage(kMessage);
        other.PostMessage(kMessage);
        // Pumping inside the modal loop gives both messages the chance to arrive. The count for
        // the other window is noted before the dialog ends, since its message is delivered soon
        // after.
        Pump(50);
        otherDuringDialog = toOther;
        modal.EndDialog(kIdDialogOk);
    });
    modal.DoModal();
    EXPECT_EQ(toModal, 1);
    EXPECT_EQ(otherDuringDialog, 0);
    ASSERT_TRUE(WaitFor([&] { return toOther == 1; }));
    other.DestroyWindow();
}

} // namespace dialog_test
} // namespace
} // namespace platform::ui
