/*
 * Provides a text-holding window that is loaded and saved through stream callbacks.
 * CreateWindowOfClass makes it once InitInkX has run, and the window answers two messages:
 * StreamIn gathers the caller's bytes and decodes them into text_, StreamOut encodes text_ and
 * hands it back in blocks. Both report trouble through the stream's dwError, so the returned count
 * alone does not show whether a transfer succeeded. RTF is reduced to its text on the way in and
 * written with a fixed header on the way out.
 */
#include "platform/ui/rich_ink.h"

#include "platform/code_page.h"
#include "platform/ui/rtf.h"

#include <QWidget>

#include <atomic>
#include <vector>

namespace platform::ui {

namespace {

std::atomic<bool> richInkLoaded{false};
std::atomic<bool> inkXRegistered{false};

// The size of one block the control moves through a stream callback.
constexpr LONG kBlockBytes = 4096;

// Joins little-endian byte pairs: 0x41 0x04 becomes U+0441. Stops at the first zero unit and
// ignores an odd last byte.
std::u16string Utf16FromBytes(const std::vector<BYTE> &bytes) {
    std::u16string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char16_t ch = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
        if (ch == 0)
            break;
        text.push_back(ch);
    }
    return text;
}

// Writes the low byte first, the order Utf16FromBytes reads, whatever the byte order of the
// machine.
std::string BytesFromUtf16(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (const char16_t ch : text) {
        bytes.push_back(static_cast<char>(ch & 0xFF));
        bytes.push_back(static_cast<char>(ch >> 8));
    }
    return bytes;
}

class CInkXWnd : public CWnd {
public:
    explicit CInkXWnd(CWnd *parent) {
        auto *widget = new QWidget(parent != nullptr ? parent->GetWidget() : nullptr);
        Attach(widget, parent);
        // The handlers capture this, so they are valid only as long as this window object.
        SetMessageHandler(kEmStreamIn, [this](WParam format, LParam record) {
            return StreamIn(format, reinterpret_cast<EDITSTREAM *>(record));
        });
        SetMessageHandler(kEmStreamOut, [this](WParam format, LParam record) {
            return StreamOut(format, reinterpret_cast<EDITSTREAM *>(record));
        });
    }

private:
    // Reads the caller's bytes and replaces the document; returns the characters read.
    LResult StreamIn(WParam format, EDITSTREAM *stream) {
        if (stream == nullptr || stream->pfnCallback == nullptr)
            return 0;
        std::vector<BYTE> bytes;
        for (;;) {
            // Tested before each block, so the buffer can pass the limit by less than one block.
            // The bytes gathered so far are still decoded below.
            if (bytes.size() >= kMaxInkBytes) {
                stream->dwError = kStreamErrorTooLarge;
                break;
            }
            const std::size_t offset = bytes.size();
            bytes.resize(offset + kBlockBytes);
            LONG given = 0;
            const DWORD result =
                stream->pfnCallback(stream->dwCookie, bytes.data() + offset, kBlockBytes, &given);
            // The count comes from the callback. Clamping it keeps the resize below within the
            // block that was just offered.
            given = std::clamp<LONG>(given, 0, kBlockBytes);
            // Drops the unused tail of the block, so the next one starts right after the bytes
            // received: after 4096 and 100 bytes the offset is 4196.
            bytes.resize(offset + static_cast<std::size_t>(given));
            if (result != 0) {
                stream->dwError = result;
                break;
            }
            // An empty block without an error is the normal end of the stream.
            if (given == 0)
                break;
        }
        const std::string_view view(reinterpret_cast<const char *>(bytes.data()), bytes.size());
        // Cleared before decoding, so an unknown format or unreadable RTF leaves an empty document
        // and not the old one.
        text_.clear();
        switch (format) {
        case kSfText:
            // Text ends at the first zero byte; when there is none, find gives npos and substr
            // keeps the whole view.
            text_ = MultiByteToWideChar(GetACP(), view.substr(0, view.find('\0')));
            break;
        case kSfRtf:
            if (std::optional<std::u16string> text = ReadRtf(view, GetACP()))
                text_ = std::move(*text);
            else
                stream->dwError = kStreamErrorFormat;
            break;
        case kSfUnicodeText:
            text_ = Utf16FromBytes(bytes);
            break;
        default:
            stream->dwError = kStreamErrorFormat;
            break;
        }
        // Counts UTF-16 units, so a surrogate pair counts as two.
        return static_cast<LResult>(text_.size());
    }

    // Offers the document in the format to the caller; returns the bytes taken.
    LResult StreamOut(WParam format, EDITSTREAM *stream) {
        if (stream == nullptr || stream->pfnCallback == nullptr)
            return 0;
        std::string bytes;
        switch (format) {
        case kSfText:
            bytes = WideCharToMultiByte(GetACP(), text_);
            break;
        case kSfRtf:
            bytes = WriteRtf(text_);
            break;
        case kSfUnicodeText:
            bytes = BytesFromUtf16(text_);
            break;
        default:
            stream->dwError = kStreamErrorFormat;
            // The callback is not called at all for an unknown format.
            return 0;
        }
        std::size_t done = 0;
        // Goes on from what the callback took, not from what was offered. 10000 bytes go out as
        // 4096, 4096 and 1808 if each block is taken whole; if just 1000 of the first are taken,
        // the next block starts at byte 1000.
        while (done < bytes.size()) {
            const LONG block =
                static_cast<LONG>(std::min<std::size_t>(bytes.size() - done, kBlockBytes));
            LONG taken = 0;
            const DWORD result = stream->pfnCallback(
                stream->dwCookie, reinterpret_cast<BYTE *>(bytes.data() + done), block, &taken);
            if (result != 0) {
                stream->dwError = result;
                break;
            }
            // Without progress the loop would offer the same block forever.
            if (taken <= 0)
                break;
            // A callback that claims more than it was offered can't push the offset past the end
            // of bytes.
            done += static_cast<std::size_t>(std::min(taken, block));
        }
        return static_cast<LResult>(done);
    }

    std::u16string text_;
};

} // namespace

void InitRichInkDLL() {
    richInkLoaded = true;
}

void InitInkX() {
    inkXRegistered = true;
}

std::unique_ptr<CWnd> CreateWindowOfClass(std::u16string_view className,
                                          const std::u16string &title, std::uint32_t style,
                                          CWnd *parent) {
    // The name has to match exactly, case included.
    if (className != std::u16string_view(kInkXClass) || !inkXRegistered)
        return nullptr;
    auto window = std::make_unique<CInkXWnd>(parent);
    if (!title.empty())
        window->SetWindowText(title);
    // The visible bit is the one part of style that is used.
    if ((style & kWsVisible) != 0)
        window->ShowWindow(kSwShow);
    return window;
}

} // namespace platform::ui
