// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The speaker module is kept out of the window's first frame: it comes in
// once the window has painted.

#include "sound.h"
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

    // Sounds then play at once through it, without an audio server too.
    void playsOnceLoaded()
    {
        for (const char* name : {"balloon.wav", "tada.wav", "no such sound.wav"})
            dorvane::platform::playSound(name);
        QTest::qWait(50);
    }
};

QTEST_MAIN(SpeakerTest)
#include "tst_speaker.moc"
