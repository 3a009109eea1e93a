// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

// The Windows shell call, replaceable so that tests can see what it is given.

#include <windows.h>

namespace dorvane::platform {

using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters,
                                                LPCWSTR directory, INT show);

// A null function puts the system's call back.
void setShellExecuteFunction(ShellExecuteFunction call);

} // namespace dorvane::platform
