// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "sound.h"
#include "soundstart.h"

#include <utility>

namespace dorvane::platform {

namespace {

// Sends each named sound to the listener while one is set, or else to startSound; the setter and
// the player share one stored listener.
SoundListener& listener()
{
    static SoundListener current;
    return current;
}

} // namespace

void playSound(const QString& name)
{
    if (listener())
        listener()(name);
    else
        startSound(name);
}

void setSoundListener(SoundListener newListener)
{
    listener() = std::move(newListener);
}

} // namespace dorvane::platform
