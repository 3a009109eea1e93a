// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// Draws the game's icon, a calculator, at any size, and writes every picture
// made from it:
//   dorvane_icongen ICON.xpm png OUT.png SIZE      one size
//   dorvane_icongen ICON.xpm svg OUT.svg           the scalable icon
//   dorvane_icongen ICON.xpm ico OUT.ico SIZE...   a Windows icon file
//   dorvane_icongen ICON.xpm pixels OUT.h SIZE...  the window's sizes, as C++ data
//   dorvane_icongen ICON.xpm header OUT.bmp        the installer's page header
//   dorvane_icongen ICON.xpm side OUT.bmp          the installer's first and last page
//
// One drawing gives every size. Up to 48 pixels its parts are fitted to whole
// pixels (each part's edges on the pixel grid, each part one colour), so the
// small sizes stay sharp; larger sizes and the SVG are the drawing itself,
// smoothly rounded. At 32 pixels the fitted drawing is the stored picture
// (ICON.xpm) pixel for pixel: every run checks that, and writes the stored
// pixels for that size.

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// The stored picture's colours.
constexpr QRgb edgeLight = 0xFF707880, body = 0xFF404850, edgeDark = 0xFF202428, ink = 0xFF102010,
               screen = 0xFF90B070, keyFace = 0xFFE8E8E0, keyShade = 0xFFA0A098, keyMark = 0xFF203060,
               sign = 0xFFC04030;

// Sizes up to this one are fitted to the pixel grid.
constexpr int largestFitted = 48;

// The calculator's measures across and down, in pixels of the 32 × 32 picture:
// margin, edge, the sign keys, gaps, keys (the shade included), padding.
struct Measures {
    double edge = 1, key = 5, gap = 1;
    double sideKey = 2, padRight = 2, left = 4, right = 4;   // across
    double padTop = 2, frame = 1, screen = 4, padScreen = 2, padBottom = 1, top = 1, bottom = 1;  // down
};

Measures scaled(double scale)
{
    const Measures m;
    return {m.edge * scale, m.key * scale, m.gap * scale, m.sideKey * scale, m.padRight * scale,
            m.left * scale, m.right * scale, m.padTop * scale, m.frame * scale, m.screen * scale,
            m.padScreen * scale, m.padBottom * scale, m.top * scale, m.bottom * scale};
}

// Whole pixels for each measure, as near their scaled values as the size
// allows: every key the same, the rest of the size in the margins, which
// stay even where they can.
Measures fitted(int size)
{
    const double scale = size / 32.0;
    const Measures want = scaled(scale);
    auto cost = [](double weight, double value, double wanted) { return weight * (value - wanted) * (value - wanted); };
    Measures best;
    double bestCost = std::numeric_limits<double>::infinity();
    for (int edge = 1; edge <= 3; ++edge)
        for (int key = 2; key <= 9; ++key)
            for (int gap = 1; gap <= 3; ++gap) {
                const double shared = cost(1, edge, want.edge) + cost(6, key, want.key) + cost(2, gap, want.gap);
                if (shared >= bestCost)
                    continue;
                double across = std::numeric_limits<double>::infinity();
                Measures a;
                for (int side = 1; side <= 4; ++side)
                    for (int pad = 0; pad <= 4; ++pad) {
                        const int rest = size - (2 * edge + side + 3 * gap + 3 * key + pad);
                        if (rest < 0)
                            continue;
                        const int left = rest / 2, right = rest - left;
                        const double c = cost(1, side, want.sideKey) + cost(1, pad, want.padRight)
                                         + cost(0.25, left, want.left) + cost(0.25, right, want.right)
                                         + (left != right ? 0.25 : 0);
                        if (c < across) {
                            across = c;
                            a.sideKey = side, a.padRight = pad, a.left = left, a.right = right;
                        }
                    }
                double down = std::numeric_limits<double>::infinity();
                Measures d;
                for (int padTop = 0; padTop <= 4; ++padTop)
                    for (int frame = 1; frame <= 3; ++frame)
                        for (int lcd = 1; lcd <= 8; ++lcd)
                            for (int padScreen = 0; padScreen <= 4; ++padScreen)
                                for (int padBottom = 0; padBottom <= 3; ++padBottom) {
                                    const int rest = size - (2 * edge + padTop + 2 * frame + lcd + padScreen
                                                             + 3 * key + 2 * gap + padBottom);
                                    if (rest < 0)
                                        continue;
                                    const int top = rest / 2, bottom = rest - top;
                                    const double c = cost(1, padTop, want.padTop) + cost(1, frame, want.frame)
                                                     + cost(2, lcd, want.screen) + cost(1, padScreen, want.padScreen)
                                                     + cost(1, padBottom, want.padBottom) + cost(0.25, top, want.top)
                                                     + cost(0.25, bottom, want.bottom);
                                    if (c < down) {
                                        down = c;
                                        d.padTop = padTop, d.frame = frame, d.screen = lcd, d.padScreen = padScreen;
                                        d.padBottom = padBottom, d.top = top, d.bottom = bottom;
                                    }
                                }
                if (shared + across + down < bestCost) {
                    bestCost = shared + across + down;
                    best = d;
                    best.edge = edge, best.key = key, best.gap = gap;
                    best.sideKey = a.sideKey, best.padRight = a.padRight, best.left = a.left, best.right = a.right;
                }
            }
    return best;
}

struct Shape {
    QPainterPath path;
    QRgb colour;
};

QPainterPath box(double left, double top, double right, double bottom, double radius = 0)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(left, top), QPointF(right, bottom)), radius, radius);
    return path;
}

// The picture at SIZE pixels (SIZE 32 unfitted: the drawing in the stored
// picture's own units, as the SVG has it).
QList<Shape> drawing(int size, bool fit)
{
    const double u = size / 32.0;
    const Measures m = fit ? fitted(size) : scaled(u);
    // A stroke's width: whole pixels when fitted.
    const double stroke = fit ? std::max(1.0, std::round(u)) : u;
    auto snap = [fit](double v) { return fit ? std::floor(v) : v; };
    QList<Shape> shapes;

    // The case: light along its top and left, dark along its bottom and
    // right, rounded at the corners.
    const double left = m.left, right = size - m.right, top = m.top, bottom = size - m.bottom;
    const double corner = 2 * u;
    shapes.append({box(left, top, right, bottom, corner), edgeDark});
    {
        // The light part: the case's outline less the dark edge on the right
        // and at the bottom, following the rounded corners where they meet.
        QPainterPath light;
        const double innerRight = right - m.edge, innerBottom = bottom - m.edge;
        const double sweep = std::acos(std::clamp((innerRight - (right - corner)) / corner, 0.0, 1.0)) * 180 / M_PI;
        light.moveTo(left, top + corner);
        light.arcTo(QRectF(left, top, 2 * corner, 2 * corner), 180, -90);
        light.arcTo(QRectF(right - 2 * corner, top, 2 * corner, 2 * corner), 90, -(90 - sweep));
        light.lineTo(innerRight, innerBottom);
        const double rise = std::asin(std::clamp((innerBottom - (bottom - corner)) / corner, 0.0, 1.0));
        light.lineTo(left + corner - corner * std::cos(rise), innerBottom);
        light.arcTo(QRectF(left, bottom - 2 * corner, 2 * corner, 2 * corner), 180 + rise * 180 / M_PI,
                    -rise * 180 / M_PI);
        light.closeSubpath();
        shapes.append({light, edgeLight});
    }
    const double faceLeft = left + m.edge, faceTop = top + m.edge;
    shapes.append({box(faceLeft, faceTop, right - m.edge, bottom - m.edge, corner - m.edge), body});

    // The keys, three rows of three, and the sign keys to their left.
    const double sideLeft = faceLeft, sideRight = sideLeft + m.sideKey;
    const double keysLeft = sideRight + m.gap, keysRight = keysLeft + 3 * m.key + 2 * m.gap;

    // The display above the keys, showing "7=".
    const double screenTop = faceTop + m.padTop, screenBottom = screenTop + 2 * m.frame + m.screen;
    shapes.append({box(sideRight, screenTop, keysRight, screenBottom, u / 2), ink});
    const double glassLeft = sideRight + m.frame, glassRight = keysRight - m.frame;
    const double glassTop = screenTop + m.frame, glassBottom = screenBottom - m.frame;
    shapes.append({box(glassLeft, glassTop, glassRight, glassBottom), screen});
    // Its strokes a quarter of the glass high, or a pixel; none on too small a glass.
    const double line = fit ? (m.screen >= 3 ? std::max(1.0, std::floor(m.screen / 4)) : 0) : u;
    if (line >= 1 || !fit) {
        const double cell = (glassRight - glassLeft) / 16;
        auto at = [&](double cells) { return glassLeft + (fit ? std::round(cells * cell) : cells * cell); };
        shapes.append({box(at(2), glassTop, at(6), glassTop + line), ink});
        QPainterPath downStroke;
        downStroke.moveTo(at(6) - line, glassTop);
        downStroke.lineTo(at(6), glassTop);
        downStroke.lineTo(at(5), glassBottom);
        downStroke.lineTo(at(5) - line, glassBottom);
        downStroke.closeSubpath();
        shapes.append({downStroke, ink});
        shapes.append({box(at(9), glassBottom - 3 * line, at(15), glassBottom - 2 * line), ink});
        shapes.append({box(at(9), glassBottom - line, at(15), glassBottom), ink});
    }

    const double rowsTop = screenBottom + m.padScreen;
    const double shade = fit ? (m.key >= 3 ? stroke : 0) : u;
    const double face = m.key - shade;
    for (int row = 0; row < 3; ++row) {
        const double keyTop = rowsTop + row * (m.key + m.gap);
        for (int column = 0; column < 3; ++column) {
            const double keyLeft = keysLeft + column * (m.key + m.gap);
            shapes.append({box(keyLeft, keyTop, keyLeft + m.key, keyTop + m.key, u / 2), keyShade});
            shapes.append({box(keyLeft, keyTop, keyLeft + face, keyTop + face, u / 2), keyFace});
            if (face >= 2 * stroke + 1) {
                // The key's mark, a dot a little right of and below its middle.
                const double x = keyLeft + snap(face * 5 / 8 - stroke / 2), y = keyTop + snap(face * 5 / 8 - stroke / 2);
                QPainterPath dot;
                dot.addEllipse(QPointF(x + stroke / 2, y + stroke / 2), 0.7 * stroke, 0.7 * stroke);
                shapes.append({dot, keyMark});
            }
        }
        if (row == 0)
            continue;
        // Minus beside the middle row, equals beside the bottom one.
        shapes.append({box(sideLeft, keyTop, sideRight, keyTop + m.key, fit ? 0 : u / 2), sign});
        // Their bars as thick as a fifth of the key, evenly spaced.
        const double bar = fit ? std::max(1.0, std::round(m.key / 5)) : u;
        const int bars = row == 1 ? 1 : 2;
        const double barsTop = keyTop + snap((m.key - (2 * bars - 1) * bar) / 2);
        if ((2 * bars - 1) * bar <= m.key)
            for (int i = 0; i < bars; ++i)
                shapes.append({box(sideLeft, barsTop + 2 * i * bar, sideRight, barsTop + (2 * i + 1) * bar), keyFace});
    }
    return shapes;
}

// Smooth, as the drawing is; or fitted: a pixel takes the colour of the
// last part covering at least half of it, wholly.
QImage render(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (size > largestFitted) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        for (const Shape& shape : drawing(size, false))
            painter.fillPath(shape.path, QColor::fromRgba(shape.colour));
        return image;
    }
    for (const Shape& shape : drawing(size, true)) {
        QImage coverage(size, size, QImage::Format_Alpha8);
        coverage.fill(0);
        QPainter painter(&coverage);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(shape.path, Qt::black);
        painter.end();
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (coverage.constScanLine(y)[x] >= 128)
                    image.setPixel(x, y, shape.colour);
    }
    return image;
}

QString firstDifference(const QImage& expected, const QImage& actual)
{
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (expected.pixel(x, y) != actual.pixel(x, y) && (qAlpha(expected.pixel(x, y)) || qAlpha(actual.pixel(x, y))))
                return QStringLiteral("(%1, %2) is #%3, not #%4")
                    .arg(x).arg(y)
                    .arg(actual.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(expected.pixel(x, y), 8, 16, QLatin1Char('0'));
    return {};
}

QImage stored;  // the 32 × 32 picture

QImage picture(int size)
{
    return size == 32 ? stored : render(size);
}

// With a palette where its colours fit one, as they do: half the bytes, the
// same pixels. (An icon file's pictures stay in full colour, as Windows
// expects them.)
QByteArray png(const QImage& picture, bool fullColour = false)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    QList<QRgb> palette;
    for (int y = 0; y < image.height() && palette.size() <= 256 && !fullColour; ++y)
        for (int x = 0; x < image.width() && palette.size() <= 256; ++x)
            if (!palette.contains(image.pixel(x, y)))
                palette << image.pixel(x, y);
    if (!fullColour && palette.size() <= 256)
        image = image.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither | Qt::AvoidDither);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Quality 0 is zlib's best compression: a fifth fewer bytes for a first
    // visit's icons, the same pixels.
    image.save(&buffer, "PNG", 0);
    return bytes;
}

QByteArray svg()
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"32\" height=\"32\" "
                     "viewBox=\"0 0 32 32\">\n";
    auto number = [](double v) {
        QByteArray text = QByteArray::number(std::round(v * 10000) / 10000, 'f', 4);
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.'))
            text.chop(1);
        return text == "-0" ? QByteArray("0") : text;
    };
    for (const Shape& shape : drawing(32, false)) {
        QByteArray d;
        for (int i = 0; i < shape.path.elementCount(); ++i) {
            const QPainterPath::Element e = shape.path.elementAt(i);
            switch (e.type) {
            case QPainterPath::MoveToElement:
                d += (i ? "ZM" : "M") + number(e.x) + ' ' + number(e.y);
                break;
            case QPainterPath::LineToElement:
                d += 'L' + number(e.x) + ' ' + number(e.y);
                break;
            case QPainterPath::CurveToElement:
                d += 'C' + number(e.x) + ' ' + number(e.y);
                break;
            case QPainterPath::CurveToDataElement:
                d += ' ' + number(e.x) + ' ' + number(e.y);
                break;
            }
        }
        out += QStringLiteral("<path fill=\"#%1\" d=\"").arg(shape.colour & 0xFFFFFF, 6, 16, QLatin1Char('0')).toLatin1()
               + d + "Z\"/>\n";
    }
    return out + "</svg>\n";
}

// PNG pictures in an icon file, as Windows reads them at any size.
QByteArray ico(const QList<int>& sizes)
{
    QByteArray out;
    auto put16 = [&out](unsigned v) { out += char(v & 0xFF), out += char(v >> 8 & 0xFF); };
    auto put32 = [&](quint32 v) { put16(v & 0xFFFF), put16(v >> 16); };
    QList<QByteArray> pngs;
    for (int size : sizes)
        pngs << png(picture(size), true);
    put16(0);
    put16(1);  // an icon, not a cursor
    put16(unsigned(sizes.size()));
    quint32 offset = 6 + 16 * quint32(sizes.size());
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        out += char(sizes[i] & 0xFF);  // 256 is written as 0
        out += char(sizes[i] & 0xFF);
        out += char(0);  // not a palette picture
        out += char(0);
        put16(1);   // planes
        put16(32);  // bits per pixel
        put32(quint32(pngs[i].size()));
        put32(offset);
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray& bytes : pngs)
        out += bytes;
    return out;
}

// The window's sizes, premultiplied ARGB, for QImage to read in place.
QByteArray pixels(const QList<int>& sizes)
{
    QByteArray out = "// Made by dorvane_icongen: the window's icon at each size.\n"
                     "#pragma once\n\nnamespace dorvane_icon {\n\n";
    QByteArray list;
    for (int size : sizes) {
        const QImage image = picture(size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        out += "alignas(16) inline const unsigned int pixels" + QByteArray::number(size) + "[] = {";
        for (int y = 0; y < size; ++y) {
            out += "\n   ";
            for (int x = 0; x < size; ++x)
                out += QStringLiteral(" 0x%1,").arg(reinterpret_cast<const quint32*>(image.constScanLine(y))[x], 8, 16,
                                                    QLatin1Char('0')).toLatin1();
        }
        out += "\n};\n\n";
        list += "    {" + QByteArray::number(size) + ", pixels" + QByteArray::number(size) + "},\n";
    }
    out += "struct Picture {\n    int size;\n    const unsigned int* pixels;\n};\n\n"
           "inline const Picture pictures[] = {\n" + list + "};\n\n} // namespace dorvane_icon\n";
    return out;
}

// The installer's pictures: the icon on a plain ground.
QImage installerPicture(QSize size, QRgb ground, int iconSize, QPoint at)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(ground));
    QPainter painter(&image);
    painter.drawImage(at, picture(iconSize));
    painter.end();
    return image;
}

bool write(const char* file, const QByteArray& bytes)
{
    QFile out(QString::fromLocal8Bit(file));
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size() && out.flush();
}

int usage(const char* program)
{
    std::fprintf(stderr,
                 "usage: %s ICON.xpm png OUT.png SIZE | svg OUT.svg | ico OUT.ico SIZE... | pixels OUT.h SIZE...\n"
                 "       | header OUT.bmp | side OUT.bmp\n",
                 program);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        return usage(argv[0]);
    stored = QImage(QString::fromLocal8Bit(argv[1]), "XPM").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (stored.size() != QSize(32, 32)) {
        std::fprintf(stderr, "%s: %s is not a 32 x 32 XPM picture\n", argv[0], argv[1]);
        return 1;
    }
    const QString difference = firstDifference(stored, render(32));
    if (!difference.isEmpty()) {
        std::fprintf(stderr, "%s: the drawing at 32 x 32 is not %s: %s\n", argv[0], argv[1], qPrintable(difference));
        return 1;
    }
    const QByteArray kind = argv[2];
    const char* out = argv[3];
    QList<int> sizes;
    for (int i = 4; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 16 || size > 1024)
            return usage(argv[0]);
        sizes << size;
    }
    QByteArray bytes;
    if (kind == "png" && sizes.size() == 1) {
        bytes = png(picture(sizes[0]));
    } else if (kind == "svg" && argc == 4) {
        bytes = svg();
    } else if (kind == "ico" && !sizes.isEmpty() && sizes.last() <= 256) {
        bytes = ico(sizes);
    } else if (kind == "pixels" && !sizes.isEmpty()) {
        bytes = pixels(sizes);
    } else if (kind == "header" && argc == 4) {
        // 150 × 57, at the right of the pages' white header.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        installerPicture({150, 57}, 0xFFFFFFFF, 48, {150 - 48 - 8, 4}).save(&buffer, "BMP");
    } else if (kind == "side" && argc == 4) {
        // 164 × 314, beside the welcome and the last page's text.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        installerPicture({164, 314}, keyFace, 128, {18, 40}).save(&buffer, "BMP");
    } else {
        return usage(argv[0]);
    }
    if (bytes.isEmpty() || !write(out, bytes)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], out);
        return 1;
    }
    return 0;
}
