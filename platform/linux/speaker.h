// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

// What the speaker module (dorvane_speaker, the game's only link to the
// sound server) offers the game. The game loads it once its window is on
// screen, or at the first sound if that comes sooner, so the sound server's
// client library costs nothing before the first frame.

class QString;

namespace dorvane::platform::speaker {

// Reads the game's sounds and connects to the sound server, so the first
// one starts at once; returns without waiting for the server.
using PrepareFunction = void (*)();
constexpr const char* prepareSymbol = "dorvaneSpeakerPrepare";

// Starts the named sound, cutting off one still playing; a name the game
// does not carry plays the default beep.
using PlayFunction = void (*)(const QString& name);
constexpr const char* playSymbol = "dorvaneSpeakerPlay";

} // namespace dorvane::platform::speaker
