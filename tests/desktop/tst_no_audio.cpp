// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The game with no sound server to reach: every sound call goes the real
// way to the speaker, finds nothing, returns, and play goes on in silence.

#include "U_Dorvane.h"
#include "application.h"
#include "gamewindow.h"
#include "sound.h"
#include "soundnames.h"
#include "speakerstate.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace gamewindow;

class NoAudioTest : public QObject {
    Q_OBJECT

    std::unique_ptr<GameWindow> form;

public:
    QString serverSocket;

    void click(const QString& digits)
    {
        for (QChar digit : digits)
            QTest::mouseClick(keyShowing(form.get(), digit), Qt::LeftButton);
    }

private slots:
    // What the test stands on: there is nothing to play to.
    void initTestCase() { QVERIFY(!QFileInfo::exists(serverSocket)); }

    void init()
    {
        dorvane::platform::setSoundListener({});
        form = std::make_unique<GameWindow>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup() { form.reset(); }

    void playOnInSilence()
    {
        click("82");
        QCOMPARE(answerLabel(form.get())->text(), QString("729 - 456 <> 183"));
        click("45");
        QCOMPARE(answerLabel(form.get())->text(), QString("729 - 546 = 183"));
        // The sounds went the real way, to the speaker, which found no server
        // and said nothing of it: no box, no other window.
        QTRY_VERIFY(speakerLoaded());
        QCoreApplication::processEvents();
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{form.get()});
        click("55");
        QCOMPARE(digits(form.get()), QString("729546183"));
        QCOMPARE(answerLabel(form.get())->text(), QString("729 - 546 = 183"));
        QTest::mouseClick(control(form.get(), "resetButton"), Qt::LeftButton);
        click("9364");
        QCOMPARE(answerLabel(form.get())->text(), QString("783 - 654 = 129"));
    }

    // Many sounds in a row, each cutting off the last, names known or not.
    void soundAfterSound()
    {
        for (int round = 0; round < 50; ++round)
            for (const QString& name : QStringList{soundnames::cheer, soundnames::sigh, "no such sound.wav"})
                dorvane::platform::playSound(name);
        QVERIFY(speakerLoaded());
        click("82");
        QCOMPARE(digits(form.get()), QString("729456183"));
        QCOMPARE(answerLabel(form.get())->text(), QString("729 - 456 <> 183"));
        QVERIFY(!QApplication::activeModalWidget());
    }
};

int main(int argc, char** argv)
{
    // A private runtime folder with no server in it, and no server to start.
    QTemporaryDir runtime;
    if (!runtime.isValid())
        qFatal("no runtime folder");
    QFile config(runtime.filePath("client.conf"));
    if (!config.open(QIODevice::WriteOnly) || config.write("autospawn = no\n") < 0)
        qFatal("no client.conf");
    config.close();
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("PULSE_RUNTIME_PATH", QFile::encodeName(runtime.path()));
    qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(config.fileName()));
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(runtime.filePath("no-server-here")));
    int result = 0;
    {
        dorvane::platform::Application app(argc, argv);
        NoAudioTest test;
        test.serverSocket = runtime.filePath("no-server-here");
        result = QTest::qExec(&test, argc, argv);
    }
    return result;
}
#include "tst_no_audio.moc"
