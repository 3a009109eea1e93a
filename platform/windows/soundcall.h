// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

// The Windows sound call, replaceable so that tests can see what it is given.

#include <windows.h>
#include <mmsystem.h>

namespace dorvane::platform {

using PlaySoundFunction = BOOL(WINAPI*)(LPCWSTR sound, HMODULE module, DWORD flags);

// A null function puts the system's call back.
void setPlaySoundFunction(PlaySoundFunction call);

} // namespace dorvane::platform
