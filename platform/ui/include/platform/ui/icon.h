// Icons of a program's resources: pictures drawn as rows of characters with a palette (the XPM
// form), registered under a resource number and loaded at the size a caller asks for.
#pragma once

#include "platform/export.h"

#include <QIcon>
#include <QImage>

namespace platform::ui {

class TV_EXPORT CIcon {
public:
    CIcon() = default;
    explicit CIcon(QImage image) : image_(std::move(image)) {}

    bool IsNull() const { return image_.isNull(); }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    const QImage &Image() const { return image_; }

private:
    QImage image_;
};

// Registers the picture (XPM rows: "<width> <height> <colours> 1", the palette, the pixels)
// as icon id; the rows must stay alive for the program's life. Null rows remove the icon.
TV_EXPORT void SetResourceIcon(unsigned id, const char *const *xpmRows);
// Icon id scaled to cx x cy pixels; null when there is no such icon or it cannot be read.
TV_EXPORT CIcon LoadIcon(unsigned id, int cx, int cy);
// Icon id at its own size, for a window's icon; a null icon when the id has none.
TV_EXPORT QIcon LoadResourceIcon(unsigned id);

// Bitmaps of a program's resources (a splash picture, an image strip), in the same form.
TV_EXPORT void SetResourceBitmap(unsigned id, const char *const *xpmRows);
// Bitmap id at its own size; a null image when the id has none or it cannot be read.
TV_EXPORT QImage LoadResourceBitmap(unsigned id);

} // namespace platform::ui
