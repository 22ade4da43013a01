// Message boxes and beeps.
//
// Every MessageBox and MessageBeep of the process goes to one sink. The default sink writes
// the message to stderr and answers the box's default button; the user-interface layer
// installs a sink that shows a real dialog; tests install a RecordingMessageSink and read back
// what was shown and choose the answers.
#pragma once

#include "platform/export.h"
#include "platform/win_types.h"

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Buttons (the low four bits of the flags).
inline constexpr UINT MB_OK = 0x0;
inline constexpr UINT MB_OKCANCEL = 0x1;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
inline constexpr UINT MB_YESNOCANCEL = 0x3;
inline constexpr UINT MB_YESNO = 0x4;
inline constexpr UINT MB_RETRYCANCEL = 0x5;
inline constexpr UINT MB_TYPEMASK = 0xF;
// Icons; MessageBeep takes the same values.
inline constexpr UINT MB_ICONHAND = 0x10;
inline constexpr UINT MB_ICONSTOP = MB_ICONHAND;
inline constexpr UINT MB_ICONERROR = MB_ICONHAND;
inline constexpr UINT MB_ICONQUESTION = 0x20;
inline constexpr UINT MB_ICONEXCLAMATION = 0x30;
inline constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr UINT MB_ICONASTERISK = 0x40;
inline constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr UINT MB_ICONMASK = 0xF0;
// Default button.
inline constexpr UINT MB_DEFBUTTON1 = 0x000;
inline constexpr UINT MB_DEFBUTTON2 = 0x100;
inline constexpr UINT MB_DEFBUTTON3 = 0x200;
inline constexpr UINT MB_DEFMASK = 0xF00;
// Modality and placement.
inline constexpr UINT MB_APPLMODAL = 0x0000;
inline constexpr UINT MB_SYSTEMMODAL = 0x1000;
inline constexpr UINT MB_TASKMODAL = 0x2000;
inline constexpr UINT MB_SETFOREGROUND = 0x10000;
inline constexpr UINT MB_TOPMOST = 0x40000;
// MessageBeep's plain beep.
inline constexpr UINT MB_SIMPLEBEEP = 0xFFFFFFFF;

// Answers.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

struct MessageBoxRequest {
    HWND owner = nullptr;
    std::u16string text;
    std::u16string caption;
    UINT flags = MB_OK;
};

// The answer of the box's default button (MB_DEFBUTTON1..3 of its buttons; the first button
// when the default names a button the box does not have).
TV_EXPORT int DefaultAnswer(UINT flags) noexcept;
// Whether answer is one of the buttons of a box with these flags.
TV_EXPORT bool IsAnswerOf(UINT flags, int answer) noexcept;

class TV_EXPORT MessageSink {
public:
    virtual ~MessageSink();
    // Shows the box and returns the button chosen (IDOK, IDYES...).
    virtual int ShowMessageBox(const MessageBoxRequest &request) = 0;
    virtual void Beep(UINT type) = 0;
};

// Installs the process-wide sink and returns the one installed before (null for the
// default). Null restores the default sink. The sink must outlive its installation.
TV_EXPORT MessageSink *SetMessageSink(MessageSink *sink) noexcept;
TV_EXPORT MessageSink *CurrentMessageSink() noexcept; // null when the default is in use

// The system library's calls. A null caption reads as "Error", as on the device. An answer
// that is not one of the box's buttons (a faulty sink) is replaced by the default answer.
TV_EXPORT int MessageBox(HWND owner, const char16_t *text, const char16_t *caption, UINT flags);
TV_EXPORT int MessageBox(std::u16string_view text, std::u16string_view caption, UINT flags);
TV_EXPORT BOOL MessageBeep(UINT type);

// A sink for tests: records every box and beep; answers from a queue of given answers, then
// with each box's default answer.
class TV_EXPORT RecordingMessageSink : public MessageSink {
public:
    int ShowMessageBox(const MessageBoxRequest &request) override;
    void Beep(UINT type) override;

    void QueueAnswer(int answer);
    std::vector<MessageBoxRequest> Messages() const;
    std::vector<UINT> Beeps() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<MessageBoxRequest> messages_;
    std::vector<UINT> beeps_;
    std::deque<int> answers_;
};

// Installs a sink for the lifetime of this object and puts the previous one back after.
class ScopedMessageSink {
public:
    explicit ScopedMessageSink(MessageSink &sink) noexcept : previous_(SetMessageSink(&sink)) {}
    ScopedMessageSink(const ScopedMessageSink &) = delete;
    ScopedMessageSink &operator=(const ScopedMessageSink &) = delete;
    ~ScopedMessageSink() { SetMessageSink(previous_); }

private:
    MessageSink *previous_;
};

} // namespace platform
