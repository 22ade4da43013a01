// The rich-ink control: a window of class "InkX" that holds a document and converts it
// between its stream formats. Text goes in with the stream-in message and out with the
// stream-out message; both take the format as wParam and an EDITSTREAM record as lParam, and
// move the bytes through the record's callback.
#pragma once

#include "platform/export.h"
#include "platform/ui/wnd.h"
#include "platform/win_types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform::ui {

inline constexpr unsigned kEmStreamIn = kWmUser + 73;  // 1097
inline constexpr unsigned kEmStreamOut = kWmUser + 74; // 1098

// Stream formats.
inline constexpr WParam kSfText = 1;             // 8-bit text in the device's ANSI code page
inline constexpr WParam kSfRtf = 2;              // RTF
inline constexpr WParam kSfUnicodeText = 17;     // UTF-16 text
inline constexpr WParam kSfVidiziWord = 0x10802; // the Vidizi Word format

inline constexpr char16_t kInkXClass[] = u"InkX";

// Moves up to cb bytes between the control and the caller: stream-in asks the callback to
// fill buffer, stream-out offers it buffer's bytes. *pcb receives the count moved; a non-zero
// return stops the stream and is stored as the record's error.
using EditStreamCallback = DWORD (*)(std::uintptr_t cookie, BYTE *buffer, LONG cb, LONG *pcb);

struct EDITSTREAM {
    std::uintptr_t dwCookie = 0;
    DWORD dwError = 0;
    EditStreamCallback pfnCallback = nullptr;
};

// The stream error of a format the control cannot read or write (Vidizi Word, whose layout
// it has no description of) and of RTF it cannot read.
inline constexpr DWORD kStreamErrorFormat = 11; // ERROR_BAD_FORMAT
// The stream error of input past the control's capacity.
inline constexpr DWORD kStreamErrorTooLarge = 8; // ERROR_NOT_ENOUGH_MEMORY
inline constexpr std::size_t kMaxInkBytes = std::size_t{64} << 20;

// Load the controls and register the window class "InkX"; both may be called again.
TV_EXPORT void InitRichInkDLL();
TV_EXPORT void InitInkX();

// A window of a registered class (only "InkX" is one), a child of parent when given; null
// when the class is not registered.
TV_EXPORT std::unique_ptr<CWnd> CreateWindowOfClass(std::u16string_view className,
                                                    const std::u16string &title,
                                                    std::uint32_t style, CWnd *parent);

} // namespace platform::ui
