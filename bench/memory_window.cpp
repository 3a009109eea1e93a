// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The window's memory over long play, under the offscreen platform: Solve
// then Reset, again and again, beside the same number of key exchanges,
// which keep nothing. Each row is measured after a warm-up and then after
// each thousand rounds: the anonymous memory the kernel counts (RssAnon) and
// the heap the program holds (malloc's bytes in use). With --accessible the
// same with Qt's accessibility on, as under a screen reader.
//
// Run: build/bench/bench/dorvane_memory_window [--accessible] [ROUNDS]
// A flat window grows by about as much per thousand Solves as per thousand exchanges.

#include "U_Dorvane.h"
#include "application.h"
#include "sound.h"

#include <QAccessible>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

QWidget* window = nullptr;

QPushButton* button(const QString& name)
{
    auto* found = window->findChild<QPushButton*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

void click(QPushButton* target)
{
    QTest::mouseClick(target, Qt::LeftButton);
    // What a click leaves for later (the announcement, deferred deletes) runs here.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// RssAnon of /proc/self/status, in kB.
long anonymousKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read /proc/self/status");
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("RssAnon:"))
            return line.mid(8).trimmed().split(' ').first().toLong();
    qFatal("no RssAnon in /proc/self/status");
}

long heapKb()
{
    const struct mallinfo2 info = mallinfo2();
    return long((info.uordblks + info.hblkhd) / 1024);
}

struct Figures {
    long anonymous, heap;
};

Figures now()
{
    return {anonymousKb(), heapKb()};
}

void measure(const char* name, const std::function<void()>& round, int rounds)
{
    for (int n = 0; n < 100; ++n)
        round();
    std::vector<Figures> at{now()};
    for (int thousand = 0; thousand < 2; ++thousand) {
        for (int n = 0; n < rounds; ++n)
            round();
        at.push_back(now());
    }
    std::printf("%-22s anonymous %6ld -> %6ld -> %6ld kB (%+5ld, %+5ld)   heap %6ld -> %6ld -> %6ld kB (%+5ld, %+5ld)\n",
                name, at[0].anonymous, at[1].anonymous, at[2].anonymous, at[1].anonymous - at[0].anonymous,
                at[2].anonymous - at[1].anonymous, at[0].heap, at[1].heap, at[2].heap, at[1].heap - at[0].heap,
                at[2].heap - at[1].heap);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bool accessible = false;
    int rounds = 1000;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--accessible") == 0)
            accessible = true;
        else
            rounds = std::atoi(argv[i]);
    }
    int qtArgc = 1;
    dorvane::platform::Application application(qtArgc, argv);
    dorvane::platform::setSoundListener([](const QString&) {});
    if (accessible)
        QAccessible::setActive(true);

    GameWindow game;
    window = &game;
    game.show();
    if (!QTest::qWaitForWindowExposed(&game))
        qFatal("the window did not show");

    std::printf("%d rounds a step, after 100 to warm up%s\n", rounds, accessible ? ", accessibility on" : "");
    // Two exchanges of the same keys: the keypad is back where it started.
    measure("two key exchanges", [] {
        for (int n = 0; n < 2; ++n) {
            click(button(QStringLiteral("key2")));
            click(button(QStringLiteral("key8")));
        }
    }, rounds);
    measure("Solve, then Reset", [] {
        click(button(QStringLiteral("solveButton")));
        click(button(QStringLiteral("resetButton")));
    }, rounds);
    return 0;
}
