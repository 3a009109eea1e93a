// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The icon as installed in the hicolor theme and as the window carries it:
// one drawing at every size, the stored 32 × 32 picture at 32, fitted to the
// pixel grid up to 48, smooth above, and the scalable SVG the same drawing.

#include "dorvane_config.h"
#include "dorvane_icon.h"
#include "iconcheck.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString hicolor = QStringLiteral(DORVANE_STAGE_DATADIR "/icons/hicolor");
const QString appId = QStringLiteral(DORVANE_APP_ID);

QImage stored()
{
    return QImage(QStringLiteral(DORVANE_ICON_XPM), "XPM").convertToFormat(QImage::Format_ARGB32);
}

QList<int> sizes(const char* list)
{
    QList<int> out;
    for (const QString& size : QString::fromLatin1(list).split(QLatin1Char(',')))
        out << size.toInt();
    return out;
}

QString pngAt(int size)
{
    return QStringLiteral("%1/%2x%2/apps/%3.png").arg(hicolor).arg(size).arg(appId);
}

QImage load(const QString& file)
{
    return QImage(file).convertToFormat(QImage::Format_ARGB32);
}

// Where the two differ, if they do: a transparent pixel is one whatever its colour.
QString firstDifference(const QImage& expected, const QImage& actual)
{
    if (expected.size() != actual.size())
        return QStringLiteral("the sizes differ");
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb want = expected.pixel(x, y), got = actual.pixel(x, y);
            if (want != got && (qAlpha(want) != 0 || qAlpha(got) != 0))
                return QStringLiteral("(%1, %2): #%3 instead of #%4")
                    .arg(x).arg(y).arg(got, 8, 16, QLatin1Char('0')).arg(want, 8, 16, QLatin1Char('0'));
        }
    }
    return {};
}

// The SVG as librsvg (the desktop's SVG library) draws it at SIZE.
QImage drawnSvg(int size)
{
    const QString svg = QStringLiteral("%1/scalable/apps/%2.svg").arg(hicolor, appId);
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("drawn.png"));
    QProcess rsvg;
    rsvg.start(QStringLiteral(DORVANE_RSVG_CONVERT),
               {"--width", QString::number(size), "--height", QString::number(size), "--output", png, svg});
    if (!rsvg.waitForFinished() || rsvg.exitStatus() != QProcess::NormalExit || rsvg.exitCode() != 0)
        qWarning("rsvg-convert: %s", rsvg.readAllStandardError().constData());
    return load(png);
}

} // namespace

class IconsTest : public QObject {
    Q_OBJECT
private slots:
    void sizesIncludeTheUsualOnes()
    {
        const QList<int> hicolorSizes = sizes(DORVANE_ICON_SIZES);
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QVERIFY2(hicolorSizes.contains(size), qPrintable(QString::number(size)));
    }

    void png32IsTheStoredPicture()
    {
        const QString difference = firstDifference(stored(), load(pngAt(32)));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void pngAtEachSize_data()
    {
        QTest::addColumn<int>("size");
        for (int size : sizes(DORVANE_ICON_SIZES))
            QTest::addRow("%dx%d", size, size) << size;
    }

    // Up to 48 pixels, sharp: no blended colour, no doubled pixel. Above,
    // smooth: the rounded outline is drawn with partly covered pixels, where
    // the 32 × 32 picture enlarged would have steps; and it is the SVG's
    // drawing as librsvg draws it, near enough (the two smooth differently).
    void pngAtEachSize()
    {
        QFETCH(int, size);
        const QImage png = load(pngAt(size));
        QVERIFY2(!png.isNull(), qPrintable(pngAt(size)));
        QCOMPARE(png.size(), QSize(size, size));
        QCOMPARE(qAlpha(png.pixel(0, 0)), 0);
        if (size <= 48) {
            const QString fault = dorvane::test::unsharpness(png, stored());
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            return;
        }
        int partial = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                partial += qAlpha(png.pixel(x, y)) != 0 && qAlpha(png.pixel(x, y)) != 255;
        QVERIFY2(partial >= size / 4, qPrintable(QString::number(partial)));
        const QImage svg = drawnSvg(size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(svg.size(), QSize(size, size));
        const QImage ours = png.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        int far = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb a = ours.pixel(x, y), b = svg.pixel(x, y);
                const int most = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                           std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
                QVERIFY2(most <= 96, qPrintable(QStringLiteral("(%1, %2) differs by %3").arg(x).arg(y).arg(most)));
                far += most > 16;
            }
        // Only along edges, where smoothing differs: a few pixels in a hundred.
        QVERIFY2(far * 100 <= size * size * 3, qPrintable(QString::number(far)));
    }

    // The SVG is the drawing, not a square per pixel: a few dozen parts.
    void svgIsADrawing()
    {
        QFile svg(QStringLiteral("%1/scalable/apps/%2.svg").arg(hicolor, appId));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const int paths = int(svg.readAll().count("<path"));
        QVERIFY2(paths > 10 && paths < 80, qPrintable(QString::number(paths)));
    }

    // The window carries the same pictures at each of its sizes.
    void windowIconIsTheThemesPictures()
    {
        QList<int> windowSizes;
        for (const auto& picture : dorvane_icon::pictures) {
            windowSizes << picture.size;
            const QImage pixels(reinterpret_cast<const uchar*>(picture.pixels), picture.size, picture.size,
                                QImage::Format_ARGB32_Premultiplied);
            const QString difference = firstDifference(load(pngAt(picture.size)), pixels.convertToFormat(QImage::Format_ARGB32));
            QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(picture.size).arg(difference)));
        }
        QCOMPARE(windowSizes, sizes(DORVANE_WINDOW_ICON_SIZES));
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
