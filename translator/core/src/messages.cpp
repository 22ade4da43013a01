/*
 * Keeps the reason for a failed start from the place that finds it to the place that tells the
 * user. One pending text is shared by the whole program: NoteInitFailure sets it, InitErrorText
 * reads it for the message box, and ReportInitFailure prints it to standard error and clears it.
 */
#include "translator/messages.h"

#include "platform/device_root.h"
#include "platform/message_sink.h"

#include <cstdio>
#include <string>

namespace translator {

namespace {

std::string &Pending() {
    static std::string cause;
    return cause;
}

} // namespace

// A later note replaces an earlier one, so the cause reported is the last one noted.
void NoteInitFailure(std::string cause) {
    Pending() = std::move(cause);
}

const std::string &PendingInitFailure() {
    return Pending();
}

void ReportInitFailure() {
    std::string cause = std::move(Pending());
    // A moved-from string has unspecified contents, so it is cleared explicitly; otherwise the
    // same cause could be reported twice.
    Pending().clear();
    if (cause.empty())
        cause = "the translation module could not be started";
    // One line, whatever the noted names hold.
    for (char &c : cause) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    std::fprintf(stderr, "PTRALVEX: %s\n", cause.c_str());
    std::fflush(stderr);
}

std::u16string InitErrorText() {
    std::u16string text(kInitErrorText);
    const std::string &cause = Pending();
    if (cause.empty())
        return text;
    std::u16string wide;
    if (!platform::Utf8ToUtf16(cause, wide)) {
        // Fallback for bytes that are not valid UTF-8: ASCII is kept and each other byte becomes
        // one question mark.
        for (const char c : cause)
            wide.push_back(static_cast<unsigned char>(c) < 0x80 ? static_cast<char16_t>(c) : u'?');
    }
    // The user sees why, not only the program's standard error.
    text += u"\n\n";
    text += wide;
    return text;
}

void ShowInitError(platform::HWND owner) {
    // The text is built before the report, because ReportInitFailure clears the cause it quotes.
    const std::u16string text = InitErrorText();
    const std::u16string caption(kMessageCaption);
    platform::MessageBox(owner, text.c_str(), caption.c_str(), platform::MB_OK);
    ReportInitFailure();
}

std::string Utf8Name(std::u16string_view name) {
    std::string out;
    if (!platform::Utf16ToUtf8(name, out)) {
        // Drops whatever the failed conversion may have written. Units outside ASCII then become
        // question marks, so a surrogate pair gives two.
        out.clear();
        for (const char16_t unit : name)
            out.push_back(unit < 0x80 ? static_cast<char>(unit) : '?');
    }
    return out;
}

} // namespace translator
