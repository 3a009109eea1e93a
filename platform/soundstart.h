// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

class QString;

namespace dorvane::platform {

// Each platform's own way of starting a named sound (linux/sound.cpp,
// windows/sound.cpp); playSound comes here unless a listener is set.
void startSound(const QString& name);

} // namespace dorvane::platform
