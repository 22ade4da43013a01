// Basic types of the user-interface layer: message parameters, the window
// messages and framework command identifiers the programs use, and the
// conversion between the layer's UTF-16 strings and Qt's.
#pragma once

#include "platform/export.h"

#include <cstdint>
#include <string>
#include <string_view>

class QString;

namespace platform::ui {

using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;

// Window messages.
inline constexpr unsigned kWmNull = 0x0000;
inline constexpr unsigned kWmDestroy = 0x0002;
inline constexpr unsigned kWmHelp = 0x0053;
inline constexpr unsigned kWmCommand = 0x0111;
inline constexpr unsigned kWmTimer = 0x0113;
inline constexpr unsigned kWmLButtonDown = 0x0201;
inline constexpr unsigned kWmLButtonUp = 0x0202;
inline constexpr unsigned kWmUser = 0x0400;

// Notification code of a drop-down list whose selection changed.
inline constexpr unsigned kCbnSelChange = 1;

constexpr WParam MakeWParam(unsigned low, unsigned high) {
    return static_cast<WParam>((low & 0xFFFFu) | ((high & 0xFFFFu) << 16));
}
constexpr unsigned LowWord(WParam w) {
    return static_cast<unsigned>(w & 0xFFFFu);
}
constexpr unsigned HighWord(WParam w) {
    return static_cast<unsigned>((w >> 16) & 0xFFFFu);
}

// Command identifiers that the framework itself serves.
inline constexpr unsigned kIdFileNew = 57600;
inline constexpr unsigned kIdFileOpen = 57601;
inline constexpr unsigned kIdFileMruFirst = 57616;
inline constexpr unsigned kIdFileMruLast = 57631;
inline constexpr unsigned kIdEditCopy = 57634;
inline constexpr unsigned kIdEditCut = 57635;
inline constexpr unsigned kIdEditPaste = 57637;
inline constexpr unsigned kIdEditSelectAll = 57642;
inline constexpr unsigned kIdEditUndo = 57643;
inline constexpr unsigned kIdAppAbout = 57664;
inline constexpr unsigned kIdAppExit = 57665;
inline constexpr unsigned kIdHelp = 57670;
inline constexpr unsigned kIdNextPane = 57680;
inline constexpr unsigned kIdToolBar = 0xE800;
inline constexpr unsigned kIdReBar = 0xE804;
inline constexpr unsigned kIdPaneFirst = 0xE900;

// Show commands.
inline constexpr int kSwHide = 0;
inline constexpr int kSwShowNormal = 1;
inline constexpr int kSwShowMinimized = 2;
inline constexpr int kSwShow = 5;
inline constexpr int kSwMinimize = 6;
inline constexpr int kSwRestore = 9;

struct Size {
    int cx = 0;
    int cy = 0;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// Conversions at the edge between the layer's UTF-16 text and Qt.
TV_EXPORT QString ToQString(std::u16string_view text);
TV_EXPORT std::u16string FromQString(const QString &text);

} // namespace platform::ui
