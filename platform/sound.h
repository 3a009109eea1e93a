// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace dorvane::platform {

// Starts the named sound and returns at once. A sound still playing is cut
// off by the new one; a name the game does not carry plays the default beep.
// Without an audio device the call does nothing.
void playSound(const QString& name);

// Where sounds go instead of the speaker while set (tests listen here).
// An empty function gives them back to the speaker.
using SoundListener = std::function<void(const QString& name)>;
void setSoundListener(SoundListener listener);

// The speaker (and the sound server's library behind it) is not needed for the
// window's first frame: it is loaded shortly after the window's first paint, or
// by the first sound if that comes sooner. Without it, sounds beep.
void prepareSoundAfterFirstFrame(QWidget* window);

} // namespace dorvane::platform
