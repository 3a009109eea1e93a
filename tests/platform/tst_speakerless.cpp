// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// A game installed without its speaker module plays on without sound.

#include "sound.h"
#include "speakerstate.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

class SpeakerlessTest : public QObject {
    Q_OBJECT
private slots:
    void soundsReturn()
    {
        QWidget window;
        dorvane::platform::prepareSoundAfterFirstFrame(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(200);
        for (const char* name : {"tada.wav", "balloon.wav", "missing.wav"})
            dorvane::platform::playSound(name);
        QVERIFY(!speakerLoaded());
    }

    void listenerStillHears()
    {
        QStringList heard;
        dorvane::platform::setSoundListener([&](const QString& name) { heard << name; });
        dorvane::platform::playSound("tada.wav");
        dorvane::platform::setSoundListener({});
        QCOMPARE(heard, QStringList{"tada.wav"});
    }
};

QTEST_MAIN(SpeakerlessTest)
#include "tst_speakerless.moc"
