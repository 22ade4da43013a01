/*
 * Shows message boxes through Qt and translates between the flag and answer numbers of the callers
 * and Qt's buttons and icons. ShowMessageBox picks a button row and an icon from the flags, runs
 * the box, and looks the pressed button up in the same table that supplied it. For example,
 * MB_YESNO with MB_ICONQUESTION shows Yes and No beside a question mark, and pressing Yes returns
 * IDYES. The wait cursor lasts as long as its object.
 */
#include "platform/ui/message_box.h"

#include "platform/ui/app.h"
#include "platform/ui/types.h"
#include "platform/ui/wnd.h"

#include <QApplication>
#include <QMessageBox>

namespace platform::ui {

namespace {

struct ButtonRow {
    platform::UINT type;
    int answers[3]; // in the order of the box's buttons; 0 after the last
};

constexpr ButtonRow kButtonRows[] = {
    {platform::MB_OK, {platform::IDOK, 0, 0}},
    {platform::MB_OKCANCEL, {platform::IDOK, platform::IDCANCEL, 0}},
    {platform::MB_ABORTRETRYIGNORE, {platform::IDABORT, platform::IDRETRY, platform::IDIGNORE}},
    {platform::MB_YESNOCANCEL, {platform::IDYES, platform::IDNO, platform::IDCANCEL}},
    {platform::MB_YESNO, {platform::IDYES, platform::IDNO, 0}},
    {platform::MB_RETRYCANCEL, {platform::IDRETRY, platform::IDCANCEL, 0}},
};

struct AnswerButton {
    int answer;
    QMessageBox::StandardButton button;
};

// Read in both directions, from answer to button when the box is built and back when it closes, so
// an answer used in kButtonRows needs a row here.
constexpr AnswerButton kAnswerButtons[] = {
    {platform::IDOK, QMessageBox::Ok},         {platform::IDCANCEL, QMessageBox::Cancel},
    {platform::IDABORT, QMessageBox::Abort},   {platform::IDRETRY, QMessageBox::Retry},
    {platform::IDIGNORE, QMessageBox::Ignore}, {platform::IDYES, QMessageBox::Yes},
    {platform::IDNO, QMessageBox::No},
};

struct IconRow {
    platform::UINT flag;
    QMessageBox::Icon icon;
};

constexpr IconRow kIconRows[] = {
    {platform::MB_ICONERROR, QMessageBox::Critical},
    {platform::MB_ICONQUESTION, QMessageBox::Question},
    {platform::MB_ICONEXCLAMATION, QMessageBox::Warning},
    {platform::MB_ICONINFORMATION, QMessageBox::Information},
};

QMessageBox::StandardButton ButtonOf(int answer) {
    for (const AnswerButton &row : kAnswerButtons) {
        if (row.answer == answer) {
            return row.button;
        }
    }
    return QMessageBox::NoButton;
}

} // namespace

int QtMessageSink::ShowMessageBox(const platform::MessageBoxRequest &request) {
    // Starts at the MB_OK row, so a type that matches no row still gives a box with one button.
    const ButtonRow *buttons = &kButtonRows[0];
    for (const ButtonRow &row : kButtonRows) {
        if (row.type == (request.flags & platform::MB_TYPEMASK)) {
            buttons = &row;
        }
    }
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    for (const IconRow &row : kIconRows) {
        if (row.flag == (request.flags & platform::MB_ICONMASK)) {
            icon = row.icon;
        }
    }
    QMessageBox::StandardButtons standard;
    // Zeros only pad the shorter rows and add no button.
    for (int answer : buttons->answers) {
        if (answer != 0) {
            standard |= ButtonOf(answer);
        }
    }
    QMessageBox box(icon, ToQString(request.caption), ToQString(request.text), standard);
    box.setDefaultButton(ButtonOf(platform::DefaultAnswer(request.flags)));
    int chosen = 0;
    {
        // The scope ends together with exec, before the answer is worked out.
        const ModalLoopScope modal;
        chosen = box.exec();
    }
    for (const AnswerButton &row : kAnswerButtons) {
        if (row.button == chosen) {
            return row.answer;
        }
    }
    // Closed without a button: Cancel when the box has one, else its default.
    return platform::IsAnswerOf(request.flags, platform::IDCANCEL)
               ? platform::IDCANCEL
               : platform::DefaultAnswer(request.flags);
}

void QtMessageSink::Beep(platform::UINT) {
    QApplication::beep();
}

int AfxMessageBox(const std::u16string &text, platform::UINT flags) {
    // Without an application object the box gets an empty caption.
    const CWinApp *app = AfxGetApp();
    return platform::MessageBox(text, app != nullptr ? app->m_pszAppName : std::u16string(), flags);
}

CWaitCursor::CWaitCursor() {
    // Qt stacks override cursors, so nested objects each add one and must each remove one; the
    // earlier cursor returns when the last is gone.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

CWaitCursor::~CWaitCursor() {
    QApplication::restoreOverrideCursor();
}

} // namespace platform::ui
