// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// Sounds on Windows: the system's own sound call, with the game's sounds
// carried as WAVE resources of the program.

#include "sound.h"
#include "windows/soundcall.h"
#include "soundstart.h"

namespace dorvane::platform {

namespace {

PlaySoundFunction& playSoundCall()
{
    static PlaySoundFunction call = &::PlaySoundW;
    return call;
}

} // namespace

void startSound(const QString& name)
{
    // Asynchronous: the call returns at once and cuts off a sound still
    // playing. Without SND_NODEFAULT a name the program does not carry plays
    // the system's default sound. The result tells the game nothing it acts on.
    playSoundCall()(reinterpret_cast<LPCWSTR>(name.utf16()), GetModuleHandleW(nullptr), SND_RESOURCE | SND_ASYNC);
}

// The system's sound service is always there: nothing to load.
void prepareSoundAfterFirstFrame(QWidget*)
{
}

void setPlaySoundFunction(PlaySoundFunction call)
{
    playSoundCall() = call ? call : &::PlaySoundW;
}

} // namespace dorvane::platform
