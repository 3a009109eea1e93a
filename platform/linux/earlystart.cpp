// SPDX-FileCopyrightText: 2026 Dorvane Games
//
// SPDX-License-Identifier: MIT

#include "earlystart.h"

#include <QDBusConnection>

#include <fontconfig/fontconfig.h>

#include <thread>

namespace dorvane::platform {

namespace {

std::thread fonts;
std::thread sessionBus;

} // namespace

// Fontconfig reads its configuration and its cache of the system's fonts
// (some 11 ms) when the window's first text asks for a face.
void startEarly()
{
    fonts = std::thread([] { FcInit(); });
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
    sessionBus = std::thread([] { QDBusConnection::sessionBus(); });
    fonts.join();
}

void applicationEnds()
{
    if (sessionBus.joinable())
        sessionBus.join();
}

} // namespace dorvane::platform
