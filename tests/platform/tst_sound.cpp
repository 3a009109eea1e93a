// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "sound.h"
#include "soundnames.h"
#include "speakerstate.h"

#include <QApplication>
#include <QTest>

class SoundTest : public QObject {
    Q_OBJECT
private slots:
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
