// The process-wide sink of message boxes and beeps.
#include "platform/message_sink.h"
#include "platform/device_root.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <string>

namespace platform {

namespace {

// Pairs a box type with its buttons from left to right, so that an index taken from the
// default-button flags selects the answer directly.
struct ButtonSet {
    UINT type;
    std::array<int, 3> answers; // by default button; 0 where the box has no such button
};

constexpr std::array<ButtonSet, 6> kButtonSets = {{
    {MB_OK, {IDOK, 0, 0}},
    {MB_OKCANCEL, {IDOK, IDCANCEL, 0}},
    {MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}},
    {MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}},
    {MB_YESNO, {IDYES, IDNO, 0}},
    {MB_RETRYCANCEL, {IDRETRY, IDCANCEL, 0}},
}};

// Only the type bits are compared; icon and default-button flags in the same word do not disturb
// the match.
const ButtonSet &ButtonsOf(UINT flags) noexcept {
    for (const ButtonSet &set : kButtonSets) {
        if (set.type == (flags & MB_TYPEMASK)) {
            return set;
        }
    }
    return kButtonSets[0]; // an unknown type shows OK, as the device does
}

// Holds a bare pointer that is never deleted here: whoever installs a sink must keep it alive
// until it is replaced and running calls have left it.
std::atomic<MessageSink *> installedSink{nullptr};

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    if (!Utf16ToUtf8(text, out)) {
        out.clear();
        for (const char16_t c : text) { // keep what is printable of ill-formed text
            // Each 16-bit unit outside ASCII becomes one question mark, so a surrogate pair shows
            // as two.
            out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
        }
    }
    return out;
}

// Without a user interface: tell stderr, take the default button.
class StderrSink final : public MessageSink {
public:
    int ShowMessageBox(const MessageBoxRequest &request) override {
        const int answer = DefaultAnswer(request.flags);
        std::fprintf(stderr, "[message] %s: %s (flags 0x%X, answered %d)\n",
                     ToUtf8(request.caption).c_str(), ToUtf8(request.text).c_str(), request.flags,
                     answer);
        return answer;
    }
    void Beep(UINT type) override { std::fprintf(stderr, "[beep 0x%X]\n", type); }
};

// The fallback is built on first use, so a message shown during static initialisation still finds
// a sink.
MessageSink &Sink() {
    static StderrSink fallback;
    MessageSink *sink = installedSink.load();
    return sink != nullptr ? *sink : fallback;
}

} // namespace

int DefaultAnswer(UINT flags) noexcept {
    const ButtonSet &set = ButtonsOf(flags);
    // The default button is stored in bits 8 and up. MB_YESNO with MB_DEFBUTTON2 (0x100) gives
    // index 1 and so IDNO; MB_OK with MB_DEFBUTTON3 gives index 2, which holds 0, and falls back
    // to IDOK.
    const std::size_t index = (flags & MB_DEFMASK) >> 8;
    if (index < set.answers.size() && set.answers[index] != 0) {
        return set.answers[index];
    }
    return set.answers[0];
}

bool IsAnswerOf(UINT flags, int answer) noexcept {
    const ButtonSet &set = ButtonsOf(flags);
    for (const int candidate : set.answers) {
        // 0 stands for a missing button, so an answer of 0 must not match it.
        if (candidate != 0 && candidate == answer) {
            return true;
        }
    }
    return false;
}

MessageSink::~MessageSink() = default;

// Returns the sink it replaces, so a caller can put it back later; null brings back the stderr
// output.
MessageSink *SetMessageSink(MessageSink *sink) noexcept {
    return installedSink.exchange(sink);
}

// Null means that no sink is installed and the fallback is in use.
MessageSink *CurrentMessageSink() noexcept {
    return installedSink.load();
}

int MessageBox(HWND owner, const char16_t *text, const char16_t *caption, UINT flags) {
    MessageBoxRequest request;
    request.owner = owner;
    request.text = text != nullptr ? text : u"";
    request.caption = caption != nullptr ? caption : u"Error";
    request.flags = flags;
    const int answer = Sink().ShowMessageBox(request);
    // An answer the box could not have given is replaced: a sink that returns IDYES for an MB_OK
    // box yields IDOK.
    return IsAnswerOf(flags, answer) ? answer : DefaultAnswer(flags);
}

int MessageBox(std::u16string_view text, std::u16string_view caption, UINT flags) {
    // A view need not end in a null, which the pointer overload relies on, hence the copies. Text
    // after an embedded null is dropped.
    const std::u16string ownText(text);
    const std::u16string ownCaption(caption);
    return MessageBox(nullptr, ownText.c_str(), ownCaption.c_str(), flags);
}

BOOL MessageBeep(UINT type) {
    Sink().Beep(type);
    return TRUE;
}

int RecordingMessageSink::ShowMessageBox(const MessageBoxRequest &request) {
    std::lock_guard lock(mutex_);
    messages_.push_back(request);
    // Queued answers are used up in the order they were queued, one per box. One that does not fit
    // the box is still consumed, and MessageBox then puts the default in its place.
    if (!answers_.empty()) {
        const int answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    return DefaultAnswer(request.flags);
}

void RecordingMessageSink::Beep(UINT type) {
    std::lock_guard lock(mutex_);
    beeps_.push_back(type);
}

void RecordingMessageSink::QueueAnswer(int answer) {
    std::lock_guard lock(mutex_);
    answers_.push_back(answer);
}

std::vector<MessageBoxRequest> RecordingMessageSink::Messages() const {
    std::lock_guard lock(mutex_);
    // A copy is returned, so the caller can read it without the lock while other threads go on
    // recording.
    return messages_;
}

std::vector<UINT> RecordingMessageSink::Beeps() const {
    std::lock_guard lock(mutex_);
    return beeps_;
}

void RecordingMessageSink::Clear() {
    std::lock_guard lock(mutex_);
    messages_.clear();
    beeps_.clear();
    // Unused answers go too, so they cannot leak into the next round of messages.
    answers_.clear();
}

} // namespace platform
