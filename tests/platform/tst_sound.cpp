// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "sound.h"
#include "soundnames.h"
#include "speakerstate.h"

#include <QApplication>
#include <QFile>
#include <QtEndian>
#include <QTest>

class SoundTest : public QObject {
    Q_OBJECT
private slots:
    void soundsAreCarried_data()
    {
        QTest::addColumn<QString>("name");
        for (std::string_view name : dorvane::sounds::names)
            QTest::newRow(qPrintable(QString::fromLatin1(name))) << QString::fromLatin1(name);
    }

    // Each is a short 16-bit PCM wave that is not silent.
    void soundsAreCarried()
    {
        QFETCH(QString, name);
        QFile file(":/sounds/" + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray wav = file.readAll();
        QVERIFY(wav.size() > 44);
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 20), quint16(1));  // PCM
        QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 34), quint16(16)); // bits
        const quint32 rate = qFromLittleEndian<quint32>(wav.constData() + 24);
        const double seconds = qFromLittleEndian<quint32>(wav.constData() + 40) / (2.0 * rate);
        QVERIFY2(seconds > 0.1 && seconds < 2.0, qPrintable(QString::number(seconds)));
        int peak = 0;
        for (qsizetype at = 44; at + 1 < wav.size(); at += 2)
            peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(wav.constData() + at))));
        QVERIFY(peak > 3000);
    }

    void listenerHearsEveryName()
    {
        QStringList heard;
        dorvane::platform::setSoundListener([&](const QString& name) { heard << name; });
        dorvane::platform::playSound(soundnames::cheer);
        dorvane::platform::playSound("no such sound.wav");
        dorvane::platform::setSoundListener({});
        QCOMPARE(heard, QStringList({soundnames::cheer, "no such sound.wav"}));
    }

    // The tests run with no audio server: each call still returns and the
    // program goes on, whatever the name. With no window to wait for, the
    // first sound brings the speaker in.
    void speakerWithoutAudioServer()
    {
        QVERIFY(!speakerLoaded());
        for (const QString& name : QStringList{soundnames::cheer, soundnames::sigh, "missing.wav", soundnames::cheer})
            dorvane::platform::playSound(name);
        QVERIFY(speakerLoaded());
        // Whatever the speaker left for the loop runs now, and play could go on.
        QCoreApplication::processEvents();
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(SoundTest)
#include "tst_sound.moc"
