/*
 * Keeps process-wide tables of strings and icons by id, filled at run time by the Set functions;
 * an id that is not found gives an empty result.
 */
#include "platform/ui/resources.h"

#include <QIcon>
#include <QPixmap>

#include <map>

namespace platform::ui {

namespace {

// Built on first call, so static initialisers elsewhere can already register entries.
std::map<unsigned, std::u16string> &Table() {
    static std::map<unsigned, std::u16string> table;
    return table;
}

std::map<unsigned, const char *const *> &Icons() {
    static std::map<unsigned, const char *const *> icons;
    return icons;
}

} // namespace

void SetResourceIcon(unsigned id, const char *const *xpm) {
    if (xpm == nullptr) {
        Icons().erase(id);
    } else {
        // Stores the pointer alone, so the picture data must outlive its entry.
        Icons()[id] = xpm;
    }
}

QIcon LoadResourceIcon(unsigned id) {
    const auto it = Icons().find(id);
    if (it == Icons().end()) {
        return QIcon();
    }
    const QPixmap picture(it->second);
    return picture.isNull() ? QIcon() : QIcon(picture);
}

void SetResourceString(unsigned id, const std::u16string &text) {
    Table()[id] = text;
}

std::u16string LoadResourceString(unsigned id) {
    const auto it = Table().find(id);
    return it == Table().end() ? std::u16string() : it->second;
}

// Takes what follows the first newline: "Open a file\nOpen" gives "Open", and text without a
// newline gives an empty string.
std::u16string CommandToolTip(unsigned id) {
    const std::u16string text = LoadResourceString(id);
    const std::size_t newline = text.find(u'\n');
    return newline == std::u16string::npos ? std::u16string() : text.substr(newline + 1);
}

} // namespace platform::ui
