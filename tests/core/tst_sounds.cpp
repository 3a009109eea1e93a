// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The game's sounds as they reach every speaker: heard, never clipped, and
// over within their length.

#include "sounds.h"

#include <QString>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace sounds = dorvane::sounds;

class SoundsTest : public QObject {
    Q_OBJECT
private slots:
    void eachSound_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("longest");
        for (const sounds::Length& length : sounds::lengths) {
            const QString name = QString::fromLatin1(length.name);
            QTest::newRow(qPrintable(name)) << name << length.seconds;
        }
    }

    void eachSound()
    {
        QFETCH(QString, name);
        QFETCH(double, longest);
        const std::vector<int16_t> samples = sounds::render16(name.toStdString());

        const double seconds = double(samples.size()) / sounds::rate;
        QVERIFY2(seconds > 0.1, qPrintable(QString("only %1 s").arg(seconds)));
        // One sample of rounding in the notes' starts and lengths.
        QVERIFY2(samples.size() <= longest * sounds::rate + 1,
                 qPrintable(QString("lasts %1 s, longer than its %2 s").arg(seconds).arg(longest)));

        // A sample at full scale is a wave cut flat: it crackles.
        const auto clipped = std::count_if(samples.begin(), samples.end(), [](int16_t v) { return std::abs(int(v)) >= 32767; });
        int peak = 0;
        for (int16_t v : samples)
            peak = std::max(peak, std::abs(int(v)));
        QVERIFY2(clipped == 0, qPrintable(QString("%1 samples at full scale").arg(clipped)));
        QVERIFY2(peak > 3000, qPrintable(QString("peak %1: too quiet to hear").arg(peak)));
        // It ends faded out, not cut off by the end of its samples.
        QVERIFY2(std::abs(int(samples.back())) < 330, qPrintable(QString("ends at %1").arg(samples.back())));
    }

    // Every name the game plays has its length, and the fallback stands in for any other.
    void namesAndFallback()
    {
        QCOMPARE(std::size(sounds::lengths), std::size(sounds::names));
        for (size_t i = 0; i < std::size(sounds::names); ++i)
            QCOMPARE(QString::fromLatin1(sounds::lengths[i].name), QString::fromLatin1(sounds::names[i]));
        QVERIFY(sounds::render16("no such sound.wav") == sounds::render16(sounds::fallback));
        QVERIFY(sounds::render16(sounds::cheer) != sounds::render16(sounds::sigh));
    }
};

QTEST_APPLESS_MAIN(SoundsTest)
#include "tst_sounds.moc"
