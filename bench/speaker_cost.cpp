// SPDX-FileCopyrightText: 2026 Dorvane Games
//
// SPDX-License-Identifier: MIT

// What the speaker module costs the game when it comes in, shortly after the
// window's first frame: the time the game's thread spends loading it and
// preparing it, the time each sound call takes on that thread, and the
// memory it adds. Run with a sound server (bench/speaker.sh starts one).
//
// Usage: dorvane_speaker_cost [MODULE]    (default: the build's speaker)
// Prints "<load+prepare ms> <first call ms> <median call ms> <RSS added kB> <peak RSS added kB>".

#include "speaker.h"
#include "sounds.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLibrary>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

long statusKb(const char* field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
    return -1;
}

// Lets the event loop (and the sound) run for a while.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString module = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QCoreApplication::applicationDirPath() + "/../app/" DORVANE_SPEAKER_FILE;
    runFor(100);
    const long rssBefore = statusKb("VmRSS:");
    const long peakBefore = statusKb("VmHWM:");

    QElapsedTimer clock;
    clock.start();
    QLibrary library(module);
    if (!library.load()) {
        std::fprintf(stderr, "cannot load %s: %s\n", qPrintable(module), qPrintable(library.errorString()));
        return 1;
    }
    const auto prepare = reinterpret_cast<dorvane::platform::speaker::PrepareFunction>(
        library.resolve(dorvane::platform::speaker::prepareSymbol));
    const auto play = reinterpret_cast<dorvane::platform::speaker::PlayFunction>(
        library.resolve(dorvane::platform::speaker::playSymbol));
    if (!prepare || !play)
        return 1;
    prepare();
    const double loaded = clock.nsecsElapsed() / 1e6;
    runFor(300);

    // The names made before any call is timed.
    const QString cheer = QString::fromLatin1(dorvane::sounds::cheer);
    const QString sigh = QString::fromLatin1(dorvane::sounds::sigh);
    clock.restart();
    play(cheer);
    const double first = clock.nsecsElapsed() / 1e6;
    runFor(1500);

    std::vector<double> calls;
    for (int round = 0; round < 10; ++round) {
        clock.restart();
        play(round % 2 ? cheer : sigh);
        calls.push_back(clock.nsecsElapsed() / 1e6);
        runFor(150);
    }
    runFor(1500);
    std::sort(calls.begin(), calls.end());
    std::printf("%.2f %.3f %.3f %ld %ld\n", loaded, first, calls[calls.size() / 2], statusKb("VmRSS:") - rssBefore,
                statusKb("VmHWM:") - peakBefore);
    std::fflush(stdout);
    // Straight out: a module's own ending is not what is measured.
    std::_Exit(0);
}
