// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// A game installed without its speaker module plays on without sound.

#include "sound.h"
#include "soundnames.h"
#include "speakerstate.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QWidget>

class SpeakerlessTest : public QObject {
    Q_OBJECT
private slots:
    // The first sound looks for the module (if the first frame has not yet):
    // finding none, it and the rest return, and nothing comes up for the player.
    void soundsReturn()
    {
        QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + "/" DORVANE_SPEAKER_FILE));
        QWidget window;
        dorvane::platform::prepareSoundAfterFirstFrame(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const QString& name : QStringList{soundnames::cheer, soundnames::sigh, "missing.wav"})
            dorvane::platform::playSound(name);
        QCoreApplication::processEvents();
        QVERIFY(!speakerLoaded());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{&window});
    }

    void listenerStillHears()
    {
        QStringList heard;
        dorvane::platform::setSoundListener([&](const QString& name) { heard << name; });
        dorvane::platform::playSound(soundnames::cheer);
        dorvane::platform::setSoundListener({});
        QCOMPARE(heard, QStringList{soundnames::cheer});
    }
};

QTEST_MAIN(SpeakerlessTest)
#include "tst_speakerless.moc"
