// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The icon as installed in the hicolor theme: the window's own 32 × 32
// picture, a scalable SVG of the same pixels, and the PNG sizes drawn from it.

#include "dorvane_config.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString hicolor = QStringLiteral(DORVANE_STAGE_DATADIR "/icons/hicolor");
const QString appId = QStringLiteral(DORVANE_APP_ID);

QImage windowIcon()
{
    return QImage(QStringLiteral(DORVANE_ICON_XPM), "XPM").convertToFormat(QImage::Format_ARGB32);
}

QList<int> iconSizes()
{
    QList<int> sizes;
    for (const QString& size : QStringLiteral(DORVANE_ICON_SIZES).split(QLatin1Char(',')))
        sizes << size.toInt();
    return sizes;
}

QString pngAt(int size)
{
    return QStringLiteral("%1/%2x%2/apps/%3.png").arg(hicolor).arg(size).arg(appId);
}

// Where the two differ, if they do: a transparent pixel is one whatever its colour.
QString firstDifference(const QImage& expected, const QImage& actual, int scale)
{
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb want = expected.pixel(x / scale, y / scale), got = actual.pixel(x, y);
            if (want != got && (qAlpha(want) != 0 || qAlpha(got) != 0))
                return QStringLiteral("(%1, %2): #%3 instead of #%4")
                    .arg(x).arg(y).arg(got, 8, 16, QLatin1Char('0')).arg(want, 8, 16, QLatin1Char('0'));
        }
    }
    return {};
}

QImage load(const QString& file)
{
    return QImage(file).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class IconsTest : public QObject {
    Q_OBJECT
private slots:
    void windowIconIsSmall()
    {
        const QImage icon = windowIcon();
        QCOMPARE(icon.size(), QSize(32, 32));
        QSet<QRgb> colours;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                colours << icon.pixel(x, y);
        QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
    }

    void sizesIncludeTheUsualOnes()
    {
        const QList<int> sizes = iconSizes();
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QVERIFY2(sizes.contains(size), qPrintable(QString::number(size)));
    }

    void pngAtEachSize_data()
    {
        QTest::addColumn<int>("size");
        for (int size : iconSizes())
            QTest::addRow("%dx%d", size, size) << size;
    }

    // Each is there at its size, with a transparent surround and no see-through
    // seams: a pixel drawn only from opaque pixels of the picture is opaque.
    void pngAtEachSize()
    {
        QFETCH(int, size);
        const QImage png = load(pngAt(size));
        QVERIFY2(!png.isNull(), qPrintable(pngAt(size)));
        QCOMPARE(png.size(), QSize(size, size));
        QVERIFY(png.hasAlphaChannel());
        const QImage icon = windowIcon();
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                bool opaque = true, clear = true;
                for (int v = y * 32 / size; v <= ((y + 1) * 32 - 1) / size; ++v)
                    for (int u = x * 32 / size; u <= ((x + 1) * 32 - 1) / size; ++u) {
                        opaque = opaque && qAlpha(icon.pixel(u, v)) == 255;
                        clear = clear && qAlpha(icon.pixel(u, v)) == 0;
                    }
                if (opaque)
                    QVERIFY2(qAlpha(png.pixel(x, y)) >= 250, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                if (clear)
                    QVERIFY2(qAlpha(png.pixel(x, y)) == 0, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            }
        }
    }

    void png32IsTheWindowIcon()
    {
        const QString difference = firstDifference(windowIcon(), load(pngAt(32)), 1);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Sizes that are whole multiples of 32 are the same pixels, enlarged.
    void largerPngsAreThePixelsEnlarged_data()
    {
        QTest::addColumn<int>("size");
        for (int size : iconSizes())
            if (size > 32 && size % 32 == 0)
                QTest::addRow("%dx%d", size, size) << size;
    }

    void largerPngsAreThePixelsEnlarged()
    {
        QFETCH(int, size);
        const QString difference = firstDifference(windowIcon(), load(pngAt(size)), size / 32);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void svgIsThePixels_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("32x32") << 1;
        QTest::newRow("96x96") << 3;
        QTest::newRow("512x512") << 16;
    }

    // Drawn as librsvg (the desktop's SVG library) draws it.
    void svgIsThePixels()
    {
        QFETCH(int, scale);
        const QString svg = QStringLiteral("%1/scalable/apps/%2.svg").arg(hicolor, appId);
        QVERIFY2(QFile::exists(svg), qPrintable(svg));
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("drawn.png"));
        const QString size = QString::number(32 * scale);
        QProcess rsvg;
        rsvg.start(QStringLiteral(DORVANE_RSVG_CONVERT), {"--width", size, "--height", size, "--output", png, svg});
        QVERIFY(rsvg.waitForFinished());
        QVERIFY2(rsvg.exitStatus() == QProcess::NormalExit && rsvg.exitCode() == 0,
                 rsvg.readAllStandardError().constData());
        const QImage drawn = load(png);
        QCOMPARE(drawn.size(), QSize(32 * scale, 32 * scale));
        const QString difference = firstDifference(windowIcon(), drawn, scale);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void desktopEntryNamesTheIcon()
    {
        const QString entry = QStringLiteral(DORVANE_STAGE_DATADIR "/applications/%1.desktop").arg(appId);
        QVERIFY2(QFile::exists(entry), qPrintable(entry));
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList icons;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (line.startsWith("Icon="))
                icons << QString::fromUtf8(line.mid(5));
        QCOMPARE(icons, QStringList({appId}));
    }
};

QTEST_GUILESS_MAIN(IconsTest)
#include "tst_icons.moc"
