/*
 * Measures how much of a widget's drawing fits its size, and keeps a left mouse press going on a
 * window of its own. InkShown grabs the widget at its own size and then enlarged, and divides the
 * two DarkPixels counts. HeldLeftButton pairs its press with one release.
 */
#include "desktop_probes.h"

#include <QImage>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace platform::ui::testing {

namespace {

// Far more room than any control of a dialog needs in either direction.
constexpr int kRoomFactor = 6;
constexpr int kDarkGray = 128;

long DarkPixels(const QImage &image) {
    long count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < kDarkGray) {
                ++count;
            }
        }
    }
    return count;
}

} // namespace

double InkShown(QWidget *widget) {
    const QSize size = widget->size();
    const long shown = DarkPixels(widget->grab().toImage());
    widget->resize(size.width() * kRoomFactor, size.height() * kRoomFactor);
    const long whole = DarkPixels(widget->grab().toImage());
    widget->resize(size);
    // A widget with no dark pixels counts as fully shown, which also avoids dividing by zero; 90
    // dark pixels against 100 give 0.9.
    return whole == 0 ? 1.0 : static_cast<double>(shown) / static_cast<double>(whole);
}

HeldLeftButton::HeldLeftButton() : window_(std::make_unique<QWidget>()) {
    window_->resize(40, 40);
    window_->show();
    // The window is shown first because windowHandle() is null until the native window exists.
    QTest::mousePress(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    down_ = true;
}

HeldLeftButton::~HeldLeftButton() {
    Release();
}

void HeldLeftButton::Release() {
    // The flag lets the destructor follow an explicit Release without sending a second release.
    if (down_) {
        QTest::mouseRelease(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                            QPoint(20, 20));
        down_ = false;
    }
}

} // namespace platform::ui::testing
