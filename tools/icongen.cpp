// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// Writes the game's icon, an XPM picture, as the PNG and the SVG the desktop
// takes: dorvane_icongen ICON.xpm OUT.png OUT.svg
//
// The PNG holds the same pixels. The SVG draws each pixel as a square of side 1
// in a viewBox as large as the picture, so drawn at the picture's own size (or
// two, three… times as large) it gives the same pixels again, and drawn at
// any other size it gives the same picture.

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

// A pixel inside the picture: opaque, like the four beside it.
bool isInterior(const QImage& image, int x, int y)
{
    for (const auto& [u, v] : {std::pair{x, y}, {x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}})
        if (!image.valid(u, v) || qAlpha(image.pixel(u, v)) != 255)
            return false;
    return true;
}

// One path per colour, drawn in turn. Each colour's path also runs under the
// inner pixels of the colours drawn after it, which cover it again: drawn at
// the picture's size every pixel ends with its own colour, and drawn at a size
// where pixels straddle the output's, two colours that meet blend with each
// other instead of with what is behind the icon (no see-through seams). The
// colours of the outline come first, so nothing runs under it and its edge
// against the transparent surround stays as it is.
QByteArray svgFor(const QImage& image)
{
    struct Colour {
        QRgb rgba;
        int pixels = 0;
        bool outline = false;
    };
    QList<Colour> colours;  // in the order they first appear
    auto indexOf = [&](QRgb rgba) {
        return std::find_if(colours.begin(), colours.end(), [&](const Colour& c) { return c.rgba == rgba; })
               - colours.begin();
    };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgba = image.pixel(x, y);
            if (qAlpha(rgba) == 0)
                continue;
            auto at = indexOf(rgba);
            if (at == colours.size())
                colours.append(Colour{rgba});
            ++colours[at].pixels;
            colours[at].outline = colours[at].outline || !isInterior(image, x, y);
        }
    }
    std::stable_sort(colours.begin(), colours.end(), [](const Colour& a, const Colour& b) {
        return a.outline != b.outline ? a.outline : a.pixels > b.pixels;
    });

    QByteArray svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<!-- Made by dorvane_icongen from data/icons/dorvane.xpm: a square per pixel. -->\n";
    svg += QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
                          "width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">\n")
               .arg(image.width()).arg(image.height()).toLatin1();
    for (qsizetype layer = 0; layer < colours.size(); ++layer) {
        const QRgb rgba = colours[layer].rgba;
        auto covers = [&](int x, int y) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel == rgba)
                return true;
            return qAlpha(rgba) == 255 && qAlpha(pixel) == 255 && indexOf(pixel) > layer
                   && isInterior(image, x, y);
        };
        QByteArray path;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width();) {
                if (!covers(x, y)) {
                    ++x;
                    continue;
                }
                int end = x + 1;
                while (end < image.width() && covers(end, y))
                    ++end;
                path += QStringLiteral("M%1 %2h%3v1h-%3z").arg(x).arg(y).arg(end - x).toLatin1();
                x = end;
            }
        }
        svg += QStringLiteral("<path fill=\"#%1\"").arg(rgba & 0xFFFFFF, 6, 16, QLatin1Char('0')).toLatin1();
        if (qAlpha(rgba) != 255)
            svg += QStringLiteral(" fill-opacity=\"%1\"").arg(qAlpha(rgba) / 255.0, 0, 'f', 4).toLatin1();
        svg += " d=\"" + path + "\"/>\n";
    }
    svg += "</svg>\n";
    return svg;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ICON.xpm OUT.png OUT.svg\n", argv[0]);
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]), "XPM");
    if (image.isNull()) {
        std::fprintf(stderr, "%s: cannot read the XPM picture %s\n", argv[0], argv[1]);
        return 1;
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    QFile svg(QString::fromLocal8Bit(argv[3]));
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) || svg.write(svgFor(image)) < 0 || !svg.flush()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
        return 1;
    }
    return 0;
}
