// SPDX-FileCopyrightText: 2026 Dorvane Games
//
// SPDX-License-Identifier: MIT

#include "earlystart.h"

#include <QDBusConnection>

#include <fontconfig/fontconfig.h>

#include <pthread.h>
#include <sched.h>

#include <thread>
#include <utility>

namespace dorvane::platform {

namespace {

// Starts a thread of the start-up's, kept off the processor the main thread
// is on. Left to itself the kernel queues a new thread behind its maker on
// the maker's processor, where the two then take turns: the work meant to
// overlap the start lengthens it instead (by some 5 ms, measured). The
// threads it starts in turn (Qt's own for the session bus) keep off it too,
// which matters as much: the bus is connected on that thread.
template <class Work>
std::thread startAside(Work work)
{
    std::thread thread(std::move(work));
    cpu_set_t elsewhere;
    CPU_ZERO(&elsewhere);
    const int here = sched_getcpu();
    if (sched_getaffinity(0, sizeof elsewhere, &elsewhere) == 0 && here >= 0 && CPU_ISSET(here, &elsewhere)
        && CPU_COUNT(&elsewhere) > 1) {
        CPU_CLR(here, &elsewhere);
        pthread_setaffinity_np(thread.native_handle(), sizeof elsewhere, &elsewhere);
    }
    return thread;
}

std::thread fonts;
std::thread sessionBus;

} // namespace

// Fontconfig reads its configuration and its cache of the system's fonts
// (some 11 ms) when the window's first text asks for a face.
void startEarly()
{
    fonts = startAside([] { FcInit(); });
}

// The accessibility bridge asks the session bus whether a screen reader's
// bus is there, and waits for the connection first (some 8 ms, nearly all
// idle); opened here, the connection is ready or nearly so by then. The
// fonts must be read before the window is built, or fontconfig reads them
// a second time on the main thread.
void applicationMade()
{
    if (!fonts.joinable())
        return;
    sessionBus = startAside([] { QDBusConnection::sessionBus(); });
    fonts.join();
}

void applicationEnds()
{
    if (sessionBus.joinable())
        sessionBus.join();
}

} // namespace dorvane::platform
