/*
 * Keeps pictures registered by resource id, icons and bitmaps in separate tables, and builds a new
 * image from the XPM rows on each load. The tables hold only the pointers, so the row arrays must
 * stay alive while they are registered. Registering null removes an id, and loading an unknown id
 * gives an empty picture.
 */
#include "platform/ui/icon.h"

#include <QPixmap>

#include <map>

namespace platform::ui {

namespace {

std::map<unsigned, const char *const *> &Icons() {
    static std::map<unsigned, const char *const *> icons;
    return icons;
}

std::map<unsigned, const char *const *> &Bitmaps() {
    static std::map<unsigned, const char *const *> bitmaps;
    return bitmaps;
}

} // namespace

void SetResourceIcon(unsigned id, const char *const *xpmRows) {
    if (xpmRows == nullptr) {
        Icons().erase(id);
    } else {
        Icons()[id] = xpmRows;
    }
}

CIcon LoadIcon(unsigned id, int cx, int cy) {
    const auto it = Icons().find(id);
    if (it == Icons().end() || it->second == nullptr || cx <= 0 || cy <= 0) {
        return {};
    }
    QImage image(it->second);
    if (image.isNull()) {
        return {};
    }
    if (image.width() != cx || image.height() != cy) {
        // The requested size wins over the proportions: a 16x16 picture asked for at 32x16 is
        // stretched sideways.
        image = image.scaled(cx, cy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return CIcon(image.convertToFormat(QImage::Format_ARGB32));
}

QIcon LoadResourceIcon(unsigned id) {
    const auto it = Icons().find(id);
    if (it == Icons().end()) {
        return QIcon();
    }
    const QPixmap picture(it->second);
    return picture.isNull() ? QIcon() : QIcon(picture);
}

void SetResourceBitmap(unsigned id, const char *const *xpmRows) {
    if (xpmRows == nullptr) {
        Bitmaps().erase(id);
    } else {
        Bitmaps()[id] = xpmRows;
    }
}

QImage LoadResourceBitmap(unsigned id) {
    const auto it = Bitmaps().find(id);
    if (it == Bitmaps().end() || it->second == nullptr) {
        return {};
    }
    return QImage(it->second);
}

} // namespace platform::ui
