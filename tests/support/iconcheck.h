// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// What makes an icon picture sharp at a small size: every pixel wholly one of
// the stored picture's colours or wholly clear (no blend of two), and the
// case's edge as wide on every side (no pixel of the picture doubled here
// and not there).

#pragma once

#include <QImage>
#include <QSet>
#include <QString>

namespace dorvane::test {

// Why PICTURE is not sharp, or nothing. STORED is the 32 × 32 picture.
inline QString unsharpness(const QImage& picture, const QImage& stored)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QImage reference = stored.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x)
            if (qAlpha(reference.pixel(x, y)) == 255)
                colours << reference.pixel(x, y);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) != 0 && qAlpha(pixel) != 255)
                return QStringLiteral("(%1, %2) is partly transparent").arg(x).arg(y);
            if (qAlpha(pixel) == 255 && !colours.contains(pixel))
                return QStringLiteral("(%1, %2) is #%3, none of the picture's colours")
                    .arg(x).arg(y).arg(pixel & 0xFFFFFF, 6, 16, QLatin1Char('0'));
        }
    }
    // The case's light and dark edges, on the middle row and column.
    auto run = [](const QImage& in, int x, int y, int dx, int dy, QRgb colour) {
        while (in.valid(x, y) && qAlpha(in.pixel(x, y)) == 0)
            x += dx, y += dy;
        int length = 0;
        for (; in.valid(x, y) && in.pixel(x, y) == colour; x += dx, y += dy)
            ++length;
        return length;
    };
    auto first = [](const QImage& in, int x, int y, int dx, int dy) {
        while (in.valid(x, y) && qAlpha(in.pixel(x, y)) == 0)
            x += dx, y += dy;
        return in.valid(x, y) ? in.pixel(x, y) : QRgb(0);
    };
    const int w = image.width(), h = image.height(), mid = reference.width() / 2;
    const QRgb light = first(reference, 0, mid, 1, 0), dark = first(reference, reference.width() - 1, mid, -1, 0);
    const int left = run(image, 0, h / 2, 1, 0, light), right = run(image, w - 1, h / 2, -1, 0, dark);
    const int top = run(image, w / 2, 0, 0, 1, light), bottom = run(image, w / 2, h - 1, 0, -1, dark);
    if (left == 0 || left != right || left != top || left != bottom)
        return QStringLiteral("the case's edge is %1, %2, %3 and %4 pixels wide (left, top, right, bottom)")
            .arg(left).arg(top).arg(right).arg(bottom);
    return {};
}

} // namespace dorvane::test
