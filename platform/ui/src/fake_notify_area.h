// The records of the fake notification area, kept for CNotifyIcon.
#pragma once

#include <string>

class QImage;

namespace platform::ui {

class CWnd;

// Records an icon of this process under the key (one record per key); false when the
// owner has no endpoint or the record cannot be written.
bool AddFakeNotifyIcon(const void *key, CWnd *owner, unsigned id, unsigned callbackMessage,
                       const std::u16string &tip, const QImage &picture);
void RemoveFakeNotifyIcon(const void *key);

} // namespace platform::ui
