/*
 * Reads, writes and clears text on the system clipboard, doing nothing or reporting no text when
 * there is no clipboard.
 */
#include "platform/ui/clipboard.h"

#include "platform/ui/types.h"
#include "platform/ui/view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform::ui {

bool HasClipboardText() {
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *data = clipboard != nullptr ? clipboard->mimeData() : nullptr;
    return data != nullptr && data->hasText();
}

std::u16string GetClipboardText() {
    const QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        return std::u16string();
    }
    // Text from another program first gets the same ToControlText step that SetClipboardText
    // applies, so FromControlText receives one form whoever wrote it.
    return FromControlText(ToControlText(FromQString(clipboard->text())));
}

void SetClipboardText(const std::u16string &text) {
    if (QClipboard *clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(ToQString(ToControlText(text)));
    }
}

void EmptyClipboard() {
    if (QClipboard *clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
    }
}

} // namespace platform::ui
