// Message boxes and beeps of the framework. They go through the process-wide
// message sink of the platform layer: a program installs QtMessageSink, which
// shows real message boxes; tests keep a recording sink.
#pragma once

#include "platform/export.h"
#include "platform/message_sink.h"

#include <string>

namespace platform::ui {

// Shows a modal QMessageBox with the request's buttons, default button and
// icon; beeps with QApplication::beep.
class TV_EXPORT QtMessageSink : public platform::MessageSink {
public:
    int ShowMessageBox(const platform::MessageBoxRequest &request) override;
    void Beep(platform::UINT type) override;
};

// A message box with the application's name as caption.
TV_EXPORT int AfxMessageBox(const std::u16string &text, platform::UINT flags = platform::MB_OK);

// Shows the wait cursor for its lifetime.
class TV_EXPORT CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor &) = delete;
    CWaitCursor &operator=(const CWaitCursor &) = delete;
};

} // namespace platform::ui
