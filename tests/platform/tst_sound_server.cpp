// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The sounds reach a real sound server: a private PulseAudio with a null
// sink, recorded from the sink's monitor. A new sound cuts off the old one,
// and when the server goes away and comes back, the next sound is heard.
// Built a second time with DORVANE_SERVER_STARTS_LATE: the game has sounded
// before any server was there, then the server starts, and the sounds after
// it are heard all the same.

#include "childserver.h"
#include "sound.h"
#include "soundnames.h"
#include "speakerstate.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>

namespace {

constexpr int rate = 22050;      // what we record at, mono 16-bit
constexpr int loud = 600;        // a sample above this is sound, not silence
childserver::Started server = childserver::Started::Failed;
QString serverAddress;
QString serverProgram;
QStringList serverArguments, serverEnvironment;
QString serverSocket;
childserver::Server pulseaudio;

bool startServer()
{
    return pulseaudio.start(serverProgram, serverArguments, serverEnvironment) && pulseaudio.waitForPath(serverSocket);
}

// Seconds from the first sample above a tenth of the loudest to the last:
// the same measure whatever volume the server plays at.
double soundingSeconds(const qint16* samples, qsizetype count, int sampleRate)
{
    int peak = 0;
    for (qsizetype i = 0; i < count; ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < count; ++i) {
        if (std::abs(int(samples[i])) > std::max(loud, peak / 10)) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    return first < 0 ? 0.0 : double(last - first + 1) / sampleRate;
}

// The same measure for one of the game's own sounds, as the core makes it.
double soundingSeconds(const QString& name)
{
    const std::vector<int16_t> samples = dorvane::sounds::render16(name.toStdString());
    return soundingSeconds(samples.data(), qsizetype(samples.size()), dorvane::sounds::rate);
}

} // namespace

class SoundServerTest : public QObject {
    Q_OBJECT

    QProcess recorder;
    QByteArray recording;

    // Records the sink's monitor from now on.
    void listen()
    {
        QVERIFY2(!QStandardPaths::findExecutable("parec").isEmpty(), "parec is not installed");
        recording.clear();
        recorder.start("parec", {"--server=" + serverAddress, "--device=dorvane_speaker.monitor",
                                 "--format=s16le", "--rate=" + QString::number(rate), "--channels=1", "--raw",
                                 "--latency-msec=20"});
        QVERIFY(recorder.waitForStarted());
        // The monitor sends silence while nothing plays: once it comes, we listen.
        QTRY_VERIFY_WITH_TIMEOUT(recording.size() > rate / 10, 10000);
    }

    void stopListening()
    {
        recorder.kill();
        recorder.waitForFinished();
    }

    // Plays the sounds one after the other at once; only the last is heard
    // whole, the others cut off before they sound.
    void expectHeard(const QStringList& played, const QString& heard)
    {
        const qsizetype start = recording.size() & ~qsizetype(1);

        for (const QString& name : played)
            dorvane::platform::playSound(name);

        const auto samples = [&] { return reinterpret_cast<const qint16*>(recording.constData() + start); };
        const auto count = [&] { return (recording.size() - start) / 2; };
        // Wait for the sound and then half a second of silence after it.
        const auto finished = [&] {
            qsizetype last = -1;
            for (qsizetype i = 0; i < count(); ++i)
                if (std::abs(int(samples()[i])) > loud)
                    last = i;
            return last >= 0 && count() - last > rate / 2;
        };
        QTRY_VERIFY_WITH_TIMEOUT(finished(), 10000);

        const double seconds = soundingSeconds(samples(), count(), rate);
        const double expected = soundingSeconds(heard);
        qInfo("recorded %.3f s of sound; %s sounds for %.3f s", seconds, qPrintable(heard), expected);
        // The server may lose a little at the ends; a sound not cut off would
        // last a third of a second longer.
        QVERIFY2(std::abs(seconds - expected) < 0.2,
                 qPrintable(QString("recorded %1 s, expected about %2 s").arg(seconds).arg(expected)));
    }

private slots:
    void initTestCase()
    {
        if (server == childserver::Started::Missing)
            QSKIP("pulseaudio is not installed");
        connect(&recorder, &QProcess::readyReadStandardOutput, this,
                [this] { recording += recorder.readAllStandardOutput(); });
#ifdef DORVANE_SERVER_STARTS_LATE
        QVERIFY2(server == childserver::Started::Failed && !pulseaudio.running(), "a server is already there");
        // The game sounds, and loads its speaker, with no server to hear it.
        dorvane::platform::playSound(soundnames::sigh);
        QVERIFY(speakerLoaded());
        dorvane::platform::playSound(soundnames::cheer);
        if (startServer())
            server = childserver::Started::Ready;
#endif
        QVERIFY2(server == childserver::Started::Ready, "pulseaudio did not start");
        listen();
    }

    void cleanupTestCase() { stopListening(); }

    void recorded_data()
    {
        QTest::addColumn<QStringList>("played");
        QTest::addColumn<QString>("heard");
        QTest::newRow("the cheer") << QStringList{soundnames::cheer} << soundnames::cheer;
        QTest::newRow("the sigh") << QStringList{soundnames::sigh} << soundnames::sigh;
        QTest::newRow("the sigh cut off by the cheer") << QStringList{soundnames::sigh, soundnames::cheer} << soundnames::cheer;
    }

    void recorded()
    {
        QFETCH(QStringList, played);
        QFETCH(QString, heard);
        expectHeard(played, heard);
    }

    // The server goes away while the player makes four exchanges over six
    // seconds, then comes back: the next sound is heard.
    void heardAgainAfterTheServerWasAway()
    {
        stopListening();
        pulseaudio.stop();
        QVERIFY(!pulseaudio.running());
        int made = 0;
        QTimer exchanges;
        exchanges.setInterval(1500);
        connect(&exchanges, &QTimer::timeout, this, [&] {
            dorvane::platform::playSound(made % 2 ? soundnames::cheer : soundnames::sigh);
            ++made;
        });
        exchanges.start();
        QTRY_COMPARE_WITH_TIMEOUT(made, 4, 20000);
        exchanges.stop();
        QVERIFY2(startServer(), "pulseaudio did not start again");
        listen();
        expectHeard({soundnames::sigh}, soundnames::sigh);
    }
};

int main(int argc, char** argv)
{
    // The server lives in a folder of its own, with a home of its own: it
    // runs as whoever runs the tests, root included, and touches nothing else.
    QTemporaryDir folder;
    const QString program = QStandardPaths::findExecutable("pulseaudio");
    if (program.isEmpty()) {
        server = childserver::Started::Missing;
    } else if (folder.isValid()) {
        const QString socket = folder.filePath("native");
        QFile script(folder.filePath("server.pa"));
        QFile client(folder.filePath("client.conf"));
        if (script.open(QIODevice::WriteOnly) && client.open(QIODevice::WriteOnly)) {
            script.write("load-module module-null-sink sink_name=dorvane_speaker\n"
                         "load-module module-native-protocol-unix auth-anonymous=1 socket="
                         + QFile::encodeName(socket) + "\n"
                         "set-default-sink dorvane_speaker\n");
            script.close();
            client.write("autospawn = no\n");
            client.close();
            const QString home = folder.path();
            serverProgram = program;
            serverArguments = {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                               "-F", script.fileName()};
            serverEnvironment = {"HOME=" + home, "XDG_RUNTIME_DIR=" + home, "PULSE_RUNTIME_PATH=" + home,
                                 "XDG_CONFIG_HOME=" + home + "/config", "PULSE_STATE_PATH=" + home + "/state",
                                 "DISPLAY=", "DBUS_SESSION_BUS_ADDRESS=disabled:"};
            serverSocket = socket;
            serverAddress = "unix:" + socket;
            qputenv("PULSE_SERVER", serverAddress.toLocal8Bit());
            qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(client.fileName()));
#ifndef DORVANE_SERVER_STARTS_LATE
            if (startServer())
                server = childserver::Started::Ready;
#endif
        }
    }
    int result = 0;
    {
        QApplication app(argc, argv);
        SoundServerTest test;
        result = QTest::qExec(&test, argc, argv);
    }
    pulseaudio.stop();
    return result;
}
#include "tst_sound_server.moc"
