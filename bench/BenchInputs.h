#pragma once
// Synthetic pictures shared by the loader and PNG benchmarks, drawn with QPainter from a fixed
// seed: a UI-like screenshot and a soft plasma-like wallpaper.
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <cmath>

namespace benchinputs {

// Desktop gradient, a light and a dark window, a title bar and rows of word-like marks.
inline QImage screenshot(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient desktop(0, 0, 0, size.height());
    desktop.setColorAt(0, QColor(0x2b, 0x3a, 0x55));
    desktop.setColorAt(1, QColor(0x8a, 0xa1, 0xc4));
    p.fillRect(image.rect(), desktop);
    const int w = size.width(), h = size.height();
    const QRect light(w / 12, h / 10, w / 2, h * 8 / 10);
    const QRect dark(w * 7 / 12 + 20, h / 6, w / 3 - 20, h * 2 / 3);
    p.fillRect(light, QColor(0xf4, 0xf4, 0xf4));
    p.fillRect(dark, QColor(0x1e, 0x1e, 0x1e));
    p.fillRect(QRect(light.left(), light.top(), light.width(), 36), QColor(0x3c, 0x78, 0xd8));
    QRandomGenerator random(7);
    const auto words = [&](const QRect &area, QColor ink) {
        for (int y = area.top() + 50; y < area.bottom() - 20; y += 22) {
            for (int x = area.left() + 16; x < area.right() - 80;) {
                const int word = 14 + int(random.bounded(60));
                // Letters as thin strokes so the marks compress like text, not like blocks.
                for (int c = 0; c < word; c += 4)
                    p.fillRect(x + c, y + int(random.bounded(4)), 2, 8 + int(random.bounded(5)), ink);
                x += word + 8;
            }
        }
    };
    words(light, QColor(0x22, 0x22, 0x22));
    words(dark, QColor(0x9f, 0xd4, 0x9f));
    return image;
}

// A smooth two-colour field with a little grain, as a photographic wallpaper compresses.
inline QImage wallpaper(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(11);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double u = double(x) / size.width(), v = double(y) / size.height();
            const double t =
                0.5 + 0.25 * std::sin(7 * u + 3 * std::sin(5 * v)) + 0.25 * std::sin(4 * v - 2 * u);
            const int grain = int(random.bounded(9)) - 4;
            line[x] = qRgb(std::clamp(int(0x30 + t * (0xc0 - 0x30)) + grain, 0, 255),
                           std::clamp(int(0x50 + t * (0x70 - 0x50)) + grain, 0, 255),
                           std::clamp(int(0x7a + t * (0x40 - 0x7a)) + grain, 0, 255));
        }
    }
    return image;
}

} // namespace benchinputs
