// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The Windows backend itself: the sound call and the sounds it finds, the
// shell call, the error box's caption and how the window first shows.

#include "application.h"
#include "soundnames.h"
#include "windows/startup.h"
#include "dorvane_config.h"
#include "windows/face.h"
#include "shell.h"
#include "windows/shellcall.h"
#include "sound.h"
#include "windows/soundcall.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QtEndian>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <stdexcept>

namespace {

struct SoundCall {
    QString name;
    HMODULE module = nullptr;
    DWORD flags = 0;
};
QList<SoundCall> soundCalls;

BOOL WINAPI recordSound(LPCWSTR sound, HMODULE module, DWORD flags)
{
    soundCalls.append({QString::fromWCharArray(sound), module, flags});
    return TRUE;
}

struct ShellCall {
    HWND owner = nullptr;
    QString verb, file;
    bool parameters = false, directory = false;
    INT show = 0;
};
QList<ShellCall> shellCalls;
INT_PTR shellResult = 42;

HINSTANCE WINAPI recordShell(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory, INT show)
{
    shellCalls.append({owner, QString::fromWCharArray(verb), QString::fromWCharArray(file), parameters != nullptr,
                       directory != nullptr, show});
    return reinterpret_cast<HINSTANCE>(shellResult);
}

// The sound the program carries under the name, or an empty array.
QByteArray carriedSound(const QString& name)
{
    const HMODULE self = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(self, reinterpret_cast<LPCWSTR>(name.utf16()), L"WAVE");
    if (!found)
        return {};
    HGLOBAL loaded = LoadResource(self, found);
    return QByteArray(static_cast<const char*>(LockResource(loaded)), int(SizeofResource(self, found)));
}

// Reads the error box once it is up, then presses its OK button.
std::unique_ptr<QTimer> readNextBox(QString& title, QString& text)
{
    auto poll = std::make_unique<QTimer>();
    poll->setInterval(5);
    QObject::connect(poll.get(), &QTimer::timeout, poll.get(), [&title, &text, poll = poll.get()] {
        if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = shown->windowTitle();
            text = shown->text();
            shown->button(QMessageBox::Ok)->click();
            poll->stop();
        }
    });
    poll->start();
    return poll;
}

} // namespace

class WindowsPlatformTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        dorvane::platform::setPlaySoundFunction(nullptr);
        dorvane::platform::setShellExecuteFunction(nullptr);
        soundCalls.clear();
        shellCalls.clear();
        shellResult = 42;
    }

    void soundsAreCarried_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("cheer") << soundnames::cheer;
        QTest::newRow("disappointment") << soundnames::sigh;
        QTest::newRow("any case") << "TADA.WAV";
    }

    // PlaySound finds each as a WAVE resource of the program: a PCM wave.
    void soundsAreCarried()
    {
        QFETCH(QString, name);
        const QByteArray wav = carriedSound(name);
        QVERIFY(wav.size() > 44);
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
    }

    // A name the program does not carry is no resource: the system's default
    // sound plays instead.
    void unknownNameIsNotCarried()
    {
        QVERIFY(carriedSound("no such sound.wav").isEmpty());
        QVERIFY(carriedSound(soundnames::fallback).isEmpty());
    }

    void soundCall_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("cheer") << soundnames::cheer;
        QTest::newRow("disappointment") << soundnames::sigh;
        QTest::newRow("unknown") << "no such sound.wav";
    }

    // Asynchronous, from the program's resources, with the default sound
    // allowed for a name it does not find.
    void soundCall()
    {
        QFETCH(QString, name);
        dorvane::platform::setPlaySoundFunction(&recordSound);
        dorvane::platform::playSound(name);
        QCOMPARE(soundCalls.size(), 1);
        QCOMPARE(soundCalls[0].name, name);
        QCOMPARE(soundCalls[0].module, GetModuleHandleW(nullptr));
        QCOMPARE(soundCalls[0].flags, DWORD(SND_RESOURCE | SND_ASYNC));
        QVERIFY(!(soundCalls[0].flags & SND_NODEFAULT));
    }

    void listenerTakesTheSound()
    {
        dorvane::platform::setPlaySoundFunction(&recordSound);
        QStringList heard;
        dorvane::platform::setSoundListener([&](const QString& name) { heard << name; });
        dorvane::platform::playSound(soundnames::cheer);
        dorvane::platform::setSoundListener({});
        QCOMPARE(heard, QStringList{soundnames::cheer});
        QVERIFY(soundCalls.isEmpty());
    }

    // The real call: each sound is started while the one before it would still
    // be playing, and every call comes back before its own sound could have
    // ended.
    void realCallReturnsBeforeTheSoundEnds()
    {
        const QByteArray tada = carriedSound(soundnames::cheer);
        const double seconds = qFromLittleEndian<quint32>(tada.constData() + 40)
                               / double(qFromLittleEndian<quint32>(tada.constData() + 28));
        QVERIFY(seconds > 0.3);
        for (const QString& name : QStringList{soundnames::cheer, soundnames::sigh, soundnames::cheer, "no such sound.wav"}) {
            QElapsedTimer clock;
            clock.start();
            dorvane::platform::playSound(name);
            QVERIFY2(clock.elapsed() < seconds * 1000, qPrintable(name));
        }
        PlaySoundW(nullptr, nullptr, 0);
    }

    // The verb "open" on the address, owned by the window, nothing else given.
    void shellCall()
    {
        QWidget window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        dorvane::platform::setShellExecuteFunction(&recordShell);
        dorvane::platform::openWebAddress(QUrl(DORVANE_WEB_ADDRESS));
        QCOMPARE(shellCalls.size(), 1);
        QCOMPARE(shellCalls[0].verb, QString("open"));
        QCOMPARE(shellCalls[0].file, QString(DORVANE_WEB_ADDRESS));
        QVERIFY(!shellCalls[0].parameters);
        QVERIFY(!shellCalls[0].directory);
        QCOMPARE(shellCalls[0].show, SW_SHOWNORMAL);
        QCOMPARE(shellCalls[0].owner, reinterpret_cast<HWND>(window.winId()));
    }

    // A shell that fails (no browser for the address) gets no word from the game.
    void shellFailureShowsNothing()
    {
        QString title, text;
        const auto reader = readNextBox(title, text);
        shellResult = SE_ERR_NOASSOC;
        dorvane::platform::setShellExecuteFunction(&recordShell);
        dorvane::platform::openWebAddress(QUrl(DORVANE_WEB_ADDRESS));
        // Nor later: a box put off until the loop is back would come up now.
        QCoreApplication::processEvents();
        QCOMPARE(shellCalls.size(), 1);
        QVERIFY(title.isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The box of an escaped error is captioned with this program's title.
    void errorBoxCaption()
    {
        QString title, text;
        const auto reader = readNextBox(title, text);
        dorvane::platform::runHandler([] { throw std::runtime_error("The keypad jammed"); });
        QCOMPARE(title, QString("tst_windows_platform"));
        QCOMPARE(text, QString("The keypad jammed."));
    }

    void showCommand_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<bool>("minimised");
        QTest::newRow("normal") << SW_SHOWNORMAL << false << false;
        QTest::newRow("default") << SW_SHOWDEFAULT << false << false;
        QTest::newRow("maximised") << SW_SHOWMAXIMIZED << true << false;
        QTest::newRow("minimised") << SW_SHOWMINIMIZED << false << true;
        QTest::newRow("minimised, not active") << SW_SHOWMINNOACTIVE << false << true;
    }

    void showCommand()
    {
        QFETCH(int, command);
        QWidget window;
        dorvane::platform::showAs(&window, command);
        QVERIFY(window.isVisible());
        QTEST(window.isMaximized(), "maximised");
        QTEST(window.isMinimized(), "minimised");
    }

    void windowFace_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("face");
        QTest::newRow("Windows") << QStringList{"Arial", "MS Sans Serif", "Microsoft Sans Serif", "Tahoma"}
                                 << "Microsoft Sans Serif";
        QTest::newRow("Wine on a Linux desktop") << QStringList{"DejaVu Sans", "Liberation Sans", "Liberation Sans Narrow"}
                                                 << "Liberation Sans Narrow";
        QTest::newRow("Wine's own fonts") << QStringList{"MS Sans Serif", "Tahoma"} << "Tahoma";
        QTest::newRow("names in another case") << QStringList{"arial narrow", "Arial"} << "Arial Narrow";
        QTest::newRow("only the bitmap face") << QStringList{"MS Sans Serif", "Courier"} << "";
    }

    void windowFace()
    {
        QFETCH(QStringList, installed);
        QTEST(dorvane::platform::windowFace(installed), "face");
    }
};

int main(int argc, char** argv)
{
    dorvane::platform::Application app(argc, argv);
    WindowsPlatformTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windows_platform.moc"
