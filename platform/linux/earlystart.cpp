// SPDX-FileCopyrightText: 2026 Dorvane Games
//
// SPDX-License-Identifier: MIT

#include "earlystart.h"

#include <QDBusConnection>

#include <fontconfig/fontconfig.h>

#include <pthread.h>
#include <sched.h>

#include <functional>
#include <memory>
#include <utility>

namespace dorvane::platform {

namespace {

// A thread of the start-up's, kept off the processor the main thread is on.
// Left to itself the kernel queues a new thread behind its maker on the
// maker's processor, where the two then take turns: the work meant to
// overlap the start lengthens it instead (by some 5 ms, measured). The
// threads it starts in turn (Qt's own for the session bus) keep off it too,
// which matters as much: the bus is connected on that thread.
class AsideThread {
public:
    template <class Work>
    void start(Work work)
    {
        auto task = std::make_unique<std::function<void()>>(std::move(work));
        pthread_attr_t attributes;
        pthread_attr_init(&attributes);
        cpu_set_t elsewhere;
        CPU_ZERO(&elsewhere);
        const int here = sched_getcpu();
        if (sched_getaffinity(0, sizeof elsewhere, &elsewhere) == 0 && here >= 0 && CPU_ISSET(here, &elsewhere)
            && CPU_COUNT(&elsewhere) > 1) {
            CPU_CLR(here, &elsewhere);
            pthread_attr_setaffinity_np(&attributes, sizeof elsewhere, &elsewhere);
        }
        if (pthread_create(&thread, &attributes, &AsideThread::run, task.get()) == 0) {
            task.release();
            running = true;
        } else {
            (*task)(); // no thread to be had: the work is done here and now
        }
        pthread_attr_destroy(&attributes);
    }

    void join()
    {
        if (running)
            pthread_join(thread, nullptr);
        running = false;
    }

private:
    static void* run(void* argument)
    {
        const std::unique_ptr<std::function<void()>> work(static_cast<std::function<void()>*>(argument));
        (*work)();
        return nullptr;
    }

    pthread_t thread{};
    bool running = false;
};

AsideThread fonts;
AsideThread sessionBus;
bool begun = false;

} // namespace

// Fontconfig reads its configuration and its cache of the system's fonts
// (some 11 ms) when the window's first text asks for a face.
void startEarly()
{
    begun = true;
    fonts.start([] { FcInit(); });
}

// The accessibility bridge asks the session bus whether a screen reader's
// bus is there, and waits for the connection first (some 8 ms, nearly all
// idle); opened here, the connection is ready or nearly so by then. The
// fonts must be read before the window is built, or fontconfig reads them
// a second time on the main thread.
void applicationMade()
{
    if (!begun)
        return;
    sessionBus.start([] { QDBusConnection::sessionBus(); });
    fonts.join();
}

void applicationEnds()
{
    sessionBus.join();
}

} // namespace dorvane::platform
