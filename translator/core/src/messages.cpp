#include "translator/messages.h"

#include "platform/message_sink.h"

#include <string>

namespace translator {

void ShowInitError(platform::HWND owner) {
    const std::u16string text(kInitErrorText);
    const std::u16string caption(kMessageCaption);
    platform::MessageBox(owner, text.c_str(), caption.c_str(), platform::MB_OK);
}

} // namespace translator
