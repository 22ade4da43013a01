#include "platform/ui/clipboard.h"

#include "platform/ui/types.h"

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
    return clipboard != nullptr ? FromQString(clipboard->text()) : std::u16string();
}

void SetClipboardText(const std::u16string &text) {
    if (QClipboard *clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(ToQString(text));
    }
}

void EmptyClipboard() {
    if (QClipboard *clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
    }
}

} // namespace platform::ui
