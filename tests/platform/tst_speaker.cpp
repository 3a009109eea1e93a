// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The speaker module is kept out of the window's first frame: it comes in
// once the window has painted.

#include "sound.h"
#include "soundnames.h"
#include "speakerstate.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

class SpeakerTest : public QObject {
    Q_OBJECT
private slots:
    void notLoadedAtStart() { QVERIFY(!speakerLoaded()); }

    void loadedAfterTheFirstFrame()
    {
        QWidget window;
        window.resize(200, 100);
        dorvane::platform::prepareSoundAfterFirstFrame(&window);
        QVERIFY(!speakerLoaded());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(speakerLoaded());
    }

    // Sounds then go through it and return, without an audio server too,
    // and nothing comes up for the player, then or once the loop is back.
    void playsOnceLoaded()
    {
        QVERIFY(speakerLoaded());
        for (const QString& name : QStringList{soundnames::sigh, soundnames::cheer, "no such sound.wav"})
            dorvane::platform::playSound(name);
        QCoreApplication::processEvents();
        QVERIFY(speakerLoaded());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }
};

QTEST_MAIN(SpeakerTest)
#include "tst_speaker.moc"
