// SPDX-FileCopyrightText: 2026 Dorvane Games
//
// SPDX-License-Identifier: MIT

#include "earlystart.h"

namespace dorvane::platform {

// Windows' toolkit has no such waits at start-up: the game starts as fast
// as a bare window there.
void startEarly()
{
}

void applicationMade()
{
}

void applicationEnds()
{
}

} // namespace dorvane::platform
